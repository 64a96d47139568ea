"""At fractional pixel ratios, where the drawing area's edges fall between device pixels,
the screen shows the retained picture and nothing else, pixel for pixel, after the window
has been resized to several sizes, larger and smaller, with every stage on: no pixel of an
earlier, larger picture is left along the area's last row or column."""


from harness import Desktop, check, main
from retained_picture import STEPS_PER_BURST, Probe, compare

RATIOS = ("1.25", "1.5", "1.75")
# Client sizes in device pixels, each asked for a second after the one before. Shrinking
# from 1000 x 900 to 720 x 880 left a stale last row at 1.75, and the window's last device
# column (past its last whole logical pixel, 720 / 1.75 = 411.4) kept the cube's pixels;
# the others put the area's edges at every quarter of a device pixel at one ratio or another.
SIZES = ((1000, 900), (720, 880), (903, 757), (641, 613), (777, 1001), (700, 650))


def run_at(exe, ratio):
    with Desktop() as desktop:
        probe = Probe(desktop, exe, {"QT_SCALE_FACTOR": ratio})
        try:
            window = probe.program.wait_main_window()
            probe.ask("interval 1")
            probe.ask("trigger mnuAll")
            for width, height in SIZES:
                desktop.resize(window, width, height)
                desktop.wait_settled(window)
                probe.ask(f"trigger mnuStep {STEPS_PER_BURST}")
                probe.ask("wait 300")
                compare(desktop, probe, f"ratio {ratio}, {width} x {height}")
            probe.ask("quit")
            status = probe.process.wait(20)
            check(status == 0, f"the probe ended with status {status}")
        finally:
            probe.close()


def test(exe):
    for ratio in RATIOS:
        run_at(exe, ratio)


if __name__ == "__main__":
    main(test)
