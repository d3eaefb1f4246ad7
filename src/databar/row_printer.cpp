// The row printer: element widths to one raster line, then the row's lines.
#include <cstring>

#include "common/raster_bits.h"
#include "databar/engine.h"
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
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    const uint64_t swapped = __builtin_bswap64(line.word);
    std::memcpy(bytes, &swapped, 8);
#else
    for (int32_t k = 0; k < 8; ++k) bytes[k] = static_cast<uint8_t>(line.word >> (56 - 8 * k));
#endif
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

// Appends `count` copies of `line` to the raster, never past rasterSize: the
// first copied in, the rest doubled from the copies already made.
void appendLines(EngineState &engine, DataBarRequest &request, const uint8_t *line, int32_t bytes,
                 int64_t count) {
    EngineState &e = engine;
    if (bytes <= 0 || count <= 0) return;
    const int64_t room = (int64_t{request.rasterSize} - e.rasterOffset) / bytes;
    const int64_t lines = count < room ? count : room;
    if (lines <= 0) return;
    uint8_t *first = request.raster + e.rasterOffset;
    std::memcpy(first, line, static_cast<size_t>(bytes));
    int64_t done = 1;
    while (done < lines) {
        const int64_t copy = done < lines - done ? done : lines - done;
        std::memcpy(first + done * bytes, first, static_cast<size_t>(copy * bytes));
        done += copy;
    }
    e.rasterOffset += static_cast<uint32_t>(lines * bytes);
}

}  // namespace

int32_t printElementRow(EngineState &engine, DataBarRequest &request, const ElementRow &row) {
    EngineState &e = engine;
    // What lineBuffer held before matters only to undercut lines.
    const bool undercut = request.undercutLines > 0;
    if (e.newSymbolPending) {
        if (undercut) std::memset(e.lineBuffer, 0, sizeof e.lineBuffer);
        e.newSymbolPending = false;
    }
    const int64_t module = request.pixelsPerModule;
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
