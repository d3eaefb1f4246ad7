// Segmentation in one left-to-right scan: a new segment at every change of
// character class, and a window of the last finished segments in which
// neighbours are joined into a wider mode when that costs fewer bits. The
// window keeps the bits of every finished segment, so a decision costs only
// the bits of the joinings it weighs. The scan is repeated with the count
// indicator widths of the version it arrives at, four passes at most, unless
// wider indicators are sure to cut the same segments.
#include "qrcode/analyse_data.h"

#include <cstring>

#include "common/digits.h"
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

// A possible Kanji lead byte has no class of its own but a flag, which its
// trail byte's flags must share: 0x81-0x9F and 0xE0-0xEA take a trail byte
// 0x40-0xFC, 0xEB one 0x40-0xBF (never 0x7F).
constexpr uint8_t kLeadToFC = 0x10, kLeadToBF = 0x20;

struct ByteTable {
    uint8_t of[256];
};

// Numeric, Alphanumeric or Byte for a byte that decides alone, else a lead flag.
constexpr ByteTable makeByteClasses() {
    ByteTable t{};
    for (int c = 0; c < 256; ++c) {
        const uint8_t b = static_cast<uint8_t>(c);
        if (b >= '0' && b <= '9') t.of[c] = Numeric;
        else if (isAlphanumericByte(b)) t.of[c] = Alphanumeric;
        else if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEA)) t.of[c] = kLeadToFC;
        else if (b == 0xEB) t.of[c] = kLeadToBF;
        else t.of[c] = Byte;
    }
    return t;
}

// The lead flags a byte can follow as a trail byte.
constexpr ByteTable makeTrailFlags() {
    ByteTable t{};
    for (int d = 0; d < 256; ++d) {
        if (d < 0x40 || d == 0x7F) continue;
        if (d <= 0xFC) t.of[d] = kLeadToFC;
        if (d <= 0xBF) t.of[d] = kLeadToFC | kLeadToBF;
    }
    return t;
}

constexpr ByteTable kByteClasses = makeByteClasses();
constexpr ByteTable kTrailFlags = makeTrailFlags();

inline bool kanjiPair(uint8_t lead, uint8_t trail) {
    return (kByteClasses.of[lead] & kTrailFlags.of[trail]) != 0;
}

inline QrMode classAt(const uint8_t *data, int position, int count) {
    const uint8_t k = kByteClasses.of[data[position]];
    if (k <= Byte) return static_cast<QrMode>(k);
    return position + 1 < count && (k & kTrailFlags.of[data[position + 1]]) ? Kanji : Byte;
}

inline int bytesOf(QrMode mode) { return mode == Kanji ? 2 : 1; }

// segmentBits as one multiplication: (length * kPerByte[mode] +
// offset[mode]) >> 33, the bits per byte and the offset (the header of the
// count group, and the rounding of a last numeric or alphanumeric
// character) scaled by 2^33. Numeric's 10/3 is rounded up; it stays exact
// far beyond the longest data. Kanji lengths are even: 13 bits a byte pair.
constexpr int kScaleBits = 33;
constexpr uint64_t kOne = 1ull << kScaleBits;
constexpr uint64_t kPerByte[EndOfData + 1] = {(10 * kOne + 2) / 3, 11 * kOne / 2, 8 * kOne,
                                              13 * kOne / 2, 0};
constexpr uint64_t kRounding[EndOfData + 1] = {(2 * kOne + 2) / 3, kOne / 2, 0, kOne / 2, 0};

struct OffsetTable {
    uint64_t of[3][EndOfData + 1];
};

constexpr OffsetTable makeOffsets() {
    OffsetTable t{};
    for (int group = 0; group < 3; ++group) {
        for (int mode = Numeric; mode < EndOfData; ++mode) {
            t.of[group][mode] = (4 + kCountBits[mode][group]) * kOne + kRounding[mode];
        }
    }
    return t;
}

constexpr OffsetTable kOffsets = makeOffsets();

constexpr int bitsOf(const uint64_t *offsets, QrMode mode, int length) {
    return static_cast<int>((static_cast<uint64_t>(length) * kPerByte[mode] + offsets[mode]) >>
                            kScaleBits);
}

// One count group per check: each stays well inside the compilers' limits
// on the work of one constant evaluation (clang's is about a million steps).
constexpr bool costsAreSegmentBits(int group) {
    for (int mode = Numeric; mode <= EndOfData; ++mode) {
        const QrMode m = static_cast<QrMode>(mode);
        for (int length = 0; length <= kMaxInputBytes; length += (m == Kanji ? 2 : 1)) {
            if (m == EndOfData && length > 0) break;
            if (bitsOf(kOffsets.of[group], m, length) != segmentBits(m, length, group))
                return false;
        }
    }
    return true;
}
static_assert(costsAreSegmentBits(0), "the cost table counts the bits segmentBits counts");
static_assert(costsAreSegmentBits(1), "the cost table counts the bits segmentBits counts");
static_assert(costsAreSegmentBits(2), "the cost table counts the bits segmentBits counts");

// The mode two segments take when joined, as a table.
struct MergeTable {
    QrMode of[EndOfData + 1][EndOfData + 1];
};

constexpr MergeTable makeMergeTable() {
    MergeTable t{};
    for (int a = Numeric; a <= EndOfData; ++a) {
        for (int b = Numeric; b <= EndOfData; ++b) {
            t.of[a][b] = mergedMode(static_cast<QrMode>(a), static_cast<QrMode>(b));
        }
    }
    return t;
}

constexpr MergeTable kMerged = makeMergeTable();

// A segment of the window: its length in bytes and its bits once it is
// finished. Segments are contiguous, so where one starts follows from the
// ones before it.
struct Pending {
    QrMode mode;
    int length;
    int bits;
};

Pending finished(const uint64_t *costs, QrMode mode, int length) {
    return Pending{mode, length, bitsOf(costs, mode, length)};
}

enum Choice { MergeAB, MergeBC, KeepA };

// The decision among three finished segments A, B, C followed by a segment
// of mode next (EndOfData at the end), with the joined modes and bits.
struct Joining {
    Choice choice;
    QrMode mAB, mBC;
    int cAB, cBC;
};

inline Joining weigh(const uint64_t *costs, const Pending &a, const Pending &b, const Pending &c,
                     QrMode next) {
    Joining j;
    j.mBC = kMerged.of[b.mode][c.mode];
    j.cBC = bitsOf(costs, j.mBC, b.length + c.length);
    QrMode mABC;
    int cABC;
    if (a.mode == Byte) {
        // A byte segment takes in any neighbour at 8 bits a byte.
        j.mAB = Byte;
        mABC = Byte;
        j.cAB = a.bits + 8 * b.length;
        cABC = j.cAB + 8 * c.length;
    } else {
        j.mAB = kMerged.of[a.mode][b.mode];
        mABC = kMerged.of[j.mAB][j.mBC];
        j.cAB = bitsOf(costs, j.mAB, a.length + b.length);
        cABC = bitsOf(costs, mABC, a.length + b.length + c.length);
    }
    const int apartBC = b.bits + c.bits;
    const bool joinBC = j.cBC <= apartBC;
    const int bestBC = joinBC ? j.cBC : apartBC;

    if (cABC <= j.cAB + c.bits) {
        if (cABC <= a.bits + bestBC) {
            const bool bcBeforeAlphanumeric =
                mABC == Byte && joinBC && kMerged.of[j.mBC][next] == Alphanumeric;
            j.choice = bcBeforeAlphanumeric ? MergeBC : MergeAB;
        } else {
            j.choice = KeepA;
        }
    } else {
        j.choice = j.cAB + c.bits <= a.bits + bestBC ? MergeAB : KeepA;
    }
    if (j.choice == KeepA) j.choice = (j.mBC == Byte || !joinBC) ? KeepA : MergeBC;
    return j;
}

// The common steps of text, in which weigh() always joins B to a byte
// segment A: A takes in any neighbour at 8 bits a byte, so that the choice
// depends on B and C alone. When B is bytes as well, keeping it apart would
// cost its header; when C is bytes, B and C joined are bytes, and B goes to
// A when its bytes cost no more than B alone and a byte header.
inline bool byteTakesInB(const Pending &a, const Pending &b, const Pending &c, int byteHeader) {
    return a.mode == Byte &&
           (b.mode == Byte || (c.mode == Byte && 8 * b.length <= byteHeader + b.bits));
}

// The segment list being written, and where the next segment starts.
struct SegmentSink {
    QrSegment *list;
    const uint8_t *next;
    int count;
};

void emit(SegmentSink &out, const Pending &p) {
    if (out.count < kMaxSegments) {
        out.list[out.count++] = QrSegment{p.mode, static_cast<uint16_t>(p.length), out.next};
    }
    out.next += p.length;
}

// The end of the run of mode's single-byte class from position.
inline int runEnd(const uint8_t *in, int position, int count, QrMode mode) {
    const uint8_t *p = in + position;
    const uint8_t *const end = in + count;
    while (p != end && kByteClasses.of[*p] == mode) ++p;
    return static_cast<int>(p - in);
}

// From a run of bytes at runStart that byte segment A will take in, the
// runs of digits or alphanumerics that the next change of class would join
// to A, each with the bytes before it: A takes them now and the run of
// bytes after them starts anew. Returns where the last run of bytes ends.
int joinShortRuns(const uint8_t *in, int count, const uint64_t *costs, int byteHeader, Pending &a,
                  int &runStart) {
    int p = runStart;
    for (;;) {
        p = runEnd(in, p, count, Byte);
        if (p >= count) return p;
        const QrMode k = classAt(in, p, count);
        if (k == Byte) {  // a lead byte without its trail byte
            ++p;
            continue;
        }
        if (k == Kanji) return p;
        const int q = runEnd(in, p + 1, count, k);
        if (q >= count || classAt(in, q, count) != Byte ||
            8 * (q - p) > byteHeader + bitsOf(costs, k, q - p))
            return p;
        a.length += q - runStart;
        a.bits += 8 * (q - runStart);
        runStart = q;
        p = q;
    }
}

// One scan over the input with the count indicator widths of group into
// `segments` (`segmentCount` of them); returns the number of bytes left unread at the segment
// limit. widerAgree tells whether a scan with wider count indicators would
// cut the same segments: it would when the data is one run, and when every
// step was a sure joining into a byte segment and the last pair joined as
// well, since wider indicators only make those joinings surer (they weigh
// bytes against headers).
//
// A run ends where the class changes; the window then holds the finished
// segments A and B and the run just ended, C, and decides whether C joins B,
// B joins A, or A leaves for the list. The end of the data (or of what the
// segment limit lets the scan read) ends the last run like a change of
// class, and A and B are then decided as a pair.
int runPass(const uint8_t *in, int count, QrSegment *segments, uint16_t &segmentCount, int group,
            bool &widerAgree) {
    const uint64_t *costs = kOffsets.of[group];
    const int byteHeader = bitsOf(costs, Byte, 0);
    SegmentSink out{segments, in, 0};
    Pending a{}, b{};
    int held = 0;  // finished segments in the window, A then B
    bool weighed = false;

    QrMode runMode = classAt(in, 0, count);
    int runStart = 0;
    int position = 0;
    int end = count;  // moved back to where the scan stops at the segment limit
    for (;;) {
        const QrMode mode = position < end ? classAt(in, position, count) : EndOfData;
        if (mode != runMode) {
            const Pending c = finished(costs, runMode, position - runStart);
            if (held == 2 && byteTakesInB(a, b, c, byteHeader)) {
                a = Pending{Byte, a.length + b.length, a.bits + 8 * b.length};
                b = c;
            } else if (held == 2) {
                const Joining j = weigh(costs, a, b, c, mode);
                weighed = true;
                if (j.choice == MergeAB) {
                    a = Pending{j.mAB, a.length + b.length, j.cAB};
                    b = c;
                } else if (j.choice == MergeBC) {
                    b = Pending{j.mBC, b.length + c.length, j.cBC};
                } else {
                    emit(out, a);
                    a = b;
                    b = c;
                }
            } else if (held == 1) {
                b = c;
                held = 2;
            } else {
                a = c;
                held = 1;
            }
            if (mode == EndOfData) break;
            runMode = mode;
            runStart = position;
            // B, digits or alphanumerics between bytes, joins byte segment
            // A when this run of bytes ends (byteTakesInB): at once, and
            // the like runs after it with their bytes (text's spaces).
            if (held == 2 && mode == Byte && a.mode == Byte &&
                (b.mode == Numeric || b.mode == Alphanumeric) && out.count < kSegmentLimit &&
                8 * b.length <= byteHeader + b.bits) {
                a = Pending{Byte, a.length + b.length, a.bits + 8 * b.length};
                held = 1;
                position = joinShortRuns(in, count, costs, byteHeader, a, runStart);
                continue;
            }
        }
        position += bytesOf(mode);
        if (out.count >= kSegmentLimit) {
            end = position;
            continue;
        }
        // The rest of a run of one class continues the segment.
        if (mode == Kanji) {
            while (position + 1 < count && kanjiPair(in[position], in[position + 1])) position += 2;
            continue;
        }
        if (mode == Numeric) {
            uint64_t word;
            while (position + 8 <= count) {
                std::memcpy(&word, in + position, sizeof word);
                if (!common::eightDigits(word)) break;
                position += 8;
            }
        }
        position = runEnd(in, position, count, mode);
    }
    widerAgree = !weighed && (held == 1 || a.mode == Byte);
    if (held == 2) {
        const QrMode m = kMerged.of[a.mode][b.mode];
        const int joined = bitsOf(costs, m, a.length + b.length);
        if (joined <= a.bits + b.bits) {
            a = Pending{m, a.length + b.length, joined};
            held = 1;
        } else {
            widerAgree = false;
        }
    }
    emit(out, a);
    if (held == 2) emit(out, b);
    segmentCount = static_cast<uint16_t>(out.count);
    return count - position;
}

}  // namespace

QrMode classifyCharacter(const uint8_t *data, int position, int count) {
    return classAt(data, position, count);
}

void analyseData(QrModel model, int level, const uint8_t *input, int length, QrSegment *segments,
                 uint16_t &segmentCount, uint16_t &unreadBytes, int &versionIndex) {
    versionIndex = 0;
    for (int pass = 1;; ++pass) {
        const int estimate = versionIndex;
        bool widerAgree = false;
        unreadBytes = static_cast<uint16_t>(
            runPass(input, length, segments, segmentCount, countGroup(estimate), widerAgree));
        const int v = selectVersion(model, segments, segmentCount, level);
        versionIndex = v;
        // Another scan would arrive at the same segments and version.
        if (widerAgree && countGroup(v) >= countGroup(estimate)) return;
        if (v < 9 || v == estimate || pass == 4) return;
        if (v <= 25 && estimate >= 9) return;
        if (v >= 26 && estimate >= 26) return;
    }
}

}  // namespace barsize::qrcode
