// Whole symbols as module pictures, so a change of layout shows even where
// the decoder and zint are not installed: QR Code Model 1 and Model 2
// version 1, a three-row PDF417 and a DataBar Stacked symbol, each drawn at
// one dot per module. When they were taken, the Model 2, PDF417 and Stacked
// pictures were module for module zint's symbols for the same data and
// options (zint has no Model 1).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barsize.h"
#include "support/raster_reading.h"

namespace barsize::test {
namespace {

struct Drawn {
    int32_t result = 0;
    int16_t width = 0, height = 0, status = 0;
    SymbolImage image = {};
};

Drawn draw(const std::string &data, int32_t symbology, int32_t subtype, const void *params) {
    Drawn d;
    d.result = getBarCodeWidth2D(data.data(), static_cast<int32_t>(data.size()), symbology, subtype,
                                 params, &d.width, &d.height, &d.status, &d.image);
    return d;
}

// Every raster line of the image as text.
std::vector<std::string> lines(const SymbolImage &image) {
    std::vector<std::string> out;
    for (int y = 0; y < image.rowCount; ++y)
        out.push_back(
            rowText(static_cast<const uint8_t *>(image.pixels), image.bytesPerRow, image.width, y));
    return out;
}

TEST(Pictures, QrCodeVersion1OfBothModels) {
    // "12345" at level L, one dot per module: finders, timing, format
    // information (mask 000) and the data area.
    const std::vector<std::string> model1 = {
        "111111101001101111111", "100000101100001000001", "101110100010001011101",
        "101110100100101011101", "101110101010101011101", "100000101000101000001",
        "111111101010101111111", "000000001001000000000", "000101111110111110011",
        "101010011100110011001", "110101100001000101011", "100010000001000101110",
        "110001110110111011011", "000000001100110011000", "111111101001000100101",
        "100000101001000101110", "101110100110111010001", "101110101100110010000",
        "101110100001000101101", "100000100001000100100", "111111100110111010001",
    };
    const std::vector<std::string> model2 = {
        "111111100101101111111", "100000100111001000001", "101110101101101011101",
        "101110100101001011101", "101110100010101011101", "100000100000101000001",
        "111111101010101111111", "000000001101100000000", "111011111111011000100",
        "000110001110001000001", "000101100110100011100", "011101000110001001101",
        "001101101100101010011", "000000001111010101010", "111111101011011100111",
        "100000101011110111000", "101110101101011100101", "101110100100001000110",
        "101110101000100010001", "100000101110001000100", "111111101110101010101",
    };
    const struct {
        uint16_t model;
        const std::vector<std::string> &picture;
    } cases[] = {{1, model1}, {2, model2}};
    for (const auto &c : cases) {
        const QrParams params = {c.model, 1, 0};
        const Drawn d = draw("12345", BARSIZE_QRCODE, 0, &params);
        ASSERT_EQ(d.result, 0) << "model " << c.model;
        EXPECT_EQ(lines(d.image), c.picture) << "model " << c.model;
    }
}

TEST(Pictures, PdfFourOneSevenOfThreeRows) {
    // "AB" in 2 data columns and 3 rows at level 0, module width 1, row
    // height 3: start, left indicator, two codewords, right indicator, stop.
    const std::vector<std::string> rows = {
        "111111110101010001110101011100000011110101001111000111101010111100001111010101111000011111"
        "1101000101001",
        "111111110101010001111010100100000010111111010110000101111110101100001111101010110000011111"
        "1101000101001",
        "111111110101010001110101011111100010111100000100100100001111101100101010100111100000011111"
        "1101000101001",
    };
    const Pdf417Params params = {2, 3, 1, 3, 0, 0, 0};
    const Drawn d = draw("AB", BARSIZE_PDF417, 0, &params);
    ASSERT_EQ(d.result, 0);
    const std::vector<std::string> drawn = lines(d.image);
    ASSERT_EQ(drawn.size(), 3 * rows.size());
    for (size_t y = 0; y < drawn.size(); ++y) EXPECT_EQ(drawn[y], rows[y / 3]) << "line " << y;
}

TEST(Pictures, DataBarStacked) {
    // Item 0001234567890 at one dot per module: the upper row, the
    // separator, the lower row, each as a line and the lines it fills.
    const struct {
        const char *line;
        size_t count;
    } runs[] = {
        {"01010100100000000100111111100001011100101101111010", 16},
        {"00001010101011111010000000111010100011010010000000", 1},
        {"10111001010110000101111111000111001100111101110101", 16},
    };
    const StackedParams params = {1, 0};
    const Drawn d = draw("0001234567890", BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_STACKED, &params);
    ASSERT_EQ(d.result, 0);
    std::vector<std::string> expected;
    for (const auto &run : runs) expected.insert(expected.end(), run.count, run.line);
    EXPECT_EQ(lines(d.image), expected);
}

}  // namespace
}  // namespace barsize::test
