#!/usr/bin/env python3
# Writes interface definition files one element per line, as Qt Designer does, so that a change
# to one property or menu item is a one-line diff. Text is kept byte for byte, spaces included.
# Usage: format-ui.py FILE.ui...   (rewrites each file in place)
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape, quoteattr


def element_lines(element, depth, out):
    indent = " " * depth
    attributes = "".join(f" {name}={quoteattr(value)}" for name, value in element.attrib.items())
    children = list(element)
    if not children:
        if element.text:
            out.append(f"{indent}<{element.tag}{attributes}>{escape(element.text)}</{element.tag}>")
        else:
            out.append(f"{indent}<{element.tag}{attributes}/>")
        return
    if element.text and element.text.strip():
        sys.exit(f"mixed content in <{element.tag}>: not an interface definition")
    out.append(f"{indent}<{element.tag}{attributes}>")
    for child in children:
        element_lines(child, depth + 1, out)
    out.append(f"{indent}</{element.tag}>")


def formatted(path):
    root = ET.parse(path).getroot()
    lines = ['<?xml version="1.0" encoding="UTF-8"?>']
    element_lines(root, 0, lines)
    return "\n".join(lines) + "\n"


for path in sys.argv[1:]:
    text = formatted(path)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)
