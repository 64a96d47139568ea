// The three dialogs: what each asks, and what an answer comes to. Each row of
// the table is one answer and what each dialog makes of it: the value taken
// and shown in the item's caption, the answer ignored, or the answer refused
// with a message. An ignored or refused answer leaves every value as it was.
// Which texts are numbers is the conversions' own affair; the rows here are
// the ones where the dialogs differ, or where what the person sees (a blank
// answer, white space from a paste, a message quoting the answer) is decided
// on the way from the dialog to the conversion.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// The quotation marks are the pattern's, so that each language writes its own.
TEST_F(Dialogs, ARefusalIsAPatternThatQuotesTheAnswer) {
    EXPECT_EQ(model.answer(Dialog::Angle, "abc").message,
              (Text{"\"%1\" is not a number.", {"abc"}}));
    EXPECT_EQ(model.answer(Dialog::Point, "-1e39").message,
              (Text{"\"%1\" is too far below zero.", {"-1e39"}}));
    EXPECT_EQ(model.answer(Dialog::Speed, "-5").message,
              (Text{"\"%1\" is below zero; an interval is 0 ms or more.", {"-5"}}));
}

// Where the person's language writes the decimal comma, the dialogs propose,
// read and show numbers with it.
TEST_F(Dialogs, FollowTheDecimalCommaOnceItIsSet) {
    model.setDecimalMark(DecimalMark::Comma);
    EXPECT_EQ(model.question(Dialog::Angle).proposed, "0,02");
    EXPECT_EQ(model.answer(Dialog::Angle, "0,1").caption,
              (Text{"A&ngle of rotation (%1)", {"0,1"}}));
    EXPECT_EQ(model.question(Dialog::Angle).proposed, "0,1");
    EXPECT_EQ(model.answer(Dialog::Point, "5.000").message,
              (Text{"\"%1\" could mean %2 or %3; write it without the point.",
                    {"5.000", "5,000", "5000"}}));
    EXPECT_EQ(model.question(Dialog::Point).proposed, "9360");  // still the one in use
    EXPECT_EQ(model.answer(Dialog::Speed, "12,5").caption,
              (Text{"Rotation &Interval (%1)", {"12"}}));
}

TEST_F(Dialogs, TheCaptionIsAPatternWithTheTakenValue) {
    EXPECT_EQ(model.answer(Dialog::Angle, "0.1").caption,
              (Text{"A&ngle of rotation (%1)", {"0.1"}}));
    EXPECT_EQ(model.answer(Dialog::Point, "7e3").caption, (Text{"&Point of View (%1)", {"7000"}}));
    EXPECT_EQ(model.answer(Dialog::Speed, "12.5").caption,
              (Text{"Rotation &Interval (%1)", {"12"}}));
}

struct Outcome {
    enum Kind { Taken, Ignored, Refused } kind;
    float value = 0;   // Taken: the value in use (the interval's as a float)
    std::string text;  // Taken: the value in the caption; Refused: the message
};

struct AnswerRow {
    std::string typed;
    Outcome angle, point, interval;
};

// The table is shared with the page's dialog tests: dialog_answers.txt says
// how it is written.

void appendUtf8(std::string& out, unsigned long c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string unescaped(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            out += field[i];
            continue;
        }
        const char e = field[++i];
        if (e == 'u') {
            appendUtf8(out, std::stoul(field.substr(i + 1, 4), nullptr, 16));
            i += 4;
        } else {
            out += e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e;
        }
    }
    return out;
}

Outcome outcomeOf(const std::string& field) {
    if (field == "ignored") {
        return {Outcome::Ignored, 0, ""};
    }
    if (field.rfind("refused ", 0) == 0) {
        return {Outcome::Refused, 0, unescaped(field.substr(8))};
    }
    std::istringstream words(field);
    std::string kind, value, shown;
    words >> kind >> value >> shown;
    EXPECT_EQ(kind, "taken") << field;
    return {Outcome::Taken, std::strtof(value.c_str(), nullptr), shown};
}

std::vector<AnswerRow> answersOfTheTable() {
    std::vector<AnswerRow> rows;
    std::ifstream in(ZENTREL_DIALOG_ANSWERS);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("#", 0) == 0) {
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) {
            fields.push_back(cell);
        }
        if (fields.size() != 5) {
            ADD_FAILURE() << "not a row of five fields: " << line;
            continue;
        }
        std::string typed;
        const std::string once = unescaped(fields[0]);
        for (unsigned long n = std::stoul(fields[1]); n > 0; --n) {
            typed += once;
        }
        rows.push_back({typed, outcomeOf(fields[2]), outcomeOf(fields[3]), outcomeOf(fields[4])});
    }
    return rows;
}

const std::vector<AnswerRow> kAnswers = answersOfTheTable();

TEST(DialogAnswerTable, HoldsEveryRow) {
    ASSERT_EQ(kAnswers.size(), 23u) << "read from " << ZENTREL_DIALOG_ANSWERS;
    EXPECT_EQ(kAnswers[2].typed, std::string(1 << 20, ' '));
    EXPECT_EQ(kAnswers[3].typed, " \t\r\n\xC2\xA0\xE3\x80\x80");
    EXPECT_EQ(kAnswers[20].typed, "0.04\n\n7");
    EXPECT_EQ(kAnswers[20].angle.text, "\"0.04\\n\\n7\" is not a number.");
    EXPECT_EQ(kAnswers[21].typed, std::string("1\0"
                                              "2",
                                              3));
}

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
        check(Dialog::Angle, "A&ngle of rotation (", &State::angle, r.typed, r.angle);
    }
}

TEST_F(DialogAnswers, PointOfView) {
    for (const AnswerRow& r : kAnswers) {
        check(Dialog::Point, "&Point of View (", &State::point, r.typed, r.point);
    }
}

TEST_F(DialogAnswers, Interval) {
    for (const AnswerRow& r : kAnswers) {
        check(Dialog::Speed, "Rotation &Interval (", nullptr, r.typed, r.interval);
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
