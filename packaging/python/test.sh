#!/usr/bin/env bash
# Tests the Python release in DIST_DIR as a user meets it:
#   1. every wheel's name, tags, files, RECORD and library, and the sdist's
#      contents (check_archives.py);
#   2. the Linux wheel installed offline into a fresh virtual environment made
#      with Debian's /usr/bin/python3, and every call of the bindings' case
#      table made through it, each equal to the C library's answer (the
#      binding_answers program linked against the library the wheel carries);
#      The same with the python3 on PATH when that is another Python (a
#      user's pyenv or python.org build);
#   3. the sdist built into a wheel (the user's `pip install barsize-V.tar.gz`,
#      offline, with $BARSIZE_LIBRARY naming the library) and called the same way.
#   packaging/python/test.sh DIST_DIR
set -euo pipefail
source "$(dirname "$0")/../kind_paths.sh"
dist=$(cd "$1" && pwd)

install_missing python3 python3-venv python3-pip python3-setuptools python3-wheel gcc binutils

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PYTHONDONTWRITEBYTECODE=1 PYTHONNOUSERSITE=1 PIP_DISABLE_PIP_VERSION_CHECK=1
unset BARSIZE_LIBRARY PYTHONPATH

echo "--- python: the archives"
/usr/bin/python3 "$here/check_archives.py" "$dist" "$version" "$source_dir"

echo "--- python: the C library's answers (the library the Linux wheel carries)"
linux_wheel=$(ls "$dist"/barsize-"$version"-py3-none-manylinux_*.whl)
unzip -q -j -d "$work" "$linux_wheel" barsize/libbarsize.so
BARSIZE_SOURCE_DIR=$source_dir BARSIZE_VERSION=$version "$here/native_answers.sh" "$work/libbarsize.so" "$work"
cases=$source_dir/bindings/tests/cases.tsv

echo "--- python: the Linux wheel in a fresh venv of /usr/bin/python3"
/usr/bin/python3 -m venv "$work/venv"
"$work/venv/bin/pip" install -q --no-index --no-deps "$linux_wheel"
"$work/venv/bin/pip" show -f barsize | grep -q "barsize/libbarsize.so"
(cd "$work" && venv/bin/python "$here/call_installed.py" "$cases" "$work/answers.txt" "$version")

# A user's own Python (pyenv, python.org...) is often the python3 on PATH:
# the same wheel must install and work there.
other=$(command -v python3 || true)
if [ -n "$other" ] && [ "$("$other" -c 'import sys; print(sys.prefix)')" != "$(/usr/bin/python3 -c 'import sys; print(sys.prefix)')" ]; then
    echo "--- python: the Linux wheel in a fresh venv of $("$other" -c 'import sys; print(sys.prefix)')"
    "$other" -m venv "$work/venv-other"
    "$work/venv-other/bin/pip" install -q --no-index --no-deps "$linux_wheel"
    (cd "$work" && venv-other/bin/python "$here/call_installed.py" "$cases" "$work/answers.txt" "$version")
fi

echo "--- python: the sdist, built offline and installed into another venv"
tar -xzf "$dist/barsize-$version.tar.gz" -C "$work"
BARSIZE_LIBRARY="$work/lib/libbarsize.so" /usr/bin/python3 -m pip wheel -q --no-index --no-deps \
    --no-build-isolation -w "$work/from-sdist" "$work/barsize-$version" > "$work/sdist.log" 2>&1 ||
    { cat "$work/sdist.log"; exit 1; }
/usr/bin/python3 -m venv "$work/venv-sdist"
"$work/venv-sdist/bin/pip" install -q --no-index --no-deps "$work"/from-sdist/barsize-"$version"-*.whl
(cd "$work" && venv-sdist/bin/python "$here/call_installed.py" "$cases" "$work/answers.txt" "$version")
echo "python: all passed"
