#!/usr/bin/env bash
# Tests barsize-VERSION.jar in DIST_DIR as a Java user meets it:
#   1. its entries: the classes (one per source of bindings/java/src), the
#      manifest with the version, the module barsize@VERSION, the LICENSE,
#      and exactly the three native libraries, each of its machine type
#      (linux-x86-64 ELF x86-64, win32-x86 PE i386, win32-x86-64 PE x86-64);
#   2. a caller (packaging/java/test/Caller.java) compiled against the jar
#      alone and run with the jar and Debian's JNA, nothing else: it loads
#      the jar's own libbarsize.so, and every QR Code call of the bindings'
#      table gives the answer of the C library (binding_answers linked against
#      that same library), refusals as BarsizeException with the header's name.
#   packaging/java/test.sh DIST_DIR
set -euo pipefail
source "$(dirname "$0")/../kind_paths.sh"
dist=$(cd "$1" && pwd)

install_missing default-jdk-headless libjna-java gcc binutils unzip

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL $*"; status=1; }

jarfile=$dist/barsize-$version.jar
echo "--- java: $(basename "$jarfile")"
[ -f "$jarfile" ] || { echo "FAIL no $jarfile"; exit 1; }
unzip -q "$jarfile" -d "$work/jar"

# Entries: nothing but these, and a class for each source.
natives="linux-x86-64/libbarsize.so win32-x86/barsize.dll win32-x86-64/barsize.dll"
while read -r entry; do
    case $entry in
        META-INF/ | META-INF/MANIFEST.MF | META-INF/LICENSE | module-info.class | barsize/ | barsize/*.class) ;;
        linux-x86-64/ | win32-x86/ | win32-x86-64/) ;;
        linux-x86-64/libbarsize.so | win32-x86/barsize.dll | win32-x86-64/barsize.dll) ;;
        *) fail "the jar holds $entry" ;;
    esac
done < <(unzip -Z1 "$jarfile")
for source in "$source_dir"/bindings/java/src/barsize/*.java; do
    class=barsize/$(basename "$source" .java).class
    [ -f "$work/jar/$class" ] || fail "the jar has no $class"
done
grep -q "^Implementation-Version: $version" "$work/jar/META-INF/MANIFEST.MF" || fail "the manifest's version is not $version"
module=$(jar --describe-module --file "$jarfile" | head -n 1)
[ "${module%% *}" = "barsize@$version" ] || fail "the jar's module is $module, not barsize@$version"
grep -q "MIT License" "$work/jar/META-INF/LICENSE" 2>/dev/null || fail "the jar has no MIT LICENSE"
for pair in linux-x86-64/libbarsize.so:elf64-x86-64 win32-x86/barsize.dll:pei-i386 \
            win32-x86-64/barsize.dll:pei-x86-64; do
    native=${pair%%:*} want=${pair#*:}
    [ -f "$work/jar/$native" ] || { fail "the jar has no $native"; continue; }
    format=$(objdump -f "$work/jar/$native" | awk '/file format/ { print $NF }')
    [ "$format" = "$want" ] || fail "$native is $format, not $want"
done
[ "$status" = 0 ] && echo "java: $natives, each of its machine type; classes, module barsize@$version, LICENSE"

echo "--- java: the C library's answers (the jar's libbarsize.so)"
BARSIZE_SOURCE_DIR=$source_dir BARSIZE_VERSION=$version "$here/../python/native_answers.sh" \
    "$work/jar/linux-x86-64/libbarsize.so" "$work/native"

echo "--- java: a caller compiled against the jar alone, run with the jar and JNA"
mkdir -p "$work/caller" "$work/tmp"
javac -Xlint:all -Werror -cp "$jarfile" -d "$work/caller" "$here/test/Caller.java"
# Only what a user has: the jar's own copy of the library is the one loaded.
# (JNA's load log names where it found it.)
(cd "$work" && env -u BARSIZE_LIBRARY -u LD_LIBRARY_PATH java -Djava.io.tmpdir="$work/tmp" -Djna.debug_load=true \
    -cp "$jarfile:/usr/share/java/jna.jar:$work/caller" Caller \
    "$source_dir/bindings/tests/cases.tsv" "$work/native/answers.txt" 2> "$work/load.log") || {
    cat "$work/load.log"
    fail "the caller"
}
grep -q "Found library resource at jar:file:$jarfile!/linux-x86-64/libbarsize.so" "$work/load.log" || {
    cat "$work/load.log"
    fail "the library loaded is not the jar's linux-x86-64/libbarsize.so"
}

[ "$status" = 0 ] && echo "java: all passed"
exit "$status"
