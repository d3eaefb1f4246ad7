// What the printer prints as human-readable text for a linear symbol, and
// where: the bar pattern without its first `leftModules` and last
// `rightModules` modules is cut into `cells` equal cells, and each
// character starts at the middle of its cell (the rule the library measures
// the text by). Also the UPC/EAN bars that reach below the others.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace barsize::cli {

struct HriLayout {
    int cells = 0;
    int leftModules = 0;
    int rightModules = 0;
    std::string text;  // `cells` characters, blank where a cell stays empty
    // UPC/EAN guard bars (and UPC-A's outer digits): module ranges [first, end).
    std::vector<std::pair<int, int>> longBars;
};

// The layout for a linear symbology (0 to 8) and the data as the library
// takes it (raw Code 128 data included).
HriLayout hriLayout(int symbology, const std::string &data);

// Left edge in dots of each character cell, for module width `moduleDots`
// and a bar pattern `barDots` wide.
std::vector<int> hriLefts(const HriLayout &layout, int moduleDots, int barDots);

// Where each glyph is drawn: a box `width` dots wide from lefts[k]. Where the
// cells are closer together than a character is wide (EAN-8's 14 cells are
// 8 dots apart at module width 2), each glyph is drawn no wider than that
// pitch, so neighbours never run together; each box still ends where its
// full character cell ends, so the text ends where the library measures it.
struct GlyphBoxes {
    std::vector<int> lefts;
    int width = 0;
};
GlyphBoxes glyphBoxes(const std::vector<int> &cellLefts, int charWidthDots);

}  // namespace barsize::cli
