#!/usr/bin/env python3
"""Reviews the text tables: how many entries each language has, and which
translations are word for word the English text without a "=" saying so
(usually a text nobody translated yet).

Usage: check_texts.py [--strict] TABLE...
Prints the counts and the suspicious slots; with --strict, exits with 1 when
there is any suspicious slot or any error in the tables.
"""
import sys

from text_tables import LANGUAGES, SAME_AS_ENGLISH, read_tables


def main():
    args = sys.argv[1:]
    strict = "--strict" in args
    tables = [arg for arg in args if arg != "--strict"]
    entries, errors = read_tables(tables)
    for error in errors:
        print(f"error: {error}")
    print(f"{len(entries)} entries")
    for i, language in enumerate(LANGUAGES):
        own = sum(1 for entry in entries if entry.cells[i] != SAME_AS_ENGLISH)
        kept = len(entries) - own
        print(f"{language:9} {own:5} own texts, {kept:4} kept English on purpose")
    suspicious = [(entry, entry.copied_slots()) for entry in entries if entry.copied_slots()]
    for entry, languages in suspicious:
        print(f"{entry.where}: {entry.name}: the {', '.join(languages)} text repeats the English one;"
              f" translate it or write {SAME_AS_ENGLISH}")
    return 1 if strict and (errors or suspicious) else 0


if __name__ == "__main__":
    sys.exit(main())
