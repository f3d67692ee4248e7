#!/usr/bin/env python3
"""The twin-area rule itself, on small fake trees."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import TwinAreas  # noqa: E402


class TwinAreasTest(unittest.TestCase):
    def tree(self, root, paths):
        for path in paths:
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            open(full, "w", encoding="utf-8").close()

    def test_twins_in_one_area_or_apart(self):
        cases = [
            # files, exceptions, what is reported
            (["quorel/control/ClockDlg.cpp", "vyrpad/control/VyrClockDlg.cpp"], {}, []),
            (["quorel/control/model/ClockEntry.h", "vyrpad/control/model/VyrClockEntry.h"], {}, []),
            # the rules of one area may sit in its model/ or beside the windows
            (["quorel/control/ControlCommands.h", "vyrpad/control/model/VyrControlCommands.h"], {}, []),
            (["quorel/settings/BaudFrameDlg.h", "vyrpad/connect/VyrBaudFrameDlg.h", "vyrpad/connect/VyrBaudFrameDlg.cpp"],
             {}, [("vyrpad/connect/VyrBaudFrameDlg", ["quorel/settings"])]),
            (["quorel/elements/model/PgmInputsMap.cpp", "vyrpad/settings/model/VyrPgmInputsMap.h"], {},
             [("vyrpad/settings/model/VyrPgmInputsMap", ["quorel/elements"])]),
            # no twin, or a twin only outside the program's folders: nothing to check
            (["vyrpad/settings/VyrAlarmCounterPage.cpp", "platform/ui/FixedHeaderCtrl.h",
              "vyrpad/controls/VyrFixedHeaderCtrl.h"], {}, []),
            # a name the program has twice counts as in place in either area
            (["quorel/records/Counter.h", "quorel/settings/Counter.h", "vyrpad/settings/VyrCounter.h"], {}, []),
            # an exception names the one area it allows
            (["quorel/shell/FileDoc.h", "vyrpad/records/VyrFileDoc.h"], {"vyrpad/records/VyrFileDoc": "quorel/shell"},
             []),
            (["quorel/start/FileDoc.h", "vyrpad/records/VyrFileDoc.h"], {"vyrpad/records/VyrFileDoc": "quorel/shell"},
             [("vyrpad/records/VyrFileDoc", ["quorel/start"])]),
        ]
        for files, exceptions, expected in cases:
            with self.subTest(files=files):
                with tempfile.TemporaryDirectory() as root:
                    self.tree(root, files)
                    self.assertEqual(TwinAreas.misplaced(root, exceptions), expected)

    def test_exit_code(self):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root, ["quorel/history/HistoryDlg.h", "vyrpad/history/VyrHistoryDlg.h"])
            self.assertEqual(TwinAreas.main(["--root", root]), 0)
            self.tree(root, ["vyrpad/settings/VyrHistoryDlg.cpp"])
            self.assertEqual(TwinAreas.main(["--root", root]), 1)

    def test_every_exception_is_still_needed(self):
        # an exception whose file moved or whose twin went away is a stale line
        root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
        pairs = dict(TwinAreas.twins(root))
        for stem, area in TwinAreas.EXCEPTIONS.items():
            with self.subTest(stem=stem):
                self.assertIn(area, pairs.get(stem, set()))
                self.assertNotEqual(TwinAreas.area_of(stem).replace("vyrpad/", "quorel/", 1), area)


if __name__ == "__main__":
    unittest.main()
