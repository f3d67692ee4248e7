#!/usr/bin/env python3
"""The string-number rules themselves, on small fake trees."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import StringNumbers  # noqa: E402

PROGRAM_TABLE = "45000\tSelect Curve\n45001\tPick\n45002\tSelect Pickup Amps\n45003\tPhase CT Ratio\n"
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
            ("quorel/elements/model/Rules.cpp", "    {2989, 45002, 1},\n    {2990, 45005, 2},\n", [45005]),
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

    def faults_in(self, files, unnumbered=()):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root, files)
            tables = {
                "quorel": StringNumbers.read_table(os.path.join(root, "resources/quorel/strings.txt")),
                "vyrpad": StringNumbers.read_table(os.path.join(root, "resources/vyrpad/strings.txt")),
            }
            return StringNumbers.texts_in_code(root, tables, list(unnumbered))

    def test_numbered_texts_written_in_code(self):
        cases = [
            # the text of a number, with the number beside it or long enough not to be written twice by chance
            ("quorel/elements/model/Rules.cpp", '    {0, "Select Curve"},\n', 1),
            ("quorel/elements/model/Rules.cpp", '    {0, "Pick"}, // 45001\n', 1),
            ("quorel/elements/model/Rules.cpp", '    {0, "Pick" /* 45001 */},\n', 1),
            ("quorel/elements/model/Rules.cpp", '    {0, "Select Curve "},\n', 0),
            # a short text standing alone is read by its number: a short numbered text written in a new file used to
            # pass
            ("quorel/elements/NewDlg.cpp", 'dlg.m_strCaption = "Pick";\n', 1),
            ("quorel/elements/NewDlg.cpp", 'return bOn ? "Pick" : "Other";\n', 1),
            # ... but stays as one entry of a list or table of texts written together, unless its number is beside it
            ("quorel/records/Names.cpp", 'const char* kNames[] = {"Pick", "Other"};\n', 0),
            ("quorel/records/Names.cpp", 'const Row kRows[] = {\n    {1, "Pick", 2},\n    {2, "Other", 3},\n};\n', 0),
            ("quorel/records/Names.cpp", 'const char* kNames[] = {"Pick", "Other"}; // 45001\n', 1),
            ("quorel/records/Names.cpp", 'struct CNames\n{\n    std::string m_a = "Pick";\n    std::string m_b = "Pick";\n};\n', 2),
            ("quorel/records/Names.cpp", 'void F()\n{\n    Show("Pick");\n    Show("Other");\n}\n', 1),
            # a dialog template's own words stay, whatever their length
            ("quorel/settings/Page.cpp", 't.Caption("Select Curve").DialogSize(10, 10);\n', 0),
            ("quorel/settings/Page.cpp", 't.Row().Text(IDC_STATIC, "Pick").Size(80, 8);\n', 0),
            ("quorel/settings/Page.cpp", 'CaptionLabel(t, IDC_X, "Select Pickup Amps", 17, 19, 40);\n', 0),
            ("quorel/settings/Page.cpp", '    {{IDC_STATIC, "Select Pickup Amps", kValue}},\n', 0),
            # words in comments are no code
            ("quorel/settings/Page.cpp", '// the caption reads "Select Curve"\nint n = 0; /* "Pick" */\n', 0),
            # the plug-in's code is checked against the plug-in's table
            ("vyrpad/elements/model/Rules.cpp", '    {0, "Select Curve"},\n', 0),
            # tests may write a text to check what a window shows
            ("tests/quorel/elements/RulesTest.cpp", 'EXPECT_EQ(label, "Select Curve");\n', 0),
        ]
        for path, text, count in cases:
            with self.subTest(path=path, text=text):
                faults = self.faults_in({path: text})
                self.assertEqual(len(faults), count, faults)
                if count:
                    self.assertTrue(faults[0].startswith(f"{path}:"), faults[0])

    def test_a_listed_place_exempts_that_line_only(self):
        page = "quorel/settings/ConfigPage.cpp"
        template = '    {{kPhaseCtLabel, "Phase CT Ratio", kPhaseCtRatio},\n'
        listed = [(3, page, "Phase CT Ratio", '{{kPhaseCtLabel, "Phase CT Ratio", kPhaseCtRatio},')]
        numbered = "    Number(kPhaseCtRatio, Element<kPhaseCtRatio>, kIndexPhaseCtRatio, 45003),\n"
        self.assertEqual(self.faults_in({page: numbered + template}, listed), [])
        # The numbered editor label replaced by the literal in the listed file used to pass.
        literal = numbered.replace("45003", '"Phase CT Ratio"')
        faults = self.faults_in({page: literal + template}, listed)
        self.assertEqual(len(faults), 1, faults)
        self.assertTrue(faults[0].startswith(f"{page}:1: \"Phase CT Ratio\" is string 45003"), faults[0])
        self.assertIn(f"{page}\tPhase CT Ratio\tNumber(kPhaseCtRatio,", faults[0])
        # the same words in a file the entry does not name
        faults = self.faults_in({"quorel/settings/Other.cpp": template}, listed)
        self.assertEqual(len(faults), 2, faults)

    def test_stale_entries_are_reported(self):
        page = "quorel/settings/ConfigPage.cpp"
        template = '    {{kPhaseCtLabel, "Phase CT Ratio", kPhaseCtRatio},\n'
        entry = '{{kPhaseCtLabel, "Phase CT Ratio", kPhaseCtRatio},'
        cases = [
            # the file moved or was removed
            ({"quorel/settings/model/ConfigPage.cpp": template}, (7, page, "Phase CT Ratio", entry),
             ["UnnumberedTexts.txt:7: stale: quorel/settings/ConfigPage.cpp is not a source"]),
            # the line was changed, or the words left the table or are no fault there
            ({page: template.replace("kPhaseCtLabel", "IDC_STATIC")}, (7, page, "Phase CT Ratio", entry),
             ["UnnumberedTexts.txt:7: stale: no line of"]),
            ({page: template}, (7, page, "Phase CT Ratio", entry.replace("kPhaseCtLabel", "kOther")),
             ["UnnumberedTexts.txt:7: stale: no line of", "ConfigPage.cpp:1: \"Phase CT Ratio\""]),
        ]
        for files, listed, expected in cases:
            with self.subTest(files=files, listed=listed):
                faults = self.faults_in(files, [listed])
                for fault in faults:
                    if "ConfigPage.cpp:1:" in fault or "model/ConfigPage.cpp" in fault:
                        continue
                    self.assertTrue(any(part in fault for part in expected), fault)
                self.assertTrue(all(any(part in fault for fault in faults) for part in expected), faults)

    def test_each_deliverable_reads_its_table_with_its_own_lookup(self):
        cases = [
            ("vyrpad/settings/Page.cpp", "caption = LoadString(IDS_CAPTION);\n", 1),
            ("vyrpad/settings/Page.cpp", "caption = LoadVyrString(IDS_CAPTION);\n", 0),
            ("quorel/settings/Page.cpp", "caption = LoadVyrString(IDS_CAPTION);\n", 1),
            ("quorel/settings/Page.cpp", "caption = LoadString(IDS_CAPTION); // not LoadVyrString(1)\n", 0),
        ]
        for path, text, count in cases:
            with self.subTest(path=path, text=text):
                with tempfile.TemporaryDirectory() as root:
                    self.tree(root, {path: text})
                    self.assertEqual(len(StringNumbers.foreign_lookups(root)), count)

    def test_a_number_written_twice_in_a_table(self):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root, {"resources/vyrpad/strings.txt": "45000\tOther\n45001\tMore\n45000\tOther\n"})
            twice = []
            texts = StringNumbers.read_table(os.path.join(root, "resources/vyrpad/strings.txt"), twice)
            self.assertEqual(texts, {45000: "Other", 45001: "More"})
            self.assertEqual(twice, ["vyrpad/strings.txt: string 45000 is written twice"])


if __name__ == "__main__":
    unittest.main()
