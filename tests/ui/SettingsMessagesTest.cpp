// A store that cannot be read or written is told in a message box, through
// the form services: at start once the window is up, at close before it goes.
#include <QDir>
#include <QFile>
#include <csignal>

#include "SignalBridge.h"
#include "UiTestSupport.h"

namespace zentrel::test {
namespace {

class SettingsMessages : public WindowTest {
  protected:
    void writeStore(const QByteArray& bytes) {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(SettingsMessages, AStoreThatCannotBeReadIsToldOnceTheWindowIsUp) {
    QByteArray junk;
    for (unsigned i = 0; i < 20000; ++i) {
        junk.append(static_cast<char>((i * 2654435761u) >> 24));
    }
    writeStore(junk);
    build();
    EXPECT_TRUE(forms().messages.empty());  // not while the window is not there
    window().show();
    ASSERT_TRUE(waitUntil([this] { return !forms().messages.empty(); }));
    const std::string file = iniPath().toStdString();
    EXPECT_EQ(forms().messages,
              std::vector<std::string>{"The settings could not be read: " + file +
                                       " is damaged. It is kept as " + file +
                                       ".unreadable. What could not be read starts from the "
                                       "defaults."});
    EXPECT_TRUE(waitUntil([this] { return timer().ticksAllowed(); }));
    EXPECT_TRUE(action("mnuRotateX").isChecked());  // the defaults
    trigger("mnuExit");
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(forms().messages.size(), 1u);  // the save went well: nothing more to say
    EXPECT_EQ(stored("RotateX"), "True");
    QFile kept(iniPath() + ".unreadable");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), junk);
}

TEST_F(SettingsMessages, AFailedSaveIsToldAndTheWindowStillCloses) {
    openStopped();
    EXPECT_TRUE(forms().messages.empty());
    ASSERT_TRUE(QDir().mkpath(iniPath()));
    trigger("mnuExit");
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(forms().messages,
              std::vector<std::string>{"The settings could not be saved: " +
                                       iniPath().toStdString() + " is a folder, not a file."});
}

// When the desktop ends the run, nobody may be there to answer a message box:
// a failed save is told on standard error only, and nothing keeps the window
// from closing.
TEST_F(SettingsMessages, AFailedSaveAtTheDesktopsRequestShowsNoMessageBox) {
    openStopped();
    ASSERT_TRUE(QDir().mkpath(iniPath()));
    const SignalBridge bridge(window());
    testing::internal::CaptureStderr();
    window().saveSettings();  // as the session manager asks
    EXPECT_TRUE(forms().messages.empty());
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_TRUE(waitUntil([this] { return !window().isVisible(); }));
    EXPECT_TRUE(forms().messages.empty());
    const std::string line =
        "Zentrel: The settings could not be saved: " + iniPath().toStdString() +
        " is a folder, not a file.\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line + line);
}

}  // namespace
}  // namespace zentrel::test
