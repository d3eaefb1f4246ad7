// The row printer: element widths to modules, modules to one raster line,
// then the row's lines.
#include <cstring>

#include "common/raster_bits.h"
#include "databar/engine.h"
#include "databar/module_string.h"
#include "databar/row_printer.h"

namespace barsize::databar {

namespace {

// Writes `lines` copies of `line` from `first` (which may be where the line
// already is): the first copied in, the rest doubled from the copies made.
inline void copyLines(const uint8_t *line, uint8_t *first, int64_t lines, int32_t bytes) {
    if (bytes >= 8 && bytes <= 16) {
        // Short lines: the first few each as two words, the second ending
        // the line; the copies double from there.
        const int64_t done = common::linesStoredBeforeCopies(lines);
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

// Widens a string with its pads into `out`; its bytes, or 0 when too long.
int32_t widenRow(const ModuleString &s, const ElementRow &row, int32_t module, uint8_t *out) {
    return row.leftPad == 0 ? widenModulesPadded(s, row.rightPad, module, out)
                            : widenModules(s, row.leftPad, row.rightPad, module, out);
}

}  // namespace

uint8_t *reserveLines(EngineState &engine, const DataBarRequest &request, int64_t lines,
                      int32_t bytes, int32_t slack) {
    if (request.raster == nullptr || lines < 0 || bytes <= 0 || slack < 0) return nullptr;
    const int64_t space = int64_t{request.rasterSize} - engine.rasterOffset;
    if (lines > space / bytes || lines * bytes + slack > space) return nullptr;
    uint8_t *first = request.raster + engine.rasterOffset;
    engine.rasterOffset += static_cast<uint32_t>(lines * bytes);
    return first;
}

void repeatRasterLine(EngineState &engine, DataBarRequest &request, uint32_t offset, int32_t bytes,
                      int64_t count) {
    if (request.raster == nullptr) return;
    if (bytes <= 0 || int64_t{offset} + bytes > engine.rasterOffset) return;
    appendLines(engine, request, request.raster + offset, bytes, count);
}

void appendLine(EngineState &engine, DataBarRequest &request, const uint8_t *line, int32_t bytes,
                int64_t count) {
    if (request.raster == nullptr) return;
    appendLines(engine, request, line, bytes, count);
}

int32_t buildAlternatingLine(EngineState &engine, const DataBarRequest &request,
                             int32_t lightBefore, int32_t alternating, int32_t lightAfter) {
    ModuleString modules;
    if (!alternatingModules(lightBefore, alternating, modules)) return 0;
    return widenModulesPadded(modules, lightAfter, request.moduleDots, engine.lineBuffer);
}

void drawWordLines(EngineState &engine, DataBarRequest &request, const WordLine *lines, int32_t n,
                   int32_t bytes) {
    const int32_t module = request.moduleDots;
    int64_t total = 0;
    for (int32_t i = 0; i < n; ++i) total += lines[i].count > 0 ? lines[i].count : 0;
    // Widening writes a whole word of modules: 8 x module bytes.
    uint8_t *out = reserveLines(engine, request, total, bytes, 8 * module);
    for (int32_t i = 0; i < n; ++i) {
        const int64_t count = lines[i].count;
        if (count <= 0) continue;
        if (out == nullptr) {
            widenWord(lines[i].modules, module, engine.lineBuffer);
            appendLine(engine, request, engine.lineBuffer, bytes, count);
            continue;
        }
        printWordLines(lines[i].modules, module, bytes, count, out);
        out += count * bytes;
    }
}

Status drawElementRow(EngineState &engine, DataBarRequest &request, const ElementRow &row, bool above,
               bool below) {
    ModuleString modules;
    if (!rowModules(row, modules)) return Status::StackedLine;
    return drawRowModules(engine, request, row, modules, above, below);
}

Status drawRowModules(EngineState &engine, DataBarRequest &request, const ElementRow &row,
                      ModuleString &modules, bool above, bool below) {
    const int32_t module = request.moduleDots;
    const bool separated = above || below;
    ModuleString separator;
    if (separated && !separatorModules(row, modules, separator)) return Status::StackedLine;
    if (row.reversed) {
        mirrorModules(modules);
        if (separated) mirrorModules(separator);
    }
    // A row of one word with its pads is printed from its words.
    const int64_t padded = int64_t{row.leftPad} + modules.modules + row.rightPad;
    if (row.leftPad >= 0 && row.rightPad >= 0 && padded <= 64 && module >= 1 &&
        module <= kMaxModuleDots) {
        const int32_t bytes = static_cast<int32_t>(padded * module + 7) / 8;
        const int64_t separators = request.separatorHeight;
        WordLine lines[3];
        int32_t n = 0;
        if (above) lines[n++] = {separator.words[0] >> row.leftPad, separators};
        lines[n++] = {modules.words[0] >> row.leftPad, row.lineCount};
        if (below) lines[n++] = {separator.words[0] >> row.leftPad, separators};
        drawWordLines(engine, request, lines, n, bytes);
        return Status::Ok;
    }
    const int32_t bytes = widenRow(modules, row, module, engine.lineBuffer);
    if (bytes == 0) return Status::StackedLine;
    if (separated) widenRow(separator, row, module, engine.separatorLine);
    if (above) appendLine(engine, request, engine.separatorLine, bytes, request.separatorHeight);
    appendLine(engine, request, engine.lineBuffer, bytes, row.lineCount);
    if (below) appendLine(engine, request, engine.separatorLine, bytes, request.separatorHeight);
    return Status::Ok;
}

}  // namespace barsize::databar
