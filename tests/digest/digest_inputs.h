// The seeded inputs of the digests: a fixed random stream, FNV-1a, and data
// for every family, mostly well formed and sometimes not.
#pragma once

#include <cstdint>
#include <string>

#include "barsize.h"

namespace barsize_digest {

// splitmix64: a fixed stream from a fixed seed on every platform.
struct Random {
    // The whole generator state: the same seed always gives the same sequence of next() values.
    uint64_t state;
    uint64_t next() {
        // The state advances by a fixed step, and the output mixes the new state alone, so no
        // other history is kept.
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Returns a value from 0 to n - 1, taken as next() modulo n; n must not be 0.
    uint32_t below(uint32_t n) { return static_cast<uint32_t>(next() % n); }
    int32_t range(int32_t low, int32_t high) {
        // Both ends are included: range(2, 6) is 2 plus below(5), so it gives one of 2 to 6.
        return low + static_cast<int32_t>(below(high - low + 1));
    }
    // True for percent of the 100 values below(100) can take; for example, chance(95) is true for
    // 0 to 94.
    bool chance(uint32_t percent) { return below(100) < percent; }
};

// FNV-1a, 64 bits.
struct Digest {
    // Starts from the FNV-1a 64-bit offset basis. Each byte is XORed in and then multiplied by the
    // FNV prime, wrapping modulo 2^64.
    uint64_t value = 0xCBF29CE484222325ull;
    uint64_t calls = 0;
    uint64_t answered = 0;  // calls with a usable answer (width >= 0 or status 0)
    void bytes(const void *p, size_t n) {
        const uint8_t *b = static_cast<const uint8_t *>(p);
        for (size_t i = 0; i < n; ++i) value = (value ^ b[i]) * 0x100000001B3ull;
    }
    // Every number is widened to 64 bits first, so an int16 -1 and an int32 -1 hash the same eight
    // bytes, in the host's byte order.
    void number(int64_t v) { bytes(&v, sizeof v); }
};

inline std::string fromSet(Random &r, const char *set, size_t n) {
    // The set's length excludes its terminating null, so the null is never picked; the set must
    // not be empty.
    const size_t size = std::strlen(set);
    std::string s;
    for (size_t i = 0; i < n; ++i) s += set[r.below(static_cast<uint32_t>(size))];
    return s;
}

inline std::string anyBytes(Random &r, size_t n, uint32_t top = 256) {
    std::string s;
    // Bytes run from 0 to top - 1: the default 256 covers every byte value, and 128 keeps to 7-bit
    // values.
    for (size_t i = 0; i < n; ++i) s += static_cast<char>(r.below(top));
    return s;
}

inline constexpr char kDigits[] = "0123456789";
inline constexpr char kCode39[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
inline constexpr char kCodabarBody[] = "0123456789-$:/.+";
inline constexpr char kText[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;-+/*$%#!?";
// The 45 characters of QR Code's alphanumeric mode.
inline constexpr char kAlnum[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

// Data for a linear symbology: mostly well formed, sometimes not.
inline std::string linearData(Random &r, int32_t symbology) {
    // In 8% of calls, whatever the symbology, the data is up to 19 arbitrary bytes.
    if (r.chance(8)) return anyBytes(r, r.below(20));
    switch (symbology) {
        case BARSIZE_UPC_A:
            // 80% of the time 11 or 12 digits, otherwise 0 to 14.
            return fromSet(r, kDigits, r.chance(80) ? 11 + r.below(2) : r.below(15));
        case BARSIZE_UPC_E: {
            std::string s = fromSet(r, kDigits, r.chance(80) ? 11 + r.below(2) : r.below(15));
            // Numbers that zero-suppress: 0 + manufacturer with trailing zeros.
            if (s.size() >= 11 && r.chance(60)) {
                s[0] = '0';
                const uint32_t form = r.below(4);
                if (form == 0) s.replace(3, 5, "00000");
                if (form == 1) s.replace(4, 5, "00000");
                if (form == 2) s.replace(5, 5, "00000");
                if (form == 3) s.replace(6, 4, "0000");
            }
            return s;
        }
        case BARSIZE_EAN13:
            return fromSet(r, kDigits, r.chance(80) ? 12 + r.below(2) : r.below(16));
        case BARSIZE_EAN8: return fromSet(r, kDigits, r.chance(80) ? 7 + r.below(2) : r.below(12));
        case BARSIZE_CODE39: return fromSet(r, kCode39, r.below(r.chance(10) ? 300 : 40));
        case BARSIZE_ITF: return fromSet(r, kDigits, r.below(r.chance(10) ? 300 : 40));
        case BARSIZE_CODABAR: {
            const char starts[] = "ABCDabcd";
            std::string s;
            // Start and stop are each present in 90% of strings, independently, and either may be
            // lower case.
            if (r.chance(90)) s += starts[r.below(8)];
            s += fromSet(r, kCodabarBody, r.below(30));
            if (r.chance(90)) s += starts[r.below(8)];
            return s;
        }
        case BARSIZE_CODE93: return anyBytes(r, r.below(r.chance(10) ? 300 : 40), 128);
        case BARSIZE_CODE128: {
            static const char *const pieces[] = {"{A", "{B", "{C", "{1", "{2",
                                                 "{3", "{4", "{S", "{{", "{"};
            // Opens with one of the first three pieces, then up to seven more parts.
            std::string s = pieces[r.below(3)];
            const uint32_t parts = r.below(8);
            for (uint32_t i = 0; i < parts; ++i) {
                const uint32_t kind = r.below(5);
                if (kind == 0) s += pieces[r.below(10)];
                else if (kind == 1) s += fromSet(r, kDigits, r.below(12));
                else if (kind == 2) s += anyBytes(r, r.below(6), 100);
                else s += fromSet(r, kText, r.below(10));
            }
            return s;
        }
        case BARSIZE_DATABAR_OMNI:
        case BARSIZE_DATABAR_TRUNCATED:
        case BARSIZE_DATABAR_LIMITED: {
            std::string s = fromSet(r, kDigits, r.chance(85) ? 13 : r.below(16));
            if (symbology == BARSIZE_DATABAR_LIMITED && r.chance(70))
                s[0] = static_cast<char>('0' + r.below(2));
            return s;
        }
        default: break;
    }
    // Any other code, including the numbered ones in linearCalls, gets up to 29 bytes below 128.
    return anyBytes(r, r.below(30), 128);
}

// A GS1 element string in one of the forms the DataBar encoders take.
inline std::string elementString(Random &r) {
    // The first AI's form decides the rest. Bracketed strings use (AI) with {1 as separator; bare
    // ones use the AI digits with byte 0x1D.
    std::string s = r.chance(70) ? "(01)" : "01";
    const bool brackets = s[0] == '(';
    s += fromSet(r, kDigits, r.chance(90) ? 14 : r.below(16));
    static const char *const ais[] = {"10", "21", "3103", "15", "17", "3202", "392", "11"};
    const uint32_t more = r.below(4);
    for (uint32_t i = 0; i < more; ++i) {
        const char *ai = ais[r.below(8)];
        if (brackets) s += std::string("(") + ai + ")";
        else s += ai;
        // AIs starting with 3, or with 1 other than 10, get six digits; 10 and 21 get 1 to 12 text
        // characters.
        const bool numeric = ai[0] == '3' || (ai[0] == '1' && ai[1] != '0');
        s += numeric ? fromSet(r, kDigits, 6) : fromSet(r, kText, 1 + r.below(12));
        // A separator goes between elements in half the cases, never after the last element.
        if (i + 1 < more && r.chance(50)) s += brackets ? "{1" : "\x1d";
    }
    if (r.chance(5)) s += anyBytes(r, 3, 128);
    // Long data: more than one symbol holds, or than a raster line takes.
    if (r.chance(12)) {
        const uint32_t pieces = 1 + r.below(6);
        for (uint32_t i = 0; i < pieces; ++i) {
            // The bare form is split into two literals because writing the escape and the digits
            // 10 together would be read as one longer hex escape.
            s += brackets ? "{1(10)"
                          : "\x1d"
                            "10";
            s += fromSet(r, r.chance(50) ? kDigits : kText, 5 + r.below(20));
        }
    }
    return s;
}

inline std::string twoDData(Random &r, size_t maximum) {
    // n runs from 0 to maximum, both included.
    const size_t n = r.below(static_cast<uint32_t>(maximum) + 1);
    switch (r.below(6)) {
        case 0: return fromSet(r, kDigits, n);
        case 1: return fromSet(r, kAlnum, n);
        case 2: return fromSet(r, kText, n);
        case 3: return anyBytes(r, n);
        // Lead bytes are 0x81 to 0x9F (70%) or 0xE0 to 0xEA, and trail bytes 0x40 to 0xFC. In 5%
        // of steps a stray byte comes before the pair.
        case 4: {  // Shift JIS double-byte characters, a stray byte now and then
            std::string s;
            while (s.size() < n) {
                if (r.chance(5)) s += static_cast<char>(r.below(256));
                s += static_cast<char>(r.chance(70) ? 0x81 + r.below(0x1F) : 0xE0 + r.below(0x0B));
                s += static_cast<char>(0x40 + r.below(0xBD));
            }
            return s;
        }
        default: {  // runs of different kinds back to back
            std::string s;
            while (s.size() < n) {
                const size_t run = 1 + r.below(20);
                const uint32_t kind = r.below(3);
                s += kind == 0   ? fromSet(r, kDigits, run)
                     : kind == 1 ? fromSet(r, kAlnum, run)
                                 : anyBytes(r, run);
            }
            // The last run may pass n, so the string is cut back to exactly n bytes.
            return s.substr(0, n);
        }
    }
}

}  // namespace barsize_digest
