// The three dialogs: what each asks, and what an answer comes to. Each row of
// the table is one answer and what each dialog makes of it: the value taken
// and shown in the item's caption, the answer ignored, or the answer refused
// with a message. An ignored or refused answer leaves every value as it was.
// Which texts are numbers is the conversions' own affair; the rows here are
// the ones where the dialogs differ, or where what the person sees (a blank
// answer, white space from a paste, a message quoting the answer) is decided
// on the way from the dialog to the conversion.
#include <cmath>
#include <string>

#include "ModelFixture.h"

namespace zentrel::test {
namespace {

class Dialogs : public ModelTest {
  protected:
    void SetUp() override { setUpStopped(); }
};

TEST_F(Dialogs, EachAsksWithItsPromptTitleAndTheValueInUse) {
    const struct {
        Dialog dialog;
        const char* prompt;
        const char* title;
        const char* proposed;
    } cases[] = {
        // After the first resize: 0.02, POV = 4 * Center = 4 * 2340, 25 ms.
        {Dialog::Angle, "Enter angle of rotation (radians):", "Angle of Rotation", "0.02"},
        {Dialog::Point, "Enter distance to Point of View:", "Point of View", "9360"},
        {Dialog::Speed, "Enter rotation interval (ms):", "Rotation Interval", "25"},
    };
    for (const auto& c : cases) {
        const Question q = model.question(c.dialog);
        EXPECT_EQ(q.prompt, (Text{c.prompt, {}}));
        EXPECT_EQ(q.title, (Text{c.title, {}}));
        EXPECT_EQ(q.proposed, c.proposed);
    }
}

TEST_F(Dialogs, TheCaptionIsAPatternWithTheTakenValue) {
    EXPECT_EQ(model.answer(Dialog::Angle, "0.1").caption,
              (Text{"Angle of rotation (%1)", {"0.1"}}));
    EXPECT_EQ(model.answer(Dialog::Point, "7e3").caption, (Text{"Point of View (%1)", {"7000"}}));
    EXPECT_EQ(model.answer(Dialog::Speed, "12.5").caption,
              (Text{"Rotation Interval (%1)", {"12"}}));
}

struct Outcome {
    enum Kind { Taken, Ignored, Refused } kind;
    float value = 0;   // Taken: the value in use (the interval's as a float)
    std::string text;  // Taken: the value in the caption; Refused: the message
};

Outcome taken(float value, const char* shown) {
    return {Outcome::Taken, value, shown};
}
Outcome refused(const std::string& message) {
    return {Outcome::Refused, 0, message};
}
const Outcome kIgnored{Outcome::Ignored, 0, ""};

struct AnswerRow {
    std::string typed;
    Outcome angle, point, interval;
};

const std::string kNoBreakSpace = "\xC2\xA0";          // U+00A0
const std::string kIdeographicSpace = "\xE3\x80\x80";  // U+3000

std::string notANumber(const std::string& quoted) {
    return "\"" + quoted + "\" is not a number.";
}

const AnswerRow kAnswers[] = {
    // Blank: Cancel gives the empty text; nothing changes and nothing is said.
    {"", kIgnored, kIgnored, kIgnored},
    {"     ", kIgnored, kIgnored, kIgnored},
    {std::string(1 << 20, ' '), kIgnored, kIgnored, kIgnored},
    {" \t\r\n" + kNoBreakSpace + kIdeographicSpace, kIgnored, kIgnored, kIgnored},
    // Taken, each by its own conversion and written back in its own caption.
    {" 42 ", taken(42, "42"), taken(42, "42"), taken(42, "42")},
    {"0.1", taken(0.1f, "0.1"), taken(0.1f, "0.1"), taken(0, "0")},
    {"12.5", taken(12.5f, "12.5"), taken(12.5f, "12.5"), taken(12, "12")},
    {"-0", taken(-0.0f, "-0"), taken(-0.0f, "-0"), taken(0, "0")},
    {"1e-50", taken(0, "0"), taken(0, "0"), taken(0, "0")},
    {"2147483647", taken(2147483648.0f, "2147483648"), taken(2147483648.0f, "2147483648"),
     taken(2147483647.0f, "2147483647")},
    // Pasted, with the white space a paste brings along.
    {"0.04\n", taken(0.04f, "0.04"), taken(0.04f, "0.04"), taken(0, "0")},
    {"\t0.03", taken(0.03f, "0.03"), taken(0.03f, "0.03"), taken(0, "0")},
    {kNoBreakSpace + "0.08\r\n", taken(0.08f, "0.08"), taken(0.08f, "0.08"), taken(0, "0")},
    {kIdeographicSpace + "30" + kIdeographicSpace, taken(30, "30"), taken(30, "30"),
     taken(30, "30")},
    // Only an interval cannot be negative or beyond 32 bits.
    {"-5", taken(-5, "-5"), taken(-5, "-5"),
     refused("\"-5\" is below zero; an interval is 0 ms or more.")},
    {"2147483648", taken(2147483648.0f, "2147483648"), taken(2147483648.0f, "2147483648"),
     refused("\"2147483648\" is too large.")},
    // Refused by all three, the answer quoted as typed, with what cannot be seen
    // shown as an escape.
    {"1e39", refused("\"1e39\" is too large."), refused("\"1e39\" is too large."),
     refused("\"1e39\" is too large.")},
    {"-1e39", refused("\"-1e39\" is too far below zero."),
     refused("\"-1e39\" is too far below zero."), refused("\"-1e39\" is too far below zero.")},
    {"abc", refused(notANumber("abc")), refused(notANumber("abc")), refused(notANumber("abc"))},
    {"0.0" + kNoBreakSpace + "8", refused(notANumber("0.0<U+00A0>8")),
     refused(notANumber("0.0<U+00A0>8")), refused(notANumber("0.0<U+00A0>8"))},
    {"0.04\n\n7", refused(notANumber("0.04\\n\\n7")), refused(notANumber("0.04\\n\\n7")),
     refused(notANumber("0.04\\n\\n7"))},
    {std::string("1\0"
                 "2",
                 3),
     refused(notANumber("1<U+0000>2")), refused(notANumber("1<U+0000>2")),
     refused(notANumber("1<U+0000>2"))},
    {std::string(1 << 20, '7'), refused("\"77777777777777777777...\" is too large."),
     refused("\"77777777777777777777...\" is too large."),
     refused("\"77777777777777777777...\" is too large.")},
};

// The answer as a test failure may show it.
std::string shown(const std::string& typed) {
    std::string out;
    for (const char c : typed.substr(0, 16)) {
        const auto u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u >= 0x7F) ? '?' : c;
    }
    return "\"" + out + "\" (" + std::to_string(typed.size()) + " bytes)";
}

class DialogAnswers : public Dialogs {
  protected:
    struct State {
        float angle, point;
        std::int32_t interval;
        bool operator==(const State&) const = default;
    };
    State state() const { return {model.scene().DeltaTheta, model.scene().POV, model.interval()}; }

    // Answers one dialog once and checks what a person is shown.
    void check(Dialog d, const char* captionPrefix, float State::*value, const std::string& typed,
               const Outcome& expected) {
        SCOPED_TRACE(std::string(captionPrefix) + " answered " + shown(typed));
        const State before = state();
        const Answer a = model.answer(d, typed);
        const State after = state();
        switch (expected.kind) {
            case Outcome::Taken: {
                EXPECT_FALSE(a.message);
                const float got = value ? after.*value : static_cast<float>(after.interval);
                EXPECT_EQ(got, expected.value);
                EXPECT_EQ(std::signbit(got), std::signbit(expected.value));
                ASSERT_TRUE(a.caption);
                EXPECT_EQ(english(*a.caption), captionPrefix + expected.text + ")");
                return;
            }
            case Outcome::Ignored:
                EXPECT_FALSE(a.message);
                break;
            case Outcome::Refused:
                ASSERT_TRUE(a.message);
                EXPECT_EQ(english(*a.message), expected.text);
                break;
        }
        EXPECT_FALSE(a.caption);
        EXPECT_TRUE(after == before);
    }
};

TEST_F(DialogAnswers, Angle) {
    for (const AnswerRow& r : kAnswers) {
        check(Dialog::Angle, "Angle of rotation (", &State::angle, r.typed, r.angle);
    }
}

TEST_F(DialogAnswers, PointOfView) {
    for (const AnswerRow& r : kAnswers) {
        check(Dialog::Point, "Point of View (", &State::point, r.typed, r.point);
    }
}

TEST_F(DialogAnswers, Interval) {
    for (const AnswerRow& r : kAnswers) {
        check(Dialog::Speed, "Rotation Interval (", nullptr, r.typed, r.interval);
    }
}

TEST_F(Dialogs, ATakenIntervalIsFollowedByTheTimerAndZeroLeavesItOn) {
    model.mnuStart_Click();
    const int before = front.timerChanges;
    model.answer(Dialog::Speed, "0");
    EXPECT_EQ(front.timerChanges, before + 1);
    EXPECT_EQ(model.interval(), 0);
    EXPECT_TRUE(model.timerEnabled());
    model.answer(Dialog::Speed, "abc");
    EXPECT_EQ(front.timerChanges, before + 1);
}

}  // namespace
}  // namespace zentrel::test
