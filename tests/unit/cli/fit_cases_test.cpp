// The shared fit table (bindings/tests/fit_cases.tsv), which the Python and
// C# bindings and the page are held to as well: the C++ fit gives each
// answer, and so does `barsize fit` for the same request sent through --batch.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "barsize.h"
#include "fit.h"
#include "paper.h"
#include "support/cli_runner.h"

namespace barsize::test {
namespace {

// One row of fit_cases.tsv after parsing; `line` is the row's number in the file, counting blank
// and comment lines, so failure messages point straight at the row.
struct FitCase {
    int line = 0;
    // For linear rows `symbology` holds the number written after the kind, for stacked rows that
    // number becomes `subtype`, and qr and pdf417 set `symbology` themselves.
    std::string kind;  // linear, qr, pdf417, stacked
    int symbology = 0, subtype = 0;
    std::string data, paper;
    // `printable` is the width in dots that both fits are given; `dpi` stays 203 when the row
    // gives a dot count and no paper.
    int dpi = 203, printable = 0, target = 0;
    // The fifth column's numbers: two for linear (HRI position, HRI character width), two for qr
    // (model, level), four for pdf417 (row height, EC mode, EC value, truncated), none for
    // stacked.
    std::vector<int> fixed;
    // The expected answer text, in the form both answerText overloads produce.
    std::string answer;
};

// Reads whitespace-separated integers until the first token that is not one, so an empty field
// gives an empty vector.
std::vector<int> numbers(const std::string &text) {
    std::vector<int> out;
    std::istringstream in(text);
    for (int v; in >> v;) out.push_back(v);
    return out;
}

// \xNN, \\ and @N:TEXT, as binding_answers.c reads them.
std::string caseData(std::string field) {
    // A leading "@N:" repeats the decoded text N times, e.g. "@3:a\\x41" becomes "aA" and then
    // "aAaAaA".
    int repeat = 1;
    if (!field.empty() && field[0] == '@') {
        const size_t colon = field.find(':');
        repeat = std::stoi(field.substr(1, colon - 1));
        field = field.substr(colon + 1);
    }
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field.compare(i, 2, "\\x") == 0) {
            // Two hex digits follow the backslash-x; adding 3 here and 1 from the loop skips all
            // four characters.
            text.push_back(static_cast<char>(std::stoi(field.substr(i + 2, 2), nullptr, 16)));
            i += 3;
        } else if (field.compare(i, 2, "\\\\") == 0) {
            text.push_back('\\');
            ++i;
        } else {
            text.push_back(field[i]);
        }
    }
    std::string out;
    for (int r = 0; r < repeat; ++r) out += text;
    return out;
}

// Every non-blank line that does not start with '#' must have exactly six tab-separated columns.
std::vector<FitCase> readCases() {
    std::ifstream in(BARSIZE_FIT_CASES);
    std::vector<FitCase> cases;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string s; std::getline(fields, s, '\t');) f.push_back(s);
        // ADD_FAILURE marks the test as failed but keeps reading, so every malformed row is
        // reported and the good rows still run.
        if (f.size() != 6) ADD_FAILURE() << "line " << number << " has " << f.size() << " fields";
        if (f.size() != 6) continue;
        FitCase c;
        c.line = number;
        std::istringstream kind(f[0]);
        // The first column is the kind, optionally followed by a number, e.g. "linear 8" or
        // "stacked 2".
        kind >> c.kind >> c.symbology;
        if (c.kind == "qr") c.symbology = BARSIZE_QRCODE;
        if (c.kind == "pdf417") c.symbology = BARSIZE_PDF417;
        if (c.kind == "stacked") {
            c.subtype = c.symbology;
            c.symbology = BARSIZE_DATABAR_STACKED_2D;
        }
        c.data = caseData(f[1]);
        // The third column is either "paper@dpi", whose printable width comes from fit::paperDots,
        // or a plain dot count used as is.
        const size_t at = f[2].find('@');
        if (at != std::string::npos) {
            c.paper = f[2].substr(0, at);
            c.dpi = std::stoi(f[2].substr(at + 1));
            c.printable = fit::paperDots(c.paper.c_str(), c.dpi);
        } else {
            c.printable = std::stoi(f[2]);
        }
        c.target = std::stoi(f[3]);
        c.fixed = numbers(f[4]);
        c.answer = f[5];
        cases.push_back(c);
    }
    return cases;
}

// Renders a C++ fit answer as "refused STATUS" or as "fits|nofit" followed by module width,
// columns, row width limit, width, height, spare and wraps (0 or 1), separated by single spaces.
std::string answerText(const fit::Answer &a) {
    if (a.verdict == fit::Verdict::Refused) return "refused " + std::to_string(a.status);
    std::ostringstream out;
    out << (a.verdict == fit::Verdict::Fits ? "fits" : "nofit") << ' ' << a.moduleWidth << ' '
        << a.columns << ' ' << a.rowWidthLimit << ' ' << a.width << ' ' << a.height << ' '
        << a.spare << ' ' << (a.wraps ? 1 : 0);
    return out.str();
}

// Builds the same text from a --batch JSON line: a line without "fits" counts as a refusal, and
// absent columns or rowWidthLimit print 0 and an absent height prints -1, so both paths meet the
// same answer column.
std::string answerText(const nlohmann::json &j) {
    if (!j.contains("fits")) return "refused " + std::to_string(j.value("status", 0));
    std::ostringstream out;
    out << (j["fits"].get<bool>() ? "fits" : "nofit") << ' ' << j["moduleWidth"] << ' '
        << j.value("columns", 0) << ' ' << j.value("rowWidthLimit", 0) << ' ' << j["width"] << ' '
        << j.value("height", -1) << ' ' << j["spare"] << ' ' << (j["wraps"].get<bool>() ? 1 : 0);
    return out.str();
}

TEST(FitCases, TheCppFitGivesEachAnswer) {
    const std::vector<FitCase> cases = readCases();
    // An empty table would let the loop pass without checking anything.
    ASSERT_FALSE(cases.empty());
    for (const FitCase &c : cases) {
        fit::Request r;
        r.symbology = c.symbology;
        r.subtype = c.subtype;
        r.data = c.data.data();
        r.length = static_cast<int32_t>(c.data.size());
        r.printable = c.printable;
        r.target = c.target;
        const std::vector<int> &f = c.fixed;
        // The comma operator sets both fixed fields under the one condition; stacked rows set
        // none.
        if (c.kind == "linear") r.fixed.hriPosition = f[0], r.fixed.hriCharWidth = f[1];
        if (c.kind == "qr") r.fixed.qrModel = f[0], r.fixed.qrLevel = f[1];
        if (c.kind == "pdf417") {
            r.fixed.pdfRowHeight = f[0];
            r.fixed.pdfEcMode = f[1];
            r.fixed.pdfEcValue = f[2];
            r.fixed.pdfTruncated = f[3];
        }
        EXPECT_EQ(answerText(fit::fit(r)), c.answer) << "fit_cases.tsv line " << c.line;
    }
}

// Each row is written as one JSON command line to a temporary file, the whole file goes through a
// single `--batch` run, and the output lines are matched back to the rows in order.
TEST(FitCases, BarsizeFitGivesEachAnswerThroughBatch) {
    const std::vector<FitCase> cases = readCases();
    const std::string path = ::testing::TempDir() + "fit_cases.jsonl";
    {
        // The stream lives in this inner block so the file is flushed and closed before the CLI
        // reads it.
        std::ofstream out(path);
        static const char *const kStacked[] = {"databar-stacked", "databar-stacked-omni",
                                               "databar-expanded-stacked"};
        for (const FitCase &c : cases) {
            nlohmann::json o = nlohmann::json::object();
            // A row without paper sends its dot count; a row with paper sends paper and dpi and
            // leaves the dot conversion to the CLI.
            if (c.paper.empty()) o["dots"] = c.printable;
            else o["paper"] = c.paper, o["dpi"] = c.dpi;
            // A target of 0 is left out of the options rather than sent as 0.
            if (c.target != 0) o["target"] = c.target;
            const std::vector<int> &f = c.fixed;
            std::string symbology = c.kind;
            if (c.kind == "linear") {
                // Linear symbologies are named by their number, e.g. "8".
                symbology = std::to_string(c.symbology);
                o["hri"] = f[0];
                o["hri-char"] = f[1];
            } else if (c.kind == "qr") {
                o["model"] = f[0];
                o["level"] = std::to_string(f[1]);
            } else if (c.kind == "pdf417") {
                o["row-height"] = f[0];
                // EC mode 1 is sent as a ratio in tens (EC value 3 becomes ratio 30); any other
                // mode sends the value as a level string.
                if (f[1] == 1) o["ratio"] = f[2] * 10;
                else o["level"] = std::to_string(f[2]);
                o["truncated"] = f[3] == 1;
            } else {
                // Any subtype other than the two named ones maps to databar-expanded-stacked.
                symbology = kStacked[c.subtype == BARSIZE_SUB_STACKED        ? 0
                                     : c.subtype == BARSIZE_SUB_STACKED_OMNI ? 1
                                                                             : 2];
            }
            std::string hex;
            // The data goes as lowercase hex, two digits per byte, so tabs, zero bytes and bytes
            // above 127 reach the CLI unchanged.
            for (unsigned char b : c.data) {
                char two[3];
                std::snprintf(two, sizeof two, "%02x", b);
                hex += two;
            }
            out << nlohmann::json{{"command", "fit"},
                                  {"symbology", symbology},
                                  {"dataHex", hex},
                                  {"options", o}}
                       .dump()
                << "\n";
        }
    }
    const CliRun run = runCliStdout("--batch " + path);
    std::istringstream lines(run.output);
    std::string line;
    for (const FitCase &c : cases) {
        // Fewer output lines than rows stops the test at the first row left without an answer.
        ASSERT_TRUE(std::getline(lines, line)) << "no answer for line " << c.line;
        const nlohmann::json j = nlohmann::json::parse(line);
        EXPECT_EQ(answerText(j), c.answer) << "fit_cases.tsv line " << c.line << ": " << line;
    }
    std::remove(path.c_str());
}

}  // namespace
}  // namespace barsize::test
