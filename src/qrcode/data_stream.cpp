// The data bit stream: mode indicator, character count and data of each
// segment, the terminator, then the pad codewords.
#include "qrcode/data_stream.h"

#include <cstring>

#include "qrcode/analyse_data.h"
#include "common/word_bytes.h"

namespace barsize::qrcode {

namespace {

constexpr uint8_t kModeIndicator[4] = {0x1, 0x2, 0x4, 0x8};

// Bit writer over dataStream, most significant bit first: bits gather in a
// word and leave four bytes at a time. Writes past the end of the buffer
// are dropped.
struct BitWriter {
    uint64_t accumulator;  // the pending bits in its low bits
    int pendingBits;       // under 32 between calls
    int bytes;             // bytes written (or dropped)
};

inline void putByte(uint8_t *stream, BitWriter &w, uint8_t byte) {
    if (w.bytes < kStreamBytes) stream[w.bytes] = byte;
    ++w.bytes;
}

// Up to 26 bits (fewer than 32 wait between calls).
inline void putBits(uint8_t *stream, BitWriter &w, uint32_t value, int width) {
    w.accumulator = (w.accumulator << width) | (value & ((1u << width) - 1));
    w.pendingBits += width;
    if (w.pendingBits < 32) return;
    w.pendingBits -= 32;
    const uint32_t word = static_cast<uint32_t>(w.accumulator >> w.pendingBits);
    if (w.bytes + 4 <= kStreamBytes) {
        common::storeBigEndian32(stream + w.bytes, word);
        w.bytes += 4;
    } else {
        for (int k = 3; k >= 0; --k) putByte(stream, w, static_cast<uint8_t>(word >> (8 * k)));
    }
}

// Writes the pending whole bytes, leaving fewer than eight bits.
void flushBytes(uint8_t *stream, BitWriter &w) {
    while (w.pendingBits >= 8) {
        w.pendingBits -= 8;
        putByte(stream, w, static_cast<uint8_t>(w.accumulator >> w.pendingBits));
    }
}

// Three digits as a number up to 999.
inline uint32_t digitGroup(const uint8_t *t) {
    return static_cast<uint32_t>((t[0] - '0') * 100 + (t[1] - '0') * 10 + (t[2] - '0'));
}

// A Kanji character's value is (lead - 0x81 or 0xC1) * 0xC0 + trail - 0x40
// in 13 bits: the lead byte's part, with the trail's - 0x40, by table.
struct KanjiLeads {
    uint16_t of[256];
};

constexpr KanjiLeads makeKanjiLeads() {
    KanjiLeads t{};
    for (int c = 0; c < 256; ++c) {
        const int lead = c < 0xA0 ? c - 0x81 : c - 0xC1;
        t.of[c] = static_cast<uint16_t>((lead * 0xC0 - 0x40) & 0xFFFF);
    }
    return t;
}

constexpr KanjiLeads kKanjiLeads = makeKanjiLeads();

// A Kanji character's two bytes as its 13-bit value.
inline uint32_t kanjiValue(const uint8_t *t) {
    return (uint32_t{kKanjiLeads.of[t[0]]} + t[1]) & 0x1FFF;
}

// Four Kanji characters as 52 bits.
inline uint64_t fourKanji(const uint8_t *t) {
    const uint64_t first = kanjiValue(t) << 13 | kanjiValue(t + 2);
    return first << 26 | (kanjiValue(t + 4) << 13 | kanjiValue(t + 6));
}

// Writes `count` bits of `bits` behind the pending bits, which are fewer than
// eight: eight bytes go out and the writer moves on by the whole ones.
inline void putWideBits(uint8_t *stream, BitWriter &w, uint64_t bits, int count) {
    w.accumulator = (w.accumulator << count) | bits;
    w.pendingBits += count;
    common::storeBigEndian(stream + w.bytes, w.accumulator << (64 - w.pendingBits));
    w.bytes += w.pendingBits >> 3;
    w.pendingBits &= 7;
}

int alphanumericValue(uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    switch (c) {
        case ' ': return 36;
        case '$': return 37;
        case '%': return 38;
        case '*': return 39;
        case '+': return 40;
        case '-': return 41;
        case '.': return 42;
        case '/': return 43;
        default: return 44;  // ':'
    }
}

// The shortest numeric data worth emptying the writer for its wide writes.
constexpr int kWideDigits = 36;

void putSegmentData(uint8_t *stream, BitWriter &writer, const QrSegment &s) {
    // A copy the loops keep in registers.
    BitWriter w = writer;
    const uint8_t *t = s.text;
    const int n = s.length;
    int i = 0;
    switch (s.mode) {
        case Numeric:
            // Long runs four groups of three digits, 40 bits, a write of
            // eight bytes; the writer moves on by 5 bytes a step.
            if (n >= kWideDigits) {
                flushBytes(stream, w);
                if (w.bytes + 5 * (n / 12) + 8 <= kStreamBytes) {
                    for (; i + 12 <= n; i += 12) {
                        const uint64_t first = digitGroup(t + i) << 10 | digitGroup(t + i + 3);
                        const uint64_t second = digitGroup(t + i + 6) << 10 | digitGroup(t + i + 9);
                        putWideBits(stream, w, first << 20 | second, 40);
                    }
                }
            }
            // Two groups of three digits at a time.
            for (; i + 6 <= n; i += 6)
                putBits(stream, w, digitGroup(t + i) << 10 | digitGroup(t + i + 3), 20);
            for (; i + 3 <= n; i += 3) putBits(stream, w, digitGroup(t + i), 10);
            if (n - i == 2) putBits(stream, w, (t[i] - '0') * 10 + (t[i + 1] - '0'), 7);
            if (n - i == 1) putBits(stream, w, t[i] - '0', 4);
            break;
        case Alphanumeric:
            for (; i + 2 <= n; i += 2)
                putBits(stream, w, 45 * alphanumericValue(t[i]) + alphanumericValue(t[i + 1]), 11);
            if (n - i == 1) putBits(stream, w, alphanumericValue(t[i]), 6);
            break;
        case Byte:
            flushBytes(stream, w);
            if (w.bytes + n + 8 <= kStreamBytes) {
                // Fewer than eight bits wait, so eight bytes of data complete
                // eight stream bytes.
                const int p = w.pendingBits;
                const uint64_t keep = (uint64_t{1} << p) - 1;
                uint64_t carry = w.accumulator & keep;
                uint8_t *out = stream + w.bytes;
                for (; i + 8 <= n; i += 8, out += 8) {
                    const uint64_t x = common::loadBigEndian(t + i);
                    common::storeBigEndian(out, p == 0 ? x : (carry << (64 - p)) | (x >> p));
                    carry = x & keep;
                }
                w.accumulator = carry;
                w.bytes += i;
            }
            for (; i < n; ++i) putBits(stream, w, t[i], 8);
            break;
        case Kanji:
            flushBytes(stream, w);
            // 52 bits and fewer than eight waiting fit the accumulator;
            // 8 input bytes make at most 7 output bytes.
            if (w.bytes + n + 8 <= kStreamBytes)
                for (; i + 8 <= n; i += 8) putWideBits(stream, w, fourKanji(t + i), 52);
            for (; i + 4 <= n; i += 4)
                putBits(stream, w, kanjiValue(t + i) << 13 | kanjiValue(t + i + 2), 26);
            for (; i + 2 <= n; i += 2) putBits(stream, w, kanjiValue(t + i), 13);
            break;
        default: break;
    }
    writer = w;
}

int characterCount(const QrSegment &s) { return s.mode == Kanji ? s.length / 2 : s.length; }

}  // namespace

int selectVersion(QrModel model, const QrSegment *segments, int count, int level) {
    // Stream bits with the count indicator widths of each group; a group
    // whose indicator cannot hold some segment's count cannot hold the data.
    int bits[3];
    bool countsFit[3];
    for (int group = 0; group < 3; ++group) {
        bits[group] = model == Model1 ? 4 : 0;
        countsFit[group] = true;
        for (int i = 0; i < count; ++i) {
            const QrSegment &s = segments[i];
            bits[group] += segmentBits(s.mode, s.length, group);
            if (characterCount(s) >= (1 << kCountBits[s.mode][group])) countsFit[group] = false;
        }
    }
    for (int v = 0; v < versionCount(model); ++v) {
        const int group = countGroup(v);
        if (countsFit[group] && bits[group] <= 8 * versionRow(model, v).dataCodewords[level])
            return v;
    }
    return -1;
}

int writeDataStream(QrModel model, const QrSegment *segments, int count, int versionIndex,
                    uint8_t *stream) {
    BitWriter w{0, 0, 0};
    if (model == Model1) putBits(stream, w, 0, 4);
    const int group = countGroup(versionIndex);
    for (int i = 0; i < count; ++i) {
        const QrSegment &s = segments[i];
        putBits(stream, w, kModeIndicator[s.mode], 4);
        putBits(stream, w, static_cast<uint32_t>(characterCount(s)), kCountBits[s.mode][group]);
        putSegmentData(stream, w, s);
    }
    // Terminator: four 0 bits, then 0 bits to the byte boundary.
    putBits(stream, w, 0, 4);
    if (w.pendingBits % 8 != 0) putBits(stream, w, 0, 8 - w.pendingBits % 8);
    flushBytes(stream, w);
    return w.bytes;
}

void padDataStream(uint8_t *stream, int written, int dataCodewords) {
    for (int i = written, k = 0; i < dataCodewords; ++i, ++k)
        stream[i] = (k % 2 == 0) ? 0xEC : 0x11;
}

}  // namespace barsize::qrcode
