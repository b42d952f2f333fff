#!/usr/bin/env python3
"""Keeps the layers pointing one way: reads the includes of every product source and fails on an
edge outside the table below.

    payroll <- reports <- files <- ui <- app, with platform below files and ui

The window layer may include the alert routines (app/alerts.h), which show themselves through
it; below it, failures are values that the windows and the command line put into words. The
employee file layout (the sources the build lists as KESTOVA_LAYOUT_SOURCES), everything in
payroll/ and everything in reports/ use the standard library only.

    include_direction.py SOURCE_DIR      check the project
    include_direction.py --self-test     check that a planted wrong edge is caught
"""
import os
import re
import sys
import tempfile

FOLDERS = ("payroll", "reports", "files", "platform", "ui", "app")
ALLOWED = {
    "payroll": {"payroll"},
    "reports": {"reports", "payroll"},
    "platform": {"platform", "payroll"},
    "files": {"files", "reports", "platform", "payroll"},
    "ui": {"ui", "files", "reports", "platform", "payroll"},
    "app": {"app", "ui", "files", "reports", "platform", "payroll"},
}
# The alerts show themselves through the window layer's toolkit, which reports through them.
MAY_INCLUDE_FROM_ABOVE = {"app/alerts.h": {"ui"}}
STANDARD_LIBRARY_ONLY = ("payroll", "reports")

QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ANGLED = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.M)
# Headers that are not the standard library's: Qt, POSIX and the C library's own extras.
NOT_STANDARD = re.compile(r'^(Q|qt|sys/|unistd\.h|fcntl\.h|dirent\.h|locale\.h|pthread\.h|signal\.h)')


def layout_sources(root):
    """The sources that make up the layout library, with their headers."""
    text = open(os.path.join(root, "files", "sources.cmake"), encoding="utf-8").read()
    block = re.search(r"set\(KESTOVA_LAYOUT_SOURCES(.*?)\)", text, re.S)
    names = set()
    for name in (block.group(1).split() if block else []):
        names.add(name)
        names.add(re.sub(r"\.cpp$", ".h", name))
    return names


def check(root):
    errors = []
    layout = layout_sources(root)
    for folder in FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root)
                text = open(path, encoding="utf-8").read()
                for target in QUOTED.findall(text):
                    layer = target.split("/")[0]
                    if layer not in FOLDERS or folder in MAY_INCLUDE_FROM_ABOVE.get(target, ()):
                        continue
                    if layer not in ALLOWED[folder]:
                        errors.append(f"{rel}: {folder}/ may not include {target}")
                    elif rel in layout and layer not in ("payroll", "files"):
                        errors.append(f"{rel}: the file layout may not include {target}")
                if folder in STANDARD_LIBRARY_ONLY or rel in layout:
                    for header in ANGLED.findall(text):
                        # conversions.cpp reads numbers with the POSIX "C" locale on purpose.
                        if rel == "payroll/conversions.cpp" and header == "locale.h":
                            continue
                        if NOT_STANDARD.match(header):
                            errors.append(f"{rel}: standard library only, but includes <{header}>")
    return errors


def self_test():
    with tempfile.TemporaryDirectory() as root:
        for folder in FOLDERS:
            os.makedirs(os.path.join(root, folder))
        open(os.path.join(root, "files", "sources.cmake"), "w").write(
            "set(KESTOVA_LAYOUT_SOURCES\n  files/layout.cpp\n)\n")
        planted = {
            "files/save.cpp": '#include "ui/windows.h"\n#include "app/alerts.h"\n',
            "files/layout.cpp": '#include "platform/files.h"\n',
            "payroll/sum.cpp": "#include <QString>\n#include <vector>\n",
            "platform/alerts.cpp": '#include "payroll/payroll.h"\n#include "app/alerts.h"\n',
            "ui/ok.cpp": '#include "app/alerts.h"\n#include "reports/csv.h"\n',
            "reports/csv.cpp": '#include "files/employee_io.h"\n#include <QString>\n#include "payroll/money.h"\n',
        }
        for rel, text in planted.items():
            open(os.path.join(root, rel), "w").write(text)
        errors = check(root)
        expected = [
            "files/save.cpp: files/ may not include ui/windows.h",
            "files/save.cpp: files/ may not include app/alerts.h",
            "platform/alerts.cpp: platform/ may not include app/alerts.h",
            "reports/csv.cpp: reports/ may not include files/employee_io.h",
            "reports/csv.cpp: standard library only, but includes <QString>",
            "files/layout.cpp: the file layout may not include platform/files.h",
            "payroll/sum.cpp: standard library only, but includes <QString>",
        ]
        if sorted(errors) != sorted(expected):
            print("the check does not find what was planted:", *errors, sep="\n  ")
            return 1
    print(f"self-test: {len(expected)} planted edges found, the allowed ones passed")
    return 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    errors = check(sys.argv[1])
    for error in errors:
        print(error)
    if errors:
        print(f"{len(errors)} include(s) against the direction of the layers")
        return 1
    print("every include points down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
