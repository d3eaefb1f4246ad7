#!/usr/bin/env bash
# packaging/test_dist.sh: the tests of `make test-dist`, on what `make dist`
# wrote.  Usage: packaging/test_dist.sh [DIST_DIR (dist)]
#   1. SHA256SUMS lists every artifact, and each sum holds;
#   2. one version: each artifact's name and metadata, and the sources' copies
#      (packaging/check_version.py);
#   3. LICENSE in every archive;
#   4. each kind's packaging/KIND/test.sh DIST_DIR: the artifacts installed
#      and called as a user would;
#   5. reproducible: the committed HEAD cloned into other folders and built
#      again must give the same SHA256SUMS (packaging/check_reproducible.sh;
#      BARSIZE_SKIP_REPRODUCIBLE=1 leaves it out for a quick run by hand).
set -euo pipefail
export LC_ALL=C
source_dir=$(cd "$(dirname "$0")/.." && pwd)
dist=$(cd "${1:-$source_dir/dist}" && pwd)
cd "$source_dir"
fail() { echo "test-dist: $*" >&2; exit 1; }

listed=$(awk '{print $2}' "$dist/SHA256SUMS" | sort)
present=$(cd "$dist" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | sort)
[ "$listed" = "$present" ] || fail "SHA256SUMS lists: $listed; dist holds: $present"
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "a sum in SHA256SUMS does not hold"
echo "test-dist: SHA256SUMS: $(wc -l < "$dist/SHA256SUMS") artifacts, each sum holds"

/usr/bin/python3 packaging/check_version.py --sources --dist "$dist"

# LICENSE in every archive, and no path of the building machine in any file.
/usr/bin/python3 - "$dist" "$source_dir" <<'PY'
import io, pathlib, subprocess, sys, tarfile, zipfile
here = sys.argv[2].encode()
missing, leaks = [], []

def contents(path):
    if path.suffix in (".zip", ".whl", ".nupkg", ".jar"):
        with zipfile.ZipFile(path) as z:
            for n in z.namelist():
                yield n, z.read(n)
    elif path.name.endswith((".tar.gz", ".tgz")) or path.suffix == ".deb":
        data = (subprocess.run(["dpkg-deb", "--fsys-tarfile", str(path)], capture_output=True,
                               check=True).stdout if path.suffix == ".deb" else None)
        with (tarfile.open(fileobj=io.BytesIO(data)) if data else tarfile.open(path)) as t:
            for m in t.getmembers():
                if m.isfile():
                    yield m.name, t.extractfile(m).read()

for path in sorted(pathlib.Path(sys.argv[1]).iterdir()):
    for name, data in contents(path):
        if here in data:
            leaks.append(f"{path.name}:{name}")
for path in sorted(pathlib.Path(sys.argv[1]).iterdir()):
    if path.suffix in (".zip", ".whl", ".nupkg", ".jar"):
        names = zipfile.ZipFile(path).namelist()
    elif path.name.endswith((".tar.gz", ".tgz")):
        names = tarfile.open(path).getnames()
    elif path.suffix == ".deb":
        import subprocess
        names = subprocess.run(["dpkg-deb", "-c", str(path)], capture_output=True, text=True,
                               check=True).stdout.split()
    else:
        continue
    if not any(n.rsplit("/", 1)[-1].upper().startswith(("LICENSE", "COPYING")) for n in names):
        missing.append(path.name)
if missing:
    sys.exit("test-dist: no LICENSE in " + ", ".join(missing))
if leaks:
    sys.exit(f"test-dist: {sys.argv[2]} (the build's folder) inside " + ", ".join(leaks))
print("test-dist: LICENSE in every archive, no build folder in any file")
PY

for test in packaging/*/test.sh; do
    kind=$(basename "$(dirname "$test")")
    echo "test-dist: $kind"
    bash "$test" "$dist" || fail "$kind: $test failed"
done

if [ "${BARSIZE_SKIP_REPRODUCIBLE:-0}" = 1 ]; then
    echo "test-dist: reproducibility check SKIPPED (BARSIZE_SKIP_REPRODUCIBLE=1)"
else
    packaging/check_reproducible.sh "$dist"
fi
echo "test-dist: ok"
