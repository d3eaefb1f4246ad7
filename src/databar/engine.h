// The DataBar symbol engine: one request in, the symbol's size in pixels and,
// on demand, its one-bit raster out. Each symbol type has its own builder;
// all of them draw through the row printer.
#pragma once

#include <cstdint>

#include "common/limits.h"
#include "common/status.h"

namespace barsize::databar {

// Symbol types of a request.
enum : uint32_t {
    kTypeOmni = 1,
    kTypeTruncated = 2,
    kTypeStacked = 3,
    kTypeStackedOmni = 4,
    kTypeLimited = 5,
    kTypeExpanded = 6,  // one or more rows
};

constexpr int32_t kMaxDataLength = 2435;      // longest request data
constexpr int32_t kLineBufferBytes = 7013;    // a line must stay below this

// One request: inputs set by the caller, results by the engine.
struct DataBarRequest {
    uint32_t symbolType;
    int32_t moduleDots;       // 1 to kMaxModuleDots (the front ends see to it)
    int32_t separatorHeight;  // pixels
    int32_t segmentsPerRow;   // expanded data characters per row (the engine sets it)
    uint32_t dataLength;
    const char *data;
    uint8_t *raster;  // null in the sizing pass, which sizes the symbol only
    // Bytes the raster holds; when non-zero, a drawing pass whose symbol
    // needs no raster or more than this ends once sized (status Ok).
    int32_t rasterCapacity;
    // Results, cleared at the start of every request.
    int32_t bytesPerRow;
    int32_t symbolHeight;
    int32_t symbolWidth;
    int32_t rasterLines;
    int32_t rasterSize;  // symbolHeight * (bytesPerRow + 8)
    // Row heights and the medium.
    int32_t rowHeight;        // modules
    int32_t secondRowHeight;  // modules, lower row of the stacked type
    int32_t printableWidth;   // pixels, sizes expanded rows
};

// One printable row of element widths (modules), light or dark first.
struct ElementRow {
    int32_t elementCount;
    int32_t leftPad;     // light modules before the row
    int32_t rightPad;    // light modules after the row
    int32_t guards;      // non-zero: a one-module guard pair at each end
    int32_t lineCount;   // raster lines
    int32_t lightFirst;  // non-zero: widths[0] is light
    int32_t reversed;    // non-zero: printed last to first, each keeping its colour
    const uint8_t *widths;
};

// Modules of a stacked row: half the elements with guards.
constexpr int32_t kStackedRowModules = 50;

// The engine's working state, opened once by runDataBarEngine: the data it
// was given and the raster lines written so far, with the line buffers the
// rows are widened into.
struct EngineState {
    char workData[kMaxDataLength + 1];  // the request data, zero past its end
    uint32_t workLength;                // bytes of workData that may be non-zero
    uint32_t rasterOffset;              // bytes written to the raster so far
    uint8_t lineBuffer[kLineBufferBytes];
    uint8_t separatorLine[kLineBufferBytes];  // the separator of the row in lineBuffer
};

// Writes `length` bytes of data to the start of `store` (`size` bytes), then
// zeros over what the previous data, `previous` bytes long (more means the
// whole store), left past it: a store kept zero past its data stays so.
// Words and bytes, not library calls: these copies are short and read back
// at once, and a library copy's wide, overlapping stores would stall the
// reads; a byte read from a word just stored is not held up.
void replaceStoredData(char *store, uint32_t size, const char *data, uint32_t length,
                       uint32_t previous);

// Runs one request: Ok, or a Stacked status.
Status runDataBarEngine(EngineState &engine, DataBarRequest &request);

// Fills the five result fields for a symbol of width x height pixels
// (sizes beyond 32 bits are held at the largest 32-bit value).
void setSymbolSize(DataBarRequest &request, int64_t width, int64_t height);

// Called by a builder once its size is set: whether to draw it. False in the
// sizing pass, and in a drawing pass whose raster cannot hold the symbol.
bool beginDrawing(const DataBarRequest &request);

// Expanded data characters per row for a printable width.
int32_t expandedSegmentsPerRow(int32_t printableWidth, int32_t moduleDots);

}  // namespace barsize::databar
