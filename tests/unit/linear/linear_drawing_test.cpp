// The drawn bar row of every linear symbology, at every module width 2 to 6:
// it is exactly as wide as the reported width, begins and ends with a bar,
// and its bars and spaces are, element for element, those of the same symbol
// made by an independent encoder (zint), which these symbologies fix
// completely. Two-width symbologies are compared as narrow/wide sequences,
// since zint draws a different wide-to-narrow ratio.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "barsize.h"
#include "interface/workspaces.h"
#include "support/raster_reading.h"

namespace {

// One symbol drawn by both encoders: data goes to drawBarCodeWidth, zintType becomes zint's -b
// option and zintData its data, which can differ from data; e.g. a UPC-E case gives barsize the
// eleven-digit number and zint seven digits.
struct DrawCase {
    int32_t symbology;
    std::string data;
    int zintType;
    std::string zintData;  // the same symbol in zint's input convention
    bool twoWidths;        // elements are narrow or wide (not whole modules)
};

std::string b(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

// Static table, built once on first call and returned by reference.
const std::vector<DrawCase> &drawCases() {
    static const std::vector<DrawCase> cases = {
        {BARSIZE_UPC_A, "01234567890", 34, "01234567890", false},
        {BARSIZE_UPC_A, "987654321098", 34, "98765432109", false},  // zint recomputes the check (8)
        {BARSIZE_UPC_E, "01234500005", 37, "0123455", false},
        {BARSIZE_UPC_E, "01200000345", 37, "0123450", false},
        {BARSIZE_UPC_E, "04220000526", 37, "0425262", false},
        {BARSIZE_UPC_E, "01230000045", 37, "0123453", false},
        {BARSIZE_UPC_E, "07777000009", 37, "0777794", false},
        {BARSIZE_UPC_E, "012345000096", 37, "0123459", false},  // check digit given
        {BARSIZE_EAN13, "400638133393", 13, "400638133393", false},
        {BARSIZE_EAN13, "123456789012", 13, "123456789012", false},
        {BARSIZE_EAN13, "750103131130", 13, "750103131130", false},
        {BARSIZE_EAN8, "1234567", 13, "1234567", false},
        {BARSIZE_EAN8, "5512345", 13, "5512345", false},
        {BARSIZE_CODE39, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%", 8,
         "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%", true},
        {BARSIZE_ITF, "00112233445566778899", 3, "00112233445566778899", true},
        {BARSIZE_ITF, "12", 3, "12", true},
        {BARSIZE_CODABAR, "A0123456789-$:/.+B", 18, "A0123456789-$:/.+B", true},
        {BARSIZE_CODABAR, "C1D", 18, "C1D", true},
        {BARSIZE_CODABAR, "D:A", 18, "D:A", true},
        {BARSIZE_CODE93, "TEST93", 25, "TEST93", false},
        {BARSIZE_CODE93, b({0, 'a', '!', ' ', 127, '$', '%', '+', '/', 31, '~'}), 25,
         b({0, 'a', '!', ' ', 127, '$', '%', '+', '/', 31, '~'}), false},
        {BARSIZE_CODE93, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%", 25,
         "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%", false},
        {BARSIZE_CODE128, "{BHello, World!", 20, "Hello, World!", false},
        {BARSIZE_CODE128, b({'{', 'C', 12, 34, 56, 78}), 20, "12345678", false},
    };
    return cases;
}

// zint's modules for the symbol: "1" bar, "0" space, first to last bar.
std::string zintModules(int type, const std::string &data) {
    // Every byte is written as a \xHH escape that zint's --esc option turns back into the byte, so
    // NUL, control bytes, quotes and shell characters pass intact inside the single-quoted
    // argument.
    std::string command = "zint --dump --esc -b " + std::to_string(type) + " -d '";
    // Holds one "\xHH" escape: four characters and the terminator.
    char escaped[8];
    for (unsigned char c : data) {
        std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
        command += escaped;
    }
    // Folds zint's error messages into the captured output, so a failure can be returned with its
    // message.
    command += "' 2>&1";
    FILE *pipe = popen(command.c_str(), "r");
    // An empty reference fails the caller's assertion, since it does not start with "1".
    if (pipe == nullptr) return "";
    std::string out;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    // The returned text then starts with "zint failed", not "1", so the caller's assertion fails
    // and prints zint's output.
    if (pclose(pipe) != 0) return "zint failed: " + out;
    std::string modules;
    // Only the first line is read; each hex digit gives four modules, highest bit first, so 'C'
    // gives "1100"; any other character is skipped.
    for (char c : out) {
        if (c == '\n') break;
        const int nibble = c >= '0' && c <= '9'   ? c - '0'
                           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                  : -1;
        if (nibble < 0) continue;
        for (int bit = 3; bit >= 0; --bit) modules.push_back(((nibble >> bit) & 1) ? '1' : '0');
    }
    while (!modules.empty() && modules.back() == '0') modules.pop_back();
    return modules;
}

// Lengths of the runs of equal characters.
std::vector<int> runs(const std::string &pixels) { return barsize::test::runLengths(pixels); }

// Reads the bar row from x = 0 up to its position as '1' for a bar dot and '0' for a space, the
// alphabet zintModules uses, so both go through runs alike.
std::string barRowDots() {
    std::string dots;
    for (int32_t x = 0; x < barsize::api::linearWorkspace().barRow.position; ++x)
        dots.push_back(barsize::linear::barRowDot(barsize::api::linearWorkspace().barRow, x) ? '1'
                                                                                             : '0');
    return dots;
}

// zint counts as installed when the shell runs zint --version with exit status 0.
bool zintAvailable() { return std::system("zint --version > /dev/null 2>&1") == 0; }

TEST(LinearDrawing, DrawnAsWideAsReportedAndElementForElementAsZint) {
    // Checked once: without zint the reference stays empty and only the element comparison below
    // is skipped; widths, edges and module multiples are still checked.
    const bool withZint = zintAvailable();
    for (const DrawCase &c : drawCases()) {
        const std::string reference = withZint ? zintModules(c.zintType, c.zintData) : "";
        ASSERT_TRUE(!withZint || reference.rfind("1", 0) == 0) << c.data << ": " << reference;
        std::vector<int> expected = runs(reference);
        // The wide-to-narrow ratios differ, so zint's shortest run becomes 1 and every other run
        // 2; e.g. runs 1,3,1,1 become 1,2,1,1. The start value 1 << 30 is above any run.
        if (c.twoWidths) {
            int narrow = 1 << 30;
            for (int r : expected) narrow = r < narrow ? r : narrow;
            for (int &r : expected) r = r == narrow ? 1 : 2;
        }
        // Each module width 2 to 6 is drawn again into the same workspace, and every width must
        // reduce to the same element sequence.
        for (int32_t w = 2; w <= 6; ++w) {
            const int32_t width = barsize::api::drawBarCodeWidth(
                c.data.data(), static_cast<int32_t>(c.data.size()), c.symbology, w, 0, 0, 1);
            ASSERT_GT(width, 0) << c.data;
            // barRowDots reads exactly position dots, so this ties the string below to the
            // reported width.
            ASSERT_EQ(barsize::api::linearWorkspace().barRow.position, width)
                << c.data << " w " << w;
            const std::string dots = barRowDots();
            EXPECT_EQ(dots.front(), '1') << c.data << " w " << w;
            EXPECT_EQ(dots.back(), '1') << c.data << " w " << w;
            // Nothing painted past the reported width.
            EXPECT_FALSE(barsize::linear::barRowDot(barsize::api::linearWorkspace().barRow, width));
            std::vector<int> drawn = runs(dots);
            // The wide element is 2.5 module widths rounded up: w = 2 gives 5, w = 3 gives 8, w =
            // 6 gives 15.
            const int32_t wide = (5 * w + 1) / 2;
            for (int &r : drawn) {
                if (c.twoWidths) {
                    // Each run must be exactly narrow (w) or wide, then maps to 1 or 2 like the
                    // reference runs.
                    EXPECT_TRUE(r == w || r == wide) << c.data << " w " << w << " run " << r;
                    r = r == w ? 1 : 2;
                } else {
                    // Whole-module symbologies: each run must be a multiple of w, and dividing
                    // gives its module count, which zint's dump gives directly.
                    EXPECT_EQ(r % w, 0) << c.data << " w " << w;
                    r /= w;
                }
            }
            if (withZint) {
                EXPECT_EQ(drawn, expected) << c.data << " w " << w;
            }
        }
    }
    // Reached only after every other check has run, so a missing zint shows as a skipped test, not
    // a silent pass.
    if (!withZint) GTEST_SKIP() << "zint not installed: widths checked, elements not compared";
}

}  // namespace
