#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader reads it over AT-SPI, on X11.

Starts Xvfb, a desktop session's D-Bus session bus, at-spi2-core's accessibility bus and
registry with the screen reader switched on, and the program in that session. Then reads it
with pyatspi as a screen reader does: the application, the gallery window by its caption and
every portrait's role and name; the root person's portrait by the name the window announces
at start, at the place of Picture1; a click and a double-click at the place the portrait
reports (xdotool), which show Picture1's family and open Form2, the window named after that
person; in Form2 the pointer moved onto portraits at their reported places, whose lines the
list then holds, and onto the background, which hides them; Form2 closed as a window manager
closes it, and one more family; a name-only click and a step back over it with Alt+Left,
which announces the view arrived at once. Every change of a view and of a list must be
announced by a description-changed event. Ends with the gallery closed, which ends the program, and checks
that no process of the session is left.

Usage: screen_reader_walk.py --program PATH/familiengalerie
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import checks as test  # noqa: E402
import geometry as geo  # noqa: E402
from accessible_desktop import (gallery_boxes, info_list, main_on_x11_desktop,  # noqa: E402
                                read_view, start_program, tree_boxes, view_problems,
                                window_origin)
from gallery_scene import (FAMILY_VIEWS, GALLERY_CAPTION, GALLERY_CLIENT, NO_CLICK,  # noqa: E402
                           PORTRAITS)
from hover_lines import HOVER_SEQUENCES, line_problems  # noqa: E402
from screen_reader import DESCRIPTION_CHANGED, WINDOW_ACTIVATED  # noqa: E402
from tree_windows import TREE_WINDOWS  # noqa: E402

TEST_TIMEOUT = 60     # seconds for everything
STEP_TIMEOUT = 5.0    # seconds for the program to do and tell what a step asks
TREE_PREFIX = "Kelvorn von "
PICTURE47 = 1  # the portrait nested in Picture32, which the scene's table leaves out
# A place on Form2's client area, in twips, where no portrait, line or list stands.
FORM2_BACKGROUND = (6750, 1500)
# The same on the gallery's.
GALLERY_BACKGROUND = (12900, 900)
# How long a step back may go on announcing after its first announcement.
SETTLE = 0.5


class Walk:
    def __init__(self, checks, desktop):
        self.checks, self.desktop = checks, desktop
        self.reader, self.x = desktop.reader, desktop.x

    def described(self, since, window_caption, of_list=False):
        """The first description-changed event after since, of the window with this caption
        or of its list."""
        def matches(event):
            if event.kind != DESCRIPTION_CHANGED:
                return False
            if of_list:
                return event.role == "list" and event.parent == window_caption
            return event.role != "list" and event.name == window_caption
        return self.reader.wait_for_event(since, matches, STEP_TIMEOUT)

    def expect_view(self, step, window, boxes, portraits, lines=None, list_shown=None):
        """Reads the window until it shows what is expected, or the time is up."""
        view = None

        def shows():
            nonlocal view
            view = read_view(self.reader, window, boxes)
            return not view_problems(view, portraits, lines, list_shown)
        self.reader.wait(shows, STEP_TIMEOUT)
        self.checks.record(step, view_problems(view, portraits, lines, list_shown))
        return view

    # ---- the gallery --------------------------------------------------------------------

    def gallery_at_start(self):
        app = start_program(self.desktop, self.checks)
        self.app = app
        gallery = self.reader.window(app, lambda caption: caption == GALLERY_CAPTION,
                                     STEP_TIMEOUT)
        self.checks.require("the gallery window is found by its caption", gallery,
                            f"windows: {[n for n, _ in self.reader.windows(app)]}")
        self.gallery = gallery
        client = geo.client_rect(GALLERY_CLIENT)
        self.checks.expect("the gallery's extents are its client area",
                           self.reader.extents(gallery) == client,
                           f"{self.reader.extents(gallery)}, not {client}")
        self.boxes = gallery_boxes(window_origin(self.reader, gallery))

        portraits = [d for d in self.reader.descendants(gallery)
                     if self.reader.role(d) in ("push button", "image")]
        buttons = [p for p in portraits if self.reader.role(p) == "push button"]
        names = [p.name for p in portraits if p.name]
        clickable = len(PORTRAITS) + PICTURE47 - len(NO_CLICK)
        self.checks.record("every gallery portrait is a button where a click reaches it, "
                           "else an image", [] if (len(portraits), len(buttons)) == (
                               len(PORTRAITS) + PICTURE47, clickable) else [
                               f"{len(portraits)} portraits, {len(buttons)} buttons"])
        self.checks.record(
            "every portrait is named",
            [] if len(names) == len(portraits) else [f"{len(names)} of {len(portraits)} named"])
        listing = info_list(self.reader, gallery)
        self.checks.require("the info list is a list named Angaben", listing,
                            "no single list named Angaben")
        self.listing = listing

        # The window tells who is in view: the root person alone, whose portrait is found by
        # that name at Picture1's place.
        description = gallery.description or ""
        self.checks.require("at start the gallery says who is in view",
                            description.startswith("Zu sehen: "), repr(description))
        self.root_name = description[len("Zu sehen: "):]
        found = self.reader.find(gallery, name=self.root_name, role="push button", showing=True)
        self.checks.require(f"the portrait named {self.root_name!r} is found", len(found) == 1,
                            f"{len(found)} showing buttons of that name")
        root = found[0]
        self.checks.expect("it stands at Picture1's place",
                           self.reader.extents(root) == self.boxes["Picture1"],
                           f"{self.reader.extents(root)}, not {self.boxes['Picture1']}")
        actions = self.reader.actions(root)
        self.checks.expect("its actions are Press, Stammbaum öffnen and SetFocus",
                           actions == ["Press", "Stammbaum öffnen", "SetFocus"], f"{actions}")
        self.expect_view("start view: Picture1 alone, the list hidden", gallery, self.boxes,
                         ["Picture1"], lines=[], list_shown=False)

    def click(self, portrait, step):
        """Clicks a gallery portrait where the screen reader says it stands, and waits for
        the announcement of its family."""
        view = FAMILY_VIEWS[portrait]
        node = next(n for n in self.reader.find(self.gallery, showing=True)
                    if self.reader.extents(n) == self.boxes[portrait])
        since = self.reader.mark()
        self.x.click(*geo.centre(self.reader.extents(node)))
        told = self.described(since, GALLERY_CAPTION)
        self.checks.expect(f"{step}: the gallery announces the new view", told,
                           "no description-changed event of the gallery")
        listed = self.described(since, GALLERY_CAPTION, of_list=True)
        self.checks.expect(f"{step}: the list announces its line", listed,
                           "no description-changed event of the list")
        return self.expect_view(f"{step}: {portrait}'s family, its name in the list",
                                self.gallery, self.boxes, view["portraits"],
                                lines=[node.name], list_shown=True)

    # ---- Form2 --------------------------------------------------------------------------

    def open_form2(self, family):
        caption = TREE_PREFIX + self.root_name
        root = self.reader.find(self.gallery, name=self.root_name, role="push button",
                                showing=True)[0]
        since = self.reader.mark()
        self.x.double_click(*geo.centre(self.reader.extents(root)))
        form2 = self.reader.window(self.app, lambda c: c == caption, STEP_TIMEOUT)
        self.checks.require(f"a double-click opens the window {caption!r}", form2,
                            f"windows: {[n for n, _ in self.reader.windows(self.app)]}")
        activated = self.reader.wait_for_event(
            since, lambda e: e.kind == WINDOW_ACTIVATED and e.name == caption, STEP_TIMEOUT)
        self.checks.expect("Form2 is announced as activated", activated, "no window:activate")
        client = geo.client_rect(TREE_WINDOWS["Form2"]["client"])
        self.checks.expect("Form2's extents are its client area",
                           self.reader.extents(form2) == client,
                           f"{self.reader.extents(form2)}, not {client}")
        boxes = tree_boxes("Form2", window_origin(self.reader, form2))
        view = self.expect_view("Form2 shows all its portraits, the list hidden", form2, boxes,
                                TREE_WINDOWS["Form2"]["portraits"], lines=[], list_shown=False)
        with_lines = HOVER_SEQUENCES["Form2"]
        unnamed = sorted(p for p, n in view["portraits"].items() if not n)
        self.checks.expect("Form2's portraits are all named, those without lines too",
                           not unnamed and set(boxes) - set(with_lines), f"unnamed: {unnamed}")
        self.checks.expect("Form2's root portrait bears the gallery's name for Picture1",
                           view["portraits"].get("Picture1") == self.root_name,
                           f"{view['portraits'].get('Picture1')!r}")
        self.checks.expect("Form2's Picture11 bears the gallery's name for Picture11",
                           view["portraits"].get("Picture11") == family["Picture11"],
                           f"{view['portraits'].get('Picture11')!r} and {family['Picture11']!r}")
        roles = {self.reader.role(n) for n in self.reader.find(form2)
                 if self.reader.role(n) in ("push button", "image")}
        self.checks.expect("Form2's portraits are images (no click reaches them)",
                           roles == {"image"}, f"{roles}")
        self.checks.expect("the gallery keeps Picture1's family under Form2",
                           sorted(read_view(self.reader, self.gallery, self.boxes)["portraits"])
                           == sorted(FAMILY_VIEWS["Picture1"]["portraits"]), "changed")
        return form2, boxes, caption

    def hover(self, form2, boxes, caption, portrait):
        node = next(n for n in self.reader.find(form2, showing=True)
                    if self.reader.extents(n) == boxes[portrait])
        since = self.reader.mark()
        self.x.move(*geo.centre(self.reader.extents(node)))
        told = self.described(since, caption, of_list=True)
        self.checks.expect(f"pointer on Form2's {portrait}: the list announces its lines", told,
                           "no description-changed event of Form2's list")
        listing = info_list(self.reader, form2)
        self.reader.wait(lambda: self.reader.showing(listing)
                         and listing.description == "; ".join(self.reader.lines(listing)),
                         STEP_TIMEOUT)
        lines = self.reader.lines(listing)
        problems = line_problems("Form2", portrait, lines)
        if lines and lines[0] != node.name:
            problems.append(f"the first line {lines[0]!r} is not the portrait's name "
                            f"{node.name!r}")
        if listing.description != "; ".join(lines):
            problems.append(f"the list's description is {listing.description!r}")
        self.checks.record(f"pointer on Form2's {portrait}: the list shows its lines", problems)
        return lines

    def form2(self, family):
        form2, boxes, caption = self.open_form2(family)
        lines = self.hover(form2, boxes, caption, "Picture1")
        self.checks.expect("Form2's root shows the gallery's name first",
                           lines[:1] == [self.root_name], f"{lines[:1]}")
        self.hover(form2, boxes, caption, "Picture12")

        origin = window_origin(self.reader, form2)
        since = self.reader.mark()
        self.x.move(origin[0] + geo.px(FORM2_BACKGROUND[0]),
                    origin[1] + geo.px(FORM2_BACKGROUND[1]))
        told = self.described(since, caption, of_list=True)
        self.checks.expect("pointer on Form2's background: the list announces it is empty",
                           told and told.description == "", f"{told}")
        listing = info_list(self.reader, form2)
        self.checks.expect("... and is hidden", not self.reader.showing(listing), "showing")

        since = self.reader.mark()
        self.x.send_close(self.x.find_window(TREE_PREFIX))
        gone = self.reader.wait(lambda: not any(n == caption for n, _ in
                                                self.reader.windows(self.app)), STEP_TIMEOUT)
        self.checks.expect("closing Form2 takes it off the bus", gone, "still there")
        self.expect_view("the gallery keeps Picture1's family after Form2", self.gallery,
                         self.boxes, FAMILY_VIEWS["Picture1"]["portraits"],
                         lines=[self.root_name], list_shown=True)

    # ---- back over a name-only click ----------------------------------------------------

    def list_descriptions(self, since):
        return [e.description for e in self.reader.events[since:]
                if e.kind == DESCRIPTION_CHANGED and e.role == "list"
                and e.parent == GALLERY_CAPTION]

    def back_over_a_name(self):
        """Picture6's family, Picture7's name written into it (a click that writes a name
        and changes no view), the list hidden by a click on the background, then Alt+Left:
        the step back shows Picture7's name again and says so once, with no name between."""
        self.click("Picture6", "click on Picture6")
        picture7 = next(n for n in self.reader.find(self.gallery, showing=True)
                        if self.reader.extents(n) == self.boxes["Picture7"])
        since = self.reader.mark()
        self.x.click(*geo.centre(self.reader.extents(picture7)))
        named = self.reader.wait(lambda: picture7.name in self.list_descriptions(since),
                                 STEP_TIMEOUT)
        self.checks.expect("click on Picture7: its name is announced", named,
                           f"{self.list_descriptions(since)}")
        origin = window_origin(self.reader, self.gallery)
        since = self.reader.mark()
        self.x.click(origin[0] + geo.px(GALLERY_BACKGROUND[0]),
                     origin[1] + geo.px(GALLERY_BACKGROUND[1]))
        hidden = self.reader.wait(lambda: "" in self.list_descriptions(since), STEP_TIMEOUT)
        self.checks.expect("a click on the background: the list announces it is empty", hidden,
                           f"{self.list_descriptions(since)}")

        self.x.focus(self.x.find_window(GALLERY_CAPTION))
        since = self.reader.mark()
        self.x.key("alt+Left")
        self.reader.wait(lambda: self.list_descriptions(since), STEP_TIMEOUT)
        self.reader.wait(lambda: False, SETTLE)
        heard = self.list_descriptions(since)
        self.checks.expect("Alt+Left: the list announces Picture7's name once, and nothing else",
                           heard == [picture7.name], f"{heard}")
        self.expect_view("Alt+Left: Picture6's family with Picture7's name", self.gallery,
                         self.boxes, FAMILY_VIEWS["Picture6"]["portraits"],
                         lines=[picture7.name], list_shown=True)

    def run(self):
        self.gallery_at_start()
        family = self.click("Picture1", "click on Picture1")["portraits"]
        self.form2(family)
        self.click("Picture11", "click on Picture11")
        self.click("Picture1", "click on Picture1 again")
        self.back_over_a_name()

        test.expect_gallery_close_ends_program(self.checks, self.x, STEP_TIMEOUT)


def main():
    return main_on_x11_desktop(__doc__.splitlines()[0], Walk, TEST_TIMEOUT)


if __name__ == "__main__":
    sys.exit(main())
