#!/usr/bin/env python3
"""The household benchmark: an accountant's folder of households (three employees each, 52
payments each) worked through from the command line with one process per household, in
parallel with xargs -P, beside the same folder worked by a bare program that reads the same
files and writes the same bytes. Writes its section of the performance report in place.

Called by scripts/bench.sh after run_all.py:
    households.py --build BUILD_DIR --out docs/PERFORMANCE.md [--quick]
Program and floor run in alternating pairs, the order turned round every pair; the ratio is
the ratio of the medians with its bootstrap 90 % interval, as in the rest of the report.
"""

import argparse
import datetime
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_all import (callgrind_profile, callgrind_total, callgrind_whole, fmt_count, fmt_ms,  # noqa: E402
                     load_average, med, ratio_interval, spread)

HEADING = "## Households from the command line"


def timed(command, names):
    """Wall and CPU time (of every process the run starts) of one xargs run, in milliseconds."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(command, input="\n".join(names) + "\n", text=True, check=True)
    wall = (time.perf_counter() - start) * 1000
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = ((after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)) * 1000
    return wall, cpu


def profile_text(profile):
    """One household's process under callgrind, beside the floor's, with its heaviest functions."""
    if profile is None:
        return "\n\nvalgrind is not installed: no instruction counts."
    program, floor, rows = profile
    lines = [f"\n\nOne household under callgrind: the program {fmt_count(program)} instructions, the floor "
             f"{fmt_count(floor)}. The program's heaviest functions, inclusive:\n",
             "| Function | Instructions | Share |", "|---|---|---|"]
    for function, cost, share in rows:
        if not function:
            continue
        lines.append(f"| `{function}` | {fmt_count(cost)} | {share:.0%} |")
    return "\n".join(lines) + "\n"


def write_section(path, text, heading=HEADING):
    """Replaces the report's section under `heading`, or adds it at the end."""
    report = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
    start = report.find(heading)
    if start < 0:
        report = report.rstrip("\n") + "\n\n" + text
    else:
        end = report.find("\n## ", start + len(heading))
        report = report[:start] + text + (report[end + 1:] if end >= 0 else "")
    with open(path, "w", encoding="utf-8") as f:
        f.write(report)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--households", type=int, default=1000)
    args = parser.parse_args()
    program = os.path.join(args.build, "bin", "kestova-payroll")
    maker = os.path.join(args.build, "bin", "make-bench-households")
    floor = os.path.join(args.build, "bin", "household-floor")
    pairs = 3 if args.quick else 11
    jobs = os.cpu_count() or 1
    count = args.households

    folder = tempfile.mkdtemp(prefix="kestova-households-")
    try:
        subprocess.run([maker, folder, str(count)], check=True)
        names = [os.path.join(folder, f"h{h:04d}.kphousehold") for h in range(1, count + 1)]
        # The bytes the floor writes: the program's own output for the first household.
        reference = os.path.join(folder, "reference.csv")
        subprocess.run([program, "--household-year-end", reference, names[0]], check=True)
        with open(reference, "rb") as f:
            size = len(f.read())
        runs = {
            "program": ["xargs", "-P", str(jobs), "-I{}", program, "--household-year-end", "{}.csv", "{}"],
            "floor": ["xargs", "-P", str(jobs), "-I{}", floor, "{}", reference, "{}.csv"],
        }
        load_start = load_average()
        started = datetime.datetime.now(datetime.timezone.utc)
        results = {"program": [], "floor": []}
        for name in runs:  # one run each first, that the files are in the page cache for both
            timed(runs[name], names)
        for pair in range(pairs):
            order = ["program", "floor"] if pair % 2 == 0 else ["floor", "program"]
            for name in order:
                results[name].append(timed(runs[name], names))
        load_end = load_average()
        # Every household's output, checked once: the program's own figures for the first.
        with open(names[0] + ".csv", encoding="utf-8") as f:
            first = f.read()
        if "26 Add line 16 (or line 24) and line 25" not in first:
            raise SystemExit("the program's output of the first household has no Schedule H line 26")
        # Where one process's work goes: its instructions, and the floor's, under callgrind.
        profile = None
        if shutil.which("valgrind") and shutil.which("callgrind_annotate"):
            env = dict(os.environ)
            whole = callgrind_whole(program, ["--household-year-end", names[1] + ".csv", names[1]], env, folder,
                                    "program.callgrind")
            bare = callgrind_whole(floor, [names[1], reference, names[1] + ".csv"], env, folder, "floor.callgrind")
            profile = (callgrind_total(whole), callgrind_total(bare), callgrind_profile(whole, True, 11))
    finally:
        shutil.rmtree(folder)

    walls = {name: [w for w, _ in results[name]] for name in results}
    cpus = {name: [c for _, c in results[name]] for name in results}
    wall_ratio = ratio_interval(walls["program"], walls["floor"])
    cpu_ratio = ratio_interval(cpus["program"], cpus["floor"])
    per = med(walls["program"]) / count
    text = f"""{HEADING}

Written by `bench/households.py` (run by `scripts/bench.sh`), run of {started:%Y-%m-%d %H:%M} UTC;
load average {load_start} at the start, {load_end} at the end.

An accountant's folder of {count:,} households, each a household file naming three employee
files (a nanny, a housekeeper and a gardener of 2026, 52 weekly payments each, so two past the
file's 50 slots), worked through with one process per household, {jobs} at a time:

    ls *.kphousehold | xargs -P {jobs} -I{{}} kestova-payroll --household-year-end {{}}.csv {{}}

Each process reads the household file and its three employee files whole, works out the
household's year (every employee's quarters, Schedule H, the W-3, the set-asides) and writes
its {size:,}-byte CSV through the safe replace. The floor is a bare program started the same
way for each household (`bench/household_floor.cpp`): it reads the same four files and writes
the same number of bytes with the same calls (a new file beside the old, fsync, rename, fsync
of the folder), with no JSON, no figures and no CSV. {pairs} alternating pairs.

| Figure | Program | Floor | Ratio | 90 % interval |
|---|---|---|---|---|
| {count:,} households: wall time | {spread(walls["program"], fmt_ms)} | {spread(walls["floor"], fmt_ms)} | {wall_ratio[0]:.2f} | {wall_ratio[1]:.2f}–{wall_ratio[2]:.2f} |
| {count:,} households: CPU time of all processes | {spread(cpus["program"], fmt_ms)} | {spread(cpus["floor"], fmt_ms)} | {cpu_ratio[0]:.2f} | {cpu_ratio[1]:.2f}–{cpu_ratio[2]:.2f} |

That is {per:.2f} ms of wall time a household with {jobs} at a time. The CSV path loads none of
Qt; a PDF (`--household-year-end OUT.pdf`, `--w2`) loads the documents module and with it Qt's
GUI library in each process, as the other PDF exports do (see the command-line exports above).{profile_text(profile)}"""
    write_section(args.out, text)


if __name__ == "__main__":
    main()
