// Error-correction codewords per block over GF(256), and Model 2's
// interleaving of the blocks.
#include "qrcode/error_correction.h"

#include <cstddef>
#include <cstring>

#include "qrcode/galois_field.h"
#include "qrcode/qr_workspace.h"
#include "common/vector_support.h"

namespace barsize::qrcode {

namespace {

constexpr int kMaxBlockData = 256;

int blockStart(const QrBlockLayout &l, int b) {
    return b < l.shortBlocks
               ? b * l.shortBlockData
               : l.shortBlocks * l.shortBlockData + (b - l.shortBlocks) * (l.shortBlockData + 1);
}

}  // namespace

QrBlockLayout blockLayout(QrModel model, int versionIndex, int level) {
    const QrVersionRow &row = versionRow(model, versionIndex);
    QrBlockLayout l{};
    l.dataCodewords = row.dataCodewords[level];
    l.totalCodewords = row.totalCodewords;
    l.blocks = row.blockCount[level];
    l.ecPerBlock = (l.totalCodewords - l.dataCodewords) / l.blocks;
    l.shortBlockData = l.dataCodewords / l.blocks;
    l.shortBlocks = model == Model2 ? l.blocks - l.dataCodewords % l.blocks : l.blocks;
    l.leftover = l.totalCodewords - l.dataCodewords - l.blocks * l.ecPerBlock;
    return l;
}

namespace {

// The generator degrees the capacity tables use (Model 1 and Model 2).
constexpr uint8_t kTabledDegrees[] = {7,  10, 13, 15, 16, 17, 18, 20, 22, 24, 26,
                                      28, 30, 32, 34, 36, 40, 42, 44, 46, 48, 50,
                                      52, 54, 56, 58, 60, 62, 64, 66, 68};

constexpr int rowBytes(int degree) { return 8 * ((degree + 7) / 8); }

constexpr int tableBytes() {
    int total = 0;
    for (uint8_t degree : kTabledDegrees) total += 32 * rowBytes(degree);
    return total;
}

// For each tabled generator, its coefficients multiplied by every nibble:
// 16 rows for the low nibble of a factor, then 16 for the high nibble, each
// padded with zeros to whole words. A division step XORs one row of each.
struct RemainderRows {
    int32_t start[kMaxEcPerBlock + 1];  // first byte of a degree's rows; -1 = not tabled
    uint8_t bytes[tableBytes()];
};

constexpr uint8_t multiply(uint8_t a, unsigned logB) {
    if (a == 0 || logB == 256) return 0;
    return kGalois.power[(kGalois.logarithm[a] + logB) % 255];
}

constexpr RemainderRows makeRemainderRows() {
    RemainderRows t{};
    for (int degree = 0; degree <= kMaxEcPerBlock; ++degree) t.start[degree] = -1;
    int at = 0;
    for (uint8_t degree : kTabledDegrees) {
        t.start[degree] = at;
        const uint16_t *g = kGenerators.exponents[degree];
        for (int row = 0; row < 32; ++row) {
            const uint8_t factor = static_cast<uint8_t>(row < 16 ? row : (row - 16) << 4);
            for (int j = 0; j < degree; ++j) t.bytes[at + j] = multiply(factor, g[j]);
            at += rowBytes(degree);
        }
    }
    return t;
}

constexpr RemainderRows kRemainderRows = makeRemainderRows();

inline uint64_t loadWord(const uint8_t *bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, 8);
    return word;
}

// The division through the rows, W words of them: the data slides through a
// work buffer, each codeword XORing its rows into the E bytes behind it.
template <int W>
void divideByRows(const uint8_t *rows, const uint8_t *data, int length, int ecCount, uint8_t *out) {
    constexpr int kRowBytes = 8 * W;
    uint8_t work[kMaxBlockData + kRowBytes + 1];
    std::memcpy(work, data, static_cast<size_t>(length));
    std::memset(work + length, 0, kRowBytes + 1);
    for (int i = 0; i < length; ++i) {
        const unsigned x = work[i];
        if (x == 0) continue;
        const uint8_t *low = rows + (x & 15) * kRowBytes;
        const uint8_t *high = rows + (16 + (x >> 4)) * kRowBytes;
        uint8_t *target = work + i + 1;
        for (int w = 0; w < W; ++w) {
            const uint64_t word =
                loadWord(target + 8 * w) ^ loadWord(low + 8 * w) ^ loadWord(high + 8 * w);
            std::memcpy(target + 8 * w, &word, 8);
        }
    }
    std::memcpy(out, work + length, static_cast<size_t>(ecCount));
}

#ifdef BARSIZE_SSE2
// The generators of 26 to 32 codewords, the ones of the large versions'
// blocks, have a whole row for every byte value in the registers' division: one row
// a step.
constexpr int kWholeRowWords = 4;
constexpr uint8_t kWholeRowDegrees[] = {26, 28, 30, 32};
constexpr int kWholeRowBytes = 8 * kWholeRowWords;

struct WholeRemainderRows {
    int32_t start[kMaxEcPerBlock + 1];  // first byte of a degree's rows; -1 = none
    alignas(16) uint8_t bytes[sizeof kWholeRowDegrees * 256 * kWholeRowBytes];
};

constexpr WholeRemainderRows makeWholeRemainderRows() {
    WholeRemainderRows t{};
    for (int degree = 0; degree <= kMaxEcPerBlock; ++degree) t.start[degree] = -1;
    int at = 0;
    for (uint8_t degree : kWholeRowDegrees) {
        t.start[degree] = at;
        const uint16_t *g = kGenerators.exponents[degree];
        for (int factor = 0; factor < 256; ++factor) {
            for (int j = 0; j < degree; ++j)
                t.bytes[at + j] = multiply(static_cast<uint8_t>(factor), g[j]);
            at += kWholeRowBytes;
        }
    }
    return t;
}

constexpr WholeRemainderRows kWholeRemainderRows = makeWholeRemainderRows();

// The generators below 26 codewords that the capacity tables use, for the
// division in registers: their half-byte rows (as in RemainderRows) padded
// to 32 bytes, two whole registers.
constexpr uint8_t kRegisterDegrees[] = {7, 10, 13, 15, 16, 17, 18, 20, 22, 24};
constexpr int kRegisterRowBytes = 32;

struct RegisterRemainderRows {
    int32_t start[kMaxEcPerBlock + 1];  // first byte of a degree's rows; -1 = none
    alignas(16) uint8_t bytes[sizeof kRegisterDegrees * 32 * kRegisterRowBytes];
};

constexpr RegisterRemainderRows makeRegisterRemainderRows() {
    RegisterRemainderRows t{};
    for (int degree = 0; degree <= kMaxEcPerBlock; ++degree) t.start[degree] = -1;
    int at = 0;
    for (uint8_t degree : kRegisterDegrees) {
        t.start[degree] = at;
        const uint16_t *g = kGenerators.exponents[degree];
        for (int row = 0; row < 32; ++row) {
            const uint8_t factor = static_cast<uint8_t>(row < 16 ? row : (row - 16) << 4);
            for (int j = 0; j < degree; ++j) t.bytes[at + j] = multiply(factor, g[j]);
            at += kRegisterRowBytes;
        }
    }
    return t;
}

constexpr RegisterRemainderRows kRegisterRemainderRows = makeRegisterRemainderRows();

static_assert(kWholeRowBytes == 32 && kRegisterRowBytes == 32, "a row is two registers");

// The division for G blocks of `length` codewords side by side (data and
// out stride `length` and ecCount), each remainder held in R registers
// (R = 1 up to 16 codewords): the blocks' steps do not wait for one
// another. A step XORs the factor's whole row, or with kHalfBytes the rows
// of its two half-bytes.
template <int G, int R, bool kHalfBytes>
void divideGroupInRegisters(const uint8_t *rows, const uint8_t *data, int length, int ecCount,
                             uint8_t *out) {
    static_assert(R == 1 || R == 2, "a remainder of up to 32 codewords");
    __m128i low[G], high[G];
    BARSIZE_UNROLLED
    for (int g = 0; g < G; ++g) low[g] = high[g] = _mm_setzero_si128();
    for (int i = 0; i < length; ++i) {
        BARSIZE_UNROLLED
        for (int g = 0; g < G; ++g) {
            // The factor is the next codeword plus the remainder's first byte.
            const unsigned factor =
                (data[g * length + i] ^ static_cast<unsigned>(_mm_cvtsi128_si32(low[g]))) & 0xFFu;
            const __m128i *row =
                reinterpret_cast<const __m128i *>(rows + (kHalfBytes ? factor & 15u : factor) * 32);
            if (R == 2) {
                low[g] = _mm_or_si128(_mm_srli_si128(low[g], 1), _mm_slli_si128(high[g], 15));
                high[g] = _mm_srli_si128(high[g], 1);
            } else {
                low[g] = _mm_srli_si128(low[g], 1);
            }
            low[g] = _mm_xor_si128(low[g], _mm_load_si128(row));
            if (R == 2) high[g] = _mm_xor_si128(high[g], _mm_load_si128(row + 1));
            if (kHalfBytes) {
                // Row 16 + h for high half-byte h: (h << 4) * 2 bytes past row 16.
                const __m128i *second =
                    reinterpret_cast<const __m128i *>(rows + 16 * 32 + (factor & 0xF0u) * 2);
                low[g] = _mm_xor_si128(low[g], _mm_load_si128(second));
                if (R == 2) high[g] = _mm_xor_si128(high[g], _mm_load_si128(second + 1));
            }
        }
    }
    BARSIZE_UNROLLED
    for (int g = 0; g < G; ++g) {
        alignas(16) uint8_t remainder[32];
        _mm_store_si128(reinterpret_cast<__m128i *>(remainder), low[g]);
        _mm_store_si128(reinterpret_cast<__m128i *>(remainder + 16), high[g]);
        std::memcpy(out + g * ecCount, remainder, static_cast<size_t>(ecCount));
    }
}

template <int R, bool kHalfBytes>
void divideAllInRegisters(const uint8_t *rows, const uint8_t *data, int length, int count,
                          int ecCount, uint8_t *out) {
    for (; count >= 4; count -= 4, data += 4 * length, out += 4 * ecCount)
        divideGroupInRegisters<4, R, kHalfBytes>(rows, data, length, ecCount, out);
    if (count == 3) divideGroupInRegisters<3, R, kHalfBytes>(rows, data, length, ecCount, out);
    if (count == 2) divideGroupInRegisters<2, R, kHalfBytes>(rows, data, length, ecCount, out);
    if (count == 1) divideGroupInRegisters<1, R, kHalfBytes>(rows, data, length, ecCount, out);
}

// Whether the division in registers has rows for a generator.
bool dividesInRegisters(int ecCount) {
    return ecCount >= 1 && ecCount <= kMaxEcPerBlock &&
           (kWholeRemainderRows.start[ecCount] >= 0 || kRegisterRemainderRows.start[ecCount] >= 0);
}

// The remainders of `count` blocks of `length` codewords, one after another
// in data, in registers (dividesInRegisters(ecCount) holds); out takes
// ecCount codewords a block.
void divideBlocksInRegisters(const uint8_t *data, int length, int count, int ecCount,
                             uint8_t *out) {
    if (length > kMaxBlockData || length < 0) return;
    const int32_t whole = kWholeRemainderRows.start[ecCount];
    if (whole >= 0) {
        divideAllInRegisters<2, false>(kWholeRemainderRows.bytes + whole, data, length, count,
                                       ecCount, out);
        return;
    }
    const uint8_t *rows = kRegisterRemainderRows.bytes + kRegisterRemainderRows.start[ecCount];
    if (ecCount <= 16) divideAllInRegisters<1, true>(rows, data, length, count, ecCount, out);
    else divideAllInRegisters<2, true>(rows, data, length, count, ecCount, out);
}
#endif

}  // namespace

void computeBlockRemaindersPlain(const uint8_t *data, int length, int count, int ecCount,
                                 uint8_t *out) {
    if (length > kMaxBlockData || length < 0 || ecCount > kMaxEcPerBlock || ecCount < 1) return;
    const int32_t start = kRemainderRows.start[ecCount];
    if (start < 0) return;  // no generator of this degree is used
    const uint8_t *rows = kRemainderRows.bytes + start;
    for (int b = 0; b < count; ++b, data += length, out += ecCount) {
        switch ((ecCount + 7) / 8) {
            case 1: divideByRows<1>(rows, data, length, ecCount, out); break;
            case 2: divideByRows<2>(rows, data, length, ecCount, out); break;
            case 3: divideByRows<3>(rows, data, length, ecCount, out); break;
            case 4: divideByRows<4>(rows, data, length, ecCount, out); break;
            case 5: divideByRows<5>(rows, data, length, ecCount, out); break;
            case 6: divideByRows<6>(rows, data, length, ecCount, out); break;
            case 7: divideByRows<7>(rows, data, length, ecCount, out); break;
            case 8: divideByRows<8>(rows, data, length, ecCount, out); break;
            default: divideByRows<9>(rows, data, length, ecCount, out); break;
        }
    }
}

void computeBlockRemainders(const uint8_t *data, int length, int count, int ecCount, uint8_t *out) {
#ifdef BARSIZE_SSE2
    if (dividesInRegisters(ecCount)) {
        divideBlocksInRegisters(data, length, count, ecCount, out);
        return;
    }
#endif
    computeBlockRemaindersPlain(data, length, count, ecCount, out);
}

void addErrorCorrection(const QrBlockLayout &l, uint8_t *stream) {
    // The short blocks, then the long ones.
    uint8_t *ec = stream + l.dataCodewords;
    computeBlockRemainders(stream, l.shortBlockData, l.shortBlocks, l.ecPerBlock, ec);
    computeBlockRemainders(stream + blockStart(l, l.shortBlocks), l.shortBlockData + 1,
                           l.blocks - l.shortBlocks, l.ecPerBlock,
                           ec + l.shortBlocks * l.ecPerBlock);
    const int end = l.dataCodewords + l.blocks * l.ecPerBlock;
    for (int i = 0; i < l.leftover; ++i) stream[end + i] = (i % 2 == 0) ? 0xEC : 0x11;
}

namespace {

// Copies count bytes to every stride-th byte from `to` on, four at a time.
void spreadBytes(uint8_t *to, const uint8_t *from, int count, std::ptrdiff_t stride) {
    int i = 0;
    for (; i + 4 <= count; i += 4, to += 4 * stride) {
        to[0] = from[i];
        to[stride] = from[i + 1];
        to[2 * stride] = from[i + 2];
        to[3 * stride] = from[i + 3];
    }
    for (; i < count; ++i, to += stride) *to = from[i];
}

}  // namespace

void interleaveCodewords(const QrBlockLayout &l, const uint8_t *stream, uint8_t *interleaved) {
    const int blocks = l.blocks;
    const int shortData = l.shortBlockData;
    uint8_t *out = interleaved;
    if (blocks == 1) {
        std::memcpy(out, stream, static_cast<size_t>(l.totalCodewords));
        std::memset(out + l.totalCodewords, 0, 8);
        return;
    }
    // Data: codeword i of every block in turn, then the last codewords of
    // the long blocks.
    const uint8_t *block = stream;
    for (int b = 0; b < blocks; ++b) {
        spreadBytes(out + b, block, shortData, blocks);
        if (b >= l.shortBlocks) {
            out[blocks * shortData + b - l.shortBlocks] = block[shortData];
            ++block;
        }
        block += shortData;
    }
    // Error correction: codeword i of every block in turn.
    const uint8_t *ec = stream + l.dataCodewords;
    for (int b = 0; b < blocks; ++b)
        spreadBytes(out + l.dataCodewords + b, ec + b * l.ecPerBlock, l.ecPerBlock, blocks);
    // Zeros past the last codeword: the remainder bits, and whole words for
    // the placement to read.
    std::memset(out + l.totalCodewords, 0, 8);
}

}  // namespace barsize::qrcode
