#!/bin/sh
# Installs the build into a scratch prefix and builds the example C project
# against it, through CMake's package and through pkg-config, each with the
# shared and the static library.
set -eu
build=$1
source=$2
with_cli=${3:-cli}   # "no-cli" when the build has no command-line tool
stripped=${4:-0}     # 1: the build keeps debug information out of the shared library
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" > /dev/null
cmake -S "$source/examples/consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$work/prefix" > /dev/null
cmake --build "$work/consumer" > /dev/null
libdir=$(dirname "$(ls -d "$work"/prefix/lib*/pkgconfig | head -n 1)")
LD_LIBRARY_PATH="$libdir:${LD_LIBRARY_PATH:-}" "$work/consumer/consumer"
"$work/consumer/consumer_static"
PKG_CONFIG_PATH="$libdir/pkgconfig" "$source/examples/consumer/build_with_pkg_config.sh" "$work"
LD_LIBRARY_PATH="$libdir:${LD_LIBRARY_PATH:-}" "$work/pc_consumer"
"$work/pc_consumer_static"
# A release build's installed shared library carries no debug information.
if [ "$stripped" = 1 ] && readelf -S "$libdir/libbarsize.so" | grep -q '\.debug_info'; then
  echo "libbarsize.so still holds debug information"; exit 1
fi
if [ "$with_cli" = cli ]; then
  test -x "$work/prefix/bin/barsize"
  test -f "$work/prefix/share/man/man1/barsize.1"
  test -f "$work/prefix/share/bash-completion/completions/barsize"
fi
echo "install and example project: ok"
