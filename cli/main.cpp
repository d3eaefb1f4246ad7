// barsize: measure and draw barcodes the way the receipt printer will.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "barsize.h"
#include "commands/commands.h"
#include "commands/options.h"
#include "io/batch.h"

namespace {

// One row of the command table: the word typed after barsize, the function that builds an Outcome
// from the remaining arguments, and the line usage() shows.
struct Command {
    const char *name;
    barsize::cli::Outcome (*run)(const barsize::cli::Args &);
    const char *summary;
};

// Table order is the order usage() lists the commands and the order names are matched.
constexpr Command kCommands[] = {
    {"width", barsize::cli::runWidth, "width in dots of a linear barcode"},
    {"render", barsize::cli::runRender, "draw a linear barcode to PNG, SVG or PBM"},
    {"qr", barsize::cli::runQr, "encode a QR Code (Model 1 or 2): size and picture"},
    {"pdf417", barsize::cli::runPdf417, "encode a PDF417 symbol: size and picture"},
    {"databar", barsize::cli::runDatabar, "encode a GS1 DataBar symbol: size and picture"},
    {"gallery", barsize::cli::runGallery, "one picture of every symbology, with an index.html"},
    {"fit", barsize::cli::runFit, "the largest symbol that fits the paper, and its settings"},
};

std::string usage() {
    std::string text =
        "usage: barsize COMMAND [options] [--] [DATA]\n"
        "       barsize --batch FILE|-\n"
        "       barsize --version | --help\n\n"
        "Tells how wide (and for 2D symbols how tall) a barcode prints, in printer\n"
        "dots, and draws it. Commands:\n";
    // Names are padded to nine columns: "render" has 6 characters, so 3 spaces follow it.
    for (const Command &c : kCommands)
        text += "  " + std::string(c.name) + std::string(9 - std::strlen(c.name), ' ') + c.summary +
                "\n";
    text +=
        "\n--batch reads one request per line, e.g.\n"
        "  {\"symbology\": \"code128\", \"data\": \"Hello\", \"options\": {\"text\": true}}\n"
        "(symbology: a linear name, qr, pdf417 or databar-TYPE; \"dataHex\" instead\n"
        "of \"data\" for any bytes; options as on the command line; \"command\": \"fit\"\n"
        "for barsize fit) and prints one JSON result per line.\n\n"
        "Run 'barsize COMMAND --help' for a command's options.\n"
        "Example: barsize width code128 --text 'Hello 12345' --module 2\n\n";
    return text + barsize::cli::kDataHelp;
}

// The first argument decides: help, version, batch, then a command name, else an error.
int run(int argc, char **argv) {
    using namespace barsize::cli;
    const Args all(argv + 1, argv + argc);
    const std::string first = all.empty() ? "" : all[0];
    if (first == "--help" || first == "-h" || first == "help") {
        std::fputs(usage().c_str(), stdout);
        return kExitOk;
    }
    if (first == "--version") {
        std::printf("barsize %s\n", BARSIZE_VERSION);
        return kExitOk;
    }
    // Accepts "--batch FILE" and "--batch=FILE"; substr(8) drops the 8 characters of "--batch=".
    if (first == "--batch" || first.rfind("--batch=", 0) == 0) {
        const std::string path =
            first == "--batch" ? (all.size() > 1 ? all[1] : "") : first.substr(8);
        // Exactly one path: "--batch a b" and "--batch=a b" are refused, as is "--batch=" with
        // nothing after it.
        if (path.empty() || all.size() > (first == "--batch" ? 2u : 1u)) {
            std::fprintf(stderr, "barsize: --batch takes one FILE ('-' for stdin)\n");
            return kExitUsage;
        }
        return runBatch(path);
    }
    for (const Command &c : kCommands)
        if (first == c.name) return printOutcome(c.run(Args(all.begin() + 1, all.end())));
    Outcome outcome =
        failure("", kExitUsage,
                first.empty() ? "missing COMMAND (see barsize --help)"
                              : "unknown command '" + first + "' (see barsize --help)");
    // An unknown or missing command still answers in JSON when jsonRequested finds it asked for
    // anywhere in the arguments, so scripts can parse the error.
    outcome.wantsJson = jsonRequested(all);
    return printOutcome(outcome);
}

}  // namespace

// Whatever the command printed must have reached stdout: a full disk or a
// closed pipe is a failure with its reason, not a silent success.
int main(int argc, char **argv) {
    const int code = run(argc, argv);
    // fflush pushes out buffered output so a write error shows up here; a run that had succeeded
    // then exits 1, while an earlier failure code is kept.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "barsize: cannot write stdout: %s\n", std::strerror(errno));
        return code == barsize::cli::kExitOk ? barsize::cli::kExitRefused : code;
    }
    return code;
}
