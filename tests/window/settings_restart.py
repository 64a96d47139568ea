"""Marks changed from the keyboard in one run are in force in the next run."""

from harness import (
    BLUE,
    RED,
    Desktop,
    check,
    choose_and_wait,
    client_rect,
    close_by_window_manager,
    main,
    options,
    wait_for,
)

CHANGED_ITEMS = ("mnuShade", "mnuRotateY", "mnuAllowMouse")  # each flipped once by keyboard


def stored_texts():
    """What the first run must store for each stored mark: the changed ones flipped from
    their first-run marks, every other one as it started."""
    return {
        o["storedKey"]: str(o["defaultOn"] != (o["itemName"] in CHANGED_ITEMS))
        for o in options() if o["storedKey"]
    }  # fmt: skip


def marks_of(stored):
    return {key: stored.get(key) for key in stored_texts()}


def close_and_check_status(desktop, program):
    close_by_window_manager(desktop, program)
    status = program.wait_exit()
    check(status == 0, f"exit status {status}:\n{program.log()}")


def test(exe):
    with Desktop() as desktop:
        first = desktop.start_program(exe)
        first.wait_main_window()
        for item in CHANGED_ITEMS:
            choose_and_wait(desktop, first, item)
        close_and_check_status(desktop, first)
        stored = desktop.read_settings()
        check(
            marks_of(stored) == stored_texts(),
            f"first run stored the marks {marks_of(stored)}",
        )

        # The second run is not touched: Shade must show in its picture at once, and the
        # marks it writes at close are the ones it read at start. The step angle and the
        # interval are written but never read back, so planting other values in them shows
        # that the second run did write its state.
        desktop.write_settings({**stored, "DeltaTheta": "0.5", "Interval": "999"})
        second = desktop.start_program(exe)
        window = second.wait_main_window()
        client = client_rect(desktop, window)

        def shaded_cube():
            picture = desktop.screenshot(client)
            return picture.find(RED)[0] >= 50 and picture.find(BLUE)[0] >= 20

        wait_for("the shaded cube in the second run", shaded_cube)
        close_and_check_status(desktop, second)
        stored = desktop.read_settings()
        check(
            marks_of(stored) == stored_texts(),
            f"second run, untouched, stored the marks {marks_of(stored)}",
        )
        check(
            (stored.get("DeltaTheta"), stored.get("Interval")) == ("0.02", "25"),
            f"second run stored DeltaTheta={stored.get('DeltaTheta')} Interval={stored.get('Interval')}",
        )


if __name__ == "__main__":
    main(test)
