#!/usr/bin/env python3
"""An employee on a 2026 Form W-4 paid weekly, entered from the keyboard into the installed
program on an X desktop with a window manager, and the payment's withholding read through the
accessibility bus as a screen reader reads it.

Worked by hand with Worksheet 1A of Publication 15-T (2026) and its STANDARD table for single
or married filing separately: 900.00 a week is 46,800.00 a year; less line 1g's 8,600.00 it is
38,200.00, in the row from 19,900.00: 1,240.00 + 12 % of 18,300.00 = 3,436.00 a year, 66.08 a
week; less Step 3's 500.00 / 52 (9.62) and plus Step 4(c)'s 10.00, 66.46 is withheld. Social
security 55.80 and Medicare 13.05 leave 764.69; with the employee's share paid by the
employer, 833.54.

Usage: form_w4_test.py --build <build folder> --cmake <cmake> --make-file <make_employee_file>
                       --screens <folder>
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import a11y  # noqa: E402
from desktop import APP_TITLE, Desktop, check, report  # noqa: E402

# The setup's first fields in their Tab order, as a user types them.
FIELDS = ["Rosa Mendez", "2026", "0", "6.2", "6.2", "184500", "1.45", "1.45"]


def calculated(window, wanted):
    """The payment dialog's figures once Calculate has shown every one of `wanted`, and two
    readings in a row agree (the bus may tell of one field before the next), else None."""
    figures = a11y.figures(window)
    if not all(figures.get(name) for name in wanted):
        return None
    return figures if a11y.figures(window) == figures else None


def pay(d, app, day, when, wanted):
    """A payment of 900.00 on March `day`, calculated; its figures as read, then stored."""
    d.keys(d.frame(), "ctrl+shift+p")
    dialog = d.wait_window("^Payroll Payment$", "the payment dialog")
    window = a11y.wait_for(lambda: a11y.window(app, "Payroll Payment"), "the payment dialog on the bus")
    d.keys(dialog, "alt+m")
    d.type(dialog, "3")
    d.keys(dialog, "Tab")
    d.type(dialog, day)
    d.keys(dialog, "Tab")
    d.type(dialog, "900")
    d.keys(dialog, "alt+c")
    figures = a11y.wait_for(lambda: calculated(window, wanted), "the calculated payment")
    d.screenshot(f"payment-{when}")
    d.keys(dialog, "Return")
    d.wait_gone(dialog, "the payment dialog")
    return figures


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
            d.start_program()
            d.wait_title("Untitled" + APP_TITLE)
            app = a11y.application(d.program.pid)

            d.keys(d.frame(), "ctrl+n")
            dialog = d.wait_window("^Employee Setup$", "the Employee Setup dialog")
            for i, text in enumerate(FIELDS):
                if i:
                    d.keys(dialog, "Tab")
                d.keys(dialog, "ctrl+a")
                d.type(dialog, text)
            d.keys(dialog, "alt+d", "Down")            # How often paid: weekly
            d.keys(dialog, "alt+h", "alt+t", "Down")   # Federal withholding: Form W-4, 2020 or later
            d.keys(dialog, "alt+3")
            d.type(dialog, "500")
            d.keys(dialog, "alt+x")
            d.type(dialog, "10.00")
            setup = a11y.wait_for(lambda: a11y.window(app, "Employee Setup"), "the setup on the bus")
            read = a11y.figures(setup)
            check(read.get("Form W-4 Step 3, credits a year, dollars") == "500",
                  f"Step 3 reads {read.get('Form W-4 Step 3, credits a year, dollars')!r}")
            d.screenshot("setup-form-w4")
            d.keys(dialog, "Return")
            d.wait_gone(dialog, "the Employee Setup dialog")

            expected = {"Federal tax withheld": "66.46", "Social security withheld, employee share": "55.80",
                        "Medicare withheld, employee share": "13.05", "Net pay to employee": "764.69"}
            figures = pay(d, app, "6", "withheld", expected)
            problems = [f"{k}: {figures.get(k)!r}, not {v!r}" for k, v in expected.items() if figures.get(k) != v]
            check(not problems, "the payment reads:\n  " + "\n  ".join(problems))

            # The employer takes the employee's share on: nothing of it is withheld.
            d.keys(d.frame(), "ctrl+e")
            dialog = d.wait_window("^Employee Setup$", "the Employee Setup dialog")
            setup = a11y.wait_for(lambda: a11y.window(app, "Employee Setup"), "the setup on the bus")
            choice = "I pay the employee's social security and Medicare myself"
            box = a11y.wait_for(lambda: a11y.find(setup, "check box", choice), "the employer's choice")
            d.keys(dialog, "alt+p")
            a11y.wait_for(lambda: a11y.checked(box) or None, "the employer's choice ticked")
            d.keys(dialog, "Return")
            d.wait_gone(dialog, "the Employee Setup dialog")
            expected = {"Federal tax withheld": "66.46", "Social security, employee share, paid by the employer": "55.80",
                        "Total withheld from employee": "66.46", "Net pay to employee": "833.54"}
            figures = pay(d, app, "13", "employer-pays", expected)
            problems = [f"{k}: {figures.get(k)!r}, not {v!r}" for k, v in expected.items() if figures.get(k) != v]
            check(not problems, "the payment with the share paid by the employer reads:\n  " + "\n  ".join(problems))
    except Exception as failure:
        report(args.screens, failure)
        return 1
    print("A weekly 2026 Form W-4 withholds 66.46 of 900.00, read through the accessibility bus.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
