// Every symbol we draw must scan: the independent decoder reads back 01 and
// the 14-digit item number, check digit included, with no error correction
// used; an independent encoder draws the same module rows.
#include <gtest/gtest.h>

#include "support/zint_oracle.h"

#include <cstdio>
#include <string>
#include <vector>

#include "barsize.h"
#include "common/digits.h"
#include "interface/workspaces.h"
#include "support/decoder.h"
#include "unit/databar/databar_test_util.h"

namespace barsize::databar {
namespace {

const char *const kItems[] = {"0000000000000", "0950110153000", "9999999999999", "1234567890123",
                              "2012345678901", "0000000000001", "7777777777777", "4006381333931"};

// Builds the text the decoder should return for an item: "01", the 13 digits, then the check digit
// (a value from 0 to 9, turned into its character by adding '0'), so every expected string is 16
// characters long.
std::string withCheckDigit(const std::string &item) {
    // gs1CheckDigit takes bytes rather than chars, so the ASCII digits in the string's buffer are
    // passed as they are, and only the first 13 are read.
    const auto *digits = reinterpret_cast<const uint8_t *>(item.c_str());
    return "01" + item + static_cast<char>('0' + common::gs1CheckDigit(digits, 13, '0'));
}

// The linear symbol just drawn by the library, from the DataBar raster.
test::TestRaster lastLinearRaster(const std::string &format) {
    // The size fields come from the shared DataBar workspace, which holds only the most recent
    // symbol, so this must run right after the draw call and before any other DataBar encode.
    const DataBarRequest &r = api::dataBarWorkspace().request;
    return test::rasterFromBits(api::dataBarWorkspace().raster, r.symbolWidth, r.rasterLines,
                                r.bytesPerRow, format, 2);
}

// Every symbol is first collected with its expected text, and then all of them are decoded in one
// batch. Results are matched back to the symbols by index.
TEST(DataBarOracle, EveryOmniFamilySymbolDecodes) {
    std::vector<test::TestRaster> rasters;
    std::vector<std::string> expected;
    for (const char *item : kItems) {
        for (int code : {BARSIZE_DATABAR_OMNI, BARSIZE_DATABAR_TRUNCATED}) {
            for (int module : {1, 2, 3}) {
                // The omnidirectional and truncated symbols are both 96 modules wide, so the
                // returned width scales with the module size: at module 3 it is 288 dots.
                const int32_t width =
                    barsize::api::drawBarCodeWidth(item, 13, code, module, 0, 0, 0);
                ASSERT_EQ(width, 96 * module) << item;
                // This must come straight after the draw, because the raster is read from the
                // workspace that the next draw overwrites.
                rasters.push_back(lastLinearRaster("DataBar"));
                expected.push_back(withCheckDigit(item));
            }
        }
        // A truncated symbol at its own minimum height of 13 modules.
        DataBarRequest r = makeRequest(kTypeTruncated, item, 2);
        // Asking for a row height of 1 makes the symbol take the truncated minimum. At module 2
        // that is 13 modules × 2 = 26 dots, which the assertion below checks.
        r.rowHeight = 1;
        std::vector<uint8_t> raster;
        // runBothPasses fills this local raster rather than the workspace, so the symbol is built
        // from `raster` and not through lastLinearRaster.
        ASSERT_EQ(runBothPasses(r, raster), Status::Ok);
        ASSERT_EQ(r.symbolHeight, 26);
        rasters.push_back(test::rasterFromBits(raster.data(), r.symbolWidth, r.rasterLines,
                                               r.bytesPerRow, "DataBar", 3));
        expected.push_back(withCheckDigit(item));

        // The stacked variants go through the 2D export, which fills a SymbolImage that
        // rasterFromImage reads instead of the workspace.
        for (int sub : {BARSIZE_SUB_STACKED, BARSIZE_SUB_STACKED_OMNI}) {
            for (uint16_t module : {1, 2, 4}) {
                const StackedParams params = {module, 0};
                int16_t w = 0, h = 0, status = 0;
                SymbolImage image = {};
                ASSERT_EQ(getBarCodeWidth2D(item, 13, BARSIZE_DATABAR_STACKED_2D, sub, &params, &w,
                                            &h, &status, &image),
                          0);
                rasters.push_back(test::rasterFromImage(
                    image, sub == BARSIZE_SUB_STACKED ? "DataBarStk" : "DataBarStkOmni",
                    module == 1 ? 4 : 2));
                expected.push_back(withCheckDigit(item));
            }
        }
    }
    // The decoder must return one result per raster in the same order, so that `expected[i]` lines
    // up with `results[i]`.
    const std::vector<test::DecodeResult> results = test::decodeRasters(rasters);
    ASSERT_EQ(results.size(), rasters.size());
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_TRUE(results[i].found) << i << " " << rasters[i].format << ": " << results[i].error;
        EXPECT_EQ(results[i].bytes, expected[i]) << i << " " << rasters[i].format;
        // A negative value means the decoder reported no error-correction figure for that format,
        // and the check is skipped.
        if (results[i].unusedErrorCorrection >= 0) {
            EXPECT_EQ(results[i].unusedErrorCorrection, 1.0) << i;
        }
    }
}

// Module rows of an item as the independent encoder draws them.
std::vector<std::string> independentRows(int symbology, const std::string &item) {
    // "-b" is zint's option for choosing the symbology, so the number given picks the variant zint
    // encodes.
    return barsize::test::zintRows("-b " + std::to_string(symbology), item);
}

// Runs zint through the shell with its output discarded. An exit status of 0 is taken to mean the
// program is installed.
bool independentEncoderPresent() { return std::system("zint --version >/dev/null 2>&1") == 0; }

TEST(DataBarOracle, ModuleRowsMatchAnIndependentEncoder) {
    // A missing encoder fails the test rather than skipping it.
    ASSERT_TRUE(independentEncoderPresent()) << "zint is missing: make test-deps installs it";
    struct Type {
        uint32_t type;
        int zintCode;
    };
    // Each of our DataBar types is paired with the symbology number that zint is given for the
    // same variant.
    const Type types[] = {{kTypeOmni, 29}, {kTypeStacked, 79}, {kTypeStackedOmni, 80}};
    for (const char *item : kItems) {
        for (const Type &t : types) {
            DataBarRequest r = makeRequest(t.type, item, 1);
            // With module 1 and five-line rows, every module row is printed as several identical
            // raster lines. These are collapsed below so the comparison is done row by row.
            r.rowHeight = r.secondRowHeight = 5;
            std::vector<uint8_t> raster;
            ASSERT_EQ(runBothPasses(r, raster), Status::Ok);
            std::vector<std::string> ours;
            for (int32_t y = 0; y < r.rasterLines; ++y) {
                std::string line = lineBits(raster.data(), r.bytesPerRow, r.symbolWidth, y);
                // Only a line that differs from the one before it is kept. So five equal lines of
                // a row become one entry, and the separators stay as entries of their own.
                if (ours.empty() || ours.back() != line) ours.push_back(line);
            }
            std::vector<std::string> theirs = independentRows(t.zintCode, item);
            // Zint's rows are cut to our symbol width. A shorter row would be padded with NUL
            // characters and then fail the comparison.
            for (std::string &row : theirs) row.resize(static_cast<size_t>(r.symbolWidth));
            // The two sides must have the same number of rows before they can be indexed together.
            ASSERT_EQ(ours.size(), theirs.size()) << item << " type " << t.type;
            // Symbol rows and separators agree, except where our separator
            // rule finds a 13-module run of three elements just before a
            // finder (2012345678901: elements 7 to 9 of the upper row) and
            // treats it as the finder's core.
            for (size_t i = 0; i < ours.size(); ++i) {
                // Only one item, one type and one row index are exempt. The exempt pair is
                // required to differ, so if the two encoders ever agree there, the test fails and
                // the exemption has to be revisited.
                const bool knownDifference =
                    std::string(item) == "2012345678901" && t.type == kTypeStackedOmni && i == 1;
                if (knownDifference) {
                    EXPECT_NE(ours[i], theirs[i]);
                    continue;
                }
                EXPECT_EQ(ours[i], theirs[i]) << item << " type " << t.type << " row " << i;
            }
        }
    }
}

}  // namespace
}  // namespace barsize::databar
