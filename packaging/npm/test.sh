#!/usr/bin/env bash
# Tests barsize-VERSION.tgz in DIST_DIR as a user meets it: `npm install` of
# the tarball into a fresh project (offline: it has no dependencies), then
#   1. node calls every case of the bindings' table through the installed
#      package, each equal to the native C library's answer (binding_answers
#      linked against $BARSIZE_LINUX_SO, or else the library the Linux wheel
#      in DIST_DIR carries), every case of the fit table
#      (bindings/tests/fit_cases.tsv, the C++ fit's answers) through
#      fitLinear/fitQr/fitPdf417/fitDatabar, plus the API's refusals of bad
#      arguments;
#   2. the README's example runs as written;
#   3. `tsc --noEmit` (typescript pinned in packaging/npm/test) type-checks a
#      TypeScript caller against the packed declarations.
#   packaging/npm/test.sh DIST_DIR
set -euo pipefail
source "$(dirname "$0")/../kind_paths.sh"
dist=$(cd "$1" && pwd)

install_missing gcc binutils unzip
command -v npm >/dev/null 2>&1 || install_missing nodejs npm
if [ ! -x "$here/test/node_modules/.bin/tsc" ]; then
    (cd "$here/test" && npm ci --no-audit --no-fund --silent)
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tarball=$dist/barsize-$version.tgz
[ -f "$tarball" ] || { echo "FAIL no $tarball"; exit 1; }

echo "--- npm: the C library's answers"
library=${BARSIZE_LINUX_SO:-}
if [ -z "$library" ]; then
    unzip -q -j -d "$work" "$(ls "$dist"/barsize-"$version"-py3-none-manylinux_*.whl)" barsize/libbarsize.so
    library=$work/libbarsize.so
fi
BARSIZE_SOURCE_DIR=$source_dir BARSIZE_VERSION=$version "$here/../python/native_answers.sh" "$library" "$work"
cases=$source_dir/bindings/tests/cases.tsv

echo "--- npm: npm install $(basename "$tarball") into a fresh project"
project=$work/project
mkdir -p "$project"
echo '{ "name": "a-user-project", "private": true, "type": "module" }' > "$project/package.json"
(cd "$project" && npm install --offline --no-audit --no-fund --silent --cache "$work/npm-cache" "$tarball")
installed=$project/node_modules/barsize
for file in LICENSE README.md barsize_wasm.mjs constants.js index.d.ts index.js package.json; do
    [ -f "$installed/$file" ] || { echo "FAIL the package has no $file"; exit 1; }
done
grep -q "MIT License" "$installed/LICENSE"

echo "--- npm: node calls the installed package"
cp "$here/test/call_installed.mjs" "$project/"
(cd "$project" && node call_installed.mjs "$cases" "$work/answers.txt" "$version")

echo "--- npm: the README's example"
awk '/^```js/ { body = 1; next } body && /^```/ { exit } body' "$installed/README.md" > "$project/readme.mjs"
grep -q "from 'barsize'" "$project/readme.mjs"
(cd "$project" && node readme.mjs)

echo "--- npm: tsc --noEmit on a TypeScript caller"
cp "$here/test/caller.ts" "$here/test/tsconfig.json" "$project/"
(cd "$project" && "$here/test/node_modules/.bin/tsc" --noEmit -p tsconfig.json)
echo "npm: all passed"
