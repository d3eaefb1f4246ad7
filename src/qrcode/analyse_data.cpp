// Segmentation in one left-to-right scan: a new segment at every change of
// character class, and a window of the last finished segments in which
// neighbours are joined into a wider mode when that costs fewer bits. The
// scan is repeated with the count indicator widths of the version it
// arrives at, four passes at most.
#include "qrcode/analyse_data.h"

#include <cstring>

#include "qrcode/data_stream.h"

namespace barsize::qrcode {

namespace {

constexpr bool isAlphanumericByte(uint8_t c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return true;
    switch (c) {
        case ' ':
        case '$':
        case '%':
        case '*':
        case '+':
        case '-':
        case '.':
        case '/':
        case ':': return true;
        default: return false;
    }
}

// The class of a byte when it decides alone: Numeric, Alphanumeric or Byte;
// kPairDecides for a possible Kanji lead byte, which its follower decides.
constexpr uint8_t kPairDecides = 0xFF;

struct ByteClasses {
    uint8_t of[256];
};

constexpr ByteClasses makeByteClasses() {
    ByteClasses t{};
    for (int c = 0; c < 256; ++c) {
        const uint8_t b = static_cast<uint8_t>(c);
        if (b >= '0' && b <= '9') t.of[c] = Numeric;
        else if (isAlphanumericByte(b)) t.of[c] = Alphanumeric;
        else if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEB)) t.of[c] = kPairDecides;
        else t.of[c] = Byte;
    }
    return t;
}

constexpr ByteClasses kByteClasses = makeByteClasses();

// Whether all eight bytes of word are digits: high half-bytes 3, low ones 9
// at most (adding 6 carries nothing out of a byte).
inline bool eightDigits(uint64_t word) {
    constexpr uint64_t kLow = 0x0F0F0F0F0F0F0F0Full, kHigh = 0xF0F0F0F0F0F0F0F0ull;
    return (word & kHigh) == 0x3030303030303030ull &&
           (((word & kLow) + 0x0606060606060606ull) & kHigh) == 0;
}

int bytesOf(QrMode mode) { return mode == Kanji ? 2 : 1; }

int cost(const QrSegment &s, int group) { return segmentBits(s.mode, s.length, group); }

int offsetOf(QrWorkspace &ws, const QrSegment &s) {
    return static_cast<int>(s.text - ws.inputCopy);
}

// Appends S0 to the segment list and moves the window down by one slot.
void emitSegment(QrWorkspace &ws) {
    QrSegment *s = ws.pendingSegments;
    if (ws.segmentCount < kMaxSegments) ws.segmentList[ws.segmentCount++] = s[0];
    s[0] = s[1];
    s[1] = s[2];
    s[2] = s[3];
}

// Decides S0 and S1 once S2 is the end of the data; returns the open slot.
int resolvePair(QrWorkspace &ws, int group) {
    QrSegment *s = ws.pendingSegments;
    if (s[2].mode != EndOfData) return 2;
    const QrMode m = mergedMode(s[0].mode, s[1].mode);
    if (segmentBits(m, s[0].length + s[1].length, group) <= cost(s[0], group) + cost(s[1], group)) {
        s[0].mode = m;
        s[0].length = static_cast<uint16_t>(s[0].length + s[1].length);
        s[1] = s[2];
    } else {
        emitSegment(ws);
    }
    while (s[0].mode != EndOfData) emitSegment(ws);
    return 0;
}

// Decides among three finished segments A, B, C, with D the segment just
// opened (or the end of the data); returns the open slot.
int resolveTriple(QrWorkspace &ws, int group) {
    QrSegment *s = ws.pendingSegments;
    const QrSegment &a = s[0], &b = s[1], &c = s[2], &d = s[3];
    const int cA = cost(a, group), cB = cost(b, group), cC = cost(c, group);
    const QrMode mAB = mergedMode(a.mode, b.mode);
    const QrMode mBC = mergedMode(b.mode, c.mode);
    const QrMode mABC = mergedMode(mAB, mBC);
    const int cAB = segmentBits(mAB, a.length + b.length, group);
    const int cBC = segmentBits(mBC, b.length + c.length, group);
    const int cABC = segmentBits(mABC, a.length + b.length + c.length, group);
    const int bestBC = cBC < cB + cC ? cBC : cB + cC;

    enum { MergeAB, MergeBC, KeepA } choice;
    if (cABC <= cAB + cC) {
        if (cABC <= cA + bestBC) {
            const bool bcBeforeAlphanumeric =
                mABC == Byte && cBC <= cB + cC && mergedMode(mBC, d.mode) == Alphanumeric;
            choice = bcBeforeAlphanumeric ? MergeBC : MergeAB;
        } else {
            choice = KeepA;
        }
    } else {
        choice = cAB + cC <= cA + bestBC ? MergeAB : KeepA;
    }
    if (choice == KeepA) choice = (mBC == Byte || cBC > cB + cC) ? KeepA : MergeBC;

    if (choice == MergeAB) {
        s[0].mode = mAB;
        s[0].length = static_cast<uint16_t>(s[0].length + s[1].length);
        s[1] = s[2];
        s[2] = s[3];
    } else if (choice == MergeBC) {
        s[1].mode = mBC;
        s[1].length = static_cast<uint16_t>(s[1].length + s[2].length);
        s[2] = s[3];
    } else {
        emitSegment(ws);
    }
    return resolvePair(ws, group);
}

// One scan over the input with the count indicator widths of group; returns
// the number of bytes left unread at the segment limit.
int runPass(QrWorkspace &ws, int group) {
    const uint8_t *in = ws.inputCopy;
    const int count = ws.inputLength;
    QrSegment *s = ws.pendingSegments;
    ws.segmentCount = 0;

    QrMode mode = classifyCharacter(in, 0, count);
    s[0] = QrSegment{mode, 0, in};
    int open = 0;
    int position = bytesOf(mode);
    while (position < count && ws.segmentCount < kSegmentLimit) {
        mode = classifyCharacter(in, position, count);
        if (mode != s[open].mode) {
            s[open].length = static_cast<uint16_t>(position - offsetOf(ws, s[open]));
            s[open + 1] = QrSegment{mode, 0, in + position};
            if (++open == 3) open = resolveTriple(ws, group);
        }
        position += bytesOf(mode);
        // The rest of a run of one single-byte class continues the segment.
        if (mode != Kanji && ws.segmentCount < kSegmentLimit) {
            if (mode == Numeric) {
                uint64_t word;
                while (position + 8 <= count) {
                    std::memcpy(&word, in + position, sizeof word);
                    if (!eightDigits(word)) break;
                    position += 8;
                }
            }
            while (position < count && kByteClasses.of[in[position]] == mode) ++position;
        }
    }
    s[open].length = static_cast<uint16_t>(position - offsetOf(ws, s[open]));
    s[open + 1] = QrSegment{EndOfData, 0, in + position};
    if (open == 0) emitSegment(ws);
    else if (open == 1) resolvePair(ws, group);
    else resolveTriple(ws, group);
    return count - position;
}

}  // namespace

QrMode classifyCharacter(const uint8_t *data, int position, int count) {
    const uint8_t c = data[position];
    if (c >= '0' && c <= '9') return Numeric;
    if (isAlphanumericByte(c)) return Alphanumeric;
    if (position + 1 < count) {
        const uint8_t d = data[position + 1];
        const bool lead =
            (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xEA) || (c == 0xEB && d <= 0xBF);
        if (lead && d >= 0x40 && d <= 0xFC && d != 0x7F) return Kanji;
    }
    return Byte;
}

void analyseData(QrWorkspace &ws) {
    ws.versionIndex = 0;
    for (int pass = 1;; ++pass) {
        const int estimate = ws.versionIndex;
        ws.unreadBytes = static_cast<uint16_t>(runPass(ws, countGroup(estimate)));
        const int v = selectVersion(ws, ws.segmentList, ws.segmentCount, ws.level);
        ws.versionIndex = v;
        if (v < 9 || v == estimate || pass == 4) return;
        if (v <= 25 && estimate >= 9) return;
        if (v >= 26 && estimate >= 26) return;
    }
}

}  // namespace barsize::qrcode
