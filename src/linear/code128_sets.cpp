/*
 * Finds the escape row for the byte after '{' by scanning the table in order, and returns null
 * when no row matches.
 */
#include "linear/code128_sets.h"

namespace barsize::linear {

const Code128EscapeRow *code128EscapeRow(uint8_t byte) {
    for (const Code128EscapeRow &row : kCode128Escapes)
        if (row.byte == byte) return &row;
    return nullptr;
}

}  // namespace barsize::linear
