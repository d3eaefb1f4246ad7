package barsize;

import com.sun.jna.Native;

/** Where the C compiler puts the records' fields, from the pointer size; checked against
 *  the JNA Structures when the library is loaded. */
public final class RecordLayout {
    private RecordLayout() {
    }

    public static final int PDF417_PARAMS_SIZE = 7 * 2;
    public static final int QR_PARAMS_SIZE = 3 * 2;
    public static final int STACKED_PARAMS_SIZE = 2 * 2;
    private static final int BEFORE = 6 * 2; // the 16-bit fields before pixels
    private static final int AFTER = 4 * 2;  // and after it

    /** Offset of SymbolImage.pixels with pointers of this many bytes. */
    public static int pixelsOffset(int pointerSize) {
        return align(BEFORE, pointerSize);
    }

    /** Offset of SymbolImage.extraTopRows. */
    public static int extraTopRowsOffset(int pointerSize) {
        return pixelsOffset(pointerSize) + pointerSize;
    }

    /** Size of SymbolImage: 24 with 4-byte pointers, 32 with 8-byte ones. */
    public static int symbolImageSize(int pointerSize) {
        return align(extraTopRowsOffset(pointerSize) + AFTER, pointerSize);
    }

    private static int align(int offset, int to) {
        return (offset + to - 1) / to * to;
    }

    /** Throws if JNA lays a record out otherwise in this process. */
    static void check() {
        int p = Native.POINTER_SIZE;
        if (new Pdf417Params().size() != PDF417_PARAMS_SIZE
                || new QrParams().size() != QR_PARAMS_SIZE
                || new StackedParams().size() != STACKED_PARAMS_SIZE
                || new SymbolImage().size() != symbolImageSize(p)
                || SymbolImage.offsetOf("pixels") != pixelsOffset(p)
                || SymbolImage.offsetOf("extraTopRows") != extraTopRowsOffset(p)) {
            throw new IllegalStateException("barsize: JNA lays out the records unlike the C library");
        }
    }
}
