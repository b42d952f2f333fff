#!/usr/bin/env python3
"""The program's translations. `update` reads every text marked for translation in the sources
into translations/kestova-payroll_*.ts with Qt's lupdate (new texts come in unfinished);
`check` does the same into a copy and fails when any text is unfinished, has no translation,
is no longer in the sources, or has a translation whose %1 arguments or keyboard mnemonic do
not match its source. `--self-test` checks that the check tells such faults.
Usage: translations.py update|check [--lupdate PATH] [--root FOLDER] | --self-test"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

FOLDERS = ["app", "files", "payroll", "platform", "reports", "ui", "resources/Resources"]
# The layers without Qt mark their texts with a macro of their own, read as Qt's.
OPTIONS = ["-locations", "none", "-extensions", "cpp,h,ui",
           "-tr-function-alias", "QT_TRANSLATE_NOOP+=KESTOVA_TRANSLATE_NOOP,QT_TRANSLATE_NOOP+=KESTOVA_TR"]


def find_lupdate(given):
    candidates = [given] if given else []
    candidates += [shutil.which("lupdate6"), "/usr/lib/qt6/bin/lupdate", shutil.which("lupdate")]
    for path in candidates:
        if path and os.access(path, os.X_OK):
            return path
    sys.exit("lupdate not found: install qt6-l10n-tools (scripts/setup.sh does)")


def run_lupdate(lupdate, root, ts_files, extra=()):
    language = re.search(r"_([a-z]{2})\.ts$", ts_files[0]).group(1)
    folders = [f for f in FOLDERS if os.path.isdir(os.path.join(root, f))]
    result = subprocess.run([lupdate, *OPTIONS, *extra, "-target-language", language, *folders, "-ts", *ts_files],
                            cwd=root, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"lupdate failed:\n{result.stdout}{result.stderr}")
    return result.stdout + result.stderr


def mnemonic(text):
    match = re.search(r"&([^&\s])", text.replace("&&", ""))
    return match is not None


def faults(ts_file, warnings=""):
    found = []
    for line in warnings.splitlines():
        # lupdate's word for a text it cannot give a context to: it would never be translated.
        if "cannot be called without context" in line or "Discarding unconsumed" in line:
            found.append(line.strip())
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            text = (translation.text or "") if translation is not None else ""
            where = f"{name}: {source!r}"
            if kind in ("vanished", "obsolete"):
                found.append(f"{where}: no longer in the sources")
            elif kind == "unfinished" or not text:
                found.append(f"{where}: not translated")
            elif sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
                found.append(f"{where}: the translation's arguments differ")
            elif mnemonic(source) != mnemonic(text):
                found.append(f"{where}: the translation's keyboard mnemonic differs")
    return found


def check(lupdate, root):
    sources = sorted(glob.glob(os.path.join(root, "translations", "kestova-payroll_*.ts")))
    if not sources:
        return ["no translations in translations/"]
    found = []
    with tempfile.TemporaryDirectory() as folder:
        for source in sources:
            copy = os.path.join(folder, os.path.basename(source))
            shutil.copyfile(source, copy)
            warnings = run_lupdate(lupdate, root, [copy])
            found += [f"{os.path.basename(source)}: {fault}" for fault in faults(copy, warnings)]
    return found


def self_test(lupdate):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "payroll"))
        os.makedirs(os.path.join(root, "translations"))
        code = ('const char* a = KESTOVA_TRANSLATE_NOOP("Stub", "Gross pay");\n'
                'const char* b = KESTOVA_TRANSLATE_NOOP("Stub", "Page %1 of %2");\n'
                'const char* c = KESTOVA_TRANSLATE_NOOP("Stub", "&Save");\n')
        open(os.path.join(root, "payroll", "a.cpp"), "w").write(code)
        ts = os.path.join(root, "translations", "kestova-payroll_es.ts")

        def write(messages):
            body = "".join(f"<message><source>{s}</source><translation{k}>{t}</translation></message>"
                           for s, t, k in messages)
            open(ts, "w").write(f'<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1" language="es">'
                                f"<context><name>Stub</name>{body}</context></TS>")
        good = [("Gross pay", "Salario bruto", ""), ("Page %1 of %2", "Página %1 de %2", ""),
                ("&amp;Save", "&amp;Guardar", "")]
        write(good)
        assert check(lupdate, root) == [], check(lupdate, root)
        write(good[:2])
        assert check(lupdate, root) == ["kestova-payroll_es.ts: Stub: '&Save': not translated"], check(lupdate, root)
        write([good[0], ("Page %1 of %2", "Página %1", ""), ("&amp;Save", "Guardar", "")])
        assert check(lupdate, root) == ["kestova-payroll_es.ts: Stub: 'Page %1 of %2': the translation's arguments differ",
                                        "kestova-payroll_es.ts: Stub: '&Save': the translation's keyboard mnemonic differs"], \
            check(lupdate, root)
        write(good[:2] + [("&amp;Save", "", ' type="unfinished"'), ("Net pay", "Pago neto", "")])
        assert check(lupdate, root) == ["kestova-payroll_es.ts: Stub: '&Save': not translated",
                                        "kestova-payroll_es.ts: Stub: 'Net pay': no longer in the sources"], \
            check(lupdate, root)
    print("self-test passed")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("action", nargs="?", choices=["update", "check"])
    parser.add_argument("--lupdate")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--self-test", action="store_true")
    arguments = parser.parse_args()
    lupdate = find_lupdate(arguments.lupdate)
    if arguments.self_test:
        self_test(lupdate)
    elif arguments.action == "update":
        for ts in sorted(glob.glob(os.path.join(arguments.root, "translations", "kestova-payroll_*.ts"))):
            # What the sources no longer hold goes; the check reports it instead.
            print(run_lupdate(lupdate, arguments.root, [ts], ["-no-obsolete"]), end="")
    elif arguments.action == "check":
        found = check(lupdate, arguments.root)
        for fault in found:
            print(fault)
        if found:
            print("Run scripts/translations.py update and translate what it marks unfinished.")
            sys.exit(1)
        print("every text is translated")
    else:
        parser.error("update, check or --self-test")


if __name__ == "__main__":
    main()
