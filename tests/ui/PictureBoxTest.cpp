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
