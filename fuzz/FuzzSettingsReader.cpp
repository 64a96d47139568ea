// The settings reader on arbitrary file contents: whatever is in the file, a
// read applies values the window can take and never crashes.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "Settings.h"
#include "SettingsStore.h"

using namespace zentrel;

namespace {

struct Window : SettingsTarget {
    float left = 0, top = 0, width = 1, height = 1;
    std::array<bool, kMarkCount> marks{};
    float Left() const override { return left; }
    float Top() const override { return top; }
    float Width() const override { return width; }
    float Height() const override { return height; }
    static bool usable(float v) { return std::isfinite(v) && std::fabs(v) < 1e7f; }
    bool setLeft(float v) override { return usable(v) && (left = v, true); }
    bool setTop(float v) override { return usable(v) && (top = v, true); }
    bool setWidth(float v) override { return usable(v) && v > 0 && (width = v, true); }
    bool setHeight(float v) override { return usable(v) && v > 0 && (height = v, true); }
    int WindowState() const override { return 0; }
    float POV() const override { return 1; }
    float DeltaTheta() const override { return 1; }
    std::int32_t Interval() const override { return 1; }
    bool Checked(Mark m) const override { return marks[indexOf(m)]; }
    void setChecked(Mark m, bool v) override { marks[indexOf(m)] = v; }
    void settingsFailed(const std::string& message) override {
        if (message.empty())
            std::abort();  // a failure always says what it was
    }
};

QString scratchFile() {
    const QString dir = QDir::tempPath() + "/zentrel-fuzz-" + QString::number(getpid());
    QDir().mkpath(dir);
    return dir + "/Zentrel.conf";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString path = scratchFile();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    SettingsStore store(path);
    Window w;
    std::cerr.setstate(std::ios::failbit);  // the report of every damaged file
    Settings("get", w, store);
    std::cerr.clear();
    if (!store.keptAs().empty()) {
        QFile::remove(QString::fromStdString(store.keptAs()));  // one at a time, not thousands
    }
    if (!Window::usable(w.left) || !Window::usable(w.top) || !(w.width > 0) || !(w.height > 0)) {
        std::abort();
    }
    (void)webHost(store);
    return 0;
}
