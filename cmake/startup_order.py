#!/usr/bin/env python3
"""Writes cmake/startup-order.txt: the functions of the program and of its desktop module that run
while the desktop program starts with a file, and those of the program that run in the two CSV
exports, each program's first (callgrind lists them by where they lie). The build hands the
list to the linker (lld's --symbol-ordering-file), which puts those functions side by side, so
that a start maps a few pages of each binary's code where it would otherwise touch pages all over
it. A name that is no longer in the program is passed over; an outdated list only lays the code
out less well, so run this again after a large change to what starts:

    startup_order.py BUILD_DIR      (a build with -DKESTOVA_BENCH=ON, for its measuring variant)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    bin_ = os.path.join(build, "bin")
    folder = tempfile.mkdtemp(prefix="kestova-order-")
    employee = os.path.join(folder, "Fifty payments.empy")
    subprocess.run([os.path.join(bin_, "make-bench-file"), employee, "Fifty payments", "50"], check=True,
                   stdout=subprocess.DEVNULL)
    runtime = os.path.join(folder, "runtime")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime,
               XDG_CONFIG_HOME=os.path.join(folder, "config"))
    out = os.path.join(folder, "start.callgrind")
    # The measuring variant ends the process once its first idle comes with the frame painted.
    subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no", f"--callgrind-out-file={out}",
                    os.path.join(bin_, "kestova-payroll-probe"), employee], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    lines = functions_run(out, r"/(kestova-payroll-probe|kestova-desktop-probe\.so)$")
    program = os.path.join(bin_, "kestova-payroll")
    for name, arguments in (("register", ["--export-csv", os.path.join(folder, "payments.csv")]),
                            ("year-end", ["--year-end", os.path.join(folder, "year-end.csv")])):
        out = os.path.join(folder, name + ".callgrind")
        subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no", f"--callgrind-out-file={out}", program,
                        *arguments, employee], env=env, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        lines += [n for n in functions_run(out, r"/kestova-payroll$") if n not in lines]
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "startup-order.txt")
    with open(target, "w") as f:
        f.write("\n".join(lines) + "\n")
    shutil.rmtree(folder, ignore_errors=True)
    print(f"{len(lines)} functions written to {target}")


def functions_run(out, binaries):
    """The mangled names of the functions of `binaries` (a pattern of their paths) that ran in the
    callgrind output `out`, each once."""
    names, objects, order, current = {}, {}, [], None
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
                if found.group(1) == "fn" and re.search(binaries, current or ""):
                    order.append(found.group(2))
    seen, lines = set(), []
    for key in order:
        name = names.get(key, "")
        # The probe's own functions are not in the program.
        if name and name not in seen and "StartupProbe" not in name and "startup_probe" not in name:
            seen.add(name)
            lines.append(name)
    return lines


if __name__ == "__main__":
    main()
