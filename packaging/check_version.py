#!/usr/bin/python3
"""One version everywhere: every place that states barsize's version must
state the one in the VERSION file.

  check_version.py --sources   the sources that carry a copy: the Python and
                               .NET bindings, package.json / .nuspec files of
                               packages named barsize
  --build FOLDER               a build: barsize_version.h, the manual page,
                               `barsize --version`
  --dist FOLDER                every artifact in it: its name, and the version
                               its metadata states (.deb control, wheel METADATA,
                               sdist PKG-INFO, .nuspec, package.json, the
                               DLLs' version resource, barsize_version.h and
                               the manual page inside the zips and tarballs)
Exits 1 naming each disagreement.
"""
import argparse
import gzip
import json
import pathlib
import re
import subprocess
import sys
import tarfile
import tempfile
import zipfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "packaging" / "windows"))
import pe_version  # noqa: E402

VERSION = (ROOT / "VERSION").read_text().split()[0]
MAJOR, MINOR, PATCH = VERSION.split(".")
problems = []
checked = []


def expect(where, found):
    checked.append(where)
    if found != VERSION:
        problems.append(f"{where}: {found!r}, VERSION says {VERSION!r}")


def first(pattern, text, where):
    match = re.search(pattern, text, re.M)
    if not match:
        problems.append(f"{where}: no version found")
        return None
    return match.group(1)


def header_versions(text, where):
    expect(where + " BARSIZE_VERSION", first(r'^#define BARSIZE_VERSION "([^"]*)"', text, where))
    numbers = [first(rf"^#define BARSIZE_VERSION_{part} (\d+)", text, where)
               for part in ("MAJOR", "MINOR", "PATCH")]
    expect(where + " BARSIZE_VERSION_MAJOR/MINOR/PATCH", ".".join(str(n) for n in numbers))


def man_version(text, where):
    expect(where, first(r'^\.TH BARSIZE 1 "[^"]*" "barsize ([^"]*)"', text, where))


def package_json(text, where):
    data = json.loads(text)
    if re.fullmatch(r"(@[^/]+/)?barsize", data.get("name", "")):
        expect(where, data.get("version"))


def nuspec(text, where):
    version = first(r"<version>([^<]*)</version>", text, where)
    if version and "$" not in version:   # a token filled in when packing
        expect(where, version)


def check_sources():
    python = ROOT / "bindings" / "python"
    expect("bindings/python/pyproject.toml",
           first(r'^version = "([^"]*)"', (python / "pyproject.toml").read_text(), "pyproject.toml"))
    init = (python / "barsize" / "__init__.py").read_text()
    expect("bindings/python/barsize/__init__.py", first(r'^__version__ = "([^"]*)"', init, "__init__.py"))
    for project in sorted((ROOT / "bindings").rglob("*.csproj")):
        version = re.search(r"<Version>([^<]*)</Version>", project.read_text())
        if version and "$(" not in version.group(1):
            expect(str(project.relative_to(ROOT)), version.group(1))
    for folder in ("bindings", "packaging", "web"):
        for path in sorted((ROOT / folder).rglob("package.json")):
            if "node_modules" not in path.parts:
                package_json(path.read_text(), str(path.relative_to(ROOT)))
        for path in sorted((ROOT / folder).rglob("*.nuspec")):
            nuspec(path.read_text(), str(path.relative_to(ROOT)))


def check_build(build):
    header_versions((build / "include" / "barsize_version.h").read_text(), "barsize_version.h")
    man_version((build / "cli" / "barsize.1").read_text(), "the built manual page")
    tool = build / "cli" / "barsize"
    if tool.exists():
        out = subprocess.run([str(tool), "--version"], capture_output=True, text=True, check=True)
        expect("barsize --version", first(r"^barsize (\S+)$", out.stdout, "barsize --version"))


def dll_version(data, where):
    with tempfile.NamedTemporaryFile(suffix=".dll") as f:
        f.write(data)
        f.flush()
        info = pe_version.read(f.name)
    expect(where + " FileVersion", info.get("FileVersion"))
    expect(where + " ProductVersion", info.get("ProductVersion"))
    expect(where + " fixed file version", info.get("FixedFileVersion", "").rsplit(".", 1)[0])
    checked.append(where + " ProductName")
    if info.get("ProductName") != "barsize":
        problems.append(f"{where}: ProductName {info.get('ProductName')!r}")


def members(path):
    """(name, bytes) of every file in a zip-like or tar archive."""
    if zipfile.is_zipfile(path):
        with zipfile.ZipFile(path) as archive:
            for name in archive.namelist():
                if not name.endswith("/"):
                    yield name, archive.read(name)
    else:
        with tarfile.open(path) as archive:
            for member in archive.getmembers():
                if member.isfile():
                    yield member.name, archive.extractfile(member).read()


def check_file(name, data, where):
    """A file inside an artifact that states the version (others pass)."""
    base = name.rsplit("/", 1)[-1]
    text = lambda: data.decode("utf-8")  # noqa: E731
    if base == "barsize_version.h":
        header_versions(text(), where)
    elif base in ("barsize.1", "barsize.1.gz"):
        man_version((gzip.decompress(data) if base.endswith(".gz") else data).decode(), where)
    elif base.lower() == "barsize.dll" and data[:2] == b"MZ":
        dll_version(data, where)
    elif base == "package.json" and name.count("/") <= 1:
        package_json(text(), where)
    elif base.endswith(".nuspec"):
        nuspec(text(), where)
    elif (base == "METADATA" and ".dist-info/" in name) or (base == "PKG-INFO" and name.count("/") <= 1):
        expect(where, first(r"^Version: (\S+)", text(), where))
    elif base == "MANIFEST.MF":
        version = re.search(r"^Implementation-Version: (\S+)", text(), re.M)
        if version:
            expect(where, version.group(1))
    elif base == "barsize.pc":
        expect(where, first(r"^Version: (\S+)", text(), where))
    elif base == "barsizeConfigVersion.cmake":
        expect(where, first(r'^set\(PACKAGE_VERSION "([^"]*)"\)', text(), where))


def check_dist(dist):
    artifacts = sorted(p for p in dist.iterdir() if p.is_file() and p.name != "SHA256SUMS")
    if not artifacts:
        problems.append(f"{dist}: no artifacts")
    for path in artifacts:
        for found in re.findall(r"\d+\.\d+\.\d+(?:[.-]?(?:rc|a|b|dev)\d+)?", path.name):
            expect(f"the name {path.name}", found)
        if path.suffix == ".deb":
            field = subprocess.run(["dpkg-deb", "-f", str(path), "Version"],
                                   capture_output=True, text=True, check=True).stdout.strip()
            expect(f"{path.name} control Version", field)
            with tempfile.TemporaryDirectory() as root:
                subprocess.run(["dpkg-deb", "-x", str(path), root], check=True)
                for file in sorted(pathlib.Path(root).rglob("*")):
                    if file.is_file() and not file.is_symlink():
                        name = str(file.relative_to(root))
                        check_file(name, file.read_bytes(), f"{path.name}:{name}")
        elif path.suffix in (".zip", ".whl", ".nupkg", ".jar") or path.name.endswith((".tar.gz", ".tgz")):
            for name, data in members(path):
                check_file(name, data, f"{path.name}:{name}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sources", action="store_true")
    parser.add_argument("--build", type=pathlib.Path)
    parser.add_argument("--dist", type=pathlib.Path)
    args = parser.parse_args()
    if args.sources:
        check_sources()
    if args.build:
        check_build(args.build)
    if args.dist:
        check_dist(args.dist)
    for problem in problems:
        print("version disagreement:", problem)
    print(f"version {VERSION}: {len(checked)} places checked, {len(problems)} disagree")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
