// The float texts over the C++ library's from_chars and to_chars.
#include <charconv>

#include "FloatText.h"

namespace zentrel {
namespace {

template <typename T>
FloatRead<T> readNumber(std::string_view number) {
    T value = 0;
    const char* const end = number.data() + number.size();
    // from_chars accepts neither a leading '+' nor white space; scanDecimal and trimWhiteSpace
    // have removed both by now.
    const auto [ptr, ec] = std::from_chars(number.data(), end, value, std::chars_format::general);
    if (ec != std::errc()) {
        return {ec, 0};  // from_chars leaves the value alone then
    }
    // Text after a number is no error to from_chars: "1.5x" gives 1.5 with ptr at the x.
    if (ptr != end) {
        return {std::errc::invalid_argument, 0};
    }
    return {std::errc(), value};
}

}  // namespace

FloatRead<float> readFloat(std::string_view number) {
    return readNumber<float>(number);
}

FloatRead<double> readDouble(std::string_view number) {
    return readNumber<double>(number);
}

std::string writeShortest(float value, FloatNotation notation) {
    // Room for either notation: the largest float has 39 digits in fixed form, and the smallest
    // stay under 50 characters.
    char buffer[64];
    const auto format =
        notation == FloatNotation::Fixed ? std::chars_format::fixed : std::chars_format::scientific;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return std::string(buffer, result.ptr);
}

}  // namespace zentrel
