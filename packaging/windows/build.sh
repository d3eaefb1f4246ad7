#!/usr/bin/env bash
# The Windows zips (see packaging/dist.sh for the environment):
#   barsize-VERSION-win32.zip, barsize-VERSION-win64.zip
#     barsize.dll        the DLL (i686: __stdcall exports, undecorated names)
#     barsize.lib        import library for MSVC (short import format, llvm-dlltool)
#     libbarsize.dll.a   import library for MinGW (GNU dlltool)
#     barsize.def        the exports (win32: decorated, as callers reference them)
#     barsize.h, barsize_version.h, README.txt, LICENSE, CHANGELOG.md
#   barsize-VERSION-win32-debug.zip, barsize-VERSION-win64-debug.zip
#     barsize.dll.debug  the DLL's debug information (its .gnu_debuglink names it)
set -euo pipefail
source "$(dirname "$0")/../install_missing.sh"
dist=$1
work=$2/windows
src=$BARSIZE_SOURCE_DIR
version=$BARSIZE_VERSION
install_missing llvm python3

package() {   # package i686|x86_64 win32|win64 BUILD_FOLDER
    local arch=$1 platform=$2 build=$3 machine def
    local name=barsize-$version-$platform
    local stage=$work/$name debug=$work/$name-debug
    rm -rf "$stage" "$debug"
    mkdir -p "$stage" "$debug"
    if [ "$arch" = i686 ]; then
        machine=i386 def=$src/src/interface/barsize.def
    else
        machine=i386:x86-64 def=$build/barsize.def
    fi
    cp "$build/bin/barsize.dll" "$stage/barsize.dll"
    cp "$build/bin/barsize.lib" "$stage/libbarsize.dll.a"   # GNU dlltool's, made by the build
    (cd "$stage" && llvm-dlltool -m "$machine" -k -D barsize.dll -d "$def" -l barsize.lib)
    cp "$def" "$stage/barsize.def"
    cp "$src/include/barsize.h" "$build/include/barsize_version.h" "$stage/"
    cp "$src/LICENSE" "$stage/LICENSE"
    cp "$src/CHANGELOG.md" "$stage/CHANGELOG.md"
    sed -e "s/@VERSION@/$version/g" -e "s/@PLATFORM@/$platform/g" \
        "$src/packaging/windows/README.txt.in" > "$stage/README.txt"
    chmod 644 "$stage"/*
    /usr/bin/python3 "$src/packaging/zip_tree.py" "$dist/$name.zip" "$stage" "$name"
    cp "$build/bin/barsize.dll.debug" "$debug/barsize.dll.debug"
    cp "$src/LICENSE" "$debug/LICENSE"
    chmod 644 "$debug"/*
    /usr/bin/python3 "$src/packaging/zip_tree.py" "$dist/$name-debug.zip" "$debug" "$name-debug"
}

package i686 win32 "$BARSIZE_BUILD_I686"
package x86_64 win64 "$BARSIZE_BUILD_X86_64"
