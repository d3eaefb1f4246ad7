// Rows as strings of modules and their widening to pixels.
#include "databar/module_string.h"

#include "common/raster_bits.h"
#include "common/vector_support.h"
#include "common/word_bytes.h"

#include <cstring>
#include <type_traits>

namespace barsize::databar {

namespace {

constexpr uint64_t kOnes = ~uint64_t{0};
constexpr uint64_t kTopBit = uint64_t{1} << 63;
// Every other column from column 0 (the top bit) and from column 1.
constexpr uint64_t kEvenColumns = 0xAAAAAAAAAAAAAAAAull;
constexpr uint64_t kOddColumns = 0x5555555555555555ull;

int32_t wordsFor(int32_t modules) { return (modules + 63) >> 6; }

// Clears the bits past `modules` in the last word holding any.
void clearPastEnd(ModuleString &s) {
    if ((s.modules & 63) != 0) s.words[(s.modules - 1) >> 6] &= ~(kOnes >> (s.modules & 63));
}

// Columns a..b-1 (0 <= a, b <= kMaxStringModules) set as in `pattern`, whose
// bit for column c is that of column c % 64.
void setColumnsAcross(ModuleString &s, int32_t a, int32_t b, uint64_t pattern) {
    for (int32_t j = a >> 6; a < b; ++j) {
        const int32_t end = b < 64 * (j + 1) ? b : 64 * (j + 1);
        const uint64_t from = kOnes >> (a & 63);
        const uint64_t mask = (end & 63) == 0 ? from : from & ~(kOnes >> (end & 63));
        s.words[j] = (s.words[j] & ~mask) | (pattern & mask);
        a = end;
    }
}

inline void setColumns(ModuleString &s, int32_t a, int32_t b, uint64_t pattern) {
    if (a >= b) return;
    const int32_t j = a >> 6;
    if (j != (b - 1) >> 6) {
        setColumnsAcross(s, a, b, pattern);
        return;
    }
    // Within one word: from column a to column b - 1.
    const uint64_t mask = (kOnes >> (a & 63)) & ~(kOnes >> ((b - 1) & 63) >> 1);
    s.words[j] = (s.words[j] & ~mask) | (pattern & mask);
}

// Columns a..b-1 alternating from dark at a.
inline void alternateColumns(ModuleString &s, int32_t a, int32_t b) {
    setColumns(s, a, b, a % 2 == 0 ? kEvenColumns : kOddColumns);
}

}  // namespace

namespace {

// A row of at most 63 modules built in one register: each run of modules
// shifts in light modules and flips the whole register, so that the runs
// alternate in colour. False when the row is longer.
bool shortRowModules(const ElementRow &row, ModuleString &out) {
    const int32_t n = row.elementCount;
    const uint8_t *w = row.widths;
    const bool firstDark = row.lightFirst == 0;
    // After an odd number of runs the register holds the modules, after an
    // even number their complement, when the first run is dark.
    uint64_t x = firstDark ? 0 : kOnes;
    uint32_t total = 0;
    if (row.guards) {
        x = ~(~(x << 1) << 1);
        total = 2;
    }
    // Two elements a step; no width can pass the total, checked after.
    int32_t k = 0;
    for (; k + 1 < n; k += 2) {
        const uint32_t a = w[k], b = w[k + 1];
        total += a + b;
        x = ~(~(x << (a & 63)) << (b & 63));
    }
    if (k < n) {
        total += w[k];
        x = ~(x << (w[k] & 63));
    }
    if (row.guards) {
        x = ~(~(x << 1) << 1);
        total += 2;
    }
    if (total > 63 || total == 0) return false;
    if ((n % 2 == 1) != firstDark) x = ~x;
    out.words[0] = x << (64 - total);
    out.modules = static_cast<int32_t>(total);
    out.widthBits = total;  // as wide as any element
    return true;
}

}  // namespace

bool rowModules(const ElementRow &row, ModuleString &out) {
    const int32_t n = row.elementCount;
    if (n <= 0) return false;
    if (shortRowModules(row, out)) return true;
    // A bit where the colour changes from the module before; the colours
    // are then the running parity of those bits. Every element and guard
    // differs in colour from the one before it.
    uint64_t changes[kModuleWords] = {};
    if (row.lightFirst == 0) changes[0] = kTopBit;  // the first module dark
    int32_t column = 0;
    if (row.guards) {
        changes[0] ^= kTopBit >> 1 | kTopBit >> 2;
        column = 2;
    }
    const uint8_t *w = row.widths;
    uint32_t widthBits = 0;
    for (int32_t k = 0; k < n - 1; ++k) {
        column += w[k];
        widthBits |= w[k];
        if (column >= kMaxStringModules) return false;
        changes[column >> 6] ^= kTopBit >> (column & 63);
    }
    column += w[n - 1];
    widthBits |= w[n - 1];
    if (row.guards) {
        if (column + 2 > kMaxStringModules) return false;
        changes[column >> 6] ^= kTopBit >> (column & 63);
        changes[(column + 1) >> 6] ^= kTopBit >> ((column + 1) & 63);
        column += 2;
    }
    if (column > kMaxStringModules || column <= 0) return false;
    out.modules = column;
    out.widthBits = widthBits;
    const int32_t words = wordsFor(column);
    uint64_t carry = 0;  // all ones when the module before the word is dark
    for (int32_t j = 0; j < words; ++j) {
        uint64_t x = changes[j];
        x ^= x >> 1;
        x ^= x >> 2;
        x ^= x >> 4;
        x ^= x >> 8;
        x ^= x >> 16;
        x ^= x >> 32;
        x ^= carry;
        carry = uint64_t{0} - (x & 1);
        out.words[j] = x;
    }
    clearPastEnd(out);
    return true;
}

namespace {

constexpr uint64_t kByteOnes = 0x0101010101010101ull;

// Eight widths from `bytes`, the first in the low byte.
inline uint64_t loadWidths(const uint8_t *bytes) {
    return common::byteSwap64(common::loadBigEndian(bytes));
}

// The lowest set bit of a non-zero word.
inline int32_t lowestBit(uint32_t word) {
#if defined(__GNUC__)
    return __builtin_ctz(word);
#else
    int32_t n = 0;
    for (; (word & 1) == 0; word >>= 1) ++n;
    return n;
#endif
}

// A bit for each byte equal to 13, byte k to bit k, of bytes below 64.
inline uint32_t bytesOf13(uint64_t x) {
    // A byte other than 13 differs from it by 1 to 63: adding 0x7F sets its
    // top bit without a carry out of the byte.
    const uint64_t y = x ^ 13 * kByteOnes;
    const uint64_t equal = ~(y + 0x7F * kByteOnes) & 0x80 * kByteOnes;
    return static_cast<uint32_t>((equal >> 7) * 0x0102040810204080ull >> 56);
}

// The sum of each element and the next two, a byte each, of the eight
// elements of `x` followed by those of `next`.
inline uint64_t sumsOfThree(uint64_t x, uint64_t next) {
    return x + (x >> 8 | next << 56) + (x >> 16 | next << 48);
}

// separatorModules for a row of 17 to 24 elements in one word of modules
// (at most 63): every three elements' sum at once, a byte each, then the
// cores where it is 13, from element k (column `at`) on, as the scan
// element by element finds them.
bool separatorInWord(const ElementRow &row, uint64_t modules, int32_t total, int32_t k,
                     uint64_t &out) {
    const int32_t n = row.elementCount;
    const uint8_t *w = row.widths;
    const uint64_t x[3] = {loadWidths(w), loadWidths(w + 8),
                           loadWidths(w + n - 8) >> (8 * (24 - n))};
    // The sums are below 64: the modules are.
    uint32_t cores = bytesOf13(sumsOfThree(x[0], x[1])) | bytesOf13(sumsOfThree(x[1], x[2])) << 8 |
                     bytesOf13(sumsOfThree(x[2], 0)) << 16;
    // Three elements start from element k to element n - 3.
    cores &= (~uint32_t{0} << k) & ((uint32_t{1} << (n - 2)) - 1);
    // Each element's column: the guards and the widths before it.
    const uint64_t prefix[3] = {x[0] * kByteOnes, x[1] * kByteOnes, x[2] * kByteOnes};
    const int32_t carry[3] = {2, 2 + static_cast<int32_t>(prefix[0] >> 56),
                              2 + static_cast<int32_t>((prefix[0] >> 56) + (prefix[1] >> 56))};

    uint64_t s = ~modules & ~(kOnes >> total);
    const bool lightFirst = row.lightFirst != 0;
    while (cores != 0) {
        const int32_t i = lowestBit(cores);
        const int32_t a = w[i], b = w[i + 1];
        const int32_t at =
            carry[i >> 3] + static_cast<int32_t>(prefix[i >> 3] >> 8 * (i & 7) & 0xFF) - a;
        int32_t skip = 3;
        if ((i % 2 == 0) == lightFirst) {
            // Both light elements alternate, from dark.
            const uint64_t first = (kOnes >> at) & ~(kOnes >> (at + a));
            const uint64_t last = (kOnes >> (at + a + b)) & ~(kOnes >> (at + 13));
            s = (s & ~first) | ((at % 2 == 0 ? kEvenColumns : kOddColumns) & first);
            s = (s & ~last) | (((at + a + b) % 2 == 0 ? kEvenColumns : kOddColumns) & last);
            skip = 4;
        } else if (b == 1) {
            s &= ~((kOnes >> at) & ~(kOnes >> (at + 13)));
            s |= kTopBit >> (at + 10);
        } else {
            const uint64_t middle = (kOnes >> (at + a)) & ~(kOnes >> (at + a + b));
            s = (s & ~middle) | (((at + a) % 2 == 0 ? kEvenColumns : kOddColumns) & middle);
        }
        cores &= ~uint32_t{0} << (i + skip);
    }
    out = s & (kOnes >> 4) & ~(kOnes >> (total - 4));
    return out != 0;
}

}  // namespace

bool separatorModules(const ElementRow &row, const ModuleString &rowString, ModuleString &out) {
    const int32_t n = row.elementCount;
    const uint8_t *w = row.widths;
    if (!row.guards || n <= 0) return false;
    // The same limits as the separator worked out from the row's line.
    const int32_t total = rowString.modules;
    if (rowString.widthBits >= 128 || total < 10 || total > 1000) return false;

    // The leading light area: the guards and the first elements up to 5
    // modules; the scan for finders starts past it.
    int32_t count = 2;
    int32_t k = 0;
    while (count < 5 && k < n) count += w[k++];
    if (count < 5) return false;

    out.modules = total;
    if (total <= 63 && n >= 17 && n <= 24)
        return separatorInWord(row, rowString.words[0], total, k, out.words[0]);

    // The complement of the row, light over its first and last four modules.
    const int32_t words = wordsFor(total);
    for (int32_t j = 0; j < words; ++j) out.words[j] = ~rowString.words[j];
    clearPastEnd(out);

    // The narrow pattern under each finder's 13-module core: three elements
    // of 13 modules, looked for element by element.
    const bool lightFirst = row.lightFirst != 0;
    int32_t at = count;
    const uint8_t *const lastCore = w + (n > 2 ? n - 2 : 0);  // three elements start before it
    for (const uint8_t *p = w + k; p < lastCore;) {
        const int32_t a = p[0], b = p[1];
        if (a + b + p[2] != 13) {
            at += a;
            ++p;
            continue;
        }
        const int32_t i = static_cast<int32_t>(p - w);
        if ((i % 2 == 0) == lightFirst) {
            alternateColumns(out, at, at + a);
            alternateColumns(out, at + a + b, at + 13);
            at += 13;
            if (i + 3 < n) at += p[3];
            p += 4;
        } else if (b == 1) {
            setColumns(out, at, at + 13, 0);
            out.words[(at + 10) >> 6] |= kTopBit >> ((at + 10) & 63);
            at += 13;
            p += 3;
        } else {
            alternateColumns(out, at + a, at + a + b);
            at += 13;
            p += 3;
        }
    }
    setColumns(out, 0, 4, 0);
    setColumns(out, total - 4, total, 0);

    // The last light area must begin past the first one's end, as it does
    // in every row of a symbol.
    uint64_t any = 0;
    for (int32_t j = 0; j < words; ++j) any |= out.words[j];
    return any != 0;
}

bool alternatingModules(int32_t lightBefore, int32_t alternating, ModuleString &out) {
    if (lightBefore < 0 || alternating < 0 || lightBefore + alternating > kMaxStringModules)
        return false;
    for (int32_t j = 0; j < kModuleWords; ++j) out.words[j] = 0;
    out.modules = lightBefore + alternating;
    alternateColumns(out, lightBefore, lightBefore + alternating);
    return true;
}

void mirrorModules(ModuleString &s) {
    const int32_t words = wordsFor(s.modules);
    if (words == 0) return;
    uint64_t reversed[kModuleWords];
    for (int32_t j = 0; j < words; ++j) reversed[j] = common::reverseBits64(s.words[words - 1 - j]);
    // The modules now end the last word: move them to the front.
    const int32_t shift = 64 * words - s.modules;
    for (int32_t j = 0; j < words; ++j) {
        const uint64_t next = j + 1 < words ? reversed[j + 1] : 0;
        s.words[j] = shift == 0 ? reversed[j] : reversed[j] << shift | next >> (64 - shift);
    }
}

namespace {

// The dots of a word of modules at M dots a module: M words, the first dot
// in the top bit of dots[0] (64 modules make 64 x M dots).
template <int32_t M>
inline void dotWords(uint64_t modules, uint64_t (&dots)[M]) {
    if constexpr (M == 1) {
        dots[0] = modules;
    } else {
        BARSIZE_UNROLLED
        for (int32_t j = 0; j < M; ++j) dots[j] = 0;
        BARSIZE_UNROLLED
        for (int32_t i = 0; i < 8; ++i) {
            const uint64_t d = common::kExpandedModules.dots[M][modules >> (56 - 8 * i) & 0xFF];
            const int32_t bit = 8 * M * i;
            dots[bit / 64] |= d >> (bit % 64);
            if (bit % 64 + 8 * M > 64) dots[bit / 64 + 1] |= d << (64 - bit % 64);
        }
    }
}

// A word of modules widened into 8 x M bytes: whole words, each stored once
// and none overlapping another, so that the line can be read back at once.
template <int32_t M>
void storeDotWords(uint64_t modules, uint8_t *out) {
    uint64_t dots[M];
    dotWords<M>(modules, dots);
    BARSIZE_UNROLLED
    for (int32_t j = 0; j < M; ++j) common::storeBigEndian(out + 8 * j, dots[j]);
}

// Calls f with the module width (1 to kMaxModuleDots) as a compile-time
// constant, f(std::integral_constant<int32_t, M>{}); nothing for others.
template <typename F>
void withModuleWidth(int32_t module, F &&f) {
    static_assert(kMaxModuleDots == 8, "one case per module width");
    switch (module) {
        case 1: f(std::integral_constant<int32_t, 1>{}); break;
        case 2: f(std::integral_constant<int32_t, 2>{}); break;
        case 3: f(std::integral_constant<int32_t, 3>{}); break;
        case 4: f(std::integral_constant<int32_t, 4>{}); break;
        case 5: f(std::integral_constant<int32_t, 5>{}); break;
        case 6: f(std::integral_constant<int32_t, 6>{}); break;
        case 7: f(std::integral_constant<int32_t, 7>{}); break;
        case 8: f(std::integral_constant<int32_t, 8>{}); break;
        default: break;
    }
}

template <int32_t M>
void printWordLinesAt(uint64_t modules, int32_t bytes, int64_t count, uint8_t *out) {
    // Whole words from registers, never read back from memory: each line's
    // last word runs into the next line, which overwrites it.
    uint64_t dots[M], stored[M];
    dotWords<M>(modules, dots);
    BARSIZE_UNROLLED
    for (int32_t j = 0; j < M; ++j) stored[j] = common::bigEndianInMemory(dots[j]);
    const int32_t words = (bytes + 7) / 8;
    const int64_t written = common::linesStoredBeforeCopies(count);
    uint8_t *const end = out + written * bytes;
    // A line of all M words, as most are, stores them with no test per word.
    if (words == M) {
        BARSIZE_UNROLLED_BY_4
        for (uint8_t *at = out; at < end; at += bytes) {
            BARSIZE_UNROLLED
            for (int32_t j = 0; j < M; ++j) std::memcpy(at + 8 * j, &stored[j], 8);
        }
    } else {
        for (uint8_t *at = out; at < end; at += bytes) {
            BARSIZE_UNROLLED
            for (int32_t j = 0; j < M; ++j)
                if (j < words) std::memcpy(at + 8 * j, &stored[j], 8);
        }
    }
    if (written < count) common::repeatLines(out, written, count, bytes);
}

}  // namespace

void printWordLines(uint64_t modules, int32_t module, int32_t bytes, int64_t count, uint8_t *out) {
    if (count <= 0 || bytes <= 0 || bytes > 8 * module) return;
    withModuleWidth(module, [&](auto m) {
        printWordLinesAt<decltype(m)::value>(modules, bytes, count, out);
    });
}

void widenWord(uint64_t word, int32_t module, uint8_t *out) {
    withModuleWidth(module, [&](auto m) { storeDotWords<decltype(m)::value>(word, out); });
}

void widenWords(const uint64_t *words, int32_t count, int32_t module, uint8_t *out) {
    withModuleWidth(module, [&](auto m) {
        constexpr int32_t M = decltype(m)::value;
        for (int32_t j = 0; j < count; ++j) storeDotWords<M>(words[j], out + 8 * M * j);
    });
}

int32_t widenModules(const ModuleString &s, int32_t leftPad, int32_t rightPad, int32_t module,
                     uint8_t *out) {
    if (module < 1 || module > kMaxModuleDots || leftPad < 0 || rightPad < 0) return 0;
    const int64_t paddedModules = int64_t{leftPad} + s.modules + rightPad;
    if (paddedModules > kMaxStringModules) return 0;
    const int32_t padded = static_cast<int32_t>(paddedModules);
    // The words up to the one holding the line's last module.
    const int32_t paddedWords = wordsFor(padded);
    const int32_t words = wordsFor(s.modules);
    if (leftPad == 0 && paddedWords == words) {
        widenWords(s.words, words, module, out);
    } else {
        // The string moved right by leftPad, light past its end.
        uint64_t moved[kModuleWords];
        const int32_t wordShift = leftPad >> 6;
        const int32_t bitShift = leftPad & 63;
        for (int32_t j = 0; j < paddedWords; ++j) {
            const int32_t from = j - wordShift;
            uint64_t x = from >= 0 && from < words ? s.words[from] >> bitShift : 0;
            if (bitShift != 0 && from >= 1 && from <= words)
                x |= s.words[from - 1] << (64 - bitShift);
            moved[j] = x;
        }
        widenWords(moved, paddedWords, module, out);
    }
    return (padded * module + 7) / 8;
}

}  // namespace barsize::databar
