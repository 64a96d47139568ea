// QSettings looks the configuration folder up once per process, so every test
// in this program shares one temporary XDG_CONFIG_HOME, set before any store
// is opened; each fixture empties it before its test.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtGlobal>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QTemporaryDir configHome;
    if (!configHome.isValid()) {
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    return RUN_ALL_TESTS();
}
