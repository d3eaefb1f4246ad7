// Codeword placement into the data area of the module matrix.
#pragma once

#include "qrcode/qr_workspace.h"

namespace barsize::qrcode {

// Lists Model 1's placement blocks for n modules per side into `blocks`
// (kMaxModel1Blocks) and `count`, in placement order; codewords are
// numbered from 0.
void listModel1Blocks(QrBlock *blocks, uint16_t &count, int n);

// Places the codewords of `stream` (data and error correction, Model 1's
// leftovers) into the data area of the matrix's darkPlane.
void placeCodewords(const QrMatrix &matrix, int level, const uint8_t *stream,
                    const QrPlacementScratch &scratch);

}  // namespace barsize::qrcode
