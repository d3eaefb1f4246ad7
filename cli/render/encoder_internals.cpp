/*
 * Thin adapters between the tool and the encoder library's internal state. After a call through
 * the library's api draws or encodes a symbol, the last* functions copy the result it stored into
 * the tool's own structs. They read whatever the most recent call left behind, so each must follow
 * the draw or encode call for the same symbol. The remaining functions expose the linear length
 * limits, character sets and Code 128 failure details.
 */
#include "render/encoder_internals.h"

#include "interface/workspaces.h"
#include "linear/code128.h"
#include "linear/dispatch.h"
#include "linear/linear_tables.h"

namespace barsize::cli {

int32_t drawLinearCode(const std::string &data, int32_t symbology, int32_t moduleDots,
                       int32_t hriPosition, int32_t hriCharWidth, int32_t measure) {
    // Passes the string's size rather than relying on a terminator, so data holding zero bytes is
    // measured whole.
    return api::drawBarCodeWidth(data.data(), static_cast<int32_t>(data.size()), symbology,
                                 moduleDots, hriPosition, hriCharWidth, measure);
}

LengthRange linearLengths(int32_t symbology) {
    // Outside 0 to 8 the range comes back as 0 to 0.
    if (symbology < 0 || symbology > 8) return {};
    const linear::LinearLimit &limit = linear::kLinearLimits[symbology];
    return {limit.minimum, limit.maximum};
}

const char *code39Characters() { return linear::kCode39Characters; }

const char *codabarCharacters() { return linear::kCodabarCharacters; }

Code128Failure code128Failure(const std::string &data) {
    linear::Code128Values values;
    Code128Failure failure;
    // Runs only the Code 128 value pass; the position, set and escape flag are copied whatever the
    // status is.
    failure.status = static_cast<int32_t>(linear::code128Values(
        reinterpret_cast<const uint8_t *>(data.data()), static_cast<int32_t>(data.size()), values));
    failure.at = values.failedAt;
    failure.set = static_cast<int>(values.failedSet);
    failure.inEscape = values.failedInEscape;
    return failure;
}

const uint8_t *lastBarRowBits() { return api::lastLinearResult().bars; }

DataBarLinearPicture lastDataBarLinearPicture() {
    const databar::DataBarResult &r = api::lastDataBarResult();
    return {r.raster, r.symbolWidth, r.rasterLines, r.bytesPerRow, r.symbolHeight};
}

QrFacts lastQrFacts() {
    static const char *const kModeNames[] = {"numeric", "alphanumeric", "byte", "kanji"};
    const qrcode::QrResult &s = api::lastQrResult();
    QrFacts facts;
    facts.version = s.version;
    for (int i = 0; i < s.segmentCount; ++i) {
        const qrcode::QrSegment &seg = s.segments[i];
        // A kanji segment's length counts bytes, two per character, so 10 bytes report 5
        // characters; other modes report the same count twice.
        facts.segments.push_back({kModeNames[seg.mode],
                                  seg.mode == qrcode::Kanji ? seg.length / 2 : seg.length,
                                  seg.length});
    }
    return facts;
}

Pdf417Facts lastPdf417Facts() {
    const pdf417::Pdf417Result &s = api::lastPdf417Result();
    // Values go in Pdf417Facts declaration order, so reordering either side swaps fields silently.
    return {s.rows,         s.dataColumns, s.level,        s.symbolType, s.dataCodewords,
            s.padCodewords, s.ecCodewords, s.widthModules, s.moduleDots, s.rowHeightDots};
}

}  // namespace barsize::cli
