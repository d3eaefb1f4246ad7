// Writing dots into rows of the raster format every encoder produces: one
// bit per dot, 1 = dark, the most significant bit of a byte leftmost.
#pragma once

#include <cstdint>
#include <cstring>

#include "common/limits.h"
#include "common/word_bytes.h"

namespace barsize::common {

// Bits of a byte from dot `bit` (0 = leftmost) for `take` dots.
inline uint8_t dotMask(uint32_t bit, uint32_t take) {
    return static_cast<uint8_t>((0xFFu >> bit) & ~(0xFFu >> (bit + take)));
}

// Darkens dots [start, end) of a row, a byte at a time.
inline void darkenDots(uint8_t *row, uint32_t start, uint32_t end) {
    for (uint32_t x = start; x < end;) {
        const uint32_t bit = x & 7;
        const uint32_t take = end - x < 8 - bit ? end - x : 8 - bit;
        row[x >> 3] = static_cast<uint8_t>(row[x >> 3] | dotMask(bit, take));
        x += take;
    }
}

// ORs a word of dots (the first dot in bit 63, at most 56 of them) into a
// row from dot x; the caller keeps the eight bytes from x / 8 inside the row.
inline void orDotWord(uint8_t *row, uint32_t x, uint64_t dots) {
    const uint64_t shifted = dots >> (x & 7);
    uint8_t *out = row + (x >> 3);
    storeBigEndian(out, loadBigEndian(out) | shifted);
}

// Eight modules (a byte, first module in bit 7) drawn at w dots per module,
// the first dot in bit 63; for w = 1 to kMaxModuleDots (eight modules of 8
// dots fill the word).
struct ExpandedModules {
    uint64_t dots[kMaxModuleDots + 1][256];
};

// The widest module whose eight modules still fit in a word moved right by
// up to 7 dots (orDotWord): 56 dots.
constexpr int kMaxShiftedModuleWidth = 7;

constexpr ExpandedModules makeExpandedModules() {
    ExpandedModules t{};
    for (int w = 1; w <= kMaxModuleDots; ++w)
        for (int byte = 0; byte < 256; ++byte) {
            uint64_t v = 0;
            for (int m = 0; m < 8; ++m)
                if ((byte >> (7 - m)) & 1)
                    for (int d = 0; d < w; ++d) v |= uint64_t{1} << (63 - (m * w + d));
            t.dots[w][byte] = v;
        }
    return t;
}

inline constexpr ExpandedModules kExpandedModules = makeExpandedModules();

// How many of `lines` equal lines to store one by one before repeatLines
// copies them into the rest: at most 34, and as few as take the fewest
// copies. A few more lines stored cost less than a copy: a row of 66 lines
// is 33 stored and one copy rather than 17 and two (measured: 17 or 24 at
// most were slower for the stacked DataBar rows, and so was 68).
inline int64_t linesStoredBeforeCopies(int64_t lines) {
    constexpr int64_t kMostStored = 34;
    if (lines <= kMostStored) return lines;
    int32_t doublings = 0;
    while ((kMostStored << doublings) < lines) ++doublings;
    return (lines + (int64_t{1} << doublings) - 1) >> doublings;
}

// Copies the first `done` (at least one) of a block's equal lines at `first`
// until there are `lines`, each copy doubling what is there: a few large
// copies instead of one per line.
inline void repeatLines(uint8_t *first, int64_t done, int64_t lines, int32_t bytes) {
    while (done < lines) {
        const int64_t copy = done < lines - done ? done : lines - done;
        std::memcpy(first + done * bytes, first, static_cast<size_t>(copy * bytes));
        done += copy;
    }
}

}  // namespace barsize::common
