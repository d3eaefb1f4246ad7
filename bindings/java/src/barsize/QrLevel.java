package barsize;

/** QR Code error correction level. */
public enum QrLevel {
    L, M, Q, H;

    /** The library's number for this level. */
    public int code() {
        return ordinal();
    }
}
