// Time from starting a process to the first frame on the screen: the program's
// window (first paint of the drawing area showing the cube) next to a bare Qt
// window (first paint of its central widget). Each sample is a fresh process,
// so library loading and platform start-up are counted for both.
//
//   bench_startup [samples]      prints the medians and their ratio
//
// Runs on the platform Qt picks (xcb under a display, else set QT_QPA_PLATFORM).
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PictureBox.h"
#include "SettingsStore.h"
#include "StartUp.h"
#include "frmMain.h"

namespace {

// Reports the first paint of a widget that shows a drawn frame, then quits.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(std::function<bool()> frameShown) : frameShown_(std::move(frameShown)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool result = QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Paint && frameShown_()) {
            std::printf("painted\n");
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

int bareChild(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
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
                            std::make_unique<zentrel::SettingsStore>(config.path() + "/z.conf"));
    auto* picture = window.findChild<zentrel::PictureBox*>(QStringLiteral("PictureBox1"));
    FirstPaint watch([picture] { return hasEdgePixel(picture->image()); });
    picture->installEventFilter(&watch);
    window.show();
    return app.exec();
}

double sampleMs(const QString& self, const char* mode) {
    QElapsedTimer clock;
    QProcess process;
    clock.start();
    process.start(self, {QString::fromUtf8(mode)});
    process.waitForReadyRead(30000);
    const double ms = clock.nsecsElapsed() / 1e6;
    process.waitForFinished(30000);
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && (std::string(argv[1]) == "bare" || std::string(argv[1]) == "zentrel")) {
        return std::string(argv[1]) == "bare" ? bareChild(argc, argv) : programChild(argc, argv);
    }
    const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> bare, program;
    for (int i = 0; i < samples; ++i) {
        bare.push_back(sampleMs(self, "bare"));
        program.push_back(sampleMs(self, "zentrel"));
    }
    const double b = median(bare), p = median(program);
    std::printf(
        "start to first frame, median of %d: bare Qt window %.1f ms, zentrel %.1f ms, "
        "ratio %.2f\n",
        samples, b, p, p / b);
    return 0;
}
