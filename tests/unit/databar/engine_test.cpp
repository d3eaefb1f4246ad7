// The symbol engine: dispatch, size record, row printer and separator rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "databar/engine.h"
#include "databar/module_string.h"
#include "databar/row_printer.h"
#include "unit/databar/databar_test_util.h"
#include "unit/databar/separator_oracle.h"

namespace barsize::databar {
namespace {

const char kZeros[] = "0000000000000";

TEST(DataBarEngine, RejectsUnknownTypesModulesAndOverlongData) {
    for (uint32_t type : {0u, 7u, 0xFFFFFFFFu}) {
        DataBarRequest r = makeRequest(type, kZeros);
        r.symbolWidth = r.symbolHeight = r.bytesPerRow = r.rasterLines = r.rasterSize = 99;
        EXPECT_EQ(runDataBarEngine(testEngine(), r), Status::StackedType) << type;
        EXPECT_EQ(r.symbolWidth | r.symbolHeight | r.bytesPerRow | r.rasterLines | r.rasterSize, 0);
    }
    // Rows are widened from their modules: 1 to kMaxModuleDots dots each.
    for (int32_t module : {0, -1, kMaxModuleDots + 1}) {
        DataBarRequest r = makeRequest(kTypeOmni, kZeros, module);
        EXPECT_EQ(runDataBarEngine(testEngine(), r), Status::StackedLine) << module;
    }

    static char longData[3000];
    std::memset(longData, '1', sizeof longData - 1);
    DataBarRequest tooLong = makeRequest(kTypeExpanded, longData);
    tooLong.dataLength = 2436;
    EXPECT_EQ(runDataBarEngine(testEngine(), tooLong), Status::StackedLength);
}

TEST(DataBarEngine, SizingPassWritesNothingAndBothPassesAgree) {
    for (uint32_t type : {kTypeOmni, kTypeTruncated, kTypeStacked, kTypeStackedOmni}) {
        DataBarRequest r = makeRequest(type, "0950110153000", 2);
        EXPECT_EQ(runDataBarEngine(testEngine(), r), Status::Ok);
        EXPECT_EQ(testEngine().rasterOffset, 0u);
        const DataBarRequest sized = r;
        std::vector<uint8_t> raster;
        EXPECT_EQ(runBothPasses(r, raster), Status::Ok);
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

// Draws one row (and its separators, as asked) into a fresh raster; the
// lines drawn as text, one a line of the row and of each separator.
struct DrawnRow {
    Status status;
    std::vector<std::string> lines;
};

DrawnRow drawOne(ElementRow row, int32_t module, bool separators = false) {
    DataBarRequest r = makeRequest(kTypeOmni, "", module);
    static std::vector<uint8_t> raster;
    raster.assign(16384, 0);
    r.raster = raster.data();
    r.rasterSize = static_cast<int32_t>(raster.size());
    r.separatorHeight = 1;
    row.lineCount = 1;
    testEngine().rasterOffset = 0;
    DrawnRow drawn = {drawElementRow(testEngine(), r, row, separators, separators), {}};
    const int32_t lines = separators ? 3 : 1;
    const uint32_t bytes = testEngine().rasterOffset / lines;
    if (testEngine().rasterOffset % lines != 0) return drawn;
    for (int32_t y = 0; y < lines; ++y)
        drawn.lines.push_back(
            lineBits(raster.data(), static_cast<int32_t>(bytes), static_cast<int32_t>(bytes * 8), y));
    return drawn;
}

TEST(DataBarRowPrinter, PixelsAndBytes) {
    const uint8_t widths[] = {1, 2, 3};
    ElementRow row = {};
    row.elementCount = 3;
    row.lightFirst = 1;
    row.widths = widths;
    EXPECT_EQ(drawOne(row, 2).lines, (std::vector<std::string>{"0011110000000000"}));

    // Reversed: elements last to first, each keeping its colour.
    row.reversed = 1;
    EXPECT_EQ(drawOne(row, 1).lines, (std::vector<std::string>{"00011000"}));

    // Guards and pads.
    row.reversed = 0;
    row.guards = 1;
    row.leftPad = 2;
    row.rightPad = 1;
    EXPECT_EQ(drawOne(row, 1).lines, (std::vector<std::string>{"0001011000100000"}));
}

// A word of modules printed line after line: every line the modules dot by
// dot, for every module width and line count around the lines written one
// by one before the rest are copied; past the lines at most the rest of
// the last line's last word, clear.
TEST(DataBarRowPrinter, WordLinesAreTheModulesDotByDot) {
    for (int32_t module = 1; module <= kMaxModuleDots; ++module) {
        for (int32_t width : {50, 58, 64}) {
            const uint64_t kept = width == 64 ? ~uint64_t{0} : ~(~uint64_t{0} >> width);
            const uint64_t modules = 0xB38F0F5A5C3E71C7ull & kept;
            const int32_t bytes = (width * module + 7) / 8;
            for (int64_t count : {0, 1, 2, 7, 8, 9, 16, 33, 34, 35, 66, 69}) {
                std::vector<uint8_t> raster(static_cast<size_t>(count * bytes + 64), 0xEE);
                printWordLines(modules, module, bytes, count, raster.data());
                for (int64_t line = 0; line < count; ++line)
                    for (int32_t x = 0; x < 8 * bytes; ++x) {
                        const int32_t m = x / module;
                        const int bit = m < 64 ? static_cast<int>(modules >> (63 - m) & 1) : 0;
                        const uint8_t byte = raster[static_cast<size_t>(line * bytes + x / 8)];
                        ASSERT_EQ(byte >> (7 - x % 8) & 1, bit)
                            << "module " << module << ", line " << line << ", dot " << x;
                    }
                // The last line's last word runs past it, clear.
                const size_t end = static_cast<size_t>(count * bytes);
                const size_t spill = count > 0 ? static_cast<size_t>(7 - (bytes + 7) % 8) : 0;
                for (size_t k = end; k < raster.size(); ++k)
                    ASSERT_TRUE(raster[k] == 0xEE || (k < end + spill && raster[k] == 0))
                        << module << " " << k;
            }
        }
    }
}

TEST(DataBarRowPrinter, OverlongRowFailsWithoutWriting) {
    const uint8_t widths[] = {200, 200, 200, 200};  // 800 modules
    ElementRow row = {};
    row.elementCount = 4;
    row.widths = widths;
    const DrawnRow drawn = drawOne(row, 1);
    EXPECT_EQ(drawn.status, Status::StackedLine);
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

// The separator the row printer draws under a row, as element widths.
std::vector<int> separatorWidths(const ElementRow &row) {
    ModuleString modules, separator;
    EXPECT_TRUE(rowModules(row, modules));
    EXPECT_TRUE(separatorModules(row, modules, separator));
    std::string bits;
    for (int32_t c = 0; c < separator.modules; ++c)
        bits += (separator.words[c >> 6] >> (63 - (c & 63)) & 1) != 0 ? '1' : '0';
    EXPECT_EQ(bits.size(), rowBits(row).size());
    EXPECT_EQ(bits[0], '0');
    // The oracle the row printer is held to gives the same widths.
    EXPECT_EQ(runLengths(bits), separatorWidthsOracle(row));
    return runLengths(bits);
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
                const std::string line = rowLineOracle(row, module);
                const std::string label = "row " + rowBits(row) + " module " +
                                          std::to_string(module) + " variant " +
                                          std::to_string(variant);
                DrawnRow drawn = drawOne(row, module, true);
                ModuleString modules, separator;
                ASSERT_TRUE(rowModules(row, modules));
                if (!separatorModules(row, modules, separator)) {
                    // Rows unlike a symbol's have no separator: refused whole.
                    EXPECT_EQ(drawn.status, Status::StackedLine) << label;
                    drawn = drawOne(row, module, false);
                    ASSERT_EQ(drawn.status, Status::Ok) << label;
                    EXPECT_EQ(drawn.lines[0].substr(0, line.size()), line) << label;
                    continue;
                }
                ASSERT_EQ(drawn.status, Status::Ok) << label;
                ASSERT_EQ(drawn.lines.size(), 3u) << label;
                EXPECT_EQ(drawn.lines[1].substr(0, line.size()), line) << label;
                EXPECT_EQ(drawn.lines[0].substr(0, line.size()), separatorLineOracle(row, module))
                    << "separator of " << label;
                EXPECT_EQ(drawn.lines[2], drawn.lines[0]) << label;
                // Past the line: light.
                EXPECT_EQ(drawn.lines[1].find('1', line.size()), std::string::npos) << label;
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
        for (int32_t module : {1, 2, 3, 8}) {
            DataBarRequest r = makeRequest(kTypeOmni, "", module);
            const int32_t bytes =
                buildAlternatingLine(testEngine(), r, c.before, c.alternating, c.after);
            const std::vector<uint8_t> direct(testEngine().lineBuffer,
                                              testEngine().lineBuffer + bytes);
            std::string bits = std::string(static_cast<size_t>(c.before * module), '0');
            for (int32_t x = 0; x < c.alternating; ++x)
                bits += std::string(static_cast<size_t>(module), x % 2 == 0 ? '1' : '0');
            bits += std::string(static_cast<size_t>(c.after * module), '0');
            EXPECT_EQ(lineBits(direct.data(), bytes, static_cast<int32_t>(bits.size()), 0), bits)
                << c.alternating << " modules of " << module;
            EXPECT_EQ(bytes, static_cast<int32_t>((bits.size() + 7) / 8));
        }
    }
}

}  // namespace
}  // namespace barsize::databar
