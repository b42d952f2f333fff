#!/usr/bin/env python3
"""The installed program on a real window system, read through the accessibility bus.

Installs the build into a fresh prefix, starts a private session bus with the accessibility
bus, and a display server of the kind asked for: a headless Weston for "wayland", Xvfb for
"xcb". The program is started as a file manager starts it, with an employee file on its
command line, on that window system only (no other display in its surroundings). The test
reads the frame, its summary panels and the Payroll menu as a screen reader does, opens a
stored payment from the Payroll menu and reads the modal payment dialog's figures, cancels it,
takes screenshots, and ends the program with SIGTERM, which must end it with status 0.

Usage: window_system_test.py --platform wayland|xcb --build <build folder> --cmake <cmake>
                             --make-file <make_employee_file> --screens <folder>
"""

import argparse
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import accessibility as a11y
import employee_bytes

WAIT_LIMIT = 90.0
EMPLOYEE = "Dana Whitfield"
PAYMENTS = 6
# make_employee_file pays twice a month from January 15.
PAYMENT_DATES = ["January 15", "January 28", "February 15", "February 28", "March 15", "March 28"]
SETUP_CAPTIONS = ["Name:", "Payroll year:", "Federal withholding (%):", "Social security, employer (%):",
                  "Social security, employee (%):", "Social security wage base:", "Medicare, employer (%):",
                  "Medicare, employee (%):"]
TOTALS_CAPTIONS = ["Total gross pay:", "Federal tax withheld:", "Social security (both shares):",
                   "Wage base remaining:", "Medicare (both shares):", "Net pay to employee:"]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def end_with_this_test():
    """Each child gets SIGTERM when the test itself dies, as on a CTest timeout."""
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def read_line_from(fd, what, process):
    text = b""
    deadline = time.monotonic() + WAIT_LIMIT
    while not text.endswith(b"\n"):
        remaining = deadline - time.monotonic()
        check(remaining > 0 and process.poll() is None, f"{what} did not start")
        ready, _, _ = select.select([fd], [], [], remaining)
        if ready:
            chunk = os.read(fd, 256)
            check(chunk, f"{what} closed its pipe before saying where it listens")
            text += chunk
    os.close(fd)
    return text.decode().strip()


class Session:
    def __init__(self, args, work):
        self.args = args
        self.work = work
        self.processes = []
        home = os.path.join(work, "home")
        runtime = os.path.join(work, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        # Nothing of the caller's desktop: no display, no session bus, no Qt settings.
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("XDG_", "QT_", "WAYLAND_", "DBUS_")) and k not in ("DISPLAY", "XAUTHORITY")}
        self.env.update({"HOME": home, "XDG_RUNTIME_DIR": runtime, "XDG_CONFIG_HOME": os.path.join(home, ".config")})

    def start(self, command, log, **options):
        process = subprocess.Popen(command, env=self.env, preexec_fn=end_with_this_test, stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT if log else None, **options)
        self.processes.append(process)
        return process

    def log(self, name):
        return open(os.path.join(self.args.screens, name), "w")

    def start_session_bus(self):
        read_end, write_end = os.pipe()
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--nosyslog", f"--print-address={write_end}"],
                         self.log("dbus.log"), pass_fds=(write_end,))
        os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line_from(read_end, "the session bus", bus)
        # pyatspi in this process finds the buses through the same surroundings.
        os.environ.update({k: self.env[k] for k in ("DBUS_SESSION_BUS_ADDRESS", "HOME", "XDG_RUNTIME_DIR")})
        a11y.start_accessibility_bus(self.env)

    def start_weston(self):
        socket = "kestova-wayland-0"
        weston = self.start(["weston", "--backend=headless-backend.so", f"--socket={socket}", "--use-pixman",
                             "--width=1024", "--height=768", "--idle-time=0",
                             # The screenshooter works only for a compositor started with --debug.
                             "--debug"], self.log("weston.log"))
        path = os.path.join(self.env["XDG_RUNTIME_DIR"], socket)
        deadline = time.monotonic() + WAIT_LIMIT
        while not os.path.exists(path):
            check(weston.poll() is None and time.monotonic() < deadline, "Weston did not start")
            time.sleep(0.05)
        self.env.update({"WAYLAND_DISPLAY": socket, "QT_QPA_PLATFORM": "wayland"})

    def start_xvfb(self):
        read_end, write_end = os.pipe()
        xvfb = self.start(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0", "1024x768x24"],
                          self.log("xvfb.log"), pass_fds=(write_end,))
        os.close(write_end)
        self.env.update({"DISPLAY": ":" + read_line_from(read_end, "Xvfb", xvfb), "QT_QPA_PLATFORM": "xcb"})

    def screenshot(self, out):
        if self.args.platform == "wayland":
            folder = tempfile.mkdtemp(dir=self.work)
            subprocess.run(["weston-screenshooter"], env=self.env, cwd=folder, check=True, timeout=WAIT_LIMIT)
            shots = os.listdir(folder)
            check(len(shots) == 1, f"weston-screenshooter wrote {shots}")
            shutil.move(os.path.join(folder, shots[0]), out)
        else:
            subprocess.run(["import", "-window", "root", out], env=self.env, check=True, timeout=WAIT_LIMIT)
        said = subprocess.run(["file", "-b", out], capture_output=True, text=True).stdout
        check("PNG image data, 1024 x 768" in said, f"the screenshot is {said.strip()}")
        print(f"screenshot: {out}", flush=True)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=WAIT_LIMIT)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def install(args, work):
    prefix = os.path.join(work, "prefix")
    env = dict(os.environ, DESTDIR="")  # into the prefix as given; no system database touched
    result = subprocess.run([args.cmake, "--install", args.build, "--prefix", prefix], env=env,
                            capture_output=True, text=True)
    check(result.returncode == 0, f"install failed:\n{result.stdout}{result.stderr}")
    return os.path.join(prefix, "bin", "kestova-payroll")


def read_summary(program):
    """What a screen reader finds in the frame once the file is open."""
    alive = lambda: program.poll() is None
    app = a11y.application("Kestova Payroll", alive, WAIT_LIMIT)
    frame = a11y.window(app, f"{EMPLOYEE} — Kestova Payroll", alive, WAIT_LIMIT)
    # Every window the program shows is its frame: an alert or a dialog here is a failure.
    check(a11y.windows(app) == [("frame", frame.name)], f"windows other than the frame: {a11y.windows(app)}")

    setup = a11y.captioned_figures(a11y.panel(frame, "Employee setup"))
    check([caption for caption, _ in setup] == SETUP_CAPTIONS,
          f"the employee setup reads {setup}\n{a11y.dump(frame)}")
    totals = a11y.captioned_figures(a11y.panel(frame, "Year to date"))
    check([caption for caption, _ in totals] == TOTALS_CAPTIONS,
          f"the year-to-date totals read {totals}\n{a11y.dump(frame)}")
    # Each figure is the text of the field its caption labels.
    for caption, figure in setup + totals:
        check(figure, f"the figure labelled {caption!r} has no text")
    print("summary as read:", *(f"{c} {f!r}" for c, f in setup + totals), sep="\n  ", flush=True)

    payments = a11y.menu_items(frame, "Payroll")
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


def open_payment_and_cancel(session, program, app, frame, file):
    """The second payment, chosen from the Payroll menu, opens the modal payment dialog with
    the figures the file holds; Cancel closes it and leaves only the frame."""
    alive = lambda: program.poll() is None
    a11y.press(a11y.menu_item(frame, "Payroll", "January 28"), opens_modal=True)
    dialog = a11y.window(app, "Payroll Payment", alive, WAIT_LIMIT)
    shown = a11y.text_fields(dialog)
    expected = stored_payment(file, 1)
    differences = [f"{k}: shows {shown.get(k)!r}, expected {v!r}" for k, v in expected.items() if shown.get(k) != v]
    check(not differences, "the payment dialog differs:\n  " + "\n  ".join(differences))
    session.screenshot(os.path.join(session.args.screens, "payment.png"))
    a11y.press(a11y.button(dialog, "Cancel"))
    a11y.wait_for("the payment dialog to close", lambda: a11y.windows(app) == [("frame", frame.name)],
                  alive, WAIT_LIMIT)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--platform", choices=["wayland", "xcb"], required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--make-file", required=True)
    parser.add_argument("--screens", required=True)
    args = parser.parse_args()
    shutil.rmtree(args.screens, ignore_errors=True)
    os.makedirs(args.screens)

    work = tempfile.mkdtemp(prefix="kestova-window-system-")
    session = Session(args, work)
    status = 1
    try:
        executable = install(args, work)
        documents = os.path.join(work, "documents")
        os.makedirs(documents)
        subprocess.run([args.make_file, os.path.join(documents, f"{EMPLOYEE}.empy"), EMPLOYEE, str(PAYMENTS)],
                       check=True)
        session.start_session_bus()
        session.start_weston() if args.platform == "wayland" else session.start_xvfb()
        session.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        program = session.start([executable, f"{EMPLOYEE}.empy"], session.log("program.log"), cwd=documents)

        app, frame = read_summary(program)
        session.screenshot(os.path.join(args.screens, "summary.png"))
        open_payment_and_cancel(session, program, app, frame, os.path.join(documents, f"{EMPLOYEE}.empy"))

        program.send_signal(signal.SIGTERM)
        try:
            code = program.wait(timeout=WAIT_LIMIT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after SIGTERM")
        check(code == 0, f"exit status {code} after SIGTERM")
        print(f"PASS: {args.platform}: the summary read through the accessibility bus; SIGTERM ended the "
              "program with status 0", flush=True)
        status = 0
    except (Failure, a11y.NotFound, subprocess.CalledProcessError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        log = os.path.join(args.screens, "program.log")
        if os.path.exists(log):
            with open(log) as text:
                print("--- the program's output:", text.read(), sep="\n", file=sys.stderr)
    finally:
        session.stop()
        shutil.rmtree(work, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
