// The only mutable state of the library: one workspace per family, fixed in
// size, no heap. Concurrency rule: a workspace serves one call at a time.
// get1DBarCodeWidth and get2DBarCodeWidth hold the library lock
// (library_lock.cpp) for their whole call; the seven other exports take no
// lock, so a caller must never run one of them while any other call is in
// progress. The exports hand out pointers into these records (the raster),
// valid until the next call into the same family.
#include "interface/workspaces.h"

namespace barsize::api {

namespace {

linear::LinearWorkspace linearSpace;
pdf417::Pdf417Workspace pdf417Space;
qrcode::QrWorkspace qrSpace;
databar::DataBarWorkspace dataBarSpace;

}  // namespace

linear::LinearWorkspace &linearWorkspace() { return linearSpace; }
pdf417::Pdf417Workspace &pdf417Workspace() { return pdf417Space; }
qrcode::QrWorkspace &qrWorkspace() { return qrSpace; }
databar::DataBarWorkspace &dataBarWorkspace() { return dataBarSpace; }

const linear::LinearResult &lastLinearResult() { return linearSpace.result; }
const pdf417::Pdf417Result &lastPdf417Result() { return pdf417Space.result; }
const qrcode::QrResult &lastQrResult() { return qrSpace.result; }
const databar::DataBarResult &lastDataBarResult() { return dataBarSpace.result; }

}  // namespace barsize::api
