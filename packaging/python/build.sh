#!/usr/bin/env bash
# The Python release: a wheel per platform (py3-none-manylinux_2_N_x86_64,
# py3-none-win32, py3-none-win_amd64), each with its library inside the
# package, and an sdist. Reproducible: same inputs and SOURCE_DATE_EPOCH,
# same bytes.
#   packaging/python/build.sh DIST_DIR BUILD_ROOT
# Environment: BARSIZE_LINUX_SO, BARSIZE_DLL_I686, BARSIZE_DLL_X86_64 (the
# built libraries), BARSIZE_VERSION (default: the VERSION file),
# SOURCE_DATE_EPOCH (default: the last commit's time), BARSIZE_SOURCE_DIR.
set -euo pipefail
source "$(dirname "$0")/../kind_paths.sh"
dist=$1
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}

install_missing python3 binutils

mkdir -p "$dist"
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$here/make_wheels.py" "$dist" "$source_dir" "$version" "$epoch" \
    "${BARSIZE_LINUX_SO:?the built libbarsize.so}" "${BARSIZE_DLL_I686:?the built i686 barsize.dll}" \
    "${BARSIZE_DLL_X86_64:?the built x86_64 barsize.dll}"
