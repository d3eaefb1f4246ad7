// Shared helpers of the DataBar tests: requests and raster lines as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "databar/engine.h"
#include "support/raster_reading.h"

namespace barsize::databar {

// The engine state the tests run the engine in (a workspace of their own).
inline EngineState &testEngine() {
    static EngineState engine;
    return engine;
}

// A request with the driver's defaults for the given type and data: the one
// place the DataBar tests build a request. Both rows get `rowHeight`.
inline DataBarRequest makeRequest(uint32_t type, std::string_view data, int32_t module = 1,
                                  int32_t rowHeight = 33, int32_t printableWidth = 640) {
    DataBarRequest r = {};
    r.symbolType = type;
    r.moduleDots = module;
    r.separatorHeight = module;
    r.segmentsPerRow = kExpandedSegmentsPerRow;
    r.data = data.data();
    r.dataLength = static_cast<uint32_t>(data.size());
    r.rowHeight = rowHeight;
    r.secondRowHeight = rowHeight;
    r.printableWidth = printableWidth;
    return r;
}

// Runs the sizing pass (the width path), then the drawing pass into a raster
// of the size it asked for, so the two can be held to each other. Returns the failing
// pass's status or the drawing pass's; `sizing` gets the sizing status.
inline Status runBothPasses(DataBarRequest &r, std::vector<uint8_t> &raster,
                            Status *sizing = nullptr) {
    r.raster = nullptr;
    const Status sized = runDataBarEngine(testEngine(), r);
    if (sizing != nullptr) *sizing = sized;
    if (sized != Status::Ok) return sized;
    raster.assign(static_cast<size_t>(r.rasterSize), 0);
    r.raster = raster.data();
    return runDataBarEngine(testEngine(), r);
}

// Line y of a raster as '1' (dark) and '0' (light) characters.
inline std::string lineBits(const uint8_t *raster, int32_t bytesPerRow, int32_t width, int32_t y) {
    return barsize::test::rowText(raster, bytesPerRow, width, y);
}

using barsize::test::runLengths;  // element widths of a line of bits

// The modules an element row covers, as bits (guards included, no pads).
inline std::string rowBits(const ElementRow &row) {
    std::string bits;
    bool dark = row.lightFirst == 0;
    if (row.guards) bits += dark ? "10" : "01";
    for (int32_t i = 0; i < row.elementCount; ++i) {
        const bool elementDark = (i % 2 == 0) == dark;
        bits += std::string(row.widths[i], elementDark ? '1' : '0');
    }
    if (row.guards) bits += row.elementCount % 2 == 1 ? (dark ? "01" : "10") : (dark ? "10" : "01");
    return bits;
}

}  // namespace barsize::databar
