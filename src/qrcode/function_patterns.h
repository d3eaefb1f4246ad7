// Function patterns: finders, separators, timing, alignment, version
// information and the reserved format areas.
#pragma once

#include "qrcode/qr_workspace.h"

namespace barsize::qrcode {

// Clears the matrix's planes for its moduleCount modules and draws the
// function patterns of its model and version.
void drawFunctionPatterns(const QrMatrix &matrix);

}  // namespace barsize::qrcode
