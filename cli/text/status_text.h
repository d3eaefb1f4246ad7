// Every negative status the library reports, in words: one table per
// family, keyed on barsize.h's names, for every subcommand and the gallery.
#pragma once

#include <string>

namespace barsize::cli {

// What `status` means for this symbology (linear 0 to 8 and 75 to 78,
// 48 PDF417, 49 QR Code, 51 stacked DataBar) and the data it was given, in
// one line. Linear statuses name the offending byte where one exists.
std::string statusText(int symbology, int status, const std::string &data);

}  // namespace barsize::cli
