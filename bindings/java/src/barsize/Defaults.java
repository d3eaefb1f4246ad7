package barsize;

/** The values the shorter forms of the Barsize calls pass for what they leave out:
 *  the header's defaults (LibraryDefaults, generated from BARSIZE_DEFAULT_...), as the tool,
 *  the page and the C# and Python bindings take them. The fit calls keep the settings they
 *  do not vary at the FIT_ values (C#: FitDefaults; Python: barsize._fit). */
public final class Defaults {
    private Defaults() {
    }

    /** linearWidth: dots per narrow module. */
    public static final int LINEAR_MODULE_WIDTH = LibraryDefaults.LINEAR_MODULE;
    /** linearWidth of the GS1 DataBar codes (75 to 78): dots per narrow module. */
    public static final int DATABAR_MODULE_WIDTH = LibraryDefaults.DATABAR_MODULE;
    /** linearWidth: no HRI text (1 above, 2 below, 3 both). */
    public static final int LINEAR_HRI_POSITION = 0;
    /** linearWidth: HRI font 0 (0 to 2 pick a font, 6 to 32 a character width in dots). */
    public static final int LINEAR_HRI_CHAR_WIDTH = 0;
    /** linearWidth: the larger of bars and text. */
    public static final Measure LINEAR_MEASURE = Measure.LARGER;

    /** qr: dots per module. */
    public static final int QR_MODULE_SIZE = LibraryDefaults.QR_MODULE;
    /** qr: error correction level. */
    public static final QrLevel QR_LEVEL = QrLevel.values()[LibraryDefaults.QR_LEVEL];
    /** qr: Model 2. */
    public static final int QR_MODEL = LibraryDefaults.QR_MODEL;

    /** pdf417: data columns (0 = automatic). */
    public static final int PDF417_COLUMNS = 0;
    /** pdf417: rows (0 = automatic). */
    public static final int PDF417_ROWS = 0;
    /** pdf417: dots per module. */
    public static final int PDF417_MODULE_WIDTH = LibraryDefaults.PDF417_MODULE;
    /** pdf417: row height in module widths. */
    public static final int PDF417_ROW_HEIGHT = LibraryDefaults.PDF417_ROW_HEIGHT;
    /** pdf417: error correction by level (1 by ratio). */
    public static final int PDF417_EC_MODE = 0;
    /** pdf417: the level (or ratio). */
    public static final int PDF417_EC_VALUE = LibraryDefaults.PDF417_LEVEL;
    /** pdf417: a standard, not a truncated, symbol. */
    public static final boolean PDF417_TRUNCATED = false;

    /** stackedDataBar: the symbol type. */
    public static final StackedType STACKED_TYPE = StackedType.STACKED;
    /** stackedDataBar: dots per module. */
    public static final int STACKED_MODULE_WIDTH = LibraryDefaults.DATABAR_MODULE;
    /** stackedDataBar: Expanded Stacked rows at most this wide in dots (0 = 141). */
    public static final int STACKED_ROW_WIDTH_LIMIT = 0;

    /** fitLinear: no HRI text. */
    public static final int FIT_HRI_POSITION = LINEAR_HRI_POSITION;
    /** fitLinear: HRI font 0. */
    public static final int FIT_HRI_CHAR_WIDTH = LINEAR_HRI_CHAR_WIDTH;
    /** fitQr: error correction level. */
    public static final QrLevel FIT_QR_LEVEL = QR_LEVEL;
    /** fitQr: Model 2. */
    public static final int FIT_QR_MODEL = QR_MODEL;
    /** fitPdf417: row height in module widths. */
    public static final int FIT_PDF417_ROW_HEIGHT = PDF417_ROW_HEIGHT;
    /** fitPdf417: error correction by level (1 by ratio). */
    public static final int FIT_PDF417_EC_MODE = PDF417_EC_MODE;
    /** fitPdf417: the level (or ratio). */
    public static final int FIT_PDF417_EC_VALUE = PDF417_EC_VALUE;
    /** fitPdf417: a standard, not a truncated, symbol. */
    public static final boolean FIT_PDF417_TRUNCATED = PDF417_TRUNCATED;
    /** Paper.named: the resolution when none is given. */
    public static final int FIT_DPI = 203;
}
