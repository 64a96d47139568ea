// Fitting the drawing area and the cube to the window, and the window's
// outer bounds in twips. At 96 DPI a pixel is 15 twips.
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <string>

#include "Conversions.h"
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
    EXPECT_EQ(caption("mnuAngle"), QStringLiteral("Angle of rotation (0.1)"));
    EXPECT_EQ(caption("mnuSpeed"), QStringLiteral("Rotation Interval (100)"));
    EXPECT_EQ(caption("mnuPoint"), QStringLiteral("Point of View (3000)"));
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
    // A bound lands on the nearest pixel, an exact half on the even one.
    const struct {
        float left;
        int x;
        float width;
        int px;
    } pixels[] = {{37.5f, 2, 5017.5f, 334},   // 2.5 and 334.5: down to even
                  {52.5f, 4, 5032.5f, 336},   // 3.5 and 335.5: up to even
                  {1234.5f, 82, 5003, 334}};  // 82.3 and 333.53
    for (const auto& p : pixels) {
        ASSERT_TRUE(window().setLeft(p.left));
        ASSERT_TRUE(window().setWidth(p.width));
        EXPECT_EQ(window().frameGeometry().x(), p.x) << p.left;
        EXPECT_EQ(window().frameGeometry().width(), p.px) << p.width;
    }
    // Once the window moves from pixel 82 and 334, its real place counts.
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
    EXPECT_FALSE(window().setHeight(150));  // 10 pixels: the menu bar alone needs more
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
    // At a pixel ratio of 1 a pixel more is a change of size.
    ASSERT_EQ(widget.devicePixelRatioF(), 1.0);
    widget.resize(widget.width() + 1, widget.height());
    EXPECT_EQ(bounds.width(), 5025.0f);
}

// ---- Out of reach ------------------------------------------------------------
// Pixels. A title bar 20 high, and under it, past a border of 1, the first
// title 35 x 19: the band is 40 high.

TEST(Reach, EnoughOfTheTitleBarToGrabAndTheBandsFullHeightShow) {
    const Grip grip{20, QRect(1, 21, 35, 19)};
    const QRect desk(0, 0, 1600, 1200);
    const QRect belowPanel(0, 30, 1600, 1170);
    const struct {
        const char* what;
        QList<QRect> areas;
        QRect outer;
        bool within;
    } cases[] = {
        {"inside", {desk}, {100, 100, 334, 400}, true},
        {"partly off the left", {desk}, {-200, 100, 334, 400}, true},
        {"partly off the right", {desk}, {1500, 100, 334, 400}, true},
        {"all but the band below the bottom", {desk}, {100, 1160, 334, 400}, true},
        {"48 px across show", {desk}, {-286, 100, 334, 400}, true},
        {"47 px across show", {desk}, {-287, 100, 334, 400}, false},
        {"47 px across show on the right", {desk}, {1553, 100, 334, 400}, false},
        {"one row of the title bar above the top", {desk}, {100, -1, 334, 400}, false},
        {"one row of the band below the bottom", {desk}, {100, 1161, 334, 400}, false},
        {"narrower than a grab, all of it shows", {desk}, {0, 100, 30, 400}, true},
        {"narrower than a grab, part of it shows", {desk}, {-10, 100, 30, 400}, false},
        {"on a screen unplugged since", {desk}, {2000, 100, 334, 400}, false},
        {"under a panel", {belowPanel}, {100, 10, 334, 400}, false},
        {"no screen at all", {}, {100, 100, 334, 400}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withinReach(c.outer, grip, c.areas), c.within) << c.what;
    }
    // Without a menu bar only the title bar counts.
    EXPECT_TRUE(withinReach({100, 1180, 334, 400}, Grip{20, QRect()}, {desk}));
    EXPECT_FALSE(withinReach({100, 1181, 334, 400}, Grip{20, QRect()}, {desk}));
}

TEST(Reach, AWindowOutOfReachComesWhollyOntoTheNearestScreenShrunkToIt) {
    const QRect desk(0, 0, 1600, 1200);
    const QRect right(1600, 0, 1280, 1024);  // lower than the one beside it
    const QRect belowPanel(0, 30, 1600, 1170);
    const struct {
        const char* what;
        QList<QRect> areas;
        QRect outer;
        QRect mended;
    } cases[] = {
        {"far up and left", {desk}, {-2000, -2000, 334, 400}, {0, 0, 334, 400}},
        {"far down and right", {desk}, {4000, 4000, 334, 400}, {1266, 800, 334, 400}},
        {"47 px across show", {desk}, {-287, 100, 334, 400}, {0, 100, 334, 400}},
        {"one row above the top", {desk}, {100, -1, 334, 400}, {100, 0, 334, 400}},
        {"on a screen unplugged since", {desk}, {2000, 100, 334, 400}, {1266, 100, 334, 400}},
        {"under a panel", {belowPanel}, {100, 10, 334, 400}, {100, 30, 334, 400}},
        // Nearer the right screen: 476 px up onto it, against 734 left and 300 up.
        {"the nearer of two screens", {desk, right}, {2000, 1100, 334, 400}, {2000, 624, 334, 400}},
        // Shrunk to the right screen it is nearer, not to the larger one.
        {"larger than the nearer screen",
         {desk, right},
         {1700, -500, 1500, 1100},
         {1600, 0, 1280, 1024}},
        {"larger than the only screen", {desk}, {-30000, 1200, 2000, 500}, {0, 700, 1600, 500}},
        {"no screen at all", {}, {-2000, -2000, 334, 400}, {-2000, -2000, 334, 400}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ontoNearestArea(c.outer, c.areas), c.mended) << c.what;
    }
}

TEST(Reach, ASizeNoScreenCouldTakeShrinksToTheLargest) {
    const QRect wide(0, 0, 1920, 1080);
    const QRect tall(1920, 0, 1200, 1920);  // the larger of the two
    const struct {
        QList<QRect> areas;
        QSize outer;
        QSize size;
    } cases[] = {
        {{wide}, {334, 400}, {334, 400}},           {{wide}, {1920, 1080}, {1920, 1080}},
        {{wide}, {6667, 6667}, {1920, 1080}},       {{wide}, {2000, 300}, {1920, 300}},
        {{wide, tall}, {1000, 1500}, {1000, 1500}},  // fits the tall one
        {{wide, tall}, {1500, 1500}, {1200, 1500}},  // fits neither
        {{}, {6667, 6667}, {6667, 6667}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sizeWithinReach(c.outer, c.areas), c.size) << c.outer.width();
    }
}

// Every one of Qt's Wayland platforms leaves the place alone, whatever its
// client buffers; every other platform places windows.
TEST(Reach, NoWaylandPlatformPlacesWindowsEveryOtherDoes) {
    for (const char* wayland :
         {"wayland", "wayland-egl", "wayland-brcm", "wayland-xcomposite-egl"}) {
        EXPECT_FALSE(OuterBounds::placesWindows(QString::fromLatin1(wayland))) << wayland;
    }
    for (const char* other : {"xcb", "offscreen", "eglfs", "vnc", "windows", "cocoa"}) {
        EXPECT_TRUE(OuterBounds::placesWindows(QString::fromLatin1(other))) << other;
    }
}

// On the offscreen platform's one 800 x 800 screen. The window is not shown:
// that platform nudges a window whose left edge lies off the screen once it
// shows, which a window manager does not.
TEST_F(Resize, StoredBoundsOutOfReachAreMendedAndSavedMendedTheRestAsStored) {
    const struct {
        const char *left, *top, *width, *height;
        float wantLeft, wantTop, wantWidth, wantHeight;
    } cases[] = {
        {"-2992.5", "3000", "5000", "6000", -2992.5f, 3000, 5000, 6000},  // partly off
        {"11000", "7000", "5000", "6000", 11000, 7000, 5000, 6000},       // mostly off
        {"-30000", "-30000", "5000", "6000", 0, 0, 5000, 6000},
        {"60000", "-15", "5000", "6000", 7005, 0, 5000, 6000},  // a pixel above: 800 - 333 px
        {"1200", "1200", "100000", "100000", 1200, 1200, 12000, 12000},  // within reach
        {"-30000", "1200", "100000", "1000", 0, 1200, 12000, 1000},
    };
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + ", " + c.top + ", " + c.width + ", " + c.height);
        store("MainLeft", c.left);
        store("MainTop", c.top);
        store("MainWidth", c.width);
        store("MainHeight", c.height);
        build();
        EXPECT_EQ(window().Left(), c.wantLeft);
        EXPECT_EQ(window().Top(), c.wantTop);
        EXPECT_EQ(window().Width(), c.wantWidth);
        EXPECT_EQ(window().Height(), c.wantHeight);
        window().close();
        EXPECT_EQ(stored("MainLeft"), formatSingle(c.wantLeft));
        EXPECT_EQ(stored("MainTop"), formatSingle(c.wantTop));
        EXPECT_EQ(stored("MainWidth"), formatSingle(c.wantWidth));
        EXPECT_EQ(stored("MainHeight"), formatSingle(c.wantHeight));
    }
}

TEST_F(Resize, AWindowStoredBelowTheScreenOpensWhollyOnItsBottom) {
    store("MainLeft", "6000");
    store("MainTop", "60000");
    open();
    EXPECT_EQ(window().frameGeometry().bottom(), 799);
    EXPECT_EQ(window().Left(), 6000.0f);
    EXPECT_EQ(window().Top(), 6000.0f);  // 800 - 400 px
    trigger("mnuExit");
    EXPECT_EQ(stored("MainTop"), "6000");
}

}  // namespace
}  // namespace zentrel::test
