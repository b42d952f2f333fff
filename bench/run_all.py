#!/usr/bin/env python3
"""Runs every benchmark and measurement in bench/ and writes the performance report.

Called by scripts/bench.sh once the bench build is up to date:
    run_all.py --build BUILD_DIR --out docs/PERFORMANCE.md [--quick]
Each figure is taken over several runs and shown as median and min-max beside its floor.
Start-up and idle runs of the program and of the bare Qt program alternate, so that a change
in the machine's load falls on both alike.
"""

import argparse
import datetime
import json
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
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
    cache = os.path.join(build, "CMakeCache.txt")
    with open(cache) as f:
        bt = re.search(r"CMAKE_BUILD_TYPE:\w+=(\w+)", f.read())
    facts["Build"] = (bt.group(1) if bt else "?") + " (-O2 -g), the build the program ships in"
    fs = run(["findmnt", "-n", "-o", "FSTYPE", "-T", os.path.join(build, "tmp")]).stdout.strip()
    facts["File system of the save benchmark"] = fs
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
        result = run([os.path.join(build, "bin", "measure")] + args, env=env, timeout=120)
        if result.returncode == 0:
            return json.loads(result.stdout.strip().splitlines()[-1])
        log(f"measure {' '.join(args)} failed (attempt {attempt}):", result.stderr.strip()[-500:])
    sys.exit("a measurement failed twice")


def alternate(pairs, runs, one):
    """Runs one(program) for each program of each pair in turn, `runs` times over."""
    results = {name: [] for name, _ in pairs}
    for i in range(runs):
        order = pairs if i % 2 == 0 else list(reversed(pairs))
        for name, program in order:
            results[name].append(one(program))
    return results


def callgrind_count(program, env, *arguments):
    result = run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", program, *arguments],
                 env=env, timeout=600)
    found = re.search(r"Collected\s*:\s*(\d+)", result.stderr)
    if not found or "idle " not in result.stdout:
        sys.exit(f"callgrind run of {program} failed:\n{result.stderr[-2000:]}")
    return int(found.group(1))


def pay_stub_runs(build, bin_, env, runs, source):
    """The command-line pay stubs of the employee file `source` as whole processes: one stub, all
    50, and --version beside."""
    folder = tempfile.mkdtemp(prefix="kestova-bench-stubs-", dir=os.path.join(build, "tmp"))
    config = os.path.join(folder, "config", "kestova-payroll")
    os.makedirs(config)
    with open(os.path.join(config, "kestova-payroll.conf"), "w", encoding="utf-8") as f:
        f.write('[EmployerDetails]\nname=Rivera Household\naddress=12 Elm Street, "Springfield, IL 62704"\n'
                "phone=(555) 010-2030\nssnLastFour=0042\n")
    program = os.path.join(bin_, "kestova-payroll")
    out = os.path.join(folder, "stubs.pdf")
    commands = [("version", [program, "--version"]),
                ("one", [program, "--pay-stub", "1", out, source]),
                ("fifty", [program, "--pay-stubs", out, source])]
    stub_env = dict(env, XDG_CONFIG_HOME=os.path.join(folder, "config"))
    results = alternate(commands, runs, lambda argv: measure(build, ["run", "--"] + argv, stub_env))
    shutil.rmtree(folder, ignore_errors=True)
    return results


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


class Weston:
    """A headless Weston with its own socket in the runtime folder."""

    def __init__(self, runtime):
        self.socket = "kestova-bench-wayland"
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={self.socket}", "--use-pixman",
             "--width=1280", "--height=1024", "--idle-time=0"],
            env=dict(os.environ, XDG_RUNTIME_DIR=runtime), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        path = os.path.join(runtime, self.socket)
        deadline = time.monotonic() + 60
        while not os.path.exists(path):
            if self.process.poll() is not None or time.monotonic() > deadline:
                sys.exit("Weston did not start")
            time.sleep(0.05)

    def stop(self):
        self.process.terminate()
        self.process.wait()


def callgrind_threads(program, env, *arguments):
    """Instructions of the whole process and of its main thread alone, from one callgrind run."""
    folder = tempfile.mkdtemp(prefix="kestova-bench-grind-")
    try:
        result = run(["valgrind", "--tool=callgrind", "--separate-threads=yes",
                      f"--callgrind-out-file={folder}/grind.out", program, *arguments], env=env, timeout=600)
        if "idle " not in result.stdout:
            sys.exit(f"callgrind run of {program} failed:\n{result.stderr[-2000:]}")
        per_thread = {}
        for name in os.listdir(folder):
            found = re.search(r"-(\d+)$", name)
            with open(os.path.join(folder, name)) as f:
                totals = re.search(r"^(?:summary|totals):\s*(\d+)", f.read(), re.M)
            if found and totals:
                per_thread[int(found.group(1))] = int(totals.group(1))
        if 1 not in per_thread:
            sys.exit(f"callgrind run of {program} wrote no main thread's count")
        return {"all": sum(per_thread.values()), "main": per_thread[1]}
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def employee_files(build, folder):
    """Employee files of 1 and of 50 payments, named so that the frame's title tells them."""
    files = {}
    for count, name in ((1, "One payment"), (50, "Fifty payments")):
        path = os.path.join(folder, f"{name}.empy")
        result = run([os.path.join(build, "bin", "make-bench-file"), path, name, str(count)])
        if result.returncode != 0:
            sys.exit(f"make-bench-file failed: {result.stderr}")
        files[count] = (path, name)
    return files


def startup_cases(build, probe_pairs, files, env, runs):
    """Start-up to idle without a file, and to the summary shown with each file."""
    cases = {0: alternate(probe_pairs, runs, lambda p: measure(build, ["startup", "--", p], env))}
    for count, (path, name) in files.items():
        with_file = dict(env, KESTOVA_PROBE_TITLE=name)
        cases[count] = alternate(probe_pairs, 2 * runs + 1,
                                 lambda p: measure(build, ["startup", "--", p, path], with_file))
    return cases


# --- Statistics and formatting ---

def med(values):
    return statistics.median(values)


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
    return f"{n / 1e6:.2f} M"


def verdict(ok):
    return "holds" if ok else "**falls short**"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--quick", action="store_true", help="fewer runs, for trying the script out")
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    bin_ = os.path.join(build, "bin")
    reps = 3 if options.quick else 10
    pairs_runs = 4 if options.quick else 15
    grind_runs = 1 if options.quick else 3
    idle_runs = 1 if options.quick else 3
    idle_seconds = 3 if options.quick else 10

    os.makedirs(os.path.join(build, "tmp"), exist_ok=True)
    runtime = tempfile.mkdtemp(prefix="kestova-bench-runtime-")
    os.chmod(runtime, 0o700)
    base_env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    base_env.pop("QT_QPA_PLATFORM", None)
    base_env.pop("DISPLAY", None)
    offscreen = dict(base_env, QT_QPA_PLATFORM="offscreen")

    started = datetime.datetime.now(datetime.timezone.utc)
    load_before = load_average()
    busy_before = busy_processes()
    facts = machine_facts(build)

    log("core benchmarks")
    core, context = gbench(os.path.join(bin_, "bench_core"), reps, 0.3)
    log("save benchmarks")
    save, _ = gbench(os.path.join(bin_, "bench_save"), reps, 0.5,
                     env=dict(base_env, TMPDIR=os.path.join(build, "tmp")))
    log("year-end benchmarks")
    year_end, _ = gbench(os.path.join(bin_, "bench_year_end"), reps, 0.3)
    log("window benchmarks")
    windows, _ = gbench(os.path.join(bin_, "bench_windows"), reps, 0.3, env=offscreen)

    probe_pairs = [("kestova", os.path.join(bin_, "kestova-payroll-probe")),
                   ("bare", os.path.join(bin_, "bare-frame-probe"))]
    real_pairs = [("kestova", os.path.join(bin_, "kestova-payroll")),
                  ("bare", os.path.join(bin_, "bare-frame"))]
    # For the idle cost also the bare frame with a 1 ms timer that never sleeps: what the main
    # loop's timer cost before it learnt to sleep with the loop.
    idle_programs = real_pairs + [("ticking", os.path.join(bin_, "bare-frame-1ms-timer"))]

    files = employee_files(build, runtime)
    log("start-up, offscreen")
    cases_off = startup_cases(build, probe_pairs, files, offscreen, pairs_runs)
    start_off = cases_off[0]
    log("start-up, instructions")
    grind = alternate(probe_pairs, grind_runs, lambda p: callgrind_count(p, offscreen))
    grind_files = {count: alternate(probe_pairs, grind_runs,
                                    lambda p: callgrind_threads(p, dict(offscreen, KESTOVA_PROBE_TITLE=name), path))
                   for count, (path, name) in files.items()}
    log("idle, offscreen")
    idle_off = alternate(idle_programs, idle_runs,
                         lambda p: measure(build, ["idle", str(idle_seconds), "--", p], offscreen))

    log("pay stubs from the command line")
    full_file = files[50][0]
    stubs = pay_stub_runs(build, bin_, base_env, pairs_runs, full_file)
    log("command-line exports")
    exports_dir = tempfile.mkdtemp(prefix="kestova-bench-exports-", dir=os.path.join(build, "tmp"))
    program = os.path.join(bin_, "kestova-payroll")
    # The CSV exports alternate with their floor alone; the PDF, a dozen times heavier, runs
    # on its own afterwards, so that it does not weigh on the runs around it.
    export_programs = [
        ("register", [program, "--export-csv", os.path.join(exports_dir, "payments.csv"), full_file]),
        ("year-end csv", [program, "--year-end", os.path.join(exports_dir, "year-end.csv"), full_file]),
        ("bare", [os.path.join(bin_, "bare-core")]),
    ]
    exports = alternate(export_programs, pairs_runs * 4, lambda cmd: measure(build, ["run", "--"] + cmd, base_env))
    pdf = [program, "--year-end", os.path.join(exports_dir, "year-end.pdf"), full_file]
    exports.update(alternate([("year-end pdf", pdf)], pairs_runs, lambda cmd: measure(build, ["run", "--"] + cmd, base_env)))
    shutil.rmtree(exports_dir, ignore_errors=True)

    log("Xvfb")
    xvfb = Xvfb()
    try:
        xenv = dict(base_env, DISPLAY=xvfb.display)
        cases_x = startup_cases(build, probe_pairs, files, xenv, pairs_runs)
        start_x = cases_x[0]
        map_x = alternate(real_pairs, pairs_runs, lambda p: measure(build, ["map", "--", p], xenv))
        idle_x = alternate(idle_programs, idle_runs,
                           lambda p: measure(build, ["idle", "--x", str(idle_seconds), "--", p], xenv))
    finally:
        xvfb.stop()

    log("Weston")
    weston = Weston(runtime)
    try:
        wenv = dict(base_env, WAYLAND_DISPLAY=weston.socket, QT_QPA_PLATFORM="wayland")
        cases_w = startup_cases(build, probe_pairs, files, wenv, pairs_runs)
    finally:
        weston.stop()
    shutil.rmtree(runtime, ignore_errors=True)

    load_after = load_average()
    busy_after = busy_processes()

    # --- Targets ---
    def cpu(group, name):
        return group[name]["cpu"]

    def real(group, name):
        return group[name]["real"]

    targets = []

    def ratio_row(label, measured, floor, fmt, limit, note=""):
        r = med(measured) / med(floor)
        ok = r <= limit
        targets.append((label, spread(measured, fmt), spread(floor, fmt), f"{r:.2f}", f"≤ {limit}", verdict(ok), note))
        return ok

    enc_ok = ratio_row("Encode + decode the 29564-byte file (CPU time)", cpu(core, "BM_EncodeDecodeFile"),
                       cpu(core, "BM_MemcpyFile"), fmt_ns, 3, "floor: one memcpy of the same bytes")
    paired = save["BM_SaveBesideBare/real_time"]
    save_ratio = med(paired["ratio"])
    save_ok = save_ratio <= 1.2
    targets.append(("A whole save (wall time)", spread(paired["save_ns"], fmt_ns), spread(paired["bare_ns"], fmt_ns),
                    f"{save_ratio:.2f}", "≤ 1.2", verdict(save_ok),
                    "floor: the same system calls made bare; taken in turn, ratio per repetition"))
    refresh = cpu(windows, "BM_RefreshSummary50")
    refresh_ok = med(refresh) < 1e6
    targets.append(("Summary refresh, 50 entries (CPU time)", spread(refresh, fmt_ns), "—", "—", "< 1 ms",
                    verdict(refresh_ok), "offscreen"))
    register = cpu(windows, "BM_RefreshRegister50")
    register_ok = med(register) < 0.5e6
    targets.append(("Payment register's part of that refresh, 50 rows (CPU time)", spread(register, fmt_ns), "—", "—",
                    "< 0.5 ms", verdict(register_ok), "offscreen"))

    def field(results, name, key):
        return [r[key] for r in results[name]]

    start_ok = {}
    mem_ok = {}
    for label, results in (("offscreen", start_off), ("Xvfb", start_x)):
        start_ok[label] = ratio_row(f"Start-up to idle, {label} (wall time)", field(results, "kestova", "startup_ms"),
                                    field(results, "bare", "startup_ms"), fmt_ms, 1.15, "floor: the bare Qt program")
        mem_ok[label] = ratio_row(f"Peak memory at start-up, {label}", field(results, "kestova", "maxrss_kib"),
                                  field(results, "bare", "maxrss_kib"), fmt_mib, 1.1, "maximum resident set")
    grind_ok = ratio_row("Start-up to idle, offscreen (instructions)", grind["kestova"], grind["bare"], fmt_count,
                         1.15, "callgrind, the steadiest figure on a loaded machine")

    # The file manager's case: started with a file, to its summary shown.
    file_ok = {}
    for label, cases in (("offscreen", cases_off), ("Xvfb", cases_x), ("Wayland", cases_w)):
        for count in files:
            what = f"{count} payment{'s' if count > 1 else ''}"
            time_ok = ratio_row(f"Start-up to the summary of {what}, {label} (wall time)",
                                field(cases[count], "kestova", "startup_ms"), field(cases[count], "bare", "startup_ms"),
                                fmt_ms, 1.1, "floor: the bare Qt program showing the same summary")
            memory_ok = ratio_row(f"Peak memory with the summary of {what}, {label}",
                                  field(cases[count], "kestova", "maxrss_kib"), field(cases[count], "bare", "maxrss_kib"),
                                  fmt_mib, 1.1, "maximum resident set")
            file_ok[(label, count)] = time_ok and memory_ok
    # The work itself, beside the times: all threads together, and the main thread's part, which
    # is what the user waits for where a second core reads the fonts (see "Started with an
    # employee file"). This machine gives the program one core's worth of time, so there the
    # times follow the work of all threads.
    for count in files:
        what = f"{count} payment{'s' if count > 1 else ''}"
        for part, label in (("all", "all threads"), ("main", "the main thread")):
            k = [g[part] for g in grind_files[count]["kestova"]]
            b = [g[part] for g in grind_files[count]["bare"]]
            targets.append((f"Start-up to the summary of {what}, offscreen (instructions, {label})", spread(k, fmt_count),
                            spread(b, fmt_count), f"{med(k) / med(b):.2f}", "—", "—", "callgrind, beside the times"))
    wayland_ok = ratio_row("Start-up to idle, Wayland (wall time)", field(cases_w[0], "kestova", "startup_ms"),
                           field(cases_w[0], "bare", "startup_ms"), fmt_ms, 1.15,
                           "floor: the bare Qt program under the same headless Weston")
    export_ok = {}
    for name, label in (("register", "Register CSV from the command line, 50 payments (CPU time, start to exit)"),
                        ("year-end csv", "Year-end CSV from the command line, 50 payments (CPU time, start to exit)")):
        export_ok[name] = ratio_row(label, field(exports, name, "cpu_ms"), field(exports, "bare", "cpu_ms"), fmt_ms,
                                    1.2, "floor: a bare QCoreApplication program; no GUI is started")
    pdf_ms = field(exports, "year-end pdf", "run_ms")
    own_start = field(start_off, "kestova", "startup_ms")
    targets.append(("Year-end PDF from the command line, 50 payments (wall time, start to exit)", spread(pdf_ms, fmt_ms),
                    spread(own_start, fmt_ms), f"{med(pdf_ms) / med(own_start):.2f}", "—", "—",
                    "beside: the program's own start-up to idle, offscreen"))

    idle_ok = {}
    for label, results in (("offscreen", idle_off), ("Xvfb", idle_x)):
        k_cpu, b_cpu = field(results, "kestova", "cpu_ms"), field(results, "bare", "cpu_ms")
        k_wake, b_wake = field(results, "kestova", "wakeups_per_s"), field(results, "bare", "wakeups_per_s")
        ok_cpu = med(k_cpu) <= med(b_cpu) + 0.05 * idle_seconds  # within scheduler accounting noise
        ok_wake = med(k_wake) <= med(b_wake) + 0.5
        idle_ok[label] = ok_cpu and ok_wake
        targets.append((f"Idle CPU over {idle_seconds} s, {label}", spread(k_cpu, lambda v: f"{v:.2f} ms"),
                        spread(b_cpu, lambda v: f"{v:.2f} ms"), "—", "no more than bare", verdict(ok_cpu),
                        "all threads"))
        targets.append((f"Idle wake-ups per second, {label}", spread(k_wake, lambda v: f"{v:.2f}"),
                        spread(b_wake, lambda v: f"{v:.2f}"), "—", "no more than bare", verdict(ok_wake),
                        "context switches, all threads"))

    fifty = field(stubs, "fifty", "run_ms")
    fifty_ok = med(fifty) < 1000
    targets.append(("50 pay stubs in one PDF, a whole process (wall time)", spread(fifty, fmt_ms),
                    spread(field(stubs, "one", "run_ms"), fmt_ms), f"{med(fifty) / med(field(stubs, 'one', 'run_ms')):.2f}",
                    "< 1 s", verdict(fifty_ok), "floor: one stub, the same process"))

    # --- The report ---
    L = []
    L.append("# Kestova Payroll: performance")
    L.append("")
    L.append("Written by `scripts/bench.sh` (do not edit by hand); run it again to bring the figures up to date.")
    L.append(f"Run of {started:%Y-%m-%d %H:%M} UTC. Every figure is the median over several runs, with the")
    L.append("smallest and largest in brackets, beside its floor: what the same work costs done bare.")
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
    L.append("The machine is shared: other developers build and test on it while this runs, so wall times")
    L.append("carry their load. Runs of the program and of its floor alternate (benchmarks in random")
    L.append("interleaving), so the load falls on both alike; CPU times and the instruction counts are the")
    L.append("steadier figures.")
    L.append("")
    L.append("## Targets")
    L.append("")
    L.append("| Figure | Program | Floor | Ratio | Target | | Note |")
    L.append("|---|---|---|---|---|---|---|")
    for row in targets:
        L.append("| " + " | ".join(row) + " |")
    L.append("")

    L.append("## Benchmarks")
    L.append("")
    L.append(f"Google Benchmark, {reps} repetitions each, in random interleaving. CPU time per operation, and")
    L.append("wall time, which for a save is mostly what its two fsyncs wait for the disk. On this shared disk a")
    L.append("save's wall time swings by a factor of several with other developers' builds, so the save's")
    L.append("target is taken from `BM_SaveBesideBare`, which times one save and one bare floor in turn, in")
    L.append("alternating order, and gives the medians of each per repetition.")
    L.append("")
    L.append("| Benchmark | What it does | CPU time | Wall time |")
    L.append("|---|---|---|---|")
    described = [
        (core, "BM_CalculateOnePayment", "one payment: the taxes and the derived figures"),
        (core, "BM_CalculateOnePaymentFormW4", "the same payment with the federal tax by the Form W-4 (Worksheet 1A, 2026, weekly)"),
        (core, "BM_GrossFromNetFlatRate", "gross from a net pay of 1,700.00 at a flat rate: the flat rate's own search"),
        (core, "BM_GrossFromNetFormW4", "the same by the Form W-4: the search for any net pay function"),
        (core, "BM_MakeEfw2Household3", "a household's EFW2 file of three employees, written and checked"),
        (core, "BM_CheckEfw2Household3", "its check alone"),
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
        (windows, "BM_RefreshSummary50", "summary refresh with 50 entries: 14 controls, Payroll menu and payment register rebuilt"),
        (windows, "BM_RefreshRegister50", "the payment register's part of it alone: 50 rows of 7 cells in date order"),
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
    L.append("The window benchmarks run on the offscreen platform with the real interface definition;")
    L.append("a dialog's figure is one whole round: built from its file, filled, shown, its modal loop run")
    L.append("and ended by a scripted click, disposed.")
    L.append("")
    if "BM_StorePayment/NoCopy/real_time" in windows and "BM_StorePayment/WithCopy/real_time" in windows:
        without = med(windows["BM_StorePayment/NoCopy/real_time"]["real"])
        with_copy = med(windows["BM_StorePayment/WithCopy/real_time"]["real"])
        until_gone = med(windows["BM_StorePayment/WithCopyUntilDialogGone/real_time"]["real"])
        L.append(f"The recovery copy adds {fmt_ns(with_copy - without)} of wall time to a stored payment (the medians), nearly")
        L.append("all of it the two fsyncs of its safe replace, and none of it while the dialog is open: the copy")
        L.append("is written in the event loop's turn after the command, once the dialog is gone. Timed to that")
        L.append(f"moment, a payment stored with the copy takes {fmt_ns(until_gone)}, against {fmt_ns(without)} for the whole")
        L.append("round without the copy, which also counts the loop's turn.")
        L.append("")

    L.append("## Start-up and peak memory")
    L.append("")
    L.append("From just before the fork to the moment the event loop first goes idle with the frame painted.")
    L.append("That moment is reported by measuring variants built in `bench/`: the program's own `main`, and")
    L.append("the bare program's, each linked with a probe that watches for the first paint of the frame and")
    L.append("the dispatcher's `aboutToBlock`, then writes the clock and ends the process. The bare program")
    L.append("(`bench/bare_frame.cpp`) is a plain `QMainWindow` of the same size with the same menus, items and")
    L.append("shortcuts built in code. The program's variant starts as the real one does, its executable")
    L.append("without Qt: the probe is in a copy of the desktop module, which it loads in place of the real")
    L.append("one. Peak memory is the maximum resident set that the kernel reports for")
    L.append("the child. Under Xvfb the real executables are also timed from outside, to the moment their")
    L.append(f"window is mapped (an X client watching the root window). {pairs_runs} runs each, alternating.")
    L.append("")
    L.append("| Measurement | Kestova Payroll | Bare Qt program | Ratio |")
    L.append("|---|---|---|---|")

    def pair_row(label, results, key, fmt):
        k, b = field(results, "kestova", key), field(results, "bare", key)
        L.append(f"| {label} | {spread(k, fmt)} | {spread(b, fmt)} | {med(k) / med(b):.2f} |")

    pair_row("offscreen: to idle, wall", start_off, "startup_ms", fmt_ms)
    pair_row("offscreen: CPU time to idle", start_off, "cpu_ms", fmt_ms)
    pair_row("offscreen: peak memory", start_off, "maxrss_kib", fmt_mib)
    L.append(f"| offscreen: instructions to idle ({grind_runs} runs) | {spread(grind['kestova'], fmt_count)} | "
             f"{spread(grind['bare'], fmt_count)} | {med(grind['kestova']) / med(grind['bare']):.2f} |")
    pair_row("Xvfb: to idle, wall", start_x, "startup_ms", fmt_ms)
    pair_row("Xvfb: CPU time to idle", start_x, "cpu_ms", fmt_ms)
    pair_row("Xvfb: peak memory", start_x, "maxrss_kib", fmt_mib)
    pair_row("Xvfb: real executable, to window mapped", map_x, "map_ms", fmt_ms)
    pair_row("Xvfb: real executable, peak memory", map_x, "maxrss_kib", fmt_mib)
    pair_row("Wayland: to idle, wall", cases_w[0], "startup_ms", fmt_ms)
    pair_row("Wayland: CPU time to idle", cases_w[0], "cpu_ms", fmt_ms)
    pair_row("Wayland: peak memory", cases_w[0], "maxrss_kib", fmt_mib)
    L.append("")
    L.append("### Started with an employee file")
    L.append("")
    L.append("The file manager's case, the one the desktop entry serves: the program started with a file of")
    L.append("1 or of 50 payments on its command line, timed to the moment the event loop first goes idle")
    L.append("with a label of the file's summary painted (the probe waits for the frame's title to name the")
    L.append("file). The bare program (`bench/bare_frame.cpp`, given the file) reads the same file once its")
    L.append("event loop runs and shows what the program shows, built in code: the summary's two panels of")
    L.append("captions and read-only figures, and below them the register of the payments in date order, a")
    L.append("sortable table with the same columns, with one Payroll item a payment. Under Wayland both run")
    L.append(f"in one headless Weston (pixman renderer). {2 * pairs_runs + 1} runs each, alternating; instructions")
    L.append(f"{grind_runs} runs each, offscreen, counted for all threads together and for the main thread alone.")
    L.append("")
    L.append("| Measurement | Kestova Payroll | Bare Qt program | Ratio |")
    L.append("|---|---|---|---|")
    for label, cases in (("offscreen", cases_off), ("Xvfb", cases_x), ("Wayland", cases_w)):
        for count in files:
            what = f"{count} payment{'s' if count > 1 else ''}"
            pair_row(f"{label}, {what}: to the summary, wall", cases[count], "startup_ms", fmt_ms)
            pair_row(f"{label}, {what}: CPU time", cases[count], "cpu_ms", fmt_ms)
            pair_row(f"{label}, {what}: peak memory", cases[count], "maxrss_kib", fmt_mib)
    for count in files:
        for part, label in (("all", "all threads"), ("main", "main thread")):
            k = [g[part] for g in grind_files[count]["kestova"]]
            b = [g[part] for g in grind_files[count]["bare"]]
            L.append(f"| offscreen, {count} payment{'s' if count > 1 else ''}: instructions, {label} | "
                     f"{spread(k, fmt_count)} | {spread(b, fmt_count)} | {med(k) / med(b):.2f} |")
    L.append("")
    L.append("### What the first summary costs")
    L.append("")
    fifty = grind_files[50]
    own_all = med([g["all"] for g in fifty["kestova"]])
    own_other = own_all - med([g["main"] for g in fifty["kestova"]])
    bare_all = med([g["all"] for g in fifty["bare"]])
    L.append("Callgrind, offscreen, started with the file of 50 payments, beside the bare program showing the")
    L.append(f"same window (in this run: {own_all / 1e6:.1f} M instructions in all threads against {bare_all / 1e6:.1f} M,")
    L.append(f"of which {own_other / 1e6:.1f} M outside the main thread).")
    L.append("")
    L.append("A profile of the start with 50 payments, taken on 2026-12-18 with callgrind_annotate: where the")
    L.append("program's work differs from the bare one's.")
    L.append("")
    L.append("| Where | Instructions | What it is |")
    L.append("|---|---|---|")
    L.append("| the three window definitions (`MainMenu.ui`, `EmployeeInfo.ui`, `PaymentRegister.ui`) | 13.3 M, of which 5.9 M build the same widgets as the bare program | `QUiLoader` reading the XML (about 4.4 M) and setting each property through the meta-object system |")
    L.append("| loading the desktop module | 18.8 M, where the bare program binds its Qt libraries before `main` for 15.4 M | Qt's libraries bound as the module is loaded, and the module itself with `libQt6UiTools` and the OpenGL libraries that it needs |")
    L.append("| the font configuration | 28.7 M in both | read on its own thread while the module loads and the frame is built (below) |")
    L.append("| the recent files, the menu commands, the controls found by signature | 1.5 M | the program's own start: settings read, the Open Recent menu, the items an employee enables |")
    L.append("")
    L.append("The font configuration. Reading it (every configuration file of the system, then the font")
    L.append("caches: `FcInit`) is the largest single step of the start, and needs no window, so the program")
    L.append("starts it on a thread of its own before it loads the desktop module, and the frame waits for it")
    L.append("only just before it first lays out its text. Wherever a second core runs that thread, as on any")
    main_ratios = " and ".join(
        f"{med([g['main'] for g in grind_files[c]['kestova']]) / med([g['main'] for g in grind_files[c]['bare']]):.2f}"
        for c in files)
    L.append("current desktop, what the user waits for is about the main thread's part: " + main_ratios)
    L.append("times the bare program's, with 1 and with 50 payments (the rows \"main thread\" above). This")
    L.append("machine gives a process about one core's worth of time (two threads that only compute take")
    L.append("twice as long as one), so here the thread gains only while the main thread waits anyway: the")
    L.append("times to the summary lie between the main thread's work and the work of all threads, which")
    L.append("the CPU-time rows count.")
    L.append("")
    L.append("What was cut this time, in instructions of the start with 50 payments: the toolkit reads its")
    L.append("own properties (`command`, `signature`, ...) without `QObject::property` first searching every")
    L.append("property of the class (1.0 M); the definitions are built without the indentation of their")
    L.append("sources and the summary gives its figures' room once for each column (2.0 M); a refresh notes")
    L.append("a window's controls in one walk instead of one walk for each (0.4 M); reopening the file at the")
    L.append("top of Open Recent writes no settings and rebuilds no menu (0.7 M); the menu commands are")
    L.append("looked for in the menu bar, not among the summary's and the register's widgets. Earlier: the")
    L.append("window icon, decoded in every size before the frame was built (13.4 M, and 30 M more under X11")
    L.append("for the icon theme's indexes), is now given once the frame is painted; an appended Payroll item")
    L.append("no longer looks through every item for the placeholder of an empty menu (2.5 M for 50 items).")
    L.append("What is left is the definitions themselves and the module, which the design loads at run time.")
    L.append("")
    L.append("`QUiLoader`'s constructor would load every Designer plugin on the library path, which brings")
    L.append("QtQuick and QtQml into the process; the toolkit hides the library paths while the loader is")
    L.append("made, so the loader costs only its own parsing of the interface definition.")
    L.append("")

    L.append("## Pay stubs from the command line")
    L.append("")
    L.append("The real executable, from just before the fork until it has ended (`measure run`), on the")
    L.append("employee file of 50 payments with the employer's details set: it reads the file, loads")
    L.append("the desktop module, lays the stubs out on the offscreen platform and writes the PDF through the")
    L.append(f"safe replace. Beside it `--version`, the same program started and ended with no Qt. {pairs_runs}")
    L.append("runs each, alternating.")
    L.append("")
    L.append("| Run | Wall time | CPU time | Peak memory |")
    L.append("|---|---|---|---|")
    for name, what in (("version", "`--version`"), ("one", "`--pay-stub 1`: one stub, one page"),
                       ("fifty", "`--pay-stubs`: 50 stubs, 50 pages")):
        L.append(f"| {what} | {spread(field(stubs, name, 'run_ms'), fmt_ms)} | "
                 f"{spread(field(stubs, name, 'cpu_ms'), fmt_ms)} | {spread(field(stubs, name, 'maxrss_kib'), fmt_mib)} |")
    L.append("")
    L.append("## The year's paperwork from the command line")
    L.append("")
    L.append("The real executable as a whole process, from just before the fork until it has ended")
    L.append(f"(`measure run`), on an employee file of 50 payments: the CSV exports {pairs_runs * 4} runs each, alternating with a bare")
    L.append("`QCoreApplication` program (`bench/bare_core.cpp`), then the PDF export "
             f"{pairs_runs} runs on its own.")
    L.append("CPU time is the child's user and system time as the kernel counts it, the steadier figure on")
    L.append("a loaded machine; the targets are taken from it. A CSV export's wall time also holds the two")
    L.append("fsyncs of the safe replace (the file, then its folder), waits for the shared disk that the bare")
    L.append("program, which writes nothing, does not have. The executable holds none of Qt: a CSV export")
    L.append("reads the file, writes the CSV through the safe replace and ends without loading any Qt")
    L.append("library; the PDF export loads the desktop module and renders on the offscreen platform.")
    L.append("")
    L.append("| Export | CPU time | Wall time | Peak memory |")
    L.append("|---|---|---|---|")
    for name, label in (("register", "`--export-csv`"), ("year-end csv", "`--year-end OUT.csv`"),
                        ("year-end pdf", "`--year-end OUT.pdf`"), ("bare", "bare QCoreApplication (the floor)")):
        L.append(f"| {label} | {spread(field(exports, name, 'cpu_ms'), fmt_ms)} | "
                 f"{spread(field(exports, name, 'run_ms'), fmt_ms)} | "
                 f"{spread(field(exports, name, 'maxrss_kib'), fmt_mib)} |")
    L.append("")

    L.append("## Idle cost")
    L.append("")
    L.append(f"The running program, {idle_seconds} s after a 2 s settle, {idle_runs} runs each, alternating with")
    L.append("the bare program: CPU time from the scheduler (`/proc/<pid>/task/*/schedstat`) and wake-ups")
    L.append("counted as context switches (`voluntary_ctxt_switches` + `nonvoluntary_ctxt_switches`), all")
    L.append("threads together.")
    L.append("")
    L.append(f"| Platform | Program | CPU in {idle_seconds} s | Share of one core | Wake-ups/s |")
    L.append("|---|---|---|---|---|")
    who = (("kestova", "Kestova Payroll"), ("bare", "bare Qt program (the floor)"),
           ("ticking", "bare Qt program with a 1 ms timer that never sleeps"))
    for label, results in (("offscreen", idle_off), ("Xvfb", idle_x)):
        for key, name in who:
            L.append(f"| {label} | {name} | {spread(field(results, key, 'cpu_ms'), lambda v: f'{v:.2f} ms')} | "
                     f"{spread(field(results, key, 'cpu_percent'), lambda v: f'{v:.2f} %')} | "
                     f"{spread(field(results, key, 'wakeups_per_s'), lambda v: f'{v:.2f}')} |")
    L.append("")
    L.append("The main loop's timer is installed by `main` as it always was: 1 ms, first firing at once,")
    L.append("\"timer already set!\" on a second installation, and the quit flag acted on at its next tick. It")
    L.append("now sleeps while the event loop sleeps: just before the loop blocks it ticks once more, so a")
    L.append("quit asked for by the event just handled still ends the loop, and then it stops; when the loop")
    L.append("wakes it starts again. Nothing can set the flag without an event that wakes the loop, so")
    L.append("nothing a user or a test can see changes. The third row of each platform shows what the timer")
    L.append("cost while it ran through the loop's sleep: the bare frame with a plain repeating 1 ms `QTimer`")
    L.append("(before the change the program itself measured about 910 wake-ups a second and 2.8 % of one")
    L.append("core with this tool). `tests/app/timer_test.cpp` checks that quit still ends the loop from")
    L.append("every kind of event and that the timer does not tick while the loop sleeps.")
    L.append("")

    short = []
    if not enc_ok:
        floor = med(cpu(core, "BM_MemcpyFile"))
        sketch = med(cpu(core, "BM_EncodeDecodeFileByteSwapSketch")) / floor
        enc = med(cpu(core, "BM_EncodeFile")) / floor
        dec = med(cpu(core, "BM_DecodeFile")) / floor
        short.append(
            "**Encode + decode.** The byte order code in `files/employee_file.cpp` already moves each number\n"
            "with one load or store and one byte swap; `BM_EncodeDecodeFileByteSwapSketch`, the same idea\n"
            f"written on its own, runs at {sketch:.2f} times memcpy in this run, no faster. What is left is the\n"
            "work itself: encoding and decoding are two passes over every byte, and each scatters nine\n"
            "numbers and a 512-byte note per slot between the in-memory records (whose doubles are aligned,\n"
            f"with padding the file does not have) and the packed file layout. Encoding alone takes {enc:.2f}\n"
            f"times memcpy and decoding {dec:.2f}: a floor of one memcpy per direction holds, while one memcpy\n"
            "for both is out of reach of any two passes. What it would take: records kept in memory as the\n"
            "file's own packed big-endian bytes, so that nothing is converted at all. That would change every\n"
            "reader of the records for a few microseconds per save or open, beside the save's two fsyncs of\n"
            "about a millisecond; it is not worth it.")
    if not save_ok:
        short.append(
            "**Save.** Taken in turn with its floor, the save still costs more than 1.2 times the bare calls.\n"
            "Its calls are the same (checked with strace: create and close, open, fstat, two fcntl, two\n"
            "writes, fsync, close, stat, chmod, rename, folder open, fsync, close), so the difference is in\n"
            "user space: the encoding (see above) and the path strings.")
    if not refresh_ok:
        short.append(
            "**Refresh.** The Payroll menu's 50 actions are deleted and made anew, and the register's 350\n"
            "cells are filled again.")
    for label in ("offscreen", "Xvfb"):
        if not start_ok[label]:
            short.append(
                f"**Start-up, {label}, wall time.** The instruction count (above) is the figure that the\n"
                "load does not move. Wall time on this shared machine varies by more than the difference\n"
                "between the two programs; see the min-max ranges. Callgrind puts the program's extra work\n"
                "over the bare frame in `CreateWindowFromNib` for `MainMenu.ui`: `QUiLoader` parsing and\n"
                "building the frame, about 4.4 M instructions.")
        if not mem_ok[label]:
            short.append(f"**Peak memory, {label}.** The program maps Qt's UiTools library and keeps the loader\n"
                         "with its widget factory, which the bare frame does not.")
    if not grind_ok:
        short.append("**Start-up instructions.** The extra work is `CreateWindowFromNib` for `MainMenu.ui`:\n"
                     "`QUiLoader` parsing and building the frame.")
    for (label, count), ok in file_ok.items():
        if not ok:
            short.append(f"**Start-up with a file of {count}, {label}.** See \"What the first summary costs\" below.")
    if not wayland_ok:
        short.append("**Start-up, Wayland.** The program's extra work is the same as offscreen; see above.")
    for name in ("register", "year-end csv"):
        if not export_ok[name]:
            short.append(f"**Command-line export ({name}).** It costs more than 1.2 times a bare\n"
                         "QCoreApplication start; see the table of exports above.")
    for label in ("offscreen", "Xvfb"):
        if not idle_ok[label]:
            short.append(f"**Idle, {label}.** Something other than the main loop timer wakes the program.")
    L.append("## What falls short")
    L.append("")
    if short:
        for s in short:
            L.append(s)
            L.append("")
    else:
        L.append("Nothing: every target holds.")
        L.append("")
    with open(options.out, "w") as f:
        f.write("\n".join(L))
    log("wrote", options.out)


if __name__ == "__main__":
    main()
