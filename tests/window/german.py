"""The window in German: the desktop's language set to German (LANGUAGE=de), as a person
whose desktop is German runs the program.

Read through the accessibility bus (see accessibility.py), every text the other tests look
for is German: the title, the five menu titles and every item, the drawing area and the face
list, the stages the drawing's description names, an input dialog's title, prompt and buttons (Qt's own buttons from Qt's German
catalogue). The five titles fit the menu bar at the window's starting width, with no
overflow arrow. A number is written as German writes it: an answer with the decimal comma is
taken and shown with its comma, "5.000" (five, or five thousand?) is refused with the German
message naming both readings. A settings file that cannot be read is told in German, its
reason included.
"""

import os
import re
import xml.etree.ElementTree as ElementTree

import harness
from accessibility import Reader, items_of, open_menu_by_keyboard, choose_by_keyboard, shown_items
from harness import Failure, check

TITLE = "3D-Würfeldrehung"
CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "translations", "zentrel_de.ts")
TEXT_CONTEXT = "zentrel::Menu"  # where the window translates the menus' captions


def german_captions():
    """The German catalogue's finished translation of each caption the menus start with."""
    german = {}
    for context in ElementTree.parse(CATALOGUE).getroot().iter("context"):
        if context.findtext("name") == TEXT_CONTEXT:
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and not translation.get("type") and translation.text:
                    german[message.findtext("source")] = translation.text
    return german


def shown_in_german(caption, german):
    """A caption as the German window shows it: its translation, the access key's mark left out."""
    if caption not in german:
        raise Failure(f"{caption!r} has no German translation in {os.path.basename(CATALOGUE)}")
    return re.sub(r"&(&?)", r"\1", german[caption])


def german_menus():
    """Each menu of the bar under its German title, with its items' German names."""
    texts = german_captions()
    return {
        shown_in_german(t["caption"], texts): [shown_in_german(e["caption"], texts) for e in shown_items(t)]
        for t in harness.catalogue()["menuBar"]
    }


def german_items(title):
    """The German names of a menu's items by their object names (the menu by its own)."""
    menus = [harness.catalogue()["popUp"], *harness.catalogue()["menuBar"]]
    texts = german_captions()
    return {e["itemName"]: shown_in_german(e["caption"], texts) for t in menus if t["name"] == title for e in shown_items(t)}


def extents(reader, node):
    box = node.queryComponent().getExtents(reader.atspi.DESKTOP_COORDS)
    return box.x, box.y, box.x + box.width, box.y + box.height


def check_menu_bar(reader, frame):
    bar = reader.one(frame, "menu bar")
    titles = [bar.getChildAtIndex(i) for i in range(bar.childCount)]
    menus = german_menus()
    check([t.name for t in titles] == list(menus), f"menu titles {[t.name for t in titles]}")
    # Every title lies within the bar: none is pushed behind the overflow arrow.
    left, top, right, bottom = extents(reader, bar)
    for title in titles:
        x0, y0, x1, y1 = extents(reader, title)
        check(x1 > x0 and left <= x0 and x1 <= right, f"{title.name!r} at {x0}..{x1}, the bar at {left}..{right}")
    for title in titles:
        names = [n for _, n, _ in items_of(reader, title.getChildAtIndex(0))]
        check(names == menus[title.name], f"items of {title.name!r}: {names}")


def check_dialog(reader, program, item, answer):
    """Options > Drehwinkel by keyboard: the dialog in German; answers it. Returns the
    frame and the message box that the answer brought, if any."""
    frame = reader.one(reader.application("Zentrel"), "frame", TITLE)
    popup = open_menu_by_keyboard(reader, reader.desktop, frame, "Optionen")
    choose_by_keyboard(reader, reader.desktop, popup, item)
    app = reader.application("Zentrel")
    dialog = reader.wait("the angle dialog", lambda: reader.find(app, "dialog", "Drehwinkel"))[0]
    labels = [n.name for n in reader.find(dialog, "label")]
    check("Drehwinkel im Bogenmaß eingeben (eine Zahl wie 0,05):" in labels, f"the dialog's labels are {labels}")
    buttons = sorted(n.name for n in reader.find(dialog, "push button"))
    check(buttons == ["Abbrechen", "OK"], f"the dialog's buttons are {buttons}")
    reader.key("ctrl+a")
    for character in answer:
        reader.key(character if character.isalnum() else {".": "period", ",": "comma"}[character])
    reader.key("Return")
    reader.wait("the dialog to close", lambda: not reader.find(reader.application("Zentrel"), "dialog", "Drehwinkel"))
    reader.run(0.3)
    boxes = reader.find(reader.application("Zentrel"), "alert") + reader.find(reader.application("Zentrel"), "dialog")
    return frame, boxes


def test(exe):
    with harness.Desktop(session_bus=True) as desktop:
        reader = Reader(desktop)
        program = desktop.start_program(exe, language="de")
        program.wait_main_window(title=TITLE)
        app = reader.wait("the program in the accessibility tree", lambda: reader.application("Zentrel"))
        frame = reader.one(app, "frame", TITLE)
        desktop.activate(program.window)
        canvas = reader.one(frame, "animation")
        check(
            canvas.name == "Würfelzeichnung. Keine Stufe an: ein Drahtmodell. Dreht sich.",
            f"the drawing area is named {canvas.name!r}",
        )
        reader.wait("the drawing area to have the focus", lambda: "focused" in reader.states(canvas))

        # The stages the description names are in German too, as their items are.
        rendering = german_items("mnuRendering")
        popup = open_menu_by_keyboard(reader, desktop, frame, list(german_menus())[3])
        choose_by_keyboard(reader, desktop, popup, rendering["mnuProjection"])
        reader.wait(
            "the description to name the stage in German",
            lambda: canvas.name == f"Würfelzeichnung. Stufen an: {rendering['mnuProjection']}. Dreht sich.",
            timeout=10.0,
        )
        # The face list: in the tree once shown, under its German name.
        popup = open_menu_by_keyboard(reader, desktop, frame, "Optionen")
        choose_by_keyboard(reader, desktop, popup, german_items("mnuOptions")["mnuFaces"])
        faces = reader.wait("the face list in the tree", lambda: reader.find(canvas, "text"))[0]
        check(faces.name == "Sichtbare Flächen", f"the face list is named {faces.name!r}")

        check_menu_bar(reader, frame)

        reader.key("Menu")
        popup = reader.wait("the context menu", lambda: reader.find(canvas, "popup menu"))[0]
        names = [n for _, n, _ in items_of(reader, popup)]
        check(names == list(german_items("mnuPopUp").values()), f"context menu items {names}")
        reader.key("Escape")
        reader.wait("the context menu to close", lambda: not reader.find(canvas, "popup menu"))

        # An answer with the decimal comma is taken, and the caption shows it with its comma.
        frame, boxes = check_dialog(reader, program, german_items("mnuOptions")["mnuAngle"], "0,1")
        check(not boxes, f"a message after an answer with a comma: {[b.name for b in boxes]}")
        options = [t for t in reader.find(frame, "menu item") if t.name == "Optionen"][0].getChildAtIndex(0)
        names = [n for _, n, _ in items_of(reader, options)]
        check("Drehwinkel (0,1)" in names, f"the Optionen menu after the answer: {names}")

        # A point that may group thousands is refused, in German, and the caption stays.
        frame, boxes = check_dialog(reader, program, "Drehwinkel (0,1)", "5.000")
        box = reader.wait("the message box", lambda: boxes or reader.find(reader.application("Zentrel"), "alert"))[0]
        labels = [n.name for n in reader.find(box, "label")]
        told = "„5.000“ kann 5,000 oder 5000 bedeuten; bitte ohne Punkt schreiben."
        check(told in labels, f"the message box says {labels}")
        reader.key("Return")
        reader.wait("the message box to close", lambda: not reader.find(reader.application("Zentrel"), "alert"))
        names = [n for _, n, _ in items_of(reader, options)]
        check("Drehwinkel (0,1)" in names, f"the Optionen menu after the refused answer: {names}")
        check(program.running(), "the program ended")
        harness.close_by_window_manager(desktop, program)
        check(program.wait_exit() == 0, "the program did not end with status 0")

        # A settings file that cannot be read is told in German, the reason included.
        path = desktop.settings_path
        os.remove(path)
        os.makedirs(path)  # the file's own name is taken by a folder
        program = desktop.start_program(exe, language="de")
        app = reader.wait("the program in the tree again", lambda: reader.application("Zentrel"))
        box = reader.wait("the message box at start", lambda: reader.find(app, "alert"))[0]
        labels = [n.name for n in reader.find(box, "label")]
        told = (
            f"Die Einstellungen konnten nicht gelesen werden: {path} ist ein Ordner, keine Datei. "
            "Für alles, was nicht gelesen werden konnte, gelten die Standardwerte."
        )
        check(told in labels, f"the message box says {labels}")


if __name__ == "__main__":
    harness.main(test)
