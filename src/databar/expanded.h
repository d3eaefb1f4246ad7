// DataBar Expanded and Expanded Stacked (symbol type 6). The engine sets
// request.segmentsPerRow before calling it.
#pragma once

#include "databar/engine.h"
#include "databar/expanded_bits.h"
#include "databar/module_string.h"

namespace barsize::databar {

constexpr int32_t kExpandedMaxPairs = 11;
constexpr int32_t kExpandedPairElements = 21;  // left character, finder, right character
constexpr int32_t kExpandedLoneElements = 13;  // a last pair without right character
constexpr int32_t kExpandedPairModules = 49;
constexpr int32_t kExpandedLoneModules = 32;

// The symbol's pairs: positions 0-7 the left character, 8-12 the finder,
// 13-20 the right character in reverse order.
struct ExpandedPairs {
    // Pair p's elements from p x kExpandedPairElements: the pairs one after
    // another, as the rows read them.
    uint8_t widths[kExpandedMaxPairs * kExpandedPairElements];
    // Pair p's kExpandedPairModules modules as if its first element were
    // light, set where dark, the first in bit 48 (a lone last pair's 32 from
    // there): looked up by value, the modules its widths make.
    uint64_t modules[kExpandedMaxPairs];
    bool modulesKnown;  // false: a value past the module table; use the widths
};

// The pairs of a stream encodeExpandedBits made; returns S, the number of
// symbol characters (check character included).
int32_t placeExpandedPairs(const ExpandedBitStream &stream, ExpandedPairs &pairs);

// The modules of a row of one pair, or of a lone last character and its
// finder (elements from pair `pair` of `pairs`, with guards): what
// rowModules finds from the row's widths, from the pair's modules instead.
// False for other rows, and when the pairs' modules are not known.
bool pairRowModules(const ExpandedPairs &pairs, const ElementRow &row, int32_t pair,
                    ModuleString &out);

Status buildExpandedSymbol(EngineState &engine, DataBarRequest &request);

// The size alone, set in request as buildExpandedSymbol sets it, from data
// terminated by a zero byte: the bit stream reads no byte past that zero.
// Ok, or the bit stream's status.
Status sizeExpandedSymbol(const char *data, DataBarRequest &request);

}  // namespace barsize::databar
