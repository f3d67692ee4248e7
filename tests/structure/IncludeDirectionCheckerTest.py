#!/usr/bin/env python3
"""The include-direction rule itself: what it lets through and what it reports, on the real rules and a fake tree."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import IncludeDirection  # noqa: E402

RULES_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "IncludeDirection.rules")


class RuleTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(RULES_FILE, encoding="utf-8") as f:
            cls.rules = IncludeDirection.Rules.parse(f.read())

    def test_pairs(self):
        cases = [
            # includer folder, header, allowed
            ("quorel/records", "quorel/records/Object.h", True),
            ("quorel/records", "protocol/link/MessObj.h", True),
            ("quorel/records", "platform/Archive.h", True),  # carried over through protocol/link
            ("protocol/link", "quorel/records/Object.h", False),
            ("platform", "platform/ui/Profile.h", False),
            ("quorel/records", "quorel/shell/QuorelDoc.h", False),
            ("quorel/shell", "quorel/common/CatalogBuilder.h", True),
            ("quorel/link", "quorel/shell/QuorelDoc.h", False),
            ("quorel/link", "quorel/common/CatalogBuilder.h", False),
            ("vyrpad/records", "protocol/vyr/VyrTransfers.h", False),
            ("protocol/vyr", "vyrpad/records/VyrConfig.h", True),
            ("protocol/common", "vyrpad/records/VyrModel.h", True),
            ("protocol/vyr", "vyrpad/shell/VYRDocument.h", False),  # the protocol libraries read the records only
            ("vyrpad/records", "vyrpad/shell/VYRDocument.h", False),
            ("vyrpad/records", "quorel/common/StreamTableFile.h", False),
            ("quorel/frame", "quorel/frame/model/MenuRules.h", True),
            ("quorel/frame", "quorel/start/model/Kzr6100CatalogBuilder.h", False),  # another area's rules
            ("quorel/start/model", "platform/ui/Dialog.h", False),  # rules stay free of windows
            ("quorel/start", "platform/ui/Dialog.h", True),
            ("quorel/start", "resources/quorel/Resource.h", True),
            ("quorel/shell", "quorel/frame/MainFrame.h", False),
            ("quorel/app", "quorel/frame/MainFrame.h", True),
            ("quorel/frame", "quorel/app/QuorelApp.h", False),
            ("tools/relaycall", "quorel/app/QuorelApp.h", False),
            ("tests/quorel/app", "quorel/app/QuorelApp.h", True),
            ("tests/quorel/shell", "tests/quorel/records/RecordStreams.h", True),
            # the plug-in's areas: their windows build on their own rules, the link and shell layers below them, never
            # on the mode object, another area's windows or the user-interface layer from their rules
            ("vyrpad/monitor", "vyrpad/monitor/model/MonitorScreen.h", True),
            ("vyrpad/monitor/model", "vyrpad/link/MonitorRelay.h", True),
            ("vyrpad/monitor/model", "vyrpad/shell/ValueFormatter.h", True),
            ("vyrpad/monitor/model", "platform/ui/Dialog.h", False),
            ("vyrpad/monitor", "vyrpad/plugin/VyrMode.h", False),
            ("vyrpad/history", "vyrpad/plugin/VyrMode.h", False),
            ("vyrpad/start", "vyrpad/plugin/VyrProtocolProxy.h", False),
            ("vyrpad/start", "vyrpad/monitor/MonitorManager.h", False),
            ("vyrpad/history", "vyrpad/controls/VyrIconTabCtrl.h", True),
            ("vyrpad/history/model", "vyrpad/controls/VyrIconTabCtrl.h", False),
            ("vyrpad/link", "vyrpad/shell/VYRDocument.h", False),
            ("vyrpad/shell", "vyrpad/link/MonitorRelay.h", False),
            ("vyrpad/controls", "vyrpad/settings/SettingsManager.h", False),
            ("vyrpad/plugin", "vyrpad/history/HistoryManager.h", True),
            ("vyrpad/plugin", "vyrpad/settings/SettingsManager.h", True),  # the composition root builds on the areas
            # nothing includes the plug-in's composition root but its own tests and the tests that run the mode object
            ("vyrpad/settings", "vyrpad/plugin/VyrMode.h", False),
            ("vyrpad/history", "vyrpad/plugin/ChildSheet.h", False),
            ("vyrpad/link", "vyrpad/plugin/VyrMode.h", False),
            ("tools/dialogdump", "vyrpad/plugin/VyrMode.h", False),
            ("tests/vyrpad/monitor", "vyrpad/plugin/VyrMode.h", False),
            ("tests/vyrpad/plugin", "vyrpad/plugin/VyrMode.h", True),
            ("tests/vyrpad/settings", "vyrpad/plugin/VyrMode.h", True),
            ("tests/vyrpad/settings", "vyrpad/plugin/VyrHistorySource.h", False),
            # the settings pages read the relay's state and reach the relay through the link layer
            ("vyrpad/settings", "vyrpad/shell/VyrRelayState.h", True),
            ("vyrpad/settings", "vyrpad/link/VyrProtocolProxy.h", True),
            ("vyrpad/history", "vyrpad/shell/ChildSheet.h", True),
            ("vyrpad/link", "protocol/vyr/VyrExports.h", True),
            ("vyrpad/plugin", "protocol/vyr/VyrExports.h", False),  # only the protocol proxy takes the library's types
            ("vyrpad/link", "vyrpad/settings/SettingsManager.h", False),
            # exceptions allow exactly what they name
            ("quorel/link", "protocol/kzr/KzrExports.h", True),
            ("quorel/link", "protocol/kzr/KzrProtocol.h", False),
            ("quorel/link", "unitprobe/ProbeAnswer.h", True),
            ("quorel/link", "protocol/common/UnitTransfers.h", False),  # not carried over through unitprobe
            ("protocol/link", "vyrpad/records/VyrConfig.h", False),
            ("vyrpad/control/model", "vyrpad/monitor/model/MonitorScreen.h", True),
            ("vyrpad/control/model", "vyrpad/monitor/model/MonitorPollList.h", False),
            ("vyrpad/settings", "vyrpad/elements/VyrElementDlg.h", True),
            ("vyrpad/elements", "vyrpad/settings/SettingsManager.h", False),
            ("unitprobe", "protocol/common/UnitTransfers.h", True),
            ("unitprobe", "quorel/link/SerialLine.h", False),
        ]
        for folder, header, allowed in cases:
            with self.subTest(folder=folder, header=header):
                self.assertEqual(self.rules.allowed(folder, header), allowed)

    def test_rules_file_errors(self):
        for text in ("platform protocol/link\n", "[builds on]\nplatform\n", "[later]\n"):
            with self.subTest(text=text):
                with self.assertRaises(ValueError):
                    IncludeDirection.Rules.parse(text)


class TreeTest(unittest.TestCase):
    def write(self, root, path, text):
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def test_reports_an_include_against_the_direction(self):
        rules = IncludeDirection.Rules.parse("[builds on]\nquorel/records platform\n")
        with tempfile.TemporaryDirectory() as root:
            self.write(root, "platform/Archive.h", "#pragma once\n")
            self.write(root, "quorel/records/Object.h", '#pragma once\n#include "platform/Archive.h"\n')
            self.write(root, "platform/Profile.cpp",
                       '#include "Profile.h"\n#include <string>\n#include "gtest/gtest.h"\n'
                       '  #  include "quorel/records/Object.h"\n')
            self.assertEqual(IncludeDirection.violations(root, rules),
                             [("platform/Profile.cpp", 4, "quorel/records/Object.h")])
            self.assertEqual(IncludeDirection.main(["--root", root, "--rules", RULES_FILE]), 1)

    def test_reports_a_plugin_window_that_includes_the_mode_object(self):
        with tempfile.TemporaryDirectory() as root:
            self.write(root, "vyrpad/plugin/VyrMode.h", "#pragma once\n")
            self.write(root, "vyrpad/monitor/model/MonitorScreen.h", "#pragma once\n")
            self.write(root, "vyrpad/monitor/VyrMonitorDlg.cpp",
                       '#include "vyrpad/monitor/model/MonitorScreen.h"\n#include "vyrpad/plugin/VyrMode.h"\n')
            self.write(root, "vyrpad/plugin/VyrMode.cpp", '#include "vyrpad/monitor/model/MonitorScreen.h"\n')
            with open(RULES_FILE, encoding="utf-8") as f:
                rules = IncludeDirection.Rules.parse(f.read())
            self.assertEqual(IncludeDirection.violations(root, rules),
                             [("vyrpad/monitor/VyrMonitorDlg.cpp", 2, "vyrpad/plugin/VyrMode.h")])
            self.assertEqual(IncludeDirection.main(["--root", root, "--rules", RULES_FILE]), 1)

    def test_reports_a_tool_that_includes_the_plugin(self):
        with tempfile.TemporaryDirectory() as root:
            self.write(root, "vyrpad/plugin/VyrMode.h", "#pragma once\n")
            self.write(root, "vyrpad/settings/SettingsManager.cpp", '#include "vyrpad/plugin/VyrMode.h"\n')
            self.write(root, "tools/dialogdump/main.cpp", '#include "vyrpad/plugin/VyrMode.h"\n')
            self.write(root, "tests/vyrpad/plugin/VyrModeTest.cpp", '#include "vyrpad/plugin/VyrMode.h"\n')
            with open(RULES_FILE, encoding="utf-8") as f:
                rules = IncludeDirection.Rules.parse(f.read())
            self.assertEqual(IncludeDirection.violations(root, rules),
                             [("vyrpad/settings/SettingsManager.cpp", 1, "vyrpad/plugin/VyrMode.h"),
                              ("tools/dialogdump/main.cpp", 1, "vyrpad/plugin/VyrMode.h")])

    def test_finds_a_header_as_the_compiler_does(self):
        # beside the including file first, then from the source root: an include written relative to the file is
        # checked as the header it reaches
        with tempfile.TemporaryDirectory() as root:
            self.write(root, "vyrpad/plugin/VyrMode.h", "#pragma once\n")
            self.write(root, "vyrpad/settings/model/VyrSettingsIds.h", "#pragma once\n")
            self.write(root, "quorel/frame/model/MenuRules.h", "#pragma once\n")
            self.write(root, "vyrpad/settings/VyrConfigPage.cpp",
                       '#include "../plugin/VyrMode.h"\n#include "model/VyrSettingsIds.h"\n'
                       '#include "./../settings/../plugin/VyrMode.h"\n#include "QWidget"\n')
            self.write(root, "quorel/frame/AreaCommands.h", '#include "model/MenuRules.h"\n')
            self.write(root, "quorel/records/Object.cpp", '#include "model/MenuRules.h"\n#include "../../outside.h"\n')
            with open(RULES_FILE, encoding="utf-8") as f:
                rules = IncludeDirection.Rules.parse(f.read())
            self.assertEqual(IncludeDirection.violations(root, rules),
                             [("vyrpad/settings/VyrConfigPage.cpp", 1, "vyrpad/plugin/VyrMode.h"),
                              ("vyrpad/settings/VyrConfigPage.cpp", 3, "vyrpad/plugin/VyrMode.h")])

    def test_passes_a_tree_that_keeps_the_direction(self):
        with tempfile.TemporaryDirectory() as root:
            self.write(root, "quorel/records/Object.h", '#pragma once\n#include "platform/Archive.h"\n')
            self.assertEqual(IncludeDirection.main(["--root", root, "--rules", RULES_FILE]), 0)


if __name__ == "__main__":
    unittest.main()
