#!/usr/bin/env python3
"""The temporary folder of a test run: every test runs with TMPDIR at one folder of the build's own, which the run
begins with empty, and leaves it as it found it.

    TempFolderCheck.py --empty FOLDER   makes FOLDER, empty (what a killed run left there goes, and is counted)
    TempFolderCheck.py --check FOLDER   fails naming what the run's tests left in FOLDER (left there to be looked at)
"""
import argparse
import os
import shutil
import sys


def entries(folder):
    """What folder holds, each file and folder by its path below it, in order."""
    found = []
    for root, dirs, files in os.walk(folder):
        for name in sorted(dirs) + sorted(files):
            found.append(os.path.relpath(os.path.join(root, name), folder))
        dirs.sort()
    return sorted(found)


def main():
    parser = argparse.ArgumentParser()
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--empty", metavar="FOLDER")
    mode.add_argument("--check", metavar="FOLDER")
    args = parser.parse_args()
    if args.empty:
        left = os.listdir(args.empty) if os.path.isdir(args.empty) else []
        shutil.rmtree(args.empty, ignore_errors=True)
        os.makedirs(args.empty)
        print(f"{args.empty}: empty ({len(left)} entries of an earlier run removed)")
        return 0
    if not os.path.isdir(args.check):
        print(f"{args.check} is gone: a test removed the run's temporary folder")
        return 1
    left = entries(args.check)
    if not left:
        print(f"{args.check}: left empty")
        return 0
    top = sorted(os.listdir(args.check))
    print(f"the tests left {len(top)} entries in the temporary folder {args.check} ({len(left)} with what they hold):")
    for path in left:
        print("  " + path)
    return 1


if __name__ == "__main__":
    sys.exit(main())
