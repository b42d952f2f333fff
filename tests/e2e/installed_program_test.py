#!/usr/bin/env python3
"""The installed program started on a bare X server (no window manager) as a user's file
manager starts it: its frame shows the title it should, no other window turns up, the frame
gets the program's own icon, and SIGTERM ends the program at once with status 0.

Each file name is made as an employee file named after it, in the folder the program is
started from, and passed on the command line in order.

Usage: installed_program_test.py --build <build folder> --cmake <cmake>
                                 --make-file <make_employee_file> --screens <folder>
                                 --title <expected title> [file names...]
"""

import argparse
import os
import re
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import APP_TITLE, Desktop, check, report, wait_until  # noqa: E402


def visible_titles(d):
    return [d.xdo("getwindowname", w, may_fail=True).stdout.rstrip("\n") for w in d.program_windows()]


def wait_for_title(d, expected):
    """Until the program's only visible window is the frame with that title. Any other window
    that turns up on the way (an alert, a dialog) is a failure in itself."""
    seen = None

    def shown():
        nonlocal seen
        d.check_running(f"a window titled {expected!r}")
        titles = visible_titles(d)
        if titles != seen:
            seen = titles
            print("visible windows:", titles or "none", flush=True)
        others = [t for t in titles if t and not t.endswith(APP_TITLE)]
        check(not others, f"unexpected window: {others}")
        return titles == [expected]
    wait_until(shown, f"the frame titled {expected!r}")


def wait_for_icon(d):
    """The frame gets the program's own icon once start-up is over, found beside its resources
    folder: no icon theme of the system holds it."""
    frame = d.frame()

    def icons():
        d.check_running("the frame's icon")
        said = d.run("xprop", "-id", frame, "_NET_WM_ICON", may_fail=True).stdout
        return re.findall(r"Icon \((\d+ x \d+)\)", said)
    sizes = wait_until(icons, "the frame's icon")
    print("window icons:", sizes, flush=True)
    check("16 x 16" in sizes and "48 x 48" in sizes, f"the frame has not the program's icon: {sizes}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--make-file", required=True)
    parser.add_argument("--screens", required=True)
    parser.add_argument("--title", required=True)
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()
    try:
        with Desktop(args.build, args.cmake, args.screens, 1024, 768, window_manager=False,
                     make_file=args.make_file) as d:
            for name in args.names:
                d.make_file(f"{name}.empy", name)
            d.start_program(*(f"{name}.empy" for name in args.names))
            wait_for_title(d, args.title)
            wait_for_icon(d)
            d.program.send_signal(signal.SIGTERM)
            code = d.wait_program_exit()
            check(code == 0, f"exit status {code} after SIGTERM")
    except Exception as failure:
        report(args.screens, failure)
        return 1
    print(f"PASS: {args.title!r} shown; SIGTERM ended the program with status 0")
    return 0


if __name__ == "__main__":
    sys.exit(main())
