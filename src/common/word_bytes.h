// Eight (or four) bytes as one word: how the encoders read and write
// codewords, module strings and raster lines a word at a time. Big-endian
// means the first byte is the most significant, as in a raster line.
#pragma once

#include <cstdint>
#include <cstring>

namespace barsize::common {

#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define BARSIZE_LITTLE_ENDIAN_GNU 1
#else
#define BARSIZE_LITTLE_ENDIAN_GNU 0
#endif

inline uint64_t byteSwap64(uint64_t x) {
#if defined(__GNUC__)
    return __builtin_bswap64(x);
#else
    uint64_t r = 0;
    for (int k = 0; k < 8; ++k, x >>= 8) r = r << 8 | (x & 0xFF);
    return r;
#endif
}

// The 64 bits in the opposite order: bit 0 becomes bit 63.
inline uint64_t reverseBits64(uint64_t x) {
    x = byteSwap64(x);
    x = (x >> 4 & 0x0F0F0F0F0F0F0F0Full) | (x & 0x0F0F0F0F0F0F0F0Full) << 4;
    x = (x >> 2 & 0x3333333333333333ull) | (x & 0x3333333333333333ull) << 2;
    return (x >> 1 & 0x5555555555555555ull) | (x & 0x5555555555555555ull) << 1;
}

inline uint64_t loadBigEndian(const uint8_t *bytes) {
#if BARSIZE_LITTLE_ENDIAN_GNU
    uint64_t word;
    std::memcpy(&word, bytes, 8);
    return __builtin_bswap64(word);
#else
    uint64_t word = 0;
    for (int k = 0; k < 8; ++k) word = (word << 8) | bytes[k];
    return word;
#endif
}

inline void storeBigEndian(uint8_t *bytes, uint64_t word) {
#if BARSIZE_LITTLE_ENDIAN_GNU
    word = __builtin_bswap64(word);
    std::memcpy(bytes, &word, 8);
#else
    for (int k = 0; k < 8; ++k) bytes[k] = static_cast<uint8_t>(word >> (56 - 8 * k));
#endif
}

inline void storeBigEndian32(uint8_t *bytes, uint32_t word) {
#if BARSIZE_LITTLE_ENDIAN_GNU
    word = __builtin_bswap32(word);
    std::memcpy(bytes, &word, 4);
#else
    for (int k = 0; k < 4; ++k) bytes[k] = static_cast<uint8_t>(word >> (24 - 8 * k));
#endif
}

// The word that std::memcpy stores as `word` big-endian: swapped once, a
// word stored many times needs no swap at each store.
inline uint64_t bigEndianInMemory(uint64_t word) {
    uint8_t bytes[8];
    storeBigEndian(bytes, word);
    uint64_t inMemory;
    std::memcpy(&inMemory, bytes, 8);
    return inMemory;
}

// The eight bytes of a word, the least significant first.
inline void storeLittleEndian(uint8_t *bytes, uint64_t word) {
#if BARSIZE_LITTLE_ENDIAN_GNU
    std::memcpy(bytes, &word, 8);
#else
    for (int k = 0; k < 8; ++k) bytes[k] = static_cast<uint8_t>(word >> 8 * k);
#endif
}

#undef BARSIZE_LITTLE_ENDIAN_GNU

}  // namespace barsize::common
