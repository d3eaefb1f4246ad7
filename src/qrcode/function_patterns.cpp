// Finder, separator, timing, alignment, version information and the
// reserved format areas; Model 1's corner block and extension patterns.
#include "qrcode/function_patterns.h"

namespace barsize::qrcode {

namespace {

// ORs a field of up to 32 bits into a row from `column` on, the leftmost
// column in bit count - 1 of `bits`; the field lies inside the row's words.
inline void orField(uint64_t *row, int column, int count, uint64_t bits) {
    const int word = column >> 6;
    // The field's lowest bit in the word pair (word, word + 1), from bit 127 down.
    const int shift = 128 - (column & 63) - count;
    if (shift >= 64) {
        row[word] |= bits << (shift - 64);
    } else {
        row[word] |= bits >> (64 - shift);
        row[word + 1] |= bits << shift;
    }
}

// Up to 32 function modules of one row from `column` on, dark where `dark`
// has a 1 (the leftmost column in bit count - 1); modules outside the symbol
// are skipped.
void setFunctionRow(const QrMatrix &matrix, int row, int column, int count, uint32_t dark) {
    const int n = matrix.moduleCount;
    if (row < 0 || row >= n) return;
    if (column < 0) {
        count += column;
        column = 0;
    }
    if (column + count > n) {
        dark >>= column + count - n;
        count = n - column;
    }
    if (count <= 0) return;
    uint64_t field[kPlaneWords] = {};
    orField(field, column, count, (uint64_t{1} << count) - 1);
    uint64_t value[kPlaneWords] = {};
    orField(value, column, count, dark & ((uint64_t{1} << count) - 1));
    for (int w = 0; w < kPlaneWords; ++w) {
        matrix.dataAreaPlane[row][w] &= ~field[w];
        matrix.darkPlane[row][w] = (matrix.darkPlane[row][w] & ~field[w]) | value[w];
    }
}

// A finder pattern's rows, seven modules each.
constexpr uint8_t kFinderRows[7] = {0x7F, 0x41, 0x5D, 0x5D, 0x5D, 0x41, 0x7F};

// A 5 x 5 alignment pattern's rows: dark outer ring, light ring, dark centre.
constexpr uint8_t kAlignmentRows[5] = {0x1F, 0x11, 0x15, 0x11, 0x1F};

// ORs the modules of columns first to last into a row.
void columnRange(uint64_t *field, int first, int last) {
    for (int w = 0; w < kPlaneWords; ++w) {
        const int from = first - 64 * w, to = last - 64 * w;
        if (to < 0 || from > 63) continue;
        field[w] |=
            (~uint64_t{0} >> (from < 0 ? 0 : from)) & (~uint64_t{0} << (63 - (to > 63 ? 63 : to)));
    }
}

// Every alignment pattern but the three on the finders: the patterns of one
// centre row share their five rows, drawn as whole words.
void drawAlignmentPatterns(const QrMatrix &matrix, int n) {
    const uint8_t *centres = kAlignmentCentres[matrix.versionIndex];
    // The five rows of a pattern at every centre column; the row of light
    // rings and the centre row.
    uint64_t field[kPlaneWords] = {}, ring[kPlaneWords] = {}, centre[kPlaneWords] = {};
    int count = 0;
    for (; count < kMaxAlignmentCentres && centres[count] != 0; ++count) {
        const int c = centres[count];
        orField(field, c - 2, 5, kAlignmentRows[0]);
        orField(ring, c - 2, 5, kAlignmentRows[1]);
        orField(centre, c - 2, 5, kAlignmentRows[2]);
    }
    if (count == 0) return;
    // The columns of the patterns at columns 6 and n - 7, left out beside
    // the finders.
    uint64_t atLeft[kPlaneWords] = {}, atRight[kPlaneWords] = {};
    columnRange(atLeft, 4, 8);
    columnRange(atRight, n - 9, n - 5);
    for (int i = 0; i < count; ++i) {
        const int r = centres[i];
        uint64_t keep[kPlaneWords];
        for (int w = 0; w < kPlaneWords; ++w) {
            keep[w] = field[w];
            if (r == 6) keep[w] &= ~(atLeft[w] | atRight[w]);
            if (r == n - 7) keep[w] &= ~atLeft[w];
        }
        for (int k = 0; k < 5; ++k) {
            const uint64_t *rowDark = k == 0 || k == 4 ? field : k == 2 ? centre : ring;
            uint64_t *area = matrix.dataAreaPlane[r - 2 + k];
            uint64_t *dark = matrix.darkPlane[r - 2 + k];
            for (int w = 0; w < kPlaneWords; ++w) {
                area[w] &= ~keep[w];
                dark[w] = (dark[w] & ~keep[w]) | (rowDark[w] & keep[w]);
            }
        }
    }
}

// Version information: bit i at (i / 3, n - 11 + i % 3) and its mirror.
// Rows 0-5 there and columns 0-5 of rows n - 11 to n - 9 are light data
// modules until now: the bits are cleared from the data area and ORed in.
void drawVersionInformation(const QrMatrix &matrix, int n) {
    if (matrix.versionIndex < 6) return;
    const uint32_t word = kVersionInformation[matrix.versionIndex - 6];
    uint64_t field[kPlaneWords] = {};
    orField(field, n - 11, 3, 0x7);
    for (int r = 0; r < 6; ++r) {
        const uint32_t bits = ((word >> (3 * r)) & 1) << 2 | ((word >> (3 * r + 1)) & 1) << 1 |
                              ((word >> (3 * r + 2)) & 1);
        orField(matrix.darkPlane[r], n - 11, 3, bits);
        for (int w = 0; w < kPlaneWords; ++w) matrix.dataAreaPlane[r][w] &= ~field[w];
    }
    constexpr uint64_t kColumns0To5 = uint64_t{0x3F} << 58;
    for (int k = 0; k < 3; ++k) {
        uint64_t bits = 0;
        for (int c = 0; c < 6; ++c) bits |= uint64_t{(word >> (3 * c + k)) & 1} << (63 - c);
        matrix.darkPlane[n - 11 + k][0] |= bits;
        matrix.dataAreaPlane[n - 11 + k][0] &= ~kColumns0To5;
    }
}

// Model 1: the corner block and the extension patterns leave the data area;
// the placement writes their dark modules.
void reserveModel1Areas(const QrMatrix &matrix, int n) {
    setFunctionRow(matrix, n - 2, n - 2, 2, 0x0);
    setFunctionRow(matrix, n - 1, n - 2, 2, 0x1);
    uint64_t edge[kPlaneWords] = {};
    columnRange(edge, n - 2, n - 1);
    for (int p = n - 9; p > 12; p -= 8) {
        uint64_t band[kPlaneWords] = {};
        columnRange(band, p - 3, p);
        for (int i = p - 3; i <= p; ++i)
            for (int w = 0; w < kPlaneWords; ++w) matrix.dataAreaPlane[i][w] &= ~edge[w];
        for (int k = n - 2; k < n; ++k)
            for (int w = 0; w < kPlaneWords; ++w) matrix.dataAreaPlane[k][w] &= ~band[w];
    }
}

}  // namespace

// Rows 0-8 and the last eight hold the finders with their separators and
// the format areas in columns 0-8 (and the last eight columns at the top);
// row and column 6 hold the timing patterns; (n - 8, 8) is always dark.
// Every row is written whole.
void drawFunctionPatterns(const QrMatrix &matrix) {
    const int n = matrix.moduleCount;
    uint64_t symbol[kPlaneWords] = {}, right[kPlaneWords] = {}, timing[kPlaneWords] = {};
    columnRange(symbol, 0, n - 1);
    columnRange(right, n - 8, n - 1);
    columnRange(timing, 8, n - 9);
    constexpr uint64_t kLeftCorner = ~uint64_t{0} << 55;  // columns 0-8
    // Column 0 is bit 63 and 64 is even: even columns are the bits 63, 61, ...
    constexpr uint64_t kEvenColumns = 0xAAAAAAAAAAAAAAAAull;
    const uint64_t column6 = columnBit(6);
    static_assert(kPlaneWords == 3, "a row is three words");
    const uint64_t top[kPlaneWords] = {symbol[0] & ~right[0] & ~kLeftCorner, symbol[1] & ~right[1],
                                       symbol[2] & ~right[2]};
    for (int r = 0; r <= 8; ++r) {
        uint64_t *dark = matrix.darkPlane[r];
        uint64_t *area = matrix.dataAreaPlane[r];
        dark[0] = dark[1] = dark[2] = 0;
        area[0] = top[0];
        area[1] = top[1];
        area[2] = top[2];
    }
    for (int r = 0; r <= 6; ++r) {
        matrix.darkPlane[r][0] = uint64_t{kFinderRows[r]} << 57;
        orField(matrix.darkPlane[r], n - 7, 7, kFinderRows[r]);
    }
    for (int w = 0; w < kPlaneWords; ++w) {
        matrix.darkPlane[6][w] |= timing[w] & kEvenColumns;
        matrix.dataAreaPlane[6][w] = 0;
    }
    matrix.darkPlane[8][0] |= column6;
    for (int r = 9; r < n - 8; ++r) {
        uint64_t *dark = matrix.darkPlane[r];
        uint64_t *area = matrix.dataAreaPlane[r];
        dark[0] = r % 2 == 0 ? column6 : 0;
        dark[1] = dark[2] = 0;
        area[0] = symbol[0] & ~column6;
        area[1] = symbol[1];
        area[2] = symbol[2];
    }
    for (int r = n - 8; r < n; ++r) {
        uint64_t *dark = matrix.darkPlane[r];
        uint64_t *area = matrix.dataAreaPlane[r];
        dark[0] = r > n - 8 ? uint64_t{kFinderRows[r - (n - 7)]} << 57 : 0;
        dark[1] = dark[2] = 0;
        area[0] = symbol[0] & ~kLeftCorner;
        area[1] = symbol[1];
        area[2] = symbol[2];
    }
    matrix.darkPlane[n - 8][0] |= columnBit(8);
    if (matrix.model == Model2) {
        drawAlignmentPatterns(matrix, n);
        drawVersionInformation(matrix, n);
    } else {
        reserveModel1Areas(matrix, n);
    }
}

}  // namespace barsize::qrcode
