# Sourced by a kind's build.sh and test.sh: install_missing, and where things
# are: here (the script's folder), source_dir (BARSIZE_SOURCE_DIR, or the tree
# the script is in) and version (BARSIZE_VERSION, or that tree's VERSION).
source "$(dirname "${BASH_SOURCE[0]}")/install_missing.sh"
here=$(cd "$(dirname "$0")" && pwd)
source_dir=${BARSIZE_SOURCE_DIR:-$(cd "$here/../.." && pwd)}
version=${BARSIZE_VERSION:-$(cat "$source_dir/VERSION")}
