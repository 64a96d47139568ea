#include <QApplication>

#include "frmMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentrel"));
    QApplication::setOrganizationName(QStringLiteral("Zentrel"));
    zentrel::frmMain window;
    window.show();
    return app.exec();
}
