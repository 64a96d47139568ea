#include <QApplication>

#include "SignalBridge.h"
#include "frmMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentrel"));
    QApplication::setOrganizationName(QStringLiteral("Zentrel"));
    zentrel::frmMain window;
    const zentrel::SignalBridge endedByTheDesktop(window, [&window] { window.saveSettings(); });
    window.show();
    return app.exec();
}
