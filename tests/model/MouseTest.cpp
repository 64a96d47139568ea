// Turning the cube by dragging over the drawing area, positions in twips;
// which turn a movement made is read off corner 1 (DragTurns.h).
#include <string>

#include "DragTurns.h"
#include "ModelFixture.h"

namespace zentrel::test {
namespace {

class Drag : public ModelTest {
  protected:
    void SetUp() override {
        setUpStopped();
        setOnly({Mark::AllowMouse});
    }
    // Back to the unrotated cube; Reset leaves LastMouse alone and, with no
    // axis marked, its frame turns nothing.
    void unrotate() { model.mnuReset_Click(kDefaultAreaWidth); }
    void press(float x, float y) { model.PictureBox1_MouseDown(kLeftButton, x, y); }
    void moveTo(float x, float y) { model.PictureBox1_MouseMove(kLeftButton, x, y); }
    void release(float x, float y) { model.PictureBox1_MouseUp(kLeftButton, x, y); }
    Turn turn() const { return turnOf(model.scene().Points[1]); }
    MousePosition last() const { return model.scene().LastMouse; }
};

TEST_F(Drag, EachDirectionTurnsAboutItsAxisWithTheSideNearTheViewerFollowing) {
    const struct {
        float x, y;
        Turn expected;
    } cases[] = {
        {1500, 1350, Turn::XMinus},     // up
        {1500, 1650, Turn::XPlus},      // down
        {1350, 1500, Turn::YPlus},      // left
        {1650, 1500, Turn::YMinus},     // right
        {1485, 900, Turn::XMinus},      // mostly up
        {2100, 1485, Turn::YMinus},     // mostly right
        {1350, 1350, Turn::XMinus},     // tie, up and left: about X
        {1650, 1650, Turn::XPlus},      // tie, down and right
        {1350, 1650, Turn::XPlus},      // tie, down and left
        {1500, 1500, Turn::XPlus},      // no movement at all still turns, about X
        {1500.5f, 1500, Turn::YMinus},  // the least movement decides
    };
    for (const auto& c : cases) {
        press(1500, 1500);
        moveTo(1500, 1500);  // measured from wherever the last turn left LastMouse
        unrotate();
        const int frames = front.frames;
        moveTo(c.x, c.y);
        EXPECT_EQ(turn(), c.expected) << c.x << "," << c.y << " gave " << name(turn());
        EXPECT_EQ(last().x, c.x);
        EXPECT_EQ(last().y, c.y);
        EXPECT_EQ(front.frames, frames + 1);
        release(c.x, c.y);
    }
}

TEST_F(Drag, AfterReverseEveryDirectionTurnsTheOtherWay) {
    const struct {
        float x, y;
        Turn expected;
    } cases[] = {{1500, 1350, Turn::XPlus},
                 {1500, 1650, Turn::XMinus},
                 {1350, 1500, Turn::YMinus},
                 {1650, 1500, Turn::YPlus},
                 {1500, 1500, Turn::XMinus}};
    for (const auto& c : cases) {
        press(1500, 1500);
        moveTo(1500, 1500);
        unrotate();
        model.mnuReverse_Click();
        moveTo(c.x, c.y);
        EXPECT_EQ(turn(), c.expected) << c.x << "," << c.y;
        release(c.x, c.y);
    }
}

TEST_F(Drag, TheFirstMovementOfADragIsMeasuredFromThePreviousDragsLastTurn) {
    press(1500, 1500);
    moveTo(1500, 1500);
    release(1500, 1500);
    unrotate();
    // From the new press (3000, 1350) the pointer goes left; from the last
    // turn at (1500, 1500) it goes up, and that decides.
    press(3000, 1350);
    EXPECT_EQ(turn(), Turn::None);
    moveTo(1500, 1350);
    EXPECT_EQ(turn(), Turn::XMinus);
}

TEST_F(Drag, NothingTurnsAndNothingIsDrawnWhereTheDragIsNotAccepted) {
    const struct {
        const char* what;
        bool pressed, running, allowed;
    } cases[] = {{"no press", false, false, true},
                 {"running", true, true, true},
                 {"not allowed by the mark", true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        press(1500, 1500);
        moveTo(1500, 1500);
        release(1500, 1500);
        unrotate();
        if (c.pressed) {
            press(1500, 1500);
        }
        c.running ? model.mnuStart_Click() : model.mnuStop_Click();
        model.setMark(Mark::AllowMouse, c.allowed);
        const int frames = front.frames;
        moveTo(1500, 900);
        EXPECT_EQ(turn(), Turn::None);
        EXPECT_EQ(last().y, 1500.0f);  // not even LastMouse moves
        EXPECT_EQ(front.frames, frames);
        // Stopped and allowed again within the same drag, the turning resumes
        // from the last accepted movement.
        model.mnuStop_Click();
        model.setMark(Mark::AllowMouse, true);
        moveTo(1500, 1950);
        EXPECT_EQ(turn(), c.pressed ? Turn::XPlus : Turn::None);
        release(1500, 1950);
    }
}

TEST_F(Drag, EachTurnRunsTheEnabledStagesButNoTurningStage) {
    press(1500, 1500);
    moveTo(1500, 1500);
    unrotate();
    model.setMark(Mark::RotateZ, true);  // a drag turns only by itself
    model.setMark(Mark::BackFace, true);
    moveTo(1500, 1350);
    EXPECT_EQ(turn(), Turn::XMinus);
    EXPECT_NE(model.faceList(), "1 2 3 4 5 6 7 8 9 10 11 12 ");
    EXPECT_FALSE(model.faceList().empty());
}

// The arrow keys on the drawing area turn as a drag of one step that way.
TEST_F(Drag, EachArrowKeyTurnsAsADragThatWayAndOnlyWhereADragWould) {
    using Arrow = WindowModel::Arrow;
    const struct {
        Arrow key;
        Turn expected, reversed;
    } cases[] = {{Arrow::Up, Turn::XMinus, Turn::XPlus},
                 {Arrow::Down, Turn::XPlus, Turn::XMinus},
                 {Arrow::Left, Turn::YPlus, Turn::YMinus},
                 {Arrow::Right, Turn::YMinus, Turn::YPlus}};
    for (const auto& c : cases) {
        for (const bool reverse : {false, true}) {
            unrotate();
            if (reverse) {
                model.mnuReverse_Click();
            }
            const int frames = front.frames;
            model.PictureBox1_ArrowKey(c.key);
            EXPECT_EQ(turn(), reverse ? c.reversed : c.expected) << name(turn());
            EXPECT_EQ(front.frames, frames + 1);
            EXPECT_EQ(last().x, 0.0f);  // a drag still starts from its own last turn
            EXPECT_EQ(last().y, 0.0f);
            if (reverse) {
                model.mnuReverse_Click();
            }
        }
    }
    for (const bool running : {true, false}) {
        unrotate();
        running ? model.mnuStart_Click() : model.mnuStop_Click();
        model.setMark(Mark::AllowMouse, running);  // running, or stopped but not allowed
        const int frames = front.frames;
        model.PictureBox1_ArrowKey(Arrow::Up);
        EXPECT_EQ(turn(), Turn::None) << (running ? "running" : "not allowed");
        EXPECT_EQ(front.frames, frames);
    }
}

TEST_F(Drag, OnlyTheRightButtonOpensTheContextMenu) {
    EXPECT_TRUE(WindowModel::opensContextMenu(kRightButton));
    EXPECT_FALSE(WindowModel::opensContextMenu(kLeftButton));
    EXPECT_FALSE(WindowModel::opensContextMenu(kMiddleButton));
    EXPECT_FALSE(WindowModel::opensContextMenu(0));
}

TEST_F(Drag, AnyButtonPressBeginsADragAndItsReleaseEndsIt) {
    for (const int button : {kLeftButton, kRightButton, kMiddleButton}) {
        model.PictureBox1_MouseDown(button, 0, 0);
        EXPECT_TRUE(model.scene().MouseIsDown) << button;
        model.PictureBox1_MouseUp(button, 0, 0);
        EXPECT_FALSE(model.scene().MouseIsDown) << button;
    }
}

}  // namespace
}  // namespace zentrel::test
