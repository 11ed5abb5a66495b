#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program keeps to itself: checked on the real program, traced by strace on Xvfb.

The program takes no command line, reads no files and keeps nothing between runs; it writes
only what the user asks it to export, and a run without an export writes nothing.
As a person would check that: run it in the environment a desktop session gives it (a fresh
home, a private runtime folder, a D-Bus session bus; see desktop_session.py) under
`strace -ff` (every thread and child), walk through all six windows (clicks in the gallery, each family-tree window
opened by a double-click on its opener, the pointer over one of its portraits, closed as a
window manager closes it; then the gallery closed, which must end the program with status
0), and hold every traced call against the list below of what the program may do. It may read
its own file and libraries, Qt's plugins and configuration, fonts and X11's data; it may write
nothing, start no program, and connect to its display and to nothing else but the desktop's
accessibility service (Qt's own). Prints the calls that are not allowed, grouped by what they
touch, and exits non-zero if there is one.

Usage: program_promises.py --program PATH/familiengalerie [--logs FOLDER]
"""

import argparse
import fnmatch
import os
import re
import signal
import sys
import tempfile
import time
from collections import namedtuple

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gallery_checks as gallery  # noqa: E402
import geometry as geo  # noqa: E402
import strace_log  # noqa: E402
import tree_checks as trees  # noqa: E402
from desktop_session import DesktopSession  # noqa: E402
from gallery_scene import GALLERY_CAPTION  # noqa: E402
from tree_windows import TREE_WINDOWS  # noqa: E402
from xsession import SessionError, XSession, wait_until  # noqa: E402

WINDOW_TIMEOUT = 15.0  # seconds for a window to map or go, slowed by the tracer
TEST_TIMEOUT = 50      # seconds for everything
TREE_PREFIX = "Kelvorn von "

# ---- what the program may do ---------------------------------------------------------------
#
# Each entry allows one kind of access to the paths (shell patterns, `*` also across `/`,
# with {HOME}, {RUNTIME}, {PROGRAM}, {PROGRAM_DIR} and {DISPLAY} filled in) and says why.
#   look:    open for reading, stat, access, readlink, list a folder
#   change:  open for writing, write, create, remove, rename, change attributes or times
#   connect: connect a socket to this address (@ for an abstract socket)
# `calls` and `error` narrow an entry to those calls failing with that error.
Allowed = namedtuple("Allowed", "kind patterns reason calls error", defaults=(None, None))

ALLOWED = [
    # The program itself.
    Allowed("look", ["{PROGRAM}", "{PROGRAM_DIR}", "{ABOVE_PROGRAM}"],
            "its own file, and the folders on its path, which Qt resolves for the program's "
            "folder"),
    Allowed("look", ["{PROGRAM_DIR}/qt.conf", "{PROGRAM_DIR}/qt6.conf"],
            "Qt's configuration file next to the program (there is none)"),
    Allowed("look", ["{PROGRAM_DIR}/" + kind for kind in (
        "platforms", "platformthemes", "platforminputcontexts", "styles", "imageformats",
        "iconengines", "accessible", "accessiblebridge", "xcbglintegrations", "generic")],
            "Qt looks for its plugins next to the program too (there are none)"),
    # Libraries, and what they load and read.
    Allowed("look", ["/etc/ld.so.cache", "/etc/ld.so.preload"],
            "the dynamic loader's cache and preload list"),
    Allowed("look", ["/lib/*", "/lib64/*", "/usr/lib/*", "/usr", "/usr/lib", "/lib"],
            "shared libraries and what they load (Qt's plugins, gconv modules, locale data), "
            "and the folders on their paths"),
    Allowed("look", ["/usr/share/qt6/qtlogging.ini", "/etc/xdg/QtProject/qtlogging.ini",
                     "{HOME}/.config/QtProject/qtlogging.ini"],
            "Qt's logging rules, looked for at every start"),
    Allowed("look", ["/usr/share/locale/locale.alias", "/usr/share/X11/locale/*"],
            "the C library's and Xlib's locale data"),
    Allowed("look", ["/proc/self/*", "/proc/thread-self/*", "/sys/devices/system/cpu/*"],
            "what libraries read of their own process and of the processors"),
    Allowed("look", ["/dev/urandom"], "Qt's random seed where getrandom() is missing"),
    # Fonts.
    Allowed("look", ["/etc/fonts/*", "/usr/share/fontconfig/*", "/usr/share/fonts*",
                     "/usr/local/share/fonts*", "/var/cache/fontconfig/*",
                     "{HOME}/.config/fontconfig*", "{HOME}/.fonts*",
                     "{HOME}/.local/share/fonts*", "{HOME}/.cache/fontconfig*",
                     "{HOME}/.fontconfig*"],
            "fontconfig: its configuration, the font folders and its caches"),
    Allowed("change", ["{HOME}/.cache/fontconfig", "{HOME}/.cache/fontconfig/*"],
            "fontconfig renews its own cache of the system's fonts when the system's cache is "
            "out of date (not the case after fc-cache; the library's, not the program's)"),
    # The display.
    Allowed("look", ["{HOME}/.Xauthority"], "the display's access key, looked for by xcb"),
    Allowed("look", ["{HOME}/.Xdefaults*"], "X resources, read by Xlib for the cursor theme"),
    Allowed("look", ["{HOME}/.icons/*", "/usr/share/icons/*", "/usr/share/pixmaps/*"],
            "Xcursor's cursor themes"),
    Allowed("connect", ["@/tmp/.X11-unix/X{DISPLAY}", "/tmp/.X11-unix/X{DISPLAY}"],
            "the display connection"),
    Allowed("change", ["/memfd:xorg"],
            "shared memory the X server hands over to take pictures (MIT-SHM): memory, not a "
            "file in any folder"),
    # The desktop session.
    Allowed("look", ["{RUNTIME}", "{RUNTIME}/flatpak-info"],
            "Qt checks the session's runtime folder, and whether it runs in a Flatpak sandbox"),
    Allowed("change", ["{RUNTIME}"],
            "QStandardPaths makes sure the runtime folder exists; the session has made it",
            calls=("mkdir",), error="EEXIST"),
    Allowed("connect", ["{RUNTIME}/bus"],
            "the D-Bus session bus: QtGui's AT-SPI accessibility bridge, built into Qt's X11 "
            "platform and started by the first widget, asks it whether a screen reader is on"),
]

# How each traced call is judged. Calls that name paths:
LOOKS = {"open", "openat", "openat2", "stat", "lstat", "newfstatat", "statx", "access",
         "faccessat", "faccessat2", "readlink", "readlinkat", "getxattr", "lgetxattr",
         "listxattr", "llistxattr", "statfs", "chdir", "inotify_add_watch"}
CHANGES = {"creat", "mkdir", "mkdirat", "rmdir", "unlink", "unlinkat", "rename", "renameat",
           "renameat2", "link", "linkat", "symlink", "symlinkat", "mknod", "mknodat", "chmod",
           "fchmodat", "chown", "lchown", "fchownat", "utime", "utimes", "utimensat",
           "futimesat", "truncate", "setxattr", "lsetxattr", "removexattr", "lremovexattr"}
# Calls that change what a descriptor stands for (a file, when its target is a path):
DESCRIPTOR_CHANGES = {"write", "pwrite64", "writev", "pwritev", "pwritev2", "ftruncate",
                      "fallocate", "fchmod", "fchown", "fsetxattr", "fremovexattr", "sendfile",
                      "copy_file_range"}
SOCKET_CALLS = {"socket", "connect", "bind", "listen", "sendto", "sendmsg"}
PROCESS_CALLS = {"clone", "clone3", "fork", "vfork", "execve", "execveat"}
WRITE_FLAGS = re.compile(r"\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND)\b")
TRACED = sorted(LOOKS | CHANGES | DESCRIPTOR_CHANGES | SOCKET_CALLS | PROCESS_CALLS | {"mmap"})


class Judge:
    def __init__(self, fill):
        self.allowed = [(a, [p for pattern in a.patterns for p in fill(pattern)])
                        for a in ALLOWED]
        self.uses = [0] * len(ALLOWED)

    def allows(self, kind, path, call):
        for number, (entry, patterns) in enumerate(self.allowed):
            if entry.kind != kind or (entry.calls and call.name not in entry.calls):
                continue
            if entry.error and call.error != entry.error:
                continue
            if any(fnmatch.fnmatchcase(path, p) for p in patterns):
                self.uses[number] += 1
                return True
        return False

    def problems(self, calls, program, output_target):
        """(what, call) for every call that is not allowed."""
        found = []
        started_self = False
        for call in calls:
            name = call.name
            if name in LOOKS or name in CHANGES:
                kind = "change" if name in CHANGES or WRITE_FLAGS.search(call.args) else "look"
                for path in call.paths():
                    if not self.allows(kind, path, call):
                        found.append((f"{'writes' if kind == 'change' else 'reads'} {path}",
                                      call))
            elif name in DESCRIPTOR_CHANGES or name == "mmap":
                if name == "mmap" and ("MAP_ANONYMOUS" in call.args
                                       or "MAP_SHARED" not in call.args
                                       or "PROT_WRITE" not in call.args):
                    continue  # only a shared, writable mapping of a file writes to it
                if not call.descriptors():
                    found.append(("writes where strace did not say", call))
                for fd, target in call.descriptors():
                    if not target.startswith("/"):
                        continue  # a pipe, a socket, an event counter
                    if fd in ("1", "2") and target == output_target:
                        continue  # its own standard output and error
                    if not self.allows("change", target, call):
                        found.append((f"writes {target}", call))
            elif name == "socket":
                if not call.args.startswith("AF_UNIX"):
                    found.append(("opens a network socket", call))
            elif name in SOCKET_CALLS:
                address = socket_address(call)
                if name in ("bind", "listen"):
                    found.append(("offers a socket", call))
                elif address is not None and not self.allows("connect", address, call):
                    found.append((f"connects to {address}", call))
            elif name in ("execve", "execveat"):
                if not started_self and call.strings()[:1] == [program] and not call.failed:
                    started_self = True  # strace starting the program itself
                else:
                    found.append(("starts a program", call))
            elif name in PROCESS_CALLS and "CLONE_THREAD" not in call.args:
                found.append(("starts a process", call))
        return found

    def allows_leaving(self, path):
        """Whether a file the run left behind is one the list allows to be written."""
        return any(entry.kind == "change" and not entry.calls
                   and any(fnmatch.fnmatchcase(path, p) for p in patterns)
                   for entry, patterns in self.allowed)

    def print_uses(self):
        print("allowed (calls this run, what, why):")
        for uses, entry in zip(self.uses, ALLOWED):
            what = ", ".join(entry.patterns[:2]) + (", ..." if len(entry.patterns) > 2 else "")
            only = f" ({'/'.join(entry.calls)} failing with {entry.error})" if entry.calls else ""
            print(f"  {uses:5}  {entry.kind} {what}{only}: {entry.reason}")


def socket_address(call):
    """The address a socket call names, or None: a Unix socket's path (@ for an abstract
    one), or host:port."""
    unix = re.search(r'sun_path=(@?)"((?:[^"\\]|\\.)*)"', call.args)
    if unix:
        return unix[1] + unix[2]
    inet = re.search(r'sin6?_port=htons\((\d+)\).*?'
                     r'(?:inet_pton\(AF_INET6?, |inet_addr\()"([^"]*)"', call.args)
    if inet:
        return f"{inet[2]}:{inet[1]}"
    if "sa_family=" in call.args:
        return call.args
    return None


def pattern_filler(program, home, runtime, display):
    program = os.path.normpath(program)
    program_dir = os.path.dirname(program)
    above = []
    folder = program_dir
    while folder != "/":
        folder = os.path.dirname(folder)
        above.append(folder)
    values = {"{PROGRAM}": program, "{PROGRAM_DIR}": program_dir, "{HOME}": home,
              "{RUNTIME}": runtime, "{DISPLAY}": display}

    def fill(pattern):
        if pattern == "{ABOVE_PROGRAM}":
            return [fnmatch_escape(f) for f in above]
        for key, value in values.items():
            pattern = pattern.replace(key, fnmatch_escape(value))
        return [pattern]
    return fill


def fnmatch_escape(text):
    return re.sub(r"([*?\[])", r"[\1]", text)


# ---- the walk ------------------------------------------------------------------------------

# Each family-tree window with the gallery clicks that make its opener visible, from the view
# the previous window's opener left; and the portrait the pointer rests on in it.
ROUTE = [
    ("Form3", ["Picture1", "Picture11"], "Picture17", "Picture17"),
    ("Form2", ["Picture11"], "Picture1", "Picture1"),   # Picture17's family shows Picture11
    ("Form4", [], "Picture8", "Picture8"),              # Picture1's family shows Picture8
    ("Form5", ["Picture1"], "Picture6", "Picture2"),
    ("Form6", ["Picture1"], "Picture5", "Picture5"),
]


class Walk:
    def __init__(self, session):
        self.session = session

    def step(self, text, ok):
        print(f"{'ok  ' if ok else 'FAIL'} {text}", flush=True)
        if not ok:
            raise SessionError(text)

    def tree_window(self, form, clicks, opener, portrait):
        for name in clicks:
            self.session.click(*gallery.portrait_centre(name))
        self.session.double_click(*gallery.portrait_centre(opener))
        expected = geo.client_rect(TREE_WINDOWS[form]["client"])

        def opened():
            for title, window in self.session.mapped_windows():
                if title.startswith(TREE_PREFIX) and \
                        self.session.client_geometry(window) == expected:
                    return window
            return None

        window = wait_until(opened, WINDOW_TIMEOUT)
        self.step(f"a double-click on {opener} opens {form}", window is not None)
        self.session.move(*geo.centre(trees.portrait_box(form, portrait)))
        if "list" in TREE_WINDOWS[form]:
            shown = wait_until(lambda: not trees.list_problems(self.session.grab(), form, True),
                               WINDOW_TIMEOUT)
            self.step(f"the pointer over {form}'s {portrait} shows its info list", bool(shown))
        else:
            time.sleep(0.2)  # the hover's handler runs; it shows nothing of its own here
        self.session.send_close(window)
        gone = self.session.wait_for_window_gone(TREE_PREFIX, WINDOW_TIMEOUT)
        self.step(f"{form} closes as a window manager closes it", bool(gone))

    def run(self, wrapper, environment):
        self.session.start_program(wrapper=wrapper, environment=environment)
        window = self.session.wait_for_window(GALLERY_CAPTION, WINDOW_TIMEOUT)
        self.step("the gallery opens", window is not None)
        for route in ROUTE:
            self.tree_window(*route)
        self.session.send_close(window)
        status = self.session.wait_for_exit(WINDOW_TIMEOUT)
        self.step(f"closing the gallery ends the program with status 0 (status {status})",
                  status == 0)


# ---- the test ------------------------------------------------------------------------------

def folder_contents(root):
    return sorted(os.path.join(folder, name)
                  for folder, folders, files in os.walk(root) for name in folders + files)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the built familiengalerie")
    parser.add_argument("--logs", help="a folder to keep strace's logs in (else they go)")
    args = parser.parse_args()
    program = os.path.abspath(args.program)

    def out_of_time(*_):
        raise SessionError(f"the test took longer than {TEST_TIMEOUT} s")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(TEST_TIMEOUT)
    started = time.monotonic()
    failures = []
    with tempfile.TemporaryDirectory(prefix="fg-strace-") as scratch, \
            DesktopSession() as desktop, XSession(program) as session:
        prefix = os.path.join(args.logs or scratch, "call")
        wrapper = ["strace", "-ff", "-qq", "-yy", "-s", "0", "-o", prefix,
                   "-e", "trace=" + ",".join(TRACED)]
        desktop_before = folder_contents(desktop.root)
        try:
            Walk(session).run(wrapper, desktop.environment())
        except SessionError as reason:
            failures.append(f"the walk: {reason}")
            output = session.program_output().strip()
            if output:
                print("program output:\n" + output)
        finally:
            signal.alarm(0)
        output_target = session.output_target()
        session.close()  # the program and strace have ended: the logs are complete

        calls = strace_log.read_calls(prefix)
        display = session.display_name.lstrip(":")
        judge = Judge(pattern_filler(program, desktop.home, desktop.runtime, display))
        problems = judge.problems(calls, program, output_target)
        print(f"{len(calls)} traced calls in {len({c.tid for c in calls})} threads")
        judge.print_uses()
        if not calls:
            failures.append("strace logged no calls")
        by_what = {}
        for what, call in problems:
            by_what.setdefault(what, []).append(call)
        for what, offending in sorted(by_what.items()):
            print(f"FAIL the program {what}:")
            for call in offending[:3]:
                print(f"       {call}")
            if len(offending) > 3:
                print(f"       ... and {len(offending) - 3} more")
        if by_what:
            failures.append(f"{len(by_what)} kinds of call are not allowed")

        left = [p for p in folder_contents(desktop.root)
                if p not in desktop_before and not judge.allows_leaving(p)]
        if left:
            failures.append("the program left files in the desktop's folders: "
                            + ", ".join(left))

    for failure in failures:
        print(f"FAIL {failure}")
    print(f"({time.monotonic() - started:.1f} s)")
    print("the program kept its promises" if not failures else f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
