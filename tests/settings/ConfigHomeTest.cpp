// A relative XDG_CONFIG_HOME: the base-directory rules say to ignore it, so
// the store goes to ~/.config and never under the folder the program was
// started from. The program sets HOME, the relative XDG_CONFIG_HOME and its
// working folder before any store is opened.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <string>

#include "QtSettingsStore.h"

namespace zentrel {
namespace {

QString homeFolder() {
    return qEnvironmentVariable("HOME");
}

TEST(RelativeConfigHome, IsIgnoredForTheFolderInHome) {
    {
        QtSettingsStore store;
        store.SaveSetting("MainLeft", "300");
        Text why;
        ASSERT_TRUE(store.flush(&why)) << english(why);
    }
    QFile file(homeFolder() + "/.config/Zentrel/Zentrel.conf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[Settings]\nMainLeft=300\n"));
    EXPECT_FALSE(QDir(QDir::currentPath() + "/relcfg").exists());
    EXPECT_FALSE(QDir(homeFolder() + "/relcfg").exists());
}

}  // namespace
}  // namespace zentrel

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QTemporaryDir home;
    QTemporaryDir startFolder;
    if (!home.isValid() || !startFolder.isValid() ||
        ::chdir(QFile::encodeName(startFolder.path()).constData()) != 0) {
        return 1;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", "relcfg");
    const int status = RUN_ALL_TESTS();
    ::chdir("/");  // so that the start folder can be removed
    return status;
}
