package barsize;

/** A refused call: the status with its name and meaning from barsize.h. */
public class BarsizeException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    private final StatusFamily family;
    private final int code;
    private final transient BarsizeStatus status;

    BarsizeException(StatusFamily family, int code) {
        this(family, code, family.status(code));
    }

    private BarsizeException(StatusFamily family, int code, BarsizeStatus status) {
        super(status != null ? status.headerName() + " (" + code + "): " + status.text()
                             : "status " + code + " is not in barsize.h");
        this.family = family;
        this.code = code;
        this.status = status;
    }

    /** The status number the library returned. */
    public int getCode() {
        return code;
    }

    /** The kind of call, which fixes what the number means. */
    public StatusFamily getFamily() {
        return family;
    }

    /** The family's enum constant (LinearStatus, DataBarStatus, Pdf417Status, QrStatus or
     *  StackedStatus), or null for a number the header does not name. */
    public BarsizeStatus getStatus() {
        return status;
    }

    /** The header's name, e.g. BARSIZE_E_QR_TOO_BIG ("unknown" if it names none). */
    public String getName() {
        return status != null ? status.headerName() : "unknown";
    }

    /** What the status means. */
    public String getText() {
        return status != null ? status.text() : getMessage();
    }
}
