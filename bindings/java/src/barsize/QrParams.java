package barsize;

import com.sun.jna.Pointer;
import com.sun.jna.Structure;
import com.sun.jna.Structure.FieldOrder;

/** QR Code parameters (6 bytes). Each field is a uint16_t. */
@FieldOrder({"model", "moduleSize", "ecLevel"})
public class QrParams extends Structure {
    /** A zeroed record. */
    public QrParams() {
    }

    /** The record at this address (read() and write() move the fields). */
    public QrParams(Pointer memory) {
        super(memory);
    }

    /** 49 or 1: Model 1; anything else: Model 2. */
    public short model;
    /** Dots per module, 1 to 16 (0 means 1, larger means 16). */
    public short moduleSize;
    /** 0/48 L, 1/49 M, 2/50 Q, 3/51 H; anything else L. */
    public short ecLevel;
}
