// The modules of the two rows of the stacked types, put together from each
// character's modules looked up by its value.
#pragma once

#include <cstdint>

#include "databar/omni_elements.h"

namespace barsize::databar {

// The kStackedRowModules modules of the upper row (elements 0 to 20, light
// first) and of the lower row (21 to 41, dark first), guards included, the
// first module in the top bit, set where dark: the modules rowModules finds
// for those rows. False when a value lies outside the tables.
bool stackedRowWords(const OmniElements &elements, uint64_t &upper, uint64_t &lower);

}  // namespace barsize::databar
