"""What a screen reader finds: the window read through the AT-SPI accessibility bus.

The desktop gets a session bus of its own; asking it for a screen reader starts the
accessibility bus (at-spi2-core), and the program's Qt offers its tree there. The test reads
that tree with pyatspi, as a screen reader does, while it drives the program from the
keyboard alone: the roles and marks of the items, each in its place in its menu, the
state-changed event when a mark is changed by keyboard and when All, None or the settings
read at start change marks, the items' actions as an assistive tool runs them, the names of
the drawing area (with what it shows, in its name) and the face list, the face list's
absence while hidden and its silence while it does not change, and the context menu opened
by the context-menu key and by Shift+F10, named, with its first item chosen, present in the
tree while it is open.

pyatspi answers calls and hands over events only while its GLib main loop runs, so every
wait here runs that loop.
"""

import os
import time

import harness
from harness import Failure, check


def shown_items(title):
    """The items of a menu of the catalogue as a screen reader names them, separators left out."""
    return [e for e in title["entries"] if e["kind"] != "separator"]


def bar_items():
    """Every item of the bar's menus, in order."""
    return [e for title in harness.catalogue()["menuBar"] for e in shown_items(title)]


class Reader:
    """The screen reader's side: the tree, and the events it was sent, by kind."""

    def __init__(self, desktop):
        self.desktop = desktop
        # pyatspi finds the accessibility bus through the session bus of the environment.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = desktop.bus_address
        os.environ["DISPLAY"] = desktop.display
        from gi.repository import Gio, GLib

        self.context = GLib.MainContext.default()
        # What a screen reader does when it starts: it says so, and the toolkits in the
        # session switch their accessibility on.
        Gio.bus_get_sync(Gio.BusType.SESSION, None).call_sync(
            "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
            GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
            None, Gio.DBusCallFlags.NONE, -1, None,
        )  # fmt: skip
        import pyatspi

        self.atspi = pyatspi
        self.events = []
        for kind in ("object:state-changed:checked", "object:text-changed"):
            pyatspi.Registry.registerEventListener(self._heard, kind)

    def _heard(self, event):
        try:
            self.events.append((event.type, event.source.name, event.source.getRoleName(), event.detail1))
        except Exception:  # the source may be gone already
            self.events.append((event.type, None, None, event.detail1))

    def run(self, seconds=0.0):
        """Runs the main loop for at least the given time, handling all that is pending."""
        end = time.monotonic() + seconds
        while True:
            while self.context.pending():
                self.context.iteration(False)
            if time.monotonic() >= end:
                return
            time.sleep(0.005)

    def wait(self, what, probe, timeout=30.0):
        def running_probe():
            self.run()
            return probe()

        return harness.wait_for(what, running_probe, timeout, interval=0.01)

    def key(self, *chords):
        """Types each chord as a person does, the main loop running between keys: with a
        screen reader on, Qt hands every key to the accessibility bus before it acts on it."""
        for chord in chords:
            self.desktop.x.press_chord_step_by_step(chord, lambda: self.run(harness.KEY_GAP))
            self.run(0.05)

    def heard(self, kind, name=None):
        return [e for e in self.events if e[0] == kind and (name is None or e[1] == name)]

    # -- the tree -----------------------------------------------------------------------

    def application(self, name):
        desktop = self.atspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.name == name and app.childCount:
                    return app
            except Exception:  # a program that has just ended
                continue
        return None

    def states(self, node):
        node.clear_cache()  # read it from the program, not from what was cached
        return {self.atspi.stateToString(s) for s in node.getState().getStates()}

    def walk(self, node, depth=0):
        """Every node under node with its depth, in the tree's order."""
        node.clear_cache()
        yield node, depth
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from self.walk(child, depth + 1)

    def find(self, root, role, name=None):
        return [n for n, _ in self.walk(root) if n.getRoleName() == role and (name is None or n.name == name)]

    def one(self, root, role, name=None):
        found = self.find(root, role, name)
        check(len(found) == 1, f"{len(found)} nodes of role {role!r} named {name!r}, expected one")
        return found[0]


def items_of(reader, menu):
    """Role, name and checked state of each item of a menu, separators left out. Every item
    knows its own place in the menu, as a screen reader asks for it."""
    rows = []
    for i in range(menu.childCount):
        item = menu.getChildAtIndex(i)
        check(item.getIndexInParent() == i, f"item {i} ({item.name!r}) says it is item {item.getIndexInParent()}")
        if item.getRoleName() != "separator":
            rows.append((item.getRoleName(), item.name, "checked" in reader.states(item)))
    return rows


def check_menu_bar(reader, frame):
    """Every item of the bar: the toggles read as check boxes with their marks, the
    commands as plain menu items."""
    bar = reader.one(frame, "menu bar")
    titles = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
    expected = [t["text"] for t in harness.catalogue()["menuBar"]]
    check(titles == expected, f"menu bar titles {titles}")
    seen = {}
    for i in range(bar.childCount):
        menu = bar.getChildAtIndex(i).getChildAtIndex(0)
        for role, name, checked in items_of(reader, menu):
            seen[name] = (role, checked)
    for item in bar_items():
        name = item["text"]
        if item["kind"] == "option":
            mark = item["defaultOn"]
            check(seen.get(name) == ("check box", mark), f"{name!r} reads as {seen.get(name)}, expected a check box, checked {mark}")
        else:
            check(seen.get(name) == ("menu item", False), f"{name!r} reads as {seen.get(name)}, expected a plain menu item")
    check(len(seen) == len(bar_items()), f"{len(seen)} items in the menu bar's menus: {sorted(seen)}")


def open_menu_by_keyboard(reader, desktop, frame, title):
    """Alt + the title's letter; waits until the screen reader can see the menu open."""
    bar = reader.one(frame, "menu bar")
    menu = [bar.getChildAtIndex(i) for i in range(bar.childCount) if bar.getChildAtIndex(i).name == title][0]
    popup = menu.getChildAtIndex(0)
    # On a machine loaded to the full, the window manager's late activation of
    # the window can close a menu as it opens: the person would press again.
    for attempt in range(3):
        reader.key(f"alt+{title[0].lower()}")
        try:
            reader.wait(f"the {title} menu to show", lambda: "showing" in reader.states(popup), timeout=8.0)
            return popup
        except Failure:
            if attempt == 2:
                raise
            reader.key("Escape")
    return popup


def choose_by_keyboard(reader, desktop, popup, name):
    """Down to the item, then Return. Every menu opens with its first item highlighted."""
    names = [n for _, n, _ in items_of(reader, popup)]
    reader.wait("the menu's first item to be chosen", lambda: "focused" in reader.states(popup.getChildAtIndex(0)))
    reader.key(*["Down"] * names.index(name), "Return")
    reader.wait("the menu to close", lambda: "showing" not in reader.states(popup))


def check_face_list(reader, desktop, frame, canvas):
    """Hidden, the face list is not in the tree. Shown by keyboard, it is named and says
    nothing while its faces stay the same; once they change as the cube turns, it reads them."""
    check(not reader.find(canvas, "text"), "the hidden face list is in the tree")
    popup = open_menu_by_keyboard(reader, desktop, frame, "Options")
    reader.events.clear()
    choose_by_keyboard(reader, desktop, popup, "List Visible Faces")
    reader.wait(
        "a state-changed event for List Visible Faces",
        lambda: reader.heard("object:state-changed:checked", "List Visible Faces"),
    )
    check(
        reader.heard("object:state-changed:checked", "List Visible Faces")[-1][3] == 1,
        "the event says the mark is off",
    )
    faces = reader.wait("the face list in the tree", lambda: reader.find(canvas, "text"))[0]
    check(faces.name == "Visible faces", f"the face list is named {faces.name!r}")
    reader.wait("the face list to show", lambda: "showing" in reader.states(faces))
    # Every stage off: every frame draws all twelve faces, so the list never changes.
    reader.run(0.5)
    reader.events.clear()
    reader.run(3.0)
    texts = reader.heard("object:text-changed:insert") + reader.heard("object:text-changed:delete")
    check(not texts, f"{len(texts)} text events in 3 s from a face list that did not change")
    # With culling the drawn faces change as the cube turns, and the list says so.
    popup = open_menu_by_keyboard(reader, desktop, frame, "Rendering")
    choose_by_keyboard(reader, desktop, popup, "Backface Culling")
    reader.wait(
        "the face list to read the faces drawn once they change",
        lambda: faces.queryText().getText(0, -1).split() not in ([], [str(n) for n in range(1, 13)]),
    )


def all_items(reader, frame):
    bar = reader.one(frame, "menu bar")
    for i in range(bar.childCount):
        yield from items_of(reader, bar.getChildAtIndex(i).getChildAtIndex(0))


def check_marks_not_by_hand(reader, desktop, frame):
    """All and None change marks the person did not flip one by one: the screen reader is
    told of each."""
    rendering = ["Shade", "Painter's Algorithm", "Backface Culling", "Projection"]
    for command, changed in (("All", rendering[1:]), ("None", rendering)):
        popup = open_menu_by_keyboard(reader, desktop, frame, "Rendering")
        reader.events.clear()
        choose_by_keyboard(reader, desktop, popup, command)
        for name in changed:
            reader.wait(
                f"a state-changed event for {name} after {command}",
                lambda: reader.heard("object:state-changed:checked", name),
            )
        check(
            all(reader.heard("object:state-changed:checked", n)[-1][3] == (command == "All") for n in changed),
            f"after {command} the events say {reader.heard('object:state-changed:checked')}",
        )
    popup = open_menu_by_keyboard(reader, desktop, frame, "Rendering")
    choose_by_keyboard(reader, desktop, popup, "Shade")  # back to Shade alone
    reader.wait("Shade marked again", lambda: reader.heard("object:state-changed:checked", "Shade"))


def check_actions(reader, program, frame):
    """An assistive tool's actions: an option item's toggle flips its mark; a command's
    press is answered at once, and the dialog it asks for opens after the answer."""
    items = {}
    bar = reader.one(frame, "menu bar")
    for i in range(bar.childCount):
        menu = bar.getChildAtIndex(i).getChildAtIndex(0)
        for j in range(menu.childCount):
            items[menu.getChildAtIndex(j).name] = menu.getChildAtIndex(j)

    def run(item, name):
        action = item.queryAction()
        names = [action.getName(k).lower() for k in range(action.nActions)]
        check(name in names, f"{item.name!r} has the actions {names}")
        check(action.doAction(names.index(name)), f"{item.name!r} refused its {name} action")

    toggle = items["Allow Rotation by Mouse"]
    for mark in (True, False):
        run(toggle, "toggle")
        reader.wait(f"Allow Rotation by Mouse to read checked {mark}", lambda: ("checked" in reader.states(toggle)) == mark)
    # The dialog is modal: were the answer held until it closed, the call would still be
    # waiting here, and the dialog could never be seen.
    run(items["Angle of Rotation (.05)"], "press")
    program.wait_other_window("the angle dialog after the answer")
    reader.key("Escape")
    program.wait_no_other_window("the angle dialog to close")


def check_context_menu(reader, desktop, program, canvas, key):
    """The key opens the context menu at the drawing area, as a child of the drawing area
    in the tree while it is open, and its toggle reads and works as the bar's do."""
    check(not reader.find(canvas, "popup menu"), "a context menu in the tree before it was opened")
    reader.key(key)
    menus = reader.wait(f"the context menu in the tree after {key}", lambda: reader.find(canvas, "popup menu"))
    popup = menus[0]
    check("showing" in reader.states(popup), "the context menu in the tree does not show")
    check(popup.name == "Context menu", f"the context menu is named {popup.name!r}")
    rows = items_of(reader, popup)
    entries = shown_items(harness.catalogue()["popUp"])
    expected = [("check box" if e["kind"] == "option" else "menu item", e["text"]) for e in entries]
    check([(r, n) for r, n, _ in rows] == expected, f"context menu items {rows}")
    # Where it opened: at the drawing area's top-left corner, not at the pointer.
    window = program.wait_other_window("the context menu's window")
    x, y, _, _ = desktop.client_geometry(window)
    area_x, area_y = canvas.queryComponent().getPosition(reader.atspi.DESKTOP_COORDS)
    check(abs(x - area_x) <= 2 and abs(y - area_y) <= 2, f"menu at {x},{y}, drawing area at {area_x},{area_y}")
    return popup


def test(exe):
    with harness.Desktop(session_bus=True) as desktop:
        reader = Reader(desktop)
        program = desktop.start_program(exe)
        program.wait_main_window()
        desktop.move_pointer(5, 5)  # far from the drawing area: the keyboard menu must not follow it
        app = reader.wait("the program in the accessibility tree", lambda: reader.application("Zentrel"))
        frame = reader.one(app, "frame", harness.TITLE)
        desktop.activate(program.window)
        canvas = reader.one(frame, "animation")
        check(
            canvas.name == "Cube drawing. No stage on: a wire frame. Turning.",
            f"the drawing area is named {canvas.name!r}",
        )
        reader.wait("the drawing area to have the focus", lambda: "focused" in reader.states(canvas))

        check_menu_bar(reader, frame)

        # A mark changed by keyboard: the screen reader hears it, and reads it back.
        popup = open_menu_by_keyboard(reader, desktop, frame, "Rendering")
        reader.events.clear()
        choose_by_keyboard(reader, desktop, popup, "Shade")
        reader.wait("a state-changed event for Shade", lambda: reader.heard("object:state-changed:checked", "Shade"))
        shade = [popup.getChildAtIndex(i) for i in range(popup.childCount) if popup.getChildAtIndex(i).name == "Shade"][0]
        check("checked" in reader.states(shade), "Shade reads as clear after it was marked")
        reader.wait(
            "the name to tell the stage and the fill",
            lambda: canvas.name == "Cube drawing. Stages on: Shade. Faces filled by a flood fill. Turning.",
        )

        check_marks_not_by_hand(reader, desktop, frame)

        check_face_list(reader, desktop, frame, canvas)

        # The context menu by the context-menu key; its toggle changed by keyboard.
        popup = check_context_menu(reader, desktop, program, canvas, "Menu")
        reader.events.clear()
        choose_by_keyboard(reader, desktop, popup, "non-API FloodFill")
        reader.wait(
            "a state-changed event for non-API FloodFill",
            lambda: reader.heard("object:state-changed:checked", "non-API FloodFill"),
        )
        reader.wait("the context menu to leave the tree", lambda: not reader.find(canvas, "popup menu"))
        reader.wait(
            "the name to tell the fan",
            lambda: canvas.name
            == "Cube drawing. Stages on: Shade, Backface Culling. Faces filled by a fan of lines. Turning.",
        )

        # Shift+F10 opens the same menu; Stop from it, and the description says so.
        popup = check_context_menu(reader, desktop, program, canvas, "shift+F10")
        fill = [n for n in reader.find(popup, "check box") if n.name == "non-API FloodFill"]
        check(fill and "checked" in reader.states(fill[0]), "non-API FloodFill reads as clear after it was marked")
        choose_by_keyboard(reader, desktop, popup, "Stop")
        reader.wait("the name to say the cube stopped", lambda: " Turning." not in canvas.name)
        check(" Stopped. Faces seen: " in canvas.name, f"the drawing area stopped is named {canvas.name!r}")

        check_actions(reader, program, frame)
        check(program.running(), "the program ended")
        harness.close_by_window_manager(desktop, program)
        check(program.wait_exit() == 0, "the program did not end with status 0")

        # Marks read at start are the items' marks as the screen reader reads them.
        desktop.write_settings({"Shade": "False", "Projection": "True", "RotateX": "False"})
        program = desktop.start_program(exe)
        program.wait_main_window()
        app = reader.wait("the program in the tree again", lambda: reader.application("Zentrel"))
        frame = reader.one(app, "frame", harness.TITLE)
        marks = {name: checked for _, name, checked in all_items(reader, frame)}
        for name, mark in {"Shade": False, "Projection": True, "Rotate about X Axis": False}.items():
            check(marks[name] == mark, f"{name!r} reads as checked {marks[name]} after a start with it {mark}")


if __name__ == "__main__":
    harness.main(test)
