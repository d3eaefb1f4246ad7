// Code 93 in full ASCII: every byte 0 to 127 as one or two code values, two
// check characters, start and stop. Control characters take two HRI cells.
#include "linear/code93.h"
#include "linear/bar_row.h"
#include "linear/hri.h"
#include "linear/linear.h"
#include "linear/linear_tables.h"

namespace barsize::linear {

int code93CheckValue(const uint8_t *values, int count, int maxWeight) {
    // From the right, the weight counting up and back to 1 past maxWeight.
    int sum = 0;
    int weight = 1;
    for (int k = count - 1; k >= 0; --k) {
        sum += values[k] * weight;
        weight = weight == maxWeight ? 1 : weight + 1;
    }
    return sum % 47;
}

Status code93Values(const uint8_t *data, int32_t length, uint8_t values[kCode93MaxValues],
                    int &count, int32_t &hriCells) {
    count = 0;
    hriCells = 0;
    if (length < 1 || length > 255)
        return Status::LengthCode93;  // the dispatcher's job
    for (int32_t i = 0; i < length; ++i) {
        if (data[i] > 127) return Status::DataCode93;
        const Code93Ascii &entry = kCode93FullAscii[data[i]];
        // Both bytes, the second overwritten next when the entry has one:
        // values has room, as the checks come after.
        values[count] = entry.values[0];
        values[count + 1] = entry.values[1];
        count += entry.count;
        hriCells += data[i] < 32 || data[i] == 127 ? 2 : 1;
    }
    values[count] = static_cast<uint8_t>(code93CheckValue(values, count, 20));
    ++count;
    values[count] = static_cast<uint8_t>(code93CheckValue(values, count, 15));
    ++count;
    return Status::Ok;
}

Status measureCode93(BarRow &barRow, const uint8_t *data, int32_t length, int32_t hriPosition,
                      int32_t charWidth, int32_t measure, int32_t &width) {
    // A 255-byte datum can expand to 510 code values, 512 with the checks.
    uint8_t values[kCode93MaxValues];
    int32_t hriCells = 0;
    int count = 0;
    const Status status = code93Values(data, length, values, count, hriCells);
    if (status != Status::Ok) return status;
    appendModules(barRow, kCode93Start, 9);
    for (int k = 0; k < count; ++k) appendModules(barRow, kCode93Patterns[values[k]], 9);
    appendModules(barRow, kCode93Stop, 10);
    width = finishLinear(barRow, hriCells + 2, 0, 0, hriPosition, charWidth, measure);
    return Status::Ok;
}

}  // namespace barsize::linear
