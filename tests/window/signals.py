"""Ended by the desktop instead of the person: SIGTERM, SIGHUP and SIGINT close the window
as File > Exit does. A mark switched from the keyboard is in the settings file afterwards,
and the exit status is 0. A signal while the interval dialog is open ends the run the same
way, and the answer typed into the dialog is not applied."""

import os
import signal

from harness import Desktop, check, choose, choose_and_wait, main, wait_for


def end_by(program, number):
    os.kill(program.pid, number)
    status = program.wait_exit()
    check(status == 0, f"exit status {status} after signal {number}:\n{program.log()}")


def test(exe):
    with Desktop() as desktop:
        # Each run flips Shade, so every run's save shows in the file.
        shade = False
        for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            program = desktop.start_program(exe)
            program.wait_main_window()
            choose_and_wait(desktop, program, "Shade")
            shade = not shade
            end_by(program, number)
            stored = desktop.read_settings().get("Shade")
            check(stored == str(shade), f"after signal {number} Shade is stored as {stored!r}")

        program = desktop.start_program(exe)
        program.wait_main_window()
        choose_and_wait(desktop, program, "Painter's Algorithm")
        choose(desktop, program, "Rotation Interval")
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
