// Code 128 code values of a datum: the one translation the width and the
// bars both come from.
#pragma once

#include <cstdint>

#include "common/status.h"
#include "linear/code128_sets.h"

namespace barsize::linear {

// Start value, one value per data character or escape, and the check: the
// data after the two-byte start selector is at most 253 bytes.
constexpr int kCode128MaxValues = 256;

struct Code128Values {
    uint8_t values[kCode128MaxValues];
    int count;         // values held, start and check included
    int32_t hriCells;  // HRI character cells
    // On failure, for messages: the byte at fault, whether it followed '{',
    // and the set in effect there.
    int32_t failedAt;
    bool failedInEscape;
    Code128Set failedSet;
};

// Translates the data (start selector, characters, escapes) into code values
// with the check character: Ok, DataCode128 for a byte above 127, or
// Code128Syntax for a bad start selector, escape or character. The width
// path runs the same translation keeping only the counts.
Status code128Values(const uint8_t *data, int32_t length, Code128Values &out);

}  // namespace barsize::linear
