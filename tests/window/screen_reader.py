"""What a person hears: the program driven by keyboard under a real screen reader (Orca).

The desktop gets its own session bus; Orca starts there with preferences of its own, no
speech server and no sound, and writes what it would speak to its debug log ("SPEECH
OUTPUT: '...'"). The test presses one key at a time and waits until the log says what a
person must hear: the items with their marks, on and off, and the mark after a change; the
dialogs' whole proposed value; reading a dialog's field word by word, after which the
program still answers; the face list in focus, each change told a listener's pace after
the last; the context menu opened on its first item; the drawing named with what it shows,
and turned by the arrow keys with the faces it then shows told; F10 on the menu bar.
"""

import os
import re
import shutil
import time

import harness
from harness import Failure, check

# Orca's preferences: no speech server (the log is what it would say), no sounds, and a
# debug log written line by line, so that it can be read while Orca runs, of what it says
# and little else (a log of every event slows it down on a loaded machine).
CUSTOMIZATIONS = """\
import orca.debug
import orca.settings

orca.debug.debugLevel = orca.debug.LEVEL_INFO
orca.settings.speechServerFactory = "none"
orca.settings.speechFactoryModules = []
orca.settings.enableSound = False
_log = orca.debug.debugFile
_log.flush()
orca.debug.debugFile = open(_log.name, "a", buffering=1)
"""
# The utterance ends at the quote before the voice Orca logs with it.
SPOKEN = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(?=\{|$| )", re.M)
FACE_LIST = re.compile(r"^notification (\d+ )*\d+ ?$")  # the face list telling its slots


class Orca:
    def __init__(self, desktop):
        self.desktop = desktop
        prefs = desktop._folder("orca")
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write(CUSTOMIZATIONS)
        self.log_path = os.path.join(desktop.tmp, "orca-debug.log")
        # Orca will not start beside another Orca of the same user anywhere on the machine
        # (and --replace would end the other), which it finds with pgrep: on this desktop's
        # PATH a pgrep that finds none, so that tests running side by side keep their own.
        pgrep = os.path.join(desktop.bin, "pgrep")
        with open(pgrep, "w") as f:
            f.write("#!/bin/sh\nexit 1\n")
        os.chmod(pgrep, 0o755)
        env = desktop.env(path=f"{desktop.bin}:{os.environ.get('PATH', '/usr/bin:/bin')}")
        desktop._spawn(["orca", "-u", prefs, "--debug-file", self.log_path], "orca.log", env=env)
        self.heard_upto = 0
        self.wait_for("Orca to start", "Screen reader on.", timeout=90.0)

    def log(self):
        try:
            with open(self.log_path, errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def spoken(self):
        """Everything said so far: (seconds since midnight, utterance)."""
        return [(int(h) * 3600 + int(m) * 60 + float(s), text) for h, m, s, text in SPOKEN.findall(self.log())]

    def since_mark(self):
        return [text for _, text in self.spoken()[self.heard_upto :]]

    def wait_for(self, what, phrase, timeout=60.0):
        """Waits until an utterance since the last key holds the phrase."""
        harness.wait_for(
            f"Orca to say {phrase!r} ({what})",
            lambda: any(phrase in text for text in self.since_mark()),
            timeout,
            detail=lambda: self.since_mark(),
        )

    def quiet(self, still=1.0, timeout=10.0):
        """Waits until Orca has said nothing new for a moment, or at most the timeout."""
        end = time.monotonic() + timeout
        count, since = len(self.spoken()), time.monotonic()
        while time.monotonic() < end and time.monotonic() - since < still:
            time.sleep(0.1)
            now = len(self.spoken())
            if now != count:
                count, since = now, time.monotonic()

    def key(self, chord, then=None, what="", timeout=60.0):
        """One key (or chord) as a person types it; then waits until Orca says the phrase."""
        self.heard_upto = len(self.spoken())
        self.desktop.x.press_chord_step_by_step(chord, lambda: time.sleep(harness.KEY_GAP))
        if then is not None:
            self.wait_for(what or chord, then, timeout)


def open_menu(orca, chord, first_item):
    """Alt + a title's letter, until Orca reads the menu's first item: on a loaded machine
    the window manager's late activation of the window can close a menu as it opens, and
    the person would press again."""
    for attempt in range(3):
        try:
            orca.key(chord, first_item, f"the menu of {chord}", timeout=20.0)
            return
        except Failure:
            if attempt == 2:
                raise
            orca.key("Escape")


def check_items(orca):
    """Items read with their marks, on and off; a toggle read back with its new mark."""
    open_menu(orca, "alt+r", "Shade check box not checked.")
    orca.key("Down", "Painter's Algorithm check box not checked.")
    orca.key("Up", "Shade check box not checked.")
    orca.key("Return", "Stages on: Shade. Faces filled by a flood fill. Turning.", "the drawing after Shade")
    open_menu(orca, "alt+r", "Shade check box checked.")
    orca.key("Up", "None.")
    orca.key("Escape", "Rendering.")
    orca.key("Escape", "Cube drawing.")


def read_last_word(orca, last_word):
    """Ctrl+Left from the field's end, until Orca reads the word before it. On a loaded
    machine Orca can take the arrow before it has seen Control held, and read the one
    character at the caret instead ("2" for "25"); the person goes back to the end and
    presses again."""
    for attempt in range(3):
        try:
            orca.key("ctrl+Left", last_word, "the word before the end", timeout=15.0)
            return
        except Failure:
            if attempt == 2:
                raise
            orca.key("End")
            orca.quiet()


def check_dialog(orca, program, ups, value, last_word):
    """The dialog's value read whole; word reading from its end; the program still answers."""
    open_menu(orca, "alt+o", "Allow Rotation by Mouse check box not checked.")
    for _ in range(ups):
        orca.key("Up")
    orca.key("Return", f"{value} selected.", "the proposed value")
    orca.key("End", "unselected", "End in the field")
    read_last_word(orca, last_word)
    orca.key("ctrl+Left")
    orca.key("ctrl+Right")
    # A program stuck answering the screen reader would never close its dialog.
    orca.key("Escape", "Cube drawing.", "the dialog closed")
    check(program.running(), "the program ended")


def check_face_list(orca):
    """In focus, the face list is told as its faces change, no sooner than a listener's
    pace after the last telling."""
    open_menu(orca, "alt+o", "Allow Rotation by Mouse")
    for _ in range(4):
        orca.key("Down")
    orca.key("Return", "Cube drawing.", "the face list shown")
    open_menu(orca, "alt+r", "Shade check box checked.")
    orca.key("Down")
    orca.key("Down", "Backface Culling check box not checked.")
    orca.key("Return", "Backface Culling.", "culling on: the faces change as the cube turns")
    orca.key("Tab", "Visible faces read only text.", "the face list's name in focus")
    start = len(orca.spoken())
    harness.wait_for(
        "three tellings of the face list",
        lambda: len([t for t, text in orca.spoken()[start:] if FACE_LIST.match(text)]) >= 3,
        60.0,
        detail=lambda: orca.spoken()[start:],
    )
    times = [t for t, text in orca.spoken()[start:] if FACE_LIST.match(text)]
    gaps = [b - a for a, b in zip(times, times[1:])]
    check(all(gap >= 1.5 for gap in gaps), f"the face list was told {gaps} s apart")
    orca.key("shift+Tab", "Cube drawing.")


def check_context_menu_and_turn(orca):
    """The context menu opens on its first item; stopped, with turning by hand allowed, an
    arrow key turns the cube and the faces now seen are told."""
    orca.key("Menu", "Start.", "the context menu's first item")
    orca.key("Escape")
    open_menu(orca, "alt+o", "Allow Rotation by Mouse check box not checked.")
    orca.key("Return", "Cube drawing.")
    open_menu(orca, "alt+a", "Start.")
    orca.key("Down", "Stop.")
    orca.key("Return", "Stopped. Faces seen: ", "stopped")
    before = [text for text in orca.since_mark() if "Faces seen: " in text][-1]
    seen_before = before[before.index("Faces seen: ") :]
    # Fifteen steps of 0.1 radians turn the cube past a quarter turn: other sides face the eye.
    start = len(orca.spoken())
    for _ in range(15):
        orca.key("Right")
    harness.wait_for(
        "Orca to tell other faces seen after the turn",
        lambda: any("Faces seen: " in t and not t.endswith(seen_before) for _, t in orca.spoken()[start:]),
        60.0,
        detail=lambda: orca.spoken()[start:],
    )
    orca.key("F10", "File.", "F10 on the menu bar")
    orca.key("Escape")


def test(exe):
    if not shutil.which("orca"):
        raise Failure("orca is not installed (./dev test installs it)")
    with harness.Desktop(session_bus=True) as desktop:
        orca = Orca(desktop)
        program = desktop.start_program(exe)
        program.wait_main_window()
        desktop.activate(program.window)
        orca.wait_for("the drawing in focus", "Cube drawing. No stage on: a wire frame. Turning.")
        check_items(orca)
        check_dialog(orca, program, 5, "0.02", "02")
        check_dialog(orca, program, 4, "9360", "9360")
        check_dialog(orca, program, 3, "25", "25")
        check_face_list(orca)
        check_context_menu_and_turn(orca)
        check(program.running(), "the program ended")


if __name__ == "__main__":
    harness.main(test)
