#!/usr/bin/env bash
# packaging/dist.sh: every release artifact of this version into DIST_DIR,
# then DIST_DIR/SHA256SUMS listing them all.
# Usage: packaging/dist.sh [DIST_DIR (dist)] [BUILD_ROOT (build-dist)]
#
# It builds each library once, release configuration, library targets only:
#   - libbarsize.so and the barsize tool for Linux (x86_64),
#   - barsize.dll for 32-bit Windows (i686) and for 64-bit Windows (x86_64),
# then runs each packaging kind (a folder packaging/KIND/ with a build.sh):
# linux and windows first, then the others by name (python, nuget, npm, ...).
#
# The contract of a kind, packaging/KIND/:
#   build.sh DIST_DIR BUILD_ROOT
#     writes KIND's artifacts as plain files directly into DIST_DIR (absolute
#     path; it holds only artifacts), keeps its work files under
#     BUILD_ROOT/KIND, installs any Debian package it needs that is missing,
#     exits non-zero on failure. It runs from the source root with:
#       BARSIZE_VERSION      the version (the VERSION file): every artifact's
#       SOURCE_DATE_EPOCH    the last commit's time: every time stamp written
#       BARSIZE_SOURCE_DIR   the source root (a clean checkout)
#       BARSIZE_LINUX_SO     the built libbarsize.so (x86_64, no debug info)
#       BARSIZE_DLL_I686     the built barsize.dll for 32-bit Windows
#       BARSIZE_DLL_X86_64   the built barsize.dll for 64-bit Windows
#       BARSIZE_BUILD_LINUX, BARSIZE_BUILD_I686, BARSIZE_BUILD_X86_64
#                            the CMake build folders of those three
#     The same commit must give byte-identical artifacts from any folder at
#     any time: no time stamps but SOURCE_DATE_EPOCH, no paths of this
#     machine, archive entries sorted, owners 0.
#   test.sh DIST_DIR
#     tests KIND's artifacts in DIST_DIR as a user would install and call
#     them (run by packaging/test_dist.sh, i.e. `make test-dist`); optional.
set -euo pipefail
export LC_ALL=C TZ=UTC
umask 022

source_dir=$(cd "$(dirname "$0")/.." && pwd)
dist=${1:-$source_dir/dist}
build_root=${2:-$source_dir/build-dist}
mkdir -p "$dist" "$build_root"
dist=$(cd "$dist" && pwd)
build_root=$(cd "$build_root" && pwd)
jobs=${JOBS:-2}
cd "$source_dir"

version=$(head -n 1 VERSION)
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null || true)
    [ -n "$SOURCE_DATE_EPOCH" ] || { echo "dist: not a git checkout; set SOURCE_DATE_EPOCH" >&2; exit 1; }
fi
export SOURCE_DATE_EPOCH BARSIZE_VERSION=$version BARSIZE_SOURCE_DIR=$source_dir
echo "dist: barsize $version, SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH, into $dist"

# No path of this machine reaches a compiled file: the source folder (and the
# build folders, when outside it) are renamed in debug information and
# __FILE__.
prefix_maps="-ffile-prefix-map=$source_dir=/usr/src/barsize-$version"
case "$build_root/" in
    "$source_dir"/*) ;;
    *) prefix_maps="$prefix_maps -ffile-prefix-map=$build_root=/usr/src/barsize-$version/build-dist" ;;
esac

# The builds themselves depend on no time: binutils writes SOURCE_DATE_EPOCH
# into a PE header (objcopy splitting off the debug information), so they see
# 0 there, and a build folder reused after a new commit holds nothing stale.
build() {   # build FOLDER TARGET...
    local folder=$1; shift
    SOURCE_DATE_EPOCH=0 cmake --build "$folder" -j"$jobs" --target "$@"
}

configure() {   # configure FOLDER [CMAKE ARGUMENTS...]
    local folder=$1; shift
    cmake -S "$source_dir" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBARSIZE_BUILD_TESTS=OFF -DBARSIZE_BUILD_BENCH=OFF -DBARSIZE_WERROR=ON \
        -DCMAKE_C_FLAGS="$prefix_maps" -DCMAKE_CXX_FLAGS="$prefix_maps" "$@" > "$folder.configure.log" ||
        { cat "$folder.configure.log"; exit 1; }
}

# Linux: the library and the tool, installed under /usr by the .deb.
export BARSIZE_BUILD_LINUX=$build_root/linux
mkdir -p "$BARSIZE_BUILD_LINUX"
configure "$BARSIZE_BUILD_LINUX" -DCMAKE_INSTALL_PREFIX=/usr
build "$BARSIZE_BUILD_LINUX" barsize barsize_static barsize_cli
export BARSIZE_LINUX_SO=$BARSIZE_BUILD_LINUX/libbarsize.so

# Windows: the DLLs without a link time stamp in their headers.
for arch in i686 x86_64; do
    folder=$build_root/windows-$arch
    mkdir -p "$folder"
    configure "$folder" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/toolchain-mingw-$arch.cmake" \
        -DBARSIZE_BUILD_CLI=OFF -DCMAKE_SHARED_LINKER_FLAGS="-Wl,--no-insert-timestamp"
    build "$folder" barsize
done
export BARSIZE_BUILD_I686=$build_root/windows-i686 BARSIZE_BUILD_X86_64=$build_root/windows-x86_64
export BARSIZE_DLL_I686=$BARSIZE_BUILD_I686/bin/barsize.dll BARSIZE_DLL_X86_64=$BARSIZE_BUILD_X86_64/bin/barsize.dll

# The kinds, each writing its artifacts into a fresh dist folder.
find "$dist" -mindepth 1 -delete
kinds="linux windows"
for build in packaging/*/build.sh; do
    kind=$(basename "$(dirname "$build")")
    case " $kinds " in *" $kind "*) ;; *) kinds="$kinds $kind" ;; esac
done
for kind in $kinds; do
    [ -f "packaging/$kind/build.sh" ] || continue
    echo "dist: $kind"
    mkdir -p "$build_root/$kind"
    bash "packaging/$kind/build.sh" "$dist" "$build_root"
done

(cd "$dist" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | sort |
    xargs -r sha256sum > SHA256SUMS)
echo "dist: $(($(wc -l < "$dist/SHA256SUMS"))) artifacts"
cat "$dist/SHA256SUMS"
