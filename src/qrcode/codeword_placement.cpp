// Codeword placement: Model 2's two-column zigzag over the data area, and
// Model 1's rectangular blocks of eight modules.
#include "qrcode/codeword_placement.h"
#include "qrcode/error_correction.h"

namespace barsize::qrcode {

namespace {

// For a pair of columns in one row: index (free << 2) | next, where free has
// bit 1 for the right module free and bit 0 for the left one, and next holds
// the next two codeword bits (the first in bit 1). Bits 0-1 of the entry are
// the modules' dark bits (right in bit 1), bits 2-3 how many bits they take.
constexpr uint8_t kPairStep[16] = {
    0x0, 0x0, 0x0, 0x0,  // neither module free
    0x4, 0x4, 0x5, 0x5,  // left only: the first bit
    0x4, 0x4, 0x6, 0x6,  // right only: the first bit
    0x8, 0x9, 0xA, 0xB,  // both: right then left
};

// The codeword bits not yet placed, next one in bit 63; past the last
// codeword only 0 bits follow, which leave the remaining modules light.
struct BitSource {
    const uint8_t *codewords;
    int total;
    int next;
    uint64_t window;
    int available;
};

inline void refill(BitSource &s) {
    if (s.available >= 2) return;
    while (s.available <= 56 && s.next < s.total) {
        s.window |= uint64_t{s.codewords[s.next++]} << (56 - s.available);
        s.available += 8;
    }
    if (s.available < 2) s.available = 64;  // only 0 bits are left
}

// Refills the window and returns how many of count rows it covers at two
// bits a row: refill would do nothing before any of them, so the rows run
// without it.
inline int batchRows(BitSource &s, int count) {
    refill(s);
    const int rows = s.available / 2;
    return rows < count ? rows : count;
}

// One column pair: bits shift + 1 (right) and shift (left) of the two plane
// bytes from byte on, lower byte first.
struct ColumnPair {
    int byte;
    int shift;
};

// count rows from row on (step delta) where both modules are data modules.
inline void placeFreeRows(QrWorkspace &ws, const ColumnPair &pair, int row, int delta, int count,
                          BitSource &s) {
    while (count > 0) {
        const int rows = batchRows(s, count);
        uint64_t window = s.window;
        for (int i = 0; i < rows; ++i, row += delta) {
            const unsigned bits = static_cast<unsigned>(window >> 62) << pair.shift;
            uint8_t *dark = ws.darkPlane[row] + pair.byte;
            dark[0] = static_cast<uint8_t>(dark[0] | bits);
            dark[1] = static_cast<uint8_t>(dark[1] | (bits >> 8));
            window <<= 2;
        }
        s.window = window;
        s.available -= 2 * rows;
        count -= rows;
    }
}

// count rows from row on where either module may be a function module.
inline void placeCheckedRows(QrWorkspace &ws, const ColumnPair &pair, int row, int delta, int count,
                             BitSource &s) {
    for (int i = 0; i < count; ++i, row += delta) {
        refill(s);
        const uint8_t *area = ws.dataAreaPlane[row] + pair.byte;
        const unsigned free = ((area[0] | (unsigned{area[1]} << 8)) >> pair.shift) & 3u;
        const unsigned entry = kPairStep[(free << 2) | static_cast<unsigned>(s.window >> 62)];
        const unsigned bits = (entry & 3u) << pair.shift;
        uint8_t *dark = ws.darkPlane[row] + pair.byte;
        dark[0] = static_cast<uint8_t>(dark[0] | bits);
        dark[1] = static_cast<uint8_t>(dark[1] | (bits >> 8));
        s.window <<= entry >> 2;
        s.available -= static_cast<int>(entry >> 2);
    }
}

// Rows, first to last, where a column pair may meet function modules, as
// ascending, disjoint, non-adjacent spans. A superset: these rows are placed
// module by module from the data area. Every pair meets the finder, format
// and timing rows (0 to 8 and the last eight) and the lower version
// information; a pair that crosses an alignment pattern's columns also
// meets every alignment row.
constexpr int kMaxSpans = 2 + kMaxAlignmentCentres;

struct RowSpans {
    int count;
    int first[kMaxSpans];
    int last[kMaxSpans];
};

// Adds rows first to last, merging the spans it meets or touches (all of
// them at the end of the list).
void addSpan(RowSpans &spans, int first, int last) {
    while (spans.count > 0 && first <= spans.last[spans.count - 1] + 1) {
        const int k = --spans.count;
        if (spans.first[k] < first) first = spans.first[k];
        if (spans.last[k] > last) last = spans.last[k];
    }
    spans.first[spans.count] = first;
    spans.last[spans.count] = last;
    ++spans.count;
}

void model2Spans(int versionIndex, int n, bool alignment, RowSpans &spans) {
    spans.count = 0;
    addSpan(spans, 0, 8);
    const uint8_t *centres = kAlignmentCentres[versionIndex];
    if (alignment)
        for (int i = 0; i < kMaxAlignmentCentres && centres[i] != 0; ++i)
            addSpan(spans, centres[i] - 2, centres[i] + 2);
    addSpan(spans, versionIndex >= 6 ? n - 11 : n - 8, n - 1);
}

// Whether columns c - 1 and c cross an alignment pattern's columns.
bool crossesAlignment(int versionIndex, int c) {
    const uint8_t *centres = kAlignmentCentres[versionIndex];
    for (int i = 0; i < kMaxAlignmentCentres && centres[i] != 0; ++i)
        if (c - 1 <= centres[i] + 2 && c >= centres[i] - 2) return true;
    return false;
}

void placeModel2(QrWorkspace &ws) {
    interleaveCodewords(ws);
    const int n = ws.moduleCount;
    const int v = ws.versionIndex;
    BitSource s{ws.interleaved, versionRow(Model2, v).totalCodewords, 0, 0, 0};
    RowSpans plain, aligned;
    model2Spans(v, n, false, plain);
    model2Spans(v, n, true, aligned);
    bool upward = true;
    for (int right = n - 1; right >= 1; right -= 2) {
        if (right == 6) right = 5;
        const ColumnPair pair{(right - 1) >> 3, (right - 1) & 7};
        const RowSpans &spans = crossesAlignment(v, right) ? aligned : plain;
        // Spans begin at row 0 and end at row n - 1; free rows lie between.
        if (upward) {
            for (int k = spans.count - 1; k >= 0; --k) {
                const int first = spans.first[k], last = spans.last[k];
                placeCheckedRows(ws, pair, last, -1, last - first + 1, s);
                if (k > 0) {
                    const int below = spans.last[k - 1];
                    placeFreeRows(ws, pair, first - 1, -1, first - 1 - below, s);
                }
            }
        } else {
            for (int k = 0; k < spans.count; ++k) {
                const int first = spans.first[k], last = spans.last[k];
                placeCheckedRows(ws, pair, first, 1, last - first + 1, s);
                if (k + 1 < spans.count) {
                    const int above = spans.first[k + 1];
                    placeFreeRows(ws, pair, last + 1, 1, above - 1 - last, s);
                }
            }
        }
        upward = !upward;
    }
}

void addBlock(QrWorkspace &ws, bool columnBlock, int column, int row, int &nextCodeword,
              uint8_t extension) {
    if (ws.model1BlockCount >= kMaxModel1Blocks) return;
    const int16_t codeword = extension != 0 ? int16_t{-1} : static_cast<int16_t>(nextCodeword++);
    ws.model1Blocks[ws.model1BlockCount++] = QrBlock{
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

void placeModel1(QrWorkspace &ws) {
    const int n = ws.moduleCount;
    listModel1Blocks(ws, n);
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

void listModel1Blocks(QrWorkspace &ws, int n) {
    ws.model1BlockCount = 0;
    int next = 0;
    // Right band: two columns, with the right-edge extension patterns.
    for (int r = n - 1; r > 8; r -= 4) {
        const bool extension = r != n - 1 && r > 12 && ((n - 1 - r) / 4) % 2 == 0;
        addBlock(ws, true, n - 1, r, next, extension ? 0xAA : 0);
    }
    for (int r = n - 1; r > 8; r -= 4) addBlock(ws, true, n - 3, r, next, 0);
    for (int r = n - 1; r > 8; r -= 2) addBlock(ws, false, n - 5, r, next, 0);
    // Bands of four columns, each headed by a bottom-edge block.
    for (int c = n - 9; c > 8; c -= 4) {
        const bool extension = c > 12 && ((n - 1 - c) / 4) % 2 == 0;
        addBlock(ws, false, c, n - 1, next, extension ? 0xF0 : 0);
        // Rows 5 and 6 would take the timing row: from there the blocks
        // cover rows 4-5, 2-3 and 0-1.
        for (int r = n - 3; r > 0; r -= 2) {
            if (r == 6) r = 5;
            addBlock(ws, false, c, r, next, 0);
        }
    }
    // Left of the finder patterns' column: columns 7-8, 4-5, 2-3, 0-1.
    static const int kLeftColumns[4] = {8, 5, 3, 1};
    for (int c : kLeftColumns)
        for (int r = n - 9; r > 8; r -= 4) addBlock(ws, true, c, r, next, 0);
}

void placeCodewords(QrWorkspace &ws) {
    if (ws.model == Model2) placeModel2(ws);
    else placeModel1(ws);
}

}  // namespace barsize::qrcode
