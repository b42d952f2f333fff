#!/usr/bin/env python3
"""What the command-line exports of the real program may write over, and where: a regular file
or nothing, never a device, a named pipe, a socket, a folder, a link to nothing or a loop of
links, and never an employee file; "-" as standard output; the options read as Unix programs
read them; an input that is not a regular file refused at once; the hidden file of a replace
that was killed removed by the next write beside it; the same bytes for the same export; the
Mac program's own text encoding read as it meant it.

    outputs_command_line_test.py --program PATH --maker PATH
"""
import argparse
import os
import pty
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import threading
import unittest

from command_line_assertions import FILE_SIZE, EmployeeFilesFixture

ARGS = None

# Each command-line export, with the name its output takes.
EXPORTS = [
    ("--export-csv", "out.csv"),
    ("--year-end", "out.csv"),
    ("--year-end", "out.pdf"),
    ("--pay-stub 1", "out.pdf"),
    ("--pay-stubs", "out.pdf"),
]


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def write_bytes(path, data):
    with open(path, "wb") as f:
        f.write(data)


def export_args(option, out, source):
    return [*option.split(), out, source]


def standing(path):
    """What a place holds, as far as a write could change it."""
    try:
        st = os.lstat(path)
    except FileNotFoundError:
        return None
    link = os.readlink(path) if stat.S_ISLNK(st.st_mode) else None
    data = read_bytes(path) if stat.S_ISREG(st.st_mode) else None
    return (stat.S_IFMT(st.st_mode), st.st_ino, link, data)


def make_device(path):
    """A character device like /dev/null, made here so that nothing of the system is at stake;
    None when this system does not let it be made."""
    try:
        os.mknod(path, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
        return True
    except PermissionError:
        return None


def make_socket(path):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        s.bind(path)
    except OSError:
        return None
    finally:
        s.close()
    return True


# The places that are not files, each with what the refusal says.
TARGETS = [
    ("a character device", lambda folder, p: make_device(p), "that is a device, not a file"),
    ("a named pipe", lambda folder, p: os.mkfifo(p) or True, "that is a named pipe, not a file"),
    ("a socket", lambda folder, p: make_socket(p), "that is a socket, not a file"),
    ("a folder", lambda folder, p: os.mkdir(p) or True, "that is a folder, not a file"),
    ("a link to nothing", lambda folder, p: os.symlink("missing", p) or True, "a link to a file that does not exist"),
    ("a loop of links", lambda folder, p: (os.symlink("loop-b", p), os.symlink(os.path.basename(p),
                                           os.path.join(folder, "loop-b"))) and True, "leads round in a loop"),
    ("a link to a device", lambda folder, p: make_device(os.path.join(folder, "device")) and
     (os.symlink("device", p) or True), "that is a device, not a file"),
]


class Fixture(EmployeeFilesFixture, unittest.TestCase):
    folder_prefix = "kestova-outputs-"

    def maker(self):
        return ARGS.maker

    def run_program(self, *args, cwd=None, stdout=subprocess.PIPE, timeout=120):
        env = dict(os.environ)
        # No display: a command line that wrongly opened a window would fail for want of one.
        env.update({"XDG_CONFIG_HOME": self.path("config"), "DISPLAY": "", "WAYLAND_DISPLAY": "",
                    "QT_QPA_PLATFORM": ""})
        return subprocess.run([ARGS.program, *args], stdout=stdout, stderr=subprocess.PIPE, env=env,
                              cwd=cwd or self.folder, timeout=timeout)

    def make_folders(self):
        os.makedirs(self.path("config"))


class OutputsThatAreNotFiles(Fixture):
    def test_every_export_refuses_what_is_not_a_file_and_leaves_it_as_it_was(self):
        for name, make, words in TARGETS:
            for option, out_name in EXPORTS:
                with self.subTest(target=name, export=option, out=out_name):
                    folder = tempfile.mkdtemp(dir=self.folder)
                    out = os.path.join(folder, out_name)
                    if make(folder, out) is None:
                        print(f"skipped {name}: this system does not let it be made here", file=sys.stderr)
                        continue
                    reader, got = None, []
                    if name == "a named pipe":
                        # A reader waits on the pipe, as `cat < pipe` would.
                        def read_pipe():
                            with open(out, "rb") as f:
                                got.append(f.read())
                        reader = threading.Thread(target=read_pipe)
                        reader.start()
                    before_names = sorted(os.listdir(folder))
                    before = standing(out)
                    try:
                        result = self.run_program(*export_args(option, out, self.high))
                    finally:
                        if reader:
                            os.close(os.open(out, os.O_WRONLY))  # lets the reader go
                            reader.join(10)
                    self.assertFailure(result, 1, out, words)
                    if reader:
                        self.assertEqual(got, [b""], "the waiting reader was given something")
                    self.assertEqual(standing(out), before)
                    self.assertEqual(sorted(os.listdir(folder)), before_names)

    def test_a_regular_file_and_a_link_to_one_are_replaced_and_the_link_kept(self):
        for option, out_name in EXPORTS:
            with self.subTest(export=option, out=out_name):
                folder = tempfile.mkdtemp(dir=self.folder)
                real = os.path.join(folder, "real-" + out_name)
                write_bytes(real, b"the accountant's old copy")
                link = os.path.join(folder, out_name)
                os.symlink(os.path.basename(real), link)
                self.assertQuietSuccess(self.run_program(*export_args(option, link, self.high)))
                self.assertEqual(os.readlink(link), os.path.basename(real))
                self.assertNotEqual(read_bytes(real), b"the accountant's old copy")
                self.assertQuietSuccess(self.run_program(*export_args(option, real, self.high)))
                self.assertEqual(sorted(os.listdir(folder)), sorted([os.path.basename(real), out_name]))

    def test_an_export_never_replaces_an_employee_file(self):
        # By its name, and by what it holds under another name.
        copy = self.path("copy of notes.csv")
        write_bytes(copy, read_bytes(self.notes))
        for out, option in ((self.notes, "--export-csv"), (copy, "--export-csv"), (copy, "--year-end")):
            with self.subTest(out=os.path.basename(out), option=option):
                before = read_bytes(out)
                self.assertFailure(self.run_program(option, out, self.high), 1, "an export never replaces")
                self.assertEqual(read_bytes(out), before)
                self.assertEqual(len(before), FILE_SIZE)
        self.assertFailure(self.run_program("--export-csv", self.path("new.empy"), self.high), 1, "employee file")
        self.assertFalse(os.path.exists(self.path("new.empy")))

    def test_an_input_that_is_not_a_regular_file_is_refused_at_once(self):
        fifo = self.path("pipe.empy")
        os.mkfifo(fifo)
        for source, words in ((fifo, "that is a named pipe"), ("/dev/null", "that is a device")):
            for option, out_name in EXPORTS:
                with self.subTest(source=source, export=option):
                    out = self.path(out_name)
                    # A wait on the pipe would be cut short by the timeout and fail the test.
                    self.assertFailure(self.run_program(*export_args(option, out, source), timeout=30), 1,
                                       source, words)
                    self.assertFalse(os.path.exists(out))

    def test_a_replacement_left_by_a_killed_export_goes_with_the_next_write_beside_it(self):
        # The system's limit is never a process's number: no new process can take it meanwhile.
        with open("/proc/sys/kernel/pid_max") as f:
            dead = int(f.read())
        alive = os.getpid()
        left = [f".out.csv.saving-{dead}-0", f".year.pdf.saving-{dead}-2"]
        kept = [f".out.csv.saving-{alive}-0", ".notes"]
        for name in left + kept:
            write_bytes(self.path(name), b"a whole copy of the payroll")
        self.assertQuietSuccess(self.run_program("--export-csv", "register.csv", self.high))
        names = os.listdir(self.folder)
        for name in left:
            self.assertNotIn(name, names)
        for name in kept:
            self.assertIn(name, names)


class UntrustedSettings(Fixture):
    def test_a_settings_file_that_is_not_to_be_trusted_is_set_aside_and_the_stubs_made(self):
        folder = self.path("config/kestova-payroll")
        conf = os.path.join(folder, "kestova-payroll.conf")
        for name, make in (("a named pipe", lambda: os.mkfifo(conf)),
                           ("a list two billion entries long", lambda: write_bytes(
                               conf, b"[EmployeeSsnLastFour]\nsize=2000000000\n"))):
            with self.subTest(settings=name):
                shutil.rmtree(folder, ignore_errors=True)
                os.makedirs(folder)
                make()
                out = self.path("stubs.pdf")
                # A wait on the pipe, or a list read whole, would be cut short by the timeout.
                result = self.run_program("--pay-stubs", out, self.high, timeout=60)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn(b"warning: the settings file", result.stderr)
                self.assertEqual(read_bytes(out)[:5], b"%PDF-")
                self.assertEqual([n[:len("kestova-payroll.conf.set-aside-")] for n in os.listdir(folder)],
                                 ["kestova-payroll.conf.set-aside-"])


class SameBytes(Fixture):
    def test_the_same_export_twice_gives_the_same_bytes_dated_by_source_date_epoch(self):
        env = dict(os.environ, XDG_CONFIG_HOME=self.path("config"), SOURCE_DATE_EPOCH="1700000000")
        for option, name in EXPORTS:
            with self.subTest(export=option, out=name):
                made = []
                for run in range(3):
                    out = self.path(f"{run}-{name}")
                    subprocess.run([ARGS.program, *export_args(option, out, self.high)], env=env, check=True,
                                   timeout=120)
                    made.append(read_bytes(out))
                self.assertEqual(made[1], made[0])
                self.assertEqual(made[2], made[0])
                if name.endswith(".pdf"):
                    info = subprocess.run(["pdfinfo", "-isodates", self.path("0-" + name)], capture_output=True,
                                          text=True, check=True).stdout
                    self.assertRegex(info, r"CreationDate:\s+2023-11-14T22:13:20")
        self.assertIn(b"Made on,2023-11-14", read_bytes(self.path("0-out.csv")))


class MacRomanText(Fixture):
    def test_a_name_and_a_note_in_mac_roman_are_exported_as_the_mac_program_meant_them(self):
        # Every byte the Mac program's encoding gives a character of its own, in a note, and a
        # name with two of them; read back against Python's own table of that encoding.
        data = bytearray(read_bytes(self.high))
        name = b"Jos\x8e Ni\x96o"
        data[0:1 + len(name)] = bytes([len(name)]) + name
        note = bytes(range(0x80, 0x100))
        first_slot = 564
        data[first_slot + 68:first_slot + 68 + len(note) + 1] = note + b"\0"
        source = self.path("mac.empy")
        write_bytes(source, bytes(data))

        self.assertQuietSuccess(self.run_program("--export-csv", "payments.csv", source))
        self.assertIn(note.decode("mac_roman").encode("utf-8"), read_bytes(self.path("payments.csv")))
        self.assertQuietSuccess(self.run_program("--year-end", "year.csv", source))
        self.assertIn("Employee,José Niño\r\n".encode("utf-8"), read_bytes(self.path("year.csv")))
        self.assertQuietSuccess(self.run_program("--year-end", "year.pdf", source))
        text = subprocess.run(["pdftotext", self.path("year.pdf"), "-"], capture_output=True, check=True).stdout
        self.assertIn("José Niño".encode("utf-8"), text)
        self.assertEqual(read_bytes(source), bytes(data), "the file itself keeps its bytes")


class StandardOutput(Fixture):
    def test_a_text_export_to_dash_is_written_to_standard_output(self):
        for option, name in (("--export-csv", "out.csv"), ("--year-end", "out.csv")):
            with self.subTest(option=option):
                self.assertQuietSuccess(self.run_program(option, name, self.high))
                result = self.run_program(option, "-", self.high)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout, read_bytes(self.path(name)))
                os.remove(self.path(name))
        self.assertEqual(sorted(n for n in os.listdir(self.folder) if n != "config"),
                         ["choices-2026-es.empy", "choices-2026.empy", "high-2024.empy", "notes-2025.empy"], "a file named - or anything else was made")

    def test_a_pdf_to_dash_goes_to_a_pipe_but_never_to_a_terminal(self):
        result = self.run_program("--pay-stubs", "-", self.high)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertTrue(result.stdout.startswith(b"%PDF-") and b"%%EOF" in result.stdout[-64:])
        controller, terminal = pty.openpty()
        try:
            for args in (["--pay-stubs", "-"], ["--pay-stub", "1", "-"]):
                with self.subTest(args=args):
                    result = self.run_program(*args, self.high, stdout=terminal)
                    self.assertEqual(result.returncode, 2, result.stderr)
                    self.assertIn(b"not written to a terminal", result.stderr)
        finally:
            os.close(terminal)
            os.close(controller)

    def test_a_reader_that_has_gone_ends_the_export_with_status_1_quietly(self):
        for args in (["--export-csv", "-"], ["--year-end", "-"], ["--pay-stubs", "-"]):
            with self.subTest(args=args):
                read_end, write_end = os.pipe()
                os.close(read_end)  # as `| head -1` has once it has its line
                try:
                    result = self.run_program(*args, self.high, stdout=write_end)
                finally:
                    os.close(write_end)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr, b"")
                self.assertNotEqual(result.returncode, -signal.SIGPIPE)
        self.assertEqual(sorted(n for n in os.listdir(self.folder) if n != "config"),
                         ["choices-2026-es.empy", "choices-2026.empy", "high-2024.empy", "notes-2025.empy"])

    def test_a_pipe_that_closes_after_the_first_line(self):
        result = subprocess.run(f"'{ARGS.program}' --export-csv - '{self.high}' | head -1",
                                shell=True, capture_output=True, cwd=self.folder, timeout=60)
        with open(self.path("register.csv"), "wb") as register:
            subprocess.run([ARGS.program, "--export-csv", "-", self.high], stdout=register, check=True)
        self.assertEqual(result.stdout, read_bytes(self.path("register.csv")).split(b"\r\n")[0] + b"\r\n")
        self.assertEqual(result.stderr, b"")


class Options(Fixture):
    def test_an_unknown_option_is_a_usage_error_and_opens_no_window(self):
        cases = [
            ["-x"],
            ["--frobnicate", self.high],
            [self.high, "-q"],
            ["-"],
            ["--export-csv", "-o", "out.csv", self.high],
            ["--year-end", "out.csv", "--verbose", self.high],
        ]
        for args in cases:
            with self.subTest(args=args):
                self.assertFailure(self.run_program(*args), 2, "usage", "--help")
        self.assertFalse(os.path.exists(self.path("out.csv")))

    def test_double_dash_ends_the_options(self):
        dashed = self.path("-x.empy")
        write_bytes(dashed, read_bytes(self.high))
        self.assertQuietSuccess(self.run_program("--export-csv", "--", "-out.csv", "-x.empy"))
        self.assertEqual(read_bytes(self.path("-out.csv"))[:5], b"Date,")
        # The window is asked for with the file: past the options, it wants only a display.
        self.assertFailure(self.run_program("--", "-x.empy"), 1, "no display")
        self.assertFailure(self.run_program("-x.empy"), 2, "no such option: -x.empy")

    def test_an_output_of_the_wrong_kind_is_a_usage_error(self):
        for args in (["--export-csv", "out.pdf"], ["--export-csv", "Out.PDF"], ["--year-end", ".pdf"],
                     ["--year-end", "sub/.PDF"], ["--pay-stubs", ".pdf"]):
            with self.subTest(args=args):
                self.assertFailure(self.run_program(*args, self.high), 2)
        self.assertEqual(sorted(n for n in os.listdir(self.folder) if n != "config"),
                         ["choices-2026-es.empy", "choices-2026.empy", "high-2024.empy", "notes-2025.empy"])


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--maker", required=True)
    ARGS, rest = parser.parse_known_args()
    ARGS.program, ARGS.maker = os.path.abspath(ARGS.program), os.path.abspath(ARGS.maker)
    unittest.main(argv=[sys.argv[0], *rest], verbosity=1)


if __name__ == "__main__":
    main()
