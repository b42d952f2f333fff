#!/usr/bin/env python3
"""The long year: opening and saving a file of 300 payments and the summary's refresh with
them, each beside the same at 50 payments (bench_long_year). Writes its section of the
performance report in place.

Called by scripts/bench.sh after run_all.py:
    long_year.py --build BUILD_DIR --out docs/PERFORMANCE.md [--quick]
The 50 and the 300 run in alternating pairs, the order turned round every pair; the ratio is
the ratio of the medians with its bootstrap 90 % interval, as in the rest of the report.
"""

import argparse
import datetime
import json
import shutil
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from households import write_section  # noqa: E402
from run_all import fmt_ns, load_average, ratio_interval, spread  # noqa: E402

HEADING = "## A year of 300 payments"
TARGET = 1.5
CASES = [  # benchmark, what it is
    ("BM_OpenEmployeeFile", "Opening the employee file (read, checked, made the document)"),
    ("BM_SaveEmployee", "Saving it (written beside, forced to disk, renamed into place)"),
    ("BM_EncodeEmployeeFile", "The file's bytes alone, without the disk"),
    ("BM_RefreshSummary", "The summary's refresh (figures, Payroll menu, register)"),
]


def one_run(program, name, payments, env):
    """The real time of one benchmark at `payments`, in nanoseconds."""
    out = tempfile.NamedTemporaryFile(suffix=".json", delete=False).name
    suffix = "/real_time" if name in ("BM_OpenEmployeeFile", "BM_SaveEmployee") else ""
    subprocess.run([program, f"--benchmark_filter=^{name}/{payments}{suffix}$", "--benchmark_min_time=0.2",
                    "--benchmark_format=json", f"--benchmark_out={out}", "--benchmark_out_format=json"],
                   env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(out) as f:
        data = json.load(f)
    os.unlink(out)
    (bench,) = data["benchmarks"]
    if bench.get("error_occurred"):
        sys.exit(f"{name}/{payments}: {bench.get('error_message')}")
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
    for name, what in CASES:
        fifty, three_hundred = [], []
        for i in range(pairs):
            order = [(50, fifty), (300, three_hundred)]
            for payments, into in (order if i % 2 == 0 else order[::-1]):
                into.append(one_run(program, name, payments, env))
        ratio, low, high = ratio_interval(three_hundred, fifty)
        met = "met" if high <= TARGET else "**not met**"
        rows.append(f"| {what} | {spread(fifty, fmt_ns)} | {spread(three_hundred, fmt_ns)} | {ratio:.2f} | "
                    f"{low:.2f}–{high:.2f} | ≤ {TARGET} | {met} |")
    shutil.rmtree(work, ignore_errors=True)
    ended = datetime.datetime.now(datetime.timezone.utc)
    text = "\n".join([
        HEADING,
        "",
        f"Written by `bench/long_year.py` (run by `scripts/bench.sh`, after the rest of this report; "
        f"`python3 bench/long_year.py --build build/bench --out docs/PERFORMANCE.md` runs it alone). "
        f"Run of {began:%Y-%m-%d %H:%M}–{ended:%H:%M} UTC, load average {load_before} at the start and "
        f"{load_average()} at the end. `bench_long_year` runs each figure at 50 payments (the fixed "
        f"layout's slots, no extension) and at 300 (a daily caregiver: the 250 after the slots in the "
        f"extension), in {pairs} alternating pairs; a figure is the median of its runs (Google "
        f"Benchmark's real time, at least 0.2 s of iterations each), with the smallest and largest in "
        f"brackets. The ratio is 300 over 50, with its bootstrap 90 % interval; the target is met only "
        f"when the interval's upper end is within it.",
        "",
        "| Figure | 50 payments | 300 payments | Ratio | 90 % interval | Target | |",
        "|---|---|---|---|---|---|---|",
        *rows,
        "",
        "Why the targets are not met where they are not: each figure but the save's grows with the "
        "payments, and 300 payments are six times 50. The file of 300 is six times the bytes "
        "(176,084 against 29,564) to read, check and decode, and the 50-payment file has no "
        "extension at all, so its encoding is the 29,564 bytes with nothing to sum. Each step of an "
        "open runs near the speed of a plain copy of those bytes: by perf, of a 300-payment open "
        "(25 µs), the file's 128-bit digest (its eight lanes in one vector register) takes about a "
        "fifth, the extension's two CRC-32 sums (folded 256 bytes a step by carry-less "
        "multiplication) a tenth, decoding the 250 slots after the 50 and moving them into the "
        "document a quarter, and the kernel's read and system calls a quarter; the rest is the "
        "same at 50. Within 1.5 times would need the open of 300 to read fewer bytes than it has. "
        "The bytes alone are the bytes of a file six times as long, summed twice where the 50 are "
        "summed not at all. The refresh fills no "
        "register cell and no Payroll menu item: the register is a model that its table asks for the "
        "cells of the rows in view as it paints, and the Payroll menu is filled as it is about to "
        "show (at once only while a screen reader listens). What grows with the payments is the "
        "year-to-date totals, the payments put in date order for the register, and the comparison "
        "and copy of the payments that tell whether anything the menu, the totals and the register "
        "show has changed. A save is mostly the disk's forcing of the file, which the payments "
        "change little: making the bytes, their digest and the status of the file written take a "
        "few microseconds of it.",
        "",
    ])
    write_section(args.out, text, HEADING)


if __name__ == "__main__":
    main()
