#!/usr/bin/env python3
"""The payment register of the installed program on a 1024x768 X desktop with a window
manager, read through the accessibility bus.

For a file of 3 payments and one of 50 (with payments of one date entered apart): the register
is read as a table named "Payments" with its headers, one row per payment in date order, ties
in the order entered, each figure as the file holds it to the cent. From the keyboard, Tab goes
into the table, the arrows and Ctrl+Home and Ctrl+End move in it, and Enter opens the payment dialog on the very
payment of that row. With no payments, the register's hint is read instead. The main window is
photographed with 0, 3 and 50 payments, at its own size and maximized.

Each scenario is a test of its own, on a desktop of its own, so that they run side by side.

Usage: register_test.py --scenario three|fifty|none --build <build folder> --cmake <cmake>
                        --make-file <make_employee_file> --screens <folder>
"""

import argparse
import decimal
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import a11y  # noqa: E402
import employee_bytes  # noqa: E402
from desktop import APP_TITLE, Desktop, check, report, set_up_employee  # noqa: E402

WIDTH, HEIGHT = 1024, 768
HEADERS = ["Date", "Gross pay", "Federal tax", "Social security", "Medicare", "Additional Medicare", "Net pay",
           "Pay period", "Note"]
MONTHS = ["?????", "January ", "February ", "March ", "April ", "May ", "June ", "July ", "August ",
          "September ", "October ", "November ", "December "]
EMPTY_HINT = "No payments yet: choose Employee \u203A New Payment\u2026"


def cents_text(amount):
    """A stored amount as every view shows it: its shortest decimal, halves away from zero."""
    return str(decimal.Decimal(repr(amount)).quantize(decimal.Decimal("0.01"), rounding=decimal.ROUND_HALF_UP))


def expected_rows(path):
    """The register's rows as the file holds the payments: by month and day, ties as entered.
    The files' wages stay far below 200,000.00, so no payment has Additional Medicare Tax."""
    with open(path, "rb") as f:
        data = f.read()
    employee, slots = employee_bytes.decode(data)
    payments = []
    for slot in range(employee["numPayrollEntries"]):
        stored = slots[slot]
        day, month = stored["day"], stored["month"]
        gross, fed, ss_ee, med_ee, net = (stored[field] for field in ("grossPay", "federalTax", "ssEmployee",
                                                                      "medicareEmployee", "netPay"))
        note = employee_bytes.note_text(stored)
        label = (MONTHS[month] if 0 <= month <= 12 else MONTHS[0]) + str(day)
        amounts = [cents_text(x) for x in (gross, fed, ss_ee, med_ee)] + ["0.00", cents_text(net)]
        payments.append(((month, day, slot), [label] + amounts + ["", note]))
    return [row for _, row in sorted(payments)]


def register(app):
    frame = a11y.window(app, "Kestova Payroll")
    return a11y.find(frame, "table", "Payments") if frame else None


def read_register(app, expected_count):
    def ready():
        table = register(app)
        if table is None:
            return None
        headers, rows = a11y.table(table)
        return (headers, rows) if len(rows) == expected_count else None
    return a11y.wait_for(ready, f"the register with {expected_count} rows on the bus")


def check_register(app, path, what):
    expected = expected_rows(path)
    headers, rows = read_register(app, len(expected))
    check(headers == HEADERS, f"{what}: the register's headers read {headers}")
    problems = [f"row {i + 1}: reads {got}, the file holds {want}"
                for i, (got, want) in enumerate(zip(rows, expected)) if got != want]
    check(not problems, f"{what}: the register differs from the file:\n  " + "\n  ".join(problems))
    return expected


def opened_note(d, app, keys, what):
    """Keys pressed in the table; the payment dialog that opens, read for its note, then
    cancelled."""
    d.xdo("key", "--delay", "120", *keys)
    dialog = d.wait_window("^Payroll Payment$", f"the payment dialog of {what}")
    window = a11y.wait_for(lambda: a11y.window(app, "Payroll Payment", exact=True), "the payment dialog on the bus")
    note = a11y.wait_for(lambda: a11y.figures(window).get("Note"), "the payment's note")
    d.keys(dialog, "Escape")
    d.wait_gone(dialog, "the payment dialog")
    return note


def photograph(d, name):
    frame = d.frame()
    d.screenshot(f"main-window-{name}-normal", frame)
    d.maximize(frame)
    d.screenshot(f"main-window-{name}-maximized", frame)


def three_payments(d):
    path = d.make_file("three.empy", "Three Payments", 3)
    d.start_program("three.empy")
    d.wait_title("three" + APP_TITLE)
    app = a11y.application(d.program.pid)
    rows = check_register(app, path, "3 payments")
    # Tab from the frame goes into the table; Down to the second payment; Enter opens it.
    d.activate(d.frame())
    note = opened_note(d, app, ["Tab", "Down", "Return"], "the second row")
    check(note == rows[1][-1], f"Enter on the second row opened {note!r}, not {rows[1][-1]!r}")
    photograph(d, "3-payments")
    d.program.kill()
    d.program.wait()


def fifty_payments(d):
    path = d.make_file("fifty.empy", "Fifty Payments", 50)
    d.start_program("fifty.empy")
    d.wait_title("fifty" + APP_TITLE)
    app = a11y.application(d.program.pid)
    rows = check_register(app, path, "50 payments")
    dates = [row[0] for row in rows]
    check(len(set(dates)) < len(dates), "the file of 50 payments has no two of one date: no ties tested")
    d.activate(d.frame())
    note = opened_note(d, app, ["Tab", "ctrl+End", "Return"], "the last row")
    check(note == rows[-1][-1], f"Enter on the last row opened {note!r}, not {rows[-1][-1]!r}")
    # Of the three payments of January 15, the second entered is the second of them.
    note = opened_note(d, app, ["ctrl+Home", "Down", "Return"], "the second row")
    check(note == rows[1][-1], f"Enter on the second row opened {note!r}, not {rows[1][-1]!r}")
    photograph(d, "50-payments")
    d.program.kill()
    d.program.wait()


def no_payments(d):
    d.start_program()
    d.wait_title("Untitled" + APP_TITLE)
    set_up_employee(d)
    app = a11y.application(d.program.pid)
    frame = a11y.wait_for(lambda: a11y.window(app, "Kestova Payroll"), "the frame on the bus")
    a11y.wait_for(lambda: a11y.find(frame, "label", EMPTY_HINT), "the register's hint with no payments")
    check(register(app) is None, "an empty table is shown beside the hint")
    photograph(d, "0-payments")
    d.program.kill()
    d.program.wait()


SCENARIOS = {"three": three_payments, "fifty": fifty_payments, "none": no_payments}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--scenario", choices=sorted(SCENARIOS), required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--make-file", required=True)
    parser.add_argument("--screens", required=True)
    args = parser.parse_args()
    try:
        with Desktop(args.build, args.cmake, args.screens, WIDTH, HEIGHT, accessibility=True,
                     make_file=args.make_file) as d:
            a11y.connect(d.env)
            SCENARIOS[args.scenario](d)
    except Exception as failure:
        report(args.screens, failure)
        return 1
    print("The register read as the files hold it, and opened the right payments.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
