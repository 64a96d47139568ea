// The set-up: the cube built at Load, the drawing area a window's size asks
// for, the cube fitted to the area's width by every resize, and the first
// picture at Activate. Twips throughout.
#include "ModelFixture.h"

namespace zentrel::test {
namespace {

using ModelSetUp = ModelTest;

TEST_F(ModelSetUp, LoadFromAnEmptyStoreBuildsTheCubeOfHalfEdge1000AndDrawsNothing) {
    model.Form_Load(store);
    EXPECT_EQ(model.scene().Points[7].x, 1000.0f);
    EXPECT_EQ(model.scene().Points[7].y, 1000.0f);
    EXPECT_EQ(model.scene().Points[1].z, -1000.0f);
    EXPECT_EQ(model.scene().POV, 5000.0f);
    EXPECT_EQ(model.scene().DeltaTheta, 0.02f);
    EXPECT_EQ(model.scene().Center, 0.0f);
    EXPECT_EQ(model.interval(), 25);
    EXPECT_FALSE(model.ticksAllowed());
    EXPECT_EQ(front.frames, 0);
    EXPECT_TRUE(surface.calls.empty());
}

TEST_F(ModelSetUp, TheAreaIsTheOuterSizeLessTheMargins) {
    const struct {
        float outerWidth, outerHeight;
        float width, height;
    } cases[] = {
        {5000, 6000, 4675, 4950},  // the first run's window
        {325, 1050, 0, 0},         // margins only
        {300, 1000, -25, -50},     // smaller than the margins
        {5300.5f, 6000.25f, 4975.5f, 4950.25f},
        {30000000, 0, 29999676, -1050},  // 29999675 lies between two floats: to the even one
    };
    for (const auto& c : cases) {
        const AreaSize area = WindowModel::drawingAreaFor(c.outerWidth, c.outerHeight);
        EXPECT_EQ(area.width, c.width) << c.outerWidth;
        EXPECT_EQ(area.height, c.height) << c.outerHeight;
    }
}

TEST_F(ModelSetUp, EachResizeRebuildsTheCubeForTheWidthAndPutsBackStepDistanceAndInterval) {
    const struct {
        float width;
        float center;
        float halfEdge;
        float pov;
    } cases[] = {
        {4680, 2340, 936, 9360},
        {4980, 2490, 996, 9960},
        {5280, 2640, 1056, 10560},
        {4380, 2190, 876, 8760},
        {0, 0, 0, 0},
        {15, 7.5f, 3, 30},
    };
    model.Form_Load(store);
    model.mnuStop_Click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        model.setMark(Mark::RotateX, true);
        model.mnuStep_Click();  // turn the cube, so that the resize visibly rebuilds it
        model.mnuReverse_Click();
        model.answer(Dialog::Speed, "100");
        const int frames = front.frames;
        model.fitToDrawingArea(c.width);
        EXPECT_EQ(model.scene().Center, c.center);
        EXPECT_EQ(model.scene().POV, c.pov);
        EXPECT_EQ(model.scene().Points[7].x, c.halfEdge);
        EXPECT_EQ(model.scene().Points[7].y, c.halfEdge);
        EXPECT_EQ(model.scene().Points[1].z, -c.halfEdge);
        EXPECT_EQ(model.scene().DeltaTheta, 0.02f);
        EXPECT_EQ(model.interval(), 25);
        EXPECT_FALSE(model.timerEnabled());
        EXPECT_EQ(front.frames, frames);  // a resize draws nothing
    }
}

TEST_F(ModelSetUp, SetUpIsLoadAndTheFirstResize) {
    model.setMark(Mark::Shade, true);
    model.setUp(kDefaultAreaWidth);
    EXPECT_EQ(model.scene().Center, 2340.0f);
    EXPECT_EQ(model.scene().POV, 9360.0f);
    EXPECT_EQ(model.scene().DeltaTheta, 0.02f);
    EXPECT_EQ(model.scene().Points[7].z, 936.0f);
    EXPECT_EQ(model.interval(), 25);
    EXPECT_TRUE(model.timerEnabled());
    EXPECT_TRUE(model.checked(Mark::Shade));  // the marks are the front end's
    EXPECT_EQ(front.frames, 0);
}

TEST_F(ModelSetUp, ActivateDrawsTheFirstPictureThenAllowsTicksAndUnloadStopsThem) {
    model.setUp(kDefaultAreaWidth);
    const int timerChanges = front.timerChanges;
    model.Form_Activate();
    EXPECT_EQ(front.frames, 1);
    ASSERT_FALSE(surface.calls.empty());
    EXPECT_EQ(surface.calls.front().kind, RecordingSurface::Kind::Cls);
    EXPECT_EQ(model.faceList(), "1 2 3 4 5 6 7 8 9 10 11 12 ");
    // Unturned: the first picture is the cube as set up.
    EXPECT_EQ(model.scene().Points[7].x, 936.0f);
    EXPECT_TRUE(model.ticksAllowed());
    EXPECT_EQ(front.timerChanges, timerChanges + 1);
    model.Form_Unload(store);
    EXPECT_FALSE(model.ticksAllowed());
    EXPECT_TRUE(model.timerEnabled());
    EXPECT_EQ(front.timerChanges, timerChanges + 2);
}

}  // namespace
}  // namespace zentrel::test
