// The last step before the library sees the data: refuse what it would not
// encode whole, report the warnings, and with --strict refuse on any.
#pragma once

#include <string>
#include <vector>

#include "io/outcome.h"

namespace barsize::cli {

// False with `outcome` set to the refusal (exit 1). Warnings are added to
// the outcome either way.
bool admitData(Outcome &outcome, bool strict, int symbology, int subtype, const std::string &data,
               const std::vector<std::string> &warnings);

// A refusal by the library: its status and the message in words.
void setRefusal(Outcome &outcome, int status, const std::string &message);

}  // namespace barsize::cli
