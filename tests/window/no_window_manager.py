"""With no window manager nothing frames the window and nothing activates it on its behalf:
the first frame is drawn and the cube turns all the same, the window stands at the stored
bounds (there is no frame to take from them), and a close request ends the run normally
with those bounds stored unchanged."""

from harness import BLUE, TWIPS_PER_PIXEL, Desktop, animating, check, client_rect, main, wait_for

PLANTED = {"MainLeft": "3000", "MainTop": "1500", "MainWidth": "6000", "MainHeight": "7200"}


def test(exe):
    with Desktop(window_manager=False) as desktop:
        desktop.write_settings(PLANTED)
        program = desktop.start_program(exe)
        window = program.wait_main_window()
        expected = tuple(int(PLANTED[k]) // TWIPS_PER_PIXEL for k in ("MainLeft", "MainTop", "MainWidth", "MainHeight"))
        wait_for(
            "the window at the stored bounds",
            lambda: desktop.outer_geometry(window) == expected,
            detail=lambda: f"{desktop.outer_geometry(window)} instead of {expected}",
        )
        client = client_rect(desktop, window)
        wait_for("the cube's edges", lambda: desktop.screenshot(client).find(BLUE)[0] >= 20)
        check(animating(desktop, client), "the cube does not turn without a window manager")

        desktop.x.ask_to_close(window)
        status = program.wait_exit()
        check(status == 0, f"exit status {status}:\n{program.log()}")
        stored = {key: desktop.read_settings().get(key) for key in PLANTED}
        check(stored == PLANTED, f"stored bounds became {stored}")


if __name__ == "__main__":
    main(test)
