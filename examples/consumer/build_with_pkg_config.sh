#!/bin/sh
# Builds main.c against an installed barsize through pkg-config, linked to
# the shared library and, fully static, to the static one:
#   PKG_CONFIG_PATH=/prefix/lib/pkgconfig examples/consumer/build_with_pkg_config.sh OUTDIR
set -eu
here=$(dirname "$0")
out=${1:-.}
cc "$here/main.c" $(pkg-config --cflags --libs barsize) -o "$out/pc_consumer"
cc -static "$here/main.c" $(pkg-config --static --cflags --libs barsize) -o "$out/pc_consumer_static"
