// Eight (or four) bytes as one word, the first byte most significant: how
// the encoder reads codewords and writes stream bytes and raster rows a word
// at a time.
#pragma once

#include <cstdint>
#include <cstring>

namespace barsize::qrcode {

#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
inline uint64_t loadBigEndian(const uint8_t *bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, 8);
    return __builtin_bswap64(word);
}
inline void storeBigEndian(uint8_t *bytes, uint64_t word) {
    word = __builtin_bswap64(word);
    std::memcpy(bytes, &word, 8);
}
inline void storeBigEndian32(uint8_t *bytes, uint32_t word) {
    word = __builtin_bswap32(word);
    std::memcpy(bytes, &word, 4);
}
#else
inline uint64_t loadBigEndian(const uint8_t *bytes) {
    uint64_t word = 0;
    for (int k = 0; k < 8; ++k) word = (word << 8) | bytes[k];
    return word;
}
inline void storeBigEndian(uint8_t *bytes, uint64_t word) {
    for (int k = 0; k < 8; ++k) bytes[k] = static_cast<uint8_t>(word >> (56 - 8 * k));
}
inline void storeBigEndian32(uint8_t *bytes, uint32_t word) {
    for (int k = 0; k < 4; ++k) bytes[k] = static_cast<uint8_t>(word >> (24 - 8 * k));
}
#endif

}  // namespace barsize::qrcode
