#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What `cmake --install` puts on a machine: installs a build into a scratch root (DESTDIR,
prefix /usr, as the Debian package has it) and checks the desktop entry, the AppStream
metainfo and the icons there (see installed_layout.py). Prints one line per check; exits
non-zero if one fails.

Usage: installed_files.py --build BUILD_FOLDER --source SOURCE_FOLDER
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import installed_layout  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="a configured and built build folder")
    parser.add_argument("--source", required=True, help="the source folder")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="fg-install-") as root:
        install = subprocess.run(["cmake", "--install", args.build, "--prefix", "/usr"],
                                 env=dict(os.environ, DESTDIR=root), stdin=subprocess.DEVNULL,
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if install.returncode != 0:
            print("FAIL cmake --install:\n" + install.stdout)
            return 1
        ico = os.path.join(args.source, "pictures", "content", "icons", "form1.ico")
        _, results = installed_layout.all_problems(root, ico)
        return 0 if installed_layout.report(results) else 1


if __name__ == "__main__":
    sys.exit(main())
