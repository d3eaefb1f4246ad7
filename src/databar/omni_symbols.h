// The symbol-type builders runDataBarEngine dispatches to. Each encodes the
// engine's workData, sets the size in the request and, in the drawing pass,
// draws its rows; each returns Ok or a Stacked status.
#pragma once

#include "databar/engine.h"
#include "databar/omni_elements.h"

namespace barsize::databar {

// The size of a type 1 or 2 symbol from the request's type, module and row
// height alone; returns its height in lines.
int64_t sizeOmniSymbol(DataBarRequest &request);

Status buildOmniSymbol(EngineState &engine, DataBarRequest &request);         // types 1 and 2
Status buildStackedSymbol(EngineState &engine, DataBarRequest &request);      // type 3
Status buildStackedOmniSymbol(EngineState &engine, DataBarRequest &request);  // type 4

}  // namespace barsize::databar
