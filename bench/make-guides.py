#!/usr/bin/env python3
"""Writes generated guides for the benchmarks: RTF in code page 1251 with a
style sheet, headings, runs of mixed formats, bulleted and numbered lists and
tables, the way a word processor writes a long guide.

Usage: make-guides.py OUTDIR [NAME=BYTES ...]
Without sizes it writes guide-50k, guide-1m, guide-10m and guide-50m. The text
is drawn from a fixed seed, so the same sizes give the same files."""

import random
import sys
from pathlib import Path

WORDS = (
    "герой урон сила ловкость интеллект предмет ботинки скорости щит заклинание "
    "враг союзник башня линия лес руна перезарядка мана здоровье уровень умение "
    "ультимейт оглушение замедление броня магия атака защита золото опыт крип "
    "Абаддон Владыка Авернуса туманная спираль проклятие быстро медленно всегда "
    "никогда против вместе после перед через ночью днём вначале игры"
).split()

HEADER = (
    r"{\rtf1\ansi\ansicpg1251\deff0\deflang1049"
    r"{\fonttbl{\f0\froman\fprq2\fcharset204 Times New Roman;}"
    r"{\f1\fswiss\fprq2\fcharset204 Arial;}{\f2\fmodern\fprq1\fcharset204 Courier New;}"
    r"{\f3\fnil\fcharset2 Symbol;}}"
    "\n"
    r"{\colortbl;\red0\green0\blue0;\red192\green0\blue0;\red0\green112\blue192;"
    r"\red255\green255\blue0;\red0\green128\blue0;}"
    "\n"
    r"{\stylesheet{\s0\f0\fs24 Normal;}{\s1\sbasedon0\snext0\b\f1\fs36 heading 1;}"
    r"{\s2\sbasedon0\snext0\b\i\f1\fs28 heading 2;}{\*\cs10\additive\b\cf2 Strong;}}"
    "\n"
    r"{\*\listtable{\list\listtemplateid1{\listlevel\levelnfc23\leveljc0\levelfollow0"
    r"\levelstartat1{\leveltext\'01\u8226 ?;}{\levelnumbers;}\f3\fi-360\li720}\listid1}"
    r"{\list\listtemplateid2{\listlevel\levelnfc0\leveljc0\levelfollow0\levelstartat1"
    r"{\leveltext\'02\'00.;}{\levelnumbers\'01;}\fi-360\li720}\listid2}}"
    r"{\*\listoverridetable{\listoverride\listid1\listoverridecount0\ls1}"
    r"{\listoverride\listid2\listoverridecount0\ls2}}"
    "\n"
    r"{\info{\title \'c3\'e0\'e9\'e4}{\author bench}}\viewkind4\uc1"
    "\n"
)


def cp1251(text):
    out = []
    for b in text.encode("cp1251"):
        if b >= 0x80:
            out.append("\\'%02x" % b)
        elif chr(b) in "\\{}":
            out.append("\\" + chr(b))
        else:
            out.append(chr(b))
    return "".join(out)


def sentence(rng, n):
    words = [rng.choice(WORDS) for _ in range(n)]
    words[0] = words[0].capitalize()
    return " ".join(words) + rng.choice(".!?")


def runs(rng):
    parts = []
    for _ in range(rng.randint(2, 6)):
        text = cp1251(sentence(rng, rng.randint(4, 14)) + " ")
        kind = rng.randint(0, 5)
        if kind == 0:
            parts.append(r"{\b " + text + "}")
        elif kind == 1:
            parts.append(r"{\i\cf3 " + text + "}")
        elif kind == 2:
            parts.append(r"{\ul\highlight4 " + text + "}")
        elif kind == 3:
            parts.append(r"{\cs10\b\cf2 " + text + "}")
        else:
            parts.append(text)
    return "".join(parts)


def section(rng, number):
    out = [r"\pard\s1\sb240\sa120\keepn\b\f1\fs36 " + cp1251("%d. %s" % (number, sentence(rng, 3)))
           + r"\par" + "\n"]
    for _ in range(rng.randint(2, 4)):
        out.append(r"\pard\plain\s0\qj\fi360\sa120\sl276\slmult1\f0\fs24 " + runs(rng) + r"\par" + "\n")
    out.append(r"\pard\s2\sb120\sa60\b\i\f1\fs28 " + cp1251(sentence(rng, 4)) + r"\par" + "\n")
    for _ in range(rng.randint(3, 6)):
        out.append(r"\pard\plain\ls1\ilvl0\fi-360\li720\f0\fs24{\listtext\f3\'b7\tab}"
                   + runs(rng) + r"\par" + "\n")
    for i in range(rng.randint(2, 4)):
        out.append(r"\pard\plain\ls2\ilvl0\fi-360\li720\f0\fs24{\listtext %d.\tab}" % (i + 1)
                   + cp1251(sentence(rng, 8)) + r"\par" + "\n")
    widths = (2200, 5400, 7800, 9600)
    for row in range(rng.randint(3, 7)):
        cells = [r"\trowd\trgaph108\trleft-108"]
        for w in widths:
            cells.append(r"\clbrdrt\brdrs\brdrw10\clbrdrl\brdrs\brdrw10\clbrdrb\brdrs\brdrw10"
                         r"\clbrdrr\brdrs\brdrw10" + (r"\clcbpat4" if row == 0 else "")
                         + r"\cellx%d" % w)
        cells.append(r"\pard\intbl\f0\fs22")
        for _ in widths:
            text = cp1251(sentence(rng, rng.randint(1, 5)))
            cells.append((r"{\b " + text + "}" if row == 0 else text) + r"\cell")
        cells.append(r"\row" + "\n")
        out.append("".join(cells))
    return "".join(out)


def guide(size, seed):
    rng = random.Random(seed)
    parts = [HEADER]
    total = len(HEADER)
    number = 1
    while total < size:
        s = section(rng, number)
        parts.append(s)
        total += len(s)
        number += 1
    parts.append(r"\pard\par}")
    return "".join(parts).encode("ascii")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    outdir = Path(sys.argv[1])
    outdir.mkdir(parents=True, exist_ok=True)
    sizes = sys.argv[2:] or ["guide-50k=50000", "guide-1m=1000000", "guide-10m=10000000",
                             "guide-50m=50000000"]
    for i, entry in enumerate(sizes):
        name, size = entry.split("=")
        path = outdir / (name + ".rtf")
        path.write_bytes(guide(int(size), 1000 + i))
        print(path, path.stat().st_size)


if __name__ == "__main__":
    main()
