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

}  // namespace barsize::databar
