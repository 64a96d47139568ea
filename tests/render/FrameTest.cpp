// The frame drawing: edges, culling, the face list, the fan and the flood-fill
// seed, checked call by call on a recording surface and pixel by pixel on a
// small image surface. Expected numbers were worked out by hand or in python
// with float32 rounding after every stored value (hex-float literals keep them
// exact).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Frame.h"
#include "Support.h"

namespace zentrel {
namespace {

using test::pictureOf;
using test::pixelChar;
using test::RecordingSurface;
using test::rowOf;
using test::TestMarks;
using Kind = RecordingSurface::Kind;
using Picture = std::vector<std::string>;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct P {
    float x, y, z = 0;
};

Point3D corner(const P& p) {
    Point3D c;
    c.x = p.x;
    c.y = p.y;
    c.z = p.z;
    return c;
}

// Up to two triangles in slots 1 and 2, on corners 1-3 and 4-6, both with a
// positive dot; every other slot has dot 0, so with culling on only these draw.
Scene triangles(const std::vector<std::array<P, 3>>& faces, float Center = 0, float POV = 5000) {
    Scene s;
    s.Center = Center;
    s.POV = POV;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const std::int32_t first = static_cast<std::int32_t>(3 * i + 1);
        Face& f = s.Faces[i + 1];
        f = {first, first + 1, first + 2, 0, 1};
        for (int k = 0; k < 3; ++k) {
            s.Points[first + k] = corner(faces[i][k]);
        }
    }
    return s;
}

Scene cube(float L, float Center) {
    Scene s;
    Initialize(s, L);
    s.Center = Center;
    return s;
}

void expectLine(const RecordingSurface::Call& c, float x1, float y1, float x2, float y2,
                std::int32_t color) {
    EXPECT_EQ(c.kind, Kind::Line);
    EXPECT_EQ(c.x1, x1);
    EXPECT_EQ(c.y1, y1);
    EXPECT_EQ(c.x2, x2);
    EXPECT_EQ(c.y2, y2);
    EXPECT_EQ(c.color, color);
}

std::vector<Kind> kindsOf(const RecordingSurface& r) {
    std::vector<Kind> kinds;
    for (const auto& c : r.calls) {
        kinds.push_back(c.kind);
    }
    return kinds;
}

// The built face table, slots 1 to 12.
constexpr std::int32_t kBuilt[13][3] = {{0, 0, 0}, {1, 4, 3}, {1, 3, 2}, {5, 1, 2}, {5, 2, 6},
                                        {8, 5, 6}, {8, 6, 7}, {4, 8, 7}, {4, 7, 3}, {3, 7, 6},
                                        {3, 6, 2}, {4, 1, 5}, {4, 5, 8}};

TEST(DrawCubeEdges, ProjectedEdgesRunP1P2P3P1ForEverySlotInOrder) {
    // L = 1000, POV = 5000, Center = 0: the near square projects to +-1250, the
    // far one to +-1000 * 5000 / 6000 in single precision.
    constexpr float F = 0x1.a0aaaap+9f;
    const float at[9][2] = {{0, 0},   {-1250, -1250}, {-1250, 1250}, {1250, 1250}, {1250, -1250},
                            {-F, -F}, {-F, F},        {F, F},        {F, -F}};
    Scene s = cube(1000, 0);
    for (Point3D& p : s.Points) {
        p.xp = 123;  // stale positions must not be used for edges
        p.yp = 123;
    }
    TestMarks marks{Mark::Projection};
    RecordingSurface r;
    Frame frame(s, marks, r);
    frame.DrawCube();

    ASSERT_EQ(r.calls.size(), 1u + 36u);
    EXPECT_EQ(r.calls[0].kind, Kind::Cls);
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(testing::Message() << "slot " << i);
        for (int e = 0; e < 3; ++e) {
            const int from = kBuilt[i][e];
            const int to = kBuilt[i][(e + 1) % 3];
            expectLine(r.calls[1 + 3 * (i - 1) + e], at[from][0], at[from][1], at[to][0], at[to][1],
                       0xFF0000);
        }
    }
    EXPECT_EQ(frame.faceList(), "1 2 3 4 5 6 7 8 9 10 11 12 ");
}

TEST(DrawCubeEdges, FlatEdgesAddCenterToXAndY) {
    Scene s = cube(1000, 2000);
    TestMarks marks;
    RecordingSurface r;
    Frame frame(s, marks, r);
    frame.DrawCube();
    const auto lines = r.lines();
    ASSERT_EQ(lines.size(), 36u);
    // Slot 1 is corners 1, 4, 3: (-1000, -1000), (1000, -1000), (1000, 1000).
    expectLine(lines[0], 1000, 1000, 3000, 1000, 0xFF0000);
    expectLine(lines[1], 3000, 1000, 3000, 3000, 0xFF0000);
    expectLine(lines[2], 3000, 3000, 1000, 1000, 0xFF0000);
}

TEST(DrawCubeCulling, DrawsOnlySlotsWhoseDotIsGreaterThanZero) {
    const float dots[13] = {0, 1, 0, -1, kNaN, 0x1p-149f, -0.0f, kInf, 0, 0, -kInf, 0, 5};
    struct Case {
        bool culling;
        const char* list;
    };
    const Case cases[] = {
        {true, "1 5 7 12 "},
        {false, "1 2 3 4 5 6 7 8 9 10 11 12 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.culling ? "culling on" : "culling off");
        Scene s = cube(1000, 2000);
        for (int i = 1; i <= 12; ++i) {
            s.Faces[i].dot = dots[i];
        }
        TestMarks marks;
        marks.set(Mark::BackFace, c.culling);
        RecordingSurface r;
        Frame frame(s, marks, r);
        frame.DrawCube();
        EXPECT_EQ(frame.faceList(), c.list);
        const std::size_t drawn = c.culling ? 4 : 12;
        EXPECT_EQ(r.lines().size(), 3 * drawn);
    }
}

TEST(DrawCubeCulling, EveryDotZeroLeavesTheClearedPictureOnly) {
    ImageSurface surface(20, 20, 15, 15);
    surface.Line(0, 0, 285, 285, kEdgeColor);
    surface.FloodFill(19, 0, kEdgeColor);
    Scene s = cube(60, 150);  // the cube covers pixels 6 to 14; every dot is 0
    TestMarks marks{Mark::BackFace, Mark::Shade};
    Frame frame(s, marks, surface);
    frame.DrawCube();
    EXPECT_EQ(pictureOf(surface), Picture(20, std::string(20, '.')));
    EXPECT_EQ(frame.faceList(), "");
}

// Culling is decided by one reading of the mark for the whole frame.
TEST(DrawCubeCulling, TheMarkIsReadOncePerFrame) {
    struct FlippingMarks : Marks {
        mutable bool backFace = true;
        bool checked(Mark m) const override {
            if (m != Mark::BackFace) {
                return false;
            }
            const bool answer = backFace;
            backFace = !backFace;
            return answer;
        }
    };
    Scene s = cube(1000, 2000);  // every dot 0: culled whenever culling is on
    FlippingMarks marks;
    RecordingSurface r;
    Frame frame(s, marks, r);
    frame.DrawCube();
    EXPECT_EQ(frame.faceList(), "");
    EXPECT_TRUE(r.lines().empty());
}

TEST(DrawCubeFaceList, ListsTheDrawnSlotsEachFollowedByOneSpace) {
    struct Case {
        std::vector<int> visible;
        const char* list;
    };
    const Case cases[] = {
        {{1, 2, 3}, "1 2 3 "},
        {{10, 12}, "10 12 "},
        {{7}, "7 "},
        {{}, ""},
    };
    Scene s = cube(1000, 2000);
    TestMarks marks{Mark::BackFace};
    RecordingSurface r;
    Frame frame(s, marks, r);
    // One frame object for all cases: each frame replaces the list.
    for (const Case& c : cases) {
        for (Face& f : s.Faces) {
            f.dot = 0;
        }
        for (int i : c.visible) {
            s.Faces[i].dot = 1;
        }
        frame.DrawCube();
        EXPECT_EQ(frame.faceList(), c.list);
    }
}

TEST(DrawCubeMarks, AreReadAfreshAtEveryFrame) {
    Scene s = cube(1000, 0);
    TestMarks marks;
    RecordingSurface r;
    Frame frame(s, marks, r);
    frame.DrawCube();
    expectLine(r.lines()[0], -1000, -1000, 1000, -1000, 0xFF0000);
    marks.set(Mark::Projection, true);
    r.calls.clear();
    frame.DrawCube();
    expectLine(r.lines()[0], -1250, -1250, 1250, -1250, 0xFF0000);
}

TEST(DrawCubeFills, ShadeAndApiChooseTheFillAndItsPlaceAroundTheEdges) {
    using K = Kind;
    const std::vector<std::array<P, 3>> two{{{{0, 0}, {30, 0}, {0, 30}}},
                                            {{{60, 0}, {90, 0}, {60, 30}}}};
    struct Case {
        const char* name;
        std::vector<Mark> on;
        int fanLines;  // per face, before its edges
        bool flood;    // per face, after its edges
    };
    const Case cases[] = {
        {"no shade", {}, 0, false},
        {"no shade, fan chosen", {Mark::API}, 0, false},
        {"flood", {Mark::Shade}, 0, true},
        {"fan", {Mark::Shade, Mark::API}, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s = triangles(two);
        TestMarks marks{Mark::BackFace};
        for (Mark m : c.on) {
            marks.set(m, true);
        }
        RecordingSurface r;
        Frame frame(s, marks, r);
        frame.DrawCube();
        std::vector<K> expected{K::Cls};
        for (int face = 0; face < 2; ++face) {
            expected.insert(expected.end(), c.fanLines, K::Line);
            expected.insert(expected.end(), 3, K::Line);
            if (c.flood) {
                expected.push_back(K::FloodFill);
            }
        }
        EXPECT_EQ(kindsOf(r), expected);
        const auto lines = r.lines();
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const bool fan = static_cast<int>(k % (c.fanLines + 3)) < c.fanLines;
            EXPECT_EQ(lines[k].color, fan ? 255 : 0xFF0000) << "line " << k;
        }
        EXPECT_EQ(frame.faceList(), "1 2 ");
    }
}

struct FanCase {
    const char* name;
    bool projection;
    float Center;
    Point3D a, b, c;  // x, y, z, xp, yp
    float apex[2];
    float ends[3][2];  // after 1, 100 and 200 steps
};

TEST(FillTriangle, FansTwoHundredLinesFromP1WithAnAccumulatedStep) {
    const FanCase cases[] = {
        {"flat, exact step",
         false,
         0,
         {10, 20, 0, 0, 0},
         {0, 0, 0, 0, 0},
         {0, 200, 0, 0, 0},
         {10, 20},
         {{0, 1}, {0, 100}, {0, 200}}},
        {"flat, Center added",
         false,
         100,
         {10, 20, 0, 0, 0},
         {0, 0, 0, 0, 0},
         {0, 200, 0, 0, 0},
         {110, 120},
         {{100, 101}, {100, 200}, {100, 300}}},
        {"projected positions as stored",
         true,
         100,
         {1000, 1000, 1000, 5, 6},
         {-1000, 0, 0, 50, 60},
         {0, -1000, 500, 450, -140},
         {5, 6},
         {{52, 59}, {250, -40}, {450, -140}}},
        {"p2 and p3 coincide",
         false,
         0,
         {1, 2, 0, 0, 0},
         {7, 8, 0, 0, 0},
         {7, 8, 0, 0, 0},
         {1, 2},
         {{7, 8}, {7, 8}, {7, 8}}},
        // 1/200 and 3/200 are not exact in single; added up 200 times they do
        // not come back to (1, 3).
        {"single-precision accumulation",
         false,
         0,
         {10, 20, 0, 0, 0},
         {0, 0, 0, 0, 0},
         {1, 3, 0, 0, 0},
         {10, 20},
         {{0x1.47ae14p-8f, 0x1.eb851ep-7f},
          {0x1.ffffeap-2f, 0x1.7fffecp+0f},
          {0x1.ffffe6p-1f, 0x1.80002cp+1f}}},
    };
    for (const FanCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.Center = c.Center;
        s.POV = 5000;
        s.Points[1] = c.a;
        s.Points[2] = c.b;
        s.Points[3] = c.c;
        TestMarks marks;
        marks.set(Mark::Projection, c.projection);
        RecordingSurface r;
        Frame frame(s, marks, r);
        frame.FillTriangle(1, 2, 3);
        ASSERT_EQ(r.calls.size(), 200u);
        for (const auto& line : r.calls) {
            ASSERT_EQ(line.kind, Kind::Line);
            ASSERT_EQ(line.x1, c.apex[0]);
            ASSERT_EQ(line.y1, c.apex[1]);
            ASSERT_EQ(line.color, 255);
        }
        const int steps[3] = {1, 100, 200};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(r.calls[steps[k] - 1].x2, c.ends[k][0]) << "after " << steps[k];
            EXPECT_EQ(r.calls[steps[k] - 1].y2, c.ends[k][1]) << "after " << steps[k];
        }
    }
}

// Apex (200, 0) over a 400-pixel side: the 200 lines meet that side 2 pixels
// apart, so next to it every other pixel is missed, while near the apex they
// overlap. The side itself is blue because the edges are drawn after the fan.
TEST(FillTriangle, LeavesGapsNearALongSideAndIsCoveredByTheEdges) {
    ImageSurface surface(401, 101, 1, 1);
    Scene s = triangles({{{{200, 0}, {0, 100}, {400, 100}}}});
    TestMarks marks{Mark::BackFace, Mark::Shade, Mark::API};
    Frame frame(s, marks, surface);
    frame.DrawCube();

    EXPECT_EQ(rowOf(surface, 100), std::string(401, 'B'));
    int gaps = 0;
    for (int x = 10; x <= 390; ++x) {
        gaps += pixelChar(surface, x, 99) == '.';
    }
    EXPECT_GT(gaps, 0) << "no gaps next to the long side";
    // At y = 5 the edges cross x = 190 and 210.
    EXPECT_EQ(rowOf(surface, 5).substr(192, 17), std::string(17, 'R'));
}

struct SeedCase {
    const char* name;
    bool projection;
    float Center, POV, twipsX, twipsY;
    P a, b, c;
    std::optional<std::array<std::int32_t, 2>> seed;
};

TEST(FillTriangleAPI, SeedsTheFillAtTheCentroidPixel) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const SeedCase cases[] = {
        // 4.5 * 0.33333 is just under 1.5; with 1/3 it would round to 2.
        {"centroid weight 0.33333", false, 0, 5000, 1, 1, {0, 0}, {0, 0}, {4.5f, 0}, {{1, 0}}},
        {"halves to even", false, 37.5f, 5000, 15, 5, {0, 0}, {0, 0}, {0, 0}, {{2, 8}}},
        {"negative halves to even", false, -22.5f, 5000, 15, 5, {0, 0}, {0, 0}, {0, 0}, {{-2, -4}}},
        // 10.5 / 0.6 is 17.4999993 in double but exactly 17.5 in single.
        {"quotient rounded to single first",
         false,
         10.5f,
         5000,
         0.6f,
         1,
         {0, 0},
         {0, 0},
         {0, 0},
         {{18, 10}}},
        // Centroid (999.99, 999.99, 1999.98) projected with POV 1000: 333.33;
        // the projected corners would average 250.
        {"projected centroid",
         true,
         0,
         1000,
         1,
         1,
         {0, 0, 0},
         {3000, 0, 3000},
         {0, 3000, 3000},
         {{333, 333}}},
        {"flat centroid ignores z",
         false,
         0,
         1000,
         1,
         1,
         {0, 0, 0},
         {3000, 0, 3000},
         {0, 3000, 3000},
         {{1000, 1000}}},
        {"largest float below 2^31",
         false,
         2147483520.0f,
         5000,
         1,
         1,
         {0, 0},
         {0, 0},
         {0, 0},
         {{2147483520, 2147483520}}},
        {"-2^31 fits", false, -2147483648.0f, 5000, 1, 1, {0, 0}, {0, 0}, {0, 0}, {{kMin, kMin}}},
        {"2^31 does not fit", false, 2147483648.0f, 5000, 1, 1, {0, 0}, {0, 0}, {0, 0}, {}},
        {"far beyond 32 bits", false, 0, 5000, 1, 1, {3e20f, 0}, {0, 0}, {0, 0}, {}},
        // cz = -999.99 (single) and POV its negation: the divisor is zero.
        {"centroid in the eye's plane",
         true,
         0,
         0x1.f3feb8p+9f,
         1,
         1,
         {3, 0, -1000},
         {0, 0, -1000},
         {0, 0, -1000},
         {}},
        {"NaN corner", false, 0, 5000, 1, 1, {kNaN, 0}, {0, 0}, {0, 0}, {}},
        {"zero twips per pixel", false, 15, 5000, 0, 1, {0, 0}, {0, 0}, {0, 0}, {}},
        {"negative twips per pixel", false, 15, 5000, 1, -15, {0, 0}, {0, 0}, {0, 0}, {}},
    };
    for (const SeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s = triangles({{c.a, c.b, c.c}}, c.Center, c.POV);
        TestMarks marks{Mark::BackFace, Mark::Shade};
        marks.set(Mark::Projection, c.projection);
        RecordingSurface r(c.twipsX, c.twipsY);
        Frame frame(s, marks, r);
        frame.DrawCube();
        const auto fills = r.fills();
        if (c.seed) {
            ASSERT_EQ(fills.size(), 1u);
            EXPECT_EQ(fills[0].x, (*c.seed)[0]);
            EXPECT_EQ(fills[0].y, (*c.seed)[1]);
            EXPECT_EQ(fills[0].color, 0xFF0000);
        } else {
            EXPECT_TRUE(fills.empty());
        }
        EXPECT_EQ(r.lines().size(), 3u);
        EXPECT_EQ(frame.faceList(), "1 ");
    }
}

// Slot 1, a band across the picture, is drawn and filled first; slot 2 is a
// larger triangle whose seed lies above the band. The band's upper edge stops
// slot 2's fill, so the part of slot 2 below the band stays unfilled.
TEST(FillTriangleAPI, IsBoundedByEdgesOfEarlierFaces) {
    ImageSurface surface(20, 20, 1, 1);
    Scene s = triangles({{{{0, 9}, {19, 9}, {0, 13}}}, {{{1, 1}, {18, 1}, {1, 18}}}});
    TestMarks marks{Mark::BackFace, Mark::Shade};
    Frame frame(s, marks, surface);
    frame.DrawCube();

    EXPECT_EQ(rowOf(surface, 8), ".BRRRRRRRRRB........");
    EXPECT_EQ(rowOf(surface, 9), std::string(20, 'B'));
    EXPECT_EQ(pixelChar(surface, 10, 10), 'R');  // inside the band, its own fill
    EXPECT_EQ(rowOf(surface, 15), ".B..B...............");
    EXPECT_EQ(frame.faceList(), "1 2 ");
}

// Slot 1 fills nothing (its seed is on its own edge, or off the picture);
// slot 2 is still drawn and filled.
TEST(FillTriangleAPI, SeedOnAnEdgeOrOutsideFillsNothingAndDrawingGoesOn) {
    struct Case {
        const char* name;
        std::array<P, 3> first;
        std::string row2;
    };
    const Case cases[] = {
        {"edge-on face", {{{2, 2}, {8, 2}, {14, 2}}}, "..BBBBBBBBBBBBB....."},
        {"face off the picture", {{{-50, 2}, {-30, 2}, {-40, 12}}}, std::string(20, '.')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageSurface surface(20, 20, 1, 1);
        Scene s = triangles({c.first, {{{10, 10}, {18, 10}, {10, 18}}}});
        TestMarks marks{Mark::BackFace, Mark::Shade};
        Frame frame(s, marks, surface);
        frame.DrawCube();
        Picture expected(20, std::string(20, '.'));
        expected[2] = c.row2;
        expected[10] = "..........BBBBBBBBB.";
        for (int y = 11; y <= 17; ++y) {
            // Left edge x = 10, hypotenuse x + y = 28, red between.
            expected[y] = std::string(10, '.') + 'B' + std::string(17 - y, 'R') + 'B' +
                          std::string(y - 9, '.');
        }
        expected[18] = "..........B.........";
        EXPECT_EQ(pictureOf(surface), expected);
        EXPECT_EQ(frame.faceList(), "1 2 ");
    }
}

// A face reaching past the picture, or with a corner that has no finite
// position, draws what it can: its edges are clipped or skipped one by one.
TEST(DrawCubePixels, FacePartlyOutsideOrNotFiniteDrawsWhatItCan) {
    const std::string blank(20, '.');
    const std::string column5 = ".....B" + std::string(14, '.');
    const std::string filled = ".....B" + std::string(14, 'R');
    const std::string top = "....." + std::string(15, 'B');
    struct Case {
        const char* name;
        bool projection;
        float POV;
        std::array<P, 3> corners;
        std::vector<std::string> rows;  // rows 0 to 19
    };
    auto rowsOf = [&](const std::string& row5, const std::string& below, int lastBelow) {
        std::vector<std::string> rows(20, blank);
        rows[5] = row5;
        for (int y = 6; y <= lastBelow; ++y) {
            rows[y] = below;
        }
        return rows;
    };
    const Case cases[] = {
        {"two corners off the picture",
         false,
         5000,
         {{{5, 5}, {40, 5}, {5, 40}}},
         rowsOf(top, filled, 19)},
        {"two corners a long way off",
         false,
         5000,
         {{{5, 5}, {1e30f, 5}, {5, 1e30f}}},
         rowsOf(top, column5, 19)},
        {"infinite corner",
         false,
         5000,
         {{{5, 5}, {kInf, 5}, {5, 15}}},
         rowsOf(column5, column5, 15)},
        {"NaN corner", false, 5000, {{{5, 5}, {5, kNaN}, {5, 15}}}, rowsOf(column5, column5, 15)},
        {"corner in the eye's plane",
         true,
         1000,
         {{{5, 5, 0}, {50, 5, -1000}, {5, 15, 0}}},
         rowsOf(column5, column5, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageSurface surface(20, 20, 1, 1);
        Scene s = triangles({c.corners}, 0, c.POV);
        TestMarks marks{Mark::BackFace, Mark::Shade};
        marks.set(Mark::Projection, c.projection);
        Frame frame(s, marks, surface);
        frame.DrawCube();
        EXPECT_EQ(pictureOf(surface), c.rows);
        EXPECT_EQ(frame.faceList(), "1 ");
    }
}

}  // namespace
}  // namespace zentrel
