#!/usr/bin/env bash
# Tests BarsizeNet.VERSION.nupkg in DIST_DIR as a user meets it: unpacks it,
# checks its files, .nuspec and native libraries, then for each of lib/net48
# and lib/netstandard2.0 compiles a caller with mcs against the packaged
# BarsizeNet.dll and runs it under Mono against the packaged Linux library:
# every call of the bindings' case table must give the C library's answer
# (binding_answers linked against that same library). The package README's
# example is compiled and run too.
#   packaging/nuget/test.sh DIST_DIR
set -euo pipefail
source "$(dirname "$0")/../kind_paths.sh"
dist=$(cd "$1" && pwd)

install_missing mono-mcs mono-runtime mono-devel gcc binutils unzip

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL $*"; status=1; }

package=$dist/BarsizeNet.$version.nupkg
echo "--- nuget: $(basename "$package")"
[ -f "$package" ] || { echo "FAIL no $package"; exit 1; }
unzip -q "$package" -d "$work/pkg"
pkg=$work/pkg
expected="BarsizeNet.nuspec LICENSE.txt README.md [Content_Types].xml _rels/.rels
lib/net48/BarsizeNet.dll lib/netstandard2.0/BarsizeNet.dll
runtimes/linux-x64/native/libbarsize.so runtimes/win-x64/native/barsize.dll runtimes/win-x86/native/barsize.dll"
got=$(cd "$pkg" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
[ "$got" = "$(echo "$expected" | tr ' ' '\n' | grep . | LC_ALL=C sort | tr '\n' ' ')" ] || fail "the package holds: $got"
nuspec=$pkg/BarsizeNet.nuspec
grep -q "<id>BarsizeNet</id>" "$nuspec" || fail "nuspec: id"
grep -q "<version>$version</version>" "$nuspec" || fail "nuspec: version is not $version"
grep -q '<license type="expression">MIT</license>' "$nuspec" || fail "nuspec: license expression"
grep -q "<projectUrl>" "$nuspec" || fail "nuspec: project URL"
grep -q "<description>.\+</description>" "$nuspec" || fail "nuspec: description"
grep -q 'Target="/BarsizeNet.nuspec"' "$pkg/_rels/.rels" || fail "_rels/.rels: no manifest relationship"
grep -q "MIT License" "$pkg/LICENSE.txt" || fail "no MIT LICENSE.txt"
for pair in win-x86/native/barsize.dll:pei-i386 win-x64/native/barsize.dll:pei-x86-64 \
            linux-x64/native/libbarsize.so:elf64-x86-64; do
    format=$(objdump -f "$pkg/runtimes/${pair%%:*}" | awk '/file format/ { print $NF }')
    [ "$format" = "${pair##*:}" ] || fail "runtimes/${pair%%:*} is $format, not ${pair##*:}"
done

echo "--- nuget: the C library's answers (the packaged linux-x64 library)"
native=$pkg/runtimes/linux-x64/native
BARSIZE_SOURCE_DIR=$source_dir BARSIZE_VERSION=$version "$here/../python/native_answers.sh" \
    "$native/libbarsize.so" "$work"
cases=$source_dir/bindings/tests/cases.tsv

facade=/usr/lib/mono/4.5/Facades/netstandard.dll
for framework in net48 netstandard2.0; do
    echo "--- nuget: a caller compiled against lib/$framework/BarsizeNet.dll, run under Mono"
    app=$work/app-$framework
    mkdir -p "$app"
    cp "$pkg/lib/$framework/BarsizeNet.dll" "$app/"
    references="-r:$app/BarsizeNet.dll"
    moniker='.NETFramework,Version=v4.8'
    if [ "$framework" = netstandard2.0 ]; then references="$references -r:$facade"; moniker='.NETStandard,Version=v2.0'; fi
    mcs -nologo -warnaserror $references -r:System.Core.dll -out:"$app/Caller.exe" "$here/test/Caller.cs"
    (cd "$app" && LD_LIBRARY_PATH="$native" mono Caller.exe "$cases" "$work/answers.txt" "$version" "$moniker") ||
        fail "the caller against lib/$framework"
done

echo "--- nuget: the package README's example"
awk '/^```csharp/ { body = 1; next } body && /^```/ { exit } body' "$pkg/README.md" > "$work/readme.cs"
{ echo "using System;"; grep '^using ' "$work/readme.cs"
  echo "static class ReadmeExample { static void Main() {"; grep -v '^using ' "$work/readme.cs"
  echo "} }"; } > "$work/app-net48/ReadmeExample.cs"
mcs -nologo -warnaserror -r:"$work/app-net48/BarsizeNet.dll" -out:"$work/app-net48/ReadmeExample.exe" "$work/app-net48/ReadmeExample.cs"
(cd "$work/app-net48" && LD_LIBRARY_PATH="$native" mono ReadmeExample.exe) || fail "the README example"

[ $status -eq 0 ] && echo "nuget: all passed"
exit $status
