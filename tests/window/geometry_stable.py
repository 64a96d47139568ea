"""Runs opened and closed without being touched leave the stored values as they were, and
the window opens at the stored outer bounds, frame and title bar included; at a pixel
ratio of 1.75 too."""

from harness import TWIPS_PER_PIXEL, Desktop, check, close_by_window_manager, main, stored_keys

WINDOW_KEYS = {"MainLeft", "MainTop", "MainWidth", "MainHeight", "POV", "DeltaTheta", "Interval"}
GEOMETRY_KEYS = ("MainLeft", "MainTop", "MainWidth", "MainHeight")
OPTIONAL_KEYS = {"WebHost"}  # read when the web command needs it; may be written too


def untouched_run(desktop, exe):
    """One run that only waits for its window; returns the window's outer bounds in pixels."""
    program = desktop.start_program(exe)
    # The window manager may place the frame a moment after the window maps; the bounds
    # that count are the settled ones, which wait_main_window waits for.
    window = program.wait_main_window()
    outer = desktop.outer_geometry(window)
    close_by_window_manager(desktop, program)
    status = program.wait_exit()
    check(status == 0, f"exit status {status}:\n{program.log()}")
    return outer


def check_keys(stored):
    keys = set(stored)
    saved = WINDOW_KEYS | set(stored_keys())  # and the stored marks' keys
    check(saved <= keys, f"keys missing from the store: {sorted(saved - keys)}")
    check(keys <= saved | OPTIONAL_KEYS, f"unexpected keys stored: {sorted(keys - saved - OPTIONAL_KEYS)}")


def check_on_screen(outer, left, top, width, height, what):
    """Outer bounds in pixels against twips; a size may round to the nearest pixel."""
    expected = [v / TWIPS_PER_PIXEL for v in (left, top, width, height)]
    for got, want, name in zip(outer, expected, ("left", "top", "width", "height")):
        check(abs(got - want) <= 1, f"{what}: outer {name} is {got} px, expected {want:.1f} ({outer})")


def three_runs(desktop, exe, what):
    outers, stores = [], []
    for _ in range(3):
        outers.append(untouched_run(desktop, exe))
        stores.append(desktop.read_settings())
        check_keys(stores[-1])
    for run in (1, 2):
        check(stores[run] == stores[0], f"{what}: run {run + 1} changed the store\n{stores[0]}\n{stores[run]}")
        check(outers[run] == outers[0], f"{what}: run {run + 1} opened at {outers[run]}, run 1 at {outers[0]}")
    return outers[0], stores[0]


class ScaledDesktop(Desktop):
    """A desktop whose programs run at a pixel ratio other than 1."""

    def __init__(self, ratio="1.75"):
        super().__init__()
        self.ratio = ratio

    def env(self, path=None):
        return {**super().env(path), "QT_SCALE_FACTOR": self.ratio}


def test(exe):
    with Desktop() as desktop:
        # Nothing stored: the defaults. A width of 5000 twips is a third of a pixel off
        # the grid, so the size written may be the nearest whole pixel's; anything more
        # than that is the frame leaking into the stored bounds.
        outer, stored = three_runs(desktop, exe, "empty store")
        check_on_screen(outer, 1200, 1200, 5000, 6000, "empty store")
        for key, default in zip(GEOMETRY_KEYS, (1200, 1200, 5000, 6000)):
            check(abs(float(stored[key]) - default) <= 10, f"empty store: {key} stored as {stored[key]}")

    with Desktop() as desktop:
        # Bounds on the pixel grid must come back exactly, run after run.
        planted = {"MainLeft": "3000", "MainTop": "1500", "MainWidth": "6000", "MainHeight": "7200"}
        desktop.write_settings(planted)
        outer, stored = three_runs(desktop, exe, "planted bounds")
        check_on_screen(outer, 3000, 1500, 6000, 7200, "planted bounds")
        check(
            {key: stored[key] for key in GEOMETRY_KEYS} == planted,
            f"planted bounds stored as { {key: stored[key] for key in GEOMETRY_KEYS} }",
        )


    # At a pixel ratio of 1.75 the frame's margins round in scaled pixels: the size the
    # window gets may be a pixel off the one asked for, and must still be stored as it was
    # read. At 0.5 a pixel of Qt's is two of the screen's, and the window manager's frame,
    # in the screen's pixels, is a fraction of Qt's: the bounds read must still be the ones
    # written back, from the first run on.
    for ratio, planted in (
        ("1.75", {"MainLeft": "3000", "MainTop": "1500", "MainWidth": "5000", "MainHeight": "6000"}),
        ("0.5", {"MainLeft": "3000", "MainTop": "3000", "MainWidth": "5000", "MainHeight": "6000"}),
    ):
        with ScaledDesktop(ratio) as desktop:
            desktop.write_settings(planted)
            _, stored = three_runs(desktop, exe, f"ratio {ratio}")
            check(
                {key: stored[key] for key in GEOMETRY_KEYS} == planted,
                f"ratio {ratio}: bounds stored as { {key: stored[key] for key in GEOMETRY_KEYS} }",
            )


if __name__ == "__main__":
    main(test)
