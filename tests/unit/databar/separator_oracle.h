// The oracle the row printer is held to: a row and its separator worked out
// element by element, module by module, the slow plain way, as text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "databar/engine.h"
#include "unit/databar/databar_test_util.h"

namespace barsize::databar {

// The separator's element widths, light first, under a row with guards:
// light over the first and last four modules (and whatever elements reach
// five with the guard pair), the row's complement elsewhere, and a narrow
// alternating pattern under each finder's 13-module core.
inline std::vector<int> separatorWidthsOracle(const ElementRow &row) {
    std::vector<int> out;
    auto push = [&out](bool light, int width) {
        if (width <= 0) return;
        if (!out.empty() && ((out.size() - 1) % 2 == 0) == light) {
            out.back() += width;
            return;
        }
        if (out.empty() && !light) return;
        out.push_back(width);
    };
    auto pushAlternating = [&push](int modules) {
        for (int j = 0; j < modules; ++j) push(j % 2 == 1, 1);
    };
    const int n = row.elementCount;
    const uint8_t *w = row.widths;
    const bool lightFirst = row.lightFirst != 0;

    int count = 2;
    int k = 0;
    while (count < 5 && k < n) count += w[k++];
    if (k > 0 && ((k - 1) % 2 == 0) == lightFirst) {
        push(true, 4);
        push(false, count - 4);
    } else {
        push(true, count);
    }
    int i = k;
    while (i < n) {
        const bool rowLight = (i % 2 == 0) == lightFirst;
        if (i + 2 < n && w[i] + w[i + 1] + w[i + 2] == 13) {
            if (rowLight) {
                pushAlternating(w[i]);
                push(true, w[i + 1]);
                pushAlternating(w[i + 2]);
                if (i + 3 < n) push(true, w[i + 3]);
                i += 4;
            } else if (w[i + 1] == 1) {
                push(true, 10);
                push(false, 1);
                push(true, 2);
                i += 3;
            } else {
                push(true, w[i]);
                pushAlternating(w[i + 1]);
                push(true, w[i + 2]);
                i += 3;
            }
            continue;
        }
        push(!rowLight, w[i]);
        ++i;
    }
    count = 2;
    size_t m = out.size();
    while (count < 5 && m > 0) count += out[--m];
    if (m < out.size()) {
        out.resize(m);
        if (m % 2 == 0) {
            out.push_back(count);
        } else {
            out.push_back(count - 4);
            out.push_back(4);
        }
    }
    return out;
}

// Modules of element widths alternating from light (`lightFirst`) or dark.
inline std::string widthsBits(const std::vector<int> &widths, bool lightFirst) {
    std::string bits;
    for (size_t i = 0; i < widths.size(); ++i)
        bits += std::string(static_cast<size_t>(widths[i]), (i % 2 == 0) == lightFirst ? '0' : '1');
    return bits;
}

// The printed line of modules: pads around them, mirrored for a reversed
// row, `module` dots each.
inline std::string printedBits(const std::string &modules, const ElementRow &row, int module) {
    std::string ordered = modules;
    if (row.reversed) std::reverse(ordered.begin(), ordered.end());
    const std::string line = std::string(static_cast<size_t>(row.leftPad), '0') + ordered +
                             std::string(static_cast<size_t>(row.rightPad), '0');
    std::string dots;
    for (char c : line) dots += std::string(static_cast<size_t>(module), c);
    return dots;
}

// A row's printed line and its separator's, as text.
inline std::string rowLineOracle(const ElementRow &row, int module) {
    return printedBits(rowBits(row), row, module);
}

inline std::string separatorLineOracle(const ElementRow &row, int module) {
    return printedBits(widthsBits(separatorWidthsOracle(row), true), row, module);
}

}  // namespace barsize::databar
