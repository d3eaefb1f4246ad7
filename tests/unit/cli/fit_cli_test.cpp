// barsize fit: what it prints, and its exit codes for answers, symbols that
// fit nowhere and mistakes in the request. (Its answers themselves are held
// to the shared table in fit_cases_test.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "support/cli_runner.h"

namespace {

using barsize::test::CliRun;

// Each case runs `barsize fit` with the given arguments and checks the exit code and one piece of
// the output: 0 for an answer, 1 when the symbol fits nowhere or is refused, 2 for a mistake in
// the request.
TEST(FitCli, AnswersInWordsAndExitCodes) {
    struct Case {
        const char *arguments;
        int exitCode;
        // Matched as a substring, so the rest of the output may change freely.
        const char *expected;  // a part of the output
    };
    const Case cases[] = {
        {"qr https://example.com/receipt/12345 --paper 58mm --dpi 203", 0,
         "module size 13: 377 x 388 dots (47.2 x 48.5 mm), 7 dots to spare"},
        {"qr https://example.com/receipt/12345 --paper 80 --dpi 180 --target 300 --json", 0,
         "\"paper\":\"80mm\",\"dpi\":180,\"printable\":512,\"target\":300,\"fits\":true,"
         "\"moduleWidth\":10,\"width\":290,\"height\":301"},
        {"code128 --text 'Receipt 0042' --dots 400 --target 320", 0, "8 below the target"},
        {"pdf417 'Receipt 12345, total 12.50 EUR' --paper 58mm", 0,
         "module width 4, 1 data column: 349 x 276 dots"},
        {"databar-expanded-stacked '(01)09501101530003(10)AB-123' --paper 58mm", 0,
         "wraps into more rows than at module width 1"},
        {"code128 --text 'Receipt 0042 total 12.50' --paper 58mm --dpi 180 --hri 2", 1,
         "does not fit 58 mm paper, 360 dots at 180 dpi at any setting: the smallest is "
         "598 dots wide (84.4 mm) at module width 2, 238 dots too wide"},
        {"code39 'CODE-39 $12' --paper 58mm --target 300 --hri 2 --json", 1,
         "\"fits\":false,\"moduleWidth\":2,\"width\":375"},
        {"upca 12345 --paper 58mm", 1, "(status -11)"},
        {"qr x --paper 58mm --dpi 300", 2, "--dpi 203 or 180"},
        {"qr x", 2, "give --paper 58mm|80mm or --dots N"},
        {"qr x --paper 58mm --dots 300", 2, "excludes"},
        {"aztec x --paper 58mm", 2, "fit does not take the symbology 'aztec'"},
        {"pdf417 x --paper 58mm --level Q", 2, "--level takes"},
        {"qr x --paper 58mm --ratio 30", 2, "--ratio is for pdf417"},
        {"ean8 9638507 --paper 58mm --text", 2, "--text and --gs1 are for Code 128"},
    };
    for (const Case &c : cases) {
        // runCli adds the "fit " subcommand; the arguments go through as given, including their
        // single quotes.
        const CliRun run = barsize::test::runCli("fit " + std::string(c.arguments));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << c.arguments << "\n"
                                                                  << run.output;
    }
}

// The top-level help must mention "fit ", and `fit --help` must exit 0 and spell out the order in
// which settings are tried, such as PDF417 going from module width 8 down to 1.
TEST(FitCli, IsListedAndExplainsItsOrder) {
    EXPECT_NE(barsize::test::runCli("--help").output.find("fit "), std::string::npos);
    const CliRun help = barsize::test::runCli("fit --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("PDF417: module width 8 down to 1"), std::string::npos);
}

}  // namespace
