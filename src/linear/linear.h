// Linear symbologies 0 to 8: the dispatcher and the nine measuring encoders.
#pragma once

#include <cstdint>

#include "common/encoder.h"
#include "common/status.h"
#include "linear/bar_row.h"

namespace barsize::linear {

// Measures a linear symbol (codes 0 to 8): checks the arguments, then runs
// the symbology's encoder on ws.barRow, counting dots without painting. Ok
// with the width in dots, or a linear status.
Status measureLinear(const LinearParams &params, ByteSpan data, LinearWorkspace &ws,
                     int32_t &width);

// The same answer, with the bars painted into ws.barRow and ws.result set on
// success: for tools and tests that show the symbol.
Status drawLinear(const LinearParams &params, ByteSpan data, LinearWorkspace &ws, int32_t &width);

// The encoders: each appends its whole symbol to the bar row and returns
// finishLinear's result, or its data status. charWidth is in dots.
Status measureUpcA(BarRow &barRow, const uint8_t *data, int32_t length, int32_t hriPosition,
                    int32_t charWidth, int32_t measure, int32_t &width);
Status measureUpcE(BarRow &barRow, const uint8_t *data, int32_t length, int32_t hriPosition,
                    int32_t charWidth, int32_t measure, int32_t &width);
Status measureEan13(BarRow &barRow, const uint8_t *data, int32_t length, int32_t hriPosition,
                     int32_t charWidth, int32_t measure, int32_t &width);
Status measureEan8(BarRow &barRow, const uint8_t *data, int32_t length, int32_t hriPosition,
                    int32_t charWidth, int32_t measure, int32_t &width);
Status measureCode39(BarRow &barRow, const uint8_t *data, int32_t length, int32_t hriPosition,
                      int32_t charWidth, int32_t measure, int32_t &width);
Status measureItf(BarRow &barRow, const uint8_t *data, int32_t length, int32_t hriPosition,
                   int32_t charWidth, int32_t measure, int32_t &width);
Status measureCodabar(BarRow &barRow, const uint8_t *data, int32_t length, int32_t hriPosition,
                       int32_t charWidth, int32_t measure, int32_t &width);
Status measureCode93(BarRow &barRow, const uint8_t *data, int32_t length, int32_t hriPosition,
                      int32_t charWidth, int32_t measure, int32_t &width);
Status measureCode128(BarRow &barRow, const uint8_t *data, int32_t length, int32_t hriPosition,
                       int32_t charWidth, int32_t measure, int32_t &width);

}  // namespace barsize::linear
