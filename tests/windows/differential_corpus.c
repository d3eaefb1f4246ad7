/* The differential corpus: a few thousand calls of all nine exports,
 * generated from a seed, each printed as one line of its inputs and of
 * everything it answers. The same source is built against the native
 * library and against barsize.dll (i686, run under Wine); the two outputs
 * must be identical line for line.
 *
 * A line: index, export, the arguments (data as its length and FNV-1a
 * digest), then the result and, for the 2D calls, the three outputs, every
 * SymbolImage field, where `pixels` points afterwards, a digest of the
 * raster, what the handle variable holds and the size and digest of the
 * caller-owned block. Outputs start as sentinels, so an output a call must
 * leave alone shows as the sentinel.
 *
 * On 32-bit Windows every call goes through a thunk that checks that the
 * callee popped its own arguments (stdcall) and kept the registers it must
 * keep, with the stack aligned to 4, 8, 12 or 16 bytes in turn (a host built
 * by another compiler aligns it to 4 only). The caller-owned block is read
 * with GlobalFlags, GlobalSize, GlobalLock, GlobalUnlock and GlobalFree.
 * A broken rule prints a "CONTRACT" line and the exit status is 1.
 *
 * Usage: differential_corpus [seed [calls]]   (default seed 1, 3000 calls) */
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#if defined(_WIN32)
#include <windows.h>
#endif

#include "barsize.h"

/* ------------------------------------------------------------------------
 * Random numbers: splitmix64, the same sequence on every target.
 * ------------------------------------------------------------------------ */

static uint64_t rngState;

static uint32_t next32(void) {
    uint64_t z = (rngState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return (uint32_t)((z ^ (z >> 31)) >> 32);
}

static uint32_t below(uint32_t n) { return n == 0 ? 0 : next32() % n; }
static int chance(uint32_t percent) { return below(100) < percent; }
static uint32_t between(uint32_t low, uint32_t high) { return low + below(high - low + 1); }

static uint32_t fnv1a(const void *bytes, size_t size, uint32_t hash) {
    const uint8_t *p = (const uint8_t *)bytes;
    for (size_t i = 0; i < size; ++i) hash = (hash ^ p[i]) * 16777619u;
    return hash;
}

enum { FNV_START = 2166136261u };

/* ------------------------------------------------------------------------
 * The calls, each through the contract check on 32-bit Windows.
 * ------------------------------------------------------------------------ */

static unsigned long callCount, contractFailures;
static const char *currentExport;
static unsigned long currentIndex;

static void contract(const char *format, ...) __attribute__((format(printf, 1, 2)));
static void contract(const char *format, ...) {
    va_list args;
    ++contractFailures;
    printf("CONTRACT %lu %s: ", currentIndex, currentExport);
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    printf("\n");
}

#if defined(_WIN32) && defined(__i386__)
/* int32_t checkedCall(fn, args, count, *espDelta, misalign, *clobbered):
 * aligns the stack to 16 and takes `misalign` bytes off, pushes `count`
 * 32-bit arguments (args[0] last, on top), calls fn, and reports how far
 * ESP moved across the call (0 when the callee popped its arguments, as
 * __stdcall does; -4 x count for a __cdecl callee) and which of EBX (1) and
 * EDI (2) the callee failed to keep. ESI and EBP carry the caller's frame:
 * a callee that breaks them crashes the program. */
int32_t checkedCall(const void *fn, const uint32_t *args, uint32_t count, int32_t *espDelta,
                    uint32_t misalign, uint32_t *clobbered) __asm__("barsize_checked_call");
__asm__(".text\n"
        "barsize_checked_call:\n"
        "    pushl %ebp\n"
        "    movl %esp, %ebp\n"
        "    pushl %ebx\n"
        "    pushl %esi\n"
        "    pushl %edi\n"
        "    andl $-16, %esp\n"
        "    subl 24(%ebp), %esp\n"
        "    movl %esp, %esi\n"
        "    movl 16(%ebp), %ecx\n"
        "    movl 12(%ebp), %edx\n"
        "1:  testl %ecx, %ecx\n"
        "    jz 2f\n"
        "    pushl -4(%edx,%ecx,4)\n"
        "    decl %ecx\n"
        "    jmp 1b\n"
        "2:  movl $0x5EE5A11E, %ebx\n"
        "    movl $0x0DDBA110, %edi\n"
        "    call *8(%ebp)\n"
        "    movl %esp, %ecx\n"
        "    subl %esi, %ecx\n"
        "    movl 20(%ebp), %edx\n"
        "    movl %ecx, (%edx)\n"
        "    xorl %ecx, %ecx\n"
        "    cmpl $0x5EE5A11E, %ebx\n"
        "    je 3f\n"
        "    orl $1, %ecx\n"
        "3:  cmpl $0x0DDBA110, %edi\n"
        "    je 4f\n"
        "    orl $2, %ecx\n"
        "4:  movl 28(%ebp), %edx\n"
        "    movl %ecx, (%edx)\n"
        "    leal -12(%ebp), %esp\n"
        "    popl %edi\n"
        "    popl %esi\n"
        "    popl %ebx\n"
        "    popl %ebp\n"
        "    ret\n");

static int32_t call(const void *fn, const uint32_t *args, uint32_t count) {
    int32_t espDelta = 0;
    uint32_t clobbered = 0;
    const int32_t result = checkedCall(fn, args, count, &espDelta, 4 * (callCount % 4), &clobbered);
    if (espDelta != 0)
        contract("ESP moved by %ld across the call (the callee must pop its %lu argument bytes)",
                 (long)espDelta, (unsigned long)(4 * count));
    if (clobbered != 0)
        contract("callee-saved registers not kept (EBX %u, EDI %u)", clobbered & 1,
                 (clobbered >> 1) & 1);
    return result;
}
#define ARG(x) ((uint32_t)(uintptr_t)(x))
#define CALL7(f, a, b, c, d, e, g, h)                                                         \
    (currentExport = #f, ++callCount,                                                         \
     call((const void *)(f),                                                                  \
          (const uint32_t[]){ARG(a), ARG(b), ARG(c), ARG(d), ARG(e), ARG(g), ARG(h)}, 7))
#define CALL9(f, a, b, c, d, e, g, h, i, j)                                                   \
    (currentExport = #f, ++callCount,                                                         \
     call((const void *)(f),                                                                  \
          (const uint32_t[]){ARG(a), ARG(b), ARG(c), ARG(d), ARG(e), ARG(g), ARG(h), ARG(i),  \
                             ARG(j)},                                                         \
          9))
#define CALL5(f, a, b, c, d, e)                                                               \
    (currentExport = #f, ++callCount,                                                         \
     call((const void *)(f), (const uint32_t[]){ARG(a), ARG(b), ARG(c), ARG(d), ARG(e)}, 5))
#else
#define CALL7(f, a, b, c, d, e, g, h) (currentExport = #f, ++callCount, f(a, b, c, d, e, g, h))
#define CALL9(f, a, b, c, d, e, g, h, i, j)                                                   \
    (currentExport = #f, ++callCount, f(a, b, c, d, e, g, h, i, j))
#define CALL5(f, a, b, c, d, e) (currentExport = #f, ++callCount, f(a, b, c, d, e))
#endif

/* ------------------------------------------------------------------------
 * Data. The buffer always holds the data followed by zero bytes, so a
 * length beyond the data (refused, cut to 13 digits or read up to the
 * terminator, as the hostile-input tests and the fuzzers establish) stays
 * inside it.
 * ------------------------------------------------------------------------ */

enum { DATA_MAX = 7200, PADDING = 64 };
static char buffer[DATA_MAX + PADDING];
static size_t dataSize;

static void put(char c) {
    if (dataSize < DATA_MAX) buffer[dataSize++] = c;
}
static void putFrom(const char *set, size_t count) {
    const size_t n = strlen(set);
    for (size_t i = 0; i < count; ++i) put(set[below((uint32_t)n)]);
}
static void putText(const char *text) {
    while (*text) put(*text++);
}

static const char kDigits[] = "0123456789";
static const char kCode39[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
static const char kCodabar[] = "0123456789-$:/.+";
static const char kAlnumQr[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
static const char kText[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,-";

/* A short length, now and then a long one. */
static size_t someLength(size_t shortMax, size_t longMax) {
    if (chance(8)) return between(0, (uint32_t)longMax);
    return between(1, (uint32_t)shortMax);
}

static void putRandomBytes(size_t count) {
    for (size_t i = 0; i < count; ++i) put((char)below(256));
}

/* UPC-E: six digits expanded by the zero-suppression rules into the
 * 11 digits of the UPC-A number (number system 0 or 1). */
static void putUpcE(void) {
    char d[6];
    for (int i = 0; i < 6; ++i) d[i] = kDigits[below(10)];
    put(chance(80) ? '0' : '1');
    if (d[5] <= '2') {
        put(d[0]), put(d[1]), put(d[5]), putText("0000"), put(d[2]), put(d[3]), put(d[4]);
    } else if (d[5] == '3') {
        put(d[0]), put(d[1]), put(d[2]), putText("00000"), put(d[3]), put(d[4]);
    } else if (d[5] == '4') {
        put(d[0]), put(d[1]), put(d[2]), put(d[3]), putText("00000"), put(d[4]);
    } else {
        for (int i = 0; i < 5; ++i) put(d[i]);
        putText("0000"), put(d[5]);
    }
}

static void putCode128(void) {
    static const char *const starts[] = {"{A", "{B", "{C"};
    static const char *const escapes[] = {"{1", "{2", "{3", "{4", "{S", "{{", "{A", "{B", "{C"};
    const size_t tokens = someLength(12, 120);
    putText(starts[below(3)]);
    for (size_t i = 0; i < tokens; ++i) {
        const uint32_t pick = below(10);
        if (pick < 4) putFrom(kDigits, 2);
        else if (pick < 7) putFrom(kText, 1);
        else if (pick < 8) put((char)below(128));
        else putText(escapes[below(9)]);
    }
}

/* A GS1 element string, sometimes with a trailing check-digit request. */
static void putElementString(void) {
    static const char *const fields[] = {"(10)", "(21)", "(3103)", "(15)", "(17)", "(11)",
                                         "(3922)", "(400)", "(8200)", "(99)"};
    const int count = (int)below(5);
    putText("(01)");
    if (chance(30)) {
        putFrom(kDigits, 13), put('*');
    } else {
        putText(chance(50) ? "0950110153000" : "9001234567890");
        put(chance(50) ? (chance(50) ? '3' : '8') : kDigits[below(10)]);
    }
    for (int i = 0; i < count; ++i) {
        const char *field = fields[below(10)];
        putText(field);
        if (strcmp(field, "(3103)") == 0 || strcmp(field, "(15)") == 0 ||
            strcmp(field, "(17)") == 0 || strcmp(field, "(11)") == 0)
            putFrom(kDigits, 6);
        else if (chance(60))
            putFrom(kDigits, between(1, 12));
        else
            putFrom("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-./",
                    between(1, 20));
        if (i + 1 < count && chance(70)) putText("{1");
    }
}

/* Kanji-mode characters: Shift JIS pairs. */
static void putKanji(size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t first = chance(80) ? between(0x81, 0x9F) : between(0xE0, 0xEB);
        uint32_t second = between(0x40, 0xFC);
        if (second == 0x7F) second = 0x80;
        put((char)first), put((char)second);
    }
}

/* Data fit for `symbology` (a linear code, 48, 49 or a stacked sub-type as
 * 1000 + sub-type), then now and then spoilt. */
static void makeData(int32_t target) {
    dataSize = 0;
    switch (target) {
        case BARSIZE_UPC_A: putFrom(kDigits, between(10, 13)); break;
        case BARSIZE_UPC_E:
            if (chance(70)) {
                putUpcE();
                if (chance(50)) put(kDigits[below(10)]);
            } else {
                putFrom(kDigits, between(10, 13));
            }
            break;
        case BARSIZE_EAN13: putFrom(kDigits, between(11, 14)); break;
        case BARSIZE_EAN8: putFrom(kDigits, between(6, 9)); break;
        case BARSIZE_CODE39: putFrom(kCode39, someLength(20, 260)); break;
        case BARSIZE_ITF: putFrom(kDigits, someLength(20, 260)); break;
        case BARSIZE_CODABAR:
            put("ABCD"[below(4)]);
            putFrom(kCodabar, someLength(16, 256));
            put("ABCD"[below(4)]);
            break;
        case BARSIZE_CODE93:
            if (chance(50)) putFrom(kCode39, someLength(20, 260));
            else for (size_t n = someLength(20, 260), i = 0; i < n; ++i) put((char)below(128));
            break;
        case BARSIZE_CODE128: putCode128(); break;
        case BARSIZE_DATABAR_OMNI:
        case BARSIZE_DATABAR_TRUNCATED:
        case 1000 + BARSIZE_SUB_STACKED:
        case 1000 + BARSIZE_SUB_STACKED_OMNI:
            putFrom(kDigits, chance(85) ? 13 : between(10, 16));
            break;
        case BARSIZE_DATABAR_LIMITED:
            put(chance(85) ? "01"[below(2)] : kDigits[below(10)]);
            putFrom(kDigits, chance(85) ? 12 : between(9, 15));
            break;
        case BARSIZE_DATABAR_EXPANDED:
        case 1000 + BARSIZE_SUB_EXPANDED_STACKED:
            putElementString();
            break;
        case BARSIZE_PDF417:
            switch (below(4)) {
                case 0: putFrom(kDigits, someLength(60, 2700)); break;
                case 1: putFrom(kText, someLength(60, 1800)); break;
                case 2: putRandomBytes(someLength(40, 1100)); break;
                default:
                    for (int parts = (int)between(1, 6); parts > 0; --parts) {
                        if (chance(50)) putFrom(kDigits, between(1, 30));
                        else putFrom(kText, between(1, 30));
                    }
            }
            break;
        case BARSIZE_QRCODE:
            switch (below(6)) {
                case 0: putFrom(kDigits, someLength(60, 7100)); break;
                case 1: putFrom(kAlnumQr, someLength(60, 4300)); break;
                case 2: putRandomBytes(someLength(40, 2960)); break;
                case 3: putKanji(someLength(20, 1820)); break;
                default:
                    for (int parts = (int)between(1, 8); parts > 0; --parts) {
                        const uint32_t mode = below(4);
                        if (mode == 0) putFrom(kDigits, between(1, 40));
                        else if (mode == 1) putFrom(kAlnumQr, between(1, 30));
                        else if (mode == 2) putKanji(between(1, 10));
                        else putFrom(kText, between(1, 20));
                    }
            }
            break;
        default: putRandomBytes(someLength(20, 300)); break;
    }
    if (dataSize != 0 && chance(12)) { /* spoil: one byte anything */
        buffer[below((uint32_t)dataSize)] = (char)below(256);
    }
    if (chance(3)) { /* or nothing fit at all */
        dataSize = 0;
        putRandomBytes(someLength(30, 400));
    }
    memset(buffer + dataSize, 0, sizeof buffer - dataSize);
}

/* The length argument: mostly the data's own; else the same low 16 bits with
 * other high bits (positive or negative), or one of the lengths the
 * hostile-input tests send past any buffer. */
static int32_t makeLength(void) {
    static const uint32_t huge[] = {0,           65535,       65536,       65536 * 2 - 1, 65534,
                                    65533,       0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu,
                                    0xFFFF0000u};
    const uint32_t n = (uint32_t)dataSize;
    const uint32_t pick = below(100);
    if (pick < 84) return (int32_t)n;
    if (pick < 89) return (int32_t)(n + 65536u * between(1, 3));
    if (pick < 92) return (int32_t)(n + 0xFFFF0000u); /* negative, low 16 bits n */
    if (pick < 94) return (int32_t)(n + 65536u * between(0x7FFF, 0x8001));
    return (int32_t)huge[below(sizeof huge / sizeof huge[0])];
}

/* Values at and around every limit the exports check. */
static const uint32_t kBoundary[] = {
    0,     1,     2,     3,      6,      7,      8,      9,      13,         16,
    17,    30,    31,    32,     33,     40,     41,     48,     49,         50,
    51,    56,    57,    72,     73,     76,     90,     91,     141,        255,
    256,   640,   641,   7089,   7090,   65532,  65533,  65535,  65536,      65537,
    65536 + 48, 65536 + 49, 65536 + 72, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};

/* Set for about a third of the calls: their parameters go to and past
 * their limits. */
static int edgy;

/* A value in [low, high]; in an edgy call now and then a boundary value or
 * any 32 bits instead. */
static int32_t param(uint32_t low, uint32_t high) {
    const uint32_t pick = below(100);
    if (!edgy || pick < 65) return (int32_t)between(low, high);
    if (pick < 92) return (int32_t)kBoundary[below(sizeof kBoundary / sizeof kBoundary[0])];
    return (int32_t)next32();
}

/* ------------------------------------------------------------------------
 * One line per call.
 * ------------------------------------------------------------------------ */

static void printData(int32_t length, const char *data) {
    printf(" len %ld data %lu:%08lx", (long)length, (unsigned long)dataSize,
           data == NULL ? 0ul : (unsigned long)fnv1a(data, dataSize, FNV_START));
}

static const int32_t kLinearCodes[] = {BARSIZE_UPC_A,
                                       BARSIZE_UPC_E,
                                       BARSIZE_EAN13,
                                       BARSIZE_EAN8,
                                       BARSIZE_CODE39,
                                       BARSIZE_ITF,
                                       BARSIZE_CODABAR,
                                       BARSIZE_CODE93,
                                       BARSIZE_CODE128,
                                       BARSIZE_DATABAR_OMNI,
                                       BARSIZE_DATABAR_TRUNCATED,
                                       BARSIZE_DATABAR_LIMITED,
                                       BARSIZE_DATABAR_EXPANDED};
static const int32_t kOtherLinearCodes[] = {9,     BARSIZE_PDF417,         74,        79, -1,
                                            65536, 65536 + BARSIZE_CODE39, 0x7FFFFFFF};

static void linearCall(int locked) {
    const int32_t target = kLinearCodes[below(13)];
    const int32_t symbology =
        chance(94) ? target : kOtherLinearCodes[below(sizeof kOtherLinearCodes / 4)];
    const int32_t moduleWidth = param(2, 6), hriPosition = param(0, 3),
                  hriCharWidth = chance(50) ? param(0, 2) : param(6, 32), measure = param(0, 2);
    int32_t length, result;
    const char *data;
    makeData(target);
    length = makeLength();
    data = chance(2) ? NULL : buffer;
    result = locked ? CALL7(get1DBarCodeWidth, data, length, symbology, moduleWidth,
                            hriPosition, hriCharWidth, measure)
                    : CALL7(getBarCodeWidth, data, length, symbology, moduleWidth, hriPosition,
                            hriCharWidth, measure);
    printf("%lu %s sym %ld mw %ld hri %ld %ld measure %ld", currentIndex, currentExport,
           (long)symbology, (long)moduleWidth, (long)hriPosition, (long)hriCharWidth,
           (long)measure);
    printData(length, data);
    printf(" -> %ld\n", (long)result);
}

/* A 2D request: symbology, sub-type and a 16-byte parameter block whose
 * first fields are the record of that symbology. */
typedef struct Request2D {
    int32_t target; /* 48, 49 or 1000 + stacked sub-type: what the data is made for */
    int32_t symbology, subtype;
    uint16_t params[8];
} Request2D;

static uint16_t field16(uint32_t low, uint32_t high) { return (uint16_t)param(low, high); }

static void makeRequest2D(Request2D *r) {
    static const int32_t subtypes[] = {72, 73, 76};
    static const int32_t otherCodes[] = {0, 47, 50, 52, 75, -1, 65536 + 48, 65536 + 49, 65536 + 51};
    static const int32_t otherSubtypes[] = {0, 71, 74, 75, 77, -1, 65536 + 72, 65536 + 76};
    const uint32_t family = below(3);
    memset(r, 0, sizeof *r);
    for (int i = 0; i < 8; ++i) r->params[i] = (uint16_t)next32();
    if (family == 0) {
        r->target = r->symbology = BARSIZE_PDF417;
        r->params[0] = chance(50) ? 0 : field16(1, 30);               /* columns */
        r->params[1] = chance(60) ? 0 : field16(3, 90);               /* rows */
        r->params[2] = field16(1, 8);                                 /* moduleWidth */
        r->params[3] = field16(2, 8);                                 /* rowHeight */
        r->params[4] = chance(60) ? field16(48, 49) : field16(0, 50); /* ecMode */
        r->params[5] = r->params[4] == 48 ? field16(48, 56) : field16(1, 40); /* ecValue */
        r->params[6] = field16(0, 1);                                 /* options */
    } else if (family == 1) {
        r->target = r->symbology = BARSIZE_QRCODE;
        r->params[0] = chance(70) ? 50 : field16(0, 51);
        r->params[1] = field16(0, 17);
        r->params[2] = chance(60) ? field16(48, 51) : field16(0, 4);
    } else {
        r->symbology = BARSIZE_DATABAR_STACKED_2D;
        r->subtype = subtypes[below(3)];
        r->target = 1000 + r->subtype;
        r->params[0] = field16(0, 9);
        r->params[1] = chance(40) ? 0 : field16(100, 700);
    }
    if (chance(5)) r->symbology = otherCodes[below(sizeof otherCodes / 4)];
    if (chance(5)) r->subtype = otherSubtypes[below(sizeof otherSubtypes / 4)];
    else if (r->symbology != BARSIZE_DATABAR_STACKED_2D && chance(10)) r->subtype = param(0, 80);
}

static void printRecord(const SymbolImage *im) {
    printf(" image %u %u %u %u %u %u %u %u %u %u", im->width, im->height, im->bytesPerRow,
           im->rowCount, im->scaleX, im->scaleY, im->extraTopRows, im->extraBottomRows,
           im->extraWidth, im->reserved);
}

/* The caller-owned block: its size and digest; released here. */
static void printBlock(void *handle, uint32_t rasterSize) {
#if defined(_WIN32)
    HGLOBAL block = (HGLOBAL)handle;
    const UINT flags = GlobalFlags(block);
    const SIZE_T size = GlobalSize(block);
    const uint8_t *bytes;
    if (flags == GMEM_INVALID_HANDLE) contract("block %p is no global memory handle", handle);
    if ((flags & GMEM_LOCKCOUNT) != 0)
        contract("block handed over locked (%u)", (unsigned)(flags & GMEM_LOCKCOUNT));
    if (size < rasterSize)
        contract("block of %lu bytes for a raster of %lu", (unsigned long)size,
                 (unsigned long)rasterSize);
    bytes = (const uint8_t *)GlobalLock(block);
    if (bytes == NULL || bytes == (const uint8_t *)block)
        contract("GlobalLock gives %p for handle %p: not a movable block", (const void *)bytes,
                 handle);
    printf(" block %lu:%08lx", (unsigned long)size,
           bytes == NULL ? 0ul : (unsigned long)fnv1a(bytes, size, FNV_START));
    if (bytes != NULL && GlobalUnlock(block) != 0) contract("block still locked after GlobalUnlock");
    if (GlobalFree(block) != NULL)
        contract("GlobalFree failed (%lu)", (unsigned long)GetLastError());
#else
    const size_t size = barsizeBlockSize(handle);
    if (size < rasterSize)
        contract("block of %lu bytes for a raster of %lu", (unsigned long)size,
                 (unsigned long)rasterSize);
    printf(" block %lu:%08lx", (unsigned long)size,
           (unsigned long)fnv1a(barsizeBlockBytes(handle), size, FNV_START));
    barsizeBlockFree(handle);
#endif
}

static char pixelsSentinel[4];
static char handleSentinel[4];

static void twoDCall(int locked) {
    Request2D r;
    int16_t width = 0x1111, height = 0x2222, status = 0x3333;
    SymbolImage image;
    void *handle = handleSentinel;
    const int wantsBlock = locked && chance(75);
    int32_t length, result;
    const char *data;
    const void *params;
    int16_t *outWidth = &width, *outHeight = &height, *outStatus = &status;
    SymbolImage *imageArgument = &image;

    makeRequest2D(&r);
    makeData(r.target);
    length = makeLength();
    data = chance(2) ? NULL : buffer;
    params = chance(2) ? NULL : r.params;
    if (chance(1)) outWidth = NULL;
    if (chance(1)) outHeight = NULL;
    if (chance(1)) outStatus = NULL;
    if (chance(1)) imageArgument = NULL;
    memset(&image, 0xA5, sizeof image);
    image.pixels = locked ? (wantsBlock ? (void *)&handle : NULL) : (void *)pixelsSentinel;
    result = locked ? CALL9(get2DBarCodeWidth, data, length, r.symbology, r.subtype, params,
                            outWidth, outHeight, outStatus, imageArgument)
                    : CALL9(getBarCodeWidth2D, data, length, r.symbology, r.subtype, params,
                            outWidth, outHeight, outStatus, imageArgument);

    printf("%lu %s sym %ld sub %ld params", currentIndex, currentExport, (long)r.symbology,
           (long)r.subtype);
    if (params == NULL) printf(" null");
    else for (int i = 0; i < 7; ++i) printf(" %u", r.params[i]);
    printData(length, data);
    printf(" out%s%s%s%s", outWidth ? "" : " nullW", outHeight ? "" : " nullH",
           outStatus ? "" : " nullS", imageArgument ? "" : " nullI");
    printf(" -> %ld w %d h %d s %d", (long)result, width, height, status);
    printRecord(&image);
    {
        const uint32_t rasterSize = (uint32_t)image.bytesPerRow * image.rowCount;
        const void *in = locked ? (wantsBlock ? (void *)&handle : NULL) : (void *)pixelsSentinel;
        if (image.pixels == NULL) printf(" pixels null");
        else if (image.pixels == in) printf(" pixels unchanged");
        else if (result == 0)
            printf(" pixels %08lx", (unsigned long)fnv1a(image.pixels, rasterSize, FNV_START));
        else printf(" pixels changed");
        if (handle == (void *)handleSentinel) printf(" handle unchanged");
        else if (handle == NULL) printf(" handle null");
        else printBlock(handle, rasterSize);
    }
    printf("\n");
}

static void pdf417Shortcut(int height) {
    Request2D r;
    int32_t length, result, a[7];
    const char *data;
    do makeRequest2D(&r);
    while (r.target != BARSIZE_PDF417);
    makeData(BARSIZE_PDF417);
    length = makeLength();
    data = chance(2) ? NULL : buffer;
    for (int i = 0; i < 7; ++i) a[i] = chance(4) ? (int32_t)next32() : r.params[i];
    result = height ? CALL9(getPDF417Height, data, length, a[0], a[1], a[2], a[3], a[4], a[5],
                            a[6])
                    : CALL9(getPDF417Width, data, length, a[0], a[1], a[2], a[3], a[4], a[5],
                            a[6]);
    printf("%lu %s args", currentIndex, currentExport);
    for (int i = 0; i < 7; ++i) printf(" %ld", (long)a[i]);
    printData(length, data);
    printf(" -> %ld\n", (long)result);
}

static void qrShortcut(void) {
    Request2D r;
    int32_t length, result, a[3];
    const char *data;
    do makeRequest2D(&r);
    while (r.target != BARSIZE_QRCODE);
    makeData(BARSIZE_QRCODE);
    length = makeLength();
    data = chance(2) ? NULL : buffer;
    for (int i = 0; i < 3; ++i) a[i] = chance(4) ? (int32_t)next32() : r.params[i];
    result = CALL5(getQRCodeWidth, data, length, a[0], a[1], a[2]);
    printf("%lu %s args %ld %ld %ld", currentIndex, currentExport, (long)a[0], (long)a[1],
           (long)a[2]);
    printData(length, data);
    printf(" -> %ld\n", (long)result);
}

static void gs1Shortcut(int height) {
    Request2D r;
    int32_t length, result, subtype, moduleWidth, rowWidthLimit;
    const char *data;
    do makeRequest2D(&r);
    while (r.target < 1000);
    makeData(r.target);
    length = makeLength();
    data = chance(2) ? NULL : buffer;
    subtype = chance(94) ? r.subtype : param(70, 80);
    moduleWidth = chance(94) ? r.params[0] : (int32_t)next32();
    rowWidthLimit = chance(94) ? r.params[1] : (int32_t)next32();
    result = height ? CALL5(getGS1Height, data, length, subtype, moduleWidth, rowWidthLimit)
                    : CALL5(getGS1Width, data, length, subtype, moduleWidth, rowWidthLimit);
    printf("%lu %s args %ld %ld %ld", currentIndex, currentExport, (long)subtype,
           (long)moduleWidth, (long)rowWidthLimit);
    printData(length, data);
    printf(" -> %ld\n", (long)result);
}

int main(int argc, char **argv) {
    const unsigned long seed = argc > 1 ? strtoul(argv[1], NULL, 0) : 1;
    const unsigned long calls = argc > 2 ? strtoul(argv[2], NULL, 0) : 3000;
    rngState = 0x62617273697A65ull ^ (uint64_t)seed; /* "barsize" */
    printf("differential corpus: seed %lu, %lu calls\n", seed, calls);
    for (currentIndex = 0; currentIndex < calls; ++currentIndex) {
        /* Weights: the 2D exports carry most of the raster surface. */
        const uint32_t pick = below(20);
        edgy = chance(35);
        if (pick < 3) linearCall(0);
        else if (pick < 6) linearCall(1);
        else if (pick < 10) twoDCall(0);
        else if (pick < 14) twoDCall(1);
        else if (pick < 15) pdf417Shortcut(0);
        else if (pick < 16) pdf417Shortcut(1);
        else if (pick < 18) qrShortcut();
        else if (pick < 19) gs1Shortcut(0);
        else gs1Shortcut(1);
    }
    printf("%lu calls, %lu contract failures\n", callCount, contractFailures);
    return contractFailures == 0 ? 0 : 1;
}
