// The text a receipt printer prints under or over a barcode (HRI), drawn
// from a 5 x 7 bitmap font scaled into the printer's character cells.
//
// Depends on the standard library only, so other tools can compile it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/limits.h"

namespace barsize::hri {

// A character cell in dots. The printer's fonts are 12 x 24, 9 x 17 and
// 8 x 16; other widths (6 to 32 dots) are taken as twice as tall as wide.
struct Cell {
    int width = 12;
    int height = 24;
};
Cell cellFor(int charWidthDots);

// The library's hriCharWidth in dots: 0, 1, 2 are the printer's fonts
// (kHriCellDots: 12, 9, 8 dots), other values are dots already.
int charDotsFor(int hriCharWidth);

// A one-byte-per-pixel picture (1 = dark), row major.
struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> dark;
    void set(int x, int y) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            dark[static_cast<size_t>(y) * width + x] = 1;
    }
};

// Draws character `c` (printable ASCII; others draw nothing) in the cell
// whose top-left corner is (x, y), clipped to the cell and the canvas.
void drawCharacter(Canvas &canvas, int x, int y, const Cell &cell, char c);

// Draws text[k] with its cell's left edge at lefts[k] and top at y.
void drawText(Canvas &canvas, const std::string &text, const std::vector<int> &lefts, int y,
              const Cell &cell);

}  // namespace barsize::hri
