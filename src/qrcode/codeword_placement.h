// Codeword placement into the data area of the module matrix.
#pragma once

#include "qrcode/qr_state.h"

namespace barsize::qrcode {

// Lists Model 1's placement blocks for n modules per side into
// qrState.model1Blocks, in placement order; codewords are numbered from 0.
void listModel1Blocks(int n);

// Places the codewords into the data area of darkPlane.
void placeCodewords();

}  // namespace barsize::qrcode
