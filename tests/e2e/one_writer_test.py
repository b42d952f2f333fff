#!/usr/bin/env python3
"""Saved work is never replaced by older work, and one file has one writer, with the installed
program on an X desktop with a window manager, its questions read through the accessibility bus.

Newer work first: rosa.empy opened, a payment typed, the program killed; at the next start Later;
then the file opened, a payment added and saved. The start after that offers the old work only as
a new file, Later the default: Return keeps it, then "Recover as a New File..." writes it to a file
of its own, and rosa.empy stays the newer file. Then the double-click case: the file handed over,
a payment typed, killed, started again with the file, Recover: the recovered work is the open
document, nothing asks about it, and Save writes it.

One writer: a second program started with rosa.empy brings the first one's window to the front
and ends; when the first does not answer (stopped) it says the file is open elsewhere and opens
it read-only, and its Save asks for a new name. Last, the file is changed behind the first program's back and its
Save asks "rosa.empy was changed by another program since you opened it". Then two programs on
rosa.empy (the second read-only) are killed with work typed in each: the first copy offered goes
over the file and is saved, the other one's only to a new file.

Usage: one_writer_test.py --build <build folder> --cmake <cmake> --make-file <make_employee_file>
                          --screens <folder>
"""

import argparse
import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y  # noqa: E402
import employee_bytes  # noqa: E402
from desktop import APP_TITLE, Desktop, Failure, check, report, wait_until  # noqa: E402
from recovery_session_test import copies, copy_document, enter_payment, payments_in  # noqa: E402


def payments_of(path):
    with open(path, "rb") as f:
        return employee_bytes.decode(f.read())[0]["numPayrollEntries"]


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def recover_as_new_file(d, name):
    """Answers the save dialog that "Recover as a New File..." opens with `name` in the documents
    folder, then quits; the new file's path."""
    dialog = d.wait_window("^Save Employee$", "the save dialog for the recovered work")
    d.screenshot("recovered-save-dialog")
    d.keys(dialog, "ctrl+a")
    d.type(dialog, name)
    d.keys(dialog, "Return")
    d.wait_gone(dialog, "the save dialog")
    d.wait_title(name + APP_TITLE)
    quit_program(d)
    return os.path.join(d.documents, name + ".empy")


def wait_copies(d, counts):
    """Until the copies found hold these counts of payments, in any order."""
    def ready():
        try:
            return sorted(payments_in(copy_document(path)) for path in copies(d)) == sorted(counts)
        except (Failure, OSError):
            return False
    wait_until(ready, f"recovery copies with {counts} payments")


def stacking(d):
    """The managed windows from the bottom up, as the window manager stacks them."""
    text = d.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").stdout
    return [int(word.strip(","), 16) for word in text.split("#", 1)[1].split()]


def order_of(order, window):
    """Where `window` (an id as xdotool gives it) is in a stacking order, bottom up; -1 when absent."""
    return order.index(int(window)) if int(window) in order else -1


def kill(d):
    d.program.send_signal(signal.SIGKILL)
    d.program.wait()


def quit_program(d):
    d.keys(d.frame(), "ctrl+q")
    check(d.wait_program_exit() == 0, "the program did not end with status 0")


def question_words(app, title):
    """The labels and buttons of the program's window called `title`, as a screen reader reads them."""
    window = a11y.wait_for(lambda: a11y.window(app, title, exact=True), f"the window {title!r}")
    labels = [node.name or a11y.shown_value(node) for node in a11y.find_all(window, "label")]
    buttons = [node.name for node in a11y.find_all(window, "push button")]
    return " ".join(labels), buttons


def run(args):
    with Desktop(args.build, args.cmake, args.screens, accessibility=True, make_file=args.make_file) as d:
        a11y.connect(d.env)
        rosa = d.make_file("rosa.empy", "Rosa Ibarra", 2)
        start = read_bytes(rosa)

        # --- A copy never replaces newer work ---
        d.start_program(rosa)
        d.wait_title("rosa" + APP_TITLE)
        enter_payment(d, 2)
        wait_copies(d, [3])
        kill(d)

        # Later, then the file opened (the question first, Later again), a payment, Save, Quit.
        d.start_program()
        question = d.wait_window("^Recover Changes$", "the recovery question")
        d.screenshot("question-over-its-file")
        d.keys(question, "alt+l")
        d.wait_gone(question, "the recovery question")
        quit_program(d)
        d.start_program(rosa)
        question = d.wait_window("^Recover Changes$", "the recovery question before the file")
        d.keys(question, "alt+l")
        d.wait_title("rosa" + APP_TITLE)
        enter_payment(d, 0)
        d.wait_title("rosa*" + APP_TITLE)
        d.keys(d.frame(), "ctrl+s")
        d.wait_title("rosa" + APP_TITLE)
        quit_program(d)
        newer = read_bytes(rosa)
        check(payments_of(rosa) == 3 and newer != start, "the newer work was not saved")

        # The old work now comes only as a new file, with both dates; Later is the default.
        program = d.start_program()
        app = a11y.application(program.pid)
        question = d.wait_window("^Recover Changes$", "the question about the older work")
        words, buttons = question_words(app, "Recover Changes")
        print(f"the question read: {words!r} {buttons}", flush=True)
        check("rosa was saved on " in words and "Recover them as a new file?" in words,
              f"the question does not say the file was saved since: {words!r}")
        check("Last changed on " in words, f"the question does not give the copy's date: {words!r}")
        check("Recover as a New File..." in buttons and "Recover" not in buttons,
              f"the buttons are {buttons}")
        d.screenshot("question-as-new-file")
        d.keys(question, "Return")
        d.wait_gone(question, "the question")
        d.wait_title("Untitled" + APP_TITLE)
        check(len(copies(d)) == 1, "Return did not keep the older work for later")
        quit_program(d)
        check(read_bytes(rosa) == newer, "the newer file changed")

        d.start_program()
        question = d.wait_window("^Recover Changes$", "the question about the older work again")
        d.keys(question, "alt+r")
        recovered = recover_as_new_file(d, "rosa recovered")
        check(os.path.isfile(recovered), f"no rosa recovered.empy in {os.listdir(d.documents)}")
        check(payments_of(recovered) == 3, "the recovered file does not hold the older work")
        check(read_bytes(recovered) != newer, "the recovered file is the newer one")
        check(read_bytes(rosa) == newer, "Recover as a New File changed rosa.empy")
        check(copies(d) == [], f"copies left: {copies(d)}")

        # --- Started with the crashed file, as a double-click does ---
        d.start_program(rosa)
        d.wait_title("rosa" + APP_TITLE)
        enter_payment(d, 1)
        wait_copies(d, [4])
        kill(d)
        d.start_program(rosa)
        question = d.wait_window("^Recover Changes$", "the question with the file handed over")
        d.keys(question, "Return")  # Recover, the default over its own file
        d.wait_title("rosa*" + APP_TITLE)
        time.sleep(1.0)  # the handed-over file arrives after the question
        check(not d.program_windows("^Unsaved Changes$"), "the recovered work was asked about")
        d.screenshot("recovered-is-open")
        check(len(copies(d)) == 1, "the recovered work has no copy")
        # New would drop it: the question says that Don't Save discards the recovered changes.
        d.keys(d.frame(), "ctrl+n")
        question = d.wait_window("^Unsaved Changes$", "the save question over recovered work")
        words, buttons = question_words(a11y.application(d.program.pid), "Unsaved Changes")
        print(f"the save question read: {words!r} {buttons}", flush=True)
        check("recovered" in words and "Discard Recovered Changes" in buttons, f"it read {words!r} {buttons}")
        d.screenshot("save-question-recovered")
        d.keys(question, "Escape")
        d.wait_gone(question, "the save question")
        d.keys(d.frame(), "ctrl+s")
        d.wait_title("rosa" + APP_TITLE)
        check(payments_of(rosa) == 4, "Save did not write the recovered payment")
        check(copies(d) == [], "the copy outlived the save")
        saved = read_bytes(rosa)

        # --- One writer per file ---
        first = d.program
        first_frame = d.frame()
        other = d.start_program(rosa)
        try:
            status = other.wait(timeout=30)
        except Exception:
            raise Failure("the second program did not end after showing the first one's window")
        check(status == 0, f"the second program ended with status {status}")
        d.program = first
        active = d.xdo("getactivewindow").stdout.strip()
        check(active == first_frame, f"the active window is {active}, not the first program's frame {first_frame}")
        d.screenshot("first-window-shown")

        # A first program that does not answer (stopped here) cannot show it: said, and opened
        # read-only.
        first.send_signal(signal.SIGSTOP)
        try:
            second = d.start_program(rosa)
            alert = d.wait_window("^Kestova Payroll$", "the second program's alert")
            # The window manager may map a window that it does not focus under the focused one
            # (the first program's frame, just shown), depending on which had the user's last
            # input. Put the alert on top as the user would, while the first program still
            # cannot answer, so that only the first program's own doing can put it back above.
            d.xdo("windowactivate", alert, may_fail=True)
            d.xdo("windowraise", alert, may_fail=True)
            wait_until(lambda: order_of(stacking(d), first_frame) < order_of(stacking(d), alert),
                       "the alert above the first program's frame")
        finally:
            first.send_signal(signal.SIGCONT)
        # The request the first program answers only now is too late: it stays behind.
        time.sleep(1.0)
        order = stacking(d)
        check(order_of(order, first_frame) < order_of(order, alert),
              "the first program came to the front after the second had opened the file")
        words, buttons = question_words(a11y.application(second.pid), "Kestova Payroll")
        print(f"the alert read: {words!r} {buttons}", flush=True)
        check("rosa.empy is already open in another Kestova Payroll window" in words, f"the alert read {words!r}")
        d.screenshot("already-open")
        d.keys(alert, "Return")
        d.wait_title("rosa (read-only)" + APP_TITLE)
        enter_payment(d, 2)
        d.keys(d.frame(), "ctrl+s")
        dialog = d.wait_window("^Save Employee$", "Save of a read-only document asking where")
        d.screenshot("read-only-save-asks")
        d.keys(dialog, "Escape")
        d.wait_gone(dialog, "the save dialog")
        check(read_bytes(rosa) == saved, "the read-only window wrote over the file")
        d.keys(d.frame(), "ctrl+q")
        question = d.wait_window("^Unsaved Changes$", "the save question of the read-only window")
        d.keys(question, "alt+d")
        check(second.wait(timeout=30) == 0, "the read-only window did not end with status 0")

        # Changed behind the first program's back: its Save asks first; Save As... is the default.
        d.program = first
        enter_payment(d, 2)
        d.wait_title("rosa*" + APP_TITLE)
        theirs = start
        with open(rosa, "wb") as f:
            f.write(theirs)
        d.keys(d.frame(), "ctrl+s")
        changed = d.wait_window("^File Changed$", "the question about the changed file")
        app = a11y.application(first.pid)
        words, buttons = question_words(app, "File Changed")
        print(f"the question read: {words!r} {buttons}", flush=True)
        check("rosa.empy was changed by another program since you opened it" in words, f"it read {words!r}")
        check(sorted(buttons) == ["Cancel", "Overwrite", "Save As..."], f"the buttons are {buttons}")
        d.screenshot("file-changed")
        d.keys(changed, "Return")  # Save As...
        dialog = d.wait_window("^Save Employee$", "Save As after the question")
        d.keys(dialog, "Escape")
        d.wait_gone(dialog, "the save dialog")
        check(read_bytes(rosa) == theirs, "the other program's save was replaced")
        d.keys(d.frame(), "ctrl+q")
        question = d.wait_window("^Unsaved Changes$", "the save question at quit")
        d.keys(question, "alt+d")
        check(d.wait_program_exit() == 0, "the first program did not end with status 0")

        # --- Two programs killed with work on one file: each recovers its own ---
        base = payments_of(rosa)
        first = d.start_program(rosa)
        d.wait_title("rosa" + APP_TITLE)
        enter_payment(d, 0)
        wait_copies(d, [base + 1])
        first.send_signal(signal.SIGSTOP)
        try:
            second = d.start_program(rosa)
            alert = d.wait_window("^Kestova Payroll$", "the second program's alert")
        finally:
            first.send_signal(signal.SIGCONT)
        d.keys(alert, "Return")
        d.wait_title("rosa (read-only)" + APP_TITLE)
        enter_payment(d, 1)
        enter_payment(d, 2)
        wait_copies(d, [base + 1, base + 2])
        for program in (second, first):
            program.send_signal(signal.SIGKILL)
            program.wait()
        before = read_bytes(rosa)

        # The first copy offered goes over the file it started from, and is saved there.
        d.start_program()
        question = d.wait_window("^Recover Changes$", "the question about the first copy")
        d.keys(question, "Return")  # Recover
        d.wait_title("rosa*" + APP_TITLE)
        d.keys(d.frame(), "ctrl+s")
        d.wait_title("rosa" + APP_TITLE)
        quit_program(d)
        first_saved = read_bytes(rosa)
        check(first_saved != before and payments_of(rosa) in (base + 1, base + 2), "the first recovered work was not saved")

        # The other program's work then comes only as a new file, and goes to one.
        program = d.start_program()
        question = d.wait_window("^Recover Changes$", "the question about the second copy")
        words, buttons = question_words(a11y.application(program.pid), "Recover Changes")
        check("Recover as a New File..." in buttons, f"the second copy was offered over the file: {buttons}")
        d.keys(question, "alt+r")
        other_file = recover_as_new_file(d, "rosa other window")
        check(sorted([payments_of(rosa), payments_of(other_file)]) == [base + 1, base + 2],
              "the two programs' work did not each reach a file")
        check(read_bytes(rosa) == first_saved, "the second recovery replaced the first one's saved work")
        check(copies(d) == [], f"copies left: {copies(d)}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--make-file", required=True)
    parser.add_argument("--screens", required=True)
    args = parser.parse_args()
    try:
        run(args)
    except Exception as failure:
        report(args.screens, failure)
        return 1
    print("Older work came back only as a new file, and one file had one writer.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
