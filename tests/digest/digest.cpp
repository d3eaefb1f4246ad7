// One digest of thousands of seeded calls through the nine exports: every
// answer, status, output field and raster byte. A refactor that must not
// change any output keeps this digest unchanged; the per-family digests show
// which family moved when it does change.
//
//   barsize_digest            prints the digests
//   barsize_digest EXPECTED   also fails (exit 1) unless the total equals EXPECTED
//
// Only the public header is used, so the program measures the library from
// outside and runs unchanged across internal rewrites.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "barsize.h"
#include "digest_inputs.h"

namespace {

using namespace barsize_digest;

// Each call is hashed into its family's digest and into all, so the per-family calls and answered
// counts always add up within the total. Neither counter is folded into value.
struct Families {
    Digest linear, pdf417, qr, databar, shortcuts, all;
};

void linearCalls(Random &r, Families &f, int count) {
    // Indices 0 to 12 name the thirteen linear and DataBar symbologies. The last six entries can
    // be drawn only in the 5% branch, which picks an index from 0 to 18.
    static const int32_t codes[] = {BARSIZE_UPC_A,
                                    BARSIZE_UPC_E,
                                    BARSIZE_EAN13,
                                    BARSIZE_EAN8,
                                    BARSIZE_CODE39,
                                    BARSIZE_ITF,
                                    BARSIZE_CODABAR,
                                    BARSIZE_CODE93,
                                    BARSIZE_CODE128,
                                    BARSIZE_DATABAR_OMNI,
                                    BARSIZE_DATABAR_TRUNCATED,
                                    BARSIZE_DATABAR_LIMITED,
                                    BARSIZE_DATABAR_EXPANDED,
                                    9,
                                    BARSIZE_PDF417,
                                    -1,
                                    74,
                                    79,
                                    256 + BARSIZE_EAN13};
    for (int i = 0; i < count; ++i) {
        const int32_t code = codes[r.below(r.chance(95) ? 13 : 19)];
        const std::string data =
            code == BARSIZE_DATABAR_EXPANDED ? elementString(r) : linearData(r, code);
        int32_t length = static_cast<int32_t>(data.size());
        // In 3% of calls the length moves by -65536, 0 or +65536 while the data stays as built.
        // For example, 12 bytes can be passed as -65524 or 65548.
        if (r.chance(3)) length += 65536 * r.range(-1, 1);
        // Each parameter mostly stays in its usual range. In 5 to 10% of calls it comes from a
        // range one or more steps wider on each side, so values just past the usual ones also
        // reach the exports.
        const int32_t module = r.chance(90) ? r.range(2, 6) : r.range(-1, 8);
        const int32_t hri = r.chance(90) ? r.range(0, 3) : r.range(-2, 5);
        const int32_t charWidth =
            r.chance(90) ? (r.chance(30) ? r.range(0, 2) : r.range(6, 32)) : r.range(-1, 40);
        const int32_t measure = r.chance(95) ? r.range(0, 2) : r.range(-1, 3);
        // One call in a hundred passes a null pointer while still giving the data's length.
        const char *p = r.chance(1) ? nullptr : data.data();
        // Both exports get identical arguments, and both answers go into the digest side by side.
        // A change to either export alone still moves the digest.
        const int32_t a = getBarCodeWidth(p, length, code, module, hri, charWidth, measure);
        const int32_t b = get1DBarCodeWidth(p, length, code, module, hri, charWidth, measure);
        for (Digest *d : {&f.linear, &f.all}) {
            d->number(i);
            d->number(a);
            d->number(b);
            d->calls += 2;
            // An answer of 0 or more counts as answered; a negative one does not. Each iteration
            // counts as two calls.
            d->answered += (a >= 0) + (b >= 0);
        }
    }
}

// Hashes the three out-parameters widened to 64 bits, then the ten image fields as raw 16-bit
// values. Then it hashes whether a raster was given and, if so, bytesPerRow * rowCount of its
// bytes.
void hashTwoD(Digest &d, int32_t result, int16_t width, int16_t height, int16_t status,
              const SymbolImage &image, const uint8_t *pixels) {
    d.number(result);
    d.number(width);
    d.number(height);
    d.number(status);
    const uint16_t fields[] = {
        image.width,  image.height,       image.bytesPerRow,     image.rowCount,   image.scaleX,
        image.scaleY, image.extraTopRows, image.extraBottomRows, image.extraWidth, image.reserved};
    d.bytes(fields, sizeof fields);
    d.number(pixels != nullptr);
    // The size_t cast keeps the product of two 16-bit fields out of int arithmetic, where 65535 *
    // 65535 would pass INT_MAX.
    if (pixels != nullptr) d.bytes(pixels, static_cast<size_t>(image.bytesPerRow) * image.rowCount);
}

// One 2D call through both exports: the raster of the unlocked call as the
// library keeps it, the locked call's copy in a caller-owned block.
void twoDCall(Random &r, Digest &family, Digest &all, int index, const std::string &data,
              int32_t symbology, int32_t subtype, const void *params) {
    int32_t length = static_cast<int32_t>(data.size());
    // In 2% of calls the length carries an extra 65536 while the data stays the same.
    if (r.chance(2)) length += 65536;
    int16_t width = 0, height = 0, status = 0;
    // image starts zeroed, so any field the call does not write is hashed as 0.
    SymbolImage image = {};
    const int32_t a = getBarCodeWidth2D(data.data(), length, symbology, subtype, params, &width,
                                        &height, &status, &image);
    for (Digest *d : {&family, &all}) {
        d->number(index);
        // The pixels are read only when the call returned 0; on any other result, only the fields
        // are hashed.
        hashTwoD(*d, a, width, height, status, image,
                 a == 0 ? static_cast<const uint8_t *>(image.pixels) : nullptr);
        // The caller counts this first call, and only this call adds to answered.
        d->answered += a == 0;
    }
    // The chance is drawn on every call, so whether the locked call follows or not, the stream
    // moves by the same amount up to here. One call in four also goes through the locked export
    // with the same arguments.
    if (!r.chance(25)) return;
    void *handle = nullptr;
    int16_t width2 = 0, height2 = 0, status2 = 0;
    SymbolImage image2 = {};
    // pixels points at handle, which is read after the call. A non-null handle is a block:
    // barsizeBlockBytes gives its bytes, barsizeBlockSize its size and barsizeBlockFree releases
    // it.
    image2.pixels = &handle;
    const int32_t b = get2DBarCodeWidth(data.data(), length, symbology, subtype, params, &width2,
                                        &height2, &status2, &image2);
    for (Digest *d : {&family, &all}) {
        d->number(b);
        d->number(handle != nullptr);
        hashTwoD(*d, b, width2, height2, status2, image2,
                 b == 0 && handle != nullptr ? barsizeBlockBytes(handle) : nullptr);
        if (handle != nullptr) d->number(static_cast<int64_t>(barsizeBlockSize(handle)));
        d->calls += 2;
    }
    // The block is freed only after both digests have read it.
    if (handle != nullptr) barsizeBlockFree(handle);
}

// Usual values are drawn uniformly by position, so a value listed twice comes up twice as often.
// The other 15% take any value from low to high, both included.
uint16_t pick(Random &r, std::initializer_list<uint16_t> usual, uint16_t low, uint16_t high) {
    if (r.chance(85)) return *(usual.begin() + r.below(static_cast<uint32_t>(usual.size())));
    return static_cast<uint16_t>(r.range(low, high));
}

void pdf417Calls(Random &r, Families &f, int count) {
    for (int i = 0; i < count; ++i) {
        // Data runs up to 1,200 bytes in 10% of calls and up to 120 otherwise.
        const std::string data = twoDData(r, r.chance(10) ? 1200 : 120);
        Pdf417Params p;
        // 0 is listed twice for columns and rows, so it takes 2/9 and 2/7 of the 85% share.
        p.columns = pick(r, {0, 0, 1, 2, 3, 5, 8, 12, 30}, 0, 40);
        p.rows = pick(r, {0, 0, 3, 4, 10, 30, 90}, 0, 100);
        p.moduleWidth = pick(r, {1, 2, 3, 4, 8}, 0, 12);
        p.rowHeight = pick(r, {2, 3, 4, 8}, 0, 12);
        p.ecMode = pick(r, {0, 1, 48, 49}, 0, 60);
        p.ecValue = pick(r, {0, 1, 2, 4, 8, 49, 50, 56}, 0, 60);
        p.options = pick(r, {0, 1}, 0, 3);
        // The subtype is drawn after every field, and twoDCall draws from the same stream.
        // Reordering any of these draws changes the inputs of every later call.
        twoDCall(r, f.pdf417, f.all, i, data, BARSIZE_PDF417, r.range(0, 2), &p);
        f.pdf417.calls++;
        f.all.calls++;
    }
}

void qrCalls(Random &r, Families &f, int count) {
    for (int i = 0; i < count; ++i) {
        // The second chance is drawn only when the first fails. That gives about 8% of calls up to
        // 3,000 bytes, about 27.6% (30% of the other 92%) up to 300, and the rest up to 40.
        const std::string data = twoDData(r, r.chance(8) ? 3000 : r.chance(30) ? 300 : 40);
        QrParams p;
        p.model = pick(r, {1, 2, 49, 50}, 0, 60);
        p.moduleSize = pick(r, {1, 2, 3, 4, 6, 8, 16}, 0, 20);
        p.ecLevel = pick(r, {0, 1, 2, 3, 48, 49, 50, 51}, 0, 60);
        twoDCall(r, f.qr, f.all, i, data, BARSIZE_QRCODE, 0, &p);
        f.qr.calls++;
        f.all.calls++;
    }
}

void databarCalls(Random &r, Families &f, int count) {
    static const int32_t subtypes[] = {BARSIZE_SUB_STACKED, BARSIZE_SUB_STACKED_OMNI,
                                       BARSIZE_SUB_EXPANDED_STACKED, 0, 74};
    for (int i = 0; i < count; ++i) {
        // 95% of calls use one of the first three subtypes; the rest may also draw 0 or 74.
        const int32_t sub = subtypes[r.below(r.chance(95) ? 3 : 5)];
        std::string data;
        // Expanded stacked always gets an element string. The other subtypes get digits in 85% of
        // calls: 13 of them, or 13 to 16 in a fifth of those calls. The remaining 15% get an
        // element string.
        if (sub == BARSIZE_SUB_EXPANDED_STACKED) data = elementString(r);
        else
            data = r.chance(85) ? fromSet(r, kDigits, 13 + (r.chance(20) ? r.below(4) : 0))
                                : elementString(r);
        StackedParams p;
        p.moduleWidth = pick(r, {1, 2, 3, 4, 8}, 0, 10);
        p.rowWidthLimit = pick(r, {0, 0, 100, 141, 200, 300, 640, 1000}, 0, 1200);
        twoDCall(r, f.databar, f.all, i, data, BARSIZE_DATABAR_STACKED_2D, sub, &p);
        f.databar.calls++;
        f.all.calls++;
    }
}

void shortcutCalls(Random &r, Families &f, int count) {
    for (int i = 0; i < count; ++i) {
        int32_t v[8];
        // Values 0 and 1 take the PDF417 width and height, 2 the QR width, and 3 and 4 the GS1
        // width and height. PDF417 and GS1 therefore each get two fifths of the calls.
        const uint32_t which = r.below(5);
        if (which < 2) {
            const std::string data = twoDData(r, 200);
            const int32_t columns = r.range(0, 10), rows = r.range(0, 20), module = r.range(1, 4),
                          rowHeight = r.range(2, 5), ecMode = r.range(0, 1),
                          ecValue = r.range(0, 8), options = r.range(0, 1);
            const int32_t n = static_cast<int32_t>(data.size());
            v[0] = getPDF417Width(data.data(), n, columns, rows, module, rowHeight, ecMode, ecValue,
                                  options);
            v[1] = getPDF417Height(data.data(), n, columns, rows, module, rowHeight, ecMode,
                                   ecValue, options);
        } else if (which == 2) {
            const std::string data = twoDData(r, 400);
            v[0] = getQRCodeWidth(data.data(), static_cast<int32_t>(data.size()), r.range(0, 50),
                                  r.range(0, 18), r.range(0, 52));
            // Setting v[1] to 0 makes every branch hash the same two numbers.
            v[1] = 0;
        } else {
            static const int32_t usual[] = {BARSIZE_SUB_STACKED, BARSIZE_SUB_STACKED_OMNI,
                                            BARSIZE_SUB_EXPANDED_STACKED};
            // 90% of calls use one of the usual subtypes; the rest use any code from 70 to 77.
            const int32_t subtype = r.chance(90) ? usual[r.below(3)] : r.range(70, 77);
            const std::string data = subtype == BARSIZE_SUB_EXPANDED_STACKED
                                         ? elementString(r)
                                         : fromSet(r, kDigits, 13);
            const int32_t n = static_cast<int32_t>(data.size());
            const int32_t module = r.range(0, 9), limit = r.range(0, 700);
            v[0] = getGS1Width(data.data(), n, subtype, module, limit);
            v[1] = getGS1Height(data.data(), n, subtype, module, limit);
        }
        for (Digest *d : {&f.shortcuts, &f.all}) {
            d->number(i);
            d->number(v[0]);
            d->number(v[1]);
            d->calls += 2;
            d->answered += (v[0] >= 0) + (v[1] >= 0);
        }
    }
}

// Null pointers and unknown codes through every export.
void boundaryCalls(Families &f) {
    // These calls use fixed arguments and draw nothing from the stream, so they change no family's
    // random inputs.
    const char data[] = "12345678901";
    const QrParams qr = {2, 3, 1};
    int16_t w = 0, h = 0, s = 0;
    SymbolImage image = {};
    // Elements of a braced list are evaluated left to right, so each s that follows a call reads
    // the status that call just wrote.
    const int32_t answers[] = {
        getBarCodeWidth(nullptr, 11, BARSIZE_UPC_A, 2, 0, 0, 0),
        getBarCodeWidth(nullptr, 0, BARSIZE_CODE39, 2, 0, 0, 0),
        get1DBarCodeWidth(data, 11, BARSIZE_UPC_A, 2, 0, 0, 0),
        getBarCodeWidth2D(data, 11, BARSIZE_QRCODE, 0, nullptr, &w, &h, &s, &image),
        s,
        getBarCodeWidth2D(data, 11, BARSIZE_QRCODE, 0, &qr, &w, &h, nullptr, &image),
        getBarCodeWidth2D(data, 11, 50, 0, &qr, &w, &h, &s, &image),
        s,
        get2DBarCodeWidth(data, 11, BARSIZE_QRCODE, 0, &qr, &w, &h, &s, nullptr),
        s,
        getQRCodeWidth(nullptr, 3, 2, 3, 1),
        getPDF417Width(nullptr, 0, 0, 0, 2, 3, 0, 1, 0),
        getGS1Width(data, 11, 75, 3, 0),
        getGS1Height(nullptr, 0, BARSIZE_SUB_STACKED, 3, 0),
    };
    for (Digest *d : {&f.shortcuts, &f.all}) {
        // The answers are hashed as the raw bytes of the int32 array, not widened through
        // number().
        d->bytes(answers, sizeof answers);
        d->calls += 10;
    }
}

// Code 128 with long runs: set C values many bytes in a row, text runs in
// sets A and B, broken by every escape, by bytes the set refuses and by
// bytes above 127, and lengths up to and past the 255-byte limit.
void code128Calls(Random &r, Families &f, int count) {
    static const char *const escapes[] = {"{A", "{B", "{C", "{1", "{2", "{3",
                                          "{4", "{S", "{{", "{",  "{x", "{\x80"};
    for (int i = 0; i < count; ++i) {
        // Each string opens with one of the first three escapes; the other nine appear only as
        // parts.
        std::string s = escapes[r.below(3)];
        const uint32_t parts = r.below(10);
        for (uint32_t k = 0; k < parts; ++k) {
            // Kinds 0 to 2 (three chances in eight) add bytes below 100, up to 249 or 39 of them.
            // Kind 3 adds text; 4 adds bytes below 96; 5 adds any of the twelve escapes; 6 adds
            // one byte from 100 to 127; 7 adds one byte above 127.
            const uint32_t kind = r.below(8);
            if (kind <= 2) s += anyBytes(r, r.below(r.chance(30) ? 250 : 40), 100);
            else if (kind == 3) s += fromSet(r, kText, r.below(40));
            else if (kind == 4) s += anyBytes(r, r.below(30), 96);
            else if (kind == 5) s += escapes[r.below(12)];
            else if (kind == 6) s += static_cast<char>(100 + r.below(28));
            else s += static_cast<char>(128 + r.below(128));
        }
        // Strings over 300 bytes are cut to exactly 255 or to 256 to 295. Strings of 256 to 300
        // stay as built. For example, an opening plus nine 249-byte parts gives 2,243 bytes, which
        // half the time becomes 255.
        if (s.size() > 300) s.resize(r.chance(50) ? 255 : 256 + r.below(40));
        const int32_t length = static_cast<int32_t>(s.size());
        const int32_t module = r.range(1, 6);
        const int32_t hri = r.range(0, 3);
        const int32_t charWidth = r.chance(30) ? r.range(0, 2) : r.range(6, 32);
        const int32_t measure = r.range(0, 2);
        const int32_t a =
            getBarCodeWidth(s.data(), length, BARSIZE_CODE128, module, hri, charWidth, measure);
        for (Digest *d : {&f.linear, &f.all}) {
            d->number(i);
            d->number(a);
            d->calls += 1;
            d->answered += a >= 0;
        }
    }
}

}  // namespace

int main(int argc, char **argv) {
    // The seed fixes the whole input stream, and the families draw from it in this order. Changing
    // a count or the order changes the inputs of every family that follows.
    Random r{20260601};
    Families f;
    linearCalls(r, f, 3000);
    pdf417Calls(r, f, 1200);
    qrCalls(r, f, 1200);
    databarCalls(r, f, 1200);
    shortcutCalls(r, f, 800);
    boundaryCalls(f);
    // The Code 128 runs draw from their own stream, so they can be changed without moving any
    // input of the families above.
    Random runs{20261212};
    code128Calls(runs, f, 3000);
    const struct {
        const char *name;
        const Digest &digest;
    } lines[] = {{"linear", f.linear},   {"pdf417", f.pdf417},       {"qrcode", f.qr},
                 {"databar", f.databar}, {"shortcuts", f.shortcuts}, {"total", f.all}};
    // Each line shows a digest as 16 zero-padded hex digits, followed by its call and answered
    // counts.
    for (const auto &line : lines)
        std::printf("%-10s %016" PRIx64 "  (%" PRIu64 " calls, %" PRIu64 " answered)\n", line.name,
                    line.digest.value, line.digest.calls, line.digest.answered);
    if (argc > 1) {
        // Holds 16 hex digits and the terminating null.
        char total[17];
        std::snprintf(total, sizeof total, "%016" PRIx64, f.all.value);
        // The comparison is an exact string match, so EXPECTED must be written as printed: 16
        // lowercase hex digits.
        if (std::strcmp(argv[1], total) != 0) {
            std::printf("digest %s differs from the expected %s\n", total, argv[1]);
            return 1;
        }
    }
    return 0;
}
