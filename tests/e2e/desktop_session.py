# SPDX-License-Identifier: GPL-3.0-or-later
"""The environment a user's X11 desktop session gives a program it starts, in scratch folders.

A fresh user's home (with the usual empty ~/.config, ~/.cache and ~/.local/share), a private
runtime folder as the login manager makes it (mode 0700), and a D-Bus session bus listening
in it, as every desktop session runs one. Nothing of the caller's environment is passed on,
so that what the program does is its own and its libraries' doing.
"""

import getpass
import os
import select
import shutil
import subprocess
import tempfile

from xsession import Started, die_with_driver


class DesktopSession(Started):
    def __init__(self):
        self.root = None
        self.bus = None
        self.home = self.runtime = self.bus_address = None

    def _start(self):
        self.root = tempfile.mkdtemp(prefix="fg-desktop-")
        self.home = os.path.join(self.root, "home")
        for folder in (".config", ".cache", ".local/share"):
            os.makedirs(os.path.join(self.home, folder))
        self.runtime = os.path.join(self.root, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile",
             f"--address=unix:path={self.runtime}/bus", "--print-address=1"],
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            start_new_session=True, preexec_fn=die_with_driver)
        if not select.select([self.bus.stdout], [], [], 10)[0]:
            raise RuntimeError("the D-Bus session bus did not report its address")
        self.bus_address = self.bus.stdout.readline().decode().strip()
        if not self.bus_address:
            raise RuntimeError("the D-Bus session bus ended before it reported its address")

    def environment(self):
        """The variables a desktop session sets for the programs it starts (the X server's
        DISPLAY is added by whoever starts the program)."""
        user = getpass.getuser()
        return {
            "HOME": self.home, "USER": user, "LOGNAME": user, "SHELL": "/bin/sh",
            "PATH": "/usr/local/bin:/usr/bin:/bin", "LANG": "C.UTF-8",
            "XDG_RUNTIME_DIR": self.runtime, "XDG_SESSION_TYPE": "x11",
            "DBUS_SESSION_BUS_ADDRESS": self.bus_address,
        }

    def close(self):
        if self.bus is not None:
            self.bus.terminate()
            try:
                self.bus.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.bus.kill()
                self.bus.wait()
            self.bus.stdout.close()
            self.bus = None
        if self.root is not None:
            shutil.rmtree(self.root, ignore_errors=True)
            self.root = None
