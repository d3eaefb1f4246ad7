// Omnidirectional, Truncated, Stacked and Stacked Omnidirectional symbols:
// the same 42 elements cut into rows.
#include <cstring>

#include "databar/module_string.h"
#include "databar/omni_symbols.h"
#include "databar/row_printer.h"
#include "databar/separator_row.h"
#include "databar/stacked_rows.h"

namespace barsize::databar {

namespace {

constexpr int32_t kRowModules = 96;  // one row of all 42 elements with guards
constexpr int32_t kHalfElements = 21;
constexpr int32_t kMinOmniRowHeight = 33;
constexpr int32_t kMinTruncatedRowHeight = 13;

// The middle pattern of the stacked omnidirectional separator: 5 light
// modules, single modules alternating, 4 light modules.
constexpr uint8_t kMiddlePattern[kMiddlePatternElements] = {5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4};

// The middle pattern's modules: 41 alternating from dark after the first 5.
constexpr uint64_t kMiddleModules = 0xAAAAAAAAAAAAAAAAull >> 5 & ~(~uint64_t{0} >> 46);
static_assert(5 + 41 + 4 == kStackedRowModules, "the middle pattern spans a row");

// Checks the engine's data (at most 13 digits), or fails the request with
// the length status. The size does not depend on the digits, so the
// elements are worked out only for drawing (encodeOmniElements).
bool checkData(EngineState &engine) {
    // workData is zero from workLength on.
    if (engine.workLength < 14) return true;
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

// The first 46 modules of 21 elements from `widths` as bits, the first
// module in the top bit, set where dark; the first element dark or light.
uint64_t moduleBits(const uint8_t *widths, bool firstDark) {
    // Every element's bits from its start on; the next element's start takes
    // them off again: dark = XOR of the dark elements' tails.
    const uint64_t ones = ~uint64_t{0};
    uint64_t starts = 0;  // the tails (from start to the end) of the dark elements
    uint64_t ends = 0;    // their ends' tails
    int32_t column = 0;
    for (int32_t i = 0; i < 21; ++i) {
        const int32_t next = column + widths[i] < 46 ? column + widths[i] : 46;
        if ((i % 2 == 0) == firstDark) {
            starts ^= ones >> column;
            ends ^= ones >> next;
        }
        column = next;
    }
    return starts ^ ends;
}

}  // namespace

namespace {

// The stacked separator's 50 modules (bit 63 the first, set = dark) under
// the two rows' 46 element modules.
uint64_t stackedSeparatorModules(uint64_t upper, uint64_t lower) {
    // Under column c: the complement where the rows agree; along a run of
    // columns where they differ, alternating from the complement of the
    // module before the run (dark before column 0). Each module XOR the
    // column's parity is then that of the last column where the rows agree
    // (zero before column 0): filled forward over the runs, doubling the
    // reach each step.
    const uint64_t ones = ~uint64_t{0};
    const uint64_t columns = ones << 18;
    const uint64_t oddColumns = 0x5555555555555555ull;
    const uint64_t agree = ~(upper ^ lower) & columns;
    uint64_t known = agree;
    uint64_t value = (~upper ^ oddColumns) & agree;
    for (int32_t reach = 1; reach < 64; reach *= 2) {
        value |= (value >> reach) & ~known;
        known |= known >> reach;
    }
    const uint64_t dark = (value ^ oddColumns) & columns;
    // Two lead-in modules; light over the first and last four modules.
    return (dark >> 2) & (ones >> 4) & ~((ones >> 46) & ~(ones >> 50));
}

}  // namespace

const ElementRow &makeStackedSeparator(EngineState &engine, const DataBarRequest &request,
                                       const OmniElements &elements) {
    // Both rows' 46 element modules (bit 63 the first, set = dark).
    const uint64_t ones = ~uint64_t{0};
    const uint64_t dark = stackedSeparatorModules(
        moduleBits(elements.widths, false), moduleBits(elements.widths + kHalfElements, true));

    // Its runs, light first: from one change of colour to the next.
    uint8_t *w = engine.stackedSeparatorWidths;
    int32_t count = 0;
    int32_t last = 0;
    uint64_t changes = (dark ^ dark >> 1) & ~(ones >> kStackedRowModules);
    while (changes != 0) {
        const int32_t at = leadingZeros(changes);
        w[count++] = static_cast<uint8_t>(at - last);
        last = at;
        changes &= ~(uint64_t{1} << (63 - at));
    }
    w[count++] = static_cast<uint8_t>(kStackedRowModules - last);

    engine.stackedSeparator = ElementRow{};
    engine.stackedSeparator.elementCount = count;
    engine.stackedSeparator.lineCount = request.separatorHeight;
    engine.stackedSeparator.lightFirst = 1;
    engine.stackedSeparator.widths = w;
    return engine.stackedSeparator;
}

namespace {

// A line of a stacked symbol: its kStackedRowModules modules, the first in
// the top bit, and its copies.
struct WordLine {
    uint64_t modules;
    int64_t count;
};

// Draws the lines in order, each widened once and copied: straight into the
// raster when it holds them all, else through lineBuffer as far as it goes.
void drawWordLines(EngineState &engine, DataBarRequest &request, const WordLine *lines, int32_t n) {
    const int32_t module = request.pixelsPerModule;
    const int32_t bytes = (kStackedRowModules * module + 7) / 8;
    int64_t total = 0;
    for (int32_t i = 0; i < n; ++i) total += lines[i].count > 0 ? lines[i].count : 0;
    // Widening writes a whole word of modules: 8 x module bytes.
    uint8_t *out = reserveLines(engine, request, total, bytes, 8 * module);
    for (int32_t i = 0; i < n; ++i) {
        const int64_t count = lines[i].count;
        if (count <= 0) continue;
        if (out == nullptr) {
            widenWord(lines[i].modules, module, engine.lineBuffer);
            appendLine(engine, request, engine.lineBuffer, bytes, count);
            continue;
        }
        widenWord(lines[i].modules, module, out);
        repeatFirstLine(out, count, bytes);
        out += count * bytes;
    }
}

// Plain rows of at most kMaxModuleDots pixels a module draw both stacked
// types from their modules, looked up by the characters' values (found from
// the widths for values outside the tables), separators worked out on the
// modules. False (nothing drawn) for any other request.
bool moduleRows(const DataBarRequest &request, const OmniElements &elements,
                const ElementRow &upper, const ElementRow &lower, ModuleString &up,
                ModuleString &low) {
    if (!plainRows(request) || request.pixelsPerModule > kMaxModuleDots) return false;
    if (!stackedRowWords(elements, up.words[0], low.words[0]))
        return rowModules(upper, up) && rowModules(lower, low) &&
               up.modules == kStackedRowModules && low.modules == kStackedRowModules;
    up.modules = low.modules = kStackedRowModules;
    up.widthBits = low.widthBits = kStackedRowModules;  // as rowModules sets them
    return true;
}

bool drawStackedFromModules(EngineState &engine, DataBarRequest &request,
                            const OmniElements &elements, const ElementRow &upper,
                            const ElementRow &lower) {
    ModuleString up, low;
    if (!moduleRows(request, elements, upper, lower, up, low)) return false;
    engine.newSymbolPending = false;
    const WordLine lines[] = {
        {up.words[0], upper.lineCount},
        {stackedSeparatorModules(up.words[0] << 2, low.words[0] << 2), request.separatorHeight},
        {low.words[0], lower.lineCount}};
    drawWordLines(engine, request, lines, 3);
    return true;
}

bool drawStackedOmniFromModules(EngineState &engine, DataBarRequest &request,
                                const OmniElements &elements, const ElementRow &upper,
                                const ElementRow &lower) {
    ModuleString up, low, upSeparator, lowSeparator;
    if (!moduleRows(request, elements, upper, lower, up, low) ||
        !separatorModules(upper, up, upSeparator) || !separatorModules(lower, low, lowSeparator))
        return false;
    engine.newSymbolPending = false;
    const int64_t separators = request.separatorHeight;
    const WordLine lines[] = {{up.words[0], upper.lineCount},
                              {upSeparator.words[0], separators},
                              {kMiddleModules, separators},
                              {lowSeparator.words[0], separators},
                              {low.words[0], lower.lineCount}};
    drawWordLines(engine, request, lines, 5);
    return true;
}

}  // namespace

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
    if (!drawStackedFromModules(engine, request, elements, upper, lower)) {
        const ElementRow &separator = makeStackedSeparator(engine, request, elements);
        const ElementRow *const rows[] = {&upper, &separator, &lower};
        printRows(engine, request, rows, 3);
    }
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
    if (drawStackedOmniFromModules(engine, request, elements, upper, lower)) return;
    ElementRow middle = {};
    middle.elementCount = kMiddlePatternElements;
    middle.lineCount = request.separatorHeight;
    middle.lightFirst = 1;
    middle.widths = kMiddlePattern;

    // makeSeparatorRow keeps one row at a time: print each before the next.
    // Plain rows' separators are worked out from their rows' lines instead.
    const bool plain = plainRows(request);
    const int32_t upperBytes = printElementRow(engine, request, upper);
    if (engine.status >= 0) {
        if (plain && separatorLineFromRow(request, upper, engine.lineBuffer, upperBytes,
                                          engine.separatorLine))
            appendLine(engine, request, engine.separatorLine, upperBytes, request.separatorHeight);
        else printElementRow(engine, request, makeSeparatorRow(engine, request, upper));
    }
    if (engine.status >= 0) {
        if (plain) {
            const int32_t bytes =
                buildAlternatingLine(engine, request, kMiddlePattern[0], middle.elementCount - 2,
                                     kMiddlePattern[middle.elementCount - 1]);
            if (bytes > 0) appendLine(engine, request, engine.lineBuffer, bytes, middle.lineCount);
        } else {
            printElementRow(engine, request, middle);
        }
    }
    if (engine.status < 0) return;
    if (plain) {
        const int32_t lowerBytes = buildPlainRowLine(engine, request, lower);
        if (lowerBytes == 0) return;  // too long, as its separator would be
        if (separatorLineFromRow(request, lower, engine.lineBuffer, lowerBytes,
                                 engine.separatorLine)) {
            appendLine(engine, request, engine.separatorLine, lowerBytes, request.separatorHeight);
            appendLine(engine, request, engine.lineBuffer, lowerBytes, lower.lineCount);
            return;
        }
    }
    printElementRow(engine, request, makeSeparatorRow(engine, request, lower));
    if (engine.status >= 0) printElementRow(engine, request, lower);
}

}  // namespace barsize::databar
