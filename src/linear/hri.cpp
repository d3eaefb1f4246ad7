/*
 * Computes where the human-readable text ends and merges it with the bar width into the one number
 * a linear measurement returns.
 */
#include "linear/hri.h"

#include "linear/bar_row.h"

namespace barsize::linear {

int32_t hriExtent(int32_t cells, int32_t leftModules, int32_t rightModules, int32_t charWidth,
                  int32_t moduleDots, int32_t barWidth) {
    // Zero cells would divide by zero below.
    if (cells <= 0) return 0;
    // Integer division drops the remainder: UPC-A at 2 dots per module, (190 - 6 - 6) / 13 gives a
    // pitch of 13.
    const int32_t pitch =
        (barWidth - moduleDots * leftModules - moduleDots * rightModules) / cells;
    return moduleDots * leftModules + (cells - 1) * pitch + pitch / 2 + charWidth;
}

int32_t finishLinear(BarRow &barRow, int32_t cells, int32_t leftModules, int32_t rightModules,
                     int32_t hriPosition, int32_t charWidth, int32_t measure) {
    const int32_t bars = barRow.position;
    int32_t text = 0;
    // Text stays 0 when HRI is off or only bars are asked for.
    if (hriPosition != 0 && (measure == 0 || measure == 2))
        text = hriExtent(cells, leftModules, rightModules, charWidth, barRow.moduleDots, bars);
    if (measure == 1) return bars;
    if (measure == 2) return text;
    // Any measure other than 1 or 2 takes the larger width.
    return text > bars ? text : bars;
}

}  // namespace barsize::linear
