"""The four calls: width of a linear symbol, QR Code, PDF417, stacked DataBar."""
import ctypes
import dataclasses
import enum

from . import _library
from ._constants import (STATUS_TEXTS, Defaults, DataBarStatus, LinearStatus, Pdf417Status, QrStatus,
                         StackedStatus, StackedType, Symbology)


class Measure(enum.IntEnum):
    """What width() measures."""
    LARGER = 0  # the larger of bars and HRI text
    BARS = 1
    TEXT = 2


class BarsizeError(Exception):
    """The library refused a call. `status` is the family's enum member (e.g.
    QrStatus.TOO_BIG), `name` the header's name (BARSIZE_E_QR_TOO_BIG), `code`
    the number and `text` what it means."""

    def __init__(self, family, code):
        self.code = code
        try:
            self.status = family(code)
            self.name, self.text = STATUS_TEXTS[family][code]
        except (ValueError, KeyError):
            self.status = None
            self.name, self.text = "unknown", f"status {code} is not in barsize.h"
        super().__init__(f"{self.name} ({code}): {self.text}")


@dataclasses.dataclass(frozen=True)
class Symbol:
    """A 2D symbol: its printed size in dots and its one-bit raster.

    raster holds raster_rows rows of bytes_per_row bytes; bit 7 of a row's
    first byte is its leftmost pixel, 1 = dark. One raster pixel prints as
    scale_x x scale_y dots (for QR Code a pixel is a module). width and height
    also count extra_width dots across and extra_top_rows/extra_bottom_rows
    dot rows above and below the raster."""
    width: int
    height: int
    raster_width: int
    raster_height: int
    raster_rows: int
    bytes_per_row: int
    scale_x: int
    scale_y: int
    extra_top_rows: int
    extra_bottom_rows: int
    extra_width: int
    raster: bytes = dataclasses.field(repr=False)

    def is_dark(self, x, y):
        if not (0 <= x < self.raster_width and 0 <= y < self.raster_rows):
            raise IndexError(f"pixel ({x}, {y}) is outside the raster")
        return bool(self.raster[y * self.bytes_per_row + x // 8] >> (7 - x % 8) & 1)

    def to_image(self, dots=True):
        """A Pillow image (mode "1", black = dark) of the raster, one pixel per
        printer dot, or with dots=False one pixel per raster pixel."""
        from PIL import Image  # optional: only this method needs Pillow
        image = Image.frombytes("1", (self.raster_width, self.raster_rows), self.raster,
                                "raw", "1;I", self.bytes_per_row)
        if dots and (self.scale_x, self.scale_y) != (1, 1):
            image = image.resize((self.raster_width * self.scale_x,
                                  self.raster_rows * self.scale_y), Image.NEAREST)
        return image


def _bytes(data):
    """Data as bytes: str is sent as UTF-8, bytes-like objects as they are."""
    if isinstance(data, str):
        data = data.encode("utf-8")
    data = bytes(data)
    if len(data) > 0x7FFFFFFF:
        raise ValueError("data longer than 2**31 - 1 bytes")
    return data


def _int(name, value, low, high):
    if not isinstance(value, int):
        raise TypeError(f"{name} must be an int, not {type(value).__name__}")
    if not low <= value <= high:
        raise ValueError(f"{name} {value} is outside {low} to {high}")
    return int(value)


def _i32(name, value):
    return _int(name, value, -0x80000000, 0x7FFFFFFF)


def _u16(name, value):
    return _int(name, value, 0, 0xFFFF)


def width(data, symbology, module_width=None, hri_position=0, hri_char_width=0,
          measure=Measure.LARGER):
    """Width in dots of a linear symbol (Symbology.UPC_A ... CODE128,
    DATABAR_OMNI ... DATABAR_EXPANDED); module_width None takes
    Defaults.LINEAR_MODULE, or DATABAR_MODULE for the DataBar codes. Raises
    BarsizeError with a LinearStatus or, for the DataBar codes, a DataBarStatus."""
    data = _bytes(data)
    symbology = _i32("symbology", symbology)
    if module_width is None:
        module_width = Defaults.DATABAR_MODULE if 75 <= symbology <= 78 else Defaults.LINEAR_MODULE
    result = _library.library().get1DBarCodeWidth(
        data, len(data), symbology, _i32("module_width", module_width),
        _i32("hri_position", hri_position), _i32("hri_char_width", hri_char_width),
        _i32("measure", measure))
    if result < 0:
        raise BarsizeError(DataBarStatus if 75 <= symbology <= 78 else LinearStatus, result)
    return result


def _symbol(family, data, symbology, subtype, params):
    """Runs get2DBarCodeWidth with a handle slot and copies the raster out of
    the caller-owned block, which is always released."""
    lib = _library.library()
    out_width, out_height, status = ctypes.c_int16(), ctypes.c_int16(), ctypes.c_int16()
    handle = ctypes.c_void_p()
    image = _library.SymbolImage()
    image.pixels = ctypes.addressof(handle)
    result = lib.get2DBarCodeWidth(data, len(data), symbology, subtype, ctypes.byref(params),
                                   ctypes.byref(out_width), ctypes.byref(out_height),
                                   ctypes.byref(status), ctypes.byref(image))
    try:
        if result > 0:
            raise MemoryError(f"the raster block could not be allocated (system error {result})")
        if result < 0 or status.value != 0:
            raise BarsizeError(family, status.value or result)
        raster = _library.copy_block(handle.value, image.bytesPerRow * image.rowCount) \
            if handle.value else b""
    finally:
        if handle.value:
            _library.free_block(handle.value)
    return Symbol(out_width.value & 0xFFFF, out_height.value & 0xFFFF, image.width, image.height,
                  image.rowCount, image.bytesPerRow, image.scaleX, image.scaleY,
                  image.extraTopRows, image.extraBottomRows, image.extraWidth, raster)


_QR_LEVELS = {"L": 0, "M": 1, "Q": 2, "H": 3}


def qr(data, module_size=Defaults.QR_MODULE, ec_level=Defaults.QR_LEVEL, model=Defaults.QR_MODEL):
    """A QR Code: model 1 or 2, module_size 1 to 16 dots, ec_level "L", "M",
    "Q", "H" (or the library's codes). Raises BarsizeError with a QrStatus."""
    data = _bytes(data)
    if isinstance(ec_level, str):
        if ec_level.upper() not in _QR_LEVELS:
            raise ValueError(f"ec_level {ec_level!r} is not one of L, M, Q, H")
        ec_level = _QR_LEVELS[ec_level.upper()]
    params = _library.QrParams(_u16("model", model), _u16("module_size", module_size),
                               _u16("ec_level", ec_level))
    return _symbol(QrStatus, data, Symbology.QRCODE, 0, params)


def pdf417(data, columns=0, rows=0, module_width=Defaults.PDF417_MODULE,
           row_height=Defaults.PDF417_ROW_HEIGHT, ec_mode=0, ec_value=Defaults.PDF417_LEVEL,
           truncated=False):
    """A PDF417 symbol: columns and rows 0 for automatic, row_height in module
    widths, error correction by level (ec_mode 0) or ratio (ec_mode 1).
    Raises BarsizeError with a Pdf417Status."""
    data = _bytes(data)
    params = _library.Pdf417Params(
        _u16("columns", columns), _u16("rows", rows), _u16("module_width", module_width),
        _u16("row_height", row_height), _u16("ec_mode", ec_mode), _u16("ec_value", ec_value),
        1 if truncated else 0)
    return _symbol(Pdf417Status, data, Symbology.PDF417, 0, params)


def databar(data, subtype=StackedType.STACKED, module_width=Defaults.DATABAR_MODULE,
            row_width_limit=0):
    """A stacked GS1 DataBar: StackedType.STACKED or STACKED_OMNI (13 digits)
    or EXPANDED_STACKED (an element string, rows at most row_width_limit dots
    wide). Raises BarsizeError with a StackedStatus."""
    data = _bytes(data)
    params = _library.StackedParams(_u16("module_width", module_width),
                                    _u16("row_width_limit", row_width_limit))
    return _symbol(StackedStatus, data, Symbology.DATABAR_STACKED_2D, _i32("subtype", subtype),
                   params)
