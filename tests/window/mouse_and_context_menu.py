"""The mouse over the drawing area under a real window system: the right button opens the
context menu once, at the pointer, and its items act; with the animation stopped a drag
with the left button turns the cube only while rotation by mouse is allowed, and moving
the pointer after the release turns nothing."""

import time

from harness import (
    BLUE,
    Desktop,
    check,
    choose_and_wait,
    client_rect,
    close_by_window_manager,
    context_menu_key,
    main,
    still,
    wait_for,
)


def outline_box(desktop, client):
    count, box = desktop.screenshot(client).find(BLUE)
    return box if count >= 20 else None


def drag(desktop, start, steps, button=1):
    desktop.move_pointer(*start)
    desktop.press_button(button)
    for dx, dy in steps:
        desktop.move_pointer_by(dx, dy)
        time.sleep(0.02)
    desktop.release_button(button)


def open_context_menu(desktop, program, at):
    desktop.move_pointer(*at)
    desktop.click(3)
    menu = program.wait_other_window("the context menu")
    x, y, _, _ = desktop.client_geometry(menu)
    check(abs(x - at[0]) <= 3 and abs(y - at[1]) <= 3, f"context menu at {x},{y}, pointer at {at}")
    return menu


def test(exe):
    with Desktop() as desktop:
        program = desktop.start_program(exe)
        window = program.wait_main_window()
        desktop.activate(window)
        client = client_rect(desktop, window)
        box = wait_for("the cube", lambda: outline_box(desktop, client))
        middle = ((box[0] + box[2]) // 2, (box[1] + box[3]) // 2)

        # One press, one menu: Escape closes it and no second one follows.
        open_context_menu(desktop, program, middle)
        desktop.key("Escape")
        program.wait_no_other_window("the context menu to close")
        time.sleep(0.5)
        check(not program.other_windows(), "a second context menu opened after one right press")

        # Its Stop runs the Actions menu's Stop.
        open_context_menu(desktop, program, middle)
        desktop.key(context_menu_key("mnuPopUpStop"))
        program.wait_no_other_window("the context menu to close")
        check(still(desktop, client, 0.5), "the cube still turns after the context menu's Stop")

        strokes = [(12, 0)] * 6 + [(0, 12)] * 6
        before = desktop.screenshot(client).rgb
        drag(desktop, (middle[0] - 40, middle[1] - 40), strokes)
        check(
            still(desktop, client, 0.5) and desktop.screenshot(client).rgb == before,
            "a drag turned the cube while rotation by mouse is not allowed",
        )

        choose_and_wait(desktop, program, "mnuAllowMouse")
        before = desktop.screenshot(client).rgb
        drag(desktop, (middle[0] - 40, middle[1] - 40), strokes)
        wait_for(
            "a drag with rotation by mouse allowed to turn the cube",
            lambda: desktop.screenshot(client).rgb != before,
            timeout=5,
        )

        # After the release, moving the pointer is no drag.
        wait_for("the turned picture to settle", lambda: still(desktop, client, 0.3))
        settled = desktop.screenshot(client).rgb
        for dx, dy in strokes:
            desktop.move_pointer_by(dx, dy)
        check(
            still(desktop, client, 0.5) and desktop.screenshot(client).rgb == settled,
            "moving the pointer with no button held turned the cube",
        )

        close_by_window_manager(desktop, program)
        status = program.wait_exit()
        check(status == 0, f"exit status {status}:\n{program.log()}")


if __name__ == "__main__":
    main(test)
