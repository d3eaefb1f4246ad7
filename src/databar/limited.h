// DataBar Limited (symbol type 5).
#pragma once

#include "databar/engine.h"

namespace barsize::databar {

constexpr int32_t kLimitedElementCount = 42;
constexpr int32_t kLimitedModules = 74;  // the row with its two guard pairs

// The 42 element widths of a Limited symbol, light first: left character
// (0-13), check character (14-27), right character (28-41).
struct LimitedElements {
    uint8_t widths[kLimitedElementCount];
};

// Ok when the 13 digits (below 2,000,000,000,000) fit a Limited symbol,
// else StackedData.
Status checkLimitedValue(const char *digits13);

// Encodes 13 digits into `elements`: Ok, or StackedData for a larger value.
Status encodeLimitedElements(const char *digits13, LimitedElements &elements);

// Sets the size of a symbol of the 13 digits from the request's module and
// row height: Ok, or checkLimitedValue's status with the size left alone.
Status sizeLimitedSymbol(const char *digits13, DataBarRequest &request);

Status buildLimitedSymbol(EngineState &engine, DataBarRequest &request);

}  // namespace barsize::databar
