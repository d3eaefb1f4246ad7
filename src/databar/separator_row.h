// The separator row printed between a row with guards and its neighbour.
#pragma once

#include "databar/engine.h"

namespace barsize::databar {

// The separator printed directly above or below `row` (which has guards):
// light over its first and last four modules, the row's complement
// elsewhere, with a narrow alternating pattern under each finder. Valid
// until the next call.
const ElementRow &makeSeparatorRow(EngineState &engine, const DataBarRequest &request,
                                   const ElementRow &row);

// For plain rows (plainRows): the line of makeSeparatorRow(row), printed,
// worked out from the row's printed line of `bytes` bytes into `out`.
// False for rows unlike a symbol's (out then holds nothing of use).
bool separatorLineFromRow(const DataBarRequest &request, const ElementRow &row,
                          const uint8_t *rowLine, int32_t bytes, uint8_t *out);

}  // namespace barsize::databar
