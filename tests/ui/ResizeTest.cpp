// Fitting the drawing area and the cube to the window, and the window's
// outer bounds in twips. At 96 DPI a pixel is 15 twips.
#include <QTest>

#include "OuterBounds.h"
#include "UiTestSupport.h"

namespace zentrel::test {
namespace {

using Resize = WindowTest;

TEST_F(Resize, FirstShowingFitsTheAreaAndTheCubeToTheDefaultWindow) {
    openStopped();
    ASSERT_EQ(picture().scale().perPixelX(), 15.0f);
    // 5000 x 6000 outer: the area is asked for 4675 x 4950 and gets 312 x 330
    // pixels, 4680 x 4950 twips.
    EXPECT_EQ(window().Width(), 5000.0f);
    EXPECT_EQ(window().Height(), 6000.0f);
    EXPECT_EQ(picture().Left(), 120.0f);
    EXPECT_EQ(picture().Top(), 120.0f);
    EXPECT_EQ(picture().Width(), 4680.0f);
    EXPECT_EQ(picture().Height(), 4950.0f);
    EXPECT_EQ(picture().image().size(), QSize(312, 330));
    EXPECT_EQ(window().scene().Center, 2340.0f);
    EXPECT_EQ(window().scene().POV, 9360.0f);
    EXPECT_EQ(window().scene().DeltaTheta, 0.02f);
}

TEST_F(Resize, WidthMovesAndGrowsTheCubeHeightChangesNeither) {
    const struct {
        float width;
        float height;
        float pictureWidth;
        float center;
        float halfEdge;
    } cases[] = {
        {5300, 6000, 4980, 2490, 996},  // 300 wider: middle +150, half edge +60
        {5300, 6300, 4980, 2490, 996},  // higher only: neither moves
        {5300, 5100, 4980, 2490, 996}, {5600, 5100, 5280, 2640, 1056},
        {4700, 5100, 4380, 2190, 876}, {5000, 5100, 4680, 2340, 936},
    };
    openStopped();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        for (const char* axis : {"mnuRotateX", "mnuRotateY", "mnuRotateZ"}) {
            action(axis).setChecked(true);
        }
        trigger("mnuStep");  // turn the cube, so that the resize visibly rebuilds it
        ASSERT_TRUE(window().setWidth(c.width));
        ASSERT_TRUE(window().setHeight(c.height));
        EXPECT_EQ(picture().Width(), c.pictureWidth);
        EXPECT_EQ(window().scene().Center, c.center);
        EXPECT_EQ(window().scene().POV, 4 * c.center);
        EXPECT_EQ(window().scene().Points[7].x, c.halfEdge);
        EXPECT_EQ(window().scene().Points[7].y, c.halfEdge);
        EXPECT_EQ(window().scene().Points[1].z, -c.halfEdge);
    }
}

TEST_F(Resize, PutsBackStepDistanceAndIntervalButNoCaption) {
    openStopped();
    forms().answers = {"0.1", "100", "3000"};
    trigger("mnuAngle");
    trigger("mnuSpeed");
    trigger("mnuPoint");
    trigger("mnuReverse");
    const QImage before = picture().image().copy();
    ASSERT_TRUE(window().setHeight(window().Height() + 150));
    EXPECT_EQ(window().scene().DeltaTheta, 0.02f);
    EXPECT_EQ(window().scene().POV, 9360.0f);
    EXPECT_EQ(timer().Interval(), 25);
    EXPECT_FALSE(timer().Enabled());
    EXPECT_EQ(action("mnuAngle").text(), QStringLiteral("Angle of rotation (0.1)"));
    EXPECT_EQ(action("mnuSpeed").text(), QStringLiteral("Rotation Interval (100)"));
    EXPECT_EQ(action("mnuPoint").text(), QStringLiteral("Point of View (3000)"));
    // A resize draws nothing: the part of the picture that was there is as it was.
    EXPECT_EQ(picture().image().copy(0, 0, before.width(), before.height()), before);
}

TEST_F(Resize, AnAreaWithNoHeightLeftIsEmptyAndFramesStillRun) {
    openStopped();
    ASSERT_TRUE(window().setHeight(900));  // the area would be -150 twips high
    EXPECT_EQ(picture().Height(), 0.0f);
    EXPECT_TRUE(picture().image().isNull() || picture().image().height() == 0);
    trigger("mnuStep");
    trigger("mnuStart");
    ASSERT_TRUE(waitUntil([&] { return window().scene().Points[1].x != -936.0f; }));
    EXPECT_EQ(faces().text().toStdString(), "1 2 3 4 5 6 7 8 9 10 11 12 ");
    ASSERT_TRUE(window().setHeight(6000));
    EXPECT_EQ(picture().image().size(), QSize(312, 330));
}

TEST_F(Resize, AnAreaWithNoWidthLeftGivesAnEmptyCube) {
    openStopped();
    // Narrower than the margin: the area, and with it the cube, has no width.
    window().resize(15, window().height());
    EXPECT_EQ(picture().Width(), 0.0f);
    EXPECT_EQ(window().scene().Center, 0.0f);
    EXPECT_EQ(window().scene().Points[7].x, 0.0f);
    trigger("mnuStep");
    EXPECT_EQ(faces().text().toStdString(), "1 2 3 4 5 6 7 8 9 10 11 12 ");
}

TEST_F(Resize, OuterBoundsReadBackAsWrittenUntilTheWindowChanges) {
    openStopped();
    const struct {
        float left, top, width, height;
    } cases[] = {{1200, 1200, 5000, 6000},
                 {1234.5f, 777.25f, 5003, 6007},
                 {30, 0, 4999.9f, 6010.1f},
                 {15, 30, 6000, 4500}};
    for (const auto& c : cases) {
        ASSERT_TRUE(window().setLeft(c.left));
        ASSERT_TRUE(window().setTop(c.top));
        ASSERT_TRUE(window().setWidth(c.width));
        ASSERT_TRUE(window().setHeight(c.height));
        QCoreApplication::processEvents();
        EXPECT_EQ(window().Left(), c.left);
        EXPECT_EQ(window().Top(), c.top);
        EXPECT_EQ(window().Width(), c.width);
        EXPECT_EQ(window().Height(), c.height);
    }
    // 1234.5 twips lands on pixel 82; once the window moves, its real place counts.
    ASSERT_TRUE(window().setLeft(1234.5f));
    ASSERT_TRUE(window().setWidth(5003));
    EXPECT_EQ(window().frameGeometry().x(), 82);
    EXPECT_EQ(window().frameGeometry().width(), 334);
    window().move(window().pos() + QPoint(1, 0));
    window().resize(window().size() + QSize(1, 0));
    EXPECT_EQ(window().Left(), 1245.0f);
    EXPECT_EQ(window().Width(), 5025.0f);
}

TEST_F(Resize, BoundsTheWindowCannotTakeAreRefused) {
    build();
    const float refused[] = {std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN(), 3e38f, -3e38f};
    for (const float v : refused) {
        EXPECT_FALSE(window().setLeft(v)) << v;
        EXPECT_FALSE(window().setTop(v)) << v;
        EXPECT_FALSE(window().setWidth(v)) << v;
        EXPECT_FALSE(window().setHeight(v)) << v;
    }
    EXPECT_FALSE(window().setWidth(0));
    EXPECT_FALSE(window().setWidth(-4000));
    EXPECT_FALSE(window().setHeight(-1));
    EXPECT_TRUE(window().setLeft(-4000));
    EXPECT_EQ(window().Width(), 5000.0f);
    EXPECT_EQ(window().Height(), 6000.0f);
}

TEST(OuterBoundsOfAPlainWidget, ReadBackAsWrittenAndRefuseWhatItCannotTake) {
    QWidget widget;
    OuterBounds bounds(widget);
    ASSERT_TRUE(bounds.setLeft(1234.5f));
    ASSERT_TRUE(bounds.setTop(777.25f));
    ASSERT_TRUE(bounds.setWidth(5003));
    ASSERT_TRUE(bounds.setHeight(45));
    EXPECT_EQ(widget.frameGeometry(), QRect(82, 52, 334, 3));
    EXPECT_EQ(bounds.left(), 1234.5f);
    EXPECT_EQ(bounds.top(), 777.25f);
    EXPECT_EQ(bounds.width(), 5003.0f);
    EXPECT_EQ(bounds.height(), 45.0f);
    EXPECT_FALSE(bounds.setHeight(0));  // no pixel would be left
    EXPECT_FALSE(bounds.setLeft(std::numeric_limits<float>::infinity()));
    EXPECT_EQ(widget.frameGeometry(), QRect(82, 52, 334, 3));
    widget.move(widget.pos() + QPoint(0, 1));
    EXPECT_EQ(bounds.left(), 1234.5f);
    EXPECT_EQ(bounds.top(), 795.0f);
}

}  // namespace
}  // namespace zentrel::test
