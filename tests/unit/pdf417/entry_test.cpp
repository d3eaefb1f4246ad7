// The PDF417 entry: parameter normalisation, statuses, reported sizes, the
// raster bytes and the raster page.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "barsize.h"
#include "interface/workspaces.h"
#include "pdf417/codeword_patterns.h"
#include "pdf417/raster_page.h"
#include "support/raster_reading.h"

namespace barsize::pdf417 {
namespace {

// Drives the PDF417 entry getBarCodeWidth2D through encode and checks its return value and status.
// It also checks what the call leaves in api::lastPdf417Result and api::pdf417Workspace, and the
// raster lines it draws. Those accessors hold the state of the most recent call, so each check
// reads them right after its own encode. The raster tests read lines back module by module through
// test::dotAt and compare them with kCodewordPatterns and the workspace's codeword matrix. The
// last tests work on a RasterPage directly through clearRows and reserveRows, and take the largest
// symbol through get2DBarCodeWidth as a separate block.
struct Encoded {
    int32_t result = 0;
    int16_t status = 0, width = 0, height = 0;
    SymbolImage image = {};
};

// A negative length stands for the string's own size. Other lengths reach the entry's length
// checks, including one larger than the string.
Encoded encode(const std::string &data, const Pdf417Params &p, int32_t length = -1) {
    Encoded e;
    e.result =
        getBarCodeWidth2D(data.data(), length < 0 ? static_cast<int32_t>(data.size()) : length,
                          BARSIZE_PDF417, 0, &p, &e.width, &e.height, &e.status, &e.image);
    return e;
}

// Fifth and sixth fields 48 and 49 are the characters '0' and '1', and the ABC tests below report
// level 1 for them.
Pdf417Params abcParams(uint16_t options = 0) { return Pdf417Params{0, 0, 3, 3, 48, 49, options}; }

TEST(Pdf417Entry, NoDataIsRefused) {
    // Lengths 0, 65533 and 65536 are all refused as no data, while 65532 passes that check and
    // fails only on size. So the lengths taken as data run from 1 to 65532.
    const std::string big(65533, 'A');
    const struct {
        const std::string *data;
        int32_t length;
    } cases[] = {{&big, 0}, {&big, 65536}, {&big, 65533}};
    for (const auto &c : cases) {
        const Encoded e = encode(*c.data, abcParams(), c.length);
        EXPECT_EQ(e.result, -1) << c.length;
        EXPECT_EQ(e.status, BARSIZE_E_PDF417_NO_DATA) << c.length;
    }
    // 65,532 bytes are data: they do not fit, which is another failure.
    EXPECT_EQ(encode(big, abcParams(), 65532).status, BARSIZE_E_PDF417_TOO_LONG);
}

TEST(Pdf417Entry, ParametersAreNormalised) {
    const std::string data = "PDF417 normalisation 0123456789";
    struct Case {
        const char *name;
        Pdf417Params given;
        Pdf417Params same;
    };
    // Each given set must encode exactly like its normalised set. Columns are capped at 30; rows
    // of 1 or 2 become automatic and rows above 90 are capped. Module widths and row heights
    // outside 1 to 8 become 3, and levels are capped at 8. The characters '0' and '1' act as 0 and
    // 1, a ratio of 0 reads as 10 %, a ratio above 400 % is capped, and options 2 reads as
    // standard.
    const Case cases[] = {
        {"columns above 30", {31, 0, 1, 3, 0, 2, 0}, {30, 0, 1, 3, 0, 2, 0}},
        {"rows 1 is automatic", {0, 1, 3, 3, 0, 2, 0}, {0, 0, 3, 3, 0, 2, 0}},
        {"rows 2 is automatic", {4, 2, 3, 3, 0, 2, 0}, {4, 0, 3, 3, 0, 2, 0}},
        {"rows above 90", {2, 95, 3, 3, 0, 2, 0}, {2, 90, 3, 3, 0, 2, 0}},
        {"module 0", {0, 0, 0, 3, 0, 2, 0}, {0, 0, 3, 3, 0, 2, 0}},
        {"module 9", {0, 0, 9, 3, 0, 2, 0}, {0, 0, 3, 3, 0, 2, 0}},
        {"row height 0", {0, 0, 2, 0, 0, 2, 0}, {0, 0, 2, 3, 0, 2, 0}},
        {"row height 9", {0, 0, 2, 9, 0, 2, 0}, {0, 0, 2, 3, 0, 2, 0}},
        {"level digit 8", {0, 0, 2, 3, 48, 57, 0}, {0, 0, 2, 3, 0, 8, 0}},
        {"level above 8", {0, 0, 2, 3, 0, 15, 0}, {0, 0, 2, 3, 0, 8, 0}},
        {"ratio 0 is 10 %", {0, 0, 2, 3, 49, 0, 0}, {0, 0, 2, 3, 1, 1, 0}},
        {"ratio above 400 %", {0, 0, 2, 3, 49, 41, 0}, {0, 0, 2, 3, 1, 40, 0}},
        {"options 2 is standard", {0, 0, 2, 3, 0, 2, 2}, {0, 0, 2, 3, 0, 2, 0}},
    };
    for (const Case &c : cases) {
        const Encoded a = encode(data, c.given);
        // The result is copied out before the second encode, which replaces what lastPdf417Result
        // holds.
        const Pdf417Result given = api::lastPdf417Result();
        const Encoded b = encode(data, c.same);
        const Pdf417Result same = api::lastPdf417Result();
        ASSERT_EQ(a.result, 0) << c.name;
        ASSERT_EQ(b.result, 0) << c.name;
        EXPECT_EQ(a.width, b.width) << c.name;
        EXPECT_EQ(a.height, b.height) << c.name;
        // Comparing raw bytes checks every field of the two results at once.
        EXPECT_EQ(std::memcmp(&given, &same, sizeof given), 0) << c.name;
    }
    // Read back directly: the level digit '9' comes out capped at 8.
    encode(data, {0, 0, 2, 3, 48, 57, 0});
    EXPECT_EQ(api::lastPdf417Result().level, 8);
}

TEST(Pdf417Entry, ReportsTheSymbolOfABC) {
    struct Case {
        Pdf417Params p;
        uint16_t columns, level, pads;
    };
    // Every case gives 3 rows of 205 modules, 17 x 8 + 69 standard. Standard rows hold 24
    // codewords: ABC takes 3 (length descriptor, 1 and 89) and level 1 takes 4, leaving 17 pads.
    // Truncated rows hold 30, leaving 23. At 10 % the level rises to 3, whose 16 codewords leave
    // 5.
    const Case cases[] = {
        {abcParams(0), 8, 1, 17},
        {abcParams(1), 10, 1, 23},                      // truncated: 17 x 10 + 35 = 205 modules
        {Pdf417Params{0, 0, 3, 3, 49, 1, 0}, 8, 3, 5},  // 10 %: raised to level 3
    };
    for (const Case &c : cases) {
        const Encoded e = encode("ABC", c.p);
        ASSERT_EQ(e.result, 0);
        EXPECT_EQ(e.status, 0);
        // The reported width is the image width plus extraWidth: 615 + 5 = 620, where 615 is 205
        // modules at 3 dots. The height is 3 rows x row height 3 x module width 3 = 27.
        EXPECT_EQ(e.width, 620);
        EXPECT_EQ(e.height, 27);
        const SymbolImage &im = e.image;
        EXPECT_EQ(im.width, 615);
        EXPECT_EQ(im.height, 27);
        // 615 dots round up to 77 bytes a line.
        EXPECT_EQ(im.bytesPerRow, 77);
        EXPECT_EQ(im.rowCount, 27);
        EXPECT_EQ(im.scaleX, 1);
        EXPECT_EQ(im.scaleY, 1);
        EXPECT_EQ(im.extraTopRows, 0);
        EXPECT_EQ(im.extraBottomRows, 0);
        EXPECT_EQ(im.extraWidth, 5);
        EXPECT_EQ(im.reserved, 0);
        // The image points straight into the workspace page store.
        EXPECT_EQ(im.pixels, api::pdf417Workspace().page.lineStore);
        const Pdf417Result &s = api::lastPdf417Result();
        EXPECT_EQ(s.rows, 3);
        EXPECT_EQ(s.dataColumns, c.columns);
        EXPECT_EQ(s.level, c.level);
        EXPECT_EQ(s.padCodewords, c.pads);
    }
}

TEST(Pdf417Entry, StatusesAndUntouchedOutputs) {
    struct Case {
        const char *name;
        std::string data;
        Pdf417Params p;
        int16_t status;
    };
    // One column of three rows at level 0 leaves, beside its two error-correction codewords, only
    // the slot the length descriptor fills. A 30 x 90 layout would need 2,700 codewords.
    const Case cases[] = {
        {"error correction leaves one codeword",
         "A",
         {1, 3, 3, 3, 0, 0, 0},
         BARSIZE_E_PDF417_NO_ROOM},
        {"fixed layout over 928 codewords",
         "A",
         {30, 90, 3, 3, 0, 0, 0},
         BARSIZE_E_PDF417_NO_LAYOUT},
        {"module 8 standard is wider than the page",
         "A",
         {0, 0, 8, 3, 0, 0, 0},
         BARSIZE_E_PDF417_NO_LAYOUT},
        {"60 %: capacity level 7, symbol level 8",
         std::string(803, '\x80'),
         {0, 0, 1, 3, 1, 6, 0},
         BARSIZE_E_PDF417_NO_LAYOUT},
        {"data over the capacity",
         std::string(2000, 'a'),
         {0, 0, 2, 3, 0, 0, 0},
         BARSIZE_E_PDF417_TOO_LONG},
    };
    for (const Case &c : cases) {
        Encoded e;
        // Sentinels that every failure must leave in place, showing that width, height and the
        // image are not written.
        e.width = 111;
        e.height = 222;
        e.image.width = 333;
        e.result =
            getBarCodeWidth2D(c.data.data(), static_cast<int32_t>(c.data.size()), BARSIZE_PDF417, 0,
                              &c.p, &e.width, &e.height, &e.status, &e.image);
        EXPECT_EQ(e.result, -1) << c.name;
        EXPECT_EQ(e.status, c.status) << c.name;
        EXPECT_EQ(e.width, 111) << c.name;
        EXPECT_EQ(e.height, 222) << c.name;
        EXPECT_EQ(e.image.width, 333) << c.name;
    }
}

TEST(Pdf417Entry, CapacityJustFitsAndOneByteOver) {
    // Bytes 0x80: R - 1 codewords after the latch carry mod 5 + 6 div 5 bytes.
    struct Case {
        const char *name;
        Pdf417Params p;
        size_t fits;
    };
    // Level 8 leaves 928 - 512 = 416 codewords. Without the length descriptor and the latch that
    // is 414 = 5 x 82 + 4, so 82 x 6 + 4 = 496 bytes fit. Level 0 leaves 926, and 924 = 5 x 184 +
    // 4 gives 1108. A 10 x 10 layout at level 2 leaves 92, and 90 gives 108. Two columns by three
    // rows at level 0 leave 4, and 2 gives 2.
    const Case cases[] = {
        {"automatic, level 8: 416 codewords", {0, 0, 1, 3, 0, 8, 0}, 496},
        {"automatic, level 0: 926 codewords", {0, 0, 1, 3, 0, 0, 0}, 1108},
        {"fixed 10 x 10, level 2: 92 codewords", {10, 10, 2, 3, 0, 2, 0}, 108},
        {"fixed 3 x 2, level 0: 4 codewords", {2, 3, 2, 3, 0, 0, 0}, 2},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(encode(std::string(c.fits, '\x80'), c.p).status, BARSIZE_OK) << c.name;
        EXPECT_EQ(encode(std::string(c.fits + 1, '\x80'), c.p).status, BARSIZE_E_PDF417_TOO_LONG)
            << c.name;
    }
}

TEST(Pdf417Raster, LinesOfTheABCSymbol) {
    const Encoded e = encode("ABC", abcParams());
    ASSERT_EQ(e.result, 0);
    const uint8_t *lines = static_cast<const uint8_t *>(e.image.pixels);
    // The start pattern 8 1 1 1 1 1 1 3 at 3 dots a module: 24 dark dots fill three 0xFF bytes,
    // then alternating light and dark runs of three give 0x1C, 0x71 and 0xC0.
    const uint8_t start[6] = {0xFF, 0xFF, 0xFF, 0x1C, 0x71, 0xC0};
    for (int y = 0; y < 27; ++y) {
        const uint8_t *line = lines + y * 77;
        EXPECT_EQ(std::memcmp(line, start, 6), 0) << y;
        // The 615 dots end in byte 76. The stop pattern's last bar darkens dots 612 to 614, its
        // two light modules before that clear 608 to 611, and the spare last bit stays light,
        // giving 0x0E.
        EXPECT_EQ(line[76], 0x0E) << y;
        // Nine identical lines per row; the next row differs.
        const uint8_t *rowFirst = lines + (y / 9) * 9 * 77;
        EXPECT_EQ(std::memcmp(line, rowFirst, 77), 0) << y;
    }
    // Rows 0 and 1 must differ, so a raster of all-equal lines cannot pass the check above.
    EXPECT_NE(std::memcmp(lines, lines + 9 * 77, 77), 0);
}

// Module m of a raster line drawn at `moduleWidth` dots per module; all its
// dots agree.
bool moduleAt(const uint8_t *line, int moduleWidth, int m) {
    const int dot = m * moduleWidth;
    const bool dark = test::dotAt(line, dot);
    // Each further dot of the module must match the first. A mismatch is recorded, but the first
    // dot's value is still returned.
    for (int d = 1; d < moduleWidth; ++d)
        EXPECT_EQ(test::dotAt(line, dot + d), dark) << "module " << m << " dot " << d;
    return dark;
}

uint32_t modulesAt(const uint8_t *line, int moduleWidth, int first, int count) {
    uint32_t bits = 0;
    // Packs modules first to last from the high bit, so a 17-module codeword lands in bits 16 down
    // to 0, as the hex patterns below expect.
    for (int i = 0; i < count; ++i) bits = (bits << 1) | moduleAt(line, moduleWidth, first + i);
    return bits;
}

TEST(Pdf417Raster, RowsHoldTheirCodewordsInTheirCluster) {
    // Reads every line back at module resolution: start, the row's codewords
    // in cluster (row mod 3), stop; a truncated row has no right indicator and
    // a one-module stop bar.
    const std::string data = "Rows 0 to 6 cycle through clusters 0, 3 and 6 \x01\x02\x03";
    // Module widths 1, 2, 3, 4, 5, 7 and 8 dots; standard and truncated.
    const Pdf417Params cases[] = {
        {5, 9, 1, 1, 0, 2, 0}, {5, 9, 2, 2, 0, 2, 1}, {4, 12, 5, 1, 0, 1, 1}, {0, 0, 4, 2, 0, 3, 0},
        {3, 0, 3, 1, 0, 2, 0}, {2, 0, 7, 1, 0, 1, 1}, {1, 0, 8, 1, 0, 1, 0},
    };
    for (const Pdf417Params &p : cases) {
        const Encoded e = encode(data, p);
        ASSERT_EQ(e.result, 0);
        const Pdf417Result &s = api::lastPdf417Result();
        const bool truncated = p.options == 1;
        // Standard rows hold left and right row indicators around the data, truncated rows only
        // the left one. With 17 start and 18 stop modules that gives 17 + 17(c + 2) + 18 = 17c +
        // 69, and truncated 17 + 17(c + 1) + 1 = 17c + 35.
        const int perRow = s.dataColumns + (truncated ? 1 : 2);
        const int widthModules = 17 * s.dataColumns + (truncated ? 35 : 69);
        ASSERT_EQ(e.image.width, widthModules * p.moduleWidth);
        // Every row takes moduleWidth x rowHeight lines.
        ASSERT_EQ(e.image.rowCount, s.rows * p.moduleWidth * p.rowHeight);
        // The workspace layout, row by row, perRow entries each, indicators included.
        const uint16_t *matrix = api::pdf417Workspace().layout.matrix;
        for (int y = 0; y < e.image.rowCount; ++y) {
            const int row = y / (p.moduleWidth * p.rowHeight);
            const uint8_t *line =
                static_cast<const uint8_t *>(e.image.pixels) + y * e.image.bytesPerRow;
            EXPECT_EQ(modulesAt(line, p.moduleWidth, 0, 17), 0x1FEA8u) << y;  // 8 1 1 1 1 1 1 3
            for (int i = 0; i < perRow; ++i) {
                const uint16_t codeword = matrix[row * perRow + i];
                // Each pattern of cluster row mod 3 holds 16 bits, and bit 16, the codeword's
                // first module, must be dark.
                const uint32_t expected = 0x10000u | kCodewordPatterns[row % 3][codeword];
                ASSERT_EQ(modulesAt(line, p.moduleWidth, 17 + 17 * i, 17), expected)
                    << "line " << y << " entry " << i;
            }
            const int stopAt = 17 + 17 * perRow;
            if (truncated) {
                EXPECT_EQ(widthModules - stopAt, 1);
                EXPECT_TRUE(moduleAt(line, p.moduleWidth, stopAt));
            } else {
                EXPECT_EQ(modulesAt(line, p.moduleWidth, stopAt, 18), 0x3FA29u)
                    << y;  // 7 1 1 3 1 1 1 2 1
            }
        }
    }
}

// One row appended through reserveRows, as the row raster appends them.
bool appendRow(RasterPage &page, const uint8_t *bytes, uint16_t byteCount) {
    // A null return means the row did not fit, and nothing is copied.
    uint8_t *row = reserveRows(page, byteCount, 1);
    if (row == nullptr) return false;
    std::memcpy(row, bytes, byteCount);
    return true;
}

TEST(Pdf417Raster, PageAppendsRowsBackToBack) {
    static RasterPage rasterPage;
    uint8_t row[77];
    // The page is static, so it is cleared before use and again at the end.
    clearRows(rasterPage);
    for (int i = 0; i < 3; ++i) {
        std::memset(row, i + 1, sizeof row);
        ASSERT_TRUE(appendRow(rasterPage, row, 77));
    }
    EXPECT_EQ(rasterPage.lineCount, 3);
    EXPECT_EQ(rasterPage.lineBytes, 77);
    EXPECT_EQ(rasterPage.lineStore[0], 1);
    EXPECT_EQ(rasterPage.lineStore[77], 2);
    EXPECT_EQ(rasterPage.lineStore[154], 3);
    clearRows(rasterPage);
    EXPECT_EQ(rasterPage.lineCount, 0);
    // Clearing drops the lines but keeps the line width.
    EXPECT_EQ(rasterPage.lineBytes, 77);
    // A row that would pass the end of the store is refused whole.
    rasterPage.writeOffset = kRasterPageBytes - 10;
    EXPECT_FALSE(appendRow(rasterPage, row, 77));
    EXPECT_EQ(rasterPage.lineCount, 0);
    clearRows(rasterPage);
}

TEST(Pdf417Raster, TheLargestRasterIsHandedOverWhole) {
    // 90 rows of 10 data columns at module width 8 and row height 8:
    // 239 modules, 239 bytes a line, 5,760 lines.
    const Pdf417Params p = {10, 90, 8, 8, 0, 0, 0};
    BarsizeBlock block = nullptr;
    SymbolImage image = {};
    // image.pixels carries the address of block into the call. Afterwards block holds the raster
    // bytes, which are compared with image.pixels and freed through barsizeBlockFree.
    image.pixels = &block;
    int16_t width = 0, height = 0, status = 0;
    ASSERT_EQ(get2DBarCodeWidth("A", 1, BARSIZE_PDF417, 0, &p, &width, &height, &status, &image),
              0);
    // 239 modules at 8 dots make 1,912 dots, exactly 239 bytes a line, plus extraWidth 5.
    EXPECT_EQ(width, 239 * 8 + 5);
    EXPECT_EQ(height, 5760);
    EXPECT_EQ(image.bytesPerRow, 239);
    EXPECT_EQ(image.rowCount, 5760);
    ASSERT_NE(block, nullptr);
    // 239 bytes x 5,760 lines = 1,376,640.
    ASSERT_EQ(barsizeBlockSize(block), 1376640u);
    const uint8_t *copy = barsizeBlockBytes(block);
    EXPECT_EQ(std::memcmp(copy, image.pixels, 1376640), 0);
    // The last line still ends with the stop pattern's final bar.
    EXPECT_EQ(copy[1376640 - 1], 0xFF);
    barsizeBlockFree(block);
}

}  // namespace
}  // namespace barsize::pdf417
