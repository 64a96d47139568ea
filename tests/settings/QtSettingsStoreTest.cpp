#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <functional>
#include <string>
#include <utility>

#include "ConfigFolder.h"
#include "QtSettingsStore.h"

namespace zentrel {
namespace {

using namespace std::string_literals;

using PerUserStore = ConfigFolder;

// Every byte from 1 to 127, in order.
std::string allAsciiBytes() {
    std::string bytes;
    for (char c = 1; c > 0; ++c) {
        bytes += c;
    }
    return bytes;
}

TEST_F(PerUserStore, LivesInTheConfigurationFolderUnderTheGroupSettings) {
    {
        QtSettingsStore store;
        store.SaveSetting("MainLeft", "300");
        Text why;
        ASSERT_TRUE(store.flush(&why)) << english(why);
    }
    EXPECT_EQ(readFile(userFile()), QByteArray("[Settings]\nMainLeft=300\n"));
}

TEST_F(PerUserStore, EmptyStoreGivesTheDefaultTextsAndReadingCreatesNoFile) {
    {
        const QtSettingsStore store;
        EXPECT_TRUE(store.readable());
        EXPECT_EQ(store.GetSetting("MainLeft", "1200"), "1200");
        EXPECT_EQ(store.GetSetting("Shade", "False"), "False");
    }
    EXPECT_FALSE(QFile::exists(userFile()));
}

TEST_F(PerUserStore, KeepsEveryTextExactly) {
    const std::string texts[] = {"0.02", "  300  ", "1,5", "@Invalid()", "a=b", "[Settings]",
                                 "two\nlines", "back\\slash", "\"quoted\"", "12\0"s, "",
                                 "\xEF\xBC\x91\xEF\xBC\x92", std::string(1 << 20, '7'),
                                 // escapes that must end before the digits after them
                                 "\x01"
                                 "beef",
                                 "\0"
                                 "777"s,
                                 "\x7f"
                                 "F",
                                 " lead", "trail ", "a;b", "@@twice", "@String(x)", "\\x41",
                                 "\xE2\x80\xA8 line separator", allAsciiBytes()};
    for (const std::string& text : texts) {
        {
            QtSettingsStore store;
            store.SaveSetting("MainLeft", text);
            ASSERT_TRUE(store.flush(nullptr));
        }
        const QtSettingsStore reopened;
        EXPECT_EQ(reopened.GetSetting("MainLeft", "default"), text) << text.substr(0, 40);
    }
}

TEST_F(PerUserStore, KeepsEveryKeyExactly) {
    const std::string keys[] = {"with space", "a=b",         ";comment", "#hash",
                                "per%cent",   "back\\slash", "[group]",  "\xC3\xA9t\xC3\xA9"};
    {
        QtSettingsStore store;
        for (const std::string& key : keys) {
            store.SaveSetting(key, "text of " + key);
        }
        ASSERT_TRUE(store.flush(nullptr));
    }
    const QtSettingsStore reopened;
    for (const std::string& key : keys) {
        EXPECT_EQ(reopened.GetSetting(key, "default"), "text of " + key) << key;
    }
}

TEST_F(PerUserStore, AFolderWhereTheFileShouldBeCannotBeReadOrWritten) {
    ASSERT_TRUE(QDir().mkpath(userFile()));
    QtSettingsStore store;
    EXPECT_FALSE(store.readable());
    EXPECT_EQ(store.GetSetting("MainLeft", "1200"), "1200");
    store.SaveSetting("MainLeft", "300");
    Text why;
    EXPECT_FALSE(store.flush(&why));
    EXPECT_EQ(english(why), userFile().toStdString() + " is a folder, not a file");
    EXPECT_FALSE(store.flush(nullptr));  // no reason wanted: no crash either
    EXPECT_TRUE(QFileInfo(userFile()).isDir());
}

TEST_F(PerUserStore, AReadOnlyFolderKeepsTheOldFileWhole) {
    {
        QtSettingsStore store;
        store.SaveSetting("MainLeft", "300");
        ASSERT_TRUE(store.flush(nullptr));
    }
    const QByteArray before = readFile(userFile());
    QFile::setPermissions(appFolder(), QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(userFile(), QFile::ReadOwner);
    {
        QFile probe(appFolder() + "/probe");
        if (probe.open(QIODevice::WriteOnly)) {
            GTEST_SKIP() << "this user may write into a read-only folder";
        }
    }
    QtSettingsStore store;
    EXPECT_TRUE(store.readable());
    store.SaveSetting("MainLeft", "400");
    Text why;
    EXPECT_FALSE(store.flush(&why));
    EXPECT_EQ(english(why), userFile().toStdString() + " could not be written");
    EXPECT_EQ(readFile(userFile()), before);
}

ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(PerUserStore, WritingReplacesTheFileWholeAndLeavesNothingElse) {
    {
        QtSettingsStore store;
        store.SaveSetting("MainLeft", "300");
        ASSERT_TRUE(store.flush(nullptr));
    }
    const ino_t first = inodeOf(userFile());
    ASSERT_NE(first, 0u);
    {
        QtSettingsStore store;
        store.SaveSetting("MainLeft", "400");
        ASSERT_TRUE(store.flush(nullptr));
    }
    // A new file renamed over the old one, not the old one rewritten in place.
    EXPECT_NE(inodeOf(userFile()), first);
    EXPECT_EQ(QDir(appFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"Zentrel.conf"});
    EXPECT_EQ(readFile(userFile()), QByteArray("[Settings]\nMainLeft=400\n"));
}

// A save replaces the file the path leads to, as it was: a file kept private
// stays private, and a link to a file elsewhere stays a link, its file written.
TEST_F(PerUserStore, ASaveKeepsTheFilesPermissionsAndTheLinkToIt) {
    const QString elsewhere = scratchFile("kept/Zentrel.conf");
    writeFile(elsewhere, "[Settings]\nMainLeft=300\n");
    ASSERT_TRUE(QDir().mkpath(appFolder()));
    ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(),
                        QFile::encodeName(userFile()).constData()),
              0);
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere).constData(), 0640), 0);
    {
        QtSettingsStore store;
        EXPECT_EQ(store.GetSetting("MainLeft", "1200"), "300");
        store.SaveSetting("MainLeft", "400");
        Text why;
        ASSERT_TRUE(store.flush(&why)) << english(why);
    }
    struct stat link {};
    ASSERT_EQ(::lstat(QFile::encodeName(userFile()).constData(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    struct stat file {};
    ASSERT_EQ(::stat(QFile::encodeName(elsewhere).constData(), &file), 0);
    EXPECT_EQ(file.st_mode & 07777, 0640u);
    EXPECT_EQ(readFile(elsewhere), QByteArray("[Settings]\nMainLeft=400\n"));
}

// A file as a person or a crash may leave it.
using StoreFile = ConfigFolder;

TEST_F(StoreFile, HandEditedLinesReadAsWritten) {
    const struct {
        const char* line;
        std::string expected;
    } cases[] = {
        {"MainLeft=300", "300"},
        {"MainLeft=  300  ", "300"},
        {"MainLeft=\"  300  \"", "  300  "},
        {"MainLeft=1,5", "1,5"},
        {"MainLeft=1, 5", "1,5"},
        {"MainLeft=", ""},
        {"MainLeft=@Invalid()", "default"},
        {"MainLeft=@Point(1 2)", "default"},
        {"MainTop=300", "default"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString path = scratchFile(QString("hand%1.conf").arg(n++));
        writeFile(path, QByteArray("[Settings]\n") + c.line + "\n");
        const QtSettingsStore store(path);
        EXPECT_EQ(store.GetSetting("MainLeft", "default"), c.expected) << c.line;
    }
}

// The file as QSettings would read it, as a check of what it holds.
QStringList groupsIn(const QString& path) {
    return QSettings(path, QSettings::IniFormat).childGroups();
}

TEST_F(StoreFile, ABrokenFileIsKeptAsideAndTheNextWriteMakesACleanOne) {
    QByteArray junk;
    for (unsigned i = 0; i < 4096; ++i) {
        junk.append(static_cast<char>((i * 2654435761u) >> 24));
    }
    const struct {
        const char* name;
        QByteArray contents;
        std::string mainLeft;  // what survives of the file
    } cases[] = {
        {"binary junk", junk, "1200"},
        {"cut inside a group name", "[Settin", "1200"},
        {"cut inside a key", "[Settings]\nMainLeft=300\nMainTo", "300"},
        {"a megabyte of brackets", QByteArray(1 << 20, '['), "1200"},
        {"junk in other groups", "[Other]\nA=1\n[Settings]\nMainLeft=300\n\x01\x02\x03", "300"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = scratchFile(QString("broken%1.conf").arg(n++));
        writeFile(path, c.contents);
        {
            QtSettingsStore store(path);
            EXPECT_FALSE(store.readable());
            EXPECT_EQ(english(store.unreadableReason()), path.toStdString() + " is damaged");
            EXPECT_EQ(store.keptAs(), path.toStdString() + ".unreadable");
            EXPECT_EQ(readFile(path + ".unreadable"), c.contents);
            EXPECT_FALSE(QFile::exists(path));
            EXPECT_EQ(store.GetSetting("MainLeft", "1200"), c.mainLeft);
            EXPECT_EQ(store.GetSetting("MainTop", "1200"), "1200");
            EXPECT_TRUE(store.flush(nullptr));  // what was read, if anything
            store.SaveSetting("MainTop", "77");
            Text why;
            EXPECT_TRUE(store.flush(&why)) << english(why);
        }
        const QtSettingsStore reopened(path);
        EXPECT_TRUE(reopened.readable());
        EXPECT_EQ(reopened.GetSetting("MainTop", "1200"), "77");
        EXPECT_EQ(reopened.GetSetting("MainLeft", "1200"), c.mainLeft);
        EXPECT_EQ(groupsIn(path), QStringList{"Settings"});
        EXPECT_EQ(readFile(path + ".unreadable"), c.contents);
    }
}

// After a file that did not parse, whether a write took place is told by the
// file it left. Saves of the same texts write files of the same size, and
// within one tick of the file system's clock with the same time of change
// too: such a save was still written. Here saves follow each other as fast as
// they can, so that many pairs fall within one tick (about one in six here).
TEST_F(StoreFile, EqualSavesInQuickSuccessionAfterABrokenFileAreAllWritten) {
    const QString path = scratchFile("quick.conf");
    writeFile(path, "[Settin");
    QtSettingsStore store(path);
    ASSERT_FALSE(store.readable());
    for (int n = 0; n < 200; ++n) {
        store.SaveSetting("MainTop", "77");
        Text why;
        ASSERT_TRUE(store.flush(&why)) << "save " << n << ": " << english(why);
    }
    EXPECT_EQ(readFile(path), QByteArray("[Settings]\nMainTop=77\n"));
}

TEST_F(StoreFile, ASecondBrokenFileIsKeptUnderANameOfItsOwn) {
    const QString path = scratchFile("twice.conf");
    QByteArray contents = "[Settin";
    for (const char* kept : {".unreadable", ".unreadable-2", ".unreadable-3"}) {
        contents += '[';  // each time another size, so that no reader takes it for the last one
        writeFile(path, contents);
        const QtSettingsStore store(path);
        EXPECT_EQ(store.keptAs(), path.toStdString() + kept);
        EXPECT_EQ(readFile(path + kept), contents);
    }
}

TEST_F(StoreFile, AFileThatReadsInFullIsNotKeptAside) {
    const QString path = scratchFile("good.conf");
    writeFile(path, "[Settings]\nMainLeft=300\n");
    const QtSettingsStore store(path);
    EXPECT_TRUE(store.readable());
    EXPECT_EQ(english(store.unreadableReason()), "");
    EXPECT_EQ(store.keptAs(), "");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + ".unreadable"));
}

// Gives a folder only read and search rights for as long as it lives.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(QString path) : path_(std::move(path)) {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~ReadOnlyFolder() {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool holds() const { return !QFile(path_ + "/probe").open(QIODevice::WriteOnly); }

  private:
    QString path_;
};

// After a file that did not parse, the reader reports no further errors of
// its own; a write that fails must still be seen as failed.
TEST_F(StoreFile, AJunkFileInAReadOnlyFolderIsReportedUnwritten) {
    const QString folder = scratchFile("locked");
    const QString path = folder + "/store.conf";
    writeFile(path, QByteArray(4096, '['));
    const ReadOnlyFolder locked(folder);
    if (!locked.holds()) {
        GTEST_SKIP() << "this user may write into a read-only folder";
    }
    QtSettingsStore store(path);
    EXPECT_FALSE(store.readable());
    store.SaveSetting("MainLeft", "300");
    Text why;
    EXPECT_FALSE(store.flush(&why));
    EXPECT_EQ(english(why), path.toStdString() + " could not be written");
    EXPECT_EQ(readFile(path), QByteArray(4096, '['));
}

// After a file that did not parse, the reader reports no further errors of
// its own, and the damaged file is gone from its place: a write that fails
// must still be seen as failed. The same as the read-only folder above, but
// without file permissions, so that it holds when run as root too: the place
// of the file is taken after the damaged file was read.
TEST_F(StoreFile, AJunkFileWhosePlaceIsTakenIsReportedUnwritten) {
    const QString folder = scratchFile("taken");
    const QString path = folder + "/store.conf";
    const QString other = scratchFile("other");
    const QString otherPath = other + "/store.conf";
    const struct {
        QString path;
        const char* name;
        std::function<void()> take;
        QString why;
    } cases[] = {
        {path, "a plain file where the folder was",
         [&] {
             ASSERT_TRUE(QDir().rename(folder, folder + ".moved"));
             writeFile(folder, "not a folder");
         },
         folder + " is a file, not a folder"},
        {otherPath, "a folder where the file was", [&] { ASSERT_TRUE(QDir().mkpath(otherPath)); },
         otherPath + " is a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.path, QByteArray(4096, '['));
        QtSettingsStore store(c.path);
        EXPECT_FALSE(store.readable());
        c.take();
        store.SaveSetting("MainLeft", "300");
        Text why;
        EXPECT_FALSE(store.flush(&why));
        EXPECT_EQ(english(why), c.why.toStdString());
    }
}

TEST_F(StoreFile, WebHostIsReadWhenAskedFor) {
    const QString path = scratchFile("host.conf");
    QtSettingsStore store(path);
    EXPECT_EQ(webHost(store), "www.zentrel.example");
    store.SaveSetting("WebHost", "localhost:8080");
    EXPECT_EQ(webHost(store), "localhost:8080");
    // Not judged here: the web command decides what a bad host means.
    store.SaveSetting("WebHost", "not a host!");
    EXPECT_EQ(webHost(store), "not a host!");
}

}  // namespace
}  // namespace zentrel
