/* A 32-bit host written the way the README tells one to: it does not
 * include barsize.h, it declares the records and the nine functions itself
 * with the README's own text (the block after "declares the functions like
 * this", copied into readme_declarations.h at configure time), loads
 * barsize.dll with LoadLibrary and finds each function with GetProcAddress.
 *
 * Each README declaration `int32_t __stdcall name(...)` is read with `name`
 * defined as `(*name_ptr)`, so it declares a pointer to a __stdcall function
 * of exactly that signature. Every call is made between two readings of ESP,
 * which must agree: a callee that does not pop its own arguments is caught
 * at the first call. The records are checked at the offsets a 32-bit host
 * lays them out at (SymbolImage: 24 bytes, pixels at 12), with guard bytes
 * after the record that the DLL must not touch.
 *
 * Prints one line per failure and ends with "N passed, N failed".
 * Usage: readme_host [path of barsize.dll] */
#include <windows.h>

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#define getBarCodeWidth (*host_getBarCodeWidth)
#define get1DBarCodeWidth (*host_get1DBarCodeWidth)
#define getBarCodeWidth2D (*host_getBarCodeWidth2D)
#define get2DBarCodeWidth (*host_get2DBarCodeWidth)
#define getPDF417Width (*host_getPDF417Width)
#define getPDF417Height (*host_getPDF417Height)
#define getQRCodeWidth (*host_getQRCodeWidth)
#define getGS1Width (*host_getGS1Width)
#define getGS1Height (*host_getGS1Height)
#include "readme_declarations.h"
/* From here on, `getQRCodeWidth(...)` calls through the pointer. */

/* The layout the README states, as this host's compiler lays it out. */
_Static_assert(sizeof(void *) == 4, "a 32-bit host");
_Static_assert(sizeof(Pdf417Params) == 14, "Pdf417Params is 14 bytes");
_Static_assert(sizeof(QrParams) == 6, "QrParams is 6 bytes");
_Static_assert(sizeof(StackedParams) == 4, "StackedParams is 4 bytes");
_Static_assert(sizeof(SymbolImage) == 24, "SymbolImage is 24 bytes");
_Static_assert(offsetof(SymbolImage, pixels) == 12 && offsetof(SymbolImage, extraTopRows) == 16 &&
                   offsetof(SymbolImage, extraBottomRows) == 18 &&
                   offsetof(SymbolImage, extraWidth) == 20 && offsetof(SymbolImage, reserved) == 22,
               "SymbolImage: pixels at 12, extras at 16 to 20, reserved at 22");

static int passed, failed;

static void expect(int ok, const char *what, long got, long wanted) {
    if (ok) {
        ++passed;
        return;
    }
    ++failed;
    printf("FAIL: %s: %ld, expected %ld\n", what, got, wanted);
}

/* ESP read at statement boundaries (built with a frame pointer, so a wrong
 * callee does not take the host's locals with it). */
static uint32_t espBefore, espAfter;
#define READ_ESP(v) __asm__ volatile("movl %%esp, %0" : "=r"(v) : : "memory")
#define CALL(expr, result)                                                                  \
    do {                                                                                    \
        READ_ESP(espBefore);                                                                \
        result = (expr);                                                                    \
        READ_ESP(espAfter);                                                                 \
        expect(espAfter == espBefore, "ESP moved across " #expr,                            \
               (long)(int32_t)(espAfter - espBefore), 0);                                   \
    } while (0)

static int resolve(HMODULE library) {
    static const char *const names[9] = {
        "getBarCodeWidth", "get1DBarCodeWidth", "getBarCodeWidth2D",
        "get2DBarCodeWidth", "getPDF417Width", "getPDF417Height",
        "getQRCodeWidth",  "getGS1Width",       "getGS1Height"};
    FARPROC found[9];
    int missing = 0;
    for (int i = 0; i < 9; ++i) {
        found[i] = GetProcAddress(library, names[i]);
        if (found[i] == NULL) {
            printf("FAIL: GetProcAddress(%s) found nothing\n", names[i]);
            ++failed;
            ++missing;
        }
    }
    if (missing != 0) return 0;
    /* The README's declarations are the types: no cast names a signature here. */
    memcpy(&host_getBarCodeWidth, &found[0], sizeof found[0]);
    memcpy(&host_get1DBarCodeWidth, &found[1], sizeof found[1]);
    memcpy(&host_getBarCodeWidth2D, &found[2], sizeof found[2]);
    memcpy(&host_get2DBarCodeWidth, &found[3], sizeof found[3]);
    memcpy(&host_getPDF417Width, &found[4], sizeof found[4]);
    memcpy(&host_getPDF417Height, &found[5], sizeof found[5]);
    memcpy(&host_getQRCodeWidth, &found[6], sizeof found[6]);
    memcpy(&host_getGS1Width, &found[7], sizeof found[7]);
    memcpy(&host_getGS1Height, &found[8], sizeof found[8]);
    ++passed;
    return 1;
}

/* The record with guard bytes after it, all preset. */
typedef struct GuardedImage {
    SymbolImage image;
    unsigned char guard[8];
} GuardedImage;

static void presetImage(GuardedImage *g, void *pixels) {
    memset(g, 0xA5, sizeof *g);
    g->image.pixels = pixels;
}

static int guardIntact(const GuardedImage *g) {
    for (size_t i = 0; i < sizeof g->guard; ++i)
        if (g->guard[i] != 0xA5) return 0;
    return 1;
}

/* The record read at its byte offsets, as any 32-bit host reads it. */
static unsigned at(const GuardedImage *g, size_t offset) {
    const unsigned char *bytes = (const unsigned char *)g;
    return bytes[offset] | (unsigned)bytes[offset + 1] << 8;
}

static void checkLinear(void) {
    int32_t width;
    CALL(getBarCodeWidth("123", 3, 4, 2, 0, 0, 0), width);
    expect(width == 143, "getBarCodeWidth Code 39 \"123\"", width, 143);
    CALL(get1DBarCodeWidth("{BABC", 5, 8, 2, 2, 0, 2), width);
    expect(width == 106, "get1DBarCodeWidth Code 128 HRI width", width, 106);
    CALL(getBarCodeWidth("123", 3, 4, 7, 0, 0, 0), width);
    expect(width == -3, "getBarCodeWidth module width 7", width, -3);
}

/* QR Code "12345", Model 2, 4 dots per module, level L: 21 modules. */
static void checkQrRecord(void) {
    QrParams qr = {50, 4, 48};
    int16_t width = 0, height = 0, status = 99;
    GuardedImage g;
    HGLOBAL handle = NULL;
    int32_t result;
    const unsigned char *block;

    presetImage(&g, &handle);
    CALL(get2DBarCodeWidth("12345", 5, 49, 0, &qr, &width, &height, &status, &g.image), result);
    expect(result == 0 && status == 0, "get2DBarCodeWidth QR result", result, 0);
    expect(width == 84 && height == 95, "QR width x 1000 + height", width * 1000L + height,
           84095);
    expect(guardIntact(&g), "QR: bytes after the 24-byte record written", 1, 0);
    expect(at(&g, 0) == 21 && at(&g, 2) == 21, "QR record width/height at 0 and 2",
           (long)at(&g, 0) * 1000 + at(&g, 2), 21021);
    expect(at(&g, 4) == 80 && at(&g, 6) == 21, "QR record bytesPerRow/rowCount at 4 and 6",
           (long)at(&g, 4) * 1000 + at(&g, 6), 80021);
    expect(at(&g, 8) == 4 && at(&g, 10) == 4, "QR record scaleX/scaleY at 8 and 10",
           (long)at(&g, 8) * 1000 + at(&g, 10), 4004);
    expect(at(&g, 16) == 7 && at(&g, 18) == 4, "QR record extraTopRows/extraBottomRows at 16, 18",
           (long)at(&g, 16) * 1000 + at(&g, 18), 7004);
    expect(at(&g, 20) == 0 && at(&g, 22) == 0, "QR record extraWidth/reserved at 20 and 22",
           (long)at(&g, 20) * 1000 + at(&g, 22), 0);
    expect(g.image.pixels != NULL && g.image.pixels != (void *)&handle,
           "QR record pixels at 12 points to the raster", 0, 1);
    expect(handle != NULL, "QR: a block handed over", 0, 1);
    if (handle == NULL || g.image.pixels == NULL) return;
    expect(GlobalSize(handle) >= 80 * 21, "QR block size", (long)GlobalSize(handle), 80 * 21);
    block = (const unsigned char *)GlobalLock(handle);
    expect(block != NULL && memcmp(block, g.image.pixels, 80 * 21) == 0,
           "QR block holds the raster", 0, 1);
    if (block != NULL) GlobalUnlock(handle);
    expect(GlobalFree(handle) == NULL, "GlobalFree of the QR block", 0, 1);
}

/* PDF417 "ABC" (5 dots beyond the raster) and stacked DataBar (8 dot rows
 * above and below it) through the unlocked export and the shortcuts. */
static void checkOtherRecords(void) {
    Pdf417Params pdf = {0, 0, 2, 3, 0, 1, 0};
    StackedParams stacked = {3, 0};
    int16_t width = 0, height = 0, status = 99;
    GuardedImage g;
    int32_t result;

    presetImage(&g, NULL);
    CALL(getBarCodeWidth2D("ABC", 3, 48, 0, &pdf, &width, &height, &status, &g.image), result);
    expect(result == 0 && width == 619 && height == 18, "PDF417 width x 1000 + height",
           width * 1000L + height, 619018);
    expect(guardIntact(&g), "PDF417: bytes after the 24-byte record written", 1, 0);
    expect(at(&g, 0) + 5 == 619 && at(&g, 20) == 5 && at(&g, 16) == 0 && at(&g, 18) == 0 &&
               at(&g, 22) == 0,
           "PDF417 record width at 0, extraWidth at 20", (long)at(&g, 20), 5);
    CALL(getPDF417Width("ABC", 3, 0, 0, 2, 3, 0, 1, 0), result);
    expect(result == 619, "getPDF417Width", result, 619);
    CALL(getPDF417Height("ABC", 3, 0, 0, 2, 3, 0, 1, 0), result);
    expect(result == 18, "getPDF417Height", result, 18);

    presetImage(&g, NULL);
    CALL(getBarCodeWidth2D("0950110153000", 13, 51, 72, &stacked, &width, &height, &status,
                           &g.image),
         result);
    expect(result == 0 && width == 150, "stacked DataBar width", width, 150);
    expect(guardIntact(&g), "stacked: bytes after the 24-byte record written", 1, 0);
    expect(at(&g, 16) == 8 && at(&g, 18) == 8 && height == (int)at(&g, 6) + 16,
           "stacked record extraTopRows/extraBottomRows at 16, 18",
           (long)at(&g, 16) * 1000 + at(&g, 18), 8008);
    CALL(getGS1Width("0950110153000", 13, 72, 3, 0), result);
    expect(result == 150, "getGS1Width", result, 150);
    CALL(getGS1Height("0950110153000", 13, 72, 3, 0), result);
    expect(result == height, "getGS1Height", result, height);
    CALL(getQRCodeWidth("12345", 5, 50, 4, 48), result);
    expect(result == 84, "getQRCodeWidth", result, 84);
}

int main(int argc, char **argv) {
    const char *path = argc > 1 ? argv[1] : "barsize.dll";
    HMODULE library = LoadLibraryA(path);
    expect(library != NULL, "LoadLibrary", (long)GetLastError(), 0);
    if (library != NULL && resolve(library)) {
        checkLinear();
        checkQrRecord();
        checkOtherRecords();
    }
    if (library != NULL) expect(FreeLibrary(library) != 0, "FreeLibrary", 0, 1);
    printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
