// render --hri: the picture holds the text where the library measures it
// (the picture is as wide as `width --measure max` says), UPC/EAN guard
// bars reach below the others, and the symbol still scans.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/decoder.h"

namespace barsize::test {
namespace {

bool anyDark(const TestRaster &r, int x0, int x1, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (r.dark[static_cast<size_t>(y) * r.width + x]) return true;
    return false;
}

TEST(HriPicture, TextWhereMeasuredGuardsBelowAndItScans) {
    const struct {
        const char *symbol;  // symbology, data and options shared by width and render
        const char *format;
        const char *decoded;
        int textHeight;  // cell height of the HRI font
    } cases[] = {
        {"upca 01234567890 --module 2 --hri 2", "UPCA", "0012345678905", 24},
        {"upce 01234500005 --module 2 --hri 2 --hri-char 32", "UPCE", "0012345000058", 64},
        {"ean13 590123412345 --module 3 --hri 3 --hri-char 1", "EAN13", "5901234123457", 17},
        {"ean8 9638507 --module 2 --hri 1 --hri-char 2", "EAN8", "96385074", 16},
        {"code39 ABC-1 --module 2 --hri 2", "Code39", "ABC-1", 24},
        {"code128 --text 'Hi 1234' --module 2 --hri 3", "Code128", "Hi 1234", 24},
        {"code93 --escapes 'a\\x01' --module 3 --hri 2", "Code93", "a\x01", 24},
    };
    const std::string path = ::testing::TempDir() + "hri_picture.pbm";
    std::vector<TestRaster> rasters;
    for (const auto &c : cases) {
        const CliRun measured = runCliStdout(std::string("width ") + c.symbol + " --json");
        const nlohmann::json json = nlohmann::json::parse(measured.output, nullptr, false);
        ASSERT_TRUE(json.is_object()) << c.symbol << ": " << measured.output;
        const CliRun run =
            runCli(std::string("render ") + c.symbol + " --quiet-zone 0 --height 60 -o " + path);
        ASSERT_EQ(run.exitCode, 0) << c.symbol << ": " << run.output;
        TestRaster r = readPbm(path, c.format, 2, 20);
        ASSERT_GT(r.width, 0) << c.symbol;
        EXPECT_EQ(r.width, json.value("width", -1)) << c.symbol;
        EXPECT_GE(r.height, 60 + c.textHeight) << c.symbol;
        rasters.push_back(r);
    }
    // UPC-A, text below: bars of the guards (and outer digits) go on below
    // the others; a data bar in the left half stops with them.
    const TestRaster &upcA = rasters[0];
    const int justBelow = 61;
    EXPECT_TRUE(anyDark(upcA, 0, 2, justBelow, justBelow + 1));     // start guard
    EXPECT_TRUE(anyDark(upcA, 90, 100, justBelow, justBelow + 1));  // centre guard
    // ...which stops there: the digit '6' falls on it, and no guard runs through a character.
    EXPECT_FALSE(anyDark(upcA, 90, 100, justBelow + 1, justBelow + 2));
    EXPECT_TRUE(anyDark(upcA, 186, 190, justBelow, justBelow + 1));  // end guard
    EXPECT_FALSE(anyDark(upcA, 22, 88, justBelow, justBelow + 1));   // data bars end at 60
    EXPECT_TRUE(anyDark(upcA, 22, 88, justBelow + 2, upcA.height));  // the text under them

    const std::vector<DecodeResult> results = decodeRasters(rasters);
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_TRUE(results[i].found) << cases[i].symbol << ": " << results[i].error;
        EXPECT_EQ(results[i].bytes, cases[i].decoded) << cases[i].symbol;
    }
    std::remove(path.c_str());
}

}  // namespace
}  // namespace barsize::test
