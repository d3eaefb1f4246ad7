// The entry: parameters, geometry, raster hand-over and the statuses for
// data a symbol cannot hold.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "interface/workspaces.h"
#include "qr_test_support.h"

namespace barsize::test {
namespace {

TEST(QrEntry, GeometryOfA21ModuleSymbol) {
    // Model 50 and level 48 normalise to Model 2 and level 0 (see ParameterNormalisation). The
    // reported height of 32 is the 21 symbol rows plus 7 extra top and 4 extra bottom rows.
    const QrRun run = encodeQr("12345", 50, 48, 1);
    ASSERT_EQ(run.result, 0);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.width, 21);
    EXPECT_EQ(run.height, 32);
    const SymbolImage &im = run.image;
    EXPECT_EQ(im.width, 21);
    EXPECT_EQ(im.height, 21);
    // The stride is 80 bytes whatever the width, so 21 modules use only the first three bytes of a
    // row.
    EXPECT_EQ(im.bytesPerRow, 80);
    EXPECT_EQ(im.rowCount, 21);
    EXPECT_EQ(im.scaleX, 1);
    EXPECT_EQ(im.scaleY, 1);
    EXPECT_EQ(im.extraTopRows, 7);
    EXPECT_EQ(im.extraBottomRows, 4);
    EXPECT_EQ(im.extraWidth, 0);
    EXPECT_EQ(im.reserved, 0);
    // Three bytes per row, the last with its three low bits 0.
    for (int r = 0; r < 21; ++r)
        EXPECT_EQ(static_cast<const uint8_t *>(im.pixels)[r * 80 + 2] & 0x07, 0) << r;
}

// Models 1 and 49 give Model 1, while 0, 2 and 51 give Model 2. Levels 48 to 51 map to 0 to 3, and
// 4 or 52 fall back to 0. Module size 0 acts as 1, and sizes from 17 upward stop at 16: 16 × 21 =
// 336, with height always width plus 11.
TEST(QrEntry, ParameterNormalisation) {
    struct Case {
        uint16_t model, moduleSize, level;
        qrcode::QrModel expectedModel;
        int expectedLevel;
        int16_t width, height;
    };
    const Case cases[] = {
        {49, 1, 48, qrcode::Model1, 0, 21, 32},   {1, 1, 0, qrcode::Model1, 0, 21, 32},
        {51, 1, 0, qrcode::Model2, 0, 21, 32},    {0, 1, 0, qrcode::Model2, 0, 21, 32},
        {2, 0, 0, qrcode::Model2, 0, 21, 32},     {2, 17, 0, qrcode::Model2, 0, 336, 347},
        {2, 300, 0, qrcode::Model2, 0, 336, 347}, {2, 4, 0, qrcode::Model2, 0, 84, 95},
        {2, 1, 52, qrcode::Model2, 0, 21, 32},    {2, 1, 4, qrcode::Model2, 0, 21, 32},
        {2, 1, 51, qrcode::Model2, 3, 21, 32},    {2, 1, 49, qrcode::Model2, 1, 21, 32},
        {2, 1, 2, qrcode::Model2, 2, 21, 32},
    };
    for (const Case &c : cases) {
        const QrRun run = encodeQr("12345", c.model, c.level, c.moduleSize);
        ASSERT_EQ(run.result, 0);
        EXPECT_EQ(api::qrWorkspace().model, c.expectedModel) << c.model;
        EXPECT_EQ(api::qrWorkspace().level, c.expectedLevel) << c.level;
        EXPECT_EQ(run.width, c.width) << c.moduleSize;
        EXPECT_EQ(run.height, c.height) << c.moduleSize;
    }
    // Model 51 draws exactly what model 50 draws.
    const QrRun a = encodeQr("HELLO 51", 50, 1);
    // 80 × 21 bytes cover every stride-wide row of the raster.
    const std::string first(static_cast<const char *>(a.image.pixels), 80 * 21);
    const QrRun b = encodeQr("HELLO 51", 51, 1);
    EXPECT_EQ(std::string(static_cast<const char *>(b.image.pixels), 80 * 21), first);
}

TEST(QrEntry, LengthsAndTheLargestSymbols) {
    struct Case {
        size_t bytes;    // buffer size, all digits
        int32_t length;  // length argument
        int16_t status;
        int version;
    };
    // The length argument wraps at 65,536: 70,000 acts as 4,464 digits, 65,536 + 7,090 acts as
    // 7,090 (too long), and 65,536 acts as 0 (no data).
    const Case cases[] = {
        {7089, 7089, BARSIZE_OK, 40},
        {3000, 3000, BARSIZE_OK, 25},
        {70000, 70000, BARSIZE_OK, 0},  // 70,000 - 65,536 = 4,464 digits
        {7090, 7090, BARSIZE_E_QR_TOO_LONG, 0},
        {65536 + 7090, 65536 + 7090, BARSIZE_E_QR_TOO_LONG, 0},
        {1, 0, BARSIZE_E_QR_NO_DATA, 0},
        {65536, 65536, BARSIZE_E_QR_NO_DATA, 0},
    };
    for (const Case &c : cases) {
        const std::string data(c.bytes, '8');
        const QrParams params = {2, 1, 0};
        // Sentinel values show that a failing call leaves every output untouched.
        int16_t w = 111, h = 222, status = 333;
        SymbolImage image{};
        image.width = 999;
        const int32_t result = getBarCodeWidth2D(data.data(), c.length, BARSIZE_QRCODE, 0, &params,
                                                 &w, &h, &status, &image);
        EXPECT_EQ(status, c.status) << c.length;
        if (c.status != BARSIZE_OK) {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(w, 111);
            EXPECT_EQ(h, 222);
            EXPECT_EQ(image.width, 999);
            continue;
        }
        EXPECT_EQ(result, 0);
        if (c.version != 0) {
            EXPECT_EQ(api::qrWorkspace().versionIndex + 1, c.version) << c.length;
            // A version v symbol is 4v + 17 modules wide, and the reported height adds the 11
            // extra rows.
            EXPECT_EQ(w, 4 * c.version + 17);
            EXPECT_EQ(h, 4 * c.version + 17 + 11);
        }
    }
    // Width through the other entry point also sees the length wrapped to 4,464.
    EXPECT_EQ(getQRCodeWidth(std::string(70000, '8').data(), 70000, 2, 1, 0),
              (encodeQr(std::string(4464, '8'), 2, 0).width));
}

// Data the symbol cannot hold fails with a status of its own; nothing is
// reported as success for a symbol that lacks part of the data.
TEST(QrEntry, DataNoSymbolCanHold) {
    std::string mixed;
    // 150 repeats of a 20-byte digits-then-letters run give 3000 bytes that alternate modes often
    // enough to exceed the segment limit, while the first 2020 bytes do not.
    for (int i = 0; i < 150; ++i) mixed += "1234567890abcdefghij";
    struct Case {
        std::string data;
        uint16_t model, level;
        int16_t status;
    };
    const Case cases[] = {
        {std::string(3000, 'a'), 2, 3, BARSIZE_E_QR_TOO_BIG},
        {std::string(2954, 'a'), 2, 0, BARSIZE_E_QR_TOO_BIG},
        {std::string(2953, 'a'), 2, 0, BARSIZE_OK},
        {std::string(487, 'a'), 1, 0, BARSIZE_E_QR_TOO_BIG},
        {std::string(486, 'a'), 1, 0, BARSIZE_OK},
        {mixed, 2, 0, BARSIZE_E_QR_TOO_MANY_SEGMENTS},
        {mixed.substr(0, 2020), 2, 0, BARSIZE_OK},
    };
    for (const Case &c : cases) {
        const QrRun run = encodeQr(c.data, c.model, c.level);
        EXPECT_EQ(run.status, c.status) << c.data.size();
        EXPECT_EQ(run.result, c.status == BARSIZE_OK ? 0 : -1) << c.data.size();
    }
    // A failure in between leaves no stale width for the next symbol.
    EXPECT_EQ(getQRCodeWidth(std::string(3000, 'a').data(), 3000, 2, 1, 3), -1);
    EXPECT_EQ(getQRCodeWidth("1", 1, 2, 1, 0), 21);
}

// Arbitrary bytes of any length: a success covers every byte with its
// segments and fits its version; anything else is one of the named statuses.
TEST(QrEntry, ArbitraryDataIsEncodedWholeOrRefused) {
    uint32_t seed = 99;
    auto next = [&seed](uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    for (int i = 0; i < 400; ++i) {
        // One length in four ranges up to 7200, past the 7089-digit limit, so TOO_LONG is also
        // reached.
        std::string data(1 + next(i % 4 == 0 ? 7200 : 400), '\0');
        // The first 2 to 5 of these symbols, or any byte: narrow alphabets make long runs.
        static const char kSymbols[] =
            "0A\x82\xA0"
            "a";
        // 2 to 5 picks the first that many entries of kSymbols, and 6 picks any byte value.
        const uint32_t alphabet = 2 + next(5);
        for (char &c : data)
            c = static_cast<char>(alphabet == 6 ? next(256) : kSymbols[next(alphabet)]);
        const uint16_t model = static_cast<uint16_t>(1 + next(2)),
                       level = static_cast<uint16_t>(next(4));
        const QrRun run = encodeQr(data, model, level);
        if (run.result != 0) {
            EXPECT_TRUE(run.status == BARSIZE_E_QR_TOO_LONG || run.status == BARSIZE_E_QR_TOO_BIG ||
                        run.status == BARSIZE_E_QR_TOO_MANY_SEGMENTS)
                << run.status;
            continue;
        }
        int covered = 0;
        // The segments must follow each other from the start of the copied input with no gap or
        // overlap, and together cover every byte.
        for (int k = 0; k < api::qrWorkspace().segmentCount; ++k) {
            EXPECT_EQ(api::qrWorkspace().segmentList[k].text,
                      api::qrWorkspace().inputCopy + covered);
            covered += api::qrWorkspace().segmentList[k].length;
        }
        EXPECT_EQ(covered, static_cast<int>(data.size()));
        EXPECT_EQ(run.image.width, 4 * (api::qrWorkspace().versionIndex + 1) + 17);
    }
}

TEST(QrEntry, RasterHandOverCopiesEveryRow) {
    void *handle = nullptr;
    SymbolImage image{};
    // pixels starts out pointing at handle, through which the call hands back a block.
    image.pixels = &handle;
    const QrParams params = {50, 4, 48};
    int16_t w, h, status;
    ASSERT_EQ(get2DBarCodeWidth("12345", 5, BARSIZE_QRCODE, 0, &params, &w, &h, &status, &image),
              0);
    ASSERT_NE(handle, nullptr);
    // 1680 bytes is 80-byte rows × 21 rows, and the block must match the raster image.pixels now
    // points to.
    EXPECT_EQ(barsizeBlockSize(handle), 1680u);
    EXPECT_EQ(std::memcmp(barsizeBlockBytes(handle), image.pixels, 1680), 0);
    // The block is released only after both checks have read it.
    barsizeBlockFree(handle);
}

}  // namespace
}  // namespace barsize::test
