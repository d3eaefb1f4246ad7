package barsize;

/** A status of include/barsize.h as one family's enum constant (QrStatus.TOO_BIG, ...). */
public interface BarsizeStatus {
    /** The number the library returns. */
    int code();

    /** The header's name, e.g. BARSIZE_E_QR_TOO_BIG. */
    String headerName();

    /** What the status means. */
    String text();
}
