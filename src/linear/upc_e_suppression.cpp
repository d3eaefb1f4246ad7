#include "common/word_bytes.h"
#include "linear/upc_e_rules.h"
#include "linear/upc_ean.h"

namespace barsize::linear {

namespace {

// The first 11 digits as two overlapping words, read first digit highest:
// digits 0 to 7, and digits 3 to 10.
constexpr int kSecondWordFrom = 3;

// A rule as a test on those words: the bytes its fixed digits hold in each
// and their values, and where its five kept digits stand.
struct WordRule {
    uint64_t mask[2];
    uint64_t digits[2];
    uint8_t kept[5];
};

struct WordRules {
    WordRule rule[10];
};

constexpr WordRules makeWordRules() {
    WordRules t{};
    for (int r = 0; r < 10; ++r) {
        const char *pattern = kUpcEZeroSuppression[r];
        int kept = 0;
        for (int i = 0; i < 11; ++i) {
            if (pattern[i] == 'x') {
                if (kept < 5) t.rule[r].kept[kept] = static_cast<uint8_t>(i);
                ++kept;
                continue;
            }
            const int word = i < 8 ? 0 : 1;
            const int shift = 56 - 8 * (i - word * kSecondWordFrom);
            t.rule[r].mask[word] |= uint64_t{0xFF} << shift;
            t.rule[r].digits[word] |= static_cast<uint64_t>(pattern[i] - '0') << shift;
        }
    }
    return t;
}

constexpr WordRules kWordRules = makeWordRules();

constexpr bool keepsFive() {
    for (int r = 0; r < 10; ++r) {
        int kept = 0;
        for (int i = 0; i < 11; ++i) kept += kUpcEZeroSuppression[r][i] == 'x';
        if (kept != 5) return false;
    }
    return true;
}
static_assert(keepsFive(), "every rule keeps five digits");

}  // namespace

bool suppressZeros(const uint8_t *upcA, uint8_t upcE[6]) {
    const uint64_t first = common::loadBigEndian(upcA);
    const uint64_t second = common::loadBigEndian(upcA + kSecondWordFrom);
    for (int r = 0; r < 10; ++r) {
        const WordRule &rule = kWordRules.rule[r];
        if ((first & rule.mask[0]) != rule.digits[0] || (second & rule.mask[1]) != rule.digits[1])
            continue;
        for (int k = 0; k < 5; ++k) upcE[k] = upcA[rule.kept[k]];
        upcE[5] = static_cast<uint8_t>(r);
        return true;
    }
    return false;
}

}  // namespace barsize::linear
