// What the preview page needs beside the nine exports, taken from the
// command-line tool's own code so that the page and `barsize render` agree:
// plain text (or a GS1 element string) to Code 128 data, and a linear symbol
// drawn as the printer prints it, HRI text and long guard bars included.
#include <cstdint>
#include <string>

#include "barsize.h"
#include "render/hri_font.h"
#include "render/symbol_drawing.h"
#include "text/code128_text.h"

namespace {

std::string bytesOf(const char *data, int32_t length) {
    return data == nullptr ? std::string() : std::string(data, static_cast<size_t>(length));
}

}  // namespace

extern "C" {

// Code 128 data for text (wasm32: three 32-bit fields).
struct PageCode128 {
    int32_t values;     // code values with start and check; 0 if refused
    int32_t length;     // bytes at `bytes`
    const char *bytes;  // the raw data, or the reason it cannot be made
};

// Plain text (gs1 = 0, as `barsize width code128 --text`) or a GS1 element
// string (gs1 = 1, as `--gs1`) to raw Code 128 data, valid until the next
// call. Returns the data's length, or -1 with the reason in `bytes`.
int32_t pageCode128FromText(const char *text, int32_t length, int32_t gs1, PageCode128 *out) {
    static barsize::code128text::Encoded encoded;
    if (out == nullptr || (text == nullptr && length > 0) || length < 0)
        return BARSIZE_E_NULL_POINTER;
    encoded = barsize::code128text::encodeText(bytesOf(text, length), gs1 != 0);
    const bool ok = encoded.error.empty();
    const std::string &bytes = ok ? encoded.data : encoded.error;
    *out = PageCode128{ok ? encoded.values : 0, static_cast<int32_t>(bytes.size()), bytes.data()};
    return ok ? out->length : -1;
}

// A linear symbol as the printer prints it (wasm32: six 32-bit fields).
struct PagePicture {
    int32_t width;          // the library's width in dots (the bars, measure 1)
    int32_t height;         // dots tall as drawn (DataBar: the symbol's own height)
    int32_t pictureWidth;   // pixels across `dark`: the wider of bars and HRI text
    int32_t pictureHeight;  // rows of `dark`
    int32_t moduleDots;     // dots per module, for quiet zones
    const uint8_t *dark;    // one byte per dot, row major, 1 = dark
};

// Draws codes 0 to 8 (bars `barHeight` dots tall, HRI text at hriPosition
// 0 to 3 in the library's hriCharWidth 0, 1, 2 or 6 to 32 dots) and 75 to 78
// (their own height, no HRI) exactly as `barsize render --hri` does; the
// picture is valid until the next call. Returns the width in dots, or the
// library's negative status.
int32_t pagePrintedLinear(const char *data, int32_t length, int32_t symbology, int32_t moduleWidth,
                          int32_t barHeight, int32_t hriPosition, int32_t hriCharWidth,
                          PagePicture *out) {
    static barsize::cli::DrawnSymbol drawn;
    if (out == nullptr || (data == nullptr && length > 0) || length < 0)
        return BARSIZE_E_NULL_POINTER;
    *out = PagePicture{};
    // The library's HRI character widths 0, 1, 2 in dots, as the tool reads --hri-char.
    const int charDots = barsize::hri::charDotsFor(hriCharWidth);
    drawn = barsize::cli::drawPrintedLinear(symbology, bytesOf(data, length), moduleWidth,
                                            barHeight, hriPosition, charDots);
    if (drawn.status != 0) return drawn.status;
    *out = PagePicture{static_cast<int32_t>(drawn.width),
                       static_cast<int32_t>(drawn.height),
                       drawn.picture.width,
                       drawn.picture.height,
                       drawn.moduleDots,
                       drawn.picture.dark.data()};
    return out->width;
}

}  // extern "C"
