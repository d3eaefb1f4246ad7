"""Writes the Python release: three wheels and an sdist, byte for byte the same
for the same inputs and SOURCE_DATE_EPOCH.

    make_wheels.py OUT_DIR SOURCE_DIR VERSION EPOCH LINUX_SO DLL_I686 DLL_X86_64

The package is a ctypes binding, so each wheel is tagged py3-none-PLATFORM
(no CPython ABI) and carries its platform's library inside the package,
where barsize/_library.py looks first:
  manylinux_2_N_x86_64   libbarsize.so, N from the glibc symbol versions it needs
  win32                  barsize.dll (i686)
  win_amd64              barsize.dll (x86_64)
The archives are written directly (sorted entries, one fixed time, no owner
names), which is what a wheel is: a zip with a .dist-info folder.
"""
import base64
import gzip
import hashlib
import io
import pathlib
import re
import sys
import tarfile
import time
import tomllib
import zipfile

import manylinux

HERE = pathlib.Path(__file__).resolve().parent


def zip_time(epoch):
    """A zip entry's date: the epoch in UTC, no earlier than zip's 1980."""
    return time.gmtime(max(epoch, 315532800))[:6]


def package_files(source, version):
    """The binding's package as {path in archive: bytes}, its version set."""
    package = source / "bindings" / "python" / "barsize"
    files = {}
    for path in sorted(package.glob("*.py")):
        files[f"barsize/{path.name}"] = path.read_bytes()
    init = files["barsize/__init__.py"].decode()
    init, count = re.subn(r'^__version__ = ".*"$', f'__version__ = "{version}"', init,
                          flags=re.M)
    if count != 1:
        sys.exit("make_wheels: no __version__ line in bindings/python/barsize/__init__.py")
    files["barsize/__init__.py"] = init.encode()
    return files


def metadata(source, version, platform_classifier=None):
    """METADATA (and the sdist's PKG-INFO), from the binding's pyproject.toml."""
    project = tomllib.loads((source / "bindings/python/pyproject.toml").read_text())["project"]
    readme = (source / "bindings/python/README.md").read_text()
    lines = ["Metadata-Version: 2.1", f"Name: {project['name']}", f"Version: {version}",
             f"Summary: {project['description']}", "License: MIT",
             "Classifier: License :: OSI Approved :: MIT License",
             "Classifier: Programming Language :: Python :: 3"]
    if platform_classifier:
        lines.append(f"Classifier: Operating System :: {platform_classifier}")
    lines.append(f"Requires-Python: {project['requires-python']}")
    for extra, requirements in sorted(project.get("optional-dependencies", {}).items()):
        lines.append(f"Provides-Extra: {extra}")
        lines += [f'Requires-Dist: {r}; extra == "{extra}"' for r in requirements]
    lines += ["Description-Content-Type: text/markdown", "", readme]
    return "\n".join(lines).encode()


def record_hash(data):
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return f"sha256={digest}"


def write_zip(path, entries, epoch):
    """entries: [(name, bytes, executable)] in the order given."""
    with zipfile.ZipFile(path, "w") as archive:
        for name, data, executable in entries:
            info = zipfile.ZipInfo(name, zip_time(epoch))
            info.create_system = 3
            info.external_attr = (0o100755 if executable else 0o100644) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data, compresslevel=9)


def write_wheel(out, source, version, epoch, tags, library_name, library, classifier):
    name = "barsize"
    dist_info = f"{name}-{version}.dist-info"
    files = package_files(source, version)
    files[f"barsize/{library_name}"] = library
    payload = [(n, files[n], n.endswith((".so", ".dll"))) for n in sorted(files)]
    wheel_text = ("Wheel-Version: 1.0\nGenerator: barsize packaging/python/make_wheels.py\n"
                  "Root-Is-Purelib: false\n" + "".join(f"Tag: {t}\n" for t in tags))
    meta = [(f"{dist_info}/LICENSE", (source / "LICENSE").read_bytes(), False),
            (f"{dist_info}/METADATA", metadata(source, version, classifier), False),
            (f"{dist_info}/WHEEL", wheel_text.encode(), False)]
    record = "".join(f"{n},{record_hash(d)},{len(d)}\n" for n, d, _ in payload + meta)
    record += f"{dist_info}/RECORD,,\n"
    entries = payload + meta + [(f"{dist_info}/RECORD", record.encode(), False)]
    platforms = ".".join(t.split("-", 2)[2] for t in tags)
    wheel = out / f"{name}-{version}-py3-none-{platforms}.whl"
    write_zip(wheel, entries, epoch)
    return wheel


def write_sdist(out, source, version, epoch):
    """barsize-VERSION.tar.gz: the binding's project folder, version set, with
    PKG-INFO and the LICENSE. Built from it, the package loads the library
    named by $BARSIZE_LIBRARY or the system's."""
    root = f"barsize-{version}"
    project = source / "bindings" / "python"
    pyproject = (project / "pyproject.toml").read_text()
    pyproject, count = re.subn(r'^version = ".*"$', f'version = "{version}"', pyproject,
                               flags=re.M)
    if count != 1:
        sys.exit("make_wheels: no version line in bindings/python/pyproject.toml")
    files = {f"{root}/{n}": d for n, d in package_files(source, version).items()}
    files.update({
        f"{root}/LICENSE": (source / "LICENSE").read_bytes(),
        f"{root}/PKG-INFO": metadata(source, version),
        f"{root}/README.md": (project / "README.md").read_bytes(),
        f"{root}/pyproject.toml": pyproject.encode(),
        f"{root}/setup.py": (project / "setup.py").read_bytes(),
    })
    buffer = io.BytesIO()
    with tarfile.open(fileobj=buffer, mode="w", format=tarfile.PAX_FORMAT) as tar:
        folders = sorted({str(pathlib.PurePosixPath(n).parent) for n in files})
        for name in sorted(set(folders) | set(files)):
            info = tarfile.TarInfo(name)
            info.mtime, info.uid, info.gid, info.uname, info.gname = epoch, 0, 0, "", ""
            if name in files:
                info.size, info.mode = len(files[name]), 0o644
                tar.addfile(info, io.BytesIO(files[name]))
            else:
                info.type, info.mode = tarfile.DIRTYPE, 0o755
                tar.addfile(info)
    sdist = out / f"{root}.tar.gz"
    with open(sdist, "wb") as raw, gzip.GzipFile(filename="", mode="wb", fileobj=raw,
                                                 mtime=epoch, compresslevel=9) as gz:
        gz.write(buffer.getvalue())
    return sdist


def main():
    if len(sys.argv) != 8:
        sys.exit(__doc__)
    out, source = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    version, epoch = sys.argv[3], int(sys.argv[4])
    linux_so, dll_i686, dll_x86_64 = (pathlib.Path(p) for p in sys.argv[5:8])
    if not re.fullmatch(r"[0-9]+(\.[0-9]+)*((a|b|rc)[0-9]+)?(\.post[0-9]+)?(\.dev[0-9]+)?", version):
        sys.exit(f"make_wheels: {version} is not a Python package version (e.g. 1.2.0, 1.2.0rc1)")
    out.mkdir(parents=True, exist_ok=True)

    linux_tag = manylinux.platform_tag(linux_so)
    built = [
        write_wheel(out, source, version, epoch, [f"py3-none-{t}" for t in linux_tag],
                    "libbarsize.so", manylinux.library_bytes(linux_so, "elf-x86_64"),
                    "POSIX :: Linux"),
        write_wheel(out, source, version, epoch, ["py3-none-win32"], "barsize.dll",
                    manylinux.library_bytes(dll_i686, "pe-i386"), "Microsoft :: Windows"),
        write_wheel(out, source, version, epoch, ["py3-none-win_amd64"], "barsize.dll",
                    manylinux.library_bytes(dll_x86_64, "pe-x86_64"), "Microsoft :: Windows"),
        write_sdist(out, source, version, epoch),
    ]
    for path in built:
        print(f"python: {path.name}")


if __name__ == "__main__":
    main()
