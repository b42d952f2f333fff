#!/usr/bin/env python3
"""The Debian package, as a user's package manager would get it.

Builds the package from the build folder with CPack into a scratch folder, unpacks it with
dpkg-deb -x (it is never installed here), checks the files it holds and its control fields,
and runs lintian on it: an error fails the test, the other tags are printed.

Usage: package_test.py --cpack <cpack> --build <build folder> --version <version>
                       --screenshots <folder of the published screenshots> [--build-type <type>]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
FILE_TYPE = "application/x-kestova-employee"

# Files the package must hold, each with what `file` must say of it.
REQUIRED = {
    "usr/bin/kestova-payroll": "ELF 64-bit LSB pie executable",
    "usr/lib/kestova-payroll/modules/kestova-print.so": "ELF 64-bit LSB shared object",
    "usr/lib/kestova-payroll/modules/kestova-desktop.so": "ELF 64-bit LSB shared object",
    "usr/lib/kestova-payroll/modules/kestova-documents.so": "ELF 64-bit LSB shared object",
    "usr/share/applications/kestova-payroll.desktop": "text",
    "usr/share/mime/packages/kestova-payroll.xml": "XML",
    "usr/share/icons/hicolor/scalable/apps/kestova-payroll.svg": "SVG Scalable Vector Graphics image",
    "usr/share/kestova-payroll/Resources/MainMenu.ui": "XML",
    "usr/share/kestova-payroll/Resources/EmployeeInfo.ui": "XML",
    "usr/share/kestova-payroll/about.html": "HTML document",
    "usr/share/kestova-payroll/translations/kestova-payroll_es.qm": "Qt Translation file",
    "usr/share/doc/kestova-payroll/copyright": "text",
    "usr/share/doc/kestova-payroll/changelog.gz": "gzip compressed data, max compression",
    "usr/share/man/man1/kestova-payroll.1.gz": "gzip compressed data, max compression",
    "usr/share/metainfo/com.kestova.payroll.metainfo.xml": "XML",
}
REQUIRED.update({f"usr/share/icons/hicolor/{n}x{n}/apps/kestova-payroll.png": f"PNG image data, {n} x {n}"
                 for n in ICON_SIZES})

# Every file lies in one of these; anything else (a test program, a cache that the desktop's
# triggers make on the user's machine) has no place in the package.
ALLOWED_FOLDERS = [
    "usr/bin/",
    "usr/lib/kestova-payroll/modules/",
    "usr/share/kestova-payroll/",
    "usr/share/applications/",
    "usr/share/mime/packages/",
    "usr/share/icons/hicolor/",
    "usr/share/metainfo/",
    "usr/share/doc/kestova-payroll/",
    "usr/share/man/man1/",
]
NOT_ALLOWED = ["mime.cache", "icon-theme.cache", "mimeinfo.cache", "globs2", "magic"]


class Failures:
    def __init__(self):
        self.problems = []

    def check(self, condition, message):
        if not condition:
            self.problems.append(message)
        return condition


def run(*command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def build_package(cpack, build, scratch, version):
    out = os.path.join(scratch, "out")
    result = run(cpack, "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out)
    if result.returncode != 0:
        sys.exit(f"FAIL: cpack failed:\n{result.stdout}{result.stderr}")
    arch = run("dpkg", "--print-architecture").stdout.strip()
    deb = os.path.join(out, f"kestova-payroll_{version}_{arch}.deb")
    if not os.path.isfile(deb):
        sys.exit(f"FAIL: no {os.path.basename(deb)} among {sorted(os.listdir(out))}")
    return deb, arch


def packaged_files(root):
    files = []
    for folder, _, names in os.walk(root):
        for name in names:
            files.append(os.path.relpath(os.path.join(folder, name), root))
    return sorted(files)


def check_contents(f, root, files):
    for path, kind in REQUIRED.items():
        full = os.path.join(root, path)
        if f.check(os.path.isfile(full), f"missing from the package: {path}"):
            said = run("file", "-b", full).stdout
            f.check(kind in said, f"{path} is not {kind!r}: {said.strip()}")
    for path in files:
        f.check(any(path.startswith(folder) for folder in ALLOWED_FOLDERS), f"file out of place: {path}")
        f.check(os.path.basename(path) not in NOT_ALLOWED, f"a cache the user's machine makes itself: {path}")
        mode = os.lstat(os.path.join(root, path)).st_mode & 0o777
        expected = 0o755 if path.startswith("usr/bin/") else 0o644
        f.check(mode == expected, f"{path} has mode {mode:o}, not {expected:o}")
    program = os.path.join(root, "usr/bin/kestova-payroll")
    if os.path.isfile(program):
        f.check("not stripped" not in run("file", "-b", program).stdout, "the program is not stripped")


def desktop_entry(path):
    entry = {}
    with open(path, encoding="utf-8") as text:
        for line in text:
            key, sep, value = line.strip().partition("=")
            if sep:
                entry[key] = value
    return entry


def check_desktop_integration(f, root):
    """The desktop entry, the file type and the icon name one another."""
    entry_path = os.path.join(root, "usr/share/applications/kestova-payroll.desktop")
    mime_path = os.path.join(root, "usr/share/mime/packages/kestova-payroll.xml")
    if not (os.path.isfile(entry_path) and os.path.isfile(mime_path)):
        return
    entry = desktop_entry(entry_path)
    f.check(entry.get("Exec", "").split()[0:1] == ["kestova-payroll"], f"Exec is {entry.get('Exec')!r}")
    f.check(entry.get("Exec", "").endswith("%F"), "Exec does not take the files a file manager hands over")
    f.check(entry.get("Icon") == "kestova-payroll", f"the desktop entry's icon is {entry.get('Icon')!r}")
    f.check(FILE_TYPE in entry.get("MimeType", "").split(";"), f"the desktop entry does not open {FILE_TYPE}")
    ns = {"m": "http://www.freedesktop.org/standards/shared-mime-info"}
    kind = ET.parse(mime_path).getroot().find(f"m:mime-type[@type='{FILE_TYPE}']", ns)
    if f.check(kind is not None, f"the file type {FILE_TYPE} is not defined"):
        f.check([g.get("pattern") for g in kind.findall("m:glob", ns)] == ["*.empy"], "the file type's glob is not *.empy")
        icon = kind.find("m:icon", ns)
        f.check(icon is not None and icon.get("name") == "kestova-payroll", "the file type does not use the icon")


def check_metainfo(f, root, screenshots):
    """The software-centre entry names the desktop entry, the file type and pictures we have,
    and the installed tree passes AppStream's own check of the entry with its desktop file."""
    path = os.path.join(root, "usr/share/metainfo/com.kestova.payroll.metainfo.xml")
    if not os.path.isfile(path):
        return
    component = ET.parse(path).getroot()
    launchable = component.findtext("launchable")
    f.check(launchable and os.path.isfile(os.path.join(root, "usr/share/applications", launchable)),
            f"the metainfo launches {launchable!r}, which the package does not hold")
    f.check([m.text for m in component.findall("provides/mediatype")] == [FILE_TYPE],
            "the metainfo does not provide the employee file type")
    images = [i.text for i in component.findall("screenshots/screenshot/image")]
    f.check(len(images) >= 1, "the metainfo shows no screenshot")
    for image in images:
        f.check(image.startswith("https://"), f"screenshot {image!r} is not a web address")
        f.check(os.path.isfile(os.path.join(screenshots, os.path.basename(image))),
                f"screenshot {os.path.basename(image)} is not among the pictures we publish")
    f.check(component.find("releases/release[@version]") is not None, "the metainfo has no release")
    result = run("appstreamcli", "validate-tree", "--pedantic", "--no-net", os.path.join(root, "usr"))
    f.check(result.returncode == 0 and "pedantic" not in result.stdout,
            f"appstreamcli validate-tree:\n{result.stdout}{result.stderr}")


def check_control(f, deb, version, arch):
    fields = {}
    for line in run("dpkg-deb", "--field", deb).stdout.splitlines():
        if line[:1] not in (" ", "\t") and ":" in line:
            key, _, value = line.partition(":")
            fields[key] = value.strip()
    expected = {"Package": "kestova-payroll", "Version": version, "Architecture": arch,
                "Section": "misc", "Priority": "optional"}
    for key, value in expected.items():
        f.check(fields.get(key) == value, f"control field {key} is {fields.get(key)!r}, not {value!r}")
    f.check(re.fullmatch(r"[^<>]+ <[^@<>\s]+@[^@<>\s]+>", fields.get("Maintainer", "")),
            f"Maintainer {fields.get('Maintainer')!r} is not 'Name <address>'")
    # Worked out from the executable: the Qt libraries it links, and the C library.
    depends = [d.strip().split()[0] for d in fields.get("Depends", "").split(",") if d.strip()]
    for needed in ["libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6uitools6", "qt6-qpa-plugins"]:
        f.check(needed in depends, f"Depends lacks {needed}: {fields.get('Depends')!r}")
    f.check("qt6-wayland" in fields.get("Recommends", ""), "Recommends lacks qt6-wayland")
    description = run("dpkg-deb", "--field", deb, "Description").stdout.splitlines()
    f.check(description and description[0] == "payroll of one employee for one year",
            f"the description's summary is {description[:1]!r}")
    f.check(len(description) > 3 and all(line.startswith(" ") for line in description[1:]),
            "the description has no extended text")
    f.check(int(fields.get("Installed-Size", "0")) > 0, "no Installed-Size")


def run_lintian(f, deb, scratch, optimised):
    # Run as the user the test runs as; lintian only reads the package. Its own temporary files
    # go into the scratch folder, which goes with the test.
    result = run("lintian", "--fail-on", "error", "--display-info", "--pedantic", deb,
                 env={**os.environ, "TMPDIR": scratch})
    tags = [line for line in result.stdout.splitlines() if re.match(r"[EWIPX]: ", line)]
    print("lintian:", *(tags or ["no tags"]), sep="\n  ")
    f.check(result.returncode == 0, f"lintian found errors (status {result.returncode}):\n{result.stdout}{result.stderr}")
    # The program and its modules are built with the distribution's hardening flags. The checked
    # buffer functions come only with optimisation, which a debugging build goes without.
    hardening = [tag for tag in tags if ": hardening-" in tag
                 and (optimised or ": hardening-no-fortify-functions " not in tag)]
    f.check(not hardening, "lintian finds the build not hardened:\n  " + "\n  ".join(hardening))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cpack", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--screenshots", required=True)
    parser.add_argument("--build-type", default="RelWithDebInfo")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="kestova-package-") as scratch:
        deb, arch = build_package(args.cpack, args.build, scratch, args.version)
        root = os.path.join(scratch, "root")
        result = run("dpkg-deb", "-x", deb, root)
        if result.returncode != 0:
            sys.exit(f"FAIL: dpkg-deb -x: {result.stderr}")
        files = packaged_files(root)
        print(f"{os.path.basename(deb)}: {len(files)} files", *files, sep="\n  ")
        f = Failures()
        check_contents(f, root, files)
        check_desktop_integration(f, root)
        check_metainfo(f, root, args.screenshots)
        check_control(f, deb, args.version, arch)
        run_lintian(f, deb, scratch, args.build_type != "Debug")
    if f.problems:
        print("FAIL:", *f.problems, sep="\n  ", file=sys.stderr)
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
