/*
 * Finds the shortest Code 128 encoding of ASCII text by dynamic programming over the three code
 * sets, then writes it in the library's raw escaped form. encode fills a table from the end of the
 * text backwards, using stepFrom to know what one step in a set uses and costs. It then picks the
 * cheapest start set and follows the recorded choices forwards to emit set changes, shifts, digit
 * pairs and FNC1. encodeText can first turn a GS1 element string into FNC1-separated text, then
 * encodes it and enforces the library's 255-byte data limit.
 */
#include "text/code128_text.h"

#include <vector>

namespace barsize::code128text {

namespace {

enum Set { A = 0, B = 1, C = 2 };
constexpr int kSets = 3;
// This cost marks states that cannot be reached and lies far above any real count of values.
constexpr int kNever = 1 << 20;

bool inSet(int set, unsigned char c) {
    // Set A holds bytes 0 to 95 (controls, digits and capitals) and set B holds 32 to 127. Set C
    // is handled in stepFrom.
    if (set == A) return c < 96;
    if (set == B) return c >= 32 && c <= 127;
    return false;
}

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// One step taken in `set` from position i: how many text bytes it uses and
// how many code values it costs (0 = not possible).
struct Step {
    int used = 0;
    int cost = 0;
    bool shifted = false;
};

Step stepFrom(const std::string &text, size_t i, int set, bool fnc1) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // FNC1 is one value in every set, set C included.
    if (fnc1 && c == static_cast<unsigned char>(kFnc1)) return {1, 1, false};
    if (set == C) {
        // Set C takes exactly two digits per value, so a lone digit or a non-digit cannot be taken
        // there.
        if (i + 1 < text.size() && isDigit(c) && isDigit(static_cast<unsigned char>(text[i + 1])))
            return {2, 1, false};
        return {};
    }
    if (inSet(set, c)) return {1, 1, false};
    // A character that belongs only to the other of sets A and B costs a shift plus itself, which
    // is 2 values.
    if (inSet(1 - set, c)) return {1, 2, true};
    return {};
}

// The character in the raw form for its set ('{' only exists in set B, as "{{").
void appendCharacter(std::string &out, unsigned char c) {
    // In set A a '{' arrives here after a shift, and it is still written as "{{".
    if (c == '{') out += "{{";
    else out.push_back(static_cast<char>(c));
}

}  // namespace

Encoded encode(const std::string &text, bool fnc1) {
    Encoded result;
    if (text.empty()) {
        result.error = "no text";
        return result;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) > 127) {
            result.error = "Code 128 text holds a byte above 127 at byte " + std::to_string(i) +
                           " (Code 128 encodes ASCII)";
            return result;
        }
    }
    // best[i][s]: fewest code values for text[i..] with set s in effect,
    // a set change (one value) allowed before each step.
    const size_t n = text.size();
    std::vector<int> best((n + 1) * kSets, kNever);
    std::vector<int> choice((n + 1) * kSets, -1);  // the set the step is taken in
    // Past the end nothing remains to encode in any set.
    for (int s = 0; s < kSets; ++s) best[n * kSets + s] = 0;
    for (size_t i = n; i-- > 0;) {
        for (int s = 0; s < kSets; ++s) {
            for (int t = 0; t < kSets; ++t) {
                const Step step = stepFrom(text, i, t, fnc1);
                if (step.cost == 0) continue;
                const int rest = best[(i + step.used) * kSets + t];
                if (rest >= kNever) continue;
                // Switching sets costs one value. For "1234" in set C, two pair steps give 2,
                // against 4 in set A or B.
                const int total = (t == s ? 0 : 1) + step.cost + rest;
                if (total < best[i * kSets + s]) {
                    best[i * kSets + s] = total;
                    choice[i * kSets + s] = t;
                }
            }
        }
    }
    int start = A;
    for (int s = 0; s < kSets; ++s)
        if (best[s] < best[start]) start = s;
    // Starting in a set costs nothing beyond the start value, so take the
    // set the first step is taken in.
    int set = choice[start] >= 0 ? choice[start] : start;
    if (best[set] >= kNever) {
        result.error = "the text cannot be encoded";
        return result;
    }
    // For "1234" this gives 1 + 2 + 1 = 4 values.
    result.values = 1 + best[set] + 1;  // start, data, check
    result.data = std::string("{") + static_cast<char>('A' + set);
    for (size_t i = 0; i < n;) {
        // Following choice from the set in effect retraces exactly the path whose cost the table
        // holds.
        const int t = choice[i * kSets + set];
        if (t != set) {
            result.data += std::string("{") + static_cast<char>('A' + t);
            set = t;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const Step step = stepFrom(text, i, set, fnc1);
        if (fnc1 && c == static_cast<unsigned char>(kFnc1)) {
            result.data += "{1";
        } else if (set == C) {
            // The pair becomes one byte from 0 to 99, so "34" becomes byte 34.
            result.data.push_back(static_cast<char>((c - '0') * 10 + (text[i + 1] - '0')));
        } else {
            if (step.shifted) result.data += "{S";
            appendCharacter(result.data, c);
        }
        i += static_cast<size_t>(step.used);
    }
    return result;
}

Encoded encodeText(const std::string &text, bool gs1) {
    std::string plain = text;
    if (gs1) {
        // (AI)value(AI)value: FNC1 first and after each variable-length field.
        plain = std::string(1, kFnc1);
        size_t i = 0;
        while (i < text.size()) {
            Encoded failed;
            if (text[i] != '(') {
                failed.error = "a GS1 element string starts each field with (AI)";
                return failed;
            }
            const size_t close = text.find(')', i);
            if (close == std::string::npos) {
                failed.error = "a GS1 application identifier lacks its ')'";
                return failed;
            }
            const std::string ai = text.substr(i + 1, close - i - 1);
            // The value runs to the next '(' after the ')' or to the end of the text. The brackets
            // are dropped and the AI digits kept.
            size_t end = text.find('(', close);
            if (end == std::string::npos) end = text.size();
            plain += ai + text.substr(close + 1, end - close - 1);
            static const char *const kFixed[] = {"00", "01", "02", "03", "04", "11", "12", "13",
                                                 "14", "15", "16", "17", "18", "19", "20", "31",
                                                 "32", "33", "34", "35", "36", "41"};
            bool fixed = false;
            // Fixed length is judged by the AI's first two digits, so every AI starting with "31"
            // counts as fixed.
            for (const char *f : kFixed) fixed = fixed || ai.compare(0, 2, f) == 0;
            // FNC1 follows a variable-length field only when another field comes after it.
            // (01)09501101530003(10)AB12 becomes FNC1, 0109501101530003, 10AB12, with no FNC1
            // inside, because 01 is fixed and 10 is last.
            if (!fixed && end < text.size()) plain.push_back(kFnc1);
            i = end;
        }
    }
    Encoded encoded = encode(plain, gs1);
    // The limit counts raw bytes, including escapes such as "{B". On failure the data is cleared.
    if (encoded.error.empty() && encoded.data.size() > 255) {
        encoded.error = "the text needs " + std::to_string(encoded.data.size()) +
                        " bytes of Code 128 data, more than the 255 the library takes";
        encoded.data.clear();
    }
    return encoded;
}

}  // namespace barsize::code128text
