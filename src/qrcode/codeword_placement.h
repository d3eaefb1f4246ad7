// Codeword placement into the data area of the module matrix.
#pragma once

#include "qrcode/qr_workspace.h"

namespace barsize::qrcode {

// Lists Model 1's placement blocks for n modules per side into
// ws.model1Blocks, in placement order; codewords are numbered from 0.
void listModel1Blocks(QrWorkspace &ws, int n);

// Places the codewords into the data area of darkPlane.
void placeCodewords(QrWorkspace &ws);

}  // namespace barsize::qrcode
