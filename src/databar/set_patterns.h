// The element widths of every four-element set of the Omnidirectional and
// Expanded characters, worked out once at compile time by elementWidths so
// that encoding a character is a lookup.
#pragma once

#include <cstdint>
#include <cstring>

#include "common/word_bytes.h"
#include "databar/element_widths.h"
#include "databar/expanded_symbol_tables.h"
#include "databar/omni_tables.h"

namespace barsize::databar {

// The sets of one kind: `values` sets of `modules` modules, none wider than
// `widest`; narrowFree as for elementWidths.
struct SetShape {
    int32_t values;
    int32_t modules;
    int32_t widest;
    bool narrowFree;
};

// Where a character group's two kinds of set start in its table: the sets
// of value / divisor, then those of value % divisor.
struct GroupSets {
    int32_t size;
    int32_t divisor;
    int32_t quotientAt, quotientValues;
    int32_t remainderAt, remainderValues;
};

// Four widths packed four bits each, the first in the low bits; and spread
// a byte each at bytes 0, 2, 4 and 6 (byte k the bits from 8 x k), so that
// two sets, one moved up a byte, make a character's eight elements in order.
template <int32_t Values, int32_t Groups>
struct SetPatterns {
    uint16_t packed[Values];
    uint64_t spread[Values];
    GroupSets groups[Groups];
};

constexpr uint16_t packSet(const ElementWidthSet &set) {
    return static_cast<uint16_t>(set.widths[0] | set.widths[1] << 4 | set.widths[2] << 8 |
                                 set.widths[3] << 12);
}

// Builds the table from each group's two shapes, quotient first.
template <int32_t Values, int32_t Groups>
constexpr SetPatterns<Values, Groups> makeSetPatterns(const SetShape (&shapes)[2 * Groups],
                                                      const int32_t (&sizes)[Groups]) {
    SetPatterns<Values, Groups> t{};
    int32_t at = 0;
    for (int32_t g = 0; g < Groups; ++g) {
        const SetShape &q = shapes[2 * g];
        const SetShape &r = shapes[2 * g + 1];
        t.groups[g] = GroupSets{sizes[g], r.values, at, q.values, at + q.values, r.values};
        for (int32_t k = 0; k < 2; ++k) {
            const SetShape &s = shapes[2 * g + k];
            for (int32_t v = 0; v < s.values; ++v, ++at) {
                const ElementWidthSet set = elementWidths(v, s.modules, 4, s.widest, s.narrowFree);
                t.packed[at] = packSet(set);
                for (int32_t i = 0; i < 4; ++i)
                    t.spread[at] |= uint64_t{static_cast<uint8_t>(set.widths[i])} << 16 * i;
            }
        }
    }
    return t;
}

// Omnidirectional: the outer groups, then the inner ones; the quotient set
// may lack a one-module element, the remainder set may not.
template <int32_t N>
constexpr void omniShapes(const CharacterGroup (&groups)[N], SetShape *shapes, int32_t *sizes) {
    for (int32_t g = 0; g < N; ++g) {
        const CharacterGroup &c = groups[g];
        shapes[2 * g] = SetShape{c.size / c.divisor, c.quotientModules, c.quotientWidest, true};
        shapes[2 * g + 1] = SetShape{c.divisor, c.remainderModules, c.remainderWidest, false};
        sizes[g] = c.size;
    }
}

struct OmniShapes {
    SetShape shapes[18];
    int32_t sizes[9];
};

constexpr OmniShapes makeOmniShapes() {
    OmniShapes s{};
    omniShapes(kOuterGroups, s.shapes, s.sizes);
    omniShapes(kInnerGroups, s.shapes + 10, s.sizes + 5);
    return s;
}

struct ExpandedShapes {
    SetShape shapes[10];
    int32_t sizes[5];
};

// Expanded: the first set must hold a one-module element, the second need not.
constexpr ExpandedShapes makeExpandedShapes() {
    ExpandedShapes s{};
    for (int32_t g = 0; g < 5; ++g) {
        const ExpandedGroup &c = kExpandedGroups[g];
        s.shapes[2 * g] = SetShape{c.size / c.divisor, c.firstModules, c.firstWidest, false};
        s.shapes[2 * g + 1] = SetShape{c.divisor, c.secondModules, c.secondWidest, true};
        s.sizes[g] = c.size;
    }
    return s;
}

constexpr int32_t countValues(const SetShape *shapes, int32_t n) {
    int32_t total = 0;
    for (int32_t i = 0; i < n; ++i) total += shapes[i].values;
    return total;
}

inline constexpr OmniShapes kOmniShapes = makeOmniShapes();
inline constexpr ExpandedShapes kExpandedShapes = makeExpandedShapes();
inline constexpr int32_t kOmniSetValues = countValues(kOmniShapes.shapes, 18);
inline constexpr int32_t kExpandedSetValues = countValues(kExpandedShapes.shapes, 10);

// Groups 0-4 the outer characters', 5-8 the inner characters'.
inline constexpr SetPatterns<kOmniSetValues, 9> kOmniSets =
    makeSetPatterns<kOmniSetValues, 9>(kOmniShapes.shapes, kOmniShapes.sizes);
inline constexpr SetPatterns<kExpandedSetValues, 5> kExpandedSets =
    makeSetPatterns<kExpandedSetValues, 5>(kExpandedShapes.shapes, kExpandedShapes.sizes);

// An Expanded character's checksum weighs its element k by 3^k (mod 211),
// its first set on the even elements, its second on the odd: each set's
// share of the sum, unreduced, by its place in kExpandedSets.
struct ExpandedSetSums {
    int16_t value[kExpandedSetValues];
};

constexpr ExpandedSetSums makeExpandedSetSums() {
    constexpr int32_t kPowersOf3[8] = {1, 3, 9, 27, 81, 32, 96, 77};
    ExpandedSetSums t{};
    for (const GroupSets &g : kExpandedSets.groups) {
        for (int32_t v = 0; v < g.quotientValues + g.remainderValues; ++v) {
            const int32_t at = g.quotientAt + v;
            const int32_t odd = v < g.quotientValues ? 0 : 1;
            int32_t sum = 0;
            for (int32_t i = 0; i < 4; ++i)
                sum += kPowersOf3[2 * i + odd] * (kExpandedSets.packed[at] >> 4 * i & 15);
            t.value[at] = static_cast<int16_t>(sum);
        }
    }
    return t;
}

inline constexpr ExpandedSetSums kExpandedSetSums = makeExpandedSetSums();

// The widths of a character's two sets, looked up.
struct CharacterSets {
    uint64_t quotient;   // spread widths of the set of value / divisor
    uint64_t remainder;  // of value % divisor
    bool found;          // false: the value lies beyond the last group
    int32_t quotientAt;  // their places in the table
    int32_t remainderAt;
};

// The sets of `value` in groups first to first + count - 1 (the last group
// taking whatever the others leave) of a table.
template <int32_t Values, int32_t Groups>
constexpr CharacterSets lookUpSets(const SetPatterns<Values, Groups> &table, int32_t first,
                                   int32_t count, int32_t value) {
    int32_t g = first;
    const int32_t last = first + count - 1;
    while (g < last && value >= table.groups[g].size) value -= table.groups[g++].size;
    const GroupSets &s = table.groups[g];
    const int32_t q = value / s.divisor;
    const int32_t r = value % s.divisor;
    if (q < 0 || q >= s.quotientValues || r < 0) return CharacterSets{0, 0, false, 0, 0};
    return CharacterSets{table.spread[s.quotientAt + q], table.spread[s.remainderAt + r], true,
                         s.quotientAt + q, s.remainderAt + r};
}

// The places of the sets of every value 0 to N - 1 of groups first to
// first + count - 1, looked up once at compile time: finding a character's
// sets is then one load.
template <int32_t N>
struct SetPlaces {
    uint16_t quotientAt[N];
    uint16_t remainderAt[N];
    bool allFound;
};

template <int32_t N, int32_t Values, int32_t Groups>
constexpr SetPlaces<N> makeSetPlaces(const SetPatterns<Values, Groups> &table, int32_t first,
                                     int32_t count) {
    SetPlaces<N> p{};
    p.allFound = true;
    for (int32_t v = 0; v < N; ++v) {
        const CharacterSets sets = lookUpSets(table, first, count, v);
        p.allFound = p.allFound && sets.found;
        p.quotientAt[v] = static_cast<uint16_t>(sets.quotientAt);
        p.remainderAt[v] = static_cast<uint16_t>(sets.remainderAt);
    }
    return p;
}

template <int32_t Values, int32_t Groups>
constexpr int32_t groupValues(const SetPatterns<Values, Groups> &table, int32_t first,
                              int32_t count) {
    int32_t total = 0;
    for (int32_t g = first; g < first + count; ++g) total += table.groups[g].size;
    return total;
}

// lookUpSets through the places of values below N.
template <int32_t N, int32_t Values, int32_t Groups>
inline CharacterSets placedSets(const SetPatterns<Values, Groups> &table,
                                const SetPlaces<N> &places, int32_t first, int32_t count,
                                int32_t value) {
    if (value < 0 || value >= N) return lookUpSets(table, first, count, value);
    const int32_t q = places.quotientAt[value];
    const int32_t r = places.remainderAt[value];
    return CharacterSets{table.spread[q], table.spread[r], true, q, r};
}

inline constexpr int32_t kOuterValues = groupValues(kOmniSets, 0, 5);
inline constexpr int32_t kInnerSetValues = groupValues(kOmniSets, 5, 4);
inline constexpr int32_t kExpandedValues = groupValues(kExpandedSets, 0, 5);
inline constexpr SetPlaces<kOuterValues> kOuterPlaces =
    makeSetPlaces<kOuterValues>(kOmniSets, 0, 5);
inline constexpr SetPlaces<kInnerSetValues> kInnerPlaces =
    makeSetPlaces<kInnerSetValues>(kOmniSets, 5, 4);
inline constexpr SetPlaces<kExpandedValues> kExpandedPlaces =
    makeSetPlaces<kExpandedValues>(kExpandedSets, 0, 5);
static_assert(kOuterPlaces.allFound && kInnerPlaces.allFound && kExpandedPlaces.allFound,
              "every value of the groups has its sets in the tables");

}  // namespace barsize::databar
