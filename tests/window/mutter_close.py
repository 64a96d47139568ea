"""Under GNOME's compositor on Wayland, the program ends every time its window is closed:
100 runs, four at a time, each closed by SIGTERM once its window is up (as at the end of
a session), each ended with status 0 within 2 s."""

import signal

from harness import check, main
from mutter import Mutter, skip_without_mutter

RUNS = 100
AT_A_TIME = 4  # closes of several clients at once, as when a session ends
WITHIN = 2.0  # seconds from the close to the end of the process


def test(exe):
    skip_without_mutter()
    with Mutter() as mutter:
        for first in range(0, RUNS, AT_A_TIME):
            programs = [mutter.start_wayland_program(exe, 1) for _ in range(AT_A_TIME)]
            for program in programs:
                program.wait_shown()
            for program in programs:
                program.process.send_signal(signal.SIGTERM)
            for number, program in enumerate(programs, first + 1):
                status = program.wait_exit(WITHIN)
                check(status == 0, f"run {number}: exit status {status}:\n{program.log()[-4000:]}")
        print(f"{RUNS} runs closed under mutter, each ended with status 0 within {WITHIN:.0f} s")


if __name__ == "__main__":
    main(test)
