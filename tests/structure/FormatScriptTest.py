#!/usr/bin/env python3
"""scripts/format.sh on a small repository: --check lists exactly the changed files that are not formatted, and
the script without --check formats them; --test (the test FormatTest) checks with clang-format 14 and is skipped,
saying why, where the formatter is missing or of another version. The cases that need clang-format 14 are skipped
(exit 77 once the others passed) where it is not installed."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GOOD = "int Twice(int n)\n{\n    return 2 * n;\n}\n"
BAD = "int  Twice( int n ){ return 2*n; }\n"


def installed_formatter_version():
    """The major version of the clang-format the script finds on PATH, or None."""
    for name in ("clang-format-14", "clang-format"):
        path = shutil.which(name)
        if path:
            out = subprocess.run([path, "--version"], capture_output=True, text=True).stdout
            match = re.search(r"version (\d+)", out)
            return match.group(1) if match else None
    return None


class ScratchRepository(unittest.TestCase):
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

    def run_script(self, *args, env=None):
        return subprocess.run(["bash", "scripts/format.sh", *args], cwd=self.repo, capture_output=True, text=True,
                              env=env)


@unittest.skipUnless(installed_formatter_version(), "clang-format is not installed")
class FormatScriptTest(ScratchRepository):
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

    @unittest.skipUnless(installed_formatter_version() == "14", "clang-format 14 is not installed")
    def test_the_test_checks_the_whole_tree_with_version_14(self):
        # every file the repository tracks, the old one included
        self.write("quorel/Bad.cpp", BAD)
        self.git("add", "quorel/Bad.cpp")
        result = self.run_script("--test")
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        listed = [line.strip() for line in result.stdout.splitlines()[1:]]
        self.assertEqual(listed, ["platform/Old.cpp", "quorel/Bad.cpp"])
        self.write("quorel/Bad.cpp", GOOD)
        self.write("platform/Old.cpp", GOOD)
        self.assertEqual(self.run_script("--test").returncode, 0)


# Mended: FormatTest failed where clang-format was missing and checked with whatever version was there.
class FormatTestSkipTest(ScratchRepository):
    def fake_formatter(self, version_line):
        path = os.path.join(self.dir.name, "fake-clang-format")
        with open(path, "w", encoding="utf-8") as f:
            f.write("#!/bin/sh\necho '%s'\n" % version_line)
        os.chmod(path, 0o755)
        return path

    def test_another_version_is_skipped_saying_which(self):
        for line, version in (("Ubuntu clang-format version 15.0.7", "15"), ("clang-format version 13.0.1", "13"),
                              ("clang-format, a build of no version", "unknown")):
            formatter = self.fake_formatter(line)
            result = self.run_script("--test", env=dict(os.environ, CLANG_FORMAT=formatter))
            self.assertEqual(result.returncode, 77, line)
            self.assertEqual(result.stdout, "format.sh: skipped: %s is version %s, the tree is formatted with "
                                            "version 14\n" % (formatter, version))
            # outside the test another version still checks, after a warning
            self.assertNotEqual(self.run_script("--check", "--all", env=dict(os.environ, CLANG_FORMAT=formatter))
                                .returncode, 77)

    def test_a_missing_formatter_is_skipped_saying_so(self):
        # a PATH with what the script needs but no clang-format
        bin_dir = os.path.join(self.dir.name, "bin")
        os.makedirs(bin_dir)
        for tool in ("bash", "git", "sed", "dirname", "head", "sort", "cat"):
            os.symlink(shutil.which(tool), os.path.join(bin_dir, tool))
        env = dict(os.environ, PATH=bin_dir)
        env.pop("CLANG_FORMAT", None)
        result = self.run_script("--test", env=env)
        self.assertEqual(result.returncode, 77, result.stderr)
        self.assertEqual(result.stdout, "format.sh: skipped: clang-format is not installed; the tree is formatted "
                                        "with clang-format 14 (Debian 12: sudo apt-get install clang-format)\n")
        result = self.run_script("--test", env=dict(os.environ, CLANG_FORMAT="/no/such/clang-format"))
        self.assertEqual(result.returncode, 77)
        self.assertIn("/no/such/clang-format is not installed", result.stdout)
        # outside the test a missing formatter is an error
        self.assertEqual(self.run_script("--check", "--all", env=env).returncode, 2)


if __name__ == "__main__":
    outcome = unittest.main(exit=False).result
    if not outcome.wasSuccessful():
        sys.exit(1)
    if installed_formatter_version() != "14":
        print("clang-format 14 is not installed: the cases that format were skipped")
        sys.exit(77)
