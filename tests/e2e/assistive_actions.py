#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program driven by its accessibility actions alone, as switch access and voice control
drive it, on X11.

In a desktop session with at-spi2-core's accessibility bus and the screen reader switched on
(see accessible_desktop.py), no pointer and no key: the press action on gallery portraits
found by the names the window announces walks through families, and each view is checked on
the screen (gallery_checks.py) and in what the window and its list describe; a name-only
click and a click without name; a portrait without a click offers no press. The
"Stammbaum öffnen" action of each of the five openers is a double-click: it returns at once,
the opener's click shows its family, and its family tree opens modally over it: the window is
named after its root person, shows its scene on the screen, is marked modal for the window
manager, and the gallery under it takes no action; the focus action on each of its portraits
shows that person's lines, of the kinds the family data fixes; closed as a window manager
closes it, the gallery shows the opener's family as before. Ends with
the gallery closed and checks that no process of the session is left.

Usage: assistive_actions.py --program PATH/familiengalerie
"""

import os
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import checks as test  # noqa: E402
import gallery_checks as gallery  # noqa: E402
import geometry as geo  # noqa: E402
import pixels  # noqa: E402
import tree_checks as trees  # noqa: E402
from accessible_desktop import (gallery_boxes, info_list, main_on_x11_desktop,  # noqa: E402
                                read_view, start_program, tree_boxes, view_problems,
                                window_origin)
from gallery_scene import FAMILY_VIEWS, GALLERY_CAPTION, SAME_NAME, YELLOW  # noqa: E402
from hover_lines import HOVER_SEQUENCES, line_problems  # noqa: E402
from tree_windows import TREE_WINDOWS  # noqa: E402
from xsession import wait_until  # noqa: E402

TEST_TIMEOUT = 90     # seconds for everything
STEP_TIMEOUT = 5.0    # seconds for the program to do and show what a step asks
ACTION_RETURNS = 1.0  # seconds an action call may take: the program answers at once
TREE_PREFIX = "Kelvorn von "
PRESS, OPEN_TREE, FOCUS = "Press", "Stammbaum öffnen", "SetFocus"


class Drive:
    def __init__(self, checks, desktop):
        self.checks, self.desktop = checks, desktop
        self.reader, self.x = desktop.reader, desktop.x

    # ---- acting -------------------------------------------------------------------------

    def node_at(self, window, box):
        return next((n for n in self.reader.find(window, showing=True)
                     if self.reader.role(n) in ("push button", "image")
                     and self.reader.extents(n) == box), None)

    def act(self, step, node, action):
        """Runs an action as switch access does, and checks that the call returns at once."""
        started = time.monotonic()
        done = self.reader.act(node, action)
        took = time.monotonic() - started
        self.checks.record(f"{step}: the {action} action runs and returns",
                           [] if done and took <= ACTION_RETURNS else
                           [f"ran: {done}, returned after {took:.2f} s"])

    def press(self, portrait, step=None):
        """Says "press <name>" as voice control does: the showing button of that name."""
        step = step or f"press {portrait}"
        node = self.node_at(self.gallery, self.boxes[portrait])
        self.checks.require(f"{step}: {portrait} is in view", node, "not showing")
        named = self.reader.find(self.gallery, name=node.name, role="push button",
                                 showing=True)
        places = sorted(p for p, box in self.boxes.items()
                        if any(self.reader.extents(n) == box for n in named))
        if places == sorted(SAME_NAME):
            # The one name that two portraits bear: voice control tells them by their places.
            named = [n for n in named if self.reader.extents(n) == self.boxes[portrait]]
        self.checks.expect(f"{step}: its name {node.name!r} is one button's in view",
                           len(named) == 1, f"{places}")
        self.act(step, named[0], PRESS)
        # The action only asks for the click; the next press needs its view.
        if portrait in FAMILY_VIEWS:
            shown = sorted(FAMILY_VIEWS[portrait]["portraits"])
            done = self.reader.wait(lambda: sorted(read_view(
                self.reader, self.gallery, self.boxes)["portraits"]) == shown, STEP_TIMEOUT)
        else:
            done = self.reader.wait(lambda: self.reader.lines(info_list(
                self.reader, self.gallery)) == [node.name], STEP_TIMEOUT)
        self.checks.require(f"{step}: done", done, "the gallery did not change")
        return node.name

    # ---- the gallery --------------------------------------------------------------------

    def poll_screen(self, evaluate):
        deadline = time.monotonic() + STEP_TIMEOUT
        while True:
            image = self.x.grab()
            report = evaluate(image)
            problems = report.values() if isinstance(report, dict) else [report]
            if not any(problems) or time.monotonic() >= deadline:
                return image, report

    def expect_gallery(self, step, portrait, name, list_shown=True, view_of=None,
                       on_screen=True):
        """The gallery shows view_of's family (portrait's by default) on the screen (unless a
        window covers it) and over AT-SPI, with name alone in the list, shown or hidden."""
        view = FAMILY_VIEWS[view_of or portrait]
        image = None
        if on_screen:
            image, report = self.poll_screen(lambda img: self.screen.view_problems(
                img, view["portraits"], view["lines"], list_shown))
            self.checks.record(f"{step}: the screen shows {view_of or portrait}'s family",
                               [f"{kind}: {'; '.join(p)}" for kind, p in report.items() if p])
            if not any(report.values()):
                self.screen.learn_looks(image, view["portraits"])
        lines = [name] if name else []
        read = None

        def told():
            nonlocal read
            read = read_view(self.reader, self.gallery, self.boxes)
            return not view_problems(read, view["portraits"], lines, list_shown)
        self.reader.wait(told, STEP_TIMEOUT)
        self.checks.record(f"{step}: the gallery tells it over AT-SPI",
                           view_problems(read, view["portraits"], lines, list_shown))
        return image

    def start(self):
        self.app = start_program(self.desktop, self.checks)
        self.gallery = self.reader.window(self.app, lambda c: c == GALLERY_CAPTION,
                                          STEP_TIMEOUT)
        self.checks.require("the gallery window is found by its caption", self.gallery,
                            "not found")
        self.boxes = gallery_boxes(window_origin(self.reader, self.gallery))
        line107 = [(x, gallery.ORIGIN[1]) for x in range(16, 48)]
        image, wrong = self.poll_screen(lambda img: pixels.wrong_colour(img, line107, YELLOW))
        self.checks.record("the start view shows on the screen", wrong and [f"not at {wrong}"])
        self.screen = gallery.GalleryScreen(image)
        self.screen.learn_looks(image, ["Picture1"])

    def family_walk(self):
        self.names = {}
        for portrait in ("Picture1", "Picture11", "Picture22"):
            self.names[portrait] = self.press(portrait)
            image = self.expect_gallery(f"press {portrait}", portrait, self.names[portrait])
        # Picture22's family hides Picture1: its place is background from now on.
        self.screen.learn_background(image, gallery.portrait_box("Picture1"))
        for portrait in ("Picture11", "Picture17", "Picture34"):
            self.names[portrait] = self.press(portrait)
            self.expect_gallery(f"press {portrait}", portrait, self.names[portrait])

        # Picture26, which reacts to no click, offers no press.
        for portrait in ("Picture17", "Picture11", "Picture1", "Picture8", "Picture9"):
            self.press(portrait)
        self.expect_gallery("press Picture17, Picture11, Picture1, Picture8, Picture9", "Picture9",
                            self.node_at(self.gallery, self.boxes["Picture9"]).name)
        picture26 = self.node_at(self.gallery, self.boxes["Picture26"])
        self.checks.expect("Picture26, without a click, is an image with the focus action only",
                           (self.reader.role(picture26), self.reader.actions(picture26))
                           == ("image", [FOCUS]),
                           f"{self.reader.role(picture26)}, {self.reader.actions(picture26)}")

        # A name-only click, and a click that writes no name.
        self.press("Picture8")
        self.press("Picture3")
        four = self.press("Picture4")
        self.expect_gallery("press Picture8, Picture3, Picture4", "Picture4", four)
        two = self.press("Picture2")
        self.expect_gallery("press Picture2 writes its name, the view stays", "Picture2", two,
                            view_of="Picture4")
        self.press("Picture3")
        self.press("Picture1")
        self.press("Picture5")
        self.press("Picture30")
        self.expect_gallery("press Picture30 shows its family without a name", "Picture30",
                            None, list_shown=False)

    # ---- family trees -------------------------------------------------------------------

    def x11_modal(self, caption):
        """What the X window of that caption tells a window manager of its modality: its
        _NET_WM_STATE, and the window it is transient for (None: modal for its whole group)."""
        window = self.x.find_window(caption)
        if window is None:
            return None
        conn = self.x.conn
        state = window.get_full_property(conn.intern_atom("_NET_WM_STATE"), 0)
        names = [conn.get_atom_name(a) for a in state.value] if state is not None else []
        transient = window.get_wm_transient_for()
        return names, transient and self.x.title(transient)

    def tree(self, form):
        """Opens form from its opener, which is in view, with the open-tree action; reads it,
        focuses each portrait, closes it."""
        window_data = TREE_WINDOWS[form]
        opener = window_data["opened_by"]
        step = f"{OPEN_TREE} on {opener}"
        node = self.node_at(self.gallery, self.boxes[opener])
        self.checks.require(f"{step}: {opener} is in view", node, "not showing")
        self.act(step, node, OPEN_TREE)
        tree = self.reader.window(self.app, lambda c: c.startswith(TREE_PREFIX), STEP_TIMEOUT)
        self.checks.require(f"{step} opens a family tree", tree, "no window 'Kelvorn von ...'")
        self.expect_gallery(f"under {form} the gallery", opener, node.name, on_screen=False)
        gallery_view = read_view(self.reader, self.gallery, self.boxes)
        caption = tree.name
        modal = wait_until(lambda: self.x11_modal(caption), STEP_TIMEOUT)
        self.checks.expect(f"{form} is marked modal for the window manager",
                           modal and "_NET_WM_STATE_MODAL" in modal[0], f"{modal}")
        client = geo.client_rect(window_data["client"])
        self.checks.expect(f"{form}'s extents are its client area",
                           self.reader.extents(tree) == client,
                           f"{self.reader.extents(tree)}, not {client}")
        _, problems = self.poll_screen(lambda img: trees.scene_problems(img, form,
                                                                        self.screen.looks))
        self.checks.record(f"{form} shows its portraits and lines on the screen", problems)

        boxes = tree_boxes(form, window_origin(self.reader, tree))
        view = read_view(self.reader, tree, boxes)
        self.checks.record(f"{form} tells who is in view, its list hidden",
                           view_problems(view, window_data["portraits"], [], False))
        root_name = view["portraits"].get(window_data["root"], "")
        self.check_caption(form, caption, root_name, node.name)

        # The gallery under it takes no action.
        for portrait in FAMILY_VIEWS[opener]["portraits"]:
            other = self.node_at(self.gallery, self.boxes[portrait])
            if other is not None and portrait != opener and PRESS in self.reader.actions(other):
                self.reader.act(other, PRESS)
                break
        self.reader.act(node, OPEN_TREE)
        self.focus_each(form, tree, boxes)
        self.checks.expect(f"under {form} the gallery took no action",
                           read_view(self.reader, self.gallery, self.boxes) == gallery_view
                           and [n for n, _ in self.reader.windows(self.app)]
                           == [GALLERY_CAPTION, caption], "the gallery changed, or a second "
                           "window opened")

        self.x.send_close(self.x.find_window(caption))
        gone = self.reader.wait(lambda: [n for n, _ in self.reader.windows(self.app)]
                                == [GALLERY_CAPTION], STEP_TIMEOUT)
        self.checks.expect(f"closing {form} takes it off the bus", gone, "still there")
        self.expect_gallery(f"after {form} the gallery", opener, node.name)
        self.checks.expect("the program answers", self.reader.answers(self.app), "no answer")

    def check_caption(self, form, caption, root_name, opener_name):
        name = caption[len(TREE_PREFIX):]
        if form == "Form4":
            # Given and family name, without the root's middle name.
            words, root_words = name.split(), root_name.split()
            ok = (len(words) == len(root_words) - 1 and words[0] == root_words[0]
                  and words[-1] == root_words[-1])
        else:
            ok = name == root_name
        self.checks.expect(f"{form}'s caption names its root person", ok,
                           f"{caption!r}, root {root_name!r}")
        if TREE_WINDOWS[form].get("root_named_as_opener", True):
            self.checks.expect(f"{form}'s root bears the name the gallery gives its opener",
                               root_name == opener_name, f"{root_name!r}, {opener_name!r}")

    def focus_each(self, form, tree, boxes):
        listing = info_list(self.reader, tree)
        problems = []
        for portrait in TREE_WINDOWS[form]["portraits"]:
            node = self.node_at(tree, boxes[portrait])
            if node is None:
                problems.append(f"{portrait} not found")
                continue
            before = self.reader.lines(listing)
            if not self.reader.act(node, FOCUS):
                problems.append(f"{portrait}: no focus action")
                continue
            if portrait not in HOVER_SEQUENCES[form]:
                # Without lines the list stays as it was; the portrait is named all the same.
                if self.reader.lines(listing) != before or not node.name:
                    problems.append(f"{portrait} changed the list or has no name")
                continue
            shown = self.reader.wait(
                lambda: self.reader.showing(listing) and self.reader.lines(listing)
                and self.reader.lines(listing)[0] == node.name
                and listing.description == "; ".join(self.reader.lines(listing)),
                STEP_TIMEOUT)
            lines = self.reader.lines(listing)
            if not shown:
                problems.append(f"{portrait}: the list shows {lines}, described "
                                f"{listing.description!r}, not {node.name!r}'s lines")
            problems += [f"{portrait}: {p}" for p in line_problems(form, portrait, lines)]
            if not self.reader.focused(node):
                problems.append(f"{portrait} does not have the focus")
        self.checks.record(f"in {form} the focus action shows each portrait's lines", problems)

    def run(self):
        self.start()
        self.family_walk()
        self.press("Picture5")
        self.press("Picture1")
        self.press("Picture11")
        self.press("Picture17")
        self.press("Picture34")
        self.expect_gallery("press Picture5, Picture1, Picture11, Picture17, Picture34",
                            "Picture34", self.names["Picture34"])
        self.tree("Form3")
        self.press("Picture11")
        self.tree("Form2")
        for form in ("Form4", "Form5", "Form6"):
            self.press("Picture1")
            self.tree(form)

        test.expect_gallery_close_ends_program(self.checks, self.x, STEP_TIMEOUT)


def main():
    return main_on_x11_desktop(__doc__.splitlines()[0], Drive, TEST_TIMEOUT)


if __name__ == "__main__":
    sys.exit(main())
