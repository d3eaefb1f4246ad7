/*
 * Works in two phases around compaction. fixCapacity runs first: it resets the list to count 1,
 * which keeps item 0 for the length descriptor. It sets the data capacity from the largest symbol
 * in automatic mode, or from the fixed rows times columns. After compaction, buildMatrix calls
 * chooseLayout to pick the level, shape and pads. It then writes pads, the descriptor and the
 * error-correction codewords into the list, and copies the list row by row into the matrix between
 * the row indicators.
 */
#include "pdf417/layout.h"

#include <cstring>

#include "pdf417/error_correction.h"

namespace barsize::pdf417 {

namespace {

constexpr Status kNoLayout = Status::Pdf417NoLayout;
constexpr Status kNoRoomForData = Status::Pdf417NoRoom;

uint32_t ceilDiv(uint32_t a, uint32_t b) { return (a + b - 1) / b; }

// Ceiling division, raised to the minimum row count; for example 10 codewords in 4 columns give 3
// rows before that floor applies.
uint32_t rowsFor(uint32_t codewords, uint32_t columns) {
    const uint32_t rows = ceilDiv(codewords, columns);
    return rows < kPdf417MinRows ? kPdf417MinRows : rows;
}

bool fitsBySize(uint32_t rows, uint32_t columns) {
    return rows <= kPdf417MaxRows && rows * columns <= kMaxSymbolCodewords;
}

// Rows and columns in automatic mode; false when nothing fits.
bool automaticShape(const Pdf417Settings &settings, uint32_t needed, uint32_t &rows,
                    uint32_t &columns) {
    // A requested column count is taken as given and the rows follow from it; it fails if that is
    // too tall or too many codewords.
    if (settings.requestedColumns != 0) {
        columns = settings.requestedColumns;
        rows = rowsFor(needed, columns);
        return fitsBySize(rows, columns);
    }
    // The widest column count that fits the page, so the symbol is as short
    // as it can be.
    columns = 0;
    // Column counts that make the symbol too tall are skipped; the first that is too wide ends the
    // search, since width only grows with columns.
    for (uint32_t e = 1; e <= kPdf417MaxDataColumns; ++e) {
        const uint32_t d = rowsFor(needed, e);
        if (!fitsBySize(d, e)) continue;
        if (symbolWidthModules(settings.symbolType, static_cast<uint16_t>(e)) >
            settings.widthLimitModules)
            break;
        columns = e;
    }
    if (columns == 0) return false;
    rows = rowsFor(needed, columns);
    // Requested rows fail when the content needs more rows. They replace the computed rows only
    // while rows times columns stays within the codeword limit; otherwise the computed rows stand.
    if (settings.requestedRows != 0) {
        if (rows > settings.requestedRows) return false;
        if (static_cast<uint32_t>(settings.requestedRows) * columns <= kMaxSymbolCodewords)
            rows = settings.requestedRows;
    }
    return true;
}

// Left and right row indicators of row j. Left ones cycle through rows,
// level and columns; right ones through columns, rows and level.
uint16_t rowIndicator(const Pdf417Layout &layout, uint32_t j, bool right) {
    // Each block of three rows adds 30. For example, 10 rows, level 2 and 4 columns give rowsPart
    // 3, levelPart 6 and columnsPart 3, so row 4 gets 36 on the left and 33 on the right.
    const uint32_t group = 30 * (j / 3);
    const uint32_t rowsPart = (layout.symbolRows - 1u) / 3;
    const uint32_t levelPart = 3u * layout.level + (layout.symbolRows - 1u) % 3;
    const uint32_t columnsPart = layout.dataColumns - 1u;
    uint32_t part;
    switch (j % 3) {
        case 0: part = right ? columnsPart : rowsPart; break;
        case 1: part = right ? rowsPart : levelPart; break;
        default: part = right ? levelPart : columnsPart; break;
    }
    return static_cast<uint16_t>(group + part);
}

}  // namespace

uint16_t symbolWidthModules(uint16_t symbolType, uint16_t dataColumns) {
    // Start 17, left indicator 17, data; right indicator 17 and stop 18, or a
    // one-module stop bar on a truncated symbol.
    return static_cast<uint16_t>(17 * dataColumns + (symbolType == Truncated ? 35 : 69));
}

Status fixCapacity(const Pdf417Settings &settings, CodewordList &list) {
    list.count = 1;
    const uint32_t total = settings.automatic
                               ? kMaxSymbolCodewords
                               : static_cast<uint32_t>(settings.rowLimit) * settings.columnLimit;
    const uint32_t k = ecCodewordCount(capacityLevel(settings, static_cast<uint16_t>(total)));
    // The descriptor and at least one data codeword must fit. A total of 4 at level 0 (2
    // codewords) leaves data capacity 2, while a total of 3 is refused.
    if (k + 1 >= total) return kNoRoomForData;
    list.totalCapacity = static_cast<uint16_t>(total);
    list.dataCapacity = static_cast<uint16_t>(total - k);
    return Status::Ok;
}

Status chooseLayout(const Pdf417Settings &settings, CodewordList &list, Pdf417Layout &layout) {
    const uint16_t dataCount = list.count;
    uint16_t level = symbolLevel(settings, dataCount);
    const uint32_t k = ecCodewordCount(level);
    // The count already includes the descriptor slot.
    const uint32_t needed = dataCount + k;
    uint32_t rows = 0, columns = 0;
    if (!settings.automatic) {
        rows = settings.rowLimit;
        columns = settings.columnLimit;
        if (rows * columns > kMaxSymbolCodewords) return kNoLayout;
    } else if (!automaticShape(settings, needed, rows, columns)) {
        return kNoLayout;
    }
    const uint32_t total = rows * columns;
    if (total < needed) return kNoLayout;  // the ratio level outgrew the capacity
    list.totalCapacity = static_cast<uint16_t>(total);
    list.dataCapacity = static_cast<uint16_t>(total - k);
    // The leftover becomes pads. raiseLevel may trade them for more error correction, but the pads
    // plus error codewords always sum to what was left, so data, pads and error correction still
    // fill exactly rows times columns.
    uint16_t pads = static_cast<uint16_t>(total - needed);
    raiseLevel(settings, level, pads);
    layout.symbolRows = static_cast<uint16_t>(rows);
    layout.dataColumns = static_cast<uint16_t>(columns);
    // A truncated symbol carries only the left indicator column.
    layout.columnsWithIndicators =
        static_cast<uint16_t>(columns + (settings.symbolType == Truncated ? 1 : 2));
    layout.level = level;
    layout.pads = pads;
    layout.dataCount = dataCount;
    layout.symbolType = settings.symbolType;
    layout.rowHeight = settings.rowHeight;
    return Status::Ok;
}

Status buildMatrix(const Pdf417Settings &settings, CodewordList &list, Pdf417Layout &layout,
                   EcRegisters &registers) {
    const uint16_t dataCount = list.count;
    const Status status = chooseLayout(settings, list, layout);
    if (status != Status::Ok) return status;
    uint16_t count = dataCount;
    for (uint16_t i = 0; i < layout.pads; ++i) list.items[count++] = kPad;
    // The descriptor is set before the division, so the error correction covers it.
    list.items[0] = count;  // symbol length descriptor: itself, data and pads
    appendEcCodewords(registers, list.items, count, layout.level);
    const bool standard = layout.symbolType != Truncated;
    uint32_t next = 0;
    uint32_t m = 0;
    // Each row takes the next dataColumns items. Rows times columns equals count plus the level's
    // error codewords, so the copy ends exactly at the last error codeword.
    for (uint32_t j = 0; j < layout.symbolRows; ++j) {
        layout.matrix[m++] = rowIndicator(layout, j, false);
        std::memcpy(layout.matrix + m, list.items + next, layout.dataColumns * sizeof(uint16_t));
        m += layout.dataColumns;
        next += layout.dataColumns;
        if (standard) layout.matrix[m++] = rowIndicator(layout, j, true);
    }
    return Status::Ok;
}

}  // namespace barsize::pdf417
