// What the preview page needs beside the nine exports: the bars of a linear
// symbol, which the exports measure but do not hand out.
#include <cstdint>

#include "barsize.h"
#include "interface/workspaces.h"

extern "C" {

// The picture of a linear symbol, bars only (wasm32: six 32-bit fields).
struct LinearBars {
    int32_t width;        // dots, as getBarCodeWidth measures the bars
    int32_t pixelWidth;   // raster pixels across
    int32_t height;       // dots the symbol is tall; 0 = the caller chooses (codes 0 to 8)
    int32_t rows;         // raster rows stored
    int32_t bytesPerRow;  // bytes from one raster row to the next
    const uint8_t *bits;  // 1 = dark, most significant bit leftmost
};

// Measures the bars of a linear symbol (codes 0 to 8 and 75 to 78) as
// getBarCodeWidth does and describes their picture, valid until the next
// call. Returns the width in dots, or the library's negative status.
int32_t pageLinearBars(const char *data, int32_t length, int32_t symbology, int32_t moduleWidth,
                       LinearBars *out) {
    if (out == nullptr) return BARSIZE_E_NULL_POINTER;
    *out = LinearBars{};
    const int32_t width = getBarCodeWidth(data, length, symbology, moduleWidth, 0, 0, 1);
    if (width < 0) return width;
    out->width = width;
    if (symbology >= BARSIZE_DATABAR_OMNI) {
        const barsize::databar::DataBarResult &result = barsize::api::lastDataBarResult();
        out->pixelWidth = result.symbolWidth;
        out->height = result.symbolHeight;
        out->rows = result.rasterLines;
        out->bytesPerRow = result.bytesPerRow;
        out->bits = result.raster;
    } else {
        out->pixelWidth = width;
        out->rows = 1;
        out->bytesPerRow = (width + 7) / 8;
        out->bits = barsize::api::lastLinearResult().bars;
    }
    return width;
}

}  // extern "C"
