// The drawing area repaints only what a frame changed: the boxes it asks Qt
// to repaint, in logical pixels, and the repaint after a frame.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>

#include "UiTestSupport.h"

namespace zentrel::test {
namespace {

// Picture-pixel boxes and the logical boxes that hold them, worked out by
// hand: left and top divided and rounded down, the far edges divided and
// rounded up.
TEST(PictureBoxLogicalBox, RoundsOutwardToWholeLogicalPixels) {
    struct Case {
        QRect pixels;
        double ratio;
        QRect logical;
    };
    const Case cases[] = {
        {QRect(3, 4, 10, 20), 1.0, QRect(3, 4, 10, 20)},
        {QRect(3, 5, 8, 6), 1.25, QRect(2, 4, 7, 5)},    // 2.4 .. 8.8, 4 .. 8.8
        {QRect(0, 0, 1, 1), 1.5, QRect(0, 0, 1, 1)},     // 0 .. 0.67
        {QRect(7, 7, 2, 2), 1.5, QRect(4, 4, 2, 2)},     // 4.67 .. 6
        {QRect(1, 1, 1, 1), 2.0, QRect(0, 0, 1, 1)},     // 0.5 .. 1
        {QRect(10, 0, 30, 1), 1.1, QRect(9, 0, 28, 1)},  // 9.09 .. 36.36, 0 .. 0.91
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio);
        EXPECT_EQ(PictureBox::logicalBox(c.pixels, c.ratio), c.logical);
    }
}

// A picture whose first pixel sits off the area's exact corner (by the
// rounding of the area's edges) moves its box by that shift before dividing.
TEST(PictureBoxLogicalBox, FollowsThePicturesShiftFromTheAreasCorner) {
    // x: 0.25 / 1.75 .. 4.25 / 1.75 = 0.14 .. 2.43; y: -0.25 / 1.75 .. 3.75 / 1.75
    EXPECT_EQ(PictureBox::logicalBox(QRect(0, 0, 4, 4), 1.75, QPointF(0.25, -0.25)),
              QRect(0, -1, 3, 4));
    // x: 10.5 / 1.5 .. 15.5 / 1.5 = 7 .. 10.33; y: 20.5 / 1.5 .. 25.5 / 1.5 = 13.67 .. 17
    EXPECT_EQ(PictureBox::logicalBox(QRect(10, 20, 5, 5), 1.5, QPointF(0.5, 0.5)),
              QRect(7, 13, 4, 4));
}

// The device pixels of an area whose edges fall between pixels: each edge to
// the nearest pixel, halves up, so the area may get a pixel more or less than
// its exact size rounded.
TEST(PictureBoxDevicePixels, RoundsEachEdgeToTheNearestPixel) {
    // 47.25 .. 829.5 down, 14 .. 698.25 across: 783 rows where 782.25 rounds to 782
    EXPECT_EQ(PictureBox::devicePixels(QRectF(14, 47.25, 684.25, 782.25)), QRect(14, 47, 684, 783));
    EXPECT_EQ(PictureBox::devicePixels(QRectF(10.5, 0.5, 2, 1)), QRect(11, 1, 2, 1));
    // 3.75 .. 4.25 across: no whole pixel
    EXPECT_EQ(PictureBox::devicePixels(QRectF(3.75, 2.4, 0.5, 0.2)), QRect(4, 2, 0, 1));
}

// Collects the rectangles the drawing area is painted with.
struct PaintSpy : QObject {
    std::vector<QRect> rects;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            rects.push_back(static_cast<QPaintEvent*>(event)->rect());
        }
        return false;
    }
};

// After the cube has turned, Reset draws it square on again, inside a smaller
// box: the repaint must still cover the last frame's pixels outside that box,
// and need not cover the whole area.
TEST_F(WindowTest, AFrameRepaintsWhatItChangedAndNotTheWholeArea) {
    openStopped();
    for (int i = 0; i < 20; ++i) {
        trigger("mnuStep");
    }
    QCoreApplication::processEvents();
    PaintSpy spy;
    picture().installEventFilter(&spy);
    const QImage before = picture().image().copy();
    trigger("mnuReset");
    QCoreApplication::processEvents();
    const QImage after = picture().image();
    ASSERT_EQ(spy.rects.size(), 1u);
    const QRect painted = spy.rects.front();
    EXPECT_LT(painted.width() * painted.height(), picture().width() * picture().height());
    int changedOutside = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            changedOutside += before.pixel(x, y) != after.pixel(x, y) && !painted.contains(x, y);
        }
    }
    EXPECT_EQ(changedOutside, 0);
}

}  // namespace
}  // namespace zentrel::test
