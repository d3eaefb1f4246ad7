// Expanded and Expanded Stacked layout: the pairs cut into rows of
// segmentsPerRow segments, alternate rows reversed, three separator rows
// between two rows.
#include "databar/expanded.h"
#include "databar/expanded_bits.h"
#include "databar/module_string.h"
#include "databar/row_printer.h"


namespace barsize::databar {

namespace {

struct ExpandedLayout {
    int32_t symbolCharacters;  // S
    int32_t perRow;            // N, segments in a full row
    int32_t rows;              // R
    int32_t rowModules;        // W, guards included
    int32_t fullRowElements;
};

ExpandedLayout layoutFor(int32_t symbolCharacters, int32_t segmentsPerRow) {
    ExpandedLayout l{};
    l.symbolCharacters = symbolCharacters;
    l.perRow = segmentsPerRow < symbolCharacters ? segmentsPerRow : symbolCharacters;
    if (l.perRow < 1) l.perRow = 1;
    l.rows = (symbolCharacters + l.perRow - 1) / l.perRow;
    l.rowModules =
        4 + kExpandedPairModules * (l.perRow / 2) + kExpandedLoneModules * (l.perRow % 2);
    l.fullRowElements =
        kExpandedPairElements * (l.perRow / 2) + kExpandedLoneElements * (l.perRow % 2);
    return l;
}

// The pair row r starts with.
int32_t firstPairOf(const ExpandedLayout &l, int32_t r) { return r * l.perRow / 2; }

// Row r of the symbol over the pairs copied one after another.
ElementRow expandedRow(const ExpandedLayout &l, int32_t r, const uint8_t *rowElements,
                       int32_t lineCount) {
    const int32_t firstPair = firstPairOf(l, r);
    ElementRow row{};
    row.guards = 1;
    row.lineCount = lineCount;
    row.widths = rowElements + kExpandedPairElements * firstPair;
    row.lightFirst = firstPair % 2 == 0;
    row.reversed = (firstPair % 2) ^ (r % 2);
    row.elementCount = l.fullRowElements;
    if (r == l.rows - 1) {
        const int32_t fullPairs = l.symbolCharacters / 2 - firstPair;
        const int32_t lone = l.symbolCharacters % 2;
        row.elementCount = kExpandedPairElements * fullPairs + kExpandedLoneElements * lone;
        row.rightPad =
            l.rowModules - 4 - kExpandedPairModules * fullPairs - kExpandedLoneModules * lone;
        // A last row due to be reversed with an odd number of finders is
        // printed forward instead, one module to the right.
        if (row.reversed && row.elementCount % 2 == 1) {
            row.reversed = 0;
            row.leftPad = 1;
            row.rightPad -= 1;
        }
    }
    return row;
}

}  // namespace

bool pairRowModules(const ExpandedPairs &pairs, const ElementRow &row, int32_t pair,
                    ModuleString &out) {
    if (!pairs.modulesKnown || row.guards == 0 || pair < 0 || pair >= kExpandedMaxPairs)
        return false;
    int32_t body = 0;
    if (row.elementCount == kExpandedPairElements) body = kExpandedPairModules;
    else if (row.elementCount == kExpandedLoneElements) body = kExpandedLoneModules;
    else return false;
    const uint64_t bodyMask = (uint64_t{1} << body) - 1;
    uint64_t modules = pairs.modules[pair] >> (kExpandedPairModules - body);
    if (row.lightFirst == 0) modules = ~modules & bodyMask;
    // An odd number of elements: the first and the last the same colour,
    // each guard pair from the colour of the element beside it.
    const uint64_t first = row.lightFirst != 0 ? 0 : 1;
    const int32_t total = body + 4;
    const uint64_t bits = (first << 1 | (first ^ 1)) << (body + 2) | modules << 2 |
                          ((first ^ 1) << 1 | first);
    out.words[0] = bits << (64 - total);
    out.modules = total;
    out.widthBits = static_cast<uint32_t>(total);  // as rowModules sets it for a row of one word
    return true;
}

namespace {

// The pattern between rows, rowModules wide: light 5, single modules
// alternating from dark, light 4 or 5.
struct InterRowPattern {
    int32_t lightBefore;
    int32_t alternating;
    int32_t lightAfter;
};

InterRowPattern interRowPattern(int32_t rowModules) {
    const int32_t lightAfter = rowModules % 2 == 0 ? 4 : 5;
    return {5, rowModules - 5 - lightAfter, lightAfter};
}

// The size of a symbol of `symbolCharacters` symbol characters.
void sizeForCharacters(int32_t symbolCharacters, DataBarRequest &request) {
    const ExpandedLayout l = layoutFor(symbolCharacters, request.segmentsPerRow);
    const int64_t module = request.moduleDots;
    const int64_t rowLines = int64_t{request.rowHeight} * module;
    setSymbolSize(request, l.rowModules * module,
                  l.rows * rowLines + int64_t{l.rows - 1} * 3 * request.separatorHeight);
}

// A line in the raster that later rows may copy: `bytes` bytes at `at`,
// none until printed whole.
struct PrintedLine {
    uint32_t at;
    int32_t bytes;
};

// Draws the pattern between rows, or copies its line when `line` already
// holds it; a pattern drawn whole leaves its line in `line`.
Status drawPattern(EngineState &engine, DataBarRequest &request, const InterRowPattern &pattern,
                   PrintedLine &line) {
    const int64_t lines = request.separatorHeight;
    if (line.bytes > 0) {
        repeatRasterLine(engine, request, line.at, line.bytes, lines);
        return Status::Ok;
    }
    const uint32_t at = engine.rasterOffset;
    const int32_t bytes = buildAlternatingLine(engine, request, pattern.lightBefore,
                                               pattern.alternating, pattern.lightAfter);
    if (bytes == 0) return Status::StackedLine;
    appendLine(engine, request, engine.lineBuffer, bytes, lines);
    if (lines > 0 && engine.rasterOffset - at == static_cast<uint32_t>(bytes) * lines)
        line = PrintedLine{at, bytes};
    return Status::Ok;
}

}  // namespace

Status sizeExpandedSymbol(const char *data, DataBarRequest &request) {
    // The size depends on the number of symbol characters only: the bits are
    // counted, and the element widths are worked out for drawing.
    int32_t dataCharacters = 0;
    const Status status = countExpandedDataCharacters(reinterpret_cast<const uint8_t *>(data),
                                                      request.segmentsPerRow, dataCharacters);
    if (status != Status::Ok) return status;
    sizeForCharacters(dataCharacters + 1, request);
    return Status::Ok;
}

Status buildExpandedSymbol(EngineState &engine, DataBarRequest &request) {
    // Sizing alone counts the bits; drawing makes the stream once, for the
    // size and the characters both.
    if (request.raster == nullptr) return sizeExpandedSymbol(engine.workData, request);
    ExpandedBitStream stream;
    const Status status = encodeExpandedBits(reinterpret_cast<const uint8_t *>(engine.workData),
                                             request.segmentsPerRow, stream);
    if (status != Status::Ok) return status;
    const int32_t symbolCharacters = stream.dataCharacters + 1;
    sizeForCharacters(symbolCharacters, request);
    if (!beginDrawing(request)) return Status::Ok;

    const ExpandedLayout l = layoutFor(symbolCharacters, request.segmentsPerRow);
    const int64_t rowLines = int64_t{request.rowHeight} * request.moduleDots;

    ExpandedPairs pairs;
    placeExpandedPairs(stream, pairs);
    // The pattern between rows, the same every time, is copied once drawn.
    const InterRowPattern pattern = interRowPattern(l.rowModules);
    PrintedLine patternLine = {};
    for (int32_t r = 0; r < l.rows; ++r) {
        const ElementRow row = expandedRow(l, r, pairs.widths, static_cast<int32_t>(rowLines));
        if (r > 0) {
            const Status drawn = drawPattern(engine, request, pattern, patternLine);
            if (drawn != Status::Ok) return drawn;
        }
        ModuleString modules;
        const bool above = r > 0, below = r < l.rows - 1;
        const Status drawn =
            pairRowModules(pairs, row, firstPairOf(l, r), modules)
                ? drawRowModules(engine, request, row, modules, above, below)
                : drawElementRow(engine, request, row, above, below);
        if (drawn != Status::Ok) return drawn;
    }
    return Status::Ok;
}

}  // namespace barsize::databar
