// Whatever a person types into the three dialogs: each row says what they see
// afterwards in each dialog: the value taken (and shown in the caption), the
// answer ignored, or the answer refused with a message. A refused or ignored
// answer leaves every value and every caption as it was.
#include <cmath>
#include <optional>
#include <string>

#include "UiTestSupport.h"

namespace zentrel::test {
namespace {

// Decides which branch check() takes: Taken compares the new value and returns early, while
// Ignored and Refused differ in the messages expected and then share the comparison of every value
// and caption with those from before.
enum class Seen { Taken, Ignored, Refused };

struct Outcome {
    Seen seen;
    float value = 0;         // when taken
    const char* shown = "";  // the caption's value text when taken
};

constexpr Outcome taken(float v, const char* shown) {
    return {Seen::Taken, v, shown};
}
constexpr Outcome kIgnored{Seen::Ignored};
constexpr Outcome kRefused{Seen::Refused};

struct Row {
    std::string typed;
    Outcome angle, point, interval;
};

// The length 3 is passed because a constructor from a plain C string would stop at the NUL and
// leave "1", an ordinary number. The literal is split because "\012" in one piece would be read as
// a single octal escape.
std::string withNul() {
    return std::string(
        "1\0"
        "2",
        3);
}

// Two rows part the interval from the float values: "-0" keeps its sign in the angle and the
// distance but becomes plain 0 as an integer, and "-5" is refused there alone. A number past
// float's range, such as 1e40, is refused, whereas 1e-50 is too small for a float and is taken as
// 0.
const Row kRows[] = {
    {"", kIgnored, kIgnored, kIgnored},
    {"     ", kIgnored, kIgnored, kIgnored},
    {" 42 ", taken(42, "42"), taken(42, "42"), taken(42, "42")},
    {"abc", kRefused, kRefused, kRefused},
    {"12abc", kRefused, kRefused, kRefused},
    {"1e40", kRefused, kRefused, kRefused},
    {"-1e40", kRefused, kRefused, kRefused},
    {"nan", kRefused, kRefused, kRefused},
    {"inf", kRefused, kRefused, kRefused},
    {"-0", taken(-0.0f, "-0"), taken(-0.0f, "-0"), taken(0, "0")},
    {"0x10", kRefused, kRefused, kRefused},
    {"1,5", kRefused, kRefused, kRefused},
    {"\xEF\xBC\x91\xEF\xBC\x92", kRefused, kRefused, kRefused},  // full-width "12"
    {std::string(1 << 20, '7'), kRefused, kRefused, kRefused},   // 1 MB of digits
    {std::string(1 << 20, ' '), kIgnored, kIgnored, kIgnored},   // 1 MB of spaces
    {withNul(), kRefused, kRefused, kRefused},
    {"1e-50", taken(0, "0"), taken(0, "0"), taken(0, "0")},
    {"-5", taken(-5, "-5"), taken(-5, "-5"), kRefused},
};

class HostileInput : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        openStopped();
    }

    // One snapshot covers all three dialogs, so check() also notices an ignored or refused answer
    // that changes a value belonging to another dialog.
    struct State {
        float angle, point;
        std::int32_t interval;
        QString angleCaption, pointCaption, speedCaption;
    };
    State state() {
        return {window().scene().DeltaTheta, window().scene().POV,      timer().Interval(),
                action("mnuAngle").text(),   action("mnuPoint").text(), action("mnuSpeed").text()};
    }

    // Answers one dialog and checks what a person sees.
    void check(const char* item, const std::string& typed, const Outcome& expected,
               const char* prefix) {
        // Twelve characters are enough to recognise a row; the rows of 1 << 20 characters would
        // otherwise put a megabyte into the failure message.
        SCOPED_TRACE(std::string(item) + " answered \"" + typed.substr(0, 12) + "\" (" +
                     std::to_string(typed.size()) + " bytes)");
        const State before = state();
        forms().messages.clear();
        forms().answers = {typed};
        trigger(item);
        const State after = state();
        switch (expected.seen) {
            case Seen::Taken: {
                EXPECT_TRUE(forms().messages.empty());
                const float got = std::string(item) == "mnuAngle"   ? after.angle
                                  : std::string(item) == "mnuPoint" ? after.point
                                                                    : float(after.interval);
                EXPECT_EQ(got, expected.value);
                // -0.0f == 0.0f holds, so the line above can't tell "-0" from "0"; the sign bit
                // can.
                EXPECT_EQ(std::signbit(got), std::signbit(expected.value));
                EXPECT_EQ(action(item).text().toStdString(),
                          std::string(prefix) + expected.shown + ")");
                return;
            }
            case Seen::Ignored:
                EXPECT_TRUE(forms().messages.empty());
                break;
            case Seen::Refused:
                EXPECT_EQ(forms().messages.size(), 1u);
                break;
        }
        EXPECT_EQ(after.angle, before.angle);
        EXPECT_EQ(after.point, before.point);
        EXPECT_EQ(after.interval, before.interval);
        EXPECT_EQ(after.angleCaption, before.angleCaption);
        EXPECT_EQ(after.pointCaption, before.pointCaption);
        EXPECT_EQ(after.speedCaption, before.speedCaption);
    }
};

// SetUp opens one window for the whole table, so the rows run in order on the same state: "abc"
// comes after " 42 " and must leave 42 in place.
TEST_F(HostileInput, AngleDialog) {
    for (const Row& r : kRows) check("mnuAngle", r.typed, r.angle, "Angle of rotation (");
}

TEST_F(HostileInput, PointOfViewDialog) {
    for (const Row& r : kRows) check("mnuPoint", r.typed, r.point, "Point of View (");
}

TEST_F(HostileInput, IntervalDialog) {
    for (const Row& r : kRows) check("mnuSpeed", r.typed, r.interval, "Rotation Interval (");
}

// After every hostile answer the window still draws frames and closes.
TEST_F(HostileInput, TheWindowGoesOnAfterEveryRow) {
    for (const Row& r : kRows) {
        for (const char* item : {"mnuAngle", "mnuPoint", "mnuSpeed"}) {
            forms().answers = {r.typed};
            trigger(item);
        }
        // The frame is drawn with whatever the three answers left behind, so the row "abc" draws
        // with the angle and distance of 42 taken one row before.
        trigger("mnuStep");
    }
    EXPECT_TRUE(hasEdgePixels(picture().image()) || window().scene().POV <= 0);
    trigger("mnuExit");
    EXPECT_TRUE(waitUntil([this] { return !window().isVisible(); }));
}

}  // namespace
}  // namespace zentrel::test
