// getBarCodeWidth for the linear codes 0 to 8 once the parameters are valid:
// data statuses and their precedence, bar widths and HRI extents.
#include <gtest/gtest.h>

#include <string>

#include "barsize.h"

namespace {

// One call's arguments and its result: expected is either a width in dots or a BARSIZE_E_ status,
// and both getBarCodeWidth and get1DBarCodeWidth must return it.
struct WidthCase {
    const char *name;
    int32_t symbology;
    std::string data;
    int32_t length;  // -2: data.size()
    // Width scales with module width: UPC-A is 190 at 2 and 285 at 3, 95 modules each. Two-width
    // codes don't scale evenly: Code 39 "123" has 34 narrow and 15 wide elements, so 34 * 2 + 15 *
    // 5 = 143 at width 2 and 34 * 3 + 15 * 8 = 222 at width 3, with the wide element the drawing
    // test's (5w + 1) / 2.
    int32_t moduleWidth;
    int32_t hriPosition;
    int32_t hriCharWidth;
    // In the cases, 1 gives the bar width and 2 the HRI text width, which is 0 for Code 128 with
    // no data cells ("{A" or escapes only); 0 gives the same as 1 in every case that uses it.
    int32_t measure;
    // Worked numbers for bar widths at module width 2: Code 93 "TEST93" has 6 data and 2 check
    // values, (9 * 8 + 19) * 2 = 182, matching the 255-NUL case's (9 * 512 + 19) * 2; Code 128
    // "{BABC" has 5 values, (11 * 5 + 13) * 2 = 136, and "{A" has 2, (22 + 13) * 2 = 70.
    int32_t expected;
};

// A length no case passes directly; the test replaces it with data.size(), so strings with
// embedded NUL bytes keep their full length.
constexpr int32_t kSize = -2;

// Same byte builder as in the other linear tests: each int is narrowed to one char.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

// The first group sends data that is both the wrong length and holds invalid bytes, and each
// expects the length status, so length is checked before characters. Later, "Code 128 first bad
// byte decides" gets the syntax status from 'a' in set A although byte 0x80 follows, while with
// 0x80 first the data status wins.
const WidthCase kCases[] = {
    // Length before characters.
    {"UPC-A short and not digits", BARSIZE_UPC_A, "abc", kSize, 2, 0, 0, 0, BARSIZE_E_LENGTH_UPC_A},
    {"UPC-E 13 bytes, not digits", BARSIZE_UPC_E, "x123450000000", kSize, 2, 0, 0, 0,
     BARSIZE_E_LENGTH_UPC_E},
    {"EAN-13 11 bytes, not digits", BARSIZE_EAN13, "4006381333x", kSize, 2, 0, 0, 0,
     BARSIZE_E_LENGTH_EAN13},
    {"EAN-8 9 bytes, not digits", BARSIZE_EAN8, "12345678x", kSize, 2, 0, 0, 0,
     BARSIZE_E_LENGTH_EAN8},
    {"Code 39 256 bytes, not in the set", BARSIZE_CODE39, std::string(256, 'a'), kSize, 2, 0, 0, 0,
     BARSIZE_E_LENGTH_CODE39},
    {"ITF odd before characters", BARSIZE_ITF, "12a", kSize, 2, 0, 0, 0, BARSIZE_E_LENGTH_ITF},
    {"Codabar 256 bytes, no start", BARSIZE_CODABAR, std::string(256, '1'), kSize, 2, 0, 0, 0,
     BARSIZE_E_LENGTH_CODABAR},
    {"Code 93 256 bytes above 127", BARSIZE_CODE93, std::string(256, '\x80'), kSize, 2, 0, 0, 0,
     BARSIZE_E_LENGTH_CODE93},
    {"Code 128 one byte, no selector", BARSIZE_CODE128, "x", kSize, 2, 0, 0, 0,
     BARSIZE_E_LENGTH_CODE128},
    // UPC/EAN.
    {"UPC-A measure 0", BARSIZE_UPC_A, "01234567890", kSize, 2, 2, 0, 0, 190},
    {"UPC-A bars", BARSIZE_UPC_A, "01234567890", kSize, 2, 2, 0, 1, 190},
    {"UPC-A text", BARSIZE_UPC_A, "01234567890", kSize, 2, 2, 0, 2, 180},
    {"UPC-A w3 bars", BARSIZE_UPC_A, "01234567890", kSize, 3, 2, 0, 1, 285},
    {"UPC-A w3 text", BARSIZE_UPC_A, "01234567890", kSize, 3, 2, 0, 2, 271},
    {"UPC-A no hri: text 0", BARSIZE_UPC_A, "01234567890", kSize, 2, 0, 0, 0, 190},
    {"UPC-A wrong check digit taken as given", BARSIZE_UPC_A, "012345678901", kSize, 2, 0, 0, 1,
     190},
    {"UPC-A letter after the length check", BARSIZE_UPC_A, "0123456789A", kSize, 2, 0, 0, 0,
     BARSIZE_E_DATA_UPC_A},
    {"UPC-A 12 bytes with a letter", BARSIZE_UPC_A, "01234567890A", kSize, 2, 0, 0, 0,
     BARSIZE_E_DATA_UPC_A},
    {"UPC-E bars", BARSIZE_UPC_E, "01234500005", kSize, 2, 1, 0, 1, 102},
    {"UPC-E text", BARSIZE_UPC_E, "01234500005", kSize, 2, 1, 0, 2, 95},
    {"UPC-E measure 0", BARSIZE_UPC_E, "01234500005", kSize, 2, 1, 0, 0, 102},
    {"UPC-E non-digit", BARSIZE_UPC_E, "0123450000x", kSize, 2, 0, 0, 0, BARSIZE_E_DATA_UPC_E},
    {"UPC-E non-digit before suppression", BARSIZE_UPC_E, "1000000000x", kSize, 2, 0, 0, 0,
     BARSIZE_E_DATA_UPC_E},
    {"UPC-E number system 1", BARSIZE_UPC_E, "10000000005", kSize, 2, 0, 0, 0,
     BARSIZE_E_UPC_E_SUPPRESSION},
    {"UPC-E no rule matches", BARSIZE_UPC_E, "01234560000", kSize, 2, 0, 0, 0,
     BARSIZE_E_UPC_E_SUPPRESSION},
    {"EAN-13 bars", BARSIZE_EAN13, "400638133393", kSize, 2, 0, 0, 1, 190},
    {"EAN-13 text", BARSIZE_EAN13, "400638133393", kSize, 2, 1, 0, 2, 6 + 13 * 12 + 6 + 12},
    {"EAN-13 non-digit", BARSIZE_EAN13, "40063813339x", kSize, 2, 0, 0, 0, BARSIZE_E_DATA_EAN13},
    {"EAN-8 bars", BARSIZE_EAN8, "1234567", kSize, 2, 0, 0, 1, 134},
    {"EAN-8 bars, check given", BARSIZE_EAN8, "12345670", kSize, 2, 0, 0, 1, 134},
    {"EAN-8 non-digit", BARSIZE_EAN8, "123456x", kSize, 2, 0, 0, 0, BARSIZE_E_DATA_EAN8},
    // Code 39, ITF, Codabar.
    {"Code 39 bars", BARSIZE_CODE39, "123", kSize, 2, 0, 0, 1, 143},
    {"Code 39 w3 bars", BARSIZE_CODE39, "123", kSize, 3, 0, 0, 1, 222},
    {"Code 39 text", BARSIZE_CODE39, "123", kSize, 2, 1, 0, 2, 138},
    {"Code 39 hri char width 6", BARSIZE_CODE39, "123", kSize, 2, 1, 6, 2, 132},
    {"Code 39 hri char width 32", BARSIZE_CODE39, "123", kSize, 2, 1, 32, 2, 158},
    {"Code 39 hri char width 9", BARSIZE_CODE39, "123", kSize, 2, 1, 1, 2, 135},
    {"Code 39 lowercase", BARSIZE_CODE39, "abc", kSize, 2, 0, 0, 0, BARSIZE_E_DATA_CODE39},
    {"Code 39 star in the data", BARSIZE_CODE39, "A*B", kSize, 2, 0, 0, 0, BARSIZE_E_DATA_CODE39},
    {"ITF bars", BARSIZE_ITF, "1234", kSize, 2, 0, 0, 1, 81},
    {"ITF w3 bars", BARSIZE_ITF, "1234", kSize, 3, 0, 0, 1, 126},
    {"ITF text", BARSIZE_ITF, "1234", kSize, 2, 3, 0, 2, 76},
    {"ITF non-digit", BARSIZE_ITF, "12a4", kSize, 2, 0, 0, 0, BARSIZE_E_DATA_ITF},
    {"Codabar bars", BARSIZE_CODABAR, "A123B", kSize, 2, 0, 0, 1, 114},
    {"Codabar w3 bars", BARSIZE_CODABAR, "A123B", kSize, 3, 0, 0, 1, 177},
    {"Codabar one letter", BARSIZE_CODABAR, "A", kSize, 2, 0, 0, 1, 23},
    {"Codabar no start/stop", BARSIZE_CODABAR, "1234", kSize, 2, 0, 0, 0,
     BARSIZE_E_CODABAR_START_STOP},
    {"Codabar no stop", BARSIZE_CODABAR, "A1234", kSize, 2, 0, 0, 0, BARSIZE_E_CODABAR_START_STOP},
    {"Codabar lowercase", BARSIZE_CODABAR, "a123b", kSize, 2, 0, 0, 0, BARSIZE_E_DATA_CODABAR},
    {"Codabar set before start/stop", BARSIZE_CODABAR, "A12E", kSize, 2, 0, 0, 0,
     BARSIZE_E_DATA_CODABAR},
    // Code 93.
    {"Code 93 TEST93 bars", BARSIZE_CODE93, "TEST93", kSize, 2, 0, 0, 1, 182},
    {"Code 93 TEST93 text", BARSIZE_CODE93, "TEST93", kSize, 2, 1, 0, 2, 177},
    {"Code 93 lowercase: two values", BARSIZE_CODE93, "a", kSize, 2, 1, 0, 1, 110},
    {"Code 93 lowercase: three cells", BARSIZE_CODE93, "a", kSize, 2, 1, 0, 2, 102},
    {"Code 93 NUL: two values", BARSIZE_CODE93, bytes({0}), kSize, 2, 1, 0, 1, 110},
    {"Code 93 NUL: four cells", BARSIZE_CODE93, bytes({0}), kSize, 2, 1, 0, 2, 106},
    {"Code 93 DEL: four cells", BARSIZE_CODE93, bytes({127}), kSize, 2, 1, 0, 2, 106},
    {"Code 93 byte 0x80", BARSIZE_CODE93, bytes({'A', 0x80}), kSize, 2, 0, 0, 0,
     BARSIZE_E_DATA_CODE93},
    {"Code 93 255 bytes to 512 values", BARSIZE_CODE93, std::string(255, '\0'), kSize, 2, 0, 0, 1,
     (9 * 512 + 19) * 2},
    {"Code 93 255 bytes to 512 values, w6", BARSIZE_CODE93, std::string(255, 'a'), kSize, 6, 0, 0,
     1, (9 * 512 + 19) * 6},
    // Code 128.
    {"Code 128 {BABC bars", BARSIZE_CODE128, "{BABC", kSize, 2, 1, 0, 1, 136},
    {"Code 128 {BABC text", BARSIZE_CODE128, "{BABC", kSize, 2, 1, 0, 2, 106},
    {"Code 128 set C binary pairs", BARSIZE_CODE128, bytes({'{', 'C', 12, 34, 56}), kSize, 2, 1, 0,
     1, 136},
    {"Code 128 set C two cells each", BARSIZE_CODE128, bytes({'{', 'C', 12, 34, 56}), kSize, 2, 1,
     0, 2, 111},
    {"Code 128 start only", BARSIZE_CODE128, "{A", kSize, 2, 1, 0, 1, 70},
    {"Code 128 start only: no text", BARSIZE_CODE128, "{A", kSize, 2, 1, 0, 2, 0},
    {"Code 128 lone escape dropped", BARSIZE_CODE128, "{A{", kSize, 2, 1, 0, 1, 70},
    {"Code 128 escapes add no cells", BARSIZE_CODE128, "{A{1{2{3{4", kSize, 2, 1, 0, 2, 0},
    {"Code 128 escaped brace is one cell", BARSIZE_CODE128, "{B{{", kSize, 2, 1, 0, 2,
     22 + (92 - 22 - 26) / 2 + 12},
    {"Code 128 SHIFT", BARSIZE_CODE128, "{A{Sa", kSize, 2, 0, 0, 1, 114},
    {"Code 128 lowercase in set A", BARSIZE_CODE128, "{Aa", kSize, 2, 0, 0, 0,
     BARSIZE_E_CODE128_SYNTAX},
    {"Code 128 escaped brace in set A", BARSIZE_CODE128, "{A{{", kSize, 2, 0, 0, 0,
     BARSIZE_E_CODE128_SYNTAX},
    {"Code 128 SHIFT in set C", BARSIZE_CODE128, "{C{S", kSize, 2, 0, 0, 0,
     BARSIZE_E_CODE128_SYNTAX},
    {"Code 128 FNC4 in set C", BARSIZE_CODE128, "{C{4", kSize, 2, 0, 0, 0,
     BARSIZE_E_CODE128_SYNTAX},
    {"Code 128 CODE C in set C", BARSIZE_CODE128, "{C{C", kSize, 2, 0, 0, 0,
     BARSIZE_E_CODE128_SYNTAX},
    {"Code 128 CODE A in set A", BARSIZE_CODE128, "{A{A", kSize, 2, 0, 0, 0,
     BARSIZE_E_CODE128_SYNTAX},
    {"Code 128 unknown escape", BARSIZE_CODE128, "{B{x", kSize, 2, 0, 0, 0,
     BARSIZE_E_CODE128_SYNTAX},
    {"Code 128 set C byte 100", BARSIZE_CODE128, bytes({'{', 'C', 100}), kSize, 2, 0, 0, 0,
     BARSIZE_E_CODE128_SYNTAX},
    {"Code 128 control character in set B", BARSIZE_CODE128, bytes({'{', 'B', 1}), kSize, 2, 0, 0,
     0, BARSIZE_E_CODE128_SYNTAX},
    {"Code 128 no start selector", BARSIZE_CODE128, "AB", kSize, 2, 0, 0, 0,
     BARSIZE_E_CODE128_SYNTAX},
    {"Code 128 start D", BARSIZE_CODE128, "{D", kSize, 2, 0, 0, 0, BARSIZE_E_CODE128_SYNTAX},
    {"Code 128 byte 0x80", BARSIZE_CODE128, bytes({'{', 'B', 'A', 0x80}), kSize, 2, 0, 0, 0,
     BARSIZE_E_DATA_CODE128},
    {"Code 128 first bad byte decides", BARSIZE_CODE128, bytes({'{', 'A', 'a', 0x80}), kSize, 2, 0,
     0, 0, BARSIZE_E_CODE128_SYNTAX},
    {"Code 128 byte 0x80 first", BARSIZE_CODE128, bytes({'{', 'A', 0x80, 'a'}), kSize, 2, 0, 0, 0,
     BARSIZE_E_DATA_CODE128},
    {"Code 128 byte 0x80 after an escape", BARSIZE_CODE128, bytes({'{', 'A', '{', 0x80}), kSize, 2,
     0, 0, 0, BARSIZE_E_DATA_CODE128},
};

// Each case runs through both entry points with identical arguments, so they must agree on every
// width and every status.
TEST(LinearWidth, ParametersLengthsStatusesAndWidths) {
    for (const WidthCase &c : kCases) {
        // kSize is replaced here, before either call; every other length would be passed as it
        // stands.
        const int32_t length = c.length == kSize ? static_cast<int32_t>(c.data.size()) : c.length;
        // The braced list holds two functions of one type, so auto deduces a function pointer;
        // both entry points must share getBarCodeWidth's signature.
        for (auto call : {getBarCodeWidth, get1DBarCodeWidth})
            EXPECT_EQ(call(c.data.data(), length, c.symbology, c.moduleWidth, c.hriPosition,
                           c.hriCharWidth, c.measure),
                      c.expected)
                << c.name;
    }
}

}  // namespace
