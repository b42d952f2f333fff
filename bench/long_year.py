#!/usr/bin/env python3
"""The long year: opening a file of 300 payments as a user waits for it, saving it and the
summary's refresh with them, each beside the same at 50 payments, with the parts of the open and
the save that grow with the file's bytes beside them (bench_long_year). Writes its section of
the performance report in place.

Called by scripts/bench.sh after run_all.py:
    long_year.py --build BUILD_DIR --out docs/PERFORMANCE.md [--quick]
The 50 and the 300 run in alternating pairs, the order turned round every pair; the ratio is
the ratio of the medians with its bootstrap 90 % interval, as in the rest of the report.
"""

import argparse
import datetime
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from households import write_section  # noqa: E402
from run_all import fmt_ns, load_average, ratio_interval, spread  # noqa: E402

HEADING = "## A year of 300 payments"
TARGET = 1.5
FILE_BYTES = {}  # the employee file's length at each count, as the open benchmarks read it
CASES = [  # benchmark, what it is, whether it has the target (a breakdown row has none)
    ("BM_OpenInWindow", "Opening the employee file as a user waits for it: File > Open, the file chosen, until "
     "the window has painted it", True),
    ("BM_OpenEmployeeFile", "of which the file's part, which grows with its bytes: read, checked, decoded and "
     "made a document", False),
    ("BM_SaveEmployee", "Saving it: encoded, written beside, forced to disk, renamed into place", True),
    ("BM_EncodeEmployeeFile", "of which the file's bytes, which grow with the payments: encoded, without the disk",
     False),
    ("BM_RefreshSummary", "The summary's refresh after an edit (figures, Payroll menu, register)", True),
]
REAL_TIME = ("BM_OpenInWindow", "BM_OpenEmployeeFile", "BM_SaveEmployee")


def one_run(program, name, payments, env):
    """The real time of one benchmark at `payments`, in nanoseconds."""
    out = tempfile.NamedTemporaryFile(suffix=".json", delete=False).name
    suffix = "/real_time" if name in REAL_TIME else ""
    subprocess.run([program, f"--benchmark_filter=^{name}/{payments}{suffix}$", "--benchmark_min_time=0.2",
                    "--benchmark_format=json", f"--benchmark_out={out}", "--benchmark_out_format=json"],
                   env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(out) as f:
        data = json.load(f)
    os.unlink(out)
    (bench,) = data["benchmarks"]
    if bench.get("error_occurred"):
        sys.exit(f"{name}/{payments}: {bench.get('error_message')}")
    if "file_bytes" in bench:
        FILE_BYTES[payments] = int(bench["file_bytes"])
    scale = {"ns": 1, "us": 1e3, "ms": 1e6}[bench["time_unit"]]
    return bench["real_time"] * scale


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--quick", action="store_true")
    args = parser.parse_args()
    program = os.path.join(args.build, "bin", "bench_long_year")
    pairs = 5 if args.quick else 15
    work = tempfile.mkdtemp(prefix="kestova-long-year-")
    env = dict(os.environ, TMPDIR=work, QT_QPA_PLATFORM="offscreen")
    began = datetime.datetime.now(datetime.timezone.utc)
    load_before = load_average()
    rows = []
    medians = {}
    missed = []
    for name, what, has_target in CASES:
        fifty, three_hundred = [], []
        for i in range(pairs):
            order = [(50, fifty), (300, three_hundred)]
            for payments, into in (order if i % 2 == 0 else order[::-1]):
                into.append(one_run(program, name, payments, env))
        medians[name] = (statistics.median(fifty), statistics.median(three_hundred))
        ratio, low, high = ratio_interval(three_hundred, fifty)
        if has_target:
            met = "met" if high <= TARGET else "**not met**"
            target = f"≤ {TARGET}"
            if high > TARGET:
                missed.append(name)
        else:
            met, target = "breakdown", "—"
        rows.append(f"| {what} | {spread(fifty, fmt_ns)} | {spread(three_hundred, fmt_ns)} | {ratio:.2f} | "
                    f"{low:.2f}–{high:.2f} | {target} | {met} |")
    shutil.rmtree(work, ignore_errors=True)
    ended = datetime.datetime.now(datetime.timezone.utc)

    def share(part, whole, payments):
        index = 0 if payments == 50 else 1
        return 100 * medians[part][index] / medians[whole][index]

    def growth(part):
        return fmt_ns(medians[part][1] - medians[part][0])

    sizes = f"{FILE_BYTES[300]:,} bytes against {FILE_BYTES[50]:,}"
    text = "\n".join([
        HEADING,
        "",
        f"Written by `bench/long_year.py` (run by `scripts/bench.sh`, after the rest of this report; "
        f"`python3 bench/long_year.py --build build/bench --out docs/PERFORMANCE.md` runs it alone). "
        f"Run of {began:%Y-%m-%d %H:%M}–{ended:%H:%M} UTC, load average {load_before} at the start and "
        f"{load_average()} at the end. `bench_long_year` runs each figure at 50 payments (the fixed "
        f"layout's slots, no extension) and at 300 (a daily caregiver: the 250 after the slots in the "
        f"extension; the file is {sizes}), in {pairs} alternating pairs; a figure is the median of its "
        f"runs (Google Benchmark's real time, at least 0.2 s of iterations each), with the smallest and "
        f"largest in brackets. The ratio is 300 over 50, with its bootstrap 90 % interval; a target is "
        f"met only when the interval's upper end is within it. A breakdown row is a part of the row above "
        f"it, timed alone, and has no target of its own.",
        "",
        "| Figure | 50 payments | 300 payments | Ratio | 90 % interval | Target | |",
        "|---|---|---|---|---|---|---|",
        *rows,
        "",
        "What each row times, on the real window offscreen with the program's interface definition:",
        "",
        "- **The open as a user waits for it** (`BM_OpenInWindow`): with the frame showing another "
        "employee's file of the same count, the File > Open command as the menu sends it, the open "
        "dialog answered at once with the file (the dialog's own time, and the user's, left out); the "
        "other file let go and this one held, read whole, checked, decoded and made the document; the "
        "summary's figures, the register's rows and the title brought up to date, the file put at the "
        "top of Open Recent in the settings (which Qt's `QSettings` writes through a safe replace, "
        "forced to disk); then the event loop turned until the window has painted and a turn paints "
        "nothing more. The two files opened in turn differ in every figure, so that each open shows "
        "a new employee's year, as it would for a user.",
        "- **The file's part of the open** (`BM_OpenEmployeeFile`): the same file read whole, checked "
        "(its length, the extension's two CRC-32 sums) and decoded, its 128-bit digest taken for the "
        "changed-file check, and made a document that no window shows. This is the part of the open "
        "that grows with the file's bytes: "
        f"{share('BM_OpenEmployeeFile', 'BM_OpenInWindow', 50):.1f} % of the open at 50 payments and "
        f"{share('BM_OpenEmployeeFile', 'BM_OpenInWindow', 300):.1f} % at 300; it grows by "
        f"{growth('BM_OpenEmployeeFile')} where the whole open grows by {growth('BM_OpenInWindow')}.",
        "- **The save** (`BM_SaveEmployee`): the document encoded, written beside the file, forced to "
        "disk, renamed into place and the folder forced: the file layer's save (`SaveEmployee`) that "
        "File > Save runs once it knows where.",
        "- **The file's bytes** (`BM_EncodeEmployeeFile`): the save's encoding alone, in memory: the "
        "part of the save that grows with the payments "
        f"({share('BM_EncodeEmployeeFile', 'BM_SaveEmployee', 300):.1f} % of the save at 300).",
        "- **The summary's refresh** (`BM_RefreshSummary`): after an edit of the last payment's note, "
        "the summary's figures worked out and shown, the register given its rows and the Payroll menu "
        "marked to be filled when it next opens, without the paint. The register is a model that its "
        "table asks for the cells of the rows in view as it paints, and the Payroll menu is filled as "
        "it is about to show (at once only while a screen reader listens); what grows with the "
        "payments is the year-to-date totals, the payments put in date order for the register, and "
        "the comparison and copy of the payments that tell whether anything shown has changed.",
        "",
        *(["Where a target is not met: " + ", ".join(f"`{n}`" for n in missed) +
           f". What grows with the payments is the file's bytes, {FILE_BYTES[300] / FILE_BYTES[50]:.1f} "
           "times as many at 300 payments (the 50-payment file has no extension to check at all), and "
           "the payments the summary totals and puts in date order; the breakdown rows give how much "
           "of the open and the save the bytes are in this run.", ""] if missed else []),
    ])
    write_section(args.out, text, HEADING)


if __name__ == "__main__":
    main()
