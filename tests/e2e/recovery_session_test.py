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
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import traceback
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import user_session_test as session  # noqa: E402  the same person at the same keyboard
from user_session_test import APP_TITLE, SUGGESTED_NAME, Failure, check  # noqa: E402

FILE_SIZE = 29564


class ManagedSession(session.Session):
    """The session's X server with openbox managing the windows, and a state folder of its own."""

    def __init__(self, screens, work, prefix, home, state):
        super().__init__(screens, work, prefix, home)
        self.state = state
        self.window_manager = None

    def start_server(self):
        super().start_server()
        self.env["XDG_STATE_HOME"] = self.state
        self.window_manager = subprocess.Popen(
            ["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.screens, "openbox.log"), "w"),
            preexec_fn=session.end_with_this_test)
        # Openbox announces itself on the root window once it manages the screen.
        deadline = time.monotonic() + session.WAIT_LIMIT
        while True:
            check(self.window_manager.poll() is None, "openbox did not start")
            found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                   capture_output=True, text=True).stdout
            if "window id" in found:
                return
            check(time.monotonic() < deadline, "openbox did not take the screen")
            time.sleep(0.1)

    def stop(self):
        for process in (self.program, self.window_manager):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=session.WAIT_LIMIT)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.program = None
        super().stop()

    def copies(self):
        folder = os.path.join(self.state, "kestova-payroll")
        if not os.path.isdir(folder):
            return []
        return sorted(os.path.join(folder, name) for name in os.listdir(folder) if name.endswith(".recovery"))


def copy_document(path):
    """The document a recovery copy holds, after checking it is a sound copy."""
    with open(path, "rb") as f:
        data = f.read()
    check(len(data) >= FILE_SIZE + 24, f"the copy has {len(data)} bytes")
    check(data[FILE_SIZE:FILE_SIZE + 4] == b"KPRC", "the copy has no trailer")
    check(zlib.crc32(data[:-4]) == int.from_bytes(data[-4:], "big"), "the copy's checksum is wrong")
    return data[:FILE_SIZE]


def payments_in(document):
    return struct.unpack_from(">h", document, 560)[0]


def enter_payment(s, number):
    """Payment `number` of the session's list, by the keyboard alone: with a window manager the
    dialog's frame moves it, so clicks by position are left to the session test."""
    month, day, gross, note = session.PAYMENTS[number]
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
    s.keys(dialog, "Return")  # OK is the default button
    s.wait_gone(dialog, f"the Payroll Payment dialog of payment {number + 1}")


def type_session(s, payments, save_after):
    """The employee and `payments` payments, saved through the dialog after payment `save_after`."""
    session.set_up_employee(s)
    path = None
    for number in range(payments):
        enter_payment(s, number)
        if number == save_after:
            path = session.save_through_dialog(s, os.path.join(s.home, "Desktop"))
    return path


def answer_question(s, key, name):
    question = s.wait_window("^Recover Changes$", "the recovery question")
    s.screenshot(name)
    s.keys(question, key)
    s.wait_gone(question, "the recovery question")


def run(args):
    screens = os.path.abspath(args.screens)
    shutil.rmtree(screens, ignore_errors=True)
    os.makedirs(screens)
    for tool in ("Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "import"):
        check(shutil.which(tool), f"{tool} is missing: run scripts/setup.sh")

    work = tempfile.mkdtemp(prefix="kestova-recovery-e2e-")
    try:
        prefix = os.path.join(work, "prefix")
        home = os.path.join(work, "home")
        desktop = os.path.join(home, "Desktop")
        saved_path = os.path.join(desktop, SUGGESTED_NAME + ".empy")
        control_path = os.path.join(home, "control.empy")
        os.makedirs(desktop)
        install = subprocess.run([args.cmake, "--install", args.build, "--prefix", prefix],
                                 env={**os.environ, "DESTDIR": ""}, capture_output=True, text=True)
        check(install.returncode == 0, "cmake --install failed:\n" + install.stdout + install.stderr)

        s = ManagedSession(screens, work, prefix, home, os.path.join(work, "state"))
        try:
            s.start_server()

            # What a Save before the kill would have written.
            s.start_program()
            s.wait_title("Untitled" + APP_TITLE)
            type_session(s, 2, save_after=1)
            s.keys(s.frame(), "ctrl+q")  # saved: no question
            check(s.wait_program_exit() == 0, "the control run did not end with status 0")
            check(s.copies() == [], "a clean quit left a recovery copy")
            os.rename(saved_path, control_path)
            with open(control_path, "rb") as f:
                control = f.read()

            # The same typing, saved after the first payment, killed right after the second.
            s.start_program()
            s.wait_title("Untitled" + APP_TITLE)
            type_session(s, 2, save_after=0)
            s.wait_title(SUGGESTED_NAME + "*" + APP_TITLE)
            s.program.send_signal(signal.SIGKILL)
            s.program.wait()
            s.screenshot("killed")
            copies = s.copies()
            check(len(copies) == 1, f"after the kill the state folder holds {copies}")
            check(payments_in(copy_document(copies[0])) == 2, "the copy does not hold the second payment")

            # Started again: the question, Recover, Save.
            s.start_program()
            answer_question(s, "Return", "recovery-question")  # Recover is the default button
            s.wait_title(SUGGESTED_NAME + "*" + APP_TITLE)
            s.screenshot("recovered")
            s.keys(s.frame(), "ctrl+s")  # to its own file, without a dialog
            s.wait_title(SUGGESTED_NAME + APP_TITLE)
            with open(saved_path, "rb") as f:
                recovered = f.read()
            check(recovered == control,
                  "the recovered and saved file differs from what a Save before the kill wrote")
            check(s.copies() == [], "the copy outlived the save")

            # A third payment, then SIGTERM: status 0 within a second, the copy in place.
            enter_payment(s, 2)
            s.wait_title(SUGGESTED_NAME + "*" + APP_TITLE)
            sent = time.monotonic()
            s.program.send_signal(signal.SIGTERM)
            try:
                status = s.program.wait(timeout=5)
            except subprocess.TimeoutExpired:
                raise Failure("SIGTERM with unsaved changes did not end the program")
            took = time.monotonic() - sent
            print(f"SIGTERM with unsaved changes: ended in {took * 1000:.0f} ms, status {status}", flush=True)
            check(status == 0, f"SIGTERM ended the program with status {status}")
            check(took < 1.0, f"SIGTERM took {took:.2f} s to end the program")
            copies = s.copies()
            check(len(copies) == 1 and payments_in(copy_document(copies[0])) == 3,
                  f"after SIGTERM the state folder holds {copies}")
            with open(saved_path, "rb") as f:
                check(f.read() == control, "SIGTERM saved the file")

            # A file handed over is opened after the question; Later keeps the copy.
            s.start_program(control_path)
            question = s.wait_window("^Recover Changes$", "the recovery question before the handed-over file")
            check(s.xdo("getwindowname", s.frame()).stdout.strip() == "Untitled" + APP_TITLE,
                  "the handed-over file was opened before the question")
            s.keys(question, "alt+l")
            s.wait_title("control" + APP_TITLE)
            s.screenshot("later-then-handed-over-file")
            s.keys(s.frame(), "ctrl+q")
            check(s.wait_program_exit() == 0, "the program did not end with status 0")
            check(len(s.copies()) == 1, "Later did not keep the copy")

            # Discard.
            s.start_program()
            answer_question(s, "alt+d", "discard")
            s.wait_title("Untitled" + APP_TITLE)
            check(s.copies() == [], "Discard kept the copy")
            s.keys(s.frame(), "ctrl+q")
            check(s.wait_program_exit() == 0, "the program did not end with status 0")
            left = os.listdir(os.path.join(s.state, "kestova-payroll"))
            check(left == [], f"the state folder still holds {left}")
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
    print("Typed work survived the kill, and SIGTERM kept it.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
