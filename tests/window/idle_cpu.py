"""No processor time while nothing is due: with the animation stopped, and with the timer
switched on at an interval of 0 (which means no ticks)."""

from harness import (
    Desktop,
    animating,
    answer_dialog,
    check,
    choose_and_wait,
    client_rect,
    close_by_window_manager,
    main,
    still,
)

MEASURED_SECONDS = 2.0
MOST_SHARE = 0.01  # of one core


def check_idle(desktop, program, rect, what):
    check(still(desktop, rect, 0.5), f"{what}: the picture still changes")
    share = program.cpu_share(MEASURED_SECONDS)
    print(f"{what}: {100 * share:.2f} % of a core over {MEASURED_SECONDS:.0f} s")
    check(share < MOST_SHARE, f"{what}: the program used {100 * share:.2f} % of a core")


def test(exe):
    with Desktop() as desktop:
        program = desktop.start_program(exe)
        window = program.wait_main_window()
        client = client_rect(desktop, window)
        check(animating(desktop, client), "the cube does not turn at start")
        # The same measurement while frames are drawn must see time spent, or it cannot
        # tell an idle program from a blind measurement.
        running = program.cpu_share(0.5)
        print(f"running at 25 ms: {100 * running:.2f} % of a core")
        check(running > 0, "no processor time measured while the cube turns")

        choose_and_wait(desktop, program, "mnuStop")
        check_idle(desktop, program, client, "stopped")
        choose_and_wait(desktop, program, "mnuStart")
        check(animating(desktop, client), "the cube does not turn after Start")

        answer_dialog(desktop, program, "mnuSpeed", "0")
        check_idle(desktop, program, client, "interval 0")
        answer_dialog(desktop, program, "mnuSpeed", "25")
        check(animating(desktop, client), "the cube does not turn at interval 25")

        close_by_window_manager(desktop, program)
        status = program.wait_exit()
        check(status == 0, f"exit status {status}:\n{program.log()}")


if __name__ == "__main__":
    main(test)
