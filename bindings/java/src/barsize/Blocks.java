package barsize;

import com.sun.jna.Native;
import com.sun.jna.Platform;
import com.sun.jna.Pointer;
import com.sun.jna.win32.StdCallLibrary;

/** Reaches and releases the caller-owned raster block: an HGLOBAL on Windows, the block
 *  functions elsewhere. The tests replace it to count or skip the frees. */
class Blocks {
    interface Kernel32 extends StdCallLibrary {
        Pointer GlobalLock(Pointer handle);

        NativeMethods.SizeT GlobalSize(Pointer handle);

        boolean GlobalUnlock(Pointer handle);

        Pointer GlobalFree(Pointer handle);
    }

    private static final class Windows {
        static final Kernel32 KERNEL32 = Native.load("kernel32", Kernel32.class);
    }

    /** The first size bytes; refuses a block smaller than that. */
    byte[] copy(NativeMethods library, Pointer block, int size) {
        if (size == 0) {
            return new byte[0];
        }
        if (Platform.isWindows()) {
            Kernel32 kernel32 = Windows.KERNEL32;
            if (kernel32.GlobalSize(block).longValue() < size) {
                throw new IllegalStateException("the raster block is smaller than the raster");
            }
            Pointer at = kernel32.GlobalLock(block);
            if (at == null) {
                throw new OutOfMemoryError("GlobalLock failed on the raster block");
            }
            try {
                return at.getByteArray(0, size);
            } finally {
                kernel32.GlobalUnlock(block);
            }
        }
        if (library.barsizeBlockSize(block).longValue() < size) {
            throw new IllegalStateException("the raster block is smaller than the raster");
        }
        return library.barsizeBlockBytes(block).getByteArray(0, size);
    }

    void free(NativeMethods library, Pointer block) {
        if (Platform.isWindows()) {
            Windows.KERNEL32.GlobalFree(block);
        } else {
            library.barsizeBlockFree(block);
        }
    }
}
