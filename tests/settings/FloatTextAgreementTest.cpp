// The C library's float texts against the C++ library's from_chars and
// to_chars, where this C++ library has them: the same value, the same range
// report and the same text, bit for bit, well beyond the conversion tables.
// The floats tried are every power of two with its nearest neighbours (where
// the texts that read back lie lopsided around the value), the first and last
// subnormals, and an even spread over every other float.
#include <gtest/gtest.h>

#include <version>

#if defined(__cpp_lib_to_chars)

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "FloatText.h"

namespace zentrel {
namespace {

constexpr std::uint32_t kInfinityBits = 0x7F800000;

std::vector<float> floatsToTry() {
    std::vector<std::uint32_t> bits;
    for (std::uint32_t exponent = 0; exponent < 255; ++exponent) {
        const std::uint32_t power = exponent << 23;
        for (std::uint32_t near = 0; near < 3; ++near) {
            bits.push_back(power + near);
            if (power >= near) {
                bits.push_back(power - near);
            }
        }
    }
    bits.push_back(kInfinityBits);
    for (std::uint32_t n = 1; n < 2000; ++n) {
        bits.push_back(n);
        bits.push_back(0x00800000 - n);
    }
    std::vector<float> floats;
    for (const std::uint32_t b : bits) {
        floats.push_back(std::bit_cast<float>(b));
        floats.push_back(-std::bit_cast<float>(b));
    }
    // An odd step, so that every digit of the bits takes many values.
    for (std::uint32_t b = 0; b < kInfinityBits; b += 65521) {
        floats.push_back(std::bit_cast<float>(b));
    }
    return floats;
}

template <typename T>
FloatRead<T> fromChars(const std::string& text) {
    T value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return {ec != std::errc()                  ? ec
            : ptr != text.data() + text.size() ? std::errc::invalid_argument
                                               : std::errc(),
            ec == std::errc() ? value : T{0}};
}

template <typename T>
std::string toChars(T value, std::chars_format format) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, format).ptr);
}

// Every digit of a value a long double holds exactly, trailing zeros dropped.
std::string exactText(long double value) {
    char buffer[1400];  // a double's exact decimal has at most 767 significant digits
    std::snprintf(buffer, sizeof buffer, "%.1300Le", value);
    std::string text = buffer;
    const std::size_t e = text.find('e');
    std::size_t last = e;
    while (text[last - 1] == '0') {
        --last;
    }
    return text.substr(0, last) + text.substr(e);
}

// Texts at the places where rounding decides: exactly halfway between two
// neighbouring values, and the last digit of that one step below and above.
template <typename T>
std::vector<std::string> roundingTexts(T value) {
    std::vector<std::string> texts = {toChars(value, std::chars_format::general)};
    const T next = std::nextafter(value, std::numeric_limits<T>::infinity());
    if (std::isinf(next)) {
        return texts;
    }
    const std::string mid = exactText((static_cast<long double>(value) + next) / 2);
    texts.push_back(mid);
    const std::size_t e = mid.find('e');
    for (const char step : {-1, 1}) {
        std::string t = mid;
        char& digit = t[e - 1];
        if ((step < 0 && digit > '0') || (step > 0 && digit < '9')) {
            digit = static_cast<char>(digit + step);
            texts.push_back(t);
        }
    }
    return texts;
}

template <typename T>
using BitsOf = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;

template <typename T>
void expectSameRead(const std::string& text, FloatRead<T> got) {
    const FloatRead<T> want = fromChars<T>(text);
    EXPECT_EQ(got.error, want.error) << text;
    EXPECT_EQ(std::bit_cast<BitsOf<T>>(got.value), std::bit_cast<BitsOf<T>>(want.value)) << text;
}

TEST(FloatTextAgreement, WritesTheSameShortestTexts) {
    int disagreements = 0;
    for (const float f : floatsToTry()) {
        for (const auto& [notation, format] :
             {std::pair{FloatNotation::Fixed, std::chars_format::fixed},
              std::pair{FloatNotation::Scientific, std::chars_format::scientific}}) {
            const std::string want = toChars(f, format);
            const std::string got = writeShortest(f, notation);
            if (got != want && ++disagreements <= 20) {
                ADD_FAILURE() << std::hexfloat << f << ": " << got << ", not " << want;
            }
        }
    }
    EXPECT_EQ(disagreements, 0);
}

TEST(FloatTextAgreement, ReadsTheSameFloats) {
    for (const float f : floatsToTry()) {
        if (!std::isfinite(f) || f < 0) {
            continue;
        }
        for (const std::string& text : roundingTexts(f)) {
            expectSameRead(text, readFloat(text));
            if (HasFailure()) {
                return;
            }
        }
    }
}

TEST(FloatTextAgreement, ReadsTheSameDoubles) {
    // Doubles spread over their whole range, in steps of an odd number of bits.
    constexpr std::uint64_t kStep = 0x0001'A2B3'C4D5'E6F7;
    for (std::uint64_t b = 1; b < 0x7FF0'0000'0000'0000; b += kStep) {
        for (const std::string& text : roundingTexts(std::bit_cast<double>(b))) {
            expectSameRead(text, readDouble(text));
            if (HasFailure()) {
                return;
            }
        }
    }
}

TEST(FloatTextAgreement, ReportsTheSameRanges) {
    for (const std::string text : {"3.4028235e38",
                                   "3.40282356e38",
                                   "3.40282357e38",
                                   "1e39",
                                   "1e-45",
                                   "7.006e-46",
                                   "7.0064923e-46",
                                   "7.0065e-46",
                                   "1e-50",
                                   "-1e-50",
                                   "1e-99999999999999999999",
                                   "1e99999999999999999999",
                                   "0e99999999999999999999",
                                   "1.7976931348623157e308",
                                   "1.7976931348623159e308",
                                   "4.9406564584124654e-324",
                                   "2.4703282292062328e-324",
                                   "2.4703282292062327e-324",
                                   "1e-400",
                                   "-1e400"}) {
        expectSameRead(text, readFloat(text));
        expectSameRead(text, readDouble(text));
    }
}

}  // namespace
}  // namespace zentrel

#else

TEST(FloatTextAgreement, NeedsFromCharsForFloats) {
    GTEST_SKIP() << "this C++ library has no floating-point from_chars to compare with";
}

#endif
