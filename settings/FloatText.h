// What the number texts stand on: reading a decimal number into the nearest
// float or double, and writing a float in the fewest digits that read back as
// the same float. Two builds of these, chosen when the project is configured:
// over the C++ library's floating-point from_chars and to_chars, or, where a
// C++ library lacks them, over the C library's strtof, strtod and snprintf in
// the "C" locale. Both are correctly rounded, so both give the same results;
// the conversion tests run against each.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace zentrel {

// As from_chars reports it: the value and no error, result_out_of_range for a
// value beyond the type's range or a non-zero value that rounds to 0 (the
// value is then 0), or invalid_argument when the text is not read in full.
template <typename T>
struct FloatRead {
    std::errc error;
    T value;
};

// number: an optional '-', digits with an optional point, an optional
// exponent ("-2.5e-3"), as from_chars reads it in its general format.
FloatRead<float> readFloat(std::string_view number);
FloatRead<double> readDouble(std::string_view number);

enum class FloatNotation {
    Fixed,       // "0.02", "9350", "1000000000000000", "-0"
    Scientific,  // "1e+30", "1.5e-07", "-3.4028235e+38"
};

// The fewest significant digits that read back as the same float, and of
// those the nearest to its value, in the given notation; "inf" or "-inf" when
// not finite. Not for a NaN.
std::string writeShortest(float value, FloatNotation notation);

}  // namespace zentrel
