// QR Code entry: normalises the parameters, runs the stages and reports the
// symbol's geometry and raster.
#include <cstring>

#include "common/limits.h"
#include "qrcode/analyse_data.h"
#include "qrcode/codeword_placement.h"
#include "qrcode/data_stream.h"
#include "qrcode/error_correction.h"
#include "qrcode/function_patterns.h"
#include "qrcode/mask_and_raster.h"
#include "qrcode/qr_workspace.h"
#include "qrcode/qrcode.h"

namespace barsize::qrcode {

namespace {

// Rows reported above and below the raster; they are added to heightDots unscaled, while the width
// gets nothing extra.
constexpr uint16_t kExtraTopRows = 7;
constexpr uint16_t kExtraBottomRows = 4;

// Model 1 is chosen by 1 or by 49 (ASCII '1'); every other value, including 0, selects Model 2.
QrModel normalisedModel(uint16_t model) { return (model == 1 || model == 49) ? Model1 : Model2; }

// A size of 0 becomes 1, and sizes above kQrMaxModuleDots are clamped to it.
uint16_t normalisedModuleDots(uint16_t size) {
    if (size == 0) return 1;
    return size > kQrMaxModuleDots ? kQrMaxModuleDots : size;
}

// Accepts 0 to 3 or ASCII '0' to '3', so 50 gives level 2; anything else falls back to level 0.
uint8_t normalisedLevel(uint16_t level) {
    if (level <= 3) return static_cast<uint8_t>(level);
    if (level >= 48 && level <= 51) return static_cast<uint8_t>(level - 48);
    return 0;
}

// Data stream, error correction, matrix, mask: the symbol of the chosen version.
void buildSymbol(QrWorkspace &ws) {
    // Side length grows by 4 modules per version: index 0 gives 21, index 1 gives 25.
    const int v = ws.versionIndex;
    ws.moduleCount = 4 * (v + 1) + 17;
    const int dataCodewords = versionRow(ws.model, v).dataCodewords[ws.level];
    // Padding must follow the written bytes before error correction reads the full data codewords,
    // and function patterns are drawn before codewords fill the data area.
    const int written = writeDataStream(ws.model, ws.segmentList, ws.segmentCount, v, ws.dataStream);
    padDataStream(ws.dataStream, written, dataCodewords);
    addErrorCorrection(blockLayout(ws.model, v, ws.level), ws.dataStream);
    drawFunctionPatterns(matrixOf(ws));
    placeCodewords(matrixOf(ws), ws.level, ws.dataStream, placementScratchOf(ws));
}

}  // namespace

Status encodeQrCode(const QrParams &params, ByteSpan data, QrWorkspace &ws, SymbolResult &out) {
    ws.model = normalisedModel(params.model);
    ws.moduleDots = normalisedModuleDots(params.moduleSize);
    ws.level = normalisedLevel(params.ecLevel);

    const uint16_t count = static_cast<uint16_t>(data.length);
    if (count == 0) return Status::QrNoData;
    if (count > kMaxInputBytes) return Status::QrTooLong;
    std::memcpy(ws.inputCopy, data.bytes, count);
    ws.inputLength = count;

    // Fills the segment list and picks versionIndex; leftover unread bytes mean the segment list
    // ran out.
    analyseData(ws.model, ws.level, ws.inputCopy, ws.inputLength, ws.segmentList, ws.segmentCount,
                ws.unreadBytes, ws.versionIndex);
    if (ws.unreadBytes > 0) return Status::QrTooManySegments;
    if (ws.versionIndex < 0) {
        // A zero module count marks that no symbol was built.
        ws.moduleCount = 0;
        return Status::QrTooBig;
    }
    buildSymbol(ws);
    drawMaskedRaster(matrixOf(ws), ws.level, ws.rasterBuffer);

    const uint16_t n = static_cast<uint16_t>(ws.moduleCount);
    const uint16_t scale = ws.moduleDots;
    // With 21 modules at scale 4, the width is 84 dots and the height is 84 + 11 = 95.
    out.widthDots = static_cast<int16_t>(scale * n);
    out.heightDots = static_cast<int16_t>(scale * n + kExtraTopRows + kExtraBottomRows);
    out.rasterWidth = n;
    out.rasterHeight = n;
    out.bytesPerRow = kRasterRowBytes;
    out.rowCount = n;
    out.scale = scale;
    out.pixels = ws.rasterBuffer[1];
    out.extraTopRows = kExtraTopRows;
    out.extraBottomRows = kExtraBottomRows;
    out.extraWidth = 0;

    // The reported version is 1-based.
    ws.result.version = ws.versionIndex + 1;
    ws.result.moduleCount = ws.moduleCount;
    ws.result.segments = ws.segmentList;
    ws.result.segmentCount = ws.segmentCount;
    return Status::Ok;
}

}  // namespace barsize::qrcode
