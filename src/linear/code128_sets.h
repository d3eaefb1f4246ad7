// Code 128 code sets and the caller's escape sequences ('{' and one byte).
#pragma once

#include <cstdint>

namespace barsize::linear {

enum Code128Set : uint8_t { kCode128SetA = 0, kCode128SetB = 1, kCode128SetC = 2 };

constexpr int kCode128StartA = 103;  // Start B and C follow: 104, 105
constexpr uint8_t kCode128Escape = '{';

// What an escape does besides appending its code value.
enum Code128EscapeKind : uint8_t {
    kEscapeFunction,  // FNC1 to FNC4
    kEscapeShift,     // the next character from the other of sets A and B
    kEscapeSwitchA,
    kEscapeSwitchB,
    kEscapeSwitchC,
    kEscapeBrace,  // the character '{' itself
};

struct Code128EscapeRow {
    uint8_t byte;     // the byte after '{'
    int8_t value[3];  // code value in set A, B, C; -1 = not allowed
    Code128EscapeKind kind;
};

constexpr Code128EscapeRow kCode128Escapes[] = {
    {'1', {102, 102, 102}, kEscapeFunction},  // FNC1
    {'2', {97, 97, -1}, kEscapeFunction},     // FNC2
    {'3', {96, 96, -1}, kEscapeFunction},     // FNC3
    {'4', {101, 100, -1}, kEscapeFunction},   // FNC4
    {'S', {98, 98, -1}, kEscapeShift},        // SHIFT
    {'A', {-1, 101, 101}, kEscapeSwitchA},    // CODE A
    {'B', {100, -1, 100}, kEscapeSwitchB},    // CODE B
    {'C', {99, 99, -1}, kEscapeSwitchC},      // CODE C
    {'{', {-1, 91, -1}, kEscapeBrace},        // '{'
};

// Moves the sets on after an escape: a code-set change makes the new set both
// current and in effect, SHIFT takes the next character only from the other of
// sets A and B, every other escape puts the current set back in effect.
// Returns the HRI cells the escape prints ('{' itself prints one).
inline int applyCode128Escape(Code128EscapeKind kind, Code128Set &current, Code128Set &inEffect) {
    switch (kind) {
        case kEscapeSwitchA: current = inEffect = kCode128SetA; return 0;
        case kEscapeSwitchB: current = inEffect = kCode128SetB; return 0;
        case kEscapeSwitchC: current = inEffect = kCode128SetC; return 0;
        case kEscapeShift:
            inEffect = inEffect == kCode128SetA ? kCode128SetB : kCode128SetA;
            return 0;
        case kEscapeBrace: inEffect = current; return 1;
        case kEscapeFunction: inEffect = current; return 0;
    }
    return 0;
}

// The escape row for the byte after '{', or null.
const Code128EscapeRow *code128EscapeRow(uint8_t byte);

// Code value of a data byte (not '{') in the set, or -1 if the set cannot
// encode it. Set C takes the byte as a binary number 0 to 99.
constexpr int code128CharacterValue(Code128Set set, uint8_t byte) {
    switch (set) {
        case kCode128SetA:
            if (byte < 32) return byte + 64;
            if (byte < 96) return byte - 32;
            return -1;
        case kCode128SetB:
            if (byte >= 32 && byte <= 126) return byte - 32;
            if (byte == 127) return 95;
            return -1;
        case kCode128SetC: return byte < 100 ? byte : -1;
    }
    return -1;
}

// The same for every byte below 128, one row per set, built at compile time.
struct Code128ValueTable {
    int8_t value[3][128];
};

constexpr Code128ValueTable makeCode128ValueTable() {
    Code128ValueTable t{};
    for (int set = 0; set < 3; ++set)
        for (int byte = 0; byte < 128; ++byte)
            t.value[set][byte] = static_cast<int8_t>(
                code128CharacterValue(static_cast<Code128Set>(set), static_cast<uint8_t>(byte)));
    return t;
}

inline constexpr Code128ValueTable kCode128Values = makeCode128ValueTable();

}  // namespace barsize::linear
