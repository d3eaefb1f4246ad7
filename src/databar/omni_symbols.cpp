// Omnidirectional, Truncated, Stacked and Stacked Omnidirectional symbols:
// the same 42 elements cut into rows.
#include <cstring>

#include "databar/omni_symbols.h"
#include "databar/row_printer.h"
#include "databar/separator_row.h"

namespace barsize::databar {

namespace {

constexpr int32_t kRowModules = 96;  // one row of all 42 elements with guards
constexpr int32_t kHalfElements = 21;
constexpr int32_t kMinOmniRowHeight = 33;
constexpr int32_t kMinTruncatedRowHeight = 13;

// The middle pattern of the stacked omnidirectional separator: 5 light
// modules, single modules alternating, 4 light modules.
constexpr uint8_t kMiddlePattern[43] = {5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4};

// Checks the engine's data (at most 13 digits), or fails the request with
// the length status. The size does not depend on the digits, so the
// elements are worked out only for drawing (encodeOmniElements).
bool checkData(EngineState &engine) {
    if (std::strlen(engine.workData) >= 14) {
        engine.status = kEngineDataLength;
        return false;
    }
    return true;
}

ElementRow makeRow(const uint8_t *widths, int32_t count, bool lightFirst, int64_t lines) {
    ElementRow row = {};
    row.elementCount = count;
    row.guards = 1;
    row.lineCount = static_cast<int32_t>(lines > INT32_MAX ? INT32_MAX : lines);
    row.lightFirst = lightFirst ? 1 : 0;
    row.widths = widths;
    return row;
}

// Prints the rows in order until one fails.
void printRows(EngineState &engine, DataBarRequest &request, const ElementRow *const *rows,
               int count) {
    for (int i = 0; i < count && engine.status >= 0; ++i)
        printElementRow(engine, request, *rows[i]);
}

// Leading zero bits of a non-zero word.
int32_t leadingZeros(uint64_t word) {
#if defined(__GNUC__)
    return __builtin_clzll(word);
#else
    int32_t n = 0;
    for (; (word >> 63) == 0; word <<= 1) ++n;
    return n;
#endif
}

// The modules of `count` elements from `widths` as bits, the first module in
// the top bit, set where an element of the dark parity is; at most 46.
uint64_t moduleBits(const uint8_t *widths, int32_t count, int32_t darkParity) {
    uint64_t bits = 0;
    int32_t column = 0;
    for (int32_t i = 0; i < count && column < 46; ++i) {
        int32_t w = widths[i];
        if (w > 46 - column) w = 46 - column;
        if (i % 2 == darkParity && w > 0)
            bits |= (~uint64_t{0} >> column) & ~(~uint64_t{0} >> (column + w));
        column += w;
    }
    return bits;
}

}  // namespace

const ElementRow &makeStackedSeparator(EngineState &engine, const DataBarRequest &request,
                                       const OmniElements &elements) {
    // Both rows' 46 element modules (bit 63 the first, set = dark).
    const uint64_t upper = moduleBits(elements.widths, kHalfElements, 1);
    const uint64_t lower = moduleBits(elements.widths + kHalfElements, kHalfElements, 0);

    // Separator module c + 2 is the complement where the rows agree, else the
    // complement of the module before it; light 0, dark 1 lead in, and the
    // last two modules continue the alternation. Then light over the first
    // and last four modules.
    uint64_t dark = uint64_t{1} << 62;
    bool previous = true;
    for (int32_t c = 0; c < 46; ++c) {
        const bool u = (upper >> (63 - c) & 1) != 0;
        const bool agree = u == ((lower >> (63 - c) & 1) != 0);
        previous = agree ? !u : !previous;
        dark |= uint64_t{previous} << (61 - c);
    }
    dark |= uint64_t{!previous} << (63 - 48);
    dark |= uint64_t{previous} << (63 - 49);
    dark &= ~uint64_t{0} >> 4;                                // modules 0 to 3
    dark &= ~((~uint64_t{0} >> 46) & ~(~uint64_t{0} >> 50));  // modules 46 to 49

    // Its runs, light first.
    uint8_t *w = engine.stackedSeparatorWidths;
    int32_t count = 0;
    int32_t column = 0;
    bool runDark = false;
    while (column < kStackedRowModules) {
        const uint64_t rest = (runDark ? ~dark : dark) << column;
        int32_t run = rest == 0 ? 64 : leadingZeros(rest);
        if (run > kStackedRowModules - column) run = kStackedRowModules - column;
        w[count++] = static_cast<uint8_t>(run);
        column += run;
        runDark = !runDark;
    }

    engine.stackedSeparator = ElementRow{};
    engine.stackedSeparator.elementCount = count;
    engine.stackedSeparator.lineCount = request.separatorHeight;
    engine.stackedSeparator.lightFirst = 1;
    engine.stackedSeparator.widths = w;
    return engine.stackedSeparator;
}

int64_t sizeOmniSymbol(DataBarRequest &request) {
    const int32_t minimum =
        request.symbolType == kTypeOmni ? kMinOmniRowHeight : kMinTruncatedRowHeight;
    const int64_t module = request.pixelsPerModule;
    const int64_t height = (request.rowHeight > minimum ? request.rowHeight : minimum) * module;
    setSymbolSize(request, kRowModules * module, height);
    return height;
}

void buildOmniSymbol(EngineState &engine, DataBarRequest &request) {
    if (!checkData(engine)) return;
    const int64_t height = sizeOmniSymbol(request);
    if (!beginDrawing(engine, request)) return;
    const OmniElements elements = encodeOmniElements(engine.workData);
    const ElementRow row = makeRow(elements.widths, kOmniElementCount, true, height);
    printElementRow(engine, request, row);
}

void buildStackedSymbol(EngineState &engine, DataBarRequest &request) {
    if (!checkData(engine)) return;
    const int64_t module = request.pixelsPerModule;
    const int64_t upperLines = request.rowHeight * module;
    const int64_t lowerLines = request.secondRowHeight * module;
    setSymbolSize(request, kStackedRowModules * module,
                  upperLines + lowerLines + request.separatorHeight);
    if (!beginDrawing(engine, request)) return;
    const OmniElements elements = encodeOmniElements(engine.workData);
    const ElementRow upper = makeRow(elements.widths, kHalfElements, true, upperLines);
    const ElementRow lower =
        makeRow(elements.widths + kHalfElements, kHalfElements, false, lowerLines);
    const ElementRow &separator = makeStackedSeparator(engine, request, elements);
    const ElementRow *const rows[] = {&upper, &separator, &lower};
    printRows(engine, request, rows, 3);
    if (engine.status >= 0) engine.status = kEngineSized;
}

void buildStackedOmniSymbol(EngineState &engine, DataBarRequest &request) {
    if (!checkData(engine)) return;
    const int64_t module = request.pixelsPerModule;
    const int64_t rowLines = request.rowHeight * module;
    setSymbolSize(request, kStackedRowModules * module,
                  2 * rowLines + 3 * int64_t{request.separatorHeight});
    if (!beginDrawing(engine, request)) return;
    const OmniElements elements = encodeOmniElements(engine.workData);
    const ElementRow upper = makeRow(elements.widths, kHalfElements, true, rowLines);
    const ElementRow lower =
        makeRow(elements.widths + kHalfElements, kHalfElements, false, rowLines);
    ElementRow middle = {};
    middle.elementCount = 43;
    middle.lineCount = request.separatorHeight;
    middle.lightFirst = 1;
    middle.widths = kMiddlePattern;

    // makeSeparatorRow keeps one row at a time: print each before the next.
    printElementRow(engine, request, upper);
    if (engine.status >= 0)
        printElementRow(engine, request, makeSeparatorRow(engine, request, upper));
    if (engine.status >= 0) printElementRow(engine, request, middle);
    if (engine.status >= 0)
        printElementRow(engine, request, makeSeparatorRow(engine, request, lower));
    if (engine.status >= 0) printElementRow(engine, request, lower);
}

}  // namespace barsize::databar
