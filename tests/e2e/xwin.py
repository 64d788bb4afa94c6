"""X window helpers for the end-to-end tests, where xdotool falls short.

  xwin.py find TITLE   print the id of a mapped top-level window titled exactly TITLE (UTF-8), or fail
  xwin.py size WID     print the window's client area as WIDTHxHEIGHT
  xwin.py close WID    ask the window to close as a window manager would (WM_DELETE_WINDOW)
"""
import sys

from Xlib import X, display
from Xlib.protocol import event


def title_of(d, win):
    for prop, kind in (("_NET_WM_NAME", "UTF8_STRING"), ("WM_NAME", "UTF8_STRING"), ("WM_NAME", "STRING")):
        value = win.get_full_property(d.intern_atom(prop), d.intern_atom(kind))
        if value is not None:
            raw = value.value
            return raw.decode("utf-8", "replace") if isinstance(raw, bytes) else str(raw)
    return None


def top_level_windows(d):
    # Without a window manager the windows are the root's children; with one, one level further down.
    for win in d.screen().root.query_tree().children:
        yield win
        yield from win.query_tree().children


def find(d, title):
    for win in top_level_windows(d):
        if win.get_attributes().map_state == X.IsViewable and title_of(d, win) == title:
            return win
    return None


def main():
    d = display.Display()
    command, arg = sys.argv[1], sys.argv[2]
    if command == "find":
        win = find(d, arg)
        if win is None:
            return 1
        print(hex(win.id))
    elif command == "size":
        geometry = d.create_resource_object("window", int(arg, 0)).get_geometry()
        print(f"{geometry.width}x{geometry.height}")
    elif command == "close":
        win = d.create_resource_object("window", int(arg, 0))
        protocols = d.intern_atom("WM_PROTOCOLS")
        message = event.ClientMessage(window=win, client_type=protocols,
                                      data=(32, [d.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        win.send_event(message, event_mask=X.NoEventMask)
        d.flush()
    else:
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
