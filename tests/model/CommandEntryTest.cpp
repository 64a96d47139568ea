// The one entry every front end runs a menu command through: what each
// command tells the front end to do, and the dialogs' answers after it.
#include <optional>
#include <string>

#include "ModelFixture.h"

namespace zentrel::test {
namespace {

// What a front end is asked to do, in a form a case can state.
struct Told {
    const char* askTitle = nullptr;  // the dialog asked for, by its title
    const char* proposed = nullptr;  // the text its answer field starts with
    const char* message = nullptr;   // in English
    const char* open = nullptr;      // the address handed to the desktop
    bool close = false;
    const char* captionItem = nullptr;
    const char* caption = nullptr;  // in English
    bool followTimer = false;
    bool redraw = false;
};

void expectTold(const Effects& got, const Told& want) {
    EXPECT_EQ(got.ask ? english(got.ask->title) : "-", want.askTitle ? want.askTitle : "-");
    EXPECT_EQ(got.ask ? got.ask->proposed : "-", want.proposed ? want.proposed : "-");
    EXPECT_EQ(got.message ? english(*got.message) : "-", want.message ? want.message : "-");
    EXPECT_EQ(got.open.value_or("-"), want.open ? want.open : "-");
    EXPECT_EQ(got.close, want.close);
    EXPECT_EQ(got.caption ? std::string(got.caption->item) : "-",
              want.captionItem ? want.captionItem : "-");
    EXPECT_EQ(got.caption ? english(got.caption->caption) : "-", want.caption ? want.caption : "-");
    EXPECT_EQ(got.followTimer, want.followTimer);
    EXPECT_EQ(got.redraw, want.redraw);
}

class Entry : public ModelTest {
  protected:
    void SetUp() override { setUpStopped(); }
    Effects run(Command c) { return model.run(c, kDefaultAreaWidth, store); }
};

TEST_F(Entry, EachCommandSaysWhatTheFrontEndIsToDo) {
    const struct {
        const char* name;
        Command command;
        Told told;
    } cases[] = {
        {"Exit", Command::Exit, {.close = true}},
        {"Start", Command::Start, {.followTimer = true}},
        {"Stop", Command::Stop, {.followTimer = true}},
        {"Step", Command::Step, {.redraw = true}},
        {"Reverse", Command::Reverse, {}},
        {"Reset", Command::Reset, {.followTimer = true, .redraw = true}},
        // After the first resize: 0.02, POV = 4 * 2340, 25 ms.
        {"Angle", Command::Angle, {.askTitle = "Angle of Rotation", .proposed = "0.02"}},
        {"Point", Command::Point, {.askTitle = "Point of View", .proposed = "9360"}},
        {"Speed", Command::Speed, {.askTitle = "Rotation Interval", .proposed = "25"}},
        {"Slower",
         Command::Slower,
         {.captionItem = "mnuSpeed", .caption = "Rotation &Interval (50)", .followTimer = true}},
        {"Faster",
         Command::Faster,
         {.captionItem = "mnuSpeed", .caption = "Rotation &Interval (12)", .followTimer = true}},
        {"All", Command::All, {}},
        {"None", Command::None, {}},
        {"WebSite", Command::WebSite, {.open = "http://www.zentrel.example/3d/"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setUpStopped();
        expectTold(run(c.command), c.told);
        model.answerAsked("");  // a dialog asked for is cancelled
    }
}

TEST_F(Entry, TheCommandsChangeTheModelAsTheirOwnHandlersDo) {
    run(Command::Start);
    EXPECT_TRUE(model.timerEnabled());
    run(Command::Stop);
    EXPECT_FALSE(model.timerEnabled());
    run(Command::Reverse);
    EXPECT_EQ(model.scene().DeltaTheta, -0.02f);
    run(Command::All);
    EXPECT_TRUE(model.checked(Mark::Shade));
    EXPECT_TRUE(model.checked(Mark::Projection));
    run(Command::None);
    EXPECT_FALSE(model.checked(Mark::Shade));
    run(Command::Faster);
    EXPECT_EQ(model.interval(), 12);
    run(Command::Slower);
    run(Command::Slower);
    EXPECT_EQ(model.interval(), 48);
    run(Command::Reset);
    EXPECT_EQ(model.interval(), 25);
    EXPECT_EQ(model.scene().DeltaTheta, 0.02f);
}

TEST_F(Entry, AnAnswerGoesToTheDialogThatAskedAndOnlyOnce) {
    const struct {
        const char* name;
        Command command;
        const char* typed;
        Told told;
        const char* proposedNext;  // what the same dialog proposes when it asks again
    } cases[] = {
        {"angle taken",
         Command::Angle,
         "0.5",
         {.captionItem = "mnuAngle", .caption = "A&ngle of rotation (0.5)"},
         "0.5"},
        {"point taken",
         Command::Point,
         "7e3",
         {.captionItem = "mnuPoint", .caption = "&Point of View (7000)"},
         "7000"},
        {"interval taken",
         Command::Speed,
         "100",
         {.captionItem = "mnuSpeed", .caption = "Rotation &Interval (100)", .followTimer = true},
         "100"},
        {"refused", Command::Point, "abc", {.message = "\"abc\" is not a number."}, "9360"},
        {"cancelled", Command::Speed, "", {}, "25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setUpStopped();
        run(c.command);
        expectTold(model.answerAsked(c.typed), c.told);
        // Nothing asks any more: a second answer is passed over.
        expectTold(model.answerAsked("3"), {});
        const Effects again = run(c.command);
        ASSERT_TRUE(again.ask);
        EXPECT_EQ(again.ask->proposed, c.proposedNext);
        model.answerAsked("");
    }
}

TEST_F(Entry, AnAnswerThatNothingAskedForChangesNothing) {
    expectTold(model.answerAsked("0.5"), {});
    run(Command::Start);  // nor after a command that asks nothing
    expectTold(model.answerAsked("0.5"), {});
    EXPECT_EQ(model.scene().DeltaTheta, 0.02f);
}

TEST_F(Entry, TheWebSiteCommandTellsWhyAStoredHostGivesNoAddress) {
    store.SaveSetting("WebHost", "not a host");
    expectTold(run(Command::WebSite), {.message = "Could not locate web site!  Error 1"});
}

TEST_F(Entry, AResizeStartsTheIntervalAgainAndTheTimerIsToFollow) {
    run(Command::Faster);
    expectTold(model.fitToDrawingArea(6000), {.followTimer = true});
    EXPECT_EQ(model.interval(), 25);
}

}  // namespace
}  // namespace zentrel::test
