/*
 * Builds and prints the result of one subcommand run and supplies the helpers subcommands use to
 * fill an Outcome. A command starts from failure() or fills fields itself and calls setFailure on
 * error; printOutcome then chooses between help text, JSON and plain summary lines and returns the
 * exit code. outcomeJson, addDataFields and addSizeFields shape the --json object, while
 * printable, millimetreText and summaryLine build the line a person reads.
 */
#include "io/outcome.h"

#include <cstdio>

namespace barsize::cli {

// A fresh Outcome, so warnings, lines and json start empty.
Outcome failure(const std::string &command, int exitCode, const std::string &message) {
    Outcome o;
    o.command = command;
    o.exitCode = exitCode;
    o.error = message;
    return o;
}

// Unlike failure(), keeps the command, warnings, json and every other field already filled.
void setFailure(Outcome &outcome, int exitCode, const std::string &message) {
    outcome.exitCode = exitCode;
    outcome.error = message;
}

Json outcomeJson(const Outcome &outcome) {
    // On success the command's own object is printed as it is; on failure the three error fields
    // come first, since the json keeps insertion order, and the command's fields follow, replacing
    // any of those three keys it reused.
    if (outcome.exitCode == kExitOk) {
        Json json = outcome.json;
        if (!outcome.warnings.empty()) json["warnings"] = outcome.warnings;
        return json;
    }
    Json json = {
        {"command", outcome.command}, {"error", outcome.error}, {"exitCode", outcome.exitCode}};
    for (const auto &item : outcome.json.items()) json[item.key()] = item.value();
    if (!outcome.warnings.empty()) json["warnings"] = outcome.warnings;
    return json;
}

int printOutcome(const Outcome &outcome) {
    // Help text is printed alone, with no warnings or JSON, and the exit code is kept.
    if (!outcome.helpText.empty()) {
        std::fputs(outcome.helpText.c_str(), stdout);
        return outcome.exitCode;
    }
    const std::string prefix = "barsize" + (outcome.command.empty() ? "" : " " + outcome.command);
    // A failed JSON run carries its warnings inside the object, so they are not also printed on
    // stderr; a successful JSON run gets them in both places.
    if (!outcome.wantsJson || outcome.exitCode == kExitOk)
        for (const std::string &w : outcome.warnings)
            std::fprintf(stderr, "%s: warning: %s\n", prefix.c_str(), w.c_str());
    // When the picture goes to stdout, the summary and JSON move to stderr so they do not mix with
    // the image bytes.
    FILE *out = outcome.pictureOnStdout ? stderr : stdout;
    if (outcome.wantsJson) {
        // Indent -1 gives one line; the replace handler swaps invalid UTF-8 in strings for a
        // replacement character instead of throwing.
        const std::string text =
            outcomeJson(outcome).dump(-1, ' ', false, Json::error_handler_t::replace);
        std::fprintf(out, "%s\n", text.c_str());
        return outcome.exitCode;
    }
    if (outcome.exitCode != kExitOk) {
        // The help hint is added only to usage errors of a named command.
        const bool hint = outcome.exitCode == kExitUsage && !outcome.command.empty();
        std::fprintf(stderr, "%s: %s%s\n", prefix.c_str(), outcome.error.c_str(),
                     hint ? (" (see barsize " + outcome.command + " --help)").c_str() : "");
        return outcome.exitCode;
    }
    for (const std::string &line : outcome.lines) std::fprintf(out, "%s\n", line.c_str());
    return outcome.exitCode;
}

bool isValidUtf8(const std::string &text) {
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int follow = 0;
        unsigned min = 0, code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Lead bytes C0, C1 and F5 to FF fall to the final else and fail, since they can only
        // begin overlong or out-of-range sequences.
        if (c >= 0xC2 && c <= 0xDF) {
            follow = 1;
            min = 0x80;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            follow = 2;
            min = 0x800;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            follow = 3;
            min = 0x10000;
            code = c & 0x07;
        } else return false;
        for (int k = 1; k <= follow; ++k) {
            // A sequence cut off by the end of the text fails.
            if (i + static_cast<size_t>(k) >= text.size()) return false;
            const unsigned char d = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((d & 0xC0) != 0x80) return false;
            code = (code << 6) | (d & 0x3F);
        }
        // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values past U+10FFFF and
        // the surrogate range D800 to DFFF.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += static_cast<size_t>(follow) + 1;
    }
    return true;
}

// dataHex is written for every input, two lower-case digits a byte: "A\n" gives "410a".
void addDataFields(Json &json, const std::string &data) {
    if (isValidUtf8(data)) json["data"] = data;
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : data) {
        hex.push_back(kHex[c >> 4]);
        hex.push_back(kHex[c & 15]);
    }
    json["dataHex"] = hex;
}

// Example: 100 dots at 203 dpi gives 100 * 2540 / 203 = 1251 by integer division, then (1251 + 5)
// / 10 = 125 tenths, so 12.5 mm.
double millimetres(long dots, int dpi) {
    // Tenths of a millimetre, rounded half up: dots * 254 / dpi.
    const long tenths = (dots * 254 * 10 / dpi + 5) / 10;
    return static_cast<double>(tenths) / 10.0;
}

std::string millimetreText(long dots, int dpi) {
    // Same rounding as millimetres, printed from integer tenths so 12 mm shows as "12.0".
    const long tenths = (dots * 254 * 10 / dpi + 5) / 10;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string printable(const std::string &data) {
    std::string out;
    for (unsigned char c : data) {
        if (c == '\\' || c == '"') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else if (c >= 0x20 && c < 0x7F) {
            out.push_back(static_cast<char>(c));
        } else {
            char buffer[8];
            // %02X prints upper case: byte 0x0a shows as \x0A.
            std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
            out += buffer;
        }
    }
    return out;
}

std::string summaryLine(const std::string &title, const std::string &data, long width, long height,
                        int dpi) {
    std::string shown = printable(data);
    // Cut to 57 characters plus "..." so at most 60 are shown; the cut can split an escape such as
    // \x0A.
    if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
    std::string line = title + " \"" + shown + "\": ";
    if (height < 0)
        return line + std::to_string(width) + " dots wide (" + millimetreText(width, dpi) +
               " mm at " + std::to_string(dpi) + " dpi)";
    return line + std::to_string(width) + " x " + std::to_string(height) + " dots (" +
           millimetreText(width, dpi) + " x " + millimetreText(height, dpi) + " mm at " +
           std::to_string(dpi) + " dpi)";
}

// status is always 0 here; height fields are written only when height is not negative.
void addSizeFields(Json &json, long width, long height, int dpi) {
    json["status"] = 0;
    json["width"] = width;
    if (height >= 0) json["height"] = height;
    json["widthMm"] = millimetres(width, dpi);
    if (height >= 0) json["heightMm"] = millimetres(height, dpi);
    json["dpi"] = dpi;
}

}  // namespace barsize::cli
