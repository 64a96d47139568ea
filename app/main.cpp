#include <QApplication>

#include "SignalBridge.h"
#include "StartUp.h"
#include "frmMain.h"

int main(int argc, char* argv[]) {
    zentrel::StartUp startUp;
    QApplication app(argc, argv);
    startUp.applicationBuilt();
    zentrel::frmMain window;
    const zentrel::SignalBridge endedByTheDesktop(window);
    window.show();
    return app.exec();
}
