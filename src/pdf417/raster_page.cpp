/*
 * Appends rows to one fixed store. reserveRows hands out the next free span and advances the
 * offset and line count; clearRows empties the page.
 */
#include "pdf417/raster_page.h"

#include <cstring>

namespace barsize::pdf417 {

void clearRows(RasterPage &page) {
    page.lineCount = 0;
    page.writeOffset = 0;
}

uint8_t *reserveRows(RasterPage &page, uint16_t byteCount, uint32_t count) {
    const uint64_t bytes = static_cast<uint64_t>(byteCount) * count;
    // The 64-bit product cannot overflow. A request past the store or past 0xFFFF lines is refused
    // and leaves the page unchanged.
    if (bytes > kRasterPageBytes - page.writeOffset || count > 0xFFFFu - page.lineCount)
        return nullptr;
    uint8_t *first = page.lineStore + page.writeOffset;
    // Only the latest call's row width is kept.
    page.lineBytes = byteCount;
    page.lineCount = static_cast<uint16_t>(page.lineCount + count);
    page.writeOffset += static_cast<uint32_t>(bytes);
    return first;
}

}  // namespace barsize::pdf417
