/*
 * Helpers each subcommand uses to build and run its CLI11 parser. addNumber and addCommonOptions
 * bind options to the caller's variables, and describe sets the help text and layout.
 * parseArguments runs the parse and settles --help, usage errors and leftover arguments into the
 * Outcome. jsonRequested gives an early --json answer from the raw arguments, which parseArguments
 * replaces with the parsed value once parsing succeeds.
 */
#include "commands/options.h"

#include <algorithm>
#include <cctype>

namespace barsize::cli {

const char *const kDataHelp =
    "DATA is taken from the argument, else from --file, else from stdin (at most\n"
    "262,144 bytes). Give '--' before DATA that starts with '-'. With --escapes,\n"
    "\\xNN is the byte NN,"
    " \\n \\t \\r newline, tab and carriage return, \\\\ a backslash.\n"
    "Exit codes: 0 success; 1 the data is refused (the message says why) or a\n"
    "file cannot be written; 2 a usage error or input that cannot be read.\n";

// CLI::Range includes both ends. The option is returned so callers can chain on it, as runPdf417
// does with excludes.
CLI::Option *addNumber(CLI::App &app, const std::string &name, int &value, const std::string &help,
                       int low, int high) {
    return app.add_option(name, value, help)->check(CLI::Range(low, high))->option_text("N");
}

// Options not given keep the defaults of CommonOptions. With picture false the function returns
// before -o, --format and --quiet-zone are registered, so output stays empty.
void addCommonOptions(CLI::App &app, CommonOptions &o, bool picture) {
    app.add_option("DATA", o.data, "the data (see below)");
    app.add_option("--file", o.file, "read the data from PATH ('-' for stdin)")
        ->option_text("PATH");
    app.add_flag("--escapes", o.escapes, "read \\xNN, \\n, \\t, \\r and \\\\ in the data");
    app.add_flag("--json", o.json, "print one JSON object with every figure");
    app.add_flag("--strict", o.strict,
                 "refuse data that draws a warning (a bad check digit,\nGS1 field or date, digits "
                 "as bytes in Code 128 set C)");
    addNumber(app, "--dpi", o.dpi, "printer resolution for millimetres (default 203)", 1, 10000);
    if (!picture) return;
    app.add_option("-o,--output", o.output,
                   "write the symbol to FILE (.png, .svg, .pbm; '-' stdout)")
        ->option_text("FILE");
    app.add_option("--format", o.format, "picture format when the name does not say: png, svg, pbm")
        ->check(CLI::IsMember({"png", "svg", "pbm"}))
        ->option_text("F");
    addNumber(app, "--quiet-zone", o.quietZone, "light margin around the picture, in modules", 0,
              1000);
}

void describe(CLI::App &app, const std::string &description, const std::string &footer) {
    app.description(description);
    app.footer(footer);
    // Sets the column where option help text starts in the help listing.
    app.get_formatter()->column_width(26);
}

// Scans the raw arguments so that errors raised before or during parsing can still be reported as
// JSON. Anything after -- is data, so a --json there does not count.
bool jsonRequested(const Args &args) {
    for (const std::string &a : args) {
        if (a == "--") return false;
        if (a == "--json") return true;
    }
    return false;
}

bool parseArguments(CLI::App &app, const std::string &command, const Args &args,
                    CommonOptions &options, Outcome &outcome) {
    outcome.command = command;
    outcome.wantsJson = jsonRequested(args);
    // CLI11's parse of a vector takes the arguments in reverse order, last one first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // Unknown options and surplus operands are kept in remaining() instead of making the parse
    // throw, so the messages below can be the tool's own.
    app.allow_extras();
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp &) {
        outcome.helpText = app.help();
        return false;
    } catch (const CLI::ParseError &e) {
        outcome.exitCode = kExitUsage;
        outcome.error = e.what();
        return false;
    }
    // From here on the parsed --json decides. For a subcommand that registers no --json option,
    // this value is false.
    outcome.wantsJson = options.json;
    // CLI11 keeps the "--" that ends the options among what it did not use.
    std::vector<std::string> extra = app.remaining();
    extra.erase(std::remove(extra.begin(), extra.end(), "--"), extra.end());
    if (!extra.empty()) {
        outcome.exitCode = kExitUsage;
        // An argument longer than one character that starts with '-', such as -x, counts as an
        // unknown option; a lone '-' or any other word counts as a surplus operand.
        outcome.error = extra[0].size() > 1 && extra[0][0] == '-'
                            ? "unknown option " + extra[0]
                            : "too many arguments ('" + extra[0] + "' is one more)";
        return false;
    }
    // For a subcommand that registers no DATA operand, dataGiven is false and no lookup error is
    // raised.
    options.dataGiven = app.get_option_no_throw("DATA") != nullptr && app.count("DATA") > 0;
    return true;
}

// The position in LMQH0123 modulo 4 gives the level. 'q' is uppercased to Q at position 2, giving
// 2; '3' sits at position 7, giving 3. Text that is not exactly one character gives -1.
int qrLevelFromText(const std::string &text) {
    if (text.size() != 1) return -1;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    const size_t at = std::string("LMQH0123").find(c);
    return at == std::string::npos ? -1 : static_cast<int>(at % 4);
}

}  // namespace barsize::cli
