"""Processor time of the program in a real window, as a share of one core: maximized on a
3840 x 2160 Xvfb screen with openbox, ticking at the initial 25 ms interval, for the wire
frame, every stage with the flood fill, and every stage with the fan; and, taking turns with
it, the same cube drawn by QPainter in a plain window maximized alike (bench_painter_window:
every edge for the wire frame, the faces that face the eye filled far to near for every
stage). Not a test: it prints the figures.

    python3 bench/window_cpu.py build/app/zentrel build/bench/bench_painter_window [seconds, default 10] [rounds, default 3]
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "window"))

from harness import BLUE, Desktop, Program, context_menu_key, every_stage_on, wait_for  # noqa: E402

SCREEN = (3840, 2160)
MODES = {  # whether every stage is on
    "wire": False,
    "all+flood": True,
    "all+fan": True,
}


def maximize(desktop, program):
    desktop.x.set_maximized(program.window, True)

    def filled():
        _, _, w, h = desktop.client_geometry(program.window)
        return w >= SCREEN[0] - 50 and h >= SCREEN[1] - 100

    wait_for("the window to fill the screen", filled)


def switch_to_fan(desktop, program):
    """The context menu's fill item switches the flood fill to the fan of lines."""
    x, y, w, h = desktop.client_geometry(program.window)
    desktop.activate(program.window)
    desktop.move_pointer(x + w // 2, y + h // 2)
    desktop.x.click(3)
    wait_for("the context menu", lambda: desktop.x.mapped_top_windows_of(program.pid), interval=0.01)
    desktop.key(context_menu_key("mnuAPI"))
    program.wait_no_other_window("the context menu to close")


def settle_and_measure(desktop, program, seconds):
    maximize(desktop, program)
    x, y, w, h = desktop.client_geometry(program.window)
    wait_for("the cube's edges", lambda: desktop.screenshot((x, y, x + w, y + h)).find(BLUE)[0] >= 20)
    time.sleep(1.0)  # let the resize and the first frames settle
    return program.cpu_share(seconds)


def measure(exe, mode, seconds):
    with Desktop(*SCREEN) as desktop:
        desktop.write_settings(every_stage_on() if MODES[mode] else {})
        program = desktop.start_program(exe)
        program.wait_main_window()
        if mode.endswith("fan"):
            maximize(desktop, program)
            switch_to_fan(desktop, program)
        share = settle_and_measure(desktop, program, seconds)
        desktop.activate(program.window)
        desktop.key("alt+F4")
        program.wait_exit()
        return share


def measure_painter(exe, drawing, seconds):
    with Desktop(*SCREEN) as desktop:
        log = os.path.join(desktop.tmp, "painter.log")
        program = Program(desktop, desktop._spawn([exe, drawing], "painter.log"), log)
        program.wait_main_window(title="QPainter cube")
        share = settle_and_measure(desktop, program, seconds)
        program.process.kill()
        program.process.wait()
        return share


PEERS = {"wire": "wire", "all+flood": "filled"}


def main():
    if len(sys.argv) not in (3, 4, 5):
        sys.exit(f"usage: {sys.argv[0]} PATH-TO-ZENTREL PATH-TO-BENCH_PAINTER_WINDOW [SECONDS] [ROUNDS]")
    exe = os.path.abspath(sys.argv[1])
    painter = os.path.abspath(sys.argv[2])
    seconds = float(sys.argv[3]) if len(sys.argv) >= 4 else 10.0
    rounds = int(sys.argv[4]) if len(sys.argv) == 5 else 3
    for round_ in range(1, rounds + 1):
        for mode in MODES:
            share = measure(exe, mode, seconds)
            line = f"round {round_} {mode:10} {100 * share:5.1f} % of a core over {seconds:.0f} s"
            if mode in PEERS:
                peer = measure_painter(painter, PEERS[mode], seconds)
                line += f"; QPainter window {100 * peer:5.1f} %, ratio {share / peer:.2f}"
            print(line, flush=True)


if __name__ == "__main__":
    main()
