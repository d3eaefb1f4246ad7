#!/bin/sh
# Builds the C# binding as BarsizeNet.dll with Mono's compiler, compiles the
# sample and the README's example against it and runs them, then builds and
# runs the binding's tests.
#   run_tests.sh OUT_DIR LIBRARY_DIR ANSWERS_PROGRAM NODE MCS MONO
set -eu
out=$1 libdir=$2 answers=$3 node=$4 mcs=$5 mono=$6
here=$(cd "$(dirname "$0")/.." && pwd)
root=$(cd "$here/../.." && pwd)
mkdir -p "$out"
sources="$here/Native.cs $here/Barsize.cs $here/Constants.cs $here/Fit.cs"
# shellcheck disable=SC2086
"$mcs" -nologo -warnaserror -target:library -out:"$out/BarsizeNet.dll" $sources
"$mcs" -nologo -warnaserror -r:"$out/BarsizeNet.dll" -out:"$out/Sample.exe" "$here/sample/Sample.cs"
# shellcheck disable=SC2086
"$mcs" -nologo -warnaserror -r:System.Core.dll -out:"$out/BindingTests.exe" $sources "$here/tests/BindingTests.cs"

# The README's five-line example, as a program.
awk '/^### C# \(\.NET\)/ { section = 1 } section && /^```csharp/ { body = 1; next }
     body && /^```/ { exit } body' "$root/README.md" > "$out/readme_lines.cs"
grep -q 'Barsize.Qr' "$out/readme_lines.cs"
{ echo "using System;"; grep '^using ' "$out/readme_lines.cs"
  echo "static class ReadmeExample { static void Main() {"; grep -v '^using ' "$out/readme_lines.cs"
  echo "} }"; } > "$out/ReadmeExample.cs"
"$mcs" -nologo -r:"$out/BarsizeNet.dll" -out:"$out/ReadmeExample.exe" "$out/ReadmeExample.cs"

export LD_LIBRARY_PATH="$libdir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
echo "--- sample"
(cd "$out" && "$mono" Sample.exe)
echo "--- README example"
(cd "$out" && "$mono" ReadmeExample.exe)
echo "--- tests"
"$mono" "$out/BindingTests.exe" "$root/bindings/tests/cases.tsv" "$answers" "$root/include/barsize.h" \
    "$root/tests/decoder/decode.mjs" "$node"
