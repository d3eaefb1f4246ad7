// The records every encoder's entry shares: the data it reads and the symbol
// it reports. Each family's entry has the same shape:
//
//   Status encodeX(const XParams &params, ByteSpan data, XWorkspace &ws, Result &out);
//
// The exports check every pointer first: data.bytes is never null (an empty
// buffer stands in for null data of length 0).
#pragma once

#include <cstdint>

namespace barsize {

// The caller's data and length exactly as passed; each family reads the
// length its own way (its low 16 bits, or all 32).
struct ByteSpan {
    const uint8_t *bytes;
    int32_t length;
};

// The arguments of a linear measurement (getBarCodeWidth), unchanged.
struct LinearParams {
    int32_t symbology;
    int32_t moduleWidth;
    int32_t hriPosition;
    int32_t hriCharWidth;
    int32_t measure;  // 0 larger of bars and text, 1 bars, 2 text
};

// A two-dimensional symbol as the exports report it: the size in dots and
// the one-bit raster (see SymbolImage in the public header).
struct SymbolResult {
    int16_t widthDots;      // reported width
    int16_t heightDots;     // reported height
    uint16_t rasterWidth;   // raster width in pixels
    uint16_t rasterHeight;  // raster height in pixels
    uint16_t bytesPerRow;
    uint16_t rowCount;
    uint16_t scale;         // dots per pixel, across and down
    const uint8_t *pixels;  // the workspace's raster
    uint16_t extraTopRows;
    uint16_t extraBottomRows;
    uint16_t extraWidth;
};

}  // namespace barsize
