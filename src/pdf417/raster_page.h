// The raster page: the store the finished PDF417 raster is written into.
#pragma once

#include <cstdint>

#include "common/limits.h"

namespace barsize::pdf417 {

// Holds the largest raster any accepted layout draws: 90 rows of 10 data
// columns (239 modules) at module width 8 and row height 8 is 239 bytes
// times 5,760 lines.
constexpr uint32_t kWidestPageModules = 17 * 10 + 69;  // 10 data columns, standard
constexpr uint32_t kLargestRowHeight = kMaxModuleDots;  // in module widths
constexpr uint32_t kRasterPageBytes = (kWidestPageModules * uint32_t{kMaxModuleDots} / 8) *
                                      (uint32_t{kPdf417MaxRows} * kMaxModuleDots * kLargestRowHeight);
static_assert(kRasterPageBytes == 1376640, "239 bytes times 5,760 lines");

struct RasterPage {
    uint16_t lineCount;    // rows appended since the last clear
    uint32_t writeOffset;  // where the next row goes
    uint16_t lineBytes;    // byte count of the last appended row
    uint8_t lineStore[kRasterPageBytes];
};

// Starts a new raster; the store keeps its old bytes.
void clearRows(RasterPage &page);

// Appends `count` rows of byteCount bytes for the caller to fill; where the
// first goes, or null (nothing appended) if they do not fit.
uint8_t *reserveRows(RasterPage &page, uint16_t byteCount, uint32_t count);

inline uint16_t pageWidthDots() { return static_cast<uint16_t>(kPageWidthDots); }

}  // namespace barsize::pdf417
