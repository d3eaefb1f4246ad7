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

// The low `n` bits in the opposite order.
constexpr uint32_t reversedBits(uint32_t bits, int32_t n) {
    uint32_t r = 0;
    for (int32_t k = 0; k < n; ++k) r = r << 1 | (bits >> k & 1);
    return r;
}

}  // namespace barsize::databar
