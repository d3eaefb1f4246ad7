// The PDF417 entry: normalise, fix the capacity, compact, lay out with error
// correction, draw, and report the symbol.
#include <cstring>

#include "common/limits.h"
#include "pdf417/compaction.h"
#include "pdf417/error_correction.h"
#include "pdf417/layout.h"
#include "pdf417/parameters.h"
#include "pdf417/pdf417.h"

namespace barsize::pdf417 {

Status encodePdf417(const Pdf417Params &params, ByteSpan data, Pdf417Workspace &ws,
                    SymbolResult &out) {
    settingsFromParams(params, ws.settings);

    // Only the low 16 bits of the length count: 70000 becomes 4464, and 65536 becomes 0, which is
    // refused as no data.
    const uint32_t dataLength = static_cast<uint16_t>(data.length);
    if (dataLength == 0 || dataLength > kMaxDataLength) return Status::Pdf417NoData;
    std::memcpy(ws.inputStore, data.bytes, dataLength);

    // This must come before compaction, which fills the list from count 1 up to the data capacity
    // set here.
    Status status = fixCapacity(ws.settings, ws.codewords);
    if (status != Status::Ok) return status;
    DataReader reader;
    startReader(reader, ws.inputStore, dataLength);
    compact(reader, ws.codewords);
    // Input left over means the data capacity ran out first.
    if (!readerAtEnd(reader)) return Status::Pdf417TooLong;

    // This chooses the layout and adds the pads, the descriptor and the error-correction codewords
    // before the matrix is filled.
    status = buildMatrix(ws.settings, ws.codewords, ws.layout, ws.ecRegisters);
    if (status != Status::Ok) return status;
    const Pdf417Layout &layout = ws.layout;
    const uint16_t moduleDots = ws.settings.moduleDots;
    // The page holds every layout whole; a refusal would mean a lost raster.
    if (!renderSymbol(layout, moduleDots, ws.page)) return Status::Pdf417NoLayout;

    const uint32_t widthDots = symbolWidthDots(layout, moduleDots);
    const uint32_t heightDots = symbolHeightDots(layout, moduleDots);
    // The reported width includes the extra dots; the raster width does not.
    out.widthDots = static_cast<int16_t>(widthDots + kPdf417ExtraWidthDots);
    out.heightDots = static_cast<int16_t>(heightDots);
    out.rasterWidth = static_cast<uint16_t>(widthDots);
    out.rasterHeight = ws.page.lineCount;
    out.bytesPerRow = ws.page.lineBytes;
    out.rowCount = ws.page.lineCount;
    out.scale = 1;
    out.pixels = ws.page.lineStore;
    out.extraTopRows = 0;
    out.extraBottomRows = 0;
    out.extraWidth = static_cast<uint16_t>(kPdf417ExtraWidthDots);

    Pdf417Result &result = ws.result;
    result.rows = layout.symbolRows;
    result.dataColumns = layout.dataColumns;
    result.level = layout.level;
    result.symbolType = layout.symbolType;
    result.dataCodewords = layout.dataCount;
    result.padCodewords = layout.pads;
    result.ecCodewords = ecCodewordCount(layout.level);
    result.widthModules = symbolWidthModules(layout.symbolType, layout.dataColumns);
    result.moduleDots = moduleDots;
    // Integer division gives whole raster lines per row.
    result.rowHeightDots = static_cast<uint16_t>(heightDots / layout.symbolRows);
    return Status::Ok;
}

}  // namespace barsize::pdf417
