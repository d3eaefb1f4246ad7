// Checks people expect of retail and GS1 data that the library leaves to
// its callers: each finding is a warning in words (a refusal with --strict).
#pragma once

#include <string>
#include <vector>

namespace barsize::cli {

// UPC-A (12 digits), UPC-E (12), EAN-13 (13), EAN-8 (8): a check digit
// that does not match the others.
std::vector<std::string> checkDigitWarnings(int symbology, const std::string &data);

// A bracketed GS1 element string, "(01)09501101530003(17)251231": check
// digits of (00), (01), (02) and (41x), the fixed lengths of the common AIs,
// digits where only digits belong, and the dates of (11) to (17).
std::vector<std::string> elementStringWarnings(const std::string &text);

// Raw Code 128 data: digits given as bytes in set C, where each byte is one
// code value (the byte '1' prints as 49).
std::vector<std::string> code128RawWarnings(const std::string &data);

// The GS1 check digit of `digits` (weights 3, 1, 3, ... from the right).
char gs1CheckDigit(const std::string &digits);

}  // namespace barsize::cli
