// Error-correction levels from ratios, raising, and the Reed-Solomon codewords.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pdf417/error_correction.h"

namespace barsize::pdf417 {
namespace {

// Checks PDF417 error correction in three parts: picking a level from Pdf417Settings, raising that
// level to spend pad codewords, and computing Reed-Solomon codewords modulo 929 with roots at
// powers of 3. ratioSettings builds settings in ratio mode with raising on, so the level follows
// ecRatioPercent. The generator and finished-codeword tests check roots by Horner evaluation
// instead of stored outputs, which covers every level without tables. The vector test pins two
// exact outputs. appendEcCodewords takes an EcRegisters object and writes its codewords straight
// after the data in the same array.
Pdf417Settings ratioSettings(uint16_t percent, bool automatic) {
    Pdf417Settings s = {};
    s.automatic = automatic;
    s.ecByLevel = false;
    s.raiseLevelToFill = true;
    s.ecRatioPercent = percent;
    return s;
}

TEST(Pdf417ErrorCorrection, RatioGivesTheLevel) {
    struct Case {
        uint16_t percent;
        bool forCapacity;  // capacityLevel of 928, else symbolLevel of dataCount
        uint16_t dataCount;
        uint16_t level;
    };
    // Data counts 100 and 110 at 10 %, and 45 and 46 at 100 %, sit on either side of a level step,
    // so moving the step by one codeword shows here.
    const Case cases[] = {
        {10, false, 3, 1},   {10, false, 100, 2}, {10, false, 110, 3},
        {10, true, 0, 5},    {400, true, 0, 8},   {60, true, 0, 7},
        {60, false, 672, 8}, {100, false, 46, 5}, {100, false, 45, 4},
    };
    for (const Case &c : cases) {
        const Pdf417Settings s = ratioSettings(c.percent, true);
        const uint16_t level = c.forCapacity ? capacityLevel(s, 928) : symbolLevel(s, c.dataCount);
        EXPECT_EQ(level, c.level) << c.percent << "% of " << c.dataCount;
    }
    // A fixed layout takes the level from its total, whatever the data.
    Pdf417Settings fixed = ratioSettings(10, false);
    fixed.rowLimit = 3;
    fixed.columnLimit = 8;
    EXPECT_EQ(symbolLevel(fixed, 3), 1);  // 24 - 2400 / 110 = 3
    fixed.rowLimit = 90;
    fixed.columnLimit = 30;
    EXPECT_EQ(symbolLevel(fixed, 3), 7);  // 2700 - 270000 / 110 = 246
}

TEST(Pdf417ErrorCorrection, LevelModeIgnoresTheData) {
    Pdf417Settings s = {};
    s.ecByLevel = true;
    s.ecLevel = 8;
    EXPECT_EQ(capacityLevel(s, 928), 8);
    EXPECT_EQ(symbolLevel(s, 900), 8);
    uint16_t level = 8, pads = 600;
    // In level mode nothing is raised, and 600 spare pads stay unspent.
    raiseLevel(s, level, pads);
    EXPECT_EQ(pads, 600);
}

TEST(Pdf417ErrorCorrection, RaisingSpendsPads) {
    const Pdf417Settings s = ratioSettings(10, true);
    uint16_t level = 1, pads = 17;
    // Level 1 has 4 codewords, level 2 has 8 and level 3 has 16. Going to level 3 costs 4 + 8 = 12
    // of the 17 pads, and level 4 would need 16 more than the 5 left.
    raiseLevel(s, level, pads);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(pads, 5);
    level = 7;
    pads = 900;
    // Going from 256 codewords at level 7 to 512 at level 8 costs 256 pads, leaving 644 of 900.
    raiseLevel(s, level, pads);
    EXPECT_EQ(level, 8);  // never above 8
    EXPECT_EQ(pads, 644);
}

TEST(Pdf417ErrorCorrection, GeneratorsHaveTheirRoots) {
    // The generator of level L vanishes at 3^1 .. 3^k and not at 3^(k+1);
    // level 2 is also compared with its published coefficients.
    const uint16_t level2[8] = {237, 308, 436, 284, 646, 653, 428, 379};
    for (uint16_t j = 0; j < 8; ++j) EXPECT_EQ(generatorCoefficient(2, j), level2[j]);
    for (uint16_t level = 0; level <= 8; ++level) {
        // Level L has k = 2^(L+1) error-correction codewords: 2 at level 0, 512 at level 8.
        const uint32_t k = 2u << level;
        uint32_t root = 1;
        for (uint32_t i = 1; i <= k + 1; ++i) {
            root = root * 3 % 929;
            uint32_t value = 1;  // leading coefficient, Horner from the top
            for (uint32_t j = k; j-- > 0;)
                value =
                    (value * root + generatorCoefficient(level, static_cast<uint16_t>(j))) % 929;
            if (i <= k) EXPECT_EQ(value, 0u) << "level " << level << " root 3^" << i;
            else EXPECT_NE(value, 0u) << "level " << level;
        }
    }
}

TEST(Pdf417ErrorCorrection, ReedSolomonVectors) {
    struct Case {
        std::vector<uint16_t> data;
        uint16_t level;
        std::vector<uint16_t> ec;
    };
    // The first vector is the ABC symbol's 20 data codewords (length descriptor 20, then 1, 89 and
    // 17 pads) at level 1. The second is the 8 data codewords of its 10 % layout at level 3. With
    // their error correction, both fill 24 codewords.
    std::vector<uint16_t> first = {20, 1, 89};
    first.insert(first.end(), 17, 900);
    std::vector<uint16_t> second = {8, 1, 89};
    second.insert(second.end(), 5, 900);
    const Case cases[] = {
        {first, 1, {671, 848, 318, 316}},
        {second, 3, {292, 289, 365, 661, 132, 764, 138, 416, 926, 33, 366, 285, 14, 598, 315, 770}},
    };
    static EcRegisters registers;
    for (const Case &c : cases) {
        uint16_t items[64] = {};
        std::copy(c.data.begin(), c.data.end(), items);
        appendEcCodewords(registers, items, static_cast<uint16_t>(c.data.size()), c.level);
        EXPECT_EQ(std::vector<uint16_t>(items + c.data.size(), items + c.data.size() + c.ec.size()),
                  c.ec);
    }
}

TEST(Pdf417ErrorCorrection, FinishedCodewordsHaveTheGeneratorRoots) {
    // Data and error correction together, read as a polynomial from the
    // first codeword down, vanish at 3^1 .. 3^k: for every level, short
    // and long data, and every data length modulo four.
    const uint16_t lengths[] = {1, 2, 3, 4, 5, 6, 7, 41, 200};
    static EcRegisters registers;
    uint32_t seed = 12345;
    for (uint16_t level = 0; level <= 8; ++level) {
        const uint16_t k = static_cast<uint16_t>(2u << level);
        for (uint16_t length : lengths) {
            // Sized for the most data plus the most error-correction codewords, so 200 codewords
            // followed by 512 at level 8 fit.
            uint16_t items[kMaxCodewords + kMaxEcCodewords] = {};
            for (uint16_t i = 0; i < length; ++i) {
                seed = seed * 1103515245u + 12345u;
                items[i] = static_cast<uint16_t>((seed >> 8) % 929);
            }
            appendEcCodewords(registers, items, length, level);
            uint32_t root = 1;
            for (uint32_t i = 1; i <= k; ++i) {
                root = root * 3 % 929;
                uint32_t value = 0;
                for (uint32_t j = 0; j < length + k; ++j) value = (value * root + items[j]) % 929;
                ASSERT_EQ(value, 0u)
                    << "level " << level << ", " << length << " codewords, root 3^" << i;
            }
        }
    }
}

}  // namespace
}  // namespace barsize::pdf417
