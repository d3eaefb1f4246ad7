// barsize --batch: one request per line (JSON Lines), one JSON result per line.
#pragma once

#include <string>

namespace barsize::cli {

// Reads requests from `path` ("-" = stdin) and prints one result line each;
// returns the highest exit code of the requests (2 if the file cannot be read).
int runBatch(const std::string &path);

}  // namespace barsize::cli
