// Codeword placement: Model 2's two-column zigzag over the data area, and
// Model 1's rectangular blocks of eight modules.
#include "qrcode/codeword_placement.h"
#include "common/word_bytes.h"
#include "qrcode/error_correction.h"
#include "qrcode/pair_columns.h"

#include <cstddef>

namespace barsize::qrcode {

namespace {

// The parts the placement reads (the matrix's model, version and size, the
// level, the data stream) and writes (the dark plane, and its scratch: Model
// 2's interleaved codewords and column pairs, Model 1's blocks).
struct PlacementParts {
    QrModel model;
    int versionIndex;
    int moduleCount;
    int level;
    QrPlane &darkPlane;
    const QrPlane &dataAreaPlane;
    const uint8_t *dataStream;
    uint8_t *interleaved;
    QrPairColumns &pairColumns;
    QrBlock *model1Blocks;
    uint16_t &model1BlockCount;
};

}  // namespace

namespace {

// In each row of a column pair the right module takes the first codeword
// bit, the left the second. A column pair: where its modules are in the
// data area's rows, and its column of two-bit rows in pairColumns.
struct ColumnPair {
    int word;
    int shift;  // the left module's bit is 63 - shift
    bool straddles;
    uint64_t *rows;  // its first word in pairColumns
};

// The next 57 or more codeword bits from bit `position` on, the first in bit 63.
inline uint64_t bitsFrom(const uint8_t *codewords, int position) {
    return common::loadBigEndian(codewords + (position >> 3)) << (position & 7);
}

inline uint64_t swapBits(uint64_t x, uint64_t mask, int k) {
    return ((x >> k) & mask) | ((x & mask) << k);
}

// Each two bits turned round: codeword order (right module first) becomes
// module order.
inline uint64_t swapPairs(uint64_t x) { return swapBits(x, 0x5555555555555555ull, 1); }

// The most rows one read of the codewords fills.
constexpr int kRowsPerRead = 28;

// count rows from `row` on, downward, where both modules are data modules:
// the codeword bits as they come, two a row.
inline void placeRowsDown(uint64_t *pair, int row, int count, const uint8_t *codewords,
                          int &position) {
    while (count > 0) {
        const int rows = count < kRowsPerRead ? count : kRowsPerRead;
        const int unused = 64 - 2 * rows;
        const uint64_t bits = swapPairs(bitsFrom(codewords, position)) >> unused << unused;
        orPairRows(pair, row, bits);
        position += 2 * rows;
        row += rows;
        count -= rows;
    }
}

// The same upward from `row`: the bits reversed put the last row first.
inline void placeRowsUp(uint64_t *pair, int row, int count, const uint8_t *codewords,
                        int &position) {
    while (count > 0) {
        const int rows = count < kRowsPerRead ? count : kRowsPerRead;
        const uint64_t bits =
            common::reverseBits64(bitsFrom(codewords, position)) << (64 - 2 * rows);
        row -= rows;
        orPairRows(pair, row + 1, bits);
        position += 2 * rows;
        count -= rows;
    }
}

// Symbols of up to 25 modules a side (versions 1 and 2) take their codeword
// bits straight into the rows, where all their columns are in the first
// word: for them the transposition costs more than it saves.
constexpr int kLargestByRows = 25;
static_assert(kLargestByRows <= 64, "a small symbol's row is one word");

inline uint64_t rotateLeft(uint64_t x, int k) { return (x << k) | (x >> ((64 - k) & 63)); }

// The same for a small symbol: count rows from `word` on (kStep words a
// row) of the pair whose left column is `left`.
template <std::ptrdiff_t kStep>
inline void placeRowsOfSmall(uint64_t *word, int left, int count, const uint8_t *codewords,
                             int &position) {
    const uint64_t mask = uint64_t{3} << (62 - left);
    const int turn = (64 - left) & 63;
    while (count > 0) {
        const int rows = count < kRowsPerRead ? count : kRowsPerRead;
        // The row's two bits turned round to the pair's place: a row's
        // rotation moves the next row's bits there.
        uint64_t bits = rotateLeft(swapPairs(bitsFrom(codewords, position)), turn);
        position += 2 * rows;
        count -= rows;
        for (int quads = rows >> 2; quads > 0; --quads, word += 4 * kStep) {
            word[0] |= bits & mask;
            word[kStep] |= rotateLeft(bits, 2) & mask;
            word[2 * kStep] |= rotateLeft(bits, 4) & mask;
            word[3 * kStep] |= rotateLeft(bits, 6) & mask;
            bits = rotateLeft(bits, 8);
        }
        for (int single = rows & 3; single > 0; --single, word += kStep) {
            word[0] |= bits & mask;
            bits = rotateLeft(bits, 2);
        }
    }
}

// For a pair of modules in one row: index (free << 2) | next, where free has
// bit 1 for the left module free and bit 0 for the right one, and next holds
// the next two codeword bits (the first in bit 1). Bits 0-1 of the entry are
// the modules' dark bits (left in bit 1), bits 2-3 how many bits they take.
constexpr uint8_t kPairStep[16] = {
    0x0, 0x0, 0x0, 0x0,  // neither module free
    0x4, 0x4, 0x5, 0x5,  // right only: the first bit
    0x4, 0x4, 0x6, 0x6,  // left only: the first bit
    0x8, 0xA, 0x9, 0xB,  // both: right then left
};

// count rows from row on where either module may be a function module.
void placeCheckedRows(PlacementParts &ws, const ColumnPair &pair, bool small, int row, int delta,
                      int count, const uint8_t *codewords, int &position) {
    const ColumnPair p = pair;
    int at = position;
    for (int i = 0; i < count; ++i, row += delta) {
        const uint64_t *area = ws.dataAreaPlane[row];
        const unsigned free =
            p.straddles
                ? static_cast<unsigned>(((area[p.word] & 1) << 1) | (area[p.word + 1] >> 63))
                : static_cast<unsigned>(area[p.word] >> (62 - p.shift)) & 3u;
        const unsigned next = static_cast<unsigned>(bitsFrom(codewords, at) >> 62);
        const unsigned entry = kPairStep[(free << 2) | next];
        const int offset = 2 * row;
        if (small) ws.darkPlane[row][0] |= uint64_t{entry & 3u} << (62 - p.shift);
        else p.rows[(offset >> 6) * kPairStride] |= uint64_t{entry & 3u} << (62 - (offset & 63));
        at += static_cast<int>(entry >> 2);
    }
    position = at;
}

// The rows of one column pair that are not plain data rows, as ascending,
// disjoint spans: a span holds no data module, or is checked module by
// module from the data area (some rows hold one).
constexpr int kMaxSpans = 6 + kMaxAlignmentCentres;

struct RowSpans {
    int count;
    int first[kMaxSpans];
    int last[kMaxSpans];
    bool checked[kMaxSpans];
};

// Adds rows first to last, merging the spans it overlaps (all of them at the
// end of the list); a merged span is checked unless both held no data and
// it covers no row between them.
void addSpan(RowSpans &spans, int first, int last, bool checked) {
    while (spans.count > 0 && first <= spans.last[spans.count - 1]) {
        const int k = --spans.count;
        checked = checked || last + 1 < spans.first[k];
        if (spans.first[k] < first) first = spans.first[k];
        if (spans.last[k] > last) last = spans.last[k];
        checked = checked || spans.checked[k];
    }
    spans.first[spans.count] = first;
    spans.last[spans.count] = last;
    spans.checked[spans.count] = checked;
    ++spans.count;
}

// How the pair (left, left + 1) meets columns from to to: 0 not, 1 inside
// them, 2 with one module.
inline int meets(int left, int from, int to) {
    if (left + 1 < from || left > to) return 0;
    return left < from || left + 1 > to ? 2 : 1;
}

// Adds the rows first to last where the pair meets columns from to to:
// checked unless it lies inside them.
void addArea(RowSpans &spans, int left, int first, int last, int from, int to) {
    const int how = meets(left, from, to);
    if (how != 0) addSpan(spans, first, last, how == 2);
}

// The alignment centre whose columns the pair meets, or -1.
int alignmentColumn(const uint8_t *centres, int left) {
    for (int j = 0; j < kMaxAlignmentCentres && centres[j] != 0; ++j)
        if (meets(left, centres[j] - 2, centres[j] + 2) != 0) return j;
    return -1;
}

// Flags columns first to first + 2 (the ones from 0 on; first + 2 is below 190).
inline void flagThree(uint64_t *flags, int first) {
    uint64_t three = 7;
    if (first < 0) {
        three >>= -first;
        first = 0;
    }
    const int shift = first & 63;
    flags[first >> 6] |= three << shift;
    if (shift > 61) flags[(first >> 6) + 1] |= three >> (64 - shift);
}

// Flags the left columns of the pairs that meet columns from to to other
// than the pair two columns to their right does.
void flagEdges(uint64_t *flags, int from, int to) {
    flagThree(flags, from - 3);
    flagThree(flags, to - 2);
}

// Model 2's function modules met by the pair (left, left + 1), in row order:
// the finder corners with separators and format areas (rows and columns 0-8,
// the last eight), the timing row, the version information and the
// alignment patterns. The timing column is no pair's.
void model2Spans(int versionIndex, int n, int left, RowSpans &spans) {
    spans.count = 0;
    const bool version = versionIndex >= 6;
    if (version) addArea(spans, left, 0, 5, n - 11, n - 9);
    addSpan(spans, 6, 6, false);
    addArea(spans, left, 0, 8, 0, 8);
    addArea(spans, left, 0, 8, n - 8, n - 1);
    const uint8_t *centres = kAlignmentCentres[versionIndex];
    const int j = alignmentColumn(centres, left);
    if (j >= 0) {
        const int c = centres[j];
        for (int i = 0; i < kMaxAlignmentCentres && centres[i] != 0; ++i) {
            const int r = centres[i];
            const bool onFinder =
                (r == 6 && c == 6) || (r == 6 && c == n - 7) || (r == n - 7 && c == 6);
            if (!onFinder) addArea(spans, left, r - 2, r + 2, c - 2, c + 2);
        }
    }
    if (version) addArea(spans, left, n - 11, n - 9, 0, 5);
    addArea(spans, left, n - 8, n - 1, 0, 8);
}

// The zigzag over the column pairs, from the right; kSmall: straight into
// the rows (see kLargestByRows), else into pairColumns. edges flags the
// pairs whose spans may differ from those of the pair to their right.
template <bool kSmall>
void placeColumnPairs(PlacementParts &ws, const uint64_t *edges) {
    const int n = ws.moduleCount;
    const int v = ws.versionIndex;
    const uint8_t *codewords = ws.interleaved;
    int position = 0;
    bool upward = true;
    RowSpans spans;
    for (int right = n - 1; right >= 1; right -= 2) {
        if (right == 6) right = 5;
        const int left = right - 1;
        const ColumnPair pair{left >> 6, left & 63, (left & 63) == 63, pairWords(ws.pairColumns, left)};
        // Spans afresh for the first pair, the pair past the timing column
        // and the flagged pairs.
        if (right == n - 1 || right == 5 || ((edges[left >> 6] >> (left & 63)) & 1))
            model2Spans(v, n, left, spans);
        const auto up = [&](int row, int count) {
            if (!kSmall) placeRowsUp(pair.rows, row, count, codewords, position);
            else if (count > 0)
                placeRowsOfSmall<-kPlaneWords>(&ws.darkPlane[row][0], left, count, codewords,
                                               position);
        };
        const auto down = [&](int row, int count) {
            if (!kSmall) placeRowsDown(pair.rows, row, count, codewords, position);
            else if (count > 0)
                placeRowsOfSmall<kPlaneWords>(&ws.darkPlane[row][0], left, count, codewords,
                                              position);
        };
        if (upward) {
            int row = n - 1;
            for (int k = spans.count - 1; k >= 0; --k) {
                up(row, row - spans.last[k]);
                if (spans.checked[k])
                    placeCheckedRows(ws, pair, kSmall, spans.last[k], -1,
                                     spans.last[k] - spans.first[k] + 1, codewords, position);
                row = spans.first[k] - 1;
            }
            up(row, row + 1);
        } else {
            int row = 0;
            for (int k = 0; k < spans.count; ++k) {
                down(row, spans.first[k] - row);
                if (spans.checked[k])
                    placeCheckedRows(ws, pair, kSmall, spans.first[k], 1,
                                     spans.last[k] - spans.first[k] + 1, codewords, position);
                row = spans.last[k] + 1;
            }
            down(row, n - row);
        }
        upward = !upward;
    }
}

void placeModel2(PlacementParts &ws) {
    interleaveCodewords(blockLayout(ws.model, ws.versionIndex, ws.level), ws.dataStream,
                        ws.interleaved);
    const int n = ws.moduleCount;
    const int v = ws.versionIndex;
    // The pairs whose spans may differ from those of the pair to their
    // right: near the columns of any pattern the spans depend on.
    uint64_t edges[kPlaneWords] = {};
    flagEdges(edges, 0, 8);
    flagEdges(edges, n - 8, n - 1);
    if (v >= 6) {
        flagEdges(edges, n - 11, n - 9);
        flagEdges(edges, 0, 5);
    }
    const uint8_t *centres = kAlignmentCentres[v];
    for (int j = 0; j < kMaxAlignmentCentres && centres[j] != 0; ++j)
        flagEdges(edges, centres[j] - 2, centres[j] + 2);
    if (n <= kLargestByRows) {
        placeColumnPairs<true>(ws, edges);
        return;
    }
    clearPairColumns(ws.pairColumns, n);
    placeColumnPairs<false>(ws, edges);
    mergePairColumns(ws.pairColumns, ws.darkPlane, n);
}

void addBlock(QrBlock *blocks, uint16_t &count, bool columnBlock, int column, int row,
              int &nextCodeword, uint8_t extension) {
    if (count >= kMaxModel1Blocks) return;
    const int16_t codeword = extension != 0 ? int16_t{-1} : static_cast<int16_t>(nextCodeword++);
    blocks[count++] = QrBlock{
        columnBlock, static_cast<uint8_t>(column), static_cast<uint8_t>(row), codeword, extension};
}

// The module of bit k (0 = most significant) of a block.
void blockModule(const QrBlock &b, int k, int &row, int &column) {
    if (b.columnBlock) {
        row = b.row - k / 2;
        column = b.column - k % 2;
    } else {
        row = b.row - k / 4;
        column = b.column - k % 4;
    }
}

void placeModel1(PlacementParts &ws) {
    const int n = ws.moduleCount;
    listModel1Blocks(ws.model1Blocks, ws.model1BlockCount, n);
    for (int i = 0; i < ws.model1BlockCount; ++i) {
        const QrBlock &b = ws.model1Blocks[i];
        const uint8_t value = b.codeword < 0 ? b.extensionValue : ws.dataStream[b.codeword];
        for (int k = 0; k < 8; ++k) {
            if (!((value >> (7 - k)) & 1)) continue;
            int row, column;
            blockModule(b, k, row, column);
            setPlaneBit(ws.darkPlane, row, column);
        }
    }
}

}  // namespace

void listModel1Blocks(QrBlock *blocks, uint16_t &count, int n) {
    count = 0;
    int next = 0;
    // Right band: two columns, with the right-edge extension patterns.
    for (int r = n - 1; r > 8; r -= 4) {
        const bool extension = r != n - 1 && r > 12 && ((n - 1 - r) / 4) % 2 == 0;
        addBlock(blocks, count, true, n - 1, r, next, extension ? 0xAA : 0);
    }
    for (int r = n - 1; r > 8; r -= 4) addBlock(blocks, count, true, n - 3, r, next, 0);
    for (int r = n - 1; r > 8; r -= 2) addBlock(blocks, count, false, n - 5, r, next, 0);
    // Bands of four columns, each headed by a bottom-edge block.
    for (int c = n - 9; c > 8; c -= 4) {
        const bool extension = c > 12 && ((n - 1 - c) / 4) % 2 == 0;
        addBlock(blocks, count, false, c, n - 1, next, extension ? 0xF0 : 0);
        // Rows 5 and 6 would take the timing row: from there the blocks
        // cover rows 4-5, 2-3 and 0-1.
        for (int r = n - 3; r > 0; r -= 2) {
            if (r == 6) r = 5;
            addBlock(blocks, count, false, c, r, next, 0);
        }
    }
    // Left of the finder patterns' column: columns 7-8, 4-5, 2-3, 0-1.
    static const int kLeftColumns[4] = {8, 5, 3, 1};
    for (int c : kLeftColumns)
        for (int r = n - 9; r > 8; r -= 4) addBlock(blocks, count, true, c, r, next, 0);
}

void placeCodewords(const QrMatrix &matrix, int level, const uint8_t *stream,
                    const QrPlacementScratch &scratch) {
    PlacementParts parts = {matrix.model,      matrix.versionIndex,  matrix.moduleCount,
                            level,             matrix.darkPlane,     matrix.dataAreaPlane,
                            stream,            scratch.interleaved,  scratch.pairColumns,
                            scratch.model1Blocks, scratch.model1BlockCount};
    if (parts.model == Model2) placeModel2(parts);
    else placeModel1(parts);
}

}  // namespace barsize::qrcode
