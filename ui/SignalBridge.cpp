#include "SignalBridge.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWidget>
#include <atomic>
#include <cerrno>

#include "frmMain.h"

namespace zentrel {

namespace {

// The one thing a signal handler may reach: where to write. A handler can
// see no object, so this sits at file scope.
std::atomic<int> signalPipe{-1};
std::atomic<int> deadlinePipe{-1};
static_assert(std::atomic<int>::is_always_lock_free);

void onTerminationSignal(int number) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(number);
    // A full pipe already holds a close on its way: losing this byte is fine.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe.load(), &byte, 1);
    [[maybe_unused]] const ssize_t told = ::write(deadlinePipe.load(), &byte, 1);
    errno = savedErrno;
}

// What the deadline's thread is sent to end without ending the process.
constexpr unsigned char kStandDown = 0;

// Waits for the first signal, then gives the run its time to end of itself;
// when it has not, the signal ends the process as it would have without a
// handler. Only system calls: the main thread may be anywhere inside Qt.
void keepDeadline(int readEnd) {
    unsigned char number = kStandDown;
    while (::read(readEnd, &number, 1) < 0 && errno == EINTR) {
    }
    if (number == kStandDown) {
        return;
    }
    pollfd standDown{readEnd, POLLIN, 0};
    const int ready = ::poll(&standDown, 1, SignalBridge::kEndWithinMs);
    unsigned char next = number;
    if (ready > 0 && ::read(readEnd, &next, 1) == 1 && next == kStandDown) {
        return;
    }
    ::signal(number, SIG_DFL);
    ::kill(::getpid(), number);
}

}  // namespace

SignalBridge::SignalBridge() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;  // the signals keep their usual effect
    }
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    signalPipe.store(writeEnd_);
    if (::pipe2(ends, O_CLOEXEC) == 0) {
        deadlineRead_ = ends[0];
        deadlineWrite_ = ends[1];
        deadlinePipe.store(deadlineWrite_);
        deadline_ = std::thread(keepDeadline, deadlineRead_);
    }

    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], nullptr, &previous_[i]);
        if (previous_[i].sa_handler == SIG_IGN) {
            continue;  // whoever started the program asked for it to go on
        }
        struct sigaction handling {};
        handling.sa_handler = onTerminationSignal;
        sigemptyset(&handling.sa_mask);
        handling.sa_flags = SA_RESTART;
        caught_[i] = ::sigaction(kSignals[i], &handling, nullptr) == 0;
    }
}

SignalBridge::SignalBridge(frmMain& window) : SignalBridge() {
    follow(window);
}

bool SignalBridge::follow(frmMain& window) {
    window_ = &window;
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { window_->saveSettings(); });
    if (readEnd_ < 0) {
        return true;
    }
    if (takeSignals()) {
        // Not shown yet: no dialog or menu can be open, and no event loop
        // runs to take a queued close.
        ending_ = true;
        window.endForTheDesktop();
        return false;
    }
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        if (takeSignals()) {
            endRun();
        }
    });
    return true;
}

SignalBridge::~SignalBridge() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (caught_[i]) {
            ::sigaction(kSignals[i], &previous_[i], nullptr);
        }
    }
    if (writeEnd_ >= 0) {
        signalPipe.store(-1);
        ::close(writeEnd_);
        ::close(readEnd_);
    }
    if (deadline_.joinable()) {
        deadlinePipe.store(-1);
        [[maybe_unused]] const ssize_t told = ::write(deadlineWrite_, &kStandDown, 1);
        deadline_.join();
        ::close(deadlineWrite_);
        ::close(deadlineRead_);
    }
}

// Empties the pipe; true when it held a signal.
bool SignalBridge::takeSignals() {
    bool any = false;
    unsigned char bytes[16];
    while (::read(readEnd_, bytes, sizeof bytes) > 0) {
        any = true;
    }
    return any;
}

// The first signal closes the window; later ones find the close on its way.
void SignalBridge::endRun() {
    if (ending_) {
        return;
    }
    ending_ = true;
    dismissOpenDialogsAndMenus();
    // An open dialog or menu runs an event loop of its own inside the handler
    // that opened it. Queued, the close comes after that handler has seen its
    // dialog cancelled and returned, as when the person closes the window.
    QMetaObject::invokeMethod(
        window_, [window = window_] { window->endForTheDesktop(); }, Qt::QueuedConnection);
}

void SignalBridge::dismissOpenDialogsAndMenus() {
    QList<QPointer<QWidget>> open;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != window_ && w->isVisible()) {
            open.append(w);
        }
    }
    for (const QPointer<QWidget>& w : open) {
        if (!w) {
            continue;
        }
        if (auto* dialog = qobject_cast<QDialog*>(w.data())) {
            dialog->reject();
        } else if (w->windowType() == Qt::Popup) {
            w->close();
        }
    }
}

}  // namespace zentrel
