// HRI glyphs never run together: for every linear symbology, module width
// and character width, each glyph is drawn inside its own box, no box is
// wider than the pitch of the cells or overlaps its neighbour, and the text
// still ends where the library measures it.
#include <gtest/gtest.h>

#include <string>

#include "barsize.h"
#include "render/hri_font.h"
#include "render/hri_text.h"
#include "render/symbol_drawing.h"

namespace barsize::test {
namespace {

TEST(HriGlyphs, NoGlyphOverlapsItsNeighbourAndTheTextEndsWhereMeasured) {
    const struct {
        int symbology;
        const char *data;
    } symbols[] = {
        {BARSIZE_UPC_A, "01234567890"},      {BARSIZE_UPC_E, "01234500005"},
        {BARSIZE_EAN13, "590123412345"},     {BARSIZE_EAN8, "9638507"},
        {BARSIZE_CODE39, "ABC-1"},           {BARSIZE_ITF, "123456"},
        {BARSIZE_CODABAR, "A1234B"},         {BARSIZE_CODE93, "Ab1"},
        {BARSIZE_CODE128, "{BHi{C\x0c\x22"},
    };
    static const int kLibraryCharDots[] = {12, 9, 8};  // hriCharWidth 0, 1, 2
    int narrowed = 0;
    for (const auto &s : symbols) {
        const std::string data = s.data;
        for (int module = 2; module <= 6; ++module) {
            for (int hriChar = 0; hriChar <= 32; ++hriChar) {
                if (hriChar > 2 && hriChar < 6) continue;
                const int charDots = hriChar <= 2 ? kLibraryCharDots[hriChar] : hriChar;
                const std::string label = std::to_string(s.symbology) + " module " +
                                          std::to_string(module) + " char " +
                                          std::to_string(charDots);
                const int32_t bars = getBarCodeWidth(data.data(), static_cast<int32_t>(data.size()),
                                                     s.symbology, module, 2, hriChar, 1);
                const int32_t text = getBarCodeWidth(data.data(), static_cast<int32_t>(data.size()),
                                                     s.symbology, module, 2, hriChar, 2);
                ASSERT_GT(bars, 0) << label;
                const cli::HriLayout layout = cli::hriLayout(s.symbology, data);
                const std::vector<int> lefts = cli::hriLefts(layout, module, bars);
                const cli::GlyphBoxes boxes = cli::glyphBoxes(lefts, charDots);
                ASSERT_EQ(boxes.lefts.size(), lefts.size()) << label;
                ASSERT_GE(lefts.size(), 2u) << label;
                const int pitch = lefts[1] - lefts[0];
                EXPECT_LE(boxes.width, std::max(pitch, 1)) << label;
                EXPECT_LE(boxes.width, charDots) << label;
                if (boxes.width < charDots) ++narrowed;
                for (size_t k = 1; k < boxes.lefts.size(); ++k)
                    EXPECT_GE(boxes.lefts[k], boxes.lefts[k - 1] + boxes.width)
                        << label << " " << k;
                // The last glyph ends where the library measures the text.
                EXPECT_EQ(boxes.lefts.back() + boxes.width, text) << label;

                // Each character drawn alone stays inside its box.
                const hri::Cell cell = hri::cellFor(charDots);
                const hri::Cell glyph = {boxes.width, cell.height};
                for (size_t k = 0; k < layout.text.size(); ++k) {
                    hri::Canvas canvas;
                    canvas.width = text + charDots;
                    canvas.height = cell.height;
                    canvas.dark.assign(static_cast<size_t>(canvas.width) * canvas.height, 0);
                    hri::drawCharacter(canvas, boxes.lefts[k], 0, glyph, layout.text[k]);
                    for (int y = 0; y < canvas.height; ++y)
                        for (int x = 0; x < canvas.width; ++x)
                            if (canvas.dark[static_cast<size_t>(y) * canvas.width + x]) {
                                ASSERT_GE(x, boxes.lefts[k]) << label << " " << k;
                                ASSERT_LT(x, boxes.lefts[k] + boxes.width) << label << " " << k;
                            }
                }

                // The printed picture is as wide as the larger of bars and text.
                const cli::DrawnSymbol drawn =
                    cli::drawPrintedLinear(s.symbology, data, module, 40, 2, charDots);
                ASSERT_EQ(drawn.status, 0) << label;
                EXPECT_EQ(drawn.picture.width, std::max(bars, text)) << label;
            }
        }
    }
    // EAN-8 at module width 2 with 12-dot characters is one of the narrowed cases.
    EXPECT_GT(narrowed, 0);
}

}  // namespace
}  // namespace barsize::test
