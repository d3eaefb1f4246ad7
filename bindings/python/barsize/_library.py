"""Finds and loads the barsize shared library and declares its exports."""
import ctypes
import ctypes.util
import os
import pathlib
import sys

LIBRARY_ENV = "BARSIZE_LIBRARY"
LIBRARY_FILE = {"win32": "barsize.dll", "darwin": "libbarsize.dylib"}.get(sys.platform,
                                                                          "libbarsize.so")
ON_WINDOWS = sys.platform == "win32"

u16, i16, i32 = ctypes.c_uint16, ctypes.c_int16, ctypes.c_int32


class Pdf417Params(ctypes.Structure):
    _fields_ = [(n, u16) for n in
                ("columns", "rows", "moduleWidth", "rowHeight", "ecMode", "ecValue", "options")]


class QrParams(ctypes.Structure):
    _fields_ = [(n, u16) for n in ("model", "moduleSize", "ecLevel")]


class StackedParams(ctypes.Structure):
    _fields_ = [(n, u16) for n in ("moduleWidth", "rowWidthLimit")]


class SymbolImage(ctypes.Structure):
    _fields_ = ([(n, u16) for n in
                 ("width", "height", "bytesPerRow", "rowCount", "scaleX", "scaleY")]
                + [("pixels", ctypes.c_void_p)]
                + [(n, u16) for n in
                   ("extraTopRows", "extraBottomRows", "extraWidth", "reserved")])


_library = None


def _candidates(path):
    if path is not None:
        return [pathlib.Path(path)]
    if os.environ.get(LIBRARY_ENV):
        return [pathlib.Path(os.environ[LIBRARY_ENV])]
    found = [pathlib.Path(__file__).resolve().parent / LIBRARY_FILE]
    system = ctypes.util.find_library("barsize")
    if system:
        found.append(system)
    return found


def _declare(lib):
    linear = [ctypes.c_char_p, i32, i32, i32, i32, i32, i32]
    two_d = [ctypes.c_char_p, i32, i32, i32, ctypes.c_void_p, ctypes.POINTER(i16),
             ctypes.POINTER(i16), ctypes.POINTER(i16), ctypes.POINTER(SymbolImage)]
    for name, args in (("getBarCodeWidth", linear), ("get1DBarCodeWidth", linear),
                       ("getBarCodeWidth2D", two_d), ("get2DBarCodeWidth", two_d),
                       ("getPDF417Width", [ctypes.c_char_p] + [i32] * 8),
                       ("getPDF417Height", [ctypes.c_char_p] + [i32] * 8),
                       ("getQRCodeWidth", [ctypes.c_char_p] + [i32] * 4),
                       ("getGS1Width", [ctypes.c_char_p] + [i32] * 4),
                       ("getGS1Height", [ctypes.c_char_p] + [i32] * 4)):
        function = getattr(lib, name)
        function.argtypes = args
        function.restype = i32
    if not ON_WINDOWS:
        lib.barsizeBlockBytes.argtypes = [ctypes.c_void_p]
        lib.barsizeBlockBytes.restype = ctypes.c_void_p
        lib.barsizeBlockSize.argtypes = [ctypes.c_void_p]
        lib.barsizeBlockSize.restype = ctypes.c_size_t
        lib.barsizeBlockFree.argtypes = [ctypes.c_void_p]
        lib.barsizeBlockFree.restype = None


def load_library(path=None):
    """Loads the library: from `path` if given, else from $BARSIZE_LIBRARY,
    else the copy inside this package, else the system's (e.g. /usr/local/lib).
    Returns the ctypes library object, whose nine exports are declared."""
    global _library
    errors = []
    for candidate in _candidates(path):
        if isinstance(candidate, pathlib.Path) and not candidate.exists():
            errors.append(f"{candidate}: no such file")
            continue
        try:
            # The exports are __stdcall on 32-bit Windows.
            lib = (ctypes.WinDLL if ON_WINDOWS else ctypes.CDLL)(str(candidate))
        except OSError as error:
            errors.append(f"{candidate}: {error}")
            continue
        _declare(lib)
        _library = lib
        return lib
    raise OSError(f"cannot load {LIBRARY_FILE} (set {LIBRARY_ENV} to its path): "
                  + "; ".join(errors or ["not found on the system"]))


def library():
    """The loaded library, loading it on first use."""
    return _library if _library is not None else load_library()


# The caller-owned raster block from get2DBarCodeWidth: an HGLOBAL on
# Windows, reached and released through the block functions elsewhere.
if ON_WINDOWS:
    _kernel32 = ctypes.WinDLL("kernel32", use_last_error=True)
    _kernel32.GlobalLock.argtypes = [ctypes.c_void_p]
    _kernel32.GlobalLock.restype = ctypes.c_void_p
    _kernel32.GlobalSize.argtypes = [ctypes.c_void_p]
    _kernel32.GlobalSize.restype = ctypes.c_size_t
    _kernel32.GlobalUnlock.argtypes = [ctypes.c_void_p]
    _kernel32.GlobalUnlock.restype = ctypes.c_int
    _kernel32.GlobalFree.argtypes = [ctypes.c_void_p]
    _kernel32.GlobalFree.restype = ctypes.c_void_p


def copy_block(handle, size):
    """The first `size` bytes of the block; refuses a block smaller than that."""
    if size == 0:
        return b""
    if ON_WINDOWS:
        if _kernel32.GlobalSize(handle) < size:
            raise RuntimeError("the raster block is smaller than the raster")
        address = _kernel32.GlobalLock(handle)
        if not address:
            raise OSError(ctypes.get_last_error(), "GlobalLock failed on the raster block")
        try:
            return ctypes.string_at(address, size)
        finally:
            _kernel32.GlobalUnlock(handle)
    lib = library()
    if lib.barsizeBlockSize(handle) < size:
        raise RuntimeError("the raster block is smaller than the raster")
    return ctypes.string_at(lib.barsizeBlockBytes(handle), size)


def free_block(handle):
    if ON_WINDOWS:
        _kernel32.GlobalFree(handle)
    else:
        library().barsizeBlockFree(handle)
