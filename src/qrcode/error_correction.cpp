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

// The rows of one generator, the first (ecCount + 7) / 8 words of each: rows
// of the single-bit values from the logarithms, every other row the XOR of
// two smaller ones (multiplication is linear).
void buildRemainderTable(RemainderTable &t, int ecCount) {
    const int words = (ecCount + 7) / 8;
    const uint16_t *g = kGenerators.exponents[ecCount];
    for (int w = 0; w < words; ++w) t.row[0][w] = 0;
    for (int bit = 0; bit < 8; ++bit) {
        uint64_t *row = t.row[1 << bit];
        for (int w = 0; w < words; ++w) row[w] = 0;
        uint8_t *bytes = reinterpret_cast<uint8_t *>(row);
        for (int j = 0; j < ecCount; ++j)
            bytes[j] = g[j] == 256 ? 0 : kGalois.power[(g[j] + bit) % 255];
    }
    for (int x = 3; x < 256; ++x) {
        const int low = x & -x;
        if (low == x) continue;
        for (int w = 0; w < words; ++w) t.row[x][w] = t.row[low][w] ^ t.row[x ^ low][w];
    }
    t.ecCount = ecCount;
}

// The remainder one codeword at a time through the logarithms: cheaper than
// building the rows when the blocks are short.
void divideByLogarithms(const uint8_t *data, int length, int ecCount, uint8_t *out) {
    const uint16_t *g = kGenerators.exponents[ecCount];
    uint8_t remainder[kMaxEcPerBlock + 1] = {};
    for (int i = 0; i < length; ++i) {
        const uint8_t factor = static_cast<uint8_t>(data[i] ^ remainder[0]);
        std::memmove(remainder, remainder + 1, static_cast<size_t>(ecCount));
        remainder[ecCount] = 0;
        if (factor == 0) continue;
        const unsigned log = kGalois.logarithm[factor];
        for (int j = 0; j < ecCount; ++j) {
            if (g[j] == 256) continue;
            const unsigned sum = log + g[j];
            remainder[j] =
                static_cast<uint8_t>(remainder[j] ^ kGalois.power[sum >= 255 ? sum - 255 : sum]);
        }
    }
    std::memcpy(out, remainder, static_cast<size_t>(ecCount));
}

// Rough instruction counts of the two ways for D data codewords in blocks
// of E error-correction codewords: a multiplication per data codeword and E,
// or the 248 composed rows and a row of words per data codeword.
bool buildsRows(int dataCodewords, int ecCount) {
    const int words = (ecCount + 7) / 8;
    const int byLogarithms = 7 * dataCodewords * ecCount;
    const int byRows = 8 * 8 * ecCount + 4 * 248 * words + 6 * dataCodewords * words;
    return byRows < byLogarithms;
}

}  // namespace

void computeBlockRemainder(const RemainderTable &table, const uint8_t *data, int length,
                           int ecCount, uint8_t *out) {
    // Room for a whole padded row past the last data codeword.
    uint8_t work[kMaxBlockData + 8 * kRowWords + 8];
    if (length > kMaxBlockData || length < 0 || ecCount > kMaxEcPerBlock || ecCount < 1) return;
    if (table.ecCount != ecCount) {
        divideByLogarithms(data, length, ecCount, out);
        return;
    }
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
    // The rows are built afresh by every call that uses them.
    ws.remainders.ecCount = 0;
    if (l.ecPerBlock >= 1 && l.ecPerBlock <= kMaxEcPerBlock &&
        buildsRows(l.dataCodewords, l.ecPerBlock))
        buildRemainderTable(ws.remainders, l.ecPerBlock);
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
