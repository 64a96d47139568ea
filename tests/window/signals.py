"""Ended by the desktop instead of the person: SIGTERM, SIGHUP and SIGINT close the window
as File > Exit does. A mark switched from the keyboard is in the settings file afterwards,
and the exit status is 0. A signal while the interval dialog is open ends the run the same
way, and the answer typed into the dialog is not applied. A signal that comes while the
program is still building its application, before it has read its settings, ends the run
as Exit does too: the settings saved (a damaged file kept aside and a clean one written),
and status 0."""

import os
import signal
import time

from harness import Desktop, check, choose, choose_and_wait, main, wait_for

PLANTED = {"MainLeft": "3000", "MainTop": "1500", "MainWidth": "6000", "MainHeight": "7200", "Shade": "True"}
JUNK = bytes((i * 37 + 11) % 256 for i in range(2000))


def end_by(program, number):
    os.kill(program.pid, number)
    status = program.wait_exit()
    check(status == 0, f"exit status {status} after signal {number}:\n{program.log()}")


def connected_to_the_display(pid):
    """True once the process holds a socket: its connection to the X server, the first
    it opens."""
    fds = f"/proc/{pid}/fd"
    for fd in os.listdir(fds):
        try:
            if os.readlink(os.path.join(fds, fd)).startswith("socket:"):
                return True
        except OSError:
            pass  # closed meanwhile
    return False


def signalled_while_starting(desktop, exe, what):
    """Starts the program with the X server grabbed, so that it waits in the building of
    its application; SIGTERM, then the server let go. Returns the program once it ended."""
    desktop.x.grab_server()
    try:
        program = desktop.start_program(exe)
        wait_for(f"{what}: the program connected to the display", lambda: connected_to_the_display(program.pid))
        time.sleep(0.2)  # into its first round trip, which waits for the grab
        check(program.running(), f"{what}: the program ended early:\n{program.log()}")
        os.kill(program.pid, signal.SIGTERM)
        time.sleep(0.1)
    finally:
        desktop.x.ungrab_server()
    status = program.wait_exit()
    check(status == 0, f"{what}: exit status {status} after a signal at start:\n{program.log()}")
    return program


def early_signals(exe):
    with Desktop() as desktop:
        desktop.write_settings(PLANTED)
        signalled_while_starting(desktop, exe, "stored bounds and marks")
        stored = desktop.read_settings()
        kept = {key: stored.get(key) for key in PLANTED}
        check(kept == PLANTED, f"a signal at start stored {kept}, not what was read: {PLANTED}")
        check(stored.get("Interval") == "25", f"a signal at start stored Interval {stored.get('Interval')!r}")

        with open(desktop.settings_path, "wb") as f:
            f.write(JUNK)
        program = signalled_while_starting(desktop, exe, "a damaged file")
        with open(desktop.settings_path + ".unreadable", "rb") as f:
            check(f.read() == JUNK, "a signal at start: the damaged file was not kept aside whole")
        with open(desktop.settings_path, "rb") as f:
            written = f.read()
        check(written.startswith(b"[Settings]\n") and b"RotateX=True" in written,
              f"a signal at start: no clean file was written: {written[:200]!r}")
        check("is damaged" in program.log(), f"a signal at start: the damage was not told:\n{program.log()}")
        print("a signal at start: saved as by Exit, status 0, the damaged file kept aside")


def test(exe):
    early_signals(exe)
    with Desktop() as desktop:
        # Each run flips Shade, so every run's save shows in the file.
        shade = False
        for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            program = desktop.start_program(exe)
            program.wait_main_window()
            choose_and_wait(desktop, program, "mnuShade")
            shade = not shade
            end_by(program, number)
            stored = desktop.read_settings().get("Shade")
            check(stored == str(shade), f"after signal {number} Shade is stored as {stored!r}")

        program = desktop.start_program(exe)
        program.wait_main_window()
        choose_and_wait(desktop, program, "mnuPainter")
        choose(desktop, program, "mnuSpeed")
        dialog = wait_for("the interval dialog", program.dialogs)[0]
        desktop.activate(dialog)
        desktop.key("ctrl+a")
        desktop.type_text("500")  # typed, never confirmed
        end_by(program, signal.SIGTERM)
        stored = desktop.read_settings()
        check(stored.get("Painter") == "True", f"Painter stored as {stored.get('Painter')!r}")
        check(stored.get("Interval") == "25", f"the dialog's answer was applied: {stored.get('Interval')!r}")


if __name__ == "__main__":
    main(test)
