#!/usr/bin/env python3
"""Turns the text tables of assets/texts/*.tsv into TextEntries.h.

Usage: make_text_entries.py OUTPUT_FOLDER TABLE...

Writes TextEntries.h (one constant per text) and TextEntryIndex.h (every entry
with its name, for tests and tools). Any error of the tables (see
text_tables.py) stops the build with the file and line.
"""
import os
import sys

from text_tables import read_tables


def cpp_literal(text):
    escapes = {"\\": "\\\\", '"': '\\"', "\n": "\\n", "\r": "\\r", "\t": "\\t"}
    return '"' + "".join(escapes.get(ch, ch) for ch in text) + '"'


def entries_header(entries):
    lines = ["// Made by tools/texts/make_text_entries.py from assets/texts; do not edit.",
             "#pragma once", "", '#include "TextCatalogue.h"', "", "namespace vantor::texts {", ""]
    for entry in entries:
        lines.append(f"inline constexpr TextEntry {entry.name}{{{{")
        lines += [f"    {cpp_literal(text)}," for text in entry.texts]
        lines.append("}};")
    lines += ["", "}  // namespace vantor::texts", ""]
    return "\n".join(lines)


def index_header(entries):
    lines = ["// Made by tools/texts/make_text_entries.py from assets/texts; do not edit.",
             "#pragma once", "", "#include <array>", "#include <string_view>", "",
             '#include "TextEntries.h"', "", "namespace vantor::texts {", "",
             "struct NamedTextEntry {", "  std::string_view name;", "  const TextEntry* entry;", "};", "",
             f"inline constexpr std::array<NamedTextEntry, {len(entries)}> AllEntries{{{{"]
    lines += [f'    {{"{entry.name}", &{entry.name}}},' for entry in entries]
    lines += ["}};", "", "}  // namespace vantor::texts", ""]
    return "\n".join(lines)


def write_if_changed(path, content):
    try:
        with open(path, encoding="utf-8") as old:
            if old.read() == content:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as out:
        out.write(content)


def main():
    folder, tables = sys.argv[1], sys.argv[2:]
    entries, errors = read_tables(tables)
    if errors:
        sys.stderr.write("\n".join(errors) + "\n")
        return 1
    os.makedirs(folder, exist_ok=True)
    write_if_changed(os.path.join(folder, "TextEntries.h"), entries_header(entries))
    write_if_changed(os.path.join(folder, "TextEntryIndex.h"), index_header(entries))
    return 0


if __name__ == "__main__":
    sys.exit(main())
