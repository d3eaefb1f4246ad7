// Shared steps of the UPC/EAN encoders.
#pragma once

#include <cstdint>

namespace barsize::linear {

// The six-digit UPC-E number of the first 11 UPC-A digits (values 0 to 9,
// read as two words from upcA[0] to upcA[10]), written to upcE; false when
// no zero-suppression rule matches.
bool suppressZeros(const uint8_t *upcA, uint8_t upcE[6]);

}  // namespace barsize::linear
