// Expected values are literals worked out by hand or by a separate
// calculation in double precision rounded to float32 (hex-float literals keep
// them exact). Comparisons are exact unless a test says otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Scene.h"

namespace zentrel {
namespace {

// A face's three corner numbers without its depth and dot, so that tests can follow a triangle
// through the table while those two values change.
struct Triangle {
    int p1, p2, p3;
};
// Order counts: {1, 4, 3} and {4, 3, 1} name the same corners but compare as different, so a table
// that rotates or reverses a triangle fails.
bool operator==(const Triangle& a, const Triangle& b) {
    return a.p1 == b.p1 && a.p2 == b.p2 && a.p3 == b.p3;
}
Triangle triangleOf(const Face& f) {
    return {f.p1, f.p2, f.p3};
}

// The built face table, slot 1 to 12.
const Triangle kBuilt[13] = {{0, 0, 0}, {1, 4, 3}, {1, 3, 2}, {5, 1, 2}, {5, 2, 6},
                             {8, 5, 6}, {8, 6, 7}, {4, 8, 7}, {4, 7, 3}, {3, 7, 6},
                             {3, 6, 2}, {4, 1, 5}, {4, 5, 8}};

// The default half edge of 1000 keeps corners, edge vectors and normals exact in single precision,
// which is what lets the tests compare without a tolerance.
Scene cube(float L = 1000) {
    Scene s;
    Initialize(s, L);
    return s;
}

TEST(Initialize, BuildsTheCubeAndResetsTheParameters) {
    const Scene s = cube(1000);
    // Row 0 is a filler that keeps row numbers equal to slot numbers. The loop starts at 1 because
    // Points(0) is no corner: ComputeCrossProduct leaves its normal there.
    const float expected[9][3] = {{0, 0, 0},           {-1000, -1000, -1000}, {-1000, 1000, -1000},
                                  {1000, 1000, -1000}, {1000, -1000, -1000},  {-1000, -1000, 1000},
                                  {-1000, 1000, 1000}, {1000, 1000, 1000},    {1000, -1000, 1000}};
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(s.Points[k].x, expected[k][0]);
        EXPECT_EQ(s.Points[k].y, expected[k][1]);
        EXPECT_EQ(s.Points[k].z, expected[k][2]);
    }
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(triangleOf(s.Faces[i]), kBuilt[i]) << "slot " << i;
    }
    EXPECT_EQ(s.DeltaTheta, 0x1.47ae14p-6f);  // the single nearest 0.02
    EXPECT_EQ(s.POV, 5000);
}

TEST(Initialize, LeavesEverythingElseAlone) {
    Scene s = cube(1000);
    // Slot 0 is marked too. The values 11 and 12 differ from the zeros of a fresh scene, so a
    // reset of the projections would show.
    for (Point3D& p : s.Points) {
        p.xp = 11;
        p.yp = 12;
    }
    // Sorting comes first so that the triangles leave their built slots and the dots are then
    // stored by sorted slot. The last slot then holds built triangle 6, so Points(0) ends with its
    // nonzero normal (0, 0, -4e6).
    SortByZDepth(s);
    BackFaceCulling(s);  // leaves a normal in Points(0)
    // Taken before the parameters below are changed: it serves only to compare Points(0) and the
    // depths and dots, while the parameters are checked against literals.
    const Scene before = s;
    s.Center = 7;
    s.MouseIsDown = true;
    s.LastMouse = {8, 9};
    s.DeltaTheta = -0.5f;
    s.POV = 1;

    Initialize(s, 1000);

    EXPECT_EQ(s.Center, 7);
    EXPECT_TRUE(s.MouseIsDown);
    EXPECT_EQ(s.LastMouse.x, 8);
    EXPECT_EQ(s.LastMouse.y, 9);
    EXPECT_EQ(s.DeltaTheta, 0x1.47ae14p-6f);  // positive again after a reverse
    EXPECT_EQ(s.POV, 5000);
    EXPECT_EQ(s.Points[0].x, before.Points[0].x);
    EXPECT_EQ(s.Points[0].y, before.Points[0].y);
    EXPECT_EQ(s.Points[0].z, before.Points[0].z);
    for (int k = 0; k <= 8; ++k) {
        EXPECT_EQ(s.Points[k].xp, 11);
        EXPECT_EQ(s.Points[k].yp, 12);
    }
    // The triangles go back to their built slots; depth and dot stay by slot.
    for (int i = 0; i <= 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(triangleOf(s.Faces[i]), kBuilt[i]);
        EXPECT_EQ(s.Faces[i].zDepth, before.Faces[i].zDepth);
        EXPECT_EQ(s.Faces[i].dot, before.Faces[i].dot);
    }
    // A nonzero depth here shows that the loop above compared real sort results and not the zeros
    // of a fresh table.
    EXPECT_EQ(s.Faces[1].zDepth, -1000);  // sorted slot 1 held a near face
}

// For every built face, (p2 - p1) x (p3 - p1) points into the cube with length 4L^2.
TEST(Initialize, EveryNormalPointsTowardTheOrigin) {
    Scene s = cube(1000);
    const float n[13][3] = {{0, 0, 0},    {0, 0, 4e6},  {0, 0, 4e6},  {4e6, 0, 0},  {4e6, 0, 0},
                            {0, 0, -4e6}, {0, 0, -4e6}, {-4e6, 0, 0}, {-4e6, 0, 0}, {0, -4e6, 0},
                            {0, -4e6, 0}, {0, 4e6, 0},  {0, 4e6, 0}};
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        // The result goes to Points(0) and the next call overwrites it, so it is checked before
        // moving on. For slot 1, corners 1, 4, 3 give (2000, 0, 0) x (2000, 2000, 0) = (0, 0,
        // 4e6).
        ComputeCrossProduct(s, i);
        EXPECT_EQ(s.Points[0].x, n[i][0]);
        EXPECT_EQ(s.Points[0].y, n[i][1]);
        EXPECT_EQ(s.Points[0].z, n[i][2]);
    }
}

TEST(Initialize, ZeroHalfEdgePutsEveryCornerAtTheOriginWithZeroNormals) {
    // Negating a half edge of 0 can give a negative zero. EXPECT_EQ uses ==, which takes it as
    // equal to 0, so the sign of these zeros is not tested.
    Scene s = cube(0);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(s.Points[k].x, 0);
        EXPECT_EQ(s.Points[k].y, 0);
        EXPECT_EQ(s.Points[k].z, 0);
    }
    BackFaceCulling(s);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(s.Faces[i].dot, 0);
}

// A 4673-twip area: L = 934.6 rounded to single, Center 2336.5, POV 9346.
TEST(FitToDrawingArea, RebuildsTheCubeForTheWidthAndPlacesTheEye) {
    Scene s = cube();
    // The turn and the negative step are there to be undone: the fit has to bring back an
    // unrotated cube and the positive default step, whatever state it finds.
    RotateCoordinatesX(s, 0.5f);
    s.DeltaTheta = -1;
    FitToDrawingArea(s, 4673);
    // In this case the half edge is a fifth of the width (4673 / 5), Center is half of it and POV
    // is twice the width.
    const float L = 0x1.d34cccp+9f;
    EXPECT_EQ(s.Points[1].x, -L);
    EXPECT_EQ(s.Points[1].y, -L);
    EXPECT_EQ(s.Points[7].z, L);
    EXPECT_EQ(s.Center, 2336.5f);
    EXPECT_EQ(s.POV, 9346.0f);
    EXPECT_EQ(s.DeltaTheta, 0.02f);
}

enum class Axis { X, Y, Z };

// One turn of the fresh 1000 cube: the axis, the corner to look at, and where that corner must be
// afterwards.
struct RotationCase {
    Axis axis;
    int slot;
    float x, y, z;
};

class Rotation : public ::testing::TestWithParam<RotationCase> {};

// Angle = the single 0.02; c, s its cosine and sine in double; 1000*(c+s) and
// 1000*(c-s) rounded to float32. Evaluating in float instead gives
// 0x1.fde63cp+9 for the first, so these also catch missing widening.
constexpr float kCPlusS = 0x1.fde63ap+9f;   // 1019.79865
constexpr float kCMinusS = 0x1.e9e692p+9f;  // 979.80133

TEST_P(Rotation, TurnsACornerByTheSingleStep) {
    // Corner 4 starts at (1000, -1000, -1000). About Z, x becomes 1000c + 1000s = 1019.79865 and y
    // becomes 1000s - 1000c = -979.80133, while z stays as it was.
    const RotationCase& c = GetParam();
    Scene s = cube(1000);
    const float angle = 0.02f;
    switch (c.axis) {
        case Axis::X:
            RotateCoordinatesX(s, angle);
            break;
        case Axis::Y:
            RotateCoordinatesY(s, angle);
            break;
        case Axis::Z:
            RotateCoordinatesZ(s, angle);
            break;
    }
    EXPECT_EQ(s.Points[c.slot].x, c.x);
    EXPECT_EQ(s.Points[c.slot].y, c.y);
    EXPECT_EQ(s.Points[c.slot].z, c.z);
}

// GoogleTest registers these cases as the suite Corners/Rotation, apart from the plain TEST of the
// suite Rotation below; a test filter has to name the one that is meant.
INSTANTIATE_TEST_SUITE_P(Corners, Rotation,
                         ::testing::Values(RotationCase{Axis::Z, 4, kCPlusS, -kCMinusS, -1000},
                                           RotationCase{Axis::X, 1, -1000, -kCMinusS, -kCPlusS},
                                           RotationCase{Axis::Y, 1, -kCPlusS, -1000, -kCMinusS},
                                           // +y turns toward +z: the bottom recedes
                                           RotationCase{Axis::X, 2, -1000, kCPlusS, -kCMinusS},
                                           // +x turns toward +y: clockwise on screen
                                           RotationCase{Axis::Z, 3, kCMinusS, kCPlusS, -1000}));

TEST(Rotation, ZeroAngleAndEveryAxisLeaveTheRestAlone) {
    Scene s = cube(1000);
    for (Point3D& p : s.Points) p.xp = p.yp = 3;
    // Distinct nonzero coordinates in slot 0, since a turn would leave a point at the origin where
    // it is and so go unnoticed.
    s.Points[0] = {1, 2, 3, 3, 3};
    const Scene before = s;
    // With an angle of 0 the cosine is exactly 1 and the sine exactly 0, so the coordinates must
    // come back unchanged, without rounding.
    RotateCoordinatesX(s, 0.0f);
    RotateCoordinatesY(s, 0.0f);
    RotateCoordinatesZ(s, 0.0f);
    for (int k = 0; k <= 8; ++k) {
        EXPECT_EQ(s.Points[k].x, before.Points[k].x);
        EXPECT_EQ(s.Points[k].y, before.Points[k].y);
        EXPECT_EQ(s.Points[k].z, before.Points[k].z);
    }
    RotateCoordinatesX(s, 0.3f);
    RotateCoordinatesY(s, 0.3f);
    RotateCoordinatesZ(s, 0.3f);
    EXPECT_EQ(s.Points[0].x, 1);
    EXPECT_EQ(s.Points[0].y, 2);
    EXPECT_EQ(s.Points[0].z, 3);
    for (int k = 0; k <= 8; ++k) {
        EXPECT_EQ(s.Points[k].xp, 3);
        EXPECT_EQ(s.Points[k].yp, 3);
    }
    for (int i = 0; i <= 12; ++i) EXPECT_EQ(triangleOf(s.Faces[i]), kBuilt[i]);
}

TEST(Projection, MapsCornersThroughTheEye) {
    const struct {
        float center;
        float near;  // Points(1) = (-1000, -1000, -1000): -1000 * 5000 / 4000 + Center
        float far;   // Points(7) = (1000, 1000, 1000): 1000 * 5000 / 6000 + Center
    } cases[] = {
        {0, -1250, 0x1.a0aaaap+9f},  // 833.33331
        // 1833.3333... rounded once. Rounding the quotient to single before
        // adding Center would give 0x1.ca5554p+10 (1833.33325).
        {1000, -250, 0x1.ca5556p+10f},
    };
    // Center is added after the division and to both axes, so corners with equal x and y must also
    // project to equal xp and yp.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.center);
        Scene s = cube(1000);
        s.Center = c.center;
        CalculatePointProjections(s);
        EXPECT_EQ(s.Points[1].xp, c.near);
        EXPECT_EQ(s.Points[1].yp, c.near);
        EXPECT_EQ(s.Points[7].xp, c.far);
        EXPECT_EQ(s.Points[7].yp, c.far);
        EXPECT_EQ(s.Points[0].xp, 0);  // slot 0 is never projected
        EXPECT_EQ(s.Points[0].yp, 0);
    }
}

TEST(Projection, CornerInThePicturePlaneKeepsItsPlacePlusCenter) {
    Scene s = cube(1000);
    // At z = 0 the distance cancels out: 1000 * POV / POV + 2500 = 3500. The list tries a usual, a
    // negative and a huge distance; 1000 * 1e30 still fits in a float.
    s.Points[3].z = 0;
    s.Center = 2500;
    for (float pov : {5000.0f, -70.0f, 1e30f}) {
        s.POV = pov;
        CalculatePointProjections(s);
        EXPECT_EQ(s.Points[3].xp, 3500) << pov;
        EXPECT_EQ(s.Points[3].yp, 3500) << pov;
    }
}

TEST(Projection, ZeroDistanceAndTheEyePlaneGiveIeeeResults) {
    Scene s = cube(1000);
    s.Center = 100;
    s.POV = 0;
    CalculatePointProjections(s);
    EXPECT_EQ(s.Points[1].xp, 100);  // 0 / -1000 + Center
    EXPECT_EQ(s.Points[7].yp, 100);

    // The divisor -1000 + 1000 is a positive zero, so the sign of the infinity follows the
    // corner's x: -1000 for corner 1, 1000 for corner 3.
    s.POV = 1000;  // corners 1-4 have z = -1000: in the eye's plane
    CalculatePointProjections(s);
    EXPECT_EQ(s.Points[1].xp, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(s.Points[3].xp, std::numeric_limits<float>::infinity());

    s.POV = 0;
    s.Points[2].z = 0;  // 0 / 0
    CalculatePointProjections(s);
    // A NaN is unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(s.Points[2].xp));
}

TEST(BackFace, FreshCubeSeesOnlyTheNearSide) {
    Scene s = cube(1000);
    const Scene before = s;
    BackFaceCulling(s);
    // The dot is the normal's z times POV: 4e6 * 5000 = 2e10 for the near side, the negative of
    // that for the far side, and 0 for the four sides seen edge-on, whose normals have no z.
    const float dots[13] = {0, 2e10, 2e10, 0, 0, -2e10, -2e10, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i <= 12; ++i) EXPECT_EQ(s.Faces[i].dot, dots[i]) << "slot " << i;
    // Points(0) keeps the normal of slot 12.
    EXPECT_EQ(s.Points[0].x, 0);
    EXPECT_EQ(s.Points[0].y, 4e6f);
    EXPECT_EQ(s.Points[0].z, 0);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(s.Points[k].x, before.Points[k].x);
        EXPECT_EQ(s.Points[k].z, before.Points[k].z);
        EXPECT_EQ(s.Points[k].xp, 0);
    }
    // Culling only fills in the dots: it neither moves triangles nor computes depths, which are
    // still 0 because no sort has run.
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(triangleOf(s.Faces[i]), kBuilt[i]);
        EXPECT_EQ(s.Faces[i].zDepth, 0);
    }
}

TEST(BackFace, SignFollowsTheViewingDistanceAndOverflowsToInfinity) {
    Scene s = cube(1000);
    // Only the sign of POV changes, so near and far sides swap: 4e6 * -5000 = -2e10 for slot 1.
    s.POV = -5000;
    BackFaceCulling(s);
    EXPECT_EQ(s.Faces[1].dot, -2e10f);
    EXPECT_EQ(s.Faces[5].dot, 2e10f);
    s.POV = 0;
    BackFaceCulling(s);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(s.Faces[i].dot, 0);
    s.POV = 1e38f;  // 4e6 * 1e38 is beyond the float range
    BackFaceCulling(s);
    EXPECT_EQ(s.Faces[1].dot, std::numeric_limits<float>::infinity());
    EXPECT_EQ(s.Faces[5].dot, -std::numeric_limits<float>::infinity());
}

TEST(DepthSort, FreshCubeOrder) {
    Scene s = cube(1000);
    s.Faces[4].dot = 44;  // a marker that must travel with its triangle
    SortByZDepth(s);
    // The order among equal depths is part of the expectation. Built slots 4, 7, 9 and 12 share
    // the depth 333.33 but come out as 9, 7, 4, 12, so a stable sort in place of the present one
    // would fail here.
    const int builtSlot[13] = {0, 1, 2, 3, 8, 10, 11, 9, 7, 4, 12, 5, 6};
    const float third = 0x1.4d5556p+8f;  // 1000 / 3 rounded to single
    // Nearest first. A depth is the mean z of the three corners: built slot 3 uses corners 5, 1,
    // 2, so (1000 - 1000 - 1000) / 3 = -333.33.
    const float depth[13] = {0,     -1000, -1000, -third, -third, -third, -third,
                             third, third, third, third,  1000,   1000};
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(triangleOf(s.Faces[i]), kBuilt[builtSlot[i]]);
        EXPECT_EQ(s.Faces[i].zDepth, depth[i]);
    }
    EXPECT_EQ(s.Faces[9].dot, 44);  // built slot 4 now sits in slot 9
    // Slot 0 stays out of the sort. Its depth 0 lies between the near and far depths, so a sort
    // that included it would have moved it to the middle.
    EXPECT_EQ(triangleOf(s.Faces[0]), (Triangle{0, 0, 0}));
    EXPECT_EQ(s.Faces[0].zDepth, 0);
}

TEST(DepthSort, SortedTableIsLeftAsItIs) {
    Scene s = cube(1000);
    SortByZDepth(s);
    const Scene once = s;
    // The ties matter here as well: a second pass must not shuffle triangles of equal depth among
    // themselves.
    SortByZDepth(s);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(triangleOf(s.Faces[i]), triangleOf(once.Faces[i])) << i;
    }
}

TEST(DepthSort, NotANumberDepthTerminatesAndKeepsEveryTriangle) {
    Scene s = cube(1000);
    // Corner 5 belongs to built slots 3, 4, 5, 11 and 12, so five depths become NaN. Ordered
    // comparisons with NaN are false, so no particular order is expected, only that the sort ends.
    s.Points[5].z = std::numeric_limits<float>::quiet_NaN();
    SortByZDepth(s);
    int seen[13] = {};
    for (int i = 1; i <= 12; ++i) {
        // The twelve built triangles all differ, so a count of exactly 1 for each shows that none
        // was lost or duplicated by the swaps.
        for (int b = 1; b <= 12; ++b) {
            if (triangleOf(s.Faces[i]) == kBuilt[b])
                ++seen[b];
        }
    }
    for (int b = 1; b <= 12; ++b) EXPECT_EQ(seen[b], 1) << b;
}

}  // namespace
}  // namespace zentrel
