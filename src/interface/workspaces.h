// The process-wide workspaces of the four families, and the result records
// the command-line tool reads after a call.
#pragma once

#include "databar/databar.h"
#include "linear/linear.h"
#include "pdf417/pdf417.h"
#include "qrcode/qrcode.h"

namespace barsize::api {

linear::LinearWorkspace &linearWorkspace();
pdf417::Pdf417Workspace &pdf417Workspace();
qrcode::QrWorkspace &qrWorkspace();
databar::DataBarWorkspace &dataBarWorkspace();

// getBarCodeWidth's answer, with the symbol drawn for the tools and tests
// that show it (getBarCodeWidth itself only measures): linear codes into the
// bar row of lastLinearResult(), DataBar codes 75 to 78 into the raster of
// lastDataBarResult(). Same concurrency rule as getBarCodeWidth.
int32_t drawBarCodeWidth(const char *data, int32_t length, int32_t symbology, int32_t moduleWidth,
                         int32_t hriPosition, int32_t hriCharWidth, int32_t measure);

// What the last successful call into each family built.
const linear::LinearResult &lastLinearResult();
const pdf417::Pdf417Result &lastPdf417Result();
const qrcode::QrResult &lastQrResult();
const databar::DataBarResult &lastDataBarResult();

}  // namespace barsize::api
