/*
 * Builds the Expanded bit stream from a zero-terminated GS1 string and reads its 12-bit data
 * characters back. encodeExpandedBits runs the steps in a fixed order: linkage bit, encodation
 * method, general-purpose data, padding up to the 12 x D bits that padToCharacters chose, and last
 * the two length bits. The length bits go into the place the method reserved, because they depend
 * on D. countExpandedDataCharacters repeats the same steps on a counting sink, so D is found
 * without a buffer. Writes past the buffer only advance bitCount, and reads past it give zeros.
 */
#include "databar/expanded_bits.h"

#include "databar/expanded_tables.h"

namespace barsize::databar {

void writeBitsByBytes(ExpandedBitStream &stream, int32_t count, uint32_t value) {
    // A byte's worth of bits at a time; bits past the buffer are counted only.
    static_assert(kExpandedStreamBits % 8 == 0, "the buffer ends on a byte");
    int32_t left = count;  // bits of value still to write, the highest first
    while (left > 0) {
        const int32_t at = stream.bitCount;
        // room is the number of bits still free in the byte at bitCount. Example: with bitCount 5
        // and the 6-bit value 101101, the first pass puts 101 into the low 3 bits of byte 0 and
        // the second puts the other 101 into the top of byte 1.
        const int32_t room = 8 - (at & 7);
        const int32_t take = left < room ? left : room;
        if (at >= 0 && at < kExpandedStreamBits) {
            const uint32_t ones = (1u << take) - 1;
            const int32_t shift = room - take;
            const uint32_t chunk = (value >> (left - take)) & ones;
            uint8_t &byte = stream.bytes[at >> 3];
            // Only the taken bits are cleared and set, so bits already written in the byte keep
            // their values.
            byte = static_cast<uint8_t>((byte & ~(ones << shift)) | (chunk << shift));
        }
        stream.bitCount += take;
        left -= take;
    }
}

ExpandedPad padToCharacters(int32_t bitCount, int32_t segmentsPerRow) {
    ExpandedPad pad{};
    if (bitCount > kExpandedMaxBits) {
        pad.tooLong = true;
        return pad;
    }
    // D rounds the bits up to whole 12-bit characters. The check character makes D + 1 symbol
    // characters, which is the count the row rule uses. Example: 90 bits with 4 segments per row
    // give 8; 9 symbol characters would leave 1 in the last row, so D becomes 9 and padBits 18.
    int32_t characters = (bitCount + 11) / 12;
    if (characters < kExpandedMinDataCharacters) characters = kExpandedMinDataCharacters;
    // A last row holding one segment is not allowed: take one more character.
    if (segmentsPerRow > 1 && (characters + 1) % segmentsPerRow == 1) ++characters;
    // This is checked after the increment. Example: 252 bits with 3 segments per row give 21; 22
    // symbol characters leave 22 % 3 = 1, so D would be 22 and the data fails even though the bits
    // fit.
    if (characters > kExpandedMaxDataCharacters) {
        pad.tooLong = true;
        return pad;
    }
    pad.dataCharacters = characters;
    pad.padBits = 12 * characters - bitCount;
    return pad;
}

int32_t expandedTextLength(const uint8_t *data) {
    int32_t length = 0;
    for (; data[length] != 0; ++length) {
        // Stops at the first byte of class 0, so data must be zero-terminated.
        if (kExpandedCharClass.at[data[length]] == 0) return -1;
    }
    return length;
}

namespace {

void setBit(ExpandedBitStream &stream, int32_t at, bool dark) {
    // Overwrites a single bit in place, where writeBits only appends; positions outside the buffer
    // are ignored.
    if (at < 0 || at >= kExpandedStreamBits) return;
    const uint8_t mask = static_cast<uint8_t>(0x80u >> (at & 7));
    if (dark) {
        stream.bytes[at >> 3] |= mask;
    } else {
        stream.bytes[at >> 3] &= static_cast<uint8_t>(~mask);
    }
}

// Pad bits: the pattern 00100 repeated, the last group cut short.
void writePad(ExpandedBitStream &stream, int32_t padBits) {
    constexpr uint32_t kPad20 = 0x21084;  // 00100 four times
    // Each group restarts the 20-bit pattern, which is a whole number of 00100 groups, so the
    // pattern runs on unbroken. A short last group takes the high bits: 7 bits give 0010000.
    for (int32_t left = padBits; left > 0; left -= 20) {
        const int32_t take = left < 20 ? left : 20;
        writeBits(stream, take, kPad20 >> (20 - take));
    }
}

}  // namespace

Status encodeExpandedBits(const uint8_t *data, int32_t segmentsPerRow, ExpandedBitStream &stream) {
    // Zeroing first is required, because writeBits counts on the buffer being zero past bitCount.
    stream = ExpandedBitStream{};
    const int32_t length = expandedTextLength(data);
    if (length < 0) return Status::StackedCharacter;
    writeBits(stream, 1, 0);  // linkage flag: no composite component
    const int32_t consumed = writeEncodationMethod(data, length, stream);
    writeGeneralPurposeData(data, consumed, segmentsPerRow, stream);

    const ExpandedPad pad = padToCharacters(stream.bitCount, segmentsPerRow);
    if (pad.tooLong) return Status::StackedData;
    writePad(stream, pad.padBits);
    stream.dataCharacters = pad.dataCharacters;

    // Position 0 holds the linkage bit, so 0 can mark a method without length bits. Example: D 13
    // gives 14 symbol characters and bits 0, 0; D 14 gives 15 and bits 1, 1.
    if (stream.lengthBitsAt > 0) {
        const int32_t symbolCharacters = pad.dataCharacters + 1;
        setBit(stream, stream.lengthBitsAt, (symbolCharacters & 1) != 0);
        setBit(stream, stream.lengthBitsAt + 1, symbolCharacters > 14);
    }
    return Status::Ok;
}

// Must make the same calls as encodeExpandedBits so that D agrees; the pad and length bits are
// left out because they never change D.
Status countExpandedDataCharacters(const uint8_t *data, int32_t segmentsPerRow,
                                   int32_t &dataCharacters) {
    const int32_t length = expandedTextLength(data);
    if (length < 0) return Status::StackedCharacter;
    ExpandedBitCount count{};
    writeBits(count, 1, 0);  // linkage flag
    const int32_t consumed = writeEncodationMethod(data, length, count);
    writeGeneralPurposeData(data, consumed, segmentsPerRow, count);
    const ExpandedPad pad = padToCharacters(count.bitCount, segmentsPerRow);
    if (pad.tooLong) return Status::StackedData;
    dataCharacters = pad.dataCharacters;
    return Status::Ok;
}

int32_t expandedDataCharacter(const ExpandedBitStream &stream, int32_t k) {
    int32_t value = 0;
    for (int32_t i = 0; i < 12; ++i) {
        const int32_t at = 12 * k + i;
        // Example: k 1 reads bits 12 to 23, which are the low four bits of byte 1 and all of byte
        // 2.
        const bool dark = at >= 0 && at < kExpandedStreamBits &&
                          ((stream.bytes[at >> 3] >> (7 - (at & 7))) & 1) != 0;
        value = (value << 1) | (dark ? 1 : 0);
    }
    return value;
}

}  // namespace barsize::databar
