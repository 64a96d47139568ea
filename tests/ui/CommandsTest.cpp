// The option marks, the commands of the menus and the context menu, and
// their effect on the marks, the timer, the scene, the captions and the picture.
#include <QSignalSpy>
#include <QTest>
#include <cstdint>

#include "UiTestSupport.h"

namespace zentrel::test {
namespace {

// The list when all twelve faces are in it; the blank at the end counts, since the tests compare
// the whole text.
const char* const kAllFaces = "1 2 3 4 5 6 7 8 9 10 11 12 ";

using Marks = WindowTest;

// A flip of an item, by whatever route, is the model's mark.
TEST_F(Marks, EachMarkIsReadFromItsOwnItem) {
    build();
    // Needs the full name: inside this namespace, Marks is the fixture alias above and hides the
    // interface.
    const zentrel::Marks& marks = window().model();
    for (const Option& only : kOptions) {
        for (const Option& o : kOptions) {
            // All items are set before the first mark is read, so a mark that follows another
            // option's item shows up as a mismatch.
            action(o.itemName).setChecked(o.mark == only.mark);
        }
        for (const Option& o : kOptions) {
            EXPECT_EQ(marks.checked(o.mark), o.mark == only.mark)
                << only.itemName << " / " << o.itemName;
        }
    }
}

// And a mark the model changes is shown by its item: here the stored ones, as
// Load reads them.
TEST_F(Marks, EachStoredMarkIsShownByItsOwnItemAfterLoad) {
    for (const Option& only : kOptions) {
        if (!only.stored()) {
            continue;
        }
        for (const Option& o : kOptions) {
            if (o.stored()) {
                // "False" is written out too, so that neither a default nor the "True" of the
                // round before decides what is found.
                store(o.storedKey, o.mark == only.mark ? "True" : "False");
            }
        }
        build();
        // This loop also covers the options that are not stored: none of them can equal only.mark
        // here, so they must come up unchecked.
        for (const Option& o : kOptions) {
            EXPECT_EQ(action(o.itemName).isChecked(), o.mark == only.mark) << only.itemName;
        }
    }
}

using OptionCommands = WindowTest;

TEST_F(OptionCommands, EachOptionItemFlipsItsOwnMarkOnceAndNoOther) {
    openStopped();
    for (const Option& flip : kOptions) {
        std::vector<bool> before;
        for (const Option& o : kOptions) {
            before.push_back(action(o.itemName).isChecked());
        }
        trigger(flip.itemName);
        for (const Option& o : kOptions) {
            // before was filled in the order of kOptions, so this relies on indexOf giving a
            // mark's place in that table.
            const bool was = before[indexOf(o.mark)];
            EXPECT_EQ(action(o.itemName).isChecked(), o.mark == flip.mark ? !was : was)
                << flip.itemName << " changed " << o.itemName;
        }
        // A second trigger shows that the flip works both ways, and puts the mark back for the
        // next round.
        trigger(flip.itemName);
        EXPECT_EQ(action(flip.itemName).isChecked(), before[indexOf(flip.mark)]);
    }
}

TEST_F(OptionCommands, FacesShowsAndHidesTheListOfTheLastFrameAtOnce) {
    openStopped();
    // This frame fills the list while it is still hidden; the flip below must show that text
    // without another frame.
    trigger("mnuStep");
    EXPECT_TRUE(faces().isHidden());
    trigger("mnuFaces");
    EXPECT_FALSE(faces().isHidden());
    EXPECT_TRUE(faces().isVisible());
    EXPECT_EQ(faces().text().toStdString(), kAllFaces);
    trigger("mnuFaces");
    EXPECT_TRUE(faces().isHidden());
}

TEST_F(OptionCommands, FlippingAMarkDrawsNothingUntilTheNextFrame) {
    openStopped();
    trigger("mnuStep");
    // copy() gives the test its own pixels, so later drawing in the picture cannot change what it
    // is compared with.
    const QImage before = picture().image().copy();
    // Fill pixels already present here would let the check after the second step pass without the
    // shade mark having done anything.
    ASSERT_FALSE(hasFillPixels(before));
    // Two marks are flipped so that both results of a frame are watched: the pixels and the list
    // of faces.
    trigger("mnuShade");
    trigger("mnuBackFace");
    EXPECT_EQ(picture().image(), before);
    EXPECT_EQ(faces().text().toStdString(), kAllFaces);
    trigger("mnuStep");
    EXPECT_TRUE(hasFillPixels(picture().image()));
    EXPECT_NE(faces().text().toStdString(), kAllFaces);
}

// Which marks All and None set is the model's (model_tests); here, that each
// of the four items reaches it and every item follows its mark.
TEST_F(OptionCommands, AllAndNoneFromBothMenusAreShownByEveryItem) {
    const char* const rendering[] = {"mnuShade", "mnuPainter", "mnuBackFace", "mnuProjection"};
    const char* const untouched[] = {"mnuRotateX",    "mnuRotateY", "mnuRotateZ",
                                     "mnuAllowMouse", "mnuFaces",   "mnuAPI"};
    // The results alternate, so each command after the first has to change all four rendering
    // marks and cannot pass on what the one before it left.
    const struct {
        const char* command;
        bool result;
    } cases[] = {
        {"mnuAll", true}, {"mnuNone", false}, {"mnuPopUpAll", true}, {"mnuPopUpNone", false}};
    openStopped();
    // The marks start out mixed. With the mouse on and Y off in the untouched group, a command
    // that set or cleared the whole menu would be caught either way.
    action("mnuPainter").setChecked(true);
    action("mnuAllowMouse").setChecked(true);
    action("mnuRotateY").setChecked(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        trigger(c.command);
        for (const char* name : rendering) {
            EXPECT_EQ(action(name).isChecked(), c.result) << name;
        }
        for (const char* name : untouched) {
            // X and Z are on as the window opened, the mouse from the setup above. The names are
            // wrapped in std::string because == between two const char* compares addresses, not
            // text.
            const bool on = std::string(name) == "mnuRotateX" ||
                            std::string(name) == "mnuRotateZ" ||
                            std::string(name) == "mnuAllowMouse";
            EXPECT_EQ(action(name).isChecked(), on) << name;
        }
        EXPECT_EQ(window().model().checked(Mark::Shade), c.result);
    }
}

TEST_F(OptionCommands, ExitClosesTheWindowThroughItsCloseHandling) {
    // Opened with the timer running, so that the check for ticking below tests the closing and not
    // a clock that had already stopped.
    open();
    trigger("mnuShade");
    trigger("mnuExit");
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(timer().isTicking());
    // The close handling saved the settings.
    EXPECT_EQ(stored("Shade"), "True");
}

using Animation = WindowTest;

TEST_F(Animation, StartAndStopSwitchTheTimerFromBothMenus) {
    // Stop and Start each come twice in a row: the second must change nothing, which tells a
    // command that sets the switch from one that toggles it.
    const struct {
        const char* command;
        bool enabled;
    } cases[] = {{"mnuStop", false}, {"mnuStop", false},      {"mnuStart", true},
                 {"mnuStart", true}, {"mnuPopUpStop", false}, {"mnuPopUpStart", true}};
    open();
    for (const auto& c : cases) {
        trigger(c.command);
        EXPECT_EQ(timer().Enabled(), c.enabled) << c.command;
        EXPECT_EQ(timer().isTicking(), c.enabled) << c.command;
    }
}

TEST_F(Animation, TicksRunTheWholePipeline) {
    open();
    QSignalSpy ticks(&timer(), &AnimationTimer::Timer);
    const float before = window().scene().Points[1].x;
    ASSERT_TRUE(waitUntil([&] { return ticks.count() >= 2; }));
    EXPECT_NE(window().scene().Points[1].x, before);
    EXPECT_EQ(faces().text().toStdString(), kAllFaces);
}

TEST_F(Animation, StepDrawsOneFrameWhetherRunningOrStopped) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running);
        openStopped();
        if (running) {
            trigger("mnuStart");
        }
        // An unrotated cube of half edge 936, then one step of 0.02 about Z alone.
        for (const char* axis : {"mnuRotateX", "mnuRotateY", "mnuRotateZ"}) {
            action(axis).setChecked(false);
        }
        // Has to come between the two changes of the axes: Reset draws a frame, and an axis marked
        // at that point would already turn the new cube.
        trigger("mnuReset");
        action("mnuRotateZ").setChecked(true);
        timer().setInterval(1000000);  // no tick comes between here and the checks
        const QImage before = picture().image().copy();
        trigger("mnuStep");
        // 936 * (cos 0.02 + sin 0.02) and -936 * (cos 0.02 - sin 0.02), as floats.
        EXPECT_EQ(window().scene().Points[4].x, 0x1.dd440ap+9f);
        // Corner 4 goes from (936, -936, -936) to about (954.53, -917.09, -936), by x cos - y sin
        // and x sin + y cos. A second step would give other values, so the exact comparison also
        // shows that one frame ran, and the unchanged z that neither X nor Y took part.
        EXPECT_EQ(window().scene().Points[4].y, -0x1.ca8c0ap+9f);
        EXPECT_EQ(window().scene().Points[4].z, -936.0f);
        EXPECT_NE(picture().image(), before);
        EXPECT_EQ(faces().text().toStdString(), kAllFaces);
        EXPECT_EQ(timer().Enabled(), running);
    }
}

TEST_F(Animation, ReverseNegatesTheStepAndDrawsNothing) {
    openStopped();
    trigger("mnuStep");
    const QImage before = picture().image().copy();
    trigger("mnuReverse");
    EXPECT_EQ(window().scene().DeltaTheta, -0.02f);
    EXPECT_EQ(picture().image(), before);
    // Negating a float is exact, so reversing twice gives back the very same 0.02 and can be
    // compared with EXPECT_EQ.
    trigger("mnuReverse");
    EXPECT_EQ(window().scene().DeltaTheta, 0.02f);
}

TEST_F(Animation, ResetRebuildsTheCubeAndPutsBackStepDistanceAndInterval) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running);
        openStopped();
        if (running) {
            trigger("mnuStart");
        }
        // Answers leave the queue from the front, so their order must match the triggers: 100 goes
        // to the interval, 0.5 to the angle and 777 to the distance.
        forms().answers = {"100", "0.5", "777"};
        trigger("mnuSpeed");
        trigger("mnuAngle");
        trigger("mnuPoint");
        // The step is now -0.5, which gives Reset both a size and a sign to put back.
        trigger("mnuReverse");
        for (const char* axis : {"mnuRotateX", "mnuRotateY", "mnuRotateZ"}) {
            action(axis).setChecked(false);
        }
        const float center = window().scene().Center;
        // Wipes the picture so that the edge pixels found at the end can only come from the frame
        // Reset draws.
        picture().surface().Cls();
        trigger("mnuReset");
        EXPECT_EQ(timer().Interval(), 25);
        EXPECT_EQ(timer().Enabled(), running);
        EXPECT_EQ(window().scene().DeltaTheta, 0.02f);
        // Reset goes to the fixed distance 5000, not to the four times Center that the first
        // resize sets; Center itself must stay as it was.
        EXPECT_EQ(window().scene().POV, 5000.0f);
        EXPECT_EQ(window().scene().Center, center);
        // 0.2 of the drawing area's 4680 twips, unrotated since no axis is marked.
        EXPECT_EQ(window().scene().Points[7].x, 936.0f);
        EXPECT_EQ(window().scene().Points[7].y, 936.0f);
        EXPECT_EQ(window().scene().Points[1].z, -936.0f);
        EXPECT_TRUE(hasEdgePixels(picture().image()));
        // The captions are not put back: they go on showing the answers given above while the
        // interval is 25 again.
        EXPECT_EQ(caption("mnuSpeed"), QStringLiteral("Rotation Interval (100)"));
        EXPECT_EQ(caption("mnuAngle"), QStringLiteral("Angle of rotation (0.5)"));
        EXPECT_EQ(caption("mnuPoint"), QStringLiteral("Point of View (777)"));
    }
}

// The arithmetic is the model's (model_tests); here, that each item reaches it
// and the real timer and the caption follow.
TEST_F(Animation, FasterAndSlowerFromBothMenusSetTheTimerAndTheCaption) {
    // Each row starts from the interval the one before it left, so their order matters. From 25,
    // halving gives 12 (the half is dropped) and then 6; doubling gives 12 and then 24, not the 25
    // it began with.
    const struct {
        const char* command;
        std::int32_t to;
    } cases[] = {
        {"mnuFaster", 12}, {"mnuPopUpFaster", 6}, {"mnuSlower", 12}, {"mnuPopUpSlower", 24}};
    openStopped();
    for (const auto& c : cases) {
        trigger(c.command);
        EXPECT_EQ(timer().Interval(), c.to) << c.command;
        EXPECT_EQ(caption("mnuSpeed").toStdString(),
                  "Rotation Interval (" + std::to_string(c.to) + ")")
            << c.command;
    }
    // An interval whose double would not fit stays, and so does the caption.
    forms().answers = {"2147483647"};
    trigger("mnuSpeed");
    // A caption that matches no interval in use: if Slower wrote the caption again, even for the
    // unchanged interval, the 7 would be gone. Twice 2147483647 is 4294967294, too much for 32
    // signed bits.
    action("mnuSpeed").setText(QStringLiteral("Rotation Interval (7)"));
    trigger("mnuSlower");
    EXPECT_EQ(timer().Interval(), 2147483647);
    EXPECT_EQ(caption("mnuSpeed"), QStringLiteral("Rotation Interval (7)"));
}

}  // namespace
}  // namespace zentrel::test
