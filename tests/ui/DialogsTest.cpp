// The three input dialogs, answered through the stand-in services; and the
// real dialogs behind the services.
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "UiTestSupport.h"

namespace zentrel::test {
namespace {

class Dialogs : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        openStopped();
    }
};

TEST_F(Dialogs, EachAsksWithItsPromptTitleAndTheValueInUse) {
    // After the first resize: 0.02, POV = 4 * Center = 4 * 2340, 25 ms.
    trigger("mnuAngle");
    trigger("mnuPoint");
    trigger("mnuSpeed");
    ASSERT_EQ(forms().asked.size(), 3u);
    EXPECT_EQ(forms().asked[0].prompt, "Enter angle of rotation (radians):");
    EXPECT_EQ(forms().asked[0].title, "Angle of Rotation");
    EXPECT_EQ(forms().asked[0].proposed, "0.02");
    EXPECT_EQ(forms().asked[1].prompt, "Enter distance to Point of View:");
    EXPECT_EQ(forms().asked[1].title, "Point of View");
    EXPECT_EQ(forms().asked[1].proposed, "9360");
    EXPECT_EQ(forms().asked[2].prompt, "Enter rotation interval (ms):");
    EXPECT_EQ(forms().asked[2].title, "Rotation Interval");
    EXPECT_EQ(forms().asked[2].proposed, "25");
    // Nothing was answered: nothing changed.
    EXPECT_EQ(action("mnuAngle").text(), QStringLiteral("Angle of Rotation (.05)"));
    EXPECT_EQ(action("mnuPoint").text(), QStringLiteral("Point of View (5000)"));
    EXPECT_EQ(action("mnuSpeed").text(), QStringLiteral("Rotation Interval (50)"));
}

// ---- What a person sees after an answer -------------------------------------
//
// Each row is one answer and what each dialog makes of it: the value taken and
// shown in the item's caption, the answer ignored, or the answer refused with
// a message. An ignored or refused answer leaves every value and caption as
// it was. Which texts are numbers is the conversions' own affair; the rows
// here are the ones where the dialogs differ, or where what the person sees
// (a blank answer, white space from a paste, a message quoting the answer)
// is decided on the way from the dialog to the conversion.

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
        QString angleCaption, pointCaption, speedCaption;
        bool operator==(const State&) const = default;
    };
    State state() {
        return {window().scene().DeltaTheta, window().scene().POV,      timer().Interval(),
                action("mnuAngle").text(),   action("mnuPoint").text(), action("mnuSpeed").text()};
    }

    // Answers one dialog once and checks what a person sees.
    void check(const char* item, const char* captionPrefix, float State::*value,
               const std::string& typed, const Outcome& expected) {
        SCOPED_TRACE(std::string(item) + " answered " + shown(typed));
        const State before = state();
        forms().messages.clear();
        forms().answers = {typed};
        trigger(item);
        const State after = state();
        switch (expected.kind) {
            case Outcome::Taken: {
                EXPECT_TRUE(forms().messages.empty());
                const float got = value ? after.*value : static_cast<float>(after.interval);
                EXPECT_EQ(got, expected.value);
                EXPECT_EQ(std::signbit(got), std::signbit(expected.value));
                EXPECT_EQ(action(item).text().toStdString(), captionPrefix + expected.text + ")");
                return;
            }
            case Outcome::Ignored:
                EXPECT_TRUE(forms().messages.empty());
                break;
            case Outcome::Refused:
                EXPECT_EQ(forms().messages, std::vector<std::string>{expected.text});
                break;
        }
        EXPECT_TRUE(after == before);
    }
};

TEST_F(DialogAnswers, Angle) {
    for (const AnswerRow& r : kAnswers) {
        check("mnuAngle", "Angle of rotation (", &State::angle, r.typed, r.angle);
    }
}

TEST_F(DialogAnswers, PointOfView) {
    for (const AnswerRow& r : kAnswers) {
        check("mnuPoint", "Point of View (", &State::point, r.typed, r.point);
    }
}

TEST_F(DialogAnswers, Interval) {
    for (const AnswerRow& r : kAnswers) {
        check("mnuSpeed", "Rotation Interval (", nullptr, r.typed, r.interval);
    }
}

// Whatever was answered, Reset brings back values that draw the cube, and
// the window still closes.
TEST_F(DialogAnswers, TheWindowDrawsAndClosesAfterEveryAnswer) {
    for (const AnswerRow& r : kAnswers) {
        for (const char* item : {"mnuAngle", "mnuPoint", "mnuSpeed"}) {
            forms().answers = {r.typed};
            trigger(item);
        }
        trigger("mnuStep");
    }
    trigger("mnuReset");
    EXPECT_TRUE(hasEdgePixels(picture().image()));
    trigger("mnuExit");
    EXPECT_TRUE(waitUntil([this] { return !window().isVisible(); }));
}

TEST_F(Dialogs, AnIntervalOfZeroStopsTheTicksButLeavesTheTimerOn) {
    trigger("mnuStart");
    forms().answers = {"0"};
    trigger("mnuSpeed");
    EXPECT_TRUE(timer().Enabled());
    EXPECT_FALSE(timer().isTicking());
    forms().answers = {"30"};
    trigger("mnuSpeed");
    EXPECT_TRUE(timer().isTicking());
}

// The real services, driven as a person would answer them.
class RealDialogs : public ::testing::Test {
  protected:
    QWidget parent_;
    QtFormServices forms_{&parent_};
};

TEST_F(RealDialogs, InputBoxReturnsTheTypedTextOrNothingWhenCancelled) {
    const struct {
        bool accept;
        const char* typed;
        const char* returned;
    } cases[] = {
        {true, "0.1", "0.1"}, {true, "  42 ", "  42 "}, {false, "0.3", ""}, {true, "", ""}};
    for (const auto& c : cases) {
        std::string seenTitle, seenPrompt, seenProposed;
        whenShown([&](QWidget& shown) {
            auto* dialog = qobject_cast<QInputDialog*>(&shown);
            if (!dialog) {
                return false;
            }
            seenTitle = dialog->windowTitle().toStdString();
            seenPrompt = dialog->labelText().toStdString();
            seenProposed = dialog->textValue().toStdString();
            dialog->setTextValue(QString::fromUtf8(c.typed));
            c.accept ? dialog->accept() : dialog->reject();
            return true;
        });
        EXPECT_EQ(
            forms_.inputBox("Enter angle of rotation (radians):", "Angle of Rotation", "0.02"),
            c.returned);
        EXPECT_EQ(seenTitle, "Angle of Rotation");
        EXPECT_EQ(seenPrompt, "Enter angle of rotation (radians):");
        EXPECT_EQ(seenProposed, "0.02");
    }
}

TEST_F(RealDialogs, MessageBoxHasOnlyOkAndTheApplicationsTitle) {
    std::string title, text;
    QMessageBox::StandardButtons buttons;
    whenShown([&](QWidget& shown) {
        auto* box = qobject_cast<QMessageBox*>(&shown);
        if (!box) {
            return false;
        }
        title = box->windowTitle().toStdString();
        text = box->text().toStdString();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    forms_.msgBox("Could not locate web site!  Error 2");
    EXPECT_EQ(title, "Zentrel");
    EXPECT_EQ(text, "Could not locate web site!  Error 2");
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

}  // namespace
}  // namespace zentrel::test
