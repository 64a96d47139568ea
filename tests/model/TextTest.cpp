// Filling a text's pattern with its values.
#include <gtest/gtest.h>

#include "Text.h"

namespace zentrel {
namespace {

// Places count from 1, so %0, a lone % and a number beyond the last value stay as written. The
// order in the pattern decides, not the order of the values, and one value may fill several
// places.
TEST(Text, FillPutsEachValueInItsPlaceOnce) {
    const struct {
        const char* pattern;
        std::vector<std::string> args;
        const char* filled;
    } cases[] = {
        {"%1 is not a number.", {"\"abc\""}, "\"abc\" is not a number."},
        {"Rotation Interval (%1)", {"-2147483648"}, "Rotation Interval (-2147483648)"},
        {"%2, then %1", {"one", "two"}, "two, then one"},
        {"%1%1", {"ab"}, "abab"},
        {"%1", {"%2 stays"}, "%2 stays"},  // a value is not read again
        {"%1", {"100%"}, "100%"},
        {"%3 has no value", {"a"}, "%3 has no value"},
        {"%0 and %", {"a"}, "%0 and %"},
        {"No values", {}, "No values"},
        {"", {"a"}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fill(c.pattern, c.args), c.filled) << c.pattern;
        // The English text is the pattern itself filled in, so both routes must agree.
        EXPECT_EQ(english(Text{c.pattern, c.args}), c.filled) << c.pattern;
    }
}

}  // namespace
}  // namespace zentrel
