"""A stored place or size that would leave the window out of reach is mended when the
window opens, and saved mended; one that leaves it partly off the screen but within reach
opens there again and is stored as it was. The title bar's height, which decides what is
within reach, exists only under a window manager."""

from harness import Desktop, TWIPS_PER_PIXEL, check, close_by_window_manager, main, wait_for

GRAB = 48  # pixels of title bar across that a person needs to take hold of it
GEOMETRY_KEYS = ("MainLeft", "MainTop", "MainWidth", "MainHeight")


def run(desktop, exe, stored, drag=None):
    """One run from the stored bounds; the settled outer bounds and the frame's extents.
    With drag, the title bar is dragged that far before the window is closed."""
    desktop.write_settings(dict(zip(GEOMETRY_KEYS, stored)))
    program = desktop.start_program(exe)
    window = program.wait_main_window()  # waits for the bounds to settle
    outer = desktop.outer_geometry(window)
    extents = desktop.frame_extents(window)
    if drag:
        grab_x, grab_y = outer[0] + outer[2] // 2, outer[1] + extents[2] // 2
        desktop.move_pointer(grab_x, grab_y)
        desktop.press_button(1)
        desktop.move_pointer(grab_x + drag[0] // 2, grab_y + drag[1] // 2)
        desktop.move_pointer(grab_x + drag[0], grab_y + drag[1])
        desktop.release_button(1)
        moved = (outer[0] + drag[0], outer[1] + drag[1]) + outer[2:]
        wait_for("the window dragged by its title bar", lambda: desktop.outer_geometry(window) == moved,
                 detail=lambda: desktop.outer_geometry(window))
    close_by_window_manager(desktop, program)
    status = program.wait_exit()
    check(status == 0, f"exit status {status}:\n{program.log()}")
    saved = tuple(desktop.read_settings()[key] for key in GEOMETRY_KEYS)
    return outer, extents, saved


def twips(outer):
    return tuple(str(v * TWIPS_PER_PIXEL) for v in outer)


def test(exe):
    with Desktop(1280, 1024) as desktop:
        width, height = desktop.screen

        # Partly off the screen, to the left and the bottom: opens there again.
        outer, _, saved = run(desktop, exe, ("-1500", "12000", "5000", "6000"))
        check(outer == (-100, 800, 333, 400), f"partly off: opened at {outer}")
        check(saved == ("-1500", "12000", "5000", "6000"), f"partly off: stored as {saved}")

        # Far up and left: moved the least that shows the title bar and the menu bar's
        # first title, which stands a few pixels in from the left edge; the title bar
        # can then be taken hold of and dragged.
        outer, (_, _, title, _), saved = run(desktop, exe, ("-30000", "-30000", "5000", "6000"),
                                             drag=(200, 150))
        left, top = outer[:2]
        check(title > 0 and -20 <= left < 0 and top == 0, f"far up and left: opened at {outer}")
        check(saved == twips((left + 200, top + 150)) + ("5000", "6000"),
              f"far up and left: stored after the drag as {saved}")

        # Far down and right: the title bar and the menu bar stand at the bottom right.
        outer, (_, _, title, _), saved = run(desktop, exe, ("60000", "60000", "5000", "6000"))
        left, top = outer[:2]
        check(left == width - GRAB, f"far down and right: opened at {outer}")
        check(height - 60 <= top + title <= height - 15,
              f"far down and right: the title bar ends at {top + title}, the screen at {height}")
        check(saved == twips(outer[:2]) + ("5000", "6000"), f"far down and right: stored as {saved}")

        # Larger than the screen: as large as the screen, at the stored place.
        outer, _, saved = run(desktop, exe, ("1200", "1200", "100000", "100000"))
        check(outer == (80, 80, width, height), f"too large: opened at {outer}")
        check(saved == ("1200", "1200") + twips((width, height)), f"too large: stored as {saved}")


if __name__ == "__main__":
    main(test)
