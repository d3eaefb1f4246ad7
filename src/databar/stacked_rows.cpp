// Stacked rows from modules by table: a character's 16 (outer) or 15
// (inner) modules and a finder's 15, in their own order from a light
// element, worked out at compile time from the set tables.
#include "databar/stacked_rows.h"

#include "databar/engine.h"
#include "databar/run_modules.h"
#include "databar/set_patterns.h"

namespace barsize::databar {

namespace {

constexpr int32_t kOuterModules = 16;
constexpr int32_t kInnerModules = 15;

// Modules in their own order in the low 16 bits, last to first in the high 16.
constexpr uint32_t bothWays(uint32_t bits, int32_t n) { return bits | reversedBits(bits, n) << 16; }

template <int32_t N>
struct CharacterTable {
    uint32_t modules[N];
};

// A character's eight elements: its two sets' widths interleaved, the
// quotient set's first for outer characters, the remainder set's for inner.
template <int32_t N>
constexpr CharacterTable<N> makeCharacterTable(const SetPlaces<N> &places, bool remainderFirst,
                                               int32_t modules) {
    CharacterTable<N> t{};
    for (int32_t v = 0; v < N; ++v) {
        const uint64_t q = kOmniSets.spread[places.quotientAt[v]];
        const uint64_t r = kOmniSets.spread[places.remainderAt[v]];
        const uint32_t own = remainderFirst ? setPairModules(r, q) : setPairModules(q, r);
        t.modules[v] = bothWays(own, modules);
    }
    return t;
}

constexpr CharacterTable<kOuterValues> kOuterModuleTable =
    makeCharacterTable(kOuterPlaces, false, kOuterModules);
constexpr CharacterTable<kInnerSetValues> kInnerModuleTable =
    makeCharacterTable(kInnerPlaces, true, kInnerModules);

struct FinderTable {
    uint32_t modules[9];
};

constexpr FinderTable makeFinderTable() {
    FinderTable t{};
    for (int32_t f = 0; f < 9; ++f) {
        const int32_t widths[5] = {kOmniFinders[f][0], kOmniFinders[f][1], kOmniFinders[f][2], 1,
                                   1};
        t.modules[f] = bothWays(runModules(widths, 5), kFinderModules);
    }
    return t;
}

constexpr FinderTable kFinderModuleTable = makeFinderTable();

}  // namespace

void stackedRowWords(const OmniValues &values, uint64_t &upper, uint64_t &lower) {
    const int32_t *c = values.characters;
    constexpr uint64_t kInnerMask = (uint64_t{1} << kInnerModules) - 1;
    constexpr uint64_t kOuterMask = (uint64_t{1} << kOuterModules) - 1;
    constexpr uint64_t kFinderMask = (uint64_t{1} << kFinderModules) - 1;
    // Upper: light guard, dark guard, the left outer character from a light
    // element, the finder, the left inner character last to first (its
    // first element light, at the end), dark guard, light guard.
    const uint64_t leftOuter = kOuterModuleTable.modules[c[0]] & kOuterMask;
    const uint64_t leftFinder = kFinderModuleTable.modules[values.finders[0]] & kFinderMask;
    const uint64_t leftInner = kInnerModuleTable.modules[c[1]] >> 16;
    upper = uint64_t{1} << 62 | leftOuter << 46 | leftFinder << 31 | leftInner << 16 |
            uint64_t{2} << 14;
    // Lower: dark guard, light guard, the right inner character from a dark
    // element, the finder last to first from a dark element, the right outer
    // character last to first (its first element dark), light guard, dark
    // guard.
    const uint64_t rightInner = ~uint64_t{kInnerModuleTable.modules[c[2]]} & kInnerMask;
    const uint64_t rightFinder =
        ~uint64_t{kFinderModuleTable.modules[values.finders[1]] >> 16} & kFinderMask;
    const uint64_t rightOuter = ~uint64_t{kOuterModuleTable.modules[c[3]] >> 16} & kOuterMask;
    lower = uint64_t{2} << 62 | rightInner << 47 | rightFinder << 32 | rightOuter << 16 |
            uint64_t{1} << 14;
}

namespace {

constexpr uint64_t kOnes = ~uint64_t{0};

// Columns [from, to) of a row word, the first column in the top bit.
constexpr uint64_t columns(int32_t from, int32_t to) {
    return (kOnes >> from) & ~(kOnes >> to);
}

// Columns [from, to) alternating from dark at `from`, the rest of `s` kept.
inline uint64_t alternateFrom(uint64_t s, int32_t from, int32_t to) {
    const uint64_t pattern = from % 2 == 0 ? 0xAAAAAAAAAAAAAAAAull : 0x5555555555555555ull;
    const uint64_t mask = columns(from, to);
    return (s & ~mask) | (pattern & mask);
}

// The dark modules ending at column `last` of a row word (fewer than 16).
inline int32_t darkRunEndingAt(uint64_t row, int32_t last) {
    const uint64_t light = ~(row >> (63 - last)) | uint64_t{1} << 16;  // column `last` in bit 0
#if defined(__GNUC__)
    return __builtin_ctzll(light);
#else
    int32_t n = 0;
    while ((light >> n & 1) == 0) ++n;
    return n;
#endif
}

// Where the finder of a stacked row starts (column 18 in both rows) and
// the columns kept light at either end.
constexpr int32_t kFinderColumn = 2 + kOuterModules;
constexpr uint64_t kSeparatorColumns = columns(4, kStackedRowModules - 4);

}  // namespace

uint64_t stackedSeparator(uint64_t upper, uint64_t lower) {
    // On the element modules (the guards shifted out), under column c: each
    // module XOR the column's parity is that of the last column where the
    // rows agree (zero before column 0, as if dark came before): filled
    // forward over the runs, doubling the reach each step.
    const uint64_t elements = kOnes << 18;
    const uint64_t oddColumns = 0x5555555555555555ull;
    const uint64_t up = upper << 2, low = lower << 2;
    const uint64_t agree = ~(up ^ low) & elements;
    uint64_t known = agree;
    uint64_t value = (~up ^ oddColumns) & agree;
    for (int32_t reach = 1; reach < 64; reach *= 2) {
        value |= (value >> reach) & ~known;
        known |= known >> reach;
    }
    const uint64_t dark = (value ^ oddColumns) & elements;
    // The guards' two columns back in front; light over four at either end.
    return (dark >> 2) & kSeparatorColumns;
}

// The separator is the row's complement, light over four modules at either
// end, with one finder core's narrow pattern: the first three elements from
// past the leading light area whose widths make 13. Any three elements of a
// character make at most 11, so the core is the finder's own (a, b, c) or
// starts within two elements before it; which one is worked out per row.
void stackedOmniSeparators(const OmniValues &values, uint64_t upper, uint64_t lower,
                           uint64_t &belowUpper, uint64_t &aboveLower) {
    // Upper row (light first): the left outer character, then the finder
    // (a, b, c, 1, 1) from column 18. The character's value is below 2,301:
    // its last two elements make at most 9 modules and its last (dark) one
    // is at most 6 wide, so the core starts at that last element when it is
    // as wide as c, else at the finder. Either way the finder's first
    // (light) element alternates; the finder's own core alternates its
    // third too.
    const uint8_t *f = kOmniFinders[values.finders[0]];
    const int32_t a = f[0], b = f[1];
    uint64_t s = alternateFrom(~upper, kFinderColumn, kFinderColumn + a);
    if (darkRunEndingAt(upper, kFinderColumn - 1) + a + b != 13)
        s = alternateFrom(s, kFinderColumn + a + b, kFinderColumn + 13);
    belowUpper = s & kSeparatorColumns;

    // Lower row (dark first): the right inner character, then the finder
    // reversed (1, 1, c, b, a) from column 17. With a = 1 the core starts at
    // the second one-module element (1 + c + b = 13): both its light
    // elements alternate. Otherwise it is (c, b, a) from column 19: with
    // b = 1 light but for one module, else b (light) alternates.
    const uint8_t *g = kOmniFinders[values.finders[1]];
    const int32_t ga = g[0], gb = g[1], gc = g[2];
    s = ~lower;
    if (ga == 1) {
        s = alternateFrom(s, kFinderColumn, kFinderColumn + 1);
        s = alternateFrom(s, kFinderColumn + 1 + gc, kFinderColumn + 13);
    } else if (gb == 1) {
        s &= ~columns(kFinderColumn + 1, kFinderColumn + 14);
        s |= columns(kFinderColumn + 11, kFinderColumn + 12);
    } else {
        s = alternateFrom(s, kFinderColumn + 1 + gc, kFinderColumn + 1 + gc + gb);
    }
    aboveLower = s & kSeparatorColumns;
}

static_assert(2 + kOuterModules + kFinderModules + kInnerModules + 2 == kStackedRowModules,
              "a stacked row is two characters, a finder and guards");

}  // namespace barsize::databar
