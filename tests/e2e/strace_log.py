# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the logs of `strace -ff -yy -s 0 -o PREFIX`: one file per thread, one call per line,
every file descriptor followed by what it stands for in angle brackets (a path, a pipe, a
socket with its addresses)."""

import codecs
import glob
import os
import re
from dataclasses import dataclass

_CALL = re.compile(r"^(?P<name>\w+)\((?P<args>.*)\)\s+= (?P<result>.*)$")
_STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')
# A descriptor and what strace resolved it to: 3</usr/lib/x.so>, AT_FDCWD</home/me>,
# 1</tmp/#123>(deleted).
_DESCRIPTOR = re.compile(r"(\d+|AT_FDCWD)<(.*?)>(?:\(deleted\))?(?=,|\)|$| )")

_DEVICE = re.compile(r"<(char|block) \d+:\d+>$")


def _unescape(text):
    return codecs.escape_decode(text.encode("latin-1"))[0].decode("utf-8", "replace")


@dataclass
class Call:
    tid: int
    name: str
    args: str
    result: str

    @property
    def failed(self):
        return self.result.startswith("-1 ")

    @property
    def error(self):
        """The errno name of a failed call (ENOENT), else ''."""
        return self.result.split()[1] if self.failed else ""

    def strings(self):
        return [_unescape(s) for s in _STRING.findall(self.args)]

    def descriptors(self):
        """(descriptor, target) for every descriptor among the arguments, in order; a
        device's numbers (/dev/null<char 1:3>) and a removed file's mark are left off its
        path."""
        return [(fd, _DEVICE.sub("", target)) for fd, target in _DESCRIPTOR.findall(self.args)]

    def paths(self):
        """The file paths the call names, made absolute against its folder descriptor (or
        the working folder) as strace resolved it. An empty path (AT_EMPTY_PATH) names the
        descriptor itself, which was judged when it was opened, and is left out."""
        base = next((target for _, target in self.descriptors()), "/")
        return [os.path.normpath(os.path.join(base, path)) for path in self.strings() if path]

    def __str__(self):
        return f"[{self.tid}] {self.name}({self.args}) = {self.result}"


def read_calls(prefix):
    """Every traced call in the logs PREFIX.<tid>, thread by thread; lines that are no call
    (signals, exits) are skipped."""
    calls = []
    for log in sorted(glob.glob(prefix + ".*")):
        tid = int(log.rsplit(".", 1)[1])
        with open(log, encoding="utf-8", errors="replace") as lines:
            for line in lines:
                match = _CALL.match(line.rstrip("\n"))
                if match:
                    calls.append(Call(tid, match["name"], match["args"], match["result"]))
    return calls
