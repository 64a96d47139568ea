"""Minimize, maximize and restore while the cube turns: the program keeps running, every
restore brings back the window and the cube as they were, and a run that ends maximized
or minimized leaves the stored bounds alone."""

import time

from harness import (
    BLUE,
    Failure,
    TWIPS_PER_PIXEL,
    Desktop,
    animating,
    check,
    check_cube_placement,
    client_rect,
    close_by_window_manager,
    main,
    wait_for,
)

def wait_for_maybe(probe, timeout):
    """True as soon as probe() holds, False if it never did within timeout seconds."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if probe():
            return True
        time.sleep(0.02)
    return False


PLANTED = {"MainLeft": "3000", "MainTop": "1500", "MainWidth": "6000", "MainHeight": "7200"}
PLANTED_PX = tuple(int(PLANTED[k]) // TWIPS_PER_PIXEL for k in ("MainLeft", "MainTop", "MainWidth", "MainHeight"))
CYCLES = 3


def maximized(desktop, window):
    state = desktop.net_wm_state(window)
    return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state


def outline(desktop, window):
    count, box = desktop.screenshot(client_rect(desktop, window)).find(BLUE)
    return box if count >= 20 else None


def wait_normal_at_planted(desktop, program, what):
    window = program.window
    wait_for(
        f"{what}: the window back in the normal state at its bounds",
        lambda: desktop.wm_state(window) == "Normal"
        and not maximized(desktop, window)
        and desktop.outer_geometry(window) == PLANTED_PX,
        detail=lambda: f"{desktop.wm_state(window)}, {sorted(desktop.net_wm_state(window))}, "
        f"outer bounds {desktop.outer_geometry(window)} instead of {PLANTED_PX}",
    )
    # Resize rebuilt the cube for the same width: it is where it was, the same size. A resize
    # draws nothing, so until the next tick the area may still show the top-left of the
    # picture drawn at the other size; wait for a frame drawn after the restore.
    def placed():
        box = outline(desktop, window)
        if box is None:
            return False
        try:
            check_cube_placement(desktop, window, box)
        except Failure:
            return False
        return True

    if not wait_for_maybe(placed, timeout=5.0):
        check_cube_placement(desktop, window, wait_for(f"{what}: the cube", lambda: outline(desktop, window)))
    check(animating(desktop, client_rect(desktop, window)), f"{what}: the cube does not turn")


def minimize_and_restore(desktop, program, cycle):
    window = program.window
    desktop.minimize(window)
    check(program.running(), f"cycle {cycle}: the program ended when minimized")
    desktop.activate(window)
    wait_normal_at_planted(desktop, program, f"cycle {cycle}, restored from minimized")


def maximize_and_restore(desktop, program, cycle):
    window = program.window
    desktop.x.set_maximized(window, True)
    wait_for("the window to be maximized", lambda: maximized(desktop, window))
    wait_for(
        "the maximized window to fill the screen's width",
        lambda: desktop.outer_geometry(window)[2] == desktop.screen[0],
    )
    # The drawing area follows the window: the cube is rebuilt for the wide area.
    wait_for(
        f"cycle {cycle}, maximized: the cube rebuilt for the wide area",
        lambda: fits(desktop, window),
        timeout=10,
    )
    check(animating(desktop, client_rect(desktop, window)), f"cycle {cycle}: no turning when maximized")
    desktop.x.set_maximized(window, False)
    wait_normal_at_planted(desktop, program, f"cycle {cycle}, restored from maximized")


def fits(desktop, window):
    box = outline(desktop, window)
    if box is None:
        return False
    try:
        check_cube_placement(desktop, window, box, vertical=False)
        return True
    except AssertionError:
        return False


def close_and_check(desktop, program, close, what):
    close()
    status = program.wait_exit()
    check(status == 0, f"{what}: exit status {status}:\\n{program.log()}")
    stored = {key: desktop.read_settings().get(key) for key in PLANTED}
    check(stored == PLANTED, f"{what}: stored bounds became {stored}")


def test(exe):
    with Desktop() as desktop:
        desktop.write_settings(PLANTED)

        program = desktop.start_program(exe)
        program.wait_main_window()
        wait_normal_at_planted(desktop, program, "at start")
        for cycle in range(1, CYCLES + 1):
            minimize_and_restore(desktop, program, cycle)
            maximize_and_restore(desktop, program, cycle)
        close_and_check(desktop, program, lambda: close_by_window_manager(desktop, program), "closed normal")

        program = desktop.start_program(exe)
        window = program.wait_main_window()
        desktop.x.set_maximized(window, True)
        wait_for("the window to be maximized", lambda: maximized(desktop, window))
        close_and_check(desktop, program, lambda: close_by_window_manager(desktop, program), "closed maximized")

        program = desktop.start_program(exe)
        window = program.wait_main_window()
        wait_normal_at_planted(desktop, program, "after a maximized close")
        desktop.minimize(window)
        close_and_check(desktop, program, lambda: desktop.x.request_close(window), "closed minimized")

        program = desktop.start_program(exe)
        program.wait_main_window()
        wait_normal_at_planted(desktop, program, "after a minimized close")
        close_and_check(desktop, program, lambda: close_by_window_manager(desktop, program), "closed normal again")


if __name__ == "__main__":
    main(test)
