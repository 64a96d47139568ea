// Text to and from numbers and marks, for the settings file and the dialogs.
//
// Standard C++ only, and independent of the locale: the decimal mark is the
// one asked for, and the point unless one is asked for (the settings file has
// "1.5" in every language). Every function runs in time linear in the length
// of its text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Text.h"
#include "Translatable.h"

namespace zentrel {

// How a language writes the mark between a number's whole part and its fraction.
enum class DecimalMark { Point, Comma };

// The decimal mark as each language's catalogue gives it: this text,
// translated as a message, is "," where the comma is the mark.
inline constexpr const char kDecimalMarkText[] =
    ZENTREL_MESSAGE(".",
                    "The decimal mark of this language: \".\" or \",\", and nothing "
                    "else. With \",\", answers are read and numbers shown with the comma");

inline DecimalMark decimalMarkOf(std::string_view translated) {
    return translated == "," ? DecimalMark::Comma : DecimalMark::Point;
}

// A converted value, or no value and a short sentence saying why, meant for a
// person: a pattern with the text it quotes as its value ("\"%1\" is not a
// number." with "12abc"), so that a front end can translate the sentence,
// quotation marks included, before it fills it in. Where the sentence quotes
// the text, the characters a person cannot see are shown as escapes: \t, \n,
// \r, and <U+00A0> for the no-break space and any other, combining marks
// (<U+0301>), format and private-use characters and the default-ignorable code
// points (<U+2065>, the Hangul fillers) included.
template <typename T>
struct ParseResult {
    std::optional<T> value;
    Text error;
};

// The text without the white space around it: spaces, tabs, line breaks,
// the no-break space and the other Unicode spaces (UTF-8).
std::string_view trimWhiteSpace(std::string_view text);

// A decimal number: surrounding white space (as trimWhiteSpace), an optional
// '+' or '-', digits with an optional point, an optional exponent ("2.5e-3").
// No hexadecimal, no digit grouping, no "nan" or "inf". Correctly rounded to
// the nearest float; a value beyond the float range is refused, a tiny one
// becomes 0 or a subnormal.
// With the decimal comma, "0,05" is read as "0.05"; a point is still read as
// the decimal mark, except where it could group the digits: "5.000" (one to
// three digits, not starting with 0, a point, then exactly three digits) is
// refused with a message naming both readings.
ParseResult<float> parseSingle(std::string_view text, DecimalMark mark = DecimalMark::Point);

// The same texts as parseSingle, taken to the nearest double and rounded from
// there to the nearest whole number (a half goes to the even one: "2.5" gives
// 2), refused outside the 32-bit range.
ParseResult<std::int32_t> parseInt32(std::string_view text, DecimalMark mark = DecimalMark::Point);

// A timer interval in milliseconds: parseInt32, and not negative ("-0" is 0).
ParseResult<std::int32_t> parseInterval(std::string_view text,
                                        DecimalMark mark = DecimalMark::Point);

// "True" or "False" in any letter case, or a number (0 is false, anything
// else true), with surrounding white space allowed; anything else has no value.
std::optional<bool> parseMark(std::string_view text);

// The shortest text that reads back as the same float: "0.02", "9350",
// "1e+30" ("0,02" with the decimal comma). Non-finite values give "inf",
// "-inf" or "nan".
std::string formatSingle(float value, DecimalMark mark = DecimalMark::Point);

// Plain decimal digits, with a leading '-' when negative.
std::string formatInt32(std::int32_t value);

// "True" or "False".
std::string formatMark(bool value);

}  // namespace zentrel
