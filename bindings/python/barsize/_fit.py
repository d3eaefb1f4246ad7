"""Fit to the paper: the largest symbol that fits a printable width.

A symbol fits when its width in dots, as the library reports it (with the
HRI text where printed), is at most the printable width, or a smaller
target. Settings are tried in a fixed order and the first that fits wins:

    fit_linear    module width 6 down to 2 (GS1 DataBar 75-78: 8 down to 1)
    fit_qr        module size 16 down to 1
    fit_pdf417    module width 8 down to 1; at each, automatic columns, then
                  30 down to 1 data columns (fewer columns, more rows)
    fit_databar   module width 8 down to 1; Expanded Stacked with rows as wide
                  as the limit allows (at most 640 dots)

The same search as `barsize fit`, in this binding's own loop over the exports.
"""
import ctypes
import dataclasses

from . import _library
from ._calls import BarsizeError, _bytes, _i32, _QR_LEVELS
from ._constants import (DataBarStatus, Defaults, LinearStatus, Pdf417Status, QrStatus, StackedStatus,
                         StackedType, Symbology)

# The settings fit keeps as they are: this binding's defaults (as qr(),
# pdf417() and width() have them), in one place.
HRI_POSITION = 0
HRI_CHAR_WIDTH = 0
QR_MODEL = Defaults.QR_MODEL
QR_LEVEL = "LMQH"[Defaults.QR_LEVEL]
PDF417_ROW_HEIGHT = Defaults.PDF417_ROW_HEIGHT
PDF417_EC_MODE = 0
PDF417_EC_VALUE = Defaults.PDF417_LEVEL

# Printable dots of the usual receipt papers, by (paper, dpi).
PAPERS = {("58mm", 203): 384, ("58mm", 180): 360, ("80mm", 203): 576, ("80mm", 180): 512}

_PDF417_MOST_COLUMNS = 30
_WIDEST_ROW = 640  # the library caps the Expanded Stacked row width limit here


@dataclasses.dataclass(frozen=True)
class Fit:
    """The answer. fits: whether any setting fits; the setting and size are
    the answer's, or when nothing fits those of the smallest width reached.
    height is None for linear codes. spare = printable width - width
    (negative: too wide). wraps: GS1 DataBar Expanded is fewer modules wide
    here than at module width 1, so it wraps into more rows."""
    fits: bool
    module_width: int
    columns: int
    row_width_limit: int
    width: int
    height: object
    printable: int
    limit: int
    spare: int
    wraps: bool


def printable_dots(paper="58mm", dpi=203):
    """Printable width in dots of "58mm" or "80mm" paper at 203 or 180 dpi."""
    try:
        return PAPERS[(paper, dpi)]
    except KeyError:
        raise ValueError(f"no preset for paper {paper!r} at {dpi} dpi "
                         f"(58mm or 80mm at 203 or 180 dpi; or give dots=N)") from None


def _limits(paper, dpi, dots, target):
    printable = _i32("dots", dots) if dots is not None else printable_dots(paper, dpi)
    if printable < 1:
        raise ValueError("the printable width must be at least 1 dot")
    if target is not None and _i32("target", target) < 1:
        raise ValueError("target must be at least 1 dot")
    return printable, (target if target is not None and target < printable else printable)


def _measure_2d(data, symbology, subtype, params):
    """(ok, status, width, height) of one get2DBarCodeWidth call (no raster copy)."""
    w, h, s = ctypes.c_int16(), ctypes.c_int16(), ctypes.c_int16()
    image = _library.SymbolImage()
    result = _library.library().get2DBarCodeWidth(
        data, len(data), symbology, subtype, ctypes.byref(params), ctypes.byref(w),
        ctypes.byref(h), ctypes.byref(s), ctypes.byref(image))
    if result != 0:
        return False, s.value or result, 0, 0
    return True, 0, w.value & 0xFFFF, h.value & 0xFFFF


def _search(settings, measure, printable, limit, family, wraps_check=False):
    """The first setting (module, columns, row limit) that fits, or the
    smallest; BarsizeError if every setting is refused."""
    best, first_status = None, None
    for setting in settings:
        ok, status, width, height = measure(*setting)
        if first_status is None:
            first_status = status
        if not ok:
            continue
        fits = width <= limit
        if fits or best is None or width < best[1]:
            best = (setting, width, height)
        if fits:
            break
    if best is None:
        raise BarsizeError(family, first_status)
    (module, columns, row_limit), width, height = best
    wraps = False
    if wraps_check and module > 1:
        ok, _, one, _ = measure(1, 0, row_limit)
        wraps = ok and width // module < one
    return Fit(width <= limit, module, columns, row_limit, width,
               None if height < 0 else height, printable, limit, printable - width, wraps)


def fit_linear(data, symbology, paper="58mm", dpi=203, dots=None, target=None,
               hri_position=HRI_POSITION, hri_char_width=HRI_CHAR_WIDTH):
    """The largest linear symbol (Symbology.UPC_A ... CODE128, DATABAR_OMNI ...
    DATABAR_EXPANDED) that fits: module width 6 down to 2 (DataBar 8 down to 1)."""
    data = _bytes(data)
    symbology = _i32("symbology", symbology)
    databar = 75 <= symbology <= 78
    if not (0 <= symbology <= 8 or databar):
        raise BarsizeError(LinearStatus, LinearStatus.SYMBOLOGY)
    printable, limit = _limits(paper, dpi, dots, target)
    lib = _library.library()

    def measure(module, _columns, _row_limit):
        w = lib.get1DBarCodeWidth(data, len(data), symbology, module,
                                  _i32("hri_position", hri_position),
                                  _i32("hri_char_width", hri_char_width), 0)
        return (w >= 0, w if w < 0 else 0, max(w, 0), -1)

    modules = range(8, 0, -1) if databar else range(6, 1, -1)
    return _search(((m, 0, 0) for m in modules), measure, printable, limit,
                   DataBarStatus if databar else LinearStatus,
                   wraps_check=symbology == Symbology.DATABAR_EXPANDED)


def fit_qr(data, paper="58mm", dpi=203, dots=None, target=None, ec_level=QR_LEVEL,
           model=QR_MODEL):
    """The largest QR Code that fits: module size 16 down to 1."""
    data = _bytes(data)
    if isinstance(ec_level, str):
        if ec_level.upper() not in _QR_LEVELS:
            raise ValueError(f"ec_level {ec_level!r} is not one of L, M, Q, H")
        ec_level = _QR_LEVELS[ec_level.upper()]
    printable, limit = _limits(paper, dpi, dots, target)

    def measure(module, _columns, _row_limit):
        return _measure_2d(data, Symbology.QRCODE, 0, _library.QrParams(model, module, ec_level))

    return _search(((m, 0, 0) for m in range(16, 0, -1)), measure, printable, limit, QrStatus)


def fit_pdf417(data, paper="58mm", dpi=203, dots=None, target=None,
               row_height=PDF417_ROW_HEIGHT, ec_mode=PDF417_EC_MODE, ec_value=PDF417_EC_VALUE,
               truncated=False):
    """The largest PDF417 symbol that fits: module width 8 down to 1; at each,
    automatic columns first, then 30 down to 1 data columns."""
    data = _bytes(data)
    printable, limit = _limits(paper, dpi, dots, target)

    def measure(module, columns, _row_limit):
        params = _library.Pdf417Params(columns, 0, module, row_height, ec_mode, ec_value,
                                       1 if truncated else 0)
        return _measure_2d(data, Symbology.PDF417, 0, params)

    settings = ((m, c, 0) for m in range(8, 0, -1)
                for c in [0] + list(range(_PDF417_MOST_COLUMNS, 0, -1)))
    return _search(settings, measure, printable, limit, Pdf417Status)


def fit_databar(data, subtype=StackedType.STACKED, paper="58mm", dpi=203, dots=None,
                target=None):
    """The largest stacked GS1 DataBar that fits: module width 8 down to 1;
    Expanded Stacked with its rows as wide as the limit allows."""
    data = _bytes(data)
    subtype = _i32("subtype", subtype)
    printable, limit = _limits(paper, dpi, dots, target)
    expanded = subtype == StackedType.EXPANDED_STACKED
    row_limit = min(limit, _WIDEST_ROW) if expanded else 0

    def measure(module, _columns, rows):
        return _measure_2d(data, Symbology.DATABAR_STACKED_2D, subtype,
                           _library.StackedParams(module, rows))

    return _search(((m, 0, row_limit) for m in range(8, 0, -1)), measure, printable, limit,
                   StackedStatus, wraps_check=expanded)
