#!/usr/bin/env python3
"""The summary as a screen reader reads it, through the accessibility bus, on an X desktop
with a window manager.

A file with three payments is handed to the installed program on its command line. Every
figure of the summary must be a text whose caption labels it, showing what the file holds
(worked out here from the file's bytes, in the program's order of operations). Then a payment
is entered from the keyboard, and the figures read again must be the new ones; the payment
dialog's year is read with its caption on the way.

Usage: summary_test.py --build <build folder> --cmake <cmake> --make-file <make_employee_file>
                       --screens <folder>
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import a11y  # noqa: E402
import employee_bytes  # noqa: E402
from desktop import APP_TITLE, Desktop, check, report  # noqa: E402


def read_document(path):
    with open(path, "rb") as f:
        data = f.read()
    record, slots = employee_bytes.decode(data)
    employee = {"name": record["name"].decode(), "year": record["year"].decode()}
    rates = tuple(record[field] for field in employee_bytes.EMPLOYEE_DOUBLES)
    entries = [tuple(slots[i][field] for field in employee_bytes.ENTRY_DOUBLES)
               for i in range(record["numPayrollEntries"])]
    return employee, rates, entries


def expected_figures(path, extra_gross=()):
    """{caption: figure} as the summary shows the file, with the payments of `extra` added."""
    employee, (fed, ss_er, ss_ee, base, mc_er, mc_ee), entries = read_document(path)
    gross = fed_total = ss = mc = net = 0.0
    for g, f, s_er, s_ee, m_er, m_ee, n in entries + list(extra_gross):
        gross += g
        fed_total += f
        ss += s_er + s_ee
        mc += m_er + m_ee
        net += n
    remaining = base - gross if base - gross >= 0 else 0.0
    percent = lambda rate: "%.2f" % (rate * 100.0)
    return {
        "Name:": employee["name"], "Payroll year:": employee["year"],
        "Federal withholding (%):": percent(fed), "Social security, employer (%):": percent(ss_er),
        "Social security, employee (%):": percent(ss_ee), "Social security wage base:": "%.0f" % base,
        "Medicare, employer (%):": percent(mc_er), "Medicare, employee (%):": percent(mc_ee),
        "Total gross pay:": "%.2f" % gross, "Federal tax withheld:": "%.2f" % fed_total,
        "Social security (both shares):": "%.2f" % ss, "Wage base remaining:": "%.2f" % remaining,
        "Medicare (both shares):": "%.2f" % mc, "Net pay to employee:": "%.2f" % net,
    }


def summary_as_read(frame):
    """{caption: figure} of every figure a screen reader finds in the summary's two boxes,
    each figure's caption taken from the label that labels it."""
    read = {}
    for box in ("Employee setup", "Year to date"):
        panel = a11y.find(frame, "panel", box)
        check(panel, f"no box {box!r} in the frame:\n{a11y.describe(frame)}")
        for field in a11y.find_all(panel, "text"):
            labels = [label for label in a11y.caption_labels(field) if label != box]
            check(labels, f"the figure {field.name!r} has no caption labelling it")
            check(field.name and field.name != a11y.shown_value(field),
                  f"the figure {field.name!r} is named by its own value")
            read[labels[0]] = a11y.shown_value(field)
    return read


PAYMENT_FIGURES = ("Gross pay", "Federal tax withheld", "Social security, employer share",
                   "Social security withheld, employee share", "Medicare, employer share",
                   "Medicare withheld, employee share", "Net pay to employee")


def calculated(window):
    """The payment dialog's figures once Calculate has shown every one of them, else None: the
    bus may pass on the fields' new texts one by one."""
    figures = a11y.figures(window)
    return figures if all(figures.get(name) for name in PAYMENT_FIGURES) else None


def compare(frame, expected, when):
    """The summary must read `expected`; a refresh may still be on its way for a moment."""
    try:
        a11y.wait_for(lambda: summary_as_read(frame) == expected, f"the summary {when}", limit=20)
    except a11y.Failure:
        pass
    read = summary_as_read(frame)
    problems = [f"{caption}: reads {read.get(caption)!r}, shows {value!r}"
                for caption, value in expected.items() if read.get(caption) != value]
    problems += [f"{caption}: read but not expected" for caption in read if caption not in expected]
    check(not problems, f"the summary {when} differs:\n  " + "\n  ".join(problems))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--make-file", required=True)
    parser.add_argument("--screens", required=True)
    args = parser.parse_args()
    try:
        with Desktop(args.build, args.cmake, args.screens, accessibility=True, make_file=args.make_file) as d:
            a11y.connect(d.env)
            path = d.make_file("Dana.empy", "Dana Whitfield", 3)
            d.start_program("Dana.empy")
            d.wait_title("Dana" + APP_TITLE)
            app = a11y.application(d.program.pid)
            frame = a11y.wait_for(lambda: a11y.window(app, "Kestova Payroll"), "the frame on the bus")
            compare(frame, expected_figures(path), "after opening the file")
            d.screenshot("summary-opened")

            # A payment of 1000.00 on April 1, through the payment dialog.
            d.keys(d.frame(), "ctrl+shift+p")
            dialog = d.wait_window("^Payroll Payment$", "the payment dialog")
            window = a11y.wait_for(lambda: a11y.window(app, "Payroll Payment"), "the payment dialog on the bus")
            year = a11y.wait_for(lambda: a11y.find(window, "text", "Payroll year"), "the payment dialog's year")
            check(a11y.shown_value(year) == "2026", f"the payment dialog's year reads {a11y.shown_value(year)!r}")
            check("Payroll year:" in a11y.caption_labels(year), "the payment dialog's year has no caption")
            d.keys(dialog, "alt+m")
            d.type(dialog, "4")
            d.keys(dialog, "Tab")
            d.type(dialog, "1")
            d.keys(dialog, "Tab")
            d.type(dialog, "1000")
            d.keys(dialog, "alt+c")
            figures = a11y.wait_for(lambda: calculated(window), "the calculated payment")
            d.keys(dialog, "Return")
            d.wait_gone(dialog, "the payment dialog")
            d.wait_title("Dana*" + APP_TITLE)

            stored = [float(figures[name]) for name in PAYMENT_FIGURES]
            # The dialog shows cents; the summary sums the unrounded figures. With these rates a
            # payment of 1000.00 has whole-cent taxes, so both agree.
            compare(frame, expected_figures(path, [stored]), "after the new payment")
            d.screenshot("summary-after-payment")
    except Exception as failure:
        report(args.screens, failure)
        return 1
    print("The summary read through the accessibility bus as it shows, before and after a payment.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
