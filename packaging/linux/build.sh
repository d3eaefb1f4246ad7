#!/usr/bin/env bash
# The Linux packages, made by CPack (cmake/packaging.cmake) from the release
# build (see packaging/dist.sh for the environment):
#   barsize_VERSION_amd64.deb, barsize-VERSION-linux-x86_64.tar.gz
# Both hold the library, header, CMake package and pkg-config files, the tool,
# its manual page and bash completion, LICENSE and CHANGELOG.md.
set -euo pipefail
source "$(dirname "$0")/../install_missing.sh"
dist=$1
work=$2/linux/cpack
install_missing dpkg-dev file
rm -rf "$work"
mkdir -p "$work"
# cpack installs the build into its own staging folder; with SOURCE_DATE_EPOCH
# set, cmake/packaging_times.cmake gives every staged file that time.
(cd "$work" && cpack -G "DEB;TGZ" --config "$BARSIZE_BUILD_LINUX/CPackConfig.cmake" -B "$work" > cpack.log) ||
    { cat "$work/cpack.log"; exit 1; }
cp "$work"/*.deb "$work"/*.tar.gz "$dist/"
