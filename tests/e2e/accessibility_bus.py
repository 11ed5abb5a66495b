# SPDX-License-Identifier: GPL-3.0-or-later
"""at-spi2-core's accessibility bus in a desktop session, as a desktop with a screen reader has it.

The bus launcher (at-spi-bus-launcher, started as the desktop's autostart entry starts it)
owns org.a11y.Bus on the session bus and runs the accessibility bus; the registry
(at-spi2-registryd) on that bus keeps the list of applications and the events that assistive
technology listens to. The screen reader is switched on the way a desktop's settings switch
it on: the org.a11y.Status property ScreenReaderEnabled is set to true over the session bus
before the program starts. Qt 6.4 reads that property (or IsEnabled) once, when it starts,
and joins the accessibility bus only if one of them is true; QT_LINUX_ACCESSIBILITY_ALWAYS_ON
would force it, but no desktop sets that.

Everything started here runs in process groups of its own and is stopped in close().
"""

import os
import subprocess

from gi.repository import Gio, GLib

from xsession import SessionError, Started, die_with_driver, stop_group, wait_until

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"
START_TIMEOUT = 10.0  # seconds for the launcher and the registry to own their names
CALL_TIMEOUT_MS = 5000


def _connect(address):
    flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
             | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


def _call(connection, destination, path, interface, method, arguments=None):
    reply = connection.call_sync(destination, path, interface, method, arguments, None,
                                 Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None)
    return reply.unpack() if reply is not None else ()


def _has_owner(connection, name):
    return _call(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                 "org.freedesktop.DBus", "NameHasOwner", GLib.Variant("(s)", (name,)))[0]


class AccessibilityBus(Started):
    """The launcher and the registry for a DesktopSession. environment is what the desktop
    gives the programs it starts (with DISPLAY on X11, WAYLAND_DISPLAY on Wayland)."""

    def __init__(self, environment):
        self.environment = dict(environment)
        self.launcher = self.registry = None
        self.session = self.bus = None
        self.address = None

    def _spawn(self, command):
        return subprocess.Popen(command, env=self.environment, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                start_new_session=True, preexec_fn=die_with_driver)

    def _start(self):
        self.session = _connect(self.environment["DBUS_SESSION_BUS_ADDRESS"])
        self.launcher = self._spawn([LAUNCHER, "--launch-immediately"])
        if not wait_until(lambda: _has_owner(self.session, "org.a11y.Bus"), START_TIMEOUT):
            raise SessionError("the accessibility bus launcher did not take org.a11y.Bus")
        self.set_status("ScreenReaderEnabled", True)
        self.address = _call(self.session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                             "GetAddress")[0]
        self.bus = _connect(self.address)
        self.registry = self._spawn([REGISTRY])
        if not wait_until(lambda: _has_owner(self.bus, "org.a11y.atspi.Registry"),
                          START_TIMEOUT):
            raise SessionError("the accessibility registry did not start")

    def status(self):
        """org.a11y.Status's properties, as a program reads them when it starts."""
        return _call(self.session, "org.a11y.Bus", "/org/a11y/bus",
                     "org.freedesktop.DBus.Properties", "GetAll",
                     GLib.Variant("(s)", ("org.a11y.Status",)))[0]

    def set_status(self, name, value):
        _call(self.session, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties",
              "Set", GLib.Variant("(ssv)", ("org.a11y.Status", name, GLib.Variant("b", value))))

    def processes(self):
        return [p for p in (self.registry, self.launcher) if p is not None]

    def close(self):
        for connection in (self.bus, self.session):
            if connection is not None:
                try:
                    connection.close_sync(None)
                except GLib.Error:
                    pass
        self.bus = self.session = None
        # The launcher's group holds the accessibility bus's dbus-daemon too.
        stop_group(self.registry)
        stop_group(self.launcher)


def leftover_processes(marker):
    """The processes, other than this one, whose environment or command line holds marker (a
    desktop session's private folder): what a test started and did not end."""
    found = []
    me = os.getpid()
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == me:
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                environment = f.read()
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                command = f.read()
            with open(f"/proc/{entry}/stat", "rb") as f:
                zombie = f.read().rsplit(b")", 1)[1].split()[0] == b"Z"
        except OSError:
            continue  # gone meanwhile, or not ours to read
        if not zombie and (marker.encode() in environment or marker.encode() in command):
            words = command.replace(b"\0", b" ").decode(errors="replace").strip()
            found.append(f"{entry} {words}")
    return found


def lasting_processes(marker, timeout=5.0):
    """The processes holding marker that are still there after timeout seconds: processes
    signalled a moment ago may take that long to end."""
    if wait_until(lambda: not leftover_processes(marker), timeout):
        return []
    return leftover_processes(marker)
