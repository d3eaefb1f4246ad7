// The 42 element widths every Omnidirectional-family symbol is cut from.
#pragma once

#include <cstdint>

namespace barsize::databar {

constexpr int32_t kOmniElementCount = 42;

// Widths in modules, light first: left outer character (0-7), left finder
// (8-12), left inner character right to left (13-20), right inner character
// (21-28), right finder reversed (29-33), right outer character right to
// left (34-41).
struct OmniElements {
    uint8_t widths[kOmniElementCount];
};

// What the digits come to before any element is placed: the characters'
// values (left outer 0 to 2840, left inner 0 to 1596, right inner, right
// outer) and the finders' (0 to 8, left then right).
struct OmniValues {
    int32_t characters[4];
    int32_t finders[2];
};

// The values of a terminated string of at most 13 bytes, read as digits
// (right-aligned with leading zeros; linkage digit 0). Every byte's low four
// bits count, so any bytes give values inside the tables.
OmniValues encodeOmniValues(const char *digits);

// The elements of values inside the tables (as encodeOmniValues gives).
OmniElements placeOmniElements(const OmniValues &values);

// Encodes a terminated string of at most 13 digits (right-aligned with
// leading zeros; linkage digit 0). Never fails.
OmniElements encodeOmniElements(const char *digits);

// The checksum (mod 79) and the check value it gives (0 to 80, never 8 or 72).
int32_t omniChecksum(const OmniElements &elements);
int32_t omniCheckValue(int32_t checksum);

}  // namespace barsize::databar
