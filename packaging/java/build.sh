#!/usr/bin/env bash
# The Java binding's jar, barsize-VERSION.jar: the classes of bindings/java
# (compiled with javac against Debian's JNA) and the three native libraries
# in JNA's resource layout, linux-x86-64/libbarsize.so,
# win32-x86/barsize.dll and win32-x86-64/barsize.dll, built by
# bindings/java/build_jar.sh (the script `make java` uses). Reproducible:
# javac's output depends only on the sources, and jar sorts the entries and
# gives each the time SOURCE_DATE_EPOCH.
#   packaging/java/build.sh DIST_DIR BUILD_ROOT
# Environment: BARSIZE_LINUX_SO, BARSIZE_DLL_I686, BARSIZE_DLL_X86_64 (the
# built libraries, all three required), BARSIZE_VERSION (default: the
# VERSION file), SOURCE_DATE_EPOCH (default: the last commit's time),
# BARSIZE_SOURCE_DIR.
set -euo pipefail
source "$(dirname "$0")/../kind_paths.sh"
mkdir -p "$1" "$2"
dist=$(cd "$1" && pwd)
work=$(cd "$2" && pwd)/java
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
for input in "${BARSIZE_LINUX_SO:?the built libbarsize.so}" "${BARSIZE_DLL_I686:?the built i686 barsize.dll}" \
             "${BARSIZE_DLL_X86_64:?the built x86_64 barsize.dll}"; do
    [ -f "$input" ] || { echo "java: no $input"; exit 1; }
done

install_missing default-jdk-headless libjna-java

# A clean folder: build_jar.sh's up-to-date checks go by file times.
rm -rf "$work"
"$source_dir/bindings/java/build_jar.sh" "$work" "$version" /usr/share/java/jna.jar \
    "$BARSIZE_LINUX_SO" "$BARSIZE_DLL_I686" "$BARSIZE_DLL_X86_64" javac jar
cp "$work/barsize-$version.jar" "$dist/"
