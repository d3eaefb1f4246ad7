// DataBar Limited: encoding, limits, size, and every symbol checked by the
// decoder and against an independent encoder's modules.
#include <gtest/gtest.h>

#include "support/zint_oracle.h"

#include <cstdio>
#include <string>
#include <vector>

#include "databar/limited.h"
#include "databar/limited_check_patterns.h"
#include "unit/databar/databar_ext_support.h"

namespace barsize::databar::test {
namespace {

// Zero-pads to 13 digits; the 16-byte buffer holds those 13 digits plus the terminator.
std::string thirteenDigits(uint64_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%013llu", static_cast<unsigned long long>(value));
    return text;
}

// Weights alternate 3 and 1 from the leftmost digit. For example, "0950110153000" sums to 47,
// giving (10 - 7) % 10 = 3.
char checkDigit(const std::string &digits) {
    int sum = 0;
    for (size_t i = 0; i < digits.size(); ++i) sum += (digits[i] - '0') * (i % 2 == 0 ? 3 : 1);
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// Item numbers whose left and right characters fall in every group the
// value range reaches (left characters only reach the first three).
std::vector<std::string> itemNumbersAcrossGroups() {
    // Each left value is combined with each right value as left × 2013571 + right. Combinations
    // above 1999999999999 are dropped, since those are refused.
    const uint64_t lefts[] = {0, 183063, 183064, 820064, 993260};
    const uint64_t rights[] = {0,       183064,  820063,  820064, 1000776,
                               1491021, 1979845, 1996939, 2013570};
    std::vector<std::string> items;
    for (const uint64_t left : lefts) {
        for (const uint64_t right : rights) {
            const uint64_t value = left * 2013571 + right;
            if (value <= 1999999999999ull) items.push_back(thirteenDigits(value));
        }
    }
    items.push_back("1999999999999");
    items.push_back("0950110153000");
    return items;
}

// The modules of zint's Limited symbol for the item number, '1' = bar.
std::string zintModules(const std::string &digits) {
    // An empty zint result becomes an empty string, which then fails the size assertion in the
    // caller.
    const std::vector<std::string> rows = barsize::test::zintRows("-b 30", digits);
    return rows.empty() ? "" : rows[0];
}

// Both outer characters encode to the same 14 widths, and the middle 14 take check pattern 35.
TEST(DataBarLimited, ThirteenZerosEncodeToTheFirstGroup) {
    LimitedElements e{};
    ASSERT_EQ(encodeLimitedElements("0000000000000", e), Status::Ok);
    const uint8_t character[14] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 6, 1, 6, 3};
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(e.widths[i], character[i]) << i;
        EXPECT_EQ(e.widths[28 + i], character[i]) << i;
        EXPECT_EQ(e.widths[14 + i], kLimitedCheckPatterns[35][i]) << i;
    }
}

TEST(DataBarLimited, LimitsAndSize) {
    struct Case {
        const char *data;
        Status status;
        int32_t width, height, bytesPerRow;
    };
    // Any value above 1999999999999 is refused as bad data, and 14 digits are refused on length.
    // Refused requests leave all sizes at zero.
    const Case cases[] = {
        {"1999999999999", Status::Ok, 222, 30, 28},
        {"0000000000000", Status::Ok, 222, 30, 28},
        {"2000000000000", Status::StackedData, 0, 0, 0},
        {"9999999999999", Status::StackedData, 0, 0, 0},
        {"12345678901234", Status::StackedLength, 0, 0, 0},
    };
    for (const Case &c : cases) {
        const EngineRun run = runEngine(kTypeLimited, c.data, 3, 10);
        EXPECT_EQ(run.sizingStatus, c.status) << c.data;
        EXPECT_EQ(run.request.symbolWidth, c.width) << c.data;
        EXPECT_EQ(run.request.symbolHeight, c.height) << c.data;
        // 222 dots need 28 bytes per row.
        EXPECT_EQ(run.request.bytesPerRow, c.bytesPerRow) << c.data;
    }
    // Short data is right-aligned with zeros.
    EXPECT_EQ(runEngine(kTypeLimited, "123456789012", 1, 4).raster,
              runEngine(kTypeLimited, "0123456789012", 1, 4).raster);
}

TEST(DataBarLimited, DecodesAndMatchesAnIndependentEncoder) {
    const std::vector<std::string> items = itemNumbersAcrossGroups();
    std::vector<barsize::test::TestRaster> rasters;
    for (const std::string &item : items) {
        const EngineRun run = runEngine(kTypeLimited, item, 1, 12);
        ASSERT_EQ(run.drawingStatus, Status::Ok) << item;
        rasters.push_back(rasterOf(run, "DataBarLtd"));
        const std::string zint = zintModules(item);
        ASSERT_GE(zint.size(), 74u) << "zint is needed for this test";
        // The drawn first line must equal zint's first 74 modules, and zint must set no bar after
        // them.
        EXPECT_EQ(firstLine(run), zint.substr(0, 74)) << item;
        EXPECT_EQ(zint.find('1', 74), std::string::npos) << item;
    }
    const auto results = barsize::test::decodeRasters(rasters);
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(results[i].found) << items[i] << " " << results[i].error;
        // The decoder returns AI 01 followed by the item and its check digit.
        EXPECT_EQ(results[i].bytes, "01" + items[i] + checkDigit(items[i])) << items[i];
    }
}

}  // namespace
}  // namespace barsize::databar::test
