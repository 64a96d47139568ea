#include "StartUp.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QWidget>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "Accessibility.h"
#include "Languages.h"
#include "PngIcon.h"

namespace zentrel {
namespace {

struct HeldMessage {
    QtMsgType type;
    // Qt's context points at literals that live as long as the program.
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

// The only fatal message while the application is being constructed is the
// one saying that no platform could be started: there is no display.
void holdOrExplain(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(
            "zentrel is a desktop program and needs a graphical session (X11 or Wayland), "
            "but none could be opened\n",
            stderr);
        std::_Exit(1);  // not exit(): the half-built application must not be torn down
    }
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

void passHeldMessagesOn() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(m.file, m.line, m.function, m.category);
        qt_message_output(m.type, context, m.text);
    }
    held.clear();
}

// Qt's own pictures of the overflow arrow; a null icon when they are not
// where this Qt keeps them.
QIcon qtPictures(const char* stem, std::initializer_list<int> sizes) {
    QStringList paths;
    for (const int size : sizes) {
        paths.append(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                         .arg(stem)
                         .arg(size));
    }
    return pngIcon(paths);
}

bool install(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(qApp);
    if (translator->load(file, folder)) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

// One language for the whole run: the first of the person's languages that
// the program has a catalogue for, English being one, and Qt's own texts (the
// dialogs' buttons) in that same language, or left in English with the
// program. The layout's direction is the program's language's, set here
// rather than left to whichever catalogue says QT_LAYOUT_DIRECTION.
void installTranslators() {
    const QString language = programLanguage(QLocale::system().uiLanguages());
    if (!language.isEmpty()) {
        install(QStringLiteral("zentrel_") + language, QStringLiteral(":/i18n"));
        install(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    QGuiApplication::setLayoutDirection(language.isEmpty() ? Qt::LeftToRight
                                                           : QLocale(language).textDirection());
}

}  // namespace

QString programLanguage(const QStringList& languages) {
    std::vector<std::string> asked;
    for (const QString& language : languages) {
        asked.push_back(language.toStdString());
    }
    std::vector<std::string> available;
    const QStringList catalogues =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("zentrel_*.qm")}, QDir::Files);
    for (const QString& file : catalogues) {
        available.push_back(file.mid(8, file.size() - 8 - 3).toStdString());  // zentrel_XX.qm
    }
    return QString::fromStdString(chooseLanguage(asked, available));
}

StartUp::StartUp() {
    previousHandler = qInstallMessageHandler(holdOrExplain);
}

void StartUp::applicationBuilt() {
    passHeldMessagesOn();
    QApplication::setApplicationName(QStringLiteral("Zentrel"));
    QApplication::setOrganizationName(QStringLiteral("Zentrel"));
    // The desktop entry's name, which Wayland compositors take as the window's app id.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZENTREL_APP_ID));
    // The style the application chose, from -style or the desktop, under the proxy.
    QApplication::setStyle(new StartUpStyle(QApplication::style()->name()));
    installAccessibleInterfaces();
    installTranslators();
}

int endRun(int status) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return status;
    }
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // The application and the window are still alive and reachable here, so
    // only what the run lost is reported.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

QIcon StartUpStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                 const QWidget* widget) const {
    const Qt::LayoutDirection direction =
        widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
    QIcon icon;
    if (which == SP_ToolBarHorizontalExtensionButton)
        icon = qtPictures(direction == Qt::RightToLeft ? "toolbar-ext-h-rtl" : "toolbar-ext-h",
                          {8, 16, 32});
    else if (which == SP_ToolBarVerticalExtensionButton)
        icon = qtPictures("toolbar-ext-v", {5, 10, 20});
    return icon.isNull() ? QProxyStyle::standardIcon(which, option, widget) : icon;
}

}  // namespace zentrel
