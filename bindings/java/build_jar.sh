#!/bin/sh
# Builds the Java binding's jar: the classes of src/ (compiled against JNA) and
# the native libraries in JNA's resource layout, each taken when the file exists:
#   linux-x86-64/libbarsize.so   (this machine's library; the folder is JNA's name
#                                 for this platform)
#   win32-x86/barsize.dll        the 32-bit Windows DLL
#   win32-x86-64/barsize.dll     the 64-bit Windows DLL
# and the project's LICENSE as META-INF/LICENSE. Rebuilds only what is older
# than its inputs. With SOURCE_DATE_EPOCH set, every entry has that time (jar
# sorts the entries itself): same inputs, same bytes.
#   build_jar.sh OUT_DIR VERSION JNA_JAR LIBRARY DLL_32 DLL_64 JAVAC JAR
set -eu
out=$1 version=$2 jna=$3 library=$4 dll32=$5 dll64=$6 javac=$7 jar=$8
here=$(cd "$(dirname "$0")" && pwd)
jarfile=$out/barsize-$version.jar
mkdir -p "$out"

case $(uname -m) in
    x86_64 | amd64) arch=x86-64 ;;
    i?86) arch=x86 ;;
    *) arch=$(uname -m) ;;
esac
case $(uname -s) in
    Linux) native=linux-$arch/libbarsize.so ;;
    Darwin) native=darwin-$arch/libbarsize.dylib ;;
    *) native=$(uname -s | tr 'A-Z' 'a-z')-$arch/libbarsize.so ;;
esac

newer() { # true if any of the files after $1 is newer than $1 (or $1 is missing)
    target=$1
    shift
    [ -e "$target" ] || return 0
    for f in "$@"; do
        [ -e "$f" ] && [ "$f" -nt "$target" ] && return 0
    done
    return 1
}

sources=$(find "$here/src" -name '*.java' | sort)
# shellcheck disable=SC2086
if newer "$out/classes.stamp" $sources "$jna"; then
    rm -rf "$out/classes"
    # shellcheck disable=SC2086
    "$javac" -Xlint:all,-requires-automatic,-requires-transitive-automatic -Werror --release 11 \
        -encoding UTF-8 --module-path "$jna" -d "$out/classes" $sources
    touch "$out/classes.stamp"
fi

rm -rf "$out/native"
mkdir -p "$out/native/$(dirname "$native")"
cp "$library" "$out/native/$native"
taken="$native"
for pair in "win32-x86:$dll32" "win32-x86-64:$dll64"; do
    folder=${pair%%:*} dll=${pair#*:}
    if [ -n "$dll" ] && [ -f "$dll" ]; then
        mkdir -p "$out/native/$folder"
        cp "$dll" "$out/native/$folder/barsize.dll"
        taken="$taken $folder/barsize.dll"
    fi
done
if newer "$jarfile" "$out/classes.stamp" "$library" "$dll32" "$dll64" "$0" ||
   [ "$(cat "$out/native.list" 2>/dev/null)" != "$taken" ]; then
    printf 'Implementation-Title: barsize\nImplementation-Version: %s\n' "$version" >"$out/manifest.txt"
    rm -f "$jarfile"
    mkdir -p "$out/legal/META-INF"
    cp "$here/../../LICENSE" "$out/legal/META-INF/LICENSE"
    # shellcheck disable=SC2046
    "$jar" --create --file "$jarfile" --manifest "$out/manifest.txt" --module-version "$version" \
        $(if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then date -u -d "@$SOURCE_DATE_EPOCH" +--date=%Y-%m-%dT%H:%M:%SZ; fi) \
        -C "$out/classes" . -C "$out/native" . -C "$out/legal" META-INF/LICENSE
    echo "$taken" >"$out/native.list"
    echo "barsize Java binding: $jarfile ($taken)"
fi
