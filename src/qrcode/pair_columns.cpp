// The column pairs' words turned into module rows.
#include "qrcode/pair_columns.h"

#include <cstring>

namespace barsize::qrcode {

namespace {

constexpr int bandsOf(int n) { return ((n + 1) / 2 + kPairBlock - 1) / kPairBlock; }
constexpr int wordsOf(int n) { return (n + kPairBlock - 1) / kPairBlock; }

// One step of the transposition: in the words i with (i & J) == 0, the
// two-bit fields j with (j & J) != 0 (the bits of mask) trade places with
// fields j - J of word i + J.
template <int J>
inline void tradeFields(uint64_t *a, uint64_t mask) {
    for (int base = 0; base < kPairBlock; base += 2 * J) {
        for (int i = base; i < base + J; ++i) {
            const uint64_t t = (a[i] ^ (a[i + J] >> (2 * J))) & mask;
            a[i] ^= t;
            a[i + J] ^= t << (2 * J);
        }
    }
}

// Transposes 32 words of 32 two-bit fields, field j of word i (bits 63 - 2j
// and 62 - 2j) trading places with field i of word j.
void transposeBlock(uint64_t *a) {
    tradeFields<16>(a, 0x00000000FFFFFFFFull);
    tradeFields<8>(a, 0x0000FFFF0000FFFFull);
    tradeFields<4>(a, 0x00FF00FF00FF00FFull);
    tradeFields<2>(a, 0x0F0F0F0F0F0F0F0Full);
    tradeFields<1>(a, 0x3333333333333333ull);
}

// Pairs 0 to 2 are columns 0-5 of a row; pair 3 is empty (the timing
// column and column 7, which pair 4 takes), and from pair 4 on a pair's
// columns are one to the left of its bits.
constexpr uint64_t kLeftOfTiming = ~uint64_t{0} << 58;

}  // namespace

void clearPairColumns(QrWorkspace &ws, int n) {
    const size_t bytes = sizeof(uint64_t) * kPairBlock * static_cast<size_t>(bandsOf(n));
    for (int w = 0; w < wordsOf(n); ++w) std::memset(ws.pairColumns[w], 0, bytes);
}

void mergePairColumns(QrWorkspace &ws, int n) {
    const int bands = bandsOf(n);
    for (int w = 0; w < wordsOf(n); ++w) {
        const int first = kPairBlock * w;
        const int rows = n - first < kPairBlock ? n - first : kPairBlock;
        uint64_t *block = ws.pairColumns[w];
        transposeBlock(block);
        for (int k = 0; k < rows; ++k) {
            const uint64_t x = block[k];
            ws.darkPlane[first + k][0] |= (x & kLeftOfTiming) | ((x << 1) & ~kLeftOfTiming);
        }
        for (int b = 1; b < bands; ++b) {
            block += kPairBlock;
            transposeBlock(block);
            for (int k = 0; k < rows; ++k) {
                const uint64_t x = block[k];
                uint64_t *dark = ws.darkPlane[first + k];
                dark[b - 1] |= x >> 63;
                dark[b] |= x << 1;
            }
        }
    }
}

}  // namespace barsize::qrcode
