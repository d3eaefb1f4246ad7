#include "pdf417/error_correction.h"

#include "common/vector_support.h"

namespace barsize::pdf417 {

namespace {

constexpr uint32_t kPrime = 929;

// Generator polynomials of all nine levels, back to back: level L starts at
// 2^(L+1) - 2 and holds the 2^(L+1) coefficients of x^0 .. x^(k-1) of the
// product of (x - 3^i), i = 1..k, modulo 929.
struct GeneratorTable {
    uint16_t coefficients[1022];
};

constexpr GeneratorTable makeGenerators() {
    GeneratorTable table = {};
    for (int level = 0; level <= kPdf417MaxLevel; ++level) {
        const int k = 2 << level;
        uint32_t poly[513] = {};  // poly[j]: coefficient of x^j
        poly[0] = 1;
        uint32_t root = 1;
        for (int i = 1; i <= k; ++i) {
            root = root * 3 % kPrime;
            // Multiply by (x - root).
            for (int j = i; j >= 1; --j)
                poly[j] = (poly[j - 1] + kPrime * kPrime - poly[j] * root % kPrime) % kPrime;
            poly[0] = (kPrime - poly[0] * root % kPrime) % kPrime;
        }
        for (int j = 0; j < k; ++j) table.coefficients[k - 2 + j] = static_cast<uint16_t>(poly[j]);
    }
    return table;
}

constexpr GeneratorTable kGenerators = makeGenerators();

static_assert(kGenerators.coefficients[0] == 27 && kGenerators.coefficients[1] == 917,
              "level 0 generator");
static_assert(kGenerators.coefficients[2] == 522 && kGenerators.coefficients[5] == 809,
              "level 1 generator");

// The division takes four data codewords per step. With t1..t4 the feedback
// values of the four codewords and m the generator coefficients negated
// modulo 929 (m[x] = 0 for x < 0), entry j of the remainder becomes
//   e[j - 4] + t1 m[j - 3] + t2 m[j - 2] + t3 m[j - 1] + t4 m[j].
// Row j of a level holds those four coefficients as two pairs, laid out for
// four entries at a time: lane l of a group of four rows is in pairs[l] of
// the group's first half (m[j - 3], m[j - 2]) and of its second half
// (m[j - 1], m[j]). A level of k codewords has max(k, 8) rows, so groups
// come in twos; rows past k are zero.
constexpr int kStep = 4;
constexpr int kLeastRows = 8;

struct StepTable {
    alignas(16) int16_t pairs[4 * (3 * kLeastRows + 1008)];  // levels back to back
    uint16_t levelStart[kPdf417MaxLevel + 1];
};

constexpr StepTable makeStepTable() {
    StepTable table = {};
    int at = 0;
    for (int level = 0; level <= kPdf417MaxLevel; ++level) {
        const int k = 2 << level;
        const int rows = k < kLeastRows ? kLeastRows : k;
        table.levelStart[level] = static_cast<uint16_t>(at);
        for (int j = 0; j < k; ++j) {
            int16_t m[4] = {};  // m[j - 3], m[j - 2], m[j - 1], m[j]
            for (int s = 0; s < 4; ++s) {
                const int x = j - 3 + s;
                if (x >= 0)
                    m[s] = static_cast<int16_t>((kPrime - kGenerators.coefficients[k - 2 + x]) %
                                                kPrime);
            }
            const int group = at + 16 * (j / 4);
            const int lane = j % 4;
            table.pairs[group + 2 * lane] = m[0];
            table.pairs[group + 2 * lane + 1] = m[1];
            table.pairs[group + 8 + 2 * lane] = m[2];
            table.pairs[group + 8 + 2 * lane + 1] = m[3];
        }
        at += 4 * rows;
    }
    return table;
}

constexpr StepTable kStepTable = makeStepTable();

static_assert(kStepTable.levelStart[3] == 3 * 4 * kLeastRows &&
                  kStepTable.levelStart[kPdf417MaxLevel] + 4 * 512 == 4 * (3 * kLeastRows + 1008),
              "levels back to back");

// Groups of four entries the register step takes a turn.
#ifdef BARSIZE_SSE2
constexpr int kGroupsPerTurn = 2;
#else
constexpr int kGroupsPerTurn = 1;
#endif

// The register four codewords on: group g (entries 4g .. 4g + 3) from group
// g - 1, the four zero entries below the register feeding group 0. Downwards,
// so every group reads its neighbour before it is overwritten; two groups a
// turn. A product is below 929 * 929 and an entry, a sum of at most 512 of
// them, stays below 2^31.
void stepRegister(uint32_t *e, const int16_t *pairs, int groups, const uint32_t t[kStep]) {
#ifdef BARSIZE_SSE2
    const __m128i t12 = _mm_set1_epi32(static_cast<int>(t[0] | t[1] << 16));
    const __m128i t34 = _mm_set1_epi32(static_cast<int>(t[2] | t[3] << 16));
    for (int g = groups - 1; g > 0; g -= 2) {
        const __m128i *rows = reinterpret_cast<const __m128i *>(pairs + 16 * (g - 1));
        const __m128i below = _mm_load_si128(reinterpret_cast<const __m128i *>(e + 4 * g - 8));
        const __m128i middle = _mm_load_si128(reinterpret_cast<const __m128i *>(e + 4 * g - 4));
        const __m128i upper =
            _mm_add_epi32(middle, _mm_add_epi32(_mm_madd_epi16(_mm_load_si128(rows + 2), t12),
                                                _mm_madd_epi16(_mm_load_si128(rows + 3), t34)));
        const __m128i lower =
            _mm_add_epi32(below, _mm_add_epi32(_mm_madd_epi16(_mm_load_si128(rows), t12),
                                               _mm_madd_epi16(_mm_load_si128(rows + 1), t34)));
        _mm_store_si128(reinterpret_cast<__m128i *>(e + 4 * g), upper);
        _mm_store_si128(reinterpret_cast<__m128i *>(e + 4 * g - 4), lower);
    }
#else
    // A group of four entries a turn, from the top: each reads the group
    // below, not yet overwritten, and its rows' two pairs.
    const uint32_t t0 = t[0], t1 = t[1], t2 = t[2], t3 = t[3];
    for (int g = groups - 1; g >= 0; --g) {
        const int16_t *first = pairs + 16 * g;
        const int16_t *second = first + 8;
        uint32_t *group = e + 4 * g;
        BARSIZE_UNROLLED
        for (int l = 0; l < 4; ++l)
            group[l] = group[l - 4] + static_cast<uint32_t>(first[2 * l]) * t0 +
                       static_cast<uint32_t>(first[2 * l + 1]) * t1 +
                       static_cast<uint32_t>(second[2 * l]) * t2 +
                       static_cast<uint32_t>(second[2 * l + 1]) * t3;
    }
#endif
}

// One step: the feedback values of codewords d[0..3] from the top of the
// register (its coefficients m[k - 3], m[k - 2], m[k - 1] in m321), then the
// register update.
void divideStep(uint32_t *e, int k, const int16_t *pairs, int groups, const uint32_t m321[3],
                const uint32_t d[kStep]) {
    const uint32_t m3 = m321[0], m2 = m321[1], m1 = m321[2];
    uint32_t t[kStep];
    t[0] = (d[0] + e[k - 1]) % kPrime;
    t[1] = (d[1] + e[k - 2] + t[0] * m1) % kPrime;
    t[2] = (d[2] + e[k - 3] + t[0] * m2 + t[1] * m1) % kPrime;
    t[3] = (d[3] + e[k - 4] + t[0] * m3 + t[1] * m2 + t[2] * m1) % kPrime;
    stepRegister(e, pairs, groups, t);
}

// Smallest figure for each level 1..8 in ratio mode.
constexpr uint16_t kLevelThresholds[9] = {0, 0, 4, 11, 21, 46, 101, 201, 401};

uint16_t levelForFigure(uint16_t x) {
    for (uint16_t level = kPdf417MaxLevel; level > 1; --level)
        if (x >= kLevelThresholds[level]) return level;
    return 1;
}

// The part of `total` that is error correction when it is r % of the data.
uint16_t shareOfTotal(uint32_t total, uint32_t ratio) {
    return static_cast<uint16_t>(total - total * 100 / (ratio + 100));
}

}  // namespace

uint16_t generatorCoefficient(uint16_t level, uint16_t j) {
    return kGenerators.coefficients[(2u << level) - 2 + j];
}

uint16_t capacityLevel(const Pdf417Settings &settings, uint16_t total) {
    if (settings.ecByLevel) return settings.ecLevel;
    return levelForFigure(shareOfTotal(total, settings.ecRatioPercent));
}

uint16_t symbolLevel(const Pdf417Settings &settings, uint16_t dataCount) {
    if (settings.ecByLevel) return settings.ecLevel;
    if (!settings.automatic)
        return levelForFigure(
            shareOfTotal(static_cast<uint32_t>(settings.rowLimit) * settings.columnLimit,
                         settings.ecRatioPercent));
    const uint32_t x = (static_cast<uint32_t>(settings.ecRatioPercent) * dataCount + 50) / 100;
    return levelForFigure(static_cast<uint16_t>(x));
}

void raiseLevel(const Pdf417Settings &settings, uint16_t &level, uint16_t &pads) {
    if (!settings.raiseLevelToFill) return;
    while (level < kPdf417MaxLevel) {
        const uint16_t extra = ecCodewordCount(level);  // 2^(L+2) - 2^(L+1)
        if (pads < extra) break;
        pads = static_cast<uint16_t>(pads - extra);
        ++level;
    }
}

void appendEcCodewords(EcRegisters &registers, uint16_t *items, uint16_t itemCount,
                       uint16_t level) {
    const int k = 2 << level;
    const int rows = k < kLeastRows ? kLeastRows : k;
    // The groups holding the k entries, whole turns of them: the entries
    // past k (zero rows) are never read.
    constexpr int kTurnEntries = kStep * kGroupsPerTurn;
    const int groups = (k + kTurnEntries - 1) / kTurnEntries * kGroupsPerTurn;
    const int16_t *pairs = kStepTable.pairs + kStepTable.levelStart[level];
    const int16_t *top = pairs + 16 * ((k - 1) / 4) + 2 * ((k - 1) % 4);
    const uint32_t m321[3] = {static_cast<uint32_t>(top[1]), static_cast<uint32_t>(top[8]),
                              static_cast<uint32_t>(top[9])};
    // The remainder register above four zero entries. Its entries are kept
    // unreduced; only what feeds back is reduced.
    uint32_t *e = registers.entries + kStep;
    for (int j = -kStep; j < rows; ++j) e[j] = 0;
    // Leading zero codewords leave the remainder as it is: they round the
    // first step up to four codewords.
    const int lead = itemCount % kStep;
    for (int i = lead > 0 ? lead - kStep : 0; i < itemCount; i += kStep) {
        uint32_t d[kStep] = {};
        if (i >= 0) {
            for (int s = 0; s < kStep; ++s) d[s] = items[i + s];
        } else {
            for (int s = -i; s < kStep; ++s) d[s] = items[i + s];
        }
        divideStep(e, k, pairs, groups, m321, d);
    }
    for (int j = 0; j < k; ++j) {
        const uint32_t remainder = e[k - 1 - j] % kPrime;
        items[itemCount + j] = static_cast<uint16_t>(remainder == 0 ? 0 : kPrime - remainder);
    }
}

}  // namespace barsize::pdf417
