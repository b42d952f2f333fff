#!/usr/bin/env python3
"""The command-line exports of the real program: exit statuses, one line on standard error for
each failure with nothing left behind, the register read back with Python's csv module against
the payments decoded here from the file's own bytes, and the year-end PDF read with pdftotext.

    command_line_test.py --program PATH --maker PATH [--locales PATH]
"""
import argparse
import csv
import io
import os
import re
import struct
import subprocess
import sys
import unittest

from command_line_assertions import FILE_SIZE, EmployeeFilesFixture, additional_medicare, cents, decode

ARGS = None


def run(*args, env=None, cwd=None):
    full_env = dict(os.environ)
    full_env.update(env or {})
    return subprocess.run([ARGS.program, *args], capture_output=True, env=full_env, cwd=cwd, timeout=120)


def plain(c):
    sign = "-" if c < 0 else ""
    return f"{sign}{abs(c) // 100}.{abs(c) % 100:02d}"


def calendar_date(year, month, day):
    import datetime
    try:
        return datetime.date(int(year), month, day).isoformat()
    except ValueError:
        return ""


class Fixture(EmployeeFilesFixture, unittest.TestCase):
    folder_prefix = "kestova-command-line-"

    def maker(self):
        return ARGS.maker

    def assertNothingLeftBeside(self, name):
        self.assertEqual([n for n in os.listdir(self.folder) if name in n and n != name], [],
                         "a half-made file was left")


class RegisterExport(Fixture):
    def test_register_reads_back_as_the_payments_in_date_order(self):
        for source in (self.high, self.notes):
            with self.subTest(source=os.path.basename(source)):
                out = self.path("register.csv")
                self.assertQuietSuccess(run("--export-csv", out, source))
                raw = open(out, "rb").read()
                rows = list(csv.reader(io.StringIO(raw.decode("utf-8"), newline="")))
                self.assertEqual(rows[0], ["Date", "Month", "Day", "Gross pay", "Federal tax",
                                           "Social security", "Medicare", "Additional Medicare", "Net pay",
                                           "Social security (employer)", "Medicare (employer)", "Note",
                                           "Pay period from", "Pay period to"])
                _, year, entries = decode(source)
                ordered = sorted(entries, key=lambda e: (e["month"], e["day"], e["slot"]))
                additional = additional_medicare([cents(e["gross"]) for e in ordered], year)
                self.assertEqual(len(rows), len(ordered) + 1)
                for row, e, extra in zip(rows[1:], ordered, additional):
                    note = e["note"]
                    if note[:1] in ("=", "+", "-", "@"):
                        note = "'" + note
                    self.assertEqual(row, [calendar_date(year, e["month"], e["day"]), str(e["month"]),
                                           str(e["day"]), plain(cents(e["gross"])), plain(cents(e["federal"])),
                                           plain(cents(e["ss_employee"])),
                                           plain(cents(e["medicare_employee"]) - extra), plain(extra),
                                           plain(cents(e["net"])), plain(cents(e["ss_employer"])),
                                           plain(cents(e["medicare_employer"])), note, "", ""])
                self.assertTrue(raw.endswith(b"\r\n"))
                os.remove(out)

    def test_tricky_notes_come_back_as_typed(self):
        out = self.path("notes.csv")
        self.assertQuietSuccess(run("--export-csv", out, self.notes))
        rows = list(csv.reader(open(out, encoding="utf-8", newline="")))
        notes = [r[11] for r in rows[1:]]  # the note, before the pay period's two days
        self.assertEqual(notes, ["'-correction from an old file", "保育の給料", "'=HYPERLINK(\"http://example.com\")",
                                 "March, with \"overtime\"\nand a second line", "'+1 tie, entered second",
                                 "'@SUM(A1)"])
        self.assertEqual([r[0] for r in rows[1:]], ["", "2025-01-05", "", "2025-03-15", "2025-03-15", "2025-12-31"])

    def test_the_csv_export_loads_none_of_qt(self):
        out = self.path("register.csv")
        result = run("--export-csv", out, self.high, env={"LD_DEBUG": "libs"})
        self.assertEqual(result.returncode, 0)
        loaded = [line for line in result.stderr.decode().splitlines() if "calling init:" in line]
        self.assertTrue(loaded, "LD_DEBUG gave nothing to look at")
        self.assertEqual([line for line in loaded if "Qt6" in line], [])


# The amounts as a spreadsheet reads them: plain numbers, which csv and float() take as they are.
HAND_WORKED = {
    "Form W-2 (the employee's wage statement): 1 Wages, tips, other compensation": "208000.00",
    "Form W-2 (the employee's wage statement): 2 Federal income tax withheld": "20800.00",
    "Form W-2 (the employee's wage statement): 3 Social security wages": "168600.00",
    "Form W-2 (the employee's wage statement): 4 Social security tax withheld": "10453.20",
    "Form W-2 (the employee's wage statement): 5 Medicare wages and tips": "208000.00",
    "Form W-2 (the employee's wage statement): 6 Medicare tax withheld": "3088.00",  # 72.00 Additional
    "Quarterly totals: Q4 (October to December), Social security withheld": "533.20",
    "Schedule H (the household employer's taxes): 6 Additional Medicare Tax withholding. "
    "Multiply line 5 by 0.9 %": "72.00",
    "Schedule H (the household employer's taxes): 16 FUTA tax. Multiply line 15 by 0.6 %": "42.00",
}


def as_dollars(value):
    """A plain amount of the CSV ("-1234.50") as the PDF shows it ("-$1,234.50"); other text as it is."""
    if not re.fullmatch(r"-?[0-9]+\.[0-9]{2}", value):
        return value
    sign, digits = ("-", value[1:]) if value.startswith("-") else ("", value)
    whole, cents = digits.split(".")
    return f"{sign}${int(whole):,}.{cents}"


class YearEndExport(Fixture):
    def year_end_csv(self, source, env=None):
        out = self.path("year-end.csv")
        self.assertQuietSuccess(run("--year-end", out, source, env=env))
        rows = list(csv.reader(open(out, encoding="utf-8", newline="")))
        os.remove(out)
        self.assertEqual(rows[0], ["Label", "Value"])
        return rows[1:]

    def test_year_end_csv_holds_the_hand_worked_figures(self):
        values = dict(self.year_end_csv(self.high))
        for label, value in HAND_WORKED.items():
            self.assertEqual(values.get(label), value, label)
        # Every amount of the W-2 and of Schedule H is a number a spreadsheet can add.
        w2_total = sum(float(value) for label, value in values.items() if label.startswith("Form W-2"))
        self.assertAlmostEqual(w2_total, 208000 + 20800 + 168600 + 10453.20 + 208000 + 3088, places=2)
        self.assertEqual(values["Employee"], "Alex Rivera")
        # The 26th payment withheld the 72.00 of Additional Medicare Tax: nothing to warn of.
        self.assertEqual(values["Warnings"], "None: the year's payments and the forms agree.")

    def pdf_text(self, source, env=None):
        out = self.path("Year End.PDF")
        self.assertQuietSuccess(run("--year-end", out, source, env=env))
        self.assertEqual(open(out, "rb").read(5), b"%PDF-")
        self.assertLetterWithEmbeddedFonts(out, fonts_listed=True)
        text = subprocess.run(["pdftotext", "-raw", out, "-"], capture_output=True, check=True, text=True).stdout
        os.remove(out)
        return " ".join(text.split())

    def test_year_end_pdf_holds_every_figure_without_a_display(self):
        # No display at all, and a platform named that would need one: the PDF needs neither.
        env = {"DISPLAY": "", "WAYLAND_DISPLAY": "", "QT_QPA_PLATFORM": "xcb"}
        text = self.pdf_text(self.high, env)
        for label, value in self.year_end_csv(self.high):
            if label.startswith("Made on"):
                continue
            self.assertIn(" ".join(as_dollars(value).split()), text, label)
        for value in HAND_WORKED.values():
            self.assertIn(as_dollars(value), text)

    def test_figures_do_not_follow_the_locale(self):
        if not ARGS.locales:
            self.skipTest("no test locales given")
        german = {"LOCPATH": ARGS.locales, "LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8"}
        self.assertEqual(self.year_end_csv(self.notes, german), self.year_end_csv(self.notes))
        self.assertEqual(self.pdf_text(self.high, german), self.pdf_text(self.high))


class Failures(Fixture):
    def bad_file(self, name, data):
        path = self.path(name)
        open(path, "wb").write(data)
        return path

    def test_bad_input_fails_with_one_line_and_leaves_the_old_output(self):
        good = open(self.high, "rb").read()
        count_77 = good[:560] + struct.pack(">h", 77) + good[562:]
        cases = [
            ("missing.empy", None, "cannot be opened: there is no file of that name"),
            ("rosa.txt", b"hello\n", "rosa.txt: is not a Kestova Payroll employee file: it is 6 bytes long; "
                                     "an employee file is 29,564 bytes"),
            ("short.empy", good[:600], "is 600 bytes long; an employee file is 29,564 bytes"),
            # Longer than the 29,564 bytes and any extension after them.
            ("long.empy", good + bytes(9 * 1024 * 1024), "is 9,466,748 bytes long"),
            ("count.empy", count_77, "is not a Kestova Payroll employee file: it says it holds 77 payments; "
                                     "an employee file holds 0 to 50"),
            ("zeros.empy", bytes(FILE_SIZE), "every one of its 29,564 bytes is zero"),
            ("folder.empy", "folder", "is a folder"),
        ]
        out = self.path("out.csv")
        for name, data, reason in cases:
            for option in ("--export-csv", "--year-end"):
                with self.subTest(file=name, option=option):
                    source = self.path(name)
                    if data == "folder":
                        os.makedirs(source, exist_ok=True)
                    elif data is not None:
                        self.bad_file(name, data)
                    open(out, "wb").write(b"the accountant's old copy")
                    self.assertFailure(run(option, out, source), 1, source, reason)
                    self.assertEqual(open(out, "rb").read(), b"the accountant's old copy")
                    self.assertNothingLeftBeside("out.csv")

    def test_bytes_that_are_no_extension_are_ignored_with_one_warning(self):
        good = open(self.high, "rb").read()
        source = self.bad_file("tail.empy", good + b"\x00garbage")
        for option, out in (("--export-csv", "register.csv"), ("--year-end", "year-end.csv")):
            with self.subTest(option=option):
                expected = self.path("expected-" + out)
                self.assertQuietSuccess(run(option, expected, self.high))
                result = run(option, self.path(out), source)
                self.assertEqual(result.returncode, 0, result.stderr.decode())
                self.assertEqual(result.stdout, b"")
                message = result.stderr.decode()
                self.assertEqual(message.count("\n"), 1, f"one line: {message!r}")
                self.assertEqual(message, f"kestova-payroll: {source}: warning: some of the employee file was "
                                          "ignored: the 8 bytes after the first 29,564 are not a valid extension "
                                          "(they do not begin with its header), so they were ignored\n")
                # The export is the one the 29,564 bytes alone make.
                self.assertEqual(open(self.path(out), "rb").read(), open(expected, "rb").read())

    def test_unwritable_output_fails_with_one_line(self):
        cases = [
            (self.path("no such folder/out.csv"), "its folder does not exist"),
            (self.folder, "is a folder"),
            (self.high, "is the employee file itself"),
            ("", "not a file name"),
        ]
        before = open(self.high, "rb").read()
        for out, reason in cases:
            for option in ("--export-csv", "--year-end"):
                if option == "--year-end" and not out.endswith(".csv"):
                    continue
                with self.subTest(out=out, option=option):
                    self.assertFailure(run(option, out, self.high), 1, reason)
        self.assertEqual(open(self.high, "rb").read(), before)

    def test_a_read_only_output_is_said_in_words(self):
        # The window's alerts and the command line put a failure in the same words.
        out = self.path("kept.csv")
        open(out, "wb").write(b"the accountant's old copy")
        os.chmod(out, 0o444)
        for option in ("--export-csv", "--year-end"):
            with self.subTest(option=option):
                self.assertFailure(run(option, out, self.high), 1, out + ": cannot be written: that file is read-only")
                self.assertEqual(open(out, "rb").read(), b"the accountant's old copy")
                self.assertNothingLeftBeside("kept.csv")

    def test_same_file_by_another_name_is_refused(self):
        link = self.path("link.csv")
        os.symlink(self.high, link)
        self.assertFailure(run("--export-csv", link, self.high), 1, "is the employee file itself")
        self.assertEqual(len(open(self.high, "rb").read()), FILE_SIZE)

    def test_a_file_name_with_a_line_break_stays_on_one_line(self):
        self.assertFailure(run("--export-csv", self.path("out.csv"), self.path("two\nlines.empy")), 1, "two?lines")

    def test_the_window_without_a_display_says_what_is_missing(self):
        result = run(self.high, env={"DISPLAY": "", "WAYLAND_DISPLAY": "", "QT_QPA_PLATFORM": ""})
        self.assertFailure(result, 1, "no display to show the window on")

    def test_wrong_arguments_are_usage_errors(self):
        cases = [
            ["--export-csv"],
            ["--export-csv", "out.csv"],
            ["--export-csv", "out.csv", self.high, "extra"],
            ["--year-end", self.path("out.txt"), self.high],
            ["--year-end"],
            ["--help", "me"],
        ]
        for args in cases:
            with self.subTest(args=args):
                self.assertFailure(run(*args, cwd=self.folder), 2, "--help")
        self.assertEqual(sorted(os.listdir(self.folder)), ["choices-2026-es.empy", "choices-2026.empy", "high-2024.empy", "notes-2025.empy"])


class HelpAndVersion(unittest.TestCase):
    def test_help_names_every_option(self):
        result = run("--help")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, b"")
        for option in ("--export-csv OUT.csv FILE.empy", "--year-end OUT.pdf|OUT.csv FILE.empy", "--version"):
            self.assertIn(option, result.stdout.decode())
        # A terminal of 80 columns shows every line whole (UTF-8 characters count as one column).
        for line in result.stdout.decode().splitlines():
            self.assertLessEqual(len(line), 80, line)
        self.assertIn("the year-end summary (quarterly totals, Form W-2, Schedule H) as PDF or as label,value CSV",
                      " ".join(result.stdout.decode().split()), "a folded description reads on")

    def test_version(self):
        result = run("--version")
        self.assertEqual(result.returncode, 0)
        self.assertRegex(result.stdout.decode(), r"^kestova-payroll \d+\.\d+\n$")


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--maker", required=True)
    parser.add_argument("--locales")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=1)


if __name__ == "__main__":
    main()
