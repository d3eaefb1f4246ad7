/* Runs a corpus of library calls read from stdin and prints one line per
 * call: the answers and a digest of every raster. The browser build runs the
 * same corpus (tests/web/wasm_calls.mjs); the two outputs must be equal.
 *
 * Input, one call per line, tab separated:
 *   id  export  data  length  arguments...
 * data is hex, or "-" for a null pointer; the buffer holds the data followed
 * by PAD zero bytes, so a length beyond the data reads zeros, never past it.
 * Exports: w w1 (getBarCodeWidth, get1DBarCodeWidth; 5 arguments),
 *   d2 d2l (getBarCodeWidth2D, get2DBarCodeWidth with a handle variable;
 *   symbology subtype nullMask record words... where nullMask 1 2 4 8 16
 *   passes null for outWidth outHeight outStatus image params),
 *   pw ph (PDF417 shortcuts, 7), qw (3), gw gh (GS1 shortcuts, 3). */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "barsize.h"

#define PAD 65552

static uint64_t fnv1a(const uint8_t *bytes, size_t n) {
    uint64_t h = 14695981039346656037ull;
    for (size_t i = 0; i < n; ++i) {
        h ^= bytes[i];
        h *= 1099511628211ull;
    }
    return h;
}

static int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

/* Splits line at tabs in place. */
static int splitFields(char *line, char **fields, int most) {
    int n = 0;
    char *p = line;
    while (n < most) {
        fields[n++] = p;
        char *tab = strchr(p, '\t');
        if (tab == NULL) break;
        *tab = '\0';
        p = tab + 1;
    }
    return n;
}

static void run2D(const char *id, const char *data, int32_t length, int locked, char **args, int nargs) {
    const int32_t symbology = (int32_t)strtol(args[0], NULL, 10);
    const int32_t subtype = (int32_t)strtol(args[1], NULL, 10);
    const int nullMask = (int)strtol(args[2], NULL, 10);
    uint16_t words[7] = {0};
    for (int i = 3; i < nargs && i < 10; ++i) words[i - 3] = (uint16_t)strtoul(args[i], NULL, 10);
    int16_t width = 0, height = 0, status = 0;
    SymbolImage image;
    memset(&image, 0, sizeof image);
    void *handle = NULL;
    if (locked) image.pixels = &handle;
    const int32_t result = (locked ? get2DBarCodeWidth : getBarCodeWidth2D)(
        data, length, symbology, subtype, (nullMask & 16) ? NULL : words,
        (nullMask & 1) ? NULL : &width, (nullMask & 2) ? NULL : &height,
        (nullMask & 4) ? NULL : &status, (nullMask & 8) ? NULL : &image);
    printf("%s\t%d\t%d\t%d\t%d\t%u %u %u %u %u %u %u %u %u %u", id, result, width, height, status,
           image.width, image.height, image.bytesPerRow, image.rowCount, image.scaleX, image.scaleY,
           image.extraTopRows, image.extraBottomRows, image.extraWidth, image.reserved);
    if (result == 0 && !locked && !(nullMask & 8))
        printf("\t%016llx", (unsigned long long)fnv1a((const uint8_t *)image.pixels,
                                                     (size_t)image.bytesPerRow * image.rowCount));
    else
        printf("\t-");
    if (locked && handle != NULL) {
        printf("\t%zu:%016llx", barsizeBlockSize(handle),
               (unsigned long long)fnv1a(barsizeBlockBytes(handle), barsizeBlockSize(handle)));
        barsizeBlockFree(handle);
    } else {
        printf("\t-");
    }
    printf("\n");
}

int main(void) {
    size_t capacity = 1 << 20;
    char *line = malloc(capacity);
    if (line == NULL) return 2;
    while (fgets(line, (int)capacity, stdin) != NULL) {
        size_t n = strlen(line);
        while (n == capacity - 1 && line[n - 1] != '\n') {
            capacity *= 2;
            line = realloc(line, capacity);
            if (line == NULL) return 2;
            if (fgets(line + n, (int)(capacity - n), stdin) == NULL) break;
            n += strlen(line + n);
        }
        if (n > 0 && line[n - 1] == '\n') line[--n] = '\0';
        if (n == 0) continue;
        char *f[16];
        const int nf = splitFields(line, f, 16);
        if (nf < 4) return 2;
        const char *id = f[0], *fn = f[1], *hex = f[2];
        const int32_t length = (int32_t)strtoll(f[3], NULL, 10);
        char *buffer = NULL;
        if (strcmp(hex, "-") != 0) {
            const size_t bytes = strlen(hex) / 2;
            buffer = calloc(bytes + PAD, 1);
            if (buffer == NULL) return 2;
            for (size_t i = 0; i < bytes; ++i)
                buffer[i] = (char)(hexValue(hex[2 * i]) * 16 + hexValue(hex[2 * i + 1]));
        }
        int32_t a[9] = {0};
        for (int i = 4; i < nf && i - 4 < 9; ++i) a[i - 4] = (int32_t)strtoll(f[i], NULL, 10);
        if (strcmp(fn, "w") == 0 || strcmp(fn, "w1") == 0) {
            const int32_t r = (fn[1] ? get1DBarCodeWidth : getBarCodeWidth)(buffer, length, a[0], a[1], a[2], a[3], a[4]);
            printf("%s\t%d\n", id, r);
        } else if (strcmp(fn, "d2") == 0 || strcmp(fn, "d2l") == 0) {
            run2D(id, buffer, length, fn[2] == 'l', f + 4, nf - 4);
        } else if (strcmp(fn, "pw") == 0 || strcmp(fn, "ph") == 0) {
            const int32_t r = (fn[1] == 'w' ? getPDF417Width : getPDF417Height)(buffer, length, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
            printf("%s\t%d\n", id, r);
        } else if (strcmp(fn, "qw") == 0) {
            printf("%s\t%d\n", id, getQRCodeWidth(buffer, length, a[0], a[1], a[2]));
        } else if (strcmp(fn, "gw") == 0 || strcmp(fn, "gh") == 0) {
            const int32_t r = (fn[1] == 'w' ? getGS1Width : getGS1Height)(buffer, length, a[0], a[1], a[2]);
            printf("%s\t%d\n", id, r);
        } else {
            return 2;
        }
        free(buffer);
    }
    free(line);
    return 0;
}
