#!/usr/bin/env python3
"""Writes the lists of functions that the linker lays side by side at the front of each binary's
code (lld's --symbol-ordering-file), one list a binary, so that a start maps a few pages of each
where it would otherwise touch pages all over it (the kernel maps a file's pages around each one
touched, 64 KiB at a time, so a function run alone among others that are not still costs them):

    cmake/startup-order-desktop.txt     the desktop module's functions that run while the desktop
                                        program starts to real idle: without a file and with files
                                        of 1, 50 and 300 payments, on the offscreen platform and
                                        under X (a private Xvfb, when one is installed)
    cmake/startup-order-program.txt     the program's own functions in those starts and in the two
                                        CSV exports
    cmake/startup-order-documents.txt   the documents module's in the two PDF exports

In each list the functions that more of the runs use come first, in the order callgrind lists
them. Each binary gets only its own functions: a list shared by all of them put the exports'
code at the front of the desktop module too. A name that is no longer in a binary is passed over;
an outdated list only lays the code out less well, so run this again after a large change to what
starts:

    startup_order.py BUILD_DIR      (a release build, or the benchmarks' build/bench)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
LISTS = {  # list file: the path pattern of the binary callgrind names
    "startup-order-program.txt": r"/kestova-payroll$",
    "startup-order-desktop.txt": r"/kestova-desktop\.so$",
    "startup-order-documents.txt": r"/kestova-documents\.so$",
}

# Code every start runs that callgrind does not name: the C runtime's start and the code that
# runs each binary's constructors (one section each: naming one of its functions moves it whole),
# and the variants that the processor's features choose, which valgrind's own processor lacks.
UNSEEN = ["_start", "frame_dummy", "_ZN12_GLOBAL__N_115TakeStripesWideEPmPKhm",
          "_ZN12_GLOBAL__N_113FoldedCrcWideEPKhmj"]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    bin_ = os.path.join(build, "bin")
    program = os.path.join(bin_, "kestova-payroll")
    folder = tempfile.mkdtemp(prefix="kestova-order-")
    # The tests' maker of employee files; the benchmarks' build has it under another name.
    maker = next((path for path in (os.path.join(bin_, name) for name in ("make_employee_file", "make-bench-file"))
                  if os.path.exists(path)), None)
    if not maker:
        sys.exit(f"{bin_} has no maker of employee files")
    files = []
    for count, name in ((1, "One payment"), (50, "Fifty payments"), (300, "A long year")):
        path = os.path.join(folder, name + ".empy")
        subprocess.run([maker, path, name, str(count)], check=True,
                       stdout=subprocess.DEVNULL)
        files.append(path)
    runtime = os.path.join(folder, "runtime")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(folder, "config"))
    for name in ("QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(name, None)

    platforms = [dict(env, QT_QPA_PLATFORM="offscreen")]
    xvfb = start_xvfb()
    if xvfb:
        platforms.append(dict(env, DISPLAY=xvfb[1]))
    else:
        print("no Xvfb: the starts under X are left out", file=sys.stderr)
    runs = []  # each run: {list file: [names in callgrind's order]}
    try:
        for platform_env in platforms:
            for arguments in [[]] + [[f] for f in files]:
                runs.append(functions_of(callgrind_to_idle(program, arguments, platform_env, folder, len(runs))))
    finally:
        if xvfb:
            xvfb[0].terminate()
            xvfb[0].wait()
    exports = [["--export-csv", "payments.csv"], ["--year-end", "year-end.csv"],
               ["--year-end", "year-end.pdf"], ["--pay-stubs", "stubs.pdf"]]
    for arguments in exports:
        out = os.path.join(folder, f"{len(runs)}.callgrind")
        subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no", f"--callgrind-out-file={out}", program,
                        arguments[0], os.path.join(folder, arguments[1]), files[1]], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        runs.append(functions_of(out))

    for list_file in LISTS:
        lines = UNSEEN + [n for n in by_use([run[list_file] for run in runs if run[list_file]]) if n not in UNSEEN]
        with open(os.path.join(HERE, list_file), "w") as f:
            f.write("\n".join(lines) + "\n")
        print(f"{len(lines)} functions written to {list_file}")
    shutil.rmtree(folder, ignore_errors=True)


def start_xvfb():
    """A private X server on a display of its own choosing: (process, ":N"), or None."""
    if not shutil.which("Xvfb"):
        return None
    read, write = os.pipe()
    process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                               pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    return (process, ":" + number) if number else None


def callgrind_to_idle(program, arguments, env, folder, number):
    """Runs the desktop program under callgrind until its CPU time has not grown for 3 s (the
    start and all the work after the first paint), dumps the counts and ends it. The dump's path."""
    out = os.path.join(folder, f"{number}.callgrind")
    process = subprocess.Popen(["valgrind", "--tool=callgrind", "--demangle=no", f"--callgrind-out-file={out}",
                                program, *arguments], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    last, quiet_since, deadline = None, time.monotonic(), time.monotonic() + 300
    while time.monotonic() < deadline:
        time.sleep(0.25)
        with open(f"/proc/{process.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        ticks = int(fields[11]) + int(fields[12])
        if ticks != last:
            last, quiet_since = ticks, time.monotonic()
        elif time.monotonic() - quiet_since >= 3:
            break
    subprocess.run(["callgrind_control", "--dump", str(process.pid)], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    time.sleep(1)
    process.kill()
    process.wait()
    dumps = sorted(f for f in os.listdir(folder) if re.fullmatch(re.escape(os.path.basename(out)) + r"\.\d+", f))
    if not dumps:
        sys.exit(f"callgrind wrote no dump for {program} {' '.join(arguments)}")
    return os.path.join(folder, dumps[-1])


def functions_of(out):
    """For each list file, the mangled names of its binary's functions that ran in the callgrind
    output `out`, each once, in the order callgrind lists them."""
    names, objects, current = {}, {}, ""
    found_in = {list_file: [] for list_file in LISTS}
    with open(out) as f:
        for line in f:
            found = re.match(r"^(c?ob)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
            if found:
                if found.group(3):
                    objects[found.group(2)] = found.group(3)
                if found.group(1) == "ob":
                    current = objects.get(found.group(2), "")
                continue
            found = re.match(r"^(c?fn)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
            if found:
                if found.group(3):
                    names[found.group(2)] = found.group(3)
                if found.group(1) == "fn":
                    for list_file, pattern in LISTS.items():
                        if re.search(pattern, current):
                            found_in[list_file].append(found.group(2))
    result = {}
    for list_file, keys in found_in.items():
        seen, lines = set(), []
        for key in keys:
            # A recursive call's function is named with its depth after a quote ("f'2").
            name = re.sub(r"'\d+$", "", names.get(key, ""))
            # Callgrind names code it has no symbol for by its address.
            if name and name not in seen and not name.startswith("0x"):
                seen.add(name)
                lines.append(name)
        result[list_file] = lines
    return result


def by_use(runs):
    """The names of all `runs`, those that more runs use first, else in the order first met."""
    uses, first = {}, {}
    for run in runs:
        for name in run:
            uses[name] = uses.get(name, 0) + 1
            first.setdefault(name, len(first))
    return sorted(uses, key=lambda name: (-uses[name], first[name]))


if __name__ == "__main__":
    main()
