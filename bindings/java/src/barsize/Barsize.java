package barsize;

import com.sun.jna.Memory;
import com.sun.jna.Native;
import com.sun.jna.Pointer;
import com.sun.jna.Structure;
import java.nio.charset.StandardCharsets;
import java.util.Objects;
import java.util.function.Function;

/** How large a barcode prints, in printer dots, and for 2D symbols the raster.
 *
 *  <p>Every call takes the library's lock, so any thread may call. Strings are sent as
 *  UTF-8; pass bytes for anything else. The shorter forms pass the values in
 *  {@link Defaults} for what they leave out. A refused call throws
 *  {@link BarsizeException}; an argument outside the C types throws
 *  IllegalArgumentException before the call. */
public final class Barsize {
    private Barsize() {
    }

    private static volatile NativeMethods library;
    /** Replaced by the tests to count or skip the frees. */
    static volatile Blocks blocks = new Blocks();

    /** Loads the native library from this path (null: -Dbarsize.library, $BARSIZE_LIBRARY,
     *  the copy in the jar, the system), and uses it from now on. */
    public static synchronized NativeMethods loadLibrary(String path) {
        NativeMethods loaded = LibraryLoader.load(path);
        RecordLayout.check();
        library = loaded;
        return loaded;
    }

    /** The loaded library, loading it on first use. */
    public static NativeMethods library() {
        NativeMethods loaded = library;
        if (loaded != null) {
            return loaded;
        }
        synchronized (Barsize.class) {
            return library != null ? library : loadLibrary(null);
        }
    }

    // --- linear symbols ------------------------------------------------------------------

    /** Width in dots of a linear symbol (codes 0 to 8, 75 to 78); hriPosition 0 none,
     *  1 above, 2 below, 3 both; hriCharWidth 0 to 2 a font, 6 to 32 dots.
     *  @throws BarsizeException with a LinearStatus, or for the DataBar codes a DataBarStatus */
    public static int linearWidth(byte[] data, Symbology symbology, int moduleWidth, int hriPosition,
                                  int hriCharWidth, Measure measure) {
        return linearWidth(data, symbology.code(), moduleWidth, hriPosition, hriCharWidth,
                           measure.code());
    }

    /** The same with the library's numbers, also those the enums do not name. */
    public static int linearWidth(byte[] data, int symbology, int moduleWidth, int hriPosition,
                                  int hriCharWidth, int measure) {
        need(data);
        int result = library().get1DBarCodeWidth(data, data.length, symbology, moduleWidth,
                                                 hriPosition, hriCharWidth, measure);
        if (result >= 0) {
            return result;
        }
        boolean dataBar = symbology >= 75 && symbology <= 78;
        throw new BarsizeException(dataBar ? StatusFamily.DATABAR : StatusFamily.LINEAR, result);
    }

    public static int linearWidth(String data, Symbology symbology, int moduleWidth, int hriPosition,
                                  int hriCharWidth, Measure measure) {
        return linearWidth(bytes(data), symbology, moduleWidth, hriPosition, hriCharWidth, measure);
    }

    public static int linearWidth(byte[] data, Symbology symbology, int moduleWidth, int hriPosition) {
        return linearWidth(data, symbology, moduleWidth, hriPosition,
                           Defaults.LINEAR_HRI_CHAR_WIDTH, Defaults.LINEAR_MEASURE);
    }

    public static int linearWidth(String data, Symbology symbology, int moduleWidth, int hriPosition) {
        return linearWidth(bytes(data), symbology, moduleWidth, hriPosition);
    }

    public static int linearWidth(byte[] data, Symbology symbology, int moduleWidth) {
        return linearWidth(data, symbology, moduleWidth, Defaults.LINEAR_HRI_POSITION);
    }

    public static int linearWidth(String data, Symbology symbology, int moduleWidth) {
        return linearWidth(bytes(data), symbology, moduleWidth);
    }

    public static int linearWidth(byte[] data, Symbology symbology) {
        int code = symbology.code();
        return linearWidth(data, symbology, code >= 75 && code <= 78 ? Defaults.DATABAR_MODULE_WIDTH
                                                                     : Defaults.LINEAR_MODULE_WIDTH);
    }

    public static int linearWidth(String data, Symbology symbology) {
        return linearWidth(bytes(data), symbology);
    }

    // --- QR Code -------------------------------------------------------------------------

    /** A QR Code: model 1 or 2, 1 to 16 dots per module.
     *  @throws BarsizeException with a QrStatus */
    public static Symbol qr(byte[] data, int moduleSize, QrLevel level, int model) {
        return qr(data, moduleSize, level.code(), model);
    }

    /** The same with the library's level number (0/48 L, 1/49 M, 2/50 Q, 3/51 H). */
    public static Symbol qr(byte[] data, int moduleSize, int ecLevel, int model) {
        need(data);
        short m = u16(model, "model");
        short size = u16(moduleSize, "moduleSize");
        short level = u16(ecLevel, "ecLevel");
        return encode(StatusFamily.QR, data, Symbology.QRCODE.code(), 0, at -> {
            QrParams p = new QrParams(at);
            p.model = m;
            p.moduleSize = size;
            p.ecLevel = level;
            return p;
        });
    }

    public static Symbol qr(String data, int moduleSize, QrLevel level, int model) {
        return qr(bytes(data), moduleSize, level, model);
    }

    public static Symbol qr(byte[] data, int moduleSize, QrLevel level) {
        return qr(data, moduleSize, level, Defaults.QR_MODEL);
    }

    public static Symbol qr(String data, int moduleSize, QrLevel level) {
        return qr(bytes(data), moduleSize, level);
    }

    public static Symbol qr(byte[] data, int moduleSize) {
        return qr(data, moduleSize, Defaults.QR_LEVEL);
    }

    public static Symbol qr(String data, int moduleSize) {
        return qr(bytes(data), moduleSize);
    }

    public static Symbol qr(byte[] data) {
        return qr(data, Defaults.QR_MODULE_SIZE);
    }

    public static Symbol qr(String data) {
        return qr(bytes(data));
    }

    // --- PDF417 --------------------------------------------------------------------------

    /** A PDF417 symbol: columns and rows 0 for automatic, rowHeight in module widths, error
     *  correction by level (ecMode 0) or ratio (ecMode 1).
     *  @throws BarsizeException with a Pdf417Status */
    public static Symbol pdf417(byte[] data, int columns, int rows, int moduleWidth, int rowHeight,
                                int ecMode, int ecValue, boolean truncated) {
        need(data);
        short[] v = {u16(columns, "columns"), u16(rows, "rows"), u16(moduleWidth, "moduleWidth"),
                     u16(rowHeight, "rowHeight"), u16(ecMode, "ecMode"), u16(ecValue, "ecValue"),
                     (short) (truncated ? 1 : 0)};
        return encode(StatusFamily.PDF417, data, Symbology.PDF417.code(), 0, at -> {
            Pdf417Params p = new Pdf417Params(at);
            p.columns = v[0];
            p.rows = v[1];
            p.moduleWidth = v[2];
            p.rowHeight = v[3];
            p.ecMode = v[4];
            p.ecValue = v[5];
            p.options = v[6];
            return p;
        });
    }

    public static Symbol pdf417(String data, int columns, int rows, int moduleWidth, int rowHeight,
                                int ecMode, int ecValue, boolean truncated) {
        return pdf417(bytes(data), columns, rows, moduleWidth, rowHeight, ecMode, ecValue, truncated);
    }

    public static Symbol pdf417(byte[] data, int columns, int rows) {
        return pdf417(data, columns, rows, Defaults.PDF417_MODULE_WIDTH, Defaults.PDF417_ROW_HEIGHT,
                      Defaults.PDF417_EC_MODE, Defaults.PDF417_EC_VALUE, Defaults.PDF417_TRUNCATED);
    }

    public static Symbol pdf417(String data, int columns, int rows) {
        return pdf417(bytes(data), columns, rows);
    }

    public static Symbol pdf417(byte[] data) {
        return pdf417(data, Defaults.PDF417_COLUMNS, Defaults.PDF417_ROWS);
    }

    public static Symbol pdf417(String data) {
        return pdf417(bytes(data));
    }

    // --- stacked GS1 DataBar -------------------------------------------------------------

    /** A stacked GS1 DataBar: STACKED or STACKED_OMNI (13 digits), or EXPANDED_STACKED (an
     *  element string; rows at most rowWidthLimit dots, 0 = 141).
     *  @throws BarsizeException with a StackedStatus */
    public static Symbol stackedDataBar(byte[] data, StackedType type, int moduleWidth,
                                        int rowWidthLimit) {
        return stackedDataBar(data, type.code(), moduleWidth, rowWidthLimit);
    }

    /** The same with the library's sub-type number. */
    public static Symbol stackedDataBar(byte[] data, int subtype, int moduleWidth, int rowWidthLimit) {
        need(data);
        short module = u16(moduleWidth, "moduleWidth");
        short limit = u16(rowWidthLimit, "rowWidthLimit");
        return encode(StatusFamily.STACKED, data, Symbology.DATABAR_STACKED_2D.code(), subtype, at -> {
            StackedParams p = new StackedParams(at);
            p.moduleWidth = module;
            p.rowWidthLimit = limit;
            return p;
        });
    }

    public static Symbol stackedDataBar(String data, StackedType type, int moduleWidth,
                                        int rowWidthLimit) {
        return stackedDataBar(bytes(data), type, moduleWidth, rowWidthLimit);
    }

    public static Symbol stackedDataBar(byte[] data, StackedType type, int moduleWidth) {
        return stackedDataBar(data, type, moduleWidth, Defaults.STACKED_ROW_WIDTH_LIMIT);
    }

    public static Symbol stackedDataBar(String data, StackedType type, int moduleWidth) {
        return stackedDataBar(bytes(data), type, moduleWidth);
    }

    public static Symbol stackedDataBar(byte[] data, StackedType type) {
        return stackedDataBar(data, type, Defaults.STACKED_MODULE_WIDTH);
    }

    public static Symbol stackedDataBar(String data, StackedType type) {
        return stackedDataBar(bytes(data), type);
    }

    public static Symbol stackedDataBar(byte[] data) {
        return stackedDataBar(data, Defaults.STACKED_TYPE);
    }

    public static Symbol stackedDataBar(String data) {
        return stackedDataBar(bytes(data));
    }

    // --- fit to the paper ----------------------------------------------------------------
    // The largest symbol that fits a printable width, as `barsize fit` answers it: the
    // order of preference is in docs/fit.md. target 0 = none, else the width to come as
    // close to as possible without exceeding it. The settings left out are Defaults.FIT_*.

    /** The largest linear symbol that fits: module width 6 down to 2 (GS1 DataBar 75 to 78:
     *  8 down to 1).
     *  @throws BarsizeException when every setting is refused: a LinearStatus, or for the
     *  DataBar codes a DataBarStatus */
    public static FitAnswer fitLinear(byte[] data, Symbology symbology, Paper paper, int target,
                                      int hriPosition, int hriCharWidth) {
        return Fit.linear(data, symbology.code(), paper, target, hriPosition, hriCharWidth);
    }

    /** The same with the library's number for the symbology. */
    public static FitAnswer fitLinear(byte[] data, int symbology, Paper paper, int target,
                                      int hriPosition, int hriCharWidth) {
        return Fit.linear(data, symbology, paper, target, hriPosition, hriCharWidth);
    }

    public static FitAnswer fitLinear(String data, Symbology symbology, Paper paper, int target,
                                      int hriPosition, int hriCharWidth) {
        return fitLinear(bytes(data), symbology, paper, target, hriPosition, hriCharWidth);
    }

    public static FitAnswer fitLinear(byte[] data, Symbology symbology, Paper paper, int target) {
        return fitLinear(data, symbology, paper, target, Defaults.FIT_HRI_POSITION,
                         Defaults.FIT_HRI_CHAR_WIDTH);
    }

    public static FitAnswer fitLinear(String data, Symbology symbology, Paper paper, int target) {
        return fitLinear(bytes(data), symbology, paper, target);
    }

    public static FitAnswer fitLinear(byte[] data, Symbology symbology, Paper paper) {
        return fitLinear(data, symbology, paper, 0);
    }

    public static FitAnswer fitLinear(String data, Symbology symbology, Paper paper) {
        return fitLinear(bytes(data), symbology, paper);
    }

    /** The largest QR Code that fits: module size 16 down to 1.
     *  @throws BarsizeException when every setting is refused: a QrStatus */
    public static FitAnswer fitQr(byte[] data, Paper paper, int target, QrLevel level, int model) {
        return Fit.qr(data, paper, target, level, model);
    }

    public static FitAnswer fitQr(String data, Paper paper, int target, QrLevel level, int model) {
        return fitQr(bytes(data), paper, target, level, model);
    }

    public static FitAnswer fitQr(byte[] data, Paper paper, int target) {
        return fitQr(data, paper, target, Defaults.FIT_QR_LEVEL, Defaults.FIT_QR_MODEL);
    }

    public static FitAnswer fitQr(String data, Paper paper, int target) {
        return fitQr(bytes(data), paper, target);
    }

    public static FitAnswer fitQr(byte[] data, Paper paper) {
        return fitQr(data, paper, 0);
    }

    public static FitAnswer fitQr(String data, Paper paper) {
        return fitQr(bytes(data), paper);
    }

    /** The largest PDF417 symbol that fits: module width 8 down to 1; at each, automatic
     *  columns (getColumns() 0) first, then 30 down to 1 data columns.
     *  @throws BarsizeException when every setting is refused: a Pdf417Status */
    public static FitAnswer fitPdf417(byte[] data, Paper paper, int target, int rowHeight, int ecMode,
                                      int ecValue, boolean truncated) {
        return Fit.pdf417(data, paper, target, rowHeight, ecMode, ecValue, truncated);
    }

    public static FitAnswer fitPdf417(String data, Paper paper, int target, int rowHeight, int ecMode,
                                      int ecValue, boolean truncated) {
        return fitPdf417(bytes(data), paper, target, rowHeight, ecMode, ecValue, truncated);
    }

    public static FitAnswer fitPdf417(byte[] data, Paper paper, int target) {
        return fitPdf417(data, paper, target, Defaults.FIT_PDF417_ROW_HEIGHT, Defaults.FIT_PDF417_EC_MODE,
                         Defaults.FIT_PDF417_EC_VALUE, Defaults.FIT_PDF417_TRUNCATED);
    }

    public static FitAnswer fitPdf417(String data, Paper paper, int target) {
        return fitPdf417(bytes(data), paper, target);
    }

    public static FitAnswer fitPdf417(byte[] data, Paper paper) {
        return fitPdf417(data, paper, 0);
    }

    public static FitAnswer fitPdf417(String data, Paper paper) {
        return fitPdf417(bytes(data), paper);
    }

    /** The largest stacked GS1 DataBar that fits: module width 8 down to 1; EXPANDED_STACKED
     *  with its rows as wide as the limit allows (at most 640 dots).
     *  @throws BarsizeException when every setting is refused: a StackedStatus */
    public static FitAnswer fitStackedDataBar(byte[] data, StackedType type, Paper paper, int target) {
        return Fit.stackedDataBar(data, type, paper, target);
    }

    public static FitAnswer fitStackedDataBar(String data, StackedType type, Paper paper, int target) {
        return fitStackedDataBar(bytes(data), type, paper, target);
    }

    public static FitAnswer fitStackedDataBar(byte[] data, StackedType type, Paper paper) {
        return fitStackedDataBar(data, type, paper, 0);
    }

    public static FitAnswer fitStackedDataBar(String data, StackedType type, Paper paper) {
        return fitStackedDataBar(bytes(data), type, paper);
    }

    // --- the 2D call ---------------------------------------------------------------------

    // One native scratch area a call: the handle slot, the three outputs, the parameter
    // record and the image record, released when the call returns (nothing is left for the
    // garbage collector to free).
    private static final int SHORTS = Native.POINTER_SIZE;
    private static final int PARAMS = SHORTS + 8;
    private static final int IMAGE = PARAMS + 16;

    /** Runs get2DBarCodeWidth with image.pixels naming a slot for the caller-owned block,
     *  copies the raster out of the block and releases it exactly once, also when the copy
     *  fails. */
    private static Symbol encode(StatusFamily family, byte[] data, int symbology, int subtype,
                                 Function<Pointer, Structure> params) {
        NativeMethods lib = library();
        Blocks blockFunctions = blocks;
        try (Memory scratch = new Memory(IMAGE + RecordLayout.symbolImageSize(Native.POINTER_SIZE))) {
            scratch.clear();
            params.apply(scratch.share(PARAMS)).write();
            SymbolImage image = new SymbolImage(scratch.share(IMAGE));
            image.pixels = scratch; // the slot at offset 0
            image.write();
            int result = lib.get2DBarCodeWidth(data, data.length, symbology, subtype, scratch.share(PARAMS),
                                               scratch.share(SHORTS), scratch.share(SHORTS + 2),
                                               scratch.share(SHORTS + 4), scratch.share(IMAGE));
            Pointer block = scratch.getPointer(0);
            try {
                if (result > 0) {
                    throw new OutOfMemoryError("the raster block could not be allocated (system error "
                                               + result + ")");
                }
                short status = scratch.getShort(SHORTS + 4);
                if (result < 0 || status != 0) {
                    throw new BarsizeException(family, status != 0 ? status : result);
                }
                image.read();
                int size = (image.bytesPerRow & 0xFFFF) * (image.rowCount & 0xFFFF);
                byte[] raster = block == null ? new byte[0] : blockFunctions.copy(lib, block, size);
                return new Symbol(scratch.getShort(SHORTS) & 0xFFFF, scratch.getShort(SHORTS + 2) & 0xFFFF,
                                  image, raster);
            } finally {
                if (block != null) {
                    blockFunctions.free(lib, block);
                }
            }
        }
    }

    private static void need(byte[] data) {
        Objects.requireNonNull(data, "data");
    }

    private static byte[] bytes(String data) {
        return Objects.requireNonNull(data, "data").getBytes(StandardCharsets.UTF_8);
    }

    static short u16(int value, String name) {
        if (value < 0 || value > 0xFFFF) {
            throw new IllegalArgumentException(name + " " + value + " is outside 0 to 65535");
        }
        return (short) value;
    }
}
