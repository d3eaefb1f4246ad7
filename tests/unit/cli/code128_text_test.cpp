// Plain text to Code 128: the data chosen decodes back to the text, and the
// symbol is never longer than zint's Code 128 of the same text.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "barsize.h"
#include "interface/workspaces.h"
#include "support/cli_runner.h"
#include "support/decoder.h"
#include "support/zint_oracle.h"
#include "text/code128_text.h"

namespace barsize::test {
namespace {

using code128text::kFnc1;

struct TextCase {
    std::string text;  // kFnc1 is FNC1 when gs1
    bool gs1;
    std::string zintData;  // the same for zint (GS1: bracketed AIs)
    std::string decoded;   // what a scanner reports
};

// This one-character FNC1 string opens each GS1 case. Placed after a variable-length field such as
// (10), it is decoded as 0x1D, while the opening FNC1 does not appear in the decoded bytes.
const std::string G(1, kFnc1);

const std::vector<TextCase> kCases = {
    {"1234567890", false, "1234567890", "1234567890"},
    {"123", false, "123", "123"},
    {"A1234", false, "A1234", "A1234"},
    {"12345", false, "12345", "12345"},
    {"Hello 12345678 world", false, "Hello 12345678 world", "Hello 12345678 world"},
    {"abc\x01"
     "def",
     false,
     "abc\x01"
     "def",
     "abc\x01"
     "def"},
    {"\x01\x02"
     "a\x03\x04",
     false,
     "\x01\x02"
     "a\x03\x04",
     "\x01\x02"
     "a\x03\x04"},
    {"LINE\r\nTWO\tx", false, "LINE\r\nTWO\tx", "LINE\r\nTWO\tx"},
    {"{brace} 99", false, "{brace} 99", "{brace} 99"},
    {"x", false, "x", "x"},
    {"\x7f"
     "DEL",
     false,
     "\x7f"
     "DEL",
     "\x7f"
     "DEL"},
    {"0123456789012345678901234567890123456789", false, "0123456789012345678901234567890123456789",
     "0123456789012345678901234567890123456789"},
    {G + "0109501101530003" + "10AB12", true, "[01]09501101530003[10]AB12",
     "0109501101530003"
     "10AB12"},
    {G + "10ABC" + G + "17251231", true, "[10]ABC[17]251231",
     "10ABC\x1D"
     "17251231"},
    {G + "3103001750" + "21A1", true, "[3103]001750[21]A1",
     "3103001750"
     "21A1"},
};

TEST(Code128Text, RoundTripsAndIsNeverLongerThanZint) {
    ASSERT_TRUE(zintAvailable());
    std::vector<TestRaster> rasters;
    for (const TextCase &c : kCases) {
        const code128text::Encoded encoded = code128text::encode(c.text, c.gs1);
        ASSERT_TRUE(encoded.error.empty()) << c.zintData << ": " << encoded.error;
        // Measuring at module width 2 paints the shared bar row that rasterFromBarRow reads next.
        const int32_t dots = barsize::api::drawBarCodeWidth(
            encoded.data.data(), static_cast<int32_t>(encoded.data.size()), BARSIZE_CODE128, 2, 0,
            0, 1);
        ASSERT_GT(dots, 0) << c.zintData;
        // Each value takes 11 modules and the stop takes 13. Ten digits in code set C give 7
        // values (start, five pairs, check), so the width is 2 * (77 + 13) = 180 dots.
        EXPECT_EQ(dots, 2 * (11 * encoded.values + 13)) << c.zintData;
        // The raster must be taken now, because the next case overwrites the shared bar row.
        rasters.push_back(rasterFromBarRow("Code128"));
        const std::vector<std::string> theirs = zintRows(c.gs1 ? "-b 16" : "-b 20", c.zintData);
        ASSERT_FALSE(theirs.empty()) << c.zintData;
        // zint's first row is cut at its last dark module, so its symbol width in modules leaves
        // out any trailing light space.
        const int zintModules = static_cast<int>(theirs[0].find_last_of('1')) + 1;
        // Halving the dots undoes the module width of 2, so both sides are compared in modules.
        EXPECT_LE(dots / 2, zintModules) << c.zintData << " as " << encoded.data;
    }
    // All rasters go to the decoder in one call, in kCases order, so results[i] matches kCases[i].
    const std::vector<DecodeResult> results = decodeRasters(rasters);
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_TRUE(results[i].found) << kCases[i].zintData << ": " << results[i].error;
        EXPECT_EQ(results[i].bytes, kCases[i].decoded) << kCases[i].zintData;
        EXPECT_EQ(results[i].symbologyIdentifier, kCases[i].gs1 ? "]C1" : "]C0")
            << kCases[i].zintData;
    }
}

TEST(Code128Text, RandomTextsRoundTripNoLongerThanZint) {
    ASSERT_TRUE(zintAvailable());
    // Runs of digits of every length between letters, lower case and controls.
    const std::string alphabet = "0123456789012345678901234567890123456789AZaz \x01\x1F{";
    // The fixed seed gives the same 40 texts on every run.
    std::mt19937 random(128);
    std::vector<std::string> texts;
    std::vector<TestRaster> rasters;
    for (int round = 0; round < 40; ++round) {
        // Texts run from 1 to 24 characters, since random() % 24 gives 0 to 23.
        std::string text(1 + random() % 24, ' ');
        for (char &c : text) c = alphabet[random() % alphabet.size()];
        const code128text::Encoded encoded = code128text::encode(text, false);
        ASSERT_TRUE(encoded.error.empty()) << encoded.error;
        const int32_t dots = barsize::api::drawBarCodeWidth(
            encoded.data.data(), static_cast<int32_t>(encoded.data.size()), BARSIZE_CODE128, 2, 0,
            0, 1);
        ASSERT_EQ(dots, 2 * (11 * encoded.values + 13)) << encoded.data;
        const std::vector<std::string> theirs = zintRows("-b 20", text);
        ASSERT_FALSE(theirs.empty());
        EXPECT_LE(dots / 2, static_cast<int>(theirs[0].find_last_of('1')) + 1) << encoded.data;
        texts.push_back(text);
        rasters.push_back(rasterFromBarRow("Code128"));
    }
    const std::vector<DecodeResult> results = decodeRasters(rasters);
    // Only the decoded bytes are checked here; format and identifier are covered by the fixed
    // cases above.
    for (size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i].bytes, texts[i]) << i;
}

TEST(Code128Text, RefusesWhatCode128CannotHold) {
    // Empty text and text with bytes above 0x7F must both come back with an error message.
    EXPECT_FALSE(code128text::encode("", false).error.empty());
    EXPECT_FALSE(code128text::encode("caf\xC3\xA9", false).error.empty());
    // Through the tool: the text's own width, and the 255-byte limit in words.
    const CliRun digits = runCli("width code128 --text 1234567890 --module 2");
    EXPECT_EQ(digits.exitCode, 0) << digits.output;
    // The tool must print 180 dots wide for the ten digits, the same width the formula gives in
    // the first test.
    EXPECT_NE(digits.output.find(": " + std::to_string(2 * (11 * 7 + 13)) + " dots wide"),
              std::string::npos)
        << digits.output;
    // 300 characters, past the 255-byte limit, must make the tool exit with status 1 and name the
    // limit.
    const CliRun tooLong = runCli("width code128 --text " + std::string(300, 'a'));
    EXPECT_EQ(tooLong.exitCode, 1);
    EXPECT_NE(tooLong.output.find("more than the 255 the library takes"), std::string::npos)
        << tooLong.output;
}

}  // namespace
}  // namespace barsize::test
