package barsize;

import com.sun.jna.Native;
import com.sun.jna.Platform;
import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.List;

/** Finds the native library: an explicit path, then -Dbarsize.library, then $BARSIZE_LIBRARY,
 *  then the copy inside this jar (JNA's layout: linux-x86-64/libbarsize.so,
 *  win32-x86/barsize.dll, win32-x86-64/barsize.dll), then the system's. */
final class LibraryLoader {
    static final String PROPERTY = "barsize.library";
    static final String ENVIRONMENT = "BARSIZE_LIBRARY";
    static final String NAME = "barsize";

    private LibraryLoader() {
    }

    /** The interface a process of this kind loads: __stdcall on 32-bit Windows. */
    static Class<? extends NativeMethods> callingConvention() {
        return Platform.isWindows() && !Platform.is64Bit() ? NativeMethods.StdCall.class
                                                           : NativeMethods.class;
    }

    static NativeMethods load(String path) {
        List<String> errors = new ArrayList<>();
        if (path == null) {
            path = System.getProperty(PROPERTY);
        }
        if (path == null || path.isEmpty()) {
            path = System.getenv(ENVIRONMENT);
        }
        if (path != null && !path.isEmpty()) {
            if (!new File(path).isFile()) {
                throw new UnsatisfiedLinkError("barsize: " + path + ": no such file");
            }
            return Native.load(new File(path).getAbsolutePath(), callingConvention());
        }
        try {
            File bundled = Native.extractFromResourcePath(NAME, LibraryLoader.class.getClassLoader());
            return Native.load(bundled.getAbsolutePath(), callingConvention());
        } catch (IOException | UnsatisfiedLinkError e) {
            errors.add("no copy for " + Platform.RESOURCE_PREFIX + " in the jar (" + e.getMessage() + ")");
        }
        try {
            return Native.load(NAME, callingConvention());
        } catch (UnsatisfiedLinkError e) {
            errors.add("none on the system (" + e.getMessage() + ")");
        }
        throw new UnsatisfiedLinkError("barsize: cannot load " + System.mapLibraryName(NAME)
                + " (pass its path, -D" + PROPERTY + "=PATH or $" + ENVIRONMENT + "): "
                + String.join("; ", errors));
    }
}
