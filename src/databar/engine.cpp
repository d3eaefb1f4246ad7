// Request validation, dispatch by symbol type and the size record.
#include <cstring>

#include "databar/engine.h"
#include "databar/expanded.h"
#include "databar/limited.h"
#include "databar/omni_symbols.h"

namespace barsize::databar {

// Pairs of data characters that fit across the printable width, after 4 modules, at 49 modules a
// pair, with at least one pair. Example: width 600 with 3 dots gives 200 modules, (200 − 4) / 49 =
// 4 pairs, so 8 segments. A narrow or negative width, or moduleDots below 1, gives 2.
int32_t expandedSegmentsPerRow(int32_t printableWidth, int32_t moduleDots) {
    if (moduleDots < 1) return 2;
    const int32_t pairs = (printableWidth / moduleDots - 4) / 49;
    return 2 * (pairs > 1 ? pairs : 1);
}

// Sizes are clamped to 0 to INT32_MAX. Each raster line takes bytesPerRow + 8 bytes. Example:
// width 100 gives 13 bytes, and height 10 gives rasterSize 210.
void setSymbolSize(DataBarRequest &request, int64_t width, int64_t height) {
    const int64_t kMax = INT32_MAX;
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    if (width > kMax) width = kMax;
    if (height > kMax) height = kMax;
    const int64_t bytesPerRow = (width + 7) / 8;
    const int64_t rasterSize = height * (bytesPerRow + 8);
    request.bytesPerRow = static_cast<int32_t>(bytesPerRow);
    request.symbolWidth = static_cast<int32_t>(width);
    request.symbolHeight = static_cast<int32_t>(height);
    request.rasterLines = static_cast<int32_t>(height);
    request.rasterSize = static_cast<int32_t>(rasterSize > kMax ? kMax : rasterSize);
}

// Only bytes between the new length and the previous length are zeroed. Store bytes past both were
// already zero.
void replaceStoredData(char *store, uint32_t size, const char *data, uint32_t length,
                       uint32_t previous) {
    const uint32_t kept = length < size ? length : size;
    uint32_t i = 0;
    for (; i + 8 <= kept; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, 8);
        std::memcpy(store + i, &word, 8);
    }
    for (; i < kept; ++i) store[i] = data[i];
    const uint32_t stale = previous < size ? previous : size;
    for (i = kept; i < stale; ++i) store[i] = 0;
}

// A capacity of zero or less sets no limit. Otherwise the symbol must need at least one byte and
// no more than the capacity.
bool beginDrawing(const DataBarRequest &request) {
    if (request.raster == nullptr) return false;
    return request.rasterCapacity <= 0 ||
           (request.rasterSize >= 1 && request.rasterSize <= request.rasterCapacity);
}

Status runDataBarEngine(EngineState &engine, DataBarRequest &request) {
    // Results are cleared first, so any refusal reports a zero size.
    engine.rasterOffset = 0;
    request.bytesPerRow = 0;
    request.symbolHeight = 0;
    request.symbolWidth = 0;
    request.rasterLines = 0;
    request.rasterSize = 0;
    // Longer data would leave workData unterminated.
    const uint32_t length = request.data != nullptr ? request.dataLength : 0;
    if (request.dataLength > static_cast<uint32_t>(kMaxDataLength)) {
        // The whole store is zeroed and workLength reset, so the next replaceStoredData can rely
        // on zeros past its data.
        std::memset(engine.workData, 0, sizeof engine.workData);
        engine.workLength = 0;
        return Status::StackedLength;
    }
    replaceStoredData(engine.workData, sizeof engine.workData, request.data, length,
                      engine.workLength);
    engine.workLength = length;

    // Rows are widened from their modules, at most kMaxModuleDots dots each.
    if (request.moduleDots < 1 || request.moduleDots > kMaxModuleDots) return Status::StackedLine;
    switch (request.symbolType) {
        case kTypeOmni:
        case kTypeTruncated: return buildOmniSymbol(engine, request);
        case kTypeStacked: return buildStackedSymbol(engine, request);
        case kTypeStackedOmni: return buildStackedOmniSymbol(engine, request);
        case kTypeLimited: return buildLimitedSymbol(engine, request);
        case kTypeExpanded:
            // Only the expanded type uses segmentsPerRow, and it is derived here from the medium,
            // replacing any caller value.
            request.segmentsPerRow =
                expandedSegmentsPerRow(request.printableWidth, request.moduleDots);
            return buildExpandedSymbol(engine, request);
        default: return Status::StackedType;
    }
}

}  // namespace barsize::databar
