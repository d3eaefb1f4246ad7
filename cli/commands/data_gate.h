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

// --text and --gs1 (DATA as plain text or a GS1 element string, made into
// Code 128 data): for Code 128 only, and not both. False with `outcome` set
// to the usage error (exit 2).
bool checkCode128Form(Outcome &outcome, int symbology, bool text, bool gs1);

// DATA as the library gets it: `data` itself, or with --text or --gs1 its
// Code 128 data and code values (start and check included). False with
// `outcome` set to the refusal (exit 1).
bool libraryData(Outcome &outcome, const std::string &data, bool text, bool gs1,
                 std::string &encoded, int &values);

// The warnings of DATA as given: wrong check digits, raw Code 128 digits,
// and the findings in a GS1 element string (--gs1, DataBar Expanded and
// Expanded Stacked).
std::vector<std::string> dataWarnings(int symbology, int subtype, const std::string &data,
                                      bool text, bool gs1);

// A refusal by the library: its status and the message in words.
void setRefusal(Outcome &outcome, int status, const std::string &message);

}  // namespace barsize::cli
