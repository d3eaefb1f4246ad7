"""Shared fixtures: the case table with the C library's answers, and the
test decoder (zxing-wasm under node).

Environment (set by the CTest entry in bindings/CMakeLists.txt):
  BARSIZE_LIBRARY   the freshly built libbarsize.so the binding loads
  BARSIZE_ANSWERS   the binding_answers program (the C library's answers)
  BARSIZE_NODE      node (default: node on PATH)
"""
import os
import pathlib
import re
import subprocess
import tempfile

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[3]
CASES = ROOT / "bindings" / "tests" / "cases.tsv"
DECODER = ROOT / "tests" / "decoder" / "decode.mjs"


def case_data(field):
    """The bytes of a case's data field (the syntax binding_answers.c reads)."""
    repeat = 1
    m = re.match(r"@(\d+):", field)
    if m:
        repeat, field = int(m.group(1)), field[m.end():]
    out = bytearray()
    i = 0
    while i < len(field):
        if field.startswith("\\x", i):
            out.append(int(field[i + 2:i + 4], 16))
            i += 4
        elif field.startswith("\\\\", i):
            out.append(0x5C)
            i += 2
        else:
            out.append(ord(field[i]))
            i += 1
    return bytes(out) * repeat


def read_cases():
    cases = []
    for number, line in enumerate(CASES.read_text().splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        kind, data, arguments, expected = line.split("\t")
        cases.append(pytest.param(len(cases), kind, case_data(data),
                                  [int(a) for a in arguments.split()], expected,
                                  id=f"line{number}-{kind}-{expected}"))
    return cases


@pytest.fixture(scope="session")
def c_answers():
    """One list of integers per case, as binding_answers prints them."""
    program = os.environ.get("BARSIZE_ANSWERS")
    if not program:
        pytest.fail("BARSIZE_ANSWERS is not set (run the tests through ctest)")
    out = subprocess.run([program, "cases", str(CASES)], check=True, capture_output=True,
                         text=True).stdout
    return [[int(f) if i != 14 else f for i, f in enumerate(line.split())]
            for line in out.splitlines()]


def decode(rasters):
    """Decodes (image, format, scale) triples, image a Pillow image in mode
    "1" (one pixel per raster pixel); returns one dict per raster."""
    node = os.environ.get("BARSIZE_NODE", "node")
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as batch:
        for i, (image, format_name, scale) in enumerate(rasters):
            pixels = "".join("1" if p == 0 else "0" for p in image.getdata())
            batch.write(f"{i}\t{image.width}\t{image.height}\t{scale}\t10\t{format_name}\t"
                        f"{pixels}\n")
    try:
        out = subprocess.run([node, str(DECODER), batch.name], check=True, capture_output=True,
                             text=True).stdout
    finally:
        os.unlink(batch.name)
    results = []
    for line in out.splitlines():
        f = line.split("\t")
        results.append({"found": f[1] == "1", "format": f[2], "bytes": bytes.fromhex(f[3]),
                        "uec": float(f[6]), "error": bytes.fromhex(f[8]).decode()})
    return results
