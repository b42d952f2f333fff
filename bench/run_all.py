#!/usr/bin/env python3
"""Runs every benchmark and measurement in bench/ and writes the performance report.

Called by scripts/bench.sh once the bench build is up to date:
    run_all.py --build BUILD_DIR --out docs/PERFORMANCE.md [--quick]
The CSV exports beside their floor alone, printed and not written into the report:
    run_all.py --build BUILD_DIR --csv-only [--quick]
The start-up to real idle and its in-process breakdown alone, offscreen and under Xvfb, printed
and not written into the report:
    run_all.py --build BUILD_DIR --startup-only [--quick]
Every figure in the report is computed here from this one run. A program and its floor run in
alternating pairs (the order turned round every pair), so that a change in the machine's load
falls on both alike; each ratio is the ratio of the medians, with a bootstrap 90 % interval
drawn from the pairs, and a target counts as met only when the interval's upper end is within it.
"""

import argparse
import datetime
import json
import os
import platform
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time


def log(*words):
    print("bench:", *words, file=sys.stderr, flush=True)


def run(cmd, env=None, timeout=600):
    return subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, timeout=timeout)


def load_average():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def busy_processes():
    """Other processes using the CPU right now, by command name (compilers, tests)."""
    out = run(["ps", "-eo", "pid=,ppid=,pcpu=,comm="]).stdout
    names = {}
    mine = {os.getpid()}
    for line in out.splitlines():
        parts = line.split(None, 3)
        if len(parts) < 4 or int(parts[0]) in mine or int(parts[1]) in mine or parts[3].strip() == "ps":
            continue
        if float(parts[2]) >= 20:
            names[parts[3].strip()] = names.get(parts[3].strip(), 0) + 1
    return ", ".join(f"{n} x{c}" for n, c in sorted(names.items(), key=lambda x: -x[1])[:6]) or "none"


def machine_facts(build):
    facts = {}
    with open("/proc/cpuinfo") as f:
        model = re.search(r"model name\s*:\s*(.*)", f.read())
    facts["CPU"] = model.group(1).strip() if model else platform.processor()
    facts["Cores"] = str(os.cpu_count())
    with open("/proc/meminfo") as f:
        kib = int(re.search(r"MemTotal:\s*(\d+)", f.read()).group(1))
    facts["Memory"] = f"{kib / 1048576:.1f} GiB"
    facts["Kernel"] = platform.release()
    facts["Compiler"] = run(["c++", "--version"]).stdout.splitlines()[0]
    qt = run(["dpkg-query", "-W", "-f=${Version}", "qt6-base-dev"]).stdout.strip()
    facts["Qt"] = qt or "unknown"
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        bt = re.search(r"CMAKE_BUILD_TYPE:\w+=(\w+)", f.read())
    facts["Build"] = (bt.group(1) if bt else "?") + " (-O2 -g), the build the program ships in"
    fs = run(["findmnt", "-n", "-o", "FSTYPE", "-T", os.path.join(build, "tmp")]).stdout.strip()
    facts["File system of the save and export runs"] = fs
    return facts


# --- Google Benchmark ---

def gbench(program, repetitions, min_time, env=None):
    out = tempfile.NamedTemporaryFile(suffix=".json", delete=False).name
    cmd = [program, f"--benchmark_repetitions={repetitions}", f"--benchmark_min_time={min_time}",
           "--benchmark_enable_random_interleaving=true", "--benchmark_format=json",
           f"--benchmark_out={out}", "--benchmark_out_format=json"]
    result = run(cmd, env=env, timeout=1800)
    if result.returncode != 0:
        sys.exit(f"{program} failed:\n{result.stderr[-2000:]}")
    with open(out) as f:
        data = json.load(f)
    os.unlink(out)
    figures = {}
    for b in data["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        if b.get("error_occurred"):
            sys.exit(f"{program}: {b['run_name']}: {b.get('error_message')}")
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
        entry = figures.setdefault(b["run_name"], {"real": [], "cpu": []})
        entry["real"].append(b["real_time"] * scale)
        entry["cpu"].append(b["cpu_time"] * scale)
        for counter in ("save_ns", "bare_ns", "ratio"):
            if counter in b:
                entry.setdefault(counter, []).append(b[counter])
    return figures, data["context"]


# --- Programs started from outside ---

def measure(build, args, env):
    # One retry: a run can fail for reasons of the shared machine (an X server slow to answer).
    for attempt in (1, 2):
        result = run([os.path.join(build, "bin", "measure")] + args, env=env, timeout=200)
        if result.returncode == 0:
            return json.loads(result.stdout.strip().splitlines()[-1])
        log(f"measure {' '.join(args)} failed (attempt {attempt}):", result.stderr.strip()[-500:])
    sys.exit("a measurement failed twice")


def alternate(pairs, runs, one):
    """Runs one(program) for each program of each pair in turn, `runs` times over, the order
    turned round every time."""
    results = {name: [] for name, _ in pairs}
    for i in range(runs):
        order = pairs if i % 2 == 0 else list(reversed(pairs))
        for name, program in order:
            results[name].append(one(program))
    return results


def employee_files(build, folder):
    files = {}
    # 300: a daily caregiver's year, the 250 after the slots in the extension.
    for count, name in ((1, "One payment"), (50, "Fifty payments"), (300, "Three hundred payments")):
        path = os.path.join(folder, f"{name}.empy")
        result = run([os.path.join(build, "bin", "make-bench-file"), path, name, str(count)])
        if result.returncode != 0:
            sys.exit(f"make-bench-file failed: {result.stderr}")
        files[count] = (path, name)
    return files


def export_pairs(build, program, full, made, commands, work, env, pairs):
    """Each export of `commands` (kind: (its arguments, the floor's command for an output)) in
    `pairs` alternating pairs with its floor, on the employee file `full`; `made` holds the
    export's own output of each kind, whose suffix the timed outputs take."""
    results = {}
    for kind, (args, floor_cmd) in commands.items():
        out = os.path.join(work, "out-" + kind.replace(" ", "-"))
        suffix = os.path.splitext(made[kind])[1]
        runs = [("kestova", [program, *args, out + suffix, full]), ("floor", floor_cmd(out + "-floor" + suffix))]
        results[kind] = alternate(runs, pairs, lambda cmd: measure(build, ["run", "--"] + cmd, env))
    return results


def make_exports(program, full, work, env, kinds):
    """The export's own output of each of `kinds` (kind, its arguments, its output's name)."""
    made = {}
    for kind, args, out in kinds:
        path = os.path.join(work, "made-" + out)
        result = run([program, *args, path, full], env=env)
        if result.returncode != 0:
            sys.exit(f"{kind} failed: {result.stderr}")
        made[kind] = path
    return made


CSV_EXPORTS = [("register csv", ["--export-csv"], "payments.csv"), ("year-end csv", ["--year-end"], "year-end.csv")]


def csv_commands(bin_, full, made):
    csv_floor = os.path.join(bin_, "csv-floor")
    return {kind: (args, lambda o, kind=kind: [csv_floor, full, made[kind], o]) for kind, args, _ in CSV_EXPORTS}


def csv_only(build, pairs):
    """The CSV exports beside their floor alone, printed rather than written into the report."""
    bin_ = os.path.join(build, "bin")
    program = os.path.join(bin_, "kestova-payroll")
    os.makedirs(os.path.join(build, "tmp"), exist_ok=True)
    runtime = tempfile.mkdtemp(prefix="kestova-bench-runtime-")
    work = tempfile.mkdtemp(prefix="kestova-bench-", dir=os.path.join(build, "tmp"))
    try:
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=employer_config(work))
        for name in ("QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "SOURCE_DATE_EPOCH"):
            env.pop(name, None)
        full = employee_files(build, runtime)[50][0]
        made = make_exports(program, full, work, env, CSV_EXPORTS)
        exports = export_pairs(build, program, full, made, csv_commands(bin_, full, made), work, env, pairs)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
        shutil.rmtree(work, ignore_errors=True)
    print(f"{pairs} alternating pairs, load average {load_average()} at the end")
    for kind, results in exports.items():
        for key, fmt in (("cpu_ms", fmt_ms), ("run_ms", fmt_ms), ("maxrss_kib", fmt_mib)):
            k, b = [r[key] for r in results["kestova"]], [r[key] for r in results["floor"]]
            r, low, high = ratio_interval(k, b)
            print(f"{kind:13} {key:10} {spread(k, fmt):28} floor {spread(b, fmt):28} {r:.2f} ({low:.2f}-{high:.2f})")


def runs_of_text(pdf, out):
    """The runs of text of a PDF, page by page, each with its face, for the PDF floor: a line a
    run, "B " or "R " before it, a form feed between pages (read back with pdftohtml -xml)."""
    import html
    result = run(["pdftohtml", "-xml", "-i", "-stdout", pdf])
    if result.returncode != 0:
        sys.exit("pdftohtml failed")
    pages = []
    for page in re.findall(r"<page [^>]*>(.*?)</page>", result.stdout, re.S):
        lines = []
        for body in re.findall(r"<text [^>]*>(.*?)</text>", page, re.S):
            text = html.unescape(re.sub(r"<[^>]+>", "", body)).strip()
            if text:
                lines.append(("B " if "<b>" in body else "R ") + text)
        pages.append("\n".join(lines))
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n\f\n".join(pages) + "\n")


def employer_config(folder):
    config = os.path.join(folder, "config", "kestova-payroll")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "kestova-payroll.conf"), "w", encoding="utf-8") as f:
        f.write('[EmployerDetails]\nname=Rivera Household\naddress=12 Elm Street, "Springfield, IL 62704"\n'
                "phone=(555) 010-2030\nssnLastFour=0042\n")
    return os.path.join(folder, "config")


class Xvfb:
    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            sys.exit("Xvfb did not start")
        self.display = ":" + number

    def stop(self):
        self.process.terminate()
        self.process.wait()


# --- Callgrind ---

def callgrind_to_idle(program, args, env, folder, name):
    """Instructions of a whole start to real idle: callgrind runs the program until its CPU time
    has not grown for 3 s (callgrind runs it some fifty times slower), dumps its counts, and the
    program is killed. Returns the output file."""
    out = os.path.join(folder, name)
    process = subprocess.Popen(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", program, *args],
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    last, quiet_since, deadline = None, time.monotonic(), time.monotonic() + 300
    while time.monotonic() < deadline:
        time.sleep(0.25)
        try:
            with open(f"/proc/{process.pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            ticks = int(fields[11]) + int(fields[12])
        except (OSError, IndexError):
            break
        if ticks != last:
            last, quiet_since = ticks, time.monotonic()
        elif time.monotonic() - quiet_since >= 3:
            break
    run(["callgrind_control", "--dump", str(process.pid)], timeout=120)
    time.sleep(1)
    process.kill()
    process.wait()
    dumps = sorted(f for f in os.listdir(folder) if f.startswith(name + ".") and f[len(name) + 1:].isdigit())
    if not dumps:
        sys.exit(f"callgrind wrote no dump for {program}")
    return os.path.join(folder, dumps[-1])


def callgrind_whole(program, args, env, folder, name):
    """Instructions of a whole process that ends by itself."""
    out = os.path.join(folder, name)
    result = run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", program, *args], env=env,
                 timeout=900)
    if result.returncode != 0:
        sys.exit(f"callgrind run of {program} failed:\n{result.stderr[-2000:]}")
    return out


def callgrind_total(path):
    with open(path) as f:
        found = re.search(r"^(?:summary|totals):\s*(\d+)", f.read(), re.M)
    return int(found.group(1))


def short_function(name, keep_arguments=False):
    name = re.sub(r"\s*\[.*\]$", "", name)
    name = re.sub(r"^(\?\?\?|[^ :]*\.(?:cpp|cc|c|h|tcc)):", "", name)
    name = re.sub(r"'\d+$", "", name)
    if not keep_arguments:
        name = re.sub(r"\(.*\)( const)?$", "", name)
    return name


# The stages of a start, as callgrind names them: the heaviest count of each, inclusive.
START_STAGES = [
    ("loading the program's libraries before main", r"^_dl_start$"),
    ("loading the desktop module (dlopen)", r"^LoadDesktopModuleEntry$"),
    ("the application object", r"^QApplicationPrivate::init$"),
    ("the font configuration (FcInit)", r"^FcInit$"),
    ("window definitions read by QUiLoader", r"^QUiLoader::load$"),
    ("the frame and the register built and filled (the program)", r"^InitMyEventHandler$"),
    ("the opened file's summary and register (the program)", r"^ShowEmployeeInfoWindow$"),
    ("the opened file's summary and register (the bare program)", r"^ShowSummary$"),
    ("the window icon set", r"^SetApplicationIcon$"),
    ("a paint on an expose", r"^QWidgetRepaintManager::sync\(QWidget\*, QRegion const&\)$"),
    ("a paint on an update request", r"^QWidgetRepaintManager::sync\(\)$"),
    ("the table view's geometry", r"^QTableView::updateGeometries$"),
]


def stage_counts(path):
    result = run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", path], timeout=300)
    counts = {}
    for line in result.stdout.splitlines():
        found = re.match(r"\s*([\d,]+)\s+\(\s*[\d.]+%\)\s+(.*)", line)
        if not found:
            continue
        function = short_function(found.group(2), keep_arguments=True)
        plain = short_function(found.group(2))
        for label, pattern in START_STAGES:
            if re.search(pattern, function) or re.search(pattern, plain):
                counts[label] = max(counts.get(label, 0), int(found.group(1).replace(",", "")))
    return counts


def callgrind_profile(path, inclusive, count, pattern=None):
    """The `count` heaviest functions of a callgrind dump, by inclusive or by own cost."""
    result = run(["callgrind_annotate", f"--inclusive={'yes' if inclusive else 'no'}", "--threshold=100", path],
                 timeout=300)
    total = callgrind_total(path)
    rows, seen = [], set()
    for line in result.stdout.splitlines():
        found = re.match(r"\s*([\d,]+)\s+\(\s*[\d.]+%\)\s+(.*)", line)
        if not found or "PROGRAM TOTALS" in line:
            continue
        cost = int(found.group(1).replace(",", ""))
        function = short_function(found.group(2))
        if function in seen or function.startswith("0x") or "(below main)" in function or function in (
                "__libc_start_main@@GLIBC_2.34", "main", "_dl_catch_exception", "start_thread", "clone3"):
            continue
        if pattern and not re.search(pattern, function):
            continue
        seen.add(function)
        rows.append((function, cost, cost / total))
        if len(rows) >= count:
            break
    return rows


def resident_by_mapping(program, args, env, seconds=3):
    """The program's resident memory by what is mapped (a library, the heap, anonymous memory),
    in KiB, `seconds` after its start, from /proc/<pid>/smaps."""
    process = subprocess.Popen([program, *args], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(seconds)
    counts, name = {}, None
    with open(f"/proc/{process.pid}/smaps") as f:
        for line in f:
            found = re.match(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$", line)
            if found:
                name = os.path.basename(found.group(1).strip()) or "anonymous memory"
            elif line.startswith("Rss:"):
                counts[name] = counts.get(name, 0) + int(line.split()[1])
    process.kill()
    process.wait()
    return counts


# --- Statistics and formatting ---

def med(values):
    return statistics.median(values)


def ratio_interval(program, floor, resamples=4000, seed=27):
    """The ratio of the medians and its bootstrap 90 % interval, resampling whole pairs."""
    rng = random.Random(seed)
    n = min(len(program), len(floor))
    ratios = []
    for _ in range(resamples):
        picks = [rng.randrange(n) for _ in range(n)]
        ratios.append(med([program[i] for i in picks]) / med([floor[i] for i in picks]))
    ratios.sort()
    return med(program) / med(floor), ratios[int(0.05 * resamples)], ratios[int(0.95 * resamples) - 1]


def spread(values, fmt):
    return f"{fmt(med(values))} ({fmt(min(values))}–{fmt(max(values))})"


def fmt_ns(ns):
    if ns >= 1e6:
        return f"{ns / 1e6:.2f} ms"
    if ns >= 1e3:
        return f"{ns / 1e3:.2f} µs"
    return f"{ns:.1f} ns"


def fmt_ms(ms):
    return f"{ms:.1f} ms"


def fmt_mib(kib):
    return f"{kib / 1024:.1f} MiB"


def fmt_count(n):
    return f"{n / 1e6:.1f} M"


def startup_stages(stage, settle_cases, probe_cases, base_env, offscreen, under_xvfb=None):
    """Start-up to real idle and its in-process breakdown, offscreen and then under a private
    Xvfb, where `under_xvfb(its environment)`, when given, runs too before the server stops.
    Returns the four sets of results and what `under_xvfb` returned."""
    stage("start-up to real idle, offscreen")
    settle_off = settle_cases(offscreen)
    stage("start-up breakdown (in-process probe), offscreen")
    probe_off = probe_cases(offscreen)
    stage("Xvfb")
    xvfb = Xvfb()
    try:
        xenv = dict(base_env, DISPLAY=xvfb.display)
        stage("start-up to real idle, Xvfb")
        settle_x = settle_cases(xenv)
        stage("start-up breakdown (in-process probe), Xvfb")
        probe_x = probe_cases(xenv)
        extra = under_xvfb(xenv) if under_xvfb else None
    finally:
        xvfb.stop()
    return settle_off, probe_off, settle_x, probe_x, extra


def startup_only(cases, settle_cases, probe_cases, stage, base_env, offscreen, runtime, work):
    """The start-up to real idle and its in-process breakdown alone, printed rather than written
    into the report: each case beside the bare program, offscreen and under Xvfb."""
    try:
        settle_off, probe_off, settle_x, probe_x, _ = startup_stages(stage, settle_cases, probe_cases, base_env,
                                                                     offscreen)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
        shutil.rmtree(work, ignore_errors=True)
    results = {"offscreen": (settle_off, probe_off), "Xvfb": (settle_x, probe_x)}
    print(f"load average {load_average()} at the end")
    for label, (settled, probed) in results.items():
        for count, what, _ in cases:
            for key, name, fmt in (("startup_ms", "wall", fmt_ms), ("cpu_ms", "CPU", fmt_ms),
                                   ("maxrss_kib", "peak memory", fmt_mib)):
                k, b = [r[key] for r in settled[count]["kestova"]], [r[key] for r in settled[count]["bare"]]
                r, low, high = ratio_interval(k, b)
                print(f"real idle  {label:9} {what:12} {name:11} {spread(k, fmt):28} bare {spread(b, fmt):28} "
                      f"{r:.2f} ({low:.2f}-{high:.2f})")
            for key, name in (("startup_ms", "wall"), ("cpu_ms", "CPU")):
                k, b = [r[key] for r in probed[count]["kestova"]], [r[key] for r in probed[count]["bare"]]
                print(f"breakdown  {label:9} {what:12} {name:11} {spread(k, fmt_ms):28} bare {spread(b, fmt_ms):28} "
                      f"{med(k) / med(b):.2f}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--out")
    parser.add_argument("--quick", action="store_true", help="fewer runs, for trying the script out")
    parser.add_argument("--csv-only", action="store_true",
                        help="only the CSV exports beside their floor, printed; the report is left alone")
    parser.add_argument("--startup-only", action="store_true",
                        help="only the start-up to real idle and its breakdown, printed; the report is left alone")
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    bin_ = os.path.join(build, "bin")
    reps = 3 if options.quick else 10
    pairs = 5 if options.quick else 31
    if options.csv_only:
        csv_only(build, pairs)
        return
    if not options.out and not options.startup_only:
        parser.error("--out is needed for the report")
    breakdown_pairs = 3 if options.quick else 11
    observe_runs = 1 if options.quick else 2
    observe_seconds = 10 if options.quick else 60

    os.makedirs(os.path.join(build, "tmp"), exist_ok=True)
    runtime = tempfile.mkdtemp(prefix="kestova-bench-runtime-")
    os.chmod(runtime, 0o700)
    work = tempfile.mkdtemp(prefix="kestova-bench-", dir=os.path.join(build, "tmp"))
    base_env = dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=employer_config(work))
    for name in ("QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "SOURCE_DATE_EPOCH"):
        base_env.pop(name, None)
    offscreen = dict(base_env, QT_QPA_PLATFORM="offscreen")

    started = datetime.datetime.now(datetime.timezone.utc)
    load_before = load_average()
    busy_before = busy_processes()
    facts = machine_facts(build)
    loads = []  # (what, load average as it began)

    def stage(what):
        loads.append((what, load_average()))
        log(what)

    files = employee_files(build, runtime)
    cases = [(0, "no file", [])] + [(c, f"{c} payment{'s' if c > 1 else ''}", [files[c][0]]) for c in files]
    real = [("kestova", os.path.join(bin_, "kestova-payroll")), ("bare", os.path.join(bin_, "bare-frame"))]
    probes = [("kestova", os.path.join(bin_, "kestova-payroll-probe")), ("bare", os.path.join(bin_, "bare-frame-probe"))]

    def settle_cases(env):
        out = {}
        for count, _, args in cases:
            out[count] = alternate(real, pairs, lambda p: measure(build, ["settle", "--", p, *args], env))
        return out

    def probe_cases(env):
        out = {}
        for count, _, args in cases:
            with_title = dict(env, KESTOVA_PROBE_TITLE=files[count][1]) if count else env
            out[count] = alternate(probes, breakdown_pairs,
                                   lambda p: measure(build, ["startup", "--", p, *args], with_title))
        return out

    if options.startup_only:
        startup_only(cases, settle_cases, probe_cases, stage, base_env, offscreen, runtime, work)
        return

    stage("core benchmarks")
    core, context = gbench(os.path.join(bin_, "bench_core"), reps, 0.3)
    stage("save benchmarks")
    save, _ = gbench(os.path.join(bin_, "bench_save"), reps, 0.5, env=dict(base_env, TMPDIR=work))
    stage("year-end benchmarks")
    year_end, _ = gbench(os.path.join(bin_, "bench_year_end"), reps, 0.3)
    stage("window benchmarks")
    windows, _ = gbench(os.path.join(bin_, "bench_windows"), reps, 0.3, env=offscreen)

    def observe(env, label):
        """The long watch, on a subset: every case of both programs, started a second apart and
        all watched at once to `observe_seconds` after its start."""
        jobs = []
        for count, _, args in cases:
            for name, program in real:
                for r in range(observe_runs):
                    cmd = [os.path.join(bin_, "measure"), "settle", "--observe", str(observe_seconds), "--",
                           program, *args]
                    jobs.append(((count, name), subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE,
                                                                 stderr=subprocess.DEVNULL, text=True)))
                    time.sleep(1)
        out = {}
        for key, process in jobs:
            text, _ = process.communicate(timeout=observe_seconds + 120)
            if process.returncode != 0:
                sys.exit(f"the {observe_seconds} s watch of {key} under {label} failed")
            out.setdefault(key, []).append(json.loads(text.strip().splitlines()[-1]))
        return out

    def watch_both(xenv):
        stage(f"{observe_seconds} s watch, offscreen and Xvfb at once")
        # Both platforms' watches overlap: they cost only their starts, a second apart.
        results = {}
        threads = [threading.Thread(target=lambda: results.__setitem__("offscreen", observe(offscreen, "offscreen"))),
                   threading.Thread(target=lambda: results.__setitem__("Xvfb", observe(xenv, "Xvfb")))]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        return results

    settle_off, probe_off, settle_x, probe_x, watched = startup_stages(stage, settle_cases, probe_cases, base_env,
                                                                       offscreen, watch_both)

    # The command line: CSV exports beside their floor; PDFs beside a QPdfWriter floor.
    stage("command-line exports")
    program = os.path.join(bin_, "kestova-payroll")
    full = files[50][0]
    made = make_exports(program, full, work, base_env,
                        CSV_EXPORTS + [("year-end pdf", ["--year-end"], "year-end.pdf"),
                                       ("stubs pdf", ["--pay-stubs"], "stubs.pdf")])
    texts = {}
    for kind in ("year-end pdf", "stubs pdf"):
        texts[kind] = made[kind] + ".runs"
        runs_of_text(made[kind], texts[kind])
    page_counts = {kind: int(re.search(r"Pages:\s+(\d+)", run(["pdfinfo", made[kind]]).stdout).group(1))
                   for kind in texts}

    pdf_floor = os.path.join(bin_, "pdf-floor")
    commands = csv_commands(bin_, full, made)
    commands["year-end pdf"] = (["--year-end"], lambda o: [pdf_floor, texts["year-end pdf"], o])
    commands["stubs pdf"] = (["--pay-stubs"], lambda o: [pdf_floor, texts["stubs pdf"], o])
    exports = export_pairs(build, program, full, made, commands, work, base_env, pairs)

    stage("callgrind: start-up with 50 payments to real idle, and the 50 stubs")
    grind = tempfile.mkdtemp(prefix="kestova-bench-grind-")
    grind_k = callgrind_to_idle(real[0][1], [full], offscreen, grind, "kestova")
    grind_b = callgrind_to_idle(real[1][1], [full], offscreen, grind, "bare")
    grind_stubs = callgrind_whole(program, ["--pay-stubs", os.path.join(work, "grind-stubs.pdf"), full], base_env,
                                  grind, "stubs")
    grind_floor = callgrind_whole(pdf_floor, [texts["stubs pdf"], os.path.join(work, "grind-floor.pdf")], base_env,
                                  grind, "floor")
    start_profile = {k: stage_counts(p) for k, p in (("kestova", grind_k), ("bare", grind_b))}
    totals = {"kestova": callgrind_total(grind_k), "bare": callgrind_total(grind_b),
              "stubs": callgrind_total(grind_stubs), "floor": callgrind_total(grind_floor)}
    stubs_self = callgrind_profile(grind_stubs, False, 12)
    stubs_inclusive = callgrind_profile(grind_stubs, True, 40, r"PaintOnDevice|Layout::|QPdfEngine|QTextLayout|QPainter::draw|QPainter::fill|KestovaRenderPdf|LoadDesktopModule|QGuiApplication|FcInit|RenderDocumentPdf")
    shutil.rmtree(grind, ignore_errors=True)
    stage("resident memory by mapping")
    resident = {name: resident_by_mapping(p, [full], offscreen) for name, p in real}

    load_after = load_average()
    busy_after = busy_processes()
    ended = datetime.datetime.now(datetime.timezone.utc)
    shutil.rmtree(runtime, ignore_errors=True)
    shutil.rmtree(work, ignore_errors=True)

    # --- Targets ---
    targets = []
    short = []

    def field(results, name, key):
        return [r[key] for r in results[name]]

    def target(label, program_values, floor_values, fmt, limit, note):
        r, low, high = ratio_interval(program_values, floor_values)
        ok = high <= limit
        targets.append((label, spread(program_values, fmt), spread(floor_values, fmt), f"{r:.2f}",
                        f"{low:.2f}–{high:.2f}", f"≤ {limit}", "met" if ok else "**not met**", note))
        return ok, r, low, high

    start_ok = {}
    for label, results in (("offscreen", settle_off), ("Xvfb", settle_x)):
        for count, what, _ in cases:
            res = results[count]
            for key, name, limit in (("startup_ms", "wall time", 1.1), ("cpu_ms", "CPU time", 1.1),
                                     ("maxrss_kib", "peak memory", 1.05)):
                fmt = fmt_mib if key == "maxrss_kib" else fmt_ms
                ok = target(f"Start-up to real idle, {label}, {what}: {name}", field(res, "kestova", key),
                            field(res, "bare", key), fmt, limit, "floor: the bare program showing the same window")
                start_ok[(label, count, key)] = ok
    stubs_ok = target(f"{page_counts['stubs pdf']} pay stubs in one PDF, whole process: CPU time",
                      field(exports["stubs pdf"], "kestova", "cpu_ms"), field(exports["stubs pdf"], "floor", "cpu_ms"),
                      fmt_ms, 1.5, f"floor: QPdfWriter, {page_counts['stubs pdf']} pages of the same runs of text")
    stubs_wall = target(f"{page_counts['stubs pdf']} pay stubs in one PDF, whole process: wall time",
                        field(exports["stubs pdf"], "kestova", "run_ms"), field(exports["stubs pdf"], "floor", "run_ms"),
                        fmt_ms, 1.5, "the same runs")
    ye_ok = target("Year-end PDF, whole process: CPU time", field(exports["year-end pdf"], "kestova", "cpu_ms"),
                   field(exports["year-end pdf"], "floor", "cpu_ms"), fmt_ms, 1.3,
                   f"floor: QPdfWriter, {page_counts['year-end pdf']} page of the same runs of text")
    ye_wall = target("Year-end PDF, whole process: wall time", field(exports["year-end pdf"], "kestova", "run_ms"),
                     field(exports["year-end pdf"], "floor", "run_ms"), fmt_ms, 1.3, "the same runs")
    csv_ok = {}
    for kind, label in (("register csv", "Register CSV"), ("year-end csv", "Year-end CSV")):
        for key, name in (("cpu_ms", "CPU time"), ("run_ms", "wall time")):
            csv_ok[(kind, key)] = target(f"{label}, 50 payments, whole process: {name}", field(exports[kind], "kestova", key),
                                         field(exports[kind], "floor", key), fmt_ms, 1.2,
                                         "floor: read the file, write and sync the same bytes")

    # --- The report ---
    L = []
    L.append("# Kestova Payroll: performance")
    L.append("")
    L.append("Written by `scripts/bench.sh` (do not edit by hand); run it again to bring the figures up to date.")
    L.append(f"Run of {started:%Y-%m-%d %H:%M}–{ended:%H:%M} UTC: every figure and table below comes from this run.")
    L.append("A figure is the median of its runs, with the smallest and largest in brackets. A ratio is the ratio")
    L.append(f"of the medians of a program and its floor measured in alternating pairs ({pairs} pairs unless said")
    L.append("otherwise), beside its bootstrap 90 % interval (4000 resamples of the pairs); a target is met only")
    L.append("when the interval's upper end is within it.")
    L.append("")
    L.append("## Machine")
    L.append("")
    L.append("| | |")
    L.append("|---|---|")
    for k, v in facts.items():
        L.append(f"| {k} | {v} |")
    L.append(f"| Load average (1, 5, 15 min) | {load_before} at the start, {load_after} at the end |")
    L.append(f"| Other busy processes | at the start: {busy_before}; at the end: {busy_after} |")
    L.append(f"| Google Benchmark | {context.get('library_build_type', '?')} build of the library (Debian's); "
             "it affects only the timing loop |")
    L.append("")
    L.append("The machine is shared: other developers build and test on it while this runs, so every time")
    L.append("carries their load, which changes from minute to minute. The pairs make the ratios robust to")
    L.append("it: the program and its floor run one after the other, in turn, so a busy minute falls on")
    L.append("both; the interval says how far the ratio could move with other pairs. The load as each")
    L.append("stage began:")
    L.append("")
    L.append("| Stage | Load average (1, 5, 15 min) |")
    L.append("|---|---|")
    for what, load in loads:
        L.append(f"| {what} | {load} |")
    L.append("")
    L.append("## Targets")
    L.append("")
    L.append("| Figure | Program | Floor | Ratio | 90 % interval | Target | | Note |")
    L.append("|---|---|---|---|---|---|---|---|")
    for row in targets:
        L.append("| " + " | ".join(row) + " |")
    L.append("")

    L.append("## Start-up to real idle")
    L.append("")
    L.append("The real executables, watched from outside as the system sees them (`measure settle`): from")
    L.append("just before the fork, the CPU time of all the process's threads (its CPU clock,")
    L.append("`clock_getcpuclockid`, the sum that `/proc/<pid>/stat` gives in clock ticks, here in")
    L.append("nanoseconds) is read every millisecond; start-up ends at the last moment it grew before 150 ms")
    L.append("without any growth. The wall time is that moment, the CPU time the CPU clock then, so both")
    L.append("hold all deferred work (a paint after the first, work posted for later, a thread's work). Peak")
    L.append("memory is the maximum resident set of the process. The floor is `bench/bare_frame.cpp`: the")
    L.append("same frame (its five menus with every item and shortcut), summary and register (its nine")
    L.append("columns) built in code, the file read once its event loop runs: its bytes read whole, every")
    L.append("payment taken from the 50 slots and, in the file of 300, from the extension's later payments")
    L.append("(no checksum checked), the register's cells made as its table asks for those in view, the")
    L.append("Payroll menu's items made as it is about to show, as the program does. Without a file both")
    L.append("show the empty frame; with one they show its summary and register, with every payment.")
    L.append("")
    L.append(f"Idle over {observe_seconds} s: the 150 ms rule ends every run early, so that {pairs} pairs stay affordable;")
    L.append(f"on a subset ({observe_runs} run{'s' if observe_runs > 1 else ''} of each program in each case on each platform, all watched")
    L.append(f"at once) the watch goes on to {observe_seconds} s after the start, past the 30 s after which Qt's thread pool")
    L.append("lets its idle threads go, and counts what came after the start-up had ended (\"Idle over")
    L.append(f"{observe_seconds} s\" below). Anything there would be work the 150 ms rule missed.")
    L.append("")
    L.append("| Platform | File | Figure | Kestova Payroll | Bare program | Ratio | 90 % interval |")
    L.append("|---|---|---|---|---|---|---|")
    for label, results in (("offscreen", settle_off), ("Xvfb", settle_x)):
        for count, what, _ in cases:
            for key, name, fmt in (("startup_ms", "wall", fmt_ms), ("cpu_ms", "CPU", fmt_ms),
                                   ("maxrss_kib", "peak memory", fmt_mib)):
                k, b = field(results[count], "kestova", key), field(results[count], "bare", key)
                r, low, high = ratio_interval(k, b)
                L.append(f"| {label} | {what} | {name} | {spread(k, fmt)} | {spread(b, fmt)} | {r:.2f} | {low:.2f}–{high:.2f} |")
    L.append("")
    L.append(f"### Idle over {observe_seconds} s")
    L.append("")
    L.append("CPU time and wake-ups (context switches, all threads) from the end of start-up to")
    L.append(f"{observe_seconds} s after the start, and when the CPU time last grew, if it did.")
    L.append("")
    L.append("| Platform | File | Program | Runs | CPU after start-up | Wake-ups after start-up | Last growth |")
    L.append("|---|---|---|---|---|---|---|")
    for label in ("offscreen", "Xvfb"):
        for count, what, _ in cases:
            for name, shown in (("kestova", "Kestova Payroll"), ("bare", "bare program")):
                rs = watched[label][(count, name)]
                last = [r["last_late_s"] for r in rs]
                last_text = ", ".join("none" if v < 0 else f"{v:.1f} s" for v in last)
                cpu_text = ", ".join(f"{r['late_cpu_ms']:.2f} ms" for r in rs)
                wake_text = ", ".join(str(r["late_wakeups"]) for r in rs)
                L.append(f"| {label} | {what} | {shown} | {len(rs)} | {cpu_text} | {wake_text} | {last_text} |")
    L.append("")
    L.append("### Where the start with 50 payments goes")
    L.append("")
    L.append(f"Callgrind, offscreen, each program run to real idle (its counts dumped once its CPU time had not")
    L.append(f"grown for 3 s, then killed): {fmt_count(totals['kestova'])} instructions against {fmt_count(totals['bare'])}, "
             f"{totals['kestova'] / totals['bare']:.2f} times. The stages")
    L.append("of each start, each the inclusive count of the function named (callgrind_annotate --inclusive=yes,")
    L.append("this run; a stage holds the ones below it where one calls the other):")
    L.append("")
    L.append("| Stage | Function | Kestova Payroll | Bare program |")
    L.append("|---|---|---|---|")
    for label, pattern in START_STAGES:
        k = start_profile["kestova"].get(label)
        b = start_profile["bare"].get(label)
        if k is None and b is None:
            continue
        shown = pattern.strip("^$").replace("\\", "")
        L.append(f"| {label} | `{shown}` | {fmt_count(k) if k else '—'} | {fmt_count(b) if b else '—'} |")
    L.append("")

    L.append("### Where the peak memory goes")
    L.append("")
    L.append("Resident memory of each program started offscreen with the file of 50 payments, 3 s after its start,")
    L.append("by what is mapped (`/proc/<pid>/smaps`, this run): the mappings that differ most.")
    L.append("")
    L.append("| Mapping | Kestova Payroll | Bare program | Difference |")
    L.append("|---|---|---|---|")
    k_res, b_res = resident["kestova"], resident["bare"]
    for mapping in sorted(set(k_res) | set(b_res), key=lambda m: -abs(k_res.get(m, 0) - b_res.get(m, 0)))[:10]:
        k, b = k_res.get(mapping, 0), b_res.get(mapping, 0)
        L.append(f"| `{mapping}` | {k} KiB | {b} KiB | {k - b:+d} KiB |")
    L.append(f"| all | {sum(k_res.values())} KiB | {sum(b_res.values())} KiB | "
             f"{sum(k_res.values()) - sum(b_res.values()):+d} KiB |")
    L.append("")

    L.append("### Breakdown: to the first idle moment after the first paint")
    L.append("")
    L.append("The in-process probe of earlier reports, kept as a breakdown: measuring variants (`bench/startup_probe.cpp`")
    L.append("linked into the program's desktop module and into the bare program) write the clock at the first")
    L.append("`aboutToBlock` after the frame (or, with a file, a label of its summary) was painted and end the")
    L.append(f"process there. {breakdown_pairs} pairs. What lies between this moment and real idle above is the work")
    L.append("done after the first paint.")
    L.append("")
    L.append("| Platform | File | Figure | Kestova Payroll | Bare program | Ratio |")
    L.append("|---|---|---|---|---|---|")
    for label, results in (("offscreen", probe_off), ("Xvfb", probe_x)):
        for count, what, _ in cases:
            for key, name in (("startup_ms", "wall"), ("cpu_ms", "CPU")):
                k, b = field(results[count], "kestova", key), field(results[count], "bare", key)
                L.append(f"| {label} | {what} | {name} | {spread(k, fmt_ms)} | {spread(b, fmt_ms)} | {med(k) / med(b):.2f} |")
    L.append("")

    L.append("## Exports from the command line")
    L.append("")
    L.append("The real executable as a whole process, from just before the fork until it has ended (`measure")
    L.append("run`), on the employee file of 50 payments with the employer's details set, each in pairs with a")
    L.append("floor that does the same work bare:")
    L.append("")
    L.append("- CSV: `bench/csv_floor.cpp` reads the employee file and writes the export's own bytes (made")
    L.append("  before the runs) as the export writes them: a new file beside, write, fsync, rename, fsync of")
    L.append("  the folder. The export reads and decodes the file, makes the CSV and writes it through the")
    L.append("  program's safe replace, with no Qt loaded; the year-end also reads the employer's details and")
    L.append("  the remembered households from the settings file, without Qt (`platform/settings_file.cpp`).")
    L.append("- PDF: `bench/pdf_floor.cpp`, a QPdfWriter program on the offscreen platform that writes the same")
    L.append("  number of pages with the same runs of text in the same faces (those of the program's own PDF,")
    L.append("  read back with pdftohtml -xml: each run, regular or bold, drawn as one `drawText`) and writes")
    L.append("  the file the same way. The export reads the file and the employer's details, loads the")
    L.append("  documents module (Qt's GUI library, none of its widgets), lays the document out once and")
    L.append("  paints it with its tables' borders and shading (`platform/documents.cpp`).")
    L.append("")
    L.append("| Export | Figure | Kestova Payroll | Floor | Ratio | 90 % interval |")
    L.append("|---|---|---|---|---|---|")
    for kind, label in (("register csv", "`--export-csv`"), ("year-end csv", "`--year-end OUT.csv`"),
                        ("year-end pdf", f"`--year-end OUT.pdf` ({page_counts['year-end pdf']} page)"),
                        ("stubs pdf", f"`--pay-stubs` ({page_counts['stubs pdf']} pages)")):
        for key, name, fmt in (("cpu_ms", "CPU", fmt_ms), ("run_ms", "wall", fmt_ms), ("maxrss_kib", "peak memory", fmt_mib)):
            k, b = field(exports[kind], "kestova", key), field(exports[kind], "floor", key)
            r, low, high = ratio_interval(k, b)
            L.append(f"| {label} | {name} | {spread(k, fmt)} | {spread(b, fmt)} | {r:.2f} | {low:.2f}–{high:.2f} |")
    L.append("")
    L.append("### Where the 50 stubs go")
    L.append("")
    L.append(f"Callgrind of the whole `--pay-stubs` process: {fmt_count(totals['stubs'])} instructions, against "
             f"{fmt_count(totals['floor'])} for the floor")
    L.append(f"({totals['stubs'] / totals['floor']:.2f} times). The heaviest functions by their own cost, then the stages by")
    L.append("inclusive cost (callgrind_annotate, this run):")
    L.append("")
    L.append("| Function (own cost) | Instructions | Share |")
    L.append("|---|---|---|")
    for f, c, share in stubs_self:
        L.append(f"| `{f}` | {fmt_count(c)} | {share * 100:.1f} % |")
    L.append("")
    L.append("| Stage (inclusive) | Instructions | Share |")
    L.append("|---|---|---|")
    for f, c, share in stubs_inclusive[:12]:
        L.append(f"| `{f}` | {fmt_count(c)} | {share * 100:.1f} % |")
    L.append("")
    L.append("A document is laid out once for the page: headings, paragraphs and tables placed as Qt's rich")
    L.append("text placed them (the same fonts, margins, one-pixel borders, shaded headings and column widths),")
    L.append("each text measured once (the labels that come back on every stub from a cache), then painted")
    L.append("page by page with `QPainter`, with the number of pages known before the first. In place of")
    L.append("`QTextDocument`, which laid a document out up to three times and resolved collapsed table borders")
    L.append("cell by cell.")
    L.append("")

    L.append("## Benchmarks")
    L.append("")
    L.append(f"Google Benchmark, {reps} repetitions each, in random interleaving. CPU time per operation, and")
    L.append("wall time, which for a save is mostly what its two fsyncs wait for the disk. The save's target")
    L.append("is taken from `BM_SaveBesideBare`, which times one save and one bare floor in turn, in")
    L.append("alternating order, and gives the medians of each per repetition.")
    L.append("")
    L.append("| Benchmark | What it does | CPU time | Wall time |")
    L.append("|---|---|---|---|")
    described = [
        (core, "BM_CalculateOnePayment", "one payment: the taxes and the derived figures"),
        (core, "BM_TotalsOnly50", "the year-to-date totals over 50 entries"),
        (core, "BM_TotalsAndLabels50", "the totals and the 50 Payroll menu labels"),
        (core, "BM_EncodeFile", "encode the 29564-byte file"),
        (core, "BM_DecodeFile", "decode it"),
        (core, "BM_EncodeDecodeFile", "encode and decode"),
        (core, "BM_EncodeDecodeFileByteSwapSketch", "encode and decode, one byte swap per double (a sketch, not the program's code)"),
        (core, "BM_MemcpyFile", "floor: memcpy of 29564 bytes"),
        (save, "BM_SaveEmployee/real_time", "SaveEmployee alone: new file beside the old, 2 writes, fsync, rename, folder fsync"),
        (save, "BM_BareSaveSameCalls/real_time", "its floor alone: the same system calls, bare, bytes already encoded"),
        (save, "BM_SaveBesideBare/real_time", "one save and one bare floor in turn, each timed (the target's figures)"),
        (save, "BM_BareSaveMinimal/real_time", "the least a durable replacement needs: create, 1 write, fsync, rename, folder fsync"),
        (year_end, "BM_YearEndFigures50", "the year-end figures of 50 payments: quarters, W-2, Schedule H, warnings"),
        (year_end, "BM_RegisterCsv50", "the payment register of 50 payments as CSV bytes"),
        (year_end, "BM_YearEndCsv50", "the year-end summary as its document and as label,value CSV bytes"),
        (windows, "BM_RefreshSummary50", "summary refresh with 50 entries after an edit: 14 controls and the totals, the register told its rows, the Payroll menu to be filled when it opens"),
        (windows, "BM_RefreshRegister50", "the payment register's part of it alone: the 50 payments in date order given to its table, whose cells are asked for as it paints"),
        (windows, "BM_RefreshSummary50AndPaint", "the same and the repaint of the frame"),
        (windows, "BM_OpenDialog/NewEmployee", "open the setup dialog for editing, cancel, dispose"),
        (windows, "BM_OpenDialog/PayrollPayment", "open the payment dialog for a new payment, cancel, dispose"),
        (windows, "BM_OpenDialog/PayrollPaymentEdit", "open it on a stored payment, cancel, dispose"),
        (windows, "BM_OpenDialog/VerifySave", "the save question, answered, disposed"),
        (windows, "BM_StorePayment/NoCopy/real_time", "a stored payment without a recovery copy: the payment dialog from the Payroll menu, a new gross, Calculate, OK, disposed, one turn of the event loop"),
        (windows, "BM_StorePayment/WithCopy/real_time", "the same with the recovery copy, written in that turn of the event loop (a safe replace: two fsyncs)"),
        (windows, "BM_StorePayment/WithCopyUntilDialogGone/real_time", "the same, timed only until the dialog is gone: what the copy makes the dialog wait"),
    ]
    for group, name, what in described:
        if name in group:
            L.append(f"| `{name.replace('/real_time', '')}` | {what} | {spread(group[name]['cpu'], fmt_ns)} | "
                     f"{spread(group[name]['real'], fmt_ns)} |")
    L.append("")
    L.append("| Benchmark figure | Program | Floor | Ratio | Target | |")
    L.append("|---|---|---|---|---|---|")
    enc = med(core["BM_EncodeDecodeFile"]["cpu"]) / med(core["BM_MemcpyFile"]["cpu"])
    L.append(f"| Encode + decode the file (CPU time) | {spread(core['BM_EncodeDecodeFile']['cpu'], fmt_ns)} | "
             f"{spread(core['BM_MemcpyFile']['cpu'], fmt_ns)} | {enc:.2f} | ≤ 3 | {'met' if enc <= 3 else '**not met**'} |")
    paired = save["BM_SaveBesideBare/real_time"]
    save_ratio = med(paired["ratio"])
    L.append(f"| A whole save (wall time, ratio per repetition) | {spread(paired['save_ns'], fmt_ns)} | "
             f"{spread(paired['bare_ns'], fmt_ns)} | {save_ratio:.2f} | ≤ 1.2 | {'met' if save_ratio <= 1.2 else '**not met**'} |")
    refresh = med(windows["BM_RefreshSummary50"]["cpu"])
    L.append(f"| Summary refresh, 50 entries (CPU time) | {spread(windows['BM_RefreshSummary50']['cpu'], fmt_ns)} | — | — | "
             f"< 1 ms | {'met' if refresh < 1e6 else '**not met**'} |")
    register = med(windows["BM_RefreshRegister50"]["cpu"])
    L.append(f"| The register's part of it (CPU time) | {spread(windows['BM_RefreshRegister50']['cpu'], fmt_ns)} | — | — | "
             f"< 0.5 ms | {'met' if register < 0.5e6 else '**not met**'} |")
    L.append("")
    L.append("These take the median of the repetitions of a Google Benchmark, which runs each many times; they")
    L.append("are not pairs of processes and carry no interval.")
    L.append("")

    # --- What is not met ---
    L.append("## What is not met, and why")
    L.append("")
    missed = [row for row in targets if row[6] != "met"]
    if not missed:
        L.append("Nothing: every target above is met.")
    else:
        L.append("Targets whose interval's upper end lies beyond them in this run:")
        L.append("")
        for row in missed:
            L.append(f"- {row[0]}: {row[3]} ({row[4]}), target {row[5]}.")
        L.append("")
        missed_labels = " ".join(row[0] for row in missed)
        for topic, note in NOTES_ON_MISSES:
            if topic in missed_labels:
                L.append(note)
                L.append("")
    L.append("")
    with open(options.out, "w") as f:
        f.write("\n".join(L))
    log("wrote", options.out)


# What the report says about a target it does not meet, beside this run's own profile above.
NOTES_ON_MISSES = [
    ("Start-up", """**Start-up, time.** The stage table above is where the difference lies. The program loads in
two steps, the small program and then its desktop module, and the module brings, beside the Qt
libraries the bare program maps, Qt's UiTools and the OpenGL libraries UiTools is linked with
(Qt6OpenGLWidgets, Qt6OpenGL): every symbol they and the module need is looked up as they load,
and a module loaded with dlopen looks in the program and the libraries it was started with (the
C library and libm: the program has the C++ runtime linked in) before its own (the rows "loading
the program's libraries before main" and "loading the desktop module" beside the bare program's
one). It then builds its windows from their definitions with `QUiLoader`, which reads each
definition's XML and sets each property by name, where the bare program builds the same widgets
in code (the row "window definitions read by QUiLoader"; the frame, and with a file the summary
and the register). With a file it also keeps what the file was for the changed-file check (a
128-bit digest of its bytes) and brings its menu items up to date by their commands. In the start with
50 payments both paint the frame once in full: the program on its expose, with the summary and
the register laid out before it, the bare program on the update request after its nearly empty
expose, its summary being built after that; the other paint row of each is the rest. Both read
the font configuration on the starting thread: read on a thread of its own beside the module's
loading, it contended with it for the process's memory map and cost more CPU time than it saved."""),
    ("peak memory", """**Start-up, peak memory.** The table "Where the peak memory goes": the desktop module itself,
Qt's UiTools and the OpenGL libraries it is linked with, which the bare program does not map,
and the program's own executable, which holds the command line and the C++ runtime it links
in (the module brings the shared C++ runtime with Qt). The design loads the window
definitions at run time with `QUiLoader`, so UiTools and what it is linked with stay."""),
    ("PDF", """**PDFs.** The stubs' profile above: beside the floor, which draws the same runs in the same
faces, the program draws the tables' borders and shading, measures each run to place it, and
reads the employee file and the employer's details."""),
    ("CSV", """**CSV exports.** The program has the C++ runtime linked in and loads only the C library and
libm, where the floor also loads libstdc++ and libgcc_s; both spend most of their time in the
dynamic loader, the two fsyncs and the rename. Beyond the floor the export reads and checks the
whole employee file, decodes it into the document, works out the figures (for the year-end the
quarters, W-2 and Schedule H, and the employer and FUTA answer from the settings file) and makes
the CSV before it writes, where the floor writes bytes already made; and it checks the output
(never an employee file, never anything but a file) and removes the hidden files of killed
replaces beside it. The in-process benchmarks `BM_RegisterCsv50` and `BM_YearEndCsv50` above
give the making alone; on a whole process of under 2 ms, a few tenths of a millisecond of code
run cold are the difference (`run_all.py --csv-only` times the two alone)."""),
]


if __name__ == "__main__":
    main()
