// The two front ends: linear codes 75 to 78 through getBarCodeWidth, and
// stacked symbology 51 through the 2D exports.
#include <cstring>

#include "common/digits.h"
#include "common/limits.h"
#include "databar/databar.h"
#include "databar/expanded.h"
#include "databar/limited.h"
#include "databar/omni_symbols.h"

namespace barsize::databar {

namespace {

constexpr int32_t kDefaultModuleDots = 3;
constexpr int32_t kStackedPrintableWidth = 141;
constexpr int32_t kLinearRowDots = 162;  // linear rows are at least this tall
constexpr uint32_t kMaxExpandedLinearBytes = 255;
// Dot rows the reported height of a stacked symbol adds above and below.
constexpr uint16_t kExtraTopRows = 8;
constexpr uint16_t kExtraBottomRows = 8;

// Sets every field but the data store, which storeData keeps zero past the data.
void resetJob(DataBarJob &job, int32_t printableWidth, int32_t capacity) {
    job.symbolType = 0;
    job.moduleDots = kDefaultModuleDots;
    job.separatorHeight = kDefaultModuleDots;
    job.rowHeight = 1;
    job.secondRowHeight = 1;
    job.printableWidth = printableWidth;
    job.dataCapacity = capacity;
}

// A module width whose low 16 bits are 1 to 8; anything else keeps 3.
int32_t moduleDotsFrom(uint32_t value) {
    const uint16_t low = static_cast<uint16_t>(value);
    return low >= 1 && low <= kMaxModuleDots ? low : kDefaultModuleDots;
}

// The drawing pass of a job (it sizes the symbol as it draws); on success the
// result record describes the raster.
Status runPasses(DataBarWorkspace &ws, const DataBarJob &job) {
    const Status status = runDataBarPasses(job, ws.engine, ws.request, ws.raster);
    if (status != Status::Ok) return status;
    ws.result.raster = ws.raster;
    ws.result.symbolWidth = ws.request.symbolWidth;
    ws.result.symbolHeight = ws.request.symbolHeight;
    ws.result.rasterLines = ws.request.rasterLines;
    ws.result.bytesPerRow = ws.request.bytesPerRow;
    return Status::Ok;
}

// The sizing pass of 13 valid digits without the job and the engine: the
// size depends on the module width alone, and for Limited on whether the
// value fits. The size is left in r as the sizing pass leaves it.
Status measureItem(uint32_t symbolType, const uint8_t *digits, int32_t moduleDots,
                   DataBarRequest &r, int32_t &width) {
    r = DataBarRequest{};
    r.symbolType = symbolType;
    r.moduleDots = moduleDotsFrom(static_cast<uint32_t>(moduleDots));
    r.rowHeight = (kLinearRowDots + r.moduleDots - 1) / r.moduleDots;
    if (symbolType == kTypeLimited) {
        if (sizeLimitedSymbol(reinterpret_cast<const char *>(digits), r) != Status::Ok)
            return Status::DataBarFailed;
    } else {
        sizeOmniSymbol(r);
    }
    if (r.rasterSize < 1 || r.rasterSize > kRasterBytes) return Status::DataBarFailed;
    width = r.symbolWidth;
    return Status::Ok;
}

// The width of an Expanded symbol from its converted element string, as the
// sizing pass of a job finds it (same request fields), without copying the
// text into the job and the engine: it is terminated, and the bit stream
// reads nothing past its end.
Status measureExpanded(const ElementString &text, int32_t moduleDots, DataBarRequest &r,
                       int32_t &width) {
    r = DataBarRequest{};
    r.symbolType = kTypeExpanded;
    r.moduleDots = moduleDotsFrom(static_cast<uint32_t>(moduleDots));
    r.separatorHeight = r.moduleDots;
    r.rowHeight = (kLinearRowDots + r.moduleDots - 1) / r.moduleDots;
    r.secondRowHeight = r.rowHeight;
    r.printableWidth = kPageWidthDots;
    r.dataLength = static_cast<uint32_t>(text.length);
    r.data = text.text;
    r.segmentsPerRow = expandedSegmentsPerRow(r.printableWidth, r.moduleDots);
    if (sizeExpandedSymbol(text.text, r) != Status::Ok) return Status::DataBarFailed;
    if (r.rasterSize < 1 || r.rasterSize > kRasterBytes) return Status::DataBarFailed;
    width = r.symbolWidth;
    return Status::Ok;
}

// Both linear entries: the checks, then the sizing pass alone or the drawing pass.
Status runLinearDataBar(const LinearParams &params, ByteSpan data, DataBarWorkspace &ws, bool draw,
                        int32_t &width) {
    const int32_t length = data.length;
    uint32_t symbolType = 0;
    switch (params.symbology) {
        case BARSIZE_DATABAR_OMNI: symbolType = kTypeOmni; break;
        case BARSIZE_DATABAR_TRUNCATED: symbolType = kTypeTruncated; break;
        case BARSIZE_DATABAR_LIMITED: symbolType = kTypeLimited; break;
        case BARSIZE_DATABAR_EXPANDED: symbolType = kTypeExpanded; break;
        default: return Status::DataBarFailed;
    }
    const uint16_t low = static_cast<uint16_t>(length);
    const bool expanded = symbolType == kTypeExpanded;
    if (!expanded && low != kItemDigits) return Status::DataBarLength;
    if (expanded && low == 0) return Status::DataBarFailed;
    // Longer Expanded data would have to be cut, losing data: refuse it.
    if (expanded && static_cast<uint32_t>(length) > kMaxExpandedLinearBytes)
        return Status::DataBarTooLong;

    if (!expanded && !common::allDigits(data.bytes, kItemDigits)) return Status::DataBarDigits;
    if (!expanded && !draw)
        return measureItem(symbolType, data.bytes, params.moduleWidth, ws.request, width);

    DataBarJob &job = ws.linearJob;
    resetJob(job, kPageWidthDots, static_cast<int32_t>(kMaxExpandedLinearBytes));
    job.symbolType = symbolType;
    if (!expanded) {
        storeData(job, reinterpret_cast<const char *>(data.bytes), kItemDigits);
    } else {
        if (!convertElementString(data.bytes, static_cast<uint32_t>(length), ws.converted))
            return Status::DataBarElementString;
        if (!draw) return measureExpanded(ws.converted, params.moduleWidth, ws.request, width);
        storeData(job, ws.converted.text, ws.converted.length);
    }
    job.moduleDots = moduleDotsFrom(static_cast<uint32_t>(params.moduleWidth));
    job.separatorHeight = job.moduleDots;
    job.rowHeight = (kLinearRowDots + job.moduleDots - 1) / job.moduleDots;
    job.secondRowHeight = job.rowHeight;

    if (!draw) {
        if (sizeDataBarJob(job, ws.engine, ws.request) != Status::Ok) return Status::DataBarFailed;
        width = ws.request.symbolWidth;
        return Status::Ok;
    }
    if (runPasses(ws, job) != Status::Ok) return Status::DataBarFailed;
    width = ws.result.symbolWidth;
    return Status::Ok;
}

}  // namespace

Status measureLinearDataBar(const LinearParams &params, ByteSpan data, DataBarWorkspace &ws,
                            int32_t &width) {
    return runLinearDataBar(params, data, ws, false, width);
}

Status drawLinearDataBar(const LinearParams &params, ByteSpan data, DataBarWorkspace &ws,
                         int32_t &width) {
    return runLinearDataBar(params, data, ws, true, width);
}

Status encodeStackedDataBar(const StackedParams &params, uint16_t subtype, ByteSpan data,
                            DataBarWorkspace &ws, SymbolResult &out) {
    DataBarJob &job = ws.stackedJob;
    resetJob(job, kStackedPrintableWidth, kJobStoreBytes - 1);
    job.moduleDots = moduleDotsFrom(params.moduleWidth);
    job.separatorHeight = job.moduleDots;
    if (params.rowWidthLimit != 0)
        job.printableWidth =
            params.rowWidthLimit > kPageWidthDots ? kPageWidthDots : params.rowWidthLimit;

    int32_t rows = 0;
    switch (subtype) {
        case BARSIZE_SUB_STACKED:
            job.symbolType = kTypeStacked;
            rows = kStackedRowHeight;
            break;
        case BARSIZE_SUB_STACKED_OMNI:
            job.symbolType = kTypeStackedOmni;
            rows = kStackedOmniRowHeight;
            break;
        case BARSIZE_SUB_EXPANDED_STACKED:
            job.symbolType = kTypeExpanded;
            rows = kExpandedStackedRowHeight;
            break;
        default: return Status::Unsupported2D;
    }
    job.rowHeight = rows;
    job.secondRowHeight = rows;

    if (job.symbolType != kTypeExpanded) {
        if (static_cast<uint16_t>(data.length) < kItemDigits ||
            !common::allDigits(data.bytes, kItemDigits))
            return Status::StackedRejected;
        // Only the first 13 bytes are used: digits, which the element
        // string conversion would copy as they are.
        storeData(job, reinterpret_cast<const char *>(data.bytes), kItemDigits);
    } else {
        if (!convertElementString(data.bytes, static_cast<uint32_t>(data.length), ws.converted))
            return Status::StackedRejected;
        storeData(job, ws.converted.text, ws.converted.length);
    }

    const Status status = runPasses(ws, job);
    if (status != Status::Ok) return status;
    const DataBarResult &r = ws.result;
    out.widthDots = static_cast<int16_t>(r.symbolWidth);
    out.heightDots = static_cast<int16_t>(r.rasterLines + kExtraTopRows + kExtraBottomRows);
    out.rasterWidth = static_cast<uint16_t>(r.symbolWidth);
    out.rasterHeight = static_cast<uint16_t>(r.symbolHeight);
    out.bytesPerRow = static_cast<uint16_t>(r.bytesPerRow);
    out.rowCount = static_cast<uint16_t>(r.rasterLines);
    out.scale = 1;
    out.pixels = r.raster;
    out.extraTopRows = kExtraTopRows;
    out.extraBottomRows = kExtraBottomRows;
    out.extraWidth = 0;
    return Status::Ok;
}

}  // namespace barsize::databar
