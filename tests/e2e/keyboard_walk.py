#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program used with the keyboard alone, on a real X server.

Starts Xvfb and the program, gives the gallery the keyboard's focus as a window manager does
when it maps it, and from then on sends keys only (xdotool): Tab until the focus frame stands
on a portrait, Space or Enter to click it, through a family path, each view checked on the
screen (gallery_checks.py); Ctrl+Enter on Picture1 is its double-click: its click shows
Picture1's family and Form2 opens over it; in Form2 Tab moves the frame to portraits, and one
with lines shows them in the info list; Escape closes Form2, and the gallery shows Picture1's
family exactly as Space on Picture1 showed it, the frame back on Picture1. The screen
tells where the focus is: the focused portrait wears a frame in the highlight colour on its
border. Ends with the gallery closed, which ends the program.

Usage: keyboard_walk.py --program PATH/familiengalerie
"""

import argparse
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
from gallery_scene import FAMILY_VIEWS, GALLERY_CAPTION, PORTRAITS, YELLOW  # noqa: E402
from hover_lines import HOVER_SEQUENCES  # noqa: E402
from tree_windows import TREE_WINDOWS  # noqa: E402
from xsession import XSession  # noqa: E402

TEST_TIMEOUT = 60    # seconds for everything
STEP_TIMEOUT = 5.0   # seconds for the screen to show what a key must change
MAX_TABS = 20        # more than the portraits and the list of any view
TREE_PREFIX = "Kelvorn von "
MAX_FRAME = 3        # the widest border a portrait has, in pixels


def ring(box, depth):
    """The pixels of a box's border ring depth pixels in from its edge."""
    x, y, w, h = geo.inset(box, depth)
    return ([(x + i, y) for i in range(w)] + [(x + i, y + h - 1) for i in range(w)]
            + [(x, y + j) for j in range(h)] + [(x + w - 1, y + j) for j in range(h)])


def frame_width(image, box, colour):
    """How many of the box's outer rings are all in colour: the focus frame's width."""
    width = 0
    while width < MAX_FRAME and not pixels.wrong_colour(image, ring(box, width), colour):
        width += 1
    return width


class KeyboardWalk:
    def __init__(self, checks, x):
        self.checks, self.x = checks, x
        self.highlight = None

    def poll(self, evaluate):
        """Grabs the screen until evaluate(image) is true, or the time is up; the last
        image and evaluate's last value."""
        deadline = time.monotonic() + STEP_TIMEOUT
        while True:
            image = self.x.grab()
            value = evaluate(image)
            if value or time.monotonic() >= deadline:
                return image, value

    def framed(self, image, boxes):
        """{portrait: frame width} of the portraits that wear the focus frame."""
        found = {}
        for name, box in boxes.items():
            width = frame_width(image, box, self.highlight)
            if width:
                found[name] = width
        return found

    def tab_to(self, target, boxes, step):
        """Presses Tab until the frame stands on target; each Tab must move it."""
        image = self.x.grab()
        before = self.framed(image, boxes)
        for _ in range(MAX_TABS):
            if list(before) == [target]:
                return image, before
            self.x.key("Tab")
            image, now = self.poll(lambda img: (lambda f: f if f != before else None)(
                self.framed(img, boxes)))
            if now is None:
                self.checks.record(f"{step}: Tab moves the focus frame", [
                    f"it stays on {list(before) or 'no portrait'}"])
                raise test.Abort(f"{step}: the focus did not move")
            before = now
        self.checks.record(f"{step}: Tab reaches {target}", [f"not in {MAX_TABS} presses"])
        raise test.Abort(f"{step}: {target} not reached")

    # ---- the gallery --------------------------------------------------------------------

    def expect_view(self, step, family, framed_portrait):
        view = FAMILY_VIEWS[family]

        def report(image):
            framed = self.framed(image, gallery_boxes(view["portraits"]))
            problems = self.screen.view_problems(image, view["portraits"], view["lines"],
                                                 view["name"], framed=framed)
            if list(framed) != [framed_portrait]:
                problems["focus frame"] = [f"on {list(framed)}, not on {framed_portrait}"]
            return problems

        image, _ = self.poll(lambda img: not any(report(img).values()))
        final = report(image)
        for kind, found in final.items():
            self.checks.record(f"{step}: {kind}", found)
        self.screen.learn_looks(image, [p for p in view["portraits"] if p != framed_portrait])
        return image

    def start(self):
        self.x.start_program()
        window = self.x.wait_for_window(GALLERY_CAPTION, STEP_TIMEOUT)
        self.checks.require("the gallery opens", window, "no window with its caption")
        self.gallery_window = window
        line107 = [(x, gallery.ORIGIN[1]) for x in range(16, 48)]
        image, shown = self.poll(lambda img: not pixels.wrong_colour(img, line107, YELLOW))
        self.checks.require("the start view shows", shown, "Line107 not yellow")
        self.screen = gallery.GalleryScreen(image)
        self.screen.learn_looks(image, ["Picture1"])
        self.x.focus(window)

        # The first key shows the frame on the focused portrait, Picture1, the only one.
        box = gallery.portrait_box("Picture1")
        unfocused = image.getpixel((box[0], box[1] + box[3] // 2))
        self.x.key("Tab")
        image, colour = self.poll(lambda img: (lambda c: c if c != unfocused else None)(
            img.getpixel((box[0], box[1] + box[3] // 2))))
        self.checks.require("the first Tab shows the focus frame on Picture1", colour,
                            "its border keeps its colour")
        self.highlight = colour
        self.checks.record("the frame is all around Picture1's border",
                           [] if frame_width(image, box, colour) else ["not all around"])

    def key_on(self, key, portrait, step):
        self.x.key(key)
        return self.expect_view(step, portrait, portrait)

    # ---- Form2 --------------------------------------------------------------------------

    def form2(self):
        self.x.key("ctrl+Return")
        window = self.x.wait_for_window(TREE_PREFIX, STEP_TIMEOUT)
        self.checks.require("Ctrl+Enter on Picture1 opens Form2", window, "no tree window")
        self.checks.expect("Form2 stands at its stored place",
                           self.x.client_geometry(window)
                           == geo.client_rect(TREE_WINDOWS["Form2"]["client"]),
                           f"{self.x.client_geometry(window)}")
        _, hidden = self.poll(lambda img: not trees.list_problems(img, "Form2", shown=False))
        self.checks.expect("Form2 opens with its info list hidden", hidden, "shown")

        boxes = {name: trees.portrait_box("Form2", name)
                 for name in TREE_WINDOWS["Form2"]["portraits"]}
        with_lines = []
        for _ in range(MAX_TABS):
            self.x.key("Tab")
            image, framed = self.poll(lambda img: self.framed(img, boxes))
            if len(framed) != 1:
                self.checks.record("in Form2 Tab moves the frame to a portrait",
                                   [f"framed: {list(framed)}"])
                break
            name = next(iter(framed))
            if name in HOVER_SEQUENCES["Form2"]:
                _, shown = self.poll(lambda img: not trees.list_problems(img, "Form2", True))
                listing = pixels.crop(self.x.grab(), trees.list_box("Form2"))
                with_lines.append((name, shown, listing))
                if len(with_lines) == 2:
                    break
        self.checks.record("in Form2 Tab reaches two portraits with lines, which show them",
                           [f"{n}: lines not shown" for n, shown, _ in with_lines if not shown]
                           + ([] if len(with_lines) == 2 else [f"reached {with_lines}"]))
        if len(with_lines) == 2:
            self.checks.expect("the second portrait's lines replace the first's",
                               not pixels.same(with_lines[0][2], with_lines[1][2]),
                               "the list looks the same")

        self.x.key("Escape")
        gone = self.x.wait_for_window_gone(TREE_PREFIX, STEP_TIMEOUT)
        self.checks.require("Escape closes Form2", gone, "still mapped")
        # With Form2 gone, a window manager gives the gallery the keyboard back.
        self.x.focus(self.gallery_window)

    def run(self):
        self.start()
        picture1 = self.key_on("space", "Picture1", "Space on Picture1")
        self.tab_to("Picture11", gallery_boxes(FAMILY_VIEWS["Picture1"]["portraits"]),
                    "in Picture1's family")
        self.key_on("Return", "Picture11", "Enter on Picture11")
        self.tab_to("Picture22", gallery_boxes(FAMILY_VIEWS["Picture11"]["portraits"]),
                    "in Picture11's family")
        image = self.expect_view("Tab to Picture22", "Picture11", "Picture22")
        self.key_on("space", "Picture22", "Space on Picture22")
        self.screen.learn_background(self.x.grab(), gallery.portrait_box("Picture1"))
        self.tab_to("Picture11", gallery_boxes(FAMILY_VIEWS["Picture22"]["portraits"]),
                    "in Picture22's family")
        self.key_on("Return", "Picture11", "Enter on Picture11 again")
        self.tab_to("Picture1", gallery_boxes(FAMILY_VIEWS["Picture11"]["portraits"]),
                    "in Picture11's family again")
        self.expect_view("Tab to Picture1", "Picture11", "Picture1")

        self.form2()
        after = self.expect_view("after Escape the gallery shows Picture1's family, which "
                                 "Ctrl+Enter's click showed", "Picture1", "Picture1")
        extra = pixels.unexplained_changes(picture1, after, pixels.blank_mask(picture1.size),
                                           gallery.CLIENT)
        self.checks.expect("... exactly as Space on Picture1 showed it", extra is None,
                           f"differs at {extra}")

        self.x.send_close(self.gallery_window)
        status = self.x.wait_for_exit(STEP_TIMEOUT)
        self.checks.expect("closing the gallery ends the program with status 0", status == 0,
                           f"exit status {status}")


def gallery_boxes(portraits):
    return {name: gallery.portrait_box(name) for name in portraits if name in PORTRAITS}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the built familiengalerie")
    args = parser.parse_args()

    def body(checks):
        with XSession(args.program) as x:
            try:
                KeyboardWalk(checks, x).run()
            finally:
                if checks.failed:
                    print("program output:\n" + x.program_output().strip())
    return test.run(body, TEST_TIMEOUT)


if __name__ == "__main__":
    sys.exit(main())
