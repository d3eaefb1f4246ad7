// The compaction chooses text, byte or numeric compaction run by run with a
// lookahead of fixed thresholds; the choice decides the codeword count and so
// the printed size.
#include "pdf417/compaction.h"

#include "common/limits.h"
#include "pdf417/text_submodes.h"

namespace barsize::pdf417 {

namespace {

enum class Mode : uint8_t { Text, Byte, Numeric };

enum class RunKind : uint8_t { Stop, Text, Byte, Numeric };

struct Run {
    RunKind kind;
    uint32_t length;
};

struct CompactionState {
    Mode mode;
    TextSubmode submode;
    bool full;  // the list refused an entry: capacity exhausted
};

constexpr int kEndOfData = -1;

int next(DataReader &r) {
    if (r.readPosition >= r.length) return kEndOfData;
    const int byte = r.data[r.readPosition++];
    r.lookaheadPosition = r.readPosition;
    return byte;
}

int peek(DataReader &r) {
    if (r.lookaheadPosition >= r.length) return kEndOfData;
    return r.data[r.lookaheadPosition++];
}

void rewind(DataReader &r) { r.lookaheadPosition = r.readPosition; }

// Only ever the byte just consumed goes back.
void putBack(DataReader &r) {
    if (r.readPosition > 0) --r.readPosition;
    r.lookaheadPosition = r.readPosition;
}

// Byte at an absolute position, kEndOfData past the end.
int byteAt(const DataReader &r, uint32_t position) {
    return position < r.length ? r.data[position] : kEndOfData;
}

uint8_t classOf(int byte) { return byte < 0 ? 0 : kTextClass[byte]; }
bool isDigit(int byte) { return (classOf(byte) & kClassDigit) != 0; }
bool isText(int byte) { return (classOf(byte) & kClassText) != 0; }

// The list's limit: the data capacity, never more entries than the list holds.
int32_t listLimit(const CodewordList &list) {
    return list.dataCapacity < kMaxCodewords ? list.dataCapacity : kMaxCodewords;
}

void append(CodewordList &list, CompactionState &state, uint32_t codeword) {
    if (list.count >= kMaxCodewords) {
        state.full = true;
        return;
    }
    list.items[list.count++] = static_cast<uint16_t>(codeword);
}

// Digits that `codewords` numeric codewords carry.
int32_t numericDigitLimit(int32_t codewords) {
    static const int32_t kDigitsPerCodewords[15] = {0,  2,  5,  8,  11, 14, 17, 20,
                                                    23, 26, 29, 32, 35, 38, 41};
    return kDigitsPerCodewords[codewords % 15] + 44 * (codewords / 15);
}

// Bytes that `codewords` byte codewords carry.
int32_t byteLimit(int32_t codewords) { return codewords % 5 + 6 * (codewords / 5); }

bool isDigitByte(uint8_t byte) { return static_cast<uint8_t>(byte - '0') < 10; }

bool tryNumeric(DataReader &r, int32_t remaining, Mode mode, Run &run) {
    if (remaining < 2) return false;
    const uint32_t limit = static_cast<uint32_t>(numericDigitLimit(remaining - 1));
    const uint32_t first = r.readPosition;
    const uint32_t end = r.length - first < limit ? r.length : first + limit;
    uint32_t at = first;
    while (at < end && isDigitByte(r.data[at])) ++at;
    r.lookaheadPosition = at;
    const uint32_t n = at - first;
    int32_t threshold;
    if (n < limit && isText(byteAt(r, at))) threshold = kNumericBeforeTextDigits;
    else threshold = mode == Mode::Text ? kNumericAfterTextDigits : 0;
    if (n <= static_cast<uint32_t>(threshold)) return false;
    run = {RunKind::Numeric, n};
    return true;
}

// False when the bytes here do not make a text run (bytes are tried next).
// The run counts text bytes up to 2 * remaining; a fourteenth digit in a row
// ends it before those digits.
bool tryText(DataReader &r, int32_t remaining, Run &run) {
    const uint32_t maxChars = static_cast<uint32_t>(2 * remaining);
    const uint32_t first = r.readPosition;
    // The first byte is text; `at` is the next byte to read and
    // at - first the characters counted so far.
    uint32_t at = first + 1;
    const uint32_t limit = r.length - first < maxChars ? r.length : first + maxChars;
    int32_t digits = isDigit(byteAt(r, first)) ? 1 : 0;
    bool digitRunCut = false;
    bool endedByByte = false;  // a byte that is not text ended the run
    while (at < limit) {
        const uint8_t cls = kTextClass[r.data[at]];
        if ((cls & kClassText) == 0) {
            endedByByte = true;
            break;
        }
        ++at;
        digits = (cls & kClassDigit) != 0 ? digits + 1 : 0;
        // The character that fills the run ends it whatever it is.
        if (digits >= kTextRunDigitCut && at - first < maxChars) {
            digitRunCut = true;
            break;
        }
    }
    uint32_t g = at - first;
    if (endedByByte) ++at;
    r.lookaheadPosition = at;
    if (digitRunCut) g -= kTextRunDigitCut;
    if (static_cast<int32_t>(g) <= 0) return false;
    const uint32_t textRunBytes = static_cast<uint32_t>(kTextRunBytes);
    const uint32_t least = maxChars < textRunBytes ? maxChars : textRunBytes;
    const bool reachedEnd = at >= r.length;
    if (g >= least || reachedEnd || digitRunCut) {
        run = {RunKind::Text, g};
        return true;
    }
    return false;
}

// Bytes up to what the remaining codewords carry; five text bytes in a row
// end the run before them.
Run chooseByteRun(DataReader &r, int32_t remaining) {
    if (remaining == 1) return {RunKind::Stop, 0};
    const uint32_t maxBytes = static_cast<uint32_t>(byteLimit(remaining - 1));
    const uint32_t first = r.readPosition;
    const uint32_t end = r.length - first < maxBytes ? r.length : first + maxBytes;
    uint32_t at = first;
    uint32_t textBytes = 0;
    bool textCut = false;
    while (at < end) {
        const uint8_t cls = kTextClass[r.data[at++]];
        textBytes = (cls & kClassText) != 0 ? textBytes + 1 : 0;
        // The byte that fills the run ends it whatever it is.
        if (textBytes == static_cast<uint32_t>(kTextRunBytes) && at - first < maxBytes) {
            textCut = true;
            break;
        }
    }
    r.lookaheadPosition = at;
    const uint32_t k = at - first - (textCut ? static_cast<uint32_t>(kTextRunBytes) : 0u);
    if (k == 0) return {RunKind::Stop, 0};
    return {RunKind::Byte, k};
}

Run chooseRun(DataReader &r, const CodewordList &list, Mode mode) {
    const int32_t remaining = listLimit(list) - list.count;
    rewind(r);
    if (remaining <= 0) return {RunKind::Stop, 0};
    if (remaining == 1 && mode != Mode::Text) return {RunKind::Stop, 0};
    const int first = peek(r);
    if (first == kEndOfData) return {RunKind::Stop, 0};
    Run run;
    if (isDigit(first) && tryNumeric(r, remaining, mode, run)) return run;
    if (isText(first) && tryText(r, remaining, run)) return run;
    return chooseByteRun(r, remaining);
}

// True when the `count` bytes after `position` all have class bits `mask`.
bool followedBy(const DataReader &r, uint32_t position, int count, uint8_t mask) {
    for (int i = 0; i < count; ++i)
        if ((classOf(byteAt(r, position + i)) & mask) == 0) return false;
    return true;
}

// The switch values and the character's value for byte `c` in the current
// sub-mode; `after` is the position of the byte that follows it.
int textValues(const DataReader &r, uint32_t after, int c, TextSubmode &submode,
               uint8_t values[3]) {
    const uint8_t cls = classOf(c);
    int n = 0;
    TextSubmode table = submode;  // the table the character is written in
    switch (submode) {
        case Upper:
        case Lower:
            if (cls & (submode == Upper ? kClassUpper : kClassLower)) {
                // written as it is
            } else if (submode == Upper && (cls & kClassLower)) {
                values[n++] = kLatchLower;
                submode = table = Lower;
            } else if (submode == Lower && (cls & kClassUpper)) {
                if (followedBy(r, after, 4, kClassUpper)) {
                    values[n++] = kLatchMixed;
                    values[n++] = kLatchUpperFromMixed;
                    submode = Upper;
                } else {
                    values[n++] = kShiftUpper;
                }
                table = Upper;
            } else if (cls & kClassPunctuation) {
                if (followedBy(r, after, 3, kClassPunctuation)) {
                    values[n++] = kLatchMixed;
                    values[n++] = kLatchPunctuationFromMixed;
                    submode = Punctuation;
                } else {
                    values[n++] = kShiftPunctuation;
                }
                table = Punctuation;
            } else {
                values[n++] = kLatchMixed;
                submode = table = Mixed;
            }
            break;
        case Mixed:
            if (cls & kClassMixed) {
                // written as it is
            } else if (cls & kClassUpper) {
                values[n++] = kLatchUpperFromMixed;
                submode = table = Upper;
            } else if (cls & kClassLower) {
                values[n++] = kLatchLower;
                submode = table = Lower;
            } else {
                if (followedBy(r, after, 3, kClassPunctuation)) {
                    values[n++] = kLatchPunctuationFromMixed;
                    submode = Punctuation;
                } else {
                    values[n++] = kShiftPunctuation;
                }
                table = Punctuation;
            }
            break;
        case Punctuation:
            // Every way out of punctuation passes through upper.
            if (cls & kClassPunctuation) {
                // written as it is
            } else if (cls & kClassUpper) {
                values[n++] = kLatchUpperFromPunctuation;
                submode = table = Upper;
            } else if (cls & kClassMixed) {
                values[n++] = kLatchUpperFromPunctuation;
                values[n++] = kLatchMixed;
                submode = table = Mixed;
            } else {
                values[n++] = kLatchUpperFromPunctuation;
                values[n++] = kLatchLower;
                submode = table = Lower;
            }
            break;
    }
    values[n++] = static_cast<uint8_t>(kTextValue[table][c]);
    return n;
}

// Returns false when capacity cut the run short.
bool encodeText(DataReader &r, CodewordList &list, CompactionState &state, uint32_t g) {
    if (state.mode != Mode::Text) {
        append(list, state, kTextLatch);
        state.submode = Upper;
        state.mode = Mode::Text;
    }
    const int32_t room = listLimit(list) - list.count;
    uint32_t budget = room > 0 ? static_cast<uint32_t>(2 * room) : 0;
    int pending = -1;
    bool complete = true;
    const uint8_t *data = r.data;
    uint32_t at = r.readPosition;
    const uint32_t end = r.length - at < g ? r.length : at + g;
    while (at < end) {
        // Characters the current sub-mode writes as they are, one value
        // each, straight from the data (class bit 1 << sub-mode), two to a
        // codeword, as far as the budget goes.
        const uint8_t asIs = static_cast<uint8_t>(1u << state.submode);
        const int8_t *valueOf = kTextValue[state.submode];
        const uint32_t from = at;
        const uint32_t stop = end - at < budget ? end : at + budget;
        if (pending >= 0 && at < stop && (kTextClass[data[at]] & asIs) != 0) {
            append(list, state, static_cast<uint32_t>(pending) * 30 + valueOf[data[at++]]);
            pending = -1;
        }
        if (pending < 0) {
            // The budget keeps the pairs inside the list; pairStop makes sure.
            const uint32_t room = kMaxCodewords - list.count;
            const uint32_t pairStop = (stop - at) / 2 < room ? stop : at + 2 * room;
            uint16_t *out = list.items + list.count;
            while (at + 1 < pairStop &&
                   (kTextClass[data[at]] & kTextClass[data[at + 1]] & asIs) != 0) {
                *out++ = static_cast<uint16_t>(valueOf[data[at]] * 30 + valueOf[data[at + 1]]);
                at += 2;
            }
            list.count = static_cast<uint16_t>(out - list.items);
            if (at < stop && (kTextClass[data[at]] & asIs) != 0) pending = valueOf[data[at++]];
        }
        budget -= at - from;
        r.readPosition = at;
        r.lookaheadPosition = at;
        if (at >= end) break;

        const int c = next(r);
        if (!isText(c)) break;  // cannot happen: the run was measured
        uint8_t values[3];
        TextSubmode submode = state.submode;
        const uint32_t n = static_cast<uint32_t>(textValues(r, r.readPosition, c, submode, values));
        if (n > budget) {
            putBack(r);
            complete = false;
            break;
        }
        budget -= n;
        state.submode = submode;
        for (uint32_t v = 0; v < n; ++v) {
            if (pending < 0) {
                pending = values[v];
            } else {
                append(list, state, static_cast<uint32_t>(pending) * 30 + values[v]);
                pending = -1;
            }
        }
        at = r.readPosition;
    }
    if (pending >= 0) {
        append(list, state, static_cast<uint32_t>(pending) * 30 + kPadValue);
        // In punctuation the pad value latches back to upper.
        if (state.submode == Punctuation) state.submode = Upper;
    }
    return complete;
}

void encodeBytes(DataReader &r, CodewordList &list, CompactionState &state, uint32_t k) {
    if (k == 1 && state.mode == Mode::Text) {
        append(list, state, kByteShift);
        append(list, state, static_cast<uint32_t>(next(r)));
        return;
    }
    if (state.mode != Mode::Byte) {
        append(list, state, k % 6 == 0 ? kByteLatchSix : kByteLatch);
        state.mode = Mode::Byte;
    }
    const uint32_t available = r.length - r.readPosition;
    if (k > available) k = available;
    const uint8_t *bytes = r.data + r.readPosition;
    r.readPosition += k;
    r.lookaheadPosition = r.readPosition;
    uint32_t left = k;
    // Six bytes, a 48-bit number, make five base-900 digits.
    for (; left >= 6; left -= 6, bytes += 6) {
        const uint64_t group =
            static_cast<uint64_t>(bytes[0]) << 40 | static_cast<uint64_t>(bytes[1]) << 32 |
            static_cast<uint32_t>(bytes[2]) << 24 | static_cast<uint32_t>(bytes[3]) << 16 |
            static_cast<uint32_t>(bytes[4]) << 8 | bytes[5];
        const uint32_t high = static_cast<uint32_t>(group / 810000);  // below 3.5 * 10^8
        const uint32_t low = static_cast<uint32_t>(group % 810000);
        const uint32_t top = high / 900;
        const uint32_t digits[5] = {top / 900, top % 900, high % 900, low / 900, low % 900};
        for (uint32_t d : digits) append(list, state, d);
    }
    for (; left > 0; --left) append(list, state, *bytes++);
}

// One numeric group of up to 44 digits, with the leading 1, in base 900.
constexpr uint32_t kNumericGroupDigits = 44;

void encodeNumericGroup(DataReader &r, CodewordList &list, CompactionState &state,
                        uint32_t digitCount) {
    const uint32_t available = r.length - r.readPosition;
    if (digitCount > available) digitCount = available;
    if (digitCount > kNumericGroupDigits) digitCount = kNumericGroupDigits;
    const uint8_t *digits = r.data + r.readPosition;
    r.readPosition += digitCount;
    r.lookaheadPosition = r.readPosition;
    // The number as limbs of nine decimal digits, most significant first;
    // the first limb holds the leading 1 and what is left over.
    uint32_t limbs[5];
    int length = 0;
    const uint32_t totalDigits = digitCount + 1;
    const uint32_t firstDigits = totalDigits % 9 == 0 ? 9 : totalDigits % 9;
    uint32_t at = 0;
    uint32_t limb = 1;
    for (; at + 1 < firstDigits; ++at) limb = limb * 10 + static_cast<uint32_t>(digits[at] - '0');
    limbs[length++] = limb;
    while (at < digitCount) {
        limb = 0;
        for (int k = 0; k < 9; ++k) limb = limb * 10 + static_cast<uint32_t>(digits[at++] - '0');
        limbs[length++] = limb;
    }
    // Divide by 900^2 until nothing is left; each remainder gives two
    // base-900 digits, least significant first.
    uint16_t base900[18];
    int produced = 0;
    int start = 0;
    while (start < length) {
        uint64_t remainder = 0;
        for (int i = start; i < length; ++i) {
            const uint64_t value = remainder * 1000000000u + limbs[i];  // below 8.1 * 10^14
            limbs[i] = static_cast<uint32_t>(value / 810000);
            remainder = value % 810000;
        }
        base900[produced++] = static_cast<uint16_t>(remainder % 900);
        base900[produced++] = static_cast<uint16_t>(remainder / 900);
        while (start < length && limbs[start] == 0) ++start;
    }
    while (produced > 1 && base900[produced - 1] == 0) --produced;
    for (int i = produced - 1; i >= 0; --i) append(list, state, base900[i]);
}

void encodeNumeric(DataReader &r, CodewordList &list, CompactionState &state, uint32_t n) {
    if (state.mode != Mode::Numeric) {
        append(list, state, kNumericLatch);
        state.mode = Mode::Numeric;
    }
    for (uint32_t left = n; left > 0;) {
        const uint32_t group = left < kNumericGroupDigits ? left : kNumericGroupDigits;
        encodeNumericGroup(r, list, state, group);
        left -= group;
    }
}

}  // namespace

void startReader(DataReader &reader, const uint8_t *data, uint32_t length) {
    reader.data = data;
    reader.length = length;
    reader.readPosition = 0;
    reader.lookaheadPosition = 0;
}

bool readerAtEnd(const DataReader &reader) { return reader.readPosition >= reader.length; }

void compact(DataReader &reader, CodewordList &list) {
    // A symbol starts in text compaction, upper sub-mode.
    CompactionState state = {Mode::Text, Upper, false};
    while (!state.full) {
        const Run run = chooseRun(reader, list, state.mode);
        if (run.kind == RunKind::Stop) break;
        if (run.kind == RunKind::Numeric) {
            encodeNumeric(reader, list, state, run.length);
        } else if (run.kind == RunKind::Byte) {
            encodeBytes(reader, list, state, run.length);
        } else if (!encodeText(reader, list, state, run.length)) {
            break;
        }
    }
    // An entry the list could not take means data was lost: leave input over
    // so the caller refuses the request.
    if (state.full && reader.readPosition >= reader.length && reader.length > 0)
        reader.readPosition = reader.length - 1;
}

}  // namespace barsize::pdf417
