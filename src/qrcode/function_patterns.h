// Function patterns: finders, separators, timing, alignment, version
// information and the reserved format areas.
#pragma once

#include "qrcode/qr_workspace.h"

namespace barsize::qrcode {

// Clears the planes for ws.moduleCount modules and draws the function
// patterns of the current model and version.
void drawFunctionPatterns(QrWorkspace &ws);

}  // namespace barsize::qrcode
