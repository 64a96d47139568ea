// The pixel surface over plain memory, without Qt: clearing, the twips to
// pixel mapping, line shapes and clipping, the flood fill, rows of pixels, the
// pixel formats, and a decorator passing calls on. Pictures are drawn by hand: 'B' blue, 'R' red,
// '.' background.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "PlainPicture.h"

namespace zentrel {
namespace {

using test::pictureOf;
using test::pixelChar;
using test::PlainSurface;
using Picture = std::vector<std::string>;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(PixelSurface, ClsClearsEverythingToBackground) {
    PlainSurface s(4, 3, 1, 1);
    EXPECT_EQ(s.widthPx(), 4);
    EXPECT_EQ(s.heightPx(), 3);
    s.Line(0, 0, 3, 2, kEdgeColor);
    s.FloodFill(3, 0, kEdgeColor);
    s.Cls();
    EXPECT_EQ(pictureOf(s), (Picture{"....", "....", "...."}));
}

TEST(PixelSurfaceLine, LaterSegmentsCoverEarlierOnesWhateverTheirSlope) {
    PlainSurface s(5, 5, 1, 1);
    s.Line(2, 0, 2, 4, kFillColor);
    s.Line(0, 2, 4, 2, kEdgeColor);
    s.Line(4, 0, 4, 4, kEdgeColor);
    s.Line(4, 1, 4, 2, kFillColor);
    s.EndFrame();
    EXPECT_EQ(pictureOf(s), (Picture{"..R.B", "..R.R", "BBBBR", "..R.B", "..R.B"}));
    s.Line(0, 0, 0, 4, kEdgeColor);
    s.Cls();
    s.EndFrame();
    EXPECT_EQ(pictureOf(s), (Picture{".....", ".....", ".....", ".....", "....."}));
}

TEST(PixelSurfaceLine, EveryOneOfAThousandSteepSegmentsShows) {
    PlainSurface s(1000, 3, 1, 1);
    for (int x = 0; x < 1000; ++x) {
        s.Line(static_cast<float>(x), 0, static_cast<float>(x), 2, kEdgeColor);
    }
    s.EndFrame();
    EXPECT_EQ(pictureOf(s), Picture(3, std::string(1000, 'B')));
}

// Long steep segments that start and end at different rows, in any order.
TEST(PixelSurfaceLine, LongSteepSegmentsShowFromEndToEnd) {
    PlainSurface s(4, 300, 1, 1);
    s.Line(1, 150, 1, 10, kEdgeColor);
    s.Line(0, 0, 0, 299, kEdgeColor);
    s.Line(2, 299, 2, 200, kEdgeColor);
    s.Line(3, 70, 3, 70, kEdgeColor);
    s.EndFrame();
    for (int y = 0; y < 300; ++y) {
        std::string row = "B...";
        row[1] = y >= 10 && y <= 150 ? 'B' : '.';
        row[2] = y >= 200 ? 'B' : '.';
        row[3] = y == 70 ? 'B' : '.';
        ASSERT_EQ(test::rowOf(s, y), row) << "row " << y;
    }
}

TEST(PixelSurfaceMapping, TwipsRoundToTheNearestPixelWithHalvesToEven) {
    struct Case {
        float X, Y;
        int px, py;
    };
    // x at 15 twips per pixel, y at 10.
    const Case cases[] = {
        {0, 0, 0, 0},
        {7.4f, 4.9f, 0, 0},
        {7.6f, 5.1f, 1, 1},
        {22.5f, 15, 2, 2},
        {37.5f, 25, 2, 2},
        {52.5f, 5, 4, 0},
        {75, 30, 5, 3},
        {-7.5f, -5, 0, 0},
        {82.4f, 34.9f, 5, 3},
        // 3.5 rows rounds to row 4, just off the picture: nothing is drawn.
        {30, 35, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
        PlainSurface s(6, 4, 15, 10);
        s.Line(c.X, c.Y, c.X, c.Y, kEdgeColor);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x) {
                EXPECT_EQ(pixelChar(s, x, y), x == c.px && y == c.py ? 'B' : '.')
                    << "pixel " << x << "," << y;
            }
        }
    }
}

TEST(PixelSurfaceMapping, ChangedTwipsPerPixelApplyToTheNextLine) {
    PlainSurface s(6, 2, 15, 15);
    s.setTwipsPerPixel(30, 15);
    EXPECT_EQ(s.TwipsPerPixelX(), 30);
    EXPECT_EQ(s.TwipsPerPixelY(), 15);
    s.Line(0, 15, 150, 15, kEdgeColor);
    EXPECT_EQ(pictureOf(s), (Picture{"......", "BBBBBB"}));
}

TEST(PixelSurfaceMapping, UnusableTwipsPerPixelDrawNothing) {
    const float scales[][2] = {{0, 1}, {1, 0}, {-15, 15}, {kNaN, 15}, {15, kInf}};
    for (const auto& scale : scales) {
        SCOPED_TRACE(testing::Message() << scale[0] << ", " << scale[1]);
        PlainSurface s(3, 2, scale[0], scale[1]);
        s.Line(0, 0, 30, 15, kEdgeColor);
        s.Line(-30, -15, 0, 0, kEdgeColor);
        EXPECT_EQ(pictureOf(s), (Picture{"...", "..."}));
    }
}

struct LineCase {
    const char* name;
    float x1, y1, x2, y2;
    Picture expected;  // 6 x 4
};

// One pixel wide, both ends set; a tie between two rows goes to the row of the
// end with the smaller x (the smaller y for steep lines), in either direction.
TEST(PixelSurfaceLine, SetsTheMidpointPixelsIncludingBothEnds) {
    const LineCase cases[] = {
        {"horizontal", 0, 1, 5, 1, {"......", "BBBBBB", "......", "......"}},
        {"vertical", 4, 3, 4, 0, {"....B.", "....B.", "....B.", "....B."}},
        {"diagonal", 0, 0, 3, 3, {"B.....", ".B....", "..B...", "...B.."}},
        {"shallow with ties", 0, 0, 4, 2, {"BB....", "..BB..", "....B.", "......"}},
        {"shallow with ties reversed", 4, 2, 0, 0, {"BB....", "..BB..", "....B.", "......"}},
        {"rising with ties", 0, 3, 4, 1, {"......", "....B.", "..BB..", "BB...."}},
        {"rising with ties reversed", 4, 1, 0, 3, {"......", "....B.", "..BB..", "BB...."}},
        {"steep", 1, 0, 3, 3, {".B....", "..B...", "..B...", "...B.."}},
        {"steep reversed", 3, 3, 1, 0, {".B....", "..B...", "..B...", "...B.."}},
        {"one point", 3, 2, 3, 2, {"......", "......", "...B..", "......"}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlainSurface s(6, 4, 1, 1);
        s.Line(c.x1, c.y1, c.x2, c.y2, kEdgeColor);
        s.EndFrame();
        EXPECT_EQ(pictureOf(s), c.expected);
    }
}

TEST(PixelSurfaceLine, DrawsInTheColourGiven) {
    PlainSurface s(3, 1, 1, 1);
    s.Line(0, 0, 2, 0, 0x00FF00);
    EXPECT_EQ(s.view().row(0)[1], std::uint32_t{0xFF00FF00});
}

// Segments reaching beyond the picture are clipped before rasterizing: huge
// coordinates must neither overflow nor take time; a non-finite end skips it.
TEST(PixelSurfaceLine, ClipsToThePictureAndSkipsNonFiniteEnds) {
    const Picture empty{"......", "......", "......", "......"};
    const LineCase cases[] = {
        {"huge horizontal", -1e30f, 2, 1e30f, 2, {"......", "......", "BBBBBB", "......"}},
        {"vertical from above", 3, -5, 3, 2, {"...B..", "...B..", "...B..", "......"}},
        {"diagonal from outside", -2, -2, 2, 2, {"B.....", ".B....", "..B...", "......"}},
        {"huge diagonal", -1e30f, -1e30f, 1e30f, 1e30f, {"B.....", ".B....", "..B...", "...B.."}},
        {"largest floats", -3.4e38f, 1, 3.4e38f, 1, {"......", "BBBBBB", "......", "......"}},
        {"just inside the outer edge", -3, 3.4f, 9, 3.4f, {"......", "......", "......", "BBBBBB"}},
        {"along the outer edge", -3, 3.5f, 9, 3.5f, empty},  // row 3.5 rounds to row 4
        {"left of the picture", -10, -10, -1, 20, empty},
        {"above the picture", 10, -5, -5, -1, empty},
        {"past a corner", 6, -6, 12, 0, empty},
        {"NaN end", kNaN, 0, 3, 3, empty},
        {"infinite end", 0, 0, kInf, 3, empty},
        {"both infinite", -kInf, 2, kInf, 2, empty},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlainSurface s(6, 4, 1, 1);
        s.Line(c.x1, c.y1, c.x2, c.y2, kEdgeColor);
        s.EndFrame();
        EXPECT_EQ(pictureOf(s), c.expected);
    }
}

// A four-connected fill cannot pass a diagonal line, whose pixels touch only
// at their corners; an eight-connected fill would leak through it.
TEST(PixelSurfaceFloodFill, DiagonalOutlineStopsIt) {
    PlainSurface s(6, 6, 1, 1);
    s.Line(0, 5, 5, 0, kEdgeColor);
    s.FloodFill(0, 0, kEdgeColor);
    EXPECT_EQ(pictureOf(s), (Picture{
                                "RRRRRB",
                                "RRRRB.",
                                "RRRB..",
                                "RRB...",
                                "RB....",
                                "B.....",
                            }));
}

TEST(PixelSurfaceFloodFill, RedAlreadyThereIsFilledThroughNotABorder) {
    PlainSurface s(6, 4, 1, 1);
    s.Line(2, 0, 2, 3, kFillColor);
    s.Line(0, 2, 3, 2, kFillColor);  // row 3 is reached only across this red
    s.Line(4, 0, 4, 3, kEdgeColor);
    s.FloodFill(0, 0, kEdgeColor);
    EXPECT_EQ(pictureOf(s), (Picture{"RRRRB.", "RRRRB.", "RRRRB.", "RRRRB."}));
}

// Walls with alternating gaps: the fill must go down one channel, turn and
// come back up the next, which only works if runs that stick out past the run
// they came from are followed back the other way.
TEST(PixelSurfaceFloodFill, FollowsUBendsFromEitherEnd) {
    const Picture expected{
        "RRBRRRBRR", "RRBRBRBRR", "RRBRBRBRR", "RRBRBRBRR", "RRRRBRRRR",
    };
    const int seeds[][2] = {{0, 0}, {8, 4}, {5, 0}, {3, 4}};
    for (const auto& seed : seeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed[0] << "," << seed[1]);
        PlainSurface s(9, 5, 1, 1);
        s.Line(2, 0, 2, 3, kEdgeColor);
        s.Line(4, 1, 4, 4, kEdgeColor);
        s.Line(6, 0, 6, 3, kEdgeColor);
        s.FloodFill(seed[0], seed[1], kEdgeColor);
        EXPECT_EQ(pictureOf(s), expected);
    }
}

TEST(PixelSurfaceFloodFill, FillsOnlyTheRegionOfTheSeed) {
    struct Case {
        int x, y;
        Picture expected;
    };
    const Case cases[] = {
        {0, 0, {"RRRRRRR", "RBBBBBR", "RB...BR", "RB...BR", "RB...BR", "RBBBBBR", "RRRRRRR"}},
        {3, 3, {".......", ".BBBBB.", ".BRRRB.", ".BRRRB.", ".BRRRB.", ".BBBBB.", "......."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.x << "," << c.y);
        PlainSurface s(7, 7, 1, 1);
        s.Line(1, 1, 5, 1, kEdgeColor);
        s.Line(5, 1, 5, 5, kEdgeColor);
        s.Line(5, 5, 1, 5, kEdgeColor);
        s.Line(1, 5, 1, 1, kEdgeColor);
        s.FloodFill(c.x, c.y, kEdgeColor);
        EXPECT_EQ(pictureOf(s), c.expected);
    }
}

// Rows are searched several pixels at a time; the border must be found at
// every position within such a group, searching right and searching left.
TEST(PixelSurfaceFloodFill, FindsTheBorderAtEveryPositionInARow) {
    for (int k = 0; k < 13; ++k) {
        for (const bool seedOnTheLeft : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "border at " << k << (seedOnTheLeft ? ", seed left" : ", seed right"));
            PlainSurface s(13, 1, 1, 1);
            s.Line(static_cast<float>(k), 0, static_cast<float>(k), 0, kEdgeColor);
            const int seed = seedOnTheLeft ? 0 : 12;
            s.FloodFill(seed, 0, kEdgeColor);
            std::string expected =
                std::string(static_cast<std::size_t>(k), seedOnTheLeft ? 'R' : '.') + 'B' +
                std::string(static_cast<std::size_t>(12 - k), seedOnTheLeft ? '.' : 'R');
            if (seed == k) {
                expected = std::string(static_cast<std::size_t>(k), '.') + 'B' +
                           std::string(static_cast<std::size_t>(12 - k), '.');
            }
            EXPECT_EQ(pictureOf(s), Picture{expected});
        }
    }
}

TEST(PixelSurfaceFloodFill, StopsOnlyAtTheBorderColourGiven) {
    PlainSurface s(5, 1, 1, 1);
    s.Line(2, 0, 2, 0, kEdgeColor);
    s.FloodFill(0, 0, 0x00FF00);  // blue is not the border this time
    EXPECT_EQ(pictureOf(s), (Picture{"RRRRR"}));
}

TEST(PixelSurfaceFloodFill, SeedOnABorderPixelOrOutsideFillsNothing) {
    const std::int32_t seeds[][2] = {
        {2, 1},  // on the border
        {-1, 0},
        {0, -1},
        {5, 0},
        {0, 3},
        {std::numeric_limits<std::int32_t>::min(), 0},
        {0, std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& seed : seeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed[0] << "," << seed[1]);
        PlainSurface s(5, 3, 1, 1);
        s.Line(2, 0, 2, 2, kEdgeColor);
        s.FloodFill(seed[0], seed[1], kEdgeColor);
        s.EndFrame();
        EXPECT_EQ(pictureOf(s), (Picture{"..B..", "..B..", "..B.."}));
    }
}

// Each fill starts a new generation of visited marks without clearing them; a
// fill that took old marks for its own would stop after its seed row. Region A
// (rows 0-1) is filled first and then again exactly when the 16-bit counter
// comes round to that first generation, with region B (rows 3-4) filled in
// between: this catches a counter that does not move and a wrap that forgets
// to clear.
TEST(PixelSurfaceFloodFill, EveryFillStartsAfreshAcrossManyFills) {
    PlainSurface s(3, 5, 1, 1);
    for (int n = 0; n <= 70000; ++n) {
        s.Cls();
        s.Line(0, 2, 2, 2, kEdgeColor);
        const bool regionA = n % 65535 == 0;
        s.FloodFill(0, regionA ? 0 : 4, kEdgeColor);
        if (pixelChar(s, 2, regionA ? 1 : 3) != 'R') {
            FAIL() << "fill " << n << " stopped after its seed row";
        }
    }
}

// The colours by the formats' definitions: a word 0xFFRRGGBB, or the bytes
// red, green, blue, alpha in memory.
TEST(PixelSurfaceSpan, SetsItsPixelsBothEndsIncludedAndLeavesOutWhatIsOffThePicture) {
    const struct {
        int y, x0, x1;
        Picture picture;
    } cases[] = {
        {0, 1, 3, {".RRR.", ".....", "....."}},
        {1, 2, 2, {".....", "..R..", "....."}},
        {2, -4, 1, {".....", ".....", "RR..."}},
        {1, 3, 9, {".....", "...RR", "....."}},
        {0, -1, 5, {"RRRRR", ".....", "....."}},
        {0, 3, 1, {".....", ".....", "....."}},   // reversed: no pixels
        {-1, 0, 4, {".....", ".....", "....."}},  // rows off the picture
        {3, 0, 4, {".....", ".....", "....."}},
        {1, 5, 7, {".....", ".....", "....."}},
        {1, -3, -1, {".....", ".....", "....."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << ": " << c.x0 << " to " << c.x1);
        PlainSurface s(5, 3, 15, 15);
        s.Span(c.y, c.x0, c.x1, kFillColor);
        EXPECT_EQ(pictureOf(s), c.picture);
    }
}

// A steep segment may be held back; a row drawn after it must still cover it.
TEST(PixelSurfaceSpan, CoversWhatWasDrawnBeforeItAndIsCoveredByWhatComesAfter) {
    PlainSurface s(5, 3, 1, 1);
    s.Line(2, 0, 2, 2, kEdgeColor);
    s.Span(1, 0, 4, kFillColor);
    s.Line(4, 0, 4, 2, kEdgeColor);
    s.EndFrame();
    EXPECT_EQ(pictureOf(s), (Picture{"..B.B", "RRRRB", "..B.B"}));
    EXPECT_EQ(s.touched().boxes(), (std::vector<PixelBox>{{0, 0, 4, 2}}));
    s.Cls();
    EXPECT_EQ(pictureOf(s), (Picture{".....", ".....", "....."}));
}

// Passes every call on, counting the calls that draw.
struct CountingDecorator : SurfaceDecorator {
    int drawingCalls = 0;
    using SurfaceDecorator::SurfaceDecorator;
    void beforeDrawing() override { ++drawingCalls; }
};

// Passes every call on and changes nothing.
struct PlainDecorator : SurfaceDecorator {
    using SurfaceDecorator::SurfaceDecorator;
};

TEST(SurfaceDecorator, PassesEveryCallOnAndAnswersWithTheInnerSurface) {
    PlainSurface inner(4, 3, 2, 3);
    CountingDecorator d(inner);
    EXPECT_EQ(d.widthPx(), 4);
    EXPECT_EQ(d.heightPx(), 3);
    EXPECT_EQ(d.TwipsPerPixelX(), 2);
    EXPECT_EQ(d.TwipsPerPixelY(), 3);
    d.Span(0, 0, 3, kFillColor);
    d.Cls();
    d.Line(0, 3, 6, 3, kEdgeColor);  // twips: pixels (0, 1) to (3, 1)
    d.FloodFill(0, 2, kEdgeColor);
    d.Span(0, 2, 3, kEdgeColor);
    d.EndFrame();
    EXPECT_EQ(pictureOf(inner), (Picture{"..BB", "BBBB", "RRRR"}));
    EXPECT_EQ(d.drawingCalls, 6);
    // A decorator over a decorator wraps it, and the calls pass through both.
    PlainDecorator outer(d);
    outer.Span(0, 0, 0, kFillColor);
    EXPECT_EQ(pictureOf(inner), (Picture{"R.BB", "BBBB", "RRRR"}));
    EXPECT_EQ(d.drawingCalls, 7);
}

TEST(PixelFormats, BlueGreenRedValuesBecomePixelsOfEachFormat) {
    struct Case {
        std::int32_t bgr;
        std::uint32_t xrgb;
        unsigned char rgba[4];
    };
    const Case cases[] = {
        {0xFF0000, 0xFF0000FF, {0, 0, 255, 255}},  // blue
        {0x0000FF, 0xFFFF0000, {255, 0, 0, 255}},  // red
        {0x00FF00, 0xFF00FF00, {0, 255, 0, 255}},
        {0x123456, 0xFF563412, {0x56, 0x34, 0x12, 255}},
        {0, 0xFF000000, {0, 0, 0, 255}},
        {kBackgroundColor, 0xFFF0F0F0, {0xF0, 0xF0, 0xF0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.bgr);
        EXPECT_EQ(pixelValue(c.bgr, PixelFormat::Xrgb32), c.xrgb);
        const std::uint32_t rgba = pixelValue(c.bgr, PixelFormat::Rgba8888);
        unsigned char bytes[4];
        std::memcpy(bytes, &rgba, sizeof bytes);
        EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 4),
                  std::vector<unsigned char>(c.rgba, c.rgba + 4));
    }
}

// A canvas's picture: the same drawing, each pixel's bytes in canvas order.
TEST(PixelFormats, ARedGreenBlueAlphaPictureHoldsItsColoursInByteOrder) {
    PlainSurface s(5, 4, 1, 1, PixelFormat::Rgba8888);
    s.Line(1, 0, 3, 0, kEdgeColor);
    s.Line(3, 0, 3, 2, kEdgeColor);
    s.Line(3, 2, 1, 2, kEdgeColor);
    s.Line(1, 2, 1, 0, kEdgeColor);
    s.FloodFill(2, 1, kEdgeColor);
    s.EndFrame();
    EXPECT_EQ(pictureOf(s), (Picture{".BBB.", ".BRB.", ".BBB.", "....."}));
    const auto bytesAt = [&s](int x, int y) {
        std::vector<unsigned char> bytes(4);
        std::memcpy(bytes.data(), &s.view().row(y)[x], 4);
        return bytes;
    };
    EXPECT_EQ(bytesAt(1, 0), (std::vector<unsigned char>{0, 0, 255, 255}));
    EXPECT_EQ(bytesAt(2, 1), (std::vector<unsigned char>{255, 0, 0, 255}));
    EXPECT_EQ(bytesAt(4, 3), (std::vector<unsigned char>{0xF0, 0xF0, 0xF0, 255}));
}

// Rows here are longer than the picture is wide: a resize copies the kept
// part row by row and writes nothing past the end of a row.
TEST(PixelSurface, ResizeKeepsThePictureAtTopLeftWithRowsLongerThanThePicture) {
    PlainSurface s(3, 2, 1, 1);
    s.Line(0, 0, 2, 0, kEdgeColor);
    s.Line(0, 1, 0, 1, kFillColor);
    s.Line(2, 0, 2, 1, kFillColor);  // steep, so possibly held back until the resize
    s.resize(5, 3);
    EXPECT_EQ(pictureOf(s), (Picture{"BBR..", "R.R..", "....."}));
    EXPECT_EQ(s.takeChanged().boxes(), (std::vector<PixelBox>{{0, 0, 4, 2}}));
    s.resize(2, 1);
    EXPECT_EQ(pictureOf(s), (Picture{"BB"}));
    EXPECT_EQ(s.touched().boxes(), (std::vector<PixelBox>{{0, 0, 1, 0}}));
    s.resize(0, 4);
    EXPECT_TRUE(s.view().isEmpty());
    EXPECT_TRUE(s.touched().isEmpty());
    s.resize(2, 2);
    EXPECT_EQ(pictureOf(s), (Picture{"..", ".."}));
}

TEST(PixelSurface, AnEmptyViewDrawsNothing) {
    std::uint32_t pixel = test::kSpare;
    const PixelView views[] = {{}, {nullptr, 4, 4, 4}, {&pixel, 1, 0, 1}, {&pixel, 1, 1, -1}};
    for (const PixelView& view : views) {
        PixelSurface s(view, 1, 1);
        EXPECT_EQ(s.widthPx(), 0);
        EXPECT_EQ(s.heightPx(), 0);
        s.Cls();
        s.Line(0, 0, 3, 3, kEdgeColor);
        s.FloodFill(0, 0, kEdgeColor);
        s.Span(0, 0, 3, kEdgeColor);
        s.touchAll();
        s.EndFrame();
        EXPECT_TRUE(s.touched().isEmpty());
        EXPECT_TRUE(s.takeChanged().isEmpty());
        EXPECT_EQ(pixel, test::kSpare);
    }
}

}  // namespace
}  // namespace zentrel
