"""Help > Web Site hands http://HOST/3d/ to the desktop's opener, and says so in a message
box when no opener can be found; the animation goes on either way."""

import os
import time

from harness import (
    Desktop,
    check,
    choose,
    choose_and_wait,
    client_rect,
    close_by_window_manager,
    main,
    wait_for,
    animating,
)

# Stands in for xdg-open: records each argument on a line of its own.
OPENER = """#!/bin/sh
for argument in "$@"; do printf '%s\\n' "$argument"; done > "$0.arguments"
"""

# The web host kept in the store, and the address the opener must receive.
CASES = [
    (None, "http://www.zentrel.example/3d/"),
    ("localhost:8080", "http://localhost:8080/3d/"),
    ("zentrel-mirror.example.org", "http://zentrel-mirror.example.org/3d/"),
]


def install_opener(folder):
    path = os.path.join(folder, "xdg-open")
    with open(path, "w") as f:
        f.write(OPENER)
    os.chmod(path, 0o755)
    return path + ".arguments"


def close_and_check_status(desktop, program):
    close_by_window_manager(desktop, program)
    status = program.wait_exit()
    check(status == 0, f"exit status {status}:\n{program.log()}")


def opener_receives_the_address(exe, host, address):
    with Desktop() as desktop:
        record = install_opener(desktop.bin)
        if host is not None:
            desktop.write_settings({"WebHost": host})
        # PATH holds nothing but the stand-in: no browser of this machine can be started.
        program = desktop.start_program(exe, path=desktop.bin)
        window = program.wait_main_window()
        choose_and_wait(desktop, program, "mnuWebSite")

        def recorded():
            if not os.path.exists(record):
                return None
            with open(record) as f:
                return f.read() or None

        arguments = wait_for("the opener to be started", recorded).splitlines()
        check(arguments == [address], f"host {host!r}: the opener received {arguments}")
        time.sleep(0.3)  # a message box would be on its way by now
        check(not program.other_windows(), f"host {host!r}: a window opened beside the main window")
        check(animating(desktop, client_rect(desktop, window)), "the animation stopped")
        close_and_check_status(desktop, program)


def message_box_without_opener(exe):
    with Desktop() as desktop:
        # An empty folder as PATH: neither xdg-open nor any browser is found.
        program = desktop.start_program(exe, path=desktop.bin)
        window = program.wait_main_window()
        choose(desktop, program, "mnuWebSite")

        def message_box():
            boxes = program.dialogs()
            return boxes[0] if boxes else None

        box = wait_for("the message box", message_box)
        check(
            desktop.transient_for(box) == window,
            "the message box does not belong to the main window",
        )
        title = desktop.window_name(box)
        check(title == "Zentrel", f"the message box is titled {title!r}")
        desktop.activate(box)
        desktop.key("Return")  # its only button
        program.wait_no_other_window("the message box to close")
        check(program.running(), "the program ended after the message box")
        check(animating(desktop, client_rect(desktop, window)), "the animation stopped")
        close_and_check_status(desktop, program)


def test(exe):
    for host, address in CASES:
        opener_receives_the_address(exe, host, address)
    message_box_without_opener(exe)


if __name__ == "__main__":
    main(test)
