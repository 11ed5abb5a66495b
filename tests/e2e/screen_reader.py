# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a program over AT-SPI with pyatspi, as a screen reader or switch access does.

A ScreenReader joins the accessibility bus of a desktop session (through its session bus, as
Orca finds it), finds the program's application by its process, reads windows, controls,
names, roles, descriptions, extents and actions, runs actions, and keeps the events it
listens to. libatspi's cache is switched off for the program, so that every read asks the
program itself. Events arrive through GLib's main context, which the waits here run.
"""

import os
import time

from xsession import wait_until

DESCRIPTION_CHANGED = "object:property-change:accessible-description"
WINDOW_ACTIVATED = "window:activate"
FOCUS_CHANGED = "object:state-changed:focused"


class Event:
    """One event as it arrived: its type, its detail (1 where a state was set), and its
    source's role, name, parent's name and description, read when it arrived; and the source,
    to read more of it."""

    def __init__(self, kind, role, name, parent, description, detail=0, source=None):
        self.kind, self.role, self.name = kind, role, name
        self.parent, self.description = parent, description
        self.detail, self.source = detail, source

    def __repr__(self):
        return f"{self.kind} on {self.role} {self.name!r} in {self.parent!r}: {self.description!r}"


class ScreenReader:
    def __init__(self, session_bus_address, listen=(DESCRIPTION_CHANGED, WINDOW_ACTIVATED)):
        # libatspi finds the accessibility bus through the session bus when it first needs
        # it; nothing else of the caller's environment may point it elsewhere.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = session_bus_address
        for name in ("AT_SPI_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"):
            os.environ.pop(name, None)
        import pyatspi
        from gi.repository import Atspi, GLib
        self.pyatspi, self.Atspi, self.GLib = pyatspi, Atspi, GLib
        self.events = []
        for kind in listen:
            self.listen(kind)

    def listen(self, kind):
        """Keeps the events of this kind from now on, too."""
        self.pyatspi.Registry.registerEventListener(self._on_event, kind)

    def _on_event(self, event):
        try:
            source = event.source
            parent = source.parent
            self.events.append(Event(event.type, source.getRoleName(), source.name,
                                     parent.name if parent is not None else None,
                                     source.description, event.detail1, source))
        except Exception as error:  # the source went while it was read
            self.events.append(Event(event.type, None, None, None, f"unreadable: {error}"))

    # ---- waiting ------------------------------------------------------------------------

    def pump(self):
        context = self.GLib.MainContext.default()
        while context.iteration(False):
            pass

    def wait(self, condition, timeout):
        """Runs the main context until condition() is true; its value, or None on timeout."""
        def check():
            self.pump()
            return condition()
        return wait_until(check, timeout, interval=0.01)

    def mark(self):
        """A place in the events, to wait for the ones that come after it."""
        self.pump()
        return len(self.events)

    def wait_for_event(self, since, matches, timeout):
        """The first event after since for which matches(event) is true, or None."""
        def found():
            return next((e for e in self.events[since:] if matches(e)), None)
        return self.wait(found, timeout)

    # ---- the program --------------------------------------------------------------------

    def application(self, pid, timeout):
        """The application of the process pid, once it is on the bus."""
        desktop = self.pyatspi.Registry.getDesktop(0)

        def find():
            for app in desktop:
                try:
                    if app is not None and app.get_process_id() == pid:
                        return app
                except Exception:
                    continue  # an application that has just gone
            return None

        app = self.wait(find, timeout)
        if app is not None:
            app.set_cache_mask(self.Atspi.Cache.NONE)
        return app

    def windows(self, app):
        return [(w.name, w) for w in self.children(app)]

    def window(self, app, matches, timeout):
        """The first window whose caption matches(caption), once there is one."""
        return self.wait(lambda: next((w for name, w in self.windows(app) if matches(name)),
                                      None), timeout)

    def children(self, node):
        result = []
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                result.append(child)
        return result

    def descendants(self, node, showing_only=False):
        """Every control under node; with showing_only the showing ones, whose parents all
        show (a hidden control hides what it holds)."""
        for child in self.children(node):
            if showing_only and not self.showing(child):
                continue
            yield child
            yield from self.descendants(child, showing_only)

    def role(self, node):
        return node.getRoleName()

    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def focused(self, node):
        return node.getState().contains(self.pyatspi.STATE_FOCUSED)

    def active(self, node):
        return node.getState().contains(self.pyatspi.STATE_ACTIVE)

    def extents(self, node):
        """(x, y, width, height) on the screen, as the program tells it."""
        box = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return (box.x, box.y, box.width, box.height)

    def actions(self, node):
        try:
            action = node.queryAction()
        except NotImplementedError:
            return []
        return [action.getName(i) for i in range(action.nActions)]

    def act(self, node, name):
        """Runs the named action; False if the node has none of that name or refused it."""
        names = self.actions(node)
        if name not in names:
            return False
        return bool(node.queryAction().doAction(names.index(name)))

    def lines(self, node):
        """The names of a list's children: its lines."""
        return [child.name for child in self.children(node)]

    def find(self, node, name=None, role=None, showing=None):
        """The descendants with that name, role and showing state (None: any)."""
        return [d for d in self.descendants(node, showing_only=showing is True)
                if (name is None or d.name == name) and (role is None or self.role(d) == role)
                and (showing is not False or not self.showing(d))]

    def answers(self, app, timeout=2.0):
        """Whether the program answers a question over the bus within timeout seconds."""
        started = time.monotonic()
        try:
            app.childCount  # noqa: B018 - a round trip to the program
        except Exception:
            return False
        return time.monotonic() - started <= timeout
