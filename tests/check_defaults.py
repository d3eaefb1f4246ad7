#!/usr/bin/env python3
"""Every surface gives the same symbol for the same data when no option is
given: the defaults table of include/barsize.h (BARSIZE_DEFAULT_...) against
the command-line tool, the Python binding (run), the C# binding and the
preview page (their sources take each default from the generated tables).

    check_defaults.py SOURCE_DIR BARSIZE_CLI LIBRARY
"""
import json
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(sys.argv[1])
CLI = sys.argv[2]
LIBRARY = sys.argv[3]

header = (ROOT / "include" / "barsize.h").read_text()
DEFAULTS = {m.group(1): int(m.group(2))
            for m in re.finditer(r"\bBARSIZE_DEFAULT_([A-Z0-9_]+) = (\d+)", header)}
EXPECTED = {"LINEAR_MODULE", "DATABAR_MODULE", "PDF417_MODULE", "PDF417_ROW_HEIGHT",
            "PDF417_LEVEL", "QR_MODEL", "QR_MODULE", "QR_LEVEL"}
if set(DEFAULTS) != EXPECTED:
    sys.exit(f"barsize.h defaults {sorted(DEFAULTS)} are not the table this check knows")
D = DEFAULTS
failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: {got!r}, the table says {want!r}")


def cli(*args):
    run = subprocess.run([CLI, *args, "--json"], capture_output=True, text=True, check=False)
    if run.returncode != 0:
        sys.exit(f"barsize {' '.join(args)} failed: {run.stdout}{run.stderr}")
    return json.loads(run.stdout)


sys.path.insert(0, str(ROOT / "bindings" / "python"))
import barsize  # noqa: E402  (the binding from this tree, on the library just built)

barsize.load_library(LIBRARY)

URL = "https://example.com/receipt/12345"
ITEM = "0950110153000"
TEXT = "RECEIPT 0042 TOTAL 12.50"

# The tool: the figures it reports, and the size of what it encodes.
qr = cli("qr", URL)
check("barsize qr: module", qr["moduleSize"], D["QR_MODULE"])
check("barsize qr: level", qr["level"], "LMQH"[D["QR_LEVEL"]])
check("barsize qr: model", qr["model"], D["QR_MODEL"])
pdf = cli("pdf417", TEXT)
check("barsize pdf417: module", pdf["moduleWidth"], D["PDF417_MODULE"])
check("barsize pdf417: row height", pdf["rowHeight"], D["PDF417_ROW_HEIGHT"] * D["PDF417_MODULE"])
check("barsize pdf417: level", pdf["level"], D["PDF417_LEVEL"])
stacked = cli("databar", "stacked", ITEM)
check("barsize databar stacked: module", stacked["module"], D["DATABAR_MODULE"])
omni = cli("width", "databar-omni", ITEM)
check("barsize width databar-omni: module", omni["module"], D["DATABAR_MODULE"])
code128 = cli("width", "code39", "RECEIPT42")
check("barsize width code39: module", code128["module"], D["LINEAR_MODULE"])

# The tool's help states the same defaults.
def help_text(command):
    run = subprocess.run([CLI, command, "--help"], capture_output=True, text=True, check=False)
    return " ".join(run.stdout.split())


HELP = {
    "qr": [(r"--model N 1 or 2 \(default (\d+)\)", D["QR_MODEL"]),
           (r"--module N dots per module, 1 to \d+ \(default (\d+)\)", D["QR_MODULE"]),
           (r"--level L error correction: .*?\(default (\w)\)", "LMQH"[D["QR_LEVEL"]])],
    "pdf417": [(r"--module N module width in dots, 1 to \d+ \(default (\d+)\)",
                D["PDF417_MODULE"]),
               (r"--row-height N row height in module widths, 1 to \d+ \(default (\d+)\)",
                D["PDF417_ROW_HEIGHT"]),
               (r"--level N error-correction level 0 to \d+ \(default (\d+)\)",
                D["PDF417_LEVEL"])],
    "fit": [(r"--model N QR Code model 1 or 2 \(default (\d+)\)", D["QR_MODEL"]),
            (r"QR Code: L, M, Q or H \(default (\w)\)", "LMQH"[D["QR_LEVEL"]]),
            (r"PDF417: 0 to \d+ \(default (\d+)\)", D["PDF417_LEVEL"]),
            (r"PDF417 row height in module widths, 1 to \d+ \(default (\d+)\)",
             D["PDF417_ROW_HEIGHT"])],
}
for command, patterns in HELP.items():
    text = help_text(command)
    for pattern, want in patterns:
        found = re.search(pattern, text)
        if found is None:
            failures.append(f"barsize {command} --help: no {pattern!r}")
        else:
            got = found.group(1)
            check(f"barsize {command} --help default", int(got) if got.isdigit() else got, want)

# Python, run: the same sizes for the same data.
for name, symbol, answer in (("qr", barsize.qr(URL), qr), ("pdf417", barsize.pdf417(TEXT), pdf),
                             ("databar", barsize.databar(ITEM), stacked)):
    check(f"Python {name}() size", (symbol.width, symbol.height), (answer["width"], answer["height"]))
check("Python width(databar-omni)", barsize.width(ITEM, barsize.Symbology.DATABAR_OMNI),
      omni["width"])
check("Python width(code39)", barsize.width("RECEIPT42", barsize.Symbology.CODE39),
      code128["width"])

# C#: each optional parameter's default is the generated Defaults constant.
cs = (ROOT / "bindings" / "dotnet" / "Barsize.cs").read_text()
CS = {"moduleSize": "Defaults.QrModule", "level": "(QrLevel)Defaults.QrLevel",
      "model": "Defaults.QrModel", "rowHeight": "Defaults.Pdf417RowHeight",
      "ecValue": "Defaults.Pdf417Level"}
for m in re.finditer(r"\b(?:int\??|QrLevel) (\w+) = ((?:\(\w+\))?[\w.]+)", cs):
    name, value = m.group(1), m.group(2).strip()
    if name in CS:
        check(f"C# {name} default", value, CS[name])
    elif name == "moduleWidth":
        if value not in ("Defaults.Pdf417Module", "Defaults.DatabarModule", "null"):
            failures.append(f"C# moduleWidth default {value} is not from Defaults")
if "moduleWidth ?? (dataBar ? Defaults.DatabarModule : Defaults.LinearModule)" not in cs:
    failures.append("C# LinearWidth does not take its module width from Defaults")

# The page: starts from BarsizeDefaults (web/page/defaults.js) for every family.
app = (ROOT / "web" / "page" / "app.js").read_text()
for key in sorted(EXPECTED):
    if f"BarsizeDefaults.{key}" not in app:
        failures.append(f"web/page/app.js does not use BarsizeDefaults.{key}")
if '<script src="defaults.js"></script>' not in (ROOT / "web" / "page" / "index.html").read_text():
    failures.append("web/page/index.html does not load defaults.js")

if failures:
    sys.exit("defaults differ from include/barsize.h:\n  " + "\n  ".join(failures))
print(f"the tool, Python, C# and the page use the {len(DEFAULTS)} defaults of barsize.h")
