/*
 * Turns a library status for one symbol into a sentence a person can read, naming the offending
 * byte and its position where the data shows it. statusText dispatches by symbology. QR Code,
 * PDF417 and stacked DataBar texts depend on the status alone, while linear DataBar adds the name
 * and the data length. Other codes go through linearText, which handles shared parameter statuses
 * first, then length statuses, then data statuses found by rescanning the data. For Code 128 it
 * asks code128Failure where the raw data fails. A status with no text falls back to the name and
 * its number.
 */
#include "text/status_text.h"

#include <cstdio>

#include "barsize.h"
#include "common/limits.h"
#include "render/encoder_internals.h"
#include "text/symbology_names.h"

namespace barsize::cli {

namespace {

// A byte as a person reads it: 'a', or \xNN when it is not printable.
std::string shownByte(unsigned char byte) {
    // Eight bytes hold the longest form, "\xFF", plus its terminator.
    char text[8];
    if (byte >= 32 && byte <= 126) std::snprintf(text, sizeof text, "'%c'", byte);
    else std::snprintf(text, sizeof text, "\\x%02X", byte);
    return text;
}

bool isDigit(unsigned char byte) { return byte >= '0' && byte <= '9'; }

bool inSet(const char *set, unsigned char byte) {
    for (const char *c = set; *c != '\0'; ++c)
        if (static_cast<unsigned char>(*c) == byte) return true;
    return false;
}

// Index of the first byte that is not a digit / not in the set / above 127.
size_t firstNonDigit(const std::string &data) {
    // These scans return data.size() when every byte passes, and at() reports that as "none
    // found".
    size_t i = 0;
    while (i < data.size() && isDigit(static_cast<unsigned char>(data[i]))) ++i;
    return i;
}

size_t firstOutside(const std::string &data, const char *set) {
    size_t i = 0;
    while (i < data.size() && inSet(set, static_cast<unsigned char>(data[i]))) ++i;
    return i;
}

size_t firstAbove127(const std::string &data) {
    size_t i = 0;
    while (i < data.size() && static_cast<unsigned char>(data[i]) <= 127) ++i;
    return i;
}

std::string at(const std::string &data, size_t index) {
    if (index >= data.size()) return "none found";
    return shownByte(static_cast<unsigned char>(data[index])) + " at byte " + std::to_string(index);
}

std::string lengthText(int symbology, const std::string &data) {
    const std::string name = symbologyName(symbology);
    const std::string given = " (" + std::to_string(data.size()) + " given)";
    // ITF's even-count rule does not fit a plain range, so it has its own text.
    if (symbology == BARSIZE_ITF)
        return name + " data must be an even number of digits, 2 to 254" + given;
    const LengthRange limit = linearLengths(symbology);
    // Two adjacent lengths, such as 11 and 12, read as "11 or 12 digits". Any other range reads
    // "min to max bytes".
    if (limit.maximum == limit.minimum + 1)
        return name + " data must be " + std::to_string(limit.minimum) + " or " +
               std::to_string(limit.maximum) + " digits" + given;
    return name + " data must be " + std::to_string(limit.minimum) + " to " +
           std::to_string(limit.maximum) + " bytes" + given;
}

std::string code128Text(int status, const std::string &data) {
    const Code128Failure failure = code128Failure(data);
    // The detailed text is given only when code128Failure reaches the same status and points at a
    // byte. Otherwise only the number is shown.
    if (failure.status != status || failure.at < 0)
        return "Code 128 data is not valid (status " + std::to_string(status) + ")";
    const size_t index = static_cast<size_t>(failure.at);
    const char setName = static_cast<char>('A' + failure.set);
    if (status == BARSIZE_E_DATA_CODE128)
        return "Code 128 data holds a byte above 127: " + at(data, index);
    // A failure in the first two bytes lies in the start selector.
    if (index < 2) return "Code 128 data must start with {A, {B or {C";
    if (failure.inEscape) {
        const unsigned char byte = static_cast<unsigned char>(data[index]);
        std::string escape = "{";
        if (byte >= 32 && byte <= 126) escape.push_back(static_cast<char>(byte));
        else escape += shownByte(byte);
        // The failure points at the byte after '{', so the escape is reported one byte earlier.
        return "Code 128 escape " + escape + " at byte " + std::to_string(index - 1) +
               " is not allowed in set " + setName;
    }
    return std::string("Code 128 set ") + setName + " cannot encode " + at(data, index);
}

std::string linearText(int symbology, int status, const std::string &data) {
    const std::string name = symbologyName(symbology);
    // Parameter statuses are checked first because their text does not depend on the data.
    switch (status) {
        case BARSIZE_E_NULL_POINTER: return "the data pointer is null";
        case BARSIZE_E_MODULE_WIDTH:
            return "module width must be " + std::to_string(kMinLinearModuleDots) + " to " +
                   std::to_string(kMaxLinearModuleDots) + " dots";
        case BARSIZE_E_HRI_POSITION: return "HRI position must be 0 to 3";
        case BARSIZE_E_HRI_CHAR_WIDTH:
            return "HRI character width must be 0 to 2 or " + std::to_string(kMinHriCellDots) +
                   " to " + std::to_string(kMaxHriCellDots) + " dots";
        case BARSIZE_E_MEASURE: return "measure must be 0 (larger), 1 (bars) or 2 (text)";
        case BARSIZE_E_SYMBOLOGY: return name + " is not a linear symbology";
        default: break;
    }
    // Length statuses count down from UPC-A's by symbology code, one per code up to Code 128.
    // Symbology s therefore matches BARSIZE_E_LENGTH_UPC_A minus s.
    if (symbology >= BARSIZE_UPC_A && symbology <= BARSIZE_CODE128 &&
        status == BARSIZE_E_LENGTH_UPC_A - symbology)
        return lengthText(symbology, data);
    switch (status) {
        case BARSIZE_E_DATA_UPC_A:
        case BARSIZE_E_DATA_UPC_E:
        case BARSIZE_E_DATA_EAN13:
        case BARSIZE_E_DATA_EAN8:
        case BARSIZE_E_DATA_ITF:
            // The status names only the kind of fault, so the first bad byte is found again from
            // the data.
            return name + " data holds a non-digit: " + at(data, firstNonDigit(data));
        case BARSIZE_E_DATA_CODE39:
            return name + " data holds a character outside its set: " +
                   at(data, firstOutside(data, code39Characters()));
        case BARSIZE_E_DATA_CODABAR:
            return name + " data holds a character outside its set: " +
                   at(data, firstOutside(data, codabarCharacters()));
        case BARSIZE_E_DATA_CODE93:
            return name + " data holds a byte above 127: " + at(data, firstAbove127(data));
        case BARSIZE_E_UPC_E_SUPPRESSION:
            return "UPC-E: " + data +
                   " cannot be zero-suppressed (number system 0 only, with its zeros where "
                   "UPC-E can leave them out)";
        case BARSIZE_E_CODABAR_START_STOP:
            // Empty Codabar data has no first or last byte to show, so it gets the numeric
            // fallback.
            if (data.empty()) break;
            return "Codabar data must begin and end with A, B, C or D (it begins with " +
                   shownByte(static_cast<unsigned char>(data.front())) + " and ends with " +
                   shownByte(static_cast<unsigned char>(data.back())) + ")";
        case BARSIZE_E_DATA_CODE128:
        case BARSIZE_E_CODE128_SYNTAX:
            // Code 128 statuses reported for another symbology get the numeric fallback.
            if (symbology == BARSIZE_CODE128) return code128Text(status, data);
            break;
        default: break;
    }
    return name + ": status " + std::to_string(status);
}

// The DataBar linear codes 75 to 78 through getBarCodeWidth.
std::string dataBarText(int symbology, int status, const std::string &data) {
    const std::string name = symbologyName(symbology);
    switch (status) {
        case BARSIZE_E_NULL_POINTER: return "the data pointer is null";
        case BARSIZE_E_DATABAR_LENGTH:
            // The count given is the number of bytes in the data.
            return name + " data must be 13 digits (" + std::to_string(data.size()) + " given)";
        case BARSIZE_E_DATABAR_DIGITS: return name + " data must be digits only";
        case BARSIZE_E_DATABAR_ELEMENT_STRING: return name + ": the element string was rejected";
        case BARSIZE_E_DATABAR_TOO_LONG: return name + " data is longer than 255 bytes";
        default: return name + ": the symbol could not be built from this data";
    }
}

std::string stackedText(int status) {
    switch (status) {
        case BARSIZE_E_STACKED_DATA:
            return "the data was rejected (13 digits needed, or a bad element string), "
                   "or it does not fit the symbol";
        case BARSIZE_E_STACKED_RASTER: return "the symbol's picture would be too large";
        case BARSIZE_E_STACKED_TYPE: return "this symbol type cannot be built";
        case BARSIZE_E_STACKED_LENGTH: return "the data is too long for the symbol type";
        case BARSIZE_E_STACKED_LINE: return "a picture line would be too long";
        case BARSIZE_E_STACKED_CHARACTER:
            return "the data holds a character the symbol cannot encode";
        default: return "the symbol could not be built";
    }
}

std::string qrText(int status) {
    switch (status) {
        case BARSIZE_E_QR_NO_DATA: return "no data";
        case BARSIZE_E_QR_TOO_LONG: return "more than 7,089 bytes of data";
        case BARSIZE_E_QR_TOO_MANY_SEGMENTS:
            return "the data changes mode too often (over 200 segments)";
        case BARSIZE_E_QR_TOO_BIG: return "no version of this model holds the data at this level";
        default: return "the library refused the data";
    }
}

std::string pdf417Text(int status) {
    switch (status) {
        case BARSIZE_E_PDF417_NO_DATA: return "no data";
        case BARSIZE_E_PDF417_NO_LAYOUT: return "no layout within the limits holds the symbol";
        case BARSIZE_E_PDF417_TOO_LONG: return "the data does not fit in the symbol";
        case BARSIZE_E_PDF417_NO_ROOM:
            return "the error correction leaves no room for data in these rows and columns";
        default: return "the library refused the data";
    }
}

}  // namespace

std::string statusText(int symbology, int status, const std::string &data) {
    switch (symbology) {
        // The 2D codes and linear DataBar have their own status sets, and everything else is read
        // as a linear code.
        case BARSIZE_QRCODE: return qrText(status);
        case BARSIZE_PDF417: return pdf417Text(status);
        case BARSIZE_DATABAR_STACKED_2D: return stackedText(status);
        case BARSIZE_DATABAR_OMNI:
        case BARSIZE_DATABAR_TRUNCATED:
        case BARSIZE_DATABAR_LIMITED:
        case BARSIZE_DATABAR_EXPANDED: return dataBarText(symbology, status, data);
        default: return linearText(symbology, status, data);
    }
}

}  // namespace barsize::cli
