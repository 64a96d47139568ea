// The clear of only the touched box against clearing every pixel: the same
// frames drawn on both kinds of surface must give the same picture after every
// frame, whatever is drawn, wherever the cube is and however the picture is
// resized. And the box a surface reports as changed must hold every pixel
// that differs from the frame before, since only that box is shown again.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "Frame.h"
#include "FramePictures.h"
#include "Support.h"

namespace zentrel::test {
namespace {

using Picture = std::vector<std::string>;

// Clears every pixel, the way the picture was cleared before boxes were kept:
// painting through paintDevice counts as touching the whole picture.
struct WholeClearSurface : ImageSurface {
    using ImageSurface::ImageSurface;
    void Cls() override {
        paintDevice();
        ImageSurface::Cls();
    }
};

bool samePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y),
                        static_cast<std::size_t>(a.width()) * sizeof(QRgb)) != 0) {
            return false;
        }
    }
    return true;
}

const QRgb* row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

// Which pixels of a picture of this size a region holds, row by row.
std::vector<bool> maskOf(const PixelRegion& region, QSize size) {
    std::vector<bool> mask(static_cast<std::size_t>(size.width() * size.height()), false);
    for (const PixelBox& b : region.boxes()) {
        for (int y = b.top; y <= b.bottom; ++y) {
            for (int x = b.left; x <= b.right; ++x) {
                mask[static_cast<std::size_t>(y * size.width() + x)] = true;
            }
        }
    }
    return mask;
}

// Pixels that differ between two pictures of one size and lie outside the region.
int changedOutside(const QImage& before, const QImage& after, const PixelRegion& region) {
    const std::vector<bool> inside = maskOf(region, after.size());
    int count = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            count += !inside[static_cast<std::size_t>(y * after.width() + x)] &&
                     row(before, y)[x] != row(after, y)[x];
        }
    }
    return count;
}

int backgroundMissingOutside(const ImageSurface& s) {
    const std::vector<bool> inside = maskOf(s.touched(), s.image().size());
    int count = 0;
    for (int y = 0; y < s.heightPx(); ++y) {
        for (int x = 0; x < s.widthPx(); ++x) {
            count += !inside[static_cast<std::size_t>(y * s.widthPx() + x)] &&
                     row(s.image(), y)[x] != ImageSurface::background();
        }
    }
    return count;
}

struct Step {
    PictureCase::Fill fill;
    bool projection;
    bool culling;
};

TEST(TrackedClear, GivesThePicturesOfAWholeClearFrameAfterFrame) {
    using Fill = PictureCase::Fill;
    using Place = PictureCase::Place;
    constexpr float kTwips = 15;
    // Every combination of fill, projection and culling, switched every few
    // frames, so each clear follows frames of every other kind.
    std::vector<Step> steps;
    for (const Fill fill : {Fill::Wire, Fill::Flood, Fill::Fan}) {
        for (const bool projection : {true, false}) {
            for (const bool culling : {true, false}) {
                steps.push_back({fill, projection, culling});
            }
        }
    }
    // Each place runs its frames on a picture of its own size; the picture is
    // resized (smaller, then larger) partway through each place.
    const Place places[] = {Place::Window, Place::EyeInside, Place::FarOut, Place::Offside};
    constexpr int kFramesPerPlace = 540;
    constexpr int kFramesPerStep = 15;
    const QSize sizes[] = {{320, 240}, {183, 301}, {401, 173}};

    WholeClearSurface whole(sizes[0].width(), sizes[0].height(), kTwips, kTwips);
    ImageSurface tracked(sizes[0].width(), sizes[0].height(), kTwips, kTwips);
    int frames = 0;
    for (const Place place : places) {
        Scene sceneWhole;
        Scene sceneTracked;
        for (int k = 0; k < kFramesPerPlace; ++k) {
            const Step& step = steps[static_cast<std::size_t>(k / kFramesPerStep) % steps.size()];
            if (k == 0) {
                const float width = kTwips * static_cast<float>(tracked.widthPx());
                placeScene(sceneWhole, place, width, step.projection);
                placeScene(sceneTracked, place, width, step.projection);
            }
            if (k == kFramesPerPlace / 3 || k == 2 * kFramesPerPlace / 3) {
                const QSize size = sizes[(frames / (kFramesPerPlace / 3)) % 3];
                whole.resize(size.width(), size.height());
                tracked.resize(size.width(), size.height());
            }
            const TestMarks marks = marksFor(step.fill, step.projection, step.culling);
            const QImage before = tracked.image().copy();
            Frame(sceneWhole, marks, whole).PipeLine();
            Frame(sceneTracked, marks, tracked).PipeLine();
            ++frames;
            ASSERT_TRUE(samePixels(tracked.image(), whole.image())) << "frame " << frames;
            const PixelRegion changed = tracked.takeChanged();
            if (before.size() == tracked.image().size()) {
                ASSERT_EQ(changedOutside(before, tracked.image(), changed), 0)
                    << "frame " << frames;
            } else {
                ASSERT_TRUE(changed.isAll()) << "a resize changes everything";
            }
            ASSERT_EQ(backgroundMissingOutside(tracked), 0) << "frame " << frames;
        }
    }
    EXPECT_GE(frames, 2000);
}

// Frames drawn call by call, where leaving the last frame's fill in place
// until the frame has ended could show: a fill that shrinks or moves, red
// drawn while the last fill still waits, a frame that never ended, a fill
// bordered by red (to which a left-over red ring would be a wall), a resize
// between fills. After every frame both surfaces
// must hold the same picture, and the region taken must hold every pixel
// that changed since the last one taken.
TEST(TrackedClear, SequencesOfCallsGiveTheWholeClearPicture) {
    using Step = std::function<void(ImageSurface&)>;
    const auto square = [](float l, float t, float r, float b, std::int32_t colour) {
        return [=](ImageSurface& s) {
            s.Line(l, t, r, t, colour);
            s.Line(r, t, r, b, colour);
            s.Line(r, b, l, b, colour);
            s.Line(l, b, l, t, colour);
        };
    };
    const Step cls = [](ImageSurface& s) { s.Cls(); };
    const Step end = [](ImageSurface& s) { s.EndFrame(); };
    // Coordinates are in eighths of a pixel, so the shapes are larger than
    // the bands of rows the surface keeps what it drew in.
    constexpr int kScale = 8;
    const auto fill = [](int x, int y, std::int32_t border) {
        return [=](ImageSurface& s) { s.FloodFill(kScale * x + 4, kScale * y + 4, border); };
    };
    const auto frame = [&](std::vector<Step> calls, bool ends = true) {
        calls.insert(calls.begin(), cls);
        if (ends) {
            calls.push_back(end);
        }
        return calls;
    };
    const std::vector<Step> big = {square(1, 1, 10, 8, kEdgeColor), fill(5, 5, kEdgeColor)};
    struct Case {
        const char* name;
        std::vector<std::vector<Step>> frames;
    };
    const Case cases[] = {
        {"a fill that shrinks",
         {frame(big), frame({square(3, 3, 7, 6, kEdgeColor), fill(5, 4, kEdgeColor)})}},
        {"a fill that moves",
         {frame(big), frame({square(2, 0, 11, 7, kEdgeColor), fill(6, 3, kEdgeColor)}),
          frame(big)}},
        {"red lines after a fill",
         {frame(big), frame({[](ImageSurface& s) { s.Line(0, 9, 11, 2, kFillColor); }}),
          frame(big)}},
        {"fills and red lines in one frame",
         {frame(big), frame({square(2, 2, 9, 7, kEdgeColor), fill(4, 4, kEdgeColor),
                             [](ImageSurface& s) { s.Line(0, 0, 11, 9, kFillColor); }})}},
        {"a frame that never ended",
         {frame(big, false), frame(big, false),
          frame({square(4, 2, 8, 9, kEdgeColor), fill(6, 5, kEdgeColor)})}},
        {"a fill bordered by red",
         {frame(big), frame({square(3, 2, 8, 7, kFillColor), fill(5, 4, kFillColor)}),
          frame({fill(0, 0, kFillColor)})}},
        {"a fill bordered by red after a ring",
         {frame({square(0, 0, 11, 9, kEdgeColor), square(4, 3, 7, 6, kEdgeColor),
                 fill(2, 2, kEdgeColor)}),
          frame({fill(0, 0, kFillColor)})}},
        {"two fills with no clear between",
         {frame(big), {square(0, 0, 4, 4, kEdgeColor), fill(2, 2, kEdgeColor), end}, frame(big)}},
        {"a smaller picture between fills",
         {frame(big),
          {[](ImageSurface& s) { s.resize(7 * kScale, 5 * kScale); }},
          frame({square(1, 1, 6, 4, kEdgeColor), fill(3, 2, kEdgeColor)}),
          {[](ImageSurface& s) { s.resize(12 * kScale, 10 * kScale); }},
          frame(big)}},
    };
    for (const Case& c : cases) {
        constexpr float kTwips = 1.0f / kScale;
        WholeClearSurface whole(12 * kScale, 10 * kScale, kTwips, kTwips);
        ImageSurface tracked(12 * kScale, 10 * kScale, kTwips, kTwips);
        tracked.takeChanged();
        QImage shown = tracked.image().copy();
        for (std::size_t k = 0; k < c.frames.size(); ++k) {
            for (const Step& call : c.frames[k]) {
                call(whole);
                call(tracked);
            }
            whole.EndFrame();  // so that its picture is complete to compare
            tracked.EndFrame();
            ASSERT_EQ(pictureOf(tracked), pictureOf(whole)) << c.name << ", frame " << k + 1;
            const PixelRegion changed = tracked.takeChanged();
            if (shown.size() == tracked.image().size()) {
                EXPECT_EQ(changedOutside(shown, tracked.image(), changed), 0)
                    << c.name << ", frame " << k + 1;
            } else {
                EXPECT_TRUE(changed.isAll()) << c.name << ", frame " << k + 1;
            }
            shown = tracked.image().copy();
        }
    }
}

// The region follows a resize: the kept part is still cleared, and the new
// area was background already.
TEST(TrackedClear, FollowsAResizeAndPaintingThroughThePaintDevice) {
    ImageSurface s(8, 4, 1, 1);
    s.Line(1, 1, 6, 3, kEdgeColor);
    s.EndFrame();
    EXPECT_EQ(s.touched().boxes(), (std::vector<PixelBox>{{1, 0, 6, 3}}));
    s.resize(4, 6);
    EXPECT_EQ(s.touched().boxes(), (std::vector<PixelBox>{{1, 0, 3, 5}}));
    s.Cls();
    EXPECT_EQ(pictureOf(s), (Picture(6, "....")));
    EXPECT_TRUE(s.touched().isEmpty());
    s.paintDevice();
    EXPECT_TRUE(s.touched().isAll());
}

}  // namespace
}  // namespace zentrel::test
