#!/usr/bin/env bash
# Reproducible: the committed HEAD, cloned into a folder elsewhere and built
# there at another time, must give byte-identical artifacts: the same
# SHA256SUMS as DIST_DIR. A clone holds only committed files, so with
# uncommitted changes in the tree DIST_DIR is not comparable: then two clones
# (different folders, different lengths of path) are built and compared.
# Usage: packaging/check_reproducible.sh [DIST_DIR (dist)]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
dist=$(cd "${1:-$source_dir/dist}" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/barsize-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

build_clone() {   # build_clone FOLDER: a clone of HEAD there, its dist/ built
    git clone -q --no-hardlinks "$source_dir" "$1"
    git -C "$1" checkout -q "$(git -C "$source_dir" rev-parse HEAD)"
    (cd "$1" && packaging/dist.sh "$1/dist" "$1/build-dist" > "$1.log" 2>&1) ||
        { tail -n 80 "$1.log"; echo "reproducible: make dist failed in $1" >&2; exit 1; }
}

if [ -z "$(git -C "$source_dir" status --porcelain --untracked-files=no)" ]; then
    reference=$dist/SHA256SUMS
    echo "reproducible: building HEAD again in $work/elsewhere"
    build_clone "$work/elsewhere"
    other=$work/elsewhere/dist/SHA256SUMS
else
    echo "reproducible: the tree has uncommitted changes; building HEAD in two clones"
    build_clone "$work/a"
    build_clone "$work/second-folder"
    reference=$work/a/dist/SHA256SUMS
    other=$work/second-folder/dist/SHA256SUMS
fi
if ! diff -u "$reference" "$other"; then
    echo "reproducible: the artifacts differ between the two builds (above)" >&2
    exit 1
fi
echo "reproducible: $(wc -l < "$reference") artifacts byte-identical across two folders"
