"""Under GNOME's compositor on Wayland, where Qt draws the window's title bar itself and
rounds its margins in scaled pixels, runs opened and closed with Alt+F4 without being
touched store exactly the size they read (and the place, which Wayland never tells), at
the pixel ratios 1.25 and 2: three runs each."""

import time

from harness import check, main
from mutter import Mutter, skip_without_mutter

PLANTED = {"MainLeft": "3000.0", "MainTop": "1500.0", "MainWidth": "5000", "MainHeight": "6000"}
SCALES = (1.25, 2)


def test(exe):
    skip_without_mutter()
    with Mutter() as mutter:
        for scale in SCALES:
            mutter.write_settings(PLANTED)
            for run in (1, 2, 3):
                program = mutter.start_wayland_program(exe, scale)
                program.wait_shown()
                time.sleep(0.3)  # a few frames, and mutter has made the window active
                mutter.close_active_window()
                status = program.wait_exit(10)
                check(status == 0, f"scale {scale}, run {run}: exit status {status}:\n{program.log()[-4000:]}")
                stored = mutter.read_settings()
                bounds = {key: stored.get(key) for key in PLANTED}
                check(bounds == PLANTED, f"scale {scale}, run {run} stored {bounds}; it read {PLANTED}")
            print(f"scale {scale}: three untouched runs stored the bounds as read: {PLANTED}")


if __name__ == "__main__":
    main(test)
