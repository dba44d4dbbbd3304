#!/usr/bin/python3
"""Writes small seed corpora for the fuzz targets: a whole tournament file and a few
variants, and settings files."""
import os
import struct
import sys

out = sys.argv[1]


def i16(*values):
    return b"".join(struct.pack("<h", v) for v in values)


def text(s, units):
    b = s.encode("utf-16-le")
    return b + b"\0" * (2 * units - len(b))


def list_header(title):
    return text(title, 31) + text("", 31) * 3 + text("", 50) + text("", 45) * 3 + text("", 241)


def archer(group, label, name):
    rec = struct.pack("<i", group) + text(label, 4) + text(name, 41) + text("Club", 36) + text("10", 4)
    rec += text("DE", 3) + text(" ", 2) + struct.pack("<i", 2) + struct.pack("<17i", *range(17))
    assert len(rec) == 256
    return rec


def team(name):
    rec = text(name, 36) + text("1", 4) + struct.pack("<5i", 1, 2, 0, 0, 0) + struct.pack("<5i", 0, 0, 0, 0, 0)
    assert len(rec) == 120
    return rec


def counted(s):
    b = s.encode("utf-16-le")
    return i16(len(b) // 2) + b


def tournament(groups=1, places=4, extra=b""):
    head = i16(1, 80) + b"DSB\0" + i16(groups) + i16(*([places] * 6)) + i16(0, 1)
    body = b"@@" + i16(2) + list_header("Turnier")
    body += extra
    body += b"@@" + i16(5) + i16(2, 36, 2, 1, 3, 3, 10, 0, 99) + "D".encode("utf-16-le") + i16(1, 1, 0, 1, 1)
    body += b"@@" + i16(11) + counted(" 70 70") + counted(" 60") + counted("Herren") + counted("Damen") + counted("Team")
    body += b"@@" + i16(12) + i16(1, 2, 10, 11, 1)
    body += b"@@" + i16(13) + struct.pack("<2f", 12.5, 8.0)
    body += b"@@" + i16(22) + i16(0) + team("Nord") + i16(999)
    body += b"@@" + i16(30)
    for g in range(1, groups + 1):
        body += list_header("Gruppe %d" % g)
        for p in range(1, places + 1):
            body += archer(g, "%2d%c" % ((p + 3) // 4, "abcd"[(p + 3) % 4]), "Meier, Hans")
    return head + body + b"###@@" + i16(99)


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


t = os.path.join(out, "tournament")
write(t, "one_group", tournament())
write(t, "two_groups", tournament(groups=2, places=8))
write(t, "tag4", tournament(extra=b"@@" + i16(4) + b"xy@z"))
write(t, "cut", tournament()[:900])

s = os.path.join(out, "settings")
write(s, "default", b"RINGOPTION 1 1 1 1 1\r\nURKUNDE 3 3 0 1\r\nAUSGABE 0\r\nLAND 0\r\nMVOLL 99\r\n"
      b"AUSSERK 0\r\nFONT 1\r\nSTIL 0\r\nZULETZT  \r\nDATADIR /tmp/turniere")
write(s, "net", b"NETZ \\\\server\\x \r\nZULETZT Kreis.gr2\r\nAUSGABE 7\r\nFONT 3\r\nURKUNDE 1 2 1 0")


# Old-format tournaments: two bytes with the main file's length, the main file, then the
# group file (written as every group file).
def field(s, size):
    b = s.encode("latin-1")
    return b + b"\0" * (size - len(b))


def old_list_header(title):
    return field(title, 31) + field("", 31) * 3 + field("", 54) + field("Halle", 50) + field("", 45) * 3


def old_counted(s):
    b = s.encode("latin-1")
    return i16(len(b)) + b


def old_archer(p, name):
    rec = field("%2d%c" % ((p + 3) // 4, "abcd"[(p + 3) % 4]), 4) + field(name, 41) + field("Verein", 36)
    rec += field("D", 3) + field("1", 4) + field(" ", 2) + i16(*range(16)) + i16(120)
    assert len(rec) == 124
    return rec


def old_tournament(groups=1, places=4, extra=b""):
    main = i16(1, 75) + b"DSB\0" + i16(groups) + i16(*([places] * 6)) + i16(0, 0)
    main += b"@@" + i16(2) + old_list_header("Turnier") + b"@@" + i16(4) + extra
    main += b"@@" + i16(5) + i16(2, 36, 2, 1, 3, 3, 10, 0, 2) + b"D" + i16(1, 1, 0, 1, 1)
    main += b"@@" + i16(11) + old_counted(" 70") + old_counted(" 60") + old_counted("Herren")
    main += old_counted("Damen") + old_counted("Team")
    main += b"@@" + i16(12) + i16(1, 2, 10, 11, 1) + b"@@" + i16(13) + struct.pack("<2f", 12.5, 8.0)
    team = field("Nord", 36) + field("1", 4) + i16(1, 2, 0, 0, 0) + i16(0, 0, 0, 0, 0)
    main += b"@@" + i16(22) + i16(0) + team + i16(999) + b"@@" + i16(99)
    group = i16(0, places, 36) + b"@@" + i16(2) + old_list_header("Gruppe") + b"@@" + i16(3) + old_counted("Zusatz")
    group += b"@@" + i16(20) + b"".join(old_archer(p, "Meier, Hans") for p in range(1, places + 1))
    group += b"###@@" + i16(99)
    return i16(len(main)) + main + group


o = os.path.join(out, "old_format")
write(o, "one_group", old_tournament())
write(o, "two_groups", old_tournament(groups=2, places=8))
write(o, "tag4", old_tournament(extra=b"xy@z"))
write(o, "cut", old_tournament()[:700])
