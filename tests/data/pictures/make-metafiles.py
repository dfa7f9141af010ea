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
