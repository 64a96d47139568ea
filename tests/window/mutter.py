"""GNOME's compositor on Wayland for the real-window tests: mutter nested in the private X
server of a harness Desktop (with a session bus of its own), one 1920 x 1080 monitor, and
the program on Qt's Wayland platform under it. mutter offers no server-side decorations,
so Qt draws the window's title bar itself."""

import os
import shutil
import subprocess
import sys

from harness import Desktop, Failure, check, wait_for

SKIP = 77  # CTest's SKIP_RETURN_CODE for these tests: mutter is not installed at all
SOCKET = "zentrel-mutter"


def skip_without_mutter():
    if not shutil.which("mutter"):
        print("SKIPPED: mutter is not installed (./dev test installs it)")
        sys.exit(SKIP)


class Mutter(Desktop):
    """A Desktop whose only client on the X server is mutter, nested, as the Wayland
    compositor the program's windows open under."""

    def __init__(self):
        super().__init__(1920, 1080, window_manager=False, session_bus=True)
        self.runs = 0

    def __enter__(self):
        super().__enter__()
        try:
            env = {**self.env(), "MUTTER_DEBUG_DUMMY_MODE_SPECS": "1920x1080",
                   "GSETTINGS_BACKEND": "memory"}  # its default key bindings, Alt+F4 among them
            self._spawn(["mutter", "--nested", "--wayland", "--no-x11", "--sm-disable",
                         f"--wayland-display={SOCKET}"], "mutter.log", env=env)  # fmt: skip
            wait_for("mutter's Wayland socket", lambda: os.path.exists(os.path.join(self.runtime, SOCKET)))
            # mutter's window covers the screen; with the pointer in it, it has the keys.
            self.move_pointer(960, 540)
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def start_wayland_program(self, exe, scale):
        """The program on Qt's Wayland platform under mutter, at a QT_SCALE_FACTOR, with
        its Wayland requests logged so that the test sees when its window is up."""
        env = {key: value for key, value in self.env().items() if key != "DISPLAY"}
        env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=SOCKET, QT_SCALE_FACTOR=str(scale),
                   WAYLAND_DEBUG="client")
        self.runs += 1
        log_path = os.path.join(self.tmp, f"wayland-program-{self.runs}.log")
        with open(log_path, "wb") as log:
            process = subprocess.Popen([exe], env=env, stdout=log, stderr=subprocess.STDOUT,
                                       stdin=subprocess.DEVNULL)
        self.processes.append(process)  # ended with the desktop, if it is still there
        return WaylandProgram(process, log_path)

    def close_active_window(self):
        """Alt+F4: mutter asks its active window to close."""
        self.key("alt+F4")


class WaylandProgram:
    def __init__(self, process, log_path):
        self.process = process
        self.pid = process.pid
        self.log_path = log_path

    def log(self):
        with open(self.log_path, errors="replace") as f:
            return f.read()

    def wait_shown(self):
        """The window is up once it has answered the compositor's first configure and
        handed it a picture. The log grows by every frame: it is read once, as it comes."""
        seen = bytearray()
        with open(self.log_path, "rb") as log:

            def shown():
                check(self.process.poll() is None, f"the program ended early:\n{self.log()[-4000:]}")
                seen.extend(log.read())
                configured = seen.find(b"ack_configure")
                return configured >= 0 and seen.find(b".attach(", configured) >= 0

            wait_for("the window shown under mutter", shown)

    def wait_exit(self, timeout):
        """The exit status, or a failure naming where each thread waits when the process
        has not ended within `timeout` seconds (it is then killed)."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            waits = []
            for task in sorted(os.listdir(f"/proc/{self.pid}/task")):
                with open(f"/proc/{self.pid}/task/{task}/comm") as comm, \
                        open(f"/proc/{self.pid}/task/{task}/wchan") as wchan:  # fmt: skip
                    waits.append(f"{comm.read().strip()} in {wchan.read().strip()}")
            self.process.kill()
            self.process.wait()
            raise Failure(f"the program had not ended {timeout} s after its close: {', '.join(waits)}")
