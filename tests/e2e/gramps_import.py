#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The family exported by the real program and imported by Gramps, a real reader of GEDCOM.

Starts the program on Xvfb, presses Ctrl+Shift+E (xdotool) and types a file name into the
save dialog, as a user does. Then imports the file with Gramps' command line (Debian's
gramps) into a family tree in a temporary folder, exports that tree as Gramps XML and checks
what Gramps made of the file against the file itself: that the import reported no problem;
the number of people and families; every person's names, sex, birth and death with their
dates and places; every marriage, divorce and child link; every picture link, and that the
picture is there.

Usage: gramps_import.py --program PATH/familiengalerie
"""

import argparse
import gzip
import os
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import checks as test  # noqa: E402
from gallery_scene import GALLERY_CAPTION  # noqa: E402
from xsession import XSession, wait_until  # noqa: E402

TEST_TIMEOUT = 120
STEP_TIMEOUT = 10.0
DIALOG_CAPTION = "Familie als GEDCOM exportieren"
MONTHS = {m: i + 1 for i, m in enumerate(
    "JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC".split())}
GRAMPS = "{http://gramps-project.org/xml/1.7.1/}"


# ---- the file as the program wrote it --------------------------------------------------

def read_gedcom(path):
    """{xref: (tag, [(level, tag, value), ...])} of the file's records."""
    records = {}
    current = None
    with open(path, encoding="utf-8") as file:
        for line in file.read().splitlines():
            level, rest = line.split(" ", 1)
            level = int(level)
            if level == 0:
                parts = rest.split(" ", 1)
                current = [] if len(parts) == 2 else None
                if current is not None:
                    records[parts[0]] = (parts[1], current)
                continue
            if current is not None:
                tag, _, value = rest.partition(" ")
                current.append((level, tag, value))
    return records


def events(lines, tag):
    """The DATE and PLAC under the first level-1 line of that tag, or None."""
    found, event = False, {"date": "", "place": ""}
    for level, t, value in lines:
        if level == 1:
            if found:
                break
            found = t == tag
        elif found and level == 2 and t == "DATE":
            event["date"] = value
        elif found and level == 2 and t == "PLAC":
            event["place"] = value
    return event if found else None


def iso_date(gedcom_date):
    """"2 APR 1923" to "1923-04-02", "MAR 1981" to "1981-03", "1890" to "1890"."""
    parts = gedcom_date.split()
    if not parts:
        return ""
    year = parts[-1]
    month = f"-{MONTHS[parts[-2]]:02d}" if len(parts) >= 2 else ""
    day = f"-{int(parts[0]):02d}" if len(parts) == 3 else ""
    return year + month + day


def expected_people(records):
    """What Gramps must hold of each person, by Gramps' id for the file's xref."""
    people = {}
    for xref, (tag, lines) in records.items():
        if tag != "INDI":
            continue
        names = []
        for i, (level, t, value) in enumerate(lines):
            if level == 1 and t == "NAME":
                name = {"first": "", "surname": "", "nick": "", "title": "", "type": ""}
                for level2, t2, value2 in lines[i + 1:]:
                    if level2 == 1:
                        break
                    key = {"GIVN": "first", "SURN": "surname", "NICK": "nick", "NPFX": "title",
                           "TYPE": "type"}.get(t2)
                    if key:
                        name[key] = value2
                names.append(name)
        sex = next((v for level, t, v in lines if level == 1 and t == "SEX"), "U")
        people[gramps_id(xref)] = {
            "names": names, "sex": sex,
            "birth": events(lines, "BIRT"), "death": events(lines, "DEAT"),
            "files": [v for level, t, v in lines if level == 2 and t == "FILE"],
        }
    return people


def expected_families(records):
    families = {}
    for xref, (tag, lines) in records.items():
        if tag != "FAM":
            continue
        values = lambda key: [gramps_id(v) for level, t, v in lines if level == 1 and t == key]
        families[gramps_id(xref)] = {
            "father": values("HUSB"), "mother": values("WIFE"), "children": values("CHIL"),
            "married": any(t == "MARR" for level, t, v in lines if level == 1),
            "divorced": any(t == "DIV" for level, t, v in lines if level == 1),
        }
    return families


def gramps_id(xref):
    """Gramps keeps the number of a cross-reference: @I12@ becomes I0012."""
    return f"{xref[1]}{int(xref[2:-1]):04d}"


# ---- what Gramps made of it ------------------------------------------------------------

class GrampsTree:
    def __init__(self, database_xml):
        root = ElementTree.fromstring(database_xml)
        self.by_handle = {e.get("handle"): e for e in root.iter() if e.get("handle")}
        self.people = {p.get("id"): p for p in root.iter(GRAMPS + "person")}
        self.families = {f.get("id"): f for f in root.iter(GRAMPS + "family")}
        self.objects = list(root.iter(GRAMPS + "object"))

    def id_of(self, element, tag):
        ref = element.find(GRAMPS + tag)
        return self.by_handle[ref.get("hlink")].get("id") if ref is not None else None

    def names(self, person):
        found = []
        for name in person.findall(GRAMPS + "name"):
            text = lambda tag: (name.findtext(GRAMPS + tag) or "")
            found.append({"first": text("first"), "surname": text("surname"),
                          "nick": text("nick"), "title": text("title"),
                          "type": name.get("type")})
        return found

    def event(self, person, kind):
        for ref in person.findall(GRAMPS + "eventref"):
            event = self.by_handle[ref.get("hlink")]
            if event.findtext(GRAMPS + "type") != kind:
                continue
            date = event.find(GRAMPS + "dateval")
            place = event.find(GRAMPS + "place")
            return {"date": date.get("val") if date is not None else "",
                    "place": self.by_handle[place.get("hlink")].findtext(GRAMPS + "ptitle")
                    if place is not None else ""}
        return None

    def family_events(self, family):
        return [self.by_handle[ref.get("hlink")].findtext(GRAMPS + "type")
                for ref in family.findall(GRAMPS + "eventref")]

    def files(self, person):
        return [self.by_handle[ref.get("hlink")].find(GRAMPS + "file").get("src")
                for ref in person.findall(GRAMPS + "objref")]


# ---- the test --------------------------------------------------------------------------

def export_with_the_program(checks, program, target, home):
    """Starts the program, presses Ctrl+Shift+E and saves as `target`."""
    with XSession(program) as x:
        environment = dict(os.environ, HOME=home, LANG="C.UTF-8")
        x.start_program(environment=environment)
        gallery = checks.require("the gallery opens", x.wait_for_window(GALLERY_CAPTION,
                                                                          STEP_TIMEOUT), "none")
        x.focus(gallery)
        time.sleep(0.3)
        x.key("ctrl+shift+e")
        dialog = checks.require("Ctrl+Shift+E opens the save dialog",
                                x.wait_for_window(DIALOG_CAPTION, STEP_TIMEOUT),
                                f"windows: {[t for t, _ in x.mapped_windows()]}")
        x.focus(dialog)
        time.sleep(0.3)
        # The file name field has the keyboard; its proposal goes for the whole path.
        x.key("ctrl+a")
        x._xdotool("type", "--delay", "5", target)
        x.key("Return")
        written = wait_until(lambda: os.path.exists(target)
                             and x.find_window(DIALOG_CAPTION) is None, STEP_TIMEOUT)
        checks.require("the file is written and the dialog closes", written,
                       f"{target} missing, or the dialog still open")
        test.expect_gallery_close_ends_program(checks, x, STEP_TIMEOUT)


def import_with_gramps(checks, gedcom, work):
    """Gramps' command line: a new family tree with the file imported, then the tree as
    Gramps XML. Gramps keeps its trees below $HOME."""
    environment = dict(os.environ, HOME=work, LANG="C.UTF-8")
    environment.pop("DISPLAY", None)
    imported = subprocess.run(["gramps", "-C", "Familie", "-i", gedcom], env=environment,
                              capture_output=True, text=True, timeout=120,
                              stdin=subprocess.DEVNULL)
    report = (imported.stdout + "\n" + imported.stderr).replace("\r", "\n")
    checks.expect("Gramps imports the file", imported.returncode == 0,
                  f"status {imported.returncode}: {imported.stderr[-500:]}")
    lines = [line.strip() for line in report.splitlines()]
    reports = [line for line in lines if "GEDCOM import report" in line]
    print("Gramps' import report: " + " | ".join(reports))
    checks.expect("Gramps' import report finds no problem",
                  reports and all(r.endswith("No errors detected") for r in reports),
                  f"{reports or 'no report'}: {report[-800:]}")
    exported = os.path.join(work, "Familie.gramps")
    result = subprocess.run(["gramps", "-O", "Familie", "-e", exported], env=environment,
                            capture_output=True, text=True, timeout=120,
                            stdin=subprocess.DEVNULL)
    checks.require("Gramps writes its tree as Gramps XML",
                   result.returncode == 0 and os.path.exists(exported), result.stderr[-500:])
    with gzip.open(exported) as file:
        return GrampsTree(file.read())


def compare(checks, gedcom, tree):
    records = read_gedcom(gedcom)
    people, families = expected_people(records), expected_families(records)
    checks.expect("Gramps holds 64 people and 33 families, as the file",
                  (len(tree.people), len(tree.families)) == (len(people), len(families))
                  == (64, 33),
                  f"{len(tree.people)} people, {len(tree.families)} families; the file "
                  f"{len(people)} and {len(families)}")

    problems = []
    folder = os.path.dirname(gedcom)
    for pid, expected in sorted(people.items()):
        person = tree.people.get(pid)
        if person is None:
            problems.append(f"{pid} missing")
            continue
        names = tree.names(person)
        want = [(n["first"], n["surname"], n["nick"], n["title"]) for n in expected["names"]]
        got = [(n["first"], n["surname"], n["nick"], n["title"]) for n in names]
        if not want and got == [("", "", "", "")]:
            got = []  # Gramps gives a person without a name an empty one
        if got != want:
            problems.append(f"{pid} names {got}, not {want}")
        if person.findtext(GRAMPS + "gender") != expected["sex"]:
            problems.append(f"{pid} gender {person.findtext(GRAMPS + 'gender')}")
        for kind, key in (("Birth", "birth"), ("Death", "death")):
            event = tree.event(person, kind)
            want_event = expected[key]
            if want_event is None:
                if event is not None:
                    problems.append(f"{pid} has a {kind} the file does not give")
                continue
            want_event = {"date": iso_date(want_event["date"]), "place": want_event["place"]}
            if event != want_event:
                problems.append(f"{pid} {kind} {event}, not {want_event}")
        # Gramps takes a picture's path as it stands beside the file.
        files = tree.files(person)
        want_files = [os.path.join(folder, file) for file in expected["files"]]
        if files != want_files:
            problems.append(f"{pid} pictures {files}, not {want_files}")
        for file in files:
            if not os.path.isfile(file):
                problems.append(f"{pid}'s picture {file} is not there")
    checks.record("every person's names, sex, birth, death and picture as the file has them",
                  problems)

    problems = []
    for fid, expected in sorted(families.items()):
        family = tree.families.get(fid)
        if family is None:
            problems.append(f"{fid} missing")
            continue
        father, mother = tree.id_of(family, "father"), tree.id_of(family, "mother")
        children = [tree.by_handle[c.get("hlink")].get("id")
                    for c in family.findall(GRAMPS + "childref")]
        if [father] != (expected["father"] or [None]) or [mother] != (expected["mother"] or [None]):
            problems.append(f"{fid} parents {father}, {mother}")
        if children != expected["children"]:
            problems.append(f"{fid} children {children}, not {expected['children']}")
        kinds = tree.family_events(family)
        if ("Marriage" in kinds) != expected["married"] or ("Divorce" in kinds) != expected["divorced"]:
            problems.append(f"{fid} events {kinds}")
    checks.record("every marriage, divorce and child link as the file has them", problems)
    checks.expect("Gramps holds a picture for each person's link",
                  len(tree.objects) == sum(len(p["files"]) for p in people.values()),
                  f"{len(tree.objects)} pictures")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the built familiengalerie")
    args = parser.parse_args()

    def body(checks):
        with tempfile.TemporaryDirectory(prefix="familiengalerie-gramps-") as work:
            home = os.path.join(work, "home")
            os.mkdir(home)
            target = os.path.join(work, "Familie.ged")
            export_with_the_program(checks, args.program, target, home)
            tree = import_with_gramps(checks, target, os.path.join(work, "gramps"))
            compare(checks, target, tree)
    return test.run(body, TEST_TIMEOUT)


if __name__ == "__main__":
    sys.exit(main())
