// Every status an encoder reports, by name. The numbers are the ones callers
// of the exports see; interface/status_codes.h maps each name to its public
// constant and checks at compile time that the two agree. A number may have
// two names: its meaning depends on the family that reports it.
#pragma once

#include <cstdint>

namespace barsize {

enum class Status : int32_t {
    Ok = 0,

    // Linear symbols (getBarCodeWidth, codes 0 to 8).
    ModuleWidth = -3,
    HriPosition = -4,
    HriCharWidth = -5,
    Measure = -6,
    Symbology = -10,
    LengthUpcA = -11,
    LengthUpcE = -12,
    LengthEan13 = -13,
    LengthEan8 = -14,
    LengthCode39 = -15,
    LengthItf = -16,
    LengthCodabar = -17,
    LengthCode93 = -18,
    LengthCode128 = -19,
    DataUpcA = -21,
    DataUpcE = -22,
    DataEan13 = -23,
    DataEan8 = -24,
    DataCode39 = -25,
    DataItf = -26,
    DataCodabar = -27,
    DataCode93 = -28,
    DataCode128 = -29,
    UpcESuppression = -32,
    CodabarStartStop = -37,
    Code128Syntax = -39,

    // Linear GS1 DataBar (getBarCodeWidth, codes 75 to 78).
    DataBarFailed = -1,
    DataBarLength = -12,
    DataBarElementString = -15,
    DataBarTooLong = -16,
    DataBarDigits = -20,

    // Every export.
    NullPointer = -99,

    // Two-dimensional calls.
    Unsupported2D = -1,
    Pdf417NoData = -4,
    Pdf417NoLayout = -7,
    Pdf417TooLong = -11,
    Pdf417NoRoom = -17,
    QrNoData = -2,
    QrTooLong = -3,
    QrTooManySegments = -4,
    QrTooBig = -5,
    StackedRaster = -3,
    StackedType = -4,
    StackedData = -6,
    StackedLength = -12,
    StackedLine = -13,
    StackedCharacter = -15,

    // Internal: stacked DataBar data refused before the symbol is built.
    // Reported as StackedData, but the call returns -1 rather than the status.
    StackedRejected = -106,
};

// The number a status stands for, for code that carries statuses as integers.
constexpr int32_t statusNumber(Status status) { return static_cast<int32_t>(status); }

}  // namespace barsize
