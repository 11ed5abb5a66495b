#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package as a family gets it: unpacked into a scratch root (dpkg -x), checked
there, and the program it installs started from there on a private Xvfb.

Checks the package's control fields (version 1.1; dependencies on Debian's Qt 6 runtime
packages, as dpkg-shlibdeps finds them), the desktop entry and the AppStream metainfo and
what they name (tests/install/installed_layout.py), then starts the program that the desktop
entry's Exec names, from the scratch root: its gallery window must appear with the gallery's
caption, carry the window class the desktop entry's StartupWMClass names (by which a desktop
ties the window to its menu entry), and the program must end with status 0 when the window
is closed as a window manager closes it. Prints one line per check; exits non-zero if one
fails. About 2 s.

Usage: installed_package.py --packages FOLDER   (tests the newest familiengalerie_*.deb)
       installed_package.py --package FILE.deb
"""

import argparse
import glob
import os
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(SOURCE, "tests", "install"))

import installed_layout  # noqa: E402
from gallery_scene import GALLERY_CAPTION  # noqa: E402
from xsession import XSession  # noqa: E402

PACKAGE = "familiengalerie"
# The Qt 6 libraries the program runs on, as Debian packages them.
QT_RUNTIME = ("libqt6core6", "libqt6gui6", "libqt6widgets6")
WINDOW_TIMEOUT = 10.0
PROGRAM_ICON = os.path.join(SOURCE, "pictures", "content", "icons", "form1.ico")


def control_field(deb, field):
    return subprocess.run(["dpkg-deb", "--field", deb, field], check=True, text=True,
                          stdout=subprocess.PIPE).stdout.strip()


def control_problems(deb):
    problems = []
    for field, expected in (("Package", PACKAGE), ("Version", installed_layout.VERSION)):
        value = control_field(deb, field)
        if value != expected:
            problems.append(f"{field}: {value}, not {expected}")
    depends = {d.split()[0] for d in control_field(deb, "Depends").split(",") if d.strip()}
    missing = [name for name in QT_RUNTIME if name not in depends]
    if missing:
        problems.append(f"Depends {sorted(depends)} lacks {missing}")
    if "qt6-wayland" not in control_field(deb, "Recommends"):
        problems.append("Recommends lacks qt6-wayland, Qt's Wayland platform")
    return problems


def start_problems(installed):
    """The installed program opens the gallery and ends with status 0 when it is closed."""
    program = installed_layout.program_of(installed)
    problems = []
    with XSession(program) as session:
        session.start_program()
        window = session.wait_for_window(GALLERY_CAPTION, WINDOW_TIMEOUT)
        if window is None:
            return [f"{program} showed no window with the gallery's caption; it said: "
                    + session.program_output().strip()]
        names = window.get_wm_class()  # (instance, class)
        wm_class = names[1] if names else None
        if wm_class != installed.entry.get("StartupWMClass"):
            problems.append(f"the gallery's window class {wm_class} is not the desktop "
                            f"entry's StartupWMClass {installed.entry.get('StartupWMClass')}")
        session.send_close(window)
        status = session.wait_for_exit(WINDOW_TIMEOUT)
        if status != 0:
            problems.append(f"closing the gallery ended the program with status {status}; "
                            "it said: " + session.program_output().strip())
    return problems


def newest_package(folder):
    debs = glob.glob(os.path.join(folder, f"{PACKAGE}_*.deb"))
    return max(debs, key=os.path.getmtime) if debs else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    which = parser.add_mutually_exclusive_group(required=True)
    which.add_argument("--package", help="the Debian package")
    which.add_argument("--packages", help="a folder of packages: the newest one is tested")
    args = parser.parse_args()
    deb = args.package or newest_package(args.packages)
    if deb is None or not os.path.isfile(deb):
        print(f"FAIL no {PACKAGE} package: {args.package or args.packages}")
        return 1
    print(f"testing {deb}", flush=True)

    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="fg-package-") as root:
        subprocess.run(["dpkg", "-x", deb, root], check=True)
        installed, results = installed_layout.all_problems(root, PROGRAM_ICON)
        results.insert(0, ("control fields", control_problems(deb)))
        program = installed_layout.program_of(installed)
        if program and os.access(program, os.X_OK):
            results.append(("the installed program opens the gallery and closes",
                            start_problems(installed)))
        ok = installed_layout.report(results)
    print(f"({time.monotonic() - started:.1f} s)")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
