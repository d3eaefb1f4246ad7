#include "databar/omni_elements.h"

#include "databar/element_widths.h"
#include "databar/omni_tables.h"
#include "databar/set_patterns.h"

namespace barsize::databar {

namespace {

constexpr uint32_t kPairDivisor = 4537077;  // values of one half of the symbol
constexpr uint32_t kInnerValues = 1597;

// Where each character's eight elements go: from `at`, forward or reversed,
// its quotient set's widths first (elements 0, 2, 4, 6) or its remainder's.
struct CharacterPlacement {
    int32_t at;
    bool remainderFirst;
    bool reversed;
};
constexpr CharacterPlacement kLeftOuter = {0, false, false};
constexpr CharacterPlacement kLeftInner = {13, true, true};
constexpr CharacterPlacement kRightInner = {21, true, false};
constexpr CharacterPlacement kRightOuter = {34, false, true};

// Stores a character's widths, byte k its element k.
void placeWidths(OmniElements &out, const CharacterPlacement &placement, uint64_t quotient,
                 uint64_t remainder) {
    const uint64_t widths =
        placement.remainderFirst ? remainder | quotient << 8 : quotient | remainder << 8;
    common::storeLittleEndian(out.widths + placement.at,
                              placement.reversed ? common::byteSwap64(widths) : widths);
}

// The checksum reads the character elements in this order.
constexpr uint8_t kChecksumOrder[32] = {0,  1,  2,  3,  4,  5,  6,  7,  20, 19, 18,
                                        17, 16, 15, 14, 13, 41, 40, 39, 38, 37, 36,
                                        35, 34, 21, 22, 23, 24, 25, 26, 27, 28};

// The element read k-th weighs 3^k mod 79.
struct ChecksumWeights {
    int32_t value[32];
};

constexpr ChecksumWeights makeChecksumWeights() {
    ChecksumWeights w{};
    int32_t weight = 1;
    for (int32_t k = 0; k < 32; ++k, weight = weight * 3 % 79) w.value[k] = weight;
    return w;
}

constexpr ChecksumWeights kChecksumWeights = makeChecksumWeights();

// Each set's share of the checksum, unreduced, by its place in kOmniSets
// and the side of its character. The checksum reads the left outer
// character first (weights from 3^0), then the left inner (3^8), the right
// outer (3^16) and the right inner (3^24); a set's widths are every other
// element read, outer quotient sets and inner remainder sets from the first.
struct SetChecksums {
    int32_t value[kOmniSetValues][2];
};

constexpr SetChecksums makeSetChecksums() {
    SetChecksums t{};
    for (int32_t g = 0; g < 9; ++g) {
        const GroupSets &group = kOmniSets.groups[g];
        const bool outer = g < 5;
        for (int32_t v = 0; v < group.quotientValues + group.remainderValues; ++v) {
            const int32_t at = group.quotientAt + v;
            const bool quotient = v < group.quotientValues;
            const int32_t offset = outer == quotient ? 0 : 1;
            for (int32_t side = 0; side < 2; ++side) {
                const int32_t first = (outer ? 0 : 8) + 16 * side + offset;
                int32_t sum = 0;
                for (int32_t i = 0; i < 4; ++i)
                    sum += kChecksumWeights.value[first + 2 * i] *
                           (kOmniSets.packed[at] >> 4 * i & 15);
                t.value[at][side] = sum;
            }
        }
    }
    return t;
}

constexpr SetChecksums kSetChecksums = makeSetChecksums();

// Each character value's share of the checksum (mod 79) on either side:
// its two sets' shares, looked up once at compile time.
template <int32_t N>
struct CharacterShares {
    uint8_t share[N][2];
};

template <int32_t N>
constexpr CharacterShares<N> makeCharacterShares(const SetPlaces<N> &places) {
    CharacterShares<N> t{};
    for (int32_t v = 0; v < N; ++v)
        for (int32_t side = 0; side < 2; ++side)
            t.share[v][side] =
                static_cast<uint8_t>((kSetChecksums.value[places.quotientAt[v]][side] +
                                      kSetChecksums.value[places.remainderAt[v]][side]) %
                                     79);
    return t;
}

constexpr CharacterShares<kOuterValues> kOuterShares = makeCharacterShares(kOuterPlaces);
constexpr CharacterShares<kInnerSetValues> kInnerShares = makeCharacterShares(kInnerPlaces);

// Even with every byte read as 15, the pair value stays below 3,673,500:
// its outer characters below 2,301 and 2,841, its inner below 1,597.
static_assert(kPairDivisor / kInnerValues == kOuterValues && kInnerValues == kInnerSetValues &&
                  15 * 1111111111111ull / kPairDivisor / kInnerValues < kOuterValues,
              "every value of 13 bytes lies inside the character tables");

// Places a character's widths (its value inside its table).
template <int32_t N>
void placeOmniCharacter(OmniElements &out, int32_t value, const SetPlaces<N> &places,
                        const CharacterPlacement &placement) {
    placeWidths(out, placement, kOmniSets.spread[places.quotientAt[value]],
                kOmniSets.spread[places.remainderAt[value]]);
}

}  // namespace

int32_t omniChecksum(const OmniElements &elements) {
    int32_t sum = 0;
    for (int32_t k = 0; k < 32; ++k)
        sum += kChecksumWeights.value[k] * elements.widths[kChecksumOrder[k]];
    return sum % 79;
}

int32_t omniCheckValue(int32_t checksum) {
    int32_t value = checksum;
    if (checksum >= 8) ++value;
    if (checksum >= 71) ++value;
    return value;
}

OmniValues encodeOmniValues(const char *digits) {
    // "0" (the linkage digit) and the digits right-aligned into 13: the
    // value of the digits alone.
    int32_t length = 0;
    while (length < 13 && digits[length] != 0) ++length;

    const WideQuotient halves = divideWide(decimalValue(digits, length), kPairDivisor);
    const int32_t left = static_cast<int32_t>(halves.quotient);
    const int32_t right = static_cast<int32_t>(halves.remainder);

    OmniValues out = {};
    out.characters[0] = left / kInnerValues;
    out.characters[1] = left % kInnerValues;
    out.characters[2] = right % kInnerValues;
    out.characters[3] = right / kInnerValues;
    const int32_t checksum = (kOuterShares.share[out.characters[0]][0] +
                              kInnerShares.share[out.characters[1]][0] +
                              kInnerShares.share[out.characters[2]][1] +
                              kOuterShares.share[out.characters[3]][1]) %
                             79;
    const int32_t check = omniCheckValue(checksum);
    out.finders[0] = check / 9;
    out.finders[1] = check % 9;
    return out;
}

OmniElements encodeOmniElements(const char *digits) {
    return placeOmniElements(encodeOmniValues(digits));
}

OmniElements placeOmniElements(const OmniValues &values) {
    OmniElements out = {};
    placeOmniCharacter(out, values.characters[0], kOuterPlaces, kLeftOuter);
    placeOmniCharacter(out, values.characters[1], kInnerPlaces, kLeftInner);
    placeOmniCharacter(out, values.characters[2], kInnerPlaces, kRightInner);
    placeOmniCharacter(out, values.characters[3], kOuterPlaces, kRightOuter);
    const uint8_t *leftFinder = kOmniFinders[values.finders[0]];
    const uint8_t *rightFinder = kOmniFinders[values.finders[1]];
    for (int i = 0; i < 3; ++i) {
        out.widths[8 + i] = leftFinder[i];
        out.widths[33 - i] = rightFinder[i];
    }
    out.widths[11] = out.widths[12] = out.widths[29] = out.widths[30] = 1;
    return out;
}

}  // namespace barsize::databar
