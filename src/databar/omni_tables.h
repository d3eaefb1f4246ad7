// Fixed tables of the DataBar Omnidirectional family.
#pragma once

#include <cstdint>

namespace barsize::databar {

// A character group: values below `size` once the earlier groups' sizes are
// taken off. The quotient set comes from value / divisor, the remainder set
// from value % divisor.
struct CharacterGroup {
    int32_t size;
    int32_t quotientModules, quotientWidest;
    int32_t remainderModules, remainderWidest;
    int32_t divisor;
};

// Values 0 to 2840.
inline constexpr CharacterGroup kOuterGroups[5] = {
    {161, 12, 8, 4, 1, 1},  {800, 10, 6, 6, 3, 10},  {1054, 8, 4, 8, 5, 34},
    {700, 6, 3, 10, 6, 70}, {126, 4, 1, 12, 8, 126},
};

// Values 0 to 1596.
inline constexpr CharacterGroup kInnerGroups[4] = {
    {336, 10, 7, 5, 2, 4},
    {700, 8, 5, 7, 4, 20},
    {480, 6, 3, 9, 6, 48},
    {81, 4, 1, 11, 8, 81},
};

// The nine finder patterns by value: their first three widths, space first
// (the last two are always 1, 1). A copy in each file that reads it: the
// 64-bit MinGW linker warns about a shared one when optimising at link time.
constexpr uint8_t kOmniFinders[9][3] = {
    {3, 8, 2}, {3, 5, 5}, {3, 3, 7}, {3, 1, 9}, {2, 7, 4},
    {2, 5, 6}, {2, 3, 8}, {1, 5, 7}, {1, 3, 9},
};

}  // namespace barsize::databar
