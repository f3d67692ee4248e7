#!/usr/bin/env python3
"""A test program leaves the temporary folder it was given as it found it, also when a test fails: run with TMPDIR
at an empty folder and without XDG_RUNTIME_DIR, the probe, whose test spoke on a line (the link's files in the runtime
folder), made a file of its own and failed, leaves that folder empty.

usage: TempFolderTest.py PROBE  (PROBE: TempFolderProbe, built with the test programs' main)"""
import os
import subprocess
import sys
import tempfile
import unittest

PROBE = None


class LeftEmpty(unittest.TestCase):
    def test_a_program_whose_test_failed_leaves_its_temporary_folder_empty(self):
        with tempfile.TemporaryDirectory() as folder:
            env = dict(os.environ, TMPDIR=folder)
            env.pop("XDG_RUNTIME_DIR", None)
            result = subprocess.run([PROBE], env=env, capture_output=True, text=True, timeout=120)
            output = result.stdout + result.stderr
            self.assertEqual(result.returncode, 1, output)
            self.assertIn("fails on purpose", output)
            self.assertIn("1 FAILED TEST", output)
            self.assertIn(f"files in the runtime folder {folder}/", output, "not made in the folder it was given")
            self.assertEqual(sorted(os.listdir(folder)), [], output)


if __name__ == "__main__":
    PROBE = sys.argv[1]
    unittest.main(argv=sys.argv[:1])
