#!/usr/bin/env python3
"""scripts/format.sh on a small repository: --check lists exactly the changed files that are not formatted, and
the script without --check formats them. Skipped (exit 77) where clang-format is not installed."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GOOD = "int Twice(int n)\n{\n    return 2 * n;\n}\n"
BAD = "int  Twice( int n ){ return 2*n; }\n"


class FormatScriptTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.repo = self.dir.name
        os.makedirs(os.path.join(self.repo, "scripts"))
        shutil.copy(os.path.join(ROOT, "scripts", "format.sh"), os.path.join(self.repo, "scripts"))
        shutil.copy(os.path.join(ROOT, ".clang-format"), self.repo)
        self.git("init", "-q", "-b", "main")
        # an old badly formatted file that the change does not touch is not the change's to mend
        self.write("platform/Old.cpp", BAD)
        self.git("add", ".")
        self.git("commit", "-qm", "base")
        self.git("checkout", "-qb", "change")

    def tearDown(self):
        self.dir.cleanup()

    def git(self, *args):
        subprocess.run(["git", "-c", "user.name=t", "-c", "user.email=t@t", *args], cwd=self.repo, check=True)

    def write(self, path, text):
        full = os.path.join(self.repo, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def read(self, path):
        with open(os.path.join(self.repo, path), encoding="utf-8") as f:
            return f.read()

    def run_script(self, *args):
        return subprocess.run(["bash", "scripts/format.sh", *args], cwd=self.repo, capture_output=True, text=True)

    def test_check_lists_the_changed_files_that_are_not_formatted(self):
        self.write("quorel/Good.cpp", GOOD)
        self.write("quorel/Bad.cpp", BAD)
        self.write("quorel/Notes.txt", BAD)
        self.git("add", "quorel/Good.cpp")
        self.git("commit", "-qm", "good")
        self.write("quorel/Committed.h", BAD)  # committed on the branch, then checked against main
        self.git("add", "quorel/Committed.h")
        self.git("commit", "-qm", "bad")
        result = self.run_script("--check")
        self.assertEqual(result.returncode, 1, result.stderr)
        listed = [line.strip() for line in result.stdout.splitlines()[1:]]
        self.assertEqual(listed, ["quorel/Bad.cpp", "quorel/Committed.h"])
        # against the branch's own tip only the uncommitted file is the change's
        result = self.run_script("--check", "HEAD")
        self.assertEqual([line.strip() for line in result.stdout.splitlines()[1:]], ["quorel/Bad.cpp"])

        self.assertEqual(self.run_script().returncode, 0)
        self.assertEqual(self.read("quorel/Bad.cpp"), GOOD)
        self.assertEqual(self.read("quorel/Notes.txt"), BAD)
        self.assertEqual(self.read("platform/Old.cpp"), BAD)
        result = self.run_script("--check")
        self.assertEqual((result.returncode, result.stdout), (0, ""))

    def test_a_base_that_is_no_commit_is_refused(self):
        result = self.run_script("--check", "no-such-branch")
        self.assertEqual(result.returncode, 2)
        self.assertIn("no-such-branch", result.stderr)


if __name__ == "__main__":
    if not (shutil.which("clang-format-14") or shutil.which("clang-format")):
        print("clang-format is not installed")
        sys.exit(77)
    unittest.main()
