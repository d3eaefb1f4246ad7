// The subcommands of the barsize tool. Each takes the arguments after its
// name and returns what it found (see outcome.h); main and --batch print it.
#pragma once

#include "io/outcome.h"

namespace barsize::cli {

Outcome runWidth(const Args &args);
Outcome runRender(const Args &args);
Outcome runQr(const Args &args);
Outcome runPdf417(const Args &args);
Outcome runDatabar(const Args &args);
Outcome runGallery(const Args &args);
Outcome runFit(const Args &args);

}  // namespace barsize::cli
