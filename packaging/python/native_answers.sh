#!/usr/bin/env bash
# The C library's own answers for the bindings' case table, from a packaged
# libbarsize.so: builds bindings/tests/binding_answers.c against that library
# and runs it. Shared by the python, nuget and npm tests.
#   native_answers.sh LIBRARY WORK_DIR     writes WORK_DIR/answers.txt
# Environment: BARSIZE_SOURCE_DIR, BARSIZE_VERSION (as the tests have them).
set -euo pipefail
library=$1 work=$2
source_dir=${BARSIZE_SOURCE_DIR:?}
version=${BARSIZE_VERSION:?}
mkdir -p "$work/lib" "$work/include"
cp -L "$library" "$work/lib/libbarsize.so"
soname=$(objdump -p "$work/lib/libbarsize.so" | awk '/SONAME/ { print $2 }')
[ -z "$soname" ] || [ "$soname" = libbarsize.so ] || ln -sf libbarsize.so "$work/lib/$soname"
# barsize.h may include the generated barsize_version.h: made here as the
# build makes it, from its template and the version.
template=$source_dir/cmake/barsize_version.h.in
if [ -f "$template" ]; then
    IFS=. read -r major minor patch <<< "${version%%-*}"
    sed -e "s/@PROJECT_VERSION@/$version/" -e "s/@PROJECT_VERSION_MAJOR@/$major/" \
        -e "s/@PROJECT_VERSION_MINOR@/${minor:-0}/" -e "s/@PROJECT_VERSION_PATCH@/${patch:-0}/" \
        "$template" > "$work/include/barsize_version.h"
fi
cc -std=c11 -O1 -I"$source_dir/include" -I"$work/include" -o "$work/binding_answers" \
    "$source_dir/bindings/tests/binding_answers.c" -L"$work/lib" -lbarsize -Wl,-rpath,"$work/lib"
"$work/binding_answers" cases "$source_dir/bindings/tests/cases.tsv" > "$work/answers.txt"
