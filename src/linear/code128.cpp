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

Status fail(Code128Values &out, Status status, int32_t at, bool inEscape, Code128Set set) {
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

}  // namespace

Status code128Values(const uint8_t *data, int32_t length, Code128Values &out) {
    out.count = 0;
    out.hriCells = 0;
    out.failedAt = -1;
    out.failedInEscape = false;
    out.failedSet = Code128SetA;
    if (length < 2 || length > 255)
        return Status::LengthCode128;  // the dispatcher's job
    if (data[0] != kCode128Escape || data[1] < 'A' || data[1] > 'C')
        return fail(out, Status::Code128Syntax, data[0] != kCode128Escape ? 0 : 1, false,
                    Code128SetA);
    Code128Set current = static_cast<Code128Set>(data[1] - 'A');
    Code128Set inEffect = current;
    bool escapePending = false;
    // Counts kept in locals (the byte stores into values could alias them)
    // and written back on every way out.
    uint8_t *values = out.values;
    int32_t count = 0;
    int32_t cells = 0;
    values[count++] = static_cast<uint8_t>(kCode128StartA + current);
    // The check sum as the values come: the start weighs 1, value k weighs k.
    int sum = values[0];
    const auto failAt = [&](Status status, int32_t at, bool inEscape) {
        out.count = count;
        out.hriCells = cells;
        return fail(out, status, at, inEscape, inEffect);
    };

    for (int32_t i = 2; i < length; ++i) {
        if (inEffect == Code128SetC && !escapePending) {
            // A run of set C values (digit pairs), found a word at a time.
            const int32_t end = setCRunEnd(data, i, length);
            for (; i < end; ++i) {
                sum += count * data[i];
                values[count++] = data[i];
                cells += 2;
                inEffect = current;
            }
            if (i == length) break;
        }
        const uint8_t byte = data[i];
        if (byte > 127) return failAt(Status::DataCode128, i, escapePending);
        if (escapePending) {
            escapePending = false;
            const Code128EscapeRow *row = code128EscapeRow(byte);
            if (row == nullptr || row->value[inEffect] < 0)
                return failAt(Status::Code128Syntax, i, true);
            sum += count * row->value[inEffect];
            values[count++] = static_cast<uint8_t>(row->value[inEffect]);
            cells += applyCode128Escape(row->kind, current, inEffect);
            continue;
        }
        if (byte == kCode128Escape) {
            escapePending = true;
            continue;
        }
        const int value = kCode128Values.value[inEffect][byte];
        if (value < 0) return failAt(Status::Code128Syntax, i, false);
        sum += count * value;
        values[count++] = static_cast<uint8_t>(value);
        cells += inEffect == Code128SetC ? 2 : 1;
        inEffect = current;
    }
    // An escape still pending at the end is dropped.

    values[count++] = static_cast<uint8_t>(sum % 103);
    out.count = count;
    out.hriCells = cells;
    return Status::Ok;
}

Status measureCode128(BarRow &barRow, const uint8_t *data, int32_t length, int32_t hriPosition,
                      int32_t charWidth, int32_t measure, int32_t &width) {
    Code128Values symbol;
    const Status status = code128Values(data, length, symbol);
    if (status != Status::Ok) return status;
    for (int k = 0; k < symbol.count; ++k)
        appendModules(barRow, kCode128Patterns[symbol.values[k]], 11);
    appendModules(barRow, kCode128Patterns[kCode128Stop], kCode128StopModules);
    width = finishLinear(barRow, symbol.hriCells, 11, 13, hriPosition, charWidth, measure);
    return Status::Ok;
}

}  // namespace barsize::linear
