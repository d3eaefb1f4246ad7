// The symbol engine: dispatch, size record, row printer and separator rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "databar/engine.h"
#include "databar/module_string.h"
#include "databar/row_printer.h"
#include "databar/separator_row.h"
#include "unit/databar/databar_test_util.h"

namespace barsize::databar {
namespace {

const char kZeros[] = "0000000000000";

TEST(DataBarEngine, RejectsUnknownTypesAndModesAndOverlongData) {
    for (uint32_t type : {0u, 7u, 0xFFFFFFFFu}) {
        DataBarRequest r = makeRequest(type, kZeros);
        r.symbolWidth = r.symbolHeight = r.bytesPerRow = r.rasterLines = r.rasterSize = 99;
        EXPECT_EQ(runDataBarEngine(testEngine(), r), kEngineBadType) << type;
        EXPECT_EQ(r.symbolWidth | r.symbolHeight | r.bytesPerRow | r.rasterLines | r.rasterSize, 0);
    }
    DataBarRequest badMode = makeRequest(kTypeOmni, kZeros);
    badMode.outputMode = 1;
    EXPECT_EQ(runDataBarEngine(testEngine(), badMode), kEngineBadOutputMode);

    static char longData[3000];
    std::memset(longData, '1', sizeof longData - 1);
    DataBarRequest tooLong = makeRequest(kTypeExpanded, longData);
    tooLong.dataLength = 2436;
    EXPECT_EQ(runDataBarEngine(testEngine(), tooLong), kEngineDataLength);
}

TEST(DataBarEngine, SizingPassWritesNothingAndBothPassesAgree) {
    for (uint32_t type : {kTypeOmni, kTypeTruncated, kTypeStacked, kTypeStackedOmni}) {
        DataBarRequest r = makeRequest(type, "0950110153000", 2);
        std::vector<uint8_t> untouched(20000, 0xAB);
        r.raster = untouched.data();
        EXPECT_EQ(runDataBarEngine(testEngine(), r), kEngineSized);
        EXPECT_EQ(untouched, std::vector<uint8_t>(20000, 0xAB));
        const DataBarRequest sized = r;
        std::vector<uint8_t> raster;
        EXPECT_GE(runBothPasses(r, raster), 0);
        EXPECT_EQ(r.symbolWidth, sized.symbolWidth);
        EXPECT_EQ(r.symbolHeight, sized.symbolHeight);
        EXPECT_EQ(r.bytesPerRow, sized.bytesPerRow);
        EXPECT_EQ(r.rasterLines, sized.rasterLines);
        EXPECT_EQ(r.rasterSize, sized.rasterSize);
        EXPECT_EQ(r.bytesPerRow, (r.symbolWidth + 7) / 8);
        EXPECT_EQ(r.rasterSize, r.symbolHeight * (r.bytesPerRow + 8));
        // Exactly rasterLines lines of bytesPerRow bytes were written.
        EXPECT_EQ(testEngine().rasterOffset, static_cast<uint32_t>(r.rasterLines * r.bytesPerRow))
            << type;
    }
}

TEST(DataBarEngine, SegmentsPerRow) {
    struct Case {
        int32_t width, module, segments;
    };
    const Case cases[] = {{640, 3, 8}, {640, 8, 2}, {100, 3, 2}, {640, 1, 24}, {141, 3, 2}};
    for (const Case &c : cases)
        EXPECT_EQ(expandedSegmentsPerRow(c.width, c.module), c.segments)
            << c.width << "/" << c.module;
}

// Prints one row at the start of a symbol into a fresh raster.
std::vector<uint8_t> printOne(const ElementRow &row, int32_t module, int32_t barReduction,
                              int32_t &bytes) {
    DataBarRequest r = makeRequest(kTypeOmni, "", module);
    r.barReduction = barReduction;
    static std::vector<uint8_t> raster;
    raster.assign(4096, 0);
    r.raster = raster.data();
    r.rasterSize = 4096;
    r.outputMode = kOutputDraw;
    testEngine().rasterOffset = 0;
    testEngine().status = 0;
    testEngine().newSymbolPending = true;
    bytes = printElementRow(testEngine(), r, row);
    return raster;
}

TEST(DataBarRowPrinter, PixelsAndBytes) {
    const uint8_t widths[] = {1, 2, 3};
    ElementRow row = {};
    row.elementCount = 3;
    row.lightFirst = 1;
    row.lineCount = 1;
    row.widths = widths;
    int32_t bytes = 0;
    std::vector<uint8_t> raster = printOne(row, 2, 0, bytes);
    EXPECT_EQ(bytes, 2);
    EXPECT_EQ(raster[0], 0x3C);
    EXPECT_EQ(raster[1], 0x00);

    // Reversed: elements last to first, each keeping its colour.
    row.reversed = 1;
    raster = printOne(row, 1, 0, bytes);
    EXPECT_EQ(lineBits(raster.data(), bytes, 6, 0), "000110");

    // Guards and pads.
    row.reversed = 0;
    row.guards = 1;
    row.leftPad = 2;
    row.rightPad = 1;
    raster = printOne(row, 1, 0, bytes);
    EXPECT_EQ(lineBits(raster.data(), bytes, 13, 0), "0001011000100");
}

TEST(DataBarRowPrinter, BarReductionKeepsTheRowWidth) {
    const uint8_t widths[] = {2, 1, 2, 1};
    ElementRow row = {};
    row.elementCount = 4;
    row.lightFirst = 0;
    row.lineCount = 1;
    row.widths = widths;
    int32_t bytes = 0;
    const std::vector<uint8_t> raster = printOne(row, 3, 1, bytes);
    EXPECT_EQ(runLengths(lineBits(raster.data(), bytes, 18, 0)), (std::vector<int>{5, 4, 5, 4}));

    // With guards (an even row, light first): the dark guard loses a pixel too.
    row.lightFirst = 1;
    row.guards = 1;
    const std::vector<uint8_t> guarded = printOne(row, 3, 1, bytes);
    EXPECT_EQ(runLengths(lineBits(guarded.data(), bytes, 30, 0)),
              (std::vector<int>{4, 2, 7, 2, 7, 2, 4, 2}));
}

TEST(DataBarRowPrinter, UndercutLinesShowOnlyWhatTheLineAboveShares) {
    const uint8_t first[] = {2, 4, 2};   // 00111100
    const uint8_t second[] = {1, 4, 3};  // 01111000
    ElementRow a = {}, b = {};
    a.elementCount = b.elementCount = 3;
    a.lightFirst = b.lightFirst = 1;
    a.lineCount = b.lineCount = 3;
    a.widths = first;
    b.widths = second;
    DataBarRequest r = makeRequest(kTypeOmni, "", 1);
    r.undercutLines = 1;
    std::vector<uint8_t> raster(64, 0);
    r.raster = raster.data();
    r.rasterSize = 64;
    r.outputMode = kOutputDraw;
    testEngine().rasterOffset = 0;
    testEngine().status = 0;
    testEngine().newSymbolPending = true;
    printElementRow(testEngine(), r, a);
    printElementRow(testEngine(), r, b);
    const uint8_t expected[] = {0x00, 0x3C, 0x3C, 0x38, 0x78, 0x78};
    EXPECT_EQ(std::vector<uint8_t>(raster.begin(), raster.begin() + 6),
              std::vector<uint8_t>(expected, expected + 6));
    EXPECT_EQ(testEngine().rasterOffset, 6u);
}

TEST(DataBarRowPrinter, OverlongLineFailsWithoutWriting) {
    const uint8_t widths[] = {200, 200};
    ElementRow row = {};
    row.elementCount = 2;
    row.lineCount = 1;
    row.widths = widths;
    int32_t bytes = 0;
    const std::vector<uint8_t> raster = printOne(row, 141, 0, bytes);  // 56,400 pixels
    EXPECT_EQ(bytes, 0);
    EXPECT_EQ(testEngine().status, kEngineLineTooLong);
    EXPECT_EQ(testEngine().rasterOffset, 0u);
}

ElementRow guardedRow(const uint8_t *widths, int32_t count, bool lightFirst) {
    ElementRow row = {};
    row.elementCount = count;
    row.guards = 1;
    row.lightFirst = lightFirst ? 1 : 0;
    row.lineCount = 10;
    row.widths = widths;
    return row;
}

// The eight ways a row of these widths is printed: light or dark first,
// forward or reversed, padded on the left or on the right (variant 0 to 7).
ElementRow rowVariant(const std::vector<uint8_t> &widths, int32_t variant) {
    ElementRow row =
        guardedRow(widths.data(), static_cast<int32_t>(widths.size()), variant % 2 == 0);
    row.reversed = variant / 2 % 2;
    row.leftPad = variant / 4;
    row.rightPad = 1 - variant / 4;
    return row;
}

std::vector<int> separatorWidths(const ElementRow &row) {
    const DataBarRequest r = makeRequest(kTypeOmni, "", 1);
    const ElementRow &s = makeSeparatorRow(testEngine(), r, row);
    EXPECT_EQ(s.lightFirst, 1);
    EXPECT_EQ(s.guards, 0);
    EXPECT_EQ(rowBits(s).size(), rowBits(row).size());
    return std::vector<int>(s.widths, s.widths + s.elementCount);
}

TEST(DataBarSeparatorRow, LightEndsComplementAndFinderCores) {
    // Light 3, dark 1 first: light 4, dark 1, light 1, then the complement.
    const uint8_t plain[] = {3, 1, 2, 2, 1, 3};
    EXPECT_EQ(separatorWidths(guardedRow(plain, 6, true)), (std::vector<int>{4, 1, 1, 2, 2, 1, 5}));

    // A dark element reaching 5 modules first: one light element of the count.
    const uint8_t darkFirst[] = {3, 2, 2, 1, 1, 2};
    EXPECT_EQ(separatorWidths(guardedRow(darkFirst, 6, false)), (std::vector<int>{5, 2, 2, 1, 5}));

    // A finder core light 3, dark 8, light 2 under the complement of its row.
    const uint8_t finder[] = {1, 2, 3, 8, 2, 1, 1, 2, 2, 3};
    EXPECT_EQ(separatorWidths(guardedRow(finder, 10, true)),
              (std::vector<int>{5, 1, 1, 1, 8, 1, 2, 1, 2, 2, 5}));

    // Dark 9, light 1, dark 3 (a reversed finder): light 10, dark 1, light 2.
    const uint8_t reversedFinder[] = {2, 3, 9, 1, 3, 2, 3};
    EXPECT_EQ(separatorWidths(guardedRow(reversedFinder, 7, false)),
              (std::vector<int>{4, 3, 10, 1, 2, 2, 5}));

    // Light 5, dark 5, light 3: both light elements alternate, from dark.
    const uint8_t wide[] = {2, 3, 5, 5, 3, 3};
    EXPECT_EQ(separatorWidths(guardedRow(wide, 6, true)),
              (std::vector<int>{7, 1, 1, 1, 1, 1, 5, 1, 1, 1, 5}));
    // Dark 5, light 5, dark 3: the light one alternates; ends dark, then light 4.
    EXPECT_EQ(separatorWidths(guardedRow(wide, 6, false)),
              (std::vector<int>{4, 3, 5, 1, 1, 1, 1, 1, 3, 1, 4}));
}

// Plain rows draw their separators from the row's line: the same line as
// the element separator printed, in either direction and with pads.
TEST(DataBarSeparatorRow, LineFromTheRowMatchesTheElementSeparator) {
    const std::vector<uint8_t> rows[] = {
        {3, 1, 2, 2, 1, 3},          {3, 2, 2, 1, 1, 2},       {1, 2, 3, 8, 2, 1, 1, 2, 2, 3},
        {2, 3, 9, 1, 3, 2, 3},       {2, 3, 5, 5, 3, 3},       {1, 8, 4, 1, 1, 3, 1, 2, 5, 4, 1},
        {2, 1, 1, 3, 8, 2, 1, 1, 4}, {5, 1, 1, 1, 1, 1, 2, 4},
    };
    for (const std::vector<uint8_t> &widths : rows) {
        for (int32_t module : {1, 2, 3}) {
            for (int32_t variant = 0; variant < 8; ++variant) {
                const ElementRow row = rowVariant(widths, variant);
                DataBarRequest r = makeRequest(kTypeOmni, "", module);
                ASSERT_TRUE(plainRows(r));
                const int32_t bytes = buildPlainRowLine(testEngine(), r, row);
                const std::vector<uint8_t> rowLine(testEngine().lineBuffer,
                                                   testEngine().lineBuffer + bytes);
                std::vector<uint8_t> fromRow(static_cast<size_t>(bytes));
                ASSERT_TRUE(separatorLineFromRow(r, row, rowLine.data(), bytes, fromRow.data()));
                const int32_t separatorBytes =
                    printElementRow(testEngine(), r, makeSeparatorRow(testEngine(), r, row));
                ASSERT_EQ(separatorBytes, bytes);
                EXPECT_EQ(fromRow, std::vector<uint8_t>(testEngine().lineBuffer,
                                                        testEngine().lineBuffer + bytes))
                    << "row " << rowBits(row) << " module " << module << " variant " << variant;
            }
        }
    }
}

// Rows drawn from module strings: the same lines as their widths printed,
// and as their element separators printed, in either direction, with pads,
// in one word or several.
TEST(DataBarSeparatorRow, ModuleStringsMatchTheLinesPrinted) {
    std::vector<uint8_t> longRow;
    for (int32_t k = 0; k < 8; ++k)
        longRow.insert(longRow.end(), {1, 8, 4, 1, 1, 3, 1, 2, 5, 4, 1});
    const std::vector<uint8_t> rows[] = {
        {3, 1, 2, 2, 1, 3},
        {3, 2, 2, 1, 1, 2},
        {1, 2, 3, 8, 2, 1, 1, 2, 2, 3},
        {2, 3, 9, 1, 3, 2, 3},
        {2, 3, 5, 5, 3, 3},
        {1, 8, 4, 1, 1, 3, 1, 2, 5, 4, 1},
        {2, 1, 1, 3, 8, 2, 1, 1, 4},
        {5, 1, 1, 1, 1, 1, 2, 4},
        {70, 3, 2, 2, 9, 1, 3, 1},
        longRow,
        // 17 to 24 elements in one word: cores looked for a word of widths at
        // a time, some made of character elements, some running into the next.
        {1, 1, 3, 1, 1, 2, 1, 1, 2, 3, 8, 2, 1, 1, 1, 2, 1, 1, 3, 1, 1},
        {2, 1, 2, 1, 2, 6, 1, 1, 1, 5, 7, 1, 1, 1, 1, 2, 2, 1, 2, 1, 1},
        {1, 1, 1, 1, 1, 1, 1, 1, 3, 9, 1, 1, 1, 1, 1, 1, 2, 1},
        {1, 1, 2, 1, 1, 1, 2, 1, 1, 2, 1, 1, 1, 2, 1, 1, 3, 5, 5, 1, 1, 2, 1, 1},
    };
    for (const std::vector<uint8_t> &widths : rows) {
        for (int32_t module : {1, 2, 3, 8}) {
            for (int32_t variant = 0; variant < 8; ++variant) {
                const ElementRow row = rowVariant(widths, variant);
                DataBarRequest r = makeRequest(kTypeOmni, "", module);
                const int32_t bytes = buildPlainRowLine(testEngine(), r, row);
                const std::vector<uint8_t> printed(testEngine().lineBuffer,
                                                   testEngine().lineBuffer + bytes);
                ModuleString modules, separator;
                ASSERT_TRUE(rowModules(row, modules));
                const bool separated = separatorModules(row, modules, separator);
                if (row.reversed) {
                    mirrorModules(modules);
                    mirrorModules(separator);
                }
                std::vector<uint8_t> line(static_cast<size_t>(bytes + kWidenSlack));
                ASSERT_EQ(widenModules(modules, row.leftPad, row.rightPad, module, line.data()),
                          bytes);
                EXPECT_EQ(std::vector<uint8_t>(line.begin(), line.begin() + bytes), printed)
                    << "row " << rowBits(row) << " module " << module << " variant " << variant;
                std::vector<uint8_t> fromRow(static_cast<size_t>(bytes));
                ASSERT_EQ(separated,
                          separatorLineFromRow(r, row, printed.data(), bytes, fromRow.data()));
                if (!separated) continue;
                printElementRow(testEngine(), r, makeSeparatorRow(testEngine(), r, row));
                widenModules(separator, row.leftPad, row.rightPad, module, line.data());
                EXPECT_EQ(
                    std::vector<uint8_t>(line.begin(), line.begin() + bytes),
                    std::vector<uint8_t>(testEngine().lineBuffer, testEngine().lineBuffer + bytes))
                    << "separator of " << rowBits(row) << " module " << module << " variant "
                    << variant;
            }
        }
    }
}

// The pattern between rows built directly: the line of its widths printed.
TEST(DataBarRowPrinter, AlternatingLineMatchesItsWidthsPrinted) {
    struct Case {
        int32_t before, alternating, after;
    };
    const Case cases[] = {{5, 41, 4}, {5, 45, 5}, {5, 1, 4}, {4, 0, 4}};
    for (const Case &c : cases) {
        for (int32_t module : {1, 2, 3, 8, 9}) {
            std::vector<uint8_t> widths(1, static_cast<uint8_t>(c.before));
            widths.insert(widths.end(), static_cast<size_t>(c.alternating), 1);
            widths.push_back(static_cast<uint8_t>(c.after));
            ElementRow row = {};
            row.elementCount = static_cast<int32_t>(widths.size());
            row.lightFirst = 1;
            row.widths = widths.data();
            DataBarRequest r = makeRequest(kTypeOmni, "", module);
            const int32_t bytes =
                buildAlternatingLine(testEngine(), r, c.before, c.alternating, c.after);
            const std::vector<uint8_t> direct(testEngine().lineBuffer,
                                              testEngine().lineBuffer + bytes);
            std::vector<uint8_t> expected;
            std::string bits = std::string(static_cast<size_t>(c.before * module), '0');
            for (int32_t x = 0; x < c.alternating; ++x)
                bits += std::string(static_cast<size_t>(module), x % 2 == 0 ? '1' : '0');
            bits += std::string(static_cast<size_t>(c.after * module), '0');
            EXPECT_EQ(lineBits(direct.data(), bytes, static_cast<int32_t>(bits.size()), 0), bits)
                << c.alternating << " modules of " << module;
            EXPECT_EQ(bytes, static_cast<int32_t>((bits.size() + 7) / 8));
            if (c.alternating % 2 == 1) {  // the widths end light: the same row
                EXPECT_EQ(printElementRow(testEngine(), r, row), bytes);
                EXPECT_EQ(
                    std::vector<uint8_t>(testEngine().lineBuffer, testEngine().lineBuffer + bytes),
                    direct);
            }
        }
    }
}

}  // namespace
}  // namespace barsize::databar
