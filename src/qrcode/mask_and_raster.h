// Masking, format information and the packed raster.
#pragma once

#include <cstdint>

#include "qrcode/qr_workspace.h"

namespace barsize::qrcode {

// The 15-bit format word of a model, level (0 L to 3 H) and mask number.
uint16_t formatWord(QrModel model, int level, int mask);

// Writes both copies of the format word of the matrix's model and `level`
// into the (light) format areas of its darkPlane.
void writeFormatInformation(const QrMatrix &matrix, int level, int mask);

// Writes the format information, then the raster: darkPlane with the data
// area inverted where row + column is even (mask pattern 000), module row r
// as raster row r + 1, most significant bit leftmost; row 0 gets a copy of
// the last row.
void drawMaskedRaster(const QrMatrix &matrix, int level, QrRaster &raster);

}  // namespace barsize::qrcode
