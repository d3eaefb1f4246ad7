// Reed-Solomon error correction and the order codewords are placed in.
#pragma once

#include <cstdint>

#include "qrcode/qr_workspace.h"

namespace barsize::qrcode {

// How the codewords of one version and level divide into blocks.
struct QrBlockLayout {
    int dataCodewords;   // D
    int totalCodewords;  // T
    int blocks;          // B
    int ecPerBlock;      // E
    int shortBlockData;  // data codewords of a short block (D / B)
    int shortBlocks;     // Model 2: B - D mod B; Model 1: B (all blocks equal)
    int leftover;        // Model 1: codewords after the last block, 0 to 4
};

QrBlockLayout blockLayout(QrModel model, int versionIndex, int level);

// The E error-correction codewords of each of `count` blocks of `length`
// data codewords, one block after another in data and in out, for the
// generator degrees the capacity tables use: in SSE2 registers where the
// target has them (common/vector_support.h), else by the plain loop.
void computeBlockRemainders(const uint8_t *data, int length, int count, int ecCount, uint8_t *out);

// The plain loop alone (half-byte rows, a word at a time): what the 32-bit
// DLL and the page run. The tests hold both to long division.
void computeBlockRemaindersPlain(const uint8_t *data, int length, int count, int ecCount,
                                 uint8_t *out);

// Writes every block's error-correction codewords behind the data in
// `stream` (and Model 1's leftover codewords after them).
void addErrorCorrection(const QrBlockLayout &layout, uint8_t *stream);

// Model 2: all codewords of `stream` in placement order into `interleaved`
// (kMaxCodewords + 8 bytes), followed by eight zero bytes.
void interleaveCodewords(const QrBlockLayout &layout, const uint8_t *stream, uint8_t *interleaved);

}  // namespace barsize::qrcode
