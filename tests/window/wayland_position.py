"""Under a Wayland compositor, which neither tells a window where it is nor lets it choose,
the program leaves the stored place exactly as it read it, and still saves the size and
the marks, on each of Qt's Wayland platforms ("wayland" and "wayland-egl"); a stored size as
large as the compositor's output is saved as it was read. The window's
app id is the name of the program's desktop entry, without ".desktop". The compositor is weston's headless backend, started here with a runtime
folder and a socket of its own."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from harness import check, main, read_settings_file, wait_for, write_settings_file

SKIP = 77  # CTest's SKIP_RETURN_CODE for this test: weston cannot start here at all

PLANTED = {
    "MainLeft": "3000.0",  # texts a rewrite would change: "3000" at least
    "MainTop": "1500.0",
    "MainWidth": "6000",
    "MainHeight": "7200",
    "RotateY": "false",
    "Shade": "1",
}
SAVED = {**PLANTED, "RotateY": "False", "Shade": "True"}
# The compositor's one output, in pixels, and a stored size as large as it (15 twips a pixel):
# an untouched run keeps it, though the decorations Qt draws itself go round the window.
OUTPUT = (1280, 1024)
AS_LARGE_AS_THE_OUTPUT = {"MainWidth": str(OUTPUT[0] * 15), "MainHeight": str(OUTPUT[1] * 15)}


def start_weston(tmp, runtime):
    socket = f"zentrel-{os.getpid()}"
    log = open(os.path.join(tmp, "weston.log"), "wb")
    env = {**os.environ, "XDG_RUNTIME_DIR": runtime}
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("DISPLAY", None)
    try:
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={socket}", "--no-config",
             "--idle-time=0", f"--width={OUTPUT[0]}", f"--height={OUTPUT[1]}"],
            env=env, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
            start_new_session=True,
        )  # fmt: skip
    except OSError as error:
        print(f"SKIPPED: weston cannot be started: {error}")
        sys.exit(SKIP)
    end = time.monotonic() + 10
    while not os.path.exists(os.path.join(runtime, socket)):
        if weston.poll() is not None or time.monotonic() > end:
            stop(weston)
            with open(os.path.join(tmp, "weston.log"), errors="replace") as f:
                print(f"SKIPPED: weston did not start its headless compositor:\n{f.read()}")
            sys.exit(SKIP)
        time.sleep(0.02)
    return weston, socket


def stop(process):
    """Ends a process and everything it started (weston starts its shell's helpers)."""
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(5)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def desktop_entry_name():
    """The desktop entry's file name without ".desktop": the app id compositors are to see."""
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "desktop")
    entries = [name for name in os.listdir(folder) if name.endswith(".desktop")]
    check(len(entries) == 1, f"expected one desktop entry in {folder}: {entries}")
    return entries[0][: -len(".desktop")]


def run_on(exe, platform, tmp, runtime, socket, planted=PLANTED):
    """One run on one of Qt's Wayland platforms, closed by SIGTERM; the settings saved and
    the app id the window gave the compositor."""
    config = os.path.join(tmp, "config")
    settings = os.path.join(config, "Zentrel", "Zentrel.conf")
    write_settings_file(settings, planted)
    env = {
        key: value for key, value in os.environ.items()
        if key not in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY")
    }  # fmt: skip
    env.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM=platform,
               XDG_CONFIG_HOME=config, HOME=tmp, WAYLAND_DEBUG="client")
    log_path = os.path.join(tmp, f"program-{platform}.log")
    with open(log_path, "wb") as log:
        program = subprocess.Popen([exe], env=env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL)
    try:
        def log():
            with open(log_path, errors="replace") as f:
                return f.read()

        def shown():
            check(program.poll() is None, f"{platform}: the program ended early:\n{log()[-4000:]}")
            text = log()
            configured = text.find("ack_configure")
            return configured >= 0 and text.find(".attach(", configured) >= 0

        # The window is up once it has answered the compositor's first configure and
        # handed it a picture; a few more frames follow before it is closed.
        wait_for(f"the window shown under weston on {platform}", shown)
        time.sleep(0.3)
        program.send_signal(signal.SIGTERM)
        status = program.wait(20)
        check(status == 0, f"{platform}: exit status {status}:\n{log()[-4000:]}")
        return read_settings_file(settings), re.findall(r'set_app_id\("([^"]*)"\)', log())
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def test(exe):
    if not shutil.which("weston"):
        print("SKIPPED: weston is not installed (./dev test installs it)")
        sys.exit(SKIP)
    app_id = desktop_entry_name()
    tmp = tempfile.mkdtemp(prefix="zentrel-wayland-")
    weston = None
    try:
        runtime = os.path.join(tmp, "runtime")
        os.mkdir(runtime, 0o700)
        weston, socket = start_weston(tmp, runtime)
        # Qt names a Wayland platform by its client buffers too: each is Wayland.
        for platform in ("wayland", "wayland-egl"):
            saved, app_ids = run_on(exe, platform, tmp, runtime, socket)
            for key, text in SAVED.items():
                check(saved.get(key) == text,
                      f"{platform}: {key} stored as {saved.get(key)!r}, expected {text!r}\n{saved}")
            check(app_ids == [app_id], f"{platform}: the window gave the app ids {app_ids}, not {app_id!r}")
            print(f"under weston on {platform}: place kept as {saved['MainLeft']}, {saved['MainTop']}; "
                  f"size {saved['MainWidth']} x {saved['MainHeight']} and marks saved; app id {app_id}")
            saved, _ = run_on(exe, platform, tmp, runtime, socket, AS_LARGE_AS_THE_OUTPUT)
            kept = {key: saved.get(key) for key in AS_LARGE_AS_THE_OUTPUT}
            check(kept == AS_LARGE_AS_THE_OUTPUT,
                  f"{platform}: a size as large as the output was saved as {kept}")
            print(f"under weston on {platform}: a size as large as the output is kept")
    finally:
        if weston is not None:
            stop(weston)
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main(test)
