// Hostile input through every export: lengths far beyond the buffer, null
// pointers, every parameter at and beyond its limits, NUL and non-ASCII
// bytes. Buffers are heap blocks of exactly the bytes the library may use,
// so the sanitizer pass of the suite reports any read past them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "call_cases.h"
#include "support/decoder.h"

namespace barsize::test {
namespace {

// A heap copy of `bytes`, followed by `padding` zero bytes and nothing else.
const char kElementString[] = "(01)09501101530008(10)AB{1(21)123";

// How a family treats a length whose low 16 bits are the data's own length.
enum class HighBits { Refused, Ignored, Either };

// Holds one family's good datum and how its call must answer when the length argument claims more
// bytes than the buffer holds.
struct LengthCase {
    const char *name;
    CallCase call;
    // Sets what a length of n + 65536 must give, with n the datum's length. Refused means a
    // negative result, Ignored the same answer as length n, and Either one of the two.
    HighBits highBits;
    bool readsFirstThirteen;  // stacked DataBar: any length of 13 or more (low 16 bits) reads 13
    bool endsAtZeroByte;      // stacked element strings: a long length is read up to the terminator
};

// Each datum must succeed with its exact length, which the test checks before any hostile length.
// The fixed-layout linear families and DataBar Expanded refuse high bits, the other DataBar and 2D
// families ignore them, and DataBar Expanded Stacked may do either.
const LengthCase kLengthCases[] = {
    {"UPC-A", linearCall(BARSIZE_UPC_A, "01234567890"), HighBits::Refused, false, false},
    {"EAN-8", linearCall(BARSIZE_EAN8, "9638507"), HighBits::Refused, false, false},
    {"Code 39", linearCall(BARSIZE_CODE39, "CODE39"), HighBits::Refused, false, false},
    {"ITF", linearCall(BARSIZE_ITF, "123456"), HighBits::Refused, false, false},
    {"Codabar", linearCall(BARSIZE_CODABAR, "A123B"), HighBits::Refused, false, false},
    {"Code 93", linearCall(BARSIZE_CODE93, "CODE93"), HighBits::Refused, false, false},
    {"Code 128", linearCall(BARSIZE_CODE128, "{BCode128"), HighBits::Refused, false, false},
    {"DataBar", linearCall(BARSIZE_DATABAR_OMNI, "0001234567890", 3), HighBits::Ignored, false,
     false},
    {"DataBar Limited", linearCall(BARSIZE_DATABAR_LIMITED, "0150123456789", 3), HighBits::Ignored,
     false, false},
    {"DataBar Expanded", linearCall(BARSIZE_DATABAR_EXPANDED, kElementString, 3), HighBits::Refused,
     false, false},
    {"QR Code", twoDCall(BARSIZE_QRCODE, 0, {50, 2, 49}, "HELLO 12345"), HighBits::Ignored, false,
     false},
    {"PDF417", twoDCall(BARSIZE_PDF417, 0, {0, 0, 2, 3, 48, 49, 0}, "PDF417 data"),
     HighBits::Ignored, false, false},
    {"DataBar Stacked",
     twoDCall(BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_STACKED, {3, 0}, "0001234567890"),
     HighBits::Ignored, true, false},
    {"DataBar Stacked Omni",
     twoDCall(BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_STACKED_OMNI, {3, 0}, "0001234567890"),
     HighBits::Ignored, true, false},
    {"DataBar Expanded Stacked",
     twoDCall(BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_EXPANDED_STACKED, {3, 0}, kElementString),
     HighBits::Either, false, true},
};

// Calls every family with its exact length, then with the low 16 bits kept but high bits set, then
// with each value in huge. Every call uses a heap block of the datum plus one zero byte, so any
// read further on is a sanitizer report.
TEST(HostileInput, LengthsBeyondTheBufferAreRefusedOrCutToWhatIsRead) {
    // The low 16 bits of these values: -1, 65535 and 0x7FFFFFFF give 65535, while 0x80000000,
    // 0xFFFF0000 (that is -65536), 65536 and 0 give 0.
    const int32_t huge[] = {-1,
                            65535,
                            0x7FFFFFFF,
                            static_cast<int32_t>(0x80000000u),
                            static_cast<int32_t>(0xFFFF0000u),
                            65536,
                            0};
    for (const LengthCase &c : kLengthCases) {
        const ExactBuffer exact(c.call.data);
        const int32_t n = static_cast<int32_t>(c.call.data.size());
        const CallAnswer own = runUnlockedWith(c.call, exact.bytes.get(), n);
        EXPECT_GE(own.result, 0) << c.name << ": the datum itself must be good";

        // Past the data: one zero byte, where an element string may stop.
        const ExactBuffer padded(c.call.data, 1);
        // For UPC-A, n is 11, so the length passed is 65547, whose low 16 bits are 11 again.
        const CallAnswer high = runUnlockedWith(c.call, padded.bytes.get(), n + 65536);
        if (c.highBits == HighBits::Refused) {
            EXPECT_LT(high.result, 0) << c.name << " length + 65536";
        } else if (c.highBits == HighBits::Ignored) {
            EXPECT_EQ(high, own) << c.name << " length + 65536: " << describe(high);
        } else {
            EXPECT_TRUE(high == own || high.result < 0) << c.name << ": " << describe(high);
        }

        for (int32_t length : huge) {
            const CallAnswer answer = runUnlockedWith(c.call, padded.bytes.get(), length);
            // For stacked DataBar, a low half of 65535 reads the first thirteen digits, so those
            // three lengths must match the plain answer, while a low half of 0 must fail.
            const bool thirteenRead = c.readsFirstThirteen && (length & 0xFFFF) >= 13;
            const bool emptyElementString = c.endsAtZeroByte && (length == 0 || length == 65536);
            if (thirteenRead) {
                EXPECT_EQ(answer, own) << c.name << " length " << length;
            } else if (c.endsAtZeroByte && length != 0) {
                EXPECT_TRUE(answer.result < 0 || answer == own)
                    << c.name << " length " << length << ": " << describe(answer);
            } else if (!emptyElementString) {
                EXPECT_LT(answer.result, 0) << c.name << " length " << length;
            }
        }
    }
}

// A null data pointer with a nonzero length must give BARSIZE_E_NULL_POINTER, or -1 for symbology
// 50, which fails before the pointer is checked. With length 0, a null pointer must answer exactly
// as a real zero-byte block does.
TEST(HostileInput, NullDataIsRefusedUnlessItsLengthIsZero) {
    for (const CallCase &c : callCases()) {
        const int32_t n = static_cast<int32_t>(c.data.size());
        // An unknown 2D symbology fails before any pointer is looked at.
        const bool checksPointers = c.kind == CallKind::Linear || c.symbology != 50;
        if (n != 0) {
            const CallAnswer answer = runUnlockedWith(c, nullptr, n);
            EXPECT_EQ(answer.result, checksPointers ? BARSIZE_E_NULL_POINTER : -1) << c.name;
        }
        // new char[0] yields a distinct non-null pointer with no bytes behind it, so any read
        // through it is a sanitizer report.
        const std::unique_ptr<char[]> empty(new char[0]);
        EXPECT_EQ(runUnlockedWith(c, nullptr, 0), runUnlockedWith(c, empty.get(), 0)) << c.name;
    }
}

// A successful call describes its raster soundly (the hand-over copies all
// bytesPerRow x rowCount bytes from the library's buffer, which the
// sanitizer checks); a failed one leaves every output but the status alone.
void expectSoundOutcome(const CallCase &c, const CallAnswer &a, const std::string &what) {
    const uint16_t *f = a.imageFields;  // width height bytesPerRow rowCount scaleX scaleY top
                                        // bottom extraWidth reserved
    if (a.result != 0) {
        EXPECT_LT(a.result, 0) << what;
        EXPECT_LT(a.status, 0) << what;
        EXPECT_EQ(a.width, 0) << what;
        EXPECT_EQ(a.height, 0) << what;
        for (int i = 0; i < 10; ++i) EXPECT_EQ(f[i], 0) << what << " field " << i;
        return;
    }
    EXPECT_GT(f[0], 0) << what;
    EXPECT_GT(f[3], 0) << what;
    // Each row must hold at least width bits: a width of 17 dots needs (17 + 7) / 8 = 3 bytes per
    // row.
    EXPECT_LE((f[0] + 7u) / 8u, f[2]) << what;
    EXPECT_EQ(f[9], 0) << what;
    // The reported dots are int16_t. Reading them as uint16_t lets a count above 32767 compare
    // with the unsigned record instead of going negative.
    const uint16_t outWidth = static_cast<uint16_t>(a.width);
    const uint16_t outHeight = static_cast<uint16_t>(a.height);
    // For each family the reported dots follow from the record. PDF417 adds 5 to the image width
    // and reports its height as the row count. QR multiplies by the scales, so an image 25 wide at
    // scaleX 4 reports 100, and it adds 11 to the scaled height. Stacked DataBar reports the image
    // width and rowCount plus 16.
    if (c.symbology == BARSIZE_PDF417) {
        EXPECT_EQ(outWidth, f[0] + 5) << what;
        EXPECT_EQ(outHeight, f[1]) << what;
        EXPECT_EQ(f[1], f[3]) << what;
    } else if (c.symbology == BARSIZE_QRCODE) {
        EXPECT_EQ(outWidth, f[4] * f[0]) << what;
        EXPECT_EQ(outHeight, f[5] * f[1] + 11) << what;
    } else {
        EXPECT_EQ(outWidth, f[0]) << what;
        EXPECT_EQ(outHeight, f[3] + 16) << what;
    }
}

// Sets one record field at a time to each entry of values, leaving the rest at the base case's
// good settings. Each call goes through the locked exports, and it must give a sound outcome
// whether it succeeds or fails.
TEST(HostileInput, EveryParameterAtAndBeyondItsLimits) {
    // The values come in neighbouring pairs such as 30 and 31 or 640 and 641, ending with 65535,
    // the full 16-bit range.
    const uint16_t values[] = {0,  1,  2,  3,  8,  9,  15, 16, 17, 30,  31,  40,   41,
                               48, 49, 50, 51, 52, 56, 57, 90, 91, 640, 641, 65535};
    const CallCase bases[] = {
        twoDCall(BARSIZE_PDF417, 0, {0, 0, 2, 3, 48, 49, 0}, "PDF417 0123456789 \x01\xff"),
        twoDCall(BARSIZE_QRCODE, 0, {50, 2, 49}, "QR Code 0123456789 \x01\xff"),
        twoDCall(BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_STACKED, {3, 0}, "0001234567890"),
        twoDCall(BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_STACKED_OMNI, {3, 0}, "0001234567890"),
        twoDCall(BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_EXPANDED_STACKED, {3, 0}, kElementString),
    };
    for (const CallCase &base : bases) {
        // Only the fields a family's record uses are varied: seven for PDF417, three for QR, two
        // for the stacked DataBar families.
        const int fieldCount = base.symbology == BARSIZE_PDF417   ? 7
                               : base.symbology == BARSIZE_QRCODE ? 3
                                                                  : 2;
        for (int field = 0; field < fieldCount; ++field)
            for (uint16_t v : values) {
                CallCase c = base;
                c.fields[field] = v;
                expectSoundOutcome(c, runLocked(c),
                                   "symbology " + std::to_string(c.symbology) + "/" +
                                       std::to_string(c.subtype) + " field " +
                                       std::to_string(field) + " = " + std::to_string(v));
            }
    }
    // Every size parameter at its largest at once: the biggest rasters.
    const std::string text(1800, 'x');
    // Puts every size field at its largest, in several combinations and with 1800-byte and
    // 7089-digit data, to reach the biggest rasters. Each call may succeed or fail but must be
    // sound.
    const CallCase largest[] = {
        twoDCall(BARSIZE_PDF417, 0, {30, 30, 8, 8, 48, 56, 0}, "ABC"),
        twoDCall(BARSIZE_PDF417, 0, {30, 30, 8, 8, 49, 40, 1}, text),
        twoDCall(BARSIZE_PDF417, 0, {30, 90, 8, 8, 48, 56, 0}, "ABC"),
        twoDCall(BARSIZE_PDF417, 0, {0, 0, 8, 8, 48, 8, 0}, text),
        twoDCall(BARSIZE_PDF417, 0, {30, 90, 1, 1, 48, 0, 0}, text),
        twoDCall(BARSIZE_QRCODE, 0, {50, 16, 48}, std::string(7089, '7')),
        twoDCall(BARSIZE_QRCODE, 0, {49, 16, 48}, std::string(100, 'x')),
        twoDCall(BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_EXPANDED_STACKED, {8, 640},
                 "(01)09501101530008(10)ABCDEFGHIJKLMNOPQRST{1(21)" + std::string(20, 'Z')),
        twoDCall(BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_EXPANDED_STACKED, {8, 1}, kElementString),
    };
    for (const CallCase &c : largest)
        expectSoundOutcome(c, runLocked(c),
                           "largest " + std::to_string(c.symbology) + " fields " +
                               std::to_string(c.fields[0]) + "," + std::to_string(c.fields[1]) +
                               "," + std::to_string(c.fields[2]));
}

// Each shortcut with its arguments after the data, as 32-bit values.
struct Shortcut {
    const char *name;
    // A captureless lambda, converted to a plain function pointer, that forwards the first
    // argCount entries of args to one export.
    int32_t (*call)(const std::string &data, const int32_t *args);
    int argCount;
    // Seven slots let one array type fit every shortcut. Entries past argCount are left zero and
    // are not passed on.
    int32_t args[7];
    std::string data;
};

// Each base call must succeed. The arguments follow each export's own parameter order after the
// data and length.
const Shortcut kShortcuts[] = {
    {"getPDF417Width",
     [](const std::string &d, const int32_t *a) {
         return getPDF417Width(d.data(), static_cast<int32_t>(d.size()), a[0], a[1], a[2], a[3],
                               a[4], a[5], a[6]);
     },
     7,
     {0, 0, 2, 3, 48, 49, 0},
     "PDF417 12345"},
    {"getPDF417Height",
     [](const std::string &d, const int32_t *a) {
         return getPDF417Height(d.data(), static_cast<int32_t>(d.size()), a[0], a[1], a[2], a[3],
                                a[4], a[5], a[6]);
     },
     7,
     {3, 5, 2, 3, 49, 2, 1},
     "PDF417 12345"},
    {"getQRCodeWidth",
     [](const std::string &d, const int32_t *a) {
         return getQRCodeWidth(d.data(), static_cast<int32_t>(d.size()), a[0], a[1], a[2]);
     },
     3,
     {50, 2, 49},
     "QR Code 12345"},
    {"getGS1Width",
     [](const std::string &d, const int32_t *a) {
         return getGS1Width(d.data(), static_cast<int32_t>(d.size()), a[0], a[1], a[2]);
     },
     3,
     {BARSIZE_SUB_EXPANDED_STACKED, 3, 300},
     kElementString},
    {"getGS1Height",
     [](const std::string &d, const int32_t *a) {
         return getGS1Height(d.data(), static_cast<int32_t>(d.size()), a[0], a[1], a[2]);
     },
     3,
     {BARSIZE_SUB_STACKED, 2, 0},
     "0001234567890"},
};

// Changing only the high 16 bits of one argument must never change the answer. For each argument,
// the base value with a high half added must give the base result. For lows 0, 1 and 0xFFFF, a
// call with high | low must equal the call with low alone, success or failure.
TEST(HostileInput, ShortcutsCountOnlyTheLowSixteenBitsOfEachArgument) {
    const uint32_t highHalves[] = {0x00010000u, 0x7FFF0000u, 0xFFFF0000u};
    const uint16_t lows[] = {0, 1, 0xFFFF};
    for (const Shortcut &s : kShortcuts) {
        const int32_t base = s.call(s.data, s.args);
        EXPECT_GE(base, 0) << s.name << ": the base call must succeed";
        for (int i = 0; i < s.argCount; ++i) {
            int32_t args[7];
            // Every argument but i stays at its base value while argument i is varied.
            std::copy(s.args, s.args + 7, args);
            for (uint32_t high : highHalves) {
                // Keeps the base value's low half: with 300 and high 0x7FFF0000 the argument
                // becomes 0x7FFF012C.
                args[i] = static_cast<int32_t>(high | static_cast<uint16_t>(s.args[i]));
                EXPECT_EQ(s.call(s.data, args), base)
                    << s.name << " argument " << i << " = " << args[i];
                for (uint16_t low : lows) {
                    args[i] = low;
                    const int32_t plain = s.call(s.data, args);
                    // With high 0xFFFF0000 and low 0xFFFF this is -1 as int32_t.
                    args[i] = static_cast<int32_t>(high | low);
                    EXPECT_EQ(s.call(s.data, args), plain)
                        << s.name << " argument " << i << " = " << args[i];
                }
            }
        }
    }
}

}  // namespace
}  // namespace barsize::test
