// The ways the desktop, rather than the person, ends a run: a termination
// signal (SIGTERM from a shutdown or `kill`, SIGHUP from a closed terminal,
// SIGINT from Ctrl+C) and a session manager's request to save.
//
// A signal becomes an ordinary close of the window on the user-interface
// thread, so Unload runs and the settings are saved as after File > Exit.
// The handler itself only writes the signal's number into a pipe (write() is
// async-signal-safe); a socket notifier on the other end does the rest from
// the event loop. An open dialog or menu is dismissed first, as cancelled.
// A signal that was ignored when the program started (as under nohup) stays
// ignored.
//
// The signals are taken from the first moments of the run, before the
// application and the window are built: one that comes while the settings
// are read waits in the pipe, and once the window is built it is closed at
// once, as Exit closes it, before it is ever shown.
//
// A signal never waits longer than kEndWithinMs: where Qt is held up (a
// session bus that takes the connection and never answers keeps it waiting
// inside the application's construction for half a minute and more), the
// signal then ends the process as it would without a handler, nothing saved.
// The settings file is only ever replaced whole, so it keeps the last save.
//
// A session manager's save request saves the settings and leaves the window
// open. SIGKILL cannot be caught: the settings file is replaced atomically,
// so a kill at any moment leaves the old file or the new one.
#pragma once

#include <QObject>
#include <array>
#include <csignal>
#include <thread>

class QSocketNotifier;

namespace zentrel {

class frmMain;

class SignalBridge : public QObject {
    Q_OBJECT

  public:
    // Takes the termination signals from now on and holds them until a
    // window is followed. Needs no application yet. One bridge at a time.
    SignalBridge();
    // The same, then follow(window).
    explicit SignalBridge(frmMain& window);
    // Puts back the handling each signal had before.
    ~SignalBridge() override;

    // From now on a termination signal ends the window's run, and the
    // session manager's request for the program's data saves its settings.
    // False when a signal has come already: the window has then been closed
    // as File > Exit closes it, settings saved, and the run is over.
    bool follow(frmMain& window);

    SignalBridge(const SignalBridge&) = delete;
    SignalBridge& operator=(const SignalBridge&) = delete;

    static constexpr std::array<int, 3> kSignals{SIGTERM, SIGHUP, SIGINT};
    // How long a run may take to end after a signal, settings saved.
    static constexpr int kEndWithinMs = 1500;

  private:
    bool takeSignals();
    void endRun();
    void dismissOpenDialogsAndMenus();

    frmMain* window_ = nullptr;
    int readEnd_ = -1;
    int writeEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    // The deadline's own thread and the pipe it is told of signals by.
    std::thread deadline_;
    int deadlineRead_ = -1;
    int deadlineWrite_ = -1;
    bool ending_ = false;
    std::array<bool, kSignals.size()> caught_{};
    std::array<struct sigaction, kSignals.size()> previous_{};
};

}  // namespace zentrel
