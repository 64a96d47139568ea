"""The built program started as a user would start the installed one.

    start_up.py no_display ZENTREL   where there is no display: one line on
                                     standard error, status 1, no core dump
    start_up.py offscreen ZENTREL    with Qt's own options -platform offscreen
                                     and -style it starts, loads no image
                                     plugin, and Qt's warning about the style,
                                     given while the application is built,
                                     still reaches standard error
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

MESSAGE = ("zentrel is a desktop program and needs a graphical session (X11 or Wayland), "
           "but none could be opened\n")


def session_less_environment(home):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM")}
    # A runtime folder of its own, so no Wayland socket is found in it either.
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_RUNTIME_DIR=os.path.join(home, "run"))
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    return env


def no_display(program, env):
    done = subprocess.run([program], env=env, capture_output=True, text=True, timeout=30)
    failures = []
    if done.returncode != 1:
        failures.append(f"status {done.returncode}, not 1")
    if done.stderr != MESSAGE:
        failures.append(f"standard error was {done.stderr!r}")
    if done.stdout:
        failures.append(f"standard output was {done.stdout!r}")
    return failures


def offscreen(program, env):
    process = subprocess.Popen([program, "-platform", "offscreen", "-style", "no-such-style"],
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               text=True)
    failures = []
    try:
        time.sleep(2)  # start-up takes a few tens of milliseconds, even under a sanitizer
        if process.poll() is not None:
            return [f"ended with status {process.returncode}: {process.stderr.read()!r}"]
        with open(f"/proc/{process.pid}/maps") as f:
            plugins = {line.split()[-1] for line in f
                       if "/imageformats/" in line or "/iconengines/" in line}
        failures += [f"loaded {p}" for p in sorted(plugins)]
    finally:
        process.send_signal(signal.SIGKILL)
        process.wait()
    errors = process.stderr.read()
    if "invalid style override 'no-such-style'" not in errors:
        failures.append(f"Qt's warning about the style was lost: standard error was {errors!r}")
    return failures


def main():
    case, program = sys.argv[1:3]
    with tempfile.TemporaryDirectory() as home:
        failures = {"no_display": no_display, "offscreen": offscreen}[case](
            program, session_less_environment(home))
    for failure in failures:
        print(f"{case}: {failure}", file=sys.stderr)
    print(f"{case}: {'failed' if failures else 'passed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
