#!/usr/bin/env python3
"""The text tables: what the generator refuses, what "=" means, and the
review tool's verdict on the real tables."""
import glob
import os
import subprocess
import sys
import tempfile
import unittest

TOOLS, ASSETS = sys.argv[1], sys.argv[2]
HEADER = "name\tEnglish\tRussian\tGerman\tFrench\tSpanish\tChinese\tItalian\tCzech\tJapanese\tKorean\n"


def row(name, *cells):
    return "\t".join((name,) + cells) + "\n"


OK = row("SaveGames", "Save games", "Запись игр", "Spiele speichern", "Enregistrement", "Grabar partidas",
         "保存游戏", "Salva partite", "Ukládání her", "ゲーム保存", "게임 저장")
KEPT = row("Local", "Local", *["="] * 9)


class TextTables(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def table(self, name, *rows):
        path = os.path.join(self.folder.name, name)
        with open(path, "w", encoding="utf-8") as out:
            out.write(HEADER + "".join(rows))
        return path

    def run_tool(self, tool, *args):
        return subprocess.run([sys.executable, os.path.join(TOOLS, tool), *args],
                              capture_output=True, text=True)

    def generate(self, *tables):
        out = os.path.join(self.folder.name, "generated")
        return self.run_tool("make_text_entries.py", out, *tables), out

    def test_refused_tables_name_the_file_and_line(self):
        cases = [
            ("an empty slot", [OK.replace("Salva partite", "")], "the Italian text of SaveGames is empty"),
            ("a missing cell", [OK.replace("\t게임 저장", "")], "10 cells instead of 11"),
            ("a bad name", [OK.replace("SaveGames", "save-games")], "is not a name"),
            ("a name used twice", [OK, OK.replace("Save games", "Save the games")], "already stands at"),
            ("an English text used twice", [OK, OK.replace("SaveGames", "SaveGames2")],
             "the English text of SaveGames2 already stands at"),
            ("English referring to itself", [row("Odd", *["="] * 10)], "cannot refer to itself"),
        ]
        for what, rows, message in cases:
            with self.subTest(what):
                result, out = self.generate(self.table("a.tsv", *rows))
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertIn("a.tsv:", result.stderr)
                self.assertFalse(os.path.exists(os.path.join(out, "TextEntries.h")))

    def test_duplicates_are_found_across_tables(self):
        result, _ = self.generate(self.table("a.tsv", OK), self.table("b.tsv", OK.replace("SaveGames", "Other")))
        self.assertEqual(result.returncode, 1)
        self.assertIn("b.tsv:2: the English text of Other already stands at", result.stderr)

    def test_equals_sign_repeats_the_english_text(self):
        result, out = self.generate(self.table("a.tsv", OK, KEPT))
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(os.path.join(out, "TextEntries.h"), encoding="utf-8") as header:
            text = header.read()
        self.assertIn('inline constexpr TextEntry Local{{\n' + '    "Local",\n' * 10 + "}};", text)
        self.assertIn('"Ukládání her"', text)
        with open(os.path.join(out, "TextEntryIndex.h"), encoding="utf-8") as index:
            self.assertIn('{"Local", &Local}', index.read())

    def test_review_counts_languages_and_flags_copied_english(self):
        copied = OK.replace("Enregistrement", "Save games").replace("ゲーム保存", "Save games")
        result = self.run_tool("check_texts.py", "--strict", self.table("a.tsv", copied, KEPT))
        self.assertEqual(result.returncode, 1)
        self.assertIn("2 entries", result.stdout)
        self.assertIn("French        1 own texts,    1 kept English on purpose", result.stdout)
        self.assertIn("SaveGames: the French, Japanese text repeats the English one", result.stdout)
        self.assertNotIn("Local:", result.stdout)

    def test_the_real_tables_have_no_copied_english(self):
        result = self.run_tool("check_texts.py", "--strict", *glob.glob(os.path.join(ASSETS, "*.tsv")))
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
