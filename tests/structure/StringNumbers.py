#!/usr/bin/env python3
"""Checks that every string number the code names is in its deliverable's string table.

A string number is named by a constant IDS_... = N in a header, or by a number given directly to a lookup
(LoadString, LoadVyrString, ReportText, ControlString). Code under vyrpad/ and resources/vyrpad reads the plug-in's
table (resources/vyrpad/strings.txt), any other code the program's (resources/quorel/strings.txt). Runs of numbers
that the code reaches by adding to a first constant are listed in RUNS below, each with its length. Prints one line
per number a table lacks and exits 1 when there is any.

    StringNumbers.py --root SOURCE_ROOT
"""
import argparse
import os
import re
import sys

SOURCE_FOLDERS = ("platform", "protocol", "quorel", "vyrpad", "unitprobe", "tools", "resources", "bench", "fuzz")
SOURCE_SUFFIXES = (".h", ".cpp")
CONSTANT = re.compile(r"\b(IDS_\w+)\s*=\s*(\d+)\b")
LOOKUP = re.compile(r"\b(?:LoadString|LoadVyrString|ReportText|ControlString)\(\s*(\d+)\s*[,)]")
# Runs the code reaches as first constant + n: the constant and the number of strings in the run.
RUNS = {
    "quorel": {
        "IDS_RPT_REGISTER_1": 32,
        "IDS_RPT_ULI_1": 9,
        "IDS_RPT_ULI_10": 7,
        "IDS_RPT_ULO_1": 9,
        "IDS_RPT_ULO_10": 7,
        "IDS_RPT_FIRST_OPEN_TIME": 5,
        "IDS_RPT_PARAMETER_1": 10,
        "IDS_RPT_MODE_PARAMETER_1": 8,
        "IDS_RPT_FRONT_PANEL_C1_SELECT": 6,
        "IDS_RPT_FRONT_PANEL_C1_OPERATION": 6,
        "IDS_RPT_COMM_SETTING_1": 32,
        "IDS_RPT_SECURITY_GROUP_0": 16,
        "IDS_RPT_MESSAGE_LINE_1": 4,
    },
    "vyrpad": {
        "IDS_REGISTER_SOURCE_LABEL": 5,
        "IDS_REGISTER_TITLE_FIRST": 32,
        "IDS_HISTORY_FILE_FIRST": 20,
    },
}


def read_table(path):
    numbers = set()
    with open(path, encoding="utf-8") as table:
        for line in table:
            if line.strip() and not line.startswith("#"):
                numbers.add(int(line.split("\t", 1)[0]))
    return numbers


def deliverable(relative):
    return "vyrpad" if relative.startswith(("vyrpad/", "resources/vyrpad/")) else "quorel"


def named_numbers(root):
    """(deliverable, number, where) for every number the sources name, and the constants' values."""
    named = []
    constants = {"quorel": {}, "vyrpad": {}}
    for folder in SOURCE_FOLDERS:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(base, name)
                relative = os.path.relpath(path, root).replace(os.sep, "/")
                owner = deliverable(relative)
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        code = line.split("//", 1)[0]
                        for match in CONSTANT.finditer(code):
                            constants[owner][match.group(1)] = int(match.group(2))
                            named.append((owner, int(match.group(2)), f"{relative}:{number} {match.group(1)}"))
                        for match in LOOKUP.finditer(code):
                            named.append((owner, int(match.group(1)), f"{relative}:{number}"))
    return named, constants


def check(root):
    tables = {
        "quorel": read_table(os.path.join(root, "resources/quorel/strings.txt")),
        "vyrpad": read_table(os.path.join(root, "resources/vyrpad/strings.txt")),
    }
    named, constants = named_numbers(root)
    faults = []
    for owner, runs in RUNS.items():
        for constant, length in runs.items():
            if constant not in constants[owner]:
                faults.append(f"run {constant} has no constant in the {owner} sources")
                continue
            first = constants[owner][constant]
            named.extend((owner, first + n, f"run {constant} + {n}") for n in range(length))
    for owner, number, where in named:
        if number not in tables[owner]:
            faults.append(f"{where}: string {number} is not in resources/{owner}/strings.txt")
    return faults, len(named)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", required=True)
    args = parser.parse_args()
    faults, count = check(args.root)
    for fault in faults:
        print(fault)
    if count == 0:
        print("no string number found: the scan is broken")
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
