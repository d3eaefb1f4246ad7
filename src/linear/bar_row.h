// The bar row: linear encoders append bars and spaces left to right; the row
// counts the width in dots and, when asked to, paints the bars into a
// one-row bit image. A width-only row just counts.
#pragma once

#include <cstdint>

namespace barsize::linear {

// Widest row painted: 255 Code 128 characters with a code-set change before
// each, at 6 dots per module, stay well inside this.
constexpr int32_t kBarRowMaxDots = 65536;

struct BarRow {
    int32_t moduleDots;               // narrow element / module width in dots
    int32_t position;                  // dots appended so far
    bool paint;                        // paint the bars, or only count the dots
    int32_t paintedDots;               // extent of the last painted symbol
    uint8_t bits[kBarRowMaxDots / 8];  // 1 = bar, most significant bit leftmost
};

// What a successful linear measurement drew, for tools that show it.
struct LinearResult {
    const uint8_t *bars;  // the bar row's bits
    int32_t barDots;      // dots drawn
};

// The linear family's workspace: the row every encoder draws into.
struct LinearWorkspace {
    BarRow barRow;
    LinearResult result;  // the result record, set on success
};

// Starts the row for a new symbol, painting or only counting; a painting row
// is cleared first. The dispatcher does it before every encoder.
void resetBarRow(BarRow &barRow, int32_t moduleDots, bool paint);

// Records how far a painting row reached, for the next reset to clear.
void finishBarRow(BarRow &barRow);

// Wide element: 2.5 modules rounded half up.
inline int32_t wideWidth(int32_t moduleDots) { return (5 * moduleDots + 1) / 2; }

// The painting halves of appendElements and appendModules.
int32_t paintElements(BarRow &barRow, uint16_t pattern, int n);
int32_t paintModules(BarRow &barRow, uint16_t pattern, int n);

// Set bits of a pattern word.
inline int32_t countBits(uint32_t bits) {
    int32_t count = 0;
    for (; bits != 0; bits &= bits - 1) ++count;
    return count;
}

// n elements (n <= 16), wide where the pattern bit is 1 (bit 15 first);
// even elements are bars, odd ones spaces. A counting row only adds up the
// widths, here, where the encoders can inline it.
inline int32_t appendElements(BarRow &barRow, uint16_t pattern, int n) {
    if (barRow.paint) return paintElements(barRow, pattern, n);
    if (n > 16) n = 16;
    if (n < 1) return barRow.position;
    const int32_t narrow = barRow.moduleDots;
    const int32_t wides = countBits(static_cast<uint32_t>(pattern) >> (16 - n));
    barRow.position += n * narrow + wides * (wideWidth(narrow) - narrow);
    return barRow.position;
}

// n modules (n <= 16) of one module width each, a bar where the pattern bit
// is 1 (bit 15 first).
inline int32_t appendModules(BarRow &barRow, uint16_t pattern, int n) {
    if (barRow.paint) return paintModules(barRow, pattern, n);
    if (n > 16) n = 16;
    if (n >= 1) barRow.position += n * barRow.moduleDots;
    return barRow.position;
}

// The same from an 8-bit pattern word (bit 7 first, n <= 8).
inline int32_t appendModules8(BarRow &barRow, uint8_t pattern, int n) {
    return appendModules(barRow, static_cast<uint16_t>(pattern << 8), n);
}

// ITF: five bars from the first digit's pattern interleaved with five spaces
// from the second's (bits 7 to 3, wide where 1).
int32_t appendDigitPair(BarRow &barRow, uint8_t first, uint8_t second);

// Whether the dot at x (0-based) is painted as a bar.
inline bool barRowDot(const BarRow &row, int32_t x) {
    return row.paint && x >= 0 && x < row.position && x < kBarRowMaxDots &&
           ((row.bits[x >> 3] >> (7 - (x & 7))) & 1) != 0;
}

}  // namespace barsize::linear
