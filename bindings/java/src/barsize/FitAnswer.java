package barsize;

/** The answer of a Barsize.fit call. Immutable.
 *
 *  <p>fits(): whether any setting fits. The setting and the size are the answer's or, when
 *  nothing fits, those of the smallest width any setting reaches. */
public final class FitAnswer {
    private final boolean fits;
    private final int moduleWidth;
    private final int columns;
    private final int rowWidthLimit;
    private final int width;
    private final int height;
    private final int printable;
    private final int limit;
    private final boolean wraps;

    FitAnswer(boolean fits, int moduleWidth, int columns, int rowWidthLimit, int width, int height,
              int printable, int limit, boolean wraps) {
        this.fits = fits;
        this.moduleWidth = moduleWidth;
        this.columns = columns;
        this.rowWidthLimit = rowWidthLimit;
        this.width = width;
        this.height = height;
        this.printable = printable;
        this.limit = limit;
        this.wraps = wraps;
    }

    /** Whether the symbol fits the limit at this setting. */
    public boolean fits() {
        return fits;
    }

    /** Module width in dots (QR Code: the module size). */
    public int getModuleWidth() {
        return moduleWidth;
    }

    /** PDF417 data columns, 0 = automatic (0 for the other families). */
    public int getColumns() {
        return columns;
    }

    /** Expanded Stacked: the row width limit in dots (0 for the other families). */
    public int getRowWidthLimit() {
        return rowWidthLimit;
    }

    /** Width in dots, as the library reports it. */
    public int getWidth() {
        return width;
    }

    /** Height in dots; -1 for linear codes (the library gives no height). */
    public int getHeight() {
        return height;
    }

    /** The printable width in dots. */
    public int getPrintable() {
        return printable;
    }

    /** The width the symbol had to keep within: the printable width, or a smaller target. */
    public int getLimit() {
        return limit;
    }

    /** The printable width less the width (negative: too wide). */
    public int getSpare() {
        return printable - width;
    }

    /** GS1 DataBar Expanded (linear or Expanded Stacked): at this module width the symbol is
     *  fewer modules wide than at module width 1, so it wraps into more rows. */
    public boolean wraps() {
        return wraps;
    }

    @Override
    public String toString() {
        return (fits ? "fits" : "does not fit") + ": module width " + moduleWidth
               + (columns > 0 ? ", " + columns + " columns" : "")
               + (rowWidthLimit > 0 ? ", rows at most " + rowWidthLimit + " dots" : "") + ", " + width
               + (height >= 0 ? " x " + height : "") + " dots, " + getSpare() + " dots to spare"
               + (wraps ? ", wraps into more rows" : "");
    }
}
