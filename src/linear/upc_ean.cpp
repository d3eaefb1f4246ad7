// UPC-A, UPC-E, EAN-13 and EAN-8: all digits, a check digit completed when
// the caller leaves it out (taken as given otherwise), guards and seven-module
// digits.
#include "linear/upc_ean.h"

#include <cstring>

#include "common/digits.h"
#include "linear/bar_row.h"
#include "linear/hri.h"
#include "linear/linear.h"
#include "linear/linear_tables.h"

namespace barsize::linear {

namespace {

// Reads the data as digit values into digits and completes the check digit
// when length is one short of fullLength. False if a byte is not a digit.
// The check digit changes which bars are drawn, never the width: a counting
// row leaves it 0.
bool readDigits(const BarRow &barRow, const uint8_t *data, int32_t length, int fullLength,
                uint8_t *digits) {
    if (length < fullLength - 1 || length > fullLength) return false;  // the dispatcher's job
    if (length < 8) {
        // EAN-8 without its check digit: a byte at a time.
        uint32_t outside = 0;  // a digit's value is at most 9
        for (int32_t i = 0; i < length; ++i) {
            const auto value = static_cast<uint8_t>(data[i] - '0');
            outside |= value > 9 ? 1u : 0u;
            digits[i] = value;
        }
        if (outside != 0) return false;
    } else {
        if (!common::allDigits(data, length)) return false;
        // Each byte less '0', eight at a time (no byte borrows), the last
        // eight overlapping the ones before.
        constexpr uint64_t kZeros = 0x3030303030303030ull;
        uint64_t word;
        for (int32_t i = 0; i + 8 < length; i += 8) {
            std::memcpy(&word, data + i, 8);
            word -= kZeros;
            std::memcpy(digits + i, &word, 8);
        }
        std::memcpy(&word, data + length - 8, 8);
        word -= kZeros;
        std::memcpy(digits + length - 8, &word, 8);
    }
    if (length == fullLength - 1)
        digits[fullLength - 1] =
            barRow.paint ? static_cast<uint8_t>(common::gs1CheckDigit(digits, fullLength - 1, 0))
                         : 0;
    return true;
}

void appendDigit(BarRow &barRow, const uint8_t *set, uint8_t digit) {
    appendModules8(barRow, set[digit], 7);
}

// Six left-hand digits, set B where the parity mask (bit 5 first) has a 1.
// A counting row takes their 42 modules at once.
void appendLeftHalf(BarRow &barRow, const uint8_t *digits, uint8_t parity) {
    if (!barRow.paint) {
        barRow.position += 42 * barRow.moduleDots;
        return;
    }
    for (int i = 0; i < 6; ++i)
        appendDigit(barRow, ((parity >> (5 - i)) & 1) != 0 ? kEanSetB : kEanSetA, digits[i]);
}

// Right-hand digits from set C. A counting row takes their modules at once.
void appendRightHalf(BarRow &barRow, const uint8_t *digits, int32_t count) {
    if (!barRow.paint) {
        barRow.position += 7 * count * barRow.moduleDots;
        return;
    }
    for (int32_t i = 0; i < count; ++i) appendDigit(barRow, kEanSetC, digits[i]);
}

}  // namespace

Status measureUpcA(BarRow &barRow, const uint8_t *data, int32_t length, int32_t hriPosition,
                    int32_t charWidth, int32_t measure, int32_t &width) {
    uint8_t digits[12];
    if (!readDigits(barRow, data, length, 12, digits)) return Status::DataUpcA;
    appendModules8(barRow, kEanNormalGuard, 3);
    appendLeftHalf(barRow, digits, 0);
    appendModules8(barRow, kEanCentreGuard, 5);
    appendRightHalf(barRow, digits + 6, 6);
    appendModules8(barRow, kEanNormalGuard, 3);
    width = finishLinear(barRow, 13, 3, 3, hriPosition, charWidth, measure);
    return Status::Ok;
}

Status measureUpcE(BarRow &barRow, const uint8_t *data, int32_t length, int32_t hriPosition,
                    int32_t charWidth, int32_t measure, int32_t &width) {
    uint8_t digits[12];
    if (!readDigits(barRow, data, length, 12, digits)) return Status::DataUpcE;
    uint8_t upcE[6];
    if (!suppressZeros(digits, upcE)) return Status::UpcESuppression;
    appendModules8(barRow, kEanNormalGuard, 3);
    appendLeftHalf(barRow, upcE, kUpcEParity[digits[11]]);
    appendModules8(barRow, kUpcEEndGuard, 6);
    width = finishLinear(barRow, 6, 3, 6, hriPosition, charWidth, measure);
    return Status::Ok;
}

Status measureEan13(BarRow &barRow, const uint8_t *data, int32_t length, int32_t hriPosition,
                     int32_t charWidth, int32_t measure, int32_t &width) {
    uint8_t digits[13];
    if (!readDigits(barRow, data, length, 13, digits)) return Status::DataEan13;
    appendModules8(barRow, kEanNormalGuard, 3);
    appendLeftHalf(barRow, digits + 1, kEan13Parity[digits[0]]);
    appendModules8(barRow, kEanCentreGuard, 5);
    appendRightHalf(barRow, digits + 7, 6);
    appendModules8(barRow, kEanNormalGuard, 3);
    width = finishLinear(barRow, 14, 3, 6, hriPosition, charWidth, measure);
    return Status::Ok;
}

Status measureEan8(BarRow &barRow, const uint8_t *data, int32_t length, int32_t hriPosition,
                    int32_t charWidth, int32_t measure, int32_t &width) {
    uint8_t digits[8];
    if (!readDigits(barRow, data, length, 8, digits)) return Status::DataEan8;
    appendModules8(barRow, kEanNormalGuard, 3);
    for (int i = 0; i < 4; ++i) appendDigit(barRow, kEanSetA, digits[i]);
    appendModules8(barRow, kEanCentreGuard, 5);
    appendRightHalf(barRow, digits + 4, 4);
    appendModules8(barRow, kEanNormalGuard, 3);
    width = finishLinear(barRow, 14, 3, 6, hriPosition, charWidth, measure);
    return Status::Ok;
}

}  // namespace barsize::linear
