#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on Wayland (Qt's Wayland platform, Weston 10 headless), checked against the
same program on X11 in the same run.

First the X11 reference, on Xvfb with real X input: the gallery's start view, Picture1's
family, Form2 as it opens and Form2 with Picture1's lines, each grabbed inside its client area
and checked with the scene checks on the way. Then Wayland: a desktop session (private home,
runtime folder and D-Bus session bus) with WAYLAND_DISPLAY on a private headless Weston and no
DISPLAY, at-spi2-core's accessibility bus with the screen reader switched on, and the program
started there as a Wayland desktop starts it. Headless Weston takes no input, so the test
drives the program through its accessibility actions: the press action on Picture1,
"Stammbaum öffnen", the focus action on Form2's root. Each state must match its X11 reference
pixel for pixel inside the client area, found where Weston put the window (weston-debug's
scene graph); Form2 must open modally (the gallery under it takes no action); the program
must keep running and answering. The test ends the program itself (nothing can close a
window on headless Weston), then checks that no process of the session is left.

What Qt 6.4 on Wayland does differently is noted, with its figures, in notes.txt of the
evidence folder, beside the screenshots, the scene graphs and Weston's log.

Usage: wayland_walk.py --program PATH/familiengalerie --evidence FOLDER
"""

import argparse
import os
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import checks as test  # noqa: E402
import gallery_checks as gallery  # noqa: E402
import geometry as geo  # noqa: E402
import pixels  # noqa: E402
import tree_checks as trees  # noqa: E402
from accessibility_bus import AccessibilityBus, lasting_processes  # noqa: E402
from accessible_desktop import (gallery_boxes, info_list, read_view,  # noqa: E402
                                sanitizer_options, tree_boxes, view_problems, window_origin)
from desktop_session import DesktopSession  # noqa: E402
from gallery_scene import FAMILY_VIEWS, GALLERY_CAPTION, GALLERY_CLIENT, YELLOW  # noqa: E402
from hover_lines import line_problems  # noqa: E402
from screen_reader import ScreenReader  # noqa: E402
from tree_windows import TREE_WINDOWS  # noqa: E402
from wayland_session import WestonSession  # noqa: E402
from xsession import XSession, die_with_driver, stop_group, wait_until  # noqa: E402

TEST_TIMEOUT = 90    # seconds for everything
STEP_TIMEOUT = 8.0   # seconds for a step to show, on either platform
APP_TIMEOUT = 15.0   # seconds for the program to show up on the accessibility bus
TREE_PREFIX = "Kelvorn von "
PRESS, OPEN_TREE, FOCUS = "Press", "Stammbaum öffnen", "SetFocus"
BOXES_WIDTH = 70     # pixels at a title bar's right end: the minimise, maximise and close boxes
STATES = ("start", "Picture1's family", "Form2", "Form2 with Picture1's lines")


def crop(image, box):
    return pixels.crop(image, box)


def difference(a, b):
    """How many pixels of two images differ, or why they cannot be compared."""
    if a.size != b.size:
        return f"sizes {a.size} and {b.size}"
    mask = pixels.changed(a, b)
    return mask.histogram()[255]


# ---- the X11 reference ---------------------------------------------------------------------

def x11_reference(program, checks, evidence):
    """The client areas of the four states on X11, checked against the scene on the way;
    and the gallery's and Form2's window-manager hints for their frames."""
    references, hints = {}, {}
    with XSession(program) as x:
        def poll(evaluate):
            deadline = time.monotonic() + STEP_TIMEOUT
            while True:
                image = x.grab()
                report = evaluate(image)
                found = report.values() if isinstance(report, dict) else [report]
                if not any(found) or time.monotonic() >= deadline:
                    return image, [p for f in found for p in f]

        x.start_program()
        window = x.wait_for_window(GALLERY_CAPTION, STEP_TIMEOUT)
        checks.require("X11: the gallery opens", window, "no window with its caption")
        hints["gallery"] = motif_hints(x, window)
        line107 = [(i, gallery.ORIGIN[1]) for i in range(16, 48)]
        start, wrong = poll(lambda img: pixels.wrong_colour(img, line107, YELLOW))
        checks.record("X11: the start view shows", wrong)
        references["start"] = crop(start, gallery.CLIENT)

        screen = gallery.GalleryScreen(start)
        view = FAMILY_VIEWS["Picture1"]
        x.click(*gallery.portrait_centre("Picture1"))
        image, problems = poll(lambda img: screen.view_problems(
            img, view["portraits"], view["lines"], True))
        checks.record("X11: a click on Picture1 shows its family", problems)
        screen.learn_looks(image, view["portraits"])
        references["Picture1's family"] = crop(image, gallery.CLIENT)

        # Double-clicked where no Form2 portrait will stand under the pointer.
        picture1 = gallery.portrait_box("Picture1")
        x.double_click(picture1[0] + 6, picture1[1] + picture1[3] // 2)
        form2 = x.wait_for_window(TREE_PREFIX, STEP_TIMEOUT)
        checks.require("X11: a double-click on Picture1 opens Form2", form2, "no tree window")
        hints["Form2"] = motif_hints(x, form2)
        client = geo.client_rect(TREE_WINDOWS["Form2"]["client"])
        image, problems = poll(lambda img: trees.scene_problems(img, "Form2", screen.looks)
                               + trees.list_problems(img, "Form2", shown=False))
        checks.record("X11: Form2 shows its scene, its list hidden", problems)
        references["Form2"] = crop(image, client)

        x.move(*geo.centre(trees.portrait_box("Form2", "Picture1")))
        image, problems = poll(lambda img: trees.list_problems(img, "Form2", shown=True))
        checks.record("X11: the pointer on Form2's Picture1 shows its lines", problems)
        references["Form2 with Picture1's lines"] = crop(image, client)
        x.send_close(form2)
        x.wait_for_window_gone(TREE_PREFIX, STEP_TIMEOUT)
        x.send_close(window)
        checks.expect("X11: the program ends", x.wait_for_exit(STEP_TIMEOUT) == 0, "it runs on")
    for number, state in enumerate(STATES, 1):
        references[state].save(os.path.join(evidence, f"x11-{number}-client.png"))
    return references, hints


MOTIF_FUNCTIONS = ((2, "resize"), (4, "move"), (8, "minimise"), (16, "maximise"),
                   (32, "close"))
MOTIF_DECORATIONS = ((2, "border"), (4, "resize handles"), (8, "title"), (16, "menu"),
                     (32, "minimise box"), (64, "maximise box"))


def motif_hints(x, window):
    """The frame the program asks of an X11 window manager: the functions and decorations
    of _MOTIF_WM_HINTS, by name."""
    motif = window.get_full_property(x.conn.intern_atom("_MOTIF_WM_HINTS"), 0)
    if motif is None:
        return "no _MOTIF_WM_HINTS"
    _, functions, decorations = motif.value[:3]
    return (f"_MOTIF_WM_HINTS functions {functions} "
            f"({', '.join(n for bit, n in MOTIF_FUNCTIONS if functions & bit)}), decorations "
            f"{decorations} ({', '.join(n for bit, n in MOTIF_DECORATIONS if decorations & bit)})")


# ---- Wayland ---------------------------------------------------------------------------------

class WaylandWalk:
    def __init__(self, checks, evidence, references, hints):
        self.checks, self.evidence = checks, evidence
        self.references, self.hints = references, hints
        self.notes = []
        self.title_boxes = {}

    def note(self, text):
        self.notes.append(text)
        self.checks.note(text)

    def save(self, image, name):
        if image is not None:
            image.save(os.path.join(self.evidence, name))

    def answers(self, step):
        self.checks.expect(f"{step}: the program runs and answers over the bus",
                           self.program.poll() is None and self.reader.answers(self.app),
                           "it has ended, or gives no answer")

    def client_area(self, caption, size):
        """Where the compositor shows the window's client area, once it does."""
        def placed():
            window = self.weston.windows().get(caption)
            return window if window and window["opaque"] and window["opaque"][2:] == size \
                else None
        return wait_until(placed, STEP_TIMEOUT)

    def expect_screen(self, state, caption, number):
        """Screenshots until the window's client area is its X11 reference."""
        reference = self.references[state]
        window = self.client_area(caption, reference.size)
        self.checks.require(f"Wayland: {state}: the window is on the screen", window,
                            f"windows: {self.weston.windows()}")
        box = window["opaque"]
        deadline = time.monotonic() + STEP_TIMEOUT
        while True:
            shot = self.weston.screenshot()
            found = difference(crop(shot, box), reference) if shot else "no screenshot"
            if found == 0 or time.monotonic() >= deadline:
                break
        self.save(shot, f"wayland-{number}-screen.png")
        if shot is not None:
            self.save(crop(shot, box), f"wayland-{number}-client.png")
        self.checks.record(f"Wayland: {state} is the X11 one, pixel for pixel",
                           [] if found == 0 else [f"{found} pixels differ, or {found}"])
        return window, shot

    def start(self, program, environment):
        self.log = open(os.path.join(self.evidence, "program.log"), "wb")
        # As a Wayland desktop starts it: WAYLAND_DISPLAY, no DISPLAY, no QT_QPA_PLATFORM.
        self.program = subprocess.Popen([program], env=environment, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=subprocess.STDOUT,
                                        start_new_session=True, preexec_fn=die_with_driver)
        self.app = self.reader.application(self.program.pid, APP_TIMEOUT)
        self.checks.require("Wayland: the program shows up on the accessibility bus", self.app,
                            "not on the bus")
        self.gallery = self.reader.window(self.app, lambda c: c == GALLERY_CAPTION,
                                          STEP_TIMEOUT)
        self.checks.require("Wayland: the gallery window is found by its caption",
                            self.gallery, "not found")

    def run(self, program, environment):
        self.start(program, environment)
        window, shot = self.expect_screen("start", GALLERY_CAPTION, 1)
        self.placement("gallery", window, geo.client_rect(GALLERY_CLIENT))
        extents = self.reader.extents(self.gallery)
        self.note(f"AT-SPI extents are relative to the window: the gallery reports "
                  f"{extents}, while its client area is at {window['opaque']} on the screen; "
                  f"a screen reader cannot point at a portrait there")
        self.decorations("gallery", window, shot, 1)
        self.note("no window is ever active (headless Weston has no seat): gallery state "
                  f"ACTIVE = {self.reader.active(self.gallery)}")
        self.answers("start")

        boxes = gallery_boxes(window_origin(self.reader, self.gallery))
        description = self.gallery.description or ""
        root_name = description[len("Zu sehen: "):]
        root = self.reader.find(self.gallery, name=root_name, role="push button", showing=True)
        self.checks.require("Wayland: the root person's portrait is found by the name the "
                            "gallery announces", len(root) == 1, f"{description!r}")
        root = root[0]
        self.checks.expect("Wayland: the press action runs", self.reader.act(root, PRESS),
                           "refused")
        view = FAMILY_VIEWS["Picture1"]
        read = None

        def family():
            nonlocal read
            read = read_view(self.reader, self.gallery, boxes)
            return not view_problems(read, view["portraits"], [root_name], True)
        self.reader.wait(family, STEP_TIMEOUT)
        self.checks.record("Wayland: the gallery tells Picture1's family over AT-SPI",
                           view_problems(read, view["portraits"], [root_name], True))
        self.expect_screen("Picture1's family", GALLERY_CAPTION, 2)
        self.answers("Picture1's family")

        caption = TREE_PREFIX + root_name
        started = time.monotonic()
        opened = self.reader.act(root, OPEN_TREE)
        took = time.monotonic() - started
        self.checks.expect("Wayland: Stammbaum öffnen runs and returns at once",
                           opened and took < 1.0, f"ran: {opened}, after {took:.2f} s")
        tree = self.reader.window(self.app, lambda c: c == caption, STEP_TIMEOUT)
        self.checks.require(f"Wayland: {caption!r} opens", tree, "not on the bus")
        window, shot = self.expect_screen("Form2", caption, 3)
        self.placement("Form2", window, geo.client_rect(TREE_WINDOWS["Form2"]["client"]))
        self.decorations("Form2", window, shot, 3)
        asked = self.act_under_modal(boxes)
        self.answers("Form2")

        tree_view = tree_boxes("Form2", window_origin(self.reader, tree))
        node = next((n for n in self.reader.find(tree, role="image", showing=True)
                     if self.reader.extents(n) == tree_view["Picture1"]), None)
        self.checks.require("Wayland: Form2's root stands at Picture1's place", node, "not found")
        self.checks.expect("Wayland: Form2's root is named as the gallery's Picture1",
                           node.name == root_name, repr(node.name))
        self.checks.expect("Wayland: the focus action runs", self.reader.act(node, FOCUS),
                           "refused")
        listing = info_list(self.reader, tree)
        self.reader.wait(lambda: self.reader.showing(listing)
                         and listing.description == "; ".join(self.reader.lines(listing))
                         and self.reader.lines(listing), STEP_TIMEOUT)
        lines = self.reader.lines(listing)
        self.checks.record("Wayland: the focused root shows its lines in Form2's list",
                           line_problems("Form2", "Picture1", lines)
                           + ([] if self.reader.showing(listing) else ["the list is hidden"]))
        self.expect_screen("Form2 with Picture1's lines", caption, 4)
        self.expect_modal(boxes, read, asked)
        self.answers("Form2 with Picture1's lines")
        self.note("headless Weston takes no input: no key, no pointer and no close box can "
                  "close Form2; the test ends the program")
        self.note("modality is Qt's own: the compositor is told of none (Weston 10 has no "
                  "protocol for modal dialogs; its scene graph lists Form2 as one more "
                  "top-level window, scene-graph.txt); Qt keeps input and actions from the "
                  "gallery itself")
        with open(os.path.join(self.evidence, "scene-graph.txt"), "w") as f:
            f.write(self.weston.scene_graph_text())

    def placement(self, name, window, stored):
        asked = stored[:2]
        got = window["opaque"][:2]
        self.note(f"the compositor places windows: {name}'s client area stands at {got}, "
                  f"not at its stored {asked} (frame {window['frame']})")

    def decorations(self, name, window, shot, number):
        """Saves the title bar that Qt draws on Wayland, beside what the program asks of
        an X11 window manager."""
        fx, fy, fw, _ = window["frame"]
        ox, oy, ow, _ = window["opaque"]
        if shot is None or oy <= fy:
            return
        bar = shot.crop((fx, fy, fx + fw, oy))
        self.save(bar, f"wayland-{number}-title-bar.png")
        # The boxes at the right end of the title bar, where the close box stands.
        boxes = bar.crop((ox - fx + ow - BOXES_WIDTH, 0, ox - fx + ow, bar.height))
        self.title_boxes[name] = boxes
        self.note(f"{name}: Qt's Wayland decorations (bradient) draw a title bar {bar.height} "
                  f"px high (wayland-{number}-title-bar.png); on X11 the program asks "
                  f"{self.hints.get(name)}")
        if len(self.title_boxes) == 2:
            found = difference(*self.title_boxes.values())
            self.note(f"the right {BOXES_WIDTH} px of the gallery's title bar, which asks for "
                      f"a close box only, and of Form2's, which asks for all three boxes, "
                      f"differ in {found} pixels: both show minimise, maximise and close")

    def act_under_modal(self, boxes):
        """Asks the gallery's Picture5 under Form2 to click and to open its family tree."""
        others = [n for n in self.reader.find(self.gallery, role="push button", showing=True)
                  if self.reader.extents(n) == boxes["Picture5"]]
        for node in others:
            self.reader.act(node, PRESS)
            self.reader.act(node, OPEN_TREE)
        return len(others)

    def expect_modal(self, boxes, before, asked):
        """Once the program has answered many calls since: the gallery took no action, and
        no second window opened."""
        after = read_view(self.reader, self.gallery, boxes)
        windows = [n for n, _ in self.reader.windows(self.app)]
        self.checks.expect("Wayland: Form2 is modal: the gallery under it took no action",
                           asked and after == before and len(windows) == 2,
                           f"{asked} Picture5 asked, windows {windows}")

    def end(self):
        """Ends the program as a session's end does, with SIGTERM."""
        if self.program is None:
            return
        stop_group(self.program)
        self.checks.expect("Wayland: the program ends when the test ends it",
                           self.program.returncode in (0, -signal.SIGTERM),
                           f"status {self.program.returncode}")
        self.log.close()


def wayland(program, checks, evidence, references, hints):
    marker = None
    walk = WaylandWalk(checks, evidence, references, hints)
    walk.program = None
    try:
        with DesktopSession() as session:
            marker = session.root
            environment = dict(session.environment(), XDG_SESSION_TYPE="wayland",
                               **sanitizer_options())
            with WestonSession(environment, os.path.join(evidence, "weston.log")) as weston:
                walk.weston = weston
                with AccessibilityBus(weston.environment) as bus:
                    checks.expect("Wayland: the desktop's screen reader is on",
                                  bus.status().get("ScreenReaderEnabled"), f"{bus.status()}")
                    walk.reader = ScreenReader(session.bus_address)
                    try:
                        walk.run(program, weston.environment)
                    finally:
                        walk.end()
                        if checks.failed:
                            with open(os.path.join(evidence, "program.log")) as log:
                                print("program output:\n" + log.read().strip())
                    checks.expect("Wayland: Weston runs to the end", weston.running(),
                                  "it ended")
    finally:
        with open(os.path.join(evidence, "notes.txt"), "w") as f:
            f.write("\n".join(walk.notes) + "\n")
        if marker is not None:
            checks.record("no process of the session is left", lasting_processes(marker),
                          may_stop=False)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the built familiengalerie")
    parser.add_argument("--evidence", required=True,
                        help="a folder for the screenshots, scene graphs, logs and notes")
    args = parser.parse_args()
    os.makedirs(args.evidence, exist_ok=True)
    program = os.path.abspath(args.program)

    def body(checks):
        references, hints = x11_reference(program, checks, args.evidence)
        wayland(program, checks, args.evidence, references, hints)
    return test.run(body, TEST_TIMEOUT)


if __name__ == "__main__":
    sys.exit(main())
