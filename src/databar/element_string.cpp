/*
 * Turns a hand-written GS1 element string into bare data in one pass. Each byte's kind is looked
 * up in a table built at compile time from isAccepted. convertElementString copies plain bytes,
 * drops brackets, decodes escapes through escaped and handles '*' after 13 digits. Every refusal
 * goes through refuseElementString, so a refused input leaves no partial output.
 */
#include "databar/element_string.h"

#include "common/digits.h"

namespace barsize::databar {

namespace {

// The accepted set is digits, both letter cases and the listed punctuation. '(' ')' '*' and '{'
// are accepted here and only reclassified by makeInputKinds.
constexpr bool isAccepted(uint8_t c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    switch (c) {
        case ' ':
        case '!':
        case '"':
        case '%':
        case '&':
        case '\'':
        case '(':
        case ')':
        case '*':
        case '+':
        case ',':
        case '-':
        case '.':
        case '/':
        case ':':
        case ';':
        case '<':
        case '=':
        case '>':
        case '?':
        case '_':
        case '{': return true;
        default: return false;
    }
}

enum InputKind : uint8_t { Refused, Plain, Bracket, Escape, Star, End };

struct InputKinds {
    uint8_t kind[256];
};

// What each input byte is: refused, copied, dropped, an escape, '*' or the
// zero byte that ends the text.
constexpr InputKinds makeInputKinds() {
    // Zero is tested before acceptance, so it ends the text rather than being refused. Brackets,
    // '{' and '*' are tested after acceptance, so only accepted bytes get a special kind.
    InputKinds t{};
    for (int c = 0; c < 256; ++c) {
        const auto b = static_cast<uint8_t>(c);
        if (b == 0) t.kind[c] = End;
        else if (!isAccepted(b)) t.kind[c] = Refused;
        else if (b == '(' || b == ')') t.kind[c] = Bracket;
        else if (b == '{') t.kind[c] = Escape;
        else if (b == '*') t.kind[c] = Star;
        else t.kind[c] = Plain;
    }
    return t;
}

constexpr InputKinds kInputKinds = makeInputKinds();

// The character an escape "{c" stands for, or 0 if there is none.
char escaped(uint8_t c) {
    // "{1" gives '#', the FNC1 mark. Any other byte returns 0, which the caller refuses as a bad
    // escape.
    switch (c) {
        case '1': return '#';
        case '(': return '(';
        case ')': return ')';
        case '*': return '*';
        case '{': return '{';
        default: return 0;
    }
}

// Returns false so a caller can refuse with a single return statement.
bool refuseElementString(ElementString &out) {
    out.length = 0;
    out.text[0] = 0;
    return false;
}

}  // namespace

bool convertElementString(const uint8_t *text, uint32_t length, ElementString &out) {
    // Every refusal leaves the same empty output, so one pass finds them all.
    char *o = out.text;
    int32_t n = 0;
    for (uint32_t i = 0; i < length; ++i) {
        const uint8_t c = text[i];
        const uint8_t kind = kInputKinds.kind[c];
        if (kind == Plain) {
            // The limit is checked before each write, so n never passes kMaxElementStringOutput
            // and o[n] always has room for the terminator.
            if (n >= kMaxElementStringOutput) return refuseElementString(out);
            o[n++] = static_cast<char>(c);
        } else if (kind == End) {
            break;
        } else if (kind == Bracket) {
            continue;
        } else if (kind == Escape) {
            // An escape on the last byte, or one followed by the zero byte, is unfinished.
            if (i + 1 >= length || text[i + 1] == 0) return refuseElementString(out);
            const char produced = escaped(text[++i]);
            if (produced == 0 || n >= kMaxElementStringOutput) return refuseElementString(out);
            o[n++] = produced;
        } else if (kind == Star) {
            // For example, "(01)0950110153000*": the brackets are dropped, leaving 13 digits, and
            // the '*' becomes their GS1 check digit. If the 13 characters are not all digits, the
            // '*' is dropped without output.
            if (n == 13) {
                const auto *digits = reinterpret_cast<const uint8_t *>(o);
                if (common::allDigits(digits, 13)) {
                    if (n >= kMaxElementStringOutput) return refuseElementString(out);
                    o[n] = static_cast<char>('0' + common::gs1CheckDigit(digits, 13, '0'));
                    ++n;
                }
            } else {
                if (n >= kMaxElementStringOutput) return refuseElementString(out);
                o[n++] = '*';
            }
        } else {
            // Only Refused bytes reach this branch.
            return refuseElementString(out);
        }
    }
    out.length = n;
    o[n] = 0;
    return true;
}

}  // namespace barsize::databar
