// Timer1 on its own: when ticks are due and when they are not.
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "AnimationTimer.h"
#include "UiTestSupport.h"

namespace zentrel::test {
namespace {

TEST(AnimationTimer, TicksOnlyWhenEnabledAllowedAndGivenAPositiveInterval) {
    const struct {
        bool enabled;
        bool allowed;
        std::int32_t interval;
        bool ticking;
    } cases[] = {{true, true, 25, true},
                 {true, true, 1, true},
                 {true, true, 0, false},
                 {true, true, -1, false},
                 {true, true, -2147483647 - 1, false},
                 {false, true, 25, false},
                 {true, false, 25, false},
                 {true, true, 2147483647, true}};
    for (const auto& c : cases) {
        AnimationTimer timer(nullptr);
        timer.setEnabled(c.enabled);
        timer.setInterval(c.interval);
        timer.allowTicks(c.allowed);
        EXPECT_EQ(timer.isTicking(), c.ticking) << c.interval;
        // The switch and the interval read back as set, whatever the clock does.
        EXPECT_EQ(timer.Enabled(), c.enabled);
        EXPECT_EQ(timer.Interval(), c.interval);
    }
}

TEST(AnimationTimer, AnIntervalOfZeroGivesNoTicksUntilItIsRaisedAgain) {
    AnimationTimer timer(nullptr);
    timer.allowTicks(true);
    QSignalSpy ticks(&timer, &AnimationTimer::Timer);
    timer.setInterval(1);
    ASSERT_TRUE(waitUntil([&] { return ticks.count() >= 3; }));
    timer.setInterval(0);
    ticks.clear();
    QTest::qWait(50);
    EXPECT_EQ(ticks.count(), 0);
    EXPECT_TRUE(timer.Enabled());
    timer.setInterval(2);
    EXPECT_TRUE(waitUntil([&] { return ticks.count() >= 1; }));
}

// A window being resized puts the interval back on every step; were each
// write to restart the count, the ticks would stop while the resizing lasts.
TEST(AnimationTimer, WritingTheSameIntervalAgainKeepsItsCount) {
    AnimationTimer timer(nullptr);
    timer.setInterval(100);
    timer.allowTicks(true);
    QSignalSpy ticks(&timer, &AnimationTimer::Timer);
    QTimer resizing;
    QObject::connect(&resizing, &QTimer::timeout, &timer, [&timer] { timer.setInterval(100); });
    resizing.start(30);
    EXPECT_TRUE(waitUntil([&] { return ticks.count() >= 3; }, 3000));
}

}  // namespace
}  // namespace zentrel::test
