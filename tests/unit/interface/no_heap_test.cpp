// No encoding path touches the heap: every export, with data that reaches
// each family's encoder, makes no allocation; the one exception is the block
// get2DBarCodeWidth hands to the caller.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "barsize.h"
#include "support/allocation_counter.h"

namespace {

using barsize::test::startCountingAllocations;
using barsize::test::stopCountingAllocations;

// Repeats the pattern and then cuts the result to exactly n characters; for example, "abc" to 7
// gives "abcabca". When n is above 0 the pattern must not be empty, or the loop never ends.
std::string repeatTo(const std::string &pattern, size_t n) {
    std::string out;
    while (out.size() < n) out += pattern;
    out.resize(n);
    return out;
}

// Makes n byte pairs with first bytes from 0x88 to 0x97 and second bytes from 0x9F to 0xFC. These
// fall inside the Shift JIS double-byte range that QR Kanji mode takes.
std::string kanji(size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out.push_back(static_cast<char>(0x88 + i % 16));
        out.push_back(static_cast<char>(0x9F + (i * 7) % 94));
    }
    return out;
}

// Because 151 is odd, any 256 consecutive indices give all 256 byte values: i=0 gives 7 and i=1
// gives 158. Since NUL bytes occur, the length must be passed explicitly.
std::string binary(size_t n) {
    std::string out(n, '\0');
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<char>((i * 151 + 7) & 0xFF);
    return out;
}

// n Code 128 set C values, each a byte 0 to 99.
std::string setCValues(size_t n) {
    std::string out;
    // The sequence starts 11, 48, 85, 22 and so on, each value a raw byte rather than a digit
    // character.
    for (size_t i = 0; i < n; ++i) out.push_back(static_cast<char>((i * 37 + 11) % 100));
    return out;
}

struct Call {
    std::string name;
    std::function<int32_t()> run;
    bool valid = true;  // the data makes a symbol (else the export refuses it)
};

// The image record is zeroed, so `pixels` is null and get2DBarCodeWidth has no slot to fill. Even
// the handing-over export must then make no allocation. `params` points into the caller's vector
// of 16-bit fields, which must outlive the call.
int32_t encode2D(int32_t symbology, int32_t subtype, const void *params, const std::string &data,
                 bool locked) {
    int16_t width = 0, height = 0, status = 0;
    SymbolImage image = {};
    auto *encode = locked ? get2DBarCodeWidth : getBarCodeWidth2D;
    return encode(data.data(), static_cast<int32_t>(data.size()), symbology, subtype, params,
                  &width, &height, &status, &image);
}

std::vector<Call> everyExport() {
    std::vector<Call> calls;
    struct Linear {
        int32_t symbology;
        std::string data;
        bool valid = true;
    };
    // The valid texts sit near the top of each family's length range: Code 39 and Code 93 at 255
    // characters, ITF at 254, and Codabar at 1 + 253 + 1.
    const Linear linear[] = {
        {BARSIZE_UPC_A, "01234567890"},
        {BARSIZE_UPC_E, "01234500005"},
        {BARSIZE_EAN13, "590123412345"},
        {BARSIZE_EAN8, "9638507"},
        {BARSIZE_CODE39, repeatTo("CODE39 ", 255)},
        {BARSIZE_ITF, repeatTo("0123456789", 254)},
        {BARSIZE_CODABAR, "A" + repeatTo("0123456789", 253) + "B"},
        {BARSIZE_CODE93, repeatTo("Mixed Case 93!", 255)},
        {BARSIZE_CODE128, "{B" + repeatTo("Code 128 {{ ", 60)},
        {BARSIZE_CODE128, "{C" + setCValues(40)},
        {BARSIZE_CODE39, "bad*", false},
        {BARSIZE_DATABAR_OMNI, "0950110153000"},
        {BARSIZE_DATABAR_TRUNCATED, "0950110153000"},
        {BARSIZE_DATABAR_LIMITED, "0950110153000"},
        {BARSIZE_DATABAR_EXPANDED, "(01)09501101530003(3103)001750(15)970331(10)ABC123"},
        {BARSIZE_DATABAR_EXPANDED, "(99)#", false},
    };
    // Each linear case is run through both linear exports with different parameters. The lambdas
    // copy the case, so the data lives as long as the call does.
    for (const Linear &l : linear) {
        const std::string name =
            "getBarCodeWidth " + std::to_string(l.symbology) + " " + l.data.substr(0, 12);
        calls.push_back({name,
                         [l] {
                             return getBarCodeWidth(l.data.data(),
                                                    static_cast<int32_t>(l.data.size()),
                                                    l.symbology, 2, 2, 0, 0);
                         },
                         l.valid});
        // substr(16) drops the 16 characters of "getBarCodeWidth " so that the same label can be
        // reused.
        calls.push_back({"get1DBarCodeWidth " + name.substr(16),
                         [l] {
                             return get1DBarCodeWidth(l.data.data(),
                                                      static_cast<int32_t>(l.data.size()),
                                                      l.symbology, 3, 1, 1, 1);
                         },
                         l.valid});
    }

    struct TwoD {
        const char *name;
        int32_t symbology, subtype;
        std::vector<uint16_t> params;  // the parameter record's fields
        std::string data;
        bool valid = true;
    };
    // 7089 digits is the largest numeric payload any QR symbol can hold. The 9000-byte text
    // exceeds the byte capacity of every QR version.
    const TwoD twoD[] = {
        {"PDF417 text",
         BARSIZE_PDF417,
         0,
         {0, 0, 2, 3, 0, 5, 0},
         repeatTo("Receipt 0042, Coffee x2. ", 1000)},
        {"PDF417 binary", BARSIZE_PDF417, 0, {14, 0, 2, 3, 48, 53, 1}, binary(900)},
        {"PDF417 numeric", BARSIZE_PDF417, 0, {0, 0, 2, 3, 1, 2, 0}, repeatTo("0123456789", 2000)},
        {"PDF417 empty", BARSIZE_PDF417, 0, {0, 0, 2, 3, 0, 5, 0}, "", false},
        {"QR M2 numeric v40", BARSIZE_QRCODE, 0, {50, 1, 48}, repeatTo("0123456789", 7089)},
        {"QR M2 mixed",
         BARSIZE_QRCODE,
         0,
         {50, 4, 49},
         "HELLO 0123456789 world " + kanji(20) + binary(30)},
        {"QR M2 Kanji", BARSIZE_QRCODE, 0, {2, 2, 51}, kanji(300)},
        {"QR M1 byte", BARSIZE_QRCODE, 0, {49, 3, 50}, repeatTo("the lazy dog ", 200)},
        {"QR too much for H", BARSIZE_QRCODE, 0, {50, 1, 51}, repeatTo("abc", 3000), false},
        {"DataBar Stacked",
         BARSIZE_DATABAR_STACKED_2D,
         BARSIZE_SUB_STACKED,
         {2, 0},
         "0950110153000"},
        {"DataBar Stacked Omni",
         BARSIZE_DATABAR_STACKED_2D,
         BARSIZE_SUB_STACKED_OMNI,
         {1, 0},
         "0950110153000"},
        {"DataBar Expanded Stacked",
         BARSIZE_DATABAR_STACKED_2D,
         BARSIZE_SUB_EXPANDED_STACKED,
         {2, 300},
         "(01)09501101530003(3103)001750(15)970331(10)ABC123{1(21)12345678"},
    };
    // Each 2D case is run through both 2D exports, with the second given no block slot.
    for (const TwoD &t : twoD) {
        calls.push_back(
            {std::string("getBarCodeWidth2D ") + t.name,
             [t] { return encode2D(t.symbology, t.subtype, t.params.data(), t.data, false); },
             t.valid});
        calls.push_back(
            {std::string("get2DBarCodeWidth without a block ") + t.name,
             [t] { return encode2D(t.symbology, t.subtype, t.params.data(), t.data, true); },
             t.valid});
    }

    // The 25-character pattern is cut to 500 characters, which is exactly 20 repetitions.
    const std::string text = repeatTo("Receipt 0042, Coffee x2. ", 500);
    calls.push_back({"getPDF417Width", [text] {
                         return getPDF417Width(text.data(), static_cast<int32_t>(text.size()), 0, 0,
                                               2, 3, 0, 5, 0);
                     }});
    calls.push_back({"getPDF417Height", [text] {
                         return getPDF417Height(text.data(), static_cast<int32_t>(text.size()), 6,
                                                0, 2, 3, 1, 3, 0);
                     }});
    calls.push_back({"getQRCodeWidth", [text] {
                         return getQRCodeWidth(text.data(), static_cast<int32_t>(text.size()), 50,
                                               4, 49);
                     }});
    const std::string expanded = "(01)09501101530003(3103)001750(15)970331(10)ABC123";
    calls.push_back({"getGS1Width", [expanded] {
                         return getGS1Width(expanded.data(), static_cast<int32_t>(expanded.size()),
                                            BARSIZE_SUB_EXPANDED_STACKED, 2, 0);
                     }});
    calls.push_back({"getGS1Height", [] {
                         return getGS1Height("0950110153000", 13, BARSIZE_SUB_STACKED_OMNI, 3, 0);
                     }});
    // Building this list allocates for its strings, vectors and std::function objects. It
    // therefore has to happen before any counting starts.
    return calls;
}

TEST(NoHeap, TheCounterSeesAllocations) {
    // Calling malloc through a volatile function pointer means the call has to happen at run time,
    // where the counter can see it.
    void *(*volatile allocate)(size_t) = std::malloc;
    startCountingAllocations();
    void *block = allocate(64);
    std::vector<int> *vector = new std::vector<int>(100);
    // The count is taken before the delete and the free, so only allocations are counted.
    const long counted = stopCountingAllocations();
    delete vector;
    std::free(block);
    EXPECT_GE(counted, 2);  // the malloc and at least the vector's storage
}

TEST(NoHeap, NoExportAllocates) {
    // The range expression is evaluated once, before the loop starts, so the list's own
    // allocations fall outside every counting window.
    for (const Call &call : everyExport()) {
        startCountingAllocations();
        const int32_t result = call.run();
        const long counted = stopCountingAllocations();
        EXPECT_EQ(counted, 0) << call.name << " (result " << result << ")";
        // Calls that are refused are still counted, so a refusal path must not allocate either.
        if (call.valid) EXPECT_GE(result, 0) << call.name << ": the data is valid";
        else EXPECT_LT(result, 0) << call.name << ": the data is bad";
    }
}

TEST(NoHeap, Get2DBarCodeWidthAllocatesOnlyTheCallersBlock) {
    const QrParams qr = {50, 4, 48};
    const std::string data = "HELLO 0123456789";
    void *block = nullptr;
    int16_t width = 0, height = 0, status = 0;
    SymbolImage image = {};
    image.pixels = &block;
    startCountingAllocations();
    const int32_t result =
        get2DBarCodeWidth(data.data(), static_cast<int32_t>(data.size()), BARSIZE_QRCODE, 0, &qr,
                          &width, &height, &status, &image);
    const long counted = stopCountingAllocations();
    // A successful call must make exactly one allocation, the handed-over block, and a failed call
    // must make none.
    EXPECT_EQ(counted, result == 0 ? 1 : 0) << "result " << result;
    // The free happens after counting has stopped, so it does not affect the count.
    barsizeBlockFree(block);
}

}  // namespace
