// The row printer: a row of element widths becomes a string of modules,
// widened to one raster line (with the separator line worked out on the
// modules), and the row's lines are appended to the raster.
#pragma once

#include <cstdint>

#include "databar/engine.h"
#include "databar/module_string.h"

namespace barsize::databar {

// Draws `row` (in the drawing pass): its separator line above and below as
// asked, each request.separatorHeight lines, around the row's lineCount
// lines. A row with separators must have guards. Ok, or StackedLine for a
// row that does not fit a line (nothing drawn).
Status drawElementRow(EngineState &engine, DataBarRequest &request, const ElementRow &row, bool above,
               bool below);

// drawElementRow for a row whose modules (rowModules's) are already known;
// they are mirrored in place for a reversed row.
Status drawRowModules(EngineState &engine, DataBarRequest &request, const ElementRow &row,
                      ModuleString &modules, bool above, bool below);

// A line of at most 64 modules, the first in the top bit, and its copies.
struct WordLine {
    uint64_t modules;
    int64_t count;
};

// In the drawing pass, draws the n lines in order, each `bytes` bytes (at
// most 8 x request.moduleDots), widened once and copied: straight into the
// raster when it holds them all, else through engine.lineBuffer as far as
// it goes.
void drawWordLines(EngineState &engine, DataBarRequest &request, const WordLine *lines, int32_t n,
                   int32_t bytes);

// Builds in engine.lineBuffer the line of `lightBefore` light modules,
// `alternating` single modules from dark and `lightAfter` light ones; its
// bytes, or 0 when it does not fit a line.
int32_t buildAlternatingLine(EngineState &engine, const DataBarRequest &request,
                             int32_t lightBefore, int32_t alternating, int32_t lightAfter);

// In the drawing pass, appends `count` copies of a `bytes`-byte line, never
// past request.rasterSize.
void appendLine(EngineState &engine, DataBarRequest &request, const uint8_t *line, int32_t bytes,
                int64_t count);

// In the drawing pass, when the raster holds `lines` more lines of `bytes`
// bytes and `slack` bytes past them, moves past those lines and returns
// where they start, for the caller to write; else null, nothing changed.
uint8_t *reserveLines(EngineState &engine, const DataBarRequest &request, int64_t lines,
                      int32_t bytes, int32_t slack);

// In the drawing pass, appends `count` more copies of the `bytes`-byte line
// the raster already holds at `offset`.
void repeatRasterLine(EngineState &engine, DataBarRequest &request, uint32_t offset, int32_t bytes,
                      int64_t count);

}  // namespace barsize::databar
