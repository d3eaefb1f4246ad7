"""Checks the Python release in DIST_DIR as an installer would read it: each
wheel's name, tags, file list, RECORD hashes, metadata and library, and the
sdist's contents.

    check_archives.py DIST_DIR VERSION SOURCE_DIR
"""
import base64
import hashlib
import pathlib
import re
import sys
import tarfile
import zipfile

import manylinux

PACKAGE = []  # the binding's modules, barsize/NAME.py, read from SOURCE_DIR
# platform tags -> (library in the package, the library's kind)
WHEELS = {
    "win32": ("barsize/barsize.dll", "pe-i386"),
    "win_amd64": ("barsize/barsize.dll", "pe-x86_64"),
}

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def check_wheel(path, version):
    name = path.name
    m = re.fullmatch(rf"barsize-{re.escape(version)}-py3-none-([\w.]+)\.whl", name)
    check(m is not None, f"{name}: not named barsize-{version}-py3-none-PLATFORM.whl")
    if m is None:
        return
    platforms = m.group(1).split(".")
    dist_info = f"barsize-{version}.dist-info"
    with zipfile.ZipFile(path) as wheel:
        names = wheel.namelist()
        library, kind = WHEELS.get(platforms[0], ("barsize/libbarsize.so", "elf-x86_64"))
        expected = sorted(PACKAGE + [library]) + [f"{dist_info}/{n}" for n in
                                                  ("LICENSE", "METADATA", "WHEEL", "RECORD")]
        check(names == expected, f"{name}: holds {names}, expected {expected}")
        if names != expected:
            return
        wheel_file = wheel.read(f"{dist_info}/WHEEL").decode()
        tags = re.findall(r"^Tag: (.*)$", wheel_file, re.M)
        check(tags == [f"py3-none-{p}" for p in platforms],
              f"{name}: WHEEL tags {tags} differ from the name")
        check("Root-Is-Purelib: false" in wheel_file, f"{name}: not a platform wheel")
        meta = wheel.read(f"{dist_info}/METADATA").decode()
        check(re.search(rf"^Version: {re.escape(version)}$", meta, re.M) is not None,
              f"{name}: METADATA version is not {version}")
        check(re.search(rf'^__version__ = "{re.escape(version)}"$',
                        wheel.read("barsize/__init__.py").decode(), re.M) is not None,
              f"{name}: barsize.__version__ is not {version}")
        check(b"MIT License" in wheel.read(f"{dist_info}/LICENSE"), f"{name}: no MIT LICENSE")
        for line in wheel.read(f"{dist_info}/RECORD").decode().splitlines():
            file, digest, size = line.split(",")
            if file == f"{dist_info}/RECORD":
                continue
            data = wheel.read(file)
            want = "sha256=" + base64.urlsafe_b64encode(
                hashlib.sha256(data).digest()).rstrip(b"=").decode()
            check(digest == want and int(size) == len(data), f"{name}: RECORD wrong for {file}")
        data = wheel.read(library)
    # The library is the platform's, and the Linux tag is the one its symbols allow.
    temporary = path.parent / f".{name}.library"
    temporary.write_bytes(data)
    try:
        manylinux.library_bytes(temporary, kind)
        if kind == "elf-x86_64":
            tags = manylinux.platform_tag(temporary)
            check(platforms == tags, f"{name}: the library needs tags {tags}")
    except SystemExit as refused:
        check(False, f"{name}: {refused}")
    finally:
        temporary.unlink()
    print(f"ok {name}: {', '.join(platforms)}; {library} is {kind}")


def check_sdist(path, version):
    root = f"barsize-{version}"
    with tarfile.open(path) as tar:
        members = tar.getmembers()
        files = sorted(m.name for m in members if m.isfile())
        expected = sorted([f"{root}/{n}" for n in PACKAGE + ["LICENSE", "PKG-INFO", "README.md",
                                                            "pyproject.toml", "setup.py"]])
        check(files == expected, f"{path.name}: holds {files}")
        check(all(m.uid == 0 and m.gid == 0 and m.uname == "" for m in members),
              f"{path.name}: entries carry owners")
        if files == expected:
            info = tar.extractfile(f"{root}/PKG-INFO").read().decode()
            project = tar.extractfile(f"{root}/pyproject.toml").read().decode()
            check(f"\nVersion: {version}\n" in info, f"{path.name}: PKG-INFO version")
            check(f'\nversion = "{version}"\n' in project, f"{path.name}: pyproject version")
    print(f"ok {path.name}")


def main():
    dist, version, source = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
    PACKAGE.extend(f"barsize/{p.name}"
                   for p in sorted((source / "bindings/python/barsize").glob("*.py")))
    wheels = sorted(dist.glob("barsize-*.whl"))
    platforms = sorted(w.name.rsplit("-", 1)[1][:-4] for w in wheels)
    check(len(platforms) == 3 and platforms[0].startswith("manylinux_2_")
          and platforms[1:] == ["win32", "win_amd64"],
          f"wheels for {platforms}: expected one manylinux, win32 and win_amd64")
    for wheel in wheels:
        check_wheel(wheel, version)
    sdist = dist / f"barsize-{version}.tar.gz"
    check(sdist.exists(), f"no {sdist.name}")
    if sdist.exists():
        check_sdist(sdist, version)
    for failure in failures:
        print("FAIL", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
