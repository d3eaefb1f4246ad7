/* The C library's own answers, for the bindings' tests to compare with.
 *
 *   binding_answers layout        sizes and offsets of the records, one per line
 *   binding_answers cases FILE    one line of answers per case of FILE (cases.tsv)
 *
 * A case's answer line: for "linear" the result of get1DBarCodeWidth; for the
 * 2D kinds the result of get2DBarCodeWidth, width, height, status, the image
 * record's ten numbers, the size of the caller-owned block and the FNV-1a
 * hash of its bytes (8 hex digits), or only result and status if refused. */
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "barsize.h"

#define FIELD(record, field) \
    printf("%s.%s %u\n", #record, #field, (unsigned)offsetof(record, field))

static void printLayout(void) {
    printf("Pdf417Params %u\n", (unsigned)sizeof(Pdf417Params));
    printf("QrParams %u\n", (unsigned)sizeof(QrParams));
    printf("StackedParams %u\n", (unsigned)sizeof(StackedParams));
    printf("SymbolImage %u\n", (unsigned)sizeof(SymbolImage));
    FIELD(SymbolImage, scaleY);
    FIELD(SymbolImage, pixels);
    FIELD(SymbolImage, extraTopRows);
    FIELD(SymbolImage, extraBottomRows);
    FIELD(SymbolImage, extraWidth);
    FIELD(SymbolImage, reserved);
}

/* Case data: "\xNN" is a byte, "\\" a backslash; "@N:TEXT" is TEXT N times.
 * Returns the length, or -1 if it would not fit. */
static long caseData(const char *field, char *out, size_t room) {
    char text[1024];
    size_t n = 0;
    long repeat = 1;
    if (field[0] == '@') {
        char *colon = NULL;
        repeat = strtol(field + 1, &colon, 10);
        if (colon == NULL || *colon != ':') return -1;
        field = colon + 1;
    }
    for (const char *p = field; *p != '\0' && n < sizeof text; ++p) {
        if (p[0] == '\\' && p[1] == 'x' && p[2] != '\0' && p[3] != '\0') {
            char hex[3] = {p[2], p[3], 0};
            text[n++] = (char)strtol(hex, NULL, 16);
            p += 3;
        } else if (p[0] == '\\' && p[1] == '\\') {
            text[n++] = '\\';
            ++p;
        } else {
            text[n++] = *p;
        }
    }
    if (repeat < 0 || (size_t)repeat * n > room) return -1;
    for (long r = 0; r < repeat; ++r) memcpy(out + (size_t)r * n, text, n);
    return (long)((size_t)repeat * n);
}

static unsigned fnv1a(const uint8_t *bytes, size_t size) {
    unsigned hash = 2166136261u;
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 16777619u;
    return hash;
}

static int answer2D(const char *data, int32_t length, int32_t symbology, int32_t subtype,
                    const void *params) {
    int16_t width = 0, height = 0, status = 0;
    void *block = NULL;
    SymbolImage image;
    memset(&image, 0, sizeof image);
    image.pixels = &block;
    const int32_t result = get2DBarCodeWidth(data, length, symbology, subtype, params, &width,
                                             &height, &status, &image);
    if (result != 0) {
        printf("%d %d\n", result, status);
        barsizeBlockFree(block);
        return 0;
    }
    const size_t size = barsizeBlockSize(block);
    printf("%d %d %d %d %u %u %u %u %u %u %u %u %u %u %08x\n", result, width, height, status,
           image.width, image.height, image.bytesPerRow, image.rowCount, image.scaleX,
           image.scaleY, image.extraTopRows, image.extraBottomRows, image.extraWidth,
           (unsigned)size, fnv1a(barsizeBlockBytes(block), size));
    barsizeBlockFree(block);
    return 0;
}

static int answerCase(char *line) {
    char *fields[4] = {0};
    int count = 0;
    for (char *p = line; count < 4; ++count) {
        fields[count] = p;
        p = strchr(p, '\t');
        if (p == NULL) { ++count; break; }
        *p++ = '\0';
    }
    if (count < 3) return 1;
    static char data[70000];
    const long length = caseData(fields[1], data, sizeof data);
    if (length < 0) return 1;
    long a[8] = {0};
    const int got = sscanf(fields[2], "%ld %ld %ld %ld %ld %ld %ld", &a[0], &a[1], &a[2], &a[3],
                           &a[4], &a[5], &a[6]);
    const char *kind = fields[0];
    if (strcmp(kind, "linear") == 0 && got == 5) {
        printf("%d\n", get1DBarCodeWidth(data, (int32_t)length, (int32_t)a[0], (int32_t)a[1],
                                         (int32_t)a[2], (int32_t)a[3], (int32_t)a[4]));
        return 0;
    }
    if (strcmp(kind, "qr") == 0 && got == 3) {
        const QrParams p = {(uint16_t)a[0], (uint16_t)a[1], (uint16_t)a[2]};
        return answer2D(data, (int32_t)length, BARSIZE_QRCODE, 0, &p);
    }
    if (strcmp(kind, "pdf417") == 0 && got == 7) {
        const Pdf417Params p = {(uint16_t)a[0], (uint16_t)a[1], (uint16_t)a[2], (uint16_t)a[3],
                                (uint16_t)a[4], (uint16_t)a[5], (uint16_t)a[6]};
        return answer2D(data, (int32_t)length, BARSIZE_PDF417, 0, &p);
    }
    if (strcmp(kind, "stacked") == 0 && got == 3) {
        const StackedParams p = {(uint16_t)a[1], (uint16_t)a[2]};
        return answer2D(data, (int32_t)length, BARSIZE_DATABAR_STACKED_2D, (int32_t)a[0], &p);
    }
    return 1;
}

int main(int argc, char **argv) {
    if (argc == 2 && strcmp(argv[1], "layout") == 0) {
        printLayout();
        return 0;
    }
    if (argc != 3 || strcmp(argv[1], "cases") != 0) {
        fputs("usage: binding_answers layout | cases FILE\n", stderr);
        return 2;
    }
    FILE *in = fopen(argv[2], "r");
    if (in == NULL) {
        perror(argv[2]);
        return 2;
    }
    char line[2048];
    int lineNumber = 0;
    while (fgets(line, sizeof line, in) != NULL) {
        ++lineNumber;
        line[strcspn(line, "\r\n")] = '\0';
        if (line[0] == '#' || line[0] == '\0') continue;
        if (answerCase(line) != 0) {
            fprintf(stderr, "%s:%d: not a case\n", argv[2], lineNumber);
            return 2;
        }
    }
    fclose(in);
    return 0;
}
