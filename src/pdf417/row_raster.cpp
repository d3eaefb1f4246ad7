#include "pdf417/row_raster.h"

#include <cstring>

#include "common/raster_bits.h"
#include "common/word_bytes.h"
#include "pdf417/codeword_patterns.h"
#include "pdf417/layout.h"
#include "pdf417/raster_page.h"

namespace barsize::pdf417 {

namespace {

// The start pattern and the first 17 modules of the stop pattern, first
// module in bit 16, 1 = bar (widths 8 1 1 1 1 1 1 3 and 7 1 1 3 1 1 1 2 1).
// The stop ends with a one-module bar, which alone closes a truncated symbol.
constexpr uint32_t kStartModules = 0x1FEA8;
constexpr uint32_t kStopModules = 0x1FD14;

uint16_t rowHeightDotsOf(const Pdf417Layout &layout, uint16_t moduleDots) {
    const uint32_t dots = static_cast<uint32_t>(moduleDots) * layout.rowHeight;
    return static_cast<uint16_t>(dots < 1 ? 1 : dots);
}

// Writes a line left to right, a whole 64-bit word of dots at a time, so
// every byte is written once.
struct LineWriter {
    uint8_t *out;   // where the next word goes
    uint64_t word;  // pending dots, the first in bit 63
    uint32_t used;  // pending dots, below 64
};

// Appends n dots (1 to 64), the first in bit 63 of `dots`, the bits below
// the last clear.
inline void put(LineWriter &w, uint64_t dots, uint32_t n) {
    w.word |= dots >> w.used;
    const uint32_t total = w.used + n;
    if (total < 64) {
        w.used = total;
        return;
    }
    common::storeBigEndian(w.out, w.word);
    w.out += 8;
    w.word = w.used == 0 ? 0 : dots << (64 - w.used);
    w.used = total - 64;
}

// Writes the bytes of the pending dots, the last one padded with light dots.
void finish(LineWriter &w) {
    for (uint32_t i = 0; i * 8 < w.used; ++i)
        w.out[i] = static_cast<uint8_t>(w.word >> (56 - 8 * i));
}

// Eight modules (first in bit 7) at W dots each, the first dot in bit 63.
template <uint32_t W>
uint64_t eightModules(uint32_t byte) {
    return common::kExpandedModules.dots[W][byte];
}

// Seventeen modules (first in bit 16) at W dots each: one word up to three
// dots per module, else the first eight, the next eight and the last.
template <uint32_t W>
inline void putSeventeen(LineWriter &w, uint32_t modules) {
    if constexpr (W == 1) {
        put(w, static_cast<uint64_t>(modules) << 47, 17);
    } else {
        const uint64_t high = eightModules<W>(modules >> 9);
        const uint64_t middle = eightModules<W>((modules >> 1) & 0xFF);
        const uint64_t last = (modules & 1u) != 0 ? ~uint64_t{0} << (64 - W) : 0;
        if constexpr (17 * W <= 64) {
            put(w, high | middle >> (8 * W) | last >> (16 * W), 17 * W);
        } else {
            put(w, high, 8 * W);
            put(w, middle, 8 * W);
            put(w, last, W);
        }
    }
}

// One row of the symbol into `line`: start, the row's codewords in their
// cluster, stop.
template <uint32_t W>
void drawRow(uint8_t *line, const uint16_t *entries, uint16_t count, uint32_t cluster,
             bool standard) {
    LineWriter w = {line, 0, 0};
    putSeventeen<W>(w, kStartModules);
    const uint16_t *patterns = kCodewordPatterns[cluster];
    // Module 1 of a symbol character is a bar. Every codeword is below 929;
    // the test only keeps the read inside the table.
    for (uint16_t i = 0; i < count; ++i) {
        const uint16_t codeword = entries[i] < 929 ? entries[i] : 0;
        putSeventeen<W>(w, 0x10000u | patterns[codeword]);
    }
    if (standard) putSeventeen<W>(w, kStopModules);
    put(w, ~uint64_t{0} << (64 - W), W);
    finish(w);
}

using RowDrawer = void (*)(uint8_t *, const uint16_t *, uint16_t, uint32_t, bool);

constexpr RowDrawer kRowDrawers[kMaxModuleDots + 1] = {nullptr,    drawRow<1>, drawRow<2>,
                                                              drawRow<3>, drawRow<4>, drawRow<5>,
                                                              drawRow<6>, drawRow<7>, drawRow<8>};

}  // namespace

uint32_t symbolWidthDots(const Pdf417Layout &layout, uint16_t moduleDots) {
    return static_cast<uint32_t>(symbolWidthModules(layout.symbolType, layout.dataColumns)) *
           moduleDots;
}

uint32_t symbolHeightDots(const Pdf417Layout &layout, uint16_t moduleDots) {
    return static_cast<uint32_t>(rowHeightDotsOf(layout, moduleDots)) * layout.symbolRows;
}

bool renderSymbol(const Pdf417Layout &layout, uint16_t moduleDots, RasterPage &page) {
    clearRows(page);
    if (moduleDots < 1 || moduleDots > kMaxModuleDots) return false;
    // A row writes exactly the symbol's width, so its line stays in its place.
    const bool standard = layout.symbolType != Truncated;
    const uint16_t count = layout.columnsWithIndicators;
    if (count != layout.dataColumns + (standard ? 2 : 1)) return false;
    const uint32_t lineBytes = (symbolWidthDots(layout, moduleDots) + 7) / 8;
    const uint32_t rowLines = rowHeightDotsOf(layout, moduleDots);
    uint8_t *block =
        reserveRows(page, static_cast<uint16_t>(lineBytes), rowLines * layout.symbolRows);
    if (block == nullptr) return false;
    const RowDrawer draw = kRowDrawers[moduleDots];
    for (uint32_t row = 0; row < layout.symbolRows; ++row) {
        draw(block, layout.matrix + row * count, count, row % 3, standard);
        common::repeatLines(block, 1, rowLines, static_cast<int32_t>(lineBytes));
        block += lineBytes * rowLines;
    }
    return true;
}

}  // namespace barsize::pdf417
