#!/usr/bin/env python3
"""Pay stubs from the command line of the real program: --pay-stub N and --pay-stubs, read with
pdftotext page by page against the payments decoded here from the file's own bytes, with the
year to date summed here in date order; the exit statuses and the one line of each failure,
with nothing left behind. Each run has a configuration folder of its own.

    pay_stubs_command_line_test.py --program PATH --maker PATH
"""
import argparse
import csv
import datetime
import os
import re
import struct
import subprocess
import sys
import unittest
import unicodedata

import command_line_assertions
from command_line_assertions import EmployeeFilesFixture, cents

ARGS = None
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"]


def dollars(c):
    return ("-" if c < 0 else "") + "$" + f"{abs(c) // 100:,}" + f".{abs(c) % 100:02d}"


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


AMOUNTS = {"gross": "gross", "federal": "fed", "ss_employer": "ss_er", "ss_employee": "ss_ee",
           "medicare_employer": "mc_er", "medicare_employee": "mc_ee", "net": "net"}


def decode(path):
    """The employee file's live slots with their amounts in cents, under short names."""
    name, year, entries = command_line_assertions.decode(path)
    return name, year, [{AMOUNTS.get(key, key): cents(value) if key in AMOUNTS else value
                         for key, value in e.items()} for e in entries]


def is_date(year, month, day):
    try:
        datetime.date(int(year), month, day)
        return True
    except ValueError:
        return False


def in_date_order(entries):
    return sorted(entries, key=lambda e: (e["month"], e["day"], e["slot"]))


def year_to_date(ordered, number):
    keys = ("gross", "fed", "ss_er", "ss_ee", "mc_er", "mc_ee", "net")
    return {k: sum(e[k] for e in ordered[:number]) for k in keys}


def words(text):
    """One space between words; compatibility forms (shaped Arabic, CJK radicals) as letters."""
    text = unicodedata.normalize("NFKC", text)
    text = re.sub("[\u202a-\u202e\u2066-\u2069]", "", text)
    return " ".join(text.split())


def pages_of(pdf):
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, check=True, text=True).stdout
    pages = text.split("\f")
    return pages[:-1] if pages and not pages[-1].strip() else pages


def has_row(page, label, this_payment, ytd):
    return re.search(re.escape(label) + r"\s+" + re.escape(dollars(this_payment)) + r"\s+" + re.escape(dollars(ytd)),
                     page) is not None


class Fixture(EmployeeFilesFixture, unittest.TestCase):
    folder_prefix = "kestova-pay-stubs-"

    def maker(self):
        return ARGS.maker

    def make_folders(self):
        self.config = os.path.join(self.folder, "config")
        os.makedirs(self.config)
        # A page for each stub, so that each page is one payment's; the default is tried alone.
        self.two_per_page = "no"
        self.set_employer([])

    def run_program(self, *args, env=None, cwd=None):
        full_env = dict(os.environ)
        # No display is needed, and a platform that would need one is not used.
        full_env.update({"XDG_CONFIG_HOME": self.config, "DISPLAY": "", "WAYLAND_DISPLAY": "",
                         "QT_QPA_PLATFORM": "xcb"})
        full_env.update(env or {})
        return subprocess.run([ARGS.program, *args], capture_output=True, env=full_env, cwd=cwd, timeout=120)

    def set_employer(self, lines, digits=None):
        """The settings as the program writes them: the employer's lines, and the digits given for
        each employee by name."""
        os.makedirs(os.path.join(self.config, "kestova-payroll"), exist_ok=True)
        with open(os.path.join(self.config, "kestova-payroll", "kestova-payroll.conf"), "w", encoding="utf-8") as f:
            f.write("[EmployerDetails]\n" + "".join(line + "\n" for line in lines))
            if digits:
                f.write(f"[EmployeeSsnLastFour]\nsize={len(digits)}\n")
                for i, (name, four) in enumerate(digits.items(), 1):
                    f.write(f"{i}\\employee={name}\n{i}\\digits={four}\n")
            if self.two_per_page is not None:
                f.write(f"[PayStubs]\ntwoPerPage={self.two_per_page}\n")

    def assertStubPage(self, page, ordered, number, year):
        e = ordered[number - 1]
        ytd = year_to_date(ordered, number)
        flat = words(page)
        self.assertIn(f"Payment {number} of the year {year}", flat)
        if is_date(year, e["month"], e["day"]):
            self.assertIn(f"Pay date: {MONTHS[e['month'] - 1]} {e['day']}, {year}", flat)
        else:
            self.assertIn(f"Pay date: month {e['month']}, day {e['day']} of {year} (not a calendar date)", flat)
        rows = [("Gross pay", "gross"), ("Federal income tax withheld", "fed"), ("Social security withheld", "ss_ee"),
                ("Net pay", "net")]
        for label, key in rows:
            self.assertTrue(has_row(page, label, e[key], ytd[key]), f"{label} of payment {number}:\n{page}")
        # The Medicare withheld in its two parts; the Additional Medicare line once there is some.
        additional = command_line_assertions.additional_medicare([o["gross"] for o in ordered], year)
        extra, extra_ytd = additional[number - 1], sum(additional[:number])
        self.assertTrue(has_row(page, "Medicare withheld", e["mc_ee"] - extra, ytd["mc_ee"] - extra_ytd), page)
        self.assertEqual(has_row(page, "Additional Medicare Tax withheld", extra, extra_ytd), extra_ytd != 0, page)
        withheld = e["fed"] + e["ss_ee"] + e["mc_ee"]
        self.assertTrue(has_row(page, "Total withheld", withheld, ytd["fed"] + ytd["ss_ee"] + ytd["mc_ee"]), page)
        box = page[page.index("Employer's taxes, not deducted from the pay"):]
        self.assertTrue(has_row(box, "Social security, employer's share", e["ss_er"], ytd["ss_er"]), page)
        self.assertTrue(has_row(box, "Medicare, employer's share", e["mc_er"], ytd["mc_er"]), page)
        self.assertTrue(has_row(box, "Employer's taxes", e["ss_er"] + e["mc_er"], ytd["ss_er"] + ytd["mc_er"]), page)
        if e["note"]:
            for line in e["note"].split("\n"):
                self.assertIn(words(line), flat)


class PayStubs(Fixture):
    def test_every_stub_holds_its_payment_and_year_to_date_in_date_order(self):
        high_name, notes_name = decode(self.high)[0], decode(self.notes)[0]
        self.set_employer(['name=Rivera Household', 'address=12 Elm Street, "Springfield, IL 62704"',
                           'phone=(555) 010-2030'], {high_name: "0042", notes_name: "9876"})
        for source, digits, others in ((self.high, "0042", "9876"), (self.notes, "9876", "0042")):
            with self.subTest(source=os.path.basename(source)):
                name, year, entries = decode(source)
                ordered = in_date_order(entries)
                out = self.path("Stubs.PDF")
                self.assertQuietSuccess(self.run_program("--pay-stubs", out, source))
                pages = pages_of(out)
                self.assertEqual(len(pages), len(ordered))
                for number, page in enumerate(pages, 1):
                    self.assertStubPage(page, ordered, number, year)
                    flat = words(page)
                    for text in ("Employer: Rivera Household", "12 Elm Street", "Springfield, IL 62704",
                                 "Phone: (555) 010-2030", "Social security number: XXX-XX-" + digits,
                                 words("Employee: " + name)):
                        self.assertIn(text, flat)
                    self.assertNotIn("XXX-XX-" + others, flat, "another employee's digits")
                self.assertLetterWithEmbeddedFonts(out)
                os.remove(out)

    def test_the_year_end_names_the_employer_of_the_settings(self):
        # The same settings that head the stubs head the year-end summary, as CSV and as PDF.
        out = self.path("year-end.csv")
        self.assertQuietSuccess(self.run_program("--year-end", out, self.high))
        facts = dict(row for row in csv.reader(open(out, encoding="utf-8", newline="")) if len(row) == 2)
        self.assertEqual(facts["Employer"], "not given (File \u203a Employer Details)")
        self.set_employer(['name=Rivera Household', 'address=12 Elm Street, "Springfield, IL 62704"'])
        self.assertQuietSuccess(self.run_program("--year-end", out, self.high))
        facts = dict(row for row in csv.reader(open(out, encoding="utf-8", newline="")) if len(row) == 2)
        self.assertEqual(facts["Employer"], "Rivera Household")
        self.assertEqual(facts["Employer's address"], "12 Elm Street, Springfield, IL 62704")
        pdf = self.path("year-end.pdf")
        self.assertQuietSuccess(self.run_program("--year-end", pdf, self.high))
        self.assertIn("Employer: Rivera Household", words(pages_of(pdf)[0]))

    def test_one_stub_is_one_page_of_that_payment(self):
        _, year, entries = decode(self.notes)
        ordered = in_date_order(entries)
        for number in range(1, len(ordered) + 1):
            with self.subTest(number=number):
                out = self.path("one.pdf")
                self.assertQuietSuccess(self.run_program("--pay-stub", str(number), out, self.notes))
                pages = pages_of(out)
                self.assertEqual(len(pages), 1)
                self.assertStubPage(pages[0], ordered, number, year)
                # With no settings at all, the stub says where the employer's details are given.
                self.assertIn("Employer: not given (File \u203a Employer Details)", words(pages[0]))
                self.assertNotIn("Social security number", pages[0])

    def test_digits_that_are_not_this_employees_last_four_are_never_printed(self):
        notes_name = decode(self.notes)[0]
        cases = [
            ("a whole number", [], {notes_name: "123-45-6789"}),
            ("another employee's", [], {decode(self.high)[0]: "6789"}),
            ("the one set of an earlier version", ["ssnLastFour=6789"], {}),
        ]
        for what, lines, digits in cases:
            with self.subTest(what):
                self.set_employer(["name=Kim"] + lines, digits)
                out = self.path("one.pdf")
                self.assertQuietSuccess(self.run_program("--pay-stub", "1", out, self.notes))
                page = pages_of(out)[0]
                self.assertIn("Employer: Kim", words(page))
                self.assertNotIn("6789", page)
                self.assertNotIn("Social security number", page)


    def test_the_file_s_social_security_number_and_choices_are_on_the_stub_and_the_w2(self):
        # Form W-4 2026, single, weekly, Step 3 500.00, 4(c) 10.00 (Publication 15-T (2026),
        # Worksheet 1A): 900.00 withholds 66.46 (3,436.00 / 52 = 66.08, less 9.6154, plus 10.00);
        # 3,000.00 withholds 503.73 (147,400.00 a year: 17,966.00 + 24 % of 34,200.00 = 26,174.00,
        # / 52 = 503.35, less 9.6154, plus 10.00). Her share is paid by the employer.
        choices = self.path("choices-2026.empy")
        out = self.path("stubs.pdf")
        self.set_employer(["name=Kim"], {"Rosa Mendez": "1111"})
        self.assertQuietSuccess(self.run_program("--pay-stubs", out, choices))
        first, second = pages_of(out)
        flat = words(first)
        self.assertIn("Social security number: XXX-XX-6789", flat, "the file's digits come before the settings'")
        self.assertNotIn("123-45", first)
        self.assertNotIn("12345", first)
        self.assertIn("Federal withholding: Form W-4, single, Step 2 not checked, credits $500.00 a year, "
                      "extra $10.00 a pay period", flat)
        self.assertTrue(has_row(first, "Federal income tax withheld", 6646, 6646), first)
        self.assertTrue(has_row(first, "Social security, paid by the employer", 5580, 5580), first)
        self.assertTrue(has_row(first, "Net pay", 90000 - 6646, 90000 - 6646), first)
        self.assertTrue(has_row(second, "Federal income tax withheld", 50373, 6646 + 50373), second)
        self.assertTrue(has_row(second, "Net pay", 300000 - 50373, 390000 - 6646 - 50373), second)
        # W-2 box 1: 3,900.00 of cash wages and the share paid, 241.80 and 56.55.
        csv_out = self.path("year-end.csv")
        self.assertQuietSuccess(self.run_program("--year-end", csv_out, choices))
        rows = list(csv.reader(open(csv_out, encoding="utf-8", newline="")))
        self.assertIn(["Form W-2 (the employee's wage statement): 1 Wages, tips, other compensation", "4198.35"], rows)
        self.assertIn(["Form W-2 (the employee's wage statement): 2 Federal income tax withheld", "570.19"], rows)

    def test_the_stubs_are_in_the_employee_s_stub_language(self):
        # The same payments as above, her stubs set to Spanish: the same figures, and the
        # words and dates of the Spanish stub, whatever language the desktop has.
        out = self.path("stubs-es.pdf")
        result = self.run_program("--pay-stubs", out, self.path("choices-2026-es.empy"))
        self.assertQuietSuccess(result)
        first, second = pages_of(out)
        flat = words(first)
        self.assertIn("Pago 1 del año 2026", flat)
        self.assertIn("viernes, 6 de marzo de 2026", flat)
        self.assertNotIn("Net pay", first)
        self.assertTrue(has_row(first, "Impuesto federal sobre los ingresos retenido", 6646, 6646), first)
        self.assertTrue(has_row(second, "Pago neto", 300000 - 50373, 390000 - 6646 - 50373), second)


    def test_stubs_go_two_to_a_page_as_the_window_makes_them(self):
        # The two stubs of choices-2026.empy have no note: by default they share a page, the
        # second below the cut line; the setting "no" gives each its own, the window's too. An
        # option says it whatever the setting.
        for setting, option, pages in ((None, None, 1), ("yes", None, 1), ("no", None, 2),
                                       ("no", "--two-per-page", 1), (None, "--one-per-page", 2)):
            with self.subTest(setting=setting, option=option):
                self.two_per_page = setting
                self.set_employer(["name=Kim"])
                out = self.path("stubs.pdf")
                options = [option] if option else []
                self.assertQuietSuccess(self.run_program("--pay-stubs", *options, out, self.path("choices-2026.empy")))
                got = pages_of(out)
                self.assertEqual(len(got), pages)
                text = "".join(got)
                self.assertEqual(text.count("Cut here"), 2 - pages)
                self.assertIn("Payment 1 of the year 2026", words(got[0]))
                self.assertIn("Payment 2 of the year 2026", words(got[-1]))
                self.assertTrue(has_row(got[-1], "Net pay", 300000 - 50373, 390000 - 6646 - 50373), got[-1])
                os.remove(out)


class Failures(Fixture):
    def test_a_payment_the_file_does_not_have(self):
        out = self.path("one.pdf")
        write(out, b"the old stub")
        self.assertFailure(self.run_program("--pay-stub", "7", out, self.notes), 1, self.notes,
                           "has no payment 7: its payments are numbered 1 to 6")
        self.assertEqual(read(out), b"the old stub")

    def test_bad_files_and_outputs_fail_with_one_line_and_leave_the_old_output(self):
        good = read(self.high)
        empty = bytearray(good)
        empty[560:562] = struct.pack(">h", 0)
        cases = [
            ("missing.empy", None, "there is no file of that name"),
            ("short.empy", good[:600], "is 600 bytes long"),
            ("count.empy", good[:560] + struct.pack(">h", 77) + good[562:], "says it holds 77 payments"),
            ("empty.empy", bytes(empty), "has no payments to make pay stubs for"),
        ]
        out = self.path("out.pdf")
        for name, data, reason in cases:
            for args in (["--pay-stub", "1"], ["--pay-stubs"]):
                with self.subTest(file=name, option=args[0]):
                    source = self.path(name)
                    if data is not None:
                        write(source, data)
                    write(out, b"the accountant's old copy")
                    self.assertFailure(self.run_program(*args, out, source), 1, source, reason)
                    self.assertEqual(read(out), b"the accountant's old copy")
                    self.assertEqual([n for n in os.listdir(self.folder) if "out.pdf" in n], ["out.pdf"])
        for target, reason in ((self.path("no such folder/out.pdf"), "its folder does not exist"),
                               (self.path("folder.pdf"), "is a folder")):
            os.makedirs(self.path("folder.pdf"), exist_ok=True)
            with self.subTest(out=target):
                self.assertFailure(self.run_program("--pay-stubs", target, self.notes), 1, reason)

    def test_wrong_arguments_are_usage_errors(self):
        cases = [
            ["--pay-stub"],
            ["--pay-stub", "1", "out.pdf"],
            ["--pay-stub", "0", "out.pdf", self.notes],
            ["--pay-stub", "1001", "out.pdf", self.notes],
            ["--pay-stub", "x", "out.pdf", self.notes],
            ["--pay-stub", "1.5", "out.pdf", self.notes],
            ["--pay-stub", "-1", "out.pdf", self.notes],
            ["--pay-stub", "1", "out.csv", self.notes],
            # The file and the output swapped: the employee file is never written over.
            ["--pay-stubs", self.notes, "out.pdf"],
            ["--pay-stubs", "out.pdf"],
            ["--pay-stubs", "out.pdf", self.notes, "extra"],
            ["--pay-stubs", "--one-per-page", "--two-per-page", "out.pdf", self.notes],
            ["--pay-stub", "--one-per-page", "1", "out.pdf", self.notes],  # one stub is alone anyway
            ["--pay-stubs", "--three-per-page", "out.pdf", self.notes],
        ]
        before = read(self.notes)
        for args in cases:
            with self.subTest(args=args):
                self.assertFailure(self.run_program(*args, cwd=self.folder), 2, "--help")
        self.assertEqual(sorted(os.listdir(self.folder)), ["choices-2026-es.empy", "choices-2026.empy", "config", "high-2024.empy", "notes-2025.empy"])
        self.assertEqual(read(self.notes), before)

    def test_help_names_both(self):
        result = self.run_program("--help")
        self.assertEqual(result.returncode, 0)
        for option in ("--pay-stub N OUT.pdf FILE.empy", "--pay-stubs [--one-per-page|--two-per-page] OUT.pdf FILE.empy"):
            self.assertIn(option, result.stdout.decode())


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--maker", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=1)


if __name__ == "__main__":
    main()
