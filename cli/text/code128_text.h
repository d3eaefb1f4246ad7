// Plain text to Code 128 data in the library's raw form: a start selector
// ("{A", "{B" or "{C"), characters of the set in effect, '{' escapes for
// function characters, shifts and set changes, and in set C one byte per
// digit pair holding its value 0 to 99.
//
// Depends on the standard library only, so other tools can compile it.
#pragma once

#include <string>

namespace barsize::code128text {

// The byte standing for FNC1 in the text given to encode(): GS1 data gives
// FNC1 first and after each variable-length field.
constexpr char kFnc1 = '\x1D';

struct Encoded {
    std::string data;   // raw Code 128 data for the library; empty on failure
    int values = 0;     // code values: start, data, check character (stop not counted)
    std::string error;  // why the text cannot be encoded
};

// The shortest symbol for `text` (bytes 0 to 127; kFnc1 is FNC1 when
// `fnc1` is true, else the character GS): fewest code values, set C for
// digit runs where that is shorter, shifts for single characters of the
// other of sets A and B.
Encoded encode(const std::string &text, bool fnc1);

// The data for plain text (gs1 false: encode() of the text) or for a GS1
// element string such as (01)09501101530003(10)AB12 (gs1 true: FNC1 first
// and after each variable-length field). Fails when the data would be
// longer than the 255 bytes the library takes.
Encoded encodeText(const std::string &text, bool gs1);

}  // namespace barsize::code128text
