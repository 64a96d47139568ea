// The commands' effects on the marks, the timer's state, the scene, the
// captions and the frames the front end is asked to show.
#include <cstdint>
#include <string>

#include "ModelFixture.h"

namespace zentrel::test {
namespace {

// The list ends each number with a space, the last one too, so a comparison needs the trailing
// space. It is what a frame gives when no face is culled.
const char* const kAllFaces = "1 2 3 4 5 6 7 8 9 10 11 12 ";

using Marks = ModelTest;

// Runs on the fixture's fresh model, without setUpStopped, so the values are those the model
// starts with. A mismatch is reported by the menu item's name.
TEST_F(Marks, StartAsTheFirstRunHasThemAndOnlyTheTurnsAreOn) {
    const struct {
        Mark mark;
        bool on;
    } cases[] = {{Mark::AllowMouse, false}, {Mark::RotateX, true},   {Mark::RotateY, true},
                 {Mark::RotateZ, true},     {Mark::Faces, false},    {Mark::Shade, false},
                 {Mark::Painter, false},    {Mark::BackFace, false}, {Mark::Projection, false},
                 {Mark::API, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(model.checked(c.mark), c.on) << optionOf(c.mark).itemName;
    }
}

// Shade starts off and RotateX on, so of the four sets only the first and the last change
// anything. Comparing the whole vector checks the order as well as the number of notices.
TEST_F(Marks, EachChangeIsFollowedOnceAndAnUnchangedSetIsNot) {
    model.setMark(Mark::Shade, true);
    model.setMark(Mark::Shade, true);
    model.setMark(Mark::RotateX, true);  // already on
    model.setMark(Mark::RotateX, false);
    EXPECT_EQ(front.followed, (std::vector<Mark>{Mark::Shade, Mark::RotateX}));
    EXPECT_TRUE(model.checked(Mark::Shade));
    EXPECT_FALSE(model.checked(Mark::RotateX));
}

TEST_F(Marks, AMarkSetBetweenFramesCountsFromTheNextFrame) {
    setUpStopped();
    model.mnuStep_Click();
    EXPECT_TRUE(surface.fills().empty());
    model.setMark(Mark::Shade, true);
    EXPECT_TRUE(surface.fills().empty());
    // Forgets the first frame's calls, so that the twelve fills counted next, one for each face,
    // belong to the second frame alone.
    surface.calls.clear();
    model.mnuStep_Click();
    EXPECT_EQ(surface.fills().size(), 12u);
    model.setMark(Mark::BackFace, true);
    model.mnuStep_Click();
    EXPECT_NE(model.faceList(), kAllFaces);
}

TEST_F(Marks, TheFaceListIsShownWhileItsMarkIsOn) {
    EXPECT_FALSE(model.faceListShown());
    model.setMark(Mark::Faces, true);
    EXPECT_TRUE(model.faceListShown());
    model.setMark(Mark::Faces, false);
    EXPECT_FALSE(model.faceListShown());
}

TEST_F(Marks, AllAndNoneSetTheRenderingMarksAndNothingElse) {
    std::vector<Mark> rendering, untouched;
    // Splitting by the table's own flag means that an option added to kOptions is sorted into the
    // right group here without a change to the test.
    for (const Option& o : kOptions) {
        (o.rendering ? rendering : untouched).push_back(o.mark);
    }
    const struct {
        bool all;    // All, or else None
        bool start;  // every mark before, rendering and untouched alike
        bool mixed;  // flip every second one first
    } cases[] = {{true, false, false}, {true, true, false},   {true, false, true},
                 {false, true, false}, {false, false, false}, {false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.all ? "All" : "None") + (c.start ? " from on" : " from off") +
                     (c.mixed ? ", mixed" : ""));
        // One counter runs on through both loops, so the alternation carries over from the
        // rendering marks to the untouched ones. It advances only in mixed cases, because && stops
        // early otherwise.
        int i = 0;
        for (const Mark m : rendering) {
            model.setMark(m, c.mixed && i++ % 2 ? !c.start : c.start);
        }
        std::vector<bool> before;
        for (const Mark m : untouched) {
            model.setMark(m, c.mixed && i++ % 2 ? !c.start : c.start);
            before.push_back(model.checked(m));
        }
        // Setting up the marks was itself followed; without this the count would include those
        // notices as well as the command's.
        front.followed.clear();
        c.all ? model.mnuAll_Click() : model.mnuNone_Click();
        std::size_t changed = 0;
        for (const Mark m : rendering) {
            EXPECT_EQ(model.checked(m), c.all) << optionOf(m).itemName;
        }
        for (std::size_t k = 0; k < std::size(untouched); ++k) {
            EXPECT_EQ(model.checked(untouched[k]), before[k]) << optionOf(untouched[k]).itemName;
        }
        for (const Mark m : front.followed) {
            EXPECT_NE(std::find(rendering.begin(), rendering.end(), m), rendering.end());
            ++changed;
        }
        // Only the marks that changed are followed: all of them, or every second one.
        const std::size_t flipped = rendering.size() / 2;  // mixed: the odd places
        // If the marks already stood as the command wants, only the flipped ones change; otherwise
        // only the unflipped ones do. With five marks, places 1 and 3 would be flipped: All from
        // on, mixed, follows 2, and All from off, mixed, follows 3.
        EXPECT_EQ(changed, c.start == c.all
                               ? (c.mixed ? flipped : 0u)
                               : (c.mixed ? rendering.size() - flipped : rendering.size()));
    }
}

using Animation = ModelTest;

// Being enabled and letting ticks through are separate states: a new model has the first without
// the second.
TEST_F(Animation, StartsEnabledAt25MsWithTicksHeldBackUntilActivate) {
    EXPECT_TRUE(model.timerEnabled());
    EXPECT_EQ(model.interval(), 25);
    EXPECT_FALSE(model.ticksAllowed());
}

// Unlike a mark, the timer is followed on every Start or Stop, even one that repeats the state it
// is in; the doubled rows check this. Neither command draws a frame.
TEST_F(Animation, StartAndStopSwitchTheTimerAndAreFollowed) {
    const struct {
        bool start;
        bool enabled;
    } cases[] = {{false, false}, {false, false}, {true, true}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        const int before = front.timerChanges;
        c.start ? model.mnuStart_Click() : model.mnuStop_Click();
        EXPECT_EQ(model.timerEnabled(), c.enabled);
        EXPECT_EQ(front.timerChanges, before + 1);
    }
    EXPECT_EQ(front.frames, 0);
}

TEST_F(Animation, StepAndTickEachDrawOneFrameTurnedByTheMarkedAxes) {
    for (const bool tick : {false, true}) {
        SCOPED_TRACE(tick ? "tick" : "step");
        // Each pass needs a new, unturned cube, or the tick would turn the one the step had
        // already turned.
        setUpStopped();
        setOnly({Mark::RotateZ});
        const int frames = front.frames;
        surface.calls.clear();
        tick ? model.Timer1_Timer() : model.mnuStep_Click();
        // 936 * (cos 0.02 + sin 0.02) and -936 * (cos 0.02 - sin 0.02), as floats.
        EXPECT_EQ(model.scene().Points[4].x, 0x1.dd440ap+9f);
        // The corner starts at (936, -936, -936), so one turn of 0.02 about Z brings it to about
        // (954.53, -917.09) and leaves z exactly as it was.
        EXPECT_EQ(model.scene().Points[4].y, -0x1.ca8c0ap+9f);
        EXPECT_EQ(model.scene().Points[4].z, -936.0f);
        EXPECT_EQ(front.frames, frames + 1);
        ASSERT_FALSE(surface.calls.empty());
        EXPECT_EQ(surface.calls.front().kind, RecordingSurface::Kind::Cls);
        // Twelve triangles of three edges each: an edge shared by two faces is drawn twice.
        EXPECT_EQ(surface.lines().size(), 36u);
        EXPECT_EQ(model.faceList(), kAllFaces);
        EXPECT_FALSE(model.timerEnabled());
    }
}

TEST_F(Animation, ReverseNegatesTheStepAndDrawsNothing) {
    setUpStopped();
    const int frames = front.frames;
    model.mnuReverse_Click();
    EXPECT_EQ(model.scene().DeltaTheta, -0.02f);
    model.mnuReverse_Click();
    EXPECT_EQ(model.scene().DeltaTheta, 0.02f);
    EXPECT_EQ(front.frames, frames);
}

TEST_F(Animation, ResetRebuildsTheCubeForTheAreaAndDrawsIt) {
    setUpStopped();
    model.mnuStep_Click();
    model.mnuReverse_Click();
    // The step, the reversal and these two answers move the values away from a new cube's, so the
    // checks below cannot pass on values that Reset left alone.
    model.answer(Dialog::Point, "100");
    model.answer(Dialog::Speed, "3000");
    setOnly({});
    const int frames = front.frames;
    model.mnuReset_Click(kDefaultAreaWidth);
    // Half edge 936 for 4680 twips; the step and the distance of a new cube.
    EXPECT_EQ(model.scene().Points[1].x, -936.0f);
    EXPECT_EQ(model.scene().Points[1].z, -936.0f);
    EXPECT_EQ(model.scene().Points[7].y, 936.0f);
    EXPECT_EQ(model.scene().DeltaTheta, 0.02f);
    // Not the 9360 that the first resize sets: Reset leaves the distance at 5000, while Center is
    // still half of the area's 4680.
    EXPECT_EQ(model.scene().POV, 5000.0f);
    EXPECT_EQ(model.scene().Center, 2340.0f);
    EXPECT_EQ(model.interval(), 25);
    EXPECT_FALSE(model.timerEnabled());
    EXPECT_EQ(front.frames, frames + 1);
}

TEST_F(Animation, FasterHalvesRoundingHalvesToEven) {
    const struct {
        std::int32_t from;
        std::int32_t to;
    } cases[] = {{25, 12},
                 {12, 6},
                 {3, 2},
                 {2, 1},
                 {1, 0},
                 {0, 0},
                 {5, 2},
                 {7, 4},
                 {-3, -2},
                 {-5, -2},
                 {2147483647, 1073741824},
                 {-2147483647 - 1, -1073741824}};
    for (const auto& c : cases) {
        // Set directly, because the dialog refuses an interval below zero.
        model.setInterval(c.from);
        const std::optional<Text> caption = model.mnuFaster_Click();
        EXPECT_EQ(model.interval(), c.to) << "from " << c.from;
        ASSERT_TRUE(caption);
        EXPECT_EQ(english(*caption), "Rotation &Interval (" + std::to_string(c.to) + ")");
    }
}

// The limits are those of 32 bits: 1073741823 doubles to 2147483646, but one more would give
// 2147483648, which does not fit. Below zero, -1073741824 still doubles to the lowest value. A
// missing caption means the doubling was refused, not merely that the number is the same: 0 stays
// 0 and has one.
TEST_F(Animation, SlowerDoublesAndLeavesAnIntervalThatWouldNotFit) {
    const struct {
        std::int32_t from;
        std::int32_t to;
        const char* caption;  // null: none, the interval stayed
    } cases[] = {{25, 50, "Rotation &Interval (50)"},
                 {50, 100, "Rotation &Interval (100)"},
                 {0, 0, "Rotation &Interval (0)"},
                 {-5, -10, "Rotation &Interval (-10)"},
                 {1073741823, 2147483646, "Rotation &Interval (2147483646)"},
                 {-1073741824, -2147483647 - 1, "Rotation &Interval (-2147483648)"},
                 {1073741824, 1073741824, nullptr},
                 {-1073741825, -1073741825, nullptr},
                 {2147483647, 2147483647, nullptr}};
    for (const auto& c : cases) {
        model.setInterval(c.from);
        const std::optional<Text> caption = model.mnuSlower_Click();
        EXPECT_EQ(model.interval(), c.to) << "from " << c.from;
        EXPECT_EQ(caption.has_value(), c.caption != nullptr) << "from " << c.from;
        // A failed EXPECT does not end the test, so both are checked before either is read.
        if (caption && c.caption) {
            EXPECT_EQ(english(*caption), c.caption);
        }
    }
}

// Compares the Text itself, since english() would hide whether the number was kept apart from the
// pattern.
TEST_F(Animation, TheIntervalCaptionIsAPatternWithTheIntervalAsItsValue) {
    model.setInterval(25);
    EXPECT_EQ(model.mnuFaster_Click(), (Text{"Rotation &Interval (%1)", {"12"}}));
}

}  // namespace
}  // namespace zentrel::test
