"""Writes BarsizeNet.VERSION.nupkg: the zip a NuGet package is, with its
.nuspec, [Content_Types].xml and _rels/.rels, entries sorted, one fixed time
and no owner names, so the same inputs give the same bytes.

    pack_nupkg.py OUT_DIR VERSION EPOCH SOURCE_DIR NET48_DLL NETSTANDARD_DLL \
                  WIN_X86_DLL WIN_X64_DLL LINUX_SO
"""
import pathlib
import struct
import sys
import time
import zipfile
from xml.sax.saxutils import escape

HERE = pathlib.Path(__file__).resolve().parent
ID = "BarsizeNet"
DESCRIPTION = ("How wide a barcode prints on a receipt printer, in printer dots, and the "
               "one-bit raster of PDF417, QR Code and stacked GS1 DataBar symbols: the .NET "
               "binding of the barsize library, with the native library for Windows x86 and "
               "x64 and Linux x64.")
PROJECT_URL = "https://example.com/barsize"  # placeholder until the project has a home page

NUSPEC = """<?xml version="1.0" encoding="utf-8"?>
<package xmlns="http://schemas.microsoft.com/packaging/2013/05/nuspec.xsd">
  <metadata>
    <id>{id}</id>
    <version>{version}</version>
    <title>barsize for .NET</title>
    <authors>The barsize developers</authors>
    <license type="expression">MIT</license>
    <licenseUrl>https://licenses.nuget.org/MIT</licenseUrl>
    <projectUrl>{project_url}</projectUrl>
    <readme>README.md</readme>
    <description>{description}</description>
    <tags>barcode receipt printer pos qrcode pdf417 databar</tags>
    <dependencies>
      <group targetFramework=".NETFramework4.8" />
      <group targetFramework=".NETStandard2.0" />
    </dependencies>
  </metadata>
</package>
"""

CONTENT_TYPES = """<?xml version="1.0" encoding="utf-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
  <Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml" />
  <Default Extension="nuspec" ContentType="application/octet" />
  <Default Extension="dll" ContentType="application/octet" />
  <Default Extension="so" ContentType="application/octet" />
  <Default Extension="md" ContentType="application/octet" />
  <Default Extension="txt" ContentType="application/octet" />
</Types>
"""

RELS = """<?xml version="1.0" encoding="utf-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
  <Relationship Type="http://schemas.microsoft.com/packaging/2010/07/manifest" Target="/{id}.nuspec" Id="R{id}Manifest" />
</Relationships>
"""


def pe_machine(data):
    """The PE machine of a DLL (0x14c i386, 0x8664 x86-64), or None."""
    if data[:2] != b"MZ":
        return None
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    return struct.unpack_from("<H", data, pe + 4)[0] if data[pe:pe + 4] == b"PE\0\0" else None


def main():
    if len(sys.argv) != 10:
        sys.exit(__doc__)
    out, version, epoch, source = pathlib.Path(sys.argv[1]), sys.argv[2], int(sys.argv[3]), \
        pathlib.Path(sys.argv[4])
    net48, netstandard, win_x86, win_x64, linux_so = (pathlib.Path(p).resolve().read_bytes()
                                                      for p in sys.argv[5:10])
    if pe_machine(win_x86) != 0x14C or pe_machine(win_x64) != 0x8664:
        sys.exit("pack_nupkg: the win-x86 DLL must be i386 and the win-x64 DLL x86-64")
    if linux_so[:5] != b"\x7fELF\x02" or struct.unpack_from("<H", linux_so, 18)[0] != 62:
        sys.exit("pack_nupkg: the linux-x64 library is not an x86-64 ELF file")
    fields = {"id": ID, "version": escape(version), "project_url": PROJECT_URL,
              "description": escape(DESCRIPTION)}
    files = {
        f"{ID}.nuspec": NUSPEC.format(**fields).encode(),
        "[Content_Types].xml": CONTENT_TYPES.encode(),
        "_rels/.rels": RELS.format(**fields).encode(),
        "LICENSE.txt": (source / "LICENSE").read_bytes(),
        "README.md": (HERE / "README.md").read_bytes(),
        "lib/net48/BarsizeNet.dll": net48,
        "lib/netstandard2.0/BarsizeNet.dll": netstandard,
        "runtimes/win-x86/native/barsize.dll": win_x86,
        "runtimes/win-x64/native/barsize.dll": win_x64,
        "runtimes/linux-x64/native/libbarsize.so": linux_so,
    }
    out.mkdir(parents=True, exist_ok=True)
    package = out / f"{ID}.{version}.nupkg"
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    with zipfile.ZipFile(package, "w") as archive:
        for name in sorted(files):
            info = zipfile.ZipInfo(name, stamp)
            info.create_system = 3
            info.external_attr = 0o100644 << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, files[name], compresslevel=9)
    print(f"nuget: {package.name}")


if __name__ == "__main__":
    main()
