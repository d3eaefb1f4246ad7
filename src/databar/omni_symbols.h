// The symbol-type builders runDataBarEngine dispatches to. Each encodes the
// engine's workData, sets the size and, in the drawing pass, prints its rows;
// each reports through engine.status.
#pragma once

#include "databar/engine.h"
#include "databar/omni_elements.h"

namespace barsize::databar {

// The size of a type 1 or 2 symbol from the request's type, module and row
// height alone; returns its height in lines.
int64_t sizeOmniSymbol(DataBarRequest &request);

void buildOmniSymbol(EngineState &engine, DataBarRequest &request);         // types 1 and 2
void buildStackedSymbol(EngineState &engine, DataBarRequest &request);      // type 3
void buildStackedOmniSymbol(EngineState &engine, DataBarRequest &request);  // type 4

// The one-pattern separator between the two rows of the stacked type: 50
// modules, light over its first and last four. Valid until the next call.
const ElementRow &makeStackedSeparator(EngineState &engine, const DataBarRequest &request,
                                       const OmniElements &elements);

}  // namespace barsize::databar
