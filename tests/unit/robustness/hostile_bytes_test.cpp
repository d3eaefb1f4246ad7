// NUL and non-ASCII bytes at the start, in the middle and at the end of a
// good datum, in every symbology: a byte the symbology cannot carry is
// refused with its data status; one it can carry gives a symbol that the
// independent decoder reads back as exactly the data; an element string ends
// at a NUL byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "call_cases.h"
#include "interface/workspaces.h"
#include "support/decoder.h"

namespace barsize::test {
namespace {

enum class Byte { Refused, Carried, EndsText };

struct ByteCase {
    const char *name;
    CallCase call;
    std::vector<int32_t> refusals;  // result (linear) or status (2D) of a refused byte
    Byte nul, high;                 // what a 0x00 and a 0x80 / 0xFF byte do
    size_t firstPosition;           // bytes before it are syntax (Code 128 start selector)
    const char *format;             // decoder format of a carried byte
};

const char kElementString[] = "(01)09501101530008(10)ABCD";

const ByteCase kByteCases[] = {
    {"UPC-A",
     linearCall(BARSIZE_UPC_A, "01234567890"),
     {BARSIZE_E_DATA_UPC_A},
     Byte::Refused,
     Byte::Refused,
     0,
     ""},
    {"UPC-E",
     linearCall(BARSIZE_UPC_E, "01234500005"),
     {BARSIZE_E_DATA_UPC_E},
     Byte::Refused,
     Byte::Refused,
     0,
     ""},
    {"EAN-13",
     linearCall(BARSIZE_EAN13, "590123412345"),
     {BARSIZE_E_DATA_EAN13},
     Byte::Refused,
     Byte::Refused,
     0,
     ""},
    {"EAN-8",
     linearCall(BARSIZE_EAN8, "9638507"),
     {BARSIZE_E_DATA_EAN8},
     Byte::Refused,
     Byte::Refused,
     0,
     ""},
    {"Code 39",
     linearCall(BARSIZE_CODE39, "CODE39"),
     {BARSIZE_E_DATA_CODE39},
     Byte::Refused,
     Byte::Refused,
     0,
     ""},
    {"ITF",
     linearCall(BARSIZE_ITF, "123456"),
     {BARSIZE_E_DATA_ITF},
     Byte::Refused,
     Byte::Refused,
     0,
     ""},
    {"Codabar",
     linearCall(BARSIZE_CODABAR, "A1234B"),
     {BARSIZE_E_DATA_CODABAR, BARSIZE_E_CODABAR_START_STOP},
     Byte::Refused,
     Byte::Refused,
     0,
     ""},
    {"Code 93",
     linearCall(BARSIZE_CODE93, "CODE93"),
     {BARSIZE_E_DATA_CODE93},
     Byte::Carried,
     Byte::Refused,
     0,
     "Code93"},
    {"Code 128",
     linearCall(BARSIZE_CODE128, "{AHELLO"),
     {BARSIZE_E_DATA_CODE128, BARSIZE_E_CODE128_SYNTAX},
     Byte::Carried,
     Byte::Refused,
     2,
     "Code128"},
    {"DataBar",
     linearCall(BARSIZE_DATABAR_OMNI, "0001234567890"),
     {BARSIZE_E_DATABAR_DIGITS},
     Byte::Refused,
     Byte::Refused,
     0,
     ""},
    {"DataBar Limited",
     linearCall(BARSIZE_DATABAR_LIMITED, "0150123456789"),
     {BARSIZE_E_DATABAR_DIGITS},
     Byte::Refused,
     Byte::Refused,
     0,
     ""},
    {"DataBar Expanded",
     linearCall(BARSIZE_DATABAR_EXPANDED, kElementString),
     {BARSIZE_E_DATABAR_ELEMENT_STRING},
     Byte::EndsText,
     Byte::Refused,
     0,
     ""},
    {"QR Code",
     twoDCall(BARSIZE_QRCODE, 0, {50, 1, 48}, "QR Code 12345"),
     {},
     Byte::Carried,
     Byte::Carried,
     0,
     "QRCode"},
    {"PDF417",
     twoDCall(BARSIZE_PDF417, 0, {0, 0, 2, 3, 48, 49, 0}, "PDF417 12345"),
     {},
     Byte::Carried,
     Byte::Carried,
     0,
     "PDF417"},
    {"DataBar Stacked",
     twoDCall(BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_STACKED, {3, 0}, "0001234567890"),
     {BARSIZE_E_STACKED_DATA},
     Byte::Refused,
     Byte::Refused,
     0,
     ""},
    {"DataBar Stacked Omni",
     twoDCall(BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_STACKED_OMNI, {3, 0}, "0001234567890"),
     {BARSIZE_E_STACKED_DATA},
     Byte::Refused,
     Byte::Refused,
     0,
     ""},
    {"DataBar Expanded Stacked",
     twoDCall(BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_EXPANDED_STACKED, {3, 0}, kElementString),
     {BARSIZE_E_STACKED_DATA},
     Byte::EndsText,
     Byte::Refused,
     0,
     ""},
};

// Runs the case on an exact heap copy of data; for a carried success, adds
// the picture of the symbol to `pictures`.
CallAnswer runExact(const ByteCase &c, const std::string &data, std::vector<TestRaster> *pictures) {
    const ExactBuffer copy(data);
    const int32_t length = static_cast<int32_t>(data.size());
    if (c.call.kind == CallKind::Linear) {
        CallAnswer answer = runUnlockedWith(c.call, copy.bytes.get(), length);
        if (answer.result >= 0 && pictures != nullptr) {
            // Drawn again from the same copy, through the drawing call.
            const int32_t *a = c.call.linearArgs;
            EXPECT_EQ(api::drawBarCodeWidth(copy.bytes.get(), length, c.call.symbology, a[0], a[1],
                                            a[2], a[3]),
                      answer.result);
            pictures->push_back(rasterFromBarRow(c.format));
        }
        return answer;
    }
    CallAnswer answer;
    SymbolImage image = {};
    answer.result =
        getBarCodeWidth2D(copy.bytes.get(), length, c.call.symbology, c.call.subtype, c.call.fields,
                          &answer.width, &answer.height, &answer.status, &image);
    if (answer.result == 0 && pictures != nullptr)
        pictures->push_back(rasterFromImage(image, c.format, 3));
    return answer;
}

TEST(HostileBytes, NulAndNonAsciiBytesAreRefusedCarriedOrEndTheText) {
    std::vector<TestRaster> pictures;
    std::vector<std::string> expected, labels;
    for (const ByteCase &c : kByteCases) {
        const std::string &good = c.call.data;
        const size_t positions[] = {c.firstPosition, (c.firstPosition + good.size()) / 2,
                                    good.size() - 1};
        for (unsigned char byte : {0x00, 0x80, 0xFF})
            for (size_t at : positions) {
                std::string data = good;
                data[at] = static_cast<char>(byte);
                const std::string label = std::string(c.name) + ": byte " + std::to_string(byte) +
                                          " at " + std::to_string(at);
                const Byte rule = byte == 0 ? c.nul : c.high;
                const size_t before = pictures.size();
                const CallAnswer answer =
                    runExact(c, data, rule == Byte::Carried ? &pictures : nullptr);
                const int32_t code =
                    c.call.kind == CallKind::Linear ? answer.result : answer.status;
                if (rule == Byte::Refused) {
                    EXPECT_NE(std::find(c.refusals.begin(), c.refusals.end(), code),
                              c.refusals.end())
                        << label << ": " << describe(answer);
                } else if (rule == Byte::Carried) {
                    if (answer.result < 0 || pictures.size() != before + 1) {
                        ADD_FAILURE() << label << ": " << describe(answer);
                        continue;
                    }
                    expected.push_back(data.substr(c.firstPosition));
                    labels.push_back(label);
                } else if (at > 0) {
                    // The text ends at the NUL: the same symbol as the bytes before it.
                    EXPECT_EQ(answer, runExact(c, good.substr(0, at), nullptr))
                        << label << ": " << describe(answer);
                }
            }
    }
    const std::vector<DecodeResult> results = decodeRasters(pictures);
    ASSERT_EQ(results.size(), expected.size());
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_TRUE(results[i].found) << labels[i] << ": " << results[i].error;
        EXPECT_EQ(results[i].bytes, expected[i]) << labels[i];
        if (results[i].unusedErrorCorrection >= 0) {
            EXPECT_EQ(results[i].unusedErrorCorrection, 1.0) << labels[i];
        }
    }
}

}  // namespace
}  // namespace barsize::test
