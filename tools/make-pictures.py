#!/usr/bin/env python3
"""Writes a Windows .ico of 256-colour images from PNG files.

ImageMagick's own ICO writer loses the transparency of palette images, so the
icon is assembled here: ImageMagick quantises each PNG to at most 255 colours
and hands over raw pixels, and this script writes the 8-bit DIBs with their
1-bit transparency masks. Usage: make-pictures.py OUT.ico IN.png...
"""
import struct
import subprocess
import sys


def raw_pixels(png, fmt, *options):
    size = subprocess.run(["convert", png, "-format", "%w %h", "info:"],
                          check=True, capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    data = subprocess.run(["convert", png, *options, "-depth", "8", fmt + ":-"],
                          check=True, capture_output=True).stdout
    return width, height, data


def dib_8bit(png):
    width, height, rgba = raw_pixels(png, "RGBA")
    # Transparent pixels are white under the quantiser so they take no colour
    # of their own; the mask hides them anyway.
    _, _, rgb = raw_pixels(png, "RGB", "-background", "white", "-alpha", "remove",
                           "+dither", "-colors", "255")
    opaque = [rgba[4 * i + 3] >= 128 for i in range(width * height)]
    palette = [(0, 0, 0)]  # index 0: what transparent pixels hold
    index_of = {}
    indices = []
    for i in range(width * height):
        if not opaque[i]:
            indices.append(0)
            continue
        colour = tuple(rgb[3 * i:3 * i + 3])
        if colour not in index_of:
            index_of[colour] = len(palette)
            palette.append(colour)
        indices.append(index_of[colour])
    if len(palette) > 256:
        sys.exit(f"make-pictures: {png} has {len(palette)} colours after quantising")
    palette += [(0, 0, 0)] * (256 - len(palette))

    # Rows are stored bottom up, each padded to four bytes.
    xor_stride = (width + 3) // 4 * 4
    and_stride = (width + 31) // 32 * 4
    xor_rows, and_rows = [], []
    for y in reversed(range(height)):
        row = indices[y * width:(y + 1) * width]
        xor_rows.append(bytes(row) + bytes(xor_stride - width))
        bits = bytearray(and_stride)
        for x in range(width):
            if not opaque[y * width + x]:
                bits[x // 8] |= 0x80 >> (x % 8)
        and_rows.append(bytes(bits))
    # The header's height counts the colour image and the mask together.
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 8, 0,
                         xor_stride * height + and_stride * height, 0, 0, 256, 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return width, height, header + colours + b"".join(xor_rows) + b"".join(and_rows)


def main():
    out, pngs = sys.argv[1], sys.argv[2:]
    images = [dib_8bit(p) for p in pngs]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, blobs = b"", b""
    for width, height, blob in images:
        # 0 in the size and colour-count fields stands for 256.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 8,
                               len(blob), offset)
        blobs += blob
        offset += len(blob)
    with open(out, "wb") as f:
        f.write(directory + entries + blobs)


if __name__ == "__main__":
    main()
