"""fit_* against the shared table of answers (bindings/tests/fit_cases.tsv),
which the C++ fit and `barsize fit` give too."""
import pathlib

import pytest

import barsize
from conftest import case_data

FIT_CASES = pathlib.Path(__file__).resolve().parents[2] / "tests" / "fit_cases.tsv"


def read_fit_cases():
    cases = []
    for number, line in enumerate(FIT_CASES.read_text().splitlines(), 1):
        if line and not line.startswith("#"):
            kind, data, printable, target, fixed, answer = line.split("\t")
            cases.append(pytest.param(kind, case_data(data), printable, int(target),
                                      [int(f) for f in fixed.split() if f != "-"], answer,
                                      id=f"line{number}-{kind.replace(' ', '')}"))
    return cases


def call_fit(kind, data, printable, target, fixed):
    where = {"target": target or None}
    if "@" in printable:
        paper, dpi = printable.split("@")
        where.update(paper=paper, dpi=int(dpi))
    else:
        where["dots"] = int(printable)
    family, _, code = kind.partition(" ")
    if family == "linear":
        return barsize.fit_linear(data, int(code), hri_position=fixed[0],
                                  hri_char_width=fixed[1], **where)
    if family == "qr":
        return barsize.fit_qr(data, model=fixed[0], ec_level=fixed[1], **where)
    if family == "pdf417":
        return barsize.fit_pdf417(data, row_height=fixed[0], ec_mode=fixed[1],
                                  ec_value=fixed[2], truncated=fixed[3] == 1, **where)
    return barsize.fit_databar(data, subtype=int(code), **where)


@pytest.mark.parametrize("kind, data, printable, target, fixed, answer", read_fit_cases())
def test_fit_gives_the_tables_answer(kind, data, printable, target, fixed, answer):
    try:
        f = call_fit(kind, data, printable, target, fixed)
    except barsize.BarsizeError as refused:
        assert f"refused {refused.code}" == answer
        return
    height = -1 if f.height is None else f.height
    got = (f"{'fits' if f.fits else 'nofit'} {f.module_width} {f.columns} {f.row_width_limit} "
           f"{f.width} {height} {f.spare} {int(f.wraps)}")
    assert got == answer


def test_a_new_users_question_in_one_call():
    answer = barsize.fit_qr("https://example.com/receipt/12345", paper="58mm", dpi=203)
    assert answer.fits and answer.width <= 384
    assert answer.module_width == barsize.fit_qr(
        "https://example.com/receipt/12345", dots=384).module_width


def test_paper_and_widths_are_checked():
    assert barsize.printable_dots("80mm", 180) == 512
    with pytest.raises(ValueError):
        barsize.printable_dots("58mm", 300)
    with pytest.raises(ValueError):
        barsize.fit_qr("x", dots=0)
    with pytest.raises(barsize.BarsizeError) as refused:
        barsize.fit_linear("123", 9)
    assert refused.value.name == "BARSIZE_E_SYMBOLOGY"
