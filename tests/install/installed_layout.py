# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks an installed Familiengalerie below a root folder (a DESTDIR or an unpacked package):
that the desktop entry and the AppStream metainfo pass their validators, that what they name
is installed where a desktop looks for it, and that the icon is the program's icon.

Every check returns a list of problems, empty when all is well.
"""

import configparser
import os
import re
import subprocess
import xml.etree.ElementTree as ElementTree

from PIL import Image

PREFIX = "usr"
# Where a desktop looks for a program's menu entry, metainfo, themed icons and commands.
APPLICATIONS = f"{PREFIX}/share/applications"
METAINFO = f"{PREFIX}/share/metainfo"
HICOLOR = f"{PREFIX}/share/icons/hicolor"
BIN = f"{PREFIX}/bin"
DOC = f"{PREFIX}/share/doc/familiengalerie"

# What the program is: version 1.1 in German, its icon drawn once as SVG on the grid of its
# 32 x 32 window icon and offered in the theme's usual sizes and as a scalable icon.
VERSION = "1.1"
LANGUAGE = "de"
ICON_SIZES = (16, 32, 48, 64, 128, 256)
MENU_CATEGORIES = {"Graphics", "Education"}

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


class Installed:
    """The desktop entry and the metainfo found below root."""

    def __init__(self, root):
        self.root = root
        self.problems = []
        self.desktop_path = self._only_file(APPLICATIONS, ".desktop")
        self.metainfo_path = self._only_file(METAINFO, ".metainfo.xml")
        self.entry = self._read_entry() if self.desktop_path else {}
        self.component = (ElementTree.parse(self.metainfo_path).getroot()
                          if self.metainfo_path else None)

    def path(self, relative):
        return os.path.join(self.root, relative)

    def _only_file(self, folder, suffix):
        names = sorted(n for n in os.listdir(self.path(folder)) if n.endswith(suffix)) \
            if os.path.isdir(self.path(folder)) else []
        if len(names) != 1:
            self.problems.append(f"{folder} holds {len(names)} *{suffix} files {names}, not one")
            return None
        return os.path.join(self.path(folder), names[0])

    def _read_entry(self):
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str  # keys are case-sensitive, Name[de] included
        parser.read(self.desktop_path, encoding="utf-8")
        return dict(parser["Desktop Entry"]) if parser.has_section("Desktop Entry") else {}

    @property
    def desktop_id(self):
        return os.path.basename(self.desktop_path) if self.desktop_path else None


def validators(installed):
    """desktop-file-validate and appstreamcli on the installed files."""
    problems = []
    commands = []
    if installed.desktop_path:
        commands.append(["desktop-file-validate", installed.desktop_path])
    if installed.metainfo_path:
        commands.append(["appstreamcli", "validate", "--no-net", "--explain",
                         installed.metainfo_path])
    for command in commands:
        run = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True, timeout=60)
        if run.returncode != 0:
            problems.append(f"{' '.join(command[:-1])} fails ({run.returncode}): "
                            + run.stdout.strip())
    return problems


def desktop_entry(installed):
    """The menu entry: a program in the menu, German texts with English ones for the rest."""
    entry = installed.entry
    problems = []
    for key, value in (("Type", "Application"), ("Terminal", "false")):
        if entry.get(key) != value:
            problems.append(f"{key}={entry.get(key)}, not {value}")
    for key in ("Name", "Comment"):
        if not entry.get(key):
            problems.append(f"no {key}")
    if not entry.get("Comment[de]") or entry.get("Comment[de]") == entry.get("Comment"):
        problems.append("no German Comment[de] besides the English Comment")
    categories = set(filter(None, entry.get("Categories", "").split(";")))
    if not categories & MENU_CATEGORIES:
        problems.append(f"Categories {sorted(categories)} name none of {sorted(MENU_CATEGORIES)}")
    return problems


def program_of(installed):
    """The installed file that the desktop entry's Exec starts (a bare name is looked up in
    the package's command folder, which is on every PATH), or None."""
    words = installed.entry.get("Exec", "").split()
    if not words:
        return None
    command = words[0]
    relative = command.lstrip("/") if os.path.isabs(command) else os.path.join(BIN, command)
    return installed.path(relative)


def what_the_entries_name(installed):
    """Everything the desktop entry and the metainfo point at is installed there."""
    problems = []
    entry, component = installed.entry, installed.component
    program = program_of(installed)
    if program is None or not (os.path.isfile(program) and os.access(program, os.X_OK)):
        problems.append(f"Exec={entry.get('Exec')} names no installed program ({program})")

    app_id = installed.desktop_id.removesuffix(".desktop") if installed.desktop_id else None
    icon = entry.get("Icon", "")
    if icon != app_id:
        problems.append(f"Icon={icon} is not the application id {app_id}")
    for size in ICON_SIZES:
        png = installed.path(f"{HICOLOR}/{size}x{size}/apps/{icon}.png")
        if not os.path.isfile(png):
            problems.append(f"no {size} x {size} icon {png}")
            continue
        with Image.open(png) as image:
            if image.format != "PNG" or image.size != (size, size):
                problems.append(f"{png} is a {image.format} of {image.size}")

    if component is None:
        return problems
    if component.get("type") != "desktop-application":
        problems.append(f"metainfo component type {component.get('type')}")
    metainfo_id = component.findtext("id")
    if metainfo_id != app_id:
        problems.append(f"metainfo id {metainfo_id} is not the desktop entry's {app_id}")
    if os.path.basename(installed.metainfo_path) != f"{metainfo_id}.metainfo.xml":
        problems.append(f"metainfo file {installed.metainfo_path} is not named by its id")
    launchables = [(item.get("type"), item.text) for item in component.findall("launchable")]
    if launchables != [("desktop-id", installed.desktop_id)]:
        problems.append(f"metainfo launchables {launchables}, not the desktop entry "
                        f"{installed.desktop_id}")
    binaries = [b.text for b in component.findall("provides/binary")]
    if program is None or binaries != [os.path.basename(program)] or \
            not os.path.isfile(installed.path(os.path.join(BIN, binaries[0]))):
        problems.append(f"metainfo binaries {binaries} are not the installed {BIN}/"
                        f"{os.path.basename(program or '?')}")
    return problems


def metainfo_facts(installed):
    """Version, language, rating and screenshots of the metainfo."""
    component = installed.component
    if component is None:
        return []
    problems = []
    releases = component.findall("releases/release")
    if not releases or releases[0].get("version") != VERSION or \
            not re.fullmatch(r"\d{4}-\d{2}-\d{2}", releases[0].get("date") or ""):
        problems.append(f"the newest release is not {VERSION} with a date: "
                        f"{[r.attrib for r in releases[:1]]}")
    languages = [lang.text for lang in component.findall("languages/lang")]
    if languages != [LANGUAGE]:
        problems.append(f"languages {languages}, not [{LANGUAGE}]")
    if component.find("content_rating") is None:
        problems.append("no content rating")
    for key in ("summary", "description/p"):
        texts = component.findall(key)
        if not any(t.get(XML_LANG) == LANGUAGE for t in texts) or \
                not any(t.get(XML_LANG) is None for t in texts):
            problems.append(f"{key} wants an untranslated text and a German one")

    # The screenshots are the README's, shipped with it.
    with open(installed.path(f"{DOC}/README.md"), encoding="utf-8") as readme:
        readme_shots = re.findall(r"\]\((docs/screenshots/[^)]+\.png)\)", readme.read())
    urls = [image.text for image in component.findall("screenshots/screenshot/image")]
    if [os.path.basename(u) for u in urls] != [os.path.basename(s) for s in readme_shots]:
        problems.append(f"screenshots {urls} are not the README's {readme_shots}")
    for url in urls:
        if not re.match(r"https?://[^/]+/", url):
            problems.append(f"screenshot {url} is no web address")
    for shot in readme_shots:
        if not os.path.isfile(installed.path(f"{DOC}/{shot}")):
            problems.append(f"the README's {shot} is not installed beside it")
    return problems


def icon_pixels(installed, ico_path):
    """The scalable icon is an SVG drawing, and each PNG is that drawing drawn at its size,
    not another size's pixels scaled: each is the largest one's pixels averaged down to it,
    within the smoothing of edges, so that no size shows uneven pixels. The 32 x 32 PNG is
    the program's window icon, whose design the drawing keeps, pixel for pixel but for the
    round edges of the head and shoulders."""
    icon_name = installed.entry.get("Icon", "")
    problems = []
    svg = installed.path(f"{HICOLOR}/scalable/apps/{icon_name}.svg")
    if not os.path.isfile(svg):
        problems.append(f"no scalable icon {svg}")
    else:
        root = ElementTree.parse(svg).getroot()
        if root.tag != "{http://www.w3.org/2000/svg}svg":
            problems.append(f"{svg} is no SVG drawing: {root.tag}")

    def png(size):
        path = installed.path(f"{HICOLOR}/{size}x{size}/apps/{icon_name}.png")
        if not os.path.isfile(path):
            return None  # reported by what_the_entries_name
        with Image.open(path) as image:
            return image.convert("RGBA") if image.size == (size, size) else None

    def far_pixels(a, b, step):
        return sum(1 for y in range(a.size[1]) for x in range(a.size[0])
                   if max(abs(p - q) for p, q in zip(a.getpixel((x, y)), b.getpixel((x, y))))
                   > step)

    largest = png(max(ICON_SIZES))
    for size in ICON_SIZES:
        drawn = png(size)
        if drawn is None or largest is None:
            continue
        # Averaged with their coverage (premultiplied), as a drawing's edges are smoothed.
        averaged = largest.convert("RGBa").resize((size, size), Image.BOX)
        # Channels within 80 of 255: a smoothing renderer blends shapes that meet inside a
        # pixel one after the other, up to 64 off their true average where the frame's
        # highlight meets the red ground; a pixel-doubled or nearest-neighbour size is off by
        # 128 and more along every edge of the frame.
        if far_pixels(drawn.convert("RGBa"), averaged, 80):
            problems.append(f"the {size} x {size} icon is not the drawing at that size")

    with Image.open(ico_path) as ico:
        icon = ico.convert("RGBA")
    drawn = png(32)
    if drawn is not None:
        frame = [(x, y) for x in range(32) for y in range(32)
                 if not (8 <= x < 23 and 7 <= y < 26)]
        off = [p for p in frame if drawn.getpixel(p) != icon.getpixel(p)]
        if off:
            problems.append(f"the 32 x 32 icon is not the window icon at {off[:5]}")
    return problems


def all_problems(root, ico_path):
    """Every check above, by name."""
    installed = Installed(root)
    results = [("the installed files", installed.problems)]
    if installed.desktop_path and installed.metainfo_path:
        results += [
            ("validators", validators(installed)),
            ("desktop entry", desktop_entry(installed)),
            ("what the desktop entry and the metainfo name", what_the_entries_name(installed)),
            ("metainfo", metainfo_facts(installed)),
            ("icon pixels", icon_pixels(installed, ico_path)),
        ]
    return installed, results


def report(results):
    """Prints one line per check and its problems; True when there were none."""
    ok = True
    for name, problems in results:
        print(("ok   " if not problems else "FAIL ") + name, flush=True)
        for problem in problems:
            print("     " + problem)
        ok = ok and not problems
    return ok
