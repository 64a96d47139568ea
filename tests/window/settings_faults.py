"""Whatever state the settings file is in, the program starts, draws, turns and closes with
status 0. What it could not read it says in a message box once the window is up, what it
could not save in a message box at close (and on standard error either way); a damaged
file is kept beside the new one, and a file it could read is left whole. Anything but a
regular file in the file's place (a named pipe, a link to a device) is never waited on and
is left exactly as it was."""

import os
import shutil
import stat

from harness import (
    BLUE,
    Desktop,
    check,
    client_rect,
    close_by_window_manager,
    main,
    wait_for,
)

READ_FAILED = "Zentrel: The settings could not be read: "
SAVE_FAILED = "Zentrel: The settings could not be saved: "
JUNK = bytes((i * 37 + 11) % 256 for i in range(20000))


class Fault:
    """What is done to the settings file, and what the program is to say about it."""

    def __init__(self, name, prepare, *, unreadable=False, unsaveable=False, while_running=None,
                 kept=None, reason=None):
        self.name = name
        self.prepare = prepare  # before the start, given the file's path
        self.unreadable = unreadable  # a message box once the window is up
        self.unsaveable = unsaveable  # a message box at close
        self.while_running = while_running  # after the start, given the file's path
        self.kept = kept  # where the damaged file is to be found at the end, from the path
        self.reason = reason  # what both messages say of the file, after its path


def a_directory_in_its_place(path):
    os.makedirs(path)  # the file's own name is taken by a folder


def the_folder_is_a_file(path):
    os.rmdir(os.path.dirname(path))
    with open(os.path.dirname(path), "w") as f:
        f.write("not a folder")


def junk(path):
    with open(path, "wb") as f:
        f.write(JUNK)


def truncated_mid_line(path):
    with open(path, "w") as f:
        f.write("[Settings]\nMainLeft=300\nMainTop=2")


def huge_and_hostile_values(path):
    with open(path, "w") as f:
        f.write("[Settings]\nMainLeft=-1e9\nMainTop=nan\nMainWidth=1e9\nMainHeight=-5\n"
                "Shade=yes\nRotateX=" + "7" * 100000 + "\nInterval=-1\nPOV=0x10\n")


def a_file_takes_the_folders_place(path):
    """Without file permissions, so that it holds when run as root: the folder is moved
    away while the program runs and a plain file takes its name."""
    folder = os.path.dirname(path)
    os.rename(folder, folder + ".moved")
    with open(folder, "w") as f:
        f.write("not a folder")


def a_named_pipe_in_its_place(path):
    os.mkfifo(path)


def a_link_to_a_device(path):
    """A device of the test's own beside the settings folder when it may make one (as root),
    else the system's null device, which an ordinary user cannot replace."""
    device = os.path.join(os.path.dirname(os.path.dirname(path)), "null-device")
    try:
        os.mknod(device, stat.S_IFCHR | 0o666, os.makedev(1, 3))
    except PermissionError:
        device = "/dev/null"
    os.symlink(device, path)


def entry(path):
    """What is at the path itself and what it leads to: kind, identity and device number."""
    own, target = os.lstat(path), os.stat(path)
    return (stat.S_IFMT(own.st_mode), own.st_ino, stat.S_IFMT(target.st_mode), target.st_ino,
            target.st_rdev)


FAULTS = [
    Fault("a directory in its place", a_directory_in_its_place, unreadable=True, unsaveable=True),
    Fault("the folder is a file", the_folder_is_a_file, unsaveable=True),
    Fault("junk", junk, unreadable=True, kept=lambda path: path + ".unreadable"),
    Fault("truncated mid-line", truncated_mid_line),
    Fault("huge and hostile values", huge_and_hostile_values),
    Fault("junk, then a file where the folder was", junk, unreadable=True, unsaveable=True,
          while_running=a_file_takes_the_folders_place,
          kept=lambda path: os.path.dirname(path) + ".moved/Zentrel.conf.unreadable"),
    Fault("a named pipe in its place", a_named_pipe_in_its_place, unreadable=True,
          unsaveable=True, reason=" is a named pipe, not a regular file"),
    Fault("a link to a device in its place", a_link_to_a_device, unreadable=True,
          unsaveable=True, reason=" is a device, not a regular file"),
]


def answer_message_box(desktop, program, what):
    """Waits for the program's message box (titled with the application's name), checks
    that it belongs to the main window and presses its only button."""

    def message_box():
        boxes = [w for w in program.dialogs() if desktop.window_name(w) == "Zentrel"]
        return boxes[0] if boxes else None

    box = wait_for(what, message_box)
    check(desktop.transient_for(box) == program.window,
          f"{what}: the message box does not belong to the main window")
    desktop.activate(box)
    desktop.key("Return")
    program.wait_no_other_window(f"{what}: the message box to close")


def run_with(exe, fault):
    with Desktop() as desktop:
        path = desktop.settings_path
        shutil.rmtree(os.path.dirname(path), ignore_errors=True)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        fault.prepare(path)
        before = entry(path) if fault.reason else None

        program = desktop.start_program(exe)
        window = program.wait_main_window()
        if fault.unreadable:
            answer_message_box(desktop, program, f"{fault.name}: the message at start")
        client = client_rect(desktop, window)
        wait_for(f"{fault.name}: the cube drawn", lambda: desktop.screenshot(client).find(BLUE)[0] >= 20)
        first = desktop.screenshot(client)
        wait_for(f"{fault.name}: the cube turning",
                 lambda: desktop.screenshot(client).rgb != first.rgb)
        check(not program.other_windows(), f"{fault.name}: a window besides the main window")
        if fault.while_running:
            fault.while_running(path)
        close_by_window_manager(desktop, program)
        if fault.unsaveable:
            answer_message_box(desktop, program, f"{fault.name}: the message at close")
        status = program.wait_exit()
        log = program.log()
        check(status == 0, f"{fault.name}: exit status {status}:\n{log}")
        check((READ_FAILED in log) == fault.unreadable,
              f"{fault.name}: standard error does not say what was read:\n{log}")
        check((SAVE_FAILED in log) == fault.unsaveable,
              f"{fault.name}: standard error does not say what was saved:\n{log}")
        if fault.reason:
            for told in (READ_FAILED, SAVE_FAILED):
                check(told + path + fault.reason in log,
                      f"{fault.name}: standard error does not say why:\n{log}")
            check(entry(path) == before, f"{fault.name}: what was in the file's place was changed")
        if not fault.unsaveable:
            stored = desktop.read_settings()
            check(stored.get("RotateX") in ("True", "False") and "MainWidth" in stored,
                  f"{fault.name}: the file written at close holds {stored}")
            with open(path, "rb") as f:
                written = f.read()
            check(written.startswith(b"[Settings]\n") and written.count(b"[") == 1,
                  f"{fault.name}: the file written at close is not a clean one: {written[:200]!r}")
        if fault.kept:
            with open(fault.kept(path), "rb") as f:
                check(f.read() == JUNK, f"{fault.name}: the damaged file was not kept whole")
        print(f"{fault.name}: started, turned, closed with status 0"
              + ("; the failed read was told" if fault.unreadable else "")
              + ("; the failed save was told" if fault.unsaveable else "; settings rewritten")
              + ("; the damaged file was kept" if fault.kept else "")
              + ("; what was in its place was left alone" if fault.reason else ""))


def test(exe):
    for fault in FAULTS:
        run_with(exe, fault)


if __name__ == "__main__":
    main(test)
