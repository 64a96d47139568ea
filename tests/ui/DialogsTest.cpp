// The three input dialogs, answered through the stand-in services; and the
// real dialogs behind the services.
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace zentrel::test {
namespace {

// Opens the window with its timer stopped before each test, so that no tick moves the cube between
// an answer and its checks.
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
    // No answers were queued, so each question got the empty text. This is an ASSERT because the
    // indexes below would otherwise read past the end of asked.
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
    EXPECT_EQ(caption("mnuAngle"), QStringLiteral("Angle of Rotation (.05)"));
    // The captions start with texts that differ from the values in use (0.02, 9360 and 25), so a
    // caption rewritten merely by asking would be noticed.
    EXPECT_EQ(caption("mnuPoint"), QStringLiteral("Point of View (5000)"));
    EXPECT_EQ(caption("mnuSpeed"), QStringLiteral("Rotation Interval (50)"));
}

// What each answer comes to is the model's (model_tests); here, that the
// window asks, shows the message or the caption the model gives, and nothing
// else.
TEST_F(Dialogs, AnAnswerSetsTheCaptionOrShowsTheMessageAndNothingElse) {
    // The rows build on each other: a refused or blank answer must leave the caption that the last
    // accepted one for that item gave, so "abc" still expects 0.1. A blank answer counts as Cancel
    // and brings no message.
    const struct {
        const char* item;
        const char* typed;
        const char* caption;  // afterwards
        const char* message;  // null: none
    } cases[] = {
        {"mnuAngle", "0.1", "Angle of rotation (0.1)", nullptr},
        {"mnuAngle", "abc", "Angle of rotation (0.1)", "\"abc\" is not a number."},
        {"mnuAngle", " ", "Angle of rotation (0.1)", nullptr},
        {"mnuPoint", "7e3", "Point of View (7000)", nullptr},
        {"mnuPoint", "1e39", "Point of View (7000)", "\"1e39\" is too large."},
        {"mnuSpeed", "12.5", "Rotation Interval (12)", nullptr},
        {"mnuSpeed", "-5", "Rotation Interval (12)",
         "\"-5\" is below zero; an interval is 0 ms or more."},
        {"mnuSpeed", "", "Rotation Interval (12)", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " answered \"" + c.typed + "\"");
        forms().messages.clear();
        // Replaces the queue instead of adding to it, so an answer that was not taken cannot reach
        // the next row.
        forms().answers = {c.typed};
        trigger(c.item);
        EXPECT_EQ(caption(c.item).toStdString(), c.caption);
        // Compares the whole list, so a second message fails as surely as a wrong one.
        EXPECT_EQ(forms().messages,
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
    // The last row of each item is a refused or blank answer, so these checks show that the values
    // behind the captions were kept too.
    EXPECT_EQ(window().scene().DeltaTheta, 0.1f);
    EXPECT_EQ(window().scene().POV, 7000.0f);
    EXPECT_EQ(timer().Interval(), 12);
}

// Whatever was answered, Reset brings back values that draw the cube, and
// the window still closes.
TEST_F(Dialogs, TheWindowDrawsAndClosesAfterEveryAnswer) {
    // 1e-50 is too small for a float and 1e39 too large; 2147483648 is one more than a signed
    // 32-bit interval holds. "1\0" and "2" are separate literals because \02 would be read as one
    // octal escape, and the length 3 keeps the text from ending at its NUL. The two long texts
    // have 1048576 characters each.
    const std::string answers[] = {"",
                                   std::string(1 << 20, ' '),
                                   "0",
                                   "-0",
                                   "1e-50",
                                   "2147483648",
                                   "1e39",
                                   "-1e39",
                                   "abc",
                                   std::string("1\0"
                                               "2",
                                               3),
                                   std::string(1 << 20, '7')};
    for (const std::string& typed : answers) {
        for (const char* item : {"mnuAngle", "mnuPoint", "mnuSpeed"}) {
            forms().answers = {typed};
            trigger(item);
        }
        // Draws with whatever step and distance the answers left, zero included; the picture is
        // not looked at until after Reset.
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
    // The switch was never turned off, so a positive interval alone must bring the ticks back,
    // without another Start.
    forms().answers = {"30"};
    trigger("mnuSpeed");
    EXPECT_TRUE(timer().isTicking());
}

// The mark of the English program's direction, which every message begins
// with; it shows nothing, and a screen reader is not given it.
const std::string kLeftToRightMark = "\xE2\x80\x8E";  // U+200E

// The real services, driven as a person would answer them.
class RealDialogs : public ::testing::Test {
  protected:
    // Has to stand before forms_, which is given its address: members are destroyed in reverse
    // order, so the parent outlives the services.
    QWidget parent_;
    QtFormServices forms_{&parent_};
};

TEST_F(RealDialogs, InputBoxReturnsTheTypedTextOrNothingWhenCancelled) {
    // Blanks around the text come back untrimmed. Cancelling "0.3" and accepting an empty text
    // both return "", so a caller cannot tell the two apart.
    const struct {
        bool accept;
        const char* typed;
        const char* returned;
    } cases[] = {
        {true, "0.1", "0.1"}, {true, "  42 ", "  42 "}, {false, "0.3", ""}, {true, "", ""}};
    for (const auto& c : cases) {
        std::string seenTitle, seenPrompt, seenProposed;
        // Set up before inputBox is called, because that call returns only once the dialog has
        // been answered.
        whenShown([&](QWidget& shown) {
            auto* dialog = qobject_cast<QInputDialog*>(&shown);
            if (!dialog) {
                return false;
            }
            seenTitle = dialog->windowTitle().toStdString();
            seenPrompt = dialog->labelText().toStdString();
            // Must be read before setTextValue below replaces the proposed text with the typed
            // one.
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
    EXPECT_EQ(text, kLeftToRightMark + "Could not locate web site!  Error 2");
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// What a label shows and what a screen reader is told of it.
struct LabelText {
    Qt::TextFormat format;
    std::string spoken;
};

std::vector<LabelText> labelsOf(QWidget& shown) {
    std::vector<LabelText> labels;
    for (QLabel* label : shown.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue;  // the message box's icon
        }
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(label);
        labels.push_back({label->textFormat(),
                          spoken ? spoken->text(QAccessible::Name).toStdString() : "(none)"});
    }
    return labels;
}

// A typed answer quoted in a message, and a prompt, are shown as they are
// written: markup in them is text, not formatting, on the screen and for a
// screen reader alike.
TEST_F(RealDialogs, MessagesAndPromptsShowTheirTextAsPlainText) {
    const char* texts[] = {
        "\"<b>5</b>\" is not a number.",
        "\"<font color=#efefef>5</font>\" is not a number.",
        "\"&lt;b&gt; 0.5\" is not a number.",
        "<i>folder</i>/Zentrel.conf could not be written",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::vector<LabelText> box, prompt;
        whenShown([&](QWidget& shown) {
            auto* message = qobject_cast<QMessageBox*>(&shown);
            if (!message) {
                return false;
            }
            box = labelsOf(*message);
            message->button(QMessageBox::Ok)->click();
            return true;
        });
        forms_.msgBox(text);
        whenShown([&](QWidget& shown) {
            auto* dialog = qobject_cast<QInputDialog*>(&shown);
            if (!dialog) {
                return false;
            }
            prompt = labelsOf(*dialog);
            dialog->reject();
            return true;
        });
        forms_.inputBox(text, "Angle of Rotation", "0.02");
        ASSERT_EQ(box.size(), 1u);
        EXPECT_EQ(box.front().format, Qt::PlainText);
        EXPECT_EQ(box.front().spoken, text);
        // The prompt's label names the answer field, so an '&' in it marks an
        // access key, as in any label of a field; its markup is text all the same.
        ASSERT_EQ(prompt.size(), 1u);
        EXPECT_EQ(prompt.front().format, Qt::PlainText);
    }
}

// A sentence laid out as a message box's label lays it out: its direction,
// and where each of its characters lands from the left.
struct LaidOut {
    Qt::LayoutDirection direction;
    std::function<qreal(const QString&)> leftOf;  // where the first of that text begins
};

LaidOut laidOut(const QString& text) {
    auto document = std::make_shared<QTextDocument>();
    document->setPlainText(text);
    document->setTextWidth(2000);
    document->documentLayout()->documentSize();  // laid out now
    const QTextBlock block = document->begin();
    return {block.textDirection(), [document, block, text](const QString& part) {
                return block.layout()->lineAt(0).cursorToX(text.indexOf(part));
            }};
}

// The program's language decides the message's direction, not the answer it
// quotes: an answer in Hebrew leaves the English sentence left to right, the
// quoted answer first and the sentence's words after it.
TEST_F(RealDialogs, AMessageRunsInTheProgramsDirectionWhateverItQuotes) {
    const QString hebrew = QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");  // shalom
    const struct {
        QString text;
        QString before;  // what must stand left of ...
        QString after;   // ... this, the sentence's first word, itself left of its last
        QString last;
    } cases[] = {
        {"\"" + hebrew + "\" is not a number.", hebrew, "is not", "number."},
        {"\"" + hebrew + " 5.\" is not a number.", hebrew, "is not", "number."},
        {"\"1" + hebrew + "\" is too large.", "1", "is too", "large."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QString shown;
        whenShown([&](QWidget& widget) {
            auto* message = qobject_cast<QMessageBox*>(&widget);
            if (!message) {
                return false;
            }
            shown = message->text();
            message->button(QMessageBox::Ok)->click();
            return true;
        });
        forms_.msgBox(c.text.toStdString());
        const LaidOut laid = laidOut(shown);
        EXPECT_EQ(laid.direction, Qt::LeftToRight);
        EXPECT_LT(laid.leftOf(c.before), laid.leftOf(c.after));
        EXPECT_LT(laid.leftOf(c.after), laid.leftOf(c.last));
    }
}

}  // namespace
}  // namespace zentrel::test
