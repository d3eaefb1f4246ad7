package barsize;

import com.sun.jna.Pointer;
import com.sun.jna.Structure;
import com.sun.jna.Structure.FieldOrder;

/** Stacked GS1 DataBar parameters (4 bytes). Each field is a uint16_t. */
@FieldOrder({"moduleWidth", "rowWidthLimit"})
public class StackedParams extends Structure {
    /** A zeroed record. */
    public StackedParams() {
    }

    /** The record at this address (read() and write() move the fields). */
    public StackedParams(Pointer memory) {
        super(memory);
    }

    /** Dots per module, 1 to 8; anything else keeps 3. */
    public short moduleWidth;
    /** Expanded Stacked: widest row in dots; 0 = 141, capped at 640. */
    public short rowWidthLimit;
}
