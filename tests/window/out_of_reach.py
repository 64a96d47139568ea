"""A stored place or size that would leave the window out of reach is mended when the
window opens, and saved mended: the whole window is brought onto the screen, shrunk first
when larger; one that leaves it partly off the screen but within reach opens there again
and is stored as it was. The title bar's height, which decides what is
within reach, exists only under a window manager."""

from harness import Desktop, TWIPS_PER_PIXEL, check, close_by_window_manager, main, wait_for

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

        # Far up and left: brought wholly onto the screen, at its top left corner; the
        # title bar can then be taken hold of and dragged.
        outer, (_, _, title, _), saved = run(desktop, exe, ("-30000", "-30000", "5000", "6000"),
                                             drag=(200, 150))
        check(title > 0 and outer == (0, 0, 333, 400), f"far up and left: opened at {outer}")
        check(saved == twips((200, 150)) + ("5000", "6000"), f"far up and left: stored after the drag as {saved}")

        # Stored on a monitor right of this one that is gone: wholly onto this one, at its
        # right edge, at the stored height.
        outer, _, saved = run(desktop, exe, ("24000", "3000", "5000", "6000"))
        check(outer == (width - 333, 200, 333, 400), f"on a monitor that is gone: opened at {outer}")
        check(saved == twips(outer[:2]) + ("5000", "6000"), f"on a monitor that is gone: stored as {saved}")

        # Far down and right: wholly onto the screen, in its bottom right corner.
        outer, _, saved = run(desktop, exe, ("60000", "60000", "5000", "6000"))
        check(outer == (width - 333, height - 400, 333, 400), f"far down and right: opened at {outer}")
        check(saved == twips(outer[:2]) + ("5000", "6000"), f"far down and right: stored as {saved}")

        # Out of reach and larger than the screen: as large as the screen, on it.
        outer, _, saved = run(desktop, exe, ("-30000", "1200", "100000", "100000"))
        check(outer == (0, 0, width, height), f"out of reach and too large: opened at {outer}")
        check(saved == ("0", "0") + twips((width, height)), f"out of reach and too large: stored as {saved}")

        # Larger than the screen but within reach: as large as the screen, at the stored
        # place.
        outer, _, saved = run(desktop, exe, ("1200", "1200", "100000", "100000"))
        check(outer == (80, 80, width, height), f"too large: opened at {outer}")
        check(saved == ("1200", "1200") + twips((width, height)), f"too large: stored as {saved}")


if __name__ == "__main__":
    main(test)
