// The modules of the two rows of the stacked types, put together from each
// character's modules looked up by its value.
#pragma once

#include <cstdint>

#include "databar/omni_elements.h"

namespace barsize::databar {

// The kStackedRowModules modules of the upper row (elements 0 to 20, light
// first) and of the lower row (21 to 41, dark first), guards included, the
// first module in the top bit, set where dark: the modules rowModules finds
// for those rows.
void stackedRowWords(const OmniValues &values, uint64_t &upper, uint64_t &lower);

// The separator between the two rows of a Stacked symbol (rows as
// stackedRowWords makes them): the complement where the rows agree, and
// along a run of columns where they differ, alternating from the complement
// of the module before the run; light over four modules at either end.
uint64_t stackedSeparator(uint64_t upper, uint64_t lower);

// The separators directly below the upper row and above the lower row of a
// Stacked Omnidirectional symbol, as separatorModules works them out from
// the rows' elements, for values encodeOmniValues gives (their left outer
// character below 2,301) and the rows stackedRowWords makes of them.
void stackedOmniSeparators(const OmniValues &values, uint64_t upper, uint64_t lower,
                           uint64_t &belowUpper, uint64_t &aboveLower);

}  // namespace barsize::databar
