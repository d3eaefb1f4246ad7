// Rows as strings of modules, one bit each, and their widening to pixels:
// a row's line is built a byte of modules at a time instead of an element
// at a time, and its separator worked out on the modules by word operations.
#pragma once

#include <cstdint>

#include "common/limits.h"
#include "databar/engine.h"

namespace barsize::databar {

// Modules in bits, the first in the top bit of words[0], set where dark;
// the words past the modules' are not read, and the bits past the modules
// in the last one are clear.
constexpr int32_t kModuleWords = 10;
constexpr int32_t kMaxStringModules = 64 * kModuleWords;

struct ModuleString {
    uint64_t words[kModuleWords];
    int32_t modules;
    uint32_t widthBits;  // a row's element widths ORed (rowModules)
};

// The widest module widenModules draws, and the bytes it may write past a
// line.
constexpr int32_t kWidenSlack = 8 * kMaxModuleDots + 8;
static_assert(kMaxStringModules / 8 * kMaxModuleDots + kWidenSlack <= kLineBufferBytes,
              "a widened string fits the line buffers");

// The modules of a row in element order (guards included, pads not, never
// mirrored). False when they would not fit or the row has no elements.
bool rowModules(const ElementRow &row, ModuleString &out);

// The modules of the separator printed directly above or below `row` (which
// has guards), in element order, from the row's modules (rowModules): light
// over its first and last four modules, the row's complement elsewhere, with
// a narrow alternating pattern under each finder's 13-module core. False for
// rows unlike a symbol's.
bool separatorModules(const ElementRow &row, const ModuleString &rowString, ModuleString &out);

// `lightBefore` light modules, then `alternating` single modules from dark;
// false when they would not fit.
bool alternatingModules(int32_t lightBefore, int32_t alternating, ModuleString &out);

// Reverses the order of the modules.
void mirrorModules(ModuleString &s);

// Writes the line of `leftPad` light modules, the string and `rightPad`
// light ones, `module` pixels a module (1 to kMaxModuleDots), to `out`;
// returns its bytes, or 0 when it would not fit in a string. Writes up to
// kWidenSlack bytes past the line.
int32_t widenModules(const ModuleString &s, int32_t leftPad, int32_t rightPad, int32_t module,
                     uint8_t *out);

// Widens `count` words of modules, each to 8 x module bytes of pixels
// (module 1 to kMaxModuleDots).
void widenWords(const uint64_t *words, int32_t count, int32_t module, uint8_t *out);

// widenWords for one word (module 1 to kMaxModuleDots), unrolled.
void widenWord(uint64_t word, int32_t module, uint8_t *out);

// Writes `count` lines of `bytes` bytes (at most 8 x module) from `out`,
// each the word of modules widened at `module` dots a module (1 to
// kMaxModuleDots), and up to 7 bytes past the last line, clear where the
// modules are.
void printWordLines(uint64_t modules, int32_t module, int32_t bytes, int64_t count, uint8_t *out);

// widenModules without a left pad, for a right pad inside the string's
// last word: the common case, without the call.
inline int32_t widenModulesPadded(const ModuleString &s, int32_t rightPad, int32_t module,
                                  uint8_t *out) {
    const int32_t words = (s.modules + 63) >> 6;
    if (module < 1 || module > kMaxModuleDots || rightPad < 0 ||
        rightPad > 64 * words - s.modules)
        return widenModules(s, 0, rightPad, module, out);
    widenWords(s.words, words, module, out);
    return ((s.modules + rightPad) * module + 7) / 8;
}

}  // namespace barsize::databar
