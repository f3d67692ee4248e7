#!/usr/bin/env python3
"""Checks that every string number the code names is in its deliverable's string table, and that no numbered text is
written in the code.

A string number is named by a constant IDS_... = N in a header, by a number given directly to a lookup (LoadString,
LoadVyrString, ControlString, VyrRecordString), or by a plain number from 40000 to 56999 anywhere in the code (the
string numbers of rule tables); a constant of a control, dialog, bitmap or command (IDC_, IDD_, IDB_, ID_ ...) in
that range is not a string. Code under vyrpad/ and resources/vyrpad reads the plug-in's table
(resources/vyrpad/strings.txt), any other code the program's (resources/quorel/strings.txt). Runs of numbers that the
code reaches by adding to a first constant are listed in RUNS below, each with its length.

A numbered text is written in the code when a string literal of the program's sources is the text of one of its
table's numbers and either the same line names that number (the old habit of `"text", // 45654`), or the text is at
least LONG_TEXT characters long (words that long are not written twice by chance). The same words used where the
system gives them no number are listed in UnnumberedTexts.txt beside this file, each with its file. A number written
twice in one table is a fault too (the reader would keep only one of its texts).

Prints one line per fault and exits 1 when there is any.

    StringNumbers.py --root SOURCE_ROOT
"""
import argparse
import os
import re
import sys

SOURCE_FOLDERS = ("platform", "protocol", "quorel", "vyrpad", "unitprobe", "tools", "resources", "bench", "fuzz")
SOURCE_SUFFIXES = (".h", ".cpp")
CONSTANT = re.compile(r"\b(IDS_\w+)\s*=\s*(\d+)\b")
LOOKUP = re.compile(r"\b(?:LoadString|LoadVyrString|ControlString|VyrRecordString)\(\s*(\d+)\s*[,)]")
PLAIN = re.compile(r"(?<![\w.'])([45]\d{4})(?![\w.'])")
NOT_A_STRING = re.compile(r"\b(?:IDC|IDD|IDB|IDR|IDI|IDM|ID)_\w+\s*=\s*([45]\d{4})\b")
FIRST_STRING, LAST_STRING = 40000, 56999
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
LONG_TEXT = 12
# Folders whose texts are the system's own: tests and benchmarks may write a text to check it.
CODE_FOLDERS = ("platform", "protocol", "quorel", "vyrpad", "unitprobe", "tools")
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
        "IDS_NETWORK_PARAMETER_2": 9,
        "IDS_OUT_TIMER_FIRST": 7,
        "IDS_RPT_ULI_1": 9,
        "IDS_RPT_ULO_1": 9,
        "IDS_RPT_SECURITY_GROUP_0": 16,
        "IDS_RPT_MESSAGE_LINE_1": 4,
        "IDS_RPT_SETTING_1": 32,
        "IDS_RPT_OUTPUT_1": 7,
        "IDS_RPT_FEEDBACK_1": 8,
        "IDS_RPT_INPUT_1": 9,
    },
}


def read_table(path, twice=None):
    """{number: text} of a string table; a number written twice is added to the list twice, when given."""
    texts = {}
    with open(path, encoding="utf-8") as table:
        for line in table:
            if line.strip() and not line.startswith("#"):
                number, _, text = line.rstrip("\n").partition("\t")
                if int(number) in texts and twice is not None:
                    twice.append(f"{os.path.basename(os.path.dirname(path))}/strings.txt: string {number} is written twice")
                texts[int(number)] = text
    return texts


def read_unnumbered(path):
    """{(file, text)} of the same words written where they have no number."""
    allowed = set()
    if os.path.exists(path):
        with open(path, encoding="utf-8") as listing:
            for line in listing:
                if line.strip() and not line.startswith("#"):
                    where, text = line.rstrip("\n").split("\t")[:2]
                    allowed.add((where, text))
    return allowed


def source_files(root, folders):
    for folder in folders:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(base, name)
                    yield path, os.path.relpath(path, root).replace(os.sep, "/")


def without_literals(line):
    return LITERAL.sub('""', line)


def deliverable(relative):
    return "vyrpad" if relative.startswith(("vyrpad/", "resources/vyrpad/")) else "quorel"


def named_numbers(root):
    """(deliverable, number, where) for every number the sources name, and the constants' values."""
    named = []
    constants = {"quorel": {}, "vyrpad": {}}
    for path, relative in source_files(root, SOURCE_FOLDERS):
        owner = deliverable(relative)
        with open(path, encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                code = without_literals(line).split("//", 1)[0]
                found = set()
                for match in CONSTANT.finditer(code):
                    constants[owner][match.group(1)] = int(match.group(2))
                    found.add(int(match.group(2)))
                    named.append((owner, int(match.group(2)), f"{relative}:{number} {match.group(1)}"))
                for match in LOOKUP.finditer(code):
                    found.add(int(match.group(1)))
                    named.append((owner, int(match.group(1)), f"{relative}:{number}"))
                others = {int(match.group(1)) for match in NOT_A_STRING.finditer(code)}
                for match in PLAIN.finditer(code):
                    value = int(match.group(1))
                    if FIRST_STRING <= value <= LAST_STRING and value not in found | others:
                        named.append((owner, value, f"{relative}:{number}"))
    return named, constants


def texts_in_code(root, tables, unnumbered):
    """A fault for each numbered text written in the code."""
    faults = []
    numbers_of = {owner: {} for owner in tables}
    for owner, table in tables.items():
        for number, text in table.items():
            numbers_of[owner].setdefault(text, []).append(number)
    for path, relative in source_files(root, CODE_FOLDERS):
        owner = deliverable(relative)
        with open(path, encoding="utf-8", errors="replace") as source:
            for line_number, line in enumerate(source, 1):
                if line.lstrip().startswith(("#include", "//")):
                    continue
                code = without_literals(line)
                comment = " ".join(re.findall(r"/\*(.*?)\*/", code)) + (code.split("//", 1)[1] if "//" in code else "")
                named = {int(n) for n in re.findall(r"\b\d{3,5}\b", comment)}
                for match in LITERAL.finditer(line):
                    text = match.group(1)
                    numbers = numbers_of[owner].get(text)
                    if not numbers or (relative, text) in unnumbered:
                        continue
                    if named & set(numbers) or len(text) >= LONG_TEXT:
                        faults.append(f"{relative}:{line_number}: \"{text}\" is string {numbers[0]} of "
                                      f"resources/{owner}/strings.txt: read it with LoadString")
    return faults


def check(root, unnumbered_path=None):
    faults = []
    tables = {
        "quorel": read_table(os.path.join(root, "resources/quorel/strings.txt"), faults),
        "vyrpad": read_table(os.path.join(root, "resources/vyrpad/strings.txt"), faults),
    }
    named, constants = named_numbers(root)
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
    if unnumbered_path is None:
        unnumbered_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "UnnumberedTexts.txt")
    unnumbered = read_unnumbered(unnumbered_path)
    faults.extend(texts_in_code(root, tables, unnumbered))
    return faults, len(named)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", required=True)
    args = parser.parse_args(argv)
    faults, count = check(args.root)
    for fault in faults:
        print(fault)
    if count == 0:
        print("no string number found: the scan is broken")
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
