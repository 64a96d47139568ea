// Shared by the widget tests: a fixture that opens the window over a settings
// file of its own, with FakeForms in place of the dialogs and the desktop.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AnimationTimer.h"
#include "FakeForms.h"
#include "PictureBox.h"
#include "SettingsStore.h"
#include "frmMain.h"

namespace zentrel::test {

// Runs a bounded event loop until done() holds; false if it never did.
bool waitUntil(const std::function<bool()>& done, int ms = 5000);

// Offers the active popup or modal widget to act, from inside the event loop
// that the next modal call starts, until act returns true (it has dealt with it).
void whenShown(const std::function<bool(QWidget&)>& act);

// A caption as a person reads it: the text without the '&' that marks its
// access key (no caption of the program holds a plain '&').
QString shownText(const QString& caption);

// The colour of the frame's edges as the picture holds it.
bool hasEdgePixels(const QImage& image);
bool hasFillPixels(const QImage& image);

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Put a text into the settings file before the window opens.
    void store(const std::string& key, const std::string& text);
    bool isStored(const std::string& key) const;
    std::string stored(const std::string& key) const;
    QString iniPath() const;

    // Builds the window (Load reads the file), shows it and waits until the
    // first frame is drawn and ticks may come.
    frmMain& open();
    // Builds the window without showing it.
    frmMain& build();
    // Opens the window and stops the animation, so that nothing moves unasked.
    frmMain& openStopped();

    frmMain& window() { return *window_; }
    FakeForms& forms() { return *forms_; }
    // The store the window was built with, which the file's later edits by
    // another program do not reach before the next run.
    SettingsStore& windowStore() { return *store_; }
    QAction& action(const char* name);
    QString caption(const char* name) { return shownText(action(name).text()); }
    QMenu& menu(const char* name);
    AnimationTimer& timer();
    PictureBox& picture();
    QLineEdit& faces();
    void trigger(const char* name) { action(name).trigger(); }

  private:
    QTemporaryDir dir_;
    std::unique_ptr<frmMain> window_;
    FakeForms* forms_ = nullptr;
    SettingsStore* store_ = nullptr;
};

}  // namespace zentrel::test
