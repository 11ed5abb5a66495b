# SPDX-License-Identifier: GPL-3.0-or-later
"""A private Wayland compositor for a test: Weston 10 on its headless backend.

Weston runs with the pixman renderer (weston-screenshooter never returns under its GL
renderer without a GPU) and its debug protocol, which weston-screenshooter and weston-debug
need, on a socket of its own in the desktop session's runtime folder. Screenshots come from
weston-screenshooter and where the compositor put each window from weston-debug's scene
graph; every call of theirs is bounded by `timeout`. Headless Weston has no seat: it takes
no input, and activates no window.
"""

import glob
import os
import re
import shutil
import signal
import subprocess
import tempfile

from PIL import Image

from xsession import SessionError, Started, die_with_driver, wait_until

SOCKET = "fg-wayland"
SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024
TOOL_TIMEOUT = 10  # seconds for one weston-screenshooter or weston-debug call

_WINDOW = re.compile(r"top-level window '(?P<title>.*)' of (?P<app>\S+), ")
_POSITION = re.compile(r"position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")
_OPAQUE = re.compile(r"\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\]")


class WestonSession(Started):
    def __init__(self, environment, log_path):
        """environment: the desktop session's, whose XDG_RUNTIME_DIR holds the socket."""
        self.environment = dict(environment)
        self.log_path = log_path
        self.weston = None
        self._log = None

    def command(self):
        return ["weston", "--backend=headless-backend.so", "--use-pixman", "--debug",
                f"--socket={SOCKET}", f"--width={SCREEN_WIDTH}", f"--height={SCREEN_HEIGHT}"]

    def _start(self):
        self._log = open(self.log_path, "wb")
        self.weston = subprocess.Popen(self.command(), env=self.environment,
                                       stdin=subprocess.DEVNULL, stdout=self._log,
                                       stderr=subprocess.STDOUT, start_new_session=True,
                                       preexec_fn=die_with_driver)
        self.environment["WAYLAND_DISPLAY"] = SOCKET
        # The socket exists once Weston listens; its shell is up once it shows a panel.
        socket = os.path.join(self.environment["XDG_RUNTIME_DIR"], SOCKET)
        if not wait_until(lambda: os.path.exists(socket) or self.weston.poll() is not None,
                          TOOL_TIMEOUT) or self.weston.poll() is not None:
            raise SessionError(f"weston did not start (see {self.log_path})")
        if not wait_until(lambda: "panel for output" in self.scene_graph_text(), TOOL_TIMEOUT):
            raise SessionError("weston's shell did not come up")

    def running(self):
        return self.weston is not None and self.weston.poll() is None

    def _tool(self, command, cwd=None):
        return subprocess.run(["timeout", str(TOOL_TIMEOUT), *command], env=self.environment,
                              cwd=cwd, stdin=subprocess.DEVNULL, capture_output=True)

    def screenshot(self):
        """The whole output as an RGB image, or None if weston-screenshooter failed."""
        folder = tempfile.mkdtemp(prefix="fg-shot-")
        try:
            done = self._tool(["weston-screenshooter"], cwd=folder)
            shots = glob.glob(os.path.join(folder, "*.png"))
            if done.returncode != 0 or len(shots) != 1:
                return None
            with Image.open(shots[0]) as shot:
                return shot.convert("RGB")
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def scene_graph_text(self):
        done = self._tool(["weston-debug", "scene-graph"])
        return done.stdout.decode(errors="replace") if done.returncode == 0 else ""

    def windows(self, text=None):
        """{title: {"app": app id, "frame": (x, y, w, h), "opaque": (x, y, w, h) or None}} of
        the top-level windows in the scene graph: where the compositor put them. A window's
        opaque region is its client area, its frame holds Qt's decorations too."""
        text = self.scene_graph_text() if text is None else text
        found = {}
        for view in text.split("View ")[1:]:
            window = _WINDOW.search(view)
            position = _POSITION.search(view)
            if not window or not position:
                continue
            x1, y1, x2, y2 = map(int, position.groups())
            opaque = _OPAQUE.search(view)
            if opaque:
                ox1, oy1, ox2, oy2 = map(int, opaque.groups())
                opaque = (ox1, oy1, ox2 - ox1, oy2 - oy1)
            found[window["title"]] = {"app": window["app"], "frame": (x1, y1, x2 - x1, y2 - y1),
                                      "opaque": opaque}
        return found

    def group(self):
        """The live processes of Weston's process group: Weston and the clients it started
        itself (its shell, its on-screen keyboard)."""
        found = []
        for entry in os.listdir("/proc"):
            try:
                with open(f"/proc/{entry}/stat", "rb") as f:
                    fields = f.read().rsplit(b")", 1)[1].split()
            except OSError:
                continue
            if fields[0] != b"Z" and int(fields[2]) == self.weston.pid:
                found.append(int(entry))
        return found

    def close(self):
        if self.weston is not None:
            self._stop()
        if self._log is not None:
            self._log.close()
            self._log = None

    def _stop(self):
        # Weston alone first: it ends its clients itself, where a signal to its whole group
        # would have it start a new keyboard client as the old one dies.
        if self.weston.poll() is None:
            self.weston.terminate()
            try:
                self.weston.wait(timeout=TOOL_TIMEOUT)
            except subprocess.TimeoutExpired:
                self.weston.kill()
                self.weston.wait()
        # Clients that have not yet seen the socket go.
        for sig in (signal.SIGTERM, signal.SIGKILL):
            for pid in self.group():
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            if wait_until(lambda: not self.group(), TOOL_TIMEOUT / 2):
                break
