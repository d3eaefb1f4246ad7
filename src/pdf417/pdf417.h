// PDF417 encoder entry (symbology 48) and its workspace.
#pragma once

#include <cstdint>

#include "barsize.h"
#include "common/encoder.h"
#include "common/status.h"
#include "pdf417/raster_page.h"
#include "pdf417/records.h"
#include "pdf417/row_raster.h"

namespace barsize::pdf417 {

// The largest length accepted (low 16 bits of the caller's length).
constexpr uint32_t kMaxDataLength = 65532;
// The copy of the data: any low-16-bit length fits.
constexpr uint32_t kInputStoreBytes = 65536;
static_assert(kInputStoreBytes >= kMaxDataLength, "the input store holds the longest data");

// What a successful encodePdf417 built, for tools that describe it.
struct Pdf417Result {
    uint16_t rows;
    uint16_t dataColumns;
    uint16_t level;
    uint16_t symbolType;     // 0 standard, 1 truncated
    uint16_t dataCodewords;  // compaction's codewords, the length descriptor included
    uint16_t padCodewords;
    uint16_t ecCodewords;
    uint16_t widthModules;
    uint16_t moduleDots;    // dots per module
    uint16_t rowHeightDots;  // raster lines per row
};

// Everything one PDF417 encoding works in, handed to every stage. The
// matrix (layout.matrix) holds the codewords row by row with the row
// indicators; page.lineStore the raster.
struct Pdf417Workspace {
    uint8_t inputStore[kInputStoreBytes];
    Pdf417Settings settings;
    CodewordList codewords;
    Pdf417Layout layout;
    EcRegisters ecRegisters;
    RasterPage page;
    Pdf417Result result;  // the result record, set on success
};

// Encodes a PDF417 symbol: normalise, fix the capacity, compact, lay out
// with error correction, draw. Ok with `out` and ws.result set, or a
// Pdf417 status.
Status encodePdf417(const Pdf417Params &params, ByteSpan data, Pdf417Workspace &ws,
                    SymbolResult &out);

}  // namespace barsize::pdf417
