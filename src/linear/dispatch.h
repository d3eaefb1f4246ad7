// Accepted data lengths of the linear symbologies 0 to 8, and the check the
// dispatcher makes of them.
#pragma once

#include <cstdint>

#include "barsize.h"
#include "common/status.h"

namespace barsize::linear {

constexpr uint32_t kLinearSymbologies = 9;  // codes 0 to 8

struct LinearLimit {
    int32_t minimum;
    int32_t maximum;
    Status lengthStatus;  // reported outside the bounds
};

// Indexed by symbology code 0 to 8, inclusive bounds in bytes.
constexpr LinearLimit kLinearLimits[kLinearSymbologies] = {
    {11, 12, Status::LengthUpcA},     // BARSIZE_UPC_A
    {11, 12, Status::LengthUpcE},     // BARSIZE_UPC_E
    {12, 13, Status::LengthEan13},    // BARSIZE_EAN13
    {7, 8, Status::LengthEan8},       // BARSIZE_EAN8
    {1, 255, Status::LengthCode39},   // BARSIZE_CODE39
    {2, 255, Status::LengthItf},      // BARSIZE_ITF (and even)
    {1, 255, Status::LengthCodabar},  // BARSIZE_CODABAR
    {1, 255, Status::LengthCode93},   // BARSIZE_CODE93
    {2, 255, Status::LengthCode128},  // BARSIZE_CODE128
};
static_assert(BARSIZE_CODE128 + 1 == kLinearSymbologies, "one limit per linear code");

// Ok, Symbology for a code above 8, or the symbology's length status.
Status checkDataLength(uint32_t symbology, int32_t length);

}  // namespace barsize::linear
