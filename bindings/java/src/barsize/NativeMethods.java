package barsize;

import com.sun.jna.IntegerType;
import com.sun.jna.Library;
import com.sun.jna.Native;
import com.sun.jna.Pointer;
import com.sun.jna.ptr.ShortByReference;
import com.sun.jna.win32.StdCallLibrary;

/** The exports of include/barsize.h, for callers who want the raw calls: get one from
 *  {@link Barsize#library()} or {@link Barsize#loadLibrary(String)}. Every integer argument
 *  is 32 bits wide; the outputs are int16_t. On 32-bit Windows the exports are __stdcall,
 *  and the library is loaded through {@link StdCall}.
 *
 *  <p>get1DBarCodeWidth and get2DBarCodeWidth hold the library-wide lock; the other seven
 *  take none and must not run at the same time as any other call. */
public interface NativeMethods extends Library {
    /** The same calls, __stdcall: what a 32-bit Windows process loads. */
    interface StdCall extends NativeMethods, StdCallLibrary {
    }

    /** size_t. */
    final class SizeT extends IntegerType {
        private static final long serialVersionUID = 1L;

        public SizeT() {
            this(0);
        }

        public SizeT(long value) {
            super(Native.SIZE_T_SIZE, value, true);
        }
    }

    int getBarCodeWidth(byte[] data, int length, int symbology, int moduleWidth, int hriPosition,
                        int hriCharWidth, int measure);

    int get1DBarCodeWidth(byte[] data, int length, int symbology, int moduleWidth,
                          int hriPosition, int hriCharWidth, int measure);

    int getBarCodeWidth2D(byte[] data, int length, int symbology, int subtype, Pdf417Params params,
                          ShortByReference outWidth, ShortByReference outHeight,
                          ShortByReference outStatus, SymbolImage image);

    int getBarCodeWidth2D(byte[] data, int length, int symbology, int subtype, QrParams params,
                          ShortByReference outWidth, ShortByReference outHeight,
                          ShortByReference outStatus, SymbolImage image);

    int getBarCodeWidth2D(byte[] data, int length, int symbology, int subtype, StackedParams params,
                          ShortByReference outWidth, ShortByReference outHeight,
                          ShortByReference outStatus, SymbolImage image);

    int get2DBarCodeWidth(byte[] data, int length, int symbology, int subtype, Pdf417Params params,
                          ShortByReference outWidth, ShortByReference outHeight,
                          ShortByReference outStatus, SymbolImage image);

    int get2DBarCodeWidth(byte[] data, int length, int symbology, int subtype, QrParams params,
                          ShortByReference outWidth, ShortByReference outHeight,
                          ShortByReference outStatus, SymbolImage image);

    int get2DBarCodeWidth(byte[] data, int length, int symbology, int subtype, StackedParams params,
                          ShortByReference outWidth, ShortByReference outHeight,
                          ShortByReference outStatus, SymbolImage image);

    /** get2DBarCodeWidth with every record and output by address. */
    int get2DBarCodeWidth(byte[] data, int length, int symbology, int subtype, Pointer params,
                          Pointer outWidth, Pointer outHeight, Pointer outStatus, Pointer image);

    int getPDF417Width(byte[] data, int length, int columns, int rows, int moduleWidth,
                       int rowHeight, int ecMode, int ecValue, int options);

    int getPDF417Height(byte[] data, int length, int columns, int rows, int moduleWidth,
                        int rowHeight, int ecMode, int ecValue, int options);

    int getQRCodeWidth(byte[] data, int length, int model, int moduleSize, int ecLevel);

    int getGS1Width(byte[] data, int length, int subtype, int moduleWidth, int rowWidthLimit);

    int getGS1Height(byte[] data, int length, int subtype, int moduleWidth, int rowWidthLimit);

    // The caller-owned block, not on Windows (there it is an HGLOBAL: GlobalLock,
    // GlobalSize, GlobalUnlock, GlobalFree).
    Pointer barsizeBlockBytes(Pointer block);

    SizeT barsizeBlockSize(Pointer block);

    void barsizeBlockFree(Pointer block);
}
