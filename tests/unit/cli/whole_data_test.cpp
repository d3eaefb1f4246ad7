// The tool gives the whole symbol or a refusal in words: data the library
// would shorten (16-bit lengths, bytes past 13 digits, past a zero byte or a
// trailing '{'), input that cannot be read, and data peers refuse.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/cli_runner.h"

namespace barsize::test {
namespace {

// A scratch file holding `bytes`; its path.
std::string scratch(const std::string &name, const std::string &bytes) {
    const std::string path = ::testing::TempDir() + name;
    // Binary mode keeps the bytes as given; the temporary stream is flushed and closed at the end
    // of this statement, before the tool reads the file.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(CliWholeData, RefusesWhatTheLibraryWouldNotEncodeWhole) {
    // None of these lengths fits in 16 bits: modulo 65,536 they are 1, 10 and 0, yet each must
    // still be measured and refused at its full size.
    const std::string ones65537 = scratch("ones65537", std::string(65537, '1'));
    const std::string digits65546 = scratch("digits65546", std::string(65546, '7'));
    const std::string exactly65536 = scratch("exactly65536", std::string(65536, 'a'));
    // Thirteen digits followed by 65,536 more bytes: 13 + 65,536 = 65,549, the count the messages
    // report.
    const std::string item13Plus = scratch("item13plus", "0950110153000" + std::string(65536, '1'));
    // Each case gives the arguments, the exit code and a fragment of the message. For example,
    // 590123412345 weighted 1, 3, 1, 3… from the left sums to 5+27+0+3+2+9+4+3+2+9+4+15 = 83, so
    // its check digit is 7 and not the 8 given. The endless /dev/zero input stops at 262,144 = 256
    // × 1024 bytes.
    const struct {
        std::string arguments;
        int exitCode;
        const char *message;
    } cases[] = {
        {"qr --file " + ones65537, 1, "QR Code data of 65,537 bytes is longer than 7,089 bytes"},
        {"qr --file " + digits65546, 1, "65,546 bytes is longer than 7,089"},
        {"qr --file " + exactly65536, 1, "65,536 bytes is longer than 7,089"},
        {"pdf417 --file " + digits65546, 1, "PDF417 data of 65,546 bytes is longer than 65,532"},
        {"databar omni --file " + item13Plus, 1, "must be 13 digits (65,549 given)"},
        {"databar stacked --file " + item13Plus, 1, "must be 13 digits (65,549 given)"},
        {"databar stacked-omni 09501101530001", 1, "must be 13 digits (14 given)"},
        {"width databar-truncated --file " + item13Plus, 1, "must be 13 digits"},
        {"databar expanded --escapes '(10)AB\\x00CD'", 1, "zero byte at byte 6"},
        {"databar expanded-stacked --escapes '(10)AB\\x00'", 1, "zero byte at byte 6"},
        {"width code128 '{BAB{'", 1, "ends with a lone '{'"},
        // Input that cannot be read, or is endless.
        {"width code39 --file " + ::testing::TempDir(), 2, "is a directory"},
        {"pdf417 --file /nonexistent/x", 2,
         "cannot read /nonexistent/x: No such file or directory"},
        {"qr < /dev/zero", 1, "the input is longer than 262144 bytes"},
        // What peers refuse: a warning by default, a refusal with --strict.
        {"render upca 123456789013 -o /dev/null --format pbm --strict", 1,
         "UPC-A check digit is 3, but the digits before it give 2"},
        {"width ean13 5901234123458 --strict", 1,
         "EAN-13 check digit is 8, but the digits before it give 7"},
        {"width ean8 96385075 --strict", 1, "EAN-8 check digit is 5"},
        {"databar expanded '(01)09501101530004' --strict", 1,
         "has check digit 4, the digits before it give 3"},
        {"databar expanded '(01)0950110153000' --strict", 1, "must be 14 characters, not 13"},
        {"databar expanded '(01)09501101530003(17)991399' --strict", 1, "month 13 is not 01 to 12"},
        {"databar expanded '(01)09501101530003(15)250230' --strict", 1, "day 30 is past the end"},
        {"databar expanded-stacked '(01)09501101530003(3103)12345' --strict", 1,
         "must be 6 characters"},
        {"width code128 '{C1234' --strict", 1,
         "in set C each byte is one code value: '1' at byte 2 prints as 49"},
        {"width code128 --gs1 '(01)09501101530004' --strict", 1, "check digit 4"},
        {"width upca 123456789013", 0, "warning: UPC-A check digit is 3"},
        {"width code128 '{C1234'", 0, "warning: in set C each byte is one code value"},
        // Sound data passes --strict untouched.
        {"width upca 123456789012 --strict", 0, "UPC-A \"123456789012\": "},
        {"databar expanded '(01)0950110153000*(17)251231' --strict", 0, "GS1 DataBar Expanded"},
    };
    for (const auto &c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos)
            << c.arguments << ": " << run.output;
        // A refusal is a single line: its only newline is the last character of the output.
        // Successful cases may print a warning as well as the summary, so only failures are held
        // to this.
        if (c.exitCode != 0) {
            EXPECT_EQ(run.output.find('\n'), run.output.size() - 1)
                << c.arguments << ": not one line: " << run.output;
        }
    }
    // Removes the scratch files; the directory case read TempDir itself and made no file.
    for (const std::string &path : {ones65537, digits65546, exactly65536, item13Plus})
        std::remove(path.c_str());
}

TEST(CliWholeData, DataTheLibraryReadsWholeStillPasses) {
    // The longest QR Code data, and data with a zero byte where it is data.
    const std::string digits7089 = scratch("digits7089", std::string(7089, '9'));
    EXPECT_EQ(runCli("qr --level L --file " + digits7089).exitCode, 0);
    // In Code 128, a zero byte after "{A" is data and passes, while DataBar Expanded refuses a
    // zero byte.
    EXPECT_EQ(runCli("width code128 --escapes '{AA\\x00B'").exitCode, 0);
    std::remove(digits7089.c_str());
}

}  // namespace
}  // namespace barsize::test
