// What one run of a subcommand produced, printed by printOutcome(): the
// summary lines, the --json object, warnings and the error, and the exit
// code. Subcommands fill it and print nothing themselves, so --batch can
// run them one request at a time.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace barsize::cli {

using Args = std::vector<std::string>;
using Json = nlohmann::ordered_json;

constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;  // data refused, or a file could not be written
constexpr int kExitUsage = 2;    // bad options, or input that cannot be read

struct Outcome {
    std::string command;
    int exitCode = kExitOk;
    std::string error;                  // one line, when exitCode != 0
    std::vector<std::string> warnings;  // printed on stderr
    std::vector<std::string> lines;     // the summary
    Json json = Json::object();         // every figure, for --json
    std::string helpText;               // --help: printed alone on stdout
    bool wantsJson = false;
    bool pictureOnStdout = false;  // -o -: the summary goes to stderr
};

// A usage error (exit 2) or refusal (exit 1) with its message.
Outcome failure(const std::string &command, int exitCode, const std::string &message);
void setFailure(Outcome &outcome, int exitCode, const std::string &message);

// The object --json prints: for errors {"command", "error", "exitCode", ...}.
Json outcomeJson(const Outcome &outcome);

// Prints the outcome the way the command line shows it; returns its exit code.
int printOutcome(const Outcome &outcome);

// Data for JSON: "data" when the bytes are valid UTF-8, and "dataHex" always.
void addDataFields(Json &json, const std::string &data);
bool isValidUtf8(const std::string &text);

// Dots as millimetres at the given resolution, e.g. 12.3.
double millimetres(long dots, int dpi);
std::string millimetreText(long dots, int dpi);

// The data shown to a person: printable ASCII as is, '"' and '\' escaped,
// other bytes as \xNN.
std::string printable(const std::string &data);

// TITLE "DATA": W x H dots (w x h mm at D dpi), or with height < 0
// TITLE "DATA": W dots wide (w mm at D dpi). Long data is shortened.
std::string summaryLine(const std::string &title, const std::string &data, long width, long height,
                        int dpi);

// The fields every successful --json object starts with.
void addSizeFields(Json &json, long width, long height, int dpi);

}  // namespace barsize::cli
