// Load, the first frame before the first tick, and Unload, with the settings
// file they read and write.
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "QtSettingsStore.h"
#include "UiTestSupport.h"

namespace zentrel::test {
namespace {

using LifeCycle = WindowTest;

// The bounds are in twips, 15 to a pixel: 1200 / 15 = 80 for the place, 5000 / 15 = 333.3 and 6000
// / 15 = 400 for the size. The window is not shown here, so no Resize has replaced the values Load
// set.
TEST_F(LifeCycle, AnEmptyStoreOpensTheDesignedWindow) {
    build();
    EXPECT_EQ(window().Left(), 1200.0f);
    EXPECT_EQ(window().Top(), 1200.0f);
    EXPECT_EQ(window().Width(), 5000.0f);
    EXPECT_EQ(window().Height(), 6000.0f);
    // 80, 80, 333 x 400 pixels; before a frame is known the outer bounds are the window's own.
    EXPECT_EQ(window().frameGeometry(), QRect(80, 80, 333, 400));
    for (const char* on : {"mnuRotateX", "mnuRotateY", "mnuRotateZ"}) {
        EXPECT_TRUE(action(on).isChecked()) << on;
    }
    for (const char* off : {"mnuShade", "mnuPainter", "mnuBackFace", "mnuProjection",
                            "mnuAllowMouse", "mnuFaces", "mnuAPI"}) {
        EXPECT_FALSE(action(off).isChecked()) << off;
    }
    // Load built the cube of half edge 1000; the first showing refits it.
    EXPECT_EQ(window().scene().Points[7].x, 1000.0f);
    // Holds only until the first showing: Resize then sets four times Center, 4 * 2340 = 9360 for
    // the default width.
    EXPECT_EQ(window().scene().POV, 5000.0f);
    EXPECT_EQ(window().scene().DeltaTheta, 0.02f);
    EXPECT_EQ(timer().Interval(), 25);
}

// The four bounds are whole pixels (300 / 15 = 20, 450 / 15 = 30, 6000 / 15 = 400, 4500 / 15 =
// 300), so the frame rectangle can be compared exactly.
TEST_F(LifeCycle, LoadAppliesTheStoredGeometryAndMarks) {
    const struct {
        const char* key;
        const char* text;
    } stored[] = {{"MainLeft", "300"},    {"MainTop", "450"},   {"MainWidth", "6000"},
                  {"MainHeight", "4500"}, {"Shade", "True"},    {"RotateY", "False"},
                  {"AllowMouse", "True"}, {"BackFace", "True"}, {"Interval", "12"},
                  {"POV", "123"},         {"DeltaTheta", "0.5"}};
    // The store must be filled before the window is opened, because Load reads it then.
    for (const auto& s : stored) {
        store(s.key, s.text);
    }
    open();
    EXPECT_EQ(window().frameGeometry(), QRect(20, 30, 400, 300));
    EXPECT_EQ(window().Left(), 300.0f);
    EXPECT_EQ(window().Height(), 4500.0f);
    EXPECT_TRUE(action("mnuShade").isChecked());
    EXPECT_FALSE(action("mnuRotateY").isChecked());
    EXPECT_TRUE(action("mnuRotateX").isChecked());
    EXPECT_TRUE(action("mnuAllowMouse").isChecked());
    // Written but never read back: every run starts from its own values.
    EXPECT_EQ(timer().Interval(), 25);
    EXPECT_EQ(window().scene().DeltaTheta, 0.02f);
    // Compared with Center because the stored width is not the default one; neither the stored 123
    // nor Load's 5000 outlasts the first Resize.
    EXPECT_EQ(window().scene().POV, 4 * window().scene().Center);
}

// Each text fails in its own way: no number, a negative size, a number too large for a float
// (about 3.4e38), and neither True nor False.
TEST_F(LifeCycle, AStoredTextTheWindowCannotTakeFallsBackToItsDefault) {
    store("MainWidth", "abc");
    store("MainHeight", "-20");
    store("MainLeft", "1e39");
    store("Shade", "perhaps");
    build();
    EXPECT_EQ(window().Width(), 5000.0f);
    EXPECT_EQ(window().Height(), 6000.0f);
    EXPECT_EQ(window().Left(), 1200.0f);
    EXPECT_FALSE(action("mnuShade").isChecked());
}

// Keeps every activation from the window, as a window manager that never
// activates new windows would.
class NoActivation : public QObject {
  public:
    // Returning true ends the event's delivery, so the window never sees the activation; other
    // events pass through untouched.
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::WindowActivate;
    }
};

TEST_F(LifeCycle, TheFirstFrameIsDrawnBeforeTheFirstTickActivatedOrNot) {
    for (const bool activated : {true, false}) {
        SCOPED_TRACE(activated);
        build();
        NoActivation manager;
        if (!activated) {
            // The filter has to be in place before show(), or the first activation could slip past
            // it.
            window().installEventFilter(&manager);
        }
        EXPECT_FALSE(timer().isTicking());
        // "0" means that no frame has run yet; a frame that lists no face leaves an empty text
        // instead.
        EXPECT_EQ(faces().text(), QStringLiteral("0"));
        QSignalSpy ticks(&timer(), &AnimationTimer::Timer);
        window().show();
        // Showing ran the first Resize; nothing is drawn or ticking yet.
        EXPECT_EQ(window().scene().Center, 2340.0f);
        EXPECT_FALSE(timer().isTicking());
        EXPECT_FALSE(hasEdgePixels(picture().image()));
        timer().setInterval(1000000);  // so that no tick can draw the frame looked for

        // With the long interval set, reaching this state with a tick count of zero proves that
        // the edges below came from the first frame and not from a tick.
        ASSERT_TRUE(waitUntil([&] { return timer().ticksAllowed(); }));
        EXPECT_EQ(ticks.count(), 0);
        EXPECT_TRUE(hasEdgePixels(picture().image()));
        EXPECT_EQ(faces().text(), QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 "));
        EXPECT_TRUE(timer().isTicking());
        // A short interval now shows that the timer really runs once the first frame is done.
        timer().setInterval(1);
        EXPECT_TRUE(waitUntil([&] { return ticks.count() > 0; }));
        window().removeEventFilter(&manager);
    }
}

TEST_F(LifeCycle, WithCullingMarkedTheFirstFrameShowsNoFace) {
    store("BackFace", "True");
    build();
    window().show();
    timer().setInterval(1000000);
    ASSERT_TRUE(waitUntil([&] { return timer().ticksAllowed(); }));
    // Empty rather than the initial "0": the frame did run, and culling left nothing in its list.
    EXPECT_EQ(faces().text(), QString());
    EXPECT_FALSE(hasEdgePixels(picture().image()));
}

TEST_F(LifeCycle, UnloadWritesEveryKeyFromTheWindow) {
    open();
    trigger("mnuStop");
    // A trigger flips its mark, so Shade, off by default, is saved as True and RotateY, on by
    // default, as False.
    trigger("mnuShade");
    trigger("mnuRotateY");
    trigger("mnuFaces");  // not stored
    trigger("mnuAPI");    // not stored
    // Takes the interval from 25 to 12, so the saved value cannot be mistaken for the starting
    // one.
    trigger("mnuFaster");
    ASSERT_TRUE(window().setLeft(1515));
    window().close();
    const struct {
        const char* key;
        const char* text;
    } expected[] = {{"MainLeft", "1515"},   {"MainTop", "1200"}, {"MainWidth", "5000"},
                    {"MainHeight", "6000"}, {"POV", "9360"},     {"DeltaTheta", "0.02"},
                    {"Interval", "12"},     {"Shade", "True"},   {"RotateY", "False"}};
    for (const auto& e : expected) {
        EXPECT_EQ(stored(e.key), e.text) << e.key;
    }
    // Every other stored mark as it started.
    for (const Option& o : kOptions) {
        // The two marks flipped above are skipped. Walking the option table brings a newly added
        // stored option under this check without an edit here.
        if (o.stored() && o.mark != Mark::Shade && o.mark != Mark::RotateY) {
            EXPECT_EQ(stored(o.storedKey), o.defaultOn ? "True" : "False") << o.storedKey;
        }
    }
    EXPECT_FALSE(isStored("Faces"));
    EXPECT_FALSE(isStored("API"));
}

// The bounds are deliberately not whole pixels. A width of 5003 is shown as 334 pixels, which read
// back would be 5010, so saving the pixel size instead of the value as set would change the store
// on the first run.
TEST_F(LifeCycle, OpeningAndClosingAgainLeavesTheStoredValuesAsTheyWere) {
    const struct {
        const char* key;
        const char* text;
    } start[] = {{"MainLeft", "1234.5"}, {"MainTop", "999"}, {"MainWidth", "5003"},
                 {"MainHeight", "6007"}, {"Shade", "True"},  {"Painter", "True"}};
    for (const auto& s : start) {
        store(s.key, s.text);
    }
    // The store is filled once, before the loop, so each later run loads what the one before it
    // saved.
    for (int run = 0; run < 3; ++run) {
        open();
        window().close();
        for (const auto& s : start) {
            EXPECT_EQ(stored(s.key), s.text) << s.key << " after run " << run;
        }
    }
}

// On X11 and offscreen a minimized window keeps its geometry: only the state
// it reports keeps that geometry out of the store.
TEST_F(LifeCycle, ClosingMaximizedOrMinimizedLeavesTheStoredGeometryAlone) {
    const struct {
        void (QWidget::*show)();
        Qt::WindowState state;
        int reported;
    } states[] = {{&QWidget::showMaximized, Qt::WindowMaximized, 2},
                  {&QWidget::showMinimized, Qt::WindowMinimized, 1}};
    for (const auto& s : states) {
        // Unseeded, closing must not write even default bounds; seeded, the old bounds must
        // survive.
        for (const bool seeded : {false, true}) {
            SCOPED_TRACE(testing::Message() << "state " << s.reported << " seeded " << seeded);
            // Without this, the Shade mark saved by the previous pass would be loaded, and the
            // trigger below would turn it off instead of on.
            QFile::remove(iniPath());
            if (seeded) {
                store("MainLeft", "3000");
                store("MainWidth", "7000");
            }
            build();
            (window().*s.show)();
            // Waits for the first frame as well as the state. The state is tested as a bit, since
            // Qt can report several window states at once.
            ASSERT_TRUE(waitUntil(
                [&] { return timer().ticksAllowed() && window().windowState() & s.state; }));
            EXPECT_EQ(window().WindowState(), s.reported);
            // A changed mark that reaches the store proves that closing did save, so absent bounds
            // were left out on purpose.
            trigger("mnuShade");
            window().close();
            EXPECT_EQ(isStored("MainLeft"), seeded);
            // Top and height are never seeded, so they must be absent in both passes, even when
            // left and width are stored.
            EXPECT_EQ(isStored("MainTop"), false);
            EXPECT_EQ(isStored("MainHeight"), false);
            if (seeded) {
                EXPECT_EQ(stored("MainLeft"), "3000");
                EXPECT_EQ(stored("MainWidth"), "7000");
            }
            EXPECT_EQ(stored("Shade"), "True");
        }
    }
}

TEST_F(LifeCycle, AStoreThatCannotBeWrittenStillLetsTheWindowClose) {
    // /dev/null is not a directory, so no file can be created beneath it and every write fails.
    // The window is built by hand because it needs this store.
    frmMain window(std::make_unique<FakeForms>(),
                   std::make_unique<QtSettingsStore>(QStringLiteral("/dev/null/Zentrel.conf")));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // close() returns true only if the window accepted it, so a failed save must not veto the
    // closing.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace zentrel::test
