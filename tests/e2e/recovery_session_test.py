#!/usr/bin/env python3
"""Typed work survives a kill, with the installed program in a real X server and a window manager.

First a control run: set up an employee, enter two payments, save, quit; its file is what a
Save would write. Then the same typing with a save after the first payment only, and SIGKILL
right after the second is stored. Started again, the program asks about the changes; Recover,
then Save, must write the control file byte for byte. A third payment is then ended by SIGTERM,
which must end the program within a second with status 0 and leave the copy in place. The next
start with a file on the command line asks first (Later keeps the copy) and opens the file after;
the start after that discards the copy.

Screenshots go to the screenshot folder (recovery-question.png is the question itself); the
program's output to program-*.log beside them.

Usage: recovery_session_test.py --build <build folder> --cmake <cmake> --screens <folder>
"""

import argparse
import os
import signal
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import employee_bytes  # noqa: E402
from desktop import APP_TITLE, Desktop, Failure, check, report, wait_until  # noqa: E402
from employee_bytes import FILE_SIZE  # noqa: E402

SUGGESTED_NAME = "Kestova Payroll Saved Employee"
# What the user types: the setup's fields in their tab order, and the payments.
EMPLOYEE = ["Dana Whitfield", "2026", "12.35", "6.2", "6.2", "20000", "1.45", "1.45"]
PAYMENTS = [  # month, day, gross, note
    ("1", "15", "8000", "January pay"),
    ("2", "15", "9000.50", "February pay"),
    ("3", "15", "7250.25", "March pay, crosses the wage base"),
]


def copies(d):
    folder = os.path.join(d.home, ".local", "state", "kestova-payroll")
    if not os.path.isdir(folder):
        return []
    return sorted(os.path.join(folder, name) for name in os.listdir(folder) if name.endswith(".recovery"))


def state_folder_names(d):
    folder = os.path.join(d.home, ".local", "state", "kestova-payroll")
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


def copy_document(path):
    """The document a recovery copy holds, after checking it is a sound copy."""
    with open(path, "rb") as f:
        data = f.read()
    check(len(data) >= FILE_SIZE + 24, f"the copy has {len(data)} bytes")
    check(data[FILE_SIZE:FILE_SIZE + 4] == b"KPRC", "the copy has no trailer")
    check(zlib.crc32(data[:-4]) == int.from_bytes(data[-4:], "big"), "the copy's checksum is wrong")
    return data[:FILE_SIZE]


def payments_in(document):
    return employee_bytes.decode(document)[0]["numPayrollEntries"]


def holds_payments(found, count):
    """Whether the one copy found is whole and holds `count` payments (a copy being written is
    neither yet)."""
    try:
        return len(found) == 1 and payments_in(copy_document(found[0])) == count
    except (Failure, OSError):
        return False


def set_up_employee(d):
    d.keys(d.frame(), "ctrl+n")
    dialog = d.wait_window("^Employee Setup$", "the Employee Setup dialog")
    # The name field has the focus; Tab walks the fields and selects what each holds.
    for i, text in enumerate(EMPLOYEE):
        if i:
            d.keys(dialog, "Tab")
        d.type(dialog, text)
    d.keys(dialog, "Return")  # OK is the default button
    d.wait_gone(dialog, "the Employee Setup dialog")
    d.wait_title("Untitled*" + APP_TITLE)


def enter_payment(d, number):
    """Payment `number` of the list, by the keyboard alone."""
    month, day, gross, note = PAYMENTS[number]
    d.keys(d.frame(), "ctrl+shift+p")
    dialog = d.wait_window("^Payroll Payment$", "the Payroll Payment dialog")
    d.keys(dialog, "alt+m")
    d.type(dialog, month)
    d.keys(dialog, "Tab")
    d.type(dialog, day)
    d.keys(dialog, "Tab")
    d.type(dialog, gross)
    d.keys(dialog, "alt+c")  # Calculate
    d.keys(dialog, "alt+o")  # the note
    d.type(dialog, note)
    d.screenshot(f"payment-{number + 1}-calculated")
    d.keys(dialog, "Return")  # OK is the default button
    # On a day that has a payment already (a file's own), the question comes first: Store Both.
    question = wait_until(lambda: d.program_windows("^Same Pay Date$") or (not d.viewable(dialog) and ["gone"]),
                          f"the Payroll Payment dialog of payment {number + 1} closing, or the same-day question")
    if question != ["gone"]:
        d.keys(question[-1], "alt+s")
    d.wait_gone(dialog, f"the Payroll Payment dialog of payment {number + 1}")


def save_through_dialog(d):
    d.keys(d.frame(), "ctrl+s")
    dialog = d.wait_window("^Save Employee$", "the save dialog")
    d.keys(dialog, "Return")  # the suggested name, in the desktop folder
    d.wait_gone(dialog, "the save dialog")
    d.wait_title(SUGGESTED_NAME + APP_TITLE)
    path = os.path.join(d.home, "Desktop", SUGGESTED_NAME + ".empy")
    check(os.path.isfile(path), f"no file {SUGGESTED_NAME}.empy in the desktop folder")
    return path


def type_session(d, payments, save_after):
    """The employee and `payments` payments, saved through the dialog after payment `save_after`."""
    set_up_employee(d)
    path = None
    for number in range(payments):
        enter_payment(d, number)
        if number == save_after:
            path = save_through_dialog(d)
    return path


def answer_question(d, key, name):
    question = d.wait_window("^Recover Changes$", "the recovery question")
    d.screenshot(name)
    d.keys(question, key)
    d.wait_gone(question, "the recovery question")


def run(args):
    with Desktop(args.build, args.cmake, args.screens) as d:
        saved_path = os.path.join(d.home, "Desktop", SUGGESTED_NAME + ".empy")
        control_path = os.path.join(d.documents, "control.empy")

        # What a Save before the kill would have written.
        d.start_program()
        d.wait_title("Untitled" + APP_TITLE)
        type_session(d, 2, save_after=1)
        d.keys(d.frame(), "ctrl+q")  # saved: no question
        check(d.wait_program_exit() == 0, "the control run did not end with status 0")
        check(state_folder_names(d) == [], "a clean quit left something in the state folder")
        os.rename(saved_path, control_path)
        with open(control_path, "rb") as f:
            control = f.read()

        # The same typing, saved after the first payment, killed right after the second.
        d.start_program()
        d.wait_title("Untitled" + APP_TITLE)
        type_session(d, 2, save_after=0)
        d.wait_title(SUGGESTED_NAME + "*" + APP_TITLE)
        # The copy follows a change at the event loop's next turn, a moment after the title.
        wait_until(lambda: holds_payments(copies(d), 2), "the recovery copy of the second payment")
        d.program.send_signal(signal.SIGKILL)
        d.program.wait()
        d.screenshot("killed")
        left = copies(d)
        check(len(left) == 1, f"after the kill the state folder holds {left}")
        check(payments_in(copy_document(left[0])) == 2, "the copy does not hold the second payment")

        # Started again: the question, Recover, Save.
        d.start_program()
        answer_question(d, "Return", "recovery-question")  # Recover is the default button
        d.wait_title(SUGGESTED_NAME + "*" + APP_TITLE)
        d.screenshot("recovered")
        d.keys(d.frame(), "ctrl+s")  # to its own file, without a dialog
        d.wait_title(SUGGESTED_NAME + APP_TITLE)
        with open(saved_path, "rb") as f:
            recovered = f.read()
        check(recovered == control, "the recovered and saved file differs from what a Save before the kill wrote")
        check(copies(d) == [], "the copy outlived the save")

        # A third payment, then SIGTERM: status 0 within a second, the copy in place.
        enter_payment(d, 2)
        d.wait_title(SUGGESTED_NAME + "*" + APP_TITLE)
        sent = time.monotonic()
        d.program.send_signal(signal.SIGTERM)
        try:
            status = d.program.wait(timeout=5)
        except subprocess.TimeoutExpired:
            raise Failure("SIGTERM with unsaved changes did not end the program")
        took = time.monotonic() - sent
        print(f"SIGTERM with unsaved changes: ended in {took * 1000:.0f} ms, status {status}", flush=True)
        check(status == 0, f"SIGTERM ended the program with status {status}")
        check(took < 1.0, f"SIGTERM took {took:.2f} s to end the program")
        left = copies(d)
        check(len(left) == 1 and payments_in(copy_document(left[0])) == 3,
              f"after SIGTERM the state folder holds {left}")
        with open(saved_path, "rb") as f:
            check(f.read() == control, "SIGTERM saved the file")

        # A file handed over is opened after the question; Later keeps the copy.
        d.start_program(control_path)
        question = d.wait_window("^Recover Changes$", "the recovery question before the handed-over file")
        check(d.title(d.frame()) == "Untitled" + APP_TITLE, "the handed-over file was opened before the question")
        d.keys(question, "alt+l")
        d.wait_title("control" + APP_TITLE)
        d.screenshot("later-then-handed-over-file")
        d.keys(d.frame(), "ctrl+q")
        check(d.wait_program_exit() == 0, "the program did not end with status 0")
        check(len(copies(d)) == 1, "Later did not keep the copy")

        # Discard.
        d.start_program()
        answer_question(d, "alt+d", "discard")
        d.wait_title("Untitled" + APP_TITLE)
        check(copies(d) == [], "Discard kept the copy")
        d.keys(d.frame(), "ctrl+q")
        check(d.wait_program_exit() == 0, "the program did not end with status 0")
        check(state_folder_names(d) == [], f"the state folder still holds {state_folder_names(d)}")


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
        print("[reliability] recovery under Xvfb: 2 cases, a typed payment then SIGKILL, Recover and Save "
              "(the file a Save before the kill writes, byte for byte), a typed payment then SIGTERM "
              "(status 0 within a second, the copy in place); lost or corrupted: 2")
        return 1
    print("[reliability] recovery under Xvfb: 2 cases, a typed payment then SIGKILL, Recover and Save "
          "(the file a Save before the kill writes, byte for byte), a typed payment then SIGTERM "
          "(status 0 within a second, the copy in place); lost or corrupted: 0")
    print("Typed work survived the kill, and SIGTERM kept it.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
