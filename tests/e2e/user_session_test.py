#!/usr/bin/env python3
"""A person's session with the installed program, on an X desktop with a window manager.

Keystrokes and clicks go in through xdotool, as a user's would:

1. Set up an employee, first with a year of two digits: the alert, then the year field holds
   the focus with its text selected, so typing the right year replaces it. The wage base is
   typed with a thousands comma. Enter three payments, the first with a month typed as a
   word (refused the same way), the third confirmed without Calculate and crossing the wage
   base. Save through the save dialog; the file's fields are compared with figures worked out
   here by hand from the typed text.
2. New Employee, then Cancel: the document stays as it was, file name and title included.
3. Reopen the second payment from the Payroll menu, change its note, its day and its gross
   pay, and press Return without Calculate: the stored payment is the one the fields say,
   worked against the wage base left before it. The question of the later payments follows
   (the March payment's social security changes); Return recalculates it.
4. With those changes unsaved: New Employee answered Cancel in the question (a click),
   Save As cancelled (Escape), Quit answered by the title-bar close of the question (the
   window manager's Alt+F4): each leaves the program running with its document, name and
   unsaved-changes mark. Then Quit, answered Save: the file holds the changed payment.
5. The program started again with the file names it in its title; Save As under another name
   gives the same bytes.

A screenshot is taken after every step into the screenshot folder, so that a failure can be
looked at; the program's output goes to program-*.log beside them.

Usage: user_session_test.py --build <build folder> --cmake <cmake> --screens <folder>
"""

import argparse
import os
import sys
from decimal import ROUND_HALF_UP, Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import employee_bytes  # noqa: E402
from desktop import APP_TITLE, Desktop, check, report, wait_until  # noqa: E402
from employee_bytes import FILE_SIZE, MAX_ENTRIES, SLOT_SIZE  # noqa: E402

SUGGESTED_NAME = "Kestova Payroll Saved Employee"

# What the user types, after mending what was refused.
EMPLOYEE = {
    "name": "Dana Whitfield",
    "year": "2027",
    "fed": "12.35",
    "sser": "6.2",
    "ssee": "6.2",
    "wgbl": "20,000",
    "mcer": "1.45",
    "mcee": "1.45",
}
BAD_YEAR = "27"
PAYMENTS = [  # month, day, gross, note
    ("1", "15", "$8,000.00", "January pay"),
    ("2", "15", "9000.50", "February pay"),
    ("3", "15", "7250.25", "March pay, crosses the wage base"),
]
BAD_MONTH = "Jan"
CHANGED_SLOT = 1
CHANGED = ("2", "14", "9,100", "February pay, bonus included")  # month, day, gross, note
COPY_NAME = "Copy of Dana"


# --- The expected document, worked out by hand ------------------------------------------------

def plain(text):
    """The number a typed amount stands for: "$8,000.00" is 8000.00."""
    return Decimal(text.replace("$", "").replace(",", ""))


def cents(value):
    """A decimal amount to the cent, halves away from zero, as a pay check is worked by hand."""
    return value.quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)


def employee_record():
    return {
        "name": EMPLOYEE["name"].encode(),
        "year": EMPLOYEE["year"].encode(),
        # The conversion stores a rate as the typed percentage times the double 0.01.
        "fedRate": float(EMPLOYEE["fed"]) * 0.01,
        "ssEmployerRate": float(EMPLOYEE["sser"]) * 0.01,
        "ssEmployeeRate": float(EMPLOYEE["ssee"]) * 0.01,
        "ssWageBase": float(plain(EMPLOYEE["wgbl"])),
        "medicareEmployerRate": float(EMPLOYEE["mcer"]) * 0.01,
        "medicareEmployeeRate": float(EMPLOYEE["mcee"]) * 0.01,
        "numPayrollEntries": len(PAYMENTS),
    }


def payment(month, day, gross_text, note, base_left):
    """One payment's stored fields. Each tax is the taxable wage times the typed percentage,
    rounded to the cent; social security is taken on the gross or, when less of the wage base
    is left, on what is left. Net pay is the gross less the three withheld cents."""
    percent = {field: Decimal(EMPLOYEE[field]) / 100 for field in ("fed", "sser", "ssee", "mcer", "mcee")}
    gross = plain(gross_text)
    taxable = min(base_left, gross) if base_left > 0 else Decimal(0)
    taxes = {
        "federalTax": cents(gross * percent["fed"]),
        "ssEmployer": cents(taxable * percent["sser"]),
        "ssEmployee": cents(taxable * percent["ssee"]),
        "medicareEmployer": cents(gross * percent["mcer"]),
        "medicareEmployee": cents(gross * percent["mcee"]),
    }
    withheld = taxes["federalTax"] + taxes["ssEmployee"] + taxes["medicareEmployee"]
    entry = {"day": int(day), "month": int(month), "grossPay": float(gross)}
    entry.update({field: float(value) for field, value in taxes.items()})
    entry["netPay"] = float(gross - withheld)
    entry["note"] = note.encode()
    return entry


def entries_as_entered():
    """Each new payment is worked against the wage base less every payment stored before it."""
    entries, left = [], plain(EMPLOYEE["wgbl"])
    for month, day, gross, note in PAYMENTS:
        entries.append(payment(month, day, gross, note, left))
        left = max(Decimal(0), left - plain(gross))
    check(0 < entries[2]["ssEmployer"] < entries[2]["grossPay"] * 0.062,
          "the typed figures do not make the third payment cross the wage base")
    return entries


def entries_after_change(entries):
    """The changed payment is worked against the base left before it in date order (only the
    January payment); the March payment, recalculated, against what is left after both."""
    changed = list(entries)
    month, day, gross, note = CHANGED
    before = plain(EMPLOYEE["wgbl"]) - plain(PAYMENTS[0][2])
    changed[CHANGED_SLOT] = payment(month, day, gross, note, before)
    march = PAYMENTS[2]
    changed[2] = payment(*march, max(Decimal(0), before - plain(gross)))
    check(changed[2]["ssEmployee"] != entries[2]["ssEmployee"], "the change leaves the March payment as it was")
    return changed


# --- The saved file ---------------------------------------------------------------------------

def decode(data):
    check(len(data) == FILE_SIZE, f"the saved file has {len(data)} bytes, not {FILE_SIZE}")
    employee, slots = employee_bytes.decode(data)
    for i, slot in enumerate(slots):
        zero = slot["note"].find(b"\0")
        check(zero >= 0, f"slot {i}: the note has no terminating zero byte")
        slot["note"] = slot["note"][:zero]
    return employee, slots


def compare_file(path, employee, entries):
    with open(path, "rb") as f:
        saved, slots = decode(f.read())
    problems = []
    for field, value in employee.items():
        if saved[field] != value:
            problems.append(f"employee {field}: saved {saved[field]!r}, expected {value!r}")
    for i, entry in enumerate(entries):
        for field, value in entry.items():
            if slots[i][field] != value:
                problems.append(f"slot {i} {field}: saved {slots[i][field]!r}, expected {value!r}")
        if slots[i]["reserved"] != bytes(8):
            problems.append(f"slot {i}: reserved bytes {slots[i]['reserved'].hex()} are not the zeros it started with")
    for i in range(len(entries), MAX_ENTRIES):
        if slots[i]["raw"] != bytes(SLOT_SIZE):
            problems.append(f"slot {i} was never used in this run but is not all zero bytes")
    check(not problems, "the saved file differs:\n  " + "\n  ".join(problems))


# --- Steps of the session ---------------------------------------------------------------------

ALERT_TITLE = "^Kestova Payroll$"


def opened_by(d, title, action, what):
    """The window of that title that `action` opens: a new one, as Qt may keep windows of the
    same title about after they closed."""
    before = set(d.program_windows(title))
    action()
    return wait_until(lambda: next(iter(set(d.program_windows(title)) - before), None), what)


def alerts_now(d):
    """Windows titled as an alert is. Qt keeps windows of its own under the program's name, so
    an alert is told by being new."""
    return set(d.program_windows(ALERT_TITLE))


def dismiss_alert(d, before, what):
    """The program's alert for a refused field, new since `before`: seen, then dismissed with Return."""
    alert = wait_until(lambda: next(iter(alerts_now(d) - before), None), f"the alert for {what}")
    d.screenshot(f"alert-{what.replace(' ', '-')}")
    d.keys(alert, "Return")
    d.wait_gone(alert, f"the alert for {what}")


def set_up_employee(d):
    d.keys(d.frame(), "ctrl+n")
    dialog = d.wait_window("^Employee Setup$", "the Employee Setup dialog")
    d.screenshot("employee-setup-opened")
    # The name field has the focus; Tab walks the fields in reading order and selects what
    # each holds, so typing replaces the defaults.
    order = ["name", "year", "fed", "sser", "ssee", "wgbl", "mcer", "mcee"]
    for i, field in enumerate(order):
        if i:
            d.keys(dialog, "Tab")
        d.type(dialog, BAD_YEAR if field == "year" else EMPLOYEE[field])
    d.screenshot("employee-setup-filled")
    before = alerts_now(d)
    d.keys(dialog, "Return")  # OK is the default button
    dismiss_alert(d, before, "the year")
    check(d.viewable(dialog), "the setup dialog closed on a refused year")
    # The refused year is focused and selected: what is typed now replaces it.
    d.type(dialog, EMPLOYEE["year"])
    d.screenshot("year-mended")
    d.keys(dialog, "Return")
    d.wait_gone(dialog, "the Employee Setup dialog")
    d.wait_title("Untitled*" + APP_TITLE)
    d.screenshot("employee-set-up")


def enter_payment(d, number, month, day, gross, note):
    def open_dialog():
        if number == 0:
            # The first through the Employee menu, by its mnemonic; the others by the shortcut.
            d.keys(d.frame(), "alt+e")
            d.wait_popup("the Employee menu")
            d.keys(d.frame(), "p")
        else:
            d.keys(d.frame(), "ctrl+shift+p")
    dialog = opened_by(d, "^Payroll Payment$", open_dialog, f"the Payroll Payment dialog of payment {number + 1}")
    d.keys(dialog, "alt+m")
    d.type(dialog, BAD_MONTH if number == 0 else month)
    d.keys(dialog, "Tab")
    d.type(dialog, day)
    d.keys(dialog, "Tab")
    d.type(dialog, gross)
    before = alerts_now(d)
    if number < 2:
        d.keys(dialog, "alt+c")  # Calculate, to look first; the third is confirmed without
    if number == 0:
        dismiss_alert(d, before, "the month")
        d.type(dialog, month)  # over the selected month
        d.keys(dialog, "alt+c")
    d.keys(dialog, "alt+o")  # the note
    d.type(dialog, note)
    d.screenshot(f"payment-{number + 1}-typed")
    if number == 0:
        d.click(dialog, -50, -22)  # OK, at the dialog's lower right
    else:
        d.keys(dialog, "Return")
    d.wait_gone(dialog, f"the Payroll Payment dialog of payment {number + 1}")
    d.screenshot(f"payment-{number + 1}-stored")


def save_through_dialog(d):
    d.keys(d.frame(), "ctrl+s")
    dialog = d.wait_window("^Save Employee$", "the save dialog")
    d.screenshot("save-dialog")
    # The suggested name is selected in the name field; the user takes it.
    d.keys(dialog, "Return")
    d.wait_gone(dialog, "the save dialog")
    d.wait_title(SUGGESTED_NAME + APP_TITLE)
    d.screenshot("saved")
    desktop = os.path.join(d.home, "Desktop")
    path = os.path.join(desktop, SUGGESTED_NAME + ".empy")
    check(os.path.isfile(path), f"no file {SUGGESTED_NAME}.empy in the desktop folder; it holds "
                                f"{sorted(os.listdir(desktop))}")
    return path


def new_employee_cancelled(d):
    # Nothing is unsaved: no question.
    dialog = opened_by(d, "^Employee Setup$", lambda: d.keys(d.frame(), "ctrl+n"),
                       "the Employee Setup dialog of a new employee")
    d.type(dialog, "Someone Else")
    d.keys(dialog, "Escape")
    d.wait_gone(dialog, "the cancelled Employee Setup dialog")
    d.wait_title(SUGGESTED_NAME + APP_TITLE)
    d.screenshot("new-employee-cancelled")


def change_payment(d):
    frame = d.frame()
    # The Payroll menu's title (after File, Edit and Employee) with the mouse, then its second
    # payment (February 15) from the keyboard: below New Payment Like the Last, Recalculate the
    # Year and the separator, the fourth item that Down reaches.
    d.click(frame, 178, 9)
    menu = d.wait_popup("the Payroll menu")
    d.screenshot("payroll-menu")
    check(len(d.popups()) == 1, "more than one menu is open")
    dialog = opened_by(d, "^Payroll Payment$", lambda: d.xdo("key", "--delay", "100", "Down", "Down", "Down", "Down", "Return"),
                       "the Payroll Payment dialog of the stored payment")
    month, day, gross, note = CHANGED
    d.keys(dialog, "alt+d")
    d.type(dialog, day)
    d.keys(dialog, "alt+g")
    d.type(dialog, gross)
    d.keys(dialog, "alt+o", "ctrl+a")
    d.type(dialog, note)
    d.screenshot("payment-changed")
    later = set(d.program_windows("^Recalculate Later Payments$"))
    d.keys(dialog, "Return")  # OK, without Calculate
    d.wait_gone(dialog, "the Payroll Payment dialog of the stored payment")
    question = wait_until(lambda: next(iter(set(d.program_windows("^Recalculate Later Payments$")) - later), None),
                          "the question of the later payments")
    d.screenshot("later-payments-question")
    d.keys(question, "Return")  # Recalculate Them
    d.wait_gone(question, "the question of the later payments")
    d.wait_title(SUGGESTED_NAME + "*" + APP_TITLE)
    d.screenshot("payment-replaced")


def question(d, keys, what):
    """The Unsaved Changes question that `keys` in the frame bring up."""
    window = opened_by(d, "^Unsaved Changes$", lambda: d.keys(d.frame(), keys),
                       f"the Unsaved Changes question of {what}")
    d.screenshot(f"question-{what.replace(' ', '-')}")
    return window


def cancelled_commands(d):
    """Each command that would drop the changes, abandoned; the document stays as it is."""
    unsaved = SUGGESTED_NAME + "*" + APP_TITLE
    # New Employee, and a click on the question's Cancel, left of Save.
    setups = set(d.program_windows("^Employee Setup$"))  # Qt may keep old ones about, unmapped or not
    window = question(d, "ctrl+n", "new employee")
    d.click(window, -140, -22)
    d.wait_gone(window, "the question of New Employee")
    d.wait_title(unsaved)
    check(set(d.program_windows("^Employee Setup$")) <= setups, "the setup dialog opened after Cancel")

    # Save As, and Escape in the save dialog.
    dialog = opened_by(d, "^Save Employee$", lambda: d.keys(d.frame(), "ctrl+shift+s"), "the Save As dialog")
    d.screenshot("save-as-to-cancel")
    d.keys(dialog, "Escape")
    d.wait_gone(dialog, "the cancelled Save As dialog")
    d.wait_title(unsaved)

    # Quit, and the question closed by the window manager.
    window = question(d, "ctrl+q", "quit closed")
    d.keys(window, "alt+F4")
    d.wait_gone(window, "the question of Quit")
    d.check_running("the question closed by the window manager")
    d.wait_title(unsaved)
    d.screenshot("commands-cancelled")


def quit_saving(d):
    window = question(d, "ctrl+q", "quit")
    d.click(window, -50, -22)  # Save, at the dialog's lower right
    status = d.wait_program_exit()
    check(status == 0, f"the program ended with status {status}")
    d.screenshot("quit")


def save_copy(d, folder):
    d.keys(d.frame(), "ctrl+shift+s")
    dialog = d.wait_window("^Save Employee$", "the Save As dialog")
    d.keys(dialog, "ctrl+a")
    d.type(dialog, COPY_NAME)
    d.screenshot("save-as-dialog")
    d.keys(dialog, "Return")
    d.wait_gone(dialog, "the Save As dialog")
    d.wait_title(COPY_NAME + APP_TITLE)
    d.screenshot("saved-as")
    path = os.path.join(folder, COPY_NAME + ".empy")
    wait_until(lambda: os.path.isfile(path), f"{COPY_NAME}.empy beside the opened file")
    return path


def run(args):
    employee = employee_record()
    entries = entries_as_entered()
    changed = entries_after_change(entries)

    with Desktop(args.build, args.cmake, args.screens) as d:
        d.start_program()
        d.wait_title("Untitled" + APP_TITLE)
        d.screenshot("started")

        set_up_employee(d)
        for number, (month, day, gross, note) in enumerate(PAYMENTS):
            enter_payment(d, number, month, day, gross, note)
        path = save_through_dialog(d)
        compare_file(path, employee, entries)

        new_employee_cancelled(d)
        change_payment(d)
        cancelled_commands(d)
        compare_file(path, employee, entries)  # nothing of the cancelled commands was saved
        quit_saving(d)
        compare_file(path, employee, changed)
        with open(path, "rb") as f:
            saved = f.read()

        # Again, with the file, as a file manager starts it.
        d.start_program(path)
        d.wait_title(SUGGESTED_NAME + APP_TITLE)
        d.screenshot("reopened")
        d.keys(d.frame(), "alt+y")
        menu = d.wait_popup("the Payroll menu")
        d.screenshot("reopened-payroll-menu")
        d.keys(d.frame(), "Escape")
        d.wait_gone(menu, "the Payroll menu")
        # What was read comes back out unchanged under another name.
        copy = save_copy(d, os.path.dirname(path))
        with open(copy, "rb") as f:
            check(f.read() == saved, f"{COPY_NAME}.empy, saved from the opened file, differs from it")
        d.keys(d.frame(), "ctrl+q")  # nothing changed since: no question
        status = d.wait_program_exit()
        check(status == 0, f"the program ended with status {status}")
        with open(path, "rb") as f:
            check(f.read() == saved, "opening the file changed it")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--screens", required=True)
    args = parser.parse_args()
    try:
        run(args)
    except Exception as failure:
        report(args.screens, failure)
        return 1
    print("The user session went as expected.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
