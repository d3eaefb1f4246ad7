"""Which manylinux platform tag a Linux wheel carrying libbarsize.so may have,
from the symbol versions the library needs (`objdump -T`) and the libraries
it links (`objdump -p`); and a check that each packaged library is built for
the platform its wheel names.

    manylinux.py LIBRARY    prints the versions needed and the tag

A manylinux_2_N tag promises that the library runs on any x86_64 Linux with
glibc 2.N or newer and its matching libstdc++: every GLIBC_ version needed
must be at most 2.N and the GLIBCXX, CXXABI and GCC versions within what
that baseline's compilers shipped. The table holds the baselines' limits
(the manylinux policies for x86_64); a library needing more than the
newest row is refused rather than given a tag it might not honour.
"""
import pathlib
import re
import struct
import subprocess
import sys

# glibc minor -> highest GLIBCXX, CXXABI and GCC symbol versions allowed.
BASELINES = {
    17: {"GLIBCXX": (3, 4, 19), "CXXABI": (1, 3, 7), "GCC": (4, 8, 0)},
    24: {"GLIBCXX": (3, 4, 22), "CXXABI": (1, 3, 10), "GCC": (4, 8, 0)},
}
ALIASES = {17: "manylinux2014_x86_64"}
# Libraries a manylinux wheel may expect the system to have.
SYSTEM_LIBRARIES = {"libc.so.6", "libm.so.6", "libstdc++.so.6", "libgcc_s.so.1",
                    "libpthread.so.0", "libdl.so.2", "librt.so.1"}


def _objdump(flag, library):
    return subprocess.run(["objdump", flag, str(library)], check=True, capture_output=True,
                          text=True).stdout


def needed_versions(library):
    """{"GLIBC": (2, 14), "GLIBCXX": (3, 4, 11), ...}: the highest of each."""
    highest = {}
    for family, number in re.findall(r"\b(GLIBC|GLIBCXX|CXXABI|GCC)_([0-9]+(?:\.[0-9]+)*)\b",
                                     _objdump("-T", library)):
        version = tuple(int(n) for n in number.split("."))
        highest[family] = max(highest.get(family, version), version)
    return highest


def needed_libraries(library):
    return sorted(re.findall(r"^\s*NEEDED\s+(\S+)", _objdump("-p", library), re.M))


def platform_tag(library):
    """The wheel's platform tags, most specific first, e.g.
    ["manylinux_2_17_x86_64", "manylinux2014_x86_64"]."""
    outside = [n for n in needed_libraries(library) if n not in SYSTEM_LIBRARIES]
    if outside:
        sys.exit(f"manylinux: {library} links {', '.join(outside)}, which a manylinux "
                 "system need not have")
    versions = needed_versions(library)
    glibc = versions.get("GLIBC", (2, 0))
    if glibc[0] != 2:
        sys.exit(f"manylinux: {library} needs GLIBC_{'.'.join(map(str, glibc))}")
    for minor, limits in sorted(BASELINES.items()):
        if glibc[1] <= minor and all(versions.get(f, ()) <= top for f, top in limits.items()):
            return [f"manylinux_2_{minor}_x86_64"] + ([ALIASES[minor]] if minor in ALIASES
                                                      else [])
    sys.exit(f"manylinux: {library} needs {versions}, beyond the newest baseline in "
             f"{__file__}; add that baseline's limits")


def library_bytes(path, kind):
    """The library's bytes, refused unless it is kind: "elf-x86_64",
    "pe-i386" or "pe-x86_64" (a DLL)."""
    data = pathlib.Path(path).resolve().read_bytes()
    if kind == "elf-x86_64":
        ok = data[:5] == b"\x7fELF\x02" and struct.unpack_from("<H", data, 18)[0] == 62
    else:
        machine = {"pe-i386": 0x14C, "pe-x86_64": 0x8664}[kind]
        ok = False
        if data[:2] == b"MZ" and len(data) > 0x40:
            pe = struct.unpack_from("<I", data, 0x3C)[0]
            if data[pe:pe + 4] == b"PE\0\0":
                found, characteristics = struct.unpack_from("<H", data, pe + 4)[0], \
                    struct.unpack_from("<H", data, pe + 22)[0]
                ok = found == machine and characteristics & 0x2000 != 0
    if not ok:
        sys.exit(f"manylinux: {path} is not a {kind} library")
    return data


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for family, version in sorted(needed_versions(sys.argv[1]).items()):
        print(f"{family}_{'.'.join(map(str, version))}")
    print("NEEDED", " ".join(needed_libraries(sys.argv[1])))
    print(" ".join(platform_tag(sys.argv[1])))
