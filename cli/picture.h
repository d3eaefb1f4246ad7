// One-bit pictures and writing them as PNG, SVG or PBM, to a file or stdout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace barsize::cli {

// One byte per pixel (1 = dark), row major.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> dark;
};

// Reads width x rows pixels from a packed raster (most significant bit leftmost).
// Here rather than in picture.cpp so that code drawing symbols builds without
// libpng (the preview page's WebAssembly module compiles symbol_drawing.cpp).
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

// The format for a path: `format` if given, else the file's extension, else
// png for stdout ("-"); empty if none fits.
std::string pictureFormat(const std::string &path, const std::string &format);

// Writes the picture, each pixel scaleX x scaleY output pixels, with a light
// margin of quietX / quietY pixels (before scaling). Path "-" is stdout.
// False with error set (naming the system's reason) on failure.
bool writeImage(const std::string &path, const std::string &format, const Bitmap &bitmap,
                int scaleX, int scaleY, int quietX, int quietY, std::string &error);

}  // namespace barsize::cli
