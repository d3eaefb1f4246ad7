// Data analysis: cuts the data into segments of one mode each.
#pragma once

#include <cstdint>

#include "qrcode/qr_workspace.h"

namespace barsize::qrcode {

// The class of the character at position; a Kanji character needs its trail
// byte within the count, so a lead byte that ends the data is a Byte.
QrMode classifyCharacter(const uint8_t *data, int position, int count);

// The mode two neighbouring segments take when joined.
constexpr QrMode mergedMode(QrMode a, QrMode b) {
    const QrMode larger = a > b ? a : b;
    return (larger == Kanji && a != b) ? Byte : larger;
}

// Bits of the segment's data alone: numeric 10 per three digits (4 or 7 for
// a last one or two), alphanumeric 11 per pair (6 for a last one), byte 8,
// Kanji 13 per character.
constexpr int segmentDataBits(QrMode mode, int length) {
    switch (mode) {
        case Numeric: return (10 * length + 2) / 3;
        case Alphanumeric: return (11 * length + 1) / 2;
        case Byte: return 8 * length;
        case Kanji: return 13 * ((length + 1) / 2);
        default: return 0;
    }
}

// Bits a segment occupies in the stream (mode, count indicator, data) with
// the count indicator widths of a count group.
constexpr int segmentBits(QrMode mode, int length, int group) {
    if (mode == EndOfData) return 0;
    return 4 + kCountBits[mode][group] + segmentDataBits(mode, length);
}

// Cuts the input (length >= 1) into `segments` (kMaxSegments; segmentCount
// of them) for the model and level, and sets versionIndex (-1 when no
// version holds the data) and unreadBytes (data past the segment limit).
void analyseData(QrModel model, int level, const uint8_t *input, int length, QrSegment *segments,
                 uint16_t &segmentCount, uint16_t &unreadBytes, int &versionIndex);

}  // namespace barsize::qrcode
