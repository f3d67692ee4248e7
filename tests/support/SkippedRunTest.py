#!/usr/bin/env python3
"""A test program tells CTest that its run was skipped (exit 77, the SKIP_RETURN_CODE of every test program) only
when every test it ran skipped itself; a run that also passed or failed a test keeps its own result. The display
tests, without an Xvfb to start, skip every test and say why.

usage: SkippedRunTest.py PROBE DISPLAY_TEST...  (PROBE: SkippedRunProbe, the other programs' mains' twin)"""
import os
import subprocess
import sys
import tempfile
import unittest

SKIPPED = 77
PROBE = None
DISPLAY_TESTS = []


def run(program, *args, env=None):
    return subprocess.run([program, *args], capture_output=True, text=True, timeout=120, env=env)


class ExitCode(unittest.TestCase):
    def test_a_run_of_skipped_tests_alone_is_skipped(self):
        result = run(PROBE, "--gtest_filter=Skips.*")
        self.assertEqual(result.returncode, SKIPPED, result.stdout)
        self.assertIn("[  SKIPPED ] 2 tests", result.stdout)

    def test_a_run_with_a_test_that_passed_passes(self):
        self.assertEqual(run(PROBE, "--gtest_filter=Skips.*:Passes.*").returncode, 0)

    def test_a_failure_among_skipped_tests_fails(self):
        self.assertEqual(run(PROBE, "--gtest_filter=Skips.*:Fails.*").returncode, 1)

    def test_a_run_of_no_test_is_not_skipped(self):
        self.assertEqual(run(PROBE, "--gtest_filter=None.*").returncode, 0)

    def test_a_display_test_without_xvfb_is_skipped_and_says_why(self):
        # No Xvfb on the way: a PATH of an empty folder.
        with tempfile.TemporaryDirectory() as empty:
            env = dict(os.environ, PATH=empty)
            env.pop("DISPLAY", None)
            for program in DISPLAY_TESTS:
                with self.subTest(program=os.path.basename(program)):
                    result = run(program, env=env)
                    self.assertEqual(result.returncode, SKIPPED, result.stdout + result.stderr)
                    self.assertIn("Xvfb could not start (Xvfb is not installed (package xvfb))", result.stdout)


if __name__ == "__main__":
    PROBE, DISPLAY_TESTS = sys.argv[1], sys.argv[2:]
    unittest.main(argv=sys.argv[:1])
