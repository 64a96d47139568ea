// The settings procedure over the desktop's store: what a person is told of
// a file that cannot be read, written or parsed, from end to end.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <string>
#include <vector>

#include "ConfigFolder.h"
#include "QtSettingsStore.h"
#include "Settings.h"
#include "SettingsDoubles.h"

namespace zentrel {
namespace {

using SettingsOnFile = ConfigFolder;

// A folder standing at the file's path makes both the read and the write fail without relying on
// file permissions, which root would pass. The read falls back to the defaults, and the later save
// still tries the file and reports its own failure.
TEST_F(SettingsOnFile, AStoreThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
    ASSERT_TRUE(QDir().mkpath(userFile()));
    FakeWindow w = touchedWindow();
    QtSettingsStore store;
    // GoogleTest allows one stderr capture at a time, so GetCapturedStderr has to close this one
    // before the next begins. Separate captures show which call wrote which message.
    testing::internal::CaptureStderr();
    Settings("get", w, store);
    const std::string onRead = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    Settings("save", w, store);
    const std::string onSave = testing::internal::GetCapturedStderr();
    const std::string file = userFile().toStdString();
    const std::string readFailure = "The settings could not be read: " + file +
                                    " is a folder, not a file. What could not be read starts "
                                    "from the defaults.";
    const std::string saveFailure =
        "The settings could not be saved: " + file + " is a folder, not a file.";
    EXPECT_EQ(onRead, "Zentrel: " + readFailure + "\n");
    EXPECT_EQ(onSave, "Zentrel: " + saveFailure + "\n");
    EXPECT_EQ(w.failures, (std::vector<std::string>{readFailure, saveFailure}));
    // touchedWindow had left at 1234.5, RotateX off and Shade on, so these values show that the
    // defaults replaced them.
    EXPECT_EQ(w.left, 1200);
    EXPECT_EQ(w.width, 5000);
    EXPECT_TRUE(w.mark(Mark::RotateX));
    EXPECT_FALSE(w.mark(Mark::Shade));
}

TEST_F(SettingsOnFile, AJunkFileIsReportedKeptAsideAndReplacedAtSave) {
    const QString path = scratchFile("junk.conf");
    QByteArray junk;
    // A fixed formula gives the same 2048 bytes on each run. The cast keeps the low byte: i = 1
    // gives 40503 >> 3 = 5062, stored as 5062 - 19 * 256 = 198.
    for (unsigned i = 0; i < 2048; ++i) {
        junk.append(static_cast<char>((i * 40503u) >> 3));
    }
    writeFile(path, junk);
    FakeWindow w = touchedWindow();
    {
        // The block ends this store before the file is opened again, so the later checks see what
        // reached the file and not what a live store holds.
        QtSettingsStore store(path);
        testing::internal::CaptureStderr();
        Settings("get", w, store);
        const std::string readFailure = "The settings could not be read: " + path.toStdString() +
                                        " is damaged. It is kept as " + path.toStdString() +
                                        ".unreadable. What could not be read starts from the "
                                        "defaults.";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Zentrel: " + readFailure + "\n");
        EXPECT_EQ(w.failures, std::vector<std::string>{readFailure});
        EXPECT_EQ(readFile(path + ".unreadable"), junk);
        EXPECT_EQ(w.left, 1200);
        EXPECT_EQ(w.height, 6000);
        EXPECT_TRUE(w.mark(Mark::RotateZ));
        EXPECT_FALSE(w.mark(Mark::AllowMouse));
        // 640 differs from the default 1200, so finding it in the reopened store shows that the
        // save took the window's value.
        w.left = 640;
        testing::internal::CaptureStderr();
        Settings("save", w, store);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(w.failures.size(), 1u);
    }
    const QtSettingsStore reopened(path);
    EXPECT_TRUE(reopened.readable());
    EXPECT_EQ(reopened.GetSetting("MainLeft", "?"), "640");
    // Nothing of the junk is written back: the saved keys and nothing else.
    const QSettings written(path, QSettings::IniFormat);
    // Only the counts are compared, because allKeys puts the group's name before each key while
    // keysSaved gives bare keys.
    EXPECT_EQ(static_cast<std::size_t>(written.allKeys().size()), keysSaved().size());
}

TEST_F(SettingsOnFile, ADamagedFileThatCannotBeKeptAsideIsToldWhereItIsAtStartAndAtClose) {
    // A file name of 248 bytes: the aside names exceed the 255 a name may
    // have, so the damaged file cannot be kept aside.
    const QString path = scratchFile(QString(243, 'z') + ".conf");
    // A section header cut off before its closing bracket is enough for the store to call the file
    // damaged.
    writeFile(path, "[Settin");
    FakeWindow w = touchedWindow();
    QtSettingsStore store(path);
    // One capture spans both calls, so the check on its text also fixes the order: the read's
    // message, then the save's.
    testing::internal::CaptureStderr();
    Settings("get", w, store);
    Settings("save", w, store);
    const std::string told = testing::internal::GetCapturedStderr();
    const std::string where =
        path.toStdString() + " is damaged and could not be kept aside, so it is left as it is";
    // No sentence about a kept copy follows the reason here, unlike the junk file's message, since
    // no copy was made.
    const std::string readFailure = "The settings could not be read: " + where +
                                    ". What could not be read starts from the defaults.";
    const std::string saveFailure = "The settings could not be saved: " + where + ".";
    EXPECT_EQ(told, "Zentrel: " + readFailure + "\nZentrel: " + saveFailure + "\n");
    EXPECT_EQ(w.failures, (std::vector<std::string>{readFailure, saveFailure}));
    EXPECT_EQ(readFile(path), QByteArray("[Settin"));
}

}  // namespace
}  // namespace zentrel
