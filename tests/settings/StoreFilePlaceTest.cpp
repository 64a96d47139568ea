// What the desktop's store does with its file's place: anything there but a
// regular file (or a link that ends at one) is never read, never replaced and
// never waited for; a damaged file is moved aside to a name nothing holds, or
// else left as it is and never written over.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <functional>
#include <future>
#include <ostream>
#include <string>
#include <thread>

#include "ConfigFolder.h"
#include "QtSettingsStore.h"

namespace zentrel {
namespace {

using StoreFilePlace = ConfigFolder;

QByteArray local(const QString& path) {
    return QFile::encodeName(path);
}

// The kind and identity of what is at the path itself, links not followed,
// and of what it leads to.
struct Entry {
    mode_t kind = 0;  // 0 when nothing is there
    ino_t inode = 0;
    dev_t device = 0;  // of a device node
    mode_t targetKind = 0;
    bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& e, std::ostream* os) {
    *os << std::oct << "kind " << e.kind << " inode " << std::dec << e.inode << " device "
        << e.device << " leading to kind " << std::oct << e.targetKind << std::dec;
}

Entry entryAt(const QString& path) {
    Entry e;
    struct stat st {};
    if (::lstat(local(path).constData(), &st) == 0) {
        e.kind = st.st_mode & S_IFMT;
        e.inode = st.st_ino;
    }
    if (::stat(local(path).constData(), &st) == 0) {
        e.targetKind = st.st_mode & S_IFMT;
        e.device = S_ISCHR(st.st_mode) ? st.st_rdev : 0;
    }
    return e;
}

void makeNamedPipe(const QString& path) {
    ASSERT_EQ(::mkfifo(local(path).constData(), 0600), 0) << path.toStdString();
}

// A listening socket bound at the path, left open for as long as the test
// runs; sockaddr_un holds paths of up to 107 bytes.
void makeSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(local(path).size(), static_cast<qsizetype>(sizeof address.sun_path));
    std::memcpy(address.sun_path, local(path).constData(),
                static_cast<std::size_t>(local(path).size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

// A device a write through a link could replace: one of this test's own when
// it may make device nodes (as root), else the system's null device, which an
// ordinary user cannot replace.
QString aDevice(const QString& folder) {
    const QString own = folder + "/null-device";
    if (::mknod(local(own).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        return own;
    }
    return QStringLiteral("/dev/null");
}

void link(const QString& target, const QString& path) {
    ASSERT_EQ(::symlink(local(target).constData(), local(path).constData()), 0);
}

// Runs the step on a thread of its own. A store that opens a named pipe to
// read it waits for a writer for ever: after three seconds the other end is
// opened and closed once, so that the read ends and the test fails instead
// of hanging. False when the step had to be woken.
bool runsWithoutWaiting(const std::function<void()>& step, const QString& pipe) {
    std::packaged_task<void()> task(step);
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    const bool inTime = done.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        const int writer = ::open(local(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            ::close(writer);
        }
    }
    worker.join();
    return inTime;
}

TEST_F(StoreFilePlace, AnythingButARegularFileIsNeitherReadNorReplaced) {
    const QString folder = scratchFile("place");
    const QString elsewhere = scratchFile("elsewhere");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString path = folder + "/Zentrel.conf";
    const struct {
        const char* name;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"a named pipe", [&] { makeNamedPipe(path); }, " is a named pipe, not a regular file"},
        {"a link to a named pipe",
         [&] {
             makeNamedPipe(elsewhere + "/pipe");
             link(elsewhere + "/pipe", path);
         },
         " is a named pipe, not a regular file"},
        {"a socket", [&] { makeSocket(path); }, " is a socket, not a regular file"},
        {"a link to a device", [&] { link(aDevice(elsewhere), path); },
         " is a device, not a regular file"},
        {"a link to a folder", [&] { link(elsewhere, path); }, " is a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder).removeRecursively();
        QDir(elsewhere).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        c.make();
        const Entry before = entryAt(path);
        const QStringList entriesBefore = QDir(folder).entryList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
        const QString pipe = QFileInfo(path).canonicalFilePath();
        const bool inTime = runsWithoutWaiting(
            [&] {
                QtSettingsStore store(path);
                EXPECT_FALSE(store.readable());
                EXPECT_EQ(english(store.unreadableReason()), path.toStdString() + c.reason);
                EXPECT_EQ(store.GetSetting("MainLeft", "1200"), "1200");
                store.SaveSetting("MainLeft", "300");
                EXPECT_EQ(store.GetSetting("MainLeft", "1200"), "300");
                Text why;
                EXPECT_FALSE(store.flush(&why));
                EXPECT_EQ(english(why), path.toStdString() + c.reason);
            },
            pipe.isEmpty() ? path : pipe);
        EXPECT_TRUE(inTime) << "the store waited on what is at its file's place";
        EXPECT_EQ(entryAt(path), before);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System |
                                         QDir::Hidden),
                  entriesBefore);
    }
}

TEST_F(StoreFilePlace, SomethingPutInTheFilesPlaceDuringTheRunIsLeftThere) {
    const QString path = scratchFile("changed.conf");
    writeFile(path, "[Settings]\nMainLeft=300\n");
    const bool inTime = runsWithoutWaiting(
        [&] {
            QtSettingsStore store(path);
            ASSERT_TRUE(store.readable());
            ASSERT_TRUE(QFile::remove(path));
            makeNamedPipe(path);
            store.SaveSetting("MainLeft", "400");
            Text why;
            EXPECT_FALSE(store.flush(&why));
            EXPECT_EQ(english(why), path.toStdString() + " is a named pipe, not a regular file");
        },
        path);
    EXPECT_TRUE(inTime) << "the store waited on what was put in its file's place";
    EXPECT_EQ(entryAt(path).kind, static_cast<mode_t>(S_IFIFO));
}

// A damaged file's contents, which no reader takes for settings.
const QByteArray kDamaged = "[Settin";

TEST_F(StoreFilePlace, ADamagedFileIsKeptUnderTheFirstNameNothingHolds) {
    const struct {
        const char* name;
        int takenByFiles;        // .unreadable, -2, ... up to this many
        bool thenADanglingLink;  // at the next name
        const char* keptAs;
    } cases[] = {
        {"a dangling link at the first name", 0, true, ".unreadable-2"},
        {"150 names taken and a dangling link", 150, true, ".unreadable-152"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = scratchFile(QString("aside%1").arg(n++));
        const QString path = folder + "/Zentrel.conf";
        const QString outside = scratchFile(QString("outside%1").arg(n));
        writeFile(path, kDamaged);
        const auto asideName = [&](int k) {
            return path + ".unreadable" + (k == 1 ? QString() : QString("-%1").arg(k));
        };
        for (int k = 1; k <= c.takenByFiles; ++k) {
            writeFile(asideName(k), "taken");
        }
        if (c.thenADanglingLink) {
            link(outside, asideName(c.takenByFiles + 1));
        }
        {
            QtSettingsStore store(path);
            EXPECT_EQ(english(store.unreadableReason()), path.toStdString() + " is damaged");
            EXPECT_EQ(store.keptAs(), path.toStdString() + c.keptAs);
            EXPECT_EQ(readFile(path + c.keptAs), kDamaged);
            store.SaveSetting("MainTop", "77");
            Text why;
            EXPECT_TRUE(store.flush(&why)) << english(why);
        }
        EXPECT_FALSE(QFileInfo::exists(outside)) << "written through the dangling link";
        EXPECT_EQ(readFile(path), QByteArray("[Settings]\nMainTop=77\n"));
        for (int k = 1; k <= c.takenByFiles; ++k) {
            EXPECT_EQ(readFile(asideName(k)), "taken") << k;
        }
    }
}

TEST_F(StoreFilePlace, ADamagedFileThatCannotBeKeptAsideIsLeftAsItIs) {
    // A name so long that the aside names do not fit in a folder (a file name
    // has at most 255 bytes), while a save's new file, named with 7 more
    // bytes, does: the file cannot be kept aside, whoever runs the test.
    const QString folder = scratchFile("long");
    const QString path = folder + "/" + QString(243, 'z') + ".conf";
    writeFile(path, kDamaged);
    const Entry before = entryAt(path);
    const std::string reason =
        path.toStdString() + " is damaged and could not be kept aside, so it is left as it is";
    {
        QtSettingsStore store(path);
        EXPECT_FALSE(store.readable());
        EXPECT_EQ(english(store.unreadableReason()), reason);
        EXPECT_EQ(store.keptAs(), "");
        store.SaveSetting("MainTop", "77");
        Text why;
        EXPECT_FALSE(store.flush(&why));
        EXPECT_EQ(english(why), reason);
    }
    EXPECT_EQ(readFile(path), kDamaged);
    EXPECT_EQ(entryAt(path), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
              1);
}

}  // namespace
}  // namespace zentrel
