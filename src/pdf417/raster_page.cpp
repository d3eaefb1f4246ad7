#include "pdf417/raster_page.h"

#include <cstring>

namespace barsize::pdf417 {

void clearRows(RasterPage &page) {
    page.lineCount = 0;
    page.writeOffset = 0;
}

bool appendRow(RasterPage &page, const uint8_t *bytes, uint16_t byteCount) {
    if (byteCount > kRasterPageBytes - page.writeOffset || page.lineCount == 0xFFFF) return false;
    std::memcpy(page.lineStore + page.writeOffset, bytes, byteCount);
    page.lineBytes = byteCount;
    page.lineCount = static_cast<uint16_t>(page.lineCount + 1);
    page.writeOffset += byteCount;
    return true;
}

}  // namespace barsize::pdf417
