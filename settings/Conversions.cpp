#include "Conversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace zentrel {
namespace {

// A number's text split into its parts by scanDecimal. The digit views point
// into the scanned text.
struct DecimalText {
    bool negative = false;
    std::string_view intDigits;   // before the point, possibly empty
    std::string_view fracDigits;  // after the point, possibly empty
    std::int64_t exponent = 0;    // clamped to +-kExponentLimit
    std::string_view number;      // the text for from_chars: sign and digits, without a '+'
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
    d.intDigits = text.substr(i, countDigits(text, i));
    i += d.intDigits.size();
    if (i < text.size() && text[i] == '.') {
        ++i;
        d.fracDigits = text.substr(i, countDigits(text, i));
        i += d.fracDigits.size();
    }
    if (d.intDigits.empty() && d.fracDigits.empty()) {
        return std::nullopt;
    }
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
        for (std::size_t k = i; k < i + exponentDigits; ++k) {
            if (d.exponent < kExponentLimit) {
                d.exponent = d.exponent * 10 + (text[k] - '0');
            }
        }
        d.exponent = std::min(d.exponent, kExponentLimit);
        if (negativeExponent) {
            d.exponent = -d.exponent;
        }
        i += exponentDigits;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    d.number = text.substr(numberStart);
    return d;
}

// The digits of a DecimalText as one sequence, before and after the point.
class DigitSequence {
  public:
    explicit DigitSequence(const DecimalText& d) : int_(d.intDigits), frac_(d.fracDigits) {}

    std::int64_t size() const { return static_cast<std::int64_t>(int_.size() + frac_.size()); }
    std::int64_t pointPosition() const { return static_cast<std::int64_t>(int_.size()); }
    // The digit at position k; 0 outside the written digits.
    int at(std::int64_t k) const {
        if (k < 0 || k >= size()) {
            return 0;
        }
        const auto u = static_cast<std::size_t>(k);
        return (u < int_.size() ? int_[u] : frac_[u - int_.size()]) - '0';
    }
    // Position of the first non-zero digit, or nullopt when every digit is 0.
    std::optional<std::int64_t> firstNonZero() const {
        for (std::int64_t k = 0; k < size(); ++k) {
            if (at(k) != 0) {
                return k;
            }
        }
        return std::nullopt;
    }
    bool anyNonZeroFrom(std::int64_t from) const {
        for (std::int64_t k = std::max<std::int64_t>(from, 0); k < size(); ++k) {
            if (at(k) != 0) {
                return true;
            }
        }
        return false;
    }

  private:
    std::string_view int_;
    std::string_view frac_;
};

// The text as it may appear inside a message: cut short when long, control
// characters shown as '?'. A cut never splits a UTF-8 sequence.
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
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u == 0x7F) ? '?' : c;
    }
    out += cut ? "...\"" : "\"";
    return out;
}

std::string notANumber(std::string_view text) {
    if (trimSpaces(text).empty()) {
        return "Nothing was entered.";
    }
    return quoted(text) + " is not a number.";
}

std::string tooLarge(std::string_view text, bool negative) {
    return quoted(text) + (negative ? " is too far below zero." : " is too large.");
}

template <typename T>
ParseResult<T> failure(std::string error) {
    return {std::nullopt, std::move(error)};
}

// Rounds the decimal number to the nearest whole number, a half to the even
// one, exactly: the decision looks at the written digits, never at a binary
// approximation (2.5000000000000000001 is nearer 3 than 2).
std::optional<std::int64_t> roundedMagnitude(const DecimalText& d) {
    const DigitSequence digits(d);
    const std::optional<std::int64_t> first = digits.firstNonZero();
    if (!first) {
        return 0;
    }
    const std::int64_t point = digits.pointPosition() + d.exponent;
    // Eleven or more integer digits are at least 10^10, beyond 32 bits.
    if (point - *first > 10) {
        return std::nullopt;
    }
    std::int64_t whole = 0;
    for (std::int64_t k = *first; k < point; ++k) {
        whole = whole * 10 + digits.at(k);
    }
    const int next = point >= 0 ? digits.at(point) : 0;
    const bool roundUp =
        next > 5 || (next == 5 && (digits.anyNonZeroFrom(point + 1) || whole % 2 == 1));
    return roundUp ? whole + 1 : whole;
}

}  // namespace

std::string_view trimSpaces(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        return {};
    }
    const std::size_t end = text.find_last_not_of(' ');
    return text.substr(begin, end - begin + 1);
}

ParseResult<float> parseSingle(std::string_view text) {
    const std::optional<DecimalText> d = scanDecimal(trimSpaces(text));
    if (!d) {
        return failure<float>(notANumber(text));
    }
    float value = 0;
    const char* const end = d->number.data() + d->number.size();
    const auto [ptr, ec] =
        std::from_chars(d->number.data(), end, value, std::chars_format::general);
    if (ptr != end) {
        return failure<float>(notANumber(text));
    }
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports both ends of the range alike. A number below 1
        // that is out of range can only have underflowed: it is 0.
        const DigitSequence digits(*d);
        const std::int64_t order = digits.pointPosition() + d->exponent - *digits.firstNonZero();
        if (order <= 0) {
            return {d->negative ? -0.0f : 0.0f, {}};
        }
        return failure<float>(tooLarge(text, d->negative));
    }
    if (ec != std::errc()) {
        return failure<float>(notANumber(text));
    }
    return {value, {}};
}

ParseResult<std::int32_t> parseInt32(std::string_view text) {
    const std::optional<DecimalText> d = scanDecimal(trimSpaces(text));
    if (!d) {
        return failure<std::int32_t>(notANumber(text));
    }
    const std::optional<std::int64_t> magnitude = roundedMagnitude(*d);
    const std::int64_t limit = d->negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                           : std::int64_t{std::numeric_limits<std::int32_t>::max()};
    if (!magnitude || *magnitude > limit) {
        return failure<std::int32_t>(tooLarge(text, d->negative));
    }
    return {static_cast<std::int32_t>(d->negative ? -*magnitude : *magnitude), {}};
}

ParseResult<std::int32_t> parseInterval(std::string_view text) {
    ParseResult<std::int32_t> r = parseInt32(text);
    if (r.value && *r.value < 0) {
        return failure<std::int32_t>(quoted(text) + " is below zero; an interval is 0 ms or more.");
    }
    return r;
}

std::optional<bool> parseMark(std::string_view text) {
    const std::string_view t = trimSpaces(text);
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
    return DigitSequence(*d).firstNonZero().has_value();
}

std::string formatSingle(float value) {
    if (std::isnan(value)) {
        return "nan";  // to_chars would write "-nan" for a NaN with its sign bit set
    }
    // Plain digits where a person reads them best ("100000", not "1e+05");
    // exponent form only for the very small and the very large. Either way the
    // fewest digits that read back as the same float.
    const float magnitude = std::fabs(value);
    const bool plain = value == 0 || (magnitude >= 1e-5f && magnitude < 1e16f);
    char buffer[64];
    const auto result =
        plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
              : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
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
