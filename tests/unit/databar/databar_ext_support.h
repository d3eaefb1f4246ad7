// Runs the DataBar engine the way the front ends do (a sizing pass, then a
// drawing pass) for the Limited and Expanded tests.
#pragma once

#include <string>
#include <vector>

#include "databar/engine.h"
#include "support/decoder.h"
#include "support/raster_reading.h"
#include "unit/databar/databar_test_util.h"

namespace barsize::databar::test {

struct EngineRun {
    Status sizingStatus = Status::Ok;
    Status drawingStatus = Status::Ok;
    DataBarRequest request{};
    std::vector<uint8_t> raster;
};

inline EngineRun runEngine(uint32_t symbolType, const std::string &data, int32_t moduleDots,
                           int32_t rowHeight, int32_t printableWidth = 640) {
    EngineRun run;
    run.request = makeRequest(symbolType, data, moduleDots, rowHeight, printableWidth);
    const Status status = runBothPasses(run.request, run.raster, &run.sizingStatus);
    if (run.sizingStatus == Status::Ok) run.drawingStatus = status;
    return run;
}

inline barsize::test::TestRaster rasterOf(const EngineRun &run, const std::string &format) {
    return barsize::test::rasterFromBits(run.raster.data(), run.request.symbolWidth,
                                         run.request.rasterLines, run.request.bytesPerRow, format,
                                         2);
}

// The first raster line of a run, '1' = dark, one character per dot.
inline std::string firstLine(const EngineRun &run) {
    return barsize::test::rowText(run.raster.data(), run.request.symbolWidth);
}

}  // namespace barsize::databar::test
