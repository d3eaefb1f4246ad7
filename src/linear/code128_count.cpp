// Code 128 sized without its values: the width needs only how many values the
// data makes (11 modules each) and the HRI cells; the check character never
// changes it. Refuses exactly where code128Values does.
#include <cstring>

#include "common/status.h"
#include "linear/code128.h"

namespace barsize::linear {

namespace {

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

int32_t code128Count(const uint8_t *data, int32_t length, int32_t &count, int32_t &hriCells) {
    if (length < 2 || length > 255) return statusNumber(Status::LengthCode128);
    if (data[0] != kCode128Escape || data[1] < 'A' || data[1] > 'C')
        return statusNumber(Status::Code128Syntax);
    Code128Set current = static_cast<Code128Set>(data[1] - 'A');
    Code128Set inEffect = current;
    int32_t values = 1;  // the start
    int32_t cells = 0;
    int32_t i = 2;
    while (i < length) {
        if (inEffect == kCode128SetC) {
            const int32_t end = setCRunEnd(data, i, length);
            values += end - i;
            cells += 2 * (end - i);
            i = end;
            if (i == length) break;
        }
        const uint8_t byte = data[i];
        if (byte > 127) return statusNumber(Status::DataCode128);
        if (byte == kCode128Escape) {
            if (++i == length) break;  // an escape still pending at the end is dropped
            const uint8_t next = data[i++];
            if (next > 127) return statusNumber(Status::DataCode128);
            const Code128EscapeRow *row = code128EscapeRow(next);
            if (row == nullptr || row->value[inEffect] < 0)
                return statusNumber(Status::Code128Syntax);
            ++values;
            cells += applyCode128Escape(row->kind, current, inEffect);
            continue;
        }
        if (kCode128Values.value[inEffect][byte] < 0) return statusNumber(Status::Code128Syntax);
        ++values;
        cells += inEffect == kCode128SetC ? 2 : 1;
        inEffect = current;
        ++i;
    }
    count = values + 1;  // and the check
    hriCells = cells;
    return 0;
}

}  // namespace barsize::linear
