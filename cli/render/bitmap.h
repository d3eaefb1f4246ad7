// One-bit pictures as the drawing code makes them: one byte per pixel.
// Standard library only, so the preview page's WebAssembly module draws
// with the same code (writing files is io/image_file.h's job).
#pragma once

#include <cstdint>
#include <vector>

namespace barsize::cli {

// One byte per pixel (1 = dark), row major.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> dark;
};

// Reads width x rows pixels from a packed raster (most significant bit leftmost).
inline Bitmap bitmapFromRaster(const uint8_t *bits, int width, int rows, int bytesPerRow) {
    Bitmap b;
    b.width = width;
    b.height = rows;
    b.dark.assign(static_cast<size_t>(width) * rows, 0);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x)
            b.dark[static_cast<size_t>(y) * width + x] =
                (bits[static_cast<size_t>(y) * bytesPerRow + x / 8] >> (7 - x % 8)) & 1;
    return b;
}

}  // namespace barsize::cli
