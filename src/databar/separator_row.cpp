// The separator printed directly above or below a row with guards.
#include "databar/separator_row.h"
#include "databar/engine.h"

namespace barsize::databar {

namespace {

// Output elements alternate from light at index 0; pushing a colour equal to
// the last element's widens that element instead. Kept in locals so that
// the stores of widths do not make the row be read again.
struct SeparatorBuilder {
    uint8_t *widths;
    int32_t count;

    void push(bool light, int32_t width) {
        if (width <= 0) return;
        if (count > 0 && ((count - 1) % 2 == 0) == light) {
            widths[count - 1] = static_cast<uint8_t>(widths[count - 1] + width);
            return;
        }
        if (count == 0 && !light) return;  // never reached: every separator starts light
        if (static_cast<uint32_t>(count) >= static_cast<uint32_t>(kSeparatorCapacity)) return;
        widths[count++] = static_cast<uint8_t>(width);
    }

    // `modules` one-module elements alternating dark, light, ... from dark.
    void pushAlternating(int32_t modules) {
        if (modules <= 0) return;
        push(false, 1);
        // Past the first, each module differs from the element before it: a
        // new element of its own while there is room.
        if (count > 0 && count + modules - 1 <= kSeparatorCapacity) {
            for (int32_t j = 1; j < modules; ++j) widths[count++] = 1;
            return;
        }
        for (int32_t j = 1; j < modules; ++j) push(j % 2 == 1, 1);
    }
};

}  // namespace

const ElementRow &makeSeparatorRow(EngineState &engine, const DataBarRequest &request,
                                   const ElementRow &row) {
    EngineState &e = engine;
    SeparatorBuilder out = {e.separatorWidths, 0};
    const int32_t n = row.elementCount > 0 ? row.elementCount : 0;
    const uint8_t *const w = row.widths;
    const bool lightFirst = row.lightFirst != 0;
    // Element j of the row is light when (j % 2 == 0) == lightFirst.

    // Leading light area: the guard pair and the first elements up to 5 modules.
    int32_t count = 2;
    int32_t k = 0;
    while (count < 5 && k < n) count += w[k++];
    if (k > 0 && ((k - 1) % 2 == 0) == lightFirst) {
        out.push(true, 4);
        out.push(false, count - 4);
    } else {
        out.push(true, count);
    }

    // The complement, with the narrow pattern under each finder's 13-module core.
    int32_t i = k;
    while (i < n) {
        const bool rowLight = (i % 2 == 0) == lightFirst;
        if (i + 2 < n && w[i] + w[i + 1] + w[i + 2] == 13) {
            if (rowLight) {
                out.pushAlternating(w[i]);
                out.push(true, w[i + 1]);
                out.pushAlternating(w[i + 2]);
                if (i + 3 < n) out.push(true, w[i + 3]);
                i += 4;
            } else if (w[i + 1] == 1) {
                out.push(true, 10);
                out.push(false, 1);
                out.push(true, 2);
                i += 3;
            } else {
                out.push(true, w[i]);
                out.pushAlternating(w[i + 1]);
                out.push(true, w[i + 2]);
                i += 3;
            }
            continue;
        }
        out.push(!rowLight, w[i]);
        ++i;
    }

    // Trailing light area: the guard pair and the last elements up to 5 modules.
    count = 2;
    int32_t m = out.count;
    while (count < 5 && m > 0) count += out.widths[--m];
    if (m < out.count) {
        if (m % 2 == 0) {
            out.widths[m] = static_cast<uint8_t>(count);
            out.count = m + 1;
        } else if (m + 1 < kSeparatorCapacity) {
            out.widths[m] = static_cast<uint8_t>(count - 4);
            out.widths[m + 1] = 4;
            out.count = m + 2;
        }
    }

    ElementRow &separator = e.separator;
    separator.elementCount = out.count;
    separator.leftPad = row.leftPad;
    separator.rightPad = row.rightPad;
    separator.guards = 0;
    separator.lineCount = request.separatorHeight;
    separator.lightFirst = 1;
    separator.reversed = row.reversed;
    separator.widths = e.separatorWidths;
    return separator;
}

}  // namespace barsize::databar
