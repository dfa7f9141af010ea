#!/usr/bin/env python3
"""Writes heavy and hostile guides for bench_hostile: files a guide viewer
must show without freezing or exhausting memory.

Usage: make-hostile.py OUTDIR [NAME ...]
Without names it writes all of them; a file already there is kept.

  guide-10m.rtf       the 10 MB generated guide of make-guides.py, a long guide
                      that is not hostile
  pars-10m.rtf        ten million empty paragraphs (50 MB of "\\par")
  guide-200m.rtf      200 MB of generated guide (make-guides.py): text, lists,
                      some 16,000 small tables
  text-100m.txt       100 MB of Russian plain text in 1.8 million lines
  text-100m-1line.txt the same text without a line end
  text-250m.txt       250 MB of plain text in lines, near the size limit
  para-100m.rtf       one RTF paragraph of 100 MB: Russian words in \\'hh
                      escapes, without a paragraph mark until the end
  fonts-1m.rtf        a font table of a million fonts, a line of text
  pictures-100k.rtf   100,000 distinct tiny PNG pictures among text
  table-47k.rtf       one ruled table of 47,000 rows of four cells"""

import random
import runpy
import struct
import sys
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent

WORDS = ("герой урон сила ловкость интеллект предмет ботинки скорости щит заклинание враг "
         "союзник башня линия лес руна перезарядка мана здоровье уровень умение").split()

HEAD = r"{\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fcharset204 Times New Roman;}}" + "\n"


def cp1251(text):
    return "".join("\\'%02x" % b if b >= 0x80 else chr(b) for b in text.encode("cp1251"))


def write_chunks(path, chunks):
    with open(path, "wb") as out:
        for chunk in chunks:
            out.write(chunk if isinstance(chunk, bytes) else chunk.encode("ascii"))


def pars(path):
    block = "\\par\n" * 100_000
    write_chunks(path, [r"{\rtf1\ansi "] + [block] * 100 + ["}"])


def guide(path, size, seed):
    # The generated benchmark guide, written by its own script's function.
    make_guide = runpy.run_path(str(HERE / "make-guides.py"))["guide"]
    path.write_bytes(make_guide(size, seed))


def text_lines(rng, size, line_ends):
    # Lines of 2 to 6 words, about 55 bytes each in UTF-8.
    total = 0
    out = []
    while total < size:
        line = " ".join(rng.choice(WORDS) for _ in range(rng.randint(2, 6)))
        piece = (line + ("\n" if line_ends else " ")).encode("utf-8")
        out.append(piece)
        total += len(piece)
        if len(out) == 100_000:
            yield b"".join(out)
            out = []
    yield b"".join(out)


def text(path, size, line_ends):
    write_chunks(path, text_lines(random.Random(7), size, line_ends))


def long_paragraph(path):
    rng = random.Random(11)
    words = [cp1251(w) for w in WORDS]

    def chunks():
        yield HEAD
        total = len(HEAD)
        while total < 100_000_000:
            chunk = " ".join(rng.choice(words) for _ in range(20_000)) + " \n"
            total += len(chunk)
            yield chunk
        yield "\\par}"

    write_chunks(path, chunks())


def fonts(path):
    def table():
        yield r"{\rtf1\ansi\ansicpg1251\deff0{\fonttbl"
        for start in range(0, 1_000_000, 10_000):
            yield "".join(r"{\f%d\froman\fcharset204 Font %d;}" % (n, n)
                          for n in range(start, start + 10_000))
        yield "}\n\\pard\\f999999 " + cp1251("Текст после таблицы шрифтов.") + "\\par}"
    write_chunks(path, table())


def png(n):
    # A 2 x 2 picture whose colour tells it from the others.
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    r, g, b = n & 255, (n >> 8) & 255, (n >> 16) & 255
    rows = b"".join(b"\0" + bytes([r, g, b]) * 2 for _ in range(2))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 2, 2, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def pictures(path):
    def body():
        yield HEAD
        for n in range(100_000):
            yield (r"\pard " + cp1251("Картинка %d: " % n)
                   + r"{\pict\pngblip\picw2\pich2\picwgoal240\pichgoal240 " + png(n).hex() + r"}\par" + "\n")
        yield "}"
    write_chunks(path, body())


def table(path):
    rng = random.Random(11)
    widths = (2200, 5400, 7800, 9600)
    head = r"\trowd\trgaph108" + "".join(
        r"\clbrdrt\brdrs\brdrw10\clbrdrl\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\clbrdrr\brdrs\brdrw10\cellx%d" % w
        for w in widths) + r"\pard\intbl "

    def rows():
        yield HEAD
        for start in range(0, 47_000, 1000):
            yield "".join(head + "".join(cp1251(" ".join(rng.choice(WORDS) for _ in range(rng.randint(1, 5))))
                                         + r"\cell " for _ in widths) + r"\row" + "\n"
                          for _ in range(start, start + 1000))
        yield r"\pard\par}"
    write_chunks(path, rows())


FILES = {
    # The seed make-guides.py gives its own 10 MB guide.
    "guide-10m.rtf": lambda p: guide(p, 10_000_000, 1002),
    "pars-10m.rtf": pars,
    "guide-200m.rtf": lambda p: guide(p, 200_000_000, 2000),
    "text-100m.txt": lambda p: text(p, 100_000_000, True),
    "text-100m-1line.txt": lambda p: text(p, 100_000_000, False),
    "text-250m.txt": lambda p: text(p, 250_000_000, True),
    "para-100m.rtf": long_paragraph,
    "fonts-1m.rtf": fonts,
    "pictures-100k.rtf": pictures,
    "table-47k.rtf": table,
}


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    outdir = Path(sys.argv[1])
    outdir.mkdir(parents=True, exist_ok=True)
    for name in sys.argv[2:] or FILES:
        path = outdir / name
        if not path.exists():
            FILES[name](path)
        print(path, path.stat().st_size)


if __name__ == "__main__":
    main()
