"""What the drawing area shows is its retained picture, pixel for pixel, after bursts of
frames that were each repainted only where they changed: wire frames, every stage with the
flood fill and with the fan, after the window is maximized, and with rendering turned off
again. Frames come from the timer at 1 ms and from Step chosen many times with no repaint
in between, so repaint requests pile up as they do under load."""

import os
import re
import subprocess

from harness import Desktop, Picture, Program, check, main

STEPS_PER_BURST = 25


def read_ppm(path, left, top):
    """The probe's picture (binary PPM as Qt writes it) as a Picture placed on the screen."""
    with open(path, "rb") as f:
        data = f.read()
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)  # one white-space byte before the pixels
    check(header is not None, f"unexpected PPM header in {path}")
    width, height = int(header[1]), int(header[2])
    rgb = data[header.end() :]
    check(len(rgb) == 3 * width * height, f"truncated PPM data in {path}")
    return Picture(left, top, width, height, rgb)


class Probe:
    """The window under test, driven through the probe's standard input."""

    def __init__(self, desktop, exe):
        self.log_path = os.path.join(desktop.tmp, "probe.log")
        self.errors = open(self.log_path, "wb")
        self.process = subprocess.Popen(
            [exe], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.errors, env=desktop.env()
        )
        self.program = Program(desktop, self.process, self.log_path)

    def ask(self, line):
        self.process.stdin.write((line + "\n").encode())
        self.process.stdin.flush()
        reply = self.process.stdout.readline().decode().strip()
        check(reply and not reply.startswith("error"), f"{line!r} answered {reply!r}")
        return reply

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.errors.close()


def compare(desktop, probe, what):
    """Stops the animation, lets the last repaint land, and compares screen and picture."""
    probe.ask("trigger mnuStop")
    probe.ask("wait 300")
    path = os.path.join(desktop.tmp, "retained.ppm")
    _, x, y, w, h = probe.ask(f"save {path}").split()
    x, y, w, h = int(x), int(y), int(w), int(h)
    retained = read_ppm(path, x, y)
    shown = desktop.screenshot((x, y, x + w, y + h))
    if shown.rgb != retained.rgb:
        differing = sum(1 for i in range(0, len(shown.rgb), 3) if shown.rgb[i : i + 3] != retained.rgb[i : i + 3])
        look = os.path.join(os.environ.get("TMPDIR", "/tmp"), "retained_picture_shown.png")
        shown.save_png(look)
        check(False, f"{what}: {differing} of {w * h} pixels on the screen differ from the picture (shown: {look})")
    print(f"{what}: the {w} x {h} area on the screen is its picture")
    probe.ask("trigger mnuStart")


def burst(probe):
    probe.ask("wait 700")
    probe.ask(f"trigger mnuStep {STEPS_PER_BURST}")
    probe.ask("wait 700")


def test(exe):
    with Desktop() as desktop:
        probe = Probe(desktop, exe)
        try:
            window = probe.program.wait_main_window()
            probe.ask("interval 1")
            burst(probe)
            compare(desktop, probe, "wire frames")

            probe.ask("trigger mnuAll")
            burst(probe)
            compare(desktop, probe, "every stage, flood fill")

            probe.ask("trigger mnuAPI")
            burst(probe)
            compare(desktop, probe, "every stage, fan")

            desktop.x.set_maximized(window, True)
            burst(probe)
            compare(desktop, probe, "maximized, fan")

            probe.ask("trigger mnuNone")
            burst(probe)
            compare(desktop, probe, "maximized, no rendering stage")

            probe.ask("quit")
            status = probe.process.wait(20)
            check(status == 0, f"the probe ended with status {status}")
        finally:
            probe.close()


if __name__ == "__main__":
    main(test)
