// Every symbol decodes, with the independent decoder, to exactly its data,
// using none of its error correction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barsize.h"
#include "pdf417/pdf417.h"
#include "support/decoder.h"

namespace barsize::pdf417 {
namespace {

using test::DecodeResult;
using test::TestRaster;

// Builds a table of named inputs, each paired with the Pdf417Params it is encoded with, and
// encodes every entry through getBarCodeWidth2D. Each returned image becomes a test raster with a
// quiet zone, and all rasters go to the decoder in one batch. Results come back in table order, so
// result i is checked against entry i, and the entry's name labels any failure. The table covers
// text sub-modes, byte and numeric runs on both sides of their switching thresholds, capacity
// edges, fixed and automatic layouts, and truncated symbols. It also covers every level and module
// width, plus seeded mixtures, so one failing entry points at one encoding path.
struct Symbol {
    std::string name;
    std::string data;
    Pdf417Params params;
};

// Zero columns and zero rows leave the layout to the encoder, and row height is 3. A fifth field
// of 0 reads the sixth field as a level rather than a ratio, so automatic(3, 1) asks for level 1
// at three dots a module.
Pdf417Params automatic(uint16_t moduleWidth = 2, uint16_t level = 2, uint16_t options = 0) {
    return Pdf417Params{0, 0, moduleWidth, 3, 0, level, options};
}

// Each of the 256 byte values once, in order, so NUL, control bytes and every high byte must all
// come back unchanged.
std::string allBytes() {
    std::string s;
    for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
    return s;
}

// Digit i is (7i + 3) mod 10, giving 3, 0, 7, 4, 1, 8 and so on. Because 7 and 10 share no factor,
// every ten consecutive digits hold each of 0 to 9 once, so long runs are never one repeated
// digit.
std::string digits(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>('0' + (i * 7 + 3) % 10);
    return s;
}

// n bytes of 128 and above, all different neighbours: one byte run.
std::string highBytes(size_t n) {
    // Byte i is 0x80 joined with the low seven bits of 37i, so i = 0 gives 0x80 and i = 1 gives
    // 0xA5. Because 37 is odd, the sequence repeats only every 128 bytes.
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>(0x80 | ((i * 37) & 0x7F));
    return s;
}

// Deterministic mixtures of letters, digit runs, punctuation and binary.
std::string mixture(uint32_t seed) {
    static const char *const pieces[] = {
        "Hello",  "world",   " ",           "#%&+=^",  "0",     "!?;",
        "\r\n\t", "$*,-./:", "@[\\]_`{|}~", "'\"()<>", "QUIET", "zone"};
    std::string s;
    // The seed is scaled before the linear congruential steps below. The part count runs from 4
    // (seed 0) to 12 (seed 8).
    uint32_t x = seed * 2654435761u + 1;
    const int parts = 4 + static_cast<int>(seed % 9);
    for (int i = 0; i < parts; ++i) {
        x = x * 1103515245u + 12345u;
        // Bits 16 and up pick one of 16 outcomes: 0 to 11 append a fixed piece, 12 and 13 a digit
        // run of 1 to 30, and 14 and 15 one to nine bytes from 0x80 up. That byte run is followed
        // by a NUL when the low two bits of x are zero.
        const uint32_t pick = (x >> 16) % 16;
        if (pick < 12) {
            s += pieces[pick];
        } else if (pick < 14) {
            s += digits(1 + (x >> 8) % 30);
        } else {
            const uint32_t n = 1 + (x >> 4) % 9;
            // Shifting x by b gives each byte of the run its own seven-bit value above 0x80.
            for (uint32_t b = 0; b < n; ++b) s += static_cast<char>(0x80 + ((x >> b) & 0x7F));
            if ((x & 3) == 0) s += '\0';
        }
    }
    return s;
}

std::vector<Symbol> symbols() {
    std::vector<Symbol> list = {
        {"ABC", "ABC", automatic(3, 1)},
        {"all text sub-modes",
         "Hello, World! #42 a=b^c; [x] {y} ~z | 'q' \"r\" <tag> @home $5.00 50% *star* "
         "path/to:file\tTab\r\nLine_end`",
         automatic()},
        {"upper shifts in lower", "aBcDeFgHiJ", automatic()},
        {"upper latch in lower", "abCDEFGhij", automatic()},
        {"punctuation shifts", "A!B?C;D", automatic()},
        {"punctuation latches", "A!!!!B1#!!!!a1A", automatic()},
        {"punctuation to every sub-mode", "(!)a[?]B{;}1", automatic()},
        {"text ending in punctuation", "end!!!!", automatic()},
        {"byte shift inside text",
         "ABCDE\x80"
         "FGHIJ",
         automatic()},
        {"byte shift after lower", "ab\x80", automatic()},
        {"short text joins bytes",
         "A\x80"
         "BCDEF",
         automatic()},
        {"one byte", "\x80", automatic()},
        {"five bytes", "\x80\x81\x82\x83\x84", automatic()},
        {"six bytes: 924", "\x80\x81\x82\x83\x84\x85", automatic()},
        {"seven bytes", "\x80\x81\x82\x83\x84\x85\x86", automatic()},
        {"twelve bytes: 924", std::string("\x01\x02\x03\x04\x05\x06\xfa\xfb\xfc\xfd\xfe\xff", 12),
         automatic()},
        {"thirteen bytes", std::string("\x00\x02\x03\x04\x05\x06\xfa\xfb\xfc\xfd\xfe\xff\x00", 13),
         automatic()},
        {"every byte value", allBytes(), automatic(1, 2)},
        {"seven digits in text", "1234567", automatic()},
        {"eight digits", "12345678", automatic()},
        {"44 digits", digits(44), automatic()},
        {"45 digits", digits(45), automatic()},
        {"100 digits", digits(100), automatic()},
        {"leading zeros", "000000000000000000001", automatic()},
        {"thirteen digits between letters", "ABC1234567890123DEF", automatic()},
        {"fourteen digits between letters", "ABC12345678901234DEF", automatic()},
        {"digits after bytes",
         "\x80\x81"
         "12345\x82",
         automatic()},
        {"digits after bytes, then text",
         "\x80\x81"
         "12345A",
         automatic()},
        {"mixed runs", "Invoice 2024-0001: \x01\x02 total 1234567890123456 EUR\x00ok",
         automatic(2, 3)},
        {"text, numeric, byte, text", "Ref 98765432109876543210 \xc3\xa9t\xc3\xa9 done",
         automatic()},
        {"truncated ABC", "ABC", automatic(3, 1, 1)},
        {"truncated text", "Truncated PDF417 symbols drop the right indicator", automatic(2, 3, 1)},
        {"truncated module 8", "TRUNC8", automatic(8, 1, 1)},
        {"truncated fixed", "truncated fixed layout 12345678901234567890", {4, 12, 2, 3, 0, 3, 1}},
        {"requested columns", "requested columns", {3, 0, 2, 3, 0, 2, 0}},
        {"requested rows", "requested rows", {0, 20, 2, 3, 0, 2, 0}},
        {"fixed 6 x 30", "a fixed layout", {6, 30, 2, 3, 0, 4, 0}},
        {"fixed 1 x 6", "one", {1, 6, 2, 3, 0, 0, 0}},
        {"fixed, data just fits", std::string(108, '\x80'), {10, 10, 2, 3, 0, 2, 0}},
        {"automatic, data just fits", std::string(496, '\x80'), automatic(1, 8)},
        {"928 codewords at level 0", highBytes(1108), automatic(1, 0)},
        {"fixed 90 rows", "Ninety rows: " + digits(500), {10, 90, 1, 3, 0, 4, 0}},
        {"row height 1", "row height one", {0, 0, 3, 1, 0, 2, 0}},
        {"row height 8", "row height eight", {0, 0, 1, 8, 0, 2, 0}},
        {"ratio 10 %", "ratio ten percent", {0, 0, 2, 3, 49, 1, 0}},
        {"ratio 50 %", "ratio fifty percent", {0, 0, 2, 3, 1, 5, 0}},
        {"ratio 100 %", "ratio one hundred percent", {0, 0, 2, 3, 1, 10, 0}},
        {"ratio 400 %", "ratio four hundred percent", {0, 0, 1, 3, 1, 40, 0}},
        {"ratio, fixed layout", "ratio in a fixed layout", {5, 10, 2, 3, 1, 3, 0}},
    };
    // Every level from 0 to 8 at module width 1, then widths 1 to 7 at level 2. Width 8 gets two
    // fixed columns, since with automatic columns it is refused as wider than the page.
    for (uint16_t level = 0; level <= 8; ++level)
        list.push_back({"level " + std::to_string(level),
                        "Level " + std::to_string(level) + " 0123456789", automatic(1, level)});
    for (uint16_t module = 1; module <= 7; ++module)
        list.push_back({"module " + std::to_string(module),
                        "Module width " + std::to_string(module), automatic(module, 2)});
    list.push_back({"module 8", "Module width 8", {2, 0, 8, 3, 0, 2, 0}});
    // Twenty-four mixtures vary the module width over 1 to 3 and the level over 0 to 4 with the
    // seed. Every fourth seed (3, 7, 11 and so on) sets options to 1 for a truncated symbol.
    for (uint32_t seed = 0; seed < 24; ++seed)
        list.push_back({"mixture " + std::to_string(seed), mixture(seed),
                        automatic(1 + seed % 3, static_cast<uint16_t>(seed % 5), seed % 4 == 3)});
    return list;
}

TEST(Pdf417Decode, EverySymbolReadsBackExactlyWithoutErrorCorrection) {
    const std::vector<Symbol> all = symbols();
    std::vector<TestRaster> rasters;
    for (const Symbol &s : all) {
        int16_t width = 0, height = 0, status = 0;
        SymbolImage image = {};
        const int32_t result =
            getBarCodeWidth2D(s.data.data(), static_cast<int32_t>(s.data.size()), BARSIZE_PDF417, 0,
                              &s.params, &width, &height, &status, &image);
        // A nonzero result ends the test here, reporting the status, since no image exists to
        // read.
        ASSERT_EQ(result, 0) << s.name << " status " << status;
        // The last argument of rasterFromImage falls from 3 to 1 as the module width grows from
        // one dot to four or more.
        const int moduleWidth = s.params.moduleWidth;
        rasters.push_back(test::rasterFromImage(image, "PDF417",
                                                moduleWidth == 1   ? 3
                                                : moduleWidth <= 3 ? 2
                                                                   : 1));
        // A quiet zone of two modules, counted in dots.
        rasters.back().quietZone = 2 * moduleWidth;
    }
    // All rasters decode in one call, and the results keep input order, which the index loop below
    // relies on.
    const std::vector<DecodeResult> results = test::decodeRasters(rasters);
    ASSERT_EQ(results.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        const DecodeResult &r = results[i];
        EXPECT_TRUE(r.found) << all[i].name << ": " << r.error;
        EXPECT_EQ(r.bytes, all[i].data) << all[i].name;
        // The value 1.0 means nothing was corrected, so a wrong codeword fails here even where
        // error correction could have repaired it.
        EXPECT_EQ(r.unusedErrorCorrection, 1.0) << all[i].name << " " << r.extra;
    }
}

}  // namespace
}  // namespace barsize::pdf417
