// Mask pattern 000, the format information and the one-bit raster.
#include <cstring>

#include "qrcode/mask_and_raster.h"
#include "common/word_bytes.h"

namespace barsize::qrcode {

namespace {

constexpr uint8_t kLevelBits[4] = {0x1, 0x0, 0x3, 0x2};  // L M Q H
constexpr uint16_t kFormatMask[2] = {0x2825, 0x5412};    // Model 1, Model 2

static_assert(kPlaneWords * 8 <= kRasterRowBytes, "a plane row fits a raster row");

constexpr uint16_t makeFormatWord(int model, int level, int mask) {
    const unsigned data = (kLevelBits[level] << 3) | static_cast<unsigned>(mask);
    unsigned remainder = data;
    for (int i = 0; i < 10; ++i) {
        remainder <<= 1;
        if (remainder & 0x400) remainder ^= 0x537;
    }
    return static_cast<uint16_t>(((data << 10) | remainder) ^ kFormatMask[model]);
}

// Every format word by model, level and mask.
struct FormatWords {
    uint16_t word[2][4][8];
};

constexpr FormatWords makeFormatWords() {
    FormatWords t{};
    for (int model = 0; model < 2; ++model)
        for (int level = 0; level < 4; ++level)
            for (int mask = 0; mask < 8; ++mask)
                t.word[model][level][mask] = makeFormatWord(model, level, mask);
    return t;
}

constexpr FormatWords kFormatWords = makeFormatWords();

}  // namespace

uint16_t formatWord(QrModel model, int level, int mask) {
    return kFormatWords.word[model][level & 3][mask & 7];
}

// Bit i of the word: around the top-left finder at (i, 8) for i <= 5,
// (i + 1, 8) for 6 and 7, (8, 7) for 8 and (8, 14 - i) above; the second copy
// at (8, n - 1 - i) for i <= 7 and (n - 15 + i, 8) above.
void writeFormatInformation(const QrMatrix &matrix, int level, int mask) {
    const int n = matrix.moduleCount;
    const uint64_t word = formatWord(matrix.model, level, mask);
    const auto bit = [word](int i) { return (word >> i) & 1; };
    // Row 8: columns 0-5 take bits 14 to 9, column 7 bit 8, column 8 bit 7.
    uint64_t *row8 = matrix.darkPlane[8];
    row8[0] |= ((word >> 9) & 0x3F) << 58 | bit(8) << 56 | bit(7) << 55;
    // Row 8, columns n - 8 to n - 1: bits 7 to 0.
    const int c = n - 8;
    const int shift = 128 - (c & 63) - 8;
    if (shift >= 64) {
        row8[c >> 6] |= (word & 0xFF) << (shift - 64);
    } else {
        row8[c >> 6] |= (word & 0xFF) >> (64 - shift);
        row8[(c >> 6) + 1] |= (word & 0xFF) << shift;
    }
    // Column 8: rows 0-5 bits 0-5, row 7 bit 6, rows n - 7 to n - 1 bits 8-14.
    constexpr int kColumn8 = 63 - 8;
    for (int i = 0; i <= 5; ++i) matrix.darkPlane[i][0] |= bit(i) << kColumn8;
    matrix.darkPlane[7][0] |= bit(6) << kColumn8;
    for (int i = 8; i <= 14; ++i) matrix.darkPlane[n - 15 + i][0] |= bit(i) << kColumn8;
}

void drawMaskedRaster(const QrMatrix &matrix, int level, QrRaster &raster) {
    writeFormatInformation(matrix, level, 0);
    const int n = matrix.moduleCount;
    // Column 0 is bit 63 and 64 is even: even columns are the bits 63, 61, ...
    constexpr uint64_t kEvenColumns = 0xAAAAAAAAAAAAAAAAull;
    static_assert(kPlaneWords == 3, "a row is three words");
    const int words = (n + 63) / 64;
    for (int r = 0; r < n; ++r) {
        const uint64_t pattern = r % 2 == 0 ? kEvenColumns : ~kEvenColumns;
        const uint64_t *dark = matrix.darkPlane[r];
        const uint64_t *area = matrix.dataAreaPlane[r];
        uint8_t *out = raster[r + 1];
        // The row past the symbol's words is no part of it.
        std::memset(out, 0, kRasterRowBytes);
        common::storeBigEndian(out, dark[0] ^ (area[0] & pattern));
        if (words > 1) common::storeBigEndian(out + 8, dark[1] ^ (area[1] & pattern));
        if (words > 2) common::storeBigEndian(out + 16, dark[2] ^ (area[2] & pattern));
    }
    if (n > 0) std::memcpy(raster[0], raster[n], kRasterRowBytes);
}

}  // namespace barsize::qrcode
