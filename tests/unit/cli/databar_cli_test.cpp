// The databar subcommand: figures, exit codes and the picture it writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/cli_runner.h"

namespace {

using barsize::test::CliRun;

// This prefixes every argument string with the databar subcommand and shadows the shared runCli
// inside this file.
CliRun runCli(const std::string &arguments) {
    return barsize::test::runCli("databar " + arguments);
}

TEST(DataBarCli, FiguresAndExitCodes) {
    // The expected text must appear in the output, and so must also when it is set.
    struct Case {
        const char *arguments;
        int exitCode;
        const char *expected;
        const char *also = nullptr;
    };
    // Per these cases, success exits 0, refused data exits 1, and a bad type or option exits 2.
    // Where pictureHeight is below height, the picture is shorter than the measured figure.
    const Case cases[] = {
        {"omni 0950110153000 --json --module 2", 0, "\"width\":192,\"height\":162,\"widthMm\"",
         "\"pictureWidth\":192,\"pictureHeight\":162,\"rows\":1,\"separators\":0"},
        {"stacked 0950110153000 --json", 0, "\"width\":150,\"height\":115,\"widthMm\"",
         "\"pictureWidth\":150,\"pictureHeight\":99,\"rows\":2,\"separators\":1"},
        {"stacked-omni 0950110153000 --json --module 1", 0,
         "\"width\":50,\"height\":85,\"widthMm\"",
         "\"pictureWidth\":50,\"pictureHeight\":69,\"rows\":2,\"separators\":3"},
        {"truncated 095011015300", 1, "13 digits"},
        {"stacked 09501101530A0", 1, "status -6"},
        {"square 0950110153000", 2, "unknown type"},
        {"omni 0950110153000 --bogus", 2, "unknown option"},
    };
    for (const Case &c : cases) {
        const CliRun run = runCli(c.arguments);
        // The arguments and the full output are printed with each failure so the failing case can
        // be told apart.
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << c.arguments << "\n"
                                                                  << run.output;
        if (c.also != nullptr) {
            EXPECT_NE(run.output.find(c.also), std::string::npos) << c.arguments << "\n"
                                                                  << run.output;
        }
    }
}

TEST(DataBarCli, WritesThePicture) {
    const std::string path = ::testing::TempDir() + "databar_cli.pbm";
    // Module 1 and no quiet zone make the header give the symbol's own size: 50 wide, a third of
    // the 150 measured without --module.
    const CliRun run = runCli("stacked 0950110153000 --module 1 --quiet-zone 0 -o " + path);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(path);
    std::string magic;
    int width = 0, height = 0;
    in >> magic >> width >> height;
    EXPECT_EQ(width, 50);
    EXPECT_EQ(height, 33);
    // The picture is removed even when the size checks fail; only a failed exit code returns
    // before this line.
    std::remove(path.c_str());
}

}  // namespace
