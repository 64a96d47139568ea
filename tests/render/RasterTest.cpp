// The raster core alone: which pixels a triangle covers (the top-left rule,
// shared edges, degenerate triangles, the picture's bounds) and the depth
// buffer. Pictures are drawn by hand; in a coverage picture each pixel shows
// how many of the triangles cover it ('.' none).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Raster.h"

namespace zentrel {
namespace {

using Picture = std::vector<std::string>;
using Polygon = std::vector<ScreenPoint>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

Picture coverage(const std::vector<Polygon>& polygons, int width, int height) {
    Picture picture(static_cast<std::size_t>(height),
                    std::string(static_cast<std::size_t>(width), '.'));
    for (const Polygon& polygon : polygons) {
        for (const PixelSpan& s : coveredSpans(polygon, width, height)) {
            for (int x = s.x0; x <= s.x1; ++x) {
                char& c = picture[static_cast<std::size_t>(s.y)][static_cast<std::size_t>(x)];
                c = c == '.' ? '1' : static_cast<char>(c + 1);
            }
        }
    }
    return picture;
}

TEST(Coverage, FillsThePixelsWhoseCentresAreInsideTopAndLeftEdgesInRightAndBottomOut) {
    const struct {
        const char* name;
        Polygon triangle;
        Picture picture;
    } cases[] = {
        // Corners on pixel centres: the top edge y = 0 and the left edge x = 0
        // are in; the long side x + y = 4 is a right edge and out.
        {"top and left edges",
         {{0, 0}, {4, 0}, {0, 4}},
         {"1111.", "111..", "11...", "1....", "....."}},
        // The other half of that square: its long side is a left edge, in;
        // x = 4 is a right edge and y = 4 a bottom edge, both out.
        {"left diagonal, right and bottom edges",
         {{4, 0}, {4, 4}, {0, 4}},
         {".....", "...1.", "..11.", ".111.", "....."}},
        // The same triangle turning the other way covers the same pixels.
        {"turning the other way",
         {{0, 4}, {4, 4}, {4, 0}},
         {".....", "...1.", "..11.", ".111.", "....."}},
        // Corners between centres: the centres x >= 1, y >= 1, x + y < 5.
        {"corners between centres",
         {{0.5, 0.5}, {4.5, 0.5}, {0.5, 4.5}},
         {".....", ".111.", ".11..", ".1...", "....."}},
        // The apex on the centre of (2, 1) lies on a right edge too, so it is
        // out; the level bottom edge through row 3 leaves that row out.
        {"apex and bottom edge on centres",
         {{2, 1}, {4, 3}, {0, 3}},
         {".....", ".....", ".11..", ".....", "....."}},
        // A point down: the level top edge through row 1 is in, the lowest
        // corner, on the centre of (2, 3), is out.
        {"level top edge, point down",
         {{0, 1}, {4, 1}, {2, 3}},
         {".....", "1111.", ".11..", ".....", "....."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(coverage({c.triangle}, 5, 5), c.picture);
    }
}

TEST(Coverage, TrianglesSharingEdgesCoverEachPixelOnce) {
    const struct {
        const char* name;
        std::vector<Polygon> triangles;
        Picture picture;
    } cases[] = {
        // The two halves of a square, along either diagonal.
        {"square, falling diagonal",
         {{{0, 0}, {4, 0}, {4, 4}}, {{0, 0}, {4, 4}, {0, 4}}},
         {"1111.", "1111.", "1111.", "1111.", "....."}},
        {"square, rising diagonal",
         {{{0, 4}, {4, 0}, {4, 4}}, {{0, 0}, {4, 0}, {0, 4}}},
         {"1111.", "1111.", "1111.", "1111.", "....."}},
        // Four triangles meeting at a point off the grid, their edges crossing
        // the rows between centres: the square's pixels, each once.
        {"fan about an inner point",
         {{{0.5, 0.5}, {4.5, 0.5}, {2.3, 1.7}},
          {{4.5, 0.5}, {4.5, 3.5}, {2.3, 1.7}},
          {{4.5, 3.5}, {0.5, 3.5}, {2.3, 1.7}},
          {{0.5, 3.5}, {0.5, 0.5}, {2.3, 1.7}}},
         {".....", ".1111", ".1111", ".1111", "....."}},
        // Slanted edges through no centre, shared by two triangles listed in
        // opposite directions.
        {"slanted shared edges",
         {{{0.2, 0.1}, {4.7, 1.3}, {1.1, 4.6}}, {{4.7, 1.3}, {4.9, 4.9}, {1.1, 4.6}}},
         {".....", ".111.", ".1111", ".1111", ".1111"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(coverage(c.triangles, 5, 5), c.picture);
    }
}

TEST(Coverage, ATriangleOfNoAreaOrWithACornerNotFiniteCoversNothing) {
    const Polygon cases[] = {
        {{0, 0}, {2, 2}, {4, 4}},     // on one line through centres
        {{1, 1}, {1, 1}, {3, 3}},     // two corners the same
        {{2, 2}, {2, 2}, {2, 2}},     // one point
        {{0, 2}, {4, 2}, {2, 2}},     // level, along a row of centres
        {{0, 0}, {4, 0}, {kNaN, 4}},  // a corner not a number
        {{0, 0}, {kInf, 0}, {0, 4}},  // a corner at infinity
        {{0, 0}, {4, 0}},             // two corners
    };
    for (const Polygon& p : cases) {
        EXPECT_TRUE(coveredSpans(p, 5, 5).empty()) << p[0].x << ", " << p[0].y;
    }
}

TEST(Coverage, KeepsToThePicture) {
    EXPECT_EQ(coveredSpans(Polygon{{-5, -5}, {1e6, -5}, {-5, 1e6}}, 3, 2),
              (std::vector<PixelSpan>{{0, 0, 2}, {1, 0, 2}}));
    // Far beyond what an int holds, on every side.
    EXPECT_EQ(coverage({{{-1e12, -1e12}, {1e12, -1e12}, {0, 1e12}}}, 3, 2),
              (Picture{"111", "111"}));
    EXPECT_TRUE(coveredSpans(Polygon{{10, 10}, {20, 10}, {10, 20}}, 3, 2).empty());
    EXPECT_TRUE(coveredSpans(Polygon{{0, 0}, {4, 0}, {0, 4}}, 0, 5).empty());
}

// What clipping leaves of a triangle: a convex polygon of four corners.
TEST(Coverage, CoversAConvexPolygonOfMoreCorners) {
    EXPECT_EQ(coverage({{{2, 0}, {4, 0}, {4, 3}, {0, 3}}}, 5, 4),
              (Picture{"..11.", "..11.", ".111.", "....."}));
}

TEST(FillSpan, SetsTheSpansPixelsOnThePicture) {
    std::vector<std::uint32_t> pixels(4 * 2, 0);
    const PixelView view{pixels.data(), 4, 4, 2};
    fillSpan(view, {0, 1, 2}, 7);
    fillSpan(view, {1, -3, 0}, 8);
    fillSpan(view, {1, 3, 9}, 9);
    fillSpan(view, {2, 0, 3}, 6);   // no row 2
    fillSpan(view, {-1, 0, 3}, 6);  // no row -1
    EXPECT_EQ(pixels, (std::vector<std::uint32_t>{0, 7, 7, 0, 8, 0, 0, 9}));
}

TEST(DepthPlane, TakesTheCornersDepthsAndIsLinearBetweenThem) {
    const ScreenPoint corners[3] = {{0, 0}, {4, 0}, {0, 2}};
    const double depths[3] = {1, 9, 5};  // +2 per pixel right, +2 per pixel down
    const std::optional<DepthPlane> plane = depthPlane(corners, depths);
    ASSERT_TRUE(plane);
    EXPECT_EQ(plane->at(0, 0), 1);
    EXPECT_EQ(plane->at(4, 0), 9);
    EXPECT_EQ(plane->at(0, 2), 5);
    EXPECT_EQ(plane->at(1, 1), 5);
    EXPECT_EQ(plane->at(3, 3), 13);  // beyond the corners too
    const ScreenPoint inLine[3] = {{0, 0}, {1, 1}, {2, 2}};
    EXPECT_FALSE(depthPlane(inLine, depths));
}

// A quadrilateral whose first three corners are nearly in line: the plane is
// taken through the corners spanning the largest triangle.
TEST(DepthPlane, OfAPolygonComesFromItsWidestCorners) {
    const std::vector<ScreenPoint> corners{{0, 0}, {2, 1e-9}, {4, 0}, {0, 4}};
    const std::vector<double> depths{3, 5, 7, 11};  // +1 per pixel right, +2 down
    const std::optional<DepthPlane> plane = depthPlane(corners, depths);
    ASSERT_TRUE(plane);
    EXPECT_DOUBLE_EQ(plane->at(2, 2), 9);
}

TEST(DepthBuffer, KeepsTheNearestDepthAndTheFirstOfTwoEquallyNear) {
    DepthBuffer depth(2, 1);
    EXPECT_EQ(depth.at(0, 0), kInf);
    EXPECT_TRUE(depth.testAndSet(0, 0, 5));
    EXPECT_FALSE(depth.testAndSet(0, 0, 5));
    EXPECT_FALSE(depth.testAndSet(0, 0, 6));
    EXPECT_TRUE(depth.testAndSet(0, 0, -2));
    EXPECT_EQ(depth.at(0, 0), -2);
    EXPECT_EQ(depth.at(1, 0), kInf);
    depth.clear();
    EXPECT_EQ(depth.at(0, 0), kInf);
    const DepthBuffer none(0, 3);
    EXPECT_EQ(none.width(), 0);
    EXPECT_EQ(none.height(), 0);
}

// Over a picture 6 x 1, a plane at depth x + 2 against a depth of 5 drawn
// first: nearer at x = 0, 1, 2; equal at x = 3, where the first drawn stays.
TEST(NearerSpans, AreTheRunsThatPassTheTestLeftToRight) {
    // After the first span the buffer holds inf 5 5 5 5 inf.
    DepthBuffer depth(6, 1);
    const DepthPlane five{{0, 0}, 5, 0, 0};
    const DepthPlane slope{{0, 0}, 2, 1, 0};
    EXPECT_EQ(nearerSpans(depth, {0, 1, 4}, five), (std::vector<PixelSpan>{{0, 1, 4}}));
    EXPECT_EQ(nearerSpans(depth, {0, -2, 9}, slope),
              (std::vector<PixelSpan>{{0, 0, 2}, {0, 5, 5}}));
    EXPECT_TRUE(nearerSpans(depth, {1, 0, 5}, slope).empty());  // no row 1
}

// Two triangles over one picture, each covering all of it: one at depth 5,
// the other tilted, at depth x + 2. Whichever is drawn first, the nearer one
// shows: the tilted one at x < 3, the flat one at x > 3; at x = 3, where they
// are equally near, the first drawn.
TEST(FillTriangle, ShowsTheNearerOfTwoOverlappingTriangles) {
    const ScreenPoint corners[3] = {{-1, -1}, {20, -1}, {-1, 20}};
    const double flat[3] = {5, 5, 5};
    const double tilted[3] = {1, 22, 1};
    constexpr std::uint32_t kFlat = 'F', kTilted = 'T';
    const struct {
        bool flatFirst;
        std::string row;
    } cases[] = {{true, "TTTFFF"}, {false, "TTTTFF"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flatFirst ? "flat first" : "tilted first");
        std::vector<std::uint32_t> pixels(6 * 2, '.');
        const PixelView image{pixels.data(), 6, 6, 2};
        DepthBuffer depth(6, 2);
        if (c.flatFirst) {
            fillTriangle(image, depth, corners, flat, kFlat);
            fillTriangle(image, depth, corners, tilted, kTilted);
        } else {
            fillTriangle(image, depth, corners, tilted, kTilted);
            fillTriangle(image, depth, corners, flat, kFlat);
        }
        for (int y = 0; y < 2; ++y) {
            EXPECT_EQ(std::string(pixels.begin() + 6 * y, pixels.begin() + 6 * (y + 1)), c.row)
                << "row " << y;
        }
    }
}

}  // namespace
}  // namespace zentrel
