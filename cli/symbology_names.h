// Names a person types for the symbology codes.
#pragma once

#include <string>

namespace barsize::cli {

// The code for a name ("code128", "ean13", "databar-omni", ...) or a number
// ("8"); -1 if unknown.
int symbologyFromName(const std::string &name);

// The name shown for a code ("Code 128"); "symbology N" if unknown.
std::string symbologyName(int code);

// The names accepted, for help texts.
extern const char *const kLinearSymbologyNames;

}  // namespace barsize::cli

namespace barsize::cli {

// The module width every subcommand uses when --module is not given: 2 dots
// for the linear codes 0 to 8, 3 for GS1 DataBar and PDF417, 4 for QR Code.
int defaultModuleWidth(int symbology);

}  // namespace barsize::cli
