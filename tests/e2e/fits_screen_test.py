#!/usr/bin/env python3
"""Every figure and label lies inside its window and the screen, and no label, button, check box
or tab has less room than its text needs, read through the accessibility bus, on a 1280 x 1024
desktop in three hard cases: twice the scale (QT_SCALE_FACTOR=2), a large font
(QT_FONT_DPI=160), and a pseudo-translation whose every text is 40 % longer than the English,
made here from the Spanish translation's sources and installed in its place.

The windows read: the frame with a file of three payments (the summary and the register), the
payment dialog, the employee setup (each of its pages), the year-end summary, and a household
with its Year-End Summary, opened through File > Open Household... A window may be as large as
the screen allows; what it cannot show it must scroll, so a control that is showing must lie
within it. The room a text needs is measured by the toolkit in the program's own surroundings
(the text_room helper): a control narrower than its text, or a label too short for its text
wrapped to its width, cuts it. Under the pseudo-translation, a title, label, button, check box
or tab that still shows English words beside the fixture's own data holds a text written into
the program without a mark for translation. Screenshots of each are kept in the screens folder.

Usage: fits_screen_test.py --build <build folder> --cmake <cmake> --make-file <make_employee_file>
                           --lrelease <lrelease> --text-room <text_room>
                           --make-households <make_household_files> --screens <folder>
                           --case scale|font|long
"""

import argparse
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import a11y  # noqa: E402
from desktop import APP_TITLE, Desktop, check, report  # noqa: E402

ROLES = ("label", "text", "entry", "push button", "check box", "combo box", "page tab")
# The controls whose own text must show whole.
TEXT_ROLES = ("label", "push button", "check box", "page tab")
# A pixel of rounding each way, at a fractional scale too.
SLACK = 2


def contains(outer, inner, slack=1):
    ox, oy, ow, oh = outer
    x, y, w, h = inner
    return x >= ox - slack and y >= oy - slack and x + w <= ox + ow + slack and y + h <= oy + oh + slack


def scrolled(node, window):
    """Whether `node` lies in a part of `window` that scrolls: a container inside the window
    shows only part of it (the year-end summary scrolls as a whole), so it may be out of view."""
    box = a11y.extents(node)
    parent = node.parent
    while parent is not None and parent != window:
        if not contains(a11y.extents(parent), box):
            return True
        parent = parent.parent
    return False


def longer(text):
    """`text` made 40 % longer, its %1 arguments, mnemonic, line breaks and markup kept: each
    run of plain words gets a tail of tildes and the whole is marked so that an untranslated
    text stands out on the screenshots."""
    if not text.strip():
        return text
    pieces = re.split(r"(<[^>]*>|%\d|&[a-zA-Z]+;)", text)
    plain = sum(len(p) for p in pieces if not re.fullmatch(r"<[^>]*>|%\d|&[a-zA-Z]+;", p or "x"))
    extra = max(2, (plain * 4 + 9) // 10)
    return "\u27e6" + text + "~" * (extra - 2) + "\u27e7"


def make_pseudo_translation(ts_file, lrelease, qm_file):
    tree = ET.parse(ts_file)
    for message in tree.getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        translation.text = longer(source)
        translation.attrib.pop("type", None)
    pseudo = qm_file + ".ts"
    tree.write(pseudo, encoding="utf-8", xml_declaration=True)
    result = subprocess.run([lrelease, "-silent", pseudo, "-qm", qm_file], capture_output=True, text=True)
    check(result.returncode == 0, f"lrelease failed: {result.stdout}{result.stderr}")
    os.remove(pseudo)


# What a window shows of the fixture's own data (the names and addresses typed in, the files and
# folders) and the program's name: never translated.
USER_DATA = re.compile(r"Dana(?: Whitfield)?|Jordan Casey|Ann Smith|12 Elm Street, Albany, NY|Kestova Payroll"
                       r"|\S*/\S*|\S+\.(?:empy|kphousehold)")


def unmarked(window):
    """The texts of `window` a person reads (its title, labels, buttons, check boxes and tabs)
    that hold words the pseudo-translation left as they are: written into the program without a
    mark for translation. What each translated text brought (between its brackets) is taken
    out first, then the fixture's own data; figures and dates in digits have no words left."""
    texts = [("title", window.name)] + [(a11y.role(node), node.name) for node in a11y.find_all(window)
                                         if a11y.role(node) in TEXT_ROLES and a11y.showing(node)]
    problems = []
    for role, text in texts:
        rest, before = text or "", None
        while rest != before:
            before, rest = rest, re.sub("\u27e6[^\u27e6\u27e7]*\u27e7", " ", rest)
        rest = USER_DATA.sub(" ", rest)
        if re.search(r"[A-Za-z]{2,}", rest):
            problems.append(f"{role} {text!r} in {window.name!r} holds words not translated: {rest.split()!r}")
    return problems


def outside(window, screen):
    """What of `window` that is showing lies outside it or outside the screen."""
    wx, wy, ww, wh = a11y.extents(window)
    problems = []
    if not contains((0, 0, screen[0], screen[1]), (wx, wy, ww, wh)):
        problems.append(f"the window {window.name!r} lies at {wx},{wy} {ww}x{wh}, not within the screen")
    seen = 0
    for node in a11y.find_all(window):
        if a11y.role(node) not in ROLES:
            continue
        x, y, w, h = a11y.extents(node)
        if w <= 0 or h <= 0 or scrolled(node, window):
            continue
        seen += 1
        # One pixel of rounding at a fractional scale.
        if x < wx - 1 or y < wy - 1 or x + w > wx + ww + 1 or y + h > wy + wh + 1:
            problems.append(f"{a11y.role(node)} {a11y.caption(node)!r} at {x},{y} {w}x{h} is outside "
                            f"its window at {wx},{wy} {ww}x{wh}")
        elif x < 0 or y < 0 or x + w > screen[0] or y + h > screen[1]:
            problems.append(f"{a11y.role(node)} {a11y.caption(node)!r} at {x},{y} {w}x{h} is off the screen")
    check(seen > 0, f"nothing read in the window {window.name!r}:\n{a11y.describe(window)}")
    return problems


def cut(window, text_room, env):
    """The labels, buttons, check boxes and tabs of `window` that are showing with less room than
    their text needs, as the toolkit measures it in the program's surroundings `env`."""
    nodes = []
    for node in a11y.find_all(window):
        if a11y.role(node) not in TEXT_ROLES or not node.name or not node.name.strip():
            continue
        x, y, w, h = a11y.extents(node)
        if w <= 0 or h <= 0 or scrolled(node, window):
            continue
        nodes.append((node, a11y.role(node), node.name, w, h))
    if not nodes:
        return []
    lines = "".join(f"{role}\t{w}\t{name.replace(chr(10), chr(92) + 'n')}\n" for _, role, name, w, _ in nodes)
    result = subprocess.run([text_room], input=lines, env=env, capture_output=True, text=True, timeout=60)
    check(result.returncode == 0, f"text_room failed: {result.stderr}")
    answers = result.stdout.splitlines()
    check(len(answers) == len(nodes), f"text_room answered {len(answers)} of {len(nodes)}: {result.stderr}")
    problems = []
    for (node, role, name, w, h), answer in zip(nodes, answers):
        figures = [int(n) for n in answer.split()]
        if role == "label":
            one_line, one_height, wrapped = figures
            whole = (one_line <= w + SLACK and one_height <= h + SLACK) or wrapped <= h + SLACK
            needs = f"{one_line}x{one_height} on one line, {w}x{wrapped} wrapped"
        else:
            whole = figures[0] <= w + SLACK
            needs = f"{figures[0]} wide"
        if not whole:
            problems.append(f"{role} {name!r} is cut: it has {w}x{h} and needs {needs}")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--make-file", required=True)
    parser.add_argument("--lrelease", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--text-room", required=True)
    parser.add_argument("--make-households", required=True)
    parser.add_argument("--screens", required=True)
    parser.add_argument("--case", required=True, choices=["scale", "font", "long"])
    args = parser.parse_args()
    env = {"scale": {"QT_SCALE_FACTOR": "2"}, "font": {"QT_FONT_DPI": "160"},
           "long": {"LANGUAGE": "es"}}[args.case]
    # The bus gives a scaled program's extents in its own pixels, not the screen's.
    scale = 2 if args.case == "scale" else 1
    problems = []
    try:
        with Desktop(args.build, args.cmake, args.screens, accessibility=True, make_file=args.make_file) as d:
            if args.case == "long":
                make_pseudo_translation(os.path.join(args.source, "translations", "kestova-payroll_es.ts"),
                                        args.lrelease,
                                        os.path.join(d.prefix, "share", "kestova-payroll", "translations",
                                                     "kestova-payroll_es.qm"))
            screen = (d.size[0] // scale, d.size[1] // scale)
            a11y.connect(d.env)
            d.make_file("Dana.empy", "Dana Whitfield", 3)
            d.start_program("Dana.empy", env_changes=env)
            surroundings = dict(d.env, **env)
            d.wait_title("Dana" + APP_TITLE)
            app = a11y.application(d.program.pid)
            frame = a11y.wait_for(lambda: a11y.window(app, "Kestova Payroll"), "the frame on the bus")
            a11y.wait_for(lambda: len(a11y.find_all(frame, "text")) >= 14, "the summary's figures")
            d.screenshot(f"{args.case}-frame")
            problems += outside(frame, screen)
            problems += cut(frame, args.text_room, surroundings)
            if args.case == "long":
                problems += unmarked(frame)

            def opened_after(before, what):
                window = a11y.wait_for(lambda: next((w for w in a11y.children(app) if w.name not in before
                                                     and a11y.showing(w)), None), what)
                a11y.wait_for(lambda: len(a11y.find_all(window, "push button")) > 0, f"the buttons of {what}")
                return window

            def read(window, what):
                """The window looked at and read, each page of its tabs in turn."""
                shot = "-".join(what.split()[1:])
                d.screenshot(f"{args.case}-{shot}")
                found = outside(window, screen) + cut(window, args.text_room, surroundings)
                if args.case == "long":
                    found += unmarked(window)
                for number, tab in enumerate(a11y.find_all(window, "page tab")[1:], start=2):
                    shown = {node.name for node in a11y.find_all(window, "label")}
                    a11y.press(tab)
                    a11y.wait_for(lambda: {node.name for node in a11y.find_all(window, "label")} != shown,
                                  f"page {number} of {what} shown")
                    d.screenshot(f"{args.case}-{shot}-{number}")
                    found += outside(window, screen) + cut(window, args.text_room, surroundings)
                    if args.case == "long":
                        found += unmarked(window)
                return found

            def close(window, what):
                d.xdo("key", "Escape")
                a11y.wait_for(lambda: not any(w.name == window.name and a11y.showing(w) for w in a11y.children(app)),
                              f"{what} closed")

            # Each window the keyboard opens, read, looked at and closed with Escape.
            for keys, what in (("ctrl+shift+p", "the payment dialog"), ("ctrl+e", "the employee setup"),
                               ("ctrl+y", "the year-end summary")):
                before = {w.name for w in a11y.children(app)}
                d.keys(d.frame(), keys)
                opened = opened_after(before, what)
                problems += read(opened, what)
                close(opened, what)

            # A household with a missing employee file, opened from File > Open Household..., and
            # its Year-End Summary with the household's warnings.
            subprocess.run([args.make_households, d.documents], check=True, capture_output=True, timeout=60)
            menu_item = a11y.wait_for(lambda: next((m for m in a11y.find_all(frame, "menu item", only_showing=False)
                                                    if "Open Household" in m.name), None), "File > Open Household")
            before = {w.name for w in a11y.children(app)}
            a11y.press(menu_item, opens_modal=True)
            chooser = a11y.wait_for(lambda: next((w for w in a11y.children(app) if w.name not in before
                                                  and a11y.showing(w)), None), "the household file dialog")
            before.add(chooser.name)
            d.xdo("type", "--delay", "20", os.path.join(d.documents, "missing.kphousehold"))
            d.xdo("key", "Return")
            household = opened_after(before, "the household window")
            problems += read(household, "the household window")
            summary_button = a11y.wait_for(lambda: next((b for b in a11y.find_all(household, "push button")
                                                         if "Year-End Summary" in b.name), None),
                                           "the household's Year-End Summary button")
            before = {w.name for w in a11y.children(app)}
            a11y.press(summary_button, opens_modal=True)
            household_summary = opened_after(before, "the household year-end summary")
            problems += read(household_summary, "the household year-end summary")
            close(household_summary, "the household year-end summary")
            close(household, "the household window")
        check(not problems, "not within the window and the screen, cut, or not translated:\n  " + "\n  ".join(problems))
    except Exception as failure:
        report(args.screens, failure)
        return 1
    print(f"Every label and figure lies within its window and the screen, and no text is cut ({args.case}).")
    return 0


if __name__ == "__main__":
    sys.exit(main())
