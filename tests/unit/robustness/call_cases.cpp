/*
 * Builds the shared table of robustness call cases once and runs any case through either the
 * unlocked exports or the locked ones, reducing each call to a CallAnswer that compares by value.
 * Both runners zero a SymbolImage, call the library and copy ten of its fields with recordImage.
 * On success they fold the raster's dots into a 64-bit digest, so answers from different threads,
 * orders or processes can be compared without keeping pixel memory. callCases builds the table on
 * first use, and it lives for the rest of the program.
 */
#include "call_cases.h"
#include "support/raster_reading.h"

#include <cstring>
#include <sstream>

namespace barsize::test {

namespace {

// Packs the four linear arguments in the order getBarCodeWidth takes them after the symbology. The
// third, the HRI character width, is always 0 here, and subtype and the 2D fields stay zero.
CallCase linearCase(const char *name, int32_t symbology, int32_t moduleWidth, int32_t hriPosition,
                    int32_t measure, std::string data) {
    CallCase c{
        name,           CallKind::Linear, symbology, 0, {}, {moduleWidth, hriPosition, 0, measure},
        std::move(data)};
    return c;
}

// Fields are copied from index 0 in list order and the rest keep the zero from the {} initializer,
// so a QR case lists three values and a PDF417 case seven. The list must not hold more than the
// seven slots of CallCase::fields.
CallCase twoDCase(const char *name, int32_t symbology, int32_t subtype,
                  std::initializer_list<uint16_t> fields, std::string data) {
    CallCase c{name, CallKind::TwoD, symbology, subtype, {}, {}, std::move(data)};
    int i = 0;
    for (uint16_t f : fields) c.fields[i++] = f;
    return c;
}

// Concatenates unit the given number of times. repeat("0123456789", 700) gives the 7000-digit QR
// datum, and repeat("a\x7f", 127) gives a 254-byte Code 93 datum.
std::string repeat(const std::string &unit, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += unit;
    return out;
}

// Every byte value from 0 to 255 once, in ascending order, so one datum covers NUL and each
// non-ASCII byte.
std::string allBytes() {
    std::string out;
    for (int i = 0; i < 256; ++i) out += static_cast<char>(i);
    return out;
}

// Mixes successes, data errors and parameter errors of every family, and the names are the labels
// the tests print. The Code 93 datum is built with an explicit length of 10 because its literal
// ends in an embedded NUL that the C-string constructor would drop. Symbology 50 in the last case
// is the value the null-data test treats as an unknown 2D symbology.
std::vector<CallCase> buildCases() {
    return {
        linearCase("UPC-A", BARSIZE_UPC_A, 2, 2, 0, "01234567890"),
        linearCase("UPC-E", BARSIZE_UPC_E, 3, 1, 0, "01234500005"),
        linearCase("UPC-E not suppressible", BARSIZE_UPC_E, 2, 1, 0, "01234567890"),
        linearCase("EAN-13", BARSIZE_EAN13, 2, 2, 1, "590123412345"),
        linearCase("EAN-8", BARSIZE_EAN8, 4, 0, 0, "9638507"),
        linearCase("EAN-8 letter", BARSIZE_EAN8, 2, 2, 0, "963850A"),
        linearCase("Code 39", BARSIZE_CODE39, 2, 2, 0, "CODE-39 $/+%."),
        linearCase("Code 39 lower case", BARSIZE_CODE39, 2, 2, 0, "abc"),
        linearCase("ITF", BARSIZE_ITF, 3, 2, 2, "1234567890"),
        linearCase("Codabar", BARSIZE_CODABAR, 2, 3, 0, "A12345B"),
        linearCase("Codabar no stop", BARSIZE_CODABAR, 2, 3, 0, "A12345"),
        linearCase("Code 93", BARSIZE_CODE93, 2, 2, 0, std::string("Code 93\x01~\0", 10)),
        linearCase("Code 93 long", BARSIZE_CODE93, 6, 2, 0, repeat("a\x7f", 127)),
        linearCase("Code 128 set B", BARSIZE_CODE128, 2, 2, 0, "{BHello, World"),
        linearCase("Code 128 sets", BARSIZE_CODE128, 6, 3, 0, "{C123456{A\x01{BAbc"),
        linearCase("Code 128 no selector", BARSIZE_CODE128, 2, 2, 0, "Hello"),
        linearCase("module width 7", BARSIZE_CODE128, 7, 2, 0, "{BHello"),
        linearCase("DataBar", BARSIZE_DATABAR_OMNI, 3, 0, 0, "0001234567890"),
        linearCase("DataBar Truncated", BARSIZE_DATABAR_TRUNCATED, 2, 0, 0, "0001234567890"),
        linearCase("DataBar Limited", BARSIZE_DATABAR_LIMITED, 1, 0, 0, "0150123456789"),
        linearCase("DataBar letter", BARSIZE_DATABAR_OMNI, 3, 0, 0, "000123456789A"),
        linearCase("DataBar Expanded", BARSIZE_DATABAR_EXPANDED, 3, 0, 0,
                   "(01)09501101530008(10)AB{1(21)123"),
        linearCase("DataBar Expanded bad", BARSIZE_DATABAR_EXPANDED, 3, 0, 0, "(01)0950110153000#"),
        twoDCase("QR numeric", BARSIZE_QRCODE, 0, {50, 4, 48}, "12345"),
        twoDCase("QR model 1", BARSIZE_QRCODE, 0, {49, 1, 51}, "HELLO WORLD 0123456789"),
        twoDCase("QR every byte", BARSIZE_QRCODE, 0, {50, 3, 49}, allBytes()),
        twoDCase("QR version 40", BARSIZE_QRCODE, 0, {50, 1, 48}, repeat("0123456789", 700)),
        twoDCase("QR model 1 large", BARSIZE_QRCODE, 0, {1, 2, 48}, repeat("9", 1000)),
        twoDCase("QR too much for H", BARSIZE_QRCODE, 0, {50, 2, 51}, repeat("abcdefghij", 300)),
        twoDCase("QR too much for model 1", BARSIZE_QRCODE, 0, {49, 2, 48}, repeat("abc", 700)),
        twoDCase("QR no data", BARSIZE_QRCODE, 0, {50, 2, 48}, ""),
        twoDCase("PDF417 ABC", BARSIZE_PDF417, 0, {0, 0, 3, 3, 48, 49, 0}, "ABC"),
        twoDCase("PDF417 truncated", BARSIZE_PDF417, 0, {0, 0, 3, 3, 48, 49, 1}, "ABC"),
        twoDCase("PDF417 by ratio", BARSIZE_PDF417, 0, {6, 0, 2, 3, 49, 1, 0}, allBytes()),
        twoDCase("PDF417 largest", BARSIZE_PDF417, 0, {30, 30, 8, 8, 48, 56, 0},
                 repeat("Text 123 ", 60)),
        twoDCase("PDF417 large", BARSIZE_PDF417, 0, {30, 30, 1, 3, 48, 5, 0},
                 repeat("Text 123 ", 60)),
        twoDCase("PDF417 fixed", BARSIZE_PDF417, 0, {10, 40, 2, 3, 49, 4, 1},
                 repeat("Text 123 ", 30)),
        twoDCase("PDF417 auto large", BARSIZE_PDF417, 0, {0, 0, 1, 2, 48, 50, 0},
                 repeat("0123456789", 150)),
        twoDCase("PDF417 does not fit", BARSIZE_PDF417, 0, {1, 3, 2, 3, 48, 48, 0},
                 repeat("x", 200)),
        twoDCase("PDF417 no data", BARSIZE_PDF417, 0, {0, 0, 2, 3, 48, 49, 0}, ""),
        twoDCase("DataBar Stacked", BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_STACKED, {3, 0},
                 "0001234567890"),
        twoDCase("DataBar Stacked Omni", BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_STACKED_OMNI,
                 {2, 0}, "0001234567890"),
        twoDCase("DataBar Stacked short", BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_STACKED, {3, 0},
                 "000123456789"),
        twoDCase("DataBar Expanded Stacked", BARSIZE_DATABAR_STACKED_2D,
                 BARSIZE_SUB_EXPANDED_STACKED, {3, 0}, "(01)09501101530008(10)AB{1(21)123"),
        twoDCase("DataBar Expanded Stacked wide", BARSIZE_DATABAR_STACKED_2D,
                 BARSIZE_SUB_EXPANDED_STACKED, {8, 640},
                 "(01)09501101530008(3103)001750(10)ABC123"),
        twoDCase("unknown 2D", 50, 0, {50, 4, 48}, "12345"),
    };
}

// One step of 64-bit FNV-1a: xor the value in, then multiply by the FNV prime. Unsigned overflow
// wraps, which keeps the result modulo 2^64 as the hash requires.
uint64_t mix(uint64_t hash, uint64_t value) { return (hash ^ value) * 1099511628211ull; }

}  // namespace

// Two answers are equal only when every reported value matches, including all ten record fields
// and the pixel digest. memcmp works here because the fields are a plain uint16_t array, which
// holds no padding between elements.
bool CallAnswer::operator==(const CallAnswer &o) const {
    return result == o.result && status == o.status && width == o.width && height == o.height &&
           std::memcmp(imageFields, o.imageFields, sizeof imageFields) == 0 &&
           pixelDigest == o.pixelDigest;
}

// Writes one line per answer for failure messages. The digest is written in hexadecimal, and
// std::hex is set last so it alters no earlier number.
std::string describe(const CallAnswer &a) {
    std::ostringstream out;
    out << "result " << a.result << " status " << a.status << " dots " << a.width << " x "
        << a.height << " image";
    for (uint16_t f : a.imageFields) out << ' ' << f;
    out << " pixels " << std::hex << a.pixelDigest;
    return out.str();
}

// The language makes initialization of a function-local static happen once and thread-safely, so
// concurrent first calls see one table. The returned reference stays valid for the program's life.
const std::vector<CallCase> &callCases() {
    static const std::vector<CallCase> cases = buildCases();
    return cases;
}

// Starts from the FNV-1a 64-bit offset basis and folds in one value, 0 or 1, per dot, row by row
// and left to right, reading only the first width dots of each row. The bits between width and
// bytesPerRow times 8 never enter the hash, so rasters that differ only in row padding digest
// alike.
uint64_t pixelDigest(const uint8_t *bytes, uint32_t width, uint32_t rows, uint32_t bytesPerRow) {
    uint64_t hash = 1469598103934665603ull;
    for (uint32_t row = 0; row < rows; ++row)
        for (uint32_t x = 0; x < width; ++x)
            hash = mix(hash, test::dotAt(bytes, bytesPerRow, x, row) ? 1u : 0u);
    return hash;
}

namespace {

// Copies ten record fields in a fixed order that the tests index by position: 0 width, 2
// bytesPerRow, 3 rowCount, 9 reserved. The pixels pointer is left out so the answer holds no
// address.
void recordImage(CallAnswer &answer, const SymbolImage &image) {
    const uint16_t fields[10] = {
        image.width,  image.height,       image.bytesPerRow,     image.rowCount,   image.scaleX,
        image.scaleY, image.extraTopRows, image.extraBottomRows, image.extraWidth, image.reserved};
    std::memcpy(answer.imageFields, fields, sizeof fields);
}

}  // namespace

// Runs the case with its own datum and its exact length.
CallAnswer runUnlocked(const CallCase &c) {
    return runUnlockedWith(c, c.data.data(), static_cast<int32_t>(c.data.size()));
}

// A linear call answers only result, so status, dots, record and digest stay at their zero
// defaults. For a 2D call the zeroed image leaves pixels null if the library sets nothing. The
// digest is taken only when the call returned 0 and handed back a raster.
CallAnswer runUnlockedWith(const CallCase &c, const char *data, int32_t length) {
    CallAnswer answer;
    if (c.kind == CallKind::Linear) {
        answer.result = getBarCodeWidth(data, length, c.symbology, c.linearArgs[0], c.linearArgs[1],
                                        c.linearArgs[2], c.linearArgs[3]);
        return answer;
    }
    SymbolImage image = {};
    answer.result = getBarCodeWidth2D(data, length, c.symbology, c.subtype, c.fields, &answer.width,
                                      &answer.height, &answer.status, &image);
    recordImage(answer, image);
    if (answer.result == 0 && image.pixels != nullptr)
        answer.pixelDigest = pixelDigest(static_cast<const uint8_t *>(image.pixels), image.width,
                                         image.rowCount, image.bytesPerRow);
    return answer;
}

// Runs the same table entry through the locked exports. Before the call, image.pixels points at a
// local handle. After a successful call, a non-null handle is the caller's block, read through
// barsizeBlockBytes and then released with barsizeBlockFree, so the digest is taken before the
// free.
CallAnswer runLocked(const CallCase &c) {
    CallAnswer answer;
    const int32_t length = static_cast<int32_t>(c.data.size());
    if (c.kind == CallKind::Linear) {
        answer.result = get1DBarCodeWidth(c.data.data(), length, c.symbology, c.linearArgs[0],
                                          c.linearArgs[1], c.linearArgs[2], c.linearArgs[3]);
        return answer;
    }
    SymbolImage image = {};
    void *handle = nullptr;
    image.pixels = &handle;
    answer.result = get2DBarCodeWidth(c.data.data(), length, c.symbology, c.subtype, c.fields,
                                      &answer.width, &answer.height, &answer.status, &image);
    recordImage(answer, image);
    if (answer.result == 0 && handle != nullptr) {
        answer.pixelDigest =
            pixelDigest(barsizeBlockBytes(handle), image.width, image.rowCount, image.bytesPerRow);
        barsizeBlockFree(handle);
    }
    return answer;
}

}  // namespace barsize::test
