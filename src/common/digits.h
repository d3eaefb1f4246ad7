// Decimal digits in the data: whether bytes are digits, and the GS1 check
// digit, shared by the encoders.
#pragma once

#include <cstdint>
#include <cstring>

namespace barsize::common {

// Whether all eight bytes of a word (in either byte order) are '0' to '9':
// high half-bytes 3, low ones 9 at most (adding 6 carries nothing out of a
// byte).
inline bool eightDigits(uint64_t word) {
    constexpr uint64_t kLow = 0x0F0F0F0F0F0F0F0Full, kHigh = 0xF0F0F0F0F0F0F0F0ull;
    return (word & kHigh) == 0x3030303030303030ull &&
           (((word & kLow) + 0x0606060606060606ull) & kHigh) == 0;
}

// Whether `count` bytes are all '0' to '9': eight at a time where there are
// eight, the last eight overlapping the ones before.
inline bool allDigits(const uint8_t *data, int32_t count) {
    if (count >= 8) {
        uint64_t word;
        for (int32_t i = 0; i + 8 < count; i += 8) {
            std::memcpy(&word, data + i, 8);
            if (!eightDigits(word)) return false;
        }
        std::memcpy(&word, data + count - 8, 8);
        return eightDigits(word);
    }
    for (int32_t i = 0; i < count; ++i)
        if (static_cast<uint8_t>(data[i] - '0') > 9) return false;
    return true;
}

// The GS1 check digit (0 to 9) of `count` digits, weight 3 on the rightmost.
// `zero` is the byte that stands for 0: '0' for characters, 0 for values.
inline int gs1CheckDigit(const uint8_t *digits, int32_t count, uint8_t zero) {
    int32_t sum = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t value = digits[i] - zero;
        sum += ((count - 1 - i) & 1) == 0 ? 3 * value : value;
    }
    return (10 - sum % 10) % 10;
}

}  // namespace barsize::common
