"""Ticking every millisecond on a 3840 x 2160 drawing area with every pipeline stage on, in
both fill methods, the window still answers a person: a menu opened from the keyboard
shows within 250 ms, and Exit ends the program normally."""

import time

from harness import (
    BLUE,
    RED,
    TWIPS_PER_PIXEL,
    Desktop,
    animating,
    answer_dialog,
    check,
    choose,
    choose_and_wait,
    context_menu_key,
    every_stage_on,
    main,
    still,
    wait_for,
)

AREA = (3840, 2160)  # pixels
# The drawing area is the window's outer size less 325 x 1050 twips.
OUTER_TWIPS = (AREA[0] * TWIPS_PER_PIXEL + 325, AREA[1] * TWIPS_PER_PIXEL + 1050)
MENU_DEADLINE = 0.250  # seconds from the key press to the menu on the screen
TRIES = 3


def time_to_menu(desktop, program, press):
    """Seconds from a key or button press to the program's menu being on the screen.

    Both the press and the watch for the menu go straight to the X server, so that the
    time measured is the program's and not that of starting helper processes."""
    started = time.monotonic()
    press()
    wait_for("the menu to open", lambda: desktop.x.mapped_top_windows_of(program.pid), timeout=10, interval=0.002)
    return time.monotonic() - started


def check_menu_opens_quickly(desktop, program, what):
    for _ in range(TRIES):
        desktop.activate(program.window)
        seconds = time_to_menu(desktop, program, lambda: desktop.x.press_keys("Alt_L", "f"))
        print(f"{what}: File menu on the screen after {1000 * seconds:.0f} ms")
        check(seconds <= MENU_DEADLINE, f"{what}: the File menu took {1000 * seconds:.0f} ms to show")
        desktop.key("Escape")
        program.wait_no_other_window("the File menu to close")


def switch_fill_method(desktop, program, area_middle):
    """The context menu's fill item, non-API FloodFill, chosen with the keyboard."""
    desktop.activate(program.window)
    desktop.move_pointer(*area_middle)
    seconds = time_to_menu(desktop, program, lambda: desktop.x.click(3))
    print(f"context menu on the screen after {1000 * seconds:.0f} ms")
    check(seconds <= MENU_DEADLINE, f"the context menu took {1000 * seconds:.0f} ms to show")
    desktop.key(context_menu_key("mnuAPI"))
    program.wait_no_other_window("the context menu to close")


def red_after_reset(desktop, program, rect):
    choose_and_wait(desktop, program, "mnuStop")
    choose_and_wait(desktop, program, "mnuReset")
    wait_for("the frame drawn by Reset", lambda: still(desktop, rect, 0.3))
    return desktop.screenshot(rect).find(RED)[0]


def test(exe):
    with Desktop(4000, 2400) as desktop:
        desktop.write_settings(
            {
                "MainLeft": "300", "MainTop": "300",
                "MainWidth": str(OUTER_TWIPS[0]), "MainHeight": str(OUTER_TWIPS[1]),
                **every_stage_on(),
            }
        )  # fmt: skip
        program = desktop.start_program(exe)
        window = program.wait_main_window()
        outer = desktop.outer_geometry(window)
        check(
            abs(outer[2] - OUTER_TWIPS[0] / TWIPS_PER_PIXEL) <= 1
            and abs(outer[3] - OUTER_TWIPS[1] / TWIPS_PER_PIXEL) <= 1,
            f"the window did not take the stored size: {outer}",
        )
        client_x, client_y, _, _ = desktop.client_geometry(window)
        # The cube's middle is half the area's width from its left and top edges, near the
        # area's bottom edge; most of its upper half is in view in this part of the area.
        look = (client_x + 900, client_y + 1000, client_x + 2900, client_y + AREA[1])
        wait_for("the cube's edges", lambda: desktop.screenshot(look).find(BLUE)[0] >= 20)

        # The two fill methods tell apart on a face this large: the fan's 200 lines leave
        # gaps where the flood fill covers everything. Reset draws the same frame each time.
        flood = red_after_reset(desktop, program, look)
        area_middle = (client_x + AREA[0] // 2, client_y + AREA[1] - 200)
        switch_fill_method(desktop, program, area_middle)
        fan = red_after_reset(desktop, program, look)
        print(f"red pixels in view after Reset: flood fill {flood}, fan {fan}")
        check(0 < fan < flood, f"the fill method did not change: flood fill {flood}, fan {fan} red pixels")
        choose_and_wait(desktop, program, "mnuStart")

        answer_dialog(desktop, program, "mnuSpeed", "1")
        check(animating(desktop, look), "the cube does not turn at interval 1")
        busy = program.cpu_share(1.0)
        print(f"interval 1 ms: {100 * busy:.0f} % of a core")
        check(busy >= 0.25, f"at interval 1 the program used only {100 * busy:.0f} % of a core: no load")
        check_menu_opens_quickly(desktop, program, "fan fill")
        switch_fill_method(desktop, program, area_middle)
        check(animating(desktop, look), "the cube does not turn after going back to the flood fill")
        check_menu_opens_quickly(desktop, program, "flood fill")

        started = time.monotonic()
        choose(desktop, program, "mnuExit")
        status = program.wait_exit(timeout=30)
        print(f"Exit took {1000 * (time.monotonic() - started):.0f} ms")
        check(status == 0, f"exit status {status}:\n{program.log()}")
        check(desktop.read_settings().get("Interval") == "1", "the interval was not 1 at Exit")


if __name__ == "__main__":
    main(test)
