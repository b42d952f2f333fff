#!/usr/bin/env python3
"""The Help menu of the installed program on an X desktop, read through the accessibility bus.

F1 opens "Kestova Payroll Help", a window of its own holding the guide that ships with the
program, within the screen, closed with Escape or Ctrl+W; a build that names no web address (as this one) offers no "Kestova Payroll on the Web";
Help > About Kestova Payroll shows the version the build was given.

Usage: help_test.py --build <build folder> --cmake <cmake> --make-file <make_employee_file>
                    --screens <folder> --version <project version>
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import a11y  # noqa: E402
from desktop import APP_TITLE, Desktop, check, report  # noqa: E402


def open_items(app):
    """The labels of the showing items of the menu that is open now."""
    for menu in a11y.find_all(app, "popup menu"):
        return [item.name for item in a11y.children(menu) if a11y.showing(item) and item.name]
    return None


def guide_text(window):
    """What the guide's text browser holds, as the bus reads it."""
    # A read-only text browser is read as a label that has a text, named by its caption.
    for role in ("text", "label", "document text"):
        browser = a11y.find(window, role, "Kestova Payroll Help")
        if browser is not None:
            return a11y.shown_value(browser)
    return None


def labels(window):
    return [label.name for label in a11y.find_all(window, "label")]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--make-file", required=True)
    parser.add_argument("--screens", required=True)
    parser.add_argument("--version", required=True)
    args = parser.parse_args()
    try:
        with Desktop(args.build, args.cmake, args.screens, accessibility=True, make_file=args.make_file) as d:
            a11y.connect(d.env)
            d.start_program()
            d.wait_title("Untitled" + APP_TITLE)
            app = a11y.application(d.program.pid)

            d.keys(d.frame(), "F1")
            helpwin = d.wait_window("^Kestova Payroll Help$", "the help window")
            window = a11y.wait_for(lambda: a11y.window(app, "Kestova Payroll Help"), "the help window on the bus")
            guide = a11y.wait_for(lambda: guide_text(window), "the guide's text")
            for part in ("Setting up an employee", "The rates and the wage base", "Entering a payment",
                         "Changing or deleting a payment", "Files"):
                check(part in guide, f"the guide read through the bus has no part {part!r}")
            d.screenshot("help")
            # Within the screen, and closed from the keyboard as such a window is anywhere else.
            x, y, width, height = a11y.extents(window)
            check(x >= 0 and y >= 0 and x + width <= d.size[0] and y + height <= d.size[1],
                  f"the help window lies at {x},{y} {width}x{height}, not within the screen")
            for keys in ("Escape", "ctrl+w"):
                d.keys(helpwin, keys)
                d.wait_gone(helpwin, f"the help window after {keys}")
                d.keys(d.frame(), "F1")
                helpwin = d.wait_window("^Kestova Payroll Help$", "the help window again")
            d.keys(helpwin, "Escape")
            d.wait_gone(helpwin, "the help window")

            d.keys(d.frame(), "alt+h")
            popup = d.wait_popup("the Help menu")
            items = a11y.wait_for(lambda: open_items(app), "the items of the Help menu")
            d.screenshot("help-menu")
            check(not any("on the Web" in item for item in items),
                  f"the Help menu offers a web site that the build does not name: {items}")
            check(any(item.startswith("About") for item in items), f"the Help menu lists {items}")
            d.keys(popup, "Escape")
            d.wait_gone(popup, "the Help menu")

            d.keys(d.frame(), "alt+h")
            d.wait_popup("the Help menu")
            d.xdo("key", "--delay", "100", "Up", "Return")  # up from the first item: the last, About
            about = d.wait_window("^About Kestova Payroll$", "the About dialog")
            shown = a11y.wait_for(lambda: labels(a11y.window(app, "About Kestova Payroll")), "the About text")
            check(f"Version {args.version}" in shown, f"About reads {shown}, without \"Version {args.version}\"")
            check(any("MIT License" in text for text in shown), f"About names no licence: {shown}")
            d.screenshot("about")
            d.keys(about, "Return")
            d.wait_gone(about, "the About dialog")
    except Exception as failure:
        report(args.screens, failure)
        return 1
    print("Help, the Help menu and About behaved.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
