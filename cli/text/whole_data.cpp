/*
 * Finds, per symbology, why the library would encode only part of the given data, before the tool
 * calls it: Code 128 escapes, DataBar digit counts and zero bytes, and QR Code and PDF417 byte
 * limits, with sizes printed through count.
 */
#include "text/whole_data.h"

#include "barsize.h"

namespace barsize::cli {

namespace {

constexpr size_t kQrMaxBytes = 7089;
constexpr size_t kPdf417MaxBytes = 65532;
constexpr size_t kItemDigits = 13;

// Inserts a comma before each group of three digits counted from the right: 7089 gives "7,089" and
// 65532 gives "65,532".
std::string count(size_t n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string zeroByte(const std::string &what, const std::string &data) {
    // Reports only the first zero byte; data without one returns "".
    const size_t at = data.find('\0');
    if (at == std::string::npos) return "";
    return what + " holds a zero byte at byte " + std::to_string(at) +
           "; the element string would end there";
}

}  // namespace

std::string partialDataProblem(int symbology, int subtype, const std::string &data) {
    const size_t n = data.size();
    switch (symbology) {
        case BARSIZE_CODE128:
            // '{' takes the next byte as an escape; one left at the end would be dropped.
            for (size_t i = 2; i < n; ++i) {
                if (data[i] != '{') continue;
                if (i + 1 == n)
                    return "Code 128 data ends with a lone '{' (write '{{' for the character)";
                // The escaped byte is skipped, so "{{" at the end passes while "{Babc{" fails;
                // bytes 0 and 1 are never examined.
                ++i;
            }
            return "";
        case BARSIZE_DATABAR_OMNI:
        case BARSIZE_DATABAR_TRUNCATED:
        case BARSIZE_DATABAR_LIMITED:
            if (n != kItemDigits)
                return "GS1 DataBar data must be 13 digits (" + count(n) + " given)";
            return "";
        case BARSIZE_DATABAR_EXPANDED: return zeroByte("the element string", data);
        // Stacked DataBar follows its sub-type: the expanded stacked form is an element string,
        // and every other sub-type takes exactly 13 digits like omnidirectional.
        case BARSIZE_DATABAR_STACKED_2D:
            if (subtype == BARSIZE_SUB_EXPANDED_STACKED)
                return zeroByte("the element string", data);
            if (n != kItemDigits)
                return "GS1 DataBar data must be 13 digits (" + count(n) + " given)";
            return "";
        case BARSIZE_QRCODE:
            if (n > kQrMaxBytes)
                return "QR Code data of " + count(n) + " bytes is longer than " +
                       count(kQrMaxBytes) + " bytes, the most a symbol holds";
            return "";
        case BARSIZE_PDF417:
            if (n > kPdf417MaxBytes)
                return "PDF417 data of " + count(n) + " bytes is longer than " +
                       count(kPdf417MaxBytes) + " bytes, the most the library takes";
            return "";
        default: return "";  // the linear codes check their whole length themselves
    }
}

}  // namespace barsize::cli
