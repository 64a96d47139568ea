"""Text copied in the program is kept after it ends, where a clipboard manager runs: at the
end the program hands its clipboard over (the freedesktop clipboard-manager protocol: it asks
the owner of CLIPBOARD_MANAGER to convert SAVE_TARGETS, and the manager takes the text from
it meanwhile), as a normally ending Qt program does. Here the manager is a stand-in on a
connection of its own: it owns CLIPBOARD_MANAGER, and when asked, takes the clipboard as
UTF8_STRING and says it is done. The text is copied from the angle dialog's answer field."""

import ctypes
import ctypes.util
import threading
import time

from harness import Desktop, check, choose, close_by_window_manager, main, wait_for

_P, _UL, _I, _L = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long
_REF = ctypes.byref

SELECTION_REQUEST = 30
SELECTION_NOTIFY = 31
CURRENT_TIME = 0


class _SelectionRequest(ctypes.Structure):
    _fields_ = [
        ("type", _I), ("serial", _UL), ("send_event", _I), ("display", _P),
        ("owner", _UL), ("requestor", _UL), ("selection", _UL), ("target", _UL),
        ("property", _UL), ("time", _UL),
    ]  # fmt: skip


class _Selection(ctypes.Structure):
    _fields_ = [
        ("type", _I), ("serial", _UL), ("send_event", _I), ("display", _P),
        ("requestor", _UL), ("selection", _UL), ("target", _UL), ("property", _UL),
        ("time", _UL),
    ]  # fmt: skip


class _Event(ctypes.Union):
    _fields_ = [("type", _I), ("request", _SelectionRequest), ("selection", _Selection),
                ("pad", _L * 24)]


_FUNCTIONS = {
    "XOpenDisplay": (_P, [ctypes.c_char_p]),
    "XCloseDisplay": (_I, [_P]),
    "XDefaultRootWindow": (_UL, [_P]),
    "XCreateSimpleWindow": (_UL, [_P, _UL, _I, _I, ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, _UL, _UL]),
    "XInternAtom": (_UL, [_P, ctypes.c_char_p, _I]),
    "XSetSelectionOwner": (_I, [_P, _UL, _UL, _UL]),
    "XGetSelectionOwner": (_UL, [_P, _UL]),
    "XConvertSelection": (_I, [_P, _UL, _UL, _UL, _UL, _UL]),
    "XPending": (_I, [_P]),
    "XNextEvent": (_I, [_P, ctypes.POINTER(_Event)]),
    "XSendEvent": (_I, [_P, _UL, _I, _L, ctypes.POINTER(_Event)]),
    "XGetWindowProperty": (_I, [_P, _UL, _UL, _L, _L, _I, _UL, _P, _P, _P, _P, _P]),
    "XFree": (_I, [_P]),
    "XFlush": (_I, [_P]),
}


class ClipboardManager:
    """Owns CLIPBOARD_MANAGER on its own connection and serves SAVE_TARGETS requests from a
    thread of its own; `saved` holds the texts it was handed, in order."""

    def __init__(self, display):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        for name, (result, arguments) in _FUNCTIONS.items():
            getattr(self.x, name).restype = result
            getattr(self.x, name).argtypes = arguments
        self.dpy = self.x.XOpenDisplay(display.encode())
        check(self.dpy, f"the clipboard manager cannot open display {display}")
        root = self.x.XDefaultRootWindow(self.dpy)
        self.window = self.x.XCreateSimpleWindow(self.dpy, root, 0, 0, 1, 1, 0, 0, 0)
        atom = lambda name: self.x.XInternAtom(self.dpy, name.encode(), 0)
        self.manager, self.save_targets = atom("CLIPBOARD_MANAGER"), atom("SAVE_TARGETS")
        self.clipboard, self.utf8 = atom("CLIPBOARD"), atom("UTF8_STRING")
        self.kept = atom("ZENTREL_KEPT")
        self.x.XSetSelectionOwner(self.dpy, self.manager, self.window, CURRENT_TIME)
        self.x.XFlush(self.dpy)
        check(self.x.XGetSelectionOwner(self.dpy, self.manager) == self.window,
              "the stand-in could not become the clipboard manager")
        self.saved = []
        self.stopping = False
        self.thread = threading.Thread(target=self._serve, daemon=True)
        self.thread.start()

    def _next_event(self, deadline):
        event = _Event()
        while time.monotonic() < deadline and not self.stopping:
            if self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, _REF(event))
                return event
            time.sleep(0.005)
        return None

    def _take_clipboard(self):
        """The clipboard's text as its owner gives it, or None."""
        self.x.XConvertSelection(self.dpy, self.clipboard, self.utf8, self.kept, self.window, CURRENT_TIME)
        self.x.XFlush(self.dpy)
        deadline = time.monotonic() + 5
        while (event := self._next_event(deadline)) is not None:
            if event.type == SELECTION_NOTIFY and event.selection.selection == self.clipboard:
                if event.selection.property == 0:
                    return None
                kind, form, items, after, data = _UL(), _I(), _UL(), _UL(), _P()
                self.x.XGetWindowProperty(self.dpy, self.window, self.kept, 0, 1 << 20, 1, 0,
                                          _REF(kind), _REF(form), _REF(items), _REF(after), _REF(data))
                text = ctypes.string_at(data, items.value).decode("utf-8") if data else None
                if data:
                    self.x.XFree(data)
                return text
        return None

    def _serve(self):
        while not self.stopping:
            event = self._next_event(time.monotonic() + 0.2)
            if event is None or event.type != SELECTION_REQUEST:
                continue
            request = event.request
            if request.selection != self.manager or request.target != self.save_targets:
                continue
            self.saved.append(self._take_clipboard())
            reply = _Event()
            reply.selection.type = SELECTION_NOTIFY
            reply.selection.requestor = request.requestor
            reply.selection.selection = request.selection
            reply.selection.target = request.target
            reply.selection.property = request.property
            reply.selection.time = request.time
            self.x.XSendEvent(self.dpy, request.requestor, 0, 0, _REF(reply))
            self.x.XFlush(self.dpy)

    def close(self):
        self.stopping = True
        self.thread.join()
        self.x.XCloseDisplay(self.dpy)


def test(exe):
    with Desktop() as desktop:
        manager = ClipboardManager(desktop.display)
        try:
            program = desktop.start_program(exe)
            program.wait_main_window()
            choose(desktop, program, "mnuAngle")
            dialog = wait_for("the angle dialog", program.dialogs)[0]
            desktop.activate(dialog)
            desktop.key("ctrl+a")
            desktop.key("ctrl+c")
            time.sleep(0.3)  # the copy reaches the X server
            desktop.key("Escape")
            program.wait_no_other_window("the angle dialog to close")
            close_by_window_manager(desktop, program)
            status = program.wait_exit()
            check(status == 0, f"exit status {status}:\n{program.log()}")
            wait_for("the clipboard handed over", lambda: manager.saved, timeout=5)
            check(manager.saved == ["0.02"],
                  f"the clipboard manager was handed {manager.saved}, not the copied 0.02")
            print("the copied answer 0.02 was handed to the clipboard manager at the end")
        finally:
            manager.close()


if __name__ == "__main__":
    main(test)
