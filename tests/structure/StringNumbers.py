#!/usr/bin/env python3
"""Checks that every string number the code names is in its deliverable's string table, that each table is read
by its own lookup, and that no numbered text is written in the code.

A string number is named by a constant IDS_... = N in a header, by a number given directly to a lookup (LoadString,
LoadVyrString), or by a plain number from 40000 to 56999 anywhere in the code (the string numbers of rule tables); a
constant of a control, dialog, bitmap or command (IDC_, IDD_, IDB_, ID_ ...) in that range is not a string. Code under
vyrpad/ and resources/vyrpad reads the plug-in's table (resources/vyrpad/strings.txt) and does so with LoadVyrString
only; any other code reads the program's (resources/quorel/strings.txt) with LoadString. Runs of numbers that the code
reaches by adding to a first constant are listed in RUNS below, each with its length.

A string literal of the product's code (comments aside) that equals a text of its deliverable's table is a numbered
text written in the code, and a fault, when
  - a comment on its line names that text's number (the old habit of `"text", // 45654`), whatever else holds;
  - or it is at least LONG_TEXT characters long (words that long are not written twice by chance);
  - or it is shorter and stands alone: it is not one entry of a list of texts written together (two or more literals
    directly inside one pair of braces: a choice list, a table of names or headings), which the system gives as
    written.
A dialog template's own text stays: a literal given to the template builder (Caption, Text, Button, Check, Radio,
GroupBox, Control, BeginGroup), to a helper whose first argument is the template `t`, or beside a control id in a
template's row ({IDC_..., "text", ...}). Any other place where the system gives the words without their number is
listed in UnnumberedTexts.txt beside this file: one line a place, with its file, its words and the code of its line
(blanks collapsed), under a line that says why. An entry that exempts nothing (its file is gone, no line of the file
reads so, or the words there are no fault) is reported as stale. A number written twice in one table is a fault too
(the reader would keep only one of its texts).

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
LOOKUP = re.compile(r"\b(?:LoadString|LoadVyrString)\(\s*(\d+)\s*[,)]")
# The one lookup of each deliverable's table, and the other's, which its code must not call.
LOOKUP_OF = {"quorel": "LoadString", "vyrpad": "LoadVyrString"}
FOREIGN_LOOKUP = {"quorel": re.compile(r"\bLoadVyrString\s*\("), "vyrpad": re.compile(r"\bLoadString\s*\(")}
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
    """[(list line number, file, text, code)] of the places where the same words are written without their number."""
    entries = []
    if os.path.exists(path):
        with open(path, encoding="utf-8") as listing:
            for number, line in enumerate(listing, 1):
                if line.strip() and not line.startswith("#"):
                    fields = line.rstrip("\n").split("\t")
                    entries.append((number, fields[0], fields[1] if len(fields) > 1 else "",
                                    fields[2] if len(fields) > 2 else ""))
    return entries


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


def collapsed(line):
    """A line's code as the list names it: trimmed, each run of blanks one blank."""
    return " ".join(line.split())


class Literal:
    """A string literal of the code: its text, line, and what it stands in."""

    def __init__(self, text, line):
        self.text = text
        self.line = line
        self.in_list = False  # one of two or more literals directly inside one pair of braces
        self.in_template = False  # given to the template builder or beside a control id in a template's row


TEMPLATE_CALLS = {"Caption", "Text", "Button", "Check", "Radio", "GroupBox", "Control", "BeginGroup"}


BLOCK_HEAD = re.compile(r"^(?:template\s*<.*>\s*)?(?:class|struct|union|namespace|enum|extern)\b", re.S)
BLOCK_AFTER = re.compile(r"(?:[)\]]|\b(?:else|do|try|const|override|noexcept|mutable|final))$")


def initializer_brace(text, statement_start, i):
    """Whether the brace at i opens a list of values, not a body (of a class, a function, a block, a lambda)."""
    head = text[statement_start:i]
    head = re.sub(r"//[^\n]*|/\*.*?\*/|^\s*#[^\n]*", " ", head, flags=re.S | re.M).strip()
    if BLOCK_HEAD.match(head):
        return False
    return not BLOCK_AFTER.search(head)


def code_literals(text):
    """The string literals of a source's code (not of its comments), and {line: comment text} of its lines."""
    literals = []
    comments = {}
    # Each open bracket: [kind, callee, first argument token, literals directly inside, tokens seen inside, literals of
    # the brace rows directly inside].
    stack = []
    line = 1
    i = 0
    n = len(text)
    previous_word = ""
    statement_start = 0
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            comments[line] = comments.get(line, "") + " " + text[i + 2:end]
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end
            comments[line] = comments.get(line, "") + " " + text[i + 2:end]
            line += text.count("\n", i, end)
            i = end + 2
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'" and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            previous_word = ""
        elif c == '"':
            if text[i - 1:i] == "R" and text.startswith('R"(', i - 1):
                end = text.find(')"', i)
                end = n if end < 0 else end
                line += text.count("\n", i, end)
                i = end + 2
                continue
            j = i + 1
            while j < n and text[j] != '"' and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            literal = Literal(text[i + 1:j], line)
            literals.append(literal)
            if stack:
                top = stack[-1]
                top[3].append(literal)
                top[4] += 1
                if top[0] == "(" and (top[1] in TEMPLATE_CALLS or top[2] == "t"):
                    literal.in_template = True
                if top[0] == "{" and top[2].startswith("IDC_"):
                    literal.in_template = True
            i = j + 1
            previous_word = ""
        elif c in "({[":
            kind = c
            if c == "{" and not initializer_brace(text, statement_start, i):
                kind = "block"
            stack.append([kind, previous_word if c == "(" else "", "", [], 0, []])
            previous_word = ""
            i += 1
            if c == "{":
                statement_start = i
        elif c in ")}]":
            if c == "}":
                statement_start = i + 1
            if stack:
                kind, _, _, inside, _, rows = stack.pop()
                # A brace list of texts, or a table whose rows (braces directly inside) hold texts between them.
                if kind == "{" and len(inside) + len(rows) >= 2:
                    for literal in inside + rows:
                        literal.in_list = True
                if stack:
                    stack[-1][4] += 1
                    if kind == "{" and stack[-1][0] == "{":
                        stack[-1][5].extend(inside)
            previous_word = ""
            i += 1
        elif c.isalnum() or c == "_":
            j = i
            while j < n and (text[j].isalnum() or text[j] == "_"):
                j += 1
            word = text[i:j]
            if stack and stack[-1][4] == 0:
                stack[-1][2] = word
            if stack:
                stack[-1][4] += 1
            previous_word = word
            i = j
        else:
            if c == ";":
                statement_start = i + 1
            if stack and c == ",":
                stack[-1][4] += 1
            if not c.isspace():
                previous_word = ""
            i += 1
    return literals, comments


def texts_in_code(root, tables, unnumbered):
    """A fault for each numbered text written in the code, and for each list entry that exempts nothing."""
    faults = []
    numbers_of = {owner: {} for owner in tables}
    for owner, table in tables.items():
        for number, text in table.items():
            numbers_of[owner].setdefault(text, []).append(number)
    listed = {}
    for entry in unnumbered:
        listed.setdefault((entry[1], entry[2], entry[3]), []).append(entry)
    used = set()
    seen_files = set()
    for path, relative in source_files(root, CODE_FOLDERS):
        owner = deliverable(relative)
        seen_files.add(relative)
        with open(path, encoding="utf-8", errors="replace") as source:
            text = source.read()
        lines = text.split("\n")
        literals, comments = code_literals(text)
        for literal in literals:
            numbers = numbers_of[owner].get(literal.text)
            if not numbers:
                continue
            named = {int(n) for n in re.findall(r"\b\d{3,5}\b", comments.get(literal.line, ""))}
            beside = bool(named & set(numbers))
            if not beside and (literal.in_template or (len(literal.text) < LONG_TEXT and literal.in_list)):
                continue
            code = collapsed(lines[literal.line - 1])
            key = (relative, literal.text, code)
            if not beside and key in listed:
                used.add(key)
                continue
            why = "its number is named beside it" if beside else "read it with " + LOOKUP_OF[owner]
            faults.append(f"{relative}:{literal.line}: \"{literal.text}\" is string {numbers[0]} of "
                          f"resources/{owner}/strings.txt: {why}, or list its place in "
                          f"tests/structure/UnnumberedTexts.txt as\n    {relative}\t{literal.text}\t{code}")
    for key, entries in sorted(listed.items()):
        if key in used:
            continue
        for number, where, words, code in entries:
            if where not in seen_files:
                reason = f"{where} is not a source of the product (moved or removed?)"
            elif not code:
                reason = "the entry gives no code of its line"
            else:
                reason = f"no line of {where} reads \"{code}\" with \"{words}\" as a numbered text the check reports"
            faults.append(f"tests/structure/UnnumberedTexts.txt:{number}: stale: {reason}")
    return faults


def foreign_lookups(root):
    """A fault for each call of the other deliverable's lookup."""
    faults = []
    for path, relative in source_files(root, CODE_FOLDERS + ("resources",)):
        owner = deliverable(relative)
        with open(path, encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                code = without_literals(line).split("//", 1)[0]
                if FOREIGN_LOOKUP[owner].search(code):
                    faults.append(f"{relative}:{number}: the {owner} code reads its texts with {LOOKUP_OF[owner]}")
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
    faults.extend(foreign_lookups(root))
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
