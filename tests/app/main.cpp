#include <gtest/gtest.h>

#include <QApplication>

#include "StartUp.h"

// The start as the program makes it, around the one application.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    zentrel::StartUp startUp;
    QApplication app(argc, argv);
    startUp.applicationBuilt();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
