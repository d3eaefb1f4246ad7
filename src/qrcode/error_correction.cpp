// Error-correction codewords per block over GF(256), and Model 2's
// interleaving of the blocks.
#include "qrcode/error_correction.h"

#include <cstring>

#include "qrcode/galois_field.h"
#include "qrcode/qr_workspace.h"

namespace barsize::qrcode {

namespace {

constexpr int kMaxBlockData = 256;

int blockStart(const QrBlockLayout &l, int b) {
    return b < l.shortBlocks
               ? b * l.shortBlockData
               : l.shortBlocks * l.shortBlockData + (b - l.shortBlocks) * (l.shortBlockData + 1);
}

int blockLength(const QrBlockLayout &l, int b) {
    return b < l.shortBlocks ? l.shortBlockData : l.shortBlockData + 1;
}

}  // namespace

QrBlockLayout blockLayout(QrWorkspace &ws) {
    const QrVersionRow &row = versionRow(ws.model, ws.versionIndex);
    QrBlockLayout l{};
    l.dataCodewords = row.dataCodewords[ws.level];
    l.totalCodewords = row.totalCodewords;
    l.blocks = row.blockCount[ws.level];
    l.ecPerBlock = (l.totalCodewords - l.dataCodewords) / l.blocks;
    l.shortBlockData = l.dataCodewords / l.blocks;
    l.shortBlocks = ws.model == Model2 ? l.blocks - l.dataCodewords % l.blocks : l.blocks;
    l.leftover = l.totalCodewords - l.dataCodewords - l.blocks * l.ecPerBlock;
    return l;
}

namespace {

constexpr int kRowWords = kRemainderRowWords;

void buildRemainderTable(RemainderTable &t, int ecCount) {
    std::memset(t.row, 0, sizeof t.row);
    const uint16_t *g = kGenerators.exponents[ecCount];
    // Rows of the single-bit values from the logarithms, every other row as
    // the XOR of two smaller ones (multiplication is linear).
    for (int bit = 0; bit < 8; ++bit) {
        uint8_t *bytes = reinterpret_cast<uint8_t *>(t.row[1 << bit]);
        for (int j = 0; j < ecCount; ++j)
            bytes[j] = g[j] == 256 ? 0 : kGalois.power[(g[j] + bit) % 255];
    }
    for (int x = 3; x < 256; ++x) {
        const int low = x & -x;
        if (low == x) continue;
        for (int w = 0; w < kRowWords; ++w) t.row[x][w] = t.row[low][w] ^ t.row[x ^ low][w];
    }
    t.ecCount = ecCount;
}

}  // namespace

void computeBlockRemainder(RemainderTable &table, const uint8_t *data, int length, int ecCount,
                           uint8_t *out) {
    // Room for a whole padded row past the last data codeword.
    uint8_t work[kMaxBlockData + 8 * kRowWords + 8];
    if (length > kMaxBlockData || length < 0 || ecCount > kMaxEcPerBlock || ecCount < 1) return;
    if (table.ecCount != ecCount) buildRemainderTable(table, ecCount);
    const int words = (ecCount + 7) / 8;
    std::memcpy(work, data, static_cast<size_t>(length));
    std::memset(work + length, 0, sizeof work - static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        const uint8_t x = work[i];
        if (x == 0) continue;
        const uint64_t *row = table.row[x];
        uint8_t *target = work + i + 1;
        for (int w = 0; w < words; ++w) {
            uint64_t word;
            std::memcpy(&word, target + 8 * w, 8);
            word ^= row[w];
            std::memcpy(target + 8 * w, &word, 8);
        }
    }
    std::memcpy(out, work + length, static_cast<size_t>(ecCount));
}

void addErrorCorrection(QrWorkspace &ws) {
    const QrBlockLayout l = blockLayout(ws);
    uint8_t *stream = ws.dataStream;
    for (int b = 0; b < l.blocks; ++b)
        computeBlockRemainder(ws.remainders, stream + blockStart(l, b), blockLength(l, b),
                              l.ecPerBlock, stream + l.dataCodewords + b * l.ecPerBlock);
    const int end = l.dataCodewords + l.blocks * l.ecPerBlock;
    for (int i = 0; i < l.leftover; ++i) stream[end + i] = (i % 2 == 0) ? 0xEC : 0x11;
}

void interleaveCodewords(QrWorkspace &ws) {
    const QrBlockLayout l = blockLayout(ws);
    const uint8_t *stream = ws.dataStream;
    uint8_t *out = ws.interleaved;
    int k = 0;
    for (int i = 0; i < l.shortBlockData; ++i)
        for (int b = 0; b < l.blocks; ++b) out[k++] = stream[blockStart(l, b) + i];
    for (int b = l.shortBlocks; b < l.blocks; ++b)
        out[k++] = stream[blockStart(l, b) + l.shortBlockData];
    for (int i = 0; i < l.ecPerBlock; ++i)
        for (int b = 0; b < l.blocks; ++b)
            out[k++] = stream[l.dataCodewords + b * l.ecPerBlock + i];
}

}  // namespace barsize::qrcode
