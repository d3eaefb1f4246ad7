// Reading the data to encode: from the argument, a file or stdin, never
// more than kMaxInputBytes, with the optional escapes applied.
#pragma once

#include <string>

#include "commands/options.h"
#include "io/outcome.h"

namespace barsize::cli {

// The most raw input read: the longest data any symbology takes (PDF417,
// 65,532 bytes) written with \xNN escapes, with room to spare.
constexpr size_t kMaxInputBytes = 262144;

// Reads the data into `data`. False with `outcome` set to the failure: exit
// 2 for a file that cannot be read or a bad escape, exit 1 for input longer
// than kMaxInputBytes.
bool readData(const CommonOptions &options, std::string &data, Outcome &outcome);

// \xNN, \n, \t, \r and \\ turned into bytes; false with error set on any
// other backslash sequence.
bool applyEscapes(const std::string &in, std::string &out, std::string &error);

}  // namespace barsize::cli
