"""Reads the text tables of assets/texts/*.tsv.

Each table has a header row "name<TAB>English<TAB>Russian ... Korean" and one
row per text. In a cell, \\n stands for a line feed, \\r for a carriage return,
\\t for a tab and \\\\ for a backslash. A cell that holds only "=" repeats the
English text on purpose: names of decks, headings that stay English and the
like. A row with an empty cell, a name that is not an identifier, a name used
twice or an English text used twice is an error with the file and line.
"""
import re

LANGUAGES = ["English", "Russian", "German", "French", "Spanish",
             "Chinese", "Italian", "Czech", "Japanese", "Korean"]
SAME_AS_ENGLISH = "="
NAME = re.compile(r"^[A-Z][A-Za-z0-9]*$")


class Entry:
    def __init__(self, name, cells, where):
        self.name = name
        self.where = where
        self.cells = cells
        english = unescape(cells[0])
        self.texts = [english] + [english if cell == SAME_AS_ENGLISH else unescape(cell)
                                  for cell in cells[1:]]

    def copied_slots(self):
        """Languages whose cell repeats the English text without saying so."""
        return [LANGUAGES[i] for i, cell in enumerate(self.cells) if i > 0 and cell == self.cells[0]]


def unescape(cell):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "r": "\r", "t": "\t", "\\": "\\"}.get(m.group(1), m.group(0)), cell)


def read_table(path, seen_names, seen_texts, errors):
    entries = []
    with open(path, encoding="utf-8") as table:
        lines = table.read().split("\n")
    if not lines or lines[0].split("\t") != ["name"] + LANGUAGES:
        errors.append(f"{path}:1: the header must be name and the ten languages, tab-separated")
        return entries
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
        if name in seen_names:
            errors.append(f"{where}: \"{name}\" already stands at {seen_names[name]}")
        seen_names[name] = where
        for language, cell in zip(LANGUAGES, cells[1:]):
            if cell == "":
                errors.append(f"{where}: the {language} text of {name} is empty")
        if cells[1] == SAME_AS_ENGLISH:
            errors.append(f"{where}: the English text of {name} cannot refer to itself")
        entry = Entry(name, cells[1:], where)
        english = entry.texts[0]
        if english in seen_texts:
            errors.append(f"{where}: the English text of {name} already stands at {seen_texts[english]}")
        seen_texts[english] = where
        entries.append(entry)
    return entries


def read_tables(paths):
    """All entries of the tables in a stable order, and the list of errors."""
    seen_names, seen_texts, errors, entries = {}, {}, [], []
    for path in sorted(paths):
        entries += read_table(path, seen_names, seen_texts, errors)
    return entries, errors
