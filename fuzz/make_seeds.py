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


# Table sets: a control byte (type number; high bit: read through "Turnier laden mit
# Update"), then the set list, the type file and the three base tables, separated by
# "\n~~~\n", as the table editor writes them.
SEP = b"\n~~~\n"


def type_record(number, name, classes, distances, team_classes, extra="X", counts=None):
    rounds, arrows, team_size, scored, max_value = counts or (2, 36, 3, 3, 10)
    head = "#%2d %-34.34s %d %d %2d %2d %d %d %2d %c\r\n" % (
        number, name, rounds, arrows, len(classes), len(team_classes), team_size, scored, max_value, extra)

    def numbers(values):
        out = ""
        for i, v in enumerate(values):
            out += "%4d" % v
            if (i + 1) % 20 == 0 or i + 1 == len(values):
                out += "\r\n"
        return out

    return (head + numbers(classes) + numbers(distances) + numbers(team_classes)).encode("latin-1")


def base_table(rows):
    return b"".join(('%3.3d  "%s"\r\n' % (n, t)).encode("latin-1") for n, t in rows)


set_list = b"T01 Deutscher Sch\xfctzenbund, Halle und Freien\r\nT02 Feldbogen\r\n"
types = (type_record(1, "Halle 2x30", [10, 11, 20], [1, 1, 2], [1])
         + type_record(5, "3D", list(range(1, 22)), [3] * 21, [], extra="D", counts=(4, 28, 5, 4, 11))
         + type_record(7, "Ohne Klassen", [], [], []))
distances = base_table([(1, " 70  60  50  30"), (2, " 18  18"), (3, "  5")])
classes = base_table([(10, "Herren"), (11, "Damen"), (20, "Sch\xfcler A, B und C mit langem Namen")])
team_classes = base_table([(1, "Mannschaft"), (2, "Team")])
tb = os.path.join(out, "table_sets")
tables = SEP.join([set_list, types, distances, classes, team_classes])
write(tb, "type1", b"\x01" + tables)
write(tb, "type5", b"\x05" + tables)
write(tb, "type7_update", b"\x87" + tables)
write(tb, "update", b"\x81" + tables)
write(tb, "no_quote", b"\x01" + SEP.join([set_list, types, b"001 kein Text\r\n", classes, team_classes]))
write(tb, "missing_tables", b"\x01" + SEP.join([set_list, types]))
# The smallest numbers in a header: the editor's radio positions once overflowed on them.
smallest = b"# 1 Klein                               -2147483648 30  0  0 -2147483648 -2147483647 10 9\r\n"
write(tb, "smallest_numbers", b"\x01" + SEP.join([set_list, smallest, distances, classes, team_classes]))


# Check-in journals: 8-byte records of place index and status, little-endian.
def records(*pairs):
    return b"".join(struct.pack("<ii", i, s) for i, s in pairs)


j = os.path.join(out, "attendance_log")
write(j, "two", records((1, 2), (9, 1)))
write(j, "override", records((17, 2), (17, 1), (400, 2)))
write(j, "cut", records((1, 2)) + b"\x09\x00\x00\x00")
write(j, "outside", records((0, 2), (2377, 1), (5, 3), (-1, 0)))

# Score files: "group round label score countA countB" per line.
e = os.path.join(out, "score_import")
write(e, "valid", b"1 2 3a 280 10 5\r\n1 1 10d 300\r\n2 4 2a 99 1 1\n")
write(e, "refused", b"1 2 11a 280 10 5\n3 1 1a 10 0 0\n1 5 1a 1 1 1\n\n   \n")
write(e, "long", b"1 1 1a " + b"9" * 120 + b"\n1 1 1abcdefgh 5\x1a2 1 1a 5\n")
