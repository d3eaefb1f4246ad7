// Function patterns of both models and Model 1's block placement, checked
// structurally (no open-source encoder writes Model 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "barsize.h"
#include "qrcode/codeword_placement.h"
#include "qrcode/function_patterns.h"
#include "qrcode/qr_workspace.h"
#include "support/raster_reading.h"

namespace barsize::qrcode {
namespace {

// The workspace these tests drive the stages in.
QrWorkspace testSpace;

// Each call overwrites the one shared workspace: versionIndex is zero-based and moduleCount is 4 *
// version + 17 (version 1 gives 21, version 7 gives 45, version 14 gives 73). The dark() and
// data() reads below therefore always see the most recently drawn version.
void drawPatterns(QrModel model, int version) {
    testSpace.model = model;
    testSpace.versionIndex = version - 1;
    testSpace.moduleCount = 4 * version + 17;
    drawFunctionPatterns(matrixOf(testSpace));
}

bool dark(int r, int c) { return planeBit(testSpace.darkPlane, r, c); }
bool data(int r, int c) { return planeBit(testSpace.dataAreaPlane, r, c); }

// The 5 x 5 modules around (r, c) form an alignment pattern outside the data area.
bool isAlignmentPattern(int r, int c) {
    // ring is the Chebyshev distance from the centre: ring 0 (the centre) and ring 2 (the outer
    // square) must be dark and ring 1 light, with no module in the data area. For example, dr =
    // -2, dc = 1 gives ring 2, so that module must be dark. The caller keeps r ± 2 and c ± 2
    // inside the symbol.
    for (int dr = -2; dr <= 2; ++dr)
        for (int dc = -2; dc <= 2; ++dc) {
            const int ring = std::max(std::abs(dr), std::abs(dc));
            if (data(r + dr, c + dc) || dark(r + dr, c + dc) != (ring != 1)) return false;
        }
    return true;
}

TEST(QrMatrix, Model2AlignmentAndVersionInformation) {
    drawPatterns(Model2, 1);
    // Version 1 is 21 x 21; each bool adds 0 or 1, so this counts data-area modules.
    int dataModules = 0;
    for (int r = 0; r < 21; ++r)
        for (int c = 0; c < 21; ++c) dataModules += data(r, c);
    EXPECT_EQ(dataModules, 26 * 8);  // no alignment pattern, no remainder bits

    drawPatterns(Model2, 2);
    // Version 2 is 25 x 25, and its single alignment centre sits at n - 7 on both axes.
    EXPECT_TRUE(isAlignmentPattern(18, 18));

    // Version 7 is 45 x 45 with centres at 6, 22 and 38. The three combinations that fall on a
    // finder pattern are not drawn; the other six, including (38, 38), are.
    drawPatterns(Model2, 7);
    for (int r : {6, 22, 38})
        for (int c : {6, 22, 38}) {
            const bool corner = (r == 6 && c == 6) || (r == 6 && c == 38) || (r == 38 && c == 6);
            EXPECT_EQ(isAlignmentPattern(r, c), !corner) << r << "," << c;
        }
    uint32_t below = 0, right = 0;
    // Collects 18 bits, i from 17 down to 0, so module i ends up as bit i of the word. i = 17
    // reads row 5, column 36 and becomes the top bit; i = 0 reads (0, 34). below reads rows 0 to
    // 5, columns n - 11 to n - 9; right reads the transposed block. Both must hold the same word.
    for (int i = 17; i >= 0; --i) {
        below = (below << 1) | dark(i / 3, 45 - 11 + i % 3);
        right = (right << 1) | dark(45 - 11 + i % 3, i / 3);
    }
    EXPECT_EQ(below, 0x07C94u);
    EXPECT_EQ(right, 0x07C94u);

    // Version 10 (57 modules): these two centres lie on the timing row and column between finders
    // and, unlike the corner centres, are drawn.
    drawPatterns(Model2, 10);
    EXPECT_TRUE(isAlignmentPattern(6, 28));
    EXPECT_TRUE(isAlignmentPattern(28, 6));
}

// Model 2's zigzag placed module by module, against the placement's
// pattern-aware column pairs, in every version and level.
TEST(QrMatrix, Model2PlacementFollowsTheZigzagInEveryVersion) {
    // Static storage keeps this array of kMaxModules x kPlaneWords words off the stack.
    static uint64_t expected[kMaxModules][kPlaneWords];
    for (int version = 1; version <= 40; ++version) {
        for (int level = 0; level < 4; ++level) {
            drawPatterns(Model2, version);
            testSpace.level = static_cast<uint8_t>(level);
            const int total = versionRow(Model2, version - 1).totalCodewords;
            // Deterministic bytes that differ per version and level, so a misplaced module shows
            // up as a wrong bit.
            for (int i = 0; i < total; ++i)
                testSpace.dataStream[i] = static_cast<uint8_t>(i * 167 + version * 29 + level);
            // Snapshot of the function patterns alone; the loop below adds only data bits. The
            // comparison therefore expects placement to leave the dark plane unmasked.
            std::copy(&testSpace.darkPlane[0][0],
                      &testSpace.darkPlane[0][0] + kMaxModules * kPlaneWords, &expected[0][0]);
            placeCodewords(matrixOf(testSpace), testSpace.level, testSpace.dataStream,
                           placementScratchOf(testSpace));
            const int n = testSpace.moduleCount;
            int bit = 0;
            // Column pairs run right to left; even pairs go up from row n - 1, odd pairs go down.
            // When right reaches 6 (the vertical timing column) it moves to 5. With n = 21 the
            // pairs start at 20, 18, ..., 8, then 5, 3 and 1: ten pairs in all. pair keeps
            // counting across the jump, so the direction still alternates.
            for (int right = n - 1, pair = 0; right >= 1; right -= 2, ++pair) {
                if (right == 6) right = 5;
                for (int step = 0; step < n; ++step) {
                    const int r = pair % 2 == 0 ? n - 1 - step : step;
                    // In each row the right column comes first; modules outside the data area are
                    // skipped without using a bit.
                    for (int c : {right, right - 1}) {
                        if (!data(r, c)) continue;
                        // Bits are read most significant first: bit 0 is bit 7 of interleaved[0].
                        // Modules past the last codeword (byte >= total) stay light.
                        const int byte = bit / 8;
                        if (byte < total && (testSpace.interleaved[byte] >> (7 - bit % 8)) & 1)
                            setPlaneBit(expected, r, c);
                        ++bit;
                    }
                }
            }
            // The ASSERT stops at the first wrong row and reports the version, level and row.
            for (int r = 0; r < n; ++r)
                ASSERT_TRUE(
                    std::equal(expected[r], expected[r] + kPlaneWords, testSpace.darkPlane[r]))
                    << "v" << version << " level " << level << " row " << r;
        }
    }
}

TEST(QrMatrix, Model1CornerBlockAndExtensionPatterns) {
    // extensionEnds lists, for each extension pattern along the right and bottom edges, the last
    // row or column p it covers.
    struct Case {
        int version;
        std::vector<int> extensionEnds;
    };  // p: rows/columns p-3..p
    const Case cases[] = {
        {1, {}}, {2, {16}}, {14, {64, 56, 48, 40, 32, 24, 16}}, {7, {36, 28, 20}}};
    for (const Case &c : cases) {
        const int n = 4 * c.version + 17;
        drawPatterns(Model1, c.version);
        // Fills the block list for an n x n Model 1 symbol.
        listModel1Blocks(testSpace.model1Blocks, testSpace.model1BlockCount, n);
        // Modules the extension patterns cover, as the drawn result shows them:
        // the placement draws their dark modules.
        std::fill(&testSpace.darkPlane[0][0],
                  &testSpace.darkPlane[0][0] + kMaxModules * kPlaneWords, uint64_t{0});
        // The dark plane was cleared, so it now holds only the dark modules that extension blocks
        // (those with a negative codeword) draw.
        for (int i = 0; i < testSpace.model1BlockCount; ++i) {
            const QrBlock &b = testSpace.model1Blocks[i];
            if (b.codeword >= 0) continue;
            for (int k = 0; k < 8; ++k) {
                // A column block is 4 rows by 2 columns, a row block 2 rows by 4 columns, both
                // ending at (row, column). For example, a column block with k = 5 lands at (row -
                // 2, column - 1). k = 0 takes the top bit of extensionValue.
                const int r = b.columnBlock ? b.row - k / 2 : b.row - k / 4;
                const int col = b.columnBlock ? b.column - k % 2 : b.column - k % 4;
                if ((b.extensionValue >> (7 - k)) & 1) setPlaneBit(testSpace.darkPlane, r, col);
            }
        }
        // Along the two outermost columns and rows, index i is data area only past row/column 8
        // and outside extension patterns. Inside an extension pattern, only the outermost line (n
        // - 1) is dark.
        for (int i = 0; i < n; ++i) {
            bool inExtension = false;
            for (int p : c.extensionEnds) inExtension |= i >= p - 3 && i <= p;
            for (int edge = n - 2; edge < n; ++edge) {
                if (i >= n - 2) continue;  // the corner block
                EXPECT_EQ(data(i, edge), !inExtension && i > 8) << "v" << c.version << " row " << i;
                EXPECT_EQ(data(edge, i), !inExtension && i > 8) << "v" << c.version << " col " << i;
                const bool darkEdge = inExtension && edge == n - 1;
                EXPECT_EQ(dark(i, edge), darkEdge) << "v" << c.version << " row " << i;
                EXPECT_EQ(dark(edge, i), darkEdge) << "v" << c.version << " col " << i;
            }
        }
        // The 2 x 2 corner block lies outside the data area.
        for (int r = n - 2; r < n; ++r)
            for (int col = n - 2; col < n; ++col) EXPECT_FALSE(data(r, col));
    }
}

// In the finished Model 1 symbol the corner block and the extension
// patterns are as drawn: the mask leaves them alone.
TEST(QrMatrix, Model1PatternsInTheFinishedSymbol) {
    const std::string data(480, 'x');  // version 14 at level L
    // In the order model, module size, level: Model 1, module size 1, level 0.
    QrParams params = {1, 1, 0};
    int16_t w, h, status;
    SymbolImage image{};
    ASSERT_EQ(
        getBarCodeWidth2D(data.data(), 480, BARSIZE_QRCODE, 0, &params, &w, &h, &status, &image),
        0);
    // At module size 1, width 73 = 4 * 14 + 17 confirms version 14.
    ASSERT_EQ(image.width, 73);
    const auto module = [&image](int r, int c) {
        // dotAt takes the column before the row.
        return test::dotAt(static_cast<const uint8_t *>(image.pixels), image.bytesPerRow, c, r);
    };
    // Checks p = 64, 56, ..., 16: each pattern's four outermost modules are dark and the line just
    // inside is light, after masking.
    for (int p = 64; p > 12; p -= 8)
        for (int i = p - 3; i <= p; ++i) {
            EXPECT_EQ(module(i, 72), 1);
            EXPECT_EQ(module(i, 71), 0);
            EXPECT_EQ(module(72, i), 1);
            EXPECT_EQ(module(71, i), 0);
        }
    EXPECT_EQ(module(72, 72), 1);
    EXPECT_EQ(module(71, 71) + module(71, 72) + module(72, 71), 0);
}

// Every data module of every Model 1 version lies in exactly one block; the
// blocks take exactly the symbol's codewords, in order; extension blocks lie
// on the extension patterns; the first codeword's upper half is the corner block.
TEST(QrMatrix, Model1BlocksCoverTheDataAreaOnce) {
    for (int version = 1; version <= 14; ++version) {
        const int n = 4 * version + 17;
        drawPatterns(Model1, version);
        listModel1Blocks(testSpace.model1Blocks, testSpace.model1BlockCount, n);
        // 177 is the largest module count; the array is cleared for each version.
        static uint8_t covered[177][177];
        std::fill(&covered[0][0], &covered[0][0] + sizeof covered, 0);
        int codewords = 0;
        for (int i = 0; i < testSpace.model1BlockCount; ++i) {
            const QrBlock &b = testSpace.model1Blocks[i];
            // Data blocks must carry codewords 0, 1, 2, ... in list order; extension blocks are
            // negative and are not counted.
            if (b.codeword >= 0) {
                EXPECT_EQ(b.codeword, codewords++);
            }
            for (int k = 0; k < 8; ++k) {
                const int r = b.columnBlock ? b.row - k / 2 : b.row - k / 4;
                const int c = b.columnBlock ? b.column - k % 2 : b.column - k % 4;
                ASSERT_TRUE(r >= 0 && r < n && c >= 0 && c < n);
                ++covered[r][c];
                // Extension modules and the first four modules of codeword 0 are outside the data
                // area; every other block module is inside it.
                const bool upperHalfOfFirst = b.codeword == 0 && k < 4;
                const bool functionModule = b.codeword < 0 || upperHalfOfFirst;
                EXPECT_NE(data(r, c), functionModule)
                    << "v" << version << " (" << r << "," << c << ")";
                if (upperHalfOfFirst) {
                    EXPECT_GE(r, n - 2);
                    EXPECT_GE(c, n - 2);
                }
            }
        }
        // Codeword blocks must add up to the version's total codewords.
        EXPECT_EQ(codewords, versionRow(Model1, version - 1).totalCodewords) << "v" << version;
        // For data modules the expected value is 1, so each must be covered exactly once. Other
        // modules are compared with their own count.
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                EXPECT_EQ(covered[r][c], data(r, c) ? 1 : covered[r][c])
                    << "v" << version << " (" << r << "," << c << ")";
    }
}

}  // namespace
}  // namespace barsize::qrcode
