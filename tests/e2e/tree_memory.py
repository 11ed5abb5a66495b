#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Memory of the real program over many openings of its family-tree windows, on Xvfb.

Starts the program on a private Xvfb server (the xcb platform, as the run command does) and
opens and closes each family-tree window CYCLES times: a double-click on its opener in the
gallery, then the window manager's close. Resident memory is read from /proc after every
cycle, once the closed window has had a moment to be deleted. From the 10th cycle of a
window to its last, resident memory may grow by at most 1 MiB; the figures are printed. Each
figure is the median of five cycles (the 8th to 12th, and the last five), since the
allocator returns the memory of a closed window's pictures sooner or later. Exits non-zero when a bound is broken or a window does not
open or close.

Usage: tree_memory.py --program PATH/familiengalerie [--cycles N]
"""

import argparse
import os
import statistics
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gallery_checks as gallery  # noqa: E402
from gallery_scene import GALLERY_CAPTION  # noqa: E402
from xsession import SessionError, XSession  # noqa: E402

TREE_PREFIX = "Kelvorn von "
WINDOW_TIMEOUT = 10.0
WARM_UP = 10          # the cycle after which memory may grow no more
GROWTH_BOUND_KIB = 1024
SETTLE = 0.05         # seconds for a closed window's deletion

# Each tree window with the gallery clicks that make its opener visible, in an order in
# which every route starts from the view the previous window's opener left.
ROUTES = [
    ("Form2", [], "Picture1"),
    ("Form4", [], "Picture8"),               # Picture1's family shows Picture8
    ("Form5", ["Picture1"], "Picture6"),
    ("Form6", ["Picture1"], "Picture5"),
    ("Form3", ["Picture1", "Picture11"], "Picture17"),
]


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise SessionError("no VmRSS for the program")


def cycle(session, opener):
    """One opening by double-click and one close as a window manager closes."""
    session.double_click(*gallery.portrait_centre(opener))
    window = session.wait_for_window(TREE_PREFIX, WINDOW_TIMEOUT)
    if window is None:
        raise SessionError(f"the double-click on {opener} opened no window")
    session.send_close(window)
    if not session.wait_for_window_gone(TREE_PREFIX, WINDOW_TIMEOUT):
        raise SessionError(f"the window opened from {opener} did not close")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the built familiengalerie")
    parser.add_argument("--cycles", type=int, default=60)  # at least WARM_UP + 5
    args = parser.parse_args()

    failures = []
    started = time.monotonic()
    with XSession(args.program) as session:
        session.start_program()
        if session.wait_for_window(GALLERY_CAPTION, WINDOW_TIMEOUT) is None:
            print("FAIL the gallery did not open")
            return 1
        time.sleep(0.3)  # the first frame
        pid = session.app.pid
        print(f"at start: {resident_kib(pid)} KiB resident")
        try:
            for form, route, opener in ROUTES:
                for portrait in route:
                    session.click(*gallery.portrait_centre(portrait))
                    time.sleep(0.05)
                figures = []
                for _ in range(args.cycles):
                    cycle(session, opener)
                    time.sleep(SETTLE)
                    figures.append(resident_kib(pid))
                baseline = statistics.median(figures[WARM_UP - 3:WARM_UP + 2])
                end = statistics.median(figures[-5:])
                growth = end - baseline
                verdict = "ok  " if growth <= GROWTH_BOUND_KIB else "FAIL"
                print(f"{verdict} {form}: {baseline} KiB after cycle {WARM_UP}, {end} KiB after "
                      f"cycle {args.cycles}: {growth:+} KiB (bound +{GROWTH_BOUND_KIB} KiB)",
                      flush=True)
                if growth > GROWTH_BOUND_KIB:
                    failures.append(form)
        except SessionError as reason:
            print(f"FAIL {reason}")
            failures.append(str(reason))
        print(f"at the end: {resident_kib(pid)} KiB resident")
        session.send_close(session.find_window(GALLERY_CAPTION))
        status = session.wait_for_exit(WINDOW_TIMEOUT)
        if status != 0:
            print(f"FAIL closing the gallery: exit status {status}")
            failures.append("exit")
    print(f"({time.monotonic() - started:.1f} s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
