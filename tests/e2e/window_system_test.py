#!/usr/bin/env python3
"""The installed program on a real window system, read through the accessibility bus.

On a desktop of the kind asked for (desktop.py): a headless Weston for "wayland", Xvfb without
a window manager for "xcb". The program is started as a file manager starts it, with an
employee file on its command line, on that window system only (no other display in its
surroundings). The test reads the frame, its summary panels and the Payroll menu as a screen
reader does, opens a stored payment from the Payroll menu and reads the modal payment dialog's
figures, cancels it, takes screenshots, and ends the program with SIGTERM, which must end it
with status 0.

Usage: window_system_test.py --platform wayland|xcb --build <build folder> --cmake <cmake>
                             --make-file <make_employee_file> --screens <folder>
"""

import argparse
import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import a11y  # noqa: E402
import employee_bytes  # noqa: E402
from desktop import APP_TITLE, Desktop, check, report  # noqa: E402

WIDTH, HEIGHT = 1024, 768
EMPLOYEE = "Dana Whitfield"
PAYMENTS = 6
# make_employee_file pays twice a month from January 15.
PAYMENT_DATES = ["January 15", "January 28", "February 15", "February 28", "March 15", "March 28"]
SETUP_CAPTIONS = ["Name:", "Payroll year:", "Federal withholding (%):", "Social security, employer (%):",
                  "Social security, employee (%):", "Social security wage base:", "Medicare, employer (%):",
                  "Medicare, employee (%):"]
TOTALS_CAPTIONS = ["Total gross pay:", "Federal tax withheld:", "Social security (both shares):",
                   "Wage base remaining:", "Medicare (both shares):", "Net pay to employee:"]


def check_screenshot(path):
    said = subprocess.run(["file", "-b", path], capture_output=True, text=True).stdout
    check(f"PNG image data, {WIDTH} x {HEIGHT}" in said, f"the screenshot {path} is {said.strip()}")
    print(f"screenshot: {path}", flush=True)


def read_summary(d):
    """What a screen reader finds in the frame once the file is open."""
    alive = lambda: d.program.poll() is None
    app = a11y.application(d.program.pid)
    check(app.name == "Kestova Payroll", f"the program is on the accessibility bus as {app.name!r}")
    frame = a11y.wait_for(lambda: a11y.window(app, EMPLOYEE + APP_TITLE, exact=True),
                          f"a window titled {EMPLOYEE + APP_TITLE!r}", alive=alive)
    # Every window the program shows is its frame: an alert or a dialog here is a failure.
    check(a11y.windows(app) == [("frame", frame.name)], f"windows other than the frame: {a11y.windows(app)}")

    setup = a11y.captioned_figures(a11y.panel(frame, "Employee setup"))
    check([caption for caption, _ in setup] == SETUP_CAPTIONS,
          f"the employee setup reads {setup}\n{a11y.describe(frame)}")
    totals = a11y.captioned_figures(a11y.panel(frame, "Year to date"))
    check([caption for caption, _ in totals] == TOTALS_CAPTIONS,
          f"the year-to-date totals read {totals}\n{a11y.describe(frame)}")
    # Each figure is the text of the field its caption labels.
    for caption, figure in setup + totals:
        check(figure, f"the figure labelled {caption!r} has no text")
    print("summary as read:", *(f"{c} {f!r}" for c, f in setup + totals), sep="\n  ", flush=True)

    items = a11y.menu_items(frame, "Payroll")
    head = ["New Payment Like the Last\u2026", "Recalculate the Year\u2026"]
    check(items[:2] == head, f"the Payroll menu begins with {items[:2]}")
    payments = items[2:]
    check(payments == PAYMENT_DATES, f"the Payroll menu lists {payments}, not the file's {PAYMENT_DATES}")
    return app, frame


def stored_payment(path, slot):
    """One payment as the file holds it, in cents, and what the payment dialog shows of it:
    the stored figures, and the withheld total, the employer's share and the total tax."""
    with open(path, "rb") as f:
        data = f.read()
    stored = employee_bytes.decode(data)[1][slot]
    day, month = stored["day"], stored["month"]
    gross, fed, ss_er, ss_ee, med_er, med_ee, net = (round(stored[field] * 100) for field in employee_bytes.ENTRY_DOUBLES)
    note = employee_bytes.note_text(stored)
    withheld, employer = fed + ss_ee + med_ee, ss_er + med_er
    money = lambda cents: f"{cents // 100}.{cents % 100:02d}"
    return {"Month of payment, 1 to 12": str(month), "Day of payment": str(day), "Gross pay": money(gross),
            "Federal tax withheld": money(fed), "Social security withheld, employee share": money(ss_ee),
            "Medicare withheld, employee share": money(med_ee), "Total withheld from employee": money(withheld),
            "Net pay to employee": money(net), "Social security, employer share": money(ss_er),
            "Medicare, employer share": money(med_er), "Employer share, total": money(employer),
            "Total tax, employee and employer": money(withheld + employer), "Note": note}


def open_payment_and_cancel(d, app, frame, file):
    """The second payment, chosen from the Payroll menu, opens the modal payment dialog with
    the figures the file holds; Cancel closes it and leaves only the frame."""
    alive = lambda: d.program.poll() is None
    a11y.press(a11y.menu_item(frame, "Payroll", "January 28"), opens_modal=True)
    dialog = a11y.wait_for(lambda: a11y.window(app, "Payroll Payment", exact=True),
                           "a window titled 'Payroll Payment'", alive=alive)
    shown = a11y.text_fields(dialog)
    expected = stored_payment(file, 1)
    differences = [f"{k}: shows {shown.get(k)!r}, expected {v!r}" for k, v in expected.items() if shown.get(k) != v]
    check(not differences, "the payment dialog differs:\n  " + "\n  ".join(differences))
    check_screenshot(d.screenshot("payment"))
    a11y.press(a11y.button(dialog, "Cancel"))
    a11y.wait_for(lambda: a11y.windows(app) == [("frame", frame.name)], "the payment dialog to close", alive=alive)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--platform", choices=["wayland", "xcb"], required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--make-file", required=True)
    parser.add_argument("--screens", required=True)
    args = parser.parse_args()
    try:
        with Desktop(args.build, args.cmake, args.screens, WIDTH, HEIGHT, window_manager=False,
                     accessibility=True, make_file=args.make_file, platform=args.platform) as d:
            check(("DISPLAY" in d.env) == (args.platform == "xcb") and
                  ("WAYLAND_DISPLAY" in d.env) == (args.platform == "wayland"),
                  "the program's surroundings name another window system")
            a11y.connect(d.env)
            file = d.make_file(f"{EMPLOYEE}.empy", EMPLOYEE, PAYMENTS)
            d.start_program(f"{EMPLOYEE}.empy")

            app, frame = read_summary(d)
            check_screenshot(d.screenshot("summary"))
            open_payment_and_cancel(d, app, frame, file)

            d.program.send_signal(signal.SIGTERM)
            code = d.wait_program_exit()
            check(code == 0, f"exit status {code} after SIGTERM")
    except Exception as failure:
        report(args.screens, failure)
        return 1
    print(f"PASS: {args.platform}: the summary read through the accessibility bus; SIGTERM ended the "
          "program with status 0", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
