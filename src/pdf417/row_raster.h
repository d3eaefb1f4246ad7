// Row raster: the codeword matrix drawn into printer dots, row by row.
#pragma once

#include <cstdint>

#include "pdf417/raster_page.h"
#include "pdf417/records.h"

namespace barsize::pdf417 {

uint32_t symbolWidthDots(const Pdf417Layout &layout, uint16_t moduleDots);
uint32_t symbolHeightDots(const Pdf417Layout &layout, uint16_t moduleDots);

// Draws the whole symbol into `page`: each row once, then copied for its
// other lines. False if the page cannot hold the raster, the module width is
// outside 1..kMaxModuleDots or the row length does not match the type.
bool renderSymbol(const Pdf417Layout &layout, uint16_t moduleDots, RasterPage &page);

}  // namespace barsize::pdf417
