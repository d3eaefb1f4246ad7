// Shell conventions of the tool: '--', --opt=value, -o -, --version,
// escapes, write failures with the system's reason, and --json output that
// is one valid JSON object for any bytes and for every error.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "barsize.h"
#include "support/cli_runner.h"

namespace barsize::test {
namespace {

using Json = nlohmann::json;

// Each case runs one whole command line and looks for a fragment of its output. In these cases
// usage errors end with 2, and refused data or failed writes end with 1. An expected "" checks the
// exit code alone.
TEST(CliShell, ConventionsOfTheCommandLine) {
    const struct {
        const char *arguments;
        int exitCode;
        const char *expected;
    } cases[] = {
        {"width code39 -- -5.00", 0, "Code 39 \"-5.00\": "},
        {"width code39 -5.00", 0, "Code 39 \"-5.00\": "},
        {"width code39 --module=3 ABC", 0, "Code 39 \"ABC\": 222 dots wide"},
        {"--version", 0, "barsize " BARSIZE_VERSION "\n"},
        {"width code93 --escapes 'a\\tb\\nc\\\\'", 0, "Code 93 \"a\\x09b\\x0Ac\\\\\": "},
        {"width code39 'A\"B' --escapes", 1, "'\"' at byte 1"},
        {"width code128 '{BSay \"hi\"'", 0, "Code 128 \"{BSay \\\"hi\\\"\": "},
        {"width code39 ABC --escapes 'x\\q'", 2, ""},
        {"width code93 --escapes 'x\\q'", 2, "bad escape at byte 1"},
        {"render code39 ABC -o /nonexistent/dir/x.png", 1,
         "cannot write /nonexistent/dir/x.png: No such file or directory"},
        {"render code39 ABC -o /dev/full --format pbm", 1,
         "cannot write /dev/full: No space left on device"},
        {"render code39 ABC -o x.gif", 1, "unknown picture format"},
        // Text that cannot reach stdout is a failure too (its message goes to
        // the same full device here, so only the exit status is seen).
        {"width code39 ABC >/dev/full", 1, ""},
        {"qr 12345 --level Z", 2, "--level"},
        {"frobnicate", 2, "unknown command 'frobnicate'"},
        // Settings the library would quietly replace are refused.
        {"width databar-omni 0950110153000 --module 9", 2, "module width must be 1 to 8"},
        {"width databar-omni 0950110153000 --hri 2", 2, "measured without HRI text"},
        {"databar expanded-stacked '(01)09501101530003' --row-width 700", 2, "--row-width"},
        {"width code39 ABC --text", 2, "--text and --gs1 are for Code 128"},
    };
    for (const auto &c : cases) {
        const CliRun run = runCli(c.arguments);
        // The output is added to both messages, so a wrong exit code also shows what the tool
        // printed.
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << ": " << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos)
            << c.arguments << ": " << run.output;
    }
}

TEST(CliShell, PictureToStdoutKeepsTheSummaryOffIt) {
    // Each command sends its picture to stdout with "-o -": one plain render, a PNG from qr, and
    // one with --json.
    for (const char *arguments : {"render code39 ABC -o -", "qr 12345 -o - --format png",
                                  "databar omni 0950110153000 -o - --json"}) {
        const CliRun run = runCliStdout(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments;
        // The first eight bytes must be the PNG file signature, so no text came before the
        // picture.
        EXPECT_EQ(run.output.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0) << arguments;
        // Each text summary above reports sizes in "dots", so finding none means the summary
        // stayed off stdout.
        EXPECT_EQ(run.output.find("dots"), std::string::npos) << arguments;
    }
}

TEST(CliShell, EveryErrorUnderJsonIsOneObject) {
    const struct {
        const char *arguments;
        int exitCode;
    } cases[] = {
        {"width code39 --json --bogus", 2},
        {"width --json", 2},
        {"width nosuch ABC --json", 2},
        {"qr --json --module 99 1", 2},
        {"pdf417 --json --file /nonexistent", 2},
        {"width code39 abc --json", 1},
        {"render code39 ABC -o /nonexistent/x.png --json", 1},
        {"databar expanded '(01)09501101530004' --strict --json", 1},
        {"frobnicate --json", 2},
    };
    for (const auto &c : cases) {
        const CliRun run = runCliStdout(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
        // With exceptions off, invalid JSON parses to a discarded value, which is not an object,
        // so the assertion below fails instead of throwing.
        const Json json = Json::parse(run.output, nullptr, false);
        ASSERT_TRUE(json.is_object()) << c.arguments << ": " << run.output;
        // A missing key gives -1, which matches neither expected code, 1 or 2.
        EXPECT_EQ(json.value("exitCode", -1), c.exitCode) << c.arguments;
        // A missing "error" key gives "", so the message must be present and non-empty.
        EXPECT_FALSE(json.value("error", "").empty()) << c.arguments;
    }
}

TEST(CliShell, JsonHoldsAnyBytes) {
    // UTF-8 comes back as itself; any bytes come back through dataHex.
    const CliRun utf8 = runCliStdout("qr 'h\xC3\xA9llo \xE2\x82\xAC' --json");
    const Json parsed = Json::parse(utf8.output, nullptr, false);
    ASSERT_TRUE(parsed.is_object()) << utf8.output;
    EXPECT_EQ(parsed.value("data", ""), "h\xC3\xA9llo \xE2\x82\xAC");

    // The fixed seed makes the twelve random strings the same on every run, since the standard
    // fully specifies mt19937.
    std::mt19937 random(14);
    const std::string path = ::testing::TempDir() + "random_bytes";
    for (int round = 0; round < 12; ++round) {
        // Lengths run from 1 to 60, because random() % 60 is 0 to 59.
        std::string bytes(1 + random() % 60, '\0');
        // Any of the 256 byte values may appear, including zero and bytes that are not valid
        // UTF-8.
        for (char &b : bytes) b = static_cast<char>(random() & 0xFF);
        std::ofstream(path, std::ios::binary) << bytes;
        for (const char *command : {"qr", "pdf417", "width code128", "databar expanded"}) {
            // The same file goes to four commands, so each one must carry the exact bytes into its
            // JSON.
            const CliRun run = runCliStdout(std::string(command) + " --json --file " + path);
            const Json json = Json::parse(run.output, nullptr, false);
            ASSERT_TRUE(json.is_object()) << command << ": " << run.output;
            std::string hex;
            // The expected dataHex is two lowercase digits per byte; for example, byte 0x9F gives
            // "9f". The three-char buffer holds both digits and the terminating zero.
            for (unsigned char b : bytes) {
                char two[3];
                std::snprintf(two, sizeof two, "%02x", b);
                hex += two;
            }
            EXPECT_EQ(json.value("dataHex", ""), hex) << command;
            // "data" is optional, but when the tool gives it, it must hold the bytes unchanged.
            if (json.contains("data")) {
                EXPECT_EQ(json["data"].get<std::string>(), bytes) << command;
            }
        }
    }
    std::remove(path.c_str());
}

TEST(CliShell, OneDefaultModuleWidthPerSymbology) {
    const CliRun viaWidth = runCliStdout("width databar-omni 0950110153000 --json");
    const CliRun viaDatabar = runCliStdout("databar omni 0950110153000 --json");
    // The fallbacks 0 and -1 differ, so two outputs that both lack "width" cannot pass; parse
    // throws on invalid JSON, which fails the test.
    EXPECT_EQ(Json::parse(viaWidth.output).value("width", 0),
              Json::parse(viaDatabar.output).value("width", -1));
}

TEST(CliShell, BatchAnswersEachLine) {
    const std::string path = ::testing::TempDir() + "batch.jsonl";
    std::ofstream(path)
        << R"({"symbology": "code128", "data": "Hello 1234", "options": {"text": true, "module": 2}})"
           "\n"
           R"({"symbology": "qr", "dataHex": "31323334", "options": {"level": "M"}})"
           "\n"
           "\n"
           R"({"symbology": "code39", "data": "abc"})"
           "\n"
           "not json\n"
           R"({"symbology": "databar-stacked", "data": "-0950110153000"})"
           "\n";
    // The file has six lines, and the empty one gets no answer, so five answers are expected.
    const CliRun run = runCliStdout("--batch " + path);
    // The run exits 2 overall, yet it still answers every non-empty line.
    EXPECT_EQ(run.exitCode, 2);
    std::vector<Json> lines;
    size_t start = 0;
    // Splits the output at each newline; each piece must be a JSON document, or parse throws and
    // the test fails.
    for (size_t end; (end = run.output.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(Json::parse(run.output.substr(start, end - start)));
    ASSERT_EQ(lines.size(), 5u) << run.output;
    // Eleven 11-module symbols plus the 13-module stop, at 2 dots per module: 2 × (121 + 13) = 268
    // dots.
    EXPECT_EQ(lines[0]["width"], 2 * (11 * 11 + 13)) << lines[0];  // B: Hello+space, C: 12 34
    EXPECT_EQ(lines[1]["version"], 1);
    EXPECT_EQ(lines[1]["level"], "M");
    EXPECT_EQ(lines[2]["line"], 4);
    EXPECT_EQ(lines[2]["exitCode"], 1);
    // The "not json" line gets its own answer, with exit code 2.
    EXPECT_EQ(lines[3]["exitCode"], 2);
    EXPECT_EQ(lines[4]["exitCode"], 1);  // data "-0950..." is data, 14 bytes
    std::remove(path.c_str());
}

}  // namespace
}  // namespace barsize::test
