/*
 * Reads the data to encode from the command-line argument, a named file or stdin, caps its size,
 * and can turn backslash escapes into bytes. readData picks the source and refuses the argument
 * and --file together, or a directory. readStream reads at most one byte past the limit, so the
 * size check afterwards can tell input of exactly the limit from longer input without reading the
 * rest. applyEscapes runs last, on the raw bytes, so the limit applies to the text as typed.
 */
#include "io/input.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace barsize::cli {

namespace {

// Value of one hex digit in either case, or -1, which applyEscapes checks before combining two
// digits.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads at most limit + 1 bytes; false with error set on a read failure.
bool readStream(FILE *in, size_t limit, std::string &out, std::string &error) {
    char buffer[65536];
    while (out.size() <= limit) {
        // want never takes out past limit + 1: with limit 262144, four full reads give 262144
        // bytes and the fifth asks for just 1, enough for the caller to see the input is too long.
        const size_t want = std::min(sizeof buffer, limit + 1 - out.size());
        const size_t got = std::fread(buffer, 1, want, in);
        out.append(buffer, got);
        // A short read is either end of file, which ends the loop normally, or an error, told
        // apart by ferror; bytes got before either are kept.
        if (got < want) {
            if (std::ferror(in)) {
                error = std::strerror(errno);
                return false;
            }
            break;
        }
    }
    return true;
}

}  // namespace

// Decodes left to right, one escape at a time; out is cleared first, so on failure it holds only
// the bytes decoded so far.
bool applyEscapes(const std::string &in, std::string &out, std::string &error) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out.push_back(in[i]);
            continue;
        }
        // A backslash at the very end sees '\0' as next, which matches no escape and is reported
        // as bad.
        const char next = i + 1 < in.size() ? in[i + 1] : '\0';
        const char simple = next == '\\'  ? '\\'
                            : next == 'n' ? '\n'
                            : next == 't' ? '\t'
                            : next == 'r' ? '\r'
                                          : '\0';
        if (simple != '\0') {
            out.push_back(simple);
            ++i;
        } else if (next == 'x' && i + 3 < in.size() && hexDigit(in[i + 2]) >= 0 &&
                   hexDigit(in[i + 3]) >= 0) {
            // Reached only when both digits exist and are hex: \x4A gives 4 * 16 + 10 = 74, while
            // \x4 at the end or \xG1 is an error.
            out.push_back(static_cast<char>(hexDigit(in[i + 2]) * 16 + hexDigit(in[i + 3])));
            i += 3;
        } else {
            // The index reported is that of the backslash in the raw input.
            error =
                "bad escape at byte " + std::to_string(i) + " (use \\xNN, \\n, \\t, \\r or \\\\)";
            return false;
        }
    }
    return true;
}

// Source order: the argument if given, else --file unless it is "-", else stdin.
bool readData(const CommonOptions &options, std::string &data, Outcome &outcome) {
    std::string raw, error;
    if (options.dataGiven) {
        if (!options.file.empty()) {
            setFailure(outcome, kExitUsage,
                       "give the data either as an argument or with --file, not both");
            return false;
        }
        raw = options.data;
    } else if (!options.file.empty() && options.file != "-") {
        // stat runs before fopen so a directory gets its own message; a failed stat falls through
        // to fopen, whose errno names the reason.
        struct stat info {};
        if (stat(options.file.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            setFailure(outcome, kExitUsage, "cannot read " + options.file + ": it is a directory");
            return false;
        }
        FILE *in = std::fopen(options.file.c_str(), "rb");
        if (in == nullptr) {
            setFailure(outcome, kExitUsage,
                       "cannot read " + options.file + ": " + std::strerror(errno));
            return false;
        }
        const bool ok = readStream(in, kMaxInputBytes, raw, error);
        // The file is closed before ok is checked, so both paths close it.
        std::fclose(in);
        if (!ok) {
            setFailure(outcome, kExitUsage, "cannot read " + options.file + ": " + error);
            return false;
        }
    } else if (!readStream(stdin, kMaxInputBytes, raw, error)) {
        setFailure(outcome, kExitUsage, "cannot read stdin: " + error);
        return false;
    }
    // Applies to argument data as well as to read data.
    if (raw.size() > kMaxInputBytes) {
        setFailure(outcome, kExitRefused,
                   "the input is longer than " + std::to_string(kMaxInputBytes) +
                       " bytes, more than any symbology takes");
        return false;
    }
    // Without escapes the raw bytes pass unchanged, backslashes included.
    if (!options.escapes) {
        data = raw;
        return true;
    }
    if (!applyEscapes(raw, data, error)) {
        setFailure(outcome, kExitUsage, error);
        return false;
    }
    return true;
}

}  // namespace barsize::cli
