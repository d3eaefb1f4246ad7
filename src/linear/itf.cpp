// Interleaved 2 of 5: digit pairs, the first in the bars and the second in
// the spaces, between the start and stop runs; no check digit.
#include "linear/bar_row.h"
#include "linear/hri.h"
#include "linear/linear.h"
#include "linear/linear_tables.h"

namespace barsize::linear {

Status measureItf(BarRow &barRow, const uint8_t *data, int32_t length, int32_t hriPosition,
                   int32_t charWidth, int32_t measure, int32_t &width) {
    for (int32_t i = 0; i < length; ++i)
        if (data[i] < '0' || data[i] > '9') return Status::DataItf;
    appendElements(barRow, kItfStart, 4);
    for (int32_t i = 0; i + 1 < length; i += 2)
        appendDigitPair(barRow, kItfPatterns[data[i] - '0'], kItfPatterns[data[i + 1] - '0']);
    appendElements(barRow, kItfStop, 3);
    width = finishLinear(barRow, length, 4, 4, hriPosition, charWidth, measure);
    return Status::Ok;
}

}  // namespace barsize::linear
