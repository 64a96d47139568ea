// The frame pipeline: the stages run in their fixed order, each under its
// mark, and a skipped stage leaves its last results in place. Expected values
// were worked out in python with float32 rounding after every stored value.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Frame.h"
#include "FrameDoubles.h"

namespace zentrel {
namespace {

using test::RecordingSurface;
using test::TestMarks;

Scene cube() {
    Scene s;
    Initialize(s, 1000);  // POV 5000, DeltaTheta 0.02
    return s;
}

TEST(PipeLine, SortsBeforeTheBackFacePassSoTheLastNormalIsTheNewSlot12) {
    Scene s = cube();
    TestMarks marks{Mark::Painter, Mark::BackFace};
    RecordingSurface r;
    Frame frame(s, marks, r);
    frame.PipeLine();

    // The unturned cube sorted by depth: built triangles 1, 2, 3, 8, 10, 11,
    // 9, 7, 4, 12, 5, 6. The near side (1, 2) faces the viewer, the far side
    // (5, 6) faces away, the rest are edge-on.
    const std::array<std::int32_t, 3> order[13] = {
        {0, 0, 0}, {1, 4, 3}, {1, 3, 2}, {5, 1, 2}, {4, 7, 3}, {3, 6, 2}, {4, 1, 5},
        {3, 7, 6}, {4, 8, 7}, {5, 2, 6}, {4, 5, 8}, {8, 5, 6}, {8, 6, 7}};
    const float dots[13] = {0, 2e10f, 2e10f, 0, 0, 0, 0, 0, 0, 0, 0, -2e10f, -2e10f};
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(testing::Message() << "slot " << i);
        const Face& f = s.Faces[i];
        EXPECT_EQ((std::array<std::int32_t, 3>{f.p1, f.p2, f.p3}), order[i]);
        EXPECT_EQ(f.dot, dots[i]);
    }
    // Slot 12 now holds the far triangle 8, 6, 7, whose inward normal is
    // (0, 0, -4L^2). Had the back-face pass run first, slot 12 would still be
    // triangle 4, 5, 8 with normal (0, 4L^2, 0).
    EXPECT_EQ(s.Points[0].x, 0);
    EXPECT_EQ(s.Points[0].y, 0);
    EXPECT_EQ(s.Points[0].z, -4e6f);
    EXPECT_EQ(frame.faceList(), "1 2 ");
}

TEST(PipeLine, TurnsAboutXThenYThenZByDeltaTheta) {
    struct Case {
        const char* name;
        std::vector<Mark> on;
        float x, y, z;  // corner 1 afterwards
    };
    const Case cases[] = {
        {"X only", {Mark::RotateX}, -1000, -0x1.e9e692p+9f, -0x1.fde63ap+9f},
        {"X, Y and Z",
         {Mark::RotateX, Mark::RotateY, Mark::RotateZ},
         -0x1.f432acp+9f,
         -0x1.f40104p+9f,
         -0x1.f3cc4ap+9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s = cube();
        TestMarks marks;
        for (Mark m : c.on) {
            marks.set(m, true);
        }
        RecordingSurface r;
        Frame frame(s, marks, r);
        frame.PipeLine();
        EXPECT_EQ(s.Points[1].x, c.x);
        EXPECT_EQ(s.Points[1].y, c.y);
        EXPECT_EQ(s.Points[1].z, c.z);
    }
}

TEST(PipeLine, ProjectsTheTurnedCorners) {
    Scene s = cube();
    TestMarks marks{Mark::RotateX, Mark::Projection};
    RecordingSurface r;
    Frame frame(s, marks, r);
    frame.PipeLine();
    // Corner 1 turned to (-1000, -979.80133, -1019.79865), then projected.
    EXPECT_EQ(s.Points[1].xp, -0x1.3a0df2p+10f);
    EXPECT_EQ(s.Points[1].yp, -0x1.33b602p+10f);
}

// Every stage result starts as a marker value; a stage that is not marked
// must leave its markers, one that is marked must replace them. DrawCube runs
// in every case.
TEST(PipeLine, SkippedStagesKeepTheirLastResults) {
    struct Case {
        const char* name;
        std::vector<Mark> on;
        bool corners, order, depth, dot, projection;
    };
    const Case cases[] = {
        {"nothing marked", {}, false, false, false, false, false},
        {"X", {Mark::RotateX}, true, false, false, false, false},
        {"Y", {Mark::RotateY}, true, false, false, false, false},
        {"Z", {Mark::RotateZ}, true, false, false, false, false},
        {"depth sort", {Mark::Painter}, false, true, true, false, false},
        {"back-face pass", {Mark::BackFace}, false, false, false, true, false},
        {"projection", {Mark::Projection}, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s = cube();
        // Turned off the axes so that the depth sort reorders the slots.
        RotateCoordinatesX(s, 0.3f);
        RotateCoordinatesY(s, 0.5f);
        for (Point3D& p : s.Points) {
            p.xp = 55;
            p.yp = 55;
        }
        for (Face& f : s.Faces) {
            f.zDepth = 99;
            f.dot = 7;
        }
        const Scene before = s;
        TestMarks marks;
        for (Mark m : c.on) {
            marks.set(m, true);
        }
        RecordingSurface r;
        Frame frame(s, marks, r);
        frame.PipeLine();

        bool corners = false, order = false, depth = false, dot = false, projection = false;
        for (int k = 1; k <= 8; ++k) {
            const Point3D &a = s.Points[k], &b = before.Points[k];
            corners |= a.x != b.x || a.y != b.y || a.z != b.z;
            projection |= a.xp != 55 || a.yp != 55;
        }
        for (int i = 1; i <= 12; ++i) {
            const Face &a = s.Faces[i], &b = before.Faces[i];
            order |= a.p1 != b.p1 || a.p2 != b.p2 || a.p3 != b.p3;
            depth |= a.zDepth != 99;
            dot |= a.dot != 7;
        }
        EXPECT_EQ(corners, c.corners);
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(depth, c.depth);
        EXPECT_EQ(dot, c.dot);
        EXPECT_EQ(projection, c.projection);
        ASSERT_FALSE(r.calls.empty());
        EXPECT_EQ(r.calls[0].kind, RecordingSurface::Kind::Cls);
    }
}

}  // namespace
}  // namespace zentrel
