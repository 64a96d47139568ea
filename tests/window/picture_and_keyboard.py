"""The program in a real window: the turning cube where it belongs, a menu command chosen
from the keyboard changes the picture, and a close through the window manager ends the
program with status 0."""

from harness import (
    BLUE,
    RED,
    TITLE,
    Desktop,
    check,
    check_cube_placement,
    choose_and_wait,
    client_rect,
    close_by_window_manager,
    main,
    wait_for,
)

def test(exe):
    with Desktop() as desktop:
        program = desktop.start_program(exe)
        window = program.wait_main_window()
        check(desktop.window_name(window) == TITLE, f"title is {desktop.window_name(window)!r}")
        check(desktop.has_property(window, "_NET_WM_ICON"), "the window has no icon")
        client = client_rect(desktop, window)

        def outline():
            count, box = desktop.screenshot(client).find(BLUE)
            return box if count >= 20 else None

        box = wait_for("blue cube edges in the window", outline)
        area_left, area_top = check_cube_placement(desktop, window, box)
        corner = desktop.screenshot(client).pixel(area_left + 2, area_top + 2)
        check(min(corner) >= 160, f"drawing area background {corner} is not light")
        check(desktop.screenshot(client).find(RED)[0] == 0, "red pixels before Shade was chosen")

        choose_and_wait(desktop, program, "mnuShade")

        def filled():
            picture = desktop.screenshot(client)
            red, red_box = picture.find(RED)
            blue, blue_box = picture.find(BLUE)
            return (red_box, blue_box) if red >= 50 and blue >= 20 else None

        red_box, blue_box = wait_for("red faces after Shade", filled)
        check(
            blue_box[0] <= red_box[0] and red_box[2] <= blue_box[2]
            and blue_box[1] <= red_box[1] and red_box[3] <= blue_box[3],
            f"red fill {red_box} outside the cube's edges {blue_box}",
        )  # fmt: skip
        check(program.running(), "the program ended after Shade")

        close_by_window_manager(desktop, program)
        status = program.wait_exit()
        check(status == 0, f"exit status {status}:\n{program.log()}")


if __name__ == "__main__":
    main(test)
