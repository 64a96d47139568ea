"""The program in a real window: the turning cube where it belongs, a menu command chosen
from the keyboard changes the picture, and a close through the window manager ends the
program with status 0."""

import math

from harness import (
    BLUE,
    RED,
    TITLE,
    TWIPS_PER_PIXEL,
    Desktop,
    check,
    choose_and_wait,
    client_rect,
    close_by_window_manager,
    main,
    wait_for,
)

# The drawing area sits 120 twips right of and below the client area's corner, under the
# menu bar, and is 325 twips narrower than the window's outer width.
AREA_OFFSET_PX = 120 / TWIPS_PER_PIXEL
AREA_MARGIN_TWIPS = 325


def check_cube_placement(desktop, window, box):
    """The cube's outline is centred on the drawing area's Center and sized from its width.

    Without perspective the picture of any turned cube is symmetric about the cube's
    middle, so the middle of the outline's bounding box is the cube's middle, at Center
    (half the drawing area's width) from the area's left and top edges. The half-width
    of the outline lies between L and L * sqrt(3), L being 0.2 of the area's width.
    """
    client_x, client_y, _, _ = desktop.client_geometry(window)
    _, _, outer_width, _ = desktop.outer_geometry(window)
    area_width = (outer_width * TWIPS_PER_PIXEL - AREA_MARGIN_TWIPS) / TWIPS_PER_PIXEL
    middle_x = (box[0] + box[2]) / 2
    middle_y = (box[1] + box[3]) / 2
    expected_x = client_x + AREA_OFFSET_PX + area_width / 2
    check(
        abs(middle_x - expected_x) <= 2,
        f"cube middle at x={middle_x}, expected {expected_x:.1f} for an outer width of {outer_width} px",
    )
    # Center is added to y as well, so the middle is as far below the area's top edge as
    # it is right of its left edge; what is left over above that is the menu bar.
    menu_bar = (middle_y - client_y) - (middle_x - client_x)
    check(10 <= menu_bar <= 60, f"cube middle at y={middle_y} leaves {menu_bar} px for the menu bar")
    half_edge = 0.2 * area_width
    for half in ((box[2] - box[0]) / 2, (box[3] - box[1]) / 2):
        check(
            half_edge - 2 <= half <= half_edge * math.sqrt(3) + 2,
            f"cube outline half-size {half} px does not fit a half edge of {half_edge:.1f} px",
        )
    return round(client_x + AREA_OFFSET_PX), round(client_y + menu_bar + AREA_OFFSET_PX)


def test(exe):
    with Desktop() as desktop:
        program = desktop.start_program(exe)
        window = program.wait_main_window()
        check(desktop.window_name(window) == TITLE, f"title is {desktop.window_name(window)!r}")
        check("_NET_WM_ICON(CARDINAL) =" in desktop.xprop(window, "_NET_WM_ICON"), "the window has no icon")
        client = client_rect(desktop, window)

        def outline():
            count, box = desktop.screenshot(client).find(BLUE)
            return box if count >= 20 else None

        box = wait_for("blue cube edges in the window", outline)
        area_left, area_top = check_cube_placement(desktop, window, box)
        corner = desktop.screenshot(client).pixel(area_left + 2, area_top + 2)
        check(min(corner) >= 160, f"drawing area background {corner} is not light")
        check(desktop.screenshot(client).find(RED)[0] == 0, "red pixels before Shade was chosen")

        choose_and_wait(desktop, program, "Shade")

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
