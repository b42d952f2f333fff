#!/usr/bin/env python3
"""A person's session with the installed program, in a real X server.

The program is installed into a fresh prefix and started under Xvfb with a fresh home folder.
Keystrokes and clicks go in through xdotool, as a user's would: set up an employee, enter three
payments of which the third crosses the wage base, save through the save dialog, reopen the
second payment from the Payroll menu and change its note, quit and answer Save to the question.
Then the program is started again with the saved file, and its frame's title must name the
file; Save As then writes what it read under another name, which must give the same bytes. The
file's fields are compared with figures computed here from the typed values, after the first
save and after the save on quitting.

A screenshot is taken after every step into the screenshot folder, so that a failure can be
looked at; the program's output goes to program-*.log beside them.

Usage: user_session_test.py --build <build folder> --cmake <cmake> --screens <folder>
"""

import argparse
import ctypes
import os
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import traceback
from decimal import ROUND_HALF_UP, Decimal

APP_TITLE = " \u2014 Kestova Payroll"
SUGGESTED_NAME = "Kestova Payroll Saved Employee"
FILE_SIZE = 29564
EMPLOYEE_SIZE = 564
SLOT_SIZE = 580
MAX_ENTRIES = 50

# What the user types.
EMPLOYEE = {
    "name": "Dana Whitfield",
    "year": "2027",
    "fed": "12.35",
    "sser": "6.2",
    "ssee": "6.2",
    "wgbl": "20000",
    "mcer": "1.45",
    "mcee": "1.45",
}
PAYMENTS = [  # month, day, gross, note
    ("1", "15", "8000", "January pay"),
    ("2", "15", "9000.50", "February pay"),
    ("3", "15", "7250.25", "March pay, crosses the wage base"),
]
COPY_NAME = "Copy of Dana"
CHANGED_SLOT = 1
CHANGED_NOTE = "February pay, bonus included"

# Every wait for the program is bounded by this; a slow machine only makes the test slower.
WAIT_LIMIT = 90.0


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# --- The expected document, with the program's arithmetic -------------------------------------

def cents(value):
    """A decimal amount to the cent, halves away from zero, as a pay check is worked by hand."""
    return value.quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)


def expected_document():
    """Employee fields and the three entries, worked by hand from the typed text.

    Rates are stored as typed * 0.01. Each tax is the taxable wage times the typed percentage,
    rounded to the cent, halves away from zero; social security is taken on the gross or, when
    less of the wage base is left, on what is left. The withheld total and the net pay are sums
    and differences of those cents. The base left for each new payment is the wage base less
    the gross pays stored before it, never below 0.
    """
    employee = {
        "name": EMPLOYEE["name"].encode(),
        "year": EMPLOYEE["year"].encode(),
        "fedRate": float(EMPLOYEE["fed"]) * 0.01,
        "ssEmployerRate": float(EMPLOYEE["sser"]) * 0.01,
        "ssEmployeeRate": float(EMPLOYEE["ssee"]) * 0.01,
        "ssWageBase": float(EMPLOYEE["wgbl"]),
        "medicareEmployerRate": float(EMPLOYEE["mcer"]) * 0.01,
        "medicareEmployeeRate": float(EMPLOYEE["mcee"]) * 0.01,
        "numPayrollEntries": len(PAYMENTS),
    }
    percent = {field: Decimal(EMPLOYEE[field]) / 100 for field in ("fed", "sser", "ssee", "mcer", "mcee")}
    entries = []
    remaining = Decimal(EMPLOYEE["wgbl"])
    for month, day, gross_text, note in PAYMENTS:
        gross = Decimal(gross_text)
        taxable = min(remaining, gross) if remaining > 0 else Decimal(0)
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
        entries.append(entry)
        remaining = max(Decimal(0), remaining - gross)
    return employee, entries


def crossing_checked(entries):
    """The scenario is only worth running if the third payment really crosses the base."""
    third = entries[2]
    check(0 < third["ssEmployer"] < third["grossPay"] * float(EMPLOYEE["sser"]) * 0.01,
          "the typed figures do not make the third payment cross the wage base")


# --- The saved file ---------------------------------------------------------------------------

ENTRY_DOUBLES = ["grossPay", "federalTax", "ssEmployer", "ssEmployee", "medicareEmployer",
                 "medicareEmployee", "netPay"]
EMPLOYEE_DOUBLES = ["fedRate", "ssEmployerRate", "ssEmployeeRate", "ssWageBase",
                    "medicareEmployerRate", "medicareEmployeeRate"]


def decode(data):
    check(len(data) == FILE_SIZE, f"the saved file has {len(data)} bytes, not {FILE_SIZE}")
    employee = {
        "name": data[1:1 + data[0]],
        "year": data[257:257 + data[256]],
        "numPayrollEntries": struct.unpack_from(">h", data, 560)[0],
    }
    for i, field in enumerate(EMPLOYEE_DOUBLES):
        employee[field] = struct.unpack_from(">d", data, 512 + 8 * i)[0]
    slots = []
    for i in range(MAX_ENTRIES):
        base = EMPLOYEE_SIZE + SLOT_SIZE * i
        raw = data[base:base + SLOT_SIZE]
        day, month = struct.unpack_from(">hh", raw, 0)
        slot = {"day": day, "month": month, "raw": raw}
        for j, field in enumerate(ENTRY_DOUBLES):
            slot[field] = struct.unpack_from(">d", raw, 4 + 8 * j)[0]
        slot["reserved"] = raw[60:68]
        note = raw[68:580]
        zero = note.find(b"\0")
        check(zero >= 0, f"slot {i}: the note has no terminating zero byte")
        slot["note"] = note[:zero]
        slots.append(slot)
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


# --- The X server and the program -------------------------------------------------------------

def end_with_this_test():
    """Run in each child before it starts: it gets SIGTERM when the test itself dies, as on a
    CTest timeout, so that no server or program outlives the test."""
    ctypes.CDLL(None, use_errno=True).prctl(1, 15)  # PR_SET_PDEATHSIG, SIGTERM


class Session:
    def __init__(self, screens, work, prefix, home):
        self.screens = screens
        self.work = work
        self.prefix = prefix
        self.home = home
        self.step_number = 0
        self.xvfb = None
        self.program = None
        self.program_runs = 0
        self.env = None

    # The server picks a free display itself and tells us its number, so that parallel tests
    # never race for one.
    def start_server(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            # -noreset: the server would otherwise reset, refusing connections for a moment,
            # whenever its last client leaves, as between the program's two runs.
            ["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"],
            pass_fds=(write_end,), preexec_fn=end_with_this_test, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.screens, "xvfb.log"), "w"))
        os.close(write_end)
        text = b""
        deadline = time.monotonic() + WAIT_LIMIT
        while not text.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            check(remaining > 0 and self.xvfb.poll() is None, "Xvfb did not start")
            ready, _, _ = select.select([read_end], [], [], remaining)
            if ready:
                chunk = os.read(read_end, 64)
                check(chunk, "Xvfb did not tell its display number")
                text += chunk
        os.close(read_end)
        display = ":" + text.decode().strip()
        runtime = tempfile.mkdtemp(prefix="runtime-", dir=self.work)
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("XDG_", "QT_", "WAYLAND_")) and k not in ("DISPLAY", "XAUTHORITY")}
        self.env.update({
            "DISPLAY": display,
            "HOME": self.home,
            "XDG_RUNTIME_DIR": runtime,
            "QT_QPA_PLATFORM": "xcb",
        })
        print(f"X server on display {display}", flush=True)

    def stop(self):
        # A terminated server removes its lock file and socket; a killed one would leave them.
        for process in (self.program, self.xvfb):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=WAIT_LIMIT)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def start_program(self, *arguments):
        self.program_runs += 1
        log = open(os.path.join(self.screens, f"program-{self.program_runs}.log"), "w")
        self.program = subprocess.Popen([os.path.join(self.prefix, "bin", "kestova-payroll"), *arguments],
                                        env=self.env, cwd=self.home, stdin=subprocess.DEVNULL,
                                        preexec_fn=end_with_this_test,
                                        stdout=log, stderr=subprocess.STDOUT)

    def wait_program_exit(self):
        try:
            return self.program.wait(timeout=WAIT_LIMIT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")

    # --- xdotool ---

    def xdo(self, *arguments, may_fail=False):
        try:
            result = subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True, text=True,
                                    timeout=WAIT_LIMIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"xdotool {' '.join(arguments)} did not finish")
        if result.returncode != 0 and not may_fail:
            raise Failure(f"xdotool {' '.join(arguments)} failed: {result.stderr.strip()}")
        return result

    def visible_windows(self, name_pattern):
        result = self.xdo("search", "--onlyvisible", "--name", name_pattern, may_fail=True)
        return result.stdout.split()

    def wait_window(self, name_pattern, what):
        """The one visible window whose title matches; waits until it is there."""
        deadline = time.monotonic() + WAIT_LIMIT
        while True:
            check(self.program.poll() is None, f"the program ended (status {self.program.returncode}) "
                                               f"while waiting for {what}")
            found = self.visible_windows(name_pattern)
            if found:
                return found[-1]
            check(time.monotonic() < deadline, f"{what} did not appear")
            time.sleep(0.1)

    def wait_gone(self, window, what):
        deadline = time.monotonic() + WAIT_LIMIT
        while True:
            result = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True, text=True)
            if result.returncode != 0 or "IsViewable" not in result.stdout:
                return
            check(time.monotonic() < deadline, f"{what} did not close")
            time.sleep(0.1)

    def popups(self):
        found = []
        result = self.xdo("search", "--onlyvisible", "--pid", str(self.program.pid), may_fail=True)
        for window in result.stdout.split():
            kind = subprocess.run(["xprop", "-id", window, "_NET_WM_WINDOW_TYPE"], env=self.env,
                                  capture_output=True, text=True).stdout
            if "_NET_WM_WINDOW_TYPE_POPUP_MENU" in kind:
                found.append(window)
        return found

    def wait_popup(self, what):
        """The open menu; waits until it is shown, so that keys and clicks reach it."""
        deadline = time.monotonic() + WAIT_LIMIT
        while True:
            found = self.popups()
            if found:
                return found[-1]
            check(time.monotonic() < deadline, f"{what} did not open")
            time.sleep(0.1)

    def wait_title(self, expected):
        """The frame's title, once it reads as expected."""
        deadline = time.monotonic() + WAIT_LIMIT
        frame = self.frame()
        while True:
            title = self.xdo("getwindowname", frame).stdout.rstrip("\n")
            if title == expected:
                return
            check(time.monotonic() < deadline, f"the frame's title is {title!r}, not {expected!r}")
            time.sleep(0.1)

    def frame(self):
        return self.wait_window("\u2014 Kestova Payroll$", "the program's frame")

    def focus(self, window):
        # No window manager runs, so focus does not follow new windows on its own.
        self.xdo("windowfocus", "--sync", window)

    def keys(self, window, *keys):
        self.focus(window)
        self.xdo("key", "--clearmodifiers", "--delay", "40", *keys)

    def type(self, window, text):
        self.focus(window)
        self.xdo("type", "--clearmodifiers", "--delay", "30", text)

    def geometry(self, window):
        """Left, top, width and height of the window on the screen."""
        values = dict(line.split("=", 1) for line in
                      self.xdo("getwindowgeometry", "--shell", window).stdout.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def click(self, window, x, y):
        """A left click at (x, y) in the window; negative values count from its right or bottom."""
        left, top, width, height = self.geometry(window)
        at_x = left + (x if x >= 0 else width + x)
        at_y = top + (y if y >= 0 else height + y)
        self.xdo("mousemove", "--sync", str(at_x), str(at_y))
        self.xdo("click", "1")

    def screenshot(self, name):
        self.step_number += 1
        path = os.path.join(self.screens, f"{self.step_number:02d}-{name}.png")
        try:
            subprocess.run(["import", "-window", "root", path], env=self.env, capture_output=True,
                           timeout=WAIT_LIMIT)
        except subprocess.TimeoutExpired:
            print(f"no screenshot {path}", flush=True)
        print(f"step {self.step_number:02d}: {name}", flush=True)


# --- The session ------------------------------------------------------------------------------

def set_up_employee(s):
    s.keys(s.frame(), "ctrl+n")
    dialog = s.wait_window("^Employee Setup$", "the Employee Setup dialog")
    s.screenshot("employee-setup-opened")
    # The name field has the focus; Tab walks the fields in reading order and selects what
    # each holds, so typing replaces the defaults.
    order = ["name", "year", "fed", "sser", "ssee", "wgbl", "mcer", "mcee"]
    for i, field in enumerate(order):
        if i:
            s.keys(dialog, "Tab")
        s.type(dialog, EMPLOYEE[field])
    s.screenshot("employee-setup-filled")
    s.keys(dialog, "Return")  # OK is the default button
    s.wait_gone(dialog, "the Employee Setup dialog")
    s.wait_title("Untitled*" + APP_TITLE)
    s.screenshot("employee-set-up")


def enter_payment(s, number, month, day, gross, note):
    if number == 0:
        # The first through the Employee menu, by its mnemonic; the others by the shortcut.
        s.keys(s.frame(), "alt+e")
        s.wait_popup("the Employee menu")
        s.keys(s.frame(), "p")
    else:
        s.keys(s.frame(), "ctrl+shift+p")
    dialog = s.wait_window("^Payroll Payment$", "the Payroll Payment dialog")
    s.keys(dialog, "alt+m")
    s.type(dialog, month)
    s.keys(dialog, "Tab")
    s.type(dialog, day)
    s.keys(dialog, "Tab")
    s.type(dialog, gross)
    s.keys(dialog, "alt+c")  # Calculate
    s.keys(dialog, "alt+o")  # the note
    s.type(dialog, note)
    s.screenshot(f"payment-{number + 1}-calculated")
    if number == 0:
        s.click(dialog, -50, -22)  # OK, at the dialog's lower right
    else:
        s.keys(dialog, "Return")
    s.wait_gone(dialog, f"the Payroll Payment dialog of payment {number + 1}")
    s.screenshot(f"payment-{number + 1}-stored")


def save_through_dialog(s, desktop):
    s.keys(s.frame(), "ctrl+s")
    dialog = s.wait_window("^Save Employee$", "the save dialog")
    s.screenshot("save-dialog")
    # The suggested name is selected in the name field; the user takes it.
    s.keys(dialog, "Return")
    s.wait_gone(dialog, "the save dialog")
    s.wait_title(SUGGESTED_NAME + APP_TITLE)
    s.screenshot("saved")
    path = os.path.join(desktop, SUGGESTED_NAME + ".empy")
    check(os.path.isfile(path), f"no file {SUGGESTED_NAME}.empy in the desktop folder; it holds "
                                f"{sorted(os.listdir(desktop))}")
    return path


def save_copy(s, desktop):
    s.keys(s.frame(), "ctrl+shift+s")
    dialog = s.wait_window("^Save Employee$", "the Save As dialog")
    s.keys(dialog, "ctrl+a")
    s.type(dialog, COPY_NAME)
    s.screenshot("save-as-dialog")
    s.keys(dialog, "Return")
    s.wait_gone(dialog, "the Save As dialog")
    s.wait_title(COPY_NAME + APP_TITLE)
    s.screenshot("saved-as")
    path = os.path.join(desktop, COPY_NAME + ".empy")
    check(os.path.isfile(path), f"no file {COPY_NAME}.empy beside the opened file; the folder holds "
                                f"{sorted(os.listdir(desktop))}")
    return path


def change_note(s):
    frame = s.frame()
    # The Payroll menu's title, then its second item (February 15), with the mouse. Of three
    # items of one height, the second lies in the middle of the menu.
    s.click(frame, 140, 9)
    menu = s.wait_popup("the Payroll menu")
    s.screenshot("payroll-menu")
    s.click(menu, 50, s.geometry(menu)[3] // 2)
    dialog = s.wait_window("^Payroll Payment$", "the Payroll Payment dialog of the stored payment")
    s.keys(dialog, "alt+o", "ctrl+a")
    s.type(dialog, CHANGED_NOTE)
    s.screenshot("note-changed")
    s.keys(dialog, "Return")
    s.wait_gone(dialog, "the Payroll Payment dialog of the stored payment")
    s.wait_title(SUGGESTED_NAME + "*" + APP_TITLE)
    s.screenshot("payment-replaced")


def quit_saving(s):
    s.keys(s.frame(), "ctrl+q")
    question = s.wait_window("^Unsaved Changes$", "the Unsaved Changes question")
    s.screenshot("unsaved-changes")
    s.click(question, -50, -22)  # Save, at the dialog's lower right
    status = s.wait_program_exit()
    check(status == 0, f"the program ended with status {status}")
    s.screenshot("quit")


def run(args):
    screens = os.path.abspath(args.screens)
    shutil.rmtree(screens, ignore_errors=True)
    os.makedirs(screens)
    for tool in ("Xvfb", "xdotool", "xwininfo", "xprop", "import"):
        check(shutil.which(tool), f"{tool} is missing: run scripts/setup.sh")

    employee, entries = expected_document()
    crossing_checked(entries)

    work = tempfile.mkdtemp(prefix="kestova-user-e2e-")
    try:
        prefix = os.path.join(work, "prefix")
        home = os.path.join(work, "home")
        desktop = os.path.join(home, "Desktop")
        os.makedirs(desktop)
        # An empty DESTDIR installs into the prefix as given.
        install = subprocess.run([args.cmake, "--install", args.build, "--prefix", prefix],
                                 env={**os.environ, "DESTDIR": ""}, capture_output=True, text=True)
        check(install.returncode == 0, "cmake --install failed:\n" + install.stdout + install.stderr)

        s = Session(screens, work, prefix, home)
        try:
            s.start_server()
            s.start_program()
            s.wait_title("Untitled" + APP_TITLE)
            s.screenshot("started")

            set_up_employee(s)
            for number, (month, day, gross, note) in enumerate(PAYMENTS):
                enter_payment(s, number, month, day, gross, note)
            path = save_through_dialog(s, desktop)
            compare_file(path, employee, entries)

            change_note(s)
            quit_saving(s)
            entries[CHANGED_SLOT]["note"] = CHANGED_NOTE.encode()
            compare_file(path, employee, entries)
            with open(path, "rb") as f:
                saved = f.read()

            # Again, with the file, as a file manager starts it.
            s.start_program(path)
            s.wait_title(SUGGESTED_NAME + APP_TITLE)
            s.screenshot("reopened")
            s.keys(s.frame(), "alt+y")
            menu = s.wait_popup("the Payroll menu")
            s.screenshot("reopened-payroll-menu")
            s.keys(s.frame(), "Escape")
            s.wait_gone(menu, "the Payroll menu")
            # What was read comes back out unchanged under another name.
            copy = save_copy(s, desktop)
            with open(copy, "rb") as f:
                check(f.read() == saved, f"{COPY_NAME}.empy, saved from the opened file, differs from it")
            s.keys(s.frame(), "ctrl+q")  # nothing changed since: no question
            status = s.wait_program_exit()
            check(status == 0, f"the program ended with status {status}")
            with open(path, "rb") as f:
                check(f.read() == saved, "opening the file changed it")
        except Exception:
            s.screenshot("failure")
            raise
        finally:
            s.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--screens", required=True)
    args = parser.parse_args()
    try:
        run(args)
    except Exception as failure:
        if not isinstance(failure, Failure):
            traceback.print_exc()
        print(f"FAILED: {failure}\nScreenshots and the program's output: {os.path.abspath(args.screens)}",
              file=sys.stderr)
        for log in sorted(os.listdir(args.screens)) if os.path.isdir(args.screens) else []:
            if log.endswith(".log"):
                with open(os.path.join(args.screens, log)) as f:
                    text = f.read().strip()
                if text:
                    print(f"--- {log}\n{text}", file=sys.stderr)
        return 1
    print("The user session went as expected.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
