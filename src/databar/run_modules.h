// A character's or a finder's modules from its element widths, for the
// module tables built at compile time.
#pragma once

#include <cstdint>

namespace barsize::databar {

// Elements alternating from light, widths in the order given, as the low
// bits of a word (the first module the highest), set where dark.
constexpr uint32_t runModules(const int32_t *widths, int32_t count) {
    uint32_t bits = 0;
    for (int32_t k = 0; k < count; ++k)
        bits = bits << widths[k] | (k % 2 == 1 ? (uint32_t{1} << widths[k]) - 1 : 0);
    return bits;
}

// A character's modules (runModules) from its two four-element sets in the
// set tables' spread form (a width every 16 bits, set_patterns.h): the
// first set's widths at the character's even elements, the second's at its
// odd ones.
constexpr uint32_t setPairModules(uint64_t firstSet, uint64_t secondSet) {
    int32_t widths[8] = {};
    for (int32_t i = 0; i < 4; ++i) {
        widths[2 * i] = static_cast<int32_t>(firstSet >> 16 * i & 0xFF);
        widths[2 * i + 1] = static_cast<int32_t>(secondSet >> 16 * i & 0xFF);
    }
    return runModules(widths, 8);
}

// A finder's modules, in the Omnidirectional and the Expanded types alike.
constexpr int32_t kFinderModules = 15;

// The low `n` bits in the opposite order.
constexpr uint32_t reversedBits(uint32_t bits, int32_t n) {
    uint32_t r = 0;
    for (int32_t k = 0; k < n; ++k) r = r << 1 | (bits >> k & 1);
    return r;
}

}  // namespace barsize::databar
