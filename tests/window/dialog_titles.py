"""The input dialogs are wide enough that the window manager shows their titles whole:
the title bar of each dialog as it opens shows as much of its title as when the dialog is
made far wider."""

from harness import Desktop, check, choose, main, wait_for

DIALOGS = {"mnuAngle": "Angle of Rotation", "mnuPoint": "Point of View", "mnuSpeed": "Rotation Interval"}  # item: title
WIDER = 400  # pixels added to see the title as the window manager shows it with room to spare


def title_ink(desktop, dialog):
    """How many pixels of the title bar stand out from the bar's own colour in their row:
    the title's letters, the icon and the buttons."""
    x, y, w, _ = desktop.outer_geometry(dialog)
    _, _, top, _ = desktop.frame_extents(dialog)
    bar = desktop.screenshot((x, y, x + w, y + top))
    ink = 0
    for row in range(y + 2, y + top - 2):
        pixels = [bar.pixel(column, row) for column in range(x, x + w)]
        background = max(set(pixels), key=pixels.count)
        ink += sum(1 for p in pixels if sum(abs(a - b) for a, b in zip(p, background)) > 120)
    return ink


def test(exe):
    with Desktop() as desktop:
        program = desktop.start_program(exe)
        program.wait_main_window()
        for item, title in DIALOGS.items():
            choose(desktop, program, item)
            dialog = wait_for(f"the {title} dialog", lambda: [
                w for w in program.other_windows() if desktop.window_name(w) == title])[0]
            desktop.wait_managed(dialog)
            x, y, w, h = desktop.client_geometry(dialog)
            shown = title_ink(desktop, dialog)
            desktop.resize(dialog, w + WIDER, h)
            wait_for("the dialog widened", lambda: desktop.client_geometry(dialog)[2] == w + WIDER)
            whole = title_ink(desktop, dialog)
            print(f"{title}: {w} px wide, title ink {shown}, with room to spare {whole}")
            check(abs(shown - whole) <= whole // 50, f"{title}: the title bar at {w} px shows a shortened title")
            desktop.key("Escape")
            program.wait_no_other_window(f"the {title} dialog to close")


if __name__ == "__main__":
    main(test)
