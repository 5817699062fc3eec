#!/usr/bin/env python3
"""Turns the text tables of assets/texts/*.tsv into TextEntries.h.

Each table has a header row "name<TAB>English<TAB>Russian ... Korean" and one
row per text. In a cell, \\n stands for a line feed, \\r for a carriage return,
\\t for a tab and \\\\ for a backslash. A row with an empty cell, a name that is
not an identifier or a name used twice stops the build with the file and line.
"""
import re
import sys

LANGUAGES = ["English", "Russian", "German", "French", "Spanish",
             "Chinese", "Italian", "Czech", "Japanese", "Korean"]
NAME = re.compile(r"^[A-Z][A-Za-z0-9_]*$")


def unescape(cell):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "r": "\r", "t": "\t", "\\": "\\"}.get(m.group(1), m.group(0)), cell)


def cpp_literal(text):
    out = []
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\r":
            out.append("\\r")
        elif ch == "\t":
            out.append("\\t")
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def read_table(path, seen, errors):
    rows = []
    with open(path, encoding="utf-8") as table:
        lines = table.read().split("\n")
    if not lines or lines[0].split("\t") != ["name"] + LANGUAGES:
        errors.append(f"{path}:1: the header must be name and the ten languages, tab-separated")
        return rows
    for number, line in enumerate(lines[1:], start=2):
        if not line.strip():
            continue
        cells = line.split("\t")
        where = f"{path}:{number}"
        if len(cells) != 11:
            errors.append(f"{where}: {len(cells)} cells instead of 11")
            continue
        name = cells[0]
        if not NAME.match(name):
            errors.append(f"{where}: \"{name}\" is not a name (capital letter, then letters and digits)")
        if name in seen:
            errors.append(f"{where}: \"{name}\" already stands at {seen[name]}")
        seen[name] = where
        for language, cell in zip(LANGUAGES, cells[1:]):
            if cell == "":
                errors.append(f"{where}: the {language} text of {name} is empty")
        rows.append((name, [unescape(cell) for cell in cells[1:]]))
    return rows


def main():
    output, tables = sys.argv[1], sorted(sys.argv[2:])
    seen, errors, entries = {}, [], []
    for path in tables:
        entries += read_table(path, seen, errors)
    if errors:
        sys.stderr.write("\n".join(errors) + "\n")
        return 1
    lines = ["// Made by tools/texts/make_text_entries.py from assets/texts; do not edit.",
             "#pragma once", "", '#include "TextCatalogue.h"', "", "namespace vantor::texts {", ""]
    for name, texts in entries:
        lines.append(f"inline constexpr TextEntry {name}{{{{")
        lines += [f"    {cpp_literal(text)}," for text in texts]
        lines.append("}};")
    lines += ["", "}  // namespace vantor::texts", ""]
    content = "\n".join(lines)
    try:
        with open(output, encoding="utf-8") as old:
            if old.read() == content:
                return 0
    except OSError:
        pass
    with open(output, "w", encoding="utf-8") as out:
        out.write(content)
    return 0


if __name__ == "__main__":
    sys.exit(main())
