/*
 * Drives the real window in widget tests over a settings file in a temporary folder. A test may
 * first write keys with store(), then calls build(), open() or openStopped(), each of which goes
 * through the one before it. The accessors for actions, menus and child widgets look them up in
 * the current window by object name, so they need a built one. stored() and isStored() read the
 * file afresh, not the window's store.
 */
#include "UiTestSupport.h"

#include <QApplication>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "QtSettingsStore.h"

namespace zentrel::test {

bool waitUntil(const std::function<bool()>& done, int ms) {
    return QTest::qWaitFor(done, ms);
}

void whenShown(const std::function<bool(QWidget&)>& act) {
    // Polls from a timer because the modal call that shows the widget runs
    // its own event loop; the timer fires inside it. Gives up after 5 s so a
    // test that never sees its dialog fails instead of hanging.
    auto* poll = new QTimer(qApp);
    // The count is shared because the lambda outlives this call and its by-value captures are
    // const.
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, tries] {
        // An open menu is a popup, not a modal widget, so both are asked for, the popup first.
        QWidget* shown = QApplication::activePopupWidget();
        if (!shown) {
            shown = QApplication::activeModalWidget();
        }
        if ((shown && act(*shown)) || ++*tries > 500) {
            poll->stop();
            // Deletion waits for the event loop, since deleting the timer here would destroy the
            // lambda while it runs.
            poll->deleteLater();
        }
    });
    poll->start(10);
}

namespace {
bool hasPixel(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops alpha, so 0xFF0000FF compares as 0x0000FF. The match is exact: a
            // blended shade does not count.
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                return true;
            }
        }
    }
    return false;
}
}  // namespace

bool hasEdgePixels(const QImage& image) {
    return hasPixel(image, qRgb(0, 0, 255));
}
bool hasFillPixels(const QImage& image) {
    return hasPixel(image, qRgb(255, 0, 0));
}

void WindowTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
}

void WindowTest::TearDown() {
    window_.reset();
}

QString WindowTest::iniPath() const {
    return dir_.filePath(QStringLiteral("Zentrel.conf"));
}

void WindowTest::store(const std::string& key, const std::string& text) {
    // The temporary QSettings writes its change out when destroyed, so the file is ready on
    // return.
    QSettings file(iniPath(), QSettings::IniFormat);
    file.setValue(QString::fromStdString("Settings/" + key), QString::fromStdString(text));
}

bool WindowTest::isStored(const std::string& key) const {
    const QSettings file(iniPath(), QSettings::IniFormat);
    return file.contains(QString::fromStdString("Settings/" + key));
}

std::string WindowTest::stored(const std::string& key) const {
    const QSettings file(iniPath(), QSettings::IniFormat);
    return file.value(QString::fromStdString("Settings/" + key)).toString().toStdString();
}

frmMain& WindowTest::build() {
    auto forms = std::make_unique<FakeForms>();
    // Taken before the move, which leaves the local pointer null.
    forms_ = forms.get();
    auto store = std::make_unique<QtSettingsStore>(iniPath());
    store_ = store.get();
    // On a repeated call the new window is built before the old one is destroyed.
    window_ = std::make_unique<frmMain>(std::move(forms), std::move(store));
    return *window_;
}

frmMain& WindowTest::open() {
    build();
    window_->show();
    // EXPECT, because ASSERT returns without a value and cannot be used in a function returning a
    // reference.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    EXPECT_TRUE(waitUntil([this] { return timer().ticksAllowed(); }));
    return *window_;
}

frmMain& WindowTest::openStopped() {
    open();
    trigger("mnuStop");
    return *window_;
}

QString shownText(const QString& caption) {
    return QString(caption).remove(u'&');
}

QAction& WindowTest::action(const char* name) {
    auto* found = window_->findChild<QAction*>(QString::fromUtf8(name));
    if (!found) {
        ADD_FAILURE() << "no action " << name;
        throw std::runtime_error(name);
    }
    return *found;
}

QMenu& WindowTest::menu(const char* name) {
    auto* found = window_->findChild<QMenu*>(QString::fromUtf8(name));
    if (!found) {
        ADD_FAILURE() << "no menu " << name;
        throw std::runtime_error(name);
    }
    return *found;
}

AnimationTimer& WindowTest::timer() {
    return *window_->findChild<AnimationTimer*>(QStringLiteral("Timer1"));
}

PictureBox& WindowTest::picture() {
    return *window_->findChild<PictureBox*>(QStringLiteral("PictureBox1"));
}

QLineEdit& WindowTest::faces() {
    return *window_->findChild<QLineEdit*>(QStringLiteral("txtFaces"));
}

}  // namespace zentrel::test
