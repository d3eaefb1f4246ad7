#!/usr/bin/env bash
# The Linux packages as a user meets them: the .deb's control data and file
# list (dpkg-deb -I, -c), then the .deb unpacked into a scratch root (never
# this machine's /usr) and the tarball unpacked into a folder, and in each a C
# program built with pkg-config and with CMake's find_package, run, and
# compared with the packaged tool's answer.
set -euo pipefail
dist=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
version=$(head -n 1 "$here/../../VERSION")
deb=$dist/barsize_${version}_amd64.deb
tarball=$dist/barsize-$version-linux-x86_64.tar.gz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "linux packages: $*" >&2; exit 1; }

# Control data: name, version, architecture, and the libraries it needs.
dpkg-deb -I "$deb" > "$work/info"
for field in "Package: barsize" "Version: $version" "Architecture: amd64" "Section: libs"; do
    grep -q "^ $field\$" "$work/info" || fail "dpkg-deb -I lacks '$field'"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libpng16-16; do
    [[ ", $depends" == *", $library "* || ", $depends" == *", $library,"* || ", $depends" == *", $library" ]] ||
        fail "Depends ($depends) lacks $library"
done

# The files, each where Debian puts it.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' > "$work/files"
multiarch=lib/x86_64-linux-gnu
for file in /usr/bin/barsize /usr/include/barsize.h /usr/include/barsize_version.h \
            /usr/$multiarch/libbarsize.so.$version /usr/$multiarch/libbarsize.so.${version%%.*} \
            /usr/$multiarch/libbarsize.so /usr/$multiarch/libbarsize.a \
            /usr/$multiarch/pkgconfig/barsize.pc /usr/$multiarch/cmake/barsize/barsizeConfig.cmake \
            /usr/$multiarch/cmake/barsize/barsizeConfigVersion.cmake \
            /usr/$multiarch/cmake/barsize/barsizeTargets.cmake \
            /usr/share/man/man1/barsize.1 /usr/share/bash-completion/completions/barsize \
            /usr/share/doc/barsize/LICENSE /usr/share/doc/barsize/CHANGELOG.md; do
    grep -qx "$file" "$work/files" || fail "the .deb lacks $file"
done
if dpkg-deb -c "$deb" | awk '{print $2}' | grep -qv '^root/root$'; then fail "a file not owned by root/root"; fi

# Unpacked into a scratch root, like `dpkg -i` would under /.
dpkg-deb -x "$deb" "$work/root"
for binary in "usr/$multiarch/libbarsize.so.$version" usr/bin/barsize; do
    if readelf -S "$work/root/$binary" | grep -q '\.debug_info'; then fail "$binary holds debug information"; fi
done
tar -xzf "$tarball" -C "$work"
tree=$work/barsize-$version-linux-x86_64
[ -f "$tree/usr/share/doc/barsize/LICENSE" ] || fail "the tarball lacks LICENSE"

for prefix in "$work/root/usr" "$tree/usr"; do
    libdir=$prefix/$multiarch
    expected="barsize $version: $("$prefix/bin/barsize" qr 12345 --module 4 --level M --json |
        /usr/bin/python3 -c 'import json,sys; print(json.load(sys.stdin)["width"])') dots"
    # pkg-config, the .pc file finding its prefix from its own place.
    PKG_CONFIG_PATH=$libdir/pkgconfig cc "$here/consumer/qr.c" \
        $(PKG_CONFIG_PATH=$libdir/pkgconfig pkg-config --cflags --libs barsize) -o "$work/qr_pc"
    got=$(LD_LIBRARY_PATH=$libdir "$work/qr_pc")
    [ "$got" = "$expected" ] || fail "pkg-config program ($prefix): '$got', the tool says '$expected'"
    # CMake's find_package.
    rm -rf "$work/consumer"
    cmake -S "$here/consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$prefix" > "$work/cmake.log" ||
        { cat "$work/cmake.log"; fail "find_package(barsize) ($prefix)"; }
    cmake --build "$work/consumer" > "$work/cmake.log" || { cat "$work/cmake.log"; fail "build ($prefix)"; }
    got=$(LD_LIBRARY_PATH=$libdir "$work/consumer/qr")
    [ "$got" = "$expected" ] || fail "find_package program ($prefix): '$got', the tool says '$expected'"
    # The completion and the manual page are the tool's.
    grep -q "barsize" "$prefix/share/bash-completion/completions/barsize" || fail "bash completion"
    man -l "$prefix/share/man/man1/barsize.1" > /dev/null 2>&1 || [ ! -x /usr/bin/man ] || fail "man page"
done
echo "linux packages: ok ($expected; .deb and tarball, pkg-config and find_package)"
