/* barsize.dll as its host sees it: loaded with LoadLibrary, every export
 * found by its undecorated name and called through a __stdcall pointer, the
 * raster block of get2DBarCodeWidth reached with the global-memory functions,
 * and the DLL loaded and freed again and again, each load answering as the
 * first did. Two modes:
 *   single   (the default) everything from one thread: it runs wherever the
 *            DLL runs, also 32-bit Wine under qemu-user, where a second
 *            thread crashes the process;
 *   threads  several threads through the two locked exports at once, and
 *            the DLL loaded and freed again and again with threads through
 *            it each time.
 *
 * Prints one line per failure (and per symbol whose encoder has not landed)
 * and ends with "N passed, N failed". Exit status 0 only when nothing failed.
 * Usage: boundary_test [single|threads] [path of barsize.dll]
 *        (default: single, the DLL next to the program) */
#include <windows.h>

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "barsize.h"

/* Pointer type for the two linear exports: seven 32-bit arguments, which is the 28 bytes a 32-bit
   __stdcall callee pops and which the decorated names in exportNames carry. */
typedef int32_t(__stdcall *LinearFn)(const char *, int32_t, int32_t, int32_t, int32_t,
                                     int32_t, int32_t);
/* Pointer type shared by the locked and unlocked 2D exports: nine arguments (36 bytes), ending in
   the three 16-bit outputs and the caller's SymbolImage record. */
typedef int32_t(__stdcall *Symbol2DFn)(const char *, int32_t, int32_t, int32_t, const void *,
                                       int16_t *, int16_t *, int16_t *, SymbolImage *);
/* PDF417 shortcut pointer type: data, length and seven integer parameters, nine arguments and 36
   bytes in all. */
typedef int32_t(__stdcall *Pdf417Fn)(const char *, int32_t, int32_t, int32_t, int32_t,
                                     int32_t, int32_t, int32_t, int32_t);
/* Pointer type for the QR and GS1 shortcuts: five 32-bit arguments, 20 bytes. */
typedef int32_t(__stdcall *FiveArgFn)(const char *, int32_t, int32_t, int32_t, int32_t);

/* Export table filled by loadExports from the first load; checkReloads later overwrites only the
   two locked entries, because threadBody calls no other. */
static struct {
    LinearFn getBarCodeWidth, get1DBarCodeWidth;
    Symbol2DFn getBarCodeWidth2D, get2DBarCodeWidth;
    Pdf417Fn getPDF417Width, getPDF417Height;
    FiveArgFn getQRCodeWidth, getGS1Width, getGS1Height;
} dll;

/* Running totals printed at the end; main returns 1 whenever failed is nonzero, and checkReloads
   only runs while failed is still 0. */
static int passed, failed;

/* printf-style check: a true condition only counts a pass, a false one counts a failure and prints
   the formatted message on its own FAIL line. */
static void expect(int ok, const char *format, ...) {
    va_list args;
    if (ok) {
        ++passed;
        return;
    }
    ++failed;
    printf("FAIL: ");
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    printf("\n");
}

/* ------------------------------------------------------------------------
 * Loading: the nine names, each with the bytes of arguments it pops.
 * ------------------------------------------------------------------------ */

static const struct {
    /* Undecorated export name, looked up exactly as a host would. */
    const char *name;
    /* Bytes of arguments the export pops, used to build the decorated names name@N and _name@N
       that must not be exported. */
    int argumentBytes;
} exportNames[9] = {
    {"getBarCodeWidth", 28}, {"get1DBarCodeWidth", 28}, {"getBarCodeWidth2D", 36},
    {"get2DBarCodeWidth", 36}, {"getPDF417Width", 36},  {"getPDF417Height", 36},
    {"getQRCodeWidth", 20},  {"getGS1Width", 20},       {"getGS1Height", 20},
};

/* Returns 1 and fills dll only when all nine undecorated names resolve; the decorated-name checks
   only count failures and never stop the table from being filled. */
static int loadExports(HMODULE library) {
    void (*found[9])(void);
    int missing = 0;
    for (int i = 0; i < 9; ++i) {
        char decorated[64];
        /* GetProcAddress returns FARPROC; going through a plain function pointer type lets it be
           cast to each export's own signature below. */
        found[i] = (void (*)(void))GetProcAddress(library, exportNames[i].name);
        expect(found[i] != NULL, "export %s not found", exportNames[i].name);
        /* A missing export is counted here so the function can refuse to fill dll with a null
           pointer that main would later call. */
        if (found[i] == NULL) ++missing;
        /* Only the undecorated name is exported. */
        snprintf(decorated, sizeof decorated, "%s@%d", exportNames[i].name,
                 exportNames[i].argumentBytes);
        /* First decorated form, e.g. getQRCodeWidth@20; finding it would mean the export was
           published under its stdcall name as well. */
        expect(GetProcAddress(library, decorated) == NULL, "decorated %s exported", decorated);
        snprintf(decorated, sizeof decorated, "_%s@%d", exportNames[i].name,
                 exportNames[i].argumentBytes);
        /* Second decorated form with the leading underscore, e.g. _getQRCodeWidth@20. */
        expect(GetProcAddress(library, decorated) == NULL, "decorated %s exported", decorated);
    }
    /* With any export missing, dll stays unset and main skips every call into the library. */
    if (missing != 0) return 0;
    /* The casts follow the order of exportNames: indices 0 and 1 linear, 2 and 3 the 2D exports, 4
       and 5 PDF417, 6 to 8 the five-argument shortcuts. */
    dll.getBarCodeWidth = (LinearFn)found[0];
    dll.get1DBarCodeWidth = (LinearFn)found[1];
    dll.getBarCodeWidth2D = (Symbol2DFn)found[2];
    dll.get2DBarCodeWidth = (Symbol2DFn)found[3];
    dll.getPDF417Width = (Pdf417Fn)found[4];
    dll.getPDF417Height = (Pdf417Fn)found[5];
    dll.getQRCodeWidth = (FiveArgFn)found[6];
    dll.getGS1Width = (FiveArgFn)found[7];
    dll.getGS1Height = (FiveArgFn)found[8];
    return 1;
}

/* ------------------------------------------------------------------------
 * Requests refused by the exports and the linear dispatcher: no encoder
 * needed. Each is sent through both linear exports.
 * ------------------------------------------------------------------------ */

static const struct {
    /* One refused request: the seven linear arguments in call order, then the code both linear
       exports must return. */
    const char *data;
    int32_t length, symbology, moduleWidth, hriPosition, hriCharWidth, measure, expected;
} linearRefusals[] = {
    {"123", 3, BARSIZE_CODE39, 7, 0, 0, 0, BARSIZE_E_MODULE_WIDTH},
    {"123", 3, BARSIZE_CODE39, -1, 0, 0, 0, BARSIZE_E_MODULE_WIDTH},
    {"123", 3, BARSIZE_CODE39, 2, 4, 0, 0, BARSIZE_E_HRI_POSITION},
    {"123", 3, BARSIZE_CODE39, 2, 0, 5, 0, BARSIZE_E_HRI_CHAR_WIDTH},
    {"123", 3, BARSIZE_CODE39, 2, 0, 0, 3, BARSIZE_E_MEASURE},
    {"123", 3, 9, 2, 0, 0, 0, BARSIZE_E_SYMBOLOGY},
    {"", 0, 9, 2, 0, 0, 2, 0}, /* no HRI text to measure: the data is not looked at */
    {"123", 3, BARSIZE_ITF, 2, 0, 0, 0, BARSIZE_E_LENGTH_ITF},
    {"1", 1, BARSIZE_CODE128, 2, 0, 0, 0, BARSIZE_E_LENGTH_CODE128},
    {NULL, 3, BARSIZE_CODE39, 2, 0, 0, 0, BARSIZE_E_NULL_POINTER},
};

/* Each row goes through both linear exports; the check passes only when the plain export gives the
   expected code and the locked one agrees with it exactly. */
static void checkLinearRefusals(void) {
    for (size_t i = 0; i < sizeof linearRefusals / sizeof linearRefusals[0]; ++i) {
        const int32_t plain = dll.getBarCodeWidth(
            linearRefusals[i].data, linearRefusals[i].length, linearRefusals[i].symbology,
            linearRefusals[i].moduleWidth, linearRefusals[i].hriPosition,
            linearRefusals[i].hriCharWidth, linearRefusals[i].measure);
        const int32_t locked = dll.get1DBarCodeWidth(
            linearRefusals[i].data, linearRefusals[i].length, linearRefusals[i].symbology,
            linearRefusals[i].moduleWidth, linearRefusals[i].hriPosition,
            linearRefusals[i].hriCharWidth, linearRefusals[i].measure);
        expect(plain == linearRefusals[i].expected && locked == plain,
               "linear refusal %u: getBarCodeWidth %d, get1DBarCodeWidth %d, expected %d",
               (unsigned)i, plain, locked, linearRefusals[i].expected);
    }
}

static void check2DRefusals(void) {
    /* The same QR parameters as the QR Code symbol case, so only the symbology or the pointers
       differ from a request that encodes. */
    const QrParams qr = {50, 4, 48};
    const StackedParams stacked = {3, 0};
    /* Sentinel values: any output a refused call writes shows up as a change from 11, 22 or 33. */
    int16_t width = 11, height = 22, status = 33;
    SymbolImage image;
    /* A made-up handle that is never a real block; it stays 0x1234 only if the library leaves the
       handle variable alone. */
    HGLOBAL handle = (HGLOBAL)(INT_PTR)0x1234;
    int32_t result;

    memset(&image, 0, sizeof image);
    /* Symbology 50 is refused; the status output must carry the same code as the result, while
       width and height must keep their sentinels. */
    result = dll.getBarCodeWidth2D("1", 1, 50, 0, &qr, &width, &height, &status, &image);
    expect(result == BARSIZE_E_2D_UNSUPPORTED && status == BARSIZE_E_2D_UNSUPPORTED,
           "symbology 50: result %d status %d", result, status);
    expect(width == 11 && height == 22, "symbology 50 wrote the sizes");
    /* Status is reset before each call so every check sees what that call wrote, not a leftover
       from the previous one. */
    status = 0;
    result = dll.getBarCodeWidth2D("1", 1, BARSIZE_DATABAR_STACKED_2D, 74, &stacked, &width,
                                   &height, &status, &image);
    expect(result == BARSIZE_E_2D_UNSUPPORTED && status == BARSIZE_E_2D_UNSUPPORTED,
           "sub-type 74: result %d status %d", result, status);

    /* A refused request leaves the caller's handle variable alone. */
    image.pixels = &handle;
    /* The locked export must refuse exactly as the unlocked one does, and must write nothing
       through image.pixels. */
    status = 0;
    result = dll.get2DBarCodeWidth("1", 1, 50, 0, &qr, &width, &height, &status, &image);
    expect(result == BARSIZE_E_2D_UNSUPPORTED && status == BARSIZE_E_2D_UNSUPPORTED &&
               handle == (HGLOBAL)(INT_PTR)0x1234,
           "get2DBarCodeWidth symbology 50: result %d status %d, handle touched: %d", result,
           status, handle != (HGLOBAL)(INT_PTR)0x1234);

    /* Null pointers. */
    result = dll.getBarCodeWidth2D("1", 1, BARSIZE_QRCODE, 0, &qr, &width, &height, NULL, &image);
    /* With outStatus null the code can only come back in the result. */
    expect(result == BARSIZE_E_NULL_POINTER, "null outStatus: %d", result);
    status = 0;
    /* Null params pointer: refused with the null-pointer code in both the result and the status. */
    result =
        dll.getBarCodeWidth2D("1", 1, BARSIZE_QRCODE, 0, NULL, &width, &height, &status, &image);
    expect(result == BARSIZE_E_NULL_POINTER && status == BARSIZE_E_NULL_POINTER,
           "null params: result %d status %d", result, status);
    status = 0;
    /* Null image record on the locked export: there is no handle variable to write, and the code
       must come back both ways. */
    result = dll.get2DBarCodeWidth("1", 1, BARSIZE_QRCODE, 0, &qr, &width, &height, &status, NULL);
    expect(result == BARSIZE_E_NULL_POINTER && status == BARSIZE_E_NULL_POINTER,
           "null image: result %d status %d", result, status);
    status = 0;
    /* Null data with a nonzero length on the locked export; image.pixels still points at the
       sentinel handle, which must survive. */
    result =
        dll.get2DBarCodeWidth(NULL, 5, BARSIZE_QRCODE, 0, &qr, &width, &height, &status, &image);
    expect(result == BARSIZE_E_NULL_POINTER && handle == (HGLOBAL)(INT_PTR)0x1234,
           "null data: result %d", result);

    /* The GS1 shortcuts are expected to answer -1 for sub-type 75 rather than one of the BARSIZE_E
       codes. */
    result = dll.getGS1Width("1", 1, 75, 3, 0);
    expect(result == -1, "getGS1Width sub-type 75: %d", result);
    result = dll.getGS1Height("1", 1, 75, 3, 0);
    expect(result == -1, "getGS1Height sub-type 75: %d", result);
}

/* ------------------------------------------------------------------------
 * One symbol per family, with the sizes it must have. `landed` says whether
 * the family's encoder is in the library: a row that has not landed is run
 * and reported, and only the rules that hold for any encoder (a refusal
 * leaves the handle variable alone) are checked. Set it to 1 when the
 * encoder lands.
 * ------------------------------------------------------------------------ */

enum Kind { LINEAR, PDF417, QRCODE, STACKED };

/* One symbol request and the sizes it must produce; the kind picks which export and which
   parameter block are used. */
typedef struct SymbolCase {
    const char *family;
    /* Zero turns failures into a pending report; the checks that hold for any encoder still run. */
    int landed;
    enum Kind kind;
    const char *data;
    /* For STACKED rows this value is passed as the 2D sub-type, and BARSIZE_DATABAR_STACKED_2D is
       used as the symbology. */
    int32_t symbology;   /* LINEAR: the code; STACKED: the sub-type */
    /* For STACKED rows call2D copies this into the StackedParams it builds. */
    int32_t moduleWidth; /* LINEAR, STACKED: dots per module */
    int32_t hriPosition, hriCharWidth, measure; /* LINEAR */
    Pdf417Params pdf417;                        /* PDF417 */
    QrParams qr;                                /* QRCODE */
    /* 2D rows compare this as an unsigned 16-bit value, so an outWidth above 32767 still matches. */
    int32_t width;  /* LINEAR: the result; 2D: outWidth (0: not checked) */
    int32_t height; /* 2D: outHeight (0: not checked) */
} SymbolCase;

/* One row per encoder family. The 2D expectations tie into checkRecord: PDF417 619 x 18 means a
   raster 614 wide plus the 5 extra width and 18 rows; QR 84 x 95 means 21 modules at scale 4 (84)
   and 4 x 21 + 11 extra rows = 95. */
static const SymbolCase symbolCases[] = {
    {"UPC/EAN", 1, LINEAR, "01234567890", BARSIZE_UPC_A, 2, 2, 0, 0, {0}, {0}, 190, 0},
    {"Code 39", 1, LINEAR, "123", BARSIZE_CODE39, 2, 0, 0, 0, {0}, {0}, 143, 0},
    {"ITF", 1, LINEAR, "1234", BARSIZE_ITF, 2, 0, 0, 0, {0}, {0}, 81, 0},
    {"Codabar", 1, LINEAR, "A123B", BARSIZE_CODABAR, 2, 0, 0, 0, {0}, {0}, 114, 0},
    {"Code 93", 1, LINEAR, "TEST93", BARSIZE_CODE93, 2, 0, 0, 0, {0}, {0}, 182, 0},
    {"Code 128", 1, LINEAR, "{BABC", BARSIZE_CODE128, 2, 2, 0, 2, {0}, {0}, 106, 0},
    {"DataBar linear", 1, LINEAR, "0950110153000", BARSIZE_DATABAR_OMNI, 2, 0, 0, 0, {0}, {0},
     192, 0},
    {"PDF417", 1, PDF417, "ABC", 0, 0, 0, 0, 0, {0, 0, 2, 3, 0, 1, 0}, {0}, 619, 18},
    {"QR Code", 1, QRCODE, "12345", 0, 0, 0, 0, 0, {0}, {50, 4, 48}, 84, 95},
    {"DataBar stacked", 1, STACKED, "0950110153000", BARSIZE_SUB_STACKED, 3, 0, 0, 0, {0}, {0},
     150, 0},
};

/* Row count of symbolCases, worked out from the array so rows can be added without touching the
   loop. */
enum { SYMBOL_CASES = sizeof symbolCases / sizeof symbolCases[0] };

/* Number of rows reported as pending; printed by main but never counted as a failure. */
static int pending;

/* The length comes from strlen, so case data cannot contain a zero byte. */
static int32_t callLinear(LinearFn fn, const SymbolCase *c) {
    return fn(c->data, (int32_t)strlen(c->data), c->symbology, c->moduleWidth, c->hriPosition,
              c->hriCharWidth, c->measure);
}

/* Passes each kind's own parameter block: PDF417 and QR with sub-type 0, stacked rows with a
   StackedParams built from the row's module width. */
static int32_t call2D(Symbol2DFn fn, const SymbolCase *c, int16_t *width, int16_t *height,
                      int16_t *status, SymbolImage *image) {
    /* The second field is left 0; the block is rebuilt on every call and only lives for that call. */
    const StackedParams stacked = {(uint16_t)c->moduleWidth, 0};
    const int32_t length = (int32_t)strlen(c->data);
    if (c->kind == PDF417)
        return fn(c->data, length, BARSIZE_PDF417, 0, &c->pdf417, width, height, status, image);
    if (c->kind == QRCODE)
        return fn(c->data, length, BARSIZE_QRCODE, 0, &c->qr, width, height, status, image);
    return fn(c->data, length, BARSIZE_DATABAR_STACKED_2D, c->symbology, &stacked, width, height,
              status, image);
}

/* The shortcut exports' answers for the same request: width then height,
 * or -100 where there is no shortcut. */
static void callShortcuts(const SymbolCase *c, int32_t *width, int32_t *height) {
    /* Same length rule as call2D, so the shortcuts see exactly the bytes the 2D export saw. */
    const int32_t length = (int32_t)strlen(c->data);
    const Pdf417Params *p = &c->pdf417;
    *height = -100;
    /* QR has no height shortcut, so for QR rows height keeps the -100 marker and check2DSymbol
       skips that comparison. */
    if (c->kind == PDF417) {
        *width = dll.getPDF417Width(c->data, length, p->columns, p->rows, p->moduleWidth,
                                    p->rowHeight, p->ecMode, p->ecValue, p->options);
        *height = dll.getPDF417Height(c->data, length, p->columns, p->rows, p->moduleWidth,
                                      p->rowHeight, p->ecMode, p->ecValue, p->options);
    } else if (c->kind == QRCODE) {
        *width = dll.getQRCodeWidth(c->data, length, c->qr.model, c->qr.moduleSize,
                                    c->qr.ecLevel);
    } else {
        *width = dll.getGS1Width(c->data, length, c->symbology, c->moduleWidth, 0);
        *height = dll.getGS1Height(c->data, length, c->symbology, c->moduleWidth, 0);
    }
}

/* Both linear exports are called even for a row that has not landed, so a crash in either one
   shows up here. */
static void checkLinearSymbol(const SymbolCase *c) {
    const int32_t plain = callLinear(dll.getBarCodeWidth, c);
    const int32_t locked = callLinear(dll.get1DBarCodeWidth, c);
    if (!c->landed) {
        ++pending;
        /* Only the plain export's answer is reported; the locked one is not compared until the row
           lands. */
        printf("pending %s: %d (expected %d once it lands)\n", c->family, plain, c->width);
        return;
    }
    expect(plain == c->width && locked == plain,
           "%s: getBarCodeWidth %d, get1DBarCodeWidth %d, expected %d", c->family, plain, locked,
           c->width);
}

/* The record's fields as each encoder family fills them. */
static void checkRecord(const SymbolCase *c, const SymbolImage *im, int16_t w, int16_t h) {
    /* Converting through uint16_t turns a negative int16 back into the unsigned size, so large
       widths compare correctly with the record's unsigned fields. */
    const int outWidth = (uint16_t)w, outHeight = (uint16_t)h;
    /* Rules for every family: reserved stays zero, and each row holds at least one bit per column
       rounded up to whole bytes (a width of 614 needs 77 bytes). */
    expect(im->reserved == 0 && im->pixels != NULL && im->rowCount != 0 &&
               im->bytesPerRow >= (im->width + 7) / 8,
           "%s: record reserved %u, pixels %p, %u rows of %u bytes", c->family, im->reserved,
           im->pixels, im->rowCount, im->bytesPerRow);
    /* PDF417: unscaled, with 5 columns added to the right of the raster and every raster row being
       one output row. */
    if (c->kind == PDF417)
        expect(im->scaleX == 1 && im->scaleY == 1 && im->extraTopRows == 0 &&
                   im->extraBottomRows == 0 && im->extraWidth == 5 &&
                   outWidth == im->width + 5 && outHeight == im->height &&
                   im->rowCount == im->height,
               "%s: record does not match %d x %d", c->family, outWidth, outHeight);
    /* QR: each module is scaled by the module size and 11 rows are added (7 above, 4 below), so 21
       modules at 4 give 84 x (84 + 11). */
    if (c->kind == QRCODE)
        expect(im->scaleX == c->qr.moduleSize && im->scaleY == c->qr.moduleSize &&
                   im->bytesPerRow == 80 && im->rowCount == im->height &&
                   im->extraTopRows == 7 && im->extraBottomRows == 4 && im->extraWidth == 0 &&
                   outWidth == im->scaleX * im->width &&
                   outHeight == im->scaleY * im->height + 11,
               "%s: record does not match %d x %d", c->family, outWidth, outHeight);
    /* Stacked DataBar: unscaled, 8 rows added above and 8 below, so outHeight is rowCount + 16. */
    if (c->kind == STACKED)
        expect(im->scaleX == 1 && im->scaleY == 1 && im->extraTopRows == 8 &&
                   im->extraBottomRows == 8 && im->extraWidth == 0 && outWidth == im->width &&
                   outHeight == im->rowCount + 16,
               "%s: record does not match %d x %d", c->family, outWidth, outHeight);
}

/* The caller-owned block: movable, at least bytesPerRow x rowCount bytes,
 * holding the library's raster, unlocked, and freed by the caller. */
static void checkBlock(const char *family, HGLOBAL handle, const SymbolImage *image) {
    /* The least the block must hold: the whole raster, bytesPerRow x rowCount bytes. */
    const SIZE_T size = (SIZE_T)image->bytesPerRow * image->rowCount;
    void *bytes;
    /* A landed symbol that succeeded must have replaced the sentinel with a real handle; without
       one there is nothing to lock or free. */
    if (handle == NULL) {
        expect(0, "%s: no block handed over", family);
        return;
    }
    /* GMEM_LOCKCOUNT masks the lock count, which must be zero when the block is handed over. */
    expect((GlobalFlags(handle) & GMEM_LOCKCOUNT) == 0, "%s: block left locked", family);
    expect(GlobalSize(handle) >= size, "%s: block of %u bytes, raster %u", family,
           (unsigned)GlobalSize(handle), (unsigned)size);
    /* For a fixed block GlobalLock returns the handle value itself, so a pointer equal to the
       handle means the block is not movable. */
    bytes = GlobalLock(handle);
    expect(bytes != NULL && bytes != (void *)handle, "%s: block is not a movable one", family);
    if (bytes != NULL) {
        /* Compared with image.pixels, which after a successful locked call points at the library's
           raster rather than at the handle variable. */
        expect(memcmp(bytes, image->pixels, size) == 0, "%s: block differs from the raster",
               family);
        GlobalUnlock(handle);
    }
    /* GlobalFree returns NULL on success; the block belongs to the caller and is released here. */
    expect(GlobalFree(handle) == NULL, "%s: GlobalFree failed", family);
}

/* Checks one 2D symbol through the locked export, its record and block, then checks that the
   unlocked export and the shortcuts give the same sizes. */
static void check2DSymbol(const SymbolCase *c) {
    /* Status starts at 99 so a call that never writes it cannot pass a check for zero. */
    int16_t width = 0, height = 0, status = 99, plainWidth = 0, plainHeight = 0, plainStatus = 99;
    int32_t result, plain, shortcutWidth, shortcutHeight;
    SymbolImage image, plainImage;
    /* A sentinel handle, so a refusal that writes the variable can be told apart from one that
       leaves it alone. */
    HGLOBAL handle = (HGLOBAL)(INT_PTR)0x5678;

    memset(&image, 0, sizeof image);
    memset(&plainImage, 0, sizeof plainImage);
    /* The locked export uses pixels as the address of the caller's HGLOBAL variable and stores the
       new block's handle there. */
    image.pixels = &handle;
    result = call2D(dll.get2DBarCodeWidth, c, &width, &height, &status, &image);
    /* Any refusal, landed or not, must keep the sentinel and give negative result and status
       codes. */
    if (result != 0)
        expect(handle == (HGLOBAL)(INT_PTR)0x5678 && result < 0 && status < 0,
               "%s: refused with %d (status %d) but touched the handle", c->family, result,
               status);
    if (!c->landed) {
        ++pending;
        printf("pending %s: result %d, status %d, %d x %d (expected 0, %d x %d once it lands)\n",
               c->family, result, status, width, height, c->width, c->height);
        /* A pending encoder that did succeed still hands over a block, and it is freed here so it
           does not stay allocated. */
        if (result == 0 && handle != NULL) GlobalFree(handle);
        return;
    }
    expect(result == 0 && status == 0, "%s: result %d status %d", c->family, result, status);
    /* Without a success the record and block hold nothing to check. */
    if (result != 0) return;
    expect(c->width == 0 || (uint16_t)width == c->width, "%s: width %d, expected %d", c->family,
           width, c->width);
    expect(c->height == 0 || (uint16_t)height == c->height, "%s: height %d, expected %d",
           c->family, height, c->height);
    checkRecord(c, &image, width, height);
    checkBlock(c->family, handle, &image);

    /* The unlocked export and the shortcuts give the same answers. */
    plain = call2D(dll.getBarCodeWidth2D, c, &plainWidth, &plainHeight, &plainStatus,
                   &plainImage);
    expect(plain == 0 && plainWidth == width && plainHeight == height &&
               plainImage.rowCount == image.rowCount,
           "%s: getBarCodeWidth2D %d gives %d x %d", c->family, plain, plainWidth, plainHeight);
    callShortcuts(c, &shortcutWidth, &shortcutHeight);
    /* Shortcuts return int32, so the 16-bit width is compared as unsigned. */
    expect(shortcutWidth == (uint16_t)width, "%s: width shortcut %d", c->family, shortcutWidth);
    expect(shortcutHeight == -100 || shortcutHeight == (uint16_t)height,
           "%s: height shortcut %d", c->family, shortcutHeight);
}

/* LINEAR rows go to the linear check and all other kinds to the 2D check; the order of the table
   is the order of the calls. */
static void checkSymbols(void) {
    for (int i = 0; i < SYMBOL_CASES; ++i) {
        if (symbolCases[i].kind == LINEAR)
            checkLinearSymbol(&symbolCases[i]);
        else
            check2DSymbol(&symbolCases[i]);
    }
}

/* ------------------------------------------------------------------------
 * Answers that must not change: each request's answer is recorded once,
 * alone, and every later call (from threads, or after the DLL was freed and
 * loaded again) must give it again. Through threads, the requests come in
 * pairs of one encoder with different data, so without the lock one
 * request's raster or width would show through in another's answer.
 * ------------------------------------------------------------------------ */

static const SymbolCase threadCases[] = {
    {"Code 128", 1, LINEAR, "{BABC", BARSIZE_CODE128, 2, 2, 0, 0, {0}, {0}, 0, 0},
    {"Code 128", 1, LINEAR, "{Bbarsize 0123456789", BARSIZE_CODE128, 3, 2, 0, 0, {0}, {0}, 0, 0},
    {"QR Code", 1, QRCODE, "12345", 0, 0, 0, 0, 0, {0}, {50, 4, 48}, 0, 0},
    {"QR Code", 1, QRCODE, "HELLO WORLD, HELLO PRINTER", 0, 0, 0, 0, 0, {0}, {50, 3, 51}, 0, 0},
    {"PDF417", 1, PDF417, "ABC", 0, 0, 0, 0, 0, {0, 0, 2, 3, 0, 1, 0}, {0}, 0, 0},
    {"PDF417", 1, PDF417, "receipt 0042, total 13.70", 0, 0, 0, 0, 0, {3, 0, 2, 3, 0, 2, 0}, {0},
     0, 0},
    {"DataBar stacked", 1, STACKED, "0950110153000", BARSIZE_SUB_STACKED, 3, 0, 0, 0, {0}, {0},
     0, 0},
    {"DataBar stacked", 1, STACKED, "1234567890123", BARSIZE_SUB_STACKED_OMNI, 2, 0, 0, 0, {0},
     {0}, 0, 0},
};

/* 4 threads x 300 rounds over 8 cases: each thread runs every case 37 or 38 times. */
enum { THREADS = 4, ROUNDS = 300, THREAD_CASES = sizeof threadCases / sizeof threadCases[0] };

/* Rounds per threadBody call; checkReloads lowers it to RELOAD_ROUNDS before its cycles, after
   checkThreads has used the full count. */
static int threadRounds = ROUNDS;

/* One 2D request's answer from the first load, taken with no other call running. */
typedef struct Expected2D {
    int32_t result;
    int16_t width, height, status;
    SIZE_T size;
    /* Raster block copy owned by this program and freed at the end of main. */
    unsigned char *bytes; /* the raster block's bytes, or null */
} Expected2D;

/* Static, so these start zeroed: bytes stays NULL for linear and refused rows, and free in main is
   a no-op for them. */
static Expected2D expected2D[THREAD_CASES];
static int32_t expectedLinear[THREAD_CASES];
/* A LONG so several threads can count through InterlockedIncrement without losing counts. */
static LONG threadMismatches;

/* Copies the block into malloc memory, then unlocks and frees the handle; at least one byte is
   allocated so a zero-size raster still gives a non-null copy, which sameAsAlone requires. */
static void takeBlock(HGLOBAL handle, SIZE_T size, unsigned char **copy) {
    const void *bytes = GlobalLock(handle);
    *copy = malloc(size == 0 ? 1 : size);
    if (bytes != NULL && *copy != NULL) memcpy(*copy, bytes, size);
    GlobalUnlock(handle);
    GlobalFree(handle);
}

/* Repeats case i through the locked export and returns nonzero only when it matches the recorded
   answer. */
static int sameAsAlone(int i) {
    const SymbolCase *c = &threadCases[i];
    if (c->kind == LINEAR) return callLinear(dll.get1DBarCodeWidth, c) == expectedLinear[i];
    {
        const Expected2D *e = &expected2D[i];
        int16_t width = 0, height = 0, status = 0;
        SymbolImage image;
        HGLOBAL handle = NULL;
        int same;
        memset(&image, 0, sizeof image);
        image.pixels = &handle;
        same = call2D(dll.get2DBarCodeWidth, c, &width, &height, &status, &image) == e->result &&
               status == e->status;
        /* For a request that was refused when alone, only the result and status have to match. */
        if (e->result != 0) return same;
        same = same && width == e->width && height == e->height && handle != NULL;
        /* The block is unlocked and freed even on a mismatch, so hundreds of rounds do not pile up
           blocks. */
        if (handle != NULL) {
            const void *bytes = GlobalLock(handle);
            same = same && bytes != NULL && e->bytes != NULL &&
                   memcmp(bytes, e->bytes, e->size) == 0;
            GlobalUnlock(handle);
            GlobalFree(handle);
        }
        return same;
    }
}

/* The start offset spreads the threads over the table: in round r thread t runs case (t + r) % 8,
   so the threads run different cases at the same moment, among them both cases of a pair. */
static DWORD WINAPI threadBody(LPVOID arg) {
    const int first = (int)(INT_PTR)arg;
    for (int round = 0; round < threadRounds; ++round) {
        const int i = (first + round) % THREAD_CASES;
        /* Mismatches are only counted here; the caller turns the total into one check. */
        if (!sameAsAlone(i)) InterlockedIncrement(&threadMismatches);
    }
    return 0;
}

/* Records each answer from this thread, before any other thread or reload, as the reference for
   all later runs. */
static void recordAnswersAlone(void) {
    for (int i = 0; i < THREAD_CASES; ++i) {
        const SymbolCase *c = &threadCases[i];
        if (c->kind == LINEAR) {
            expectedLinear[i] = callLinear(dll.get1DBarCodeWidth, c);
        } else {
            Expected2D *e = &expected2D[i];
            SymbolImage image;
            HGLOBAL handle = NULL;
            memset(&image, 0, sizeof image);
            image.pixels = &handle;
            /* Outputs go straight into the Expected2D entry, so a refused request still records
               its result and status. */
            e->result = call2D(dll.get2DBarCodeWidth, c, &e->width, &e->height, &e->status, &image);
            if (e->result == 0 && handle != NULL) {
                e->size = (SIZE_T)image.bytesPerRow * image.rowCount;
                takeBlock(handle, e->size, &e->bytes);
            }
        }
    }
}

/* Threads start at offsets 0 to 3 and all run at once; one that fails to start is counted as a
   failure and skipped when waiting. */
static void checkThreads(void) {
    HANDLE threads[THREADS];
    int started = 0;
    threadMismatches = 0;
    for (int t = 0; t < THREADS; ++t) {
        threads[t] = CreateThread(NULL, 0, threadBody, (LPVOID)(INT_PTR)t, 0, NULL);
        if (threads[t] != NULL) ++started;
    }
    expect(started == THREADS, "only %d of %d threads started", started, THREADS);
    for (int t = 0; t < THREADS; ++t) {
        if (threads[t] == NULL) continue;
        /* Waiting for every thread first ensures threadMismatches is final before it is read. */
        WaitForSingleObject(threads[t], INFINITE);
        CloseHandle(threads[t]);
    }
    expect(threadMismatches == 0, "%ld answers under threads differ from the answers alone",
           (long)threadMismatches);
}

/* ------------------------------------------------------------------------
 * The DLL loaded and unloaded again and again: each load creates the
 * library lock in DllMain and each unload deletes it, so every cycle calls
 * the locked exports of a fresh image (from threads in the threads mode,
 * from this thread otherwise) and must get the answers of the first load;
 * after FreeLibrary the DLL is gone.
 * ------------------------------------------------------------------------ */

enum { RELOADS = 12, RELOAD_THREADS = 3, RELOAD_ROUNDS = 24 };

/* Each cycle loads the DLL again, runs threadBody three times (threads, or one after another on
   this thread), then frees it and checks that it is gone. */
static void checkReloads(const char *path, int withThreads) {
    int cycles = 0;
    /* Fewer rounds per cycle: 3 x 24 = 72 locked calls per load, 12 loads. */
    threadRounds = RELOAD_ROUNDS;
    for (int cycle = 0; cycle < RELOADS; ++cycle) {
        HANDLE threads[RELOAD_THREADS];
        HMODULE library = LoadLibraryA(path);
        /* A load that fails ends the loop; the cycle count below reports it. */
        if (library == NULL) break;
        /* Pointers from the previous load point into a freed image, so both locked exports are
           looked up again each cycle. */
        dll.get1DBarCodeWidth =
            (LinearFn)(void (*)(void))GetProcAddress(library, "get1DBarCodeWidth");
        dll.get2DBarCodeWidth =
            (Symbol2DFn)(void (*)(void))GetProcAddress(library, "get2DBarCodeWidth");
        if (dll.get1DBarCodeWidth != NULL && dll.get2DBarCodeWidth != NULL) {
            threadMismatches = 0;
            for (int t = 0; t < RELOAD_THREADS; ++t) {
                /* The offset moves with the cycle, so successive loads start with different cases. */
                LPVOID first = (LPVOID)(INT_PTR)(t + cycle);
                /* Cleared first so the wait loop skips every slot in single mode, where threadBody
                   runs on this thread and no thread is created. */
                threads[t] = NULL;
                if (withThreads)
                    threads[t] = CreateThread(NULL, 0, threadBody, first, 0, NULL);
                else
                    threadBody(first);
            }
            /* In single mode every slot is NULL and nothing is waited for. */
            for (int t = 0; t < RELOAD_THREADS; ++t) {
                if (threads[t] == NULL) continue;
                WaitForSingleObject(threads[t], INFINITE);
                CloseHandle(threads[t]);
            }
            expect(threadMismatches == 0, "load %d: %ld answers differ from the first load's",
                   cycle + 1, (long)threadMismatches);
        }
        expect(FreeLibrary(library) != 0, "load %d: FreeLibrary failed", cycle + 1);
        /* Looked up by base name, so this holds only when the DLL's file name is barsize.dll,
           whatever path it was loaded from. */
        expect(GetModuleHandleA("barsize.dll") == NULL, "load %d: still loaded after FreeLibrary",
               cycle + 1);
        ++cycles;
    }
    expect(cycles == RELOADS, "only %d of %d loads succeeded", cycles, RELOADS);
}

/* Usage: an optional mode word, then an optional path; a first argument that is neither mode word
   is taken as the path. */
int main(int argc, char **argv) {
    int withThreads = 0, next = 1;
    const char *path;
    HMODULE library;
    if (argc > next && (strcmp(argv[next], "single") == 0 || strcmp(argv[next], "threads") == 0))
        withThreads = strcmp(argv[next++], "threads") == 0;
    path = argc > next ? argv[next] : "barsize.dll";
    library = LoadLibraryA(path);
    expect(library != NULL, "LoadLibrary(%s) failed with %lu", path,
           (unsigned long)GetLastError());
    /* The refusal and symbol checks run only in single mode; both modes record the reference
       answers, and only threads mode then runs them from several threads. */
    if (library != NULL && loadExports(library)) {
        if (!withThreads) {
            checkLinearRefusals();
            check2DRefusals();
            checkSymbols();
        }
        recordAnswersAlone();
        if (withThreads) checkThreads();
    }
    /* Process detach deletes the lock; the library must unload cleanly. */
    if (library != NULL) expect(FreeLibrary(library) != 0, "FreeLibrary failed");
    /* The reload cycles run only after a clean first load, so their results are not mixed with
       earlier failures. */
    if (library != NULL && failed == 0) checkReloads(path, withThreads);
    /* Releases the copies taken by recordAnswersAlone; entries that were never filled are still
       NULL. */
    for (int i = 0; i < THREAD_CASES; ++i) free(expected2D[i].bytes);
    if (pending != 0) printf("%d symbol cases pending (their encoders have not landed)\n", pending);
    printf("%d passed, %d failed\n", passed, failed);
    /* Pending rows do not affect the exit status; only failed checks do. */
    return failed == 0 ? 0 : 1;
}
