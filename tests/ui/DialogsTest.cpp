// The three input dialogs, answered through the stand-in services with good,
// blank and bad answers; and the real dialogs behind the services.
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "UiTestSupport.h"

namespace zentrel::test {
namespace {

struct Answer {
    const char* typed;
    bool stored;          // the value changes
    float value;          // then holds this (for the interval, as a whole number)
    const char* caption;  // the item's caption afterwards
    const char* message;  // the message box, or null for none
};

class Dialogs : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        openStopped();
    }
    // Asks once with the answer and checks what the command did.
    void answer(const char* item, const Answer& a, const std::function<float()>& current,
                const char* startCaption) {
        SCOPED_TRACE(std::string(item) + " answered \"" + a.typed + "\"");
        const float before = current();
        action(item).setText(QString::fromUtf8(startCaption));
        forms().messages.clear();
        forms().answers = {a.typed};
        trigger(item);
        EXPECT_EQ(current(), a.stored ? a.value : before);
        EXPECT_EQ(action(item).text().toStdString(), a.caption);
        if (a.message) {
            ASSERT_EQ(forms().messages.size(), 1u);
            EXPECT_EQ(forms().messages[0], a.message);
        } else {
            EXPECT_TRUE(forms().messages.empty());
        }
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

TEST_F(Dialogs, AngleAnswers) {
    const char* start = "Angle of Rotation (.05)";
    const Answer cases[] = {
        {"0.1", true, 0.1f, "Angle of rotation (0.1)", nullptr},
        {"  0.25  ", true, 0.25f, "Angle of rotation (0.25)", nullptr},
        {"-0.5", true, -0.5f, "Angle of rotation (-0.5)", nullptr},
        {"0", true, 0.0f, "Angle of rotation (0)", nullptr},
        {"1e-3", true, 0.001f, "Angle of rotation (0.001)", nullptr},
        {"", false, 0, start, nullptr},
        {"    ", false, 0, start, nullptr},
        {"abc", false, 0, start, "\"abc\" is not a number."},
        {"0.1x", false, 0, start, "\"0.1x\" is not a number."},
        {"1,5", false, 0, start, "\"1,5\" is not a number."},
        {"inf", false, 0, start, "\"inf\" is not a number."},
        {"nan", false, 0, start, "\"nan\" is not a number."},
        {"1e39", false, 0, start, "\"1e39\" is too large."},
    };
    for (const Answer& a : cases) {
        answer(
            "mnuAngle", a, [this] { return window().scene().DeltaTheta; }, start);
    }
}

TEST_F(Dialogs, PointOfViewAnswers) {
    const char* start = "Point of View (5000)";
    const Answer cases[] = {
        {"7500", true, 7500.0f, "Point of View (7500)", nullptr},
        {" 12.5", true, 12.5f, "Point of View (12.5)", nullptr},
        {"-3000", true, -3000.0f, "Point of View (-3000)", nullptr},
        {"", false, 0, start, nullptr},
        {"  ", false, 0, start, nullptr},
        {"five", false, 0, start, "\"five\" is not a number."},
        {"-1e39", false, 0, start, "\"-1e39\" is too far below zero."},
    };
    for (const Answer& a : cases) {
        answer(
            "mnuPoint", a, [this] { return window().scene().POV; }, start);
    }
}

TEST_F(Dialogs, IntervalAnswers) {
    const char* start = "Rotation Interval (50)";
    const Answer cases[] = {
        {"100", true, 100, "Rotation Interval (100)", nullptr},
        {" 40 ", true, 40, "Rotation Interval (40)", nullptr},
        {"0", true, 0, "Rotation Interval (0)", nullptr},
        {"12.5", true, 12, "Rotation Interval (12)", nullptr},
        {"2147483647", true, 2147483647.0f, "Rotation Interval (2147483647)", nullptr},
        {"", false, 0, start, nullptr},
        {"   ", false, 0, start, nullptr},
        {"-1", false, 0, start, "\"-1\" is below zero; an interval is 0 ms or more."},
        {"ten", false, 0, start, "\"ten\" is not a number."},
        {"2147483648", false, 0, start, "\"2147483648\" is too large."},
    };
    for (const Answer& a : cases) {
        answer(
            "mnuSpeed", a, [this] { return static_cast<float>(timer().Interval()); }, start);
    }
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
