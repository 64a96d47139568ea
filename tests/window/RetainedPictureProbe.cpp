// The program's own window, driven line by line from standard input, for a
// test that compares what the screen shows with the retained picture:
//
//   trigger NAME [COUNT]  triggers the action NAME COUNT times (default once)
//                         with no event handled in between
//   interval MS           sets the animation timer's interval
//   wait MS               lets the event loop run for MS milliseconds
//   save PATH             writes the drawing area's retained picture to PATH
//                         (PPM) and answers "area X Y RATIO W H": the area's
//                         place in its window in logical pixels, the pixel
//                         ratio, and the picture's size in pixels
//   quit                  closes the window
//
// Every command is answered with one line ("ok", "area ..." or "error ...").
#include <QAction>
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "AnimationTimer.h"
#include "PictureBox.h"
#include "frmMain.h"

namespace {

void answer(const std::string& line) {
    std::cout << line << std::endl;
}

void run(zentrel::frmMain& window, const std::string& line) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    if (command == "trigger") {
        std::string name;
        int count = 1;
        in >> name >> count;
        auto* action = window.findChild<QAction*>(QString::fromStdString(name));
        if (action == nullptr) {
            answer("error no action " + name);
            return;
        }
        for (int i = 0; i < count; ++i) {
            action->trigger();
        }
        answer("ok");
    } else if (command == "interval") {
        int ms = 0;
        in >> ms;
        window.findChild<zentrel::AnimationTimer*>("Timer1")->setInterval(ms);
        answer("ok");
    } else if (command == "wait") {
        int ms = 0;
        in >> ms;
        QTimer::singleShot(ms, &window, [] { answer("ok"); });
    } else if (command == "save") {
        std::string path;
        in >> path;
        const auto* area = window.findChild<zentrel::PictureBox*>("PictureBox1");
        if (!area->image().save(QString::fromStdString(path), "PPM")) {
            answer("error cannot write " + path);
            return;
        }
        // Where the window itself is on the screen, in device pixels, the test
        // reads from the display server.
        const QPoint at = area->mapTo(area->window(), QPoint(0, 0));
        std::ostringstream out;
        out.precision(17);
        out << "area " << at.x() << ' ' << at.y() << ' ' << area->devicePixelRatioF() << ' '
            << area->image().width() << ' ' << area->image().height();
        answer(out.str());
    } else if (command == "quit") {
        window.close();
        answer("ok");
    } else {
        answer("error unknown command " + command);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentrel"));
    QApplication::setOrganizationName(QStringLiteral("Zentrel"));
    zentrel::frmMain window;
    window.show();
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &window, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            window.close();
            input.setEnabled(false);
            return;
        }
        run(window, line);
    });
    return app.exec();
}
