// The QR Code encoder's workspace: one record of fixed-size buffers that
// every stage is handed, rebuilt by every call.
#pragma once

#include <cstdint>

#include "qrcode/galois_field.h"
#include "qrcode/qr_tables.h"

namespace barsize::qrcode {

// Segment modes; the order matters (merging takes the larger of two modes).
enum QrMode : uint8_t { Numeric = 0, Alphanumeric = 1, Byte = 2, Kanji = 3, EndOfData = 4 };

enum QrModel : uint8_t { Model1 = 0, Model2 = 1 };

// A run of the data encoded in one mode. length counts bytes (a Kanji
// character is two); text is its first byte in the input copy.
struct QrSegment {
    QrMode mode;
    uint16_t length;
    const uint8_t *text;
};

constexpr int kMaxInputBytes = 7089;             // the most any version holds (7,089 digits)
constexpr int kSegmentLimit = 200;               // analysis reads no further after this many
constexpr int kMaxSegments = kSegmentLimit + 3;  // plus the window emptied at the end
constexpr int kMaxModules = 177;                 // version 40
constexpr int kPlaneWords = 3;                   // 192 modules per plane row
constexpr int kRasterRowBytes = 80;
constexpr int kStreamBytes = 3808;
constexpr int kMaxCodewords = 3706;          // Model 2 version 40
constexpr int kMaxModel1Blocks = 640;        // placement blocks of Model 1 version 14, with room
constexpr int kPairBlock = 32;               // column pairs and rows of one block of pairColumns
constexpr int kPairStride = 3 * kPairBlock;  // column pairs of a pairColumns row of words
constexpr int kPairWords = 6;                // words of a column pair: two bits a row, 192 rows
static_assert(kPairStride >= (kMaxModules + 1) / 2, "a pair for every left column");
static_assert(kPairWords * kPairBlock >= kMaxModules, "a pair's words hold a version 40 column");
static_assert(kPlaneWords * 64 >= kMaxModules, "a plane row holds a version 40 row");
static_assert(kRasterRowBytes * 8 >= kMaxModules, "a raster row holds a version 40 row");
static_assert(kStreamBytes >= kMaxCodewords, "the stream holds every codeword of version 40");

// A Model 1 placement block: eight modules in a 2 x 4 (column block) or
// 4 x 2 (row block) rectangle, its bits most significant first from (row, column).
// codeword is the index of the codeword it takes, or -1 for an extension
// pattern block with the fixed value extensionValue.
struct QrBlock {
    bool columnBlock;
    uint8_t column;
    uint8_t row;
    int16_t codeword;
    uint8_t extensionValue;
};

// What a successful encodeQrCode built, for tools that describe it.
struct QrResult {
    int version;                // 1 to 14 (Model 1) or 40 (Model 2)
    int moduleCount;            // modules per side
    const QrSegment *segments;  // the segment list, in order
    int segmentCount;
};

struct QrWorkspace {
    QrModel model;
    uint8_t level;        // 0 L, 1 M, 2 Q, 3 H
    uint16_t moduleDots;  // dots per module, 1 to 16

    uint8_t inputCopy[kMaxInputBytes];
    uint16_t inputLength;

    QrSegment segmentList[kMaxSegments];
    uint16_t segmentCount;
    uint16_t unreadBytes;  // bytes the last analysis pass left unread (segment limit)

    int versionIndex;  // version - 1, or -1 when no version holds the data
    int moduleCount;   // 4 * version + 17, or 0

    uint8_t dataStream[kStreamBytes];
    uint8_t interleaved[kMaxCodewords + 8];  // room for a word read past the last codeword

    QrBlock model1Blocks[kMaxModel1Blocks];
    uint16_t model1BlockCount;

    // Module rows, column c in bit 63 - c % 64 of word c / 64 (leftmost module
    // most significant, as in the raster).
    uint64_t darkPlane[kMaxModules][kPlaneWords];      // dark modules, before the mask
    uint64_t dataAreaPlane[kMaxModules][kPlaneWords];  // 1 = data module

    // Model 2's codeword bits by column pair, before they join the rows:
    // word w of a pair holds rows 32w to 32w + 31, two bits a row from bit
    // 63 on, the left module's first. Pair p is columns 2p and 2p + 1 left
    // of the timing column, 2p - 1 and 2p right of it; pair_columns.h
    // tells which column of words is whose. The row past the last takes
    // what a run moves past its last word (nothing).
    uint64_t pairColumns[kPairWords + 1][kPairStride];

    uint8_t rasterBuffer[kMaxModules + 1][kRasterRowBytes];  // scratch row, then one per module row

    QrResult result;  // the result record, set on success
};

// The module matrix the function patterns, the codewords and the mask are
// drawn in: which symbol it is (read) and its two planes (written).
using QrPlane = uint64_t[kMaxModules][kPlaneWords];
struct QrMatrix {
    QrModel model;
    int versionIndex;
    int moduleCount;
    QrPlane &darkPlane;
    QrPlane &dataAreaPlane;
};

// The matrix of a workspace, for the entry that opens it (and the tests).
inline QrMatrix matrixOf(QrWorkspace &ws) {
    return {ws.model, ws.versionIndex, ws.moduleCount, ws.darkPlane, ws.dataAreaPlane};
}

// Model 2's codeword bits by column pair (see QrWorkspace::pairColumns).
using QrPairColumns = uint64_t[kPairWords + 1][kPairStride];

// What the codeword placement works in besides the matrix.
struct QrPlacementScratch {
    uint8_t *interleaved;  // kMaxCodewords + 8 bytes
    QrPairColumns &pairColumns;
    QrBlock *model1Blocks;  // kMaxModel1Blocks
    uint16_t &model1BlockCount;
};

inline QrPlacementScratch placementScratchOf(QrWorkspace &ws) {
    return {ws.interleaved, ws.pairColumns, ws.model1Blocks, ws.model1BlockCount};
}

// The packed raster: a scratch row, then one per module row.
using QrRaster = uint8_t[kMaxModules + 1][kRasterRowBytes];

// The capacity row of a version index of a model.
inline const QrVersionRow &versionRow(QrModel model, int versionIndex) {
    return model == Model1 ? kModel1Versions[versionIndex] : kModel2Versions[versionIndex];
}
inline int versionCount(QrModel model) {
    return model == Model1 ? kModel1VersionCount : kModel2VersionCount;
}

// The bit of column c in its plane word.
inline uint64_t columnBit(int column) { return uint64_t{1} << (63 - (column & 63)); }

inline bool planeBit(const uint64_t plane[][kPlaneWords], int row, int column) {
    return (plane[row][column >> 6] & columnBit(column)) != 0;
}
inline void setPlaneBit(uint64_t plane[][kPlaneWords], int row, int column) {
    plane[row][column >> 6] |= columnBit(column);
}
inline void clearPlaneBit(uint64_t plane[][kPlaneWords], int row, int column) {
    plane[row][column >> 6] &= ~columnBit(column);
}

}  // namespace barsize::qrcode
