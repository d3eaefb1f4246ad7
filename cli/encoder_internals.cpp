/*
 * Turns the state left behind by the most recent encode in each encoder module into plain structs
 * for the command layer. Each function only reads that module-level state, so its answer describes
 * whatever encode of that kind ran last. A caller must therefore draw or measure first and read
 * the facts at once, before any other encode of the same kind replaces the state.
 */
#include "encoder_internals.h"

#include "databar/passes.h"
#include "linear/bar_row.h"
#include "pdf417/pdf417.h"
#include "qrcode/qr_state.h"

namespace barsize::cli {

const uint8_t *lastBarRowBits() { return linear::barRow.bits; }

DataBarLinearPicture lastDataBarLinearPicture() {
    const databar::DataBarRequest &r = databar::lastDataBarRequest();
    return {databar::dataBarRaster(), r.symbolWidth, r.rasterLines, r.bytesPerRow, r.symbolHeight};
}

QrFacts lastQrFacts() {
    static const char *const kModeNames[] = {"numeric", "alphanumeric", "byte", "kanji"};
    const qrcode::QrState &s = qrcode::qrState;
    QrFacts facts;
    // versionIndex counts from zero, so an index of 0 is reported as version 1.
    facts.version = s.versionIndex + 1;
    for (int i = 0; i < s.segmentCount; ++i) {
        const qrcode::QrSegment &seg = s.segmentList[i];
        // Kanji segment lengths are counted in bytes at two per character, so 6 bytes are reported
        // as 3 characters and 6 bytes. Every other mode reports its length as both the character
        // count and the byte count.
        facts.segments.push_back({kModeNames[seg.mode],
                                  seg.mode == qrcode::Kanji ? seg.length / 2 : seg.length, seg.length});
    }
    return facts;
}

Pdf417Facts lastPdf417Facts() {
    const pdf417::Pdf417Summary &s = pdf417::lastPdf417Summary();
    return {s.rows, s.dataColumns, s.level, s.symbolType, s.dataCodewords, s.padCodewords,
            s.ecCodewords, s.widthModules, s.moduleWidth, s.rowHeightDots};
}

}  // namespace barsize::cli
