// Expected floats are hex-float literals of the correctly rounded float32,
// worked out by an exact rational calculation in python3 (fractions), and
// the expected texts by searching for the fewest digits that read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "Conversions.h"
#include "Printing.h"

namespace zentrel {
namespace {

using namespace std::string_literals;

// Holds the conversions between text and values to tables of inputs and expected outcomes: floats,
// 32-bit integers, intervals and True/False marks are read, then values are written as text. Rows
// go through parameterized suites with one short body per outcome: accepting bodies check the
// value, refusing ones check that there is none and compare the whole English sentence built from
// the error. A mark has no sentence, just an empty optional. The formatting tests close the circle
// by parsing what was written and comparing bits.
const std::string kMegabyteOfOnes(1 << 20, '1');
// Reads as 12 to a person, but the number parsers take ASCII digits, so the tables expect it to be
// refused like any other word.
const std::string kFullWidthTwelve = "\xEF\xBC\x91\xEF\xBC\x92";  // U+FF11 U+FF12
const std::string kNoBreakSpace = "\xC2\xA0";                     // U+00A0
const std::string kIdeographicSpace = "\xE3\x80\x80";             // U+3000
const std::string kEmSpace = "\xE2\x80\x83";                      // U+2003
const std::string kZeroWidthSpace = "\xE2\x80\x8B";               // U+200B, not white space
// The two ends of the run of typographic spaces U+2000 to U+200A.
const std::string kEnQuad = "\xE2\x80\x80";     // U+2000
const std::string kHairSpace = "\xE2\x80\x8A";  // U+200A

// By memcmp, not std::bit_cast: the browser build's C++ library has none.
bool sameBits(float a, float b) {
    // Comparing with == would let 0.0f pass for -0.0f, although the tables tell them apart: "-0"
    // and "-1e-50" must both keep their sign bit.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// ---- parseSingle -----------------------------------------------------------

struct SingleCase {
    // A std::string, so that a row can be built by joining pieces and can be a megabyte long.
    std::string text;
    // Matched bit for bit, so a result one float away from this fails, and so does a zero of the
    // wrong sign.
    float expected;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter; without
// it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const SingleCase& c, std::ostream* os) {
    *os << describe(c.text);
}

// Being parameterized makes each row a test of its own, so one bad text does not keep the rows
// after it from running.
class ParseSingleAccepts : public testing::TestWithParam<SingleCase> {};

TEST_P(ParseSingleAccepts, GivesTheCorrectlyRoundedFloat) {
    const ParseResult<float> r = parseSingle(GetParam().text);
    // This has to be ASSERT: the next check dereferences the optional, which is undefined when it
    // is empty.
    ASSERT_TRUE(r.value.has_value()) << english(r.error);
    EXPECT_TRUE(sameBits(*r.value, GetParam().expected))
        << "got " << *r.value << ", expected " << GetParam().expected;
    // A result carries both a value and an error, so success also has to leave an error whose
    // sentence is empty.
    EXPECT_EQ(english(r.error), "");
}

// The hex literals name one exact float: 0x1.47ae14p-6f is about 1.28 / 64, the float nearest
// 0.02. The extreme exponents do not fit any built-in integer type, and still the answer follows
// from the digits: a nonzero number with a huge negative exponent becomes 0, and zero digits stay
// 0 whatever the exponent. The rows with 1 << 20 zeros show that length alone decides nothing:
// those zeros in front of 7 still give 7.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseSingleAccepts,
    testing::Values(SingleCase{"0.02", 0x1.47ae14p-6f}, SingleCase{"9350", 9350.0f},
                    SingleCase{"  9350  ", 9350.0f}, SingleCase{"+1.5", 1.5f},
                    // Any white space around the number, as a paste brings it.
                    SingleCase{"0.04\n", 0x1.47ae14p-5f}, SingleCase{"\t0.03", 0x1.eb851ep-6f},
                    SingleCase{kNoBreakSpace + "0.08", 0x1.47ae14p-4f},
                    SingleCase{"\r\n " + kIdeographicSpace + "12" + kEmSpace + "\v\f", 12.0f},
                    SingleCase{"5\xC2\x85", 5.0f},  // U+0085, the next-line control
                    SingleCase{"-450.5", -450.5f}, SingleCase{".05", 0x1.99999ap-5f},
                    SingleCase{"5.", 5.0f}, SingleCase{"-0", -0.0f}, SingleCase{"0", 0.0f},
                    SingleCase{"1e-3", 0x1.0624dep-10f}, SingleCase{"2.5E+2", 250.0f},
                    SingleCase{"1e30", 0x1.93e594p99f}, SingleCase{"3.4028235e38", 0x1.fffffep127f},
                    // Just below the halfway point between the largest float and 2^128.
                    SingleCase{"340282356779733661637539395458142568447", 0x1.fffffep127f},
                    // Exactly halfway between 1 and the next float goes to the even one;
                    // a hair above it goes up. A detour through double would get the
                    // second one wrong.
                    SingleCase{"1.000000059604644775390625", 1.0f},
                    SingleCase{"1.00000005960464477539062500001", 0x1.000002p0f},
                    // Subnormals are kept; below half the smallest one, the value is 0.
                    SingleCase{"1e-40", 0x1.16c2p-133f}, SingleCase{"1e-45", 0x1p-149f},
                    SingleCase{"7.1e-46", 0x1p-149f}, SingleCase{"7e-46", 0.0f},
                    SingleCase{"1e-50", 0.0f}, SingleCase{"-1e-50", -0.0f},
                    SingleCase{"1e-99999999999999999999999", 0.0f},
                    SingleCase{"0e99999999999999999999", 0.0f},
                    SingleCase{"0." + std::string(1 << 20, '0') + "1", 0.0f},
                    SingleCase{"1." + std::string(1 << 20, '0'), 1.0f},
                    SingleCase{std::string(1 << 20, '0') + "7", 7.0f}));

// Both ends of the typographic spaces count as white space.
INSTANTIATE_TEST_SUITE_P(TypographicSpaces, ParseSingleAccepts,
                         testing::Values(SingleCase{kEnQuad + "7" + kHairSpace, 7.0f},
                                         SingleCase{kHairSpace + "7" + kEnQuad, 7.0f}));

// Shared by the refusals of parseSingle and parseInt32, which word their errors alike.
struct RefusedCase {
    // May hold a NUL byte. Such a row needs the s suffix or an explicit length, because a
    // std::string made from a plain literal stops at the first NUL.
    std::string text;
    // The complete sentence, with the quoted text in it, so a change of wording or of quoting
    // breaks these rows.
    std::string error;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << describe(c.text);
}

// Kept apart from the accepting suite because a refused text has a sentence to compare and no
// float.
class ParseSingleRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(ParseSingleRefuses, WithASentenceForAPerson) {
    const ParseResult<float> r = parseSingle(GetParam().text);
    // The streamed message is evaluated when the check fails, which means there is a value, so the
    // dereference is valid there.
    EXPECT_FALSE(r.value.has_value()) << *r.value;
    EXPECT_EQ(english(r.error), GetParam().error);
}

// A long text is quoted by its first twenty characters and three dots, so the 39-digit row ends in
// "66163...". The verdict still depends on the whole text: a megabyte of ones is too large, but
// with an x after it the same digits are not a number, though the quotes look identical. Form
// therefore comes before size.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseSingleRefuses,
    testing::Values(
        RefusedCase{"", "Nothing was entered."}, RefusedCase{"   ", "Nothing was entered."},
        RefusedCase{" \t\r\n" + kNoBreakSpace + kIdeographicSpace, "Nothing was entered."},
        RefusedCase{"abc", "\"abc\" is not a number."},
        RefusedCase{"12abc", "\"12abc\" is not a number."},
        RefusedCase{"1e40", "\"1e40\" is too large."},
        RefusedCase{"-1e40", "\"-1e40\" is too far below zero."},
        // Exactly halfway: rounds to the even neighbour, which is 2^128.
        RefusedCase{"340282356779733661637539395458142568448",
                    "\"34028235677973366163...\" is too large."},
        RefusedCase{"1e99999999999999999999", "\"1e99999999999999999999\" is too large."},
        RefusedCase{"nan", "\"nan\" is not a number."},
        RefusedCase{"inf", "\"inf\" is not a number."},
        RefusedCase{"-inf", "\"-inf\" is not a number."},
        RefusedCase{"infinity", "\"infinity\" is not a number."},
        RefusedCase{"0x10", "\"0x10\" is not a number."},
        RefusedCase{"1,5", "\"1,5\" is not a number."},
        RefusedCase{kFullWidthTwelve, "\"" + kFullWidthTwelve + "\" is not a number."},
        // What a person cannot see is shown as an escape.
        RefusedCase{"12\0"s, "\"12<U+0000>\" is not a number."},
        RefusedCase{std::string("1\0"
                                "2",
                                3),
                    "\"1<U+0000>2\" is not a number."},
        RefusedCase{"1\t2\n3\r4", "\"1\\t2\\n3\\r4\" is not a number."},
        RefusedCase{"0.0" + kNoBreakSpace + "8", "\"0.0<U+00A0>8\" is not a number."},
        RefusedCase{kZeroWidthSpace + "5", "\"<U+200B>5\" is not a number."},
        RefusedCase{"5\x7F\x1B", "\"5<U+007F><U+001B>\" is not a number."},
        RefusedCase{"5\xC2\x9B", "\"5<U+009B>\" is not a number."},  // a C1 control
        // Bytes that are not UTF-8 are quoted as they are.
        RefusedCase{"5\xFF\xC2", "\"5\xFF\xC2\" is not a number."},
        RefusedCase{kMegabyteOfOnes, "\"11111111111111111111...\" is too large."},
        RefusedCase{kMegabyteOfOnes + "x", "\"11111111111111111111...\" is not a number."},
        RefusedCase{"+-1", "\"+-1\" is not a number."},
        RefusedCase{"--1", "\"--1\" is not a number."},
        RefusedCase{"1e", "\"1e\" is not a number."},
        RefusedCase{"1e+", "\"1e+\" is not a number."}, RefusedCase{".", "\".\" is not a number."},
        RefusedCase{"-", "\"-\" is not a number."}, RefusedCase{"1 2", "\"1 2\" is not a number."},
        RefusedCase{"1.2.3", "\"1.2.3\" is not a number."},
        RefusedCase{"1e5.5", "\"1e5.5\" is not a number."}));

// Spaces at the ends are trimmed, so a text made of nothing else counts as empty. Between digits
// they stay, break the number, and are shown as escapes because a person could not tell them from
// an ordinary space.
INSTANTIATE_TEST_SUITE_P(TypographicSpaces, ParseSingleRefuses,
                         testing::Values(RefusedCase{kEnQuad + kHairSpace, "Nothing was entered."},
                                         RefusedCase{"1" + kEnQuad + "2" + kHairSpace + "3",
                                                     "\"1<U+2000>2<U+200A>3\" is not a number."}));

// Marks and format characters draw nothing of their own: a combining acute accent (U+0301,
// a non-spacing mark), the first and last of its block, an enclosing circle (U+20DD, an
// enclosing mark), an interlinear annotation anchor (U+FFF9, format), a language tag
// (U+E0001, format) and a variation selector (U+E0100, a non-spacing mark) beyond the first
// plane. The letter just after the block of combining marks (U+0370) is quoted as it is.
INSTANTIATE_TEST_SUITE_P(
    MarksAndFormatCharacters, ParseSingleRefuses,
    testing::Values(RefusedCase{"0\xCC\x81.05", "\"0<U+0301>.05\" is not a number."},
                    RefusedCase{"\xCC\x80"
                                "5\xCD\xAF\xCD\xB0",
                                "\"<U+0300>5<U+036F>\xCD\xB0\" is not a number."},
                    RefusedCase{"5\xE2\x83\x9D", "\"5<U+20DD>\" is not a number."},
                    RefusedCase{"\xEF\xBF\xB9"
                                "5",
                                "\"<U+FFF9>5\" is not a number."},
                    RefusedCase{"5\xF3\xA0\x80\x81", "\"5<U+E0001>\" is not a number."},
                    RefusedCase{"5\xF3\xA0\x84\x80", "\"5<U+E0100>\" is not a number."}));

// What shows nothing, or may show nothing, is an escape as well: default-ignorable code
// points that are not assigned (U+2065, U+FFF0, U+E0080), the four Hangul fillers (letters
// by their category), private use in the first plane and in planes 15 and 16 (first and
// last of each), and the line and paragraph separators. The letter after the last Hangul
// filler of its block (U+3165) and the ideograph after the private-use block (U+F900) are
// quoted as they are. (The separators are white space too, taken off the ends of an answer.)
INSTANTIATE_TEST_SUITE_P(
    ShowNothingOrMayShowNothing, ParseSingleRefuses,
    testing::Values(
        RefusedCase{"0.5\xE2\x81\xA5", "\"0.5<U+2065>\" is not a number."},
        RefusedCase{"0.5\xEF\xBF\xB0", "\"0.5<U+FFF0>\" is not a number."},
        RefusedCase{"0.5\xF3\xA0\x82\x80", "\"0.5<U+E0080>\" is not a number."},
        RefusedCase{"0.5\xE1\x85\x9F\xE1\x85\xA0", "\"0.5<U+115F><U+1160>\" is not a number."},
        RefusedCase{"0.5\xE3\x85\xA4\xEF\xBE\xA0", "\"0.5<U+3164><U+FFA0>\" is not a number."},
        RefusedCase{"0.5\xEE\x80\x80\xEF\xA3\xBF", "\"0.5<U+E000><U+F8FF>\" is not a number."},
        RefusedCase{"0.5\xF3\xB0\x80\x80\xF4\x8F\xBF\xBD",
                    "\"0.5<U+F0000><U+10FFFD>\" is not a number."},
        RefusedCase{"0\xE2\x80\xA8"
                    "5\xE2\x80\xA9"
                    "5",
                    "\"0<U+2028>5<U+2029>5\" is not a number."},
        RefusedCase{"0.5\xE3\x85\xA5\xEF\xA4\x80",
                    "\"0.5\xE3\x85\xA5\xEF\xA4\x80\" is not a number."}));

// A long answer is quoted by its first 20 bytes, cut before a character that does not
// end within them: a two-byte e-acute (U+00E9), a three-byte euro sign (U+20AC) and a
// four-byte emoji (U+1F600) that would be cut at the 20th byte are left out whole; one that
// ends at the 20th byte is kept.
INSTANTIATE_TEST_SUITE_P(
    CutBetweenCharacters, ParseSingleRefuses,
    testing::Values(RefusedCase{"1234567890123456789\xC3\xA9xxxxx",
                                "\"1234567890123456789...\" is not a number."},
                    RefusedCase{"123456789012345678\xE2\x82\xACxxxxx",
                                "\"123456789012345678...\" is not a number."},
                    RefusedCase{"12345678901234567\xF0\x9F\x98\x80xxxxx",
                                "\"12345678901234567...\" is not a number."},
                    RefusedCase{"123456789012345678\xC3\xA9xxxxxx",
                                "\"123456789012345678\xC3\xA9...\" is not a number."},
                    RefusedCase{"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"
                                "\xE2\x82\xAC\xE2\x82\xACxxxx",
                                "\"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"
                                "\xE2\x82\xAC...\" is not a number."}));

// ---- parseInt32 and parseInterval ------------------------------------------

struct IntCase {
    // Can carry a fraction or an exponent: the parser reads a number first and rounds it to an
    // integer afterwards.
    std::string text;
    // The value after rounding, with halves going to the even neighbour.
    std::int32_t expected;
};

void PrintTo(const IntCase& c, std::ostream* os) {
    *os << describe(c.text);
}

// Separate from the float suite because its expected values are exact integers, so plain equality
// is enough.
class ParseInt32Accepts : public testing::TestWithParam<IntCase> {};

// Halves go to the even side in both directions: 2.5 gives 2 and 3.5 gives 4, while -2.5 gives -2
// and -3.5 gives -4.
TEST_P(ParseInt32Accepts, RoundsHalvesToEven) {
    const ParseResult<std::int32_t> r = parseInt32(GetParam().text);
    ASSERT_TRUE(r.value.has_value()) << english(r.error);
    EXPECT_EQ(*r.value, GetParam().expected);
}

// Rounding comes before the range check, so 2147483647.4 is accepted as the largest value, and
// -2147483648.5 is a half whose even neighbour is the smallest one. Doubles between 2 and 4 are
// about 4.4e-16 apart: 2.5000000000000004 is the next one after 2.5 and gives 3, while
// 2.5000000000000000001 collapses to 2.5 and gives 2. In the last row 1048576 zeros and the
// exponent -1048576 cancel, leaving 5. The smallest value is spelled -2147483647 - 1 because
// 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseInt32Accepts,
    testing::Values(IntCase{"25", 25}, IntCase{" 12 ", 12}, IntCase{"+7", 7}, IntCase{"-12", -12},
                    IntCase{"-0", 0}, IntCase{"0.5", 0}, IntCase{"1.5", 2}, IntCase{"2.5", 2},
                    IntCase{"3.5", 4}, IntCase{"-2.5", -2}, IntCase{"-3.5", -4},
                    IntCase{"2.4999", 2}, IntCase{"2.51", 3}, IntCase{"0.05", 0},
                    // Converted to the nearest double before rounding: a text closer to
                    // a half than the double's precision is taken as that half ...
                    IntCase{"2.5000000000000000001", 2}, IntCase{"2.4999999999999999999", 2},
                    IntCase{"3.4999999999999999999", 4},
                    // ... and one a double can tell from the half is not.
                    IntCase{"2.5000000000000004", 3}, IntCase{"2147483646.5000002", 2147483647},
                    IntCase{"1e3", 1000}, IntCase{"1.5e1", 15}, IntCase{"25e-1", 2},
                    IntCase{"35e-1", 4}, IntCase{"125E-2", 1}, IntCase{".5e1", 5},
                    IntCase{"2147483647", 2147483647}, IntCase{"2147483647.4", 2147483647},
                    IntCase{"-2147483648", -2147483647 - 1},
                    IntCase{"-2147483648.5", -2147483647 - 1}, IntCase{"2147483646.5", 2147483646},
                    IntCase{"0.000e999999999999", 0}, IntCase{"1e-99999999999", 0},
                    IntCase{std::string(1 << 20, '0') + "7", 7},
                    IntCase{"3." + std::string(1 << 20, '0') + "1", 3},
                    IntCase{"2." + std::string(1 << 20, '0') + "1e0", 2},
                    IntCase{"5" + std::string(1 << 20, '0') + "e-1048576", 5}));

// Takes the same case type as the float refusals, but with the tighter limits of a 32-bit integer.
class ParseInt32Refuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(ParseInt32Refuses, WithASentenceForAPerson) {
    const ParseResult<std::int32_t> r = parseInt32(GetParam().text);
    EXPECT_FALSE(r.value.has_value()) << *r.value;
    // Comparing the sentence tells the reasons apart: a text that is no number, one too large and
    // one too far below zero are equally empty as values.
    EXPECT_EQ(english(r.error), GetParam().error);
}

// The limits apply to the rounded value: 2147483647.5 is a half whose even neighbour is
// 2147483648, one past the top, and -2147483648.51 rounds to -2147483649. In the last row the tab
// is allowed around the number, yet it appears in the quote as \t, so the sentence shows the text
// as it was entered, before trimming.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseInt32Refuses,
    testing::Values(RefusedCase{"", "Nothing was entered."},
                    RefusedCase{"  ", "Nothing was entered."},
                    RefusedCase{"abc", "\"abc\" is not a number."},
                    RefusedCase{"12abc", "\"12abc\" is not a number."},
                    RefusedCase{"2147483648", "\"2147483648\" is too large."},
                    RefusedCase{"2147483647.5", "\"2147483647.5\" is too large."},
                    RefusedCase{"-2147483649", "\"-2147483649\" is too far below zero."},
                    RefusedCase{"-2147483648.51", "\"-2147483648.51\" is too far below zero."},
                    RefusedCase{"1e10", "\"1e10\" is too large."},
                    RefusedCase{"12345678901", "\"12345678901\" is too large."},
                    RefusedCase{"1e40", "\"1e40\" is too large."},
                    RefusedCase{"-1e40", "\"-1e40\" is too far below zero."},
                    RefusedCase{"1e99999999999999999999",
                                "\"1e99999999999999999999\" is too large."},
                    RefusedCase{kMegabyteOfOnes, "\"11111111111111111111...\" is too large."},
                    RefusedCase{"nan", "\"nan\" is not a number."},
                    RefusedCase{"inf", "\"inf\" is not a number."},
                    RefusedCase{"0x10", "\"0x10\" is not a number."},
                    RefusedCase{"1,5", "\"1,5\" is not a number."},
                    RefusedCase{kFullWidthTwelve, "\"" + kFullWidthTwelve + "\" is not a number."},
                    RefusedCase{"25\0"s, "\"25<U+0000>\" is not a number."},
                    RefusedCase{"1e10\t", "\"1e10\\t\" is too large."}));

// Comparing the optional itself with a number fails when it is empty, so these lines need no check
// for a value first.
TEST(ParseInterval, AcceptsZeroAndAbove) {
    EXPECT_EQ(parseInterval("0").value, 0);
    EXPECT_EQ(parseInterval("-0").value, 0);
    EXPECT_EQ(parseInterval("-0.5").value, 0);  // rounds to 0, which is not below zero
    EXPECT_EQ(parseInterval(" 100 ").value, 100);
    // A half again goes to the even side, so 12.5 ms becomes 12 and not 13.
    EXPECT_EQ(parseInterval("12.5").value, 12);
    EXPECT_EQ(parseInterval("2147483647").value, 2147483647);
}

// The sign is judged after rounding: -0.6 becomes -1 and is refused, while -0.5 becomes 0 and
// passes in the test above. A number outside the 32-bit range gets the range sentence instead, so
// -1e40 is "too far below zero", but -2147483648 still fits and gets the sentence about intervals.
TEST(ParseInterval, RefusesNegativesAndNonNumbers) {
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"-1", "\"-1\" is below zero; an interval is 0 ms or more."},
        {"-1\n", "\"-1\\n\" is below zero; an interval is 0 ms or more."},
        {"-0.6", "\"-0.6\" is below zero; an interval is 0 ms or more."},
        {"-2147483648", "\"-2147483648\" is below zero; an interval is 0 ms or more."},
        {"-1e40", "\"-1e40\" is too far below zero."},
        {"abc", "\"abc\" is not a number."},
        {"", "Nothing was entered."},
    };
    for (const auto& c : cases) {
        const ParseResult<std::int32_t> r = parseInterval(c.text);
        // EXPECT lets the loop go on to the remaining rows, and the streamed text says which row
        // failed, as these rows are not tests of their own.
        EXPECT_FALSE(r.value.has_value()) << c.text;
        EXPECT_EQ(english(r.error), c.error);
    }
}

// ---- parseMark ---------------------------------------------------------------

struct MarkCase {
    std::string text;
    // Empty when the text is neither of the two words nor a number, which is different from false.
    std::optional<bool> expected;
};

void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << describe(c.text);
}

// One suite covers both outcomes, since a refused mark has no error to compare.
class ParseMark : public testing::TestWithParam<MarkCase> {};

TEST_P(ParseMark, ReadsWordsAndNumbers) {
    // Two optionals are equal when both are empty or both hold the same value, so this one line
    // also checks the refusals.
    EXPECT_EQ(parseMark(GetParam().text), GetParam().expected);
}

// A number is true unless its digits are zero, whatever a float would make of it. 1e-50 is true
// although parseSingle gives 0 for it, and 1e40 is true although parseSingle refuses it, so a mark
// cannot be read by way of parseSingle. 0e5 is false because its digits are zero. The words match
// in any mix of cases, but must be the whole text once the white space around it is gone: "True1"
// and "True" with a NUL after it are refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseMark,
    testing::Values(MarkCase{"True", true}, MarkCase{"true", true}, MarkCase{"TRUE", true},
                    MarkCase{"tRuE", true}, MarkCase{"  True  ", true}, MarkCase{"False", false},
                    MarkCase{"false", false}, MarkCase{"FALSE", false}, MarkCase{"1", true},
                    MarkCase{"0", false}, MarkCase{"-1", true}, MarkCase{"-0", false},
                    MarkCase{"0.0", false}, MarkCase{"0.001", true}, MarkCase{"2.5", true},
                    MarkCase{"1e40", true}, MarkCase{"1e-50", true}, MarkCase{"0e5", false},
                    MarkCase{" 0 ", false}, MarkCase{"yes", std::nullopt},
                    MarkCase{"no", std::nullopt}, MarkCase{"", std::nullopt},
                    MarkCase{"   ", std::nullopt}, MarkCase{"Tru", std::nullopt},
                    MarkCase{"True1", std::nullopt}, MarkCase{"True False", std::nullopt},
                    MarkCase{"0x1", std::nullopt}, MarkCase{"nan", std::nullopt},
                    MarkCase{"inf", std::nullopt}, MarkCase{"1,5", std::nullopt},
                    MarkCase{"True\0"s, std::nullopt}, MarkCase{"\xEF\xBC\x91", std::nullopt},
                    MarkCase{kMegabyteOfOnes, true},
                    MarkCase{kMegabyteOfOnes + "x", std::nullopt}));

// An exponent needs digits.
INSTANTIATE_TEST_SUITE_P(Exponents, ParseMark,
                         testing::Values(MarkCase{"1e", std::nullopt},
                                         MarkCase{"2E+", std::nullopt},
                                         MarkCase{"1e-", std::nullopt},
                                         MarkCase{"0e", std::nullopt},
                                         MarkCase{" 1E ", std::nullopt}, MarkCase{"2E+3", true}));

// ---- formatting --------------------------------------------------------------

struct FormatCase {
    // May be infinite or NaN, which have a text here although parseSingle refuses those texts.
    float value;
    // Compared exactly, including the choice between plain digits and an exponent.
    std::string text;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << describe(c.text);
}

// Checks two things for a row: the text itself, and that a finite value survives being written and
// read again.
class FormatSingle : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatSingle, WritesTheShortestTextThatReadsBack) {
    const std::string text = formatSingle(GetParam().value);
    EXPECT_EQ(text, GetParam().text);
    // The texts "inf" and "nan" are refused by parseSingle, so reading back makes sense for finite
    // values alone.
    if (std::isfinite(GetParam().value)) {
        const ParseResult<float> back = parseSingle(text);
        ASSERT_TRUE(back.value.has_value()) << english(back.error);
        // Compared by bits so that -0 has to come back with its sign.
        EXPECT_TRUE(sameBits(*back.value, GetParam().value)) << text;
    }
}

// Shortest means the fewest digits that still lead back to the same float, not the closest
// decimal: the smallest subnormal is about 1.4e-45, yet "1e-45" is enough because it rounds to the
// same value. One third needs eight digits, 0.33333334, to be told from its neighbours. Small
// values keep plain digits at 0.00001 and have an exponent at 8e-06, and exponents are written
// with a sign and at least two digits. NaN loses its sign in the text.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatSingle,
    testing::Values(FormatCase{0x1.47ae14p-6f, "0.02"}, FormatCase{9350.0f, "9350"},
                    FormatCase{0x1.93e594p99f, "1e+30"}, FormatCase{5000.0f, "5000"},
                    FormatCase{10000.0f, "10000"}, FormatCase{100000.0f, "100000"},
                    FormatCase{0.0f, "0"}, FormatCase{-0.0f, "-0"},
                    FormatCase{0x1.99999ap-4f, "0.1"}, FormatCase{0x1.99999ap-5f, "0.05"},
                    FormatCase{0x1.333334p-2f, "0.3"}, FormatCase{0x1.555556p-2f, "0.33333334"},
                    FormatCase{0x1.4f8b58p-17f, "0.00001"}, FormatCase{0x1.0c6f7ap-17f, "8e-06"},
                    FormatCase{1e16f, "1e+16"}, FormatCase{0x1.34a456p10f, "1234.5677"},
                    FormatCase{-450.5f, "-450.5"}, FormatCase{7000.25f, "7000.25"},
                    FormatCase{16777216.0f, "16777216"}, FormatCase{0x1.d6f346p26f, "123456792"},
                    FormatCase{0x1.fffffep127f, "3.4028235e+38"},
                    FormatCase{-0x1.fffffep127f, "-3.4028235e+38"},
                    FormatCase{0x1p-126f, "1.1754944e-38"}, FormatCase{0x1p-149f, "1e-45"},
                    FormatCase{std::numeric_limits<float>::infinity(), "inf"},
                    FormatCase{-std::numeric_limits<float>::infinity(), "-inf"},
                    FormatCase{std::numeric_limits<float>::quiet_NaN(), "nan"},
                    FormatCase{-std::numeric_limits<float>::quiet_NaN(), "nan"}));

// Plain digits up to 1e16, even where an exponent would be shorter.
INSTANTIATE_TEST_SUITE_P(PlainUpTo1e16, FormatSingle,
                         testing::Values(FormatCase{1000000.0f, "1000000"},
                                         FormatCase{2000000.0f, "2000000"},
                                         FormatCase{10000000.0f, "10000000"},
                                         FormatCase{-4e9f, "-4000000000"},
                                         // the float nearest 1e15, and the last float below 1e16
                                         FormatCase{0x1.c6bf52p49f, "999999986991104"},
                                         FormatCase{0x1.1c3792p53f, "9999999198822400"}));

TEST(FormatInt32, PlainDigitsWithALeadingMinus) {
    EXPECT_EQ(formatInt32(0), "0");
    EXPECT_EQ(formatInt32(25), "25");
    EXPECT_EQ(formatInt32(-12), "-12");
    EXPECT_EQ(formatInt32(2147483647), "2147483647");
    // The smallest value has no positive counterpart in 32 bits, so getting its digits by negating
    // it as an int32 would overflow.
    EXPECT_EQ(formatInt32(-2147483647 - 1), "-2147483648");
}

// These spellings are also rows that parseMark accepts, so a mark that was written reads back as
// itself.
TEST(FormatMark, TrueOrFalse) {
    EXPECT_EQ(formatMark(true), "True");
    EXPECT_EQ(formatMark(false), "False");
}

// ---- The decimal comma --------------------------------------------------------

// Where the language writes the decimal comma, a comma is read as the decimal
// mark, and so is a point where it cannot be grouping thousands; where it
// could ("5.000"), the answer is refused with both readings. The same answer
// as a float, as a whole number and as an interval.
TEST(DecimalComma, ReadsTheCommaAndAnUnambiguousPoint) {
    const struct {
        std::string text;
        float single;
        std::int32_t whole;
    } cases[] = {
        {"0,05", 0x1.99999ap-5f, 0},
        {" 1,5 ", 1.5f, 2},  // a half goes to the even whole number
        {"-450,5", -450.5f, -450},
        {",5", 0.5f, 0},
        {"5,", 5.0f, 5},
        {"2,5e2", 250.0f, 250},
        {"0.05", 0x1.99999ap-5f, 0},  // a point after 0 groups nothing
        {"0.050", 0x1.99999ap-5f, 0},
        {"5.00", 5.0f, 5},  // two digits after it: not a thousands mark
        {"5.0000", 5.0f, 5},
        {"1234.567", 1234.567f, 1235},  // four digits before it: no group of three
        {".500", 0.5f, 0},
        {"5.000e0", 5.0f, 5},
        {"5000", 5000.0f, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ParseResult<float> single = parseSingle(c.text, DecimalMark::Comma);
        ASSERT_TRUE(single.value.has_value()) << english(single.error);
        EXPECT_TRUE(sameBits(*single.value, c.single)) << *single.value;
        EXPECT_EQ(parseInt32(c.text, DecimalMark::Comma).value, c.whole);
    }
}

TEST(DecimalComma, RefusesAPointThatMayGroupThousandsWithBothReadings) {
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"5.000", "\"5.000\" could mean 5,000 or 5000; write it without the point."},
        {" 1.234\n", "\" 1.234\\n\" could mean 1,234 or 1234; write it without the point."},
        {"-12.500", "\"-12.500\" could mean -12,500 or -12500; write it without the point."},
        {"+999.999", "\"+999.999\" could mean +999,999 or +999999; write it without the point."},
        // Both marks, two commas, two points: not a number of any reading.
        {"1.234,5", "\"1.234,5\" is not a number."},
        {"1,2,3", "\"1,2,3\" is not a number."},
        {"1.000.000", "\"1.000.000\" is not a number."},
        {"abc", "\"abc\" is not a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ParseResult<float> single = parseSingle(c.text, DecimalMark::Comma);
        EXPECT_FALSE(single.value.has_value());
        EXPECT_EQ(english(single.error), c.error);
        const ParseResult<std::int32_t> interval = parseInterval(c.text, DecimalMark::Comma);
        EXPECT_FALSE(interval.value.has_value());
        EXPECT_EQ(english(interval.error), c.error);
    }
    EXPECT_EQ(english(parseInterval("-0,6", DecimalMark::Comma).error),
              "\"-0,6\" is below zero; an interval is 0 ms or more.");
}

// With the point, as the settings file and English have it, nothing of the
// comma's reading applies.
TEST(DecimalComma, IsNotReadWithThePoint) {
    EXPECT_EQ(english(parseSingle("0,05").error), "\"0,05\" is not a number.");
    EXPECT_EQ(parseSingle("5.000").value, 5.0f);
    EXPECT_EQ(parseInt32("1.234").value, 1);
}

TEST(DecimalComma, IsWrittenWhereTheLanguageWritesIt) {
    const struct {
        float value;
        const char* point;
        const char* comma;
    } cases[] = {
        {0x1.99999ap-5f, "0.05", "0,05"}, {-450.5f, "-450.5", "-450,5"},
        {5000.0f, "5000", "5000"},        {0x1.93e594p99f, "1e+30", "1e+30"},
        {0x1p-149f, "1e-45", "1e-45"},    {0x1.0624dep-10f, "0.001", "0,001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatSingle(c.value), c.point);
        EXPECT_EQ(formatSingle(c.value, DecimalMark::Comma), c.comma);
    }
}

TEST(TrimWhiteSpace, RemovesOnlyTheWhiteSpaceAround) {
    EXPECT_EQ(trimWhiteSpace(""), "");
    EXPECT_EQ(trimWhiteSpace("    "), "");
    EXPECT_EQ(trimWhiteSpace("  a b  "), "a b");
    EXPECT_EQ(trimWhiteSpace("\ta\t\n"), "a");
    // No-break spaces go at the front but stay between the letters, and the three-byte space at
    // the end goes as a whole.
    EXPECT_EQ(trimWhiteSpace(kNoBreakSpace + "a" + kNoBreakSpace + "b" + kIdeographicSpace),
              "a" + kNoBreakSpace + "b");
    // A NUL is content, not white space: the spaces around it go and a string of length one
    // remains.
    EXPECT_EQ(trimWhiteSpace(" \0 "s), "\0"s);
    // The zero width space is invisible but does not count as white space, which is why
    // parseSingle refuses it in front of a 5.
    EXPECT_EQ(trimWhiteSpace(kZeroWidthSpace + "a"), kZeroWidthSpace + "a");
    // Parts of a sequence are not white space: the last byte of U+3000 (0x80)
    // alone, and a lead byte with the wrong ending.
    EXPECT_EQ(trimWhiteSpace("a\x80"), "a\x80");
    // Holds the bytes E3 80, the first two of three. Matching on the lead byte alone would remove
    // them.
    const std::string cutIdeographicSpace = kIdeographicSpace.substr(0, 2);
    EXPECT_EQ(trimWhiteSpace(cutIdeographicSpace + "a"), cutIdeographicSpace + "a");
    // The text is C2 C2 A0. The last two bytes form the no-break space and go; the first C2
    // belongs to no complete character and has to stay.
    EXPECT_EQ(trimWhiteSpace("\xC2" + kNoBreakSpace), "\xC2");
}

}  // namespace
}  // namespace zentrel
