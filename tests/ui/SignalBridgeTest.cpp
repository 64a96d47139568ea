// The run ended by the desktop: termination signals raised in this process
// and a session manager's save request, each handled by the event loop.
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMetaMethod>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "QtSettingsStore.h"
#include "SignalBridge.h"
#include "UiTestSupport.h"

namespace zentrel::test {
namespace {

using EndedByTheDesktop = WindowTest;

void (*handlerOf(int number))(int) {
    struct sigaction now {};
    ::sigaction(number, nullptr, &now);
    return now.sa_handler;
}

TEST_F(EndedByTheDesktop, EachTerminationSignalClosesTheWindowAsExitDoes) {
    for (const int number : SignalBridge::kSignals) {
        SCOPED_TRACE(number);
        store("Shade", "False");
        open();
        {
            const SignalBridge bridge(window());
            trigger("mnuShade");
            ASSERT_EQ(std::raise(number), 0);
            // The handler only wrote to the pipe: the close comes from the loop.
            EXPECT_TRUE(window().isVisible());
            ASSERT_TRUE(waitUntil([&] { return !window().isVisible(); }));
            EXPECT_FALSE(timer().ticksAllowed());  // Unload ran
            EXPECT_EQ(stored("Shade"), "True");
        }
        EXPECT_EQ(handlerOf(number), SIG_DFL);
    }
}

// A signal while the window is being built (its settings read) waits for
// the window: it is then closed unshown, as Exit closes it, settings saved.
TEST_F(EndedByTheDesktop, ASignalBeforeTheWindowIsUpClosesItAtOnceOnceBuilt) {
    store("MainWidth", "6000");
    store("Shade", "1");
    SignalBridge bridge;
    ASSERT_EQ(std::raise(SIGTERM), 0);  // taken: the test goes on
    frmMain& built = build();
    EXPECT_FALSE(isStored("RotateX"));
    EXPECT_FALSE(bridge.follow(built));
    EXPECT_FALSE(built.isVisible());
    EXPECT_FALSE(timer().ticksAllowed());
    EXPECT_EQ(stored("MainWidth"), "6000");
    EXPECT_EQ(stored("Shade"), "True");
    EXPECT_EQ(stored("RotateX"), "True");  // Unload wrote every key
}

TEST_F(EndedByTheDesktop, ASignalWhileADialogIsOpenCancelsItThenCloses) {
    frmMain window(nullptr, std::make_unique<QtSettingsStore>(iniPath()));
    window.show();
    auto& ticks = *window.findChild<AnimationTimer*>(QStringLiteral("Timer1"));
    ASSERT_TRUE(waitUntil([&] { return ticks.ticksAllowed(); }));
    const SignalBridge bridge(window);
    whenShown([](QWidget& dialog) {
        auto* answer = dialog.findChild<QLineEdit*>();
        if (!answer) {
            return false;
        }
        answer->setText(QStringLiteral("500"));  // typed, never confirmed
        std::raise(SIGTERM);
        // Were the dialog left open, the person would confirm it in the end.
        if (auto* asking = qobject_cast<QDialog*>(&dialog)) {
            QTimer::singleShot(3000, asking, &QDialog::accept);
        }
        return true;
    });
    window.findChild<QAction*>(QStringLiteral("mnuSpeed"))->trigger();
    // The dialog came back cancelled and its handler has returned; only then
    // does the window close.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(ticks.Interval(), 25);
    EXPECT_EQ(shownText(window.findChild<QAction*>(QStringLiteral("mnuSpeed"))->text()),
              QStringLiteral("Rotation Interval (50)"));
    ASSERT_TRUE(waitUntil([&] { return !window.isVisible(); }));
    EXPECT_EQ(stored("Interval"), "25");
}

TEST_F(EndedByTheDesktop, ASignalIgnoredWhenTheRunStartedStaysIgnored) {
    open();
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &before), 0);
    {
        const SignalBridge bridge(window());
        ASSERT_EQ(std::raise(SIGHUP), 0);
        QTest::qWait(100);
        EXPECT_TRUE(window().isVisible());
        EXPECT_FALSE(isStored("Shade"));
    }
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    ::sigaction(SIGHUP, &before, nullptr);
}

// What Qt does when a session manager asks for the program's data: the
// application emits commitDataRequest. The program never reads the manager,
// and a test cannot make one, so the signal goes out without it.
void emitCommitDataRequest() {
    const QMetaObject& app = QGuiApplication::staticMetaObject;
    const QMetaMethod request = QMetaMethod::fromSignal(&QGuiApplication::commitDataRequest);
    void* arguments[] = {nullptr, nullptr};
    // Signals come first among a class's methods, so the method's place is
    // also its place among the signals.
    QMetaObject::activate(qApp, &app, request.methodIndex() - app.methodOffset(), arguments);
}

TEST_F(EndedByTheDesktop, TheSessionManagersSaveRequestSavesAndLeavesTheWindowOpen) {
    open();
    const SignalBridge bridge(window());
    trigger("mnuShade");
    trigger("mnuFaster");
    emitCommitDataRequest();
    EXPECT_EQ(stored("Shade"), "True");
    EXPECT_EQ(stored("Interval"), "12");
    EXPECT_EQ(stored("MainWidth"), "5000");
    QTest::qWait(50);
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(timer().isTicking());
}

}  // namespace
}  // namespace zentrel::test
