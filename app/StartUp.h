// What the program does around constructing its QApplication, kept apart from
// main so that the start-up benchmark times the very same start.
#pragma once

#include <QProxyStyle>
#include <QString>
#include <QStringList>

namespace zentrel {

class StartUp {
  public:
    // Right before the QApplication is constructed. Until applicationBuilt(),
    // Qt's messages are held back: Qt ends the process with abort() and a page
    // of plugin advice when it cannot open a display, and instead of that the
    // program then prints one line saying what it needs and exits with status 1.
    StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // Right after: passes the held messages on, in their order, and sets up the
    // application's names and style, its accessible interfaces and the
    // translations for the desktop's language.
    void applicationBuilt();
};

// The program's language, from the person's languages in their order (as
// QLocale::uiLanguages gives LANGUAGE, then LC_ALL, LC_MESSAGES and LANG):
// the first that the program has a catalogue for, "de-CH" finding "de"; none
// (the English source texts) when English comes first or none has one.
QString programLanguage(const QStringList& languages);

// The end of a run, once the settings are saved and the window is closed.
// On X11 it gives the status back for main to return: the window and the
// application are torn down as in any Qt program, and that is when Qt hands
// the clipboard to the desktop's clipboard manager, so that text copied in
// the program is still there after it. On Wayland (each of Qt's wayland
// platforms) the process ends here with `status`, without tearing the
// application down: Qt 6.4's Wayland client, torn down, can wait for ever for
// its event thread (which waits in wl_display_read_events for a read the main
// thread never makes) or crash, and a person would see the program hang at
// logout; there the compositor keeps the clipboard, not the client. Buffered
// output is written first; a build with LeakSanitizer looks for leaks first,
// as it would at exit.
int endRun(int status);

// The named style (the one the application chose), except for the picture of
// the menu bar's overflow button. The menu bar asks for it while it is built,
// and Qt's own style reads that PNG without naming its format, so Qt loads
// every image plugin to ask each whether it reads the file: milliseconds of
// start-up for a button that shows only when the menus do not fit. Here the
// same pictures are read as PNG by name, which needs no plugin.
class StartUpStyle : public QProxyStyle {
  public:
    explicit StartUpStyle(const QString& styleName) : QProxyStyle(styleName) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
};

}  // namespace zentrel
