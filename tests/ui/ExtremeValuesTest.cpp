// Viewing distances and step angles at and beyond the edge of sense, typed
// into the dialogs, then frames drawn through every stage with each fill
// method. Every frame must draw and return, and leave nothing behind: with a
// sane distance and angle typed again, the next frame shows the cube's edges
// and its fill. The sanitizer build runs this too, so undefined behaviour on
// the way fails it.
#include <cmath>
#include <string>

#include "UiTestSupport.h"

namespace zentrel::test {
namespace {

struct Extreme {
    const char* distance;
    const char* angle;
};

// The drawing area of the default window is 4680 twips wide, so the cube's
// half edge is 936: a viewing distance of 936 puts the near corners in the
// eye's plane (z + distance = 0) as long as the angle keeps them there.
const Extreme kCases[] = {
    {"0", "0.02"},    {"-5000", "0.02"},  {"936", "0"},      {"936", "0.02"},
    {"1e38", "0.02"}, {"9360", "0"},      {"9360", "-0.3"},  {"9360", "1e30"},
    {"1e38", "1e30"}, {"-1e38", "-1e30"}, {"1e-40", "3e38"},
};

class ExtremeValues : public WindowTest {};

TEST_F(ExtremeValues, EveryFrameDrawsWithBothFills) {
    openStopped();
    trigger("mnuAll");
    for (const Extreme& c : kCases) {
        for (bool fan : {false, true}) {
            SCOPED_TRACE(std::string("distance ") + c.distance + ", angle " + c.angle +
                         (fan ? ", fan" : ", flood fill"));
            trigger("mnuReset");  // the cube rebuilt, distance 5000, angle 0.02
            action("mnuAPI").setChecked(fan);
            forms().messages.clear();
            forms().answers = {c.distance, c.angle};
            trigger("mnuPoint");
            trigger("mnuAngle");
            ASSERT_TRUE(forms().messages.empty()) << forms().messages.front();
            for (int frame = 0; frame < 25; ++frame) trigger("mnuStep");
            forms().answers = {"5000", "0.02"};
            trigger("mnuPoint");
            trigger("mnuAngle");
            trigger("mnuStep");
            EXPECT_TRUE(hasEdgePixels(picture().image()));
            EXPECT_TRUE(hasFillPixels(picture().image()));
        }
    }
    trigger("mnuStart");
    EXPECT_TRUE(waitUntil([&] { return timer().isTicking(); }));
    trigger("mnuExit");
    EXPECT_TRUE(waitUntil([&] { return !window().isVisible(); }));
}

// The eye exactly in the plane of the near side: those corners project to
// infinities; their edges are skipped while the far side is still drawn.
TEST_F(ExtremeValues, TheEyeInTheNearPlaneStillDrawsTheFarSide) {
    openStopped();
    trigger("mnuNone");
    action("mnuProjection").setChecked(true);
    for (const char* axis : {"mnuRotateX", "mnuRotateY", "mnuRotateZ"}) {
        action(axis).setChecked(false);
    }
    forms().answers = {"936"};
    trigger("mnuPoint");
    trigger("mnuStep");
    EXPECT_EQ(faces().text().toStdString(), "1 2 3 4 5 6 7 8 9 10 11 12 ");
    EXPECT_TRUE(hasEdgePixels(picture().image()));
    EXPECT_TRUE(std::isinf(window().scene().Points[1].xp));
}

}  // namespace
}  // namespace zentrel::test
