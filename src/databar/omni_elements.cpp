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
    storeBytes(out.widths + placement.at, placement.reversed ? swapBytes(widths) : widths);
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

void placeCharacter(OmniElements &out, int32_t value, const CharacterGroup *groups,
                    int32_t groupCount, int32_t firstSets, const CharacterPlacement &placement) {
    const CharacterSets sets = lookUpSets(kOmniSets, firstSets, groupCount, value);
    if (sets.found) {
        placeWidths(out, placement, spreadSet(sets.quotient), spreadSet(sets.remainder));
        return;
    }
    int32_t g = 0;
    while (g < groupCount - 1 && value >= groups[g].size) value -= groups[g++].size;
    const CharacterGroup &group = groups[g];
    const ElementWidthSet q =
        elementWidths(value / group.divisor, group.quotientModules, 4, group.quotientWidest, true);
    const ElementWidthSet r = elementWidths(value % group.divisor, group.remainderModules, 4,
                                            group.remainderWidest, false);
    uint64_t quotient = 0, remainder = 0;
    for (int i = 0; i < 4; ++i) {
        quotient |= uint64_t{static_cast<uint8_t>(q.widths[i])} << 16 * i;
        remainder |= uint64_t{static_cast<uint8_t>(r.widths[i])} << 16 * i;
    }
    placeWidths(out, placement, quotient, remainder);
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

OmniElements encodeOmniElements(const char *digits) {
    // "0" (the linkage digit) and the digits right-aligned into 13.
    char number[14];
    int32_t length = 0;
    while (length < 13 && digits[length] != 0) ++length;
    for (int32_t i = 0; i < 14; ++i) number[i] = '0';
    for (int32_t i = 0; i < length; ++i) number[14 - length + i] = digits[i];

    const WideQuotient halves = divideWide(decimalValue(number, 14), kPairDivisor);
    const int32_t left = static_cast<int32_t>(halves.quotient);
    const int32_t right = static_cast<int32_t>(halves.remainder);

    OmniElements out = {};
    placeCharacter(out, left / kInnerValues, kOuterGroups, 5, 0, kLeftOuter);
    placeCharacter(out, left % kInnerValues, kInnerGroups, 4, 5, kLeftInner);
    placeCharacter(out, right % kInnerValues, kInnerGroups, 4, 5, kRightInner);
    placeCharacter(out, right / kInnerValues, kOuterGroups, 5, 0, kRightOuter);

    const int32_t check = omniCheckValue(omniChecksum(out));
    const uint8_t *leftFinder = kOmniFinders[check / 9];
    const uint8_t *rightFinder = kOmniFinders[check % 9];
    for (int i = 0; i < 3; ++i) {
        out.widths[8 + i] = leftFinder[i];
        out.widths[33 - i] = rightFinder[i];
    }
    out.widths[11] = out.widths[12] = out.widths[29] = out.widths[30] = 1;
    return out;
}

}  // namespace barsize::databar
