// Reading the library's one-bit rasters: one bit per dot, 1 = dark, the most
// significant bit of a byte leftmost, row y at byte y * bytesPerRow.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace barsize::test {

// Dot x of a packed row.
inline bool dotAt(const uint8_t *row, int64_t x) {
    return ((row[x >> 3] >> (7 - (x & 7))) & 1) != 0;
}

// Dot (x, y) of a raster.
inline bool dotAt(const uint8_t *raster, int64_t bytesPerRow, int64_t x, int64_t y) {
    return dotAt(raster + static_cast<size_t>(y * bytesPerRow), x);
}

// The first `width` dots of a packed row as '1' (dark) and '0' (light).
inline std::string rowText(const uint8_t *row, int64_t width) {
    std::string text;
    for (int64_t x = 0; x < width; ++x) text += dotAt(row, x) ? '1' : '0';
    return text;
}

// Row y of a raster as text.
inline std::string rowText(const uint8_t *raster, int64_t bytesPerRow, int64_t width, int64_t y) {
    return rowText(raster + static_cast<size_t>(y * bytesPerRow), width);
}

// The run lengths of a row of '1' and '0' characters, first run first.
inline std::vector<int> runLengths(const std::string &bits) {
    std::vector<int> runs;
    for (size_t i = 0; i < bits.size(); ++i) {
        if (i == 0 || bits[i] != bits[i - 1]) runs.push_back(0);
        ++runs.back();
    }
    return runs;
}

}  // namespace barsize::test
