"""barsize: how large a barcode prints, in printer dots, and for 2D symbols
the one-bit raster the printer prints.

    import barsize
    symbol = barsize.qr("https://example.com/receipt/12345", module_size=4)
    print(symbol.width, symbol.height)      # dots
    symbol.to_image().save("qr.png")        # needs Pillow

width() measures linear symbols; qr(), pdf417() and databar() return a
Symbol. Parameters left out take Defaults, the same as the command-line
tool, the C# binding and the preview page. A refused call raises BarsizeError carrying the status name and text
of include/barsize.h. The shared library is found by load_library().
"""
from ._calls import BarsizeError, Measure, Symbol, databar, pdf417, qr, width
from ._constants import (DataBarStatus, Defaults, LinearStatus, Pdf417Status, QrStatus,
                         StackedStatus, StackedType, Symbology)
from ._library import load_library

__all__ = ["BarsizeError", "DataBarStatus", "Defaults", "LinearStatus", "Measure", "Pdf417Status",
           "QrStatus", "StackedStatus", "StackedType", "Symbol", "Symbology", "databar",
           "load_library", "pdf417", "qr", "width"]
__version__ = "0.1.0"
