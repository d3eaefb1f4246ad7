// Function patterns: finders, separators, timing, alignment, version
// information and the reserved format areas.
#pragma once

#include "qrcode/qr_state.h"

namespace barsize::qrcode {

// Clears the planes for qrState.moduleCount modules and draws the function
// patterns of the current model and version.
void drawFunctionPatterns();

}  // namespace barsize::qrcode
