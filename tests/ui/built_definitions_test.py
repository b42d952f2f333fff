#!/usr/bin/env python3
"""The window definitions the program reads, as the build writes them without their layout
whitespace, say exactly what their sources say: the same elements in the same order, with the
same attributes and the same text, every space inside a value kept. Run with the source folder
and the built one; with --self-test, checks that a changed value is told."""
import argparse
import os
import re
import sys
import tempfile
import xml.etree.ElementTree as ET


def tree(path):
    def shape(element):
        text = element.text or ""
        if len(element):
            # Between elements only the layout whitespace may go; nothing else may be there.
            text = text.strip()
        tails = [(child.tail or "").strip() for child in element]
        return (element.tag, sorted(element.attrib.items()), text, tails, [shape(child) for child in element])
    return shape(ET.parse(path).getroot())


def differences(sources, built):
    found = []
    names = sorted(name for name in os.listdir(sources) if name.endswith(".ui"))
    if not names:
        found.append(f"no definitions in {sources}")
    for name in names:
        made = os.path.join(built, name)
        if not os.path.exists(made):
            found.append(f"{name}: not built")
        elif tree(os.path.join(sources, name)) != tree(made):
            found.append(f"{name}: the built definition says something else")
        elif re.search(rb">\s+<", open(made, "rb").read()):
            found.append(f"{name}: built with its layout whitespace")
    return found


def self_test():
    with tempfile.TemporaryDirectory() as folder:
        sources, built = os.path.join(folder, "s"), os.path.join(folder, "b")
        os.makedirs(sources)
        os.makedirs(built)
        source = '<ui version="4.0">\n <widget class="QLabel" name="a">\n  <property name="text">\n   <string> two  spaces </string>\n  </property>\n </widget>\n</ui>\n'
        open(os.path.join(sources, "A.ui"), "w").write(source)
        compact = '<ui version="4.0"><widget class="QLabel" name="a"><property name="text"><string> two  spaces </string></property></widget></ui>'
        open(os.path.join(built, "A.ui"), "w").write(compact)
        assert differences(sources, built) == [], differences(sources, built)
        open(os.path.join(built, "A.ui"), "w").write(compact.replace(" two  spaces ", "two spaces"))
        assert differences(sources, built) == ["A.ui: the built definition says something else"]
        open(os.path.join(built, "A.ui"), "w").write(source)
        assert differences(sources, built) == ["A.ui: built with its layout whitespace"]
    print("self-test passed")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--self-test", action="store_true")
    parser.add_argument("sources", nargs="?")
    parser.add_argument("built", nargs="?")
    options = parser.parse_args()
    if options.self_test:
        self_test()
        return 0
    found = differences(options.sources, options.built)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
