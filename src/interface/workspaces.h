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

// What the last successful call into each family built.
const linear::LinearResult &lastLinearResult();
const pdf417::Pdf417Summary &lastPdf417Result();
const qrcode::QrSummary &lastQrResult();
const databar::DataBarResult &lastDataBarResult();

}  // namespace barsize::api
