// The library reads some lengths as 16 bits and stops some data early (at
// a zero byte, after 13 digits, at a trailing '{'), by its callers'
// contract. The tool knows the true data, and refuses what the library
// would not encode whole, before calling it.
#pragma once

#include <string>

namespace barsize::cli {

// For a symbology code (linear 0 to 8 and 75 to 78, 48 PDF417, 49 QR Code,
// 51 stacked DataBar with its sub-type): why the library would not encode
// all of `data`, or "" if it reads every byte.
std::string partialDataProblem(int symbology, int subtype, const std::string &data);

}  // namespace barsize::cli
