#!/usr/bin/env python3
"""Keeps the README true where the tree can check it.

Every command line of the simulated relay (`relaysim`) and of the test caller (`relaycall`) that the README shows,
in a code block or a code span, must use options, option values and commands that the program's own --help
lists; a code span that begins with an option (`--count N`) belongs to the tool the text named last. Every
picture the README shows must exist.

    ReadmeCheck.py --readme README.md --relaysim build/bin/relaysim --relaycall build/bin/relaycall

Prints one line per fault and exits 1 when there is any, 0 otherwise.
"""
import argparse
import os
import re
import shlex
import subprocess
import sys

TOOLS = ("relaysim", "relaycall")


def usage_of(text):
    """The usage lines of a help text: the line that begins with "usage:" and the deeper indented lines after it."""
    lines = text.splitlines()
    start = next((k for k, line in enumerate(lines) if line.startswith("usage:")), None)
    if start is None:
        return ""
    usage = [lines[start]]
    for line in lines[start + 1:]:
        if not line.startswith(" " * 8):
            break
        usage.append(line)
    return "\n".join(usage)


class ToolHelp:
    """What a tool's --help offers: its options, the values of those that list them, its commands, its faults."""

    def __init__(self, name, text):
        self.name = name
        usage = usage_of(text)
        self.options = set(re.findall(r"(?<![\w-])(--[a-z][a-z-]*)", usage))
        self.valued = {}  # option -> the values it lists, or None when it takes any value
        for option, value in re.findall(r"(--[a-z][a-z-]*) ([^\s\[\]]+)", usage):
            choices = value.split("|")
            self.valued[option] = set(choices) if len(choices) > 1 else None
        match = re.search(r"^commands:(.*)$", text, re.M)
        self.commands = set(match.group(1).split()) if match else set()
        # The help's own placeholders (NAME, N, MS, TEXT, ...) may stand for a value in the README too.
        self.placeholders = {w for w in re.findall(r"[A-Z][A-Z()a-z]*", usage) if w[:2].isupper() or len(w) == 1}
        match = re.search(r"^faults:\n((?:[ \t]+\S+\n?)+)", text, re.M)
        if match:
            self.valued["--fault"] = set(match.group(1).split())

    @classmethod
    def of_program(cls, name, path):
        run = subprocess.run([path, "--help"], capture_output=True, text=True, timeout=30)
        return cls(name, run.stdout + run.stderr)


def code_texts(readme):
    """The README's code as (line number, text): each command of a code block (continued lines joined), each span."""
    texts = []
    in_block = False
    pending = None
    for number, line in enumerate(readme.splitlines(), 1):
        if line.lstrip().startswith("```"):
            in_block = not in_block
            continue
        if in_block:
            text = line.split("  #")[0].rstrip()
            if pending:
                pending = (pending[0], pending[1] + " " + text.rstrip("\\"))
            else:
                pending = (number, text.rstrip("\\"))
            if not text.endswith("\\"):
                texts.append(pending)
                pending = None
            continue
        for span in re.findall(r"`([^`]+)`", line):
            texts.append((number, span))
    return texts


def tool_of(token):
    base = os.path.basename(token)
    return base if base in TOOLS else None


def check_words(help_, words, number, faults, whole_command):
    """Checks one tool's words: options, their values and, on a whole relaycall line, its command."""
    i = 0
    command = None
    while i < len(words):
        word = words[i]
        i += 1
        word = word.strip("[]")
        if not word:
            continue
        if word.startswith("--"):
            option = word.split("=", 1)[0]
            if option not in help_.options:
                faults.append(f"README line {number}: {help_.name} has no option {option}")
                continue
            if option in help_.valued and i < len(words):
                value = words[i].strip("[]")
                i += 1
                choices = help_.valued[option]
                if choices is not None and value not in choices and value not in help_.placeholders:
                    faults.append(f"README line {number}: {help_.name} {option} does not take {value}")
            continue
        if word in ("...", "|") or "=" in word or word in help_.placeholders:
            continue  # member=value, a placeholder of the help or an ellipsis
        if whole_command and help_.commands and command is None:
            command = word
            if word not in help_.commands:
                faults.append(f"README line {number}: {help_.name} has no command {word}")


def check_commands(readme, helps):
    faults = []
    last_tool = None
    for number, text in code_texts(readme):
        try:
            words = shlex.split(text, comments=False)
        except ValueError:
            words = text.split()
        # A span of options alone belongs to the tool named last.
        start = next((k for k, w in enumerate(words) if tool_of(w)), None)
        if start is not None:
            last_tool = tool_of(words[start])
            check_words(helps[last_tool], words[start + 1:], number, faults, whole_command=True)
        elif words and words[0].startswith("--") and last_tool:
            check_words(helps[last_tool], words, number, faults, whole_command=False)
    return faults


def check_pictures(readme, root):
    faults = []
    for number, line in enumerate(readme.splitlines(), 1):
        for target in re.findall(r"!\[[^\]]*\]\(([^)\s]+)", line) + re.findall(r"<img [^>]*src=\"([^\"]+)\"", line):
            if re.match(r"[a-z]+://", target):
                faults.append(f"README line {number}: the picture {target} is not in the tree")
            elif not os.path.isfile(os.path.join(root, target)):
                faults.append(f"README line {number}: the picture {target} does not exist")
    return faults


def check_readme(readme, root, helps):
    return check_commands(readme, helps) + check_pictures(readme, root)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--readme", required=True)
    parser.add_argument("--relaysim", required=True)
    parser.add_argument("--relaycall", required=True)
    args = parser.parse_args()
    with open(args.readme, encoding="utf-8") as f:
        readme = f.read()
    helps = {"relaysim": ToolHelp.of_program("relaysim", args.relaysim),
             "relaycall": ToolHelp.of_program("relaycall", args.relaycall)}
    faults = check_readme(readme, os.path.dirname(os.path.abspath(args.readme)), helps)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
