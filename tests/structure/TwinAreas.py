#!/usr/bin/env python3
"""Checks that a window or rule of the plug-in lives in the area of its twin in the program.

A file vyrpad/<area>/.../Vyr<X>.h or .cpp whose twin quorel/<area'>/.../<X>.h or .cpp exists must have
<area> == <area'>, so that both families keep a thing in one place. Prints one line per file out of place and
exits 1 when there is any.

    TwinAreas.py --root SOURCE_ROOT
"""
import argparse
import os
import sys

SUFFIXES = (".h", ".cpp")
PREFIX = "Vyr"

# Twins by name that are not the same thing in both families, each with its reason.
EXCEPTIONS = {
    # The VYR settings file's header, a record the settings sheet reads with the other records; the program's
    # FileDoc is the document's own header.
    "vyrpad/records/VyrFileDoc": "quorel/shell",
    # The VYR history names, chosen by the relay's winding count, sit with the plug-in's relay state; the records
    # below the shell (which the protocol library reads) need no names.
    "vyrpad/shell/VyrHistoryNames": "quorel/records",
    # What the mode object keeps of its settings sheet, not the sheet itself (which is vyrpad/settings').
    "vyrpad/shell/VyrSettingsSheet": "quorel/settings",
}


def area_of(path):
    """The family's area of a path from the root: its first two folders ("quorel/settings")."""
    return "/".join(path.split("/")[:2])


def twins(root):
    """(VYR file without suffix, [its twins' areas]) for every Vyr<X> file under vyrpad/ with a twin under quorel/."""
    program = {}
    for dirpath, _, filenames in os.walk(os.path.join(root, "quorel")):
        for name in filenames:
            if name.endswith(SUFFIXES):
                rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                program.setdefault(os.path.splitext(name)[0], set()).add(area_of(rel))
    found = {}
    for dirpath, dirnames, filenames in os.walk(os.path.join(root, "vyrpad")):
        dirnames.sort()
        for name in sorted(filenames):
            if not name.startswith(PREFIX) or not name.endswith(SUFFIXES):
                continue
            areas = program.get(os.path.splitext(name)[0][len(PREFIX):])
            if areas:
                rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                found.setdefault(os.path.splitext(rel)[0], set()).update(areas)
    return sorted(found.items())


def misplaced(root, exceptions=None):
    """(VYR file, its twins' areas) for every twin pair not in one area and not an exception."""
    exceptions = EXCEPTIONS if exceptions is None else exceptions
    out = []
    for stem, areas in twins(root):
        own = area_of(stem).replace("vyrpad/", "quorel/", 1)
        if own in areas or exceptions.get(stem) in areas:
            continue
        out.append((stem, sorted(areas)))
    return out


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True)
    args = parser.parse_args(argv)
    found = misplaced(args.root)
    for stem, areas in found:
        print(f"{stem}: its twin lives in {', '.join(areas)}; a VYR file lives in the area of its twin")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
