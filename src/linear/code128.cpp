// Code 128 from the caller's convention: a start selector "{A", "{B" or "{C",
// then characters of the set in effect and '{' escapes for function
// characters, SHIFT and code-set changes.
#include "linear/code128.h"

#include <cstring>

#include "linear/bar_row.h"
#include "linear/code128_sets.h"
#include "linear/hri.h"
#include "linear/linear.h"
#include "linear/linear_tables.h"

namespace barsize::linear {

namespace {

Status failCode128(Code128Values &out, Status status, int32_t at, bool inEscape, Code128Set set,
            int32_t count = 0, int32_t cells = 0) {
    out.count = count;
    out.hriCells = cells;
    out.failedAt = at;
    out.failedInEscape = inEscape;
    out.failedSet = set;
    return status;
}

// Bytes from i on that are set C values (below 100), eight at a time while
// they last: a byte is 100 or more when it or it plus 28 has the top bit set
// (no byte below 128 carries into the next).
int32_t setCRunEnd(const uint8_t *data, int32_t i, int32_t length) {
    constexpr uint64_t kAdd = 0x1C1C1C1C1C1C1C1Cull;
    constexpr uint64_t kTop = 0x8080808080808080ull;
    for (; i + 8 <= length; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, 8);
        if (((word | (word + kAdd)) & kTop) != 0) break;
    }
    while (i < length && data[i] < 100) ++i;
    return i;
}

// The translation; with kValues false it keeps only the number of values
// and the HRI cells (what a width needs), refusing the same data.
template <bool kValues>
Status translateCode128(const uint8_t *data, int32_t length, Code128Values &out) {
    out.count = 0;
    out.hriCells = 0;
    out.failedAt = -1;
    out.failedInEscape = false;
    out.failedSet = Code128SetA;
    if (length < 2 || length > 255)
        return Status::LengthCode128;  // the dispatcher's job
    if (data[0] != kCode128Escape || data[1] < 'A' || data[1] > 'C')
        return failCode128(out, Status::Code128Syntax, data[0] != kCode128Escape ? 0 : 1, false,
                    Code128SetA);
    Code128Set current = static_cast<Code128Set>(data[1] - 'A');
    Code128Set inEffect = current;
    // Counts kept in locals (the byte stores into values could alias them)
    // and written back on every way out.
    uint8_t *values = out.values;
    int32_t count = 0;
    int32_t cells = 0;
    values[count++] = static_cast<uint8_t>(kCode128StartA + current);
    int32_t i = 2;
    while (i < length) {
        if (inEffect == Code128SetC) {
            // A run of set C values (digit pairs), found a word at a time: a
            // set C value is its byte.
            const int32_t end = setCRunEnd(data, i, length);
            if (end > i) {
                if (kValues) std::memcpy(values + count, data + i, static_cast<size_t>(end - i));
                count += end - i;
                cells += 2 * (end - i);
                inEffect = current;
                i = end;
            }
            if (i == length) break;
        }
        const uint8_t byte = data[i];
        if (byte > 127) return failCode128(out, Status::DataCode128, i, false, inEffect, count, cells);
        if (byte == kCode128Escape) {
            if (++i == length) break;  // an escape still pending at the end is dropped
            const uint8_t next = data[i];
            if (next > 127) return failCode128(out, Status::DataCode128, i, true, inEffect, count, cells);
            const Code128EscapeRow *row = code128EscapeRow(next);
            if (row == nullptr || row->value[inEffect] < 0)
                return failCode128(out, Status::Code128Syntax, i, true, inEffect, count, cells);
            if (kValues) values[count] = static_cast<uint8_t>(row->value[inEffect]);
            ++count;
            cells += applyCode128Escape(row->kind, current, inEffect);
            ++i;
            continue;
        }
        const int value = kCode128Values.value[inEffect][byte];
        if (value < 0) return failCode128(out, Status::Code128Syntax, i, false, inEffect, count, cells);
        if (kValues) values[count] = static_cast<uint8_t>(value);
        ++count;
        cells += inEffect == Code128SetC ? 2 : 1;
        inEffect = current;
        ++i;
    }

    if (kValues) {
        // The check: the start weighs 1, value k weighs k.
        int sum = values[0];
        for (int32_t k = 1; k < count; ++k) sum += k * values[k];
        values[count] = static_cast<uint8_t>(sum % 103);
    }
    out.count = count + 1;
    out.hriCells = cells;
    return Status::Ok;
}

}  // namespace

Status code128Values(const uint8_t *data, int32_t length, Code128Values &out) {
    return translateCode128<true>(data, length, out);
}

Status measureCode128(BarRow &barRow, const uint8_t *data, int32_t length, int32_t hriPosition,
                      int32_t charWidth, int32_t measure, int32_t &width) {
    // The width needs the number of values, not the values.
    Code128Values symbol;
    const Status status = barRow.paint ? translateCode128<true>(data, length, symbol)
                                       : translateCode128<false>(data, length, symbol);
    if (status != Status::Ok) return status;
    if (!barRow.paint) {
        barRow.position += (11 * symbol.count + kCode128StopModules) * barRow.moduleDots;
    } else {
        for (int k = 0; k < symbol.count; ++k)
            appendModules(barRow, kCode128Patterns[symbol.values[k]], 11);
        appendModules(barRow, kCode128Patterns[kCode128Stop], kCode128StopModules);
    }
    width = finishLinear(barRow, symbol.hriCells, 11, 13, hriPosition, charWidth, measure);
    return Status::Ok;
}

}  // namespace barsize::linear
