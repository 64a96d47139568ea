"""A private desktop for the real-window tests: Xvfb, openbox, a throw-away home.

Every test builds one Desktop in a `with` block. The block starts the X server, the
window manager and, on request, the program; on leaving it, however it is left, every
process started here is ended and the temporary folders are removed. Nothing reads or
writes the real home folder: HOME and XDG_CONFIG_HOME point into the temporary folder.

Standard library only. Everything the tests see of the X server and do to it (windows,
their properties and places, keys, the pointer, screenshots) goes through one connection
to libX11 and its XTest extension, by ctypes: no helper programs, so that timings are the
program's own and a reply is never text to be parsed.
"""

import ctypes
import ctypes.util
import json
import math
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import zlib

TITLE = "3D Cube Rotation"
BLUE = (0, 0, 255)
RED = (255, 0, 0)
TWIPS_PER_PIXEL = 15  # 1440 twips per inch at the 96 DPI the X server is started with

SETTINGS_GROUP = "Settings"  # of $XDG_CONFIG_HOME/Zentrel/Zentrel.conf
KEY_GAP = 0.012  # seconds between a person's keys and pointer actions, at their quickest


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=20.0, interval=0.02, detail=None):
    """Polls probe() until it returns something true; returns that value.

    detail(), when given, describes what was seen instead, for the failure message."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            seen = f"; instead: {detail()}" if detail else ""
            raise Failure(f"timed out after {timeout:.1f} s waiting for {what}{seen}")
        time.sleep(interval)


# ---------------------------------------------------------------------------------
# Pictures


class Picture:
    """A screenshot region as packed RGB bytes, with absolute screen coordinates."""

    def __init__(self, left, top, width, height, rgb):
        self.left, self.top, self.width, self.height = left, top, width, height
        self.rgb = rgb

    def pixel(self, x, y):
        i = 3 * ((y - self.top) * self.width + (x - self.left))
        return tuple(self.rgb[i : i + 3])

    def _row(self, y):
        start = 3 * (y - self.top) * self.width
        return self.rgb[start : start + 3 * self.width]

    def _match_row(self, y, colour):
        """One byte per pixel of row y: 1 where the pixel has exactly that colour."""
        row = self._row(y)
        match = None
        for channel, value in enumerate(colour):
            table = bytes(1 if b == value else 0 for b in range(256))
            bits = int.from_bytes(row[channel::3].translate(table), "big")
            match = bits if match is None else match & bits
        return match.to_bytes(self.width, "big")

    def find(self, colour, rect=None):
        """Count and bounding box (x0, y0, x1, y1 inclusive) of pixels of a colour."""
        left, top, right, bottom = self._clip(rect)
        count, box = 0, None
        for y in range(top, bottom):
            row = self._match_row(y, colour)[left - self.left : right - self.left]
            n = row.count(1)
            if not n:
                continue
            count += n
            x0 = left + row.index(1)
            x1 = left + row.rindex(1)
            if box is None:
                box = [x0, y, x1, y]
            else:
                box = [min(box[0], x0), box[1], max(box[2], x1), y]
        return count, (tuple(box) if box else None)

    def save_png(self, path):
        rows = b"".join(b"\0" + self.rgb[3 * self.width * y : 3 * self.width * (y + 1)] for y in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return len(data).to_bytes(4, "big") + body + zlib.crc32(body).to_bytes(4, "big")

        header = self.width.to_bytes(4, "big") + self.height.to_bytes(4, "big") + bytes([8, 2, 0, 0, 0])  # 8-bit RGB
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))

    def _clip(self, rect):
        if rect is None:
            return self.left, self.top, self.left + self.width, self.top + self.height
        left, top, right, bottom = rect
        return (
            max(left, self.left),
            max(top, self.top),
            min(right, self.left + self.width),
            min(bottom, self.top + self.height),
        )


# ---------------------------------------------------------------------------------
# The X server, through libX11 and its XTest extension: the one way the tests see and drive it


class _ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
        ("pad", ctypes.c_long * 24),  # XEvent is a union of 24 longs; keep room for all of it
    ]


class _WindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
        ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
        ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p),
    ]  # fmt: skip


class _Image(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong), ("obdata", ctypes.c_void_p),
        ("create_image", ctypes.c_void_p), ("destroy_image", ctypes.c_void_p),
        ("get_pixel", ctypes.c_void_p), ("put_pixel", ctypes.c_void_p),
        ("sub_image", ctypes.c_void_p), ("add_pixel", ctypes.c_void_p),
    ]  # fmt: skip


# A window may vanish between listing it and asking about it; Xlib's default handler
# would end the test for that, so errors are ignored and the request's result says enough.
_X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


@_X_ERROR_HANDLER
def _ignore_x_error(display, event):
    return 0


_P, _UL, _I, _UI, _L = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint, ctypes.c_long
_REF = ctypes.byref

# Function name: result type, argument types.
_X11_FUNCTIONS = {
    "XOpenDisplay": (_P, [ctypes.c_char_p]),
    "XCloseDisplay": (_I, [_P]),
    "XDefaultRootWindow": (_UL, [_P]),
    "XInternAtom": (_UL, [_P, ctypes.c_char_p, _I]),
    "XGetAtomName": (_P, [_P, _UL]),
    "XSendEvent": (_I, [_P, _UL, _I, _L, ctypes.POINTER(_ClientMessage)]),
    "XFlush": (_I, [_P]),
    "XSync": (_I, [_P, _I]),
    "XFree": (_I, [_P]),
    "XQueryTree": (_I, [_P, _UL, _P, _P, _P, _P]),
    "XGetWindowAttributes": (_I, [_P, _UL, _P]),
    "XGetWindowProperty": (_I, [_P, _UL, _UL, _L, _L, _I, _UL, _P, _P, _P, _P, _P]),
    "XTranslateCoordinates": (_I, [_P, _UL, _UL, _I, _I, _P, _P, _P]),
    "XGetInputFocus": (_I, [_P, _P, _P]),
    "XSetInputFocus": (_I, [_P, _UL, _I, _UL]),
    "XRaiseWindow": (_I, [_P, _UL]),
    "XQueryPointer": (_I, [_P, _UL, _P, _P, _P, _P, _P, _P, _P]),
    "XIconifyWindow": (_I, [_P, _UL, _I]),
    "XResizeWindow": (_I, [_P, _UL, _UI, _UI]),
    "XGetImage": (ctypes.POINTER(_Image), [_P, _UL, _I, _I, _UI, _UI, _UL, _I]),
    "XStringToKeysym": (_UL, [ctypes.c_char_p]),
    "XKeysymToKeycode": (ctypes.c_ubyte, [_P, _UL]),
    "XKeycodeToKeysym": (_UL, [_P, _UI, _I]),
    "XSetErrorHandler": (_P, [_X_ERROR_HANDLER]),
    "XGrabServer": (_I, [_P]),
    "XUngrabServer": (_I, [_P]),
}
_XTEST_FUNCTIONS = {
    "XTestFakeKeyEvent": (_I, [_P, _UI, _I, _UL]),
    "XTestFakeButtonEvent": (_I, [_P, _UI, _I, _UL]),
    "XTestFakeMotionEvent": (_I, [_P, _I, _I, _I, _UL]),
    "XTestFakeRelativeMotionEvent": (_I, [_P, _I, _I, _UL]),
}


def _load(name, functions):
    lib = ctypes.CDLL(ctypes.util.find_library(name) or f"lib{name}.so.6")
    for function, (result, arguments) in functions.items():
        getattr(lib, function).restype = result
        getattr(lib, function).argtypes = arguments
    return lib


# Short names of the modifiers in key chords such as "alt+f" and "ctrl+a".
_MODIFIERS = {"alt": "Alt_L", "ctrl": "Control_L", "control": "Control_L", "shift": "Shift_L", "super": "Super_L"}
_WM_STATES = {0: "Withdrawn", 1: "Normal", 3: "Iconic"}
_VIEWABLE = 2  # map_state of a mapped window whose ancestors are all mapped


class Xlib:
    """One connection to the X server, for everything the tests look at or do there."""

    CLIENT_MESSAGE = 33
    SUBSTRUCTURE_NOTIFY = 1 << 19
    SUBSTRUCTURE_REDIRECT = 1 << 20
    ANY_TYPE = 0
    Z_PIXMAP = 2

    def __init__(self, display):
        self.lib = _load("X11", _X11_FUNCTIONS)
        self.xtst = _load("Xtst", _XTEST_FUNCTIONS)
        self.lib.XSetErrorHandler(_ignore_x_error)
        self.dpy = self.lib.XOpenDisplay(display.encode())
        check(self.dpy, f"cannot open display {display}")
        self.root = self.lib.XDefaultRootWindow(self.dpy)
        self._atoms = {}

    def close(self):
        if self.dpy:
            self.lib.XCloseDisplay(self.dpy)
            self.dpy = None

    def flush(self):
        self.lib.XFlush(self.dpy)

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self.lib.XInternAtom(self.dpy, name.encode(), 0)
        return self._atoms[name]

    def atom_name(self, atom):
        text = self.lib.XGetAtomName(self.dpy, atom)
        if not text:
            return None
        name = ctypes.string_at(text).decode()
        self.lib.XFree(text)
        return name

    # -- windows and their properties ----------------------------------------------

    def property(self, window, name, most=1 << 20):
        """(type atom, format, value) of a window property, or None when it is not set. The
        value is bytes for format 8 and a list of numbers for formats 16 and 32."""
        kind, form, items, after = _UL(), _I(), _UL(), _UL()
        data = _P()
        status = self.lib.XGetWindowProperty(
            self.dpy, window, self.atom(name), 0, most, 0, self.ANY_TYPE,
            _REF(kind), _REF(form), _REF(items), _REF(after), _REF(data),
        )  # fmt: skip
        if status != 0 or kind.value == 0:
            if data:
                self.lib.XFree(data)
            return None
        count = items.value
        if form.value == 8:
            value = ctypes.string_at(data, count) if count else b""
        else:  # format 16 and 32 items come as C shorts and longs
            item = ctypes.c_ushort if form.value == 16 else ctypes.c_ulong
            value = list(ctypes.cast(data, ctypes.POINTER(item))[:count]) if count else []
        if data:
            self.lib.XFree(data)
        return kind.value, form.value, value

    def numbers(self, window, name):
        found = self.property(window, name)
        return found[2] if found and found[1] != 8 else None

    def text(self, window, name):
        found = self.property(window, name)
        if not found or found[1] != 8:
            return None
        encoding = "utf-8" if found[0] == self.atom("UTF8_STRING") else "latin-1"
        return found[2].decode(encoding, errors="replace")

    def children(self, window):
        root, parent = _UL(), _UL()
        children, count = ctypes.POINTER(_UL)(), _UI()
        if not self.lib.XQueryTree(self.dpy, window, _REF(root), _REF(parent), _REF(children), _REF(count)):
            return [], None
        found = [children[i] for i in range(count.value)]
        if children:
            self.lib.XFree(children)
        return found, parent.value

    def parent(self, window):
        return self.children(window)[1]

    def attributes(self, window):
        attributes = _WindowAttributes()
        if not self.lib.XGetWindowAttributes(self.dpy, window, _REF(attributes)):
            return None
        return attributes

    def is_popup(self, window):
        """A window the window manager leaves alone (override-redirect): menus and tooltips."""
        attributes = self.attributes(window)
        return attributes is not None and bool(attributes.override_redirect)

    def viewable(self, window):
        attributes = self.attributes(window)
        return attributes is not None and attributes.map_state == _VIEWABLE

    def pid_of(self, window):
        pids = self.numbers(window, "_NET_WM_PID")
        return pids[0] if pids else None

    def windows_of(self, pid):
        """Every viewable window owned by pid, anywhere in the tree (the window manager
        puts frames around some), in the server's order."""
        self.lib.XSync(self.dpy, 0)
        found, todo = [], [self.root]
        while todo:
            window = todo.pop(0)
            below, _ = self.children(window)
            todo.extend(below)
            if window != self.root and self.pid_of(window) == pid and self.viewable(window):
                found.append(window)
        return found

    def mapped_top_windows_of(self, pid):
        """Viewable children of the root window owned by pid: menus and other windows the
        window manager does not frame. Quicker than windows_of, for timing."""
        self.lib.XSync(self.dpy, 0)
        below, _ = self.children(self.root)
        return [w for w in below if self.pid_of(w) == pid and self.viewable(w)]

    def geometry(self, window):
        """Left, top, width and height of the window's own area on the screen."""
        attributes = self.attributes(window)
        check(attributes is not None, f"no window 0x{window:x}")
        x, y, child = _I(), _I(), _UL()
        border = attributes.border_width
        self.lib.XTranslateCoordinates(self.dpy, window, self.root, -border, -border, _REF(x), _REF(y), _REF(child))
        return x.value, y.value, attributes.width, attributes.height

    def focus(self):
        window, revert = _UL(), _I()
        self.lib.XGetInputFocus(self.dpy, _REF(window), _REF(revert))
        return window.value

    def is_within(self, window, ancestor):
        while window and window != self.root:
            if window == ancestor:
                return True
            window = self.parent(window)
        return False

    # -- requests --------------------------------------------------------------------

    def send_to_wm(self, window, message, *values):
        """A client message to the root window, as pagers and task bars send them."""
        event = _ClientMessage()
        event.type = self.CLIENT_MESSAGE
        event.send_event = 1
        event.window = window
        event.message_type = self.atom(message)
        event.format = 32
        for i, v in enumerate(values):
            event.data[i] = v
        mask = self.SUBSTRUCTURE_NOTIFY | self.SUBSTRUCTURE_REDIRECT
        check(self.lib.XSendEvent(self.dpy, self.root, 0, mask, _REF(event)), "XSendEvent")
        self.flush()

    def ask_to_close(self, window):
        """With no window manager: the WM_DELETE_WINDOW request straight to the window."""
        event = _ClientMessage()
        event.type = self.CLIENT_MESSAGE
        event.send_event = 1
        event.window = window
        event.message_type = self.atom("WM_PROTOCOLS")
        event.format = 32
        event.data[0] = self.atom("WM_DELETE_WINDOW")
        check(self.lib.XSendEvent(self.dpy, window, 0, 0, _REF(event)), "XSendEvent")
        self.flush()

    def request_close(self, window):
        """What a task bar's close does: the window manager asks the window to close."""
        self.send_to_wm(window, "_NET_CLOSE_WINDOW", 0, 2)

    def request_activate(self, window):
        """What a task bar's click does: the window manager raises, restores and focuses it."""
        self.send_to_wm(window, "_NET_ACTIVE_WINDOW", 2, 0, 0)  # 2: from a pager, now

    def set_focus(self, window):
        """With no window manager: raise the window and give it the keyboard directly."""
        self.lib.XRaiseWindow(self.dpy, window)
        self.lib.XSetInputFocus(self.dpy, window, 2, 0)  # revert to parent, now
        self.flush()

    def set_maximized(self, window, on):
        vert = self.atom("_NET_WM_STATE_MAXIMIZED_VERT")
        horz = self.atom("_NET_WM_STATE_MAXIMIZED_HORZ")
        self.send_to_wm(window, "_NET_WM_STATE", 1 if on else 0, vert, horz, 1)

    def resize(self, window, width, height):
        self.lib.XResizeWindow(self.dpy, window, width, height)
        self.flush()

    def grab_server(self):
        """Holds every other client's requests until ungrab_server: a program starting
        meanwhile waits in its first round trip to the server."""
        self.lib.XGrabServer(self.dpy)
        self.lib.XSync(self.dpy, 0)

    def ungrab_server(self):
        self.lib.XUngrabServer(self.dpy)
        self.lib.XSync(self.dpy, 0)

    def iconify(self, window):
        check(self.lib.XIconifyWindow(self.dpy, window, 0), "XIconifyWindow")
        self.flush()

    # -- keyboard and pointer ----------------------------------------------------------

    def _codes_for(self, keysym, what):
        """The key codes to hold for a key symbol: its key, with Shift when it is the key's
        second symbol."""
        code = self.lib.XKeysymToKeycode(self.dpy, keysym)
        check(code, f"no key for {what!r}")
        if self.lib.XKeycodeToKeysym(self.dpy, code, 0) != keysym and self.lib.XKeycodeToKeysym(self.dpy, code, 1) == keysym:
            return [self.lib.XKeysymToKeycode(self.dpy, self.lib.XStringToKeysym(b"Shift_L")), code]
        return [code]

    def _chord(self, codes):
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        self.flush()

    def press_keys(self, *names):
        """Presses the keys (X key symbol names) in order and releases them in reverse, like
        one chord."""
        codes = []
        for name in names:
            keysym = self.lib.XStringToKeysym(name.encode())
            check(keysym, f"no key symbol {name!r}")
            codes += [c for c in self._codes_for(keysym, name) if c not in codes]
        self._chord(codes)

    def press_chord(self, chord):
        """A chord of key names joined by '+', modifiers first ("alt+F4", "ctrl+a")."""
        self.press_keys(*self._chord_names(chord))

    def press_chord_step_by_step(self, chord, between):
        """The same chord with between() called after each key goes down or up: for a
        program whose accessibility passes every key through the screen reader first."""
        codes = []
        for name in self._chord_names(chord):
            keysym = self.lib.XStringToKeysym(name.encode())
            check(keysym, f"no key symbol {name!r}")
            codes += [c for c in self._codes_for(keysym, name) if c not in codes]
        for code, down in [(c, 1) for c in codes] + [(c, 0) for c in reversed(codes)]:
            self.xtst.XTestFakeKeyEvent(self.dpy, code, down, 0)
            self.flush()
            between()

    @staticmethod
    def _chord_names(chord):
        return [_MODIFIERS.get(name.lower(), name) for name in chord.split("+")]

    def type_character(self, character):
        check(0x20 <= ord(character) <= 0xFF and ord(character) != 0x7F, f"cannot type {character!r}")
        self._chord(self._codes_for(ord(character), character))  # Latin-1 key symbols are the code points

    def click(self, button):
        """Presses and releases a mouse button where the pointer is."""
        self.button(button, True)
        self.button(button, False)

    def button(self, button, down):
        self.xtst.XTestFakeButtonEvent(self.dpy, int(button), 1 if down else 0, 0)
        self.flush()

    def pointer(self):
        root, child = _UL(), _UL()
        x, y, wx, wy, mask = _I(), _I(), _I(), _I(), _UI()
        self.lib.XQueryPointer(self.dpy, self.root, _REF(root), _REF(child), _REF(x), _REF(y), _REF(wx), _REF(wy), _REF(mask))
        return x.value, y.value

    def move_pointer(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)  # -1: the pointer's screen
        self.flush()

    def move_pointer_by(self, dx, dy):
        self.xtst.XTestFakeRelativeMotionEvent(self.dpy, dx, dy, 0)
        self.flush()

    # -- pictures ------------------------------------------------------------------------

    def grab(self, left, top, width, height):
        """Packed RGB bytes of a part of the screen."""
        image = self.lib.XGetImage(self.dpy, self.root, left, top, width, height, 0xFFFFFFFF, self.Z_PIXMAP)
        check(image, f"could not read the screen at {width}x{height}+{left}+{top}")
        try:
            i = image.contents
            check(
                i.bits_per_pixel == 32 and i.byte_order == 0 and i.red_mask == 0xFF0000 and i.blue_mask == 0xFF,
                f"unexpected screen format: {i.bits_per_pixel} bits, order {i.byte_order}",
            )
            data = ctypes.string_at(i.data, i.bytes_per_line * height)
            if i.bytes_per_line != 4 * width:
                data = b"".join(data[r * i.bytes_per_line : r * i.bytes_per_line + 4 * width] for r in range(height))
        finally:
            ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)(image.contents.destroy_image)(image)
        rgb = bytearray(3 * width * height)
        rgb[0::3], rgb[1::3], rgb[2::3] = data[2::4], data[1::4], data[0::4]  # pixels are B, G, R, unused
        return bytes(rgb)


# ---------------------------------------------------------------------------------
# The program under test


class Program:
    def __init__(self, desktop, process, log_path):
        self.desktop = desktop
        self.process = process
        self.pid = process.pid
        self.log_path = log_path
        self.window = None

    def log(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout=20.0):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not exit within {timeout:.0f} s")

    def visible_windows(self):
        return self.desktop.x.windows_of(self.pid)

    def wait_main_window(self, timeout=30.0, title=TITLE):
        def probe():
            check(self.running(), f"the program ended early:\n{self.log()}")
            for w in self.visible_windows():
                if self.desktop.window_name(w) == title:
                    return w
            return None

        self.window = wait_for(f'a visible window titled "{title}"', probe, timeout)
        if self.desktop.window_manager:
            self.desktop.wait_managed(self.window)
        self.desktop.wait_settled(self.window)
        return self.window

    def other_windows(self):
        """Visible windows of the program besides the main window: menus, dialogs."""
        return [w for w in self.visible_windows() if w != self.window]

    def dialogs(self):
        """Visible windows of the program that the window manager handles besides the main
        window: dialogs and message boxes, never menus (which carry the program's name too)."""
        return [w for w in self.other_windows() if not self.desktop.x.is_popup(w)]

    def wait_other_window(self, what, timeout=10.0):
        return wait_for(what, lambda: self.other_windows(), timeout, interval=0.005)[0]

    def wait_no_other_window(self, what, timeout=10.0):
        wait_for(what, lambda: not self.other_windows(), timeout, interval=0.01)

    def cpu_seconds(self):
        """User plus system time of every thread of the program so far."""
        total_ns = 0
        try:
            for task in os.listdir(f"/proc/{self.pid}/task"):
                with open(f"/proc/{self.pid}/task/{task}/schedstat") as f:
                    total_ns += int(f.read().split()[0])
            return total_ns / 1e9
        except (OSError, ValueError, IndexError):
            pass  # no scheduler statistics in this kernel: fall back to clock ticks
        with open(f"/proc/{self.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def cpu_share(self, seconds):
        """Share of one core the program used over the next `seconds` of wall time."""
        cpu0, t0 = self.cpu_seconds(), time.monotonic()
        time.sleep(seconds)
        cpu1, t1 = self.cpu_seconds(), time.monotonic()
        return (cpu1 - cpu0) / (t1 - t0)


# ---------------------------------------------------------------------------------
# The desktop


def _own_group_dying_with_us():
    """In the child before exec: a process group of its own, so that it and whatever it
    starts are ended together, and a kill signal if the test itself dies unannounced."""
    os.setsid()
    libc = ctypes.CDLL(ctypes.util.find_library("c") or "libc.so.6", use_errno=True)
    PR_SET_PDEATHSIG = 1
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


class Desktop:
    def __init__(self, width=1280, height=1024, window_manager=True, session_bus=False):
        self.screen = (width, height)
        self.window_manager = window_manager
        self.session_bus = session_bus
        self.bus_address = None
        self.processes = []
        self.programs = []
        self.tmp = None
        self.display = None
        self.x = None

    # -- life cycle ----------------------------------------------------------------

    def __enter__(self):
        try:
            self.tmp = tempfile.mkdtemp(prefix="zentrel-window-")
            self.home = self._folder("home")
            self.config = self._folder("home/.config")
            self.runtime = self._folder("runtime")
            os.chmod(self.runtime, 0o700)
            self.bin = self._folder("bin")
            self._start_x()
            self.x = Xlib(self.display)
            if self.window_manager:
                self._start_window_manager()
            if self.session_bus:
                self._start_session_bus()
        except BaseException:
            self._stop_all()
            raise
        return self

    def __exit__(self, kind, value, trace):
        try:
            if kind is not None:
                for program in self.programs:
                    sys.stderr.write(f"--- program output (pid {program.pid}) ---\n{program.log()}\n")
        finally:
            self._stop_all()
        return False

    def _folder(self, name):
        path = os.path.join(self.tmp, name)
        os.makedirs(path, exist_ok=True)
        return path

    def _spawn(self, argv, log_name, env=None, **kw):
        log = open(os.path.join(self.tmp, log_name), "wb")
        process = subprocess.Popen(
            argv,
            stdin=subprocess.DEVNULL,
            stdout=log,
            stderr=subprocess.STDOUT,
            env=env or self.env(),
            preexec_fn=_own_group_dying_with_us,
            **kw,
        )
        log.close()
        self.processes.append(process)
        return process

    def _start_x(self):
        # A display number of our own: skip numbers whose lock file exists, and let the
        # server itself settle a race with another test starting at the same moment.
        for number in range(90, 151):
            if os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            read_end, write_end = os.pipe()
            argv = [
                "Xvfb", f":{number}", "-displayfd", str(write_end), "-nolisten", "tcp",
                "-screen", "0", f"{self.screen[0]}x{self.screen[1]}x24", "-dpi", "96",
                "-nocursor",
            ]  # fmt: skip
            server = self._spawn(argv, f"xvfb-{number}.log", pass_fds=(write_end,))
            os.close(write_end)
            ready = self._read_display_number(read_end, server)
            os.close(read_end)
            if ready == str(number):
                self.display = f":{number}"
                return
            self._stop(server)
        raise Failure("no free X display number in :90..:150")

    @staticmethod
    def _read_display_number(fd, server):
        data = b""
        end = time.monotonic() + 20
        while not data.endswith(b"\n") and time.monotonic() < end:
            if server.poll() is not None:
                return None
            readable, _, _ = select.select([fd], [], [], 0.1)
            if readable:
                chunk = os.read(fd, 16)
                if not chunk:
                    return None
                data += chunk
        return data.decode().strip() or None

    def _start_window_manager(self):
        self._spawn(["openbox", "--sm-disable"], "openbox.log")
        wait_for("openbox to take the screen", lambda: self._wm_running(), timeout=20)

    def _start_session_bus(self):
        """A D-Bus session bus of this desktop's own, as dbus-run-session starts one; the
        programs started here and this process use it (the accessibility bus is found
        through it)."""
        read_end, write_end = os.pipe()
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                          "dbus.log", pass_fds=(write_end,))
        os.close(write_end)
        self.bus_address = self._read_display_number(read_end, bus)
        os.close(read_end)
        check(self.bus_address, "the session bus did not start")

    def _wm_running(self):
        return self.x.numbers(self.x.root, "_NET_SUPPORTING_WM_CHECK") is not None

    def _stop(self, process):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                pass
        try:
            os.killpg(process.pid, signal.SIGKILL)  # whatever is left of its group
        except (ProcessLookupError, PermissionError):
            pass
        if process.poll() is None:
            process.wait(5)

    def _stop_all(self):
        if self.x:
            self.x.close()
            self.x = None
        for process in reversed(self.processes):  # the program first, the X server last
            try:
                self._stop(process)
            except Exception as error:  # go on: the others must be ended all the same
                sys.stderr.write(f"could not end process {process.pid}: {error}\n")
        self.processes = []
        if self.tmp:
            shutil.rmtree(self.tmp, ignore_errors=True)
            self.tmp = None

    # -- processes -------------------------------------------------------------------

    def env(self, path=None):
        """The environment of every process started here: this display, the temporary
        home, and nothing of the desktop session the tests may have been started from."""
        env = {
            k: v
            for k, v in os.environ.items()
            if not k.startswith(("QT_", "XDG_", "DBUS_", "WAYLAND", "BROWSER", "DEFAULT_BROWSER"))
            and k not in ("DISPLAY", "HOME", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
                          "GNOME_DESKTOP_SESSION_ID", "XAUTHORITY", "SESSION_MANAGER")
        }
        env.update(
            DISPLAY=self.display or "",
            HOME=self.home,
            XDG_CONFIG_HOME=self.config,
            XDG_RUNTIME_DIR=self.runtime,
            QT_QPA_PLATFORM="xcb",
            LC_ALL="C.UTF-8",
        )
        if self.bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        if path is not None:
            env["PATH"] = path
        return env

    def start_program(self, exe, path=None, language=None):
        """Starts the program; path replaces PATH when the test controls what it finds, and
        language ("de") is the desktop's language as LANGUAGE gives it."""
        env = self.env(path)
        if language is not None:
            env["LANGUAGE"] = language
        process = self._spawn([exe], f"program-{len(self.programs)}.log", env=env)
        program = Program(self, process, os.path.join(self.tmp, f"program-{len(self.programs)}.log"))
        self.programs.append(program)
        return program

    # -- windows -------------------------------------------------------------------------

    def window_name(self, window):
        name = self.x.text(window, "_NET_WM_NAME")
        return name if name is not None else self.x.text(window, "WM_NAME")

    def has_property(self, window, name):
        return self.x.property(window, name, most=0) is not None

    def transient_for(self, window):
        """The window a dialog belongs to, or None."""
        owner = self.x.numbers(window, "WM_TRANSIENT_FOR")
        return owner[0] if owner else None

    def frame_extents(self, window):
        """Left, right, top and bottom of the frame the window manager put around the window."""
        extents = self.x.numbers(window, "_NET_FRAME_EXTENTS")
        return tuple(extents) if extents and len(extents) == 4 else None

    def wait_managed(self, window):
        wait_for("the window manager to frame the window", lambda: self.frame_extents(window))

    def wait_settled(self, window, quiet=0.25):
        """Waits until the window's outer bounds have stayed the same for `quiet` seconds: a
        new window is placed, framed and sized in several steps, as fast as the machine allows."""

        def settled():
            first = self.outer_geometry(window)
            time.sleep(quiet)
            return self.outer_geometry(window) == first

        wait_for("the window's place and size to settle", settled)

    def client_geometry(self, window):
        """Left, top, width and height of the window's own area (menu bar included)."""
        return self.x.geometry(window)

    def outer_geometry(self, window):
        """Left, top, width and height of the window with its frame and title bar."""
        x, y, w, h = self.client_geometry(window)
        left, right, top, bottom = self.frame_extents(window) if self.window_manager else (0, 0, 0, 0)
        return x - left, y - top, w + left + right, h + top + bottom

    def net_wm_state(self, window):
        """The names in the window's _NET_WM_STATE, such as _NET_WM_STATE_MAXIMIZED_VERT."""
        return frozenset(self.x.atom_name(a) for a in self.x.numbers(window, "_NET_WM_STATE") or [])

    def wm_state(self, window):
        """Normal, Iconic or Withdrawn, as the window manager keeps it in WM_STATE."""
        state = self.x.numbers(window, "WM_STATE")
        return _WM_STATES.get(state[0]) if state else None

    def activate(self, window):
        """Raises the window (restoring it when minimized) and waits for the keyboard focus."""
        if self.window_manager:
            self.x.request_activate(window)
        else:
            self.x.set_focus(window)
        wait_for(
            "the window to have the keyboard focus",
            lambda: self.x.is_within(self.x.focus(), window),
            detail=lambda: self._focus_detail(window),
        )

    def _focus_detail(self, window):
        focus = self.x.focus()
        return f"the focus is on 0x{focus:x} ({self.window_name(focus)!r}), the window is 0x{window:x}"

    def resize(self, window, width, height):
        """Asks for a new size of the window's own area, as a person dragging its corner."""
        self.x.resize(window, width, height)

    def minimize(self, window):
        self.x.iconify(window)
        wait_for("the window to be minimized", lambda: self.wm_state(window) == "Iconic")

    def pointer(self):
        return self.x.pointer()

    # The pointer's actions leave a person's short gap after each: the window manager
    # takes a press that comes hard on the pointer's arrival for no drag at all.

    def move_pointer(self, x, y):
        self.x.move_pointer(x, y)
        wait_for(f"the pointer at {x},{y}", lambda: self.pointer() == (x, y))
        time.sleep(KEY_GAP)

    def move_pointer_by(self, dx, dy):
        """Moves the pointer and waits until it has moved (up to the screen's edge)."""
        x, y = self.pointer()
        to = (min(max(x + dx, 0), self.screen[0] - 1), min(max(y + dy, 0), self.screen[1] - 1))
        self.x.move_pointer_by(dx, dy)
        wait_for(f"the pointer at {to[0]},{to[1]}", lambda: self.pointer() == to)
        time.sleep(KEY_GAP)

    def press_button(self, button):
        self.x.button(button, True)
        time.sleep(KEY_GAP)

    def release_button(self, button):
        self.x.button(button, False)
        time.sleep(KEY_GAP)

    def click(self, button):
        self.x.click(button)
        time.sleep(KEY_GAP)

    def key(self, *chords):
        """Types each chord ("alt+f", "Return", "Down"), one after the other."""
        for chord in chords:
            self.x.press_chord(chord)
            time.sleep(KEY_GAP)

    def type_text(self, text):
        for character in text:
            self.x.type_character(character)
            time.sleep(KEY_GAP)

    def screenshot(self, rect=None):
        """The screen, or a left, top, right, bottom part of it (cut to the screen), as a Picture."""
        left, top, right, bottom = rect if rect is not None else (0, 0, *self.screen)
        left, top = max(left, 0), max(top, 0)
        right, bottom = min(right, self.screen[0]), min(bottom, self.screen[1])
        width, height = max(right - left, 0), max(bottom - top, 0)
        rgb = self.x.grab(left, top, width, height) if width and height else b""
        return Picture(left, top, width, height, rgb)

    def save_screenshot_png(self, rect, path):
        self.screenshot(rect).save_png(path)

    # -- settings ------------------------------------------------------------------------

    @property
    def settings_path(self):
        return os.path.join(self.config, "Zentrel", "Zentrel.conf")

    def write_settings(self, values):
        write_settings_file(self.settings_path, values)

    def read_settings(self):
        return read_settings_file(self.settings_path)


# ---------------------------------------------------------------------------------
# Settings files


def write_settings_file(path, values):
    """A settings file holding exactly these keys and texts, in the settings group."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(f"[{SETTINGS_GROUP}]\n")
        for key, value in values.items():
            f.write(f"{key}={value}\n")


def read_settings_file(path):
    """The keys of the settings group, as the texts stored in the file."""
    check(os.path.exists(path), f"no settings file at {path}")
    values, group = {}, None
    with open(path) as f:
        for line in f:
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                group = line[1:-1]
            elif "=" in line and group == SETTINGS_GROUP:
                key, value = line.split("=", 1)
                values[key.strip()] = value.strip()
    return values


# ---------------------------------------------------------------------------------
# The program's window, driven from the keyboard

# The option catalogue and the menus, as the build writes them for the tests (tools/catalogue).

_catalogue = None


def catalogue():
    """The catalogue's data: where ZENTREL_CATALOGUE says (CTest sets it), or else in the
    build folder of the program named on the command line."""
    global _catalogue
    if _catalogue is None:
        path = os.environ.get("ZENTREL_CATALOGUE") or os.path.join(
            os.path.dirname(os.path.abspath(sys.argv[1])), os.pardir, "tools", "catalogue", "catalogue.json"
        )
        with open(path, encoding="utf-8") as f:
            _catalogue = json.load(f)
    return _catalogue


def options():
    """Every option's row, in the catalogue's order."""
    return catalogue()["options"]


def stored_keys():
    """The settings keys of the stored marks."""
    return [o["storedKey"] for o in options() if o["storedKey"]]


def every_stage_on():
    """Settings texts that turn every rendering stage on."""
    return {o["storedKey"]: "True" for o in options() if o["rendering"] and o["storedKey"]}


def menu_keys(item):
    """An item of the bar (by object name), as the keyboard reaches it: Alt and its menu's
    access key, then the item's own access key."""
    for title in catalogue()["menuBar"]:
        for entry in title["entries"]:
            if entry["itemName"] == item:
                return f"alt+{title['accessKey']}", entry["accessKey"]
    raise Failure(f"no item {item!r} in the menu bar")


def context_menu_key(item):
    """The key that chooses an item (by object name) of the open context menu: its access key."""
    for entry in catalogue()["popUp"]["entries"]:
        if entry["itemName"] == item:
            return entry["accessKey"]
    raise Failure(f"no item {item!r} in the context menu")


def choose(desktop, program, item):
    """Chooses a menu item by its object name as a person does: Alt and the menu's access
    key, then the item's."""
    menu_key, item_key = menu_keys(item)
    desktop.activate(program.window)
    desktop.key(menu_key)
    program.wait_other_window(f"the menu holding {item!r} to open")
    desktop.key(item_key)


def choose_and_wait(desktop, program, item):
    choose(desktop, program, item)
    program.wait_no_other_window(f"the menu to close after {item!r}")


def answer_dialog(desktop, program, item, text):
    """Opens the input dialog behind a menu item, replaces the proposed answer, confirms."""
    choose(desktop, program, item)
    dialog = wait_for(f"the dialog of {item!r}", program.dialogs)[0]
    desktop.activate(dialog)
    desktop.key("ctrl+a")
    desktop.type_text(text)
    desktop.key("Return")
    program.wait_no_other_window(f"the dialog of {item!r} to close")


# The drawing area sits 120 twips right of and below the client area's corner, under the
# menu bar, and is 325 twips narrower than the window's outer width.
AREA_OFFSET_PX = 120 / TWIPS_PER_PIXEL
AREA_MARGIN_TWIPS = 325


def check_cube_placement(desktop, window, box, vertical=True):
    """The cube's outline is centred on the drawing area's Center and sized from its width.

    Without perspective the picture of any turned cube is symmetric about the cube's
    middle, so the middle of the outline's bounding box is the cube's middle, at Center
    (half the drawing area's width) from the area's left and top edges. The half-width
    of the outline lies between L and L * sqrt(3), L being 0.2 of the area's width.
    With vertical false the outline may run past the area's bottom edge and only its
    horizontal extent is checked. Returns the drawing area's top-left corner (its top
    None when not known).
    """
    client_x, client_y, _, _ = desktop.client_geometry(window)
    _, _, outer_width, _ = desktop.outer_geometry(window)
    area_width = (outer_width * TWIPS_PER_PIXEL - AREA_MARGIN_TWIPS) / TWIPS_PER_PIXEL
    half_edge = 0.2 * area_width
    middle_x = (box[0] + box[2]) / 2
    expected_x = client_x + AREA_OFFSET_PX + area_width / 2
    check(
        abs(middle_x - expected_x) <= 1,
        f"cube middle at x={middle_x}, expected {expected_x:.1f} for an outer width of {outer_width} px",
    )
    halves = [(box[2] - box[0]) / 2]
    area_top = None
    if vertical:
        # Center is added to y as well, so the middle is as far below the area's top edge
        # as it is right of its left edge; what is left over above that is the menu bar.
        middle_y = (box[1] + box[3]) / 2
        menu_bar = (middle_y - client_y) - (middle_x - client_x)
        check(10 <= menu_bar <= 60, f"cube middle at y={middle_y} leaves {menu_bar} px for the menu bar")
        halves.append((box[3] - box[1]) / 2)
        area_top = round(client_y + menu_bar + AREA_OFFSET_PX)
    for half in halves:
        check(
            half_edge - 2 <= half <= half_edge * math.sqrt(3) + 2,
            f"cube outline half-size {half} px does not fit a half edge of {half_edge:.1f} px",
        )
    return round(client_x + AREA_OFFSET_PX), area_top


def close_by_window_manager(desktop, program):
    """Alt+F4, which openbox turns into a close request to the active window."""
    desktop.activate(program.window)
    desktop.key("alt+F4")


def client_rect(desktop, window):
    x, y, w, h = desktop.client_geometry(window)
    return x, y, x + w, y + h


def animating(desktop, rect, timeout=10.0):
    """True once two screenshots of rect, taken some ticks apart, differ."""
    first = desktop.screenshot(rect).rgb

    def changed():
        return desktop.screenshot(rect).rgb != first

    try:
        wait_for("the picture to change", changed, timeout, interval=0.05)
        return True
    except Failure:
        return False


def still(desktop, rect, seconds=1.0):
    """True when the picture in rect stays the same for `seconds`."""
    first = desktop.screenshot(rect).rgb
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if desktop.screenshot(rect).rgb != first:
            return False
        time.sleep(0.05)
    return True


def _exit_on_signal(number, frame):
    raise SystemExit(f"stopped by signal {number}")


def main(test):
    """Runs test(exe) and turns its outcome into an exit status for CTest."""
    # CTest ends a test that runs past its time with a signal: leave through the `with`
    # blocks so that every process started here is ended too.
    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, _exit_on_signal)
    check_tools()
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} PATH-TO-ZENTREL")
    started = time.monotonic()
    try:
        test(os.path.abspath(sys.argv[1]))
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
    print(f"passed in {time.monotonic() - started:.1f} s")


def check_tools():
    missing = [t for t in ("Xvfb", "openbox") if not shutil.which(t)]
    if missing:
        sys.exit(f"missing tools: {' '.join(missing)} (./dev test installs them)")
