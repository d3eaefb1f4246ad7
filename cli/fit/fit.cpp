/*
 * Searches a symbology's settings for the largest symbol whose width, as measured by the library's
 * exports, fits a printable width or a smaller target. eachSetting walks the module widths from
 * largest to smallest, plus the PDF417 column counts and the Expanded Stacked row limit, calling a
 * visitor until it accepts one. fit gives each setting to measure and keeps the first that fits,
 * or else the narrowest result. It then works out the spare width and whether DataBar Expanded
 * rearranges its rows at the chosen module width.
 */
#include "fit.h"

#include "barsize.h"
#include "common/limits.h"

namespace barsize::fit {

namespace {

bool isLinear(int symbology) {
    return (symbology >= BARSIZE_UPC_A && symbology <= BARSIZE_CODE128) ||
           (symbology >= BARSIZE_DATABAR_OMNI && symbology <= BARSIZE_DATABAR_EXPANDED);
}

bool isExpandedStacked(const Request &r) {
    return r.symbology == BARSIZE_DATABAR_STACKED_2D && r.subtype == BARSIZE_SUB_EXPANDED_STACKED;
}

// Every setting in the order of preference, until `visit` returns true.
template <typename Visit>
void eachSetting(const Request &r, int limit, Visit visit) {
    const ModuleRange range = moduleRange(r.symbology, r.subtype);
    // Only Expanded Stacked gets a row width limit, set to the fit limit capped at kPageWidthDots.
    // Every other symbology passes 0.
    const int rowLimit =
        isExpandedStacked(r) ? (limit < kPageWidthDots ? limit : kPageWidthDots) : 0;
    for (int m = range.high; m >= range.low; --m) {
        if (visit(m, 0, rowLimit)) return;
        if (r.symbology != BARSIZE_PDF417) continue;
        // For PDF417, each module width is tried first with automatic columns (c = 0 in the call
        // above) and then with explicit column counts from the most down to 1.
        for (int c = kPdf417MaxDataColumns; c >= 1; --c)
            if (visit(m, c, 0)) return;
    }
}

}  // namespace

ModuleRange moduleRange(int symbology, int subtype) {
    if (symbology >= BARSIZE_UPC_A && symbology <= BARSIZE_CODE128)
        return {kMinLinearModuleDots, kMaxLinearModuleDots};
    if (symbology >= BARSIZE_DATABAR_OMNI && symbology <= BARSIZE_DATABAR_EXPANDED)
        return {1, kMaxModuleDots};
    if (symbology == BARSIZE_QRCODE) return {1, kQrMaxModuleDots};
    if (symbology == BARSIZE_PDF417) return {1, kMaxModuleDots};
    if (symbology == BARSIZE_DATABAR_STACKED_2D &&
        (subtype == BARSIZE_SUB_STACKED || subtype == BARSIZE_SUB_STACKED_OMNI ||
         subtype == BARSIZE_SUB_EXPANDED_STACKED))
        return {1, kMaxModuleDots};
    // {0, 0} marks a symbology or subtype that fit does not take; fit checks for this through
    // `high == 0`.
    return {0, 0};
}

Measured measure(const Request &r, int moduleWidth, int columns, int rowWidthLimit) {
    if (isLinear(r.symbology)) {
        // For linear codes a negative return is the library's status, and a non-negative one is
        // the width. No height is given, so -1 is reported.
        const int32_t w = get1DBarCodeWidth(r.data, r.length, r.symbology, moduleWidth,
                                            r.fixed.hriPosition, r.fixed.hriCharWidth, 0);
        return w < 0 ? Measured{false, w, 0, 0} : Measured{true, 0, w, -1};
    }
    const Fixed &f = r.fixed;
    const auto u16 = [](int v) { return static_cast<uint16_t>(v); };
    const Pdf417Params pdf = {u16(columns),       0,
                              u16(moduleWidth),   u16(f.pdfRowHeight),
                              u16(f.pdfEcMode),   u16(f.pdfEcValue),
                              u16(f.pdfTruncated)};
    const QrParams qr = {u16(f.qrModel), u16(moduleWidth), u16(f.qrLevel)};
    const StackedParams stacked = {u16(moduleWidth), u16(rowWidthLimit)};
    // params points at one of the locals above, chosen by symbology, and is only used during the
    // call that follows.
    const void *params = r.symbology == BARSIZE_PDF417   ? static_cast<const void *>(&pdf)
                         : r.symbology == BARSIZE_QRCODE ? static_cast<const void *>(&qr)
                                                         : static_cast<const void *>(&stacked);
    int16_t width = 0, height = 0, status = 0;
    SymbolImage image = {};
    const int32_t result = get2DBarCodeWidth(r.data, r.length, r.symbology, r.subtype, params,
                                             &width, &height, &status, &image);
    // The status output is preferred when it is set; otherwise the nonzero return value is
    // reported.
    if (result != 0) return {false, status != 0 ? status : result, 0, 0};
    return {true, 0, static_cast<uint16_t>(width), static_cast<uint16_t>(height)};
}

Answer fit(const Request &r) {
    Answer a;
    if (moduleRange(r.symbology, r.subtype).high == 0) {
        // Linear codes, and any other code numbered below PDF417, get BARSIZE_E_SYMBOLOGY; the
        // rest get BARSIZE_E_2D_UNSUPPORTED.
        a.status = isLinear(r.symbology) || r.symbology < BARSIZE_PDF417
                       ? static_cast<int>(BARSIZE_E_SYMBOLOGY)
                       : static_cast<int>(BARSIZE_E_2D_UNSUPPORTED);
        return a;
    }
    // A target counts only when it is positive and narrower than the printable width. With
    // printable 576, a target of 400 gives a limit of 400, but a target of 600 gives 576.
    a.limit = r.target > 0 && r.target < r.printable ? r.target : r.printable;
    bool first = true, measured = false;
    eachSetting(r, a.limit, [&](int m, int c, int rowLimit) {
        const Measured s = measure(r, m, c, rowLimit);
        // Only the first setting's status is kept, so an answer where every setting is refused
        // reports that first refusal.
        if (first) a.status = s.status;
        first = false;
        if (!s.ok) return false;
        const bool fits = s.width <= a.limit;
        // Fits: the first is the answer. Else keep the smallest width seen
        // (the first setting reaching it).
        if (fits || !measured || s.width < a.width) {
            a.moduleWidth = m;
            a.columns = c;
            a.rowWidthLimit = rowLimit;
            a.width = s.width;
            a.height = s.height;
        }
        measured = true;
        if (fits) a.verdict = Verdict::Fits;
        return fits;
    });
    // When no setting could be measured, the answer stays Refused with the first status.
    if (!measured) return a;
    if (a.verdict != Verdict::Fits) a.verdict = Verdict::DoesNotFit;
    a.status = 0;
    // spare goes negative when even the narrowest setting is wider than the printable width.
    a.spare = r.printable - a.width;
    if ((r.symbology == BARSIZE_DATABAR_EXPANDED || isExpandedStacked(r)) && a.moduleWidth > 1) {
        const Measured one = measure(r, 1, 0, a.rowWidthLimit);
        // width / moduleWidth gives the symbol's width in modules. For example, 600 dots at module
        // 3 is 200 modules; if module 1 measures 250, the larger module produced fewer modules
        // across and so more rows.
        a.wraps = one.ok && a.width / a.moduleWidth < one.width;
    }
    return a;
}

}  // namespace barsize::fit
