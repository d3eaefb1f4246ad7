package barsize;

import com.sun.jna.Pointer;
import com.sun.jna.Structure;
import com.sun.jna.Structure.FieldOrder;

/** PDF417 parameters (14 bytes). Each field is a uint16_t: read it as {@code value & 0xFFFF}. */
@FieldOrder({"columns", "rows", "moduleWidth", "rowHeight", "ecMode", "ecValue", "options"})
public class Pdf417Params extends Structure {
    /** A zeroed record. */
    public Pdf417Params() {
    }

    /** The record at this address (read() and write() move the fields). */
    public Pdf417Params(Pointer memory) {
        super(memory);
    }

    /** Data columns, 0 = automatic. */
    public short columns;
    /** Rows, 0 = automatic. */
    public short rows;
    /** Module width in dots. */
    public short moduleWidth;
    /** Row height as a multiple of the module width. */
    public short rowHeight;
    /** Error correction chosen by level (0) or by ratio (1). */
    public short ecMode;
    /** The level or the ratio. */
    public short ecValue;
    /** 0 standard symbol, 1 truncated symbol. */
    public short options;
}
