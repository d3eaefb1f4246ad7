// Fit to the paper: the largest symbol that fits a printable width, found by
// calling the library's exports over the settings a caller may choose.
//
// A symbol fits when its width in dots, as the library reports it (for
// linear codes the larger of the bars and the HRI text where it is
// printed), is at most the limit: the printable width, or a smaller target.
// Settings are tried in a fixed order of preference and the first that fits
// is the answer:
//   linear codes 0-8        module width 6 down to 2
//   GS1 DataBar 75-78       module width 8 down to 1
//   QR Code                 module size 16 down to 1
//   PDF417                  module width 8 down to 1; at each, automatic
//                           columns first, then 30 down to 1 data columns
//                           (fewer columns, more rows)
//   stacked DataBar 72, 73  module width 8 down to 1
//   Expanded Stacked 76     module width 8 down to 1, each with the row width
//                           limit at the limit (at most 640): the widest rows
//                           that fit, so the fewest rows
// Nothing else is varied: the fixed settings (HRI text, QR model and level,
// PDF417 row height and error correction) are the caller's.
// When no setting fits, the answer names the smallest width any setting
// reaches and that setting; when every setting is refused, the library's
// status at the first one.
#pragma once

#include <cstdint>

#include "barsize.h"

namespace barsize::fit {

// The settings fit keeps as they are; left alone, the header's defaults
// (BARSIZE_DEFAULT_...), as every other call of the tool and the bindings.
struct Fixed {
    int hriPosition = 0;   // linear codes 0-8: 0 none, 1 above, 2 below, 3 both
    int hriCharWidth = 0;  // linear codes 0-8: the library's HRI character width
    int qrModel = BARSIZE_DEFAULT_QR_MODEL;      // QR Code model 1 or 2
    int qrLevel = BARSIZE_DEFAULT_QR_LEVEL;      // QR Code error correction 0 L, 1 M, 2 Q, 3 H
    int pdfRowHeight = BARSIZE_DEFAULT_PDF417_ROW_HEIGHT; // PDF417 row height in module widths
    int pdfEcMode = 0;     // PDF417 error correction by level (0) or ratio (1)
    int pdfEcValue = BARSIZE_DEFAULT_PDF417_LEVEL;   // the level, or the ratio in tens of percent
    int pdfTruncated = 0;  // PDF417 truncated symbol (1) or standard (0)
};

struct Request {
    int symbology = 0;  // 0-8, 75-78, 48 PDF417, 49 QR Code, 51 stacked DataBar
    int subtype = 0;    // symbology 51: 72, 73 or 76
    const char *data = nullptr;
    int32_t length = 0;
    int printable = 0;  // printable width in dots
    int target = 0;     // 0 none; else as close to it as possible without exceeding it
    Fixed fixed;
};

enum class Verdict { Fits, DoesNotFit, Refused };

struct Answer {
    Verdict verdict = Verdict::Refused;
    int status = 0;  // Refused: the library's status
    int limit = 0;   // the width the symbol had to keep within
    // The setting of the answer (Fits), or of the smallest width (DoesNotFit).
    int moduleWidth = 0;    // module width, or QR Code module size, in dots
    int columns = 0;        // PDF417 data columns, 0 = automatic
    int rowWidthLimit = 0;  // Expanded Stacked: widest row in dots
    int width = 0;          // dots, as the library reports it
    int height = -1;        // dots; -1 for linear codes (the library gives no height)
    int spare = 0;          // printable width less the width (negative: too wide)
    // GS1 DataBar Expanded (78 and stacked 76): at this module width the
    // symbol is fewer modules wide than at module width 1, so it wraps into
    // more rows: the larger module changes the layout.
    bool wraps = false;
};

// The module width range fit tries for a symbology: {smallest, largest};
// {0, 0} if fit does not take it.
struct ModuleRange {
    int low, high;
};
ModuleRange moduleRange(int symbology, int subtype);

// The answer for a request. A symbology fit does not take is Refused with
// status BARSIZE_E_SYMBOLOGY (-10; codes below 48) or BARSIZE_E_2D_UNSUPPORTED
// (-1). Nothing fits a printable width below 1.
Answer fit(const Request &request);

// One setting measured through the exports: width and height in dots, or
// false with the library's status.
struct Measured {
    bool ok;
    int status, width, height;
};
Measured measure(const Request &request, int moduleWidth, int columns, int rowWidthLimit);

}  // namespace barsize::fit
