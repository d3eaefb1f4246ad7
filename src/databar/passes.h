// What a front end asks of the engine, and the driver that sizes and then
// draws it into the DataBar raster.
#pragma once

#include <cstdint>

#include "databar/engine.h"

namespace barsize::databar {

// The raster store; a request whose sizing pass asks for more is refused.
constexpr int32_t kRasterBytes = 132960;
// The job's data: the longest request data, its terminator and one spare.
constexpr int32_t kJobStoreBytes = kMaxDataLength + 2;

struct DataBarJob {
    uint32_t symbolType;
    int32_t moduleDots;       // 1 to kMaxModuleDots
    int32_t separatorHeight;  // dots, equal to moduleDots
    int32_t rowHeight;        // modules
    int32_t secondRowHeight;  // modules
    int32_t printableWidth;   // dots
    char dataStore[kJobStoreBytes];
    int32_t dataCapacity;  // most bytes dataStore accepts
    int32_t dataLength;
};

// Copies n bytes into the job, terminated. n = 0 or above dataCapacity
// empties the job and returns false.
bool storeData(DataBarJob &job, const char *bytes, int32_t n);

// Sizes the job (engine pass one) into `request` and checks the raster size:
// Ok, or a Stacked status (StackedRaster when the symbol needs no raster or
// more than kRasterBytes).
Status sizeDataBarJob(const DataBarJob &job, EngineState &engine, DataBarRequest &request);

// Sizes and draws the job in one pass into `raster`, clearing any line the
// symbol left unwritten: Ok, or a status as sizeDataBarJob's.
Status runDataBarPasses(const DataBarJob &job, EngineState &engine, DataBarRequest &request,
                         uint8_t (&raster)[kRasterBytes]);

}  // namespace barsize::databar
