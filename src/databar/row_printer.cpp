// The row printer: element widths to one raster line, then the row's lines.
#include <cstring>

#include "common/raster_bits.h"
#include "common/word_bytes.h"
#include "databar/engine.h"
#include "databar/module_string.h"
#include "databar/row_printer.h"

namespace barsize::databar {

namespace {

constexpr int64_t kMaxLinePixels = int64_t{kLineBufferBytes - 1} * 8;

// Builds one line into lineBuffer 64 pixels at a time (the first pixel in the
// word's top bit, stored most significant byte first), keeping beside it the
// undercut line (the new bits AND what lineBuffer held before) when asked to.
struct LineWriter {
    EngineState *engine;
    int64_t pixels;  // pixels written so far
    uint64_t word;   // the word being filled
    int32_t bits;    // pixels in word
    int32_t stored;  // bytes stored so far
    bool undercut;   // keep the undercut line
    bool tooLong;
};

// Stores the first n bytes of the word at the next byte of the line.
void storeWord(LineWriter &line, int32_t n) {
    EngineState &e = *line.engine;
    uint8_t bytes[8];
    storeBigEndian(bytes, line.word);
    uint8_t *out = e.lineBuffer + line.stored;
    if (line.undercut) {
        uint8_t *under = e.undercutBuffer + line.stored;
        for (int32_t k = 0; k < n; ++k) under[k] = static_cast<uint8_t>(out[k] & bytes[k]);
    }
    std::memcpy(out, bytes, static_cast<size_t>(n));
    line.stored += n;
    line.word = 0;
    line.bits = 0;
}

// A run that fills the word: word by word.
void writeLongRun(LineWriter &line, bool dark, int64_t count) {
    while (count > 0) {
        const int32_t room = 64 - line.bits;
        const int32_t take = count < room ? static_cast<int32_t>(count) : room;
        if (dark) {
            const uint64_t from = ~uint64_t{0} >> line.bits;
            const uint64_t past = take == room ? 0 : ~uint64_t{0} >> (line.bits + take);
            line.word |= from & ~past;
        }
        line.bits += take;
        count -= take;
        if (line.bits == 64) storeWord(line, 8);
    }
}

inline void writeRun(LineWriter &line, bool dark, int64_t count) {
    if (count <= 0 || line.tooLong) return;
    if (line.pixels + count > kMaxLinePixels) {
        line.tooLong = true;
        return;
    }
    line.pixels += count;
    if (count < 64 - line.bits) {
        // Inside the word, short of its end.
        const uint64_t ones = ~uint64_t{0} >> line.bits;
        if (dark) line.word |= ones & ~(ones >> count);
        line.bits += static_cast<int32_t>(count);
        return;
    }
    writeLongRun(line, dark, count);
}

int64_t elementWidth(const ElementRow &row, int32_t k) {
    const int32_t index = row.reversed ? row.elementCount - 1 - k : k;
    return row.widths[index];
}

// The line of a row without bar reduction or undercut lines, built in a
// register 64 pixels at a time: `used` pixels of `word` are set, the first
// in its top bit; full words go to `out` most significant byte first.
struct PlainLine {
    uint8_t *out;
    uint64_t word;
    int64_t used;
};

// Stores the full word and starts the next with the rest of a run of n
// pixels (n >= 64 - used) of `fill` (all ones or zero).
void spillPixels(PlainLine &line, uint64_t fill, int64_t n) {
    storeBigEndian(line.out, line.word | fill >> line.used);
    line.out += 8;
    n -= 64 - line.used;
    for (; n >= 64; n -= 64, line.out += 8) storeBigEndian(line.out, fill);
    line.word = fill & ~(~uint64_t{0} >> n);
    line.used = n;
}

// Appends n >= 0 dark or light pixels.
inline void appendDark(PlainLine &line, int64_t n) {
    if (n < 64 - line.used) {
        line.word |= (~uint64_t{0} >> line.used) & ~(~uint64_t{0} >> (line.used + n));
        line.used += n;
        return;
    }
    spillPixels(line, ~uint64_t{0}, n);
}

inline void appendLight(PlainLine &line, int64_t n) {
    if (n < 64 - line.used) {
        line.used += n;
        return;
    }
    spillPixels(line, 0, n);
}

inline void appendPixels(PlainLine &line, bool dark, int64_t n) {
    if (dark) appendDark(line, n);
    else appendLight(line, n);
}

// The elements of a row in print order, in pairs of the first colour and
// the other; an odd last element is left for the caller.
template <bool FirstDark>
void appendPairs(PlainLine &line, const uint8_t *w, int32_t step, int32_t pairs, int64_t module) {
    for (int32_t k = 0; k < pairs; ++k, w += 2 * step) {
        if (FirstDark) {
            appendDark(line, w[0] * module);
            appendLight(line, w[step] * module);
        } else {
            appendLight(line, w[0] * module);
            appendDark(line, w[step] * module);
        }
    }
}

// Builds a plain row's line into lineBuffer; returns its pixels, or -1 when
// it is too long (nothing then written).
int64_t buildPlainLine(EngineState &engine, const ElementRow &row, int64_t module) {
    const int32_t count = row.elementCount > 0 ? row.elementCount : 0;
    const int64_t leftPad = row.leftPad > 0 ? row.leftPad : 0;
    const int64_t rightPad = row.rightPad > 0 ? row.rightPad : 0;
    int64_t modules = leftPad + rightPad + (row.guards ? 4 : 0);
    // The widths are added up only when the widest elements could be too long.
    if ((modules + int64_t{count} * 255) * module > kMaxLinePixels) {
        for (int32_t k = 0; k < count; ++k) modules += row.widths[k];
        if (modules * module > kMaxLinePixels) return -1;
    }

    // Guards, elements and guards alternate in colour from the first.
    bool firstDark = row.lightFirst == 0;
    if (row.reversed && count % 2 == 0) firstDark = !firstDark;
    PlainLine line = {engine.lineBuffer, 0, 0};
    appendLight(line, leftPad * module);
    if (row.guards) {
        appendPixels(line, firstDark, module);
        appendPixels(line, !firstDark, module);
    }
    const int32_t step = row.reversed ? -1 : 1;
    const uint8_t *w = row.widths + (row.reversed ? count - 1 : 0);
    if (firstDark) appendPairs<true>(line, w, step, count / 2, module);
    else appendPairs<false>(line, w, step, count / 2, module);
    bool next = firstDark;
    if (count % 2 == 1) {
        appendPixels(line, firstDark, w[(count - 1) * step] * module);
        next = !firstDark;
    }
    if (row.guards) {
        appendPixels(line, next, module);
        appendPixels(line, !next, module);
    }
    appendLight(line, rightPad * module);
    const int64_t pixels = (line.out - engine.lineBuffer) * 8 + line.used;
    if (line.used > 0) {
        uint8_t bytes[8];
        storeBigEndian(bytes, line.word);
        std::memcpy(line.out, bytes, static_cast<size_t>((line.used + 7) / 8));
    }
    return pixels;
}

// Writes `lines` copies of `line` from `first` (which may be where the line
// already is): the first copied in, the rest doubled from the copies made.
inline void copyLines(const uint8_t *line, uint8_t *first, int64_t lines, int32_t bytes) {
    if (bytes >= 8 && bytes <= 16) {
        // Short lines: the first few (all of up to 16) each as two words, the
        // second ending the line; the copies double from there.
        const int64_t done = lines <= 16 ? lines : 8;
        uint64_t head, tail;
        std::memcpy(&head, line, 8);
        std::memcpy(&tail, line + bytes - 8, 8);
        for (uint8_t *out = first; out < first + done * bytes; out += bytes) {
            std::memcpy(out, &head, 8);
            std::memcpy(out + bytes - 8, &tail, 8);
        }
        if (done < lines) common::repeatLines(first, done, lines, bytes);
        return;
    }
    if (line != first) std::memcpy(first, line, static_cast<size_t>(bytes));
    if (lines > 1) common::repeatLines(first, 1, lines, bytes);
}

// Appends `count` copies of `line` to the raster, never past rasterSize.
inline void appendLines(EngineState &engine, DataBarRequest &request, const uint8_t *line,
                        int32_t bytes, int64_t count) {
    EngineState &e = engine;
    if (bytes <= 0 || count <= 0) return;
    // The lines the rest of the raster holds, divided out only when short.
    const int64_t space = int64_t{request.rasterSize} - e.rasterOffset;
    const int64_t lines = count * bytes <= space ? count : space / bytes;
    if (lines <= 0) return;
    uint8_t *first = request.raster + e.rasterOffset;
    e.rasterOffset += static_cast<uint32_t>(lines * bytes);
    copyLines(line, first, lines, bytes);
}

}  // namespace

uint8_t *reserveLines(EngineState &engine, const DataBarRequest &request, int64_t lines,
                      int32_t bytes, int32_t slack) {
    if (request.raster == nullptr || request.outputMode != kOutputDraw || lines < 0 || bytes <= 0 ||
        slack < 0)
        return nullptr;
    const int64_t space = int64_t{request.rasterSize} - engine.rasterOffset;
    if (lines > space / bytes || lines * bytes + slack > space) return nullptr;
    uint8_t *first = request.raster + engine.rasterOffset;
    engine.rasterOffset += static_cast<uint32_t>(lines * bytes);
    return first;
}

void repeatFirstLine(uint8_t *first, int64_t lines, int32_t bytes) {
    if (lines > 1 && bytes > 0) copyLines(first, first, lines, bytes);
}

void repeatRasterLine(EngineState &engine, DataBarRequest &request, uint32_t offset, int32_t bytes,
                      int64_t count) {
    if (request.raster == nullptr || request.outputMode != kOutputDraw) return;
    if (bytes <= 0 || int64_t{offset} + bytes > engine.rasterOffset) return;
    appendLines(engine, request, request.raster + offset, bytes, count);
}

bool plainRows(const DataBarRequest &request) {
    return request.undercutLines <= 0 && request.barReduction == 0 && request.pixelsPerModule >= 1;
}

int32_t buildPlainRowLine(EngineState &engine, const DataBarRequest &request,
                          const ElementRow &row) {
    engine.newSymbolPending = false;
    const int64_t pixels = buildPlainLine(engine, row, request.pixelsPerModule);
    if (pixels < 0) {
        engine.status = kEngineLineTooLong;
        return 0;
    }
    return static_cast<int32_t>((pixels + 7) / 8);
}

int32_t buildAlternatingLine(EngineState &engine, const DataBarRequest &request,
                             int32_t lightBefore, int32_t alternating, int32_t lightAfter) {
    engine.newSymbolPending = false;
    const int64_t module = request.pixelsPerModule;
    const int64_t pixels = (int64_t{lightBefore} + alternating + lightAfter) * module;
    if (lightBefore < 0 || alternating < 0 || lightAfter < 0 || module < 1 ||
        pixels > kMaxLinePixels) {
        engine.status = kEngineLineTooLong;
        return 0;
    }
    const int32_t bytes = static_cast<int32_t>((pixels + 7) / 8);
    ModuleString modules;
    if (module <= kMaxModuleDots && alternatingModules(lightBefore, alternating, modules) &&
        widenModulesPadded(modules, lightAfter, static_cast<int32_t>(module), engine.lineBuffer) >
            0)
        return bytes;
    uint8_t *line = engine.lineBuffer;
    std::memset(line, 0, static_cast<size_t>(bytes));
    for (int32_t x = 0; x < alternating; x += 2) {
        const int64_t from = (int64_t{lightBefore} + x) * module;
        if (module > 8) {
            for (int64_t p = from; p < from + module; ++p)
                line[p >> 3] = static_cast<uint8_t>(line[p >> 3] | 0x80 >> (p & 7));
            continue;
        }
        // A module of at most 8 pixels spans at most two bytes.
        const uint32_t bits = (0xFFu >> (8 - module)) << (16 - (from & 7) - module);
        line[from >> 3] = static_cast<uint8_t>(line[from >> 3] | bits >> 8);
        if ((bits & 0xFF) != 0)
            line[(from >> 3) + 1] = static_cast<uint8_t>(line[(from >> 3) + 1] | bits);
    }
    return bytes;
}

void appendLine(EngineState &engine, DataBarRequest &request, const uint8_t *line, int32_t bytes,
                int64_t count) {
    if (request.raster == nullptr || request.outputMode != kOutputDraw) return;
    appendLines(engine, request, line, bytes, count);
}

int32_t printElementRow(EngineState &engine, DataBarRequest &request, const ElementRow &row) {
    EngineState &e = engine;
    // What lineBuffer held before matters only to undercut lines.
    const bool undercut = request.undercutLines > 0;
    if (e.newSymbolPending) {
        if (undercut) std::memset(e.lineBuffer, 0, sizeof e.lineBuffer);
        e.newSymbolPending = false;
    }
    const int64_t module = request.pixelsPerModule;
    if (!undercut && request.barReduction == 0 && module >= 0) {
        const int64_t pixels = buildPlainLine(e, row, module);
        if (pixels < 0) {
            e.status = kEngineLineTooLong;
            return 0;
        }
        const int32_t bytes = static_cast<int32_t>((pixels + 7) / 8);
        if (request.raster != nullptr && request.outputMode == kOutputDraw)
            appendLines(engine, request, e.lineBuffer, bytes, row.lineCount);
        return bytes;
    }
    bool firstDark = row.lightFirst == 0;
    if (row.reversed && row.elementCount % 2 == 0) firstDark = !firstDark;
    const int64_t adjust = firstDark ? -int64_t{request.barReduction} : request.barReduction;
    const int32_t count = row.elementCount > 0 ? row.elementCount : 0;

    LineWriter line = {&e, 0, 0, 0, 0, undercut, false};
    writeRun(line, false, row.leftPad * module);
    if (row.guards) {
        writeRun(line, firstDark, module + adjust);
        writeRun(line, !firstDark, module - adjust);
    }
    int32_t i = 0;
    for (; i < count - 1; i += 2) {
        writeRun(line, firstDark, elementWidth(row, i) * module + adjust);
        writeRun(line, !firstDark, elementWidth(row, i + 1) * module - adjust);
    }
    if (count % 2 == 1) {
        const int64_t last = elementWidth(row, count - 1) * module;
        if (row.guards) {
            writeRun(line, firstDark, last + adjust);
            writeRun(line, !firstDark, module - adjust);
            writeRun(line, firstDark, module);
        } else {
            writeRun(line, firstDark, last);
        }
    } else if (row.guards) {
        writeRun(line, firstDark, module + adjust);
        writeRun(line, !firstDark, module - adjust);
    }
    writeRun(line, false, row.rightPad * module);
    if (line.tooLong) {
        e.status = kEngineLineTooLong;
        return 0;
    }
    if (line.bits > 0) storeWord(line, (line.bits + 7) / 8);
    const int32_t bytes = static_cast<int32_t>((line.pixels + 7) / 8);

    if (request.raster != nullptr && request.outputMode == kOutputDraw) {
        const int64_t undercut = request.undercutLines > 0 ? request.undercutLines : 0;
        const int64_t lines = row.lineCount > 0 ? row.lineCount : 0;
        appendLines(engine, request, e.undercutBuffer, bytes, undercut);
        appendLines(engine, request, e.lineBuffer, bytes, lines > undercut ? lines - undercut : 0);
    }
    return bytes;
}

}  // namespace barsize::databar
