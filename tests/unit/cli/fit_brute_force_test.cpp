// Fit to the paper against a brute-force sweep: for a seeded table of data in
// every family, every setting fit may choose is measured through the exports,
// and fit's answer must be the largest that fits (the first in its order of
// preference), or the smallest width any setting reaches when none fits.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "barsize.h"
#include "fit.h"

namespace barsize::test {
namespace {

using fit::Answer;
using fit::Request;
using fit::Verdict;

// One measured setting.
struct Point {
    int module, columns, rowLimit;
    bool ok;
    int width;
};

// Every setting of the family: all module widths; PDF417 with automatic and
// 1 to 30 columns; Expanded Stacked with every row width limit 1 to 640.
std::vector<Point> sweep(const Request &r) {
    std::vector<Point> points;
    const fit::ModuleRange range = fit::moduleRange(r.symbology, r.subtype);
    const bool expanded =
        r.symbology == BARSIZE_DATABAR_STACKED_2D && r.subtype == BARSIZE_SUB_EXPANDED_STACKED;
    for (int m = range.low; m <= range.high; ++m) {
        const int columnsHigh = r.symbology == BARSIZE_PDF417 ? 30 : 0;
        for (int c = 0; c <= columnsHigh; ++c)
            for (int row = expanded ? 1 : 0; row <= (expanded ? 640 : 0); ++row) {
                const fit::Measured s = fit::measure(r, m, c, row);
                points.push_back({m, c, row, s.ok, s.width});
            }
    }
    return points;
}

// What a person calls "the largest that fits", without fit's shortcuts: the
// largest module width at which anything fits; at it, for PDF417 the
// automatic columns if they fit, else the most columns that fit; for
// Expanded Stacked the widest symbol any row width limit gives.
void expectLargest(const Request &r, const std::vector<Point> &points, const Answer &a,
                   const std::string &label) {
    int bestModule = 0, smallest = -1;
    bool anyOk = false;
    for (const Point &p : points) {
        if (!p.ok) continue;
        anyOk = true;
        if (smallest < 0 || p.width < smallest) smallest = p.width;
        if (p.width <= a.limit && p.module > bestModule) bestModule = p.module;
    }
    if (!anyOk) {
        EXPECT_EQ(a.verdict, Verdict::Refused) << label;
        EXPECT_LT(a.status, 0) << label;
        return;
    }
    if (bestModule == 0) {
        ASSERT_EQ(a.verdict, Verdict::DoesNotFit) << label;
        EXPECT_EQ(a.width, smallest) << label;
        EXPECT_EQ(a.spare, r.printable - smallest) << label;
        return;
    }
    ASSERT_EQ(a.verdict, Verdict::Fits) << label;
    EXPECT_EQ(a.moduleWidth, bestModule) << label;
    EXPECT_EQ(a.spare, r.printable - a.width) << label;
    const fit::Measured chosen = fit::measure(r, a.moduleWidth, a.columns, a.rowWidthLimit);
    ASSERT_TRUE(chosen.ok) << label;
    EXPECT_EQ(chosen.width, a.width) << label;
    EXPECT_LE(a.width, a.limit) << label;
    for (const Point &p : points) {
        if (p.module != bestModule || !p.ok || p.width > a.limit) continue;
        if (r.symbology == BARSIZE_PDF417) {
            if (p.columns == 0) {
                EXPECT_EQ(a.columns, 0) << label << ": automatic columns fit";
            } else if (a.columns != 0) {
                EXPECT_LE(p.columns, a.columns) << label;
            }
        } else {
            EXPECT_LE(p.width, a.width) << label << " row limit " << p.rowLimit;
        }
    }
}

std::string randomText(std::mt19937 &rng, const std::string &alphabet, int low, int high) {
    std::uniform_int_distribution<int> length(low, high),
        pick(0, static_cast<int>(alphabet.size()) - 1);
    std::string s;
    for (int n = length(rng); n > 0; --n) s.push_back(alphabet[static_cast<size_t>(pick(rng))]);
    return s;
}

struct Family {
    int symbology, subtype;
    std::string (*data)(std::mt19937 &);
};

const std::string kDigits = "0123456789";
const std::string kText = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -./:";

std::string digits13(std::mt19937 &rng) { return randomText(rng, kDigits, 13, 13); }
std::string elementString(std::mt19937 &rng) {
    return "(01)09501101530003(10)" + randomText(rng, "ABCDEFGHIJ0123456789", 1, 20) +
           (rng() % 2 ? "(21)" + randomText(rng, kDigits, 1, 12) : "");
}

const Family kFamilies[] = {
    {BARSIZE_UPC_A, 0, [](std::mt19937 &rng) { return randomText(rng, kDigits, 11, 11); }},
    {BARSIZE_EAN8, 0, [](std::mt19937 &rng) { return randomText(rng, kDigits, 7, 7); }},
    {BARSIZE_CODE39, 0,
     [](std::mt19937 &rng) { return randomText(rng, "ABCDEFGH0123456789-. $", 1, 40); }},
    {BARSIZE_ITF, 0,
     [](std::mt19937 &rng) {
         std::string s = randomText(rng, kDigits, 2, 30);
         if (s.size() % 2 == 1) s.pop_back();
         return s;
     }},
    {BARSIZE_CODABAR, 0,
     [](std::mt19937 &rng) { return "A" + randomText(rng, kDigits, 1, 30) + "B"; }},
    {BARSIZE_CODE93, 0, [](std::mt19937 &rng) { return randomText(rng, kText, 1, 40); }},
    {BARSIZE_CODE128, 0, [](std::mt19937 &rng) { return "{B" + randomText(rng, kText, 1, 45); }},
    {BARSIZE_DATABAR_OMNI, 0, digits13},
    {BARSIZE_DATABAR_LIMITED, 0,
     [](std::mt19937 &rng) { return "0" + randomText(rng, kDigits, 12, 12); }},
    {BARSIZE_DATABAR_EXPANDED, 0, elementString},
    {BARSIZE_QRCODE, 0, [](std::mt19937 &rng) { return randomText(rng, kText, 1, 400); }},
    {BARSIZE_PDF417, 0, [](std::mt19937 &rng) { return randomText(rng, kText, 1, 300); }},
    {BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_STACKED, digits13},
    {BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_STACKED_OMNI, digits13},
    {BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_EXPANDED_STACKED, elementString},
};

TEST(FitBruteForce, EachAnswerIsTheLargestThatFits) {
    std::mt19937 rng(27);
    // Both papers at both resolutions, narrow printers, and targets.
    const int kLimits[][2] = {{384, 0},   {360, 0}, {576, 0}, {512, 0}, {384, 300},
                              {576, 200}, {120, 0}, {200, 0}, {60, 0}};
    for (const Family &family : kFamilies) {
        for (int sample = 0; sample < 4; ++sample) {
            const std::string data = family.data(rng);
            Request r;
            r.symbology = family.symbology;
            r.subtype = family.subtype;
            r.data = data.data();
            r.length = static_cast<int32_t>(data.size());
            r.fixed.hriPosition = sample % 2 == 1 ? 2 : 0;  // HRI text below on every other
            r.fixed.qrLevel = sample % 4;
            r.fixed.pdfEcValue = sample;
            const std::vector<Point> points = sweep(r);
            for (const auto &limit : kLimits) {
                r.printable = limit[0];
                r.target = limit[1];
                const std::string label = std::to_string(family.symbology) + "/" +
                                          std::to_string(family.subtype) + " \"" + data +
                                          "\" printable " + std::to_string(limit[0]) + " target " +
                                          std::to_string(limit[1]);
                expectLargest(r, points, fit::fit(r), label);
            }
        }
    }
}

// Data every setting refuses is refused with the library's own status.
TEST(FitBruteForce, DataNoSettingTakesIsRefused) {
    struct Case {
        int symbology, subtype;
        std::string data;
        int status;
    };
    const Case cases[] = {
        {BARSIZE_UPC_A, 0, "12345", BARSIZE_E_LENGTH_UPC_A},
        {BARSIZE_CODE39, 0, "abc", BARSIZE_E_DATA_CODE39},
        {BARSIZE_QRCODE, 0, std::string(3000, 'A') + std::string(3000, 'a'), BARSIZE_E_QR_TOO_BIG},
        {BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_STACKED, "123", BARSIZE_E_STACKED_DATA},
        {BARSIZE_DATABAR_STACKED_2D, 75, "0950110153000", BARSIZE_E_2D_UNSUPPORTED},
        {9, 0, "123", BARSIZE_E_SYMBOLOGY},
    };
    for (const Case &c : cases) {
        Request r;
        r.symbology = c.symbology;
        r.subtype = c.subtype;
        r.data = c.data.data();
        r.length = static_cast<int32_t>(c.data.size());
        r.printable = 384;
        const Answer a = fit::fit(r);
        EXPECT_EQ(a.verdict, Verdict::Refused) << c.symbology;
        EXPECT_EQ(a.status, c.status) << c.symbology;
    }
}

}  // namespace
}  // namespace barsize::test
