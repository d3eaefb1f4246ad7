// Element-width combinatorics shared by every DataBar symbol type, and the
// 64-bit symbol values of the 13-digit types. The combinatorics are
// constexpr so that the character tables can be built at compile time.
#pragma once

#include <cstdint>

namespace barsize::databar {

// The widths, in modules, of one set of a character: as many as asked for.
struct ElementWidthSet {
    int32_t widths[8];
};

namespace detail {

constexpr int32_t countCombinations(int32_t n, int32_t r) {
    if (r < 0 || r > n) return 0;
    const int32_t big = r > n - r ? r : n - r;
    const int32_t small = r > n - r ? n - r : r;
    int64_t product = 1;
    for (int32_t i = n; i > big; --i) product *= i;
    for (int32_t j = 1; j <= small; ++j) product /= j;
    return static_cast<int32_t>(product);
}

// Every n up to 26, the most modules one element-width search spans.
constexpr int32_t kCombinationTableSize = 27;

struct CombinationTable {
    int32_t value[kCombinationTableSize][kCombinationTableSize];
};

constexpr CombinationTable makeCombinationTable() {
    CombinationTable t{};
    for (int32_t n = 0; n < kCombinationTableSize; ++n)
        for (int32_t r = 0; r <= n; ++r) t.value[n][r] = countCombinations(n, r);
    return t;
}

inline constexpr CombinationTable kCombinations = makeCombinationTable();

}  // namespace detail

// C(n, r) for the small arguments DataBar needs (n at most 17); 0 when r is
// outside 0 to n.
constexpr int32_t combinations(int32_t n, int32_t r) {
    if (r < 0 || r > n) return 0;
    if (n < detail::kCombinationTableSize) return detail::kCombinations.value[n][r];
    return detail::countCombinations(n, r);
}

// The element widths of the value-th combination of `modules` modules split
// into `elements` elements (at most 8), none wider than `widest`. With
// narrowFree clear, combinations with no one-module element are skipped.
constexpr ElementWidthSet elementWidths(int32_t value, int32_t modules, int32_t elements,
                                        int32_t widest, bool narrowFree) {
    ElementWidthSet set = {};
    if (elements < 1) return set;
    if (elements > 8) elements = 8;
    int32_t n = modules;
    uint32_t narrowMask = 0;
    for (int32_t b = 0; b < elements - 1; ++b) {
        const int32_t left = elements - b - 1;  // elements after this one
        int32_t width = 1;
        narrowMask |= 1u << b;
        for (;;) {
            int32_t sub = combinations(n - width - 1, elements - b - 2);
            if (!narrowFree && narrowMask == 0 && n - width - left >= left)
                sub -= combinations(n - width - (elements - b), elements - b - 2);
            if (left > 1) {
                // The combinations with an element wider than `widest`: the
                // sum over mx > widest of C(n - width - mx - 1, k), k =
                // elements - b - 3, which adds up to one term.
                const int32_t less = combinations(n - width - widest - 1, elements - b - 2);
                sub -= less * left;
            } else if (n - width > widest) {
                sub -= 1;
            }
            // A width that would leave too few modules for the rest ends the
            // search: no valid value lies beyond it.
            if (value - sub < 0 || n - width <= left) break;
            value -= sub;
            ++width;
            narrowMask &= ~(1u << b);
        }
        set.widths[b] = width;
        n -= width;
    }
    set.widths[elements - 1] = n;
    return set;
}

// Decimal digits read as an unsigned 64-bit value, each character taken by
// its low four bits.
uint64_t decimalValue(const char *digits, int32_t count);

// A 64-bit value divided by a 32-bit divisor.
struct WideQuotient {
    uint64_t quotient;
    uint32_t remainder;
};
// Inline, so that a constant divisor becomes a multiplication.
inline WideQuotient divideWide(uint64_t value, uint32_t divisor) {
    if (divisor == 0) return WideQuotient{0, 0};
    return WideQuotient{value / divisor, static_cast<uint32_t>(value % divisor)};
}

}  // namespace barsize::databar
