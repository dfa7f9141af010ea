#!/usr/bin/env python3
"""Writes the hand-built metafile fixtures of this folder: each one shows a
fault of the player or a record pattern the tests draw. Run from anywhere;
the files are written beside this script."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def emf_record(kind, payload):
    payload += b"\0" * (-len(payload) % 4)
    return struct.pack("<II", kind, 8 + len(payload)) + payload


def emf(records, frame_px=(64, 48), handles=16):
    """An EMF on a reference device of 1024 x 768 pixels, 320 x 240 mm, whose
    frame covers `frame_px` device pixels."""
    w, h = frame_px
    body = b"".join(records) + emf_record(14, struct.pack("<III", 0, 16, 20))
    header_size = 88
    total = header_size + len(body)
    header = struct.pack(
        "<II4i4iIIIIHHIIIiiii",
        1, header_size,
        0, 0, w - 1, h - 1,
        0, 0, w * 32000 // 1024, h * 24000 // 768,
        0x464D4520, 0x10000, total, len(records) + 2, handles, 0, 0, 0, 0,
        1024, 768, 320, 240)
    return header + body


def logfont(height, face="DejaVu Sans", weight=400):
    name = face.encode("utf-16-le")[:62].ljust(64, b"\0")
    return struct.pack("<iiiiiBBBBBBBB", height, 0, 0, 0, weight, 0, 0, 0, 0, 0, 0, 0, 0) + name


def ext_create_font(index, height, face="DejaVu Sans"):
    return emf_record(82, struct.pack("<I", index) + logfont(height, face))


def select(index):
    return emf_record(37, struct.pack("<I", index))


def text_color(rgb):
    return emf_record(24, struct.pack("<BBBB", *rgb, 0))


def ext_text_out(x, y, text):
    chars = text.encode("utf-16-le")
    n = len(chars) // 2
    chars += b"\0" * (-len(chars) % 4)
    off_string = 76
    off_dx = off_string + len(chars)
    emrtext = struct.pack("<iiIII4iI", x, y, n, off_string, 0, 0, 0, -1, -1, off_dx)
    payload = struct.pack("<4iIff", 0, 0, -1, -1, 1, 0.0, 0.0) + emrtext
    return emf_record(84, payload + chars + struct.pack("<%di" % n, *([8] * n)))


def wmf_record(function, words=b""):
    words += b"\0" * (len(words) % 2)
    return struct.pack("<IH", 3 + len(words) // 2, function) + words


def wmf(records, objects):
    body = b"".join(records) + wmf_record(0)
    largest = max(len(r) for r in records) // 2
    header = struct.pack("<HHHIHIH", 1, 9, 0x300, (18 + len(body)) // 2, objects, largest, 0)
    return header + body


def pen(style, width, rgb):
    return wmf_record(0x02FA, struct.pack("<HhhBBBB", style, width, 0, *rgb, 0))


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


# A font 17 million pixels tall, then text in it: Qt would render each glyph
# as an image of that size.
write("emf-font-17-million.emf", emf([
    ext_create_font(1, -17_000_000),
    select(1),
    text_color((0, 0, 0xC0)),
    ext_text_out(2, 0, "Ag\u00e9\u4e2d"),
]))

# 65,535 object slots filled with pens, slot 7 freed and taken by a blue pen,
# then 4,464 pens more that find no slot; the blue pen draws a bar across.
pens = [wmf_record(0x020C, struct.pack("<hh", 48, 64))]  # window extent 64 x 48
pens += [pen(0, 1, (0xC0, 0, 0))] * 65535
pens.append(wmf_record(0x01F0, struct.pack("<H", 7)))
pens.append(pen(0, 8, (0, 0, 0xC0)))
pens += [pen(0, 1, (0xC0, 0, 0))] * 4464
pens.append(wmf_record(0x012D, struct.pack("<H", 7)))
pens.append(wmf_record(0x0214, struct.pack("<hh", 24, 4)))   # MOVETO (y, x)
pens.append(wmf_record(0x0213, struct.pack("<hh", 24, 60)))  # LINETO (y, x)
write("wmf-70000-pens.wmf", wmf(pens, 65535))


# A drawing as Word's drawing tools write it: EMF+ records in comments, each
# group followed by the GDI records that draw the same for readers without
# EMF+ (paths as POLYDRAW16, text as glyph numbers). A banner, a circle and a
# triangle, each with a label, on a 96 dpi reference device.
def plus_record(kind, flags, data):
    data += b"\0" * (-len(data) % 4)
    return struct.pack("<HHII", kind, flags, 12 + len(data), len(data)) + data


def plus_comment(records):
    data = struct.pack("<I", 0x2B464D45) + b"".join(records)
    return emf_record(70, struct.pack("<I", len(data)) + data)


def plus_brush(argb):
    return struct.pack("<III", 0xDBC01002, 0, argb)


def plus_object(kind, oid, data):
    return plus_record(0x4008, (kind << 8) | oid, data)


def plus_path(points, types):
    data = struct.pack("<III", 0xDBC01002, len(points), 0)
    data += b"".join(struct.pack("<ff", x, y) for x, y in points)
    data += bytes(types)
    return data


def plus_font(em, family):
    name = family.encode("utf-16-le")
    return struct.pack("<IfIiII", 0xDBC01002, em, 2, 1, 0, len(family)) + name


def plus_string(text, rect, font=6, brush=0xFF000000, fmt=7):
    data = struct.pack("<III4f", brush, fmt, len(text), *rect) + text.encode("utf-16-le")
    return plus_record(0x401C, 0x8000 | font, data)


def gdi_brush(index, rgb):
    return emf_record(39, struct.pack("<IIBBBBI", index, 0, *rgb, 0, 0))


def gdi_pen(index, width, rgb):
    return emf_record(95, struct.pack("<IIIII", index, 0, 0, 0, 0) +
                      struct.pack("<IIIBBBBII", 0x00010000, width, 0, *rgb, 0, 0, 0))


def poly_draw16(points, types):
    data = struct.pack("<4iI", 0, 0, 0, 0, len(points))
    data += b"".join(struct.pack("<hh", x, y) for x, y in points) + bytes(types)
    return emf_record(92, data)


def glyph_text(x, y, glyphs):
    n = len(glyphs)
    chars = struct.pack("<%dH" % n, *glyphs) + b"\0" * (2 * (n % 2))
    emrtext = struct.pack("<iiIII4iI", x, y, n, 76, 0x10, 0, 0, 0, 0, 76 + len(chars))
    payload = struct.pack("<4iIff", 0, 0, -1, -1, 1, 1.0, 1.0) + emrtext
    return emf_record(84, payload + chars + struct.pack("<%di" % n, *([9] * n)))


def fill_path(points, types, brush_index, brush_rgb):
    return [gdi_brush(brush_index, brush_rgb), select(brush_index), emf_record(59, b""),
            poly_draw16(points, types), emf_record(60, b""),
            emf_record(63, struct.pack("<4i", 0, 0, -1, -1)), select(0x80000000 | 5),
            emf_record(40, struct.pack("<I", brush_index))]


def banner_points():
    # A ribbon across the top: a wavy upper and lower edge, straight ends.
    return [(20, 30), (80, 10), (140, 50), (200, 30), (200, 80), (140, 100), (80, 60), (20, 80)]


BANNER_TYPES_PLUS = [0, 3, 3, 3, 1, 3, 3, 0x83]
BANNER_TYPES_GDI = [6, 4, 4, 4, 2, 4, 4, 5]
banner = banner_points()
triangle = [(260, 130), (310, 230), (210, 230)]
word_records = [
    plus_comment([
        plus_record(0x4001, 1, struct.pack("<IIII", 0xDBC01002, 1, 96, 96)),
        plus_record(0x4030, 2, struct.pack("<f", 1.0)),
        plus_object(1, 0, plus_brush(0xFF4F81BD)),
        plus_object(1, 1, plus_brush(0xFFC0504D)),
        plus_object(1, 2, plus_brush(0xFF9BBB59)),
        plus_object(2, 4, struct.pack("<IIIIf", 0xDBC01002, 0, 0, 0, 2.0) +
                    plus_brush(0xFF1F3A5F)),
        plus_object(3, 5, plus_path(banner, BANNER_TYPES_PLUS)),
        plus_object(6, 6, plus_font(14.0, "Arial")),
        plus_object(7, 7, struct.pack("<IIIII", 0xDBC01002, 0, 0, 1, 1) + b"\0" * 40),
        plus_record(0x4014, 5, struct.pack("<I", 0)),
        plus_record(0x4015, 5, struct.pack("<I", 4)),
        plus_string("Banner", (20, 30, 180, 50)),
    ]),
    gdi_pen(1, 2, (0x1F, 0x3A, 0x5F)), select(1),
    ext_create_font(3, -14, "Arial"), select(3), emf_record(18, struct.pack("<I", 1)),
] + fill_path(banner, BANNER_TYPES_GDI, 2, (0x4F, 0x81, 0xBD)) + [
    glyph_text(90, 48, [37, 68, 81, 81, 72, 85]),
    plus_comment([
        plus_record(0x400E, 0, struct.pack("<I4f", 1, 30, 120, 100, 100)),
        plus_record(0x400F, 4, struct.pack("<4f", 30, 120, 100, 100)),
        plus_string("Circle", (30, 120, 100, 100)),
    ]),
    gdi_brush(2, (0xC0, 0x50, 0x4D)), select(2),
    emf_record(42, struct.pack("<4i", 30, 120, 130, 220)),
    select(0x80000000 | 5), emf_record(40, struct.pack("<I", 2)),
    glyph_text(58, 162, [38, 76, 85, 70, 79, 72]),
    plus_comment([
        plus_record(0x400C, 2, struct.pack("<II", 2, 3) +
                    b"".join(struct.pack("<ff", x, y) for x, y in triangle)),
        plus_record(0x400D, 0x2000 | 4, struct.pack("<I", 3) +
                    b"".join(struct.pack("<ff", x, y) for x, y in triangle)),
        plus_string("Triangle", (210, 180, 100, 50)),
    ]),
] + fill_path(triangle, [6, 2, 2 | 1], 2, (0x9B, 0xBB, 0x59)) + [
    glyph_text(230, 200, [55, 85, 76, 68, 81, 74, 79, 72]),
    plus_comment([plus_record(0x4002, 0, b"")]),
]


def emf96(records, w, h, handles=8):
    body = b"".join(records) + emf_record(14, struct.pack("<III", 0, 16, 20))
    total = 88 + len(body)
    header = struct.pack(
        "<II4i4iIIIIHHIIIiiii",
        1, 88, 0, 0, w - 1, h - 1, 0, 0, w * 2540 // 96, h * 2540 // 96,
        0x464D4520, 0x10000, total, len(records) + 2, handles, 0, 0, 0, 0,
        960, 960, 254, 254)
    return header + body


write("word-drawing-emfplus.emf", emf96(word_records, 330, 250))

# The same drawing's GDI records alone, as a reader without EMF+ sees it.
write("word-drawing-gdi.emf",
      emf96([r for r in word_records if struct.unpack_from("<I", r)[0] != 70], 330, 250))

# Arcs, a chord and a pie slice, text as code-page bytes, under a mapping
# whose extents are set and then scaled: 100 logical units a side shown on
# 320 x 200 device pixels.
def box_record(kind, box, start, end):
    return emf_record(kind, struct.pack("<4i2i2i", *box, *start, *end))


arcs_records = [
    emf_record(17, struct.pack("<I", 8)),                      # MM_ANISOTROPIC
    emf_record(9, struct.pack("<ii", 200, 200)),               # window extent
    emf_record(11, struct.pack("<ii", 320, 200)),              # viewport extent
    emf_record(32, struct.pack("<iiii", 1, 2, 1, 2)),          # window extent halved
    gdi_pen(1, 2, (0x20, 0x20, 0x60)), select(1),
    gdi_brush(2, (0xE0, 0x90, 0x20)), select(2),
    box_record(47, (5, 5, 45, 45), (45, 25), (25, 5)),         # pie, a quarter
    gdi_brush(3, (0x40, 0xA0, 0xD0)), select(3),
    box_record(46, (55, 5, 95, 45), (95, 25), (55, 25)),       # chord, upper half
    box_record(45, (5, 55, 45, 95), (25, 55), (25, 95)),       # arc, left half
    emf_record(27, struct.pack("<ii", 55, 95)),                # MOVETOEX
    box_record(55, (60, 55, 95, 90), (95, 72), (77, 55)),      # ARCTO, a quarter
    # a font of character set 204 (Cyrillic), whose byte is the 24th of LOGFONTW
    ext_create_font(4, -8, "Arial")[:8 + 4 + 23] + b"\xcc" + ext_create_font(4, -8, "Arial")[8 + 4 + 24:],
    select(4), text_color((0x80, 0, 0)),
    emf_record(83, struct.pack("<4iIff", 0, 0, -1, -1, 1, 1.0, 1.0) +
               struct.pack("<iiIII4iI", 50, 46, 6, 76, 0, 0, 0, -1, -1, 84) +
               "Привет".encode("cp1251") + b"\0\0" + struct.pack("<6i", *([4] * 6))),
]
write("emf-arcs-text.emf", emf96(arcs_records, 320, 200))
