#include <QApplication>

#include "SignalBridge.h"
#include "StartUp.h"
#include "frmMain.h"

int main(int argc, char* argv[]) {
    // First of all, so that a signal that comes while the application is
    // built or the settings are read ends the run as Exit does.
    zentrel::SignalBridge endedByTheDesktop;
    zentrel::StartUp startUp;
    QApplication app(argc, argv);
    startUp.applicationBuilt();
    zentrel::frmMain window;
    if (!endedByTheDesktop.follow(window)) {
        return zentrel::endRun(0);  // ended before the window was shown, its settings saved
    }
    window.show();
    return zentrel::endRun(app.exec());
}
