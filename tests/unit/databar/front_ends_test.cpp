// The front ends through the exports: statuses, parameter rules, results.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "barsize.h"
#include "interface/workspaces.h"

namespace barsize::databar {
namespace {

int32_t linear(const std::string &data, int32_t code, int32_t module = 3, int32_t length = -1) {
    return getBarCodeWidth(data.data(), length < 0 ? static_cast<int32_t>(data.size()) : length,
                           code, module, 0, 0, 0);
}

// Each case gives the data, the symbology code and the length to pass (-1 means the string's own
// size), with the expected return: either an error status or a width in dots. At module 3 a
// 96-module symbol is 288 dots wide.
TEST(DataBarLinearFrontEnd, Statuses) {
    struct Case {
        std::string data;
        int32_t code, length, expected;
    };
    // Limited with 13 characters but a passed length of 12 fails on length, so the passed length
    // is what gets judged and not the string. For Omni, a length of 0x1000D has low 16 bits of 13,
    // so it is accepted as 13.
    const Case cases[] = {
        {"095011015300", BARSIZE_DATABAR_OMNI, -1, BARSIZE_E_DATABAR_LENGTH},
        {"09501101530003", BARSIZE_DATABAR_TRUNCATED, -1, BARSIZE_E_DATABAR_LENGTH},
        {"09501101530A0", BARSIZE_DATABAR_OMNI, -1, BARSIZE_E_DATABAR_DIGITS},
        {"0950110153000", BARSIZE_DATABAR_LIMITED, 12, BARSIZE_E_DATABAR_LENGTH},
        {"095011015300A", BARSIZE_DATABAR_LIMITED, -1, BARSIZE_E_DATABAR_DIGITS},
        {"", BARSIZE_DATABAR_EXPANDED, -1, BARSIZE_E_DATABAR_FAILED},
        {"(01)0950110153000*", BARSIZE_DATABAR_EXPANDED, 0x10000, BARSIZE_E_DATABAR_FAILED},
        {"(01)#", BARSIZE_DATABAR_EXPANDED, -1, BARSIZE_E_DATABAR_ELEMENT_STRING},
        {"{x", BARSIZE_DATABAR_EXPANDED, -1, BARSIZE_E_DATABAR_ELEMENT_STRING},
        // Omni and truncated: the length's low 16 bits count.
        {"0950110153000", BARSIZE_DATABAR_OMNI, 0x1000D, 288},
        {"0950110153000", BARSIZE_DATABAR_TRUNCATED, -1, 288},
    };
    // The data and code are streamed with each failure, so a bad row in the table can be
    // identified.
    for (const Case &c : cases)
        EXPECT_EQ(linear(c.data, c.code, 3, c.length), c.expected) << c.data << " " << c.code;
}

// Expanded data longer than 255 bytes would be cut: it is refused instead,
// judged on the full length.
TEST(DataBarLinearFrontEnd, RefusesExpandedDataItCannotHold) {
    // Three hundred bytes, so every length under test is backed by real data.
    const std::string data(300, '1');
    // 256 is one byte over the 255 that can be held.
    EXPECT_EQ(linear(data, BARSIZE_DATABAR_EXPANDED, 3, 256), BARSIZE_E_DATABAR_TOO_LONG);
    // The low 16 bits of 0x10001 would give 1, so this refusal shows that Expanded judges all 32
    // bits of the length.
    EXPECT_EQ(linear(data, BARSIZE_DATABAR_EXPANDED, 3, 0x10001), BARSIZE_E_DATABAR_TOO_LONG);
    // Only the size refusal is ruled out here; the call may still fail for another reason.
    EXPECT_NE(linear(data, BARSIZE_DATABAR_EXPANDED, 3, 255), BARSIZE_E_DATABAR_TOO_LONG);
}

// Widths are 96 modules times the module width. Module widths 9, 0 and -1 give the same result as
// module 3, and 65537 behaves as 1. The row height is the smallest whole number of modules
// reaching 162 dots, but never less than 33 modules. For example, at module 4 that is 41 × 4 =
// 164, while at module 8 it is 21 modules, raised to 33 × 8 = 264.
TEST(DataBarLinearFrontEnd, ModuleWidthAndRowHeight) {
    struct Case {
        int32_t module, width, height;
    };
    const Case cases[] = {
        {1, 96, 162},  {3, 288, 162}, {4, 384, 164},  {8, 768, 264},  // 21 modules, raised to 33
        {9, 288, 162}, {0, 288, 162}, {-1, 288, 162}, {65537, 96, 162}};
    for (const Case &c : cases) {
        EXPECT_EQ(linear("0950110153000", BARSIZE_DATABAR_OMNI, c.module), c.width) << c.module;
        // The height is read from the library's shared DataBar workspace, so it reflects the call
        // just made.
        EXPECT_EQ(api::dataBarWorkspace().request.symbolHeight, c.height) << c.module;
    }
    // Printing details of linear codes do not change DataBar widths.
    for (int32_t hri : {0, 1, 2, 3, 99})
        for (int32_t measure : {0, 1, 2, -5})
            EXPECT_EQ(getBarCodeWidth("0950110153000", 13, BARSIZE_DATABAR_TRUNCATED, 2, hri, hri,
                                      measure),
                      192);
}

// Holds the return code together with every output that the 2D export can write.
struct Stacked {
    int32_t result;
    int16_t width, height, status;
    SymbolImage image;
};

// Width, height and image width are preset to 77 so that a test can tell whether the export wrote
// them. The length defaults to the string's size, as in linear().
Stacked stacked(const std::string &data, int32_t subtype, uint16_t module = 3,
                uint16_t rowWidthLimit = 0, int32_t length = -1) {
    Stacked s = {};
    s.width = s.height = 77;
    s.image.width = 77;
    const StackedParams params = {module, rowWidthLimit};
    s.result = getBarCodeWidth2D(
        data.data(), length < 0 ? static_cast<int32_t>(data.size()) : length,
        BARSIZE_DATABAR_STACKED_2D, subtype, &params, &s.width, &s.height, &s.status, &s.image);
    return s;
}

// On a refusal the return is -1, the status field carries the specific error, the preset outputs
// remain 77 and no pixels are handed back. Subtype 74 is refused as unsupported rather than as bad
// data.
TEST(DataBarStackedFrontEnd, RefusalsLeaveTheResultsAlone) {
    struct Case {
        std::string data;
        int32_t subtype, length, result, status;
    };
    const Case cases[] = {
        {"095011015300", BARSIZE_SUB_STACKED, -1, -1, BARSIZE_E_STACKED_DATA},
        {"0950110153000", BARSIZE_SUB_STACKED_OMNI, 0x10000, -1, BARSIZE_E_STACKED_DATA},
        {"09501101530A0", BARSIZE_SUB_STACKED_OMNI, -1, -1, BARSIZE_E_STACKED_DATA},
        {"(01)#", BARSIZE_SUB_EXPANDED_STACKED, -1, -1, BARSIZE_E_STACKED_DATA},
        {"0950110153000", 74, -1, -1, BARSIZE_E_2D_UNSUPPORTED},
    };
    for (const Case &c : cases) {
        const Stacked s = stacked(c.data, c.subtype, 3, 0, c.length);
        EXPECT_EQ(s.result, c.result) << c.data;
        EXPECT_EQ(s.status, c.status) << c.data;
        EXPECT_EQ(s.width, 77);
        EXPECT_EQ(s.height, 77);
        EXPECT_EQ(s.image.width, 77);
        EXPECT_EQ(s.image.pixels, nullptr);
    }
}

// Stacked is 50 modules wide, and its lines are 33 per module. Stacked Omnidirectional is 69 lines
// per module. Module 9 falls back to 3 (150 wide, 207 lines), as in the linear test.
TEST(DataBarStackedFrontEnd, ResultRecord) {
    struct Case {
        int32_t subtype;
        uint16_t module;
        int width, lines;
    };
    const Case cases[] = {{BARSIZE_SUB_STACKED, 3, 150, 99},
                          {BARSIZE_SUB_STACKED, 1, 50, 33},
                          {BARSIZE_SUB_STACKED_OMNI, 3, 150, 207},
                          {BARSIZE_SUB_STACKED_OMNI, 8, 400, 552},
                          {BARSIZE_SUB_STACKED_OMNI, 9, 150, 207}};
    for (const Case &c : cases) {
        const Stacked s = stacked("0950110153000", c.subtype, c.module);
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(s.status, 0);
        EXPECT_EQ(s.width, c.width);
        // The reported height adds the 8 extra rows above and the 8 below to the symbol's lines.
        EXPECT_EQ(s.height, c.lines + 16);
        EXPECT_EQ(s.image.width, c.width);
        EXPECT_EQ(s.image.height, c.lines);
        EXPECT_EQ(s.image.rowCount, c.lines);
        // Rows are rounded up to whole bytes; for example, 150 dots need 19 bytes.
        EXPECT_EQ(s.image.bytesPerRow, (c.width + 7) / 8);
        EXPECT_EQ(s.image.scaleX, 1);
        EXPECT_EQ(s.image.scaleY, 1);
        EXPECT_EQ(s.image.extraTopRows, 8);
        EXPECT_EQ(s.image.extraBottomRows, 8);
        EXPECT_EQ(s.image.extraWidth, 0);
        EXPECT_EQ(s.image.reserved, 0);
        // When no block is requested, pixels points straight at the shared workspace raster.
        EXPECT_EQ(s.image.pixels, api::dataBarWorkspace().raster);
        // The GS1 shortcuts must agree with the full 2D export for the same subtype and module.
        EXPECT_EQ(getGS1Width("0950110153000", 13, c.subtype, c.module, 0), c.width);
        EXPECT_EQ(getGS1Height("0950110153000", 13, c.subtype, c.module, 0), c.lines + 16);
    }
}

// Trailing characters beyond the first 13 are ignored, letters included: both the leading 13 × 99
// raster bytes and the width come out the same.
TEST(DataBarStackedFrontEnd, OnlyTheFirstThirteenDigitsCount) {
    const Stacked thirteen = stacked("0950110153000", BARSIZE_SUB_STACKED);
    // Copied now, because the next call draws into the same workspace raster.
    const std::vector<uint8_t> first(api::dataBarWorkspace().raster,
                                     api::dataBarWorkspace().raster + 13 * 99);
    const Stacked twenty = stacked("0950110153000ABC4567", BARSIZE_SUB_STACKED);
    ASSERT_EQ(twenty.result, 0);
    EXPECT_EQ(std::vector<uint8_t>(api::dataBarWorkspace().raster,
                                   api::dataBarWorkspace().raster + 13 * 99),
              first);
    EXPECT_EQ(twenty.width, thirteen.width);
}

TEST(DataBarStackedFrontEnd, RowWidthLimit) {
    struct Case {
        uint16_t limit;
        int32_t printable;
    };
    // A limit of 0 gives 141, limits above 640 are held to 640, and limits in between are passed
    // unchanged.
    const Case cases[] = {{0, 141}, {1000, 640}, {300, 300}, {640, 640}, {0xFFFF, 640}};
    for (const Case &c : cases) {
        stacked("0950110153000", BARSIZE_SUB_STACKED, 3, c.limit);
        EXPECT_EQ(api::dataBarWorkspace().request.printableWidth, c.printable) << c.limit;
    }
}

// Passing the address of a block pointer in image.pixels asks the export to allocate a block. The
// block holds bytesPerRow × rowCount bytes matching the pixels that the call leaves in
// image.pixels. The caller must release it with barsizeBlockFree.
TEST(DataBarStackedFrontEnd, HandsOverACopyOfTheRaster) {
    void *block = nullptr;
    const StackedParams params = {2, 0};
    int16_t w = 0, h = 0, status = 0;
    SymbolImage image = {};
    image.pixels = &block;
    ASSERT_EQ(get2DBarCodeWidth("4006381333931", 13, BARSIZE_DATABAR_STACKED_2D,
                                BARSIZE_SUB_STACKED_OMNI, &params, &w, &h, &status, &image),
              0);
    ASSERT_NE(block, nullptr);
    const size_t size = static_cast<size_t>(image.bytesPerRow) * image.rowCount;
    EXPECT_EQ(barsizeBlockSize(block), size);
    EXPECT_EQ(std::memcmp(barsizeBlockBytes(block), image.pixels, size), 0);
    barsizeBlockFree(block);
}

}  // namespace
}  // namespace barsize::databar

namespace barsize::databar {
namespace {

// The static job is reset on every call and returned by value. The module width also serves as the
// separator height, and both rows get the same height. The job stores the 13-digit item, and
// storing it is expected to fit.
DataBarJob itemJob(uint32_t symbolType, int32_t moduleDots, int32_t rowHeight) {
    static DataBarJob job;
    job = DataBarJob{};
    job.symbolType = symbolType;
    job.moduleDots = job.separatorHeight = moduleDots;
    job.rowHeight = job.secondRowHeight = rowHeight;
    job.printableWidth = 640;
    job.dataCapacity = 255;
    EXPECT_TRUE(storeData(job, "0950110153000", 13));
    return job;
}

// The driver on the library's own workspace, whose raster the exports report.
Status runPasses(const DataBarJob &job) {
    DataBarWorkspace &ws = api::dataBarWorkspace();
    // Drawing goes into the same raster that the exports report, so the tests can check it for
    // changes.
    return runDataBarPasses(job, ws.engine, ws.request, ws.raster);
}

TEST(DataBarDriver, RefusesARasterItCannotHoldAndDrawsNothing) {
    // Drawing a 96-dot symbol first gives the raster known contents to compare against.
    ASSERT_EQ(linear("0950110153000", BARSIZE_DATABAR_OMNI, 1), 96);
    const std::vector<uint8_t> before(api::dataBarWorkspace().raster,
                                      api::dataBarWorkspace().raster + 1000);
    // 96 + 8 bytes x 4,000 lines
    EXPECT_EQ(runPasses(itemJob(kTypeOmni, 8, 500)), Status::StackedRaster);
    EXPECT_EQ(
        std::vector<uint8_t>(api::dataBarWorkspace().raster, api::dataBarWorkspace().raster + 1000),
        before);
    // An empty symbol: rows and separator of no lines.
    DataBarJob empty = itemJob(kTypeStacked, 1, 0);
    empty.separatorHeight = 0;
    // A symbol with zero lines is refused with the same raster status as one that is too large.
    EXPECT_EQ(runPasses(empty), Status::StackedRaster);
    // Row height 33 at module 8 fits, so the refusals above come from size alone and not from the
    // job.
    EXPECT_EQ(runPasses(itemJob(kTypeOmni, 8, 33)), Status::Ok);
}

// The capacity is 5, so exactly 5 bytes fit and are stored followed by a zero terminator. Six
// bytes are refused, and the refusal also clears anything stored earlier, leaving length 0 and an
// empty string. Empty data is refused too.
TEST(DataBarDriver, StoreDataKeepsOnlyWhatFits) {
    DataBarJob job = {};
    job.dataCapacity = 5;
    EXPECT_TRUE(storeData(job, "12345", 5));
    EXPECT_EQ(std::string(job.dataStore), "12345");
    EXPECT_FALSE(storeData(job, "123456", 6));
    EXPECT_EQ(job.dataLength, 0);
    EXPECT_EQ(job.dataStore[0], 0);
    EXPECT_TRUE(storeData(job, "12", 2));
    EXPECT_FALSE(storeData(job, "", 0));
    EXPECT_EQ(job.dataLength, 0);
}

}  // namespace
}  // namespace barsize::databar
