"""What the drawing area shows is its retained picture, pixel for pixel, after bursts of
frames that were each repainted only where they changed: wire frames, every stage with the
flood fill and with the fan, after the window is maximized, and with rendering turned off
again. Frames come from the timer at 1 ms and from Step chosen many times with no repaint
in between, so repaint requests pile up as they do under load."""

import math
import os
import re
import subprocess

from harness import BLUE, RED, Desktop, Picture, Program, check, main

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
    """The window under test, driven through the probe's standard input; extra_env is
    added to the desktop's environment (a pixel ratio, say)."""

    def __init__(self, desktop, exe, extra_env=None):
        self.log_path = os.path.join(desktop.tmp, "probe.log")
        self.errors = open(self.log_path, "wb")
        env = {**desktop.env(), **(extra_env or {})}
        self.process = subprocess.Popen([exe], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.errors, env=env)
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


def device_edge(logical, ratio):
    """The device pixel a widget's logical edge falls on: Qt rounds each edge of a widget
    to the nearest device pixel, halves up, and the widget has every pixel between them."""
    return math.floor(logical * ratio + 0.5)


def compare(desktop, probe, what):
    """Stops the animation, lets the last repaint land, and compares the screen with the
    picture: the drawing area's pixels on the screen are the picture's, the pixels just
    around it are the window's own, and no other pixel of the window is left over from an
    earlier, larger picture."""
    probe.ask("trigger mnuStop")
    probe.ask("wait 300")
    path = os.path.join(desktop.tmp, "retained.ppm")
    _, x, y, ratio, w, h = probe.ask(f"save {path}").split()
    window_x, window_y, _, _ = desktop.client_geometry(probe.program.window)
    left = window_x + device_edge(int(x), float(ratio))
    top = window_y + device_edge(int(y), float(ratio))
    w, h = int(w), int(h)
    retained = read_ppm(path, left, top)
    around = desktop.screenshot((left - 1, top - 1, left + w + 1, top + h + 1))
    look = os.path.join(os.environ.get("TMPDIR", "/tmp"), "retained_picture_shown.png")

    row = 3 * around.width
    shown = b"".join(around.rgb[r * row + 3 : r * row + 3 + 3 * w] for r in range(1, h + 1))
    if shown != retained.rgb:
        wrong = sum(1 for i in range(0, len(shown), 3) if shown[i : i + 3] != retained.rgb[i : i + 3])
        around.save_png(look)
        check(False, f"{what}: {wrong} of {w * h} pixels on the screen differ from the picture (shown: {look})")

    # The window's own colour, from its margin beside the drawing area.
    own = desktop.screenshot((left - 4, top, left - 3, top + 1)).pixel(left - 4, top)
    ring = [(px, py) for px in range(left - 1, left + w + 1) for py in (top - 1, top + h)]
    ring += [(px, py) for py in range(top, top + h) for px in (left - 1, left + w)]
    wrong = sum(1 for px, py in ring if around.pixel(px, py) != own)
    if wrong:
        around.save_png(look)
        check(False, f"{what}: {wrong} pixels just around the {w} x {h} picture are not the window's colour {own} (shown: {look})")
    # Nowhere else in the window a pixel of the cube's colours: not in the window's last device
    # column or row either, which at a fractional ratio lie past its last whole logical pixel.
    _, _, client_w, client_h = desktop.client_geometry(probe.program.window)
    client = desktop.screenshot((window_x, window_y, window_x + client_w, window_y + client_h))
    for colour in (BLUE, RED):
        stray = client.find(colour)[0] - client.find(colour, (left, top, left + w, top + h))[0]
        if stray:
            client.save_png(look)
            check(False, f"{what}: {stray} pixels of {colour} in the window outside its {w} x {h} picture (shown: {look})")
    print(f"{what}: the {w} x {h} area on the screen is its picture, the pixels around it the window's")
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
