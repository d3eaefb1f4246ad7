// QR Code encoder entry (symbology 49).
#pragma once

#include "barsize.h"
#include "common/encoder.h"
#include "common/status.h"
#include "qrcode/qr_workspace.h"

namespace barsize::qrcode {

// Encodes a QR Code Model 1 or Model 2 symbol: normalise the parameters,
// analyse the data, build the symbol of the smallest version that holds it,
// pack the raster. Ok with `out` and ws.result set, or a Qr status.
Status encodeQrCode(const QrParams &params, ByteSpan data, QrWorkspace &ws, SymbolResult &out);

}  // namespace barsize::qrcode
