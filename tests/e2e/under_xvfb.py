#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a command on a private Xvfb server with the xcb platform, and exits with its status.

Usage: under_xvfb.py COMMAND [ARG...]
"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import XSession  # noqa: E402


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    with XSession(program=None) as session:
        env = dict(os.environ, DISPLAY=session.display_name, QT_QPA_PLATFORM="xcb")
        return subprocess.run(sys.argv[1:], env=env, stdin=subprocess.DEVNULL).returncode


if __name__ == "__main__":
    sys.exit(main())
