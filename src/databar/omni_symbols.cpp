// Omnidirectional, Truncated, Stacked and Stacked Omnidirectional symbols:
// the same 42 elements cut into rows.
#include <cstring>

#include "databar/module_string.h"
#include "databar/omni_symbols.h"
#include "databar/row_printer.h"
#include "databar/stacked_rows.h"

namespace barsize::databar {

namespace {

// Widening this row at module dots a module gives the symbol's width; at 2 dots, 192 dots.
constexpr int32_t kRowModules = 96;  // one row of all 42 elements with guards
// The least row height in modules for each type; sizeOmniSymbol raises a smaller rowHeight to it.
constexpr int32_t kMinOmniRowHeight = 33;
constexpr int32_t kMinTruncatedRowHeight = 13;

// The middle pattern of the stacked omnidirectional separator: 5 light
// modules, then single modules alternating from dark, 4 light modules, as
// modules (the first in the top bit).
constexpr int32_t kMiddleLightBefore = 5;
constexpr int32_t kMiddleLightAfter = 4;
// Shifting the alternating word right by 5 leaves five light modules, then dark first; the mask
// keeps only the first kStackedRowModules − 4 modules, so the last four and every bit past the row
// are clear.
constexpr uint64_t kMiddleModules = 0xAAAAAAAAAAAAAAAAull >> kMiddleLightBefore &
                                    ~(~uint64_t{0} >> (kStackedRowModules - kMiddleLightAfter));
// Ties the mask above to the finder-wide alternation count, so the pattern ends exactly four
// modules before the row does.
static_assert(kMiddleLightBefore + (kMiddlePatternElements - 2) + kMiddleLightAfter ==
                  kStackedRowModules,
              "the middle pattern spans a row");

// Checks the engine's data: at most 13 digits. The size does not depend on
// the digits, so the elements are worked out only for drawing
// (encodeOmniElements).
Status checkData(const EngineState &engine) {
    // workData is zero from workLength on.
    if (engine.workLength <= static_cast<uint32_t>(kItemDigits)) return Status::Ok;
    // Reached only when workLength exceeds 13; strlen stops at the first zero, so data holding a
    // zero within its first 13 bytes still passes.
    return std::strlen(engine.workData) > static_cast<size_t>(kItemDigits) ? Status::StackedLength
                                                                           : Status::Ok;
}

// The bytes of a stacked row's line.
int32_t stackedLineBytes(const DataBarRequest &request) {
    // Pixels packed eight to a byte, rounded up: 150 pixels take 19 bytes.
    return (kStackedRowModules * request.moduleDots + 7) / 8;
}

// lineCount is 32-bit, so taller heights are clamped to INT32_MAX; guards set means the drawn row
// includes its guard modules.
ElementRow makeRow(const uint8_t *widths, int32_t count, bool lightFirst, int64_t lines) {
    ElementRow row = {};
    row.elementCount = count;
    row.guards = 1;
    row.lineCount = static_cast<int32_t>(lines > INT32_MAX ? INT32_MAX : lines);
    row.lightFirst = lightFirst ? 1 : 0;
    row.widths = widths;
    return row;
}

}  // namespace

// Height is max(rowHeight, minimum) × module; e.g. a truncated symbol with rowHeight 10 at 3 dots
// is 13 × 3 = 39 lines.
int64_t sizeOmniSymbol(DataBarRequest &request) {
    const int32_t minimum =
        request.symbolType == kTypeOmni ? kMinOmniRowHeight : kMinTruncatedRowHeight;
    const int64_t module = request.moduleDots;
    const int64_t height = (request.rowHeight > minimum ? request.rowHeight : minimum) * module;
    setSymbolSize(request, kRowModules * module, height);
    return height;
}

// Data is checked before sizing, so bad data leaves no size set; when beginDrawing declines, this
// was the sizing pass and only the size is returned.
Status buildOmniSymbol(EngineState &engine, DataBarRequest &request) {
    const Status status = checkData(engine);
    if (status != Status::Ok) return status;
    const int64_t height = sizeOmniSymbol(request);
    if (!beginDrawing(request)) return Status::Ok;
    const OmniElements elements = encodeOmniElements(engine.workData);
    const ElementRow row = makeRow(elements.widths, kOmniElementCount, true, height);
    return drawElementRow(engine, request, row, false, false);
}

// Each row's height is scaled by the module, but the separator's line count is used as given.
Status buildStackedSymbol(EngineState &engine, DataBarRequest &request) {
    const Status status = checkData(engine);
    if (status != Status::Ok) return status;
    const int64_t module = request.moduleDots;
    const int64_t upperLines = request.rowHeight * module;
    const int64_t lowerLines = request.secondRowHeight * module;
    setSymbolSize(request, kStackedRowModules * module,
                  upperLines + lowerLines + request.separatorHeight);
    if (!beginDrawing(request)) return Status::Ok;
    uint64_t upper = 0, lower = 0;
    stackedRowWords(encodeOmniValues(engine.workData), upper, lower);
    // Drawn top to bottom in array order; the separator line is worked out from both rows' words.
    const WordLine lines[] = {{upper, upperLines},
                              {stackedSeparator(upper, lower), request.separatorHeight},
                              {lower, lowerLines}};
    drawWordLines(engine, request, lines, 3, stackedLineBytes(request));
    return Status::Ok;
}

// Both rows share rowHeight; three separator bands of separatorHeight lines each lie between them.
Status buildStackedOmniSymbol(EngineState &engine, DataBarRequest &request) {
    const Status status = checkData(engine);
    if (status != Status::Ok) return status;
    const int64_t module = request.moduleDots;
    const int64_t rowLines = request.rowHeight * module;
    setSymbolSize(request, kStackedRowModules * module,
                  2 * rowLines + 3 * int64_t{request.separatorHeight});
    if (!beginDrawing(request)) return Status::Ok;
    const OmniValues values = encodeOmniValues(engine.workData);
    uint64_t upper = 0, lower = 0, belowUpper = 0, aboveLower = 0;
    stackedRowWords(values, upper, lower);
    // The outer separators depend on the values as well as on the rows' words, so they are
    // computed after stackedRowWords.
    stackedOmniSeparators(values, upper, lower, belowUpper, aboveLower);
    const int64_t separators = request.separatorHeight;
    const WordLine lines[] = {{upper, rowLines},
                              {belowUpper, separators},
                              {kMiddleModules, separators},
                              {aboveLower, separators},
                              {lower, rowLines}};
    drawWordLines(engine, request, lines, 5, stackedLineBytes(request));
    return Status::Ok;
}

}  // namespace barsize::databar
