# SPDX-License-Identifier: GPL-3.0-or-later
"""The lines a family-tree portrait shows: each portrait's hover sequence by the kinds of its
lines, and what a line of each kind looks like. The texts themselves are family data; the
kinds, prefixes and blank counts are fixed.
"""

import re

# Each portrait with lines, per window: the kinds of its lines in order.
HOVER_SEQUENCES = {
    "Form2": {
        "Picture1": "name; geb; verh. + 4 blanks; cont. 12; 1 Kind",
        "Picture2": "name; birth",
        "Picture3": "name; birth; verh. + 4 blanks; cont. 12; cont. 12; 1 Kind",
        "Picture4": "name; birth; death",
        "Picture5": "name; birth; death",
        "Picture6": "name; bare birth; death",
        "Picture11": "name; birth; death; 2 Kinder und",
        "Picture12": "name; verh.; cont. 9; birth; death; 2 Kinder und",
        "Picture25": "name; birth; death",
    },
    "Form3": {
        "Picture6": "name; bare birth; death",
        "Picture11": "name; birth; death; 2 Kinder und",
        "Picture12": "name; ver.; cont. 7; birth; death; 2 Kinder und",
        "Picture17": "name; birth; verh:; 1 Kind",
        "Picture22": "name; empty; empty",
        "Picture23": "name; empty; empty",
        "Picture24": "name; empty; empty",
        "Picture25": "name; birth; death",
        "Picture34": "name; empty; empty",
        "Picture36": "name; empty; empty",
    },
    "Form4": {
        "Picture2": "name; birth",
        "Picture3": "name; birth; verh. + 4 blanks; cont. 12; 1 Kind",
        "Picture8": "name; birth; death; 1 Kind",
        "Picture9": "name; birth, date only; death; 1 Kind",
        "Picture10": "name; birth, date only; death; 1 Kind",
    },
    "Form5": {
        "Picture1": "name; bare birth; death, no date; 2 Kinder und; cont. 15",
        "Picture2": "name; birth; verh. + 4 blanks; cont. 12; cont. 12; 3 Kinder und; cont. 15",
        "Picture3": "name; birth",
        "Picture4": "name; birth; death, month and year; 2 Kinder und; cont. 15",
        "Picture5": "name; birth",
        "Picture6": "name; birth",
        "Picture7": "name; birth",
        "Picture8": "name; birth, date only",
        "Picture9": "name; birth",
        "Picture10": "name; birth",
    },
    "Form6": {
        "Picture1": "name; empty; empty",
        "Picture2": "name; empty; empty",
        "Picture3": "name; empty; empty",
        "Picture4": "name; empty; empty",
        "Picture5": "name; birth; death; verh: divorced; 2 Kinder u.",
        "Picture6": "name; empty; empty",
        "Picture7": "name; empty; empty",
        "Picture8": "name; geb, date only; empty",
        "Picture9": "name; geb, date only; empty",
        "Picture13": "name; geb, date only; empty",
        "Picture14": "name; geb, date only; empty",
        "Picture15": "name; empty; death",
        "Picture16": "name; empty; empty",
        "Picture18": "name; empty; empty",
        "Picture19": "name; empty; empty",
        "Picture20": "name; empty; empty",
        "Picture21": "name; empty; empty",
    },
}

MAX_LINE_LENGTH = 37

_DATE = r"\d{1,2}\.\d{1,2}\.\d{4}"
_NAME = r"[^\s*+].*\S"  # no leading marker or blank, no trailing blank
_PLACE = r"\S.*"

KIND_PATTERNS = {
    "birth": rf"\* {_DATE} in {_PLACE}",
    "birth, date only": rf"\* {_DATE}",
    "geb": rf"geb: {_DATE} in {_PLACE}",
    "geb, date only": rf"geb: {_DATE}",
    "bare birth": r"\* ",
    "death": rf"\+ {_DATE} in {_PLACE}",
    "death, month and year": rf"\+ \d{{1,2}}\.\d{{4}} in {_PLACE}",
    "death, no date": rf"\+ in {_PLACE}",
    "verh.": rf"verh\. {_NAME}",
    "verh. + 4 blanks": rf"verh\.    {_NAME}",
    "ver.": rf"ver\. {_NAME}",
    "verh:": rf"verh: {_NAME}(?<!, gesch\.)",
    "verh: divorced": rf"verh: {_NAME}, gesch\.",
    "1 Kind": rf"1 Kind: {_NAME}",
    "empty": r"",
}


def _pattern(kind):
    if kind == "name":
        return _NAME
    if kind.startswith("cont. "):
        return rf" {{{int(kind.split()[1])}}}{_NAME}"
    children = re.fullmatch(r"(\d) Kinder (und|u\.)", kind)
    if children:
        return rf"{children[1]} Kinder: {_NAME} {re.escape(children[2])} {_NAME}"
    return KIND_PATTERNS[kind]


def kinds(form, portrait):
    sequence = HOVER_SEQUENCES[form].get(portrait)
    return sequence.split("; ") if sequence else []


def line_problems(form, portrait, lines):
    """Where lines are not the portrait's hover sequence by kind and length; empty if they
    are."""
    expected = kinds(form, portrait)
    if len(lines) != len(expected):
        return [f"{len(lines)} lines, not {len(expected)}: {lines}"]
    problems = []
    for number, (kind, line) in enumerate(zip(expected, lines), 1):
        if not re.fullmatch(_pattern(kind), line):
            problems.append(f"line {number} {line!r} is no {kind} line")
        if len(line) > MAX_LINE_LENGTH:
            problems.append(f"line {number} {line!r} is longer than {MAX_LINE_LENGTH}")
    return problems
