// Time from starting a process to the first frame on the screen: the program's
// window (first paint of its drawing area showing the cube) next to plain Qt
// windows (first paint of their central widget). Each sample is a fresh
// process, so library loading and platform start-up are counted for all.
//
// The reference is a Qt window with the program's five menu titles over a
// central widget: like the program, it must read the font configuration and
// measure text before it can lay itself out, which no window with a menu bar
// can avoid. Its menu bar also asks Qt's style for the overflow arrow, which
// loads every image plugin; the program's start-up style does not, so the same
// window with that style is a line of its own. The bare window has no menu bar
// and measures no text: the floor of any Qt window. The plain windows open at
// the size of the program's window, so that the menu titles fit alike.
//
//   bench_startup [samples]      prints the medians and the program's ratios
//
// The kinds take turns, one process at a time, the order turned by one each
// round so that none always follows the same one. Runs on the platform Qt
// picks (xcb under a display, else set QT_QPA_PLATFORM).
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Menus.h"
#include "PictureBox.h"
#include "QtSettingsStore.h"
#include "StartUp.h"
#include "frmMain.h"

namespace {

// The program's goal: at most this many times the window with the menu titles.
constexpr double kTarget = 1.1;

// Reports the first paint of a widget that shows a drawn frame, with the size
// of its window ("painted 331 375"), then quits.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(std::function<bool()> frameShown) : frameShown_(std::move(frameShown)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool result = QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Paint && frameShown_()) {
            const QWidget* window = static_cast<QWidget*>(watched)->window();
            std::printf("painted %d %d\n", window->width(), window->height());
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return result;
    }

  private:
    std::function<bool()> frameShown_;
};

bool hasEdgePixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & 0xFFFFFF) == 0x0000FF)
                return true;
        }
    }
    return false;
}

enum class Plain { Bare, MenuTitles, MenuTitlesStartUpStyle };

// A plain Qt main window of the given size, with the program's menu titles
// (empty menus) or none, shown until its central widget first paints.
int plainChild(int argc, char* argv[], Plain kind, QSize size) {
    QApplication app(argc, argv);
    if (kind == Plain::MenuTitlesStartUpStyle) {
        QApplication::setStyle(new zentrel::StartUpStyle(QApplication::style()->name()));
    }
    QMainWindow window;
    window.resize(size);
    if (kind != Plain::Bare) {
        for (const zentrel::MenuTitle& title : zentrel::menuBar()) {
            window.menuBar()->addMenu(QString::fromUtf8(title.caption));
        }
    }
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    FirstPaint watch([] { return true; });
    central->installEventFilter(&watch);
    window.show();
    return app.exec();
}

// Starts as the program's main does, with a settings file of its own.
int programChild(int argc, char* argv[]) {
    zentrel::StartUp startUp;
    QApplication app(argc, argv);
    startUp.applicationBuilt();

    QTemporaryDir config;
    zentrel::frmMain window(nullptr,
                            std::make_unique<zentrel::QtSettingsStore>(config.path() + "/z.conf"));
    auto* picture = window.findChild<zentrel::PictureBox*>(QStringLiteral("PictureBox1"));
    FirstPaint watch([picture] { return hasEdgePixel(picture->image()); });
    picture->installEventFilter(&watch);
    window.show();
    return app.exec();
}

struct Sample {
    double ms = 0;
    QSize size;  // of the window that painted
};

Sample sample(const QString& self, const QStringList& arguments) {
    QElapsedTimer clock;
    QProcess process;
    clock.start();
    process.start(self, arguments);
    process.waitForReadyRead(30000);
    Sample s{clock.nsecsElapsed() / 1e6, {}};
    const QStringList words = QString::fromUtf8(process.readLine()).trimmed().split(u' ');
    if (words.size() == 3 && words[0] == QStringLiteral("painted")) {
        s.size = QSize(words[1].toInt(), words[2].toInt());
    }
    process.waitForFinished(30000);
    return s;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Kind {
    const char* mode;  // the child's first argument
    const char* name;  // as printed
    std::vector<double> ms;
};

int parent(int argc, char* argv[]) {
    const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    // A first run of the program, not counted, gives the size its window opens at.
    const QSize size = sample(self, {QStringLiteral("zentrel")}).size;
    if (size.isEmpty()) {
        std::fprintf(stderr, "the program's window painted no frame\n");
        return 1;
    }
    const QStringList sized{QString::number(size.width()), QString::number(size.height())};
    std::array<Kind, 4> kinds{{{"titles", "window with the five menu titles", {}},
                               {"titles-startup-style", "the same, start-up style", {}},
                               {"bare", "bare window, no menu bar", {}},
                               {"zentrel", "zentrel", {}}}};
    for (int i = 0; i < samples; ++i) {
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            Kind& kind = kinds[(i + k) % kinds.size()];
            kind.ms.push_back(sample(self, QStringList{QString::fromUtf8(kind.mode)} + sized).ms);
        }
    }
    std::printf("start to first frame, medians of %d fresh processes, windows of %d x %d:\n",
                samples, size.width(), size.height());
    for (const Kind& kind : kinds) {
        std::printf("  %-34s %6.1f ms\n", kind.name, median(kind.ms));
    }
    const double program = median(kinds[3].ms);
    const double reference = median(kinds[0].ms);
    std::printf("zentrel / window with the menu titles %.2f (target at most %.1f: %s)\n",
                program / reference, kTarget, program / reference <= kTarget ? "met" : "not met");
    std::printf("zentrel / the same, start-up style %.2f; zentrel / bare window %.2f\n",
                program / median(kinds[1].ms), program / median(kinds[2].ms));
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "zentrel") {
        return programChild(argc, argv);
    }
    const QSize size = argc > 3 ? QSize(std::atoi(argv[2]), std::atoi(argv[3])) : QSize(400, 400);
    if (mode == "titles") {
        return plainChild(argc, argv, Plain::MenuTitles, size);
    }
    if (mode == "titles-startup-style") {
        return plainChild(argc, argv, Plain::MenuTitlesStartUpStyle, size);
    }
    if (mode == "bare") {
        return plainChild(argc, argv, Plain::Bare, size);
    }
    return parent(argc, argv);
}
