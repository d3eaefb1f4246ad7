// Digest of the drawings the exports do not hand out: linear symbols (codes 0
// to 8 into the bar row, 75 to 78 into the DataBar raster) as the tool and the
// tests draw them, at every module width. A change that must not alter any
// drawing keeps it unchanged.
//
//   barsize_drawing_digest            prints the digest
//   barsize_drawing_digest EXPECTED   also fails (exit 1) unless it equals EXPECTED
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "digest_inputs.h"
#include "interface/workspaces.h"

using namespace barsize_digest;

int main(int argc, char **argv) {
    static const int32_t codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 75, 76, 77, 78};
    Random r{20261212};
    Digest d;
    for (int i = 0; i < 4000; ++i) {
        const int32_t code = codes[r.below(13)];
        const std::string data =
            code == BARSIZE_DATABAR_EXPANDED ? elementString(r) : linearData(r, code);
        const int32_t module = r.range(0, 9);
        const int32_t hri = r.range(0, 3);
        const int32_t charWidth = r.chance(30) ? r.range(0, 2) : r.range(6, 32);
        const int32_t measure = r.range(0, 2);
        const int32_t width = barsize::api::drawBarCodeWidth(
            data.data(), static_cast<int32_t>(data.size()), code, module, hri, charWidth, measure);
        d.number(i);
        d.number(width);
        ++d.calls;
        if (width < 0 || (hri == 0 && measure == 2 && code <= 8)) continue;  // nothing drawn
        ++d.answered;
        if (code <= 8) {
            const barsize::linear::LinearResult &row = barsize::api::lastLinearResult();
            d.number(row.barDots);
            const int32_t dots = row.barDots < barsize::linear::kBarRowMaxDots
                                     ? row.barDots
                                     : barsize::linear::kBarRowMaxDots;
            d.bytes(row.bars, static_cast<size_t>(dots + 7) / 8);
        } else {
            const barsize::databar::DataBarResult &s = barsize::api::lastDataBarResult();
            for (int32_t v : {s.symbolWidth, s.symbolHeight, s.rasterLines, s.bytesPerRow})
                d.number(v);
            d.bytes(s.raster, static_cast<size_t>(s.rasterLines) * s.bytesPerRow);
        }
    }
    char total[17];
    std::snprintf(total, sizeof total, "%016" PRIx64, d.value);
    std::printf("drawn      %s  (%" PRIu64 " calls, %" PRIu64 " drawn)\n", total, d.calls,
                d.answered);
    if (argc > 1 && std::strcmp(argv[1], total) != 0) {
        std::printf("digest %s differs from the expected %s\n", total, argv[1]);
        return 1;
    }
    return 0;
}
