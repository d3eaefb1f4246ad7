/*
 * Builds the picture and reported size of one symbol by calling the library and reading back what
 * it drew. drawLinearSymbol measures with drawLinearCode and then reads the bar row or DataBar
 * picture the library kept, so those reads must directly follow that call. drawPrintedLinear lays
 * that bar picture on a larger canvas, adding HRI text and longer guard bars placed by the
 * hri_text functions. The 2D codes share draw2D, which converts the library's raster, scale and
 * margin rows into a DrawnSymbol.
 */
#include "render/symbol_drawing.h"

#include <algorithm>

#include "common/limits.h"
#include "render/encoder_internals.h"
#include "render/hri_font.h"
#include "render/hri_text.h"

namespace barsize::cli {

namespace {

// Repeats one row of dots `height` times.
Bitmap extrude(const uint8_t *bits, int width, int height) {
    // The row is read as a one-line raster whose byte stride is rounded up to whole bytes, so 13
    // dots take 2 bytes.
    const Bitmap row = bitmapFromRaster(bits, width, 1, (width + 7) / 8);
    Bitmap picture;
    picture.width = width;
    picture.height = height;
    for (int y = 0; y < height; ++y)
        picture.dark.insert(picture.dark.end(), row.dark.begin(), row.dark.end());
    return picture;
}

DrawnSymbol draw2D(const std::string &data, int symbology, int subtype, const void *params) {
    DrawnSymbol drawn;
    int16_t width = 0, height = 0, status = 0;
    SymbolImage image = {};
    const int32_t result =
        getBarCodeWidth2D(data.data(), static_cast<int32_t>(data.size()), symbology, subtype,
                          params, &width, &height, &status, &image);
    if (result != 0) {
        // The status out-parameter wins when it is set, and otherwise the function's own nonzero
        // result is reported. A failure therefore never returns status 0.
        drawn.status = status != 0 ? status : result;
        return drawn;
    }
    drawn.width = static_cast<uint16_t>(width);
    drawn.height = static_cast<uint16_t>(height);
    drawn.picture = bitmapFromRaster(static_cast<const uint8_t *>(image.pixels), image.width,
                                     image.rowCount, image.bytesPerRow);
    drawn.scale = image.scaleX;
    // These are rows the reported height includes but the picture lacks, top and bottom added
    // together.
    drawn.marginDots = image.extraTopRows + image.extraBottomRows;
    return drawn;
}

}  // namespace

DrawnSymbol drawLinearSymbol(int symbology, const std::string &data, int moduleDots,
                             int barHeight) {
    DrawnSymbol drawn;
    const int32_t width = drawLinearCode(data, symbology, moduleDots, 0, 0, 1);
    // A negative width is a library status and is passed on unchanged.
    if (width < 0) {
        drawn.status = width;
        return drawn;
    }
    drawn.width = width;
    if (symbology >= 75) {
        // The DataBar engine's drawing pass holds the symbol.
        const DataBarLinearPicture p = lastDataBarLinearPicture();
        drawn.picture = bitmapFromRaster(p.bits, p.width, p.lines, p.bytesPerRow);
        drawn.height = p.height;
        drawn.moduleDots = moduleDots >= 1 && moduleDots <= kMaxModuleDots
                               ? moduleDots
                               : 3;  // the library keeps 3 otherwise
        return drawn;
    }
    // lastBarRowBits holds the row drawLinearCode just produced, so no other library call may come
    // between the two.
    drawn.picture = extrude(lastBarRowBits(), width, barHeight);
    drawn.height = barHeight;
    drawn.moduleDots = moduleDots;
    return drawn;
}

DrawnSymbol drawPrintedLinear(int symbology, const std::string &data, int moduleDots, int barHeight,
                              int hriPosition, int hriCharDots) {
    DrawnSymbol drawn = drawLinearSymbol(symbology, data, moduleDots, barHeight);
    // Failures, DataBar codes (above 8) and positions other than 1 to 3 return the bare bars
    // unchanged.
    if (drawn.status != 0 || symbology > 8 || hriPosition < 1 || hriPosition > 3) return drawn;
    const HriLayout layout = hriLayout(symbology, data);
    const hri::Cell cell = hri::cellFor(hriCharDots);
    const int bars = static_cast<int>(drawn.width);
    const std::vector<int> lefts = hriLefts(layout, moduleDots, bars);
    const GlyphBoxes boxes = glyphBoxes(lefts, cell.width);
    const hri::Cell glyph = {boxes.width, cell.height};
    // Position 1 draws text above only, 2 below only, and 3 both.
    const bool above = hriPosition != 2, below = hriPosition != 1;
    constexpr int kGap = 2;  // dots between bars and text
    // With text below, guards reach half a character height into the text band. Without text below
    // they reach 5 modules, which is 10 dots at module width 2.
    const int guardReach = below ? cell.height / 2 : 5 * moduleDots;
    const int barsTop = above ? cell.height + kGap : 0;
    // The band under the bars is the larger of the guard reach, counted only when the symbology
    // has long bars, and the gap plus one text line.
    const int underBars =
        std::max(layout.longBars.empty() ? 0 : guardReach, below ? kGap + cell.height : 0);

    hri::Canvas canvas;
    // Glyphs can overhang the bars on the right, so the canvas widens to the end of the last full
    // cell.
    canvas.width = std::max(bars, lefts.empty() ? 0 : lefts.back() + cell.width);
    canvas.height = barsTop + barHeight + underBars;
    canvas.dark.assign(static_cast<size_t>(canvas.width) * canvas.height, 0);
    for (int y = 0; y < barHeight; ++y)
        for (int x = 0; x < bars; ++x)
            if (drawn.picture.dark[static_cast<size_t>(y) * bars + x]) canvas.set(x, barsTop + y);
    // With the text below, a guard bar reaches down through the gap and then
    // only beside the characters, never through one: the cells are spread
    // evenly over the bars, so one of them can fall on a guard.
    std::vector<char> underText(static_cast<size_t>(canvas.width), 0);
    // Every column a glyph box covers is marked, clipped to the canvas.
    if (below)
        for (int left : boxes.lefts)
            for (int x = std::max(left, 0); x < left + glyph.width && x < canvas.width; ++x)
                underText[static_cast<size_t>(x)] = 1;
    // Guard ranges are in modules and are tested on the bar picture's first row. Each dark column
    // extends below the bars through the gap everywhere, and further only where no glyph covers
    // it.
    for (const auto &range : layout.longBars)
        for (int x = range.first * moduleDots; x < range.second * moduleDots && x < bars; ++x)
            if (drawn.picture.dark[static_cast<size_t>(x)])
                for (int y = 0; y < guardReach && (y < kGap || !underText[static_cast<size_t>(x)]);
                     ++y)
                    canvas.set(x, barsTop + barHeight + y);
    if (above) hri::drawText(canvas, layout.text, boxes.lefts, 0, glyph);
    if (below) hri::drawText(canvas, layout.text, boxes.lefts, barsTop + barHeight + kGap, glyph);

    // The picture becomes the whole canvas and the height its full height. The width keeps the bar
    // width the library reported, even when the canvas is wider.
    drawn.picture.width = canvas.width;
    drawn.picture.height = canvas.height;
    drawn.picture.dark = std::move(canvas.dark);
    drawn.height = canvas.height;
    return drawn;
}

DrawnSymbol drawQrSymbol(const std::string &data, const QrParams &params) {
    DrawnSymbol drawn = draw2D(data, BARSIZE_QRCODE, 0, &params);
    drawn.moduleDots = 1;  // the picture is in modules
    return drawn;
}

DrawnSymbol drawPdf417Symbol(const std::string &data, const Pdf417Params &params) {
    DrawnSymbol drawn = draw2D(data, BARSIZE_PDF417, 0, &params);
    // A PDF417 module width below 1 is treated as 1.
    drawn.moduleDots = params.moduleWidth >= 1 ? params.moduleWidth : 1;
    return drawn;
}

DrawnSymbol drawStackedDataBar(const std::string &data, int subtype, const StackedParams &params) {
    DrawnSymbol drawn = draw2D(data, BARSIZE_DATABAR_STACKED_2D, subtype, &params);
    // Out-of-range module widths fall back to 3, the same as for linear DataBar.
    drawn.moduleDots =
        params.moduleWidth >= 1 && params.moduleWidth <= kMaxModuleDots ? params.moduleWidth : 3;
    return drawn;
}

}  // namespace barsize::cli
