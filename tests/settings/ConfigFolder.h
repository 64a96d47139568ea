// A fixture over the per-user configuration folder of this test program, and
// a scratch folder of its own for stores at a given path.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace zentrel {

// Removes the application's folder under XDG_CONFIG_HOME around each test, and keeps a separate
// scratch folder that lasts as long as the test object. Derived tests take paths from the helpers,
// then write or read raw bytes there with QFile, so they can compare a file with what a store
// makes of it.
class ConfigFolder : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(configHome().isEmpty()) << "XDG_CONFIG_HOME is not set";
        ASSERT_TRUE(scratch_.isValid());
        removeAppFolder();
    }
    void TearDown() override { removeAppFolder(); }

    static QString configHome() { return qEnvironmentVariable("XDG_CONFIG_HOME"); }
    static QString appFolder() { return configHome() + QStringLiteral("/Zentrel"); }
    static QString userFile() { return appFolder() + QStringLiteral("/Zentrel.conf"); }
    QString scratchFile(const QString& name) const { return scratch_.filePath(name); }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        // ASSERT leaves this helper alone; the calling test records the failure but runs on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QByteArray readFile(const QString& path) {
        QFile f(path);
        // An empty result means an empty file or one that could not be opened.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

  private:
    static void removeAppFolder() {
        // Entries cannot be removed from a folder without write and search permission, so the
        // owner gets them back first.
        QFile::setPermissions(appFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(appFolder()).removeRecursively();
    }

    QTemporaryDir scratch_;
};

}  // namespace zentrel
