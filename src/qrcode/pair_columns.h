// Model 2's codeword bits gathered by column pair, two bits a row, and then
// turned into module rows a block of 32 pairs by 32 rows at a time: a run
// of rows in a pair takes a run of the codeword bits as they come.
#pragma once

#include "qrcode/qr_workspace.h"

namespace barsize::qrcode {

// The pair whose left module is in column `left`.
inline int pairIndex(int left) { return left < 6 ? left >> 1 : (left + 1) >> 1; }

// In a block of 32 pairs (or, once transposed, 32 rows) the word of pair k
// is word blockSlot(k): the five bits of k turned one place left put the
// words that the transposition trades fields between 2, 4, 8, 16 and 1 apart.
constexpr int blockSlot(int k) { return ((k << 1) | (k >> 4)) & (kPairBlock - 1); }

// The first word of a pair's column of words.
inline uint64_t *pairWords(QrPairColumns &pairs, int left) {
    const int p = pairIndex(left);
    return &pairs[0][(p & -kPairBlock) + blockSlot(p & (kPairBlock - 1))];
}

// Clears the pairs of n modules a side.
void clearPairColumns(QrPairColumns &pairs, int n);

// ORs up to 32 rows of a pair from `row` on: two bits a row from bit 63 of
// `rows` down, the left module's first.
inline void orPairRows(uint64_t *pair, int row, uint64_t rows) {
    const int offset = 2 * row;
    uint64_t *word = pair + (offset >> 6) * kPairStride;
    const int shift = offset & 63;
    word[0] |= rows >> shift;
    word[kPairStride] |= (rows << 1) << (63 - shift);
}

// ORs the modules of every pair into the rows of darkPlane; the pairs'
// words are left in no useful order.
void mergePairColumns(QrPairColumns &pairs, QrPlane &darkPlane, int n);

}  // namespace barsize::qrcode
