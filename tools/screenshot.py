"""Makes the README's picture of the program: the window under openbox with every pipeline
stage on and the face list shown, saved as a PNG.

    python3 tools/screenshot.py build/app/zentrel docs/screenshot.png

It runs the program on the real-window tests' private desktop (tests/window/harness.py).
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "window"))

from harness import (  # noqa: E402  (found through the path set just above)
    BLUE,
    RED,
    Desktop,
    check_tools,
    choose_and_wait,
    client_rect,
    close_by_window_manager,
    every_stage_on,
    still,
    wait_for,
)

PLACE = {"MainLeft": "1200", "MainTop": "1200", "MainWidth": "6000", "MainHeight": "7000"}
STEPS = 24  # frames turned from the start


def shoot(exe, target):
    with Desktop(800, 700) as desktop:
        desktop.write_settings({**PLACE, **every_stage_on()})
        program = desktop.start_program(exe)
        window = program.wait_main_window()
        choose_and_wait(desktop, program, "mnuFaces")
        client = client_rect(desktop, window)

        def drawn():
            picture = desktop.screenshot(client)
            return picture.find(RED)[0] > 2000 and picture.find(BLUE)[0] > 100

        wait_for("the shaded cube", drawn)
        # The same picture every time: stopped, reset, then a fixed number of single frames.
        choose_and_wait(desktop, program, "mnuStop")
        choose_and_wait(desktop, program, "mnuReset")
        for _ in range(STEPS):
            choose_and_wait(desktop, program, "mnuStep")
        wait_for("the last step drawn", lambda: still(desktop, client, 0.3))
        left, top, width, height = desktop.outer_geometry(window)
        os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
        desktop.save_screenshot_png((left, top, left + width, top + height), os.path.abspath(target))
        close_by_window_manager(desktop, program)
        program.wait_exit()


if __name__ == "__main__":
    check_tools()
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} PATH-TO-ZENTREL OUTPUT.png")
    shoot(os.path.abspath(sys.argv[1]), sys.argv[2])
    print(f"wrote {sys.argv[2]}")
