// GS1 DataBar entries: linear codes 75 to 78 and stacked symbology 51, and
// the family's workspace.
#pragma once

#include <cstdint>

#include "barsize.h"
#include "common/encoder.h"
#include "common/status.h"
#include "databar/element_string.h"
#include "databar/engine.h"
#include "databar/passes.h"

namespace barsize::databar {

static_assert(kMaxElementStringOutput == kMaxDataLength,
              "a converted element string is the engine's longest request data");
static_assert(kJobStoreBytes > kMaxDataLength, "a job holds the longest data and its terminator");

// What the last successful DataBar call drew, for tools that show it.
struct DataBarResult {
    const uint8_t *raster;  // rasterLines rows of bytesPerRow bytes
    int32_t symbolWidth;    // pixels
    int32_t symbolHeight;   // pixels
    int32_t rasterLines;
    int32_t bytesPerRow;
};

// Everything a DataBar call works in: the front end's job and converted
// element string, the engine's request and state, and the raster.
struct DataBarWorkspace {
    DataBarJob linearJob;
    DataBarJob stackedJob;
    ElementString converted;
    DataBarRequest request;
    EngineState engine;
    uint8_t raster[kRasterBytes];
    DataBarResult result;  // the result record, set on success
};

// Width in dots of a linear DataBar symbol (codes 75 to 78): Ok with the
// width, or a DataBar status. HRI and measure play no part.
Status measureLinearDataBar(const LinearParams &params, ByteSpan data, DataBarWorkspace &ws,
                            int32_t &width);

// The same answer, with the symbol drawn into ws.raster and ws.result set on
// success: for tools and tests that show the symbol.
Status drawLinearDataBar(const LinearParams &params, ByteSpan data, DataBarWorkspace &ws,
                         int32_t &width);

// Encodes a stacked DataBar symbol (sub-type 72, 73 or 76). Ok with `out`
// set, or a Stacked status.
Status encodeStackedDataBar(const StackedParams &params, uint16_t subtype, ByteSpan data,
                            DataBarWorkspace &ws, SymbolResult &out);

}  // namespace barsize::databar
