#!/usr/bin/env python3
"""The posted-work rule itself, on small fake trees."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import PostedWork  # noqa: E402


class PostedWorkTest(unittest.TestCase):
    def tree(self, root, files):
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)

    def test_each_refused_use_is_found_in_code_only(self):
        cases = [
            # source, what is reported
            ("QTimer::singleShot(0, this, [] {});\n", [(1, "QTimer::singleShot")]),
            ("int a;\n  QTimer :: singleShot(10, [] {});\n", [(2, "QTimer::singleShot")]),
            ("QMetaObject::invokeMethod(this, \"Go\", Qt::QueuedConnection);\n",
             [(1, "QMetaObject::invokeMethod"), (1, "a queued connection")]),
            ("connect(a, &A::b, c, &C::d, Qt::BlockingQueuedConnection);\n", [(1, "a queued connection")]),
            ("QCoreApplication::postEvent(w, new QEvent(QEvent::User));\n", [(1, "postEvent()")]),
            ("qApp->postEvent (w, e);\n", [(1, "postEvent()")]),
            # comments and texts are not code
            ("// postEvent() would run in the pump\nint b; /* QTimer::singleShot(0, ...)\n postEvent( */\n", []),
            ("Tell(\"call postEvent() here\"); char c = '\"'; int d; // QueuedConnection\n", []),
            # what the pump holds, and names that only look alike
            ("deleteLater();\nPostToEventLoop(*this, [] {});\nm_bQueued = 1; PostEvents();\n", []),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                with tempfile.TemporaryDirectory() as root:
                    self.tree(root, {"quorel/monitor/LoadValuesDlg.cpp": text})
                    self.assertEqual(PostedWork.uses(root, {}),
                                     [("quorel/monitor/LoadValuesDlg.cpp", line, what) for line, what in expected])

    def test_product_folders_only_and_exceptions_by_file_and_kind(self):
        files = {
            "vyrpad/settings/SettingsManager.h": "void f() { QTimer::singleShot(0, [] {}); }\n",
            "tests/quorel/monitor/LoadValuesTest.cpp": "QTimer::singleShot(0, [] {});\n",
            "tools/dialogdump/Main.cpp": "QCoreApplication::postEvent(w, e);\n",
            "platform/ui/IdleUpdate.cpp": "QCoreApplication::postEvent(w, e);\nQTimer::singleShot(0, [] {});\n",
        }
        with tempfile.TemporaryDirectory() as root:
            self.tree(root, files)
            found = PostedWork.uses(root, {("platform/ui/IdleUpdate.cpp", "postEvent()"): "the helper"})
            self.assertEqual(found, [("platform/ui/IdleUpdate.cpp", 2, "QTimer::singleShot"),
                                     ("vyrpad/settings/SettingsManager.h", 1, "QTimer::singleShot")])

    def test_exit_code(self):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root, {"quorel/history/HistoryDlg.cpp": "PostToEventLoop(*this, [] {});\n"})
            self.assertEqual(PostedWork.main(["--root", root]), 0)
            self.tree(root, {"quorel/history/HistoryDlg.h": "inline void Go(QObject* p) { qApp->postEvent(p, e); }\n"})
            self.assertEqual(PostedWork.main(["--root", root]), 1)

    def test_every_exception_is_still_needed(self):
        # an exception whose file changed or went away is a stale line
        root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
        for (path, what) in PostedWork.EXCEPTIONS:
            with self.subTest(path=path):
                others = {key: reason for key, reason in PostedWork.EXCEPTIONS.items() if key != (path, what)}
                self.assertIn(what, [w for p, _, w in PostedWork.uses(root, others) if p == path])


if __name__ == "__main__":
    unittest.main()
