/*
 * Works out the human-readable text a printer shows above or below a linear symbol, and where each
 * character sits. hriLayout picks, per symbology, the cell count, the modules skipped at each end
 * and the long guard ranges. It builds the text by adding a GS1 check digit, reducing UPC-A to
 * UPC-E's six digits, reading raw Code 128 escapes or spelling out Code 93 controls, and then pads
 * the text to the cell count. hriLefts turns a layout into dot positions for a module width and
 * bar width. glyphBoxes then narrows the glyphs so neighbours do not overlap, so callers use the
 * three in that order.
 */
#include "render/hri_text.h"

#include <algorithm>

#include "barsize.h"
#include "text/validation.h"

namespace barsize::cli {

namespace {

// Right-aligned in `cells`, so the text ends where the library measures it.
std::string fit(const std::string &text, int cells) {
    // Longer text is cut to its first `cells` characters. Shorter text gets leading blanks, so 12
    // UPC-A digits in 13 cells leave the first cell empty.
    if (static_cast<int>(text.size()) >= cells) return text.substr(0, static_cast<size_t>(cells));
    return std::string(static_cast<size_t>(cells) - text.size(), ' ') + text;
}

std::string withCheckDigit(const std::string &digits, size_t full) {
    // The check digit is added only when exactly one digit is missing. For example, 11 UPC-A
    // digits get a twelfth, while 12 digits or any other count pass through unchanged.
    return digits.size() + 1 == full ? digits + gs1CheckDigit(digits) : digits;
}

// The six digits a UPC-E symbol holds for an 11- or 12-digit UPC-A number
// (number system and check digit are in its parity pattern), or "".
std::string upcESix(const std::string &upcA) {
    // Digit 0 is the number system, m holds digits 1 to 5 and p holds digits 6 to 10. Fewer than
    // 11 digits cannot be split this way.
    if (upcA.size() < 11) return "";
    const std::string m = upcA.substr(1, 5), p = upcA.substr(6, 5);
    // Each branch is one zero-suppression form. For example, 01200000345 gives m 12000 and p
    // 00345, so the first branch returns 12 + 345 + 0 = 123450. Data that fits no form gives "".
    if (m.compare(2, 3, "000") == 0 || m.compare(2, 3, "100") == 0 || m.compare(2, 3, "200") == 0) {
        if (p.compare(0, 2, "00") == 0) return m.substr(0, 2) + p.substr(2, 3) + m[2];
    } else if (m.compare(3, 2, "00") == 0) {
        if (p.compare(0, 3, "000") == 0) return m.substr(0, 3) + p.substr(3, 2) + "3";
    } else if (m[4] == '0') {
        if (p.compare(0, 4, "0000") == 0) return m.substr(0, 4) + p[4] + "4";
    } else if (p.compare(0, 4, "0000") == 0 && p[4] >= '5') {
        return m + p[4];
    }
    return "";
}

// The characters the printer shows for raw Code 128 data: set C pairs as
// two digits, other characters as themselves; escapes show nothing but '{{'.
std::string code128Text(const std::string &data) {
    // Bytes 0 and 1 are the start selector, such as "{B", and its letter is the first set.
    if (data.size() < 2) return "";
    char set = data[1], inEffect = set;
    std::string out;
    for (size_t i = 2; i < data.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (c == '{' && i + 1 < data.size()) {
            const char e = data[++i];
            if (e >= 'A' && e <= 'C') set = inEffect = e;
            else if (e == 'S') {
                // A shift swaps A and B for the next character only, so inEffect is not reset
                // here.
                inEffect = inEffect == 'A' ? 'B' : 'A';
                continue;
            } else if (e == '{') out.push_back('{');
            // Any other escape, such as "{1", prints nothing and ends a pending shift.
            inEffect = set;
            continue;
        }
        if (inEffect == 'C') {
            // Set C bytes hold 0 to 99 and show as two digits, so byte 7 shows "07".
            out.push_back(static_cast<char>('0' + c / 10 % 10));
            out.push_back(static_cast<char>('0' + c % 10));
        } else {
            // Control characters, which only set A holds, show as a blank cell.
            out.push_back(c >= 32 && c < 127 ? static_cast<char>(c) : ' ');
        }
        inEffect = set;
    }
    return out;
}

// Code 93 shows a control character as two cells.
std::string code93Text(const std::string &data) {
    std::string out = "*";
    for (unsigned char c : data) {
        if (c < 32 || c == 127) {
            out.push_back('^');
            // A control byte becomes '^' followed by the byte plus 64, so 0x0D shows "^M" and DEL
            // shows "^?".
            out.push_back(static_cast<char>(c == 127 ? '?' : c + 64));
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out + "*";
}

}  // namespace

HriLayout hriLayout(int symbology, const std::string &data) {
    HriLayout l;
    switch (symbology) {
        case BARSIZE_UPC_A:
            // The 12 digits are spread over 13 cells between 3 skipped modules at each end, so the
            // first cell stays blank.
            l = {13, 3, 3, withCheckDigit(data, 12), {{0, 10}, {45, 50}, {85, 95}}};
            break;
        case BARSIZE_UPC_E:
            // The 6 cells carry only the six encoded digits. A number that cannot be suppressed
            // leaves all six cells blank.
            l = {6, 3, 6, upcESix(withCheckDigit(data, 12)), {{0, 3}, {45, 51}}};
            break;
        case BARSIZE_EAN13:
            l = {14, 3, 6, withCheckDigit(data, 13), {{0, 3}, {45, 50}, {92, 95}}};
            break;
        case BARSIZE_EAN8:
            l = {14, 3, 6, withCheckDigit(data, 8), {{0, 3}, {31, 36}, {64, 67}}};
            break;
        case BARSIZE_CODE39:
            l = {static_cast<int>(data.size()) + 2, 0, 0, "*" + data + "*", {}};
            break;
        case BARSIZE_ITF: l = {static_cast<int>(data.size()), 4, 4, data, {}}; break;
        case BARSIZE_CODABAR: l = {static_cast<int>(data.size()), 0, 0, data, {}}; break;
        case BARSIZE_CODE93: {
            const std::string text = code93Text(data);
            l = {static_cast<int>(text.size()), 0, 0, text, {}};
            break;
        }
        case BARSIZE_CODE128: {
            const std::string text = code128Text(data);
            l = {static_cast<int>(text.size()), 11, 13, text, {}};
            break;
        }
        // Other symbologies keep cells 0 and empty text, so hriLefts returns no positions for
        // them.
        default: return l;
    }
    l.text = fit(l.text, l.cells);
    return l;
}

GlyphBoxes glyphBoxes(const std::vector<int> &cellLefts, int charWidthDots) {
    GlyphBoxes boxes;
    boxes.width = charWidthDots;
    for (size_t k = 1; k < cellLefts.size(); ++k)
        boxes.width = std::min(boxes.width, cellLefts[k] - cellLefts[k - 1]);
    boxes.width = std::max(boxes.width, 1);
    // Each left edge moves right by the amount taken off, so the box still ends where the
    // full-width character would. For example, 12-dot characters at pitch 8 get 8-dot boxes
    // starting 4 dots later.
    for (int left : cellLefts) boxes.lefts.push_back(left + charWidthDots - boxes.width);
    return boxes;
}

std::vector<int> hriLefts(const HriLayout &layout, int moduleDots, int barDots) {
    std::vector<int> lefts;
    // Returning here with no cells also avoids dividing by zero.
    if (layout.cells <= 0) return lefts;
    // The inner width is split evenly and truncated. EAN-8 at 2 dots per module over a 134-dot
    // pattern gives (134 - 6 - 12) / 14 = 8 dots.
    const int pitch =
        (barDots - moduleDots * layout.leftModules - moduleDots * layout.rightModules) /
        layout.cells;
    for (int k = 0; k < layout.cells; ++k)
        lefts.push_back(moduleDots * layout.leftModules + k * pitch + pitch / 2);
    return lefts;
}

}  // namespace barsize::cli
