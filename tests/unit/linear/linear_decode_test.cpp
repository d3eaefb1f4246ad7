// Every linear symbology, drawn by its encoder into the bar row and read back
// by the independent decoder: the decoded bytes are exactly the data the
// symbol carries (UPC/EAN with their check digit), which also proves the
// check characters, since the decoder rejects a symbol whose checks fail.
// The decoder gives UPC-A and UPC-E as 13 digits: a leading 0 and the UPC-A
// number, so a UPC-E symbol reads back as the number it was suppressed from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barsize.h"
#include "interface/workspaces.h"
#include "support/decoder.h"

namespace barsize::test {
namespace {

// One symbol to draw and read back: the encoder input for a symbology, the format name the decoder
// must report and the bytes it must decode, with two optional checks on the decoder's report.
struct DecodeCase {
    const char *name;
    int32_t symbology;
    // Held as std::string so it can carry NUL and bytes above 127, as the Code 93
    // control-character case does; its size(), not a terminator, gives the length passed to the
    // encoder.
    std::string data;
    // Used twice: passed to rasterFromBarRow when the symbol is drawn, and compared with the
    // format name the decoder reports.
    const char *format;
    std::string expected;         // decoded bytes
    // Cases that list fewer initialisers keep these empty defaults, so only the FNC1-first and
    // FNC3 cases check an identifier, and only FNC3 checks the extra report.
    const char *identifier = "";  // expected symbology identifier, if not empty
    const char *extra = "";       // text the decoder's extra report must hold, if not empty
};

// Builds a byte string from integers, so cases can hold raw bytes such as 0, 13 or 127 that a
// string literal would cut short or hide in escapes; each value is narrowed to char.
std::string b(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

// Every character from `from` to `to` inclusive, in order; e.g. ('0', '9') gives "0123456789". The
// cases here use bounds no higher than 'z'.
std::string allPrintable(char from, char to) {
    std::string s;
    for (char c = from; c <= to; ++c) s.push_back(c);
    return s;
}

// Same as allPrintable with int bounds, so a range can start at byte 0; allBytes(0, 31) gives the
// 32 control bytes.
std::string allBytes(int from, int to) {
    std::string s;
    for (int c = from; c <= to; ++c) s.push_back(static_cast<char>(c));
    return s;
}

// Function-local static: the table is built once and returned by reference, so the drawing loop
// and the checking loop index the same cases in the same order.
const std::vector<DecodeCase> &decodeCases() {
    static const std::vector<DecodeCase> cases = {
        {"UPC-A check computed", BARSIZE_UPC_A, "01234567890", "UPCA", "0012345678905"},
        {"UPC-A check given", BARSIZE_UPC_A, "725272730706", "UPCA", "0725272730706"},
        {"UPC-E rule 0", BARSIZE_UPC_E, "01200000345", "UPCE", "0012000003455"},
        {"UPC-E rule 1", BARSIZE_UPC_E, "01210000345", "UPCE", "0012100003454"},
        {"UPC-E rule 2", BARSIZE_UPC_E, "04220000526", "UPCE", "0042200005263"},
        {"UPC-E rule 3", BARSIZE_UPC_E, "01230000045", "UPCE", "0012300000451"},
        {"UPC-E rule 4", BARSIZE_UPC_E, "01234000005", "UPCE", "0012340000053"},
        {"UPC-E rule 5", BARSIZE_UPC_E, "01234500005", "UPCE", "0012345000058"},
        {"UPC-E rule 9, check given", BARSIZE_UPC_E, "098760000095", "UPCE", "0098760000095"},
        {"EAN-13 check computed", BARSIZE_EAN13, "400638133393", "EAN13", "4006381333931"},
        {"EAN-13 first digit 9", BARSIZE_EAN13, "978020137962", "EAN13", "9780201379624"},
        {"EAN-13 first digit 5", BARSIZE_EAN13, "5901234123457", "EAN13", "5901234123457"},
        {"EAN-8 check computed", BARSIZE_EAN8, "1234567", "EAN8", "12345670"},
        {"EAN-8 check given", BARSIZE_EAN8, "96385074", "EAN8", "96385074"},
        {"Code 39 digits and letters", BARSIZE_CODE39,
         allPrintable('0', '9') + allPrintable('A', 'Z'), "Code39",
         allPrintable('0', '9') + allPrintable('A', 'Z')},
        {"Code 39 punctuation", BARSIZE_CODE39, "A-B. C-. $/+%", "Code39", "A-B. C-. $/+%"},
        {"Code 39 one character", BARSIZE_CODE39, "7", "Code39", "7"},
        {"ITF ten digits", BARSIZE_ITF, "1234567890", "ITF", "1234567890"},
        {"ITF every digit in bars and spaces", BARSIZE_ITF, "00112233445566778899", "ITF",
         "00112233445566778899"},
        {"ITF six digits", BARSIZE_ITF, "987654", "ITF", "987654"},
        {"Codabar A/B", BARSIZE_CODABAR, "A40156B", "Codabar", "A40156B"},
        {"Codabar B/C", BARSIZE_CODABAR, "B0123456789C", "Codabar", "B0123456789C"},
        {"Codabar C/D punctuation", BARSIZE_CODABAR, "C-$:/.+D", "Codabar", "C-$:/.+D"},
        {"Codabar D/A", BARSIZE_CODABAR, "D31117013206A", "Codabar", "D31117013206A"},
        {"Code 93 TEST93", BARSIZE_CODE93, "TEST93", "Code93", "TEST93"},
        {"Code 93 every control character", BARSIZE_CODE93, allBytes(0, 31) + b({127}), "Code93",
         allBytes(0, 31) + b({127})},
        {"Code 93 every printable byte", BARSIZE_CODE93, allBytes(32, 126), "Code93",
         allBytes(32, 126)},
        {"Code 93 longest datum: 510 values", BARSIZE_CODE93, std::string(255, 'a'), "Code93",
         std::string(255, 'a')},
        {"Code 128 set B", BARSIZE_CODE128, "{BHello, World!", "Code128", "Hello, World!"},
        {"Code 128 set B edges", BARSIZE_CODE128, "{B" + allPrintable(' ', 'z') + "|}~" + b({127}),
         "Code128", allPrintable(' ', 'z') + "|}~" + b({127})},
        {"Code 128 set A control characters", BARSIZE_CODE128, "{A" + allBytes(0, 31) + "AZ_",
         "Code128", allBytes(0, 31) + "AZ_"},
        {"Code 128 set C binary pairs", BARSIZE_CODE128, b({'{', 'C', 12, 34, 56, 0, 99}),
         "Code128", "1234560099"},
        {"Code 128 SHIFT from A to B", BARSIZE_CODE128, "{AAB{SaC", "Code128", "ABaC"},
        {"Code 128 SHIFT from B to A", BARSIZE_CODE128, "{Bab" + b({'{', 'S', 13}) + "c", "Code128",
         "ab\rc"},
        {"Code 128 code-set changes", BARSIZE_CODE128,
         "{BNo." + b({'{', 'C', 12, 34}) + "{AX" + b({1}) + "{By{C" + b({56}), "Code128",
         "No.1234X\x01y56"},
        {"Code 128 escaped brace", BARSIZE_CODE128, "{Ba{{b", "Code128", "a{b"},
        {"Code 128 FNC1 first: GS1", BARSIZE_CODE128,
         b({'{', 'C', '{', '1', 1, 9, 50, 60, 0, 13, 43, 52}), "Code128", "0109506000134352",
         "]C1"},
        {"Code 128 FNC1 inside: separator", BARSIZE_CODE128, "{BAB{1CD", "Code128",
         "AB\x1d"
         "CD"},
        {"Code 128 lone escape at the end", BARSIZE_CODE128, "{BOK{", "Code128", "OK"},
        {"Code 128 FNC4 in set B: next byte + 128", BARSIZE_CODE128, "{B{4Ab", "Code128",
         "\xc1"
         "b"},
        {"Code 128 FNC4 in set A, then FNC4 twice: latch", BARSIZE_CODE128, "{A{4A{4{4BC",
         "Code128", "\xc1\xc2\xc3"},
        {"Code 128 FNC3: reader initialisation", BARSIZE_CODE128, "{B{3Ab", "Code128", "Ab", "]C0",
         "\"ReaderInit\":true"},
    };
    return cases;
}

// Draws every case first, keeping one raster per case, then decodes them all in one decodeRasters
// call; results are matched to cases by index alone.
TEST(LinearDecode, EverySymbologyReadsBackItsData) {
    const std::vector<DecodeCase> &cases = decodeCases();
    std::vector<TestRaster> rasters;
    for (const DecodeCase &c : cases) {
        // Draws into the shared linear workspace at module width 2, hri position 0, hri char width
        // 0 and measure 1; a width of 0 or less stops the test at the case's name before the bar
        // row is read.
        const int32_t width = barsize::api::drawBarCodeWidth(
            c.data.data(), static_cast<int32_t>(c.data.size()), c.symbology, 2, 0, 0, 1);
        ASSERT_GT(width, 0) << c.name;
        // The raster is taken right after its own draw, before the next case draws again, and must
        // be exactly as wide as the draw reported.
        rasters.push_back(rasterFromBarRow(c.format));
        ASSERT_EQ(rasters.back().width, width) << c.name;
    }
    // The size check below guards the index loop: if the decoder returned fewer results,
    // results[i] would read past the end.
    const std::vector<DecodeResult> results = decodeRasters(rasters);
    ASSERT_EQ(results.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const DecodeCase &c = cases[i];
        const DecodeResult &r = results[i];
        // r.error is printed only on failure, to show why the decoder found no symbol.
        EXPECT_TRUE(r.found) << c.name << ": " << r.error;
        EXPECT_EQ(r.format, c.format) << c.name;
        // For UPC/EAN the expected bytes include the check digit, computed or given; e.g. UPC-A
        // "01234567890" reads back as "0012345678905": the leading 0, the eleven digits and check
        // digit 5.
        EXPECT_EQ(r.bytes, c.expected) << c.name;
        if (*c.identifier) {
            EXPECT_EQ(r.symbologyIdentifier, c.identifier) << c.name;
        }
        if (*c.extra) {
            // The extra report only has to contain the text, e.g. "ReaderInit":true for the FNC3
            // case, so any other fields in it are ignored.
            EXPECT_NE(r.extra.find(c.extra), std::string::npos) << c.name << ": " << r.extra;
        }
    }
}

}  // namespace
}  // namespace barsize::test
