#include "Conversions.h"

#include "Translatable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

#include "FloatText.h"

#include "NoWidthCharacters.h"

namespace zentrel {
namespace {

// A number's text as the grammar found it: what is to be converted, and
// the little that the conversion does not say (which end of the range a refusal
// is at, and whether the number is zero, however large its exponent).
struct DecimalText {
    bool negative = false;
    bool zero = true;         // every digit is 0
    std::int64_t order = 0;   // the value is below 10^order and, unless zero, at least 10^(order-1)
    std::string_view number;  // the text to convert: sign and digits, without a '+'
};

// Far beyond any exponent that can matter, yet far from overflowing int64
// when added to the digit count of a text that fits in memory.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t countDigits(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    return end - from;
}

// The exponent's digits as a number, clamped to kExponentLimit.
std::int64_t exponentValue(std::string_view digits) {
    std::int64_t value = 0;
    for (const char c : digits) {
        value = std::min(value * 10 + (c - '0'), kExponentLimit);
    }
    return value;
}

// [+|-] digits [. digits] [(e|E) [+|-] digits], at least one digit before the
// exponent, and nothing else. Anything the grammar does not cover ("0x10",
// "1,5", "inf", a NUL, a full-width digit) gives nullopt.
std::optional<DecimalText> scanDecimal(std::string_view text) {
    DecimalText d;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        d.negative = text[i] == '-';
        ++i;
    }
    const std::size_t numberStart = d.negative ? 0 : i;
    const std::string_view intDigits = text.substr(i, countDigits(text, i));
    i += intDigits.size();
    std::string_view fracDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fracDigits = text.substr(i, countDigits(text, i));
        i += fracDigits.size();
    }
    if (intDigits.empty() && fracDigits.empty()) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const std::size_t exponentDigits = countDigits(text, i);
        if (exponentDigits == 0) {
            return std::nullopt;
        }
        exponent = exponentValue(text.substr(i, exponentDigits));
        if (negativeExponent) {
            exponent = -exponent;
        }
        i += exponentDigits;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    // Where the first non-zero digit stands decides the order of magnitude.
    const auto firstNonZero = [](std::string_view digits) { return digits.find_first_not_of('0'); };
    const auto intSize = static_cast<std::int64_t>(intDigits.size());
    if (const std::size_t k = firstNonZero(intDigits); k != std::string_view::npos) {
        d.zero = false;
        d.order = intSize - static_cast<std::int64_t>(k) + exponent;
    } else if (const std::size_t f = firstNonZero(fracDigits); f != std::string_view::npos) {
        d.zero = false;
        d.order = -static_cast<std::int64_t>(f) + exponent;
    }
    d.number = text.substr(numberStart);
    return d;
}

// One UTF-8 sequence: the code point it stands for and its length in bytes,
// or a length of 0 where the bytes are not a well-formed sequence.
struct CodePoint {
    char32_t value = 0;
    std::size_t length = 0;
};

CodePoint decodeUtf8(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        return {lead, 1};
    }
    // The length, the lead byte's payload and the least code point of each
    // length (shorter-than-needed forms are not well-formed).
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    if (text.size() - i < length) {
        return {};
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return {};
        }
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {};
    }
    return {value, length};
}

// Unicode's white space: what a person sees as nothing but a gap, or a line break.
bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// A mark that draws on the character before it (the accent of "0\u0301"), a
// format character of no width that steers the layout, a private-use
// character, a line or paragraph separator, or a default-ignorable code point
// (a Hangul filler, or one not yet assigned, which a renderer that does not
// know it shows as nothing).
bool drawsNothingOfItsOwn(char32_t c) {
    const auto after = std::upper_bound(
        kNoWidthCharacters.begin(), kNoWidthCharacters.end(), c,
        [](char32_t value, const CodePointRange& range) { return value < range.first; });
    return after != kNoWidthCharacters.begin() && c <= std::prev(after)->last;
}

// A character that shows as nothing, or as something else, where a message
// quotes it: control characters, white space other than the plain space, and
// whatever the table holds.
bool isInvisible(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (isWhiteSpace(c) && c != 0x20) ||
           drawsNothingOfItsOwn(c);
}

// The length of the white-space character that starts at i, or 0.
std::size_t whiteSpaceAt(std::string_view text, std::size_t i) {
    const CodePoint c = decodeUtf8(text, i);
    return c.length != 0 && isWhiteSpace(c.value) ? c.length : 0;
}

// The length of the white-space character that ends the text, or 0.
std::size_t whiteSpaceAtEnd(std::string_view text) {
    for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
        if (whiteSpaceAt(text, text.size() - length) == length) {
            return length;
        }
    }
    return 0;
}

// "\t", "\n" and "\r" for the usual three, "<U+00A0>" for any other.
std::string visibleEscape(char32_t c) {
    switch (c) {
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        default: {
            static constexpr char kHex[] = "0123456789ABCDEF";
            std::string digits;
            for (char32_t rest = c; rest != 0 || digits.size() < 4; rest >>= 4) {
                digits.insert(digits.begin(), kHex[rest & 0xF]);
            }
            return "<U+" + digits + ">";
        }
    }
}

// The text as a message quotes it, between the quotation marks its pattern
// writes: cut short when long, the characters a person cannot see shown as
// escapes. A cut never splits a UTF-8 sequence; bytes that are not UTF-8 are
// left as they are.
std::string quoted(std::string_view text) {
    constexpr std::size_t kShown = 20;
    bool cut = false;
    if (text.size() > kShown + 4) {
        std::size_t end = kShown;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        text = text.substr(0, end);
        cut = true;
    }
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint c = decodeUtf8(text, i);
        const std::size_t length = std::max<std::size_t>(c.length, 1);
        if (c.length != 0 && isInvisible(c.value)) {
            out += visibleEscape(c.value);
        } else {
            out += text.substr(i, length);
        }
        i += length;
    }
    if (cut) {
        out += "...";
    }
    return out;
}

Text notANumber(std::string_view text) {
    if (trimWhiteSpace(text).empty()) {
        return {ZENTREL_MESSAGE("Nothing was entered."), {}};
    }
    return {ZENTREL_MESSAGE("\"%1\" is not a number.",
                            "%1 is the answer as typed. Where the language writes a decimal "
                            "comma, say so: name the form a number is written in (0,05)."),
            {quoted(text)}};
}

Text tooLarge(std::string_view text, bool negative) {
    return {negative ? ZENTREL_MESSAGE("\"%1\" is too far below zero.",
                                       "%1 is the answer as typed, a number below the least "
                                       "one the value can take")
                     : ZENTREL_MESSAGE("\"%1\" is too large.", "%1 is the answer as typed"),
            {quoted(text)}};
}

// A point then exactly three digits, after one to three digits that do not
// start with 0 ("5.000", "-12.500"): where the decimal mark is the comma, the
// point may be grouping the digits, and the text may mean five thousand.
bool couldBeGrouped(std::string_view text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    return point != std::string_view::npos && point >= 1 && point <= 3 && text[0] != '0' &&
           countDigits(text, 0) == point && text.size() == point + 4 &&
           countDigits(text, point + 1) == 3;
}

Text eitherReading(std::string_view text, std::string_view trimmed) {
    std::string withComma(trimmed);
    std::string withoutPoint;
    for (char& c : withComma) {
        if (c == '.') {
            c = ',';
        } else {
            withoutPoint += c;
        }
    }
    return {ZENTREL_MESSAGE("\"%1\" could mean %2 or %3; write it without the point.",
                            "Shown only where the decimal mark is the comma: %1 is the answer "
                            "as typed, with a point that may be a decimal mark or may group "
                            "thousands; %2 is it read with the decimal comma (5,000), %3 "
                            "read as a whole number (5000)"),
            {quoted(text), withComma, withoutPoint}};
}

// The text to convert, in the grammar's form (the point as the decimal mark),
// into `form`; or the reason it is refused. Where the language writes the
// decimal comma, "0,05" is read as "0.05", and a point is still read as the
// decimal mark wherever it cannot be grouping digits.
std::optional<Text> inPointForm(std::string_view text, DecimalMark mark, std::string& form) {
    const std::string_view trimmed = trimWhiteSpace(text);
    form.assign(trimmed);
    if (mark == DecimalMark::Point) {
        return std::nullopt;
    }
    const std::size_t comma = form.find(',');
    if (comma != std::string::npos) {
        if (form.find('.') == std::string::npos) {
            form[comma] = '.';  // a second comma still fails the grammar
        }
        return std::nullopt;
    }
    if (couldBeGrouped(form)) {
        return eitherReading(text, trimmed);
    }
    return std::nullopt;
}

template <typename T>
ParseResult<T> failure(Text error) {
    return {std::nullopt, std::move(error)};
}

// The number converted to the nearest T. From a value out of its range, the
// conversion reports both ends alike: a number below 1 can only have
// underflowed, and is 0.
template <typename T>
ParseResult<T> convert(const DecimalText& d, std::string_view text) {
    FloatRead<T> read{};
    if constexpr (std::is_same_v<T, float>) {
        read = readFloat(d.number);
    } else {
        read = readDouble(d.number);
    }
    if (read.error == std::errc::result_out_of_range) {
        if (d.order <= 0) {
            return {d.negative ? -T{0} : T{0}, {}};
        }
        return failure<T>(tooLarge(text, d.negative));
    }
    if (read.error != std::errc()) {
        return failure<T>(notANumber(text));
    }
    return {read.value, {}};
}

}  // namespace

std::string_view trimWhiteSpace(std::string_view text) {
    while (const std::size_t n = text.empty() ? 0 : whiteSpaceAt(text, 0)) {
        text.remove_prefix(n);
    }
    while (const std::size_t n = whiteSpaceAtEnd(text)) {
        text.remove_suffix(n);
    }
    return text;
}

ParseResult<float> parseSingle(std::string_view text, DecimalMark mark) {
    std::string form;
    if (std::optional<Text> refused = inPointForm(text, mark, form)) {
        return failure<float>(std::move(*refused));
    }
    const std::optional<DecimalText> d = scanDecimal(form);
    if (!d) {
        return failure<float>(notANumber(text));
    }
    return convert<float>(*d, text);
}

// Converted to the nearest double first, then rounded to a whole number. A
// double holds every 32-bit integer and its halves exactly, so only a text
// within a few parts in 10^16 of a half is taken as that half.
ParseResult<std::int32_t> parseInt32(std::string_view text, DecimalMark mark) {
    std::string form;
    if (std::optional<Text> refused = inPointForm(text, mark, form)) {
        return failure<std::int32_t>(std::move(*refused));
    }
    const std::optional<DecimalText> d = scanDecimal(form);
    if (!d) {
        return failure<std::int32_t>(notANumber(text));
    }
    const ParseResult<double> exact = convert<double>(*d, text);
    if (!exact.value) {
        return failure<std::int32_t>(exact.error);
    }
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double whole = std::nearbyint(*exact.value);
    if (whole < std::numeric_limits<std::int32_t>::min() ||
        whole > std::numeric_limits<std::int32_t>::max()) {
        return failure<std::int32_t>(tooLarge(text, d->negative));
    }
    return {static_cast<std::int32_t>(whole), {}};
}

ParseResult<std::int32_t> parseInterval(std::string_view text, DecimalMark mark) {
    ParseResult<std::int32_t> r = parseInt32(text, mark);
    if (r.value && *r.value < 0) {
        return failure<std::int32_t>(
            {ZENTREL_MESSAGE("\"%1\" is below zero; an interval is 0 ms or more.",
                             "%1 is the answer as typed; ms: milliseconds"),
             {quoted(text)}});
    }
    return r;
}

std::optional<bool> parseMark(std::string_view text) {
    const std::string_view t = trimWhiteSpace(text);
    const auto equalsIgnoringCase = [t](std::string_view lower) {
        if (t.size() != lower.size()) {
            return false;
        }
        for (std::size_t i = 0; i < t.size(); ++i) {
            const char c =
                (t[i] >= 'A' && t[i] <= 'Z') ? static_cast<char>(t[i] - 'A' + 'a') : t[i];
            if (c != lower[i]) {
                return false;
            }
        }
        return true;
    };
    if (equalsIgnoringCase("true")) {
        return true;
    }
    if (equalsIgnoringCase("false")) {
        return false;
    }
    // Any number is a mark; only its being zero matters, so even a number
    // beyond the float range ("1e40") is simply true.
    const std::optional<DecimalText> d = scanDecimal(t);
    if (!d) {
        return std::nullopt;
    }
    return !d->zero;
}

std::string formatSingle(float value, DecimalMark mark) {
    if (std::isnan(value)) {
        return "nan";  // not "-nan" for a NaN with its sign bit set
    }
    // Plain digits where a person reads them best ("100000", not "1e+05");
    // exponent form only for the very small and the very large. Either way the
    // fewest digits that read back as the same float.
    const float magnitude = std::fabs(value);
    const bool plain = value == 0 || (magnitude >= 1e-5f && magnitude < 1e16f);
    std::string text =
        writeShortest(value, plain ? FloatNotation::Fixed : FloatNotation::Scientific);
    if (mark == DecimalMark::Comma) {
        std::replace(text.begin(), text.end(), '.', ',');
    }
    return text;
}

std::string formatInt32(std::int32_t value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string formatMark(bool value) {
    return value ? "True" : "False";
}

}  // namespace zentrel
