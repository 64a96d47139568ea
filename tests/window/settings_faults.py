"""Whatever state the settings file is in, the program starts, draws, turns and closes with
status 0; what it could not save it says on standard error, and a file it could read is left
whole."""

import os
import shutil

from harness import (
    BLUE,
    Desktop,
    check,
    client_rect,
    close_by_window_manager,
    main,
    wait_for,
)

SAVE_FAILED = "Zentrel: could not save settings"


def a_directory_in_its_place(path):
    os.makedirs(path)  # the file's own name is taken by a folder
    return True  # cannot be saved


def the_folder_is_a_file(path):
    with open(os.path.dirname(path), "w") as f:
        f.write("not a folder")
    return True


def binary_junk(path):
    with open(path, "wb") as f:
        f.write(bytes((i * 37 + 11) % 256 for i in range(4096)))
    return False


def truncated_mid_line(path):
    with open(path, "w") as f:
        f.write("[Settings]\nMainLeft=300\nMainTop=2")
    return False


def huge_and_hostile_values(path):
    with open(path, "w") as f:
        f.write("[Settings]\nMainLeft=-1e9\nMainTop=nan\nMainWidth=1e9\nMainHeight=-5\n"
                "Shade=yes\nRotateX=" + "7" * 100000 + "\nInterval=-1\nPOV=0x10\n")
    return False


FAULTS = [a_directory_in_its_place, the_folder_is_a_file, binary_junk, truncated_mid_line,
          huge_and_hostile_values]


def run_with(exe, fault):
    with Desktop() as desktop:
        path = desktop.settings_path
        shutil.rmtree(os.path.dirname(path), ignore_errors=True)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if fault is the_folder_is_a_file:
            os.rmdir(os.path.dirname(path))
        unsaveable = fault(path)

        program = desktop.start_program(exe)
        window = program.wait_main_window()
        client = client_rect(desktop, window)
        wait_for(f"{fault.__name__}: the cube drawn", lambda: desktop.screenshot(client).find(BLUE)[0] >= 20)
        first = desktop.screenshot(client)
        wait_for(f"{fault.__name__}: the cube turning",
                 lambda: desktop.screenshot(client).rgb != first.rgb)
        close_by_window_manager(desktop, program)
        status = program.wait_exit()
        log = program.log()
        check(status == 0, f"{fault.__name__}: exit status {status}:\n{log}")
        if unsaveable:
            check(SAVE_FAILED in log, f"{fault.__name__}: nothing said on standard error:\n{log}")
        else:
            stored = desktop.read_settings()
            check(stored.get("RotateX") in ("True", "False") and "MainWidth" in stored,
                  f"{fault.__name__}: the file written at close holds {stored}")
        print(f"{fault.__name__}: started, turned, closed with status 0"
              + ("; the failed save was reported" if unsaveable else "; settings rewritten"))


def test(exe):
    for fault in FAULTS:
        run_with(exe, fault)


if __name__ == "__main__":
    main(test)
