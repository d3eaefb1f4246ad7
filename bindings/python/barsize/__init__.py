"""barsize: how large a barcode prints, in printer dots, and for 2D symbols
the one-bit raster the printer prints.

    import barsize
    symbol = barsize.qr("https://example.com/receipt/12345", module_size=4)
    print(symbol.width, symbol.height)      # dots
    symbol.to_image().save("qr.png")        # needs Pillow

width() measures linear symbols; qr(), pdf417() and databar() return a
Symbol. Parameters left out take Defaults, the same as the command-line
tool, the C# and Java bindings and the preview page. fit_linear(), fit_qr(),
fit_pdf417() and fit_databar() find the largest symbol that fits the paper:

    barsize.fit_qr("https://example.com", paper="58mm", dpi=203).module_width

A refused call raises BarsizeError carrying the status name and text
of include/barsize.h. The shared library is found by load_library().
"""
from ._calls import BarsizeError, Measure, Symbol, databar, pdf417, qr, width
from ._fit import Fit, fit_databar, fit_linear, fit_pdf417, fit_qr, printable_dots
from ._constants import (DataBarStatus, Defaults, LinearStatus, Pdf417Status, QrStatus,
                         StackedStatus, StackedType, Symbology)
from ._library import load_library

__all__ = ["BarsizeError", "DataBarStatus", "Defaults", "Fit", "LinearStatus", "Measure", "Pdf417Status",
           "QrStatus", "StackedStatus", "StackedType", "Symbol", "Symbology", "databar",
           "fit_databar", "fit_linear", "fit_pdf417", "fit_qr", "load_library", "pdf417",
           "printable_dots", "qr", "width"]
__version__ = "1.0.0"
