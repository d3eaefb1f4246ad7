// The row printer: a row of element widths to one raster line, then the
// row's lines appended to the raster.
#pragma once

#include <cstdint>

#include "databar/engine.h"

namespace barsize::databar {

// Builds the row's line and, in the drawing pass, appends its lineCount
// raster lines. Returns the bytes in the line (0 with status -13 when the
// line is too long).
int32_t printElementRow(EngineState &engine, DataBarRequest &request, const ElementRow &row);

// In the drawing pass, appends `count` more copies of the `bytes`-byte line
// the raster already holds at `offset`, as printElementRow appends a row's.
void repeatRasterLine(EngineState &engine, DataBarRequest &request, uint32_t offset, int32_t bytes,
                      int64_t count);

}  // namespace barsize::databar
