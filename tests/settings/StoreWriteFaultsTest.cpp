// A save that the file system refuses part way, and what is left beside the
// file by others: the old file stays whole, the failure is told, and nothing
// at the file's lock name is waited on.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <functional>
#include <string>

#include "ConfigFolder.h"
#include "QtSettingsStore.h"

namespace zentrel {
namespace {

using StoreWriteFaults = ConfigFolder;

QByteArray local(const QString& path) {
    return QFile::encodeName(path);
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
}

// A save of more than any file system block: a value of 5000 bytes.
void saveALongValue(QtSettingsStore& store) {
    store.SaveSetting("MainLeft", "400");
    store.SaveSetting("WebHost", std::string(5000, 'h'));
}

// A small tmpfs of its own, mounted for as long as it lives; none when this
// process may not mount one (not root, or a container that forbids it).
class SmallFileSystem {
  public:
    explicit SmallFileSystem(QString folder) : folder_(std::move(folder)) {
        QDir().mkpath(folder_);
        mounted_ = ::mount("tmpfs", local(folder_).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           "size=8k,mode=0700") == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) {
            ::umount2(local(folder_).constData(), MNT_DETACH);
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool mounted() const { return mounted_; }

    // Writes a filler file until the file system refuses another byte.
    void fill() const {
        QFile filler(folder_ + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        while (filler.write(block) > 0) {
        }
    }

  private:
    QString folder_;
    bool mounted_ = false;
};

TEST_F(StoreWriteFaults, AFullFileSystemLeavesTheOldFileWholeAndTellsIt) {
    const QString folder = scratchFile("small");
    const SmallFileSystem small(folder);
    if (!small.mounted()) {
        GTEST_SKIP() << "no tmpfs may be mounted here (needs root outside a locked container)";
    }
    const QString path = folder + "/Zentrel.conf";
    writeFile(path, "[Settings]\nMainLeft=300\n");
    small.fill();
    {
        QtSettingsStore store(path);
        ASSERT_TRUE(store.readable());
        saveALongValue(store);
        Text why;
        EXPECT_FALSE(store.flush(&why));
        EXPECT_EQ(english(why), path.toStdString() + " could not be written");
    }
    EXPECT_EQ(readFile(path), QByteArray("[Settings]\nMainLeft=300\n"));
    EXPECT_EQ(entriesOf(folder), (QStringList{"Zentrel.conf", "filler"}))
        << "a new file left behind";
}

// The largest file this process may write, for as long as it lives: a write
// beyond it fails with EFBIG, whoever runs the test, and the signal the
// kernel would send with it is ignored meanwhile.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit before_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

TEST_F(StoreWriteFaults, AWriteCutShortLeavesTheOldFileWholeAndTellsIt) {
    const QString folder = scratchFile("limited");
    const QString path = folder + "/Zentrel.conf";
    writeFile(path, "[Settings]\nMainLeft=300\n");
    {
        QtSettingsStore store(path);
        ASSERT_TRUE(store.readable());
        saveALongValue(store);
        const FileSizeLimit limit(1000);
        Text why;
        EXPECT_FALSE(store.flush(&why));
        EXPECT_EQ(english(why), path.toStdString() + " could not be written");
    }
    EXPECT_EQ(readFile(path), QByteArray("[Settings]\nMainLeft=300\n"));
    EXPECT_EQ(entriesOf(folder), QStringList{"Zentrel.conf"}) << "a new file left behind";
}

// Runs the step in a child process and gives it ten seconds: a step that
// waits for ever is then ended, and the test fails instead of hanging. The
// step's own checks are made again by the parent on what it left.
bool endsOfItself(const std::function<bool()>& step) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(step() ? 0 : 1);
    }
    for (int waited = 0; waited < 100; ++waited) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        ::usleep(100'000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return false;
}

TEST_F(StoreWriteFaults, WhatIsAtTheLockNameIsNeitherWaitedOnNorTouched) {
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
        mode_t kind;
    } cases[] = {
        {"a folder", [](const QString& lock) { QDir().mkpath(lock); }, S_IFDIR},
        {"a dangling link",
         [](const QString& lock) { ::symlink("/nonexistent/elsewhere", local(lock).constData()); },
         S_IFLNK},
        {"a file no process holds", [](const QString& lock) { writeFile(lock, "12345\n"); },
         S_IFREG},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = scratchFile(QString("lock%1").arg(n++));
        const QString path = folder + "/Zentrel.conf";
        writeFile(path, "[Settings]\nMainLeft=300\n");
        c.make(path + ".lock");
        EXPECT_TRUE(endsOfItself([&] {
            QtSettingsStore store(path);
            store.SaveSetting("MainLeft", "400");
            return store.flush(nullptr);
        })) << "the save waited on the lock name, or failed";
        EXPECT_EQ(readFile(path), QByteArray("[Settings]\nMainLeft=400\n"));
        struct stat st {};
        ASSERT_EQ(::lstat(local(path + ".lock").constData(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, c.kind);
    }
}

}  // namespace
}  // namespace zentrel
