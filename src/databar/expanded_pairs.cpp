// Expanded symbol characters: the data characters of the bit stream and the
// check character, set out in pairs around their finder patterns.
#include <cstring>

#include "databar/element_widths.h"
#include "databar/expanded.h"
#include "databar/expanded_bits.h"
#include "databar/expanded_symbol_tables.h"
#include "databar/run_modules.h"
#include "databar/set_patterns.h"

namespace barsize::databar {

namespace {

// The eight widths of a character in its own order (first set, second set,
// first set, ...) worked out: for values no table holds.
void characterWidths(int32_t value, uint8_t widths[8]) {
    int32_t group = 0;
    while (group < 4 && value >= kExpandedGroups[group].size) {
        value -= kExpandedGroups[group].size;
        ++group;
    }
    const ExpandedGroup &g = kExpandedGroups[group];
    const ElementWidthSet first =
        elementWidths(value / g.divisor, g.firstModules, 4, g.firstWidest, false);
    const ElementWidthSet second =
        elementWidths(value % g.divisor, g.secondModules, 4, g.secondWidest, true);
    for (int32_t i = 0; i < 4; ++i) {
        widths[2 * i] = static_cast<uint8_t>(first.widths[i]);
        widths[2 * i + 1] = static_cast<uint8_t>(second.widths[i]);
    }
}

// Places a character forward (positions 0-7) or reversed (20 down to 13)
// and returns its checksum contribution for the given first weight, not
// reduced (below 2^21; the symbol's sum is reduced once).
int32_t placeExpandedCharacter(int32_t value, bool rightSide, int32_t firstWeight, uint8_t *pair) {
    // Element k weighs firstWeight x 3^k (mod 211): the powers of 3 first,
    // then one reduction for all eight.
    const CharacterSets sets = placedSets(kExpandedSets, kExpandedPlaces, 0, 5, value);
    if (sets.found) {
        const int32_t sum =
            kExpandedSetSums.value[sets.quotientAt] + kExpandedSetSums.value[sets.remainderAt];
        // The eight widths in the character's order, forward at 0-7 or
        // reversed at 13-20.
        const uint64_t widths = sets.quotient | sets.remainder << 8;
        if (rightSide) common::storeLittleEndian(pair + 13, common::byteSwap64(widths));
        else common::storeLittleEndian(pair, widths);
        return firstWeight * sum;
    }
    uint8_t widths[8];
    characterWidths(value, widths);
    constexpr int32_t kPowersOf3[8] = {1, 3, 9, 27, 81, 32, 96, 77};
    int32_t sum = 0;
    for (int32_t k = 0; k < 8; ++k) {
        pair[rightSide ? 20 - k : k] = widths[k];
        sum += kPowersOf3[k] * widths[k];
    }
    return firstWeight * (sum % kExpandedChecksumModulus) % kExpandedChecksumModulus;
}

// Data character k (0 to 20) of the stream: its 12 bits from bit 12 x k.
int32_t dataCharacter(const ExpandedBitStream &stream, int32_t k) {
    if (k < 0 || k >= kExpandedMaxDataCharacters) return expandedDataCharacter(stream, k);
    const int32_t at = 12 * k;
    const uint8_t *p = stream.bytes + (at >> 3);
    const uint32_t window = uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
    return static_cast<int32_t>(window >> (12 - (at & 7)) & 0xFFF);
}

// Each finder's five widths forward and reversed.
struct FinderElements {
    uint8_t widths[6][2][5];
};

constexpr FinderElements makeFinderElements() {
    FinderElements t{};
    for (int32_t f = 0; f < 6; ++f) {
        const uint8_t forward[5] = {kExpandedFinders[f][0], kExpandedFinders[f][1],
                                    kExpandedFinders[f][2], 1, 1};
        for (int32_t i = 0; i < 5; ++i) {
            t.widths[f][0][i] = forward[i];
            t.widths[f][1][i] = forward[4 - i];
        }
    }
    return t;
}

constexpr FinderElements kFinderElements = makeFinderElements();

void placeFinder(int32_t code, uint8_t *pair) {
    const bool reversed = code < 0;
    std::memcpy(pair + 8, kFinderElements.widths[(reversed ? -code : code) - 1][reversed], 5);
}

// Each character value's 17 modules in its own order from a light element,
// and each finder's 15 forward and reversed (runModules).
constexpr int32_t kCharacterModules = 17;
// Where a pair's left character and finder start in its word.
constexpr int32_t kLeftAt = kFinderModules + kCharacterModules;
constexpr int32_t kFinderAt = kCharacterModules;
static_assert(kLeftAt + kCharacterModules == kExpandedPairModules &&
                  kLeftAt == kExpandedLoneModules,
              "a pair is two characters around a finder, a lone pair its first two");

struct ExpandedModuleTables {
    uint32_t character[kExpandedValues];
    uint32_t finder[6][2];
};

constexpr ExpandedModuleTables makeExpandedModuleTables() {
    ExpandedModuleTables t{};
    for (int32_t v = 0; v < kExpandedValues; ++v) {
        t.character[v] = setPairModules(kExpandedSets.spread[kExpandedPlaces.quotientAt[v]],
                                        kExpandedSets.spread[kExpandedPlaces.remainderAt[v]]);
    }
    for (int32_t f = 0; f < 6; ++f)
        for (int32_t reversed = 0; reversed < 2; ++reversed) {
            int32_t widths[5] = {};
            for (int32_t i = 0; i < 5; ++i) widths[i] = kFinderElements.widths[f][reversed][i];
            t.finder[f][reversed] = runModules(widths, 5);
        }
    return t;
}

constexpr ExpandedModuleTables kExpandedModuleTables = makeExpandedModuleTables();

// A character's modules from the table; false for a value past it.
inline bool characterModules(int32_t value, uint64_t &modules) {
    if (value < 0 || value >= kExpandedValues) return false;
    modules = kExpandedModuleTables.character[value];
    return true;
}

// The modules of a right character, placed last element first: its own
// modules in the opposite order (its last element, dark in its own order,
// is dark where it is placed too).
inline uint64_t placedRightModules(uint64_t modules) {
    return common::reverseBits64(modules) >> (64 - kCharacterModules);
}

}  // namespace

int32_t placeExpandedPairs(const ExpandedBitStream &stream, ExpandedPairs &pairs) {
    pairs = ExpandedPairs{};
    const int32_t dataCharacters = stream.dataCharacters;
    const int32_t pairCount = (dataCharacters + 2) / 2;
    const int8_t *sequence = kExpandedFinderSequences[(dataCharacters - 2) / 2];
    int32_t checksum = 0;
    bool known = true;
    // Each pair's modules: left character (bits 48-32), finder (31-17),
    // right character (16-0).
    for (int32_t p = 0; p < pairCount; ++p) {
        const int32_t code = sequence[p];
        const int32_t finder = (code < 0 ? -code : code) - 1;
        const int32_t *weights = kExpandedChecksumWeights[finder][code < 0];
        uint8_t *pair = pairs.widths + kExpandedPairElements * p;
        uint64_t modules = uint64_t{kExpandedModuleTables.finder[finder][code < 0]} << kFinderAt;
        uint64_t character = 0;
        if (p > 0) {
            const int32_t value = dataCharacter(stream, 2 * p - 1);
            checksum += placeExpandedCharacter(value, false, weights[0], pair);
            known = characterModules(value, character) && known;
            modules |= character << kLeftAt;
        }
        placeFinder(code, pair);
        if (2 * p < dataCharacters) {
            const int32_t value = dataCharacter(stream, 2 * p);
            checksum += placeExpandedCharacter(value, true, weights[1], pair);
            known = characterModules(value, character) && known;
            modules |= placedRightModules(character);
        }
        pairs.modules[p] = modules;
    }
    const int32_t symbolCharacters = dataCharacters + 1;
    checksum %= kExpandedChecksumModulus;
    const int32_t check = kExpandedChecksumModulus * (symbolCharacters - 4) + checksum;
    placeExpandedCharacter(check, false, 0, pairs.widths);
    uint64_t character = 0;
    known = characterModules(check, character) && known;
    pairs.modules[0] |= character << kLeftAt;
    pairs.modulesKnown = known;
    return symbolCharacters;
}

}  // namespace barsize::databar
