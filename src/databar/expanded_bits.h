// GS1 DataBar Expanded data encodation: a GS1 element string (AIs and values
// run together, '#' for FNC1) becomes a bit stream of 12-bit data characters.
#pragma once

#include <cstdint>

#include "common/status.h"

namespace barsize::databar {

constexpr int32_t kExpandedStreamBits = 1184;  // room in the stream buffer
constexpr int32_t kExpandedMaxBits = 252;      // 21 data characters
constexpr int32_t kExpandedMinDataCharacters = 3;
constexpr int32_t kExpandedMaxDataCharacters = 21;

// Which encodation method opened the stream.
enum class ExpandedMethod : uint8_t {
    General,        // 00: no compression
    Item,           // 1: AI 01 compressed, the rest general
    Weight3103,     // 0100
    Weight320x,     // 0101: AI 3202 or 3203
    Price392x,      // 01100
    Price393x,      // 01101
    WeightAndDate,  // 0111 + 3 bits: AI 310x or 320x, with or without a date AI
};

struct ExpandedBitStream {
    uint8_t bytes[kExpandedStreamBits / 8];  // bit 0 is the most significant bit of byte 0
    int32_t bitCount;        // bits written, linkage bit included; counts on past the buffer
    int32_t dataCharacters;  // D, set when the encodation succeeds
    int32_t lengthBitsAt;    // first of the two length bits, 0 when the method has none
    ExpandedMethod method;
};

struct ExpandedPad {
    bool tooLong;            // the stream holds more than 252 bits
    int32_t padBits;         // bits to add up to 12 x D
    int32_t dataCharacters;  // D
};

// The same encodation counted only: the width needs the number of data
// characters, not the bits. Follows every rule the stream does.
struct ExpandedBitCount {
    int32_t bitCount;
    int32_t dataCharacters;
    int32_t lengthBitsAt;
    ExpandedMethod method;
};

inline void writeBits(ExpandedBitCount &count, int32_t bits, uint32_t /*value*/) {
    if (bits > 0) count.bitCount += bits;
}

// writeBits a byte's worth at a time, for any place in the stream.
void writeBitsByBytes(ExpandedBitStream &stream, int32_t count, uint32_t value);

// Appends the low `count` (at most 24) bits of value, most significant first.
// Bits that would pass the buffer are counted but not stored. Inside the
// buffer the bits go into one 32-bit window at once. The stream is zero past
// bitCount (it starts zeroed and only grows), so only the first byte of the
// window is read: reading all four would wait for the last call's stores.
inline void writeBits(ExpandedBitStream &stream, int32_t count, uint32_t value) {
    const int32_t start = stream.bitCount;
    if (count < 1 || count > 24 || start < 0 || start + 32 > kExpandedStreamBits) {
        writeBitsByBytes(stream, count, value);
        return;
    }
    uint8_t *p = stream.bytes + (start >> 3);
    const int32_t shift = 32 - (start & 7) - count;
    const uint32_t mask = ((1u << count) - 1) << shift;
    const uint32_t before = ~(~0u >> (start & 7));  // the bits of p[0] already written
    const uint32_t word = (uint32_t{p[0]} << 24 & before) | ((value << shift) & mask);
    p[0] = static_cast<uint8_t>(word >> 24);
    p[1] = static_cast<uint8_t>(word >> 16);
    p[2] = static_cast<uint8_t>(word >> 8);
    p[3] = static_cast<uint8_t>(word);
    stream.bitCount = start + count;
}

// D and the pad for a stream of bitCount bits. D is at least 3 and never
// leaves a lone segment in the last row of segmentsPerRow segments.
ExpandedPad padToCharacters(int32_t bitCount, int32_t segmentsPerRow);

// The length of the terminated string `data`, or -1 when a character before
// its zero is outside the expanded set.
int32_t expandedTextLength(const uint8_t *data);

// Encodes the terminated string `data` into `stream`: Ok (stream holds
// exactly 12 x D bits), StackedCharacter for a character outside the
// expanded set or StackedData for more than 252 bits.
Status encodeExpandedBits(const uint8_t *data, int32_t segmentsPerRow, ExpandedBitStream &stream);

// D for the terminated string `data` (at least 3) into `dataCharacters`,
// with encodeExpandedBits's status, without the bits.
Status countExpandedDataCharacters(const uint8_t *data, int32_t segmentsPerRow,
                                   int32_t &dataCharacters);

// Data character k (0 based): 12 bits from bit 12 x k.
int32_t expandedDataCharacter(const ExpandedBitStream &stream, int32_t k);

// --- parts of the encodation, used by encodeExpandedBits -----------------
// Each is written once for both sinks: ExpandedBitStream and ExpandedBitCount.

// Writes the encodation method chosen for data (length characters) with its
// fields and returns how many characters it consumed.
template <typename Sink>
int32_t writeEncodationMethod(const uint8_t *data, int32_t length, Sink &stream);

// Encodes data from position `from` in the numeric, alphanumeric and
// ISO 646 modes, starting in numeric mode.
template <typename Sink>
void writeGeneralPurposeData(const uint8_t *data, int32_t from, int32_t segmentsPerRow,
                             Sink &stream);

}  // namespace barsize::databar
