#!/usr/bin/env python3
"""Checks that no library includes a header of a library above it.

Scans every quoted #include in the source folders, finds the header as the compiler does (beside the including file
first, then from the source root, the one include folder of every target), and compares the including file's folder
with the header's folder against the pairs in IncludeDirection.rules. Prints one line per include the rules do not
allow and exits 1 when there is any.

    IncludeDirection.py --root SOURCE_ROOT [--rules FILE]
"""
import argparse
import os
import re
import sys

SOURCE_FOLDERS = ("platform", "protocol", "quorel", "vyrpad", "unitprobe", "tools", "resources", "tests", "bench")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
AREA = "<area>"
# Nothing includes these (the program's application object and the plug-in): "*" never reaches them.
COMPOSITION_ROOTS = ("quorel/app", "vyrpad/plugin")


class Rules:
    """The allowed pairs: direction lines that carry over, and exceptions that allow exactly one pair."""

    def __init__(self, direction, exceptions):
        self.direction = direction  # [(user, target)]
        self.exceptions = exceptions  # [(user, target)]
        # Folders with a line of their own as users are layers; any other folder name stands for an <area>.
        self.layers = {user for user, _ in direction if AREA not in user and not user.endswith("/**")}

    @staticmethod
    def parse(text):
        sections = {"builds on": [], "exceptions": []}
        section = None
        for raw in text.splitlines():
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            if line.startswith("[") and line.endswith("]"):
                section = line[1:-1]
                if section not in sections:
                    raise ValueError(f"unknown section {line}")
                continue
            fields = line.split()
            if section is None or len(fields) != 2:
                raise ValueError(f"not a rule line: {raw!r}")
            sections[section].append((fields[0], fields[1]))
        return Rules(sections["builds on"], sections["exceptions"])

    def _match_user(self, pattern, folder):
        """The <area> name bound when pattern names folder as a user, "" when it has none, None when no match."""
        if pattern.endswith("/**"):
            base = pattern[:-3]
            return "" if folder == base or folder.startswith(base + "/") else None
        if AREA not in pattern:
            return "" if pattern == folder else None
        parts, names = pattern.split("/"), folder.split("/")
        if len(parts) != len(names):
            return None
        area = None
        for part, name in zip(parts, names):
            if part == AREA:
                area = name
            elif part != name:
                return None
        prefix = "/".join(names[: parts.index(AREA) + 1])
        return None if prefix in self.layers else area

    def _matches_target(self, target, folder, header):
        if target == "*":
            return not any(folder == root or folder.startswith(root + "/") for root in COMPOSITION_ROOTS)
        if target.endswith(".h"):
            return target == header
        if AREA in target:  # a target whose user names no area: any area
            return self._match_user(target, folder) is not None
        return target == folder

    def _reachable(self, folder):
        """Every target folder (or "*") the folder builds on, directly or through the folders it builds on."""
        seen, todo = set(), [folder]
        while todo:
            current = todo.pop()
            for user, target in self.direction:
                area = self._match_user(user, current)
                if area is None:
                    continue
                reached = target.replace(AREA, area) if area else target
                if reached not in seen:
                    seen.add(reached)
                    todo.append(reached)
        return seen

    def allowed(self, includer_folder, header):
        """True when a file in includer_folder may include header (a path from the source root)."""
        folder = os.path.dirname(header)
        if folder == includer_folder:
            return True
        for user, target in self.exceptions:
            if self._match_user(user, includer_folder) is not None and self._matches_target(target, folder, header):
                return True
        return any(self._matches_target(t, folder, header) for t in self._reachable(includer_folder))


def resolve(root, includer, name):
    """The header a quoted include names, as a path from the source root, or None for one from outside the tree.

    The compiler looks beside the including file first ("model/X.h", "../plugin/X.h"), then in the include
    folders, which are the source root for every target."""
    beside = os.path.normpath(os.path.join(os.path.dirname(includer), name))
    if not beside.startswith("..") and os.path.isfile(os.path.join(root, beside)):
        return beside.replace(os.sep, "/")
    from_root = os.path.normpath(name)
    if from_root.startswith(".."):
        return None
    if os.path.isfile(os.path.join(root, from_root)) or from_root.split(os.sep, 1)[0] in SOURCE_FOLDERS:
        return from_root.replace(os.sep, "/")  # a header not there yet is checked by the path it is written with
    return None


def scan(root):
    """(file, line number, header) for every quoted include of a header under a source folder; header is the path
    from the source root the compiler finds it at."""
    for top in SOURCE_FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(dirpath, name)
                includer = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for match in INCLUDE.finditer(text):
                    header = resolve(root, includer, match.group(1))
                    if header is None or header.split("/", 1)[0] not in SOURCE_FOLDERS:
                        continue  # a header from outside the tree
                    line = text.count("\n", 0, match.start()) + 1
                    yield includer, line, header


def violations(root, rules):
    return [(path, line, header) for path, line, header in scan(root)
            if not rules.allowed(os.path.dirname(path), header)]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--rules", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                        "IncludeDirection.rules"))
    args = parser.parse_args(argv)
    with open(args.rules, encoding="utf-8") as f:
        rules = Rules.parse(f.read())
    found = violations(args.root, rules)
    for path, line, header in found:
        print(f"{path}:{line}: includes {header}, a header of a folder it does not build on")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
