// The Omnidirectional family: the 42 elements, check values, sizes and rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "databar/module_string.h"
#include "databar/omni_elements.h"
#include "databar/omni_symbols.h"
#include "databar/stacked_rows.h"
#include "unit/databar/databar_test_util.h"

namespace barsize::databar {
namespace {

std::vector<int> elementsOf(const char *digits) {
    const OmniElements e = encodeOmniElements(digits);
    // Copies all kOmniElementCount widths into a vector so that whole symbols compare with one
    // check.
    return std::vector<int>(e.widths, e.widths + kOmniElementCount);
}

TEST(DataBarOmniElements, ThirteenZeros) {
    const std::vector<int> expected = {1, 1, 1, 1, 2, 1, 8, 1, 3, 8, 2, 1, 1, 7,
                                       2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2,
                                       7, 1, 1, 9, 1, 3, 1, 8, 1, 2, 1, 1, 1, 1};
    EXPECT_EQ(elementsOf("0000000000000"), expected);
    // The checksum of the all-zero symbol is 3.
    EXPECT_EQ(omniChecksum(encodeOmniElements("0000000000000")), 3);
    // Shorter data is right-aligned with leading zeros.
    EXPECT_EQ(elementsOf("950110153000"), elementsOf("0950110153000"));
    // Empty data is padded the same way, so it encodes as thirteen zeros.
    EXPECT_EQ(elementsOf(""), expected);
}

TEST(DataBarOmniElements, CheckValuesSkipEightAndSeventyTwo) {
    struct Case {
        int checksum, value;
    };
    // Checksums of 8 and above move up by one, and those of 71 and above move up by two. For
    // example, 7 stays 7, 8 becomes 9, 70 becomes 71 and 71 becomes 73.
    const Case cases[] = {{0, 0}, {7, 7}, {8, 9}, {70, 71}, {71, 73}, {78, 80}};
    for (const Case &c : cases) EXPECT_EQ(omniCheckValue(c.checksum), c.value) << c.checksum;
}

// The values worked out alone, with the checksum from each character's
// share: the check value of the widths placed from the same digits.
TEST(DataBarOmniElements, ValuesMatchTheElements) {
    uint64_t value = 0;
    int checkValues[81] = {};
    // 20,000 values are stepped through the 13-digit range. Each value's two finder values, read
    // as finders[0] × 9 + finders[1], must equal the check value worked out from the placed
    // widths.
    for (int i = 0; i < 20000; ++i) {
        // The sum stays far below the uint64 limit, and the modulo keeps the value under 10^13.
        value = (value + 7777777777777ull + static_cast<uint64_t>(i) * 104729) % 10000000000000ull;
        std::string digits = std::to_string(value);
        digits = std::string(13 - digits.size(), '0') + digits;
        const OmniElements e = encodeOmniElements(digits.c_str());
        const OmniValues v = encodeOmniValues(digits.c_str());
        const int check = omniCheckValue(omniChecksum(e));
        ASSERT_EQ(v.finders[0] * 9 + v.finders[1], check) << digits;
        ++checkValues[check];
    }
    // Each of the 81 (9 × 9) finder pairs except check values 8 and 72 must turn up at least once.
    for (int check = 0; check < 81; ++check)
        EXPECT_EQ(checkValues[check] > 0, check != 8 && check != 72) << "check value " << check;
}

// The stacked rows and the Stacked Omnidirectional separators worked out on
// words from the values: the row printer's modules and separators of the
// rows' widths, for every value each character can take from 13 bytes (the
// left outer character stays below 2,301) beside every finder.
TEST(DataBarOmniElements, StackedRowsAndSeparatorsByWordMatchTheWidths) {
    for (int32_t v = 0; v < 2841; ++v) {
        for (int32_t f = 0; f < 9; ++f) {
            // The four character values are taken modulo 2301 and 1597 from v, and the fourth is v
            // itself, at most 2840. The second finder varies with v so that it does not always
            // match the first.
            const OmniValues values = {{v % 2301, v % 1597, v * 13 % 1597, v}, {f, (f + v) % 9}};
            const OmniElements e = placeOmniElements(values);
            ElementRow upper = {}, lower = {};
            // Each row takes 21 of the 42 elements with guards. Only the upper row starts light.
            upper.elementCount = lower.elementCount = 21;
            upper.guards = lower.guards = 1;
            upper.lightFirst = 1;
            upper.widths = e.widths;
            lower.widths = e.widths + 21;
            ModuleString up, low, belowUp, aboveLow;
            ASSERT_TRUE(rowModules(upper, up) && rowModules(lower, low));
            ASSERT_TRUE(separatorModules(upper, up, belowUp) &&
                        separatorModules(lower, low, aboveLow));
            uint64_t upperWord = 0, lowerWord = 0, belowUpper = 0, aboveLower = 0;
            stackedRowWords(values, upperWord, lowerWord);
            stackedOmniSeparators(values, upperWord, lowerWord, belowUpper, aboveLower);
            // Only the first word of each module string is compared.
            ASSERT_EQ(upperWord, up.words[0]) << v << " " << f;
            ASSERT_EQ(lowerWord, low.words[0]) << v << " " << f;
            ASSERT_EQ(belowUpper, belowUp.words[0]) << v << " " << f;
            ASSERT_EQ(aboveLower, aboveLow.words[0]) << v << " " << f;
        }
    }
}

TEST(DataBarOmniElements, RowsAreFixedWidthsWithFindersFromTheCheckValue) {
    const char *items[] = {"0000000000000", "0950110153000", "9999999999999",
                           "1234567890123", "2012345678901", "0000000000001"};
    const uint8_t finders[9][3] = {{3, 8, 2}, {3, 5, 5}, {3, 3, 7}, {3, 1, 9}, {2, 7, 4},
                                   {2, 5, 6}, {2, 3, 8}, {1, 5, 7}, {1, 3, 9}};
    for (const char *item : items) {
        const OmniElements e = encodeOmniElements(item);
        int modules[6] = {};
        // The 42 elements split into parts of 8, 5, 8, 8, 5 and 8 elements. These must total 16,
        // 15, 15, 15, 15 and 16 modules for every item.
        const int bounds[7] = {0, 8, 13, 21, 29, 34, 42};
        for (int part = 0; part < 6; ++part)
            for (int i = bounds[part]; i < bounds[part + 1]; ++i) modules[part] += e.widths[i];
        EXPECT_EQ(std::vector<int>(modules, modules + 6),
                  (std::vector<int>{16, 15, 15, 15, 15, 16}))
            << item;
        // The left finder takes table row check / 9 at elements 8 to 10. The right finder takes
        // row check % 9, reversed, at elements 33 down to 31.
        const int check = omniCheckValue(omniChecksum(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(e.widths[8 + i], finders[check / 9][i]) << item;
            EXPECT_EQ(e.widths[33 - i], finders[check % 9][i]) << item;
        }
    }
}

TEST(DataBarOmniSymbols, Sizes) {
    struct Case {
        uint32_t type;
        int32_t rowHeight, secondRowHeight, module, separator, width, height;
    };
    // Row heights are in modules. Omni rows are at least 33 modules (10 at module 2 gives 66), and
    // Truncated at least 13 (26). Stacked is 5 × 2 + 2 + 7 × 2 = 26. Stacked Omnidirectional's
    // lower row comes out at 33 modules despite the 1, giving 66 + 3 × 2 + 66 = 138.
    const Case cases[] = {
        {kTypeOmni, 10, 10, 2, 2, 192, 66},    {kTypeTruncated, 10, 10, 2, 2, 192, 26},
        {kTypeOmni, 54, 54, 3, 3, 288, 162},   {kTypeTruncated, 41, 41, 4, 4, 384, 164},
        {kTypeStacked, 5, 7, 2, 2, 100, 26},   {kTypeStackedOmni, 33, 1, 2, 2, 100, 138},
        {kTypeStacked, 16, 16, 3, 3, 150, 99}, {kTypeStackedOmni, 33, 33, 1, 1, 50, 69},
    };
    for (const Case &c : cases) {
        DataBarRequest r = makeRequest(c.type, "0950110153000", c.module);
        r.rowHeight = c.rowHeight;
        r.secondRowHeight = c.secondRowHeight;
        r.separatorHeight = c.separator;
        std::vector<uint8_t> raster;
        EXPECT_EQ(runBothPasses(r, raster), Status::Ok);
        EXPECT_EQ(r.symbolWidth, c.width) << c.type;
        EXPECT_EQ(r.symbolHeight, c.height) << c.type;
    }
}

TEST(DataBarOmniSymbols, FourteenCharactersFail) {
    for (uint32_t type : {kTypeOmni, kTypeTruncated, kTypeStacked, kTypeStackedOmni}) {
        DataBarRequest r = makeRequest(type, "09501101530003");
        // Fourteen characters are refused on length for every Omni-family type, before any size is
        // set.
        EXPECT_EQ(runDataBarEngine(testEngine(), r), Status::StackedLength);
        // The OR is zero only if width, height and raster size are all zero.
        EXPECT_EQ(r.symbolWidth | r.symbolHeight | r.rasterSize, 0);
    }
}

// Lines of a drawn symbol at one pixel per module, grouped into runs of
// identical lines: each group is one printed row.
std::vector<std::pair<std::string, int>> drawnRows(uint32_t type, const char *item,
                                                   int32_t separatorHeight) {
    DataBarRequest r = makeRequest(type, item, 1);
    r.rowHeight = 6;
    r.secondRowHeight = 6;
    r.separatorHeight = separatorHeight;
    std::vector<uint8_t> raster;
    // The rows are 6 lines each, at one dot per module.
    EXPECT_EQ(runBothPasses(r, raster), Status::Ok);
    std::vector<std::pair<std::string, int>> rows;
    // Consecutive identical lines merge into one group with a count, so each printed row or
    // separator becomes one group.
    for (int32_t y = 0; y < r.rasterLines; ++y) {
        const std::string line = lineBits(raster.data(), r.bytesPerRow, r.symbolWidth, y);
        if (!rows.empty() && rows.back().first == line) ++rows.back().second;
        else rows.emplace_back(line, 1);
    }
    return rows;
}

TEST(DataBarOmniSymbols, StackedRowsAndSeparators) {
    const char *items[] = {"0000000000000", "0950110153000", "7777777777777", "1234567890123"};
    for (const char *item : items) {
        const OmniElements e = encodeOmniElements(item);
        ElementRow upper = {21, 0, 0, 1, 6, 1, 0, e.widths};
        ElementRow lower = {21, 0, 0, 1, 6, 0, 0, e.widths + 21};

        // Stacked: upper row, one separator line, lower row.
        const auto stacked = drawnRows(kTypeStacked, item, 1);
        // The three groups are the 6-line upper row, a single separator line and the 6-line lower
        // row.
        ASSERT_EQ(stacked.size(), 3u) << item;
        EXPECT_EQ(stacked[0], std::make_pair(rowBits(upper), 6));
        EXPECT_EQ(stacked[2], std::make_pair(rowBits(lower), 6));
        const std::string separator = stacked[1].first;
        EXPECT_EQ(stacked[1].second, 1);
        // The separator is blank in its first 4 and last 4 columns; only columns 4 to 45 carry the
        // pattern.
        EXPECT_EQ(separator.substr(0, 4), "0000");
        EXPECT_EQ(separator.substr(46), "0000");
        // Where the rows agree the separator is their opposite; where they
        // differ it alternates.
        for (size_t x = 4; x < 46; ++x) {
            const char a = stacked[0].first[x], b = stacked[2].first[x];
            if (a == b) {
                EXPECT_NE(separator[x], a) << item << " column " << x;
            } else if (x > 4) {
                EXPECT_NE(separator[x], separator[x - 1]) << item << " column " << x;
            }
        }

        // Stacked omnidirectional: row, separator, middle pattern, separator, row.
        const auto omni = drawnRows(kTypeStackedOmni, item, 2);
        ASSERT_EQ(omni.size(), 5u) << item;
        EXPECT_EQ(omni[0].first, rowBits(upper));
        EXPECT_EQ(omni[4].first, rowBits(lower));
        std::string middle = "00000";
        // The middle pattern is 5 blank modules, then 41 modules alternating from a bar, then 4
        // blank modules: 50 in all.
        for (int i = 0; i < 41; ++i) middle += i % 2 == 0 ? '1' : '0';
        EXPECT_EQ(omni[2], std::make_pair(middle + "0000", 2));
        for (int s : {1, 3}) {
            EXPECT_EQ(omni[s].second, 2);
            EXPECT_EQ(omni[s].first.size(), 50u);
            EXPECT_EQ(omni[s].first.substr(0, 4), "0000");
            EXPECT_EQ(omni[s].first.substr(46), "0000");
        }
    }
}

}  // namespace
}  // namespace barsize::databar
