// The program's start in the environment it is given, and what it then shows
// in its language: the window's title, Qt's own Cancel button and the layout's
// direction, one to a line, for the language test to read.
#include <QApplication>
#include <QCoreApplication>
#include <cstdio>

#include "StartUp.h"

int main(int argc, char* argv[]) {
    zentrel::StartUp startUp;
    QApplication app(argc, argv);
    startUp.applicationBuilt();
    std::printf(
        "%s\n%s\n%s\n",
        qPrintable(QCoreApplication::translate("zentrel::Menu", "3D Cube Rotation")),
        qPrintable(QCoreApplication::translate("QPlatformTheme", "Cancel")),
        QGuiApplication::layoutDirection() == Qt::RightToLeft ? "right to left" : "left to right");
    return 0;
}
