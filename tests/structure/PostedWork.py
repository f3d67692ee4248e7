#!/usr/bin/env python3
"""Checks that the product's code posts no work of its own to the thread's queue of events.

While a relay exchange waits on the user-interface thread, its pump handles the posted events so that the windows
repaint (CBusyExchange, platform/ui/WaitCursor.h); input, window closes, timers and deferred deletes wait until the
exchange ends. A queued call or an event the program posts would run inside that pump, in the middle of the
exchange: it could start a second exchange or end a window the exchange still uses. So the product's folders use
PostToEventLoop (platform/ui/IdleUpdate.h), which waits for the event loop, and never:

    QTimer::singleShot() (a zero delay is a queued call), QMetaObject::invokeMethod(), a queued connection,
    postEvent()

Comments and string literals are not read. Prints one line per use and exits 1 when there is any.

    PostedWork.py --root SOURCE_ROOT
"""
import argparse
import os
import re
import sys

# The folders of the deliverables (the tools and tests run no exchange pump of the program's).
PRODUCT = ("platform", "protocol", "quorel", "vyrpad", "unitprobe", "resources")
SUFFIXES = (".h", ".cpp")

# What is refused, each with what to use instead.
REFUSED = [
    (re.compile(r"\bQTimer\s*::\s*singleShot\b"), "QTimer::singleShot", "PostToEventLoop, or a QTimer of the window's"),
    (re.compile(r"\binvokeMethod\b"), "QMetaObject::invokeMethod", "a direct call, or PostToEventLoop"),
    (re.compile(r"\b(Blocking)?QueuedConnection\b"), "a queued connection", "a direct connection and PostToEventLoop"),
    (re.compile(r"\bpostEvent\s*\("), "postEvent()", "PostToEventLoop"),
]

# Files allowed a refused use, each (path, what) with its reason; none today.
EXCEPTIONS = {}

# A string or character literal, a block comment, a line comment: whichever begins first.
_HIDDEN = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|/\*.*?\*/|//[^\n]*', re.S)


def code_only(text):
    """The text with its comments and string literals blanked, lines kept where they were."""
    def blank(match):
        return re.sub(r"[^\n]", " ", match.group(0))

    out = []
    pos = 0
    for match in _HIDDEN.finditer(text):
        out.append(text[pos:match.start()])
        out.append(blank(match))
        pos = match.end()
    out.append(text[pos:])
    return "".join(out)


def uses(root, exceptions=None):
    """(path from root, line number, what) for every refused use outside the exceptions."""
    exceptions = EXCEPTIONS if exceptions is None else exceptions
    found = []
    for folder in PRODUCT:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith(SUFFIXES):
                    continue
                full = os.path.join(dirpath, name)
                rel = os.path.relpath(full, root).replace(os.sep, "/")
                with open(full, encoding="utf-8", errors="replace") as source:
                    code = code_only(source.read())
                for number, line in enumerate(code.splitlines(), 1):
                    for pattern, what, _ in REFUSED:
                        if pattern.search(line) and (rel, what) not in exceptions:
                            found.append((rel, number, what))
    return found


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True)
    args = parser.parse_args(argv)
    instead = {what: other for _, what, other in REFUSED}
    found = uses(args.root)
    for rel, number, what in found:
        print(f"{rel}:{number}: {what} would run inside a relay exchange's pump; use {instead[what]}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
