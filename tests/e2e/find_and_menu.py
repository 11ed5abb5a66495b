#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finding a person and the context menu, on a real X server with a screen reader on.

Starts the program on an X11 desktop (accessible_desktop.py). First by the mouse alone: a
click on Picture1, then on Picture11, each screen kept; Alt+Left twice back to the start.
Then by keys as a user types them (xdotool): Ctrl+F, which puts the focus in a field named
"Person suchen", a name and Return, for Otto and then for Karl: each gives the family view
that the click on that person's portrait gave, the same on the screen pixel for pixel. Then
the context menu, opened by the right button over the gallery and by Shift+F10: a popup menu
named "Kontextmenü" that lists its entries with their shortcuts, as the screen reader reads
them, Zurück enabled after those steps and Vor not; Escape closes it. Ends with the gallery
closed, which ends the program.

Usage: find_and_menu.py --program PATH/familiengalerie
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import checks as test  # noqa: E402
import geometry as geo  # noqa: E402
import pixels  # noqa: E402
from accessible_desktop import (gallery_boxes, main_on_x11_desktop, read_view,  # noqa: E402
                                start_program, view_problems, window_origin)
from gallery_scene import FAMILY_VIEWS, GALLERY_CAPTION, GALLERY_CLIENT  # noqa: E402

TEST_TIMEOUT = 60     # seconds for everything
STEP_TIMEOUT = 5.0    # seconds for the program to do what a step asks
# A place on the gallery's client area, in twips, where no portrait, line or list stands.
GALLERY_BACKGROUND = (12900, 900)
SHOWING = "object:state-changed:showing"
FOCUSED = "object:state-changed:focused"

# The menu as it reads after steps through the history: entry, shortcut, whether it acts.
MENU_ENTRIES = [
    ("Zurück", "Alt+Left", True),
    ("Vor", "Alt+Right", False),
    ("Person suchen…", "Ctrl+F", True),
    ("Drucken…", "Ctrl+P", True),
    ("Ansicht speichern unter…", "Ctrl+Shift+S", True),
    ("Familie als GEDCOM exportieren…", "Ctrl+Shift+E", True),
    ("Über Familiengalerie", "", True),
]


class FindAndMenu:
    def __init__(self, checks, desktop):
        self.checks, self.desktop = checks, desktop
        self.reader, self.x = desktop.reader, desktop.x

    def screen(self):
        return self.x.grab(geo.client_rect(GALLERY_CLIENT))

    def expect_view(self, step, portrait):
        """Waits until the gallery shows the family view of a click on portrait."""
        view = FAMILY_VIEWS[portrait]
        found = None

        def shows():
            nonlocal found
            found = read_view(self.reader, self.gallery, self.boxes)
            return not view_problems(found, view["portraits"])
        self.reader.wait(shows, STEP_TIMEOUT)
        self.checks.record(step, view_problems(found, view["portraits"]))

    def expect_start(self, step):
        found = None

        def shows():
            nonlocal found
            found = read_view(self.reader, self.gallery, self.boxes)
            return not view_problems(found, ["Picture1"])
        self.reader.wait(shows, STEP_TIMEOUT)
        self.checks.record(step, view_problems(found, ["Picture1"]))

    def start(self):
        for kind in (SHOWING, FOCUSED):
            self.reader.listen(kind)
        app = start_program(self.desktop, self.checks)
        self.gallery = self.reader.window(app, lambda caption: caption == GALLERY_CAPTION,
                                          STEP_TIMEOUT)
        self.checks.require("the gallery window is found by its caption", self.gallery,
                            "no such window")
        self.origin = window_origin(self.reader, self.gallery)
        self.boxes = gallery_boxes(self.origin)
        self.window = self.x.wait_for_window(GALLERY_CAPTION, STEP_TIMEOUT)
        self.x.focus(self.window)
        self.expect_start("the gallery opens with the start view")

    def by_the_mouse(self):
        screens = {}
        for portrait in ("Picture1", "Picture11"):
            self.x.click(*geo.centre(self.boxes[portrait]))
            self.expect_view(f"a click on {portrait} shows its family", portrait)
            screens[portrait] = self.screen()
        self.x.key("alt+Left", "alt+Left")
        self.expect_start("Alt+Left twice goes back to the start")
        return screens

    def find(self, name, portrait, clicked):
        since = self.reader.mark()
        self.x.key("ctrl+f")
        field = self.reader.wait_for_event(
            since, lambda e: e.kind == FOCUSED and e.detail == 1 and e.role == "text",
            STEP_TIMEOUT)
        self.checks.require("Ctrl+F puts the focus in the field \"Person suchen\"",
                            field is not None and field.name == "Person suchen", f"{field}")
        self.x._xdotool("type", "--delay", 40, name)
        self.x.key("Return")
        self.expect_view(f"{name} and Return show {portrait}'s family", portrait)
        # The view is read over AT-SPI before the screen may have caught up with it.
        same = self.reader.wait(lambda: pixels.same(self.screen(), clicked), STEP_TIMEOUT)
        extra = pixels.unexplained_changes(clicked, self.screen(),
                                           pixels.blank_mask(clicked.size),
                                           (0, 0) + clicked.size)
        self.checks.expect(f"... the same screen as the click on {portrait}", same,
                           f"differs at {extra}")

    def menu(self, step, open_it):
        since = self.reader.mark()
        open_it()
        shown = self.reader.wait_for_event(
            since, lambda e: e.kind == SHOWING and e.detail == 1 and e.role == "popup menu",
            STEP_TIMEOUT)
        self.checks.require(f"{step} opens a popup menu", shown, "none showed")
        self.checks.expect("it is named Kontextmenü", shown.name == "Kontextmenü",
                           repr(shown.name))
        entries = self.reader.wait(lambda: self.entries(shown.source), STEP_TIMEOUT) or []
        self.checks.record("it lists its entries with their shortcuts, Zurück enabled, Vor not",
                           [] if entries == MENU_ENTRIES else [f"{entries}"])
        self.x.key("Escape")
        gone = self.reader.wait(lambda: not self.showing(shown.source), STEP_TIMEOUT)
        self.checks.expect("Escape closes it", gone, "it stays")

    def entries(self, menu):
        """(entry, shortcut, whether it acts) of each of a menu's items."""
        entries = []
        for item in self.reader.children(menu):
            if self.reader.role(item) != "menu item":
                continue
            action = item.queryAction()
            keys = action.getKeyBinding(0) if action.nActions else ""
            enabled = item.getState().contains(self.reader.pyatspi.STATE_SENSITIVE)
            entries.append((item.name, keys, enabled))
        return entries

    def showing(self, node):
        try:
            return self.reader.showing(node)
        except Exception:  # gone with the menu
            return False

    def run(self):
        self.start()
        screens = self.by_the_mouse()
        self.find("Otto", "Picture11", screens["Picture11"])
        self.find("Karl", "Picture1", screens["Picture1"])

        background = (self.origin[0] + geo.px(GALLERY_BACKGROUND[0]),
                      self.origin[1] + geo.px(GALLERY_BACKGROUND[1]))
        self.menu("the right button",
                  lambda: self.x._xdotool("mousemove", *background, "click", 3))
        self.menu("Shift+F10", lambda: self.x.key("shift+F10"))
        self.expect_view("the menus changed nothing", "Picture1")

        self.x.send_close(self.window)
        status = self.x.wait_for_exit(STEP_TIMEOUT)
        self.checks.expect("closing the gallery ends the program with status 0", status == 0,
                           f"exit status {status}")


if __name__ == "__main__":
    sys.exit(main_on_x11_desktop(__doc__.splitlines()[0], FindAndMenu, TEST_TIMEOUT))
