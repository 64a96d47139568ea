// The desktop's store on arbitrary file contents: whatever is in the file, a
// read applies values the window can take and never crashes, and a damaged
// file is kept aside.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "FuzzWindow.h"
#include "QtSettingsStore.h"
#include "Settings.h"

using namespace zentrel;
using fuzz::Window;

namespace {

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
    QtSettingsStore store(path);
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
