// The column pairs' words turned into module rows.
#include "qrcode/pair_columns.h"
#include "common/vector_support.h"

#include <cstring>

namespace barsize::qrcode {

namespace {

constexpr int bandsOf(int n) { return ((n + 1) / 2 + kPairBlock - 1) / kPairBlock; }
constexpr int wordsOf(int n) { return (n + kPairBlock - 1) / kPairBlock; }

// One step of the transposition: in the words of slot s with (s & 2J) == 0,
// the two-bit fields j with (j & J) != 0 (the bits of mask) trade places
// with fields j - J of the word 2J slots on. J is 1 to 8.
template <int J>
inline void tradeFields(uint64_t *a, uint64_t mask) {
    constexpr int kApart = 2 * J;
#ifdef BARSIZE_SSE2
    const __m128i m = _mm_set1_epi64x(static_cast<long long>(mask));
#endif
    BARSIZE_UNROLLED
    for (int base = 0; base < kPairBlock; base += 2 * kApart) {
        BARSIZE_UNROLLED
        for (int s = base; s < base + kApart; s += 2) {
#ifdef BARSIZE_SSE2
            __m128i *x = reinterpret_cast<__m128i *>(a + s);
            __m128i *y = reinterpret_cast<__m128i *>(a + s + kApart);
            const __m128i vx = _mm_loadu_si128(x), vy = _mm_loadu_si128(y);
            const __m128i t = _mm_and_si128(_mm_xor_si128(vx, _mm_srli_epi64(vy, kApart)), m);
            _mm_storeu_si128(x, _mm_xor_si128(vx, t));
            _mm_storeu_si128(y, _mm_xor_si128(vy, _mm_slli_epi64(t, kApart)));
#else
            for (int i = s; i < s + 2; ++i) {
                const uint64_t t = (a[i] ^ (a[i + kApart] >> kApart)) & mask;
                a[i] ^= t;
                a[i + kApart] ^= t << kApart;
            }
#endif
        }
    }
}

// The step for J = 16, between neighbouring words: the low half of the
// first trades places with the high half of the second.
inline void tradeHalves(uint64_t *a) {
    BARSIZE_UNROLLED
    for (int s = 0; s < kPairBlock; s += 2) {
#ifdef BARSIZE_SSE2
        __m128i *x = reinterpret_cast<__m128i *>(a + s);
        _mm_storeu_si128(x, _mm_shuffle_epi32(_mm_loadu_si128(x), _MM_SHUFFLE(0, 2, 1, 3)));
#else
        const uint64_t t = (a[s] ^ (a[s + 1] >> 32)) & 0x00000000FFFFFFFFull;
        a[s] ^= t;
        a[s + 1] ^= t << 32;
#endif
    }
}

// Transposes 32 words of 32 two-bit fields, field j of the word of k (bits
// 63 - 2j and 62 - 2j) trading places with field k of the word of j.
void transposeBlock(uint64_t *a) {
    tradeHalves(a);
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

void clearPairColumns(QrPairColumns &pairs, int n) {
    const size_t bytes = sizeof(uint64_t) * kPairBlock * static_cast<size_t>(bandsOf(n));
    for (int w = 0; w < wordsOf(n); ++w) std::memset(pairs[w], 0, bytes);
}

void mergePairColumns(QrPairColumns &pairs, QrPlane &darkPlane, int n) {
    const int bands = bandsOf(n);
    for (int w = 0; w < wordsOf(n); ++w) {
        const int first = kPairBlock * w;
        const int rows = n - first < kPairBlock ? n - first : kPairBlock;
        const int low = rows < kPairBlock / 2 ? rows : kPairBlock / 2;  // rows k and k + 16 a step
        uint64_t *block = pairs[w];
        transposeBlock(block);
        const auto joinFirst = [](uint64_t *dark, uint64_t x) {
            dark[0] |= (x & kLeftOfTiming) | ((x << 1) & ~kLeftOfTiming);
        };
        for (int k = 0; k < low; ++k) {
            joinFirst(darkPlane[first + k], block[blockSlot(k)]);
            if (k + kPairBlock / 2 < rows)
                joinFirst(darkPlane[first + k + kPairBlock / 2],
                          block[blockSlot(k + kPairBlock / 2)]);
        }
        for (int b = 1; b < bands; ++b) {
            block += kPairBlock;
            transposeBlock(block);
            const auto join = [b](uint64_t *dark, uint64_t x) {
                dark[b - 1] |= x >> 63;
                dark[b] |= x << 1;
            };
            for (int k = 0; k < low; ++k) {
                join(darkPlane[first + k], block[blockSlot(k)]);
                if (k + kPairBlock / 2 < rows)
                    join(darkPlane[first + k + kPairBlock / 2],
                         block[blockSlot(k + kPairBlock / 2)]);
            }
        }
    }
}

}  // namespace barsize::qrcode
