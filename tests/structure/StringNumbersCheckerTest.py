#!/usr/bin/env python3
"""The string-number rules themselves, on small fake trees."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import StringNumbers  # noqa: E402

PROGRAM_TABLE = "45000\tSelect Curve\n45001\tPick\n45002\tSelect Pickup Amps\n"
PLUG_IN_TABLE = "45000\tOther\n"


class StringNumbersCheckerTest(unittest.TestCase):
    def tree(self, root, files):
        files = dict(files)
        files.setdefault("resources/quorel/strings.txt", PROGRAM_TABLE)
        files.setdefault("resources/vyrpad/strings.txt", PLUG_IN_TABLE)
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)

    def missing(self, root):
        tables = {
            "quorel": StringNumbers.read_table(os.path.join(root, "resources/quorel/strings.txt")),
            "vyrpad": StringNumbers.read_table(os.path.join(root, "resources/vyrpad/strings.txt")),
        }
        named, _ = StringNumbers.named_numbers(root)
        return sorted(number for owner, number, where in named if number not in tables[owner])

    def test_numbers_the_code_names(self):
        cases = [
            # a number in a rule table, read later through a field, is checked like a lookup
            ("quorel/elements/model/Rules.cpp", "    {2989, 45002, 1},\n    {2990, 45003, 2},\n", [45003]),
            ("quorel/elements/Dlg.cpp", "text = LoadString(45009);\n", [45009]),
            ("quorel/elements/Ids.h", "    IDS_SELECT = 45010,\n", [45010]),
            # controls, dialogs and commands of the same range are not strings; nor numbers in texts or comments
            ("quorel/start/model/StartIds.h", "    IDC_CATALOG = 51002,\n    ID_EXIT = 57665,\n", []),
            ("quorel/shell/Port.cpp", 'int baud = 38400; // 45999\nconst char* k = "45998";\n', []),
            # the plug-in's code reads the plug-in's table
            ("vyrpad/settings/model/Cells.cpp", "    {45000, 1}, {45001, 2},\n", [45001]),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path, text=text):
                with tempfile.TemporaryDirectory() as root:
                    self.tree(root, {path: text})
                    self.assertEqual(self.missing(root), expected)

    def test_numbered_texts_written_in_code(self):
        cases = [
            # the text of a number, with the number beside it or long enough not to be written twice by chance
            ("quorel/elements/model/Rules.cpp", '    {0, "Select Curve"},\n', {}, 1),
            ("quorel/elements/model/Rules.cpp", '    {0, "Pick"}, // 45001\n', {}, 1),
            ("quorel/elements/model/Rules.cpp", '    {0, "Pick"}, // row 3\n', {}, 0),
            ("quorel/elements/model/Rules.cpp", '    {0, "Pick" /* 45001 */},\n', {}, 1),
            ("quorel/elements/model/Rules.cpp", '    {0, "Select Curve "},\n', {}, 0),
            # the plug-in's code is checked against the plug-in's table
            ("vyrpad/elements/model/Rules.cpp", '    {0, "Select Curve"},\n', {}, 0),
            # the same words where they have no number, listed with their file
            ("quorel/settings/Page.cpp", 'Title("Select Pickup Amps");\n', {("quorel/settings/Page.cpp", "Select Pickup Amps")}, 0),
            ("quorel/settings/Page2.cpp", 'Title("Select Pickup Amps");\n', {("quorel/settings/Page.cpp", "Select Pickup Amps")}, 1),
            # tests may write a text to check what a window shows
            ("tests/quorel/elements/RulesTest.cpp", 'EXPECT_EQ(label, "Select Curve");\n', {}, 0),
        ]
        for path, text, unnumbered, count in cases:
            with self.subTest(path=path, text=text):
                with tempfile.TemporaryDirectory() as root:
                    self.tree(root, {path: text})
                    tables = {
                        "quorel": StringNumbers.read_table(os.path.join(root, "resources/quorel/strings.txt")),
                        "vyrpad": StringNumbers.read_table(os.path.join(root, "resources/vyrpad/strings.txt")),
                    }
                    faults = StringNumbers.texts_in_code(root, tables, unnumbered)
                    self.assertEqual(len(faults), count, faults)
                    if count:
                        self.assertTrue(faults[0].startswith(f"{path}:1: "), faults[0])

    def test_a_number_written_twice_in_a_table(self):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root, {"resources/vyrpad/strings.txt": "45000\tOther\n45001\tMore\n45000\tOther\n"})
            twice = []
            texts = StringNumbers.read_table(os.path.join(root, "resources/vyrpad/strings.txt"), twice)
            self.assertEqual(texts, {45000: "Other", 45001: "More"})
            self.assertEqual(twice, ["vyrpad/strings.txt: string 45000 is written twice"])

    def test_every_unnumbered_text_is_still_written_where_listed(self):
        # a line whose file no longer writes the words, or whose words left the table, is stale
        root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
        tables = {
            "quorel": StringNumbers.read_table(os.path.join(root, "resources/quorel/strings.txt")),
            "vyrpad": StringNumbers.read_table(os.path.join(root, "resources/vyrpad/strings.txt")),
        }
        listed = StringNumbers.read_unnumbered(os.path.join(os.path.dirname(__file__), "UnnumberedTexts.txt"))
        for where, text in sorted(listed):
            with self.subTest(where=where, text=text):
                self.assertIn(text, tables[StringNumbers.deliverable(where)].values())
                with open(os.path.join(root, where), encoding="utf-8") as source:
                    self.assertIn(f'"{text}"', source.read())


if __name__ == "__main__":
    unittest.main()
