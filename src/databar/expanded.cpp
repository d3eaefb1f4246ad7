// Expanded and Expanded Stacked layout: the pairs cut into rows of
// segmentsPerRow segments, alternate rows reversed, three separator rows
// between two rows.
#include "databar/expanded.h"
#include "databar/expanded_bits.h"
#include "databar/module_string.h"
#include "databar/row_printer.h"
#include "databar/separator_row.h"

#include <cstring>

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

// Row r of the symbol over the pairs copied one after another.
ElementRow expandedRow(const ExpandedLayout &l, int32_t r, const uint8_t *rowElements,
                       int32_t lineCount) {
    const int32_t firstPair = r * l.perRow / 2;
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

// Light 5, alternating single modules, light 4 or 5: rowModules wide.
ElementRow interRowPattern(int32_t rowModules, int32_t lineCount, uint8_t *widths) {
    ElementRow row{};
    row.lightFirst = 1;
    row.lineCount = lineCount;
    row.elementCount = rowModules % 2 == 0 ? rowModules - 7 : rowModules - 8;
    widths[0] = 5;
    for (int32_t i = 1; i < row.elementCount - 1; ++i) widths[i] = 1;
    widths[row.elementCount - 1] = rowModules % 2 == 0 ? 4 : 5;
    row.widths = widths;
    return row;
}

// The size of a symbol of `symbolCharacters` symbol characters.
int32_t sizeForCharacters(int32_t symbolCharacters, DataBarRequest &request) {
    const ExpandedLayout l = layoutFor(symbolCharacters, request.segmentsPerRow);
    const int64_t module = request.pixelsPerModule;
    const int64_t rowLines = int64_t{request.rowHeight} * module;
    setSymbolSize(request, l.rowModules * module,
                  l.rows * rowLines + int64_t{l.rows - 1} * 3 * request.separatorHeight);
    return symbolCharacters;
}

// A line in the raster that later rows may copy: `bytes` bytes at `at`,
// none until printed whole.
struct PrintedLine {
    uint32_t at;
    int32_t bytes;
};

// Prints the pattern between rows (light, single modules alternating from
// dark, light; plain rows build its line directly), or copies its line when
// `line` already holds it; with `reuse`, a pattern printed whole leaves its
// line in `line`.
void printPattern(EngineState &engine, DataBarRequest &request, const ElementRow &pattern,
                  bool plain, bool reuse, PrintedLine &line) {
    if (line.bytes > 0) {
        repeatRasterLine(engine, request, line.at, line.bytes, pattern.lineCount);
        return;
    }
    const uint32_t at = engine.rasterOffset;
    int32_t bytes = 0;
    if (plain) {
        const int32_t n = pattern.elementCount;
        bytes =
            buildAlternatingLine(engine, request, pattern.widths[0], n - 2, pattern.widths[n - 1]);
        if (bytes > 0) appendLine(engine, request, engine.lineBuffer, bytes, pattern.lineCount);
    } else {
        bytes = printElementRow(engine, request, pattern);
    }
    if (reuse && bytes > 0 && pattern.lineCount > 0 &&
        engine.rasterOffset - at == static_cast<uint32_t>(bytes) * pattern.lineCount)
        line = PrintedLine{at, bytes};
}

// Appends a plain row's lines: the separator above, the row, the separator
// below, as asked; lineBuffer holds the row's line and separatorLine its
// separator's, both of `bytes` bytes.
void appendRowAndSeparators(EngineState &engine, DataBarRequest &request, const ElementRow &row,
                            bool above, bool below, int32_t bytes) {
    if (above) appendLine(engine, request, engine.separatorLine, bytes, request.separatorHeight);
    appendLine(engine, request, engine.lineBuffer, bytes, row.lineCount);
    if (below) appendLine(engine, request, engine.separatorLine, bytes, request.separatorHeight);
}

// A plain row drawn from its modules, a byte of them at a time, the
// separator worked out on the modules. False (nothing drawn) for rows the
// strings do not suit: printPlainRow then draws them.
bool printRowFromModules(EngineState &engine, DataBarRequest &request, const ElementRow &row,
                         bool above, bool below) {
    const int32_t module = request.pixelsPerModule;
    if (module > kMaxModuleDots) return false;
    ModuleString modules, separator;
    if (!rowModules(row, modules)) return false;
    const bool separated = above || below;
    if (separated && !separatorModules(row, modules, separator)) return false;
    if (row.reversed) {
        mirrorModules(modules);
        if (separated) mirrorModules(separator);
    }
    const int32_t bytes =
        row.leftPad == 0
            ? widenModulesPadded(modules, row.rightPad, module, engine.lineBuffer)
            : widenModules(modules, row.leftPad, row.rightPad, module, engine.lineBuffer);
    if (bytes == 0) return false;
    if (separated && row.leftPad == 0)
        widenModulesPadded(separator, row.rightPad, module, engine.separatorLine);
    else if (separated)
        widenModules(separator, row.leftPad, row.rightPad, module, engine.separatorLine);
    engine.newSymbolPending = false;
    appendRowAndSeparators(engine, request, row, above, below, bytes);
    return true;
}

// A plain row with its separators above and below as asked: the row's line
// built first, the separator worked out from it.
void printPlainRow(EngineState &engine, DataBarRequest &request, const ElementRow &row, bool above,
                   bool below) {
    if (printRowFromModules(engine, request, row, above, below)) return;
    int32_t bytes = buildPlainRowLine(engine, request, row);
    if (bytes == 0) return;  // too long, as each separator would be
    const bool worked = (above || below) && separatorLineFromRow(request, row, engine.lineBuffer,
                                                                 bytes, engine.separatorLine);
    if (worked || !(above || below)) {
        appendRowAndSeparators(engine, request, row, above, below, bytes);
        return;
    }
    if (above) {
        printElementRow(engine, request, makeSeparatorRow(engine, request, row));
        bytes = buildPlainRowLine(engine, request, row);
    }
    appendLine(engine, request, engine.lineBuffer, bytes, row.lineCount);
    if (below) printElementRow(engine, request, makeSeparatorRow(engine, request, row));
}

}  // namespace

int32_t sizeExpandedSymbol(const char *data, DataBarRequest &request) {
    // The size depends on the number of symbol characters only: the bits are
    // counted, and the element widths are worked out for drawing.
    const int32_t dataCharacters = countExpandedDataCharacters(
        reinterpret_cast<const uint8_t *>(data), request.segmentsPerRow);
    if (dataCharacters < 0) return dataCharacters;
    return sizeForCharacters(dataCharacters + 1, request);
}

void buildExpandedSymbol(EngineState &engine, DataBarRequest &request) {
    // Sizing alone counts the bits; drawing makes the stream once, for the
    // size and the characters both.
    if (request.outputMode != kOutputDraw) {
        const int32_t symbolCharacters = sizeExpandedSymbol(engine.workData, request);
        if (symbolCharacters < 0) engine.status = symbolCharacters;
        else beginDrawing(engine, request);
        return;
    }
    ExpandedBitStream stream;
    const int32_t status = encodeExpandedBits(reinterpret_cast<const uint8_t *>(engine.workData),
                                              request.segmentsPerRow, stream);
    if (status != 0) {
        engine.status = status;
        return;
    }
    const int32_t symbolCharacters = sizeForCharacters(stream.dataCharacters + 1, request);
    if (!beginDrawing(engine, request)) return;

    const ExpandedLayout l = layoutFor(symbolCharacters, request.segmentsPerRow);
    const int64_t module = request.pixelsPerModule;
    const int64_t rowLines = int64_t{request.rowHeight} * module;

    ExpandedPairs pairs;
    placeExpandedPairs(stream, pairs);
    uint8_t rowElements[kExpandedMaxPairs * kExpandedPairElements];
    std::memcpy(rowElements, pairs.widths, sizeof rowElements);
    uint8_t interRowWidths[kInterRowCapacity];
    const ElementRow pattern =
        interRowPattern(l.rowModules, request.separatorHeight, interRowWidths);
    // The pattern between rows, the same every time, is copied once printed
    // (plain rows keep their separator's line for below the row). Undercut
    // lines forbid it, as they depend on the line printed before.
    const bool reuse = request.undercutLines <= 0 && request.separatorHeight > 0;
    PrintedLine patternLine = {};
    const bool plain = plainRows(request);
    for (int32_t r = 0; r < l.rows; ++r) {
        const ElementRow row = expandedRow(l, r, rowElements, static_cast<int32_t>(rowLines));
        if (r > 0) printPattern(engine, request, pattern, plain, reuse, patternLine);
        if (plain) {
            printPlainRow(engine, request, row, r > 0, r < l.rows - 1);
        } else {
            if (r > 0) printElementRow(engine, request, makeSeparatorRow(engine, request, row));
            printElementRow(engine, request, row);
            if (r < l.rows - 1)
                printElementRow(engine, request, makeSeparatorRow(engine, request, row));
        }
        if (engine.status < 0) return;
    }
}

}  // namespace barsize::databar
