package barsize;

/** A printable width in dots: a named receipt paper at a resolution, or any width. Immutable. */
public final class Paper {
    private final int dots;

    private Paper(int dots) {
        this.dots = dots;
    }

    /** "58mm" (384 dots at 203 dpi, 360 at 180) or "80mm" (576 at 203, 512 at 180).
     *  @throws IllegalArgumentException for any other paper or resolution */
    public static Paper named(String paper, int dpi) {
        if ("58mm".equals(paper) && dpi == 203) {
            return new Paper(384);
        }
        if ("58mm".equals(paper) && dpi == 180) {
            return new Paper(360);
        }
        if ("80mm".equals(paper) && dpi == 203) {
            return new Paper(576);
        }
        if ("80mm".equals(paper) && dpi == 180) {
            return new Paper(512);
        }
        throw new IllegalArgumentException("no preset for paper " + paper + " at " + dpi
                                           + " dpi (58mm or 80mm at 203 or 180 dpi; or Paper.ofDots)");
    }

    /** The named paper at {@link Defaults#FIT_DPI}. */
    public static Paper named(String paper) {
        return named(paper, Defaults.FIT_DPI);
    }

    /** A printable width of this many dots.
     *  @throws IllegalArgumentException below 1 dot */
    public static Paper ofDots(int dots) {
        if (dots < 1) {
            throw new IllegalArgumentException("the printable width must be at least 1 dot, not " + dots);
        }
        return new Paper(dots);
    }

    /** The printable width in dots. */
    public int getDots() {
        return dots;
    }

    @Override
    public boolean equals(Object other) {
        return other instanceof Paper && ((Paper) other).dots == dots;
    }

    @Override
    public int hashCode() {
        return dots;
    }

    @Override
    public String toString() {
        return dots + " dots";
    }
}
