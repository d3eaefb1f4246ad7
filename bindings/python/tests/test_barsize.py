"""The Python binding against the freshly built library."""
import pathlib
import shutil
import subprocess
import sys

import pytest

import barsize
from barsize import _library
from conftest import decode, read_cases

CASES = read_cases()


def fnv1a(data):
    h = 2166136261
    for b in data:
        h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    return f"{h:08x}"


def call(kind, data, a):
    if kind == "linear":
        return barsize.width(data, a[0], a[1], a[2], a[3], a[4])
    if kind == "qr":
        return barsize.qr(data, model=a[0], module_size=a[1], ec_level=a[2])
    if kind == "pdf417":
        return barsize.pdf417(data, a[0], a[1], a[2], a[3], a[4], a[5], truncated=a[6] == 1)
    return barsize.databar(data, subtype=a[0], module_width=a[1], row_width_limit=a[2])


@pytest.mark.parametrize("index, kind, data, arguments, expected", CASES)
def test_answers_equal_the_c_library(index, kind, data, arguments, expected, c_answers):
    c = c_answers[index]
    if expected != "ok":
        with pytest.raises(barsize.BarsizeError) as refused:
            call(kind, data, arguments)
        error = refused.value
        assert error.code == (c[0] if kind == "linear" else c[1])
        assert error.name == expected
        assert error.status == error.code and error.status.name in expected
        assert error.text and error.text in str(error)
        return
    got = call(kind, data, arguments)
    if kind == "linear":
        assert got == c[0]
        return
    s = got
    assert [0, s.width, s.height, 0, s.raster_width, s.raster_height, s.bytes_per_row,
            s.raster_rows, s.scale_x, s.scale_y, s.extra_top_rows, s.extra_bottom_rows,
            s.extra_width, len(s.raster), fnv1a(s.raster)] == c


# (what, call, the decoder's format, its scale, the bytes it must read)
DECODED = [
    ("QR Code Model 2", lambda: barsize.qr("https://example.com/receipt/12345", 4, "Q"),
     "QRCode", 4, b"https://example.com/receipt/12345"),
    ("QR Code Model 1", lambda: barsize.qr(b"\x00\xffbinary\x80", 2, "L", model=1),
     "QRCodeModel1", 4, b"\x00\xffbinary\x80"),
    ("PDF417", lambda: barsize.pdf417("Receipt 12345, total 9.99", module_width=2),
     "PDF417", 2, b"Receipt 12345, total 9.99"),
    ("PDF417 truncated", lambda: barsize.pdf417("0123456789" * 20, columns=3, truncated=True),
     "PDF417", 2, b"0123456789" * 20),
    ("DataBar Stacked", lambda: barsize.databar("0950110153000", barsize.StackedType.STACKED),
     "DataBar", 2, b"0109501101530003"),
    ("DataBar Stacked Omni",
     lambda: barsize.databar("0950110153000", barsize.StackedType.STACKED_OMNI, 1),
     "DataBar", 3, b"0109501101530003"),
    ("DataBar Expanded Stacked",
     lambda: barsize.databar("(01)09501101530003(10)AB{1(21)123",
                             barsize.StackedType.EXPANDED_STACKED, 2, 300),
     "DataBarExpStk", 2, b"010950110153000310AB\x1d21123"),
]


def test_every_2d_family_decodes_to_its_data():
    symbols = [(what, make(), fmt, scale, want) for what, make, fmt, scale, want in DECODED]
    results = decode([(s.to_image(dots=False), fmt, scale) for _, s, fmt, scale, _ in symbols])
    for (what, symbol, _, _, want), r in zip(symbols, results):
        assert r["found"], f"{what}: {r['error']}"
        assert r["bytes"] == want, what
        if r["uec"] >= 0:  # error correction reported: none may have been used
            assert r["uec"] == 1.0, what


def test_image_is_drawn_in_printer_dots():
    symbol = barsize.qr("12345", module_size=4)
    image = symbol.to_image()
    assert image.size == (symbol.raster_width * 4, symbol.raster_rows * 4)
    assert image.size == (symbol.width, symbol.height - symbol.extra_top_rows
                          - symbol.extra_bottom_rows)
    # The finder pattern's corner is dark, the pixel inside its ring light.
    assert symbol.is_dark(0, 0) and not symbol.is_dark(1, 1)
    assert image.getpixel((0, 0)) == 0 and image.getpixel((4, 4)) == 255
    with pytest.raises(IndexError):
        symbol.is_dark(symbol.raster_width, 0)


def test_block_is_released_when_copying_fails(monkeypatch):
    freed = []
    real_free = _library.free_block
    monkeypatch.setattr(_library, "free_block", lambda h: (freed.append(h), real_free(h)))

    def failing_copy(handle, size):
        raise MemoryError("copy failed")
    monkeypatch.setattr(_library, "copy_block", failing_copy)
    with pytest.raises(MemoryError):
        barsize.qr("12345")
    assert len(freed) == 1 and freed[0]


def resident_kib():
    with open("/proc/self/statm") as statm:
        return int(statm.read().split()[1]) * 4


def test_repeated_calls_do_not_leak_blocks():
    data = "7" * 7000  # version 40: 177 rows of 80 bytes, 14 KiB a block
    for _ in range(200):
        barsize.qr(data, 1, "L")
    before = resident_kib()
    for _ in range(3000):
        barsize.qr(data, 1, "L")
    assert resident_kib() - before < 8 * 1024  # a leak would hold 41 MiB


@pytest.mark.parametrize("call, error", [
    (lambda: barsize.qr("1", module_size=70000), ValueError),
    (lambda: barsize.qr("1", ec_level="X"), ValueError),
    (lambda: barsize.pdf417("1", columns=-1), ValueError),
    (lambda: barsize.width("1", 4, module_width=2 ** 31), ValueError),
    (lambda: barsize.width("1", 4, module_width=2.0), TypeError),
    (lambda: barsize.qr(None), TypeError),
])
def test_arguments_outside_the_c_types_are_refused_before_the_call(call, error):
    with pytest.raises(error):
        call()


def test_missing_library_is_reported():
    with pytest.raises(OSError, match="no such file"):
        barsize.load_library("/nonexistent/libbarsize.so")
    assert barsize.width("{BHello", barsize.Symbology.CODE128) > 0  # the loaded one stays


def test_installs_with_pip_and_the_readme_example_runs(tmp_path):
    """As a new user would: pip install the package, then the README's lines."""
    package = pathlib.Path(__file__).resolve().parents[1]
    # A copy, so that the build leaves nothing in the source tree; the library
    # to bundle is the one $BARSIZE_LIBRARY names.
    source = tmp_path / "source"
    shutil.copytree(package, source, ignore=shutil.ignore_patterns(
        "build", "*.egg-info", "__pycache__", "tests"))
    subprocess.run([sys.executable, "-m", "pip", "install", "--quiet", "--no-build-isolation",
                    "--no-deps", "--no-cache-dir", "--target", str(tmp_path / "site"),
                    str(source)], check=True, capture_output=True)
    assert (tmp_path / "site" / "barsize" / _library.LIBRARY_FILE).exists()
    readme = (package.parents[1] / "README.md").read_text()
    example = readme.split("```python\n")[1].split("```")[0]
    env = {"PYTHONPATH": str(tmp_path / "site"), "PATH": "/usr/bin:/bin"}
    run = subprocess.run([sys.executable, "-c", example], cwd=tmp_path, env=env,
                         capture_output=True, text=True)
    assert run.returncode == 0, run.stderr
    width, height = map(int, run.stdout.split()[:2])
    assert (width, height) == (barsize.qr("https://example.com/receipt/12345", 4).width,
                               barsize.qr("https://example.com/receipt/12345", 4).height)
    assert (tmp_path / "qr.png").exists()
