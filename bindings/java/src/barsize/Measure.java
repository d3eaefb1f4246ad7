package barsize;

/** What Barsize.linearWidth measures. */
public enum Measure {
    /** The larger of the bars and the HRI text. */
    LARGER,
    /** The bars. */
    BARS,
    /** The HRI text. */
    TEXT;

    /** The library's number for this value. */
    public int code() {
        return ordinal();
    }
}
