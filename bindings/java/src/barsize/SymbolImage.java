package barsize;

import com.sun.jna.Pointer;
import com.sun.jna.Structure;
import com.sun.jna.Structure.FieldOrder;

/** The raster description a 2D call fills: 24 bytes in a 32-bit process, 32 in a 64-bit
 *  one (pixels is a native pointer). The 16-bit fields are uint16_t. */
@FieldOrder({"width", "height", "bytesPerRow", "rowCount", "scaleX", "scaleY", "pixels",
             "extraTopRows", "extraBottomRows", "extraWidth", "reserved"})
public class SymbolImage extends Structure {
    /** A zeroed record. */
    public SymbolImage() {
    }

    /** The record at this address (read() and write() move the fields). */
    public SymbolImage(Pointer memory) {
        super(memory);
    }

    /** Raster width in pixels. */
    public short width;
    /** Raster height in pixels. */
    public short height;
    /** Bytes from the start of one raster row to the next. */
    public short bytesPerRow;
    /** Raster rows stored. */
    public short rowCount;
    /** Printer dots per pixel across. */
    public short scaleX;
    /** Printer dots per pixel down. */
    public short scaleY;
    /** Out: the library's raster (valid until the next call into the same encoder). In, for
     *  get2DBarCodeWidth: null or the address of a pointer-sized slot that receives the
     *  caller-owned block. */
    public Pointer pixels;
    /** Dot rows counted above the image in the reported height. */
    public short extraTopRows;
    /** Dot rows counted below the image in the reported height. */
    public short extraBottomRows;
    /** Dots added to the reported width. */
    public short extraWidth;
    /** Always 0. */
    public short reserved;

    /** Where JNA puts a field of this record in this process. */
    static int offsetOf(String field) {
        return new SymbolImage().fieldOffset(field);
    }
}
