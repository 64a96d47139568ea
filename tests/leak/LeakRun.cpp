// The whole program, headless, from load to unload: frames, every command,
// every dialog (answered well and badly) and the web command. Run under
// LeakSanitizer by CTest, so a leak in the program's own code fails the test.
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMenu>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <memory>
#include <string>

#include "FakeForms.h"
#include "QtSettingsStore.h"
#include "frmMain.h"

namespace {

void runEvents(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void trigger(QObject& window, const char* name) {
    if (auto* action = window.findChild<QAction*>(QString::fromUtf8(name))) {
        action->trigger();
    } else {
        std::fprintf(stderr, "no action %s\n", name);
        std::exit(3);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentrel"));
    QApplication::setOrganizationName(QStringLiteral("Zentrel"));

    // Interval, angle and distance dialogs, each answered once well and once badly.
    auto forms = std::make_unique<zentrel::test::FakeForms>();
    forms->answers = {"10", "abc", "0.05", "1e40", "7000", "nan"};
    zentrel::test::FakeForms& script = *forms;
    auto window = std::make_unique<zentrel::frmMain>(
        std::move(forms), std::make_unique<zentrel::QtSettingsStore>(config.path() + "/z.conf"));
    window->show();
    runEvents(300);  // load, first frame, a few ticks

    for (const char* name :
         {"mnuAll", "mnuFaces", "mnuAPI", "mnuStep", "mnuAPI", "mnuStep", "mnuReverse", "mnuFaster",
          "mnuSlower", "mnuStop", "mnuReset", "mnuStart", "mnuNone", "mnuPopUpAll", "mnuWebSite"}) {
        trigger(*window, name);
    }
    for (const char* dialog :
         {"mnuSpeed", "mnuSpeed", "mnuAngle", "mnuAngle", "mnuPoint", "mnuPoint", "mnuPoint"}) {
        trigger(*window, dialog);  // the last one is cancelled
    }
    runEvents(200);
    const auto messages = static_cast<int>(script.messages.size());
    trigger(*window, "mnuExit");
    runEvents(50);
    window.reset();
    std::printf("leak run: %d refusals answered\n", messages);
    return messages == 3 ? 0 : 4;
}
