// Turning the cube by dragging over the drawing area, and the context menu of
// the right button, through the window's mouse events; which turn a movement
// makes is the model's (model_tests). Positions are given in pixels of the
// drawing area, 15 twips each; the turn is read off corner 1 (DragTurns.h).
#include <QSignalSpy>
#include <QTest>

#include "DragTurns.h"
#include "UiTestSupport.h"

namespace zentrel::test {
namespace {

class Drag : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        openStopped();
        action("mnuAllowMouse").setChecked(true);
        for (const char* axis : {"mnuRotateX", "mnuRotateY", "mnuRotateZ"}) {
            action(axis).setChecked(false);
        }
    }
    void TearDown() override {
        // The test library remembers held buttons across tests.
        QTest::mouseRelease(&picture(), Qt::LeftButton, {}, QPoint(1, 1));
        WindowTest::TearDown();
    }
    // Back to the unrotated cube; Reset leaves LastMouse alone and, with no
    // axis marked, its frame turns nothing.
    void unrotate() {
        trigger("mnuReset");
        timer().setEnabled(false);
    }
    void press(QPoint at) { QTest::mousePress(&picture(), Qt::LeftButton, {}, at); }
    void moveTo(QPoint at) { QTest::mouseMove(&picture(), at); }
    void release(QPoint at) { QTest::mouseRelease(&picture(), Qt::LeftButton, {}, at); }
    Turn turn() { return turnOf(window().scene().Points[1]); }
    MousePosition last() { return window().scene().LastMouse; }
};

TEST_F(Drag, TheFirstMovementOfARunIsMeasuredFromTheStartingLastMouse) {
    unrotate();
    press({200, 100});
    moveTo({100, 50});  // from (0, 0): 1500 right, 750 down, so mostly right
    EXPECT_EQ(turn(), Turn::YMinus);
}

TEST_F(Drag, NothingTurnsWithoutAPressAfterARelease) {
    moveTo({50, 50});  // no button held: not even reported
    EXPECT_EQ(last().x, 0.0f);
    press({100, 100});
    moveTo({100, 100});
    release({100, 100});
    unrotate();
    // Moves without a held button reach the window, but are not a drag.
    QWindow* handle = window().windowHandle();
    const QPoint inWindow = picture().mapTo(&window(), QPoint(120, 100));
    QTest::mouseMove(handle, inWindow);
    EXPECT_EQ(turn(), Turn::None);
    EXPECT_EQ(last().x, 1500.0f);
    EXPECT_FALSE(window().scene().MouseIsDown);
}

TEST_F(Drag, EachTurnRunsTheEnabledStagesAndDraws) {
    press({100, 100});
    moveTo({100, 100});
    unrotate();
    action("mnuBackFace").setChecked(true);
    picture().surface().Cls();
    moveTo({100, 90});
    // Culling ran on the turned cube: some faces are left out, some drawn.
    const std::string list = faces().text().toStdString();
    EXPECT_FALSE(list.empty());
    EXPECT_NE(list, "1 2 3 4 5 6 7 8 9 10 11 12 ");
    EXPECT_TRUE(hasEdgePixels(picture().image()));

    action("mnuBackFace").setChecked(false);
    moveTo({100, 80});
    EXPECT_EQ(faces().text().toStdString(), "1 2 3 4 5 6 7 8 9 10 11 12 ");
}

TEST_F(Drag, RightPressOpensTheContextMenuOnceAndRunsTheChosenItemFirst) {
    trigger("mnuStart");
    QMenu& popUp = menu("mnuPopUp");
    QSignalSpy opened(&popUp, &QMenu::aboutToShow);
    QSignalSpy faster(&action("mnuPopUpFaster"), &QAction::triggered);
    bool downWhileOpen = true;
    whenShown([&](QWidget& shown) {
        if (&shown != &popUp) {
            return false;
        }
        downWhileOpen = window().scene().MouseIsDown;
        popUp.setActiveAction(&action("mnuPopUpFaster"));
        QTest::keyClick(&popUp, Qt::Key_Return);
        return true;
    });
    // Through the window, as the platform delivers it, context-menu event included.
    QWindow* handle = window().windowHandle();
    const QPoint at = picture().mapTo(&window(), QPoint(50, 50));
    QTest::mousePress(handle, Qt::RightButton, {}, at);
    QTest::mouseRelease(handle, Qt::RightButton, {}, at);
    QCoreApplication::processEvents();

    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(faster.count(), 1);
    EXPECT_FALSE(downWhileOpen);
    EXPECT_EQ(timer().Interval(), 12);
    EXPECT_TRUE(popUp.isHidden());
}

TEST_F(Drag, ARightPressWithNoReleaseLeavesTheButtonDown) {
    // The menu takes the release; the next movements with a button held turn
    // the cube, as the press began a drag.
    press({100, 100});
    moveTo({100, 100});
    release({100, 100});
    unrotate();
    QMenu& popUp = menu("mnuPopUp");
    whenShown([&](QWidget& shown) {
        if (&shown != &popUp) {
            return false;
        }
        popUp.close();
        return true;
    });
    QTest::mousePress(&picture(), Qt::RightButton, {}, QPoint(100, 100));
    EXPECT_TRUE(window().scene().MouseIsDown);
    QTest::mouseMove(&picture(), QPoint(100, 90));
    EXPECT_EQ(turn(), Turn::XMinus);
    QTest::mouseRelease(&picture(), Qt::RightButton, {}, QPoint(100, 90));
    EXPECT_FALSE(window().scene().MouseIsDown);
}

}  // namespace
}  // namespace zentrel::test
