// The correct stages the guide draws beside the program's: the pixel test of
// the guide only shows that their pictures do not change, so these cases show
// that what they draw is right, on small scenes worked out by hand. Which
// pixels a face fills is the raster core's, tested with it.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "CorrectFrame.h"
#include "Scene.h"

namespace zentrel::guide {
namespace {

// POV 100: the near plane is a hundredth of it in front of the eye, at z = -99.
TEST(NearPlaneClip, CutsOffTheCornerBehindAndMarksTheNewEdge) {
    const Point3 triangle[3] = {{0, 0, -150}, {10, 0, 0}, {0, 10, 0}};
    std::vector<Point3> kept;
    std::vector<bool> original;
    clipToNearPlane(triangle, 100, kept, original);
    // A to B crosses z = -99 a fraction 51/150 = 0.34 of the way; C to A, 0.66 of the way.
    const std::vector<Point3> expected{{3.4, 0, -99}, {10, 0, 0}, {0, 10, 0}, {0, 3.4, -99}};
    ASSERT_EQ(kept.size(), expected.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_NEAR(kept[i].x, expected[i].x, 1e-12) << i;
        EXPECT_NEAR(kept[i].y, expected[i].y, 1e-12) << i;
        EXPECT_NEAR(kept[i].z, expected[i].z, 1e-12) << i;
    }
    // The last edge, from (0, 3.4) back to (3.4, 0), runs along the near plane.
    EXPECT_EQ(original, (std::vector<bool>{true, true, true, false}));
}

TEST(NearPlaneClip, KeepsATriangleInFrontAndDropsOneBehind) {
    std::vector<Point3> kept;
    std::vector<bool> original;
    const Point3 inFront[3] = {{0, 0, -99}, {10, 0, 0}, {0, 10, 5}};
    clipToNearPlane(inFront, 100, kept, original);
    EXPECT_EQ(kept.size(), 3u);
    EXPECT_EQ(original, (std::vector<bool>{true, true, true}));
    const Point3 behind[3] = {{0, 0, -100}, {10, 0, -120}, {0, 10, -99.5}};
    clipToNearPlane(behind, 100, kept, original);
    EXPECT_TRUE(kept.empty());
}

// The fresh cube of half edge 936 seen from 9360, turned about X so that its
// top side (slots 11 and 12, y = -L) tips toward the eye by the given angle:
// the program draws it as soon as it tips, the eye sees it once the tip
// passes arcsin(936 / 9360) = 0.1002 radians.
TEST(TrueCulling, DrawsATippedSideOnlyOncePastTheBand) {
    const struct {
        float angle;
        bool programDraws;
        bool eyeSees;
    } cases[] = {{0.05f, true, false}, {0.2f, true, true}, {-0.05f, false, false}};
    for (const auto& c : cases) {
        Scene s;
        Initialize(s, 936);
        s.POV = 9360;
        RotateCoordinatesX(s, c.angle);
        BackFaceCulling(s);
        EXPECT_EQ(s.Faces[11].dot > 0, c.programDraws) << c.angle;
        EXPECT_EQ(seesOuterSide(s, 11, true), c.eyeSees) << c.angle;
        EXPECT_EQ(seesOuterSide(s, 11, false), c.programDraws) << c.angle;  // flat: n_z alone
        EXPECT_TRUE(seesOuterSide(s, 1, true)) << c.angle;                  // the near side
        EXPECT_FALSE(seesOuterSide(s, 5, true)) << c.angle;                 // the far side
    }
}

ScreenFace flatFace(std::vector<Point3> corners) {
    ScreenFace f;
    const Point3& a = corners[0];
    const Point3 u{corners[1].x - a.x, corners[1].y - a.y, corners[1].z - a.z};
    const Point3 v{corners[2].x - a.x, corners[2].y - a.y, corners[2].z - a.z};
    f.normal = {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    f.corner = a;
    for (const Point3& p : corners) {
        f.screen.push_back({p.x, p.y});
    }
    f.world = std::move(corners);
    f.originalEdge.assign(3, true);
    return f;
}

// Flat view. A long triangle reaches from z = -100 back to z = 1000; a small
// one lies at z = 500 over the part of it where it is z < 120: the long one
// is in front there, although its farthest corner is farther.
TEST(FarthestFirst, PutsAFaceThatLiesBehindAnotherBeforeItWhateverTheirFarthestCorners) {
    const std::vector<ScreenFace> faces{
        flatFace({{0, 0, -100}, {100, 0, 1000}, {0, 100, -100}}),
        flatFace({{10, 10, 500}, {20, 10, 500}, {10, 20, 500}}),
    };
    const Scene s;
    const PaintOrder order = farthestFirst(faces, s, false);
    EXPECT_EQ(order.order, (std::vector<int>{1, 0}));
    EXPECT_EQ(order.overlappingPairs, 1);
    EXPECT_EQ(order.undecidedPairs, 0);
    EXPECT_EQ(order.cycles, 0);
}

// Two triangles that pierce each other: each has corners on both sides of the
// other's plane, so no order of the two whole triangles is right.
TEST(FarthestFirst, CountsTwoTrianglesThatPierceEachOtherAsUnordered) {
    const std::vector<ScreenFace> faces{
        flatFace({{0, 0, 0}, {100, 0, 0}, {0, 100, 0}}),
        flatFace({{10, 10, -50}, {60, 10, 50}, {10, 60, 50}}),
    };
    const Scene s;
    const PaintOrder order = farthestFirst(faces, s, false);
    EXPECT_EQ(order.overlappingPairs, 1);
    EXPECT_EQ(order.undecidedPairs, 1);
    EXPECT_EQ(order.order.size(), 2u);
}

TEST(FarthestFirst, LeavesFacesThatDoNotOverlapFarthestCornerFirst) {
    const std::vector<ScreenFace> faces{
        flatFace({{0, 0, 10}, {10, 0, 10}, {0, 10, 10}}),
        flatFace({{50, 50, 20}, {60, 50, 20}, {50, 60, 20}}),
    };
    const Scene s;
    const PaintOrder order = farthestFirst(faces, s, false);
    EXPECT_EQ(order.order, (std::vector<int>{1, 0}));
    EXPECT_EQ(order.overlappingPairs, 0);
}

}  // namespace
}  // namespace zentrel::guide
