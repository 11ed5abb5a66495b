# SPDX-License-Identifier: GPL-3.0-or-later
"""An X11 desktop session with a screen reader switched on, and what a test reads of the
program's windows through it.

x11_desktop() starts Xvfb, a desktop session's D-Bus session bus, at-spi2-core's
accessibility bus and registry, and a ScreenReader; when the test is done it ends them all
and checks that no process of the session is left. The program is started by the test, in
the desktop's environment.

A screen reader sees portraits by their extents; the helpers here tell which portrait of the
scene stands at those extents, relative to its window's client area.
"""

import contextlib
import os

import geometry as geo
from accessibility_bus import AccessibilityBus, lasting_processes
from desktop_session import DesktopSession
from gallery_scene import PORTRAITS
from screen_reader import ScreenReader
from tree_windows import OTHER_SIZES, PORTRAIT_SIZE, TREE_WINDOWS
from xsession import XSession

APP_TIMEOUT = 15.0  # seconds for the program to show up on the accessibility bus
PORTRAIT_ROLES = ("push button", "image")


class Desktop:
    def __init__(self, x, session, bus, reader, environment):
        self.x, self.session, self.bus, self.reader = x, session, bus, reader
        self.environment = environment


@contextlib.contextmanager
def x11_desktop(program, checks):
    marker = None
    x = None
    try:
        with XSession(program) as x, DesktopSession() as session:
            marker = session.root
            environment = dict(session.environment(), DISPLAY=x.display_name,
                               **sanitizer_options())
            with AccessibilityBus(environment) as bus:
                checks.expect("the desktop's screen reader is on (org.a11y.Status)",
                              bus.status().get("ScreenReaderEnabled"), f"{bus.status()}")
                yield Desktop(x, session, bus, ScreenReader(session.bus_address), environment)
    finally:
        if marker is not None:
            left = lasting_processes(marker)
            if x is not None and x.xvfb is not None and x.xvfb.poll() is None:
                left.append(f"{x.xvfb.pid} Xvfb")
            checks.record("no process of the session is left", left, may_stop=False)


def main_on_x11_desktop(description, drive, timeout):
    """The main of a test that drives the program on an X11 desktop with a screen reader on:
    its --program argument, the desktop around it, drive(checks, desktop).run(), and the
    program's output where a check failed; the exit status."""
    import argparse

    import checks as test
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--program", required=True, help="the built familiengalerie")
    args = parser.parse_args()

    def body(checks):
        with x11_desktop(args.program, checks) as desktop:
            try:
                drive(checks, desktop).run()
            finally:
                if checks.failed:
                    print("program output:\n" + desktop.x.program_output().strip())
    return test.run(body, timeout)


def sanitizer_options():
    """The sanitizers' settings of the build under test, which the program keeps in the
    desktop's environment."""
    return {name: value for name, value in os.environ.items()
            if name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")}


def start_program(desktop, checks):
    """Starts the program in the desktop's environment; its application on the bus."""
    desktop.x.start_program(environment=desktop.environment)
    app = desktop.reader.application(desktop.x.app.pid, APP_TIMEOUT)
    checks.require("the program shows up on the accessibility bus", app,
                   f"no application of process {desktop.x.app.pid}")
    checks.expect("the application is named Familiengalerie", app.name == "Familiengalerie",
                  repr(app.name))
    return app


def gallery_boxes(origin):
    return {name: geo.screen_box(origin, *box) for name, box in PORTRAITS.items()}


def tree_boxes(form, origin):
    return {name: geo.screen_box(origin, left, top, *OTHER_SIZES.get((form, name), PORTRAIT_SIZE))
            for name, ((left, top), _) in TREE_WINDOWS[form]["portraits"].items()}


def window_origin(reader, window):
    x, y, _, _ = reader.extents(window)
    return (x, y)


def portraits_in_view(reader, window, boxes):
    """The window's showing portraits as {scene name: accessible}, and the extents of showing
    portraits that stand at no portrait's place."""
    by_box = {box: name for name, box in boxes.items()}
    found, strays = {}, []
    for child in reader.descendants(window, showing_only=True):
        if reader.role(child) not in PORTRAIT_ROLES:
            continue
        extents = reader.extents(child)
        if extents in by_box:
            found[by_box[extents]] = child
        else:
            strays.append(extents)
    return found, strays


def info_list(reader, window):
    lists = [c for c in reader.children(window) if c.name == "Angaben" and reader.role(c) == "list"]
    return lists[0] if len(lists) == 1 else None


def described_names(description):
    """The names a window's description says are in view, sorted."""
    prefix = "Zu sehen: "
    if not description:
        return []
    if not description.startswith(prefix):
        return None
    return sorted(description[len(prefix):].split(", "))


def read_view(reader, window, boxes):
    """What a screen reader finds in a window: its showing portraits by scene name with their
    accessible names, strays, the window's description and its info list's state."""
    shown, strays = portraits_in_view(reader, window, boxes)
    listing = info_list(reader, window)
    return {
        "portraits": {name: node.name for name, node in shown.items()},
        "strays": strays,
        "description": window.description,
        "list shown": listing is not None and reader.showing(listing),
        "lines": reader.lines(listing) if listing is not None else None,
        "list description": listing.description if listing is not None else None,
    }


def view_problems(view, portraits, lines=None, list_shown=None):
    """Where a view read over AT-SPI differs from one that shows these portraits (the scene's
    names) and whose list holds lines (None: not checked), shown or hidden; and where the
    descriptions do not tell it."""
    problems = []
    if sorted(view["portraits"]) != sorted(portraits):
        problems.append(f"showing {sorted(view['portraits'])}, not {sorted(portraits)}")
    if view["strays"]:
        problems.append(f"showing portraits at no portrait's place: {view['strays']}")
    named = sorted(n for n in view["portraits"].values() if n)
    described = described_names(view["description"])
    if described != named:
        problems.append(f"the window's description {view['description']!r} does not name "
                        f"the people in view {named}")
    if lines is not None and view["lines"] != list(lines):
        problems.append(f"the list holds {view['lines']}, not {list(lines)}")
    if list_shown is not None:
        if view["list shown"] != list_shown:
            problems.append("the list is " + ("hidden" if list_shown else "showing"))
        told = "; ".join(view["lines"] or []) if list_shown else ""
        if view["list description"] != told:
            problems.append(f"the list's description is {view['list description']!r}, "
                            f"not {told!r}")
    return problems
