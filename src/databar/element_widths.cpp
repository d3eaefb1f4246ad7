#include "databar/element_widths.h"

namespace barsize::databar {

uint64_t decimalValue(const char *digits, int32_t count) {
    uint64_t value = 0;
    for (int32_t i = 0; i < count; ++i)
        value = value * 10 + (static_cast<uint8_t>(digits[i]) & 0x0F);
    return value;
}

WideQuotient divideWide(uint64_t value, uint32_t divisor) {
    if (divisor == 0) return WideQuotient{0, 0};
    return WideQuotient{value / divisor, static_cast<uint32_t>(value % divisor)};
}

}  // namespace barsize::databar
