#!/usr/bin/env bash
# The npm package barsize-VERSION.tgz: the library compiled to one
# WebAssembly ES module (the binary inside), a small API with the Python
# binding's calls (index.js), its TypeScript declarations and a README,
# packed by `npm pack`. The enums, status texts and defaults are generated
# from the Python binding (generate.py). Reproducible: same sources and
# SOURCE_DATE_EPOCH, same bytes (npm pack gives every entry one fixed time
# and sorts them; the module is built with no folder of this machine in it).
#   packaging/npm/build.sh DIST_DIR BUILD_ROOT
# Environment: BARSIZE_VERSION (default: the VERSION file), SOURCE_DATE_EPOCH
# (default: the last commit's time), BARSIZE_SOURCE_DIR, JOBS (default 2).
set -euo pipefail
source "$(dirname "$0")/../kind_paths.sh"
mkdir -p "$1" "$2"
dist=$(cd "$1" && pwd)
work=$(cd "$2" && pwd)/npm
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}

# Emscripten's tools need node-acorn, which a node from outside Debian finds
# through NODE_PATH.
install_missing cmake make python3 emscripten node-acorn
command -v npm >/dev/null 2>&1 || install_missing nodejs npm
export NODE_PATH=/usr/share/nodejs

echo "npm: building the WebAssembly module"
emcmake cmake -S "$here/wasm" -B "$work/wasm" -DCMAKE_BUILD_TYPE=Release \
    -DBARSIZE_SOURCE_DIR="$source_dir" > "$work.configure.log" 2>&1 || { cat "$work.configure.log"; exit 1; }
cmake --build "$work/wasm" -j"${JOBS:-2}" --target barsize_npm > "$work.build.log" 2>&1 || { cat "$work.build.log"; exit 1; }

package=$work/package
rm -rf "$package"
mkdir -p "$package"
cp "$work/wasm/barsize_wasm.mjs" "$here/package/index.js" "$here/package/README.md" "$package/"
cp "$source_dir/LICENSE" "$package/LICENSE"
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$here/generate.py" "$source_dir" "$here/package" "$package" "$version"
find "$package" -exec touch -h -d "@$epoch" {} +
(cd "$package" && npm pack --silent --ignore-scripts --pack-destination "$dist" \
    --cache "$work/npm-cache" > "$work/pack.txt")
echo "npm: $(cat "$work/pack.txt")"
