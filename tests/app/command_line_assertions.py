"""What the command-line tests share: the employee file decoded from its own bytes, a folder
with the test files made afresh for each test, and what every test expects of a finished run
(quiet success, or one line on standard error beginning with the program's name and an exit
status) and of a PDF it wrote."""
import atexit
import decimal
import os
import shutil
import struct
import subprocess
import tempfile

RECORD = 564
ENTRY = 580
FILE_SIZE = RECORD + 50 * ENTRY


def _private_runtime_folder():
    """Where no runtime folder is set (as on a build machine), the toolkit the program loads for
    its PDFs would make one in the temporary folder and leave it there: the run gets its own,
    removed when it ends."""
    if not os.environ.get("XDG_RUNTIME_DIR"):
        folder = tempfile.mkdtemp(prefix="kestova-runtime-")
        os.environ["XDG_RUNTIME_DIR"] = folder
        atexit.register(shutil.rmtree, folder, True)


_private_runtime_folder()


def cents(amount):
    """A stored double to cents, halves away from zero, as a person rounds."""
    value = decimal.Decimal(repr(amount)) * 100
    return int(value.quantize(decimal.Decimal(1), rounding=decimal.ROUND_HALF_UP))


def additional_medicare(ordered_gross_cents, year):
    """The Additional Medicare Tax of each payment, in date order: 0.9 % of the part of its
    wages above $200,000 of the year's (Publication 926 (2025)), halves away from zero, for
    the years the program knows. The test files were calculated by the program, so their
    stored Medicare holds exactly this beside the 1.45 %."""
    if str(year).strip() not in ("2024", "2025", "2026"):
        return [0] * len(ordered_gross_cents)
    threshold, taxes, before = 200_000_00, [], 0
    for gross in ordered_gross_cents:
        taxable = max(before + gross - threshold, 0) - max(before - threshold, 0)
        taxes.append(int((decimal.Decimal(taxable) * decimal.Decimal("0.009")).quantize(
            decimal.Decimal(1), rounding=decimal.ROUND_HALF_UP)))
        before += gross
    return taxes


def decode(path):
    """The employee file decoded from its bytes: big-endian, the record, then 50 slots, of
    which the live ones are returned with their amounts as stored."""
    with open(path, "rb") as f:
        data = f.read()
    assert len(data) == FILE_SIZE
    name = data[1:1 + data[0]].decode("utf-8")
    year = data[257:257 + data[256]].decode("utf-8")
    count = struct.unpack(">h", data[560:562])[0]
    entries = []
    for slot in range(count):
        base = RECORD + slot * ENTRY
        day, month = struct.unpack(">hh", data[base:base + 4])
        amounts = struct.unpack(">7d", data[base + 4:base + 60])
        note = data[base + 68:base + 580].split(b"\0")[0].decode("utf-8")
        entries.append(dict(slot=slot, day=day, month=month, gross=amounts[0], federal=amounts[1],
                            ss_employer=amounts[2], ss_employee=amounts[3], medicare_employer=amounts[4],
                            medicare_employee=amounts[5], net=amounts[6], note=note))
    return name, year, entries


class CommandLineAssertions:
    def assertQuietSuccess(self, result):
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        self.assertEqual(result.stdout, b"")
        self.assertEqual(result.stderr, b"")

    def assertFailure(self, result, status, *words):
        self.assertEqual(result.returncode, status, result.stderr.decode())
        self.assertEqual(result.stdout, b"")
        message = result.stderr.decode()
        self.assertEqual(message.count("\n"), 1, f"one line: {message!r}")
        self.assertTrue(message.startswith("kestova-payroll: "), message)
        for word in words:
            self.assertIn(word, message)

    def assertLetterWithEmbeddedFonts(self, pdf, fonts_listed=False):
        """Letter pages, as pdfinfo reads them, and every font pdffonts lists embedded; with
        `fonts_listed`, also that it lists at least one."""
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, check=True, text=True).stdout
        self.assertRegex(info, r"Page size:\s+612 x 792 pts \(letter\)")
        fonts = subprocess.run(["pdffonts", pdf], capture_output=True, check=True, text=True).stdout.splitlines()[2:]
        if fonts_listed:
            self.assertTrue(fonts)
        for line in fonts:
            self.assertEqual(line.split()[-5], "yes", "font not embedded: " + line)


class EmployeeFilesFixture(CommandLineAssertions):
    """Each test in a folder of its own holding the maker's high-2024.empy, notes-2025.empy and
    choices-2026.empy.
    A test class names its folder's prefix and gives the maker's path."""
    folder_prefix = "kestova-command-line-"

    def maker(self):
        raise NotImplementedError

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix=self.folder_prefix)
        self.make_folders()
        subprocess.run([self.maker(), self.folder], check=True)
        self.high = os.path.join(self.folder, "high-2024.empy")
        self.notes = os.path.join(self.folder, "notes-2025.empy")

    def make_folders(self):
        """What a test needs in its folder before the files are made."""

    def tearDown(self):
        shutil.rmtree(self.folder)

    def path(self, name):
        return os.path.join(self.folder, name)
