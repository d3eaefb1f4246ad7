// Code 128 code sets and the caller's escape sequences ('{' and one byte).
#pragma once

#include <cstdint>

namespace barsize::linear {

enum Code128Set : uint8_t { Code128SetA = 0, Code128SetB = 1, Code128SetC = 2 };

constexpr int kCode128StartA = 103;  // Start B and C follow: 104, 105
constexpr uint8_t kCode128Escape = '{';

// What an escape does besides appending its code value.
enum Code128EscapeKind : uint8_t {
    EscapeFunction,  // FNC1 to FNC4
    EscapeShift,     // the next character from the other of sets A and B
    EscapeSwitchA,
    EscapeSwitchB,
    EscapeSwitchC,
    EscapeBrace,  // the character '{' itself
};

struct Code128EscapeRow {
    uint8_t byte;     // the byte after '{'
    int8_t value[3];  // code value in set A, B, C; -1 = not allowed
    Code128EscapeKind kind;
};

constexpr Code128EscapeRow kCode128Escapes[] = {
    {'1', {102, 102, 102}, EscapeFunction},  // FNC1
    {'2', {97, 97, -1}, EscapeFunction},     // FNC2
    {'3', {96, 96, -1}, EscapeFunction},     // FNC3
    {'4', {101, 100, -1}, EscapeFunction},   // FNC4
    {'S', {98, 98, -1}, EscapeShift},        // SHIFT
    {'A', {-1, 101, 101}, EscapeSwitchA},    // CODE A
    {'B', {100, -1, 100}, EscapeSwitchB},    // CODE B
    {'C', {99, 99, -1}, EscapeSwitchC},      // CODE C
    {'{', {-1, 91, -1}, EscapeBrace},        // '{'
};

// Moves the sets on after an escape: a code-set change makes the new set both
// current and in effect, SHIFT takes the next character only from the other of
// sets A and B, every other escape puts the current set back in effect.
// Returns the HRI cells the escape prints ('{' itself prints one).
inline int applyCode128Escape(Code128EscapeKind kind, Code128Set &current, Code128Set &inEffect) {
    switch (kind) {
        case EscapeSwitchA: current = inEffect = Code128SetA; return 0;
        case EscapeSwitchB: current = inEffect = Code128SetB; return 0;
        case EscapeSwitchC: current = inEffect = Code128SetC; return 0;
        case EscapeShift:
            inEffect = inEffect == Code128SetA ? Code128SetB : Code128SetA;
            return 0;
        case EscapeBrace: inEffect = current; return 1;
        case EscapeFunction: inEffect = current; return 0;
    }
    return 0;
}

// The escape row for the byte after '{', or null.
const Code128EscapeRow *code128EscapeRow(uint8_t byte);

// Code value of a data byte (not '{') in the set, or -1 if the set cannot
// encode it. Set C takes the byte as a binary number 0 to 99.
constexpr int code128CharacterValue(Code128Set set, uint8_t byte) {
    switch (set) {
        case Code128SetA:
            if (byte < 32) return byte + 64;
            if (byte < 96) return byte - 32;
            return -1;
        case Code128SetB:
            if (byte >= 32 && byte <= 126) return byte - 32;
            if (byte == 127) return 95;
            return -1;
        case Code128SetC: return byte < 100 ? byte : -1;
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
