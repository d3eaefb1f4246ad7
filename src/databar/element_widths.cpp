#include "databar/element_widths.h"

#include "common/word_bytes.h"

namespace barsize::databar {

namespace {

// The value of eight bytes' low four bits as decimal digits (each 0 to 15),
// the first the most significant: pairs, then fours, then all eight, each
// step within its lanes (at most 165, 16,665 and 166,666,665).
uint64_t eightDigitsValue(uint64_t bytes) {
    uint64_t x = bytes & 0x0F0F0F0F0F0F0F0Full;
    x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FFull;
    x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFFull;
    return (x * 10000 + (x >> 32)) & 0xFFFFFFFFull;
}

// Eight bytes, the first in the low byte.
uint64_t loadEight(const char *p) {
    return common::byteSwap64(common::loadBigEndian(reinterpret_cast<const uint8_t *>(p)));
}

constexpr uint64_t kPowersOf10[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

}  // namespace

uint64_t decimalValue(const char *digits, int32_t count) {
    uint64_t value = 0;
    if (count < 8) {
        for (int32_t i = 0; i < count; ++i)
            value = value * 10 + (static_cast<uint8_t>(digits[i]) & 0x0F);
        return value;
    }
    // Eight digits at a time; the last few as the end of the eight bytes
    // ending the digits, the ones before them cleared.
    int32_t i = 0;
    for (; i + 8 <= count; i += 8)
        value = value * 100000000 + eightDigitsValue(loadEight(digits + i));
    const int32_t rest = count - i;
    if (rest > 0) {
        const uint64_t last = loadEight(digits + count - 8) & ~uint64_t{0} << 8 * (8 - rest);
        value = value * kPowersOf10[rest] + eightDigitsValue(last);
    }
    return value;
}

}  // namespace barsize::databar
