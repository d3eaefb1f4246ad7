// The options every subcommand shares, and parsing a subcommand's arguments
// with CLI11.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

#include "io/outcome.h"

namespace barsize::cli {

struct CommonOptions {
    std::string data;  // DATA operand
    bool dataGiven = false;
    std::string file;      // --file PATH ("-" = stdin)
    bool escapes = false;  // --escapes: \xNN \n \t \r \\ in the data
    bool json = false;     // --json
    std::string output;    // -o FILE ("-" = stdout)
    std::string format;    // --format png|svg|pbm (default: from the file name)
    int quietZone = -1;    // --quiet-zone N (modules); -1 = the subcommand's default
    int dpi = 203;         // --dpi N
    bool strict = false;   // --strict: warnings refuse the data
};

// An integer option that must lie in low to high, shown as N in the help.
CLI::Option *addNumber(CLI::App &app, const std::string &name, int &value, const std::string &help,
                       int low, int high);

// Adds DATA and the common options to a subcommand; `picture` adds -o,
// --format and --quiet-zone.
void addCommonOptions(CLI::App &app, CommonOptions &options, bool picture = true);

// A CLI11 app for a subcommand, with its description and footer.
void describe(CLI::App &app, const std::string &description, const std::string &footer);

// Parses the arguments. False when the outcome is already decided: --help
// (exit 0 with the help text) or a usage error (exit 2).
bool parseArguments(CLI::App &app, const std::string &command, const Args &args,
                    CommonOptions &options, Outcome &outcome);

// Whether --json is among the arguments before any "--" (for errors found
// before or while parsing).
bool jsonRequested(const Args &args);

// A QR Code error-correction level as the tool takes it: L, M, Q or H (either
// case) or 0 to 3, as 0 to 3; -1 for anything else.
int qrLevelFromText(const std::string &text);

// Help for the common options and the exit codes, for --help and the README.
extern const char *const kDataHelp;

}  // namespace barsize::cli
