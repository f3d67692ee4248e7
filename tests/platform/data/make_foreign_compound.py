#!/usr/bin/env python3
"""Writes foreign.qrl: a small compound file laid out the way the platform's own structured-storage writer lays
files out, unlike our writer: the allocation table first, the directory as a balanced red-black tree (not a chain),
a class id on the root, a mini stream for the small streams, one stream in regular sectors and a sub-storage.

Only the standard library is used, so the fixture does not depend on the reader under test. The stream contents
follow Pattern() below; the tests compute the same bytes.

    python3 make_foreign_compound.py foreign.qrl
"""
import struct
import sys

SECTOR = 512
MINI = 64
CUTOFF = 4096
FREE, END_OF_CHAIN, FAT_SECT = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD
NOSTREAM = 0xFFFFFFFF
ROOT_CLSID = bytes(range(0x10, 0x20))


def Pattern(seed, size):
    return bytes((seed + 7 * i) & 0xFF for i in range(size))


class Entry:
    def __init__(self, name, kind, data=b"", children=()):
        self.name, self.kind, self.data, self.children = name, kind, data, list(children)
        self.index = self.left = self.right = self.child = NOSTREAM
        self.red = False
        self.start, self.size = END_OF_CHAIN, len(data)


def Key(entry):
    # Structured storage orders siblings by name length first, then by the upper-cased name.
    return (len(entry.name), entry.name.upper())


def BuildTree(entries, depth, leaf_depth):
    """Balanced search tree of the sorted siblings; returns the root's index."""
    if not entries:
        return NOSTREAM
    mid = len(entries) // 2
    node = entries[mid]
    node.left = BuildTree(entries[:mid], depth + 1, leaf_depth)
    node.right = BuildTree(entries[mid + 1:], depth + 1, leaf_depth)
    node.red = depth == leaf_depth and depth > 0
    return node.index


def Depth(n):
    d = 0
    while (1 << (d + 1)) - 1 < n:
        d += 1
    return d


def main(path):
    embedded = Entry("Contents", 2, Pattern(5, 100))
    storage = Entry("Embedding 1", 1, children=[embedded])
    streams = [
        Entry("Quorel Doc", 2, Pattern(1, 37)),
        Entry("Primary Settings", 2, Pattern(2, 700)),
        Entry("Alarm Settings", 2, Pattern(3, 5000)),  # past the cut-off: regular sectors
        Entry("Counter Settings", 2, b""),
        Entry("ULIO Settings", 2, Pattern(4, 64)),
        storage,
    ]
    root = Entry("Root Entry", 5, children=streams)

    order = [root] + streams + [embedded]
    for i, e in enumerate(order):
        e.index = i
    for parent in (root, storage):
        kids = sorted(parent.children, key=Key)
        parent.child = BuildTree(kids, 0, Depth(len(kids)))

    # Mini stream: every small stream in 64-byte sectors.
    mini_data, mini_fat = b"", []
    for e in order:
        if e.kind == 2 and 0 < e.size < CUTOFF:
            e.start = len(mini_data) // MINI
            count = (e.size + MINI - 1) // MINI
            mini_fat += [e.start + k + 1 for k in range(count - 1)] + [END_OF_CHAIN]
            mini_data += e.data + b"\0" * (count * MINI - e.size)

    # Sectors after the header: 0 the allocation table, 1-2 the directory, 3 the mini table, then the mini
    # stream, then the large streams.
    sectors, fat = [], {}

    def Chain(first, count):
        for k in range(count):
            fat[first + k] = first + k + 1 if k + 1 < count else END_OF_CHAIN

    def Put(data):
        first = len(sectors)
        count = max(1, (len(data) + SECTOR - 1) // SECTOR)
        padded = data + b"\0" * (count * SECTOR - len(data))
        sectors.extend(padded[k * SECTOR:(k + 1) * SECTOR] for k in range(count))
        Chain(first, count)
        return first

    sectors.append(None)  # the allocation table, filled last
    fat[0] = FAT_SECT
    dir_first = len(sectors)
    sectors.extend([None, None])
    Chain(dir_first, 2)
    mini_fat_first = Put(b"".join(struct.pack("<I", v) for v in mini_fat).ljust(SECTOR, b"\xff"))
    root.start, root.size = Put(mini_data), len(mini_data)
    for e in order:
        if e.kind == 2 and e.size >= CUTOFF:
            e.start = Put(e.data)

    def DirEntry(e):
        name = e.name.encode("utf-16-le") + b"\0\0"
        clsid = ROOT_CLSID if e is root else bytes(16)
        return (name.ljust(64, b"\0") + struct.pack("<HBB", len(name), e.kind, 0 if e.red else 1) +
                struct.pack("<III", e.left, e.right, e.child) + clsid + struct.pack("<I", 0) + bytes(16) +
                struct.pack("<IIi", e.start, e.size, 0))

    directory = b"".join(DirEntry(e) for e in order)
    directory = directory.ljust(2 * SECTOR, b"\0")
    # Unused directory slots: empty entries with no siblings.
    for slot in range(len(order), 2 * SECTOR // 128):
        blank = bytes(64) + struct.pack("<HBB", 0, 0, 0) + struct.pack("<III", NOSTREAM, NOSTREAM, NOSTREAM)
        directory = directory[:slot * 128] + blank.ljust(128, b"\0") + directory[(slot + 1) * 128:]
    sectors[dir_first], sectors[dir_first + 1] = directory[:SECTOR], directory[SECTOR:]
    sectors[0] = b"".join(struct.pack("<I", fat.get(k, FREE)) for k in range(SECTOR // 4))

    header = (b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1" + bytes(16) + struct.pack("<HHHHH", 0x3E, 3, 0xFFFE, 9, 6) +
              bytes(6) + struct.pack("<IIII", 0, 1, dir_first, 0) + struct.pack("<IIIII", CUTOFF, mini_fat_first,
              1, END_OF_CHAIN, 0) + struct.pack("<I", 0) + b"\xff" * (109 * 4 - 4))
    assert len(header) == SECTOR
    with open(path, "wb") as f:
        f.write(header + b"".join(sectors))


if __name__ == "__main__":
    main(sys.argv[1])
