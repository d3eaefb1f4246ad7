"""Run by the Python of a fresh virtual environment the wheel was installed
into: every call of the bindings' case table through the installed package,
each compared with the C library's answer; and the package must load the
library it carries, not one from the source tree or the system.

    call_installed.py CASES ANSWERS VERSION
ANSWERS: what `binding_answers cases CASES` printed.
"""
import pathlib
import re
import sys

import barsize


def case_data(field):
    """The bytes of a case's data field (as bindings/tests/binding_answers.c reads it)."""
    repeat = 1
    m = re.match(r"@(\d+):", field)
    if m:
        repeat, field = int(m.group(1)), field[m.end():]
    out, i = bytearray(), 0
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


def fnv1a(data):
    h = 2166136261
    for b in data:
        h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    return f"{h:08x}"


def answer(kind, data, a):
    """The binding's answer in binding_answers' words, or the refusal's header name."""
    try:
        if kind == "linear":
            return [barsize.width(data, a[0], a[1], a[2], a[3], a[4])]
        if kind == "qr":
            s = barsize.qr(data, model=a[0], module_size=a[1], ec_level=a[2])
        elif kind == "pdf417":
            s = barsize.pdf417(data, a[0], a[1], a[2], a[3], a[4], a[5], truncated=a[6] == 1)
        else:
            s = barsize.databar(data, subtype=a[0], module_width=a[1], row_width_limit=a[2])
    except barsize.BarsizeError as refused:
        return refused
    return [0, s.width, s.height, 0, s.raster_width, s.raster_height, s.bytes_per_row,
            s.raster_rows, s.scale_x, s.scale_y, s.extra_top_rows, s.extra_bottom_rows,
            s.extra_width, len(s.raster), fnv1a(s.raster)]


def main():
    cases_file, answers_file, version = sys.argv[1:4]
    installed = pathlib.Path(barsize.__file__).resolve().parent
    loaded = pathlib.Path(barsize.load_library()._name).resolve()
    failures = []
    if loaded.parent != installed or "site-packages" not in installed.parts:
        failures.append(f"the library loaded is {loaded}, not the installed package's")
    if barsize.__version__ != version:
        failures.append(f"barsize.__version__ is {barsize.__version__}, not {version}")
    answers = pathlib.Path(answers_file).read_text().splitlines()
    cases = [line.split("\t") for line in pathlib.Path(cases_file).read_text().splitlines()
             if line and not line.startswith("#")]
    if len(cases) != len(answers):
        failures.append(f"{len(cases)} cases but {len(answers)} answers")
    for (kind, data, arguments, expected), c_line in zip(cases, answers):
        c = [int(f) if i != 14 else f for i, f in enumerate(c_line.split())]
        got = answer(kind, case_data(data), [int(a) for a in arguments.split()])
        if expected == "ok":
            ok = got == c
        else:
            ok = isinstance(got, barsize.BarsizeError) and got.name == expected \
                and got.code == (c[0] if kind == "linear" else c[1])
        if not ok:
            failures.append(f"{kind} {data[:40]!r} {arguments}: binding {got}, C {c}")
    qr = barsize.qr("https://example.com/receipt/12345", module_size=4)
    print(f"installed barsize {barsize.__version__} from {installed}; {len(cases)} calls; "
          f"a QR Code of the receipt URL prints {qr.width} x {qr.height} dots")
    for failure in failures:
        print("FAIL", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
