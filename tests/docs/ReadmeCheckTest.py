#!/usr/bin/env python3
"""The README check itself, on small READMEs against the real tools' --help: what it lets through and what it reports.

    ReadmeCheckTest.py RELAYSIM RELAYCALL
"""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ReadmeCheck  # noqa: E402

RELAYSIM, RELAYCALL = sys.argv[1], sys.argv[2]


class ReadmeCheckTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.helps = {"relaysim": ReadmeCheck.ToolHelp.of_program("relaysim", RELAYSIM),
                     "relaycall": ReadmeCheck.ToolHelp.of_program("relaycall", RELAYCALL)}
        cls.root = tempfile.mkdtemp()
        cls.addClassCleanup(shutil.rmtree, cls.root)
        os.makedirs(os.path.join(cls.root, "docs", "images"))
        with open(os.path.join(cls.root, "docs", "images", "sheet.png"), "wb") as f:
            f.write(b"\x89PNG\r\n")

    def faults(self, readme):
        return ReadmeCheck.check_readme(readme, self.root, self.helps)

    def test_what_the_help_lists_passes(self):
        cases = [
            "Start `build/bin/relaysim --family kzr --unit 1` and wait.",
            "`relaysim --fault Silence --count 3 --every` or `relaysim --modem no-carrier`",
            "With `relaysim --fault NAME [--count N] [--every] [--delay MS]` and then `--fault LateAnswer`.",
            "```\nbuild/bin/relaycall --library KzrProtocol --port /dev/pts/5 [--baud 9600] [--frame \"None, 8, 1\"] \\\n"
            "                    --unit 1 commtest          # a comment\n```",
            "```\nrelaycall --library VyrProtocol --port /dev/pts/5 --unit 1 getcontrolandrecordstat firmware=5.41\n```",
            "![The sheet](docs/images/sheet.png)",
            "Plain prose with --words-like-options outside code, and `COM1=/dev/pts/5`.",
        ]
        for readme in cases:
            with self.subTest(readme=readme):
                self.assertEqual(self.faults(readme), [])

    def test_a_wrong_option_value_command_or_picture_is_reported(self):
        cases = [
            ("`relaysim --family kzr --units 1`", "relaysim has no option --units"),
            ("`relaysim --fault Silense`", "relaysim --fault does not take Silense"),
            ("`relaysim --modem hangup`", "relaysim --modem does not take hangup"),
            ("`relaysim --family kzr` beside `--delays 10`", "relaysim has no option --delays"),
            ("`relaycall --library KzrProtocol --port /dev/pts/5 --unit 1 comtest`", "relaycall has no command comtest"),
            ("`relaycall --library LmoxProtocol --port P --unit 1 commtest`",
             "relaycall --library does not take LmoxProtocol"),
            ("```\nrelaycall --library KzrProtocol \\\n  --port P --unit 1 --every commtest\n```",
             "relaycall has no option --every"),
            ("![Gone](docs/images/gone.png)", "the picture docs/images/gone.png does not exist"),
            ("<img src=\"https://example.org/a.png\">", "the picture https://example.org/a.png is not in the tree"),
        ]
        for readme, expected in cases:
            with self.subTest(readme=readme):
                faults = self.faults(readme)
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(expected, faults[0])

    def test_the_line_of_a_fault_is_the_line_of_its_command(self):
        faults = self.faults("# Title\n\ntext\n\n```\nrelaysim --family kzr \\\n   --unit 1 --bogus\n```\n")
        self.assertEqual(faults, ["README line 6: relaysim has no option --bogus"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
