// Fit to the paper for the preview page: the same search as `barsize fit`
// (cli/fit), so the page's "largest that fits" is the tool's answer.
#include <cstdint>

#include "barsize.h"
#include "fit.h"

extern "C" {

// The answer (wasm32: ten 32-bit fields).
struct PageFit {
    int32_t verdict;  // 0 fits, 1 does not fit at any setting, 2 refused
    int32_t status;   // refused: the library's status
    int32_t limit;    // the width the symbol had to keep within
    int32_t moduleWidth, columns, rowWidthLimit;
    int32_t width, height;  // height -1 for linear codes
    int32_t spare;          // printable width less the width
    int32_t wraps;          // 1: DataBar Expanded wraps into more rows than at module 1
};

// fixed: the eight settings fit keeps, in the order of barsize::fit::Fixed
// (hriPosition, hriCharWidth, qrModel, qrLevel, pdfRowHeight, pdfEcMode,
// pdfEcValue, pdfTruncated). Returns the verdict, or BARSIZE_E_NULL_POINTER.
int32_t pageFit(const char *data, int32_t length, int32_t symbology, int32_t subtype,
                int32_t printable, int32_t target, const int32_t *fixed, PageFit *out) {
    if (out == nullptr || fixed == nullptr || (data == nullptr && length > 0) || length < 0)
        return BARSIZE_E_NULL_POINTER;
    barsize::fit::Request r;
    r.symbology = symbology;
    r.subtype = subtype;
    r.data = data;
    r.length = length;
    r.printable = printable;
    r.target = target;
    r.fixed = {fixed[0], fixed[1], fixed[2], fixed[3], fixed[4], fixed[5], fixed[6], fixed[7]};
    const barsize::fit::Answer a = barsize::fit::fit(r);
    const int32_t verdict = a.verdict == barsize::fit::Verdict::Fits         ? 0
                            : a.verdict == barsize::fit::Verdict::DoesNotFit ? 1
                                                                             : 2;
    *out = PageFit{verdict,         a.status, a.limit,  a.moduleWidth, a.columns,
                   a.rowWidthLimit, a.width,  a.height, a.spare,       a.wraps ? 1 : 0};
    return verdict;
}

}  // extern "C"
