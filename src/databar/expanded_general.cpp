// General-purpose Expanded data: numeric, alphanumeric and ISO 646 modes.
#include "databar/expanded_bits.h"
#include "databar/expanded_tables.h"

namespace barsize::databar {

namespace {

// Each step either writes a character and moves position on, or writes a latch and changes mode
// without moving. Finished ends the loop in writeGeneralPurposeData.
enum class Mode { Numeric, Alphanumeric, Iso646, Finished };

struct GeneralEncoder {
    const uint8_t *data;
    // Index of the next character to encode in data, which is zero-terminated.
    int32_t position;
    int32_t segmentsPerRow;
    Mode mode;
};

uint8_t expandedClassAt(const GeneralEncoder &e, int32_t at) { return kExpandedCharClass.at[e.data[at]]; }

bool endAt(const GeneralEncoder &e, int32_t at) { return e.data[at] == 0; }

bool isFnc1(uint8_t c) { return c == '#'; }

// Digit value of a numeric-capable character, 10 for FNC1.
uint32_t numericValue(uint8_t c) { return isFnc1(c) ? 10u : static_cast<uint32_t>(c - '0'); }

// Digits and FNC1 from `at` onwards, stopping at the first other character.
int32_t numericRun(const GeneralEncoder &e, int32_t at, int32_t limit) {
    int32_t n = 0;
    while (n < limit && (expandedClassAt(e, at + n) & kClassNumeric) != 0) ++n;
    return n;
}

template <typename Sink>
void numericStep(GeneralEncoder &e, Sink &s) {
    const int32_t at = e.position;
    // At the end of the data, up to four zero bits go in here, the same 0000 that latches to
    // alphanumeric, and writePad adds the rest. Example: 30 bits against the 36-bit minimum give
    // padBits 6, so this writes 4 zeros and writePad writes 2 more.
    if (endAt(e, at)) {
        const ExpandedPad pad = padToCharacters(s.bitCount, e.segmentsPerRow);
        if (!pad.tooLong && pad.padBits >= 1) writeBits(s, pad.padBits < 4 ? pad.padBits : 4, 0);
        e.mode = Mode::Finished;
        return;
    }
    const uint8_t c = e.data[at];
    if ((expandedClassAt(e, at) & kClassNumeric) == 0) {
        writeBits(s, 4, 0);  // latch to alphanumeric
        e.mode = Mode::Alphanumeric;
        return;
    }
    // A digit with nothing after it cannot form a pair. p is the pad the stream would need at this
    // point, or -1 when it is already too long.
    if (!isFnc1(c) && endAt(e, at + 1)) {
        // The last digit: 4 bits when that is exactly what the last
        // character has room for, else paired with FNC1.
        e.position = at + 1;
        const ExpandedPad pad = padToCharacters(s.bitCount, e.segmentsPerRow);
        const int32_t p = pad.tooLong ? -1 : pad.padBits;
        // With 4 to 6 pad bits, a 4-bit digit plus zeros fills the last character exactly.
        // Example: digit 7 with p 5 gives 1000 and then one 0.
        if (p >= 4 && p <= 6) {
            writeBits(s, 4, numericValue(c) + 1);
            writeBits(s, p - 4, 0);
        } else {
            // Otherwise the digit pairs with FNC1 (value 10) as 11 x d + 18. Leftover room of 1 to
            // 4 bits is zero-filled, and more room gets the four-zero start of the padding. When q
            // is zero or less, nothing more is written.
            writeBits(s, 7, 11 * numericValue(c) + 18);
            const int32_t q = p - 7;
            if (q >= 1 && q <= 4) {
                writeBits(s, q, 0);
            } else if (q != 0) {
                writeBits(s, 4, 0);
            }
        }
        e.mode = Mode::Finished;
        return;
    }
    const uint8_t next = e.data[at + 1];
    // A pair's value is 11 x first + second + 8, with FNC1 counting 10, so "12" gives 21. Values
    // run from 8 to 127, so 7 bits hold them and their first four bits are never 0000, which keeps
    // the latch distinct. Two FNC1 would give 128, so that pair is excluded.
    if ((expandedClassAt(e, at + 1) & kClassNumeric) != 0 && !(isFnc1(c) && isFnc1(next))) {
        writeBits(s, 7, 11 * numericValue(c) + numericValue(next) + 8);
        e.position = at + 2;
        return;
    }
    // Reached when a digit or FNC1 is followed by a character outside numeric mode, or when two
    // FNC1 follow each other.
    writeBits(s, 4, 0);
    e.mode = Mode::Alphanumeric;
}

// Digits and FNC1 are written the same way in the alphanumeric and ISO 646
// modes; FNC1 returns to numeric mode.
template <typename Sink>
bool writeSharedCharacter(GeneralEncoder &e, Sink &s, uint8_t c) {
    if (isFnc1(c)) {
        // FNC1 is 01111 and sends the encoder back to numeric mode; the digits 0 to 9 take the
        // values 5 to 14.
        writeBits(s, 5, 0xF);
        e.mode = Mode::Numeric;
        return true;
    }
    if (c >= '0' && c <= '9') {
        writeBits(s, 5, static_cast<uint32_t>(c - '0') + 5);
        return true;
    }
    return false;
}

template <typename Sink>
void alphanumericStep(GeneralEncoder &e, Sink &s) {
    const int32_t at = e.position;
    if (endAt(e, at)) {
        e.mode = Mode::Finished;
        return;
    }
    const uint8_t c = e.data[at];
    if ((expandedClassAt(e, at) & kClassAlphanumeric) == 0) {
        writeBits(s, 5, 0x4);  // latch to ISO 646
        e.mode = Mode::Iso646;
        return;
    }
    // The 3-bit latch back to numeric is used only with six numeric characters ahead, or with four
    // or five that end the data. Example: at '1' in AB1234 the run of 4 reaches the end, so it
    // latches; a trailing 123 stays here at 5 bits a digit.
    if ((expandedClassAt(e, at) & kClassNumeric) != 0 && !isFnc1(c) && !isFnc1(e.data[at + 1])) {
        const int32_t run = numericRun(e, at, 6);
        const bool sixAhead = run == 6;
        const bool restNumeric = run < 6 && endAt(e, at + run) && run >= 4;
        if (sixAhead || restNumeric) {
            writeBits(s, 3, 0);  // latch to numeric
            e.mode = Mode::Numeric;
            return;
        }
    }
    // Position moves past c before writeSharedCharacter, which switches mode on FNC1.
    e.position = at + 1;
    if (writeSharedCharacter(e, s, c)) return;
    if (c >= 'A' && c <= 'Z') {
        // A to Z take the 6-bit values 32 to 57; any other character comes from the punctuation
        // table.
        writeBits(s, 6, 32u + static_cast<uint32_t>(c - 'A'));
    } else {
        writeBits(s, 6, kAlphanumericPunctuation.at[c]);
    }
}

template <typename Sink>
void iso646Step(GeneralEncoder &e, Sink &s) {
    const int32_t at = e.position;
    if (endAt(e, at)) {
        e.mode = Mode::Finished;
        return;
    }
    const uint8_t c = e.data[at];
    if ((expandedClassAt(e, at) & kClassAlphanumeric) != 0 && !isFnc1(c)) {
        // Looks up to ten characters ahead, stopping at the end. When all of them are
        // alphanumeric, a run of four numeric characters from here latches to numeric, and
        // otherwise a window of five or more latches to alphanumeric. A tail ABCD of four stays in
        // this mode.
        int32_t window = 0;
        bool outsideAlphanumeric = false;
        while (window < 10 && !endAt(e, at + window)) {
            if ((expandedClassAt(e, at + window) & kClassAlphanumeric) == 0) outsideAlphanumeric = true;
            ++window;
        }
        const int32_t run = numericRun(e, at, window);
        if (!outsideAlphanumeric) {
            if (run >= 4) {
                writeBits(s, 3, 0);  // latch to numeric
                e.mode = Mode::Numeric;
                return;
            }
            if (window >= 5) {
                writeBits(s, 5, 0x4);  // latch to alphanumeric
                e.mode = Mode::Alphanumeric;
                return;
            }
        }
    }
    e.position = at + 1;
    if (writeSharedCharacter(e, s, c)) return;
    if (c >= 'A' && c <= 'Z') {
        // A to Z become 64 to 89 and a to z become 90 to 115 in 7 bits; any other character takes
        // 8 bits from the table.
        writeBits(s, 7, static_cast<uint32_t>(c) - 1);
    } else if (c >= 'a' && c <= 'z') {
        writeBits(s, 7, static_cast<uint32_t>(c) - 7);
    } else {
        writeBits(s, 8, kIso646Punctuation.at[c]);
    }
}

}  // namespace

template <typename Sink>
void writeGeneralPurposeData(const uint8_t *data, int32_t from, int32_t segmentsPerRow,
                             Sink &stream) {
    // Always opens in numeric mode, so data from `from` that starts with a letter first costs the
    // 0000 latch.
    GeneralEncoder e{data, from, segmentsPerRow, Mode::Numeric};
    while (e.mode != Mode::Finished) {
        switch (e.mode) {
            case Mode::Numeric: numericStep(e, stream); break;
            case Mode::Alphanumeric: alphanumericStep(e, stream); break;
            case Mode::Iso646: iso646Step(e, stream); break;
            case Mode::Finished: break;
        }
    }
}

// The template is defined in this file, so these two sinks are the only ones other files can link
// against.
template void writeGeneralPurposeData(const uint8_t *, int32_t, int32_t, ExpandedBitStream &);
template void writeGeneralPurposeData(const uint8_t *, int32_t, int32_t, ExpandedBitCount &);

}  // namespace barsize::databar
