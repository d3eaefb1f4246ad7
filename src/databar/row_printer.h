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

// Rows of the request are plain: no undercut lines, no bar reduction, at
// least one pixel a module. Their lines can be built apart from appending.
bool plainRows(const DataBarRequest &request);

// For plain rows: builds the row's line in lineBuffer without appending it;
// returns its bytes, or 0 with status -13 when it is too long, as
// printElementRow does.
int32_t buildPlainRowLine(EngineState &engine, const DataBarRequest &request,
                          const ElementRow &row);

// For plain rows: builds in lineBuffer the line of `lightBefore` light
// modules, `alternating` single modules from dark, `lightAfter` light ones
// (the row of those widths printed); its bytes, or 0 with status -13 as
// buildPlainRowLine.
int32_t buildAlternatingLine(EngineState &engine, const DataBarRequest &request,
                             int32_t lightBefore, int32_t alternating, int32_t lightAfter);

// In the drawing pass, appends `count` copies of a `bytes`-byte line, as
// printElementRow appends a row's lines.
void appendLine(EngineState &engine, DataBarRequest &request, const uint8_t *line, int32_t bytes,
                int64_t count);

// In the drawing pass, when the raster holds `lines` more lines of `bytes`
// bytes and `slack` bytes past them, moves past those lines and returns
// where they start, for the caller to write; else null, nothing changed.
uint8_t *reserveLines(EngineState &engine, const DataBarRequest &request, int64_t lines,
                      int32_t bytes, int32_t slack);

// Fills lines 1 to `lines` - 1 from `first` with copies of line 0.
void repeatFirstLine(uint8_t *first, int64_t lines, int32_t bytes);

// In the drawing pass, appends `count` more copies of the `bytes`-byte line
// the raster already holds at `offset`, as printElementRow appends a row's.
void repeatRasterLine(EngineState &engine, DataBarRequest &request, uint32_t offset, int32_t bytes,
                      int64_t count);

}  // namespace barsize::databar
