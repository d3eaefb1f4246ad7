package barsize;

import com.sun.jna.Memory;
import com.sun.jna.Native;
import java.util.ArrayList;
import java.util.List;
import java.util.Objects;

/** Fit to the paper: the largest symbol that fits a printable width, found by calling the
 *  exports over the settings a caller may choose, in the same order and with the same answers
 *  as `barsize fit`. A symbol fits when its width in dots, as the library reports it (for
 *  linear codes the larger of the bars and the HRI text where it is printed), is at most the
 *  limit: the printable width, or a smaller target. The first setting that fits is the answer:
 *  <pre>
 *    linear codes 0-8      module width 6 down to 2
 *    GS1 DataBar 75-78     module width 8 down to 1
 *    QR Code               module size 16 down to 1
 *    PDF417                module width 8 down to 1; at each, automatic columns first,
 *                          then 30 down to 1 data columns (fewer columns, more rows)
 *    stacked DataBar       module width 8 down to 1; Expanded Stacked with the row width
 *                          limit at the limit (at most 640): the widest rows that fit
 *  </pre>
 *  When none fits, the answer is the smallest width any setting reaches (the first setting
 *  reaching it); when the library refuses every setting, the status of the first. */
final class Fit {
    private Fit() {
    }

    private static final int PDF417_MOST_COLUMNS = 30;
    private static final int WIDEST_ROW = 640; // the library caps the row width limit here

    // One scratch area for the 2D calls of a search: the three outputs, the parameter record
    // (packed uint16_t fields) and the image record, its pixels null so that no block is made.
    private static final int PARAMS = 8;
    private static final int IMAGE = PARAMS + 16;

    /** One setting measured: the width and height in dots, or the library's status. */
    private static final class Measured {
        final boolean ok;
        final int status;
        final int width;
        final int height;

        Measured(boolean ok, int status, int width, int height) {
            this.ok = ok;
            this.status = status;
            this.width = width;
            this.height = height;
        }
    }

    private interface Measure {
        Measured at(int moduleWidth, int columns, int rowWidthLimit);
    }

    static FitAnswer linear(byte[] data, int symbology, Paper paper, int target, int hriPosition,
                            int hriCharWidth) {
        need(data);
        boolean dataBar = symbology >= 75 && symbology <= 78;
        if (!(symbology >= 0 && symbology <= 8) && !dataBar) {
            throw new BarsizeException(StatusFamily.LINEAR, LinearStatus.SYMBOLOGY.code());
        }
        int limit = limit(paper, target);
        List<int[]> settings = new ArrayList<>();
        for (int m = dataBar ? 8 : 6; m >= (dataBar ? 1 : 2); --m) {
            settings.add(new int[] {m, 0, 0});
        }
        NativeMethods lib = Barsize.library();
        return search(settings, (m, c, r) -> {
            int w = lib.get1DBarCodeWidth(data, data.length, symbology, m, hriPosition, hriCharWidth, 0);
            return w < 0 ? new Measured(false, w, 0, 0) : new Measured(true, 0, w, -1);
        }, paper, limit, dataBar ? StatusFamily.DATABAR : StatusFamily.LINEAR,
           symbology == Symbology.DATABAR_EXPANDED.code());
    }

    static FitAnswer qr(byte[] data, Paper paper, int target, QrLevel level, int model) {
        need(data);
        short qrModel = Barsize.u16(model, "model");
        short qrLevel = (short) level.code();
        int limit = limit(paper, target);
        List<int[]> settings = new ArrayList<>();
        for (int m = 16; m >= 1; --m) {
            settings.add(new int[] {m, 0, 0});
        }
        try (Memory scratch = scratch()) {
            return search(settings, (m, c, r) -> measure2D(scratch, data, Symbology.QRCODE.code(), 0,
                                                           qrModel, (short) m, qrLevel),
                          paper, limit, StatusFamily.QR, false);
        }
    }

    static FitAnswer pdf417(byte[] data, Paper paper, int target, int rowHeight, int ecMode, int ecValue,
                            boolean truncated) {
        need(data);
        short height = Barsize.u16(rowHeight, "rowHeight");
        short mode = Barsize.u16(ecMode, "ecMode");
        short value = Barsize.u16(ecValue, "ecValue");
        short options = (short) (truncated ? 1 : 0);
        int limit = limit(paper, target);
        List<int[]> settings = new ArrayList<>();
        for (int m = 8; m >= 1; --m) {
            settings.add(new int[] {m, 0, 0});
            for (int c = PDF417_MOST_COLUMNS; c >= 1; --c) {
                settings.add(new int[] {m, c, 0});
            }
        }
        try (Memory scratch = scratch()) {
            return search(settings, (m, c, r) -> measure2D(scratch, data, Symbology.PDF417.code(), 0,
                                                           (short) c, (short) 0, (short) m, height, mode,
                                                           value, options),
                          paper, limit, StatusFamily.PDF417, false);
        }
    }

    static FitAnswer stackedDataBar(byte[] data, StackedType type, Paper paper, int target) {
        need(data);
        Objects.requireNonNull(type, "type");
        boolean expanded = type == StackedType.EXPANDED_STACKED;
        int limit = limit(paper, target);
        List<int[]> settings = new ArrayList<>();
        for (int m = 8; m >= 1; --m) {
            settings.add(new int[] {m, 0, expanded ? Math.min(limit, WIDEST_ROW) : 0});
        }
        try (Memory scratch = scratch()) {
            return search(settings, (m, c, r) -> measure2D(scratch, data, Symbology.DATABAR_STACKED_2D.code(),
                                                           type.code(), (short) m, (short) r),
                          paper, limit, StatusFamily.STACKED, expanded);
        }
    }

    private static Memory scratch() {
        return new Memory(IMAGE + RecordLayout.symbolImageSize(Native.POINTER_SIZE));
    }

    /** One get2DBarCodeWidth call with these parameter fields; no raster is copied. */
    private static Measured measure2D(Memory scratch, byte[] data, int symbology, int subtype,
                                      short... params) {
        scratch.clear();
        scratch.write(PARAMS, params, 0, params.length);
        int result = Barsize.library().get2DBarCodeWidth(data, data.length, symbology, subtype,
                scratch.share(PARAMS), scratch.share(0), scratch.share(2), scratch.share(4),
                scratch.share(IMAGE));
        if (result != 0) {
            short status = scratch.getShort(4);
            return new Measured(false, status != 0 ? status : result, 0, 0);
        }
        return new Measured(true, 0, scratch.getShort(0) & 0xFFFF, scratch.getShort(2) & 0xFFFF);
    }

    private static int limit(Paper paper, int target) {
        Objects.requireNonNull(paper, "paper");
        if (target < 0) {
            throw new IllegalArgumentException("target must be 0 (none) or a width in dots, not " + target);
        }
        return target > 0 && target < paper.getDots() ? target : paper.getDots();
    }

    /** The first setting {module, columns, row limit} that fits, or the smallest width
     *  reached; every setting refused: the status of the first. */
    private static FitAnswer search(List<int[]> settings, Measure measure, Paper paper, int limit,
                                    StatusFamily family, boolean wrapsCheck) {
        boolean found = false;
        boolean fits = false;
        int firstStatus = 0;
        int width = 0;
        int height = 0;
        int[] best = null;
        for (int i = 0; i < settings.size() && !fits; ++i) {
            int[] s = settings.get(i);
            Measured got = measure.at(s[0], s[1], s[2]);
            if (i == 0) {
                firstStatus = got.status;
            }
            if (!got.ok) {
                continue;
            }
            fits = got.width <= limit;
            if (fits || !found || got.width < width) {
                best = s;
                width = got.width;
                height = got.height;
            }
            found = true;
        }
        if (!found) {
            throw new BarsizeException(family, firstStatus);
        }
        boolean wraps = false;
        if (wrapsCheck && best[0] > 1) {
            Measured one = measure.at(1, 0, best[2]);
            wraps = one.ok && width / best[0] < one.width;
        }
        return new FitAnswer(fits, best[0], best[1], best[2], width, height, paper.getDots(), limit, wraps);
    }

    private static void need(byte[] data) {
        Objects.requireNonNull(data, "data");
    }
}
