// The separator printed directly above or below a row with guards.
#include "databar/separator_row.h"
#include "databar/engine.h"

#include <cstring>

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

// Pixel helpers on a line stored most significant bit first: pixels
// from..to-1 (from < to) cover bytes first to last, the first byte's pixels
// from `from` on and the last byte's up to to - 1.
struct PixelSpan {
    int32_t first, last;
    uint8_t firstMask, lastMask;
};

inline PixelSpan pixelSpan(int32_t from, int32_t to) {
    PixelSpan s;
    s.first = from >> 3;
    s.last = (to - 1) >> 3;
    s.firstMask = static_cast<uint8_t>(0xFF >> (from & 7));
    s.lastMask = static_cast<uint8_t>(0xFF << (7 - ((to - 1) & 7)));
    if (s.first == s.last)
        s.firstMask = s.lastMask = static_cast<uint8_t>(s.firstMask & s.lastMask);
    return s;
}

inline void paintPixels(uint8_t *line, int32_t from, int32_t to, bool dark) {
    if (from >= to) return;
    const PixelSpan s = pixelSpan(from, to);
    const uint8_t fill = dark ? 0xFF : 0x00;
    line[s.first] = static_cast<uint8_t>((line[s.first] & ~s.firstMask) | (fill & s.firstMask));
    for (int32_t b = s.first + 1; b < s.last; ++b) line[b] = fill;
    line[s.last] = static_cast<uint8_t>((line[s.last] & ~s.lastMask) | (fill & s.lastMask));
}

void flipPixels(uint8_t *line, int32_t from, int32_t to) {
    if (from >= to) return;
    const PixelSpan s = pixelSpan(from, to);
    if (s.first == s.last) {
        line[s.first] = static_cast<uint8_t>(line[s.first] ^ s.firstMask);
        return;
    }
    line[s.first] = static_cast<uint8_t>(line[s.first] ^ s.firstMask);
    int32_t b = s.first + 1;
    for (; b + 8 <= s.last; b += 8) {
        uint64_t word;
        std::memcpy(&word, line + b, 8);
        word = ~word;
        std::memcpy(line + b, &word, 8);
    }
    for (; b < s.last; ++b) line[b] = static_cast<uint8_t>(~line[b]);
    line[s.last] = static_cast<uint8_t>(line[s.last] ^ s.lastMask);
}

bool anyDarkPixel(const uint8_t *line, int32_t from, int32_t to) {
    if (from >= to) return false;
    const PixelSpan s = pixelSpan(from, to);
    if ((line[s.first] & s.firstMask) != 0 || (line[s.last] & s.lastMask) != 0) return true;
    for (int32_t b = s.first + 1; b < s.last; ++b)
        if (line[b] != 0) return true;
    return false;
}

// The modules of a row as printed: `total` modules of `module` pixels from
// pixel `left`, in element order or mirrored.
struct PrintedModules {
    uint8_t *line;
    int32_t left;
    int32_t module;
    int32_t total;
    bool reversed;

    // Modules from..to-1 in element order, dark or light.
    void paint(int32_t from, int32_t to, bool dark) const {
        if (from >= to) return;
        const int32_t a = reversed ? total - to : from;
        const int32_t b = reversed ? total - from : to;
        paintPixels(line, left + a * module, left + b * module, dark);
    }

    // Modules from..to-1 in element order alternating from dark: every
    // module light, then every other one dark (module `from` the first).
    void alternate(int32_t from, int32_t to) const {
        if (from >= to) return;
        paint(from, to, false);
        const int32_t a = reversed ? total - to : from;
        const int32_t b = reversed ? total - from : to;
        for (int32_t y = reversed && (b - 1 - a) % 2 != 0 ? a + 1 : a; y < b; y += 2) {
            const int32_t p = left + y * module;
            if (module > 8) {
                paintPixels(line, p, p + module, true);
                continue;
            }
            // A module of at most 8 pixels spans at most two bytes.
            const uint32_t bits = (0xFFu >> (8 - module)) << (16 - (p & 7) - module);
            line[p >> 3] = static_cast<uint8_t>(line[p >> 3] | bits >> 8);
            if ((bits & 0xFF) != 0)
                line[(p >> 3) + 1] = static_cast<uint8_t>(line[(p >> 3) + 1] | bits);
        }
    }
};

}  // namespace

bool separatorLineFromRow(const DataBarRequest &request, const ElementRow &row,
                          const uint8_t *rowLine, int32_t bytes, uint8_t *out) {
    const int32_t n = row.elementCount;
    const uint8_t *w = row.widths;
    const int32_t module = request.pixelsPerModule;
    if (!row.guards || n <= 0 || module < 1 || bytes <= 0) return false;
    // Widths below 128 keep every run of the element separator below 256.
    int32_t total = 4;
    uint32_t anyWidth = 0;
    for (int32_t j = 0; j < n; ++j) {
        total += w[j];
        anyWidth |= w[j];
    }
    if (anyWidth >= 128 || total < 10 || total > 1000) return false;
    // Every pixel index below fits 32 bits: the line holds `bytes` bytes.
    const int64_t leftPixels = int64_t{row.leftPad > 0 ? row.leftPad : 0} * module;
    if ((leftPixels + int64_t{total} * module + 7) / 8 > bytes) return false;
    const int32_t left = static_cast<int32_t>(leftPixels);

    // The leading light area: the guards and the first elements up to 5
    // modules; the scan for finders starts past it.
    int32_t count = 2;
    int32_t k = 0;
    while (count < 5 && k < n) count += w[k++];
    if (count < 5) return false;

    // The complement of the row, light over its first and last four modules.
    std::memcpy(out, rowLine, static_cast<size_t>(bytes));
    flipPixels(out, left, left + total * module);
    const PrintedModules modules = {out, left, module, total, row.reversed != 0};

    // The narrow pattern under each finder's 13-module core.
    const bool lightFirst = row.lightFirst != 0;
    int32_t i = k;
    int32_t at = count;
    while (i < n) {
        if (i + 2 < n && w[i] + w[i + 1] + w[i + 2] == 13) {  // a finder's core
            if ((i % 2 == 0) == lightFirst) {
                modules.alternate(at, at + w[i]);
                modules.alternate(at + w[i] + w[i + 1], at + 13);
                at += 13;
                if (i + 3 < n) at += w[i + 3];
                i += 4;
            } else if (w[i + 1] == 1) {
                modules.paint(at, at + 13, false);
                modules.paint(at + 10, at + 11, true);
                at += 13;
                i += 3;
            } else {
                modules.alternate(at + w[i], at + w[i] + w[i + 1]);
                at += 13;
                i += 3;
            }
            continue;
        }
        at += w[i];
        ++i;
    }
    modules.paint(0, 4, false);
    modules.paint(total - 4, total, false);

    // The last light area must begin past the first one's end, as it does
    // in every row of a symbol.
    return anyDarkPixel(out, left + 4 * module, left + (total - 4) * module);
}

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
