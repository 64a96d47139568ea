// The image surface, the QImage the window shows over the pixel surface:
// its colours, an empty size, resizing, and copies of the picture. Pictures
// are drawn by hand: 'B' blue, 'R' red, '.' background.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Support.h"

namespace zentrel {
namespace {

using test::pictureOf;
using Picture = std::vector<std::string>;

TEST(ImageSurfaceColours, BlueGreenRedValuesBecomeRgbPixels) {
    struct Case {
        std::int32_t bgr;
        QRgb rgb;
    };
    const Case cases[] = {
        {0xFF0000, 0xFF0000FF},  // blue
        {0x0000FF, 0xFFFF0000},  // red
        {0x00FF00, 0xFF00FF00}, {0x123456, 0xFF563412}, {0, 0xFF000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImageSurface::toRgb(c.bgr), c.rgb) << std::hex << c.bgr;
    }
}

TEST(ImageSurfaceColours, BackgroundIsNeitherEdgeNorFillColour) {
    EXPECT_NE(ImageSurface::background(), QRgb{0xFF0000FF});
    EXPECT_NE(ImageSurface::background(), QRgb{0xFFFF0000});
}

TEST(ImageSurface, EmptySizesGiveAPictureOnWhichNothingHappens) {
    const int sizes[][2] = {{0, 0}, {-3, 5}, {5, 0}, {-1, -1}, {0, 7}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        ImageSurface s(size[0], size[1], 15, 15);
        EXPECT_TRUE(s.image().isNull());
        EXPECT_EQ(s.widthPx(), 0);
        EXPECT_EQ(s.heightPx(), 0);
        s.Cls();
        s.Line(0, 0, 100, 100, kEdgeColor);
        s.FloodFill(0, 0, kEdgeColor);
        s.Span(0, 0, 3, kEdgeColor);
        s.resize(size[1], size[0]);
        s.Line(0, 0, 100, 100, kEdgeColor);
        s.FloodFill(0, 0, kEdgeColor);
        s.Span(0, 0, 3, kEdgeColor);
    }
}

TEST(ImageSurface, ResizeKeepsThePictureAtTopLeftAndAddsBackground) {
    ImageSurface s(3, 2, 1, 1);
    s.Line(0, 0, 2, 0, kEdgeColor);
    s.Line(0, 1, 0, 1, kFillColor);
    s.Line(2, 0, 2, 1, kFillColor);  // steep, so possibly held back until the resize
    s.resize(5, 3);
    EXPECT_EQ(pictureOf(s), (Picture{"BBR..", "R.R..", "....."}));
    EXPECT_EQ(s.widthPx(), 5);
    EXPECT_EQ(s.heightPx(), 3);
    s.resize(2, 1);
    EXPECT_EQ(pictureOf(s), (Picture{"BB"}));
    s.resize(0, 4);
    EXPECT_TRUE(s.image().isNull());
    EXPECT_EQ(s.widthPx(), 0);
    s.resize(2, 2);
    EXPECT_EQ(pictureOf(s), (Picture{"..", ".."}));
}

TEST(ImageSurface, FloodFillFollowsTheNewSizeAfterResize) {
    // The visited marks must follow the picture's size, or the fill of a
    // grown picture runs off their end.
    ImageSurface s(3, 2, 1, 1);
    s.FloodFill(0, 0, kEdgeColor);
    s.resize(6, 4);
    s.Line(3, 0, 3, 3, kEdgeColor);
    s.FloodFill(5, 3, kEdgeColor);
    EXPECT_EQ(pictureOf(s), (Picture{"RRRBRR", "RRRBRR", "...BRR", "...BRR"}));
}

// Steep segments may be held back until the frame ends; what shows must still
// be what drawing in call order gives, and a clear must drop what was held back.
TEST(ImageSurface, ACopyOfThePictureKeepsItsPixels) {
    ImageSurface s(3, 2, 1, 1);
    const QImage before = s.image();
    s.Line(1, 0, 1, 1, kEdgeColor);
    s.FloodFill(0, 0, kEdgeColor);
    ImageSurface copy(3, 2, 1, 1);
    EXPECT_EQ(before, copy.image());
    EXPECT_EQ(pictureOf(s), (Picture{"RB.", "RB."}));
}

// Twips to pixels: pixel k is centred on k twips-per-pixel; the quotient is
// rounded to single and then to the nearest pixel, halves to even.

// The surface draws through the address of the image's pixels. A copy of the
// picture taken between frames shares those pixels until one side writes, so
// every drawing call after it must go to pixels of the surface's own.
TEST(ImageSurface, ACopyTakenBetweenFramesKeepsItsPixels) {
    const std::pair<const char*, std::function<void(ImageSurface&)>> calls[] = {
        {"Line", [](ImageSurface& s) { s.Line(0, 1, 2, 1, kFillColor); }},
        {"FloodFill", [](ImageSurface& s) { s.FloodFill(0, 1, kEdgeColor); }},
        {"Span", [](ImageSurface& s) { s.Span(1, 0, 2, kFillColor); }},
        {"Cls", [](ImageSurface& s) { s.Cls(); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        ImageSurface s(3, 2, 1, 1);
        s.Line(0, 0, 2, 0, kEdgeColor);
        s.EndFrame();
        const QImage kept = s.image();
        const QImage before = kept.copy();
        call(s);
        s.EndFrame();
        EXPECT_EQ(kept, before);
        EXPECT_NE(s.image(), before);
    }
}

}  // namespace
}  // namespace zentrel
