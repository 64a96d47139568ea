// The float texts over the C library, for a C++ library without
// floating-point from_chars and to_chars. strtof and strtod round correctly,
// and so does snprintf's %e from the exact value of a double; everything else
// here is exact integer work on at most nine digits. Both run in the "C"
// locale, so that the point is a point whatever locale the program runs in.
#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FloatText.h"

namespace zentrel {
namespace {

// This thread in the "C" locale for as long as it lives.
class CLocale {
  public:
    CLocale() : c_(newlocale(LC_ALL_MASK, "C", locale_t{})) {
        if (c_ != locale_t{}) {
            previous_ = uselocale(c_);
        }
    }
    ~CLocale() {
        if (c_ != locale_t{}) {
            uselocale(previous_);
            freelocale(c_);
        }
    }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

  private:
    locale_t c_;
    locale_t previous_{};
};

float strtoNumber(const char* text, char** end, float) {
    return std::strtof(text, end);
}

double strtoNumber(const char* text, char** end, double) {
    return std::strtod(text, end);
}

template <typename T>
FloatRead<T> readNumber(std::string_view number) {
    const std::string text(number);  // strtof and strtod need the terminating NUL
    const CLocale c;
    char* end = nullptr;
    errno = 0;
    const T value = strtoNumber(text.c_str(), &end, T{});
    const bool range = errno == ERANGE;
    if (end != text.c_str() + text.size()) {
        return {std::errc::invalid_argument, 0};
    }
    // ERANGE comes with a subnormal result too, which is in range for
    // from_chars; only an overflow to infinity or an underflow to 0 is not.
    if (range && (std::isinf(value) || value == 0)) {
        return {std::errc::result_out_of_range, 0};
    }
    return {std::errc(), value};
}

// A positive decimal of `count` significant digits: digits × 10^(exponent −
// count + 1), so that the first digit stands at 10^exponent.
struct Decimal {
    std::uint32_t digits = 0;
    int count = 1;
    int exponent = 0;
};

std::uint32_t powerOfTen(int n) {
    std::uint32_t p = 1;
    while (n-- > 0) {
        p *= 10;
    }
    return p;
}

// The count-digit decimal nearest the magnitude, from snprintf's
// "d.ddde±XX".
Decimal nearestDecimal(float magnitude, int count) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, static_cast<double>(magnitude));
    Decimal d{0, count, 0};
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            d.digits = d.digits * 10 + static_cast<std::uint32_t>(*p - '0');
        }
    }
    d.exponent = std::atoi(p + 1);
    return d;
}

// The next count-digit decimal above (up) or below it.
Decimal neighbour(Decimal d, bool up) {
    const std::uint32_t least = powerOfTen(d.count - 1);
    if (up) {
        if (++d.digits == least * 10) {  // 99.9 up is 100, one place higher
            d.digits = least;
            ++d.exponent;
        }
    } else if (d.digits-- == least) {  // 100 down is 99.9, one place lower
        d.digits = least * 10 - 1;
        --d.exponent;
    }
    return d;
}

std::string digitText(const Decimal& d) {
    std::string text(static_cast<std::size_t>(d.count), '0');
    std::uint32_t rest = d.digits;
    for (auto it = text.rbegin(); it != text.rend(); ++it, rest /= 10) {
        *it = static_cast<char>('0' + rest % 10);
    }
    return text;
}

// "d.ddde+XX", the exponent with a sign and at least two digits, as to_chars
// writes it.
std::string scientificText(const Decimal& d) {
    const std::string digits = digitText(d);
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) {
        text += '.' + digits.substr(1);
    }
    const int magnitude = std::abs(d.exponent);
    text += d.exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) {
        text += '0';
    }
    return text + std::to_string(magnitude);
}

float readBack(const std::string& text) {
    return readNumber<float>(text).value;
}

// Significant digits as to_chars writes a float in scientific notation: the
// nearest decimal of each length in turn, from one digit on, until one reads
// back. When the nearest does not, the one on the value's other side
// may, the interval of texts that read back being lopsided at a power of two.
// Nine digits always read back.
Decimal shortestDecimal(float magnitude) {
    for (int count = 1; count < 9; ++count) {
        const Decimal nearest = nearestDecimal(magnitude, count);
        const float back = readBack(scientificText(nearest));
        if (back == magnitude) {
            return nearest;
        }
        const Decimal across = neighbour(nearest, back < magnitude);
        if (readBack(scientificText(across)) == magnitude) {
            return across;
        }
    }
    return nearestDecimal(magnitude, 9);
}

// The text one unit of its last digit above (up) or below it; a text below
// which a positive value lies is at least that unit.
std::string stepLastDigit(std::string text, bool up) {
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        if (*it == '.') {
            continue;
        }
        if (up ? *it != '9' : *it != '0') {
            *it = static_cast<char>(*it + (up ? 1 : -1));
            break;
        }
        *it = up ? '0' : '9';
        if (it + 1 == text.rend()) {
            text.insert(text.begin(), '1');  // 99.9 up is 100.0
            break;
        }
    }
    if (text.size() > 1 && text[0] == '0' && text[1] != '.') {
        text.erase(0, 1);  // 10 down is 9, not 09
    }
    return text;
}

// Plain digits, as to_chars writes a float in fixed notation: the fewest
// digits after the point with which a text reads back, and of those texts the
// nearest. A large float's text so holds every digit of its whole value.
std::string shortestFixedText(float magnitude) {
    char buffer[256];  // 39 digits before the point, at most 150 after
    for (int fraction = 0;; ++fraction) {
        std::snprintf(buffer, sizeof buffer, "%.*f", fraction, static_cast<double>(magnitude));
        const std::string nearest = buffer;
        const float back = readBack(nearest);
        if (back == magnitude) {
            return nearest;
        }
        const std::string across = stepLastDigit(nearest, back < magnitude);
        if (readBack(across) == magnitude) {
            return across;
        }
    }
}

}  // namespace

FloatRead<float> readFloat(std::string_view number) {
    return readNumber<float>(number);
}

FloatRead<double> readDouble(std::string_view number) {
    return readNumber<double>(number);
}

std::string writeShortest(float value, FloatNotation notation) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) {
        return sign + "inf";
    }
    const CLocale c;
    const float magnitude = std::fabs(value);
    if (notation == FloatNotation::Fixed) {
        return sign + shortestFixedText(magnitude);
    }
    return sign + scientificText(magnitude == 0 ? Decimal{} : shortestDecimal(magnitude));
}

}  // namespace zentrel
