/*
 * Produces warnings for data the library accepts but that breaks retail or GS1 rules: UPC/EAN
 * check digits, bracketed GS1 element strings and raw Code 128 in set C. elementStringWarnings
 * splits the text into AI and value pairs, and checkElement tests each against its kAiRules entry
 * for length, digits, check digit or date, stopping at the first finding per element.
 * gs1CheckDigit serves both the element and the retail checks. Input not in the checked form gives
 * an empty vector.
 */
#include "text/validation.h"

#include "barsize.h"

namespace barsize::cli {

namespace {

// An empty string is not all digits, so an empty AI or value fails the digit tests.
bool allDigits(const std::string &s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}

enum class Kind { Any, Numeric, Checked, Date };

struct AiRule {
    const char *prefix;  // the AI, or its first digits for a family
    int aiLength;        // digits of the AI itself
    int fixedLength;     // 0: variable up to maxLength
    int maxLength;
    Kind kind;
    const char *name;
};

// A rule matches on its first two digits plus the AI's total length: "41" with length 3 covers
// (410) to (419), "31" with length 4 covers (3100) to (3199).
constexpr AiRule kAiRules[] = {
    {"00", 2, 18, 18, Kind::Checked, "SSCC"},
    {"01", 2, 14, 14, Kind::Checked, "GTIN"},
    {"02", 2, 14, 14, Kind::Checked, "GTIN of contained items"},
    {"10", 2, 0, 20, Kind::Any, "batch or lot number"},
    {"11", 2, 6, 6, Kind::Date, "production date"},
    {"12", 2, 6, 6, Kind::Date, "due date"},
    {"13", 2, 6, 6, Kind::Date, "packaging date"},
    {"15", 2, 6, 6, Kind::Date, "best before date"},
    {"16", 2, 6, 6, Kind::Date, "sell by date"},
    {"17", 2, 6, 6, Kind::Date, "expiration date"},
    {"20", 2, 2, 2, Kind::Numeric, "internal product variant"},
    {"21", 2, 0, 20, Kind::Any, "serial number"},
    {"22", 2, 0, 20, Kind::Any, "consumer product variant"},
    {"30", 2, 0, 8, Kind::Numeric, "variable count"},
    {"31", 4, 6, 6, Kind::Numeric, "trade measure"},
    {"32", 4, 6, 6, Kind::Numeric, "trade measure"},
    {"33", 4, 6, 6, Kind::Numeric, "logistic measure"},
    {"34", 4, 6, 6, Kind::Numeric, "logistic measure"},
    {"35", 4, 6, 6, Kind::Numeric, "trade measure"},
    {"36", 4, 6, 6, Kind::Numeric, "trade measure"},
    {"37", 2, 0, 8, Kind::Numeric, "count of trade items"},
    {"41", 3, 13, 13, Kind::Checked, "global location number"},
};

const AiRule *ruleFor(const std::string &ai) {
    for (const AiRule &r : kAiRules)
        if (ai.compare(0, 2, r.prefix) == 0 && static_cast<int>(ai.size()) == r.aiLength) return &r;
    return nullptr;
}

// Reads the value as YYMMDD, already six digits here; February allows 29 only when the two-digit
// year divides by 4, so 240229 passes and 230229 reports day 29.
std::string dateProblem(const std::string &v) {
    const int year = std::stoi(v.substr(0, 2)), month = std::stoi(v.substr(2, 2)),
              day = std::stoi(v.substr(4, 2));
    if (month < 1 || month > 12) return "month " + v.substr(2, 2) + " is not 01 to 12";
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int last = kDays[month - 1];
    if (month == 2 && year % 4 != 0) last = 28;
    if (day > last) return "day " + v.substr(4, 2) + " is past the end of the month";
    return "";
}

// One element's findings.
void checkElement(const std::string &ai, const std::string &value, std::vector<std::string> &out) {
    const AiRule *rule = ruleFor(ai);
    if (rule == nullptr) return;
    const std::string where = "(" + ai + ") " + rule->name + " '" + value + "'";
    const int length = static_cast<int>(value.size());
    // "(01)0950110153000*": the library computes the check digit.
    if (rule->kind == Kind::Checked && length == rule->fixedLength && value.back() == '*' &&
        allDigits(value.substr(0, value.size() - 1)))
        return;
    // Findings are exclusive: after a length failure the digit, check digit and date tests are
    // skipped, and Kind::Any values get only the length tests.
    if (rule->fixedLength != 0 && length != rule->fixedLength) {
        out.push_back(where + " must be " + std::to_string(rule->fixedLength) +
                      " characters, not " + std::to_string(length));
        return;
    }
    if (length > rule->maxLength || length == 0) {
        out.push_back(where + " must be 1 to " + std::to_string(rule->maxLength) + " characters");
        return;
    }
    if (rule->kind == Kind::Any) return;
    if (!allDigits(value)) {
        out.push_back(where + " must be digits only");
        return;
    }
    if (rule->kind == Kind::Checked) {
        // The last digit is compared with the check digit of all digits before it; for (01) that
        // is the first 13 of 14.
        const char expected = gs1CheckDigit(value.substr(0, value.size() - 1));
        if (value.back() != expected)
            out.push_back(where + " has check digit " + value.back() +
                          ", the digits before it give " + expected);
    } else if (rule->kind == Kind::Date) {
        const std::string problem = dateProblem(value);
        if (!problem.empty()) out.push_back(where + ": " + problem);
    }
}

}  // namespace

char gs1CheckDigit(const std::string &digits) {
    int sum = 0, weight = 3;
    // Walks from the rightmost digit with weights alternating 3, 1: for "12" the sum is 2*3 + 1*1
    // = 7 and (10 - 7) % 10 gives '3'; a sum ending in 0, or an empty string, gives '0'.
    for (size_t i = digits.size(); i-- > 0;) {
        sum += (digits[i] - '0') * weight;
        weight = 4 - weight;
    }
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

std::vector<std::string> checkDigitWarnings(int symbology, const std::string &data) {
    size_t full = 0;
    const char *name = "";
    switch (symbology) {
        case BARSIZE_UPC_A:
            full = 12;
            name = "UPC-A";
            break;
        case BARSIZE_UPC_E:
            full = 12;
            name = "UPC-E";
            break;
        case BARSIZE_EAN13:
            full = 13;
            name = "EAN-13";
            break;
        case BARSIZE_EAN8:
            full = 8;
            name = "EAN-8";
            break;
        default: return {};
    }
    // Only data of exactly the full length is checked, so data without its check digit or with
    // non-digits gives no warning.
    if (data.size() != full || !allDigits(data)) return {};
    const char expected = gs1CheckDigit(data.substr(0, full - 1));
    if (data.back() == expected) return {};
    return {std::string(name) + " check digit is " + data.back() +
            ", but the digits before it give " + expected + " (no scanner reads the symbol)"};
}

std::vector<std::string> elementStringWarnings(const std::string &text) {
    std::vector<std::string> out;
    if (text.empty() || text[0] != '(') return out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '(') return out;  // not the bracketed form the checks know
        const size_t close = text.find(')', i);
        if (close == std::string::npos) return out;
        const std::string ai = text.substr(i + 1, close - i - 1);
        std::string value;
        i = close + 1;
        while (i < text.size() && text[i] != '(') {
            // Inside a value '{' escapes the next byte: '{1' is dropped, any other '{x'
            // contributes x, and a '{' as the last byte stays as itself.
            if (text[i] == '{' && i + 1 < text.size()) {
                if (text[i + 1] != '1') value.push_back(text[i + 1]);
                i += 2;
            } else {
                value.push_back(text[i++]);
            }
        }
        // A non-numeric or empty AI such as "()" gets one warning and its value is not checked.
        if (!allDigits(ai)) {
            out.push_back("'(" + ai + ")' is not an application identifier");
            continue;
        }
        checkElement(ai, value, out);
    }
    return out;
}

std::vector<std::string> code128RawWarnings(const std::string &data) {
    // Only data starting with an explicit set selector, "{A" to "{C", is examined.
    if (data.size() < 2 || data[0] != '{' || data[1] < 'A' || data[1] > 'C') return {};
    char set = data[1];
    for (size_t i = 2; i < data.size(); ++i) {
        // '{A' to '{C' switch the current set; any other escape pair is skipped without changing
        // it.
        if (data[i] == '{' && i + 1 < data.size()) {
            const char e = data[++i];
            if (e >= 'A' && e <= 'C') set = e;
            continue;
        }
        // Only the first digit byte met in set C is reported: in "{C12" byte 2 is '1', which
        // prints as 49.
        if (set == 'C' && data[i] >= '0' && data[i] <= '9') {
            return {"in set C each byte is one code value: '" + std::string(1, data[i]) +
                    "' at byte " + std::to_string(i) + " prints as " +
                    std::to_string(static_cast<int>(data[i])) +
                    "; give plain text with --text for the shortest symbol of the digits"};
        }
    }
    return {};
}

}  // namespace barsize::cli
