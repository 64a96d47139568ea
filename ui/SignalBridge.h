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
// A session manager's save request saves the settings and leaves the window
// open. SIGKILL cannot be caught: the settings file is replaced atomically,
// so a kill at any moment leaves the old file or the new one.
#pragma once

#include <QObject>
#include <array>
#include <csignal>

class QSocketNotifier;

namespace zentrel {

class frmMain;

class SignalBridge : public QObject {
    Q_OBJECT

  public:
    // Ends the window's run on a termination signal, and saves its settings
    // when the session manager asks for the program's data. One bridge at a time.
    explicit SignalBridge(frmMain& window);
    // Puts back the handling each signal had before.
    ~SignalBridge() override;

    SignalBridge(const SignalBridge&) = delete;
    SignalBridge& operator=(const SignalBridge&) = delete;

    static constexpr std::array<int, 3> kSignals{SIGTERM, SIGHUP, SIGINT};

  private:
    void takeSignals();
    void endRun();
    void dismissOpenDialogsAndMenus();

    frmMain& window_;
    int readEnd_ = -1;
    int writeEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    bool ending_ = false;
    std::array<bool, kSignals.size()> caught_{};
    std::array<struct sigaction, kSignals.size()> previous_{};
};

}  // namespace zentrel
