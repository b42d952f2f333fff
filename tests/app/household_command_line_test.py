#!/usr/bin/env python3
"""The household's forms from the real program: the year-end summary as CSV and as PDF with the
same figures, the W-2 copies, the EFW2 file read back and its refusals, the state's quarter, a
missing employee file warned about, and the exit statuses of the other exports.

    household_command_line_test.py --program PATH --maker PATH
"""
import argparse
import csv
import io
import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unicodedata
import unittest

ARGS = None


def run(*args, cwd=None):
    env = dict(os.environ, SOURCE_DATE_EPOCH="1799625600")
    return subprocess.run([ARGS.program, *args], capture_output=True, cwd=cwd, env=env, timeout=120)


class Households(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="kestova-household-")
        subprocess.run([ARGS.maker, self.folder], check=True)

    def tearDown(self):
        shutil.rmtree(self.folder)

    def path(self, name):
        return os.path.join(self.folder, name)

    def read(self, name, mode="r"):
        with open(self.path(name), mode, **({} if "b" in mode else {"encoding": "utf-8"})) as f:
            return f.read()

    def write_json(self, name, value):
        with open(self.path(name), "w", encoding="utf-8") as f:
            json.dump(value, f)

    def assertQuietSuccess(self, result):
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        self.assertEqual(result.stderr, b"")

    def assertFailure(self, result, status, *words):
        self.assertEqual(result.returncode, status, result.stderr.decode())
        self.assertEqual(result.stdout, b"")
        message = result.stderr.decode()
        self.assertEqual(message.count("\n"), 1, message)
        for word in words:
            self.assertIn(word, message)

    def assertOwnerOnly(self, name):
        self.assertEqual(stat.S_IMODE(os.stat(self.path(name)).st_mode), 0o600)

    def csv_values(self, name):
        rows = list(csv.reader(io.StringIO(self.read(name), newline="")))
        self.assertEqual(rows[0], ["Label", "Value"])
        return rows[1:]

    def value(self, rows, start):
        found = [value for label, value in rows if label.startswith(start)]
        self.assertEqual(len(found), 1, start)
        return found[0]

    def pdf_text(self, name):
        text = subprocess.run(["pdftotext", "-layout", self.path(name), "-"], capture_output=True, check=True,
                              text=True).stdout
        # The fonts' ligatures ("fi", "ff") read back as one character each.
        return unicodedata.normalize("NFKC", text)

    def test_year_end_csv_and_pdf_agree(self):
        schedule = "Schedule H (Form 1040), Household Employment Taxes: "
        cases = {
            "casey": {"1 ": "41600.00", "8 ": "10524.80", "14 ": "506.60", "15 ": "9900.00", "16 ": "59.40",
                      "26 ": "10584.20"},
            "sitters": {"C ": "Yes (2026)", "16 ": "6.60", "25 ": "0.00", "26 ": "6.60"},
            "california": {"1 ": "20000.00", "17(h) ": "238.00", "23 ": "294.00", "24 ": "126.00",
                           "26 ": "3186.00"},
        }
        for household, lines in cases.items():
            with self.subTest(household=household):
                self.assertQuietSuccess(run("--household-year-end", "out.csv", household + ".kphousehold",
                                            cwd=self.folder))
                rows = self.csv_values("out.csv")
                self.assertOwnerOnly("out.csv")
                self.assertQuietSuccess(run("--household-year-end", "out.pdf", household + ".kphousehold",
                                            cwd=self.folder))
                text = " ".join(self.pdf_text("out.pdf").split())
                for line, amount in lines.items():
                    self.assertEqual(self.value(rows, schedule + line), amount, line)
                    shown = amount if not amount[0].isdigit() else "$" + f"{float(amount):,.2f}"
                    self.assertIn(shown, text, line)

    def test_w2_copies(self):
        self.assertQuietSuccess(run("--w2", "w2.pdf", "casey.kphousehold", cwd=self.folder))
        self.assertOwnerOnly("w2.pdf")
        info = subprocess.run(["pdfinfo", self.path("w2.pdf")], capture_output=True, check=True, text=True).stdout
        self.assertRegex(info, r"Pages:\s+4\n")
        text = self.pdf_text("w2.pdf")
        for copy in ("Copy B", "Copy C", "Copy 2"):
            self.assertEqual(text.count("Form W-2 Wage and Tax Statement 2026: " + copy), 1, copy)
        self.assertNotIn("Copy A:", text)
        # Each copy's boxes; the employer's number also heads the first page, and the wages are
        # boxes 1, 3 and 5 of each copy.
        counts = {"900-11-2222": 3, "12-3456789": 4, "41600.00": 9, "4160.00": 3, "2579.20": 3, "603.20": 3}
        for figure, count in counts.items():
            self.assertEqual(text.count(figure), count, figure)
        # The housekeeper under the threshold needs none.
        self.assertNotIn("Ann Smith /", text)
        self.assertNotIn("Smith\n", text.replace("Ann Smith:", ""))
        # Two sitters under the threshold: no employee needs a W-2, and nothing is written.
        self.assertFailure(run("--w2", "none.pdf", "sitters.kphousehold", cwd=self.folder), 1,
                           "no employee who needs a Form W-2")
        self.assertFalse(os.path.exists(self.path("none.pdf")))

    def test_efw2_file(self):
        self.assertQuietSuccess(run("--efw2", "w2.txt", "casey.kphousehold", cwd=self.folder))
        self.assertOwnerOnly("w2.txt")
        data = self.read("w2.txt", "rb")
        records = data.split(b"\r\n")
        self.assertEqual(records[-1], b"")
        records = records[:-1]
        self.assertEqual([r[:2] for r in records], [b"RA", b"RE", b"RW", b"RT", b"RF"])
        self.assertTrue(all(len(r) == 512 for r in records))
        self.assertEqual(records[0][11:19], b"JCASEY01")
        self.assertEqual(records[1][218:219], b"H")
        self.assertEqual(records[2][2:11], b"900112222")
        self.assertEqual(records[2][187:198], b"00004160000")
        self.assertEqual(records[3][2:9], b"0000001")
        self.assertEqual(records[4][7:16], b"000000001")
        self.assertEqual(run("--efw2", "-", "casey.kphousehold", cwd=self.folder).stdout, data)

    def test_efw2_refusals_write_nothing(self):
        household = json.loads(self.read("casey.kphousehold"))
        household["employer"]["bsoUserId"] = ""
        self.write_json("no-id.kphousehold", household)
        household = json.loads(self.read("casey.kphousehold"))
        household["employer"]["ein"] = ""
        self.write_json("no-ein.kphousehold", household)
        # A name the format cannot carry: the checker names the record, the field and the rule.
        household = json.loads(self.read("casey.kphousehold"))
        household["employer"]["name"] = "Jos\u00e9 Casey"
        self.write_json("accent.kphousehold", household)
        cases = [
            ("accent.kphousehold", "the file's check failed: Record 1 (RA), positions 1-512, Record: a record holds "
                                   "printable ASCII characters only, one byte for each position."),
            ("missing.kphousehold", "staff/cook.empy is missing"),
            ("no-id.kphousehold", "no Business Services Online user ID"),
            ("no-ein.kphousehold", "no employer identification number"),
        ]
        for source, words in cases:
            with self.subTest(source=source):
                result = run("--efw2", "w2.txt", source, cwd=self.folder)
                self.assertEqual(result.returncode, 1, result.stderr.decode())
                self.assertIn(words, result.stderr.decode().splitlines()[-1])
                self.assertFalse(os.path.exists(self.path("w2.txt")))
                self.assertEqual([n for n in os.listdir(self.folder) if n.startswith(".")], [])

    def test_state_quarter(self):
        self.assertQuietSuccess(run("--state-quarter", "2", "q2.csv", "casey.kphousehold", cwd=self.folder))
        rows = self.csv_values("q2.csv")
        section = "Wages of Q2 (April to June): "
        expected = {
            "Maria Lopez, Total wages": "9600.00", "Maria Lopez, Taxable wages": "800.00",
            "Maria Lopez, Contributions": "27.20", "Ann Smith, Total wages": "870.00",
            "Ann Smith, Contributions": "29.58", "Total, Total wages": "10470.00",
            "Total, Taxable wages": "1670.00", "Total, Contributions": "56.78",
        }
        for label, amount in expected.items():
            self.assertEqual(self.value(rows, section + label), amount, label)
        self.assertEqual(self.value(rows, "State unemployment account number"), "49-12345")
        self.assertQuietSuccess(run("--state-quarter", "2", "q2.pdf", "casey.kphousehold", cwd=self.folder))
        self.assertIn("$1,670.00", self.pdf_text("q2.pdf"))

    def test_missing_employee_file_warned_on_every_form(self):
        warning = "The employee file staff/cook.empy is missing"
        outputs = [("--household-year-end", "y.csv"), ("--household-year-end", "y.pdf"), ("--w2", "w.pdf")]
        for option, out in outputs:
            with self.subTest(option=option, out=out):
                result = run(option, out, "missing.kphousehold", cwd=self.folder)
                self.assertEqual(result.returncode, 0, result.stderr.decode())
                self.assertEqual(result.stderr.decode().count("staff/cook.empy is missing"), 1)
                text = (self.read(out) if out.endswith(".csv")
                        else " ".join(self.pdf_text(out).split()))
                self.assertIn(warning, text)
        result = run("--state-quarter", "1", "-", "missing.kphousehold", cwd=self.folder)
        self.assertIn(warning, result.stdout.decode())
        # The figures are those of the two files there.
        rows = self.csv_values("y.csv")
        self.assertEqual(self.value(rows, "Schedule H (Form 1040), Household Employment Taxes: 26 "), "10584.20")

    def test_arguments_and_files_refused(self):
        with open(self.path("broken.kphousehold"), "w", encoding="utf-8") as f:
            f.write('{"format": "kestova-household", "version": 1,\n"years": 5}')
        cases = [
            (("--state-quarter", "5", "q.csv", "casey.kphousehold"), 2, "1, 2, 3 or 4"),
            (("--household-year-end", "y.txt", "casey.kphousehold"), 2, ".pdf or a .csv"),
            (("--efw2", "w2.csv", "casey.kphousehold"), 2, ".txt"),
            (("--w2", "w2.pdf"), 2, "usage"),
            (("--w2", "w2.pdf", "nothing.kphousehold"), 1, "cannot be opened"),
            (("--w2", "w2.pdf", "broken.kphousehold"), 1, 'line 2: "years" is not a list'),
            (("--household-year-end", "casey.kphousehold", "casey.kphousehold"), 2, ".pdf or a .csv"),
            (("--household-year-end", "staff/nanny.csv", "casey.kphousehold"), 0, None),
        ]
        for args, status, words in cases:
            with self.subTest(args=args):
                result = run(*args, cwd=self.folder)
                if status == 0:
                    self.assertQuietSuccess(result)
                    continue
                self.assertFailure(result, status, words)
        # An output never replaces the household file or one of its employee files.
        os.symlink("casey.kphousehold", self.path("link.csv"))
        os.symlink("staff/nanny.empy", self.path("nanny-link.csv"))
        before = self.read("casey.kphousehold", "rb")
        for out in ("link.csv", "nanny-link.csv"):
            with self.subTest(out=out):
                self.assertFailure(run("--household-year-end", out, "casey.kphousehold", cwd=self.folder), 1,
                                   "household file or one of its employee files")
        self.assertEqual(self.read("casey.kphousehold", "rb"), before)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--maker", required=True)
    global ARGS
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=1)


if __name__ == "__main__":
    main()
