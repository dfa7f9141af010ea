#!/usr/bin/env python3
"""Writes the sample guide collection, samples/db/00-01.GCF .. 00-54.GCF.

The guide texts live in this file in a small markup; each guide is then
written the way one of a handful of word processors would have saved it
(WordPad, Word with a style sheet, a bare rich-edit control) or as plain
text in code page 1251 or UTF-8.  Real collections are a mix like that, so
the viewer meets all of them.

Nothing here depends on the clock or on dictionary order beyond insertion,
so running the script again reproduces the files byte for byte.

Usage: python3 tools/make-sample-guides.py [output-folder]
"""

import os
import re
import sys

# Markup of a guide text, one block per line:
#   = title            ~ byline under the title
#   == section         - bullet item          1. numbered item
#   > note (indented)  | cell | cell |  (first row of a run is the header)
#   @ caption | url    a link
# other lines are paragraph text; a blank line ends a paragraph.
# Inline: **bold**, //italic//, [r:coloured text] with r g b o p k (grey).

COLOURS = {
    "r": (192, 0, 0),
    "g": (0, 128, 0),
    "b": (0, 64, 192),
    "o": (224, 112, 0),
    "p": (128, 0, 160),
    "k": (96, 96, 96),
}
COLOUR_ORDER = "rgbopk"


def parse_blocks(text):
    blocks = []
    para = []

    def flush():
        if para:
            blocks.append(("p", " ".join(para)))
            para.clear()

    for raw in text.strip("\n").split("\n"):
        line = raw.strip()
        if not line:
            flush()
            continue
        m = re.match(r"(==|=|~|-|>|@|\||\d+\.)\s*(.*)$", line)
        kind = m.group(1) if m else None
        if kind is None or (kind == "-" and not line.startswith("- ")):
            para.append(line)
            continue
        flush()
        body = m.group(2)
        if kind == "=":
            blocks.append(("h1", body))
        elif kind == "==":
            blocks.append(("h2", body))
        elif kind == "~":
            blocks.append(("by", body))
        elif kind == ">":
            blocks.append(("note", body))
        elif kind == "@":
            caption, url = [s.strip() for s in body.split("|", 1)]
            blocks.append(("link", caption, url))
        elif kind == "-":
            append_item(blocks, "ul", body)
        elif kind == "|":
            cells = [c.strip() for c in line.strip("|").split("|")]
            append_item(blocks, "table", cells)
        else:
            append_item(blocks, "ol", body)
    flush()
    return blocks


def append_item(blocks, kind, item):
    if blocks and blocks[-1][0] == kind:
        blocks[-1][1].append(item)
    else:
        blocks.append((kind, [item]))


INLINE = re.compile(r"\*\*|//|\[([rgbopk]):|\]")


def parse_inline(text):
    """Splits marked-up text into runs of (text, bold, italic, colour)."""
    runs = []
    bold = italic = False
    colours = []
    pos = 0
    for m in INLINE.finditer(text):
        if m.start() > pos:
            runs.append((text[pos:m.start()], bold, italic, colours[-1] if colours else None))
        tok = m.group(0)
        if tok == "**":
            bold = not bold
        elif tok == "//":
            italic = not italic
        elif tok == "]":
            colours.pop()
        else:
            colours.append(m.group(1))
        pos = m.end()
    if pos < len(text):
        runs.append((text[pos:], bold, italic, colours[-1] if colours else None))
    assert not bold and not italic and not colours, text
    return runs


def plain(text):
    return "".join(r[0] for r in parse_inline(text))


# ---------------------------------------------------------------- RTF text

WORD_SYMBOLS = {
    "\u2014": "\\emdash ",
    "\u2013": "\\endash ",
    "\u201c": "\\ldblquote ",
    "\u201d": "\\rdblquote ",
    "\u2018": "\\lquote ",
    "\u2019": "\\rquote ",
    "\u00a0": "\\~",
}


def rtf_escape(text, unicode_mode=False, symbols=False, upper_hex=False, codepage="cp1251"):
    """Encodes text for an RTF body.

    unicode_mode writes every non-ASCII character as \\uN followed by its
    code-page byte (what Word does when \\uc1 is in force); otherwise only
    characters the code page lacks get \\uN, with "?" for readers that skip.
    """
    out = []
    hexfmt = "\\'%02X" if upper_hex else "\\'%02x"
    for ch in text:
        code = ord(ch)
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ch == "\t":
            out.append("\\tab ")
        elif code < 128:
            out.append(ch)
        elif symbols and ch in WORD_SYMBOLS:
            out.append(WORD_SYMBOLS[ch])
        else:
            signed = code - 65536 if code > 32767 else code
            try:
                b = ch.encode(codepage)
            except UnicodeEncodeError:
                out.append("\\u%d?" % signed)
                continue
            if unicode_mode:
                out.append("\\u%d" % signed + "".join(hexfmt % x for x in b))
            else:
                out.append("".join(hexfmt % x for x in b))
    return "".join(out)


def wrap_source(body, width):
    """Breaks long RTF source lines after a space, as Word does.

    A line end in RTF source is ignored by readers, so a break right after
    a space changes nothing in the document.
    """
    lines = []
    for line in body.split("\r\n"):
        while len(line) > width:
            cut = line.rfind(" ", 0, width)
            if cut <= 0:
                cut = line.find(" ", width)
                if cut < 0:
                    break
            lines.append(line[: cut + 1])
            line = line[cut + 1:]
        lines.append(line)
    return "\r\n".join(lines)


def colour_table(heading, link=(0, 0, 255), lead_black=False):
    entries = [heading] + [COLOURS[c] for c in COLOUR_ORDER] + [link]
    if lead_black:
        entries = [(0, 0, 0)] + entries
    return "{\\colortbl ;" + "".join("\\red%d\\green%d\\blue%d;" % c for c in entries) + "}"


def colour_index(c, lead_black=False):
    return COLOUR_ORDER.index(c) + 2 + (1 if lead_black else 0)


# ---------------------------------------------------------------- writers


class WordPadWriter:
    """State-switching RTF as WordPad and the rich-edit control write it."""

    def __init__(self, font="Arial", family="fswiss", size=20, head_font=None, head_colour=(128, 0, 0),
                 generator="Msftedit 5.41.15.1515;", upper_hex=False, cpg=True, symbol_bullets=True,
                 fname=False, tabs_for_tables=True, plain_bullet="\u2022"):
        self.font, self.family, self.size = font, family, size
        self.head_font = head_font
        self.head_colour = head_colour
        self.generator = generator
        self.upper_hex = upper_hex
        self.cpg = cpg
        self.symbol_bullets = symbol_bullets
        self.fname = fname
        self.plain_bullet = plain_bullet

    def text(self, s):
        return rtf_escape(s, upper_hex=self.upper_hex)

    def font_entry(self, n, family, name):
        if self.fname:
            return "{\\f%d\\%s\\fcharset204{\\*\\fname %s;}%s CYR;}" % (n, family, name, name)
        return "{\\f%d\\%s\\fcharset204 %s;}" % (n, family, name)

    def header(self):
        fonts = [self.font_entry(0, self.family, self.font)]
        if self.head_font:
            fonts.append(self.font_entry(1, "froman" if "Times" in self.head_font else "fswiss", self.head_font))
        else:
            fonts.append(self.font_entry(1, self.family, self.font))
        fonts.append("{\\f2\\fnil\\fcharset2 Symbol;}")
        head = "{\\rtf1\\ansi" + ("\\ansicpg1251" if self.cpg else "") + "\\deff0\\deflang1049"
        head += "{\\fonttbl" + "".join(fonts) + "}\r\n" + colour_table(self.head_colour) + "\r\n"
        if self.generator:
            head += "{\\*\\generator " + self.generator + "}"
        head += "\\viewkind4\\uc1"
        return head

    def render(self, blocks):
        self.state = {"b": False, "i": False, "cf": 0, "f": 0, "fs": self.size, "ul": False}
        out = [self.header()]
        for block in blocks:
            kind = block[0]
            if kind == "h1":
                out.append(self.runs(block[1], b=True, cf=1, f=1, fs=self.size + 16, lead="\\pard\\qc\\sa200"))
            elif kind == "by":
                out.append(self.runs(block[1], i=True, cf=colour_index("k"), fs=self.size - 2,
                                     lead="\\pard\\qc\\sa240"))
            elif kind == "h2":
                out.append(self.runs(block[1], b=True, cf=1, f=1, fs=self.size + 8, lead="\\pard\\sb240\\sa120"))
            elif kind == "p":
                out.append(self.runs(block[1], lead="\\pard\\fi360\\sa120\\qj"))
            elif kind == "note":
                out.append(self.runs(block[1], i=True, cf=colour_index("b"), lead="\\pard\\li720\\ri360\\sa120"))
            elif kind == "ul":
                out.append(self.items(block[1], numbered=False))
            elif kind == "ol":
                out.append(self.items(block[1], numbered=True))
            elif kind == "table":
                out.append(self.tab_table(block[1]))
            elif kind == "link":
                out.append(self.runs(block[1] + ": ", lead="\\pard\\sa120"))
                out.append("{\\field{\\*\\fldinst{HYPERLINK \"%s\"}}{\\fldrslt{\\ul\\cf8 %s}}}"
                           % (block[2], self.text(block[2])))
            if kind not in ("ul", "ol", "table"):
                out.append("\\par\r\n")
        out.append(self.runs("", lead="\\pard"))
        out.append("\\par\r\n}\r\n")
        return "".join(out).encode("ascii")

    def set(self, b=False, i=False, cf=0, f=0, fs=None, ul=False):
        """Control words that switch the current character format to the one asked for."""
        fs = self.size if fs is None else fs
        want = {"b": b, "i": i, "cf": cf, "f": f, "fs": fs, "ul": ul}
        words = []
        for key in ("cf", "ul", "b", "i", "f", "fs"):
            if want[key] == self.state[key]:
                continue
            v = want[key]
            if key in ("b", "i"):
                words.append("\\" + key + ("" if v else "0"))
            elif key == "ul":
                words.append("\\ul" if v else "\\ulnone")
            else:
                words.append("\\%s%d" % (key, v))
        self.state = want
        return "".join(words)

    def runs(self, text, b=False, i=False, cf=0, f=0, fs=None, lead=""):
        out = []
        parts = parse_inline(text) or [("", False, False, None)]
        for n, (t, rb, ri, rc) in enumerate(parts):
            words = (lead if n == 0 else "") + self.set(b=b or rb, i=i or ri, cf=colour_index(rc) if rc else cf,
                                                       f=f, fs=fs)
            if words:
                # The space ends the last control word; readers drop it.
                out.append(words + " ")
            out.append(self.text(t))
        return "".join(out)

    def items(self, items, numbered):
        out = []
        for n, item in enumerate(items, 1):
            if self.symbol_bullets:
                lead = "\\pard" if n == 1 else ""
                if numbered:
                    lead += "{\\pntext\\f0 %d.\\tab}" % n
                    if n == 1:
                        lead += "{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec{\\pntxta.}}\\fi-360\\li720\\sa60"
                else:
                    lead += "{\\pntext\\f2\\'B7\\tab}"
                    if n == 1:
                        lead += "{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720\\sa60"
                if lead.endswith("}"):
                    # A group end needs no delimiter, but the next word must not read as text.
                    out.append(lead)
                    lead = ""
                out.append(self.runs(item, lead=lead))
            else:
                mark = "%d." % n if numbered else self.plain_bullet
                out.append(self.runs(mark + "\t" + item, lead="\\pard\\fi-360\\li720\\sa60" if n == 1 else ""))
            out.append("\\par\r\n")
        return "".join(out)

    def tab_table(self, rows):
        # WordPad has no tables: item builds are written as tab-aligned lines.
        widths = [max(len(plain(r[c])) if c < len(r) else 0 for r in rows) for c in range(len(rows[0]))]
        stops, pos = [], 240
        for w in widths[:-1]:
            pos += max(1800, min(w * 110 + 300, 4200))
            stops.append(pos)
        out = []
        for n, row in enumerate(rows):
            lead = "\\pard\\li240\\sa40" + "".join("\\tx%d" % s for s in stops) if n == 0 else ""
            out.append(self.runs("\t".join(row), b=(n == 0), cf=1 if n == 0 else 0, lead=lead))
            out.append("\\par\r\n")
        return "".join(out)


class WordWriter:
    """Group-nested RTF with a style sheet, lists and tables, as Word writes it."""

    def __init__(self, body_font="Times New Roman", head_font="Arial", size=24, head_colour=(31, 73, 125),
                 generator="Microsoft Word 11.0.5604;", unicode_all=False, title="", author="", created=(2006, 1, 1, 12, 0),
                 company=None, footer=None, real_tables=True, real_lists=True, wrap=255, info=True):
        self.body_font, self.head_font = body_font, head_font
        self.size = size
        self.head_colour = head_colour
        self.generator = generator
        self.unicode_all = unicode_all
        self.title, self.author, self.created = title, author, created
        self.company, self.footer = company, footer
        self.real_tables, self.real_lists = real_tables, real_lists
        self.wrap = wrap
        self.info = info

    def text(self, s):
        return rtf_escape(s, unicode_mode=self.unicode_all, symbols=True)

    def header(self):
        fam = lambda name: "froman" if name in ("Times New Roman", "Georgia", "Book Antiqua") else "fswiss"
        h = "{\\rtf1\\ansi\\ansicpg1251\\uc1\\deff0\\stshfdbch0\\stshfloch0\\stshfhich0\\stshfbi0\\deflang1049\\deflangfe1049"
        h += "{\\fonttbl{\\f0\\%s\\fcharset204\\fprq2 %s;}{\\f1\\%s\\fcharset204\\fprq2 %s;}" % (
            fam(self.body_font), self.body_font, fam(self.head_font), self.head_font)
        h += "{\\f2\\fnil\\fcharset2\\fprq2 Symbol;}{\\f3\\fmodern\\fcharset204\\fprq1 Courier New;}}\r\n"
        h += colour_table(self.head_colour, link=(0, 0, 255), lead_black=True) + "\r\n"
        base = "\\lang1049\\langfe1049\\cgrid\\langnp1049\\langfenp1049"
        h += ("{\\stylesheet{\\ql \\li0\\ri0\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 "
              "\\fs%d%s \\snext0 Normal;}\r\n" % (self.size, base))
        h += ("{\\s1\\ql \\li0\\ri0\\sb240\\sa60\\keepn\\widctlpar\\aspalpha\\aspnum\\faauto\\outlinelevel0\\adjustright"
              "\\rin0\\lin0\\itap0 \\b\\f1\\fs%d%s\\kerning32 \\sbasedon0 \\snext0 heading 1;}\r\n" % (self.size + 12, base))
        h += ("{\\s2\\ql \\li0\\ri0\\sb240\\sa60\\keepn\\widctlpar\\aspalpha\\aspnum\\faauto\\outlinelevel1\\adjustright"
              "\\rin0\\lin0\\itap0 \\b\\i\\f1\\fs%d%s \\sbasedon0 \\snext0 heading 2;}\r\n" % (self.size + 4, base))
        h += "{\\*\\cs10 \\additive \\ssemihidden Default Paragraph Font;}"
        h += "{\\*\\cs15 \\additive \\ul\\cf9 \\sbasedon10 Hyperlink;}}\r\n"
        if self.real_lists:
            h += ("{\\*\\listtable{\\list\\listtemplateid1000\\listsimple{\\listlevel\\levelnfc23\\levelnfcn23\\leveljc0"
                  "\\leveljcn0\\levelfollow0\\levelstartat1\\levelspace0\\levelindent0{\\leveltext\\'01\\u-3913 ?;}"
                  "{\\levelnumbers;}\\f2\\fbias0 \\fi-360\\li720\\jclisttab\\tx720\\lin720 }{\\listname ;}\\listid1}\r\n"
                  "{\\list\\listtemplateid1001\\listsimple{\\listlevel\\levelnfc0\\levelnfcn0\\leveljc0\\leveljcn0"
                  "\\levelfollow0\\levelstartat1\\levelspace0\\levelindent0{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}"
                  "\\fbias0 \\fi-360\\li720\\jclisttab\\tx720\\lin720 }{\\listname ;}\\listid2}}\r\n"
                  "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}"
                  "{\\listoverride\\listid2\\listoverridecount0\\ls2}}\r\n")
        if self.generator:
            h += "{\\*\\generator " + self.generator + "}"
        if self.info:
            y, mo, d, hr, mi = self.created
            h += "{\\info{\\title " + self.text(self.title) + "}{\\author " + self.text(self.author) + "}"
            h += "{\\operator " + self.text(self.author) + "}"
            h += "{\\creatim\\yr%d\\mo%d\\dy%d\\hr%d\\min%d}" % (y, mo, d, hr, mi)
            h += "{\\revtim\\yr%d\\mo%d\\dy%d\\hr%d\\min%d}" % (y, mo, min(d + 2, 28), (hr + 3) % 24, mi)
            h += "{\\version2}{\\edmins%d}{\\nofpages2}" % (10 + mi)
            if self.company:
                h += "{\\*\\company " + self.text(self.company) + "}"
            h += "{\\vern24611}}"
        h += "\r\n\\paperw11906\\paperh16838\\margl1701\\margr850\\margt1134\\margb1134 "
        h += "\\widowctrl\\ftnbj\\aenddoc\\noxlattoyen\\expshrtn\\noultrlspc\\dntblnsbdb\\nospaceforul"
        h += "\\formshade\\horzdoc\\dgmargin\\dghspace180\\dgvspace180\\dghorigin1701\\dgvorigin1134"
        h += "\\dghshow1\\dgvshow1\\jexpand\\viewkind1\\viewscale100\\pgbrdrhead\\pgbrdrfoot\\splytwnine"
        h += "\\ftnlytwnine\\htmautsp\\nolnhtadjtbl\\useltbaln\\alntblind\\lytcalctblwd\\lyttblrtgr\\lnbrkrule"
        h += " \\fet0\\sectd \\linex0\\headery708\\footery708\\colsx708\\endnhere\\sectlinegrid360\\sectdefaultcl\\sftnbj "
        if self.footer:
            h += ("{\\footer \\pard\\plain \\qc \\li0\\ri0\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0"
                  "\\itap0 \\fs16\\lang1049\\langfe1049\\cgrid\\langnp1049\\langfenp1049 {\\cf8 " + self.text(self.footer)
                  + " }{\\field{\\*\\fldinst {\\cf8  PAGE }}{\\fldrslt {\\cf8\\lang1024\\langfe1024\\noproof 1}}}"
                  "{\\cf8 \\par }}")
        h += "\r\n"
        return h

    PLAIN = "\\li0\\ri0\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 "
    CHAR = "\\lang1049\\langfe1049\\cgrid\\langnp1049\\langfenp1049 "

    def runs(self, text, extra=""):
        out = []
        for t, b, i, c in parse_inline(text):
            words = extra
            if b:
                words += "\\b"
            if i:
                words += "\\i"
            if c:
                words += "\\cf%d" % colour_index(c, lead_black=True)
            if words:
                out.append("{" + words + " " + self.text(t) + "}")
            else:
                out.append("{" + self.text(t) + "}")
        return "".join(out)

    def para(self, props, text, char="", style="", extra=""):
        return "\\pard\\plain %s%s %s%s%s%s{\\par }\r\n" % (
            style, props, self.PLAIN, char or "\\fs%d" % self.size, self.CHAR, self.runs(text, extra))

    def render(self, blocks):
        out = [self.header()]
        for block in blocks:
            kind = block[0]
            if kind == "h1":
                out.append(self.para("\\qc\\sa240", block[1], char="\\b\\f1\\fs%d\\kerning32" % (self.size + 16),
                                     style="\\s1", extra="\\cf2"))
            elif kind == "by":
                out.append(self.para("\\qc\\sa360", block[1], char="\\i\\fs%d" % (self.size - 4), extra="\\cf8"))
            elif kind == "h2":
                out.append(self.para("\\ql\\sb240\\sa60\\keepn\\outlinelevel1", block[1],
                                     char="\\b\\i\\f1\\fs%d" % (self.size + 4), style="\\s2", extra="\\cf2"))
            elif kind == "p":
                out.append(self.para("\\qj\\fi567\\sa120", block[1]))
            elif kind == "note":
                out.append(self.para("\\ql\\li567\\ri567\\sb60\\sa120\\brdrl\\brdrs\\brdrw30\\brsp80 ", block[1],
                                     extra="\\i\\cf%d" % colour_index("b", lead_black=True)))
            elif kind in ("ul", "ol"):
                out.append(self.list_items(kind, block[1]))
            elif kind == "table":
                out.append(self.table(block[1]) if self.real_tables else self.tab_lines(block[1]))
            elif kind == "link":
                out.append("\\pard\\plain \\ql\\sa120 " + self.PLAIN + "\\fs%d" % self.size + self.CHAR
                           + self.runs(block[1] + ": ")
                           + "{\\field{\\*\\fldinst {HYPERLINK \"%s\"}}{\\fldrslt {\\cs15\\ul\\cf9 %s}}}{\\par }\r\n"
                           % (block[2], self.text(block[2])))
        out.append("}\r\n")
        return wrap_source("".join(out), self.wrap).encode("ascii")

    def list_items(self, kind, items):
        out = []
        for n, item in enumerate(items, 1):
            if self.real_lists:
                font, mark = ("\\f2", "\\'b7") if kind == "ul" else ("", "%d." % n)
                ls = 1 if kind == "ul" else 2
                out.append("{\\listtext\\pard\\plain %s\\fs%d %s\\tab}" % (font, self.size, mark))
                out.append("\\pard\\plain \\ql \\fi-360\\li720\\ri0\\sa60\\widctlpar\\jclisttab\\tx720\\aspalpha\\aspnum"
                           "\\faauto\\ls%d\\adjustright\\rin0\\lin720\\itap0 \\fs%d%s%s{\\par }\r\n"
                           % (ls, self.size, self.CHAR, self.runs(item)))
            else:
                mark = "\u2022" if kind == "ul" else "%d." % n
                out.append(self.para("\\ql\\fi-360\\li720\\sa60\\tx720", mark + "\t" + item))
        return "".join(out)

    def table(self, rows):
        ncols = max(len(r) for r in rows)
        total = 9355
        widths = [total // ncols] * ncols
        if ncols == 2:
            widths = [2600, total - 2600]
        elif ncols == 3:
            widths = [2200, 4200, total - 6400]
        border = "\\brdrs\\brdrw10 "
        out = []
        for n, row in enumerate(rows):
            row = row + [""] * (ncols - len(row))
            r = ("\\trowd \\irow%d\\irowband%d\\trgaph108\\trleft-108\\trbrdrt%s\\trbrdrl%s\\trbrdrb%s"
                 "\\trbrdrr%s\\trbrdrh%s\\trbrdrv%s\\trftsWidth1\\trautofit1\\tblind0\\tblindtype3 "
                 % ((n, n) + (border,) * 6))
            x = -108
            for w in widths:
                x += w
                r += ("\\clvertalt\\clbrdrt%s\\clbrdrl%s\\clbrdrb%s\\clbrdrr%s\\cltxlrtb\\clftsWidth3\\clwWidth%d "
                      "\\cellx%d" % (border, border, border, border, w, x))
            out.append(r + "\r\n")
            cells = []
            for c in row:
                t = "**" + c + "**" if n == 0 and c else c
                cells.append("\\pard\\plain \\ql \\li0\\ri0\\widctlpar\\intbl\\aspalpha\\aspnum\\faauto\\adjustright"
                             "\\rin0\\lin0 \\fs%d%s%s{\\cell }" % (self.size - 2, self.CHAR, self.runs(t)))
            out.append("".join(cells) + "\r\n")
            out.append("\\pard\\plain \\ql \\li0\\ri0\\widctlpar\\intbl\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0 "
                       "\\fs%d%s{%s\\row }\r\n" % (self.size, self.CHAR, r))
        out.append("\\pard\\plain \\ql\\sa120 %s\\fs%d%s{\\par }\r\n" % (self.PLAIN, self.size, self.CHAR))
        return "".join(out)

    def tab_lines(self, rows):
        out = []
        for n, row in enumerate(rows):
            t = "\t".join(row)
            out.append(self.para("\\ql\\li284\\sa40\\tx3119", "**" + t + "**" if n == 0 else t))
        return "".join(out)


# ---------------------------------------------------------------- plain text


def render_plain(blocks, width=72):
    lines = []

    def wrap(text, indent="", first=None):
        lead = indent if first is None else first
        out, cur = [], ""
        for w in text.split():
            if cur and len(lead) + len(cur) + 1 + len(w) > width:
                out.append(lead + cur)
                cur, lead = "", indent
            cur = cur + " " + w if cur else w
        if cur:
            out.append(lead + cur)
        return out

    for block in blocks:
        kind = block[0]
        if kind == "h1":
            t = plain(block[1])
            lines += [t.upper(), "=" * len(t)]
        elif kind == "by":
            lines += [plain(block[1]), ""]
        elif kind == "h2":
            t = plain(block[1])
            lines += ["", t, "-" * len(t)]
        elif kind == "p":
            lines += wrap(plain(block[1])) + [""]
        elif kind == "note":
            lines += wrap(plain(block[1]), indent="    ") + [""]
        elif kind == "ul":
            for item in block[1]:
                lines += wrap(plain(item), indent="   ", first=" * ")
            lines.append("")
        elif kind == "ol":
            for n, item in enumerate(block[1], 1):
                lines += wrap(plain(item), indent="    ", first="%2d. " % n)
            lines.append("")
        elif kind == "table":
            rows = [[plain(c) for c in r] for r in block[1]]
            w0 = max(len(r[0]) for r in rows)
            for n, r in enumerate(rows):
                lines.append("  " + r[0].ljust(w0 + 2) + " | ".join(r[1:]))
                if n == 0:
                    lines.append("  " + "-" * (w0 + 2 + sum(len(c) + 3 for c in r[1:])))
            lines.append("")
        elif kind == "link":
            lines += [plain(block[1]) + ": " + block[2], ""]
    while lines and lines[-1] == "":
        lines.pop()
    return lines


PLAIN_SUBSTITUTES = {"\u2192": "->", "\u2190": "<-", "\u2605": "*", "\u2022": "*"}


def write_plain(blocks, encoding, eol, bom=False):
    text = eol.join(render_plain(blocks)) + eol
    if encoding == "cp1251":
        text = "".join(PLAIN_SUBSTITUTES.get(ch, ch) for ch in text)
    data = text.encode(encoding)
    return (b"\xef\xbb\xbf" if bom else b"") + data


# ---------------------------------------------------------------- the guides

GUIDES = {}


def guide(number, writer, text):
    assert number not in GUIDES, number
    GUIDES[number] = (writer, text)


def wordpad(**kw):
    return ("wordpad", kw)


def word(**kw):
    return ("word", kw)


def plaintext(encoding, eol, bom=False):
    return ("plain", {"encoding": encoding, "eol": eol, "bom": bom})


def check_rtf(data, name):
    """Refuses a document whose groups do not balance: a writer bug, not data."""
    depth = 0
    escaped = False
    for ch in data.decode("ascii"):
        if escaped:
            escaped = False
        elif ch == "\\":
            escaped = True
        elif ch == "{":
            depth += 1
        elif ch == "}":
            depth -= 1
            if depth < 0:
                break
    if depth != 0:
        sys.exit("%s: unbalanced groups" % name)


def build(number):
    (kind, kw), text = GUIDES[number]
    blocks = parse_blocks(text)
    if kind == "plain":
        return write_plain(blocks, **kw)
    if kind == "wordpad":
        data = WordPadWriter(**kw).render(blocks)
    else:
        kw = dict(kw)
        kw.setdefault("title", plain(blocks[0][1]) if blocks and blocks[0][0] == "h1" else "")
        data = WordWriter(**kw).render(blocks)
    check_rtf(data, "00-%02d.GCF" % number)
    return data


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, os.pardir, "samples", "db")
    os.makedirs(outdir, exist_ok=True)
    missing = [n for n in range(1, 55) if n not in GUIDES]
    if missing:
        sys.exit("no guide for file number(s) %s" % ", ".join("%02d" % n for n in missing))
    for number in range(1, 55):
        data = build(number)
        with open(os.path.join(outdir, "00-%02d.GCF" % number), "wb") as f:
            f.write(data)
guide(1, word(footer="Гайд по Tinker — Vesk Guide Collection", author="Boltik", created=(2006, 11, 3, 21, 14),
              company="Home"), """
= Bouth — The Tinker
~ Гайд для тех, кто устал умирать с полной маной. Автор: Boltik, версия карты 6.4x
== Кто такой Тинкер
Тинкер — интеллектуальный герой Стража (Sentinel), который живёт за счёт одного умения: **Rearm** перезаряжает все его заклинания и большинство предметов. Поэтому Тинкер — это не «маг с четырьмя кнопками», а машина, которая может выпустить два-три комплекта урона подряд, пока у неё есть мана. Сильнее всего он на средней линии, где быстро получает уровни, и в поздней игре, когда у него есть [b:Boots of Travel] и он успевает везде.

Слабые стороны тоже понятны: мало здоровья, медленный бег, никакого побега без предметов. Тинкер, пойманный без маны, — это бесплатное золото для врага.
== Умения
- **Laser** — луч по одной цели, наносит урон и ослепляет: цель промахивается почти всеми атаками несколько секунд. Отличное средство против ловкачей, которые прыгнули на вас.
- **Heat-Seeking Missile** — ракеты сами летят в ближайших видимых врагов. Не нужно целиться, а значит, можно жать её сразу после Rearm.
- **March of the Machines** — роботы идут по площади и взрывают крипов. Этим Тинкер чистит линии и фармит лес, почти не подходя к врагу.
- **Rearm** — перезарядка. Длится несколько секунд, и в это время Тинкер беззащитен, так что жать её стоит только там, где вас не достанут.
== Порядок прокачки
| Уровни | Умение | Зачем |
| 1, 3, 5, 7 | Laser | основной урон на линии и ослепление |
| 2, 4, 8, 9 | Heat-Seeking Missile | добивание убегающих |
| 6, 11, 16 | Rearm | как только доступно |
| 10, 12, 13, 14 | March of the Machines | фарм и пуш |
| 15, 17, 18 | характеристики | больше маны и здоровья |
Многие качают March раньше, если линия тяжёлая и нужно просто выжить с фармом. Это нормально: против двух героев ближнего боя ракеты и лазер ценнее, против двух магов — March позволяет не стоять под ударом.
== Предметы
| Стадия | Предметы |
| Начало | Circlet of Nobility, Mantle of Intelligence, Tango, Clarity |
| Линия | Null Talisman, Bottle, Boots of Speed |
| Середина | Soul Booster, Kelen's Dagger, Boots of Travel |
| Конец | Guinsoo's Scythe of Vyse, Dagon, Shiva's Guard, Linken's Sphere |
**Bottle** — главный предмет первых десяти минут. Руны на средней линии дают вам то, чего Тинкеру не хватает: ману и здоровье без похода на базу. **Boots of Travel** превращают вас в героя, который защищает любую башню и пушит сразу две линии. **Kelen's Dagger** перезаряжается вместе с умениями, так что после Rearm вы можете прыгнуть ещё раз — и это ваш единственный настоящий побег.
== Как играть
**Ранняя игра.** Стойте позади своих крипов, добивайте их и отнимайте здоровье у врага лазером, когда он подходит добить. Не тратьте ракеты на крипов. Следите за рунами: каждые две минуты одна из них ваша, если вы не ленитесь.

**Середина игры.** После шестого уровня комбинация //Laser + Missile + Rearm + Laser + Missile// убивает большинство героев с силой ниже среднего. Ходите к линии, где стоит вражеский маг или лучник, и заканчивайте бой до того, как подойдёт помощь. Между боями фармите лес роботами.

**Поздняя игра.** С Boots of Travel ваша работа — давление. Пушите линию роботами, телепортируйтесь на другую, снова пушите. Враг вынужден разделяться, а вы отступаете порталом до того, как вас догонят.
> Главное правило Тинкера: перед Rearm посмотрите на карту. Три секунды стояния на месте — это смерть, если рядом есть невидимый враг.
== Советы
- Лазер по вражескому керри в начале драки спасает жизнь вашему саппорту: ослеплённый ловкач бесполезен.
- Dagon перезаряжается Rearm'ом: на поздних уровнях три выстрела подряд убивают почти любого.
- Держите в инвентаре свиток телепорта, пока нет Boots of Travel.
- Против вас опасны Nerubian Assassin, Stealth Assassin и Spirit Breaker: они ловят Тинкера в лесу. Носите Linken's Sphere, если они в игре.
""")

guide(2, wordpad(head_colour=(0, 96, 160)), """
= Chen — The Holy Knight
~ Гайд по саппорту Стража. Автор: Старый Паладин
== Роль героя
Чен — саппорт, который играет не сам, а чужими руками. Его главное умение, **Holy Persuasion**, переманивает лесного крипа на вашу сторону, и уже с первых минут у Чена маленькая армия: кентавр с оглушением, сатир, который крадёт ману, волк с аурой. Чен хорош в командах, где кто-то может быстро пушить, и совсем плох, если игрок не умеет управлять несколькими отрядами.
== Умения
- **Penitence** — цель замедляется и получает больше урона от атак. Отличный «поводок» для ганка.
- **Test of Faith** — случайный урон по врагу; умение постарше ещё и телепортирует союзника на базу. Этим спасают пойманного друга.
- **Holy Persuasion** — переманить крипа. Число крипов под контролем растёт с уровнем умения.
- **Hand of God** — лечит всех союзных героев на карте. Одно нажатие часто выигрывает драку на другом конце карты.
== Прокачка
1. Уровень 1 — Holy Persuasion: сразу идите в лес за первым крипом.
2. Уровни 2–4 — Test of Faith и Penitence поровну, по ситуации.
3. Уровень 6 — Hand of God, затем на 11 и 16.
4. Holy Persuasion максимально к 9–10 уровню: больше крипов — больше давления.
5. Остальное — Penitence, потом характеристики.
== Предметы
| Стадия | Что брать |
| Старт | Tango, Healing Salve, Observer Ward, Clarity |
| Рано | Boots of Speed, Ring of Basilius |
| Середина | Mekansm, Necronomicon или Vladimir's Offering |
| Поздно | Guinsoo's Scythe of Vyse, Boots of Travel |
**Ring of Basilius** и **Vladimir's Offering** дают ауры и вашим крипам, а у Чена крипов больше, чем у кого-либо. Mekansm лечит всю толпу сразу.
== Как играть
**Первые минуты.** Переманите кентавра (Centaur Khan) — у него оглушение по площади — или сатира-ловкача, если нужна мана. Отправляйте крипов на линию напарника: два лишних тела рядом с вражеским героем быстро делают первое убийство.

**Середина.** Чен — лучший «пушер» башен в начале игры. Соберите четыре-пять крипов, приходите всей командой на одну линию, и башня падает за полминуты. Не держите крипов у себя: пусть стоят на линиях и прикрывают ваших героев.

**Поздняя игра.** Крипы слабеют, Hand of God остаётся. Держитесь за спинами, следите за здоровьем союзников и лечите в нужный момент, а не тогда, когда бой уже проигран.
> Совет: горячие клавиши групп (Ctrl+1, Ctrl+2) — половина успеха Чена. Одна группа — вы сами, другая — все крипы.
== Против кого сложно
Герои с массовым уроном по площади (Lina Inverse, Sand King, Leviathan) уничтожают армию Чена за одно заклинание. Против них не бросайте крипов в толпу, используйте их для пуша и разведки.
""")

guide(3, wordpad(font="Verdana", fname=True, size=18, head_colour=(0, 80, 160)), """
= Azwraith — The Phantom Lancer
~ Гайд от игрока, который устал считать иллюзии. Автор: Mirage
== Кратко
Phantom Lancer — ловкач Стража, который делает из одного героя целую армию. Его иллюзии появляются от атак, от умения Doppelwalk и от дальних уколов, и к концу игры враг не понимает, где настоящий Азврейт. Это классический «поздний» герой: в начале он хрупкий и слабо добивает, зато через тридцать минут он один держит линию против троих.
== Умения
- **Spirit Lance** — копьё замедляет и ранит цель, а заодно создаёт иллюзию рядом с ней. Лучшее средство для добивания и погони.
- **Doppelwalk** — Лансер становится невидимым и оставляет на своём месте иллюзию. Это побег и обман одновременно.
- **Juxtapose** — пассивное умение: при атаке появляется шанс создать ещё одну иллюзию. Чем дольше драка, тем больше копий.
- **Phantom Edge** — ультимейт даёт уклонение самому Лансеру и его иллюзиям.
== Порядок прокачки
1. Spirit Lance — уровни 1, 3, 5, 7.
2. Doppelwalk — уровень 2 и дальше по одному очку, когда нужен побег.
3. Juxtapose — уровни 4, 8, 9, 10.
4. Phantom Edge — 6, 11, 16.
5. Характеристики — всё, что осталось.
== Предметы
Лансер — один из тех редких героев, кто почти не нуждается в уроне: его урон — это количество иллюзий. Поэтому берите характеристики, особенно ловкость.
| Стадия | Предметы |
| Старт | Tango, Slippers of Agility, Circlet of Nobility |
| Линия | Wraith Band, Power Treads, Ring of Health |
| Ядро | Diffusal Blade, Manta Style |
| Позже | Heart of Tarrasque, Butterfly, Eye of Skadi |
**Diffusal Blade** на иллюзиях сжигает ману: десять копий Лансера оставляют мага пустым за пару секунд. **Manta Style** создаёт ещё иллюзии и снимает с вас замедления.
== Как играть
**Линия.** Задача — выжить и добивать. Spirit Lance хорошо отнимает здоровье, но мана у Лансера скромная, так что тратьте её на врага, а не на крипов. Если враг агрессивен, уходите в лес и фармите нейтралов с помощью иллюзий.

**Середина.** После Diffusal Blade можно пушить линии: иллюзии сносят башни, пока сам Лансер стоит в стороне. Не ввязывайтесь в большие драки без Manta Style — вас просто найдут и убьют.

**Поздняя игра.** Идите в драку последним, когда враг уже потратил оглушения. Ваши копии получают уклонение от Phantom Edge, и вражеские ловкачи бьют по воздуху.
> Внимание: герои с уроном по площади — Earthshaker, Sand King, Leviathan — стирают иллюзии одним заклинанием. Против них держите копии рассыпанными.
== Советы
- Doppelwalk сбрасывает преследование: враг бежит за иллюзией, а вы уходите в другую сторону.
- Иллюзия от Spirit Lance тоже может добить крипа — пользуйтесь этим на линии.
- Не покупайте Battle Fury: у иллюзий нет рассекающего удара, деньги уйдут впустую.
""")
guide(4, word(unicode_all=True, author="Медведь", created=(2007, 2, 14, 23, 40), head_colour=(120, 60, 0)), """
= Ulfsaar — The Ursa Warrior (гайд 1)
~ Рошан за пять минут и другие радости. Автор: Медведь
== Роль
Урса — ловкач ближнего боя, который убивает одну цель быстрее почти всех героев игры. У него нет урона по площади и нет способа догнать врага, кроме замедления, зато если Урса начал бить, цель почти никогда не уходит живой. Этот гайд — о классической игре через раннего Рошана.
== Умения
- **Earthshock** — удар по земле, замедляет всех рядом. Единственный способ удержать цель.
- **Overpower** — несколько следующих ударов с огромной скоростью атаки.
- **Fury Swipes** — каждый удар по одной цели наносит больше урона, чем предыдущий. Это и есть Урса.
- **Enrage** — ультимейт: урон от Fury Swipes растёт, а получаемый урон уменьшается.
== Прокачка
| Уровень | Умение |
| 1 | Fury Swipes |
| 2 | Overpower |
| 3 | Fury Swipes |
| 4 | Overpower |
| 5 | Fury Swipes |
| 6 | Enrage |
| 7 | Fury Swipes |
| 8–10 | Overpower, Earthshock |
| 11 | Enrage |
| 12–15 | Earthshock, характеристики |
| 16 | Enrage |
== Предметы
1. Старт: Stout Shield, Tango, Quelling Blade — для быстрого леса.
2. Ранний Рошан: Ring of Health, затем Vladimir's Offering.
3. Ядро: Power Treads, Blink Dagger (Kelen's Dagger), Black King Bar.
4. Позже: Basher, Satanic, Monkey King Bar.
**Vladimir's Offering** — главный предмет этого гайда. Вампиризм позволяет убить Рошана на шестом-седьмом уровне, не уходя на базу, а аура помогает команде.
== Ранний Рошан
Дойдите до пятого-шестого уровня в лесу или на линии. Соберите Vladimir's Offering, проверьте, что враг не стоит рядом с логовом, и заходите. Нажмите Overpower, бейте, снова Overpower, когда он перезарядится. Fury Swipes копятся с каждым ударом, и Рошан тает быстрее, чем вы ожидаете. Aegis of the Immortal — это вторая жизнь, с которой можно смело идти на вражеского мага.
> Не идите на Рошана, если вражеская команда видит вас: урса с половиной здоровья у ямы — любимая цель ганкеров.
== Как играть дальше
**Середина.** С Blink Dagger вы прыгаете на одинокого героя, нажимаете Earthshock и Overpower — и он мёртв за четыре-пять ударов. Охотьтесь на магов и саппортов.

**Поздняя игра.** Без Black King Bar вас будут оглушать и контролировать. Купите его раньше, чем думаете. Урсу плохо держат под обзором, так что заходите со стороны, пока враг бьётся с вашей командой.
== Против кого сложно
Герои, которые уходят от одной цели (Weaver, Anti-Mage, Puck), и все, кто держит Урсу в контроле. Против Venomancer и Viper не стоит гнаться в одиночку: замедления и яды сильнее вашего Earthshock.
""")

guide(5, plaintext("cp1251", "\r\n"), """
= Ezalor — Keeper of the Light
~ Гайд по Эзалору. Автор: Lampa. Текст набран в Блокноте, простите за форматирование.
== Роль
Keeper of the Light — маг Стража, который стоит далеко от драки и выигрывает её светом. Он пушит линии, даёт союзникам ману и может в одиночку держать линию против двух героев. Здоровья у него очень мало, поэтому весь гайд сводится к одному: стойте дальше, чем вам кажется нужным.
== Умения
- Illuminate: Эзалор заряжает луч света, и чем дольше заряд, тем больше урон. Луч сносит целую волну крипов и ранит героев на линии.
- Mana Leak: враг теряет ману, когда двигается, и оглушается, если мана закончилась. Против магов это почти приговор.
- Chakra Magic: мгновенно восстанавливает ману союзнику или себе. С этим умением Эзалор почти никогда не уходит с линии.
- Ignis Fatuus: ультимейт вызывает блуждающий огонёк, который мешает врагу и подсвечивает местность.
== Прокачка
1. Illuminate - уровни 1, 3, 5, 7.
2. Chakra Magic - уровни 2, 4, 8, 9.
3. Mana Leak - одно очко к 10 уровню, потом до конца.
4. Ignis Fatuus - 6, 11, 16.
5. Остальное - характеристики.
== Предметы
| Стадия | Предметы
| Старт | Tango, Clarity, Null Talisman
| Линия | Boots of Speed, Bottle
| Середина | Mekansm, Eul's Scepter of Divinity
| Поздно | Guinsoo's Scythe of Vyse, Boots of Travel, Shiva's Guard
Eul's Scepter - это и скорость бега, и способ поднять в воздух того, кто прыгнул на вас. Mekansm лечит команду после пуша.
== Как играть
Начало. Заряжайте Illuminate из-за деревьев и бейте волну крипов вместе с вражескими героями. Chakra Magic на себя сразу после выстрела - и снова можно стрелять. Враг быстро понимает, что на линии ему нечего делать.
Середина. Эзалор - пушер. Ходите с командой, сносите волны и башни лучом издалека. Отдавайте Chakra Magic союзному магу перед дракой: лишняя сотня маны выигрывает бой.
Поздняя игра. Стойте сзади и светите по толпе. Mana Leak на вражеского мага в начале драки оставит его без заклинаний.
> Никогда не стреляйте полный заряд Illuminate, если рядом может быть враг в невидимости. Вы стоите на месте несколько секунд - этого достаточно, чтобы вас убили.
== Советы
- Illuminate летит по прямой и через лес, и через реку: им удобно добивать убегающих.
- Chakra Magic на саппорта с Mekansm - ещё одно лечение для всей команды.
- Опасные враги: Stealth Assassin, Nerubian Assassin, Bounty Hunter. Держите при себе Sentry Ward или Dust of Appearance.
""")

guide(6, wordpad(head_font="Times New Roman", head_colour=(0, 110, 40), size=20), """
= Furion — The Prophet
~ Гайд по Фуриону: телепорт, деревья и чужие башни. Автор: Druid
== Чем хорош Фурион
Фурион — интеллектуальный герой, который появляется там, где его не ждут. Его **Teleportation** переносит героя в любую точку карты, которую он видит, а **Force of Nature** превращает деревья в армию энтов. Поэтому Фурион — лучший в игре «сплит-пушер»: пока враг собирается в одну кучу, он ломает башни на другом конце карты.
== Умения
- **Sprout** — кольцо деревьев вокруг цели. Запирает врага или спасает союзника.
- **Teleportation** — телепорт в любое место через несколько секунд. Ваш главный инструмент.
- **Force of Nature** — деревья становятся энтами, которые бьют крипов и башни.
- **Wrath of Nature** — ультимейт: молния прыгает по врагам через всю карту, становясь сильнее с каждым прыжком.
== Прокачка
1. Force of Nature — 1, 3, 5, 7. Энты фармят и пушат.
2. Teleportation — 2, 8, 9, 10.
3. Sprout — 4 и дальше после Teleportation.
4. Wrath of Nature — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Circlet of Nobility, Gauntlets of Strength |
| Рано | Boots of Speed, Bracer, Bottle |
| Середина | Mask of Madness, Hand of Midas, Necronomicon |
| Поздно | Monkey King Bar, Assault Cuirass, Boots of Travel |
**Necronomicon** даёт ещё двух воинов для пуша. **Assault Cuirass** делает энтов и крипов рядом с вами опаснее для башен.
== Как играть
**Начало.** Стойте на линии, добивайте крипов и не лезьте в размен: у Фуриона мало здоровья. На втором-третьем уровне можно уже помогать другим линиям телепортом — враг почти никогда не ждёт героя из ниоткуда.

**Середина.** Ваша работа — давление. Телепорт на дальнюю линию, энты на башню, и уходите, как только враг пошёл к вам. Каждый поход врага к вашей линии — это время, которое ваша команда тратит на Рошана или другую башню.

**Поздняя игра.** Wrath of Nature в начале драки ранит всю вражескую команду. Не стойте в драке: выпустите ульту, поставьте деревья на врага, который гонится за вашим керри, и уходите телепортом.
> Если вас поймали — Sprout на самого себя. Деревья вокруг не дают врагам ближнего боя подойти, а вы тем временем жмёте телепорт.
== Советы
- Телепорт долгий: жмите его заранее, а не тогда, когда враг уже рядом.
- Wrath of Nature хорошо добивает героев с малым запасом здоровья на других линиях.
- Против Фуриона: ставьте варды у линий и возле башен, ловите его во время телепорта.
""")
guide(7, word(author="Огонёк", created=(2006, 8, 21, 16, 5), head_colour=(176, 32, 0), body_font="Georgia",
              head_font="Verdana"), """
= Lina Inverse — The Slayer
~ Гайд по Лине: как выжечь вражескую команду за две секунды. Автор: Огонёк
== Роль
Лина — маг Стража с очень большим уроном в начале и середине игры. Три её активных умения бьют по площади, а ультимейт **Laguna Blade** убивает почти любого героя с половиной здоровья. Лина хороша на средней линии и в составе команды, которая любит ранние драки. Ближе к концу игры её урон падает, поэтому выигрывать нужно до сороковой минуты.
== Умения
- **Dragon Slave** — волна огня по прямой. Основной источник урона на линии и лучший способ добивать крипов.
- **Light Strike Array** — огненный столб после небольшой задержки, оглушает всех в круге.
- **Fiery Soul** — пассивное умение: каждое заклинание ускоряет атаку и бег Лины.
- **Laguna Blade** — огромный урон по одной цели. Одна из самых сильных ульт в игре.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Dragon Slave |
| 2, 4, 8, 9 | Light Strike Array |
| 6, 11, 16 | Laguna Blade |
| 10, 12, 13, 14 | Fiery Soul |
| 15, 17, 18 | характеристики |
== Предметы
- Старт: Tango, Clarity, Mantle of Intelligence, Circlet of Nobility.
- Линия: **Bottle**, Boots of Speed, Null Talisman.
- Ядро: **Eul's Scepter of Divinity** или **Kelen's Dagger**, Power Treads.
- Позже: Black King Bar, Guinsoo's Scythe of Vyse, Linken's Sphere.
Eul's Scepter — лучший друг Лины: поднимите врага в воздух, поставьте Light Strike Array туда, где он приземлится, и добейте волной огня. Kelen's Dagger даёт неожиданный заход на цель.
== Как играть
**Ранняя игра.** На линии Лина отнимает здоровье у врага волной огня, задевая и крипов. Не тратьте всю ману сразу: следите за рунами и держите её на случай ганка.

**Середина игры.** С шестого уровня начинаются походы по линиям. Комбинация простая: //Light Strike Array → Dragon Slave → Laguna Blade//. Если враг успел отойти, Fiery Soul делает Лину быстрой, и она добивает его руками.

**Поздняя игра.** Держитесь позади, выбирайте цель для ульты заранее — обычно это вражеский маг или саппорт без защиты. Laguna Blade по герою с Black King Bar бесполезна: проверяйте, не светится ли цель.
> Ошибка новичков — тратить Laguna Blade на героя с полным здоровьем. Лучше подождать секунду, пока союзники его ранят.
== Советы
- Light Strike Array ставьте туда, куда враг побежит, а не туда, где он стоит.
- На линии волна огня хорошо добивает сразу три-четыре крипа.
- Опасны для Лины Stealth Assassin, Anti-Mage и все, кто прыгает: держите Eul's Scepter для самозащиты.
""")

guide(8, wordpad(font="Tahoma", size=18, generator="Riched20 5.50.99.2050;", symbol_bullets=False,
                 head_colour=(110, 0, 0)), """
= Lion — The Demon Witch
~ Гайд по Лиону. Автор: Рогатый
== Роль
Лион — маг и саппорт Плети (Scourge) с двумя умениями контроля и одной из самых опасных ульт. Его работа — поймать врага, не дать ему ничего сделать и добить Finger of Death. Здоровья мало, бегает медленно, поэтому Лион всегда держится за спинами команды и выбирает момент.
== Умения
- **Impale** — шипы по прямой подбрасывают и оглушают всех на пути.
- **Voodoo** — превращает врага в зверька: он не может ни бить, ни колдовать.
- **Mana Drain** — вытягивает ману из врага. Хорошо против магов и иллюзий: иллюзия от него лопается.
- **Finger of Death** — очень большой урон по одному герою.
== Прокачка
1. Impale — уровни 1, 4, 5, 7.
2. Voodoo — уровни 2, 8, 9, 10.
3. Mana Drain — уровень 3 и дальше после Voodoo.
4. Finger of Death — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Clarity, Observer Ward |
| Рано | Boots of Speed, Magic Stick |
| Середина | Kelen's Dagger, Mekansm |
| Поздно | Aghanim's Scepter, Black King Bar |
**Kelen's Dagger** — самый важный предмет Лиона. Прыжок, Impale, Voodoo, Finger — и враг мёртв раньше, чем его команда что-то поняла. **Aghanim's Scepter** усиливает Finger of Death.
== Как играть
Начало. Стойте с напарником на боковой линии, ставьте варды и ищите момент для Impale. Два оглушения подряд — почти всегда убийство, если напарник бьёт.

Середина. Ходите по линиям, где враг слишком далеко зашёл. Не нужно всегда использовать ульту первой: иногда лучше превратить врага и позволить команде его добить, а Finger оставить на следующего.

Поздняя игра. Держите Voodoo для самого опасного вражеского героя. Если на вас прыгнул ловкач — превратите его, пока ваша команда не подойдёт.
> В драке сначала Impale, потом Voodoo: так враг дольше остаётся под контролем, и вы успеваете поставить Finger.
== Советы
- Mana Drain отлично убирает иллюзии Phantom Lancer и Naga.
- Impale задевает несколько героев, если они стоят в линию.
- Опасны для Лиона все, кто прыгает и убивает быстро: Stealth Assassin, Nerubian Assassin, Spirit Breaker.
""")

guide(9, word(unicode_all=True, real_tables=False, author="Лунная", created=(2007, 6, 9, 1, 33), head_colour=(60, 60, 140),
              body_font="Verdana", head_font="Verdana", size=20), """
= Luna Moonfang — Moon Rider
~ Гайд по Луне: керри, которую недооценивают. Автор: Лунная
== Роль
Luna Moonfang — ловкач дальнего боя Стража. Её атаки отскакивают между врагами, поэтому Луна быстро чистит волны крипов и хорошо дерётся против толпы. Её ультимейт **Eclipse** бьёт лунными лучами всех рядом. Луна сильна с середины игры, если получила фарм.
== Умения
- **Lucent Beam** — луч по одной цели с коротким оглушением. Добивает и сбивает телепорты.
- **Moon Glaive** — атаки отскакивают на соседних врагов.
- **Lunar Blessing** — аура урона для союзников рядом.
- **Eclipse** — серия лучей по врагам вокруг Луны.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Lucent Beam |
| 2, 8, 9, 10 | Moon Glaive |
| 4, 12, 13, 14 | Lunar Blessing |
| 6, 11, 16 | Eclipse |
== Предметы
- Старт: Tango, Slippers of Agility, Circlet of Nobility.
- Линия: Wraith Band, Power Treads.
- Ядро: Mask of Madness, Sange and Yasha, Black King Bar.
- Позже: Butterfly, Satanic, Buriza-do Kyanon.
Mask of Madness ускоряет атаку и лечит, и с Moon Glaive лечение идёт от каждого отскока. Sange and Yasha даёт здоровье и скорость — Луне с её слабой защитой это важно.
== Как играть
**Начало.** Добивайте крипов, Lucent Beam — для добивания героя или для сбива телепорта. У Луны хрупкое тело, так что не размениваться с героями ближнего боя.

**Середина.** После Mask of Madness Луна за секунды чистит волны и фармит лес. Подключайтесь к дракам с Eclipse: чем меньше вокруг врагов, тем больше лучей по каждому.

**Поздняя игра.** В драке стойте за спинами и бейте, не выбегая вперёд. Black King Bar обязателен против контроля.
> Eclipse выгоднее всего, когда рядом один-два врага: все лучи приходятся по ним.
== Советы
- Moon Glaive плохо пушит башни: отскоки не действуют на здания.
- Lunar Blessing помогает всей команде, держитесь рядом с союзниками.
- Опасны: Lion, Lina, Earthshaker — они ловят Луну до того, как она начнёт бить.
""")
guide(10, wordpad(head_colour=(0, 90, 60)), """
= Magina — The Anti-Mage (гайд 1)
~ Классическая игра через Battle Fury. Автор: Blink
== Роль
Анти-Маг — ловкач ближнего боя Стража, один из самых сильных героев поздней игры. Его удары сжигают ману, **Blink** переносит его на короткое расстояние, а **Mana Void** наказывает вражеского мага за пустой запас маны. Анти-Маг очень слаб первые десять-пятнадцать минут, и вся игра на нём — это фарм, фарм и ещё раз фарм, пока он не станет машиной для убийства.
== Умения
- **Mana Break** — каждый удар сжигает ману цели и наносит дополнительный урон.
- **Blink** — мгновенный короткий телепорт. Побег, погоня, переход через лес.
- **Spell Shield** — пассивное сопротивление магии.
- **Mana Void** — урон по цели и врагам рядом, тем больше, чем меньше у цели маны.
== Прокачка
1. Mana Break — 1, 3, 5, 7.
2. Blink — 2, 8, 9, 10.
3. Spell Shield — 4, 12, 13, 14 (раньше, если против вас два мага).
4. Mana Void — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Healing Salve, Stout Shield, Quelling Blade |
| Линия | Ring of Health, Power Treads |
| Ядро | Battle Fury, Manta Style |
| Позже | Heart of Tarrasque, Butterfly, Black King Bar |
**Battle Fury** — сердце этого гайда. Рассекающий удар позволяет убивать целые лагеря нейтралов за пару ударов и очищать волны крипов одним заходом. После него Анти-Маг фармит быстрее любого героя.
== Как играть
**Линия.** Выбирайте лёгкую линию, обычно боковую рядом с вашим лесом. Добивайте всё, что можете, не деритесь с героями. Если враг давит, Blink за деревья — и вы снова в безопасности.

**Середина.** С Battle Fury вы почти не выходите из леса: каждую волну крипов на ближайшей линии и каждый лагерь нейтралов. Помогайте команде только тогда, когда драка рядом и выгодна.

**Поздняя игра.** Теперь вы опаснее всех. Прыгайте на вражеских магов в начале драки: Mana Break опустошит их ману, а Mana Void добьёт и их, и стоящих рядом.
> Не показывайтесь на карте без нужды до Manta Style. Анти-Маг, которого убили три раза подряд, проигрывает свою главную гонку — гонку золота.
== Советы
- Blink через деревья к нейтральным лагерям экономит десятки секунд.
- Manta Style снимает многие замедления и сбивает с толку врага.
- Против Анти-Мага хорошо работают ранние ганки и герои с контролем: Lion, Rikimaru, Spirit Breaker.
""")

guide(11, word(footer="Rylai — гайд", author="Снежинка", created=(2006, 12, 28, 18, 2), head_colour=(0, 90, 170)), """
= Rylai Crestfall — The Crystal Maiden
~ Гайд по Кристал Мейден. Автор: Снежинка
== Роль
Crystal Maiden — интеллектуальный саппорт Стража. Её аура **Brilliance Aura** восстанавливает ману всей команде на карте, а заклинания замедляют и замораживают врагов. Мейден хороша с первой минуты: два её умения контроля делают любую линию опасной для врага. Минусы — очень мало здоровья и медленный бег.
== Умения
- **Frost Nova** — урон и замедление по площади.
- **Frostbite** — враг вмерзает в лёд и не может ни двигаться, ни атаковать.
- **Brilliance Aura** — восстановление маны союзникам.
- **Freezing Field** — ультимейт: вокруг Мейден падают ледяные взрывы. Пока она колдует, она стоит на месте.
== Прокачка
1. Frostbite — 1, 4, 5, 7.
2. Frost Nova — 2, 8, 9, 10.
3. Brilliance Aura — 3, 12, 13, 14.
4. Freezing Field — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Clarity, Observer Ward, Courier |
| Рано | Boots of Speed, Magic Stick |
| Середина | Mekansm, Eul's Scepter of Divinity |
| Поздно | Kelen's Dagger, Black King Bar, Aghanim's Scepter |
Мейден — это саппорт, который часто покупает курьера и варды. Не жалейте на это денег: ваша команда выигрывает от вардов больше, чем вы от лишнего браслета.
**Kelen's Dagger + Black King Bar** — классический набор для Freezing Field: прыжок в середину вражеской команды, иммунитет — и лёд делает своё дело.
== Как играть
**Начало.** Вместе с напарником держите боковую линию. Frostbite по врагу, который подошёл добить крипа, и напарник бьёт его безнаказанно. Frost Nova отнимает здоровье у двух героев сразу.

**Середина.** Ходите по линиям с командой. Freezing Field используйте только там, где вас не перебьют: из-за угла, из-за деревьев, в узком проходе.

**Поздняя игра.** Стойте сзади. Ваша ценность — аура, варды и Frostbite по прыгнувшему на керри врагу.
> Freezing Field прерывается любым оглушением. Без Black King Bar не прыгайте в толпу, где есть Lion или Earthshaker.
== Советы
- Frostbite хорош и против нейтралов: в начале игры можно заморозить крупного крипа и быстро убить его вместе с напарником.
- Держитесь за башней: с вашей скоростью бега убежать от ганка почти невозможно.
""")

guide(12, wordpad(cpg=False, upper_hex=True, font="Arial", size=20, generator=None, head_colour=(60, 0, 90)), """
= Rikimaru — The Stealth Assassin
~ Гайд по Рики: невидимость, дым и удары в спину. Автор: Тень
== Роль
Рикимару — ловкач Стража, который всегда невидим, если не бьёт. Он приходит на линию, где его не ждут, бросает дым, и враг не может ни колдовать, ни попасть по нему. Рики особенно силён против неопытных игроков и против команд, которые забывают покупать **Sentry Ward** и **Dust of Appearance**.
== Умения
- **Smoke Screen** — облако дыма: враги внутри не могут колдовать, промахиваются и замедляются.
- **Blink Strike** — прыжок за спину цели с дополнительным уроном.
- **Backstab** — удары в спину наносят урон от ловкости.
- **Permanent Invisibility** — ультимейт: Рики невидим всё время, пока не атакует.
== Прокачка
1. Backstab — 1, 3, 5, 7.
2. Smoke Screen — 2, 8, 9, 10.
3. Blink Strike — 4, 12, 13, 14.
4. Permanent Invisibility — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Slippers of Agility, Circlet of Nobility |
| Линия | Wraith Band, Power Treads |
| Ядро | Diffusal Blade, Sange and Yasha |
| Позже | Butterfly, Basher, Monkey King Bar |
**Diffusal Blade** сжигает ману и замедляет цель: с ней Рики убивает мага прежде, чем тот поймёт, откуда удар.
== Как играть
**Начало.** Рики слаб до шестого уровня. Добивайте крипов, бейте врага в спину, когда он подходит к волне, и уходите.

**Середина.** С невидимостью ходите по карте и ищите одиноких героев. Дым — в начале ганка, чтобы цель не могла ни сбежать умением, ни оглушить вас.

**Поздняя игра.** В драке дождитесь, пока враг потратит свои умения, затем дым на их магов и удары в спину по самому хрупкому.
> Если на линии у врага появились сентри варды или Dust of Appearance, уходите: Рики без невидимости — лёгкая цель.
== Советы
- Всегда заходите в спину: урон Backstab считается только сзади.
- Smoke Screen прерывает телепорты и мешает спасающим умениям врага.
- Против Рики: Sentry Ward, Dust of Appearance, Gem of True Sight и герои с уроном по площади.
""")
guide(13, word(author="Медвежатник", created=(2007, 3, 17, 11, 48), head_colour=(70, 100, 20)), """
= Syllabear — The Lone Druid
~ Гайд по Друиду и его медведю. Автор: Медвежатник
== Роль
Lone Druid — ловкач Стража, который воюет вдвоём: сам Друид и его **Spirit Bear**. Медведь носит предметы, бьёт очень сильно и может ходить один. Хороший игрок на Друиде фармит за двоих, пушит башни и выигрывает драки за счёт того, что у врага вдвое больше целей.
== Умения
- **Summon Spirit Bear** — вызывает медведя. С уровнем медведь получает оглушение ударом и возможность телепортироваться к Друиду.
- **Rabid** — ускоряет атаку и бег Друида и медведя.
- **Synergy** — усиливает медведя и умение Rabid.
- **True Form** — ультимейт: Друид превращается в медведя, получая здоровье и броню.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Summon Spirit Bear |
| 2, 8, 9, 10 | Rabid |
| 4, 12, 13, 14 | Synergy |
| 6, 11, 16 | True Form |
== Предметы
Предметы покупайте в первую очередь медведю: он бьёт, он стоит впереди, он носит урон.
| Кому | Предметы |
| Медведь | Ring of Health, Vladimir's Offering, Basher, Maelstrom |
| Медведь | Black King Bar, Assault Cuirass |
| Друид | Boots of Speed, Power Treads, Ring of Basilius |
Медведь не может пользоваться всеми предметами, но удары, броня и вампиризм у него работают как у героя.
== Как играть
**Начало.** Медведь стоит на линии, Друид за ним. Добивайте крипов обоими, а врага, который подошёл слишком близко, бейте медведем. Если медведь погиб, не страшно — через несколько секунд его можно вызвать снова.

**Середина.** Отправляйте медведя пушить одну линию, а Друида — другую, или фармите лес вдвоём. С Basher медведь держит цель в оглушении, и ганки становятся очень простыми.

**Поздняя игра.** В драке медведь идёт первым, Друид стоит позади и бьёт с расстояния. True Form даёт Друиду здоровье, когда его начинают ловить.
> Самая частая ошибка — оставить медведя без присмотра. Враг убивает его, и вы теряете половину силы на время перезарядки.
== Советы
- Горячие клавиши групп: Друид на одной, медведь на другой.
- Медведь может нести курьерские предметы и Bottle — не делайте этого, место в его инвентаре дорого.
- Опасны: Lina, Lion и все, кто быстро убивает самого Друида.
""")

guide(14, wordpad(font="MS Sans Serif", family="fswiss", size=16, generator=None, symbol_bullets=False,
                  plain_bullet="-", head_colour=(150, 60, 0)), """
= Ulfsaar — The Ursa Warrior (гайд 2)
~ Второй гайд: Урса на линии, без раннего Рошана. Автор: Когти
== Зачем ещё один гайд
Первый гайд по Урсе учит брать Рошана на шестом уровне. Этот — о другом стиле: Урса как ганкер на линии, который с первых минут давит врага и ходит по карте. Такой Урса слабее в лесу, но опаснее в середине игры и не зависит от того, пустят ли его к Рошану.
== Прокачка
1. Overpower — 1, 3, 5, 7.
2. Fury Swipes — 2, 8, 9, 10.
3. Earthshock — 4, 12, 13, 14.
4. Enrage — 6, 11, 16.
Overpower первым делом даёт очень сильный размен на линии: три удара с огромной скоростью — и враг отходит с половиной здоровья.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Stout Shield, Gauntlets of Strength |
| Линия | Bracer, Boots of Speed, Magic Stick |
| Ядро | Phase Boots или Power Treads, Blink Dagger, Sange and Yasha |
| Позже | Black King Bar, Basher, Butterfly |
== Как играть
Начало. Стойте на боковой линии с саппортом. Когда враг подходит добить крипа — Overpower и три-четыре удара. Earthshock на четвёртом уровне позволяет догнать того, кто побежал.

Середина. С Blink Dagger ходите по линиям. Прыжок, Earthshock, Overpower, Enrage — и цель мертва. Не задерживайтесь: после убийства уходите, пока не подошла помощь.

Поздняя игра. Ваша цель — вражеские маги и саппорты. На сильного керри врага без Black King Bar не прыгайте.
> Урса теряет заряды Fury Swipes, если переключился на другую цель. Выберите одну цель и бейте до конца.
== Советы
- Overpower сбрасывается только после ударов: можно нажать его заранее и прийти к врагу уже заряженным.
- Против Урсы хорошо работают Blade Mail и герои с уклонением.
""")

guide(15, word(unicode_all=True, author="Samurai", company="DotA клан", created=(2006, 10, 2, 20, 0),
               head_colour=(140, 0, 0), head_font="Times New Roman"), """
= Yurnero — The Juggernaut
~ Гайд по Джаггернауту. Автор: Samurai
== Роль
Джаггернаут — ловкач ближнего боя Стража. Это герой, который легко стоит на линии, хорошо убегает и в середине игры выносит одиночные цели через **Omnislash**. Blade Fury даёт неуязвимость к магии, а Healing Ward лечит всю команду.
== Умения
- **Blade Fury** — вращение с клинком: урон всем рядом и иммунитет к магии на время вращения.
- **Healing Ward** — тотем лечит союзников вокруг.
- **Blade Dance** — пассивный шанс критического удара.
- **Omnislash** — ультимейт: серия мгновенных ударов по случайным врагам рядом.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Blade Fury |
| 2, 8, 9, 10 | Blade Dance |
| 4, 12 | Healing Ward |
| 6, 11, 16 | Omnislash |
| остальное | характеристики |
== Предметы
- Старт: Tango, Stout Shield, Slippers of Agility.
- Линия: Power Treads, Wraith Band.
- Ядро: Battle Fury или Sange and Yasha.
- Позже: Butterfly, Buriza-do Kyanon, Black King Bar.
Battle Fury дает быстрый фарм, Sange and Yasha — выживание и скорость. Выбирайте по игре: если враг сильно давит, Sange and Yasha важнее.
== Как играть
**Начало.** На линии Blade Fury — это угроза, которую враг должен учитывать всегда. На третьем уровне вращение рядом с вражеским героем ближнего боя отнимает у него половину здоровья.

**Середина.** Omnislash лучше всего работает, когда рядом с целью нет крипов: тогда все удары приходятся по ней. Ганкайте вместе с напарником, который умеет оглушать.

**Поздняя игра.** В большой драке Blade Fury защищает от вражеских заклинаний, а Healing Ward держит союзников на ногах.
> Omnislash можно использовать и для побега: во время ударов Джаггернаут неуязвим.
== Советы
- Blade Fury не снимает уже наложенные эффекты, но защищает от новых заклинаний: начинайте вращение до оглушения, а не после.
- Healing Ward можно двигать: держите его у раненого союзника.
- Против Джаггернаута: Ghost Scepter, оглушения после окончания вращения, Blade Mail.
""")
guide(16, wordpad(font="Times New Roman", family="froman", size=24, head_colour=(120, 70, 0)), """
= Raigor Stonehoof — The Earthshaker
~ Гайд по Шейкеру. Автор: Тотем
== Роль
Earthshaker — силовой герой Стража и один из лучших инициаторов в игре. Его **Fissure** перекрывает дорогу и оглушает, а **Echo Slam** в толпе врагов наносит огромный урон: каждый враг рядом усиливает эхо. Шейкер почти не нуждается в предметах, кроме одного — **Kelen's Dagger**.
== Умения
- **Fissure** — трещина в земле: оглушение и стена, которую нельзя пройти несколько секунд.
- **Enchant Totem** — следующий удар наносит многократный урон.
- **Aftershock** — пассивное: каждое заклинание оглушает врагов рядом.
- **Echo Slam** — ультимейт: удар по земле, эхо от каждого врага рядом бьёт по всем.
== Прокачка
1. Fissure — 1, 3, 5, 7.
2. Aftershock — 2, 8, 9, 10.
3. Enchant Totem — 4, 12, 13, 14.
4. Echo Slam — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Clarity, Observer Ward |
| Рано | Boots of Speed, Magic Stick |
| Главное | Kelen's Dagger |
| Потом | Black King Bar, Aghanim's Scepter, Vanguard |
Kelen's Dagger нужен как можно раньше: прыжок в центр вражеской команды и Echo Slam решают драку до её начала.
== Как играть
**Начало.** Шейкер — саппорт на линии. Fissure на врага, который подошёл к крипам, и напарник бьёт. Трещиной можно отрезать врагу путь к башне.

**Середина.** Собрав Kelen's Dagger, ищите драки, где враги стоят кучей: в узких проходах, у Рошана, на линии во время пуша. Прыжок, Echo Slam, Fissure — и враг бежит врассыпную с половиной здоровья.

**Поздняя игра.** Ваша ценность не меняется: один хороший Echo Slam выигрывает игру. Ждите момента, не прыгайте первым в пустоту.
> Echo Slam в толпе крипов и иллюзий наносит ещё больше урона: каждая цель даёт эхо.
== Советы
- Fissure спасает союзника от погони: поставьте стену между ним и врагом.
- Enchant Totem + Aftershock — лишнее оглушение в драке.
- Против Шейкера не стойте кучей и держите варды возле проходов.
""")

guide(17, word(author="Void", created=(2007, 1, 5, 22, 10), head_colour=(40, 0, 80), body_font="Times New Roman"), """
= Darchrow — The Enigma
~ Гайд по Энигме: одна кнопка, которая выигрывает игру. Автор: Void
== Роль
Enigma — интеллектуальный герой Плети, хозяин самой сильной массовой ульты — **Black Hole**. Всё остальное в игре за Энигму — подготовка к этому моменту: фарм в лесу с помощью эйдолонов, покупка Kelen's Dagger и поиск драки, где враги стоят рядом.
== Умения
- **Malefice** — несколько коротких оглушений подряд по цели.
- **Conversion** — превращает крипа в трёх эйдолонов, которые бьют и делятся.
- **Midnight Pulse** — площадь, которая наносит урон в процентах от здоровья.
- **Black Hole** — затягивает и держит всех врагов в круге несколько секунд.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Conversion |
| 2, 8, 9, 10 | Malefice |
| 4, 12, 13, 14 | Midnight Pulse |
| 6, 11, 16 | Black Hole |
== Предметы
- Старт: Tango, Clarity, Ring of Regeneration.
- Лес: Ring of Basilius, Boots of Speed, Headdress.
- Главное: **Kelen's Dagger**, **Black King Bar**.
- Потом: Mekansm, Shiva's Guard, Boots of Travel.
== Как играть
**Начало.** Энигма уходит в лес с первых минут: эйдолоны убивают нейтралов, а вы только следите за здоровьем. Ring of Basilius ускоряет восстановление маны.

**Середина.** Когда есть Kelen's Dagger и шестой-седьмой уровень, начинайте искать драки. Black Hole прерывается любым оглушением, поэтому Black King Bar нужен почти всегда.

**Поздняя игра.** Прыжок в центр вражеской команды, Black King Bar, Black Hole, а следом Midnight Pulse — и союзники добивают всех, кто застрял.
> Договоритесь с командой: Black Hole без союзников с уроном по площади — потраченная ульта.
== Советы
- Malefice хорошо сбивает телепорты и заклинания, которые надо поддерживать.
- Эйдолоны делятся после нескольких ударов — фармите ими лагеря побольше.
- Против Энигмы: оглушения, которые прерывают Black Hole, и не стоять кучей.
""")

guide(18, wordpad(head_colour=(90, 90, 90), font="Arial", size=20), """
= Tiny — The Stone Giant
~ Гайд по Тини: бросок, лавина и огромные кулаки. Автор: Валун
== Роль
Tiny — силовой герой Стража, который в начале игры убивает магов одной связкой, а к концу становится огромным и бьёт очень сильно, но медленно. Его главная комбинация — **Avalanche** и **Toss**: брошенный в лавину враг получает урон дважды.
== Умения
- **Avalanche** — камнепад по площади с оглушением.
- **Toss** — бросок ближайшего существа в цель. Брошенный получает урон.
- **Craggy Exterior** — пассивное: враг, ударивший Тини, может быть оглушён.
- **Grow** — ультимейт: Тини растёт, урон растёт, а скорость атаки падает.
== Прокачка
1. Avalanche — 1, 3, 5, 7.
2. Toss — 2, 4, 8, 9.
3. Grow — 6, 11, 16.
4. Craggy Exterior — 10, 12, 13, 14.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Clarity, Gauntlets of Strength |
| Рано | Bottle, Boots of Speed |
| Ганкер | Kelen's Dagger, Power Treads |
| Керри | Mask of Madness, Black King Bar, Assault Cuirass |
== Как играть
**Начало.** Тини хорош на средней линии. На третьем уровне комбинация //Avalanche + Toss// уже отнимает у мага больше половины здоровья.

**Середина.** С Kelen's Dagger ходите по линиям: прыжок, лавина, бросок прямо в неё же — и цель мертва. Бросать можно и своих союзников к врагу, и врага к своей башне.

**Поздняя игра.** С Grow и Mask of Madness Тини бьёт башни и героев. Против оглушений нужен Black King Bar.
> Toss работает лучше, если бросать врага, стоящего у вас прямо под ногами, в уже идущую лавину.
== Советы
- Брошенный противник получает дополнительный урон, если он сам — цель лавины.
- Бросьте вражеского героя под свою башню: это почти всегда убийство.
- Опасны: Silencer, Doom Bringer и все, кто запрещает колдовать.
""")
guide(19, word(footer="Abaddon — гайд для новичков", author="Рыцарь", created=(2007, 4, 1, 10, 30),
               head_colour=(20, 60, 110)), """
= Abaddon — the Lord of Avernus
~ Гайд по Абаддону: рыцарь, которого нельзя убить. Автор: Рыцарь
== Роль
Абаддон — силовой герой Плети, который одинаково хорошо лечит союзников, защищает их щитом и сам держит удар. Его ультимейт **Borrowed Time** превращает весь получаемый урон в лечение, и враг, бросивший всё на Абаддона, видит, как тот возвращается к полному здоровью.
== Умения
- **Death Coil** (Mist Coil) — лечит союзника или ранит врага, тратя немного своего здоровья.
- **Aphotic Shield** — щит на союзника поглощает урон и снимает отрицательные эффекты, а затем взрывается.
- **Frostmourne** — удары замедляют врага и ускоряют атаки союзников по нему.
- **Borrowed Time** — весь урон лечит Абаддона; включается сам, когда здоровья мало.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Death Coil |
| 2, 8, 9, 10 | Aphotic Shield |
| 4, 12, 13, 14 | Frostmourne |
| 6, 11, 16 | Borrowed Time |
== Предметы
- Старт: Tango, Stout Shield, Gauntlets of Strength.
- Линия: Ring of Health, Boots of Speed.
- Ядро: **Vanguard**, **Mekansm**, Power Treads.
- Позже: Heart of Tarrasque, Radiance, Assault Cuirass.
Абаддон хорошо держит линию сам: Death Coil по врагу и на себя, щит на напарника.
== Как играть
**Начало.** Стойте на линии с ловкачом. Щит на напарника, когда враг атакует его, Death Coil по врагу, когда он подходит к крипам.

**Середина.** Абаддон — герой драки. Идите впереди, снимайте щитом оглушения и замедления с союзников. Borrowed Time включится сам — не бойтесь брать урон.

**Поздняя игра.** Radiance и Heart делают Абаддона стеной. Щит снимает с союзника почти любые эффекты: сбейте им замедление с вашего керри.
> Borrowed Time не спасает от урона, пока он не включился. Если видите, что по вам бьют сразу трое, нажмите ульту заранее.
== Советы
- Death Coil на себя лечит, но с уроном себе — не злоупотребляйте.
- Aphotic Shield снимает Voodoo, Frostbite и многие другие эффекты.
- Против Абаддона: снижение лечения, мощный урон до Borrowed Time и контроль.
""")

guide(20, wordpad(font="Verdana", size=18, head_colour=(40, 40, 110)), """
= Balanar — The Night Stalker
~ Гайд по Баланару. Автор: Полночь
== Роль
Night Stalker — силовой герой Плети, король ночи. Днём он обычный боец с неплохим оглушением, ночью — быстрый охотник с огромной скоростью атаки и бега. Его ультимейт **Darkness** делает ночь когда угодно. Хороший Баланар ганкает каждую ночь и заставляет врага бояться темноты.
== Умения
- **Void** — урон и замедление; ночью замедление сильнее.
- **Crippling Fear** — цель промахивается по атакам; ночью эффект длиннее.
- **Hunter in the Night** — пассивное: ночью Баланар быстрее бегает и бьёт.
- **Darkness** — ультимейт: ночь наступает сразу и сужает обзор врагов.
== Прокачка
1. Void — 1, 3, 5, 7.
2. Hunter in the Night — 2, 8, 9, 10.
3. Crippling Fear — 4, 12, 13, 14.
4. Darkness — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Stout Shield, Gauntlets of Strength |
| Рано | Bracer, Boots of Speed |
| Ядро | Power Treads, Sange and Yasha, Basher |
| Позже | Black King Bar, Heart of Tarrasque, Assault Cuirass |
== Как играть
**Начало.** Днём держите линию аккуратно. Ночью выходите на охоту: Void по врагу, и догнать его уже ничего не стоит.

**Середина.** Баланар выигрывает от ночей. Считайте время: первая ночь после нескольких минут игры — это шанс для ганка. Darkness используйте, когда ваша команда готова к драке.

**Поздняя игра.** С Basher и Heart Баланар держит цель в оглушении. В драке Crippling Fear на вражеского керри: он промахивается, а ваша команда бьёт.
> Ночью у врагов меньше обзор, а у вас больше скорость. Заходите из леса, а не по линии.
== Советы
- Void хорошо добивает бегущих.
- Днём не гонитесь за врагом в лес: вы медленнее, чем ночью.
- Против Баланара: варды ночью на путях в лес, держаться вместе.
""")

guide(21, plaintext("cp1251", "\r\n"), """
= Banehallow - The Lycanthrope
~ Гайд по Ликану. Автор: Волчок. Пишу в Блокноте, потому что Word сломался.
== Роль
Ликан - силовой герой Плети, очень быстрый пушер и охотник. Его волки разведывают и бьют, вой усиливает союзников, а в облике волка Ликан бегает быстрее всех на карте. Сильнее всего он в середине игры, когда может разрушить башню за секунды и догнать любого.
== Умения
- Summon Wolves: вызывает двух волков, которые бьют и ведут разведку.
- Howl: ускоряет атаку союзников на всей карте на время.
- Feral Impulse: аура урона для Ликана и его волков.
- Shapeshift: ультимейт, облик волка, скорость бега и критические удары.
== Прокачка
1. Summon Wolves - 1, 3, 5, 7.
2. Feral Impulse - 2, 8, 9, 10.
3. Howl - 4, 12, 13, 14.
4. Shapeshift - 6, 11, 16.
== Предметы
| Стадия | Предметы
| Старт | Tango, Gauntlets of Strength, Ring of Protection
| Лес | Ring of Health, Boots of Speed, Vladimir's Offering
| Ядро | Necronomicon, Power Treads
| Позже | Assault Cuirass, Basher, Black King Bar
== Как играть
Начало. Ликан хорошо фармит лес с волками. Vladimir's Offering даёт волкам вампиризм, и вы не возвращаетесь на базу.
Середина. Волки + Necronomicon - целая армия. Пушьте башни, пока враг далеко. Shapeshift позволяет догнать любого, кто убегает.
Поздняя игра. Assault Cuirass с аурой для волков. Ликан не любит длинные драки: бейте быстро и уходите.
> Совет: Howl работает по всей карте. Нажимайте его, когда союзники дерутся на другой линии.
== Советы
- Волки не видят невидимых героев, но хорошо показывают карту: отправляйте их к рунам и к логову Рошана.
- Ликан хорошо бьёт Рошана с ранним Vladimir's Offering.
- Против Ликана: массовые умения по волкам и защита башен.
""")

guide(22, wordpad(head_colour=(70, 30, 110), size=20), """
= Barathrum — The Spiritbreaker
~ Гайд по Барату: разгон через всю карту. Автор: Таран
== Роль
Spirit Breaker — силовой герой Плети, ганкер, который бежит к цели через всю карту. Его **Charge of Darkness** нельзя остановить стенами или лесом, и враг видит предупреждение, но убежать почти не может. Барат ценен тем, что помогает каждой линии, где стоит одинокий враг.
== Умения
- **Charge of Darkness** — разгон к цели, с оглушением при столкновении.
- **Empowering Haste** — аура скорости бега.
- **Greater Bash** — шанс оглушить и отбросить цель ударом.
- **Nether Strike** — ультимейт: мгновенный прыжок к цели с ударом и оглушением.
== Прокачка
1. Charge of Darkness — 1, 4, 5, 7.
2. Greater Bash — 2, 8, 9, 10.
3. Empowering Haste — 3, 12, 13, 14.
4. Nether Strike — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Stout Shield, Gauntlets of Strength |
| Рано | Boots of Speed, Bracer, Magic Stick |
| Ядро | Power Treads, Vanguard |
| Позже | Black King Bar, Heart of Tarrasque, Sange and Yasha |
== Как играть
**Начало.** Держите линию, добивайте крипов. С третьего-четвёртого уровня разгон по вражескому магу на соседней линии — лёгкое убийство.

**Середина.** Барат — главный ганкер команды. Разгон, удар, Nether Strike, Greater Bash — цель в оглушении почти всё время.

**Поздняя игра.** В драке разгоняйтесь на вражеского мага в тылу. Black King Bar нужен, чтобы вас не остановили.
> Разгон можно использовать для побега: выберите вражеского крипа далеко от врага.
== Советы
- Во время разгона Барат виден врагу — запускайте из-под тумана войны.
- Empowering Haste ускоряет союзников — держите её в драке.
- Против Барата: сбивать разгон оглушением, держаться вместе.
""")
guide(23, word(unicode_all=True, author="Скорпион", created=(2006, 9, 12, 15, 25), head_colour=(160, 110, 0),
               real_lists=False), """
= Crixalis — The Sand King (гайд 1)
~ Песчаный король как инициатор. Автор: Скорпион
== Роль
Sand King — силовой герой Стража, инициатор с огромным уроном по площади. **Burrowstrike** оглушает всех на пути, **Sand Storm** делает Крикса невидимым и ранит всех вокруг, а **Epicenter** — серия толчков, которые замедляют и ранят врагов рядом. Это герой для тех, кто любит начинать драки.
== Умения
- **Burrowstrike** — рывок под землёй с оглушением на пути.
- **Sand Storm** — песчаная буря вокруг Крикса: урон и невидимость.
- **Caustic Finale** — враги, убитые атакой, взрываются ядом.
- **Epicenter** — ультимейт: после подготовки толчки бьют по площади.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Burrowstrike |
| 2, 8, 9, 10 | Sand Storm |
| 4, 12, 13, 14 | Caustic Finale |
| 6, 11, 16 | Epicenter |
== Предметы
- Старт: Tango, Clarity, Gauntlets of Strength.
- Рано: Boots of Speed, Bracer.
- Главное: **Kelen's Dagger**.
- Потом: Black King Bar, Arcane Ring, Shiva's Guard.
== Как играть
**Начало.** Burrowstrike по врагу — и напарник бьёт. Sand Storm помогает фармить и убегать.

**Середина.** Начинайте Epicenter заранее — подготовка длится пару секунд. Затем Kelen's Dagger в центр врагов, и толчки идут по всем.

**Поздняя игра.** Epicenter остаётся сильным. Ждите, пока враг соберётся вместе.
> Запускайте Epicenter в тумане войны, чтобы враг не видел подготовку.
== Советы
- Sand Storm хорош для фарма в лесу.
- Burrowstrike можно использовать для побега через лес.
- Против Крикса: не стоять кучей, прерывать подготовку Epicenter.
""")

guide(24, wordpad(head_colour=(150, 40, 0), font="Arial", size=20), """
= Knight Davion — The Dragon Knight
~ Гайд по Драконьему рыцарю. Автор: Чешуя
== Роль
Dragon Knight — силовой герой Стража, крепкий боец, который одинаково хорош на линии и в драке. **Dragon Blood** даёт броню и восстановление, **Dragon Tail** оглушает, а **Elder Dragon Form** превращает рыцаря в дракона с дальней атакой и уроном по площади. Отличный выбор для тех, кто только учится.
== Умения
- **Breathe Fire** — конус огня, урон по площади.
- **Dragon Tail** — удар хвостом, оглушение.
- **Dragon Blood** — пассивное: броня и восстановление здоровья.
- **Elder Dragon Form** — ультимейт: облик дракона с атакой по площади.
== Прокачка
1. Breathe Fire — 1, 3, 5, 7.
2. Dragon Blood — 2, 8, 9, 10.
3. Dragon Tail — 4, 12, 13, 14.
4. Elder Dragon Form — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Stout Shield, Gauntlets of Strength |
| Линия | Bracer, Power Treads |
| Ядро | Sange and Yasha, Black King Bar |
| Позже | Heart of Tarrasque, Assault Cuirass, Satanic |
== Как играть
**Начало.** Breathe Fire отнимает здоровье у врагов и крипов. Dragon Blood держит вас на линии долго.

**Середина.** В облике дракона вы пушите башни и чистите волны. В драках — Dragon Tail по самому опасному врагу.

**Поздняя игра.** Heart и Assault Cuirass делают рыцаря очень крепким. Стойте впереди и держите удар.
> Dragon Tail — короткое оглушение, но оно сбивает телепорты и заклинания.
== Советы
- В облике дракона атака становится дальней.
- Не тратьте всю ману на Breathe Fire.
""")

guide(25, word(author="Адмирал", created=(2007, 5, 20, 17, 44), head_colour=(0, 80, 120), footer="Leviathan"), """
= Leviathan — The Tidehunter
~ Гайд по Тайду: один Ravage — одна победа. Автор: Адмирал
== Роль
Tidehunter — силовой герой Плети, крепкий инициатор. Его ультимейт **Ravage** — щупальца из-под земли, которые оглушают всех врагов вокруг. Тайд толстый, его **Kraken Shell** снижает урон, **Anchor Smash** бьёт по площади, а **Gush** замедляет. Хороший Тайд — это главный инициатор команды.
== Умения
- **Gush** — замедление и снижение брони.
- **Kraken Shell** — пассивное снижение урона от атак.
- **Anchor Smash** — удар якорем по площади.
- **Ravage** — ультимейт: оглушение всех врагов рядом.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Anchor Smash |
| 2, 8, 9, 10 | Kraken Shell |
| 4, 12, 13, 14 | Gush |
| 6, 11, 16 | Ravage |
== Предметы
- Старт: Tango, Stout Shield, Gauntlets of Strength.
- Линия: Boots of Speed, Ring of Health.
- Главное: **Kelen's Dagger**, Mekansm.
- Позже: Aghanim's Scepter, Shiva's Guard, Heart of Tarrasque.
== Как играть
**Начало.** Anchor Smash по крипам и героям. Kraken Shell держит вас на линии.

**Середина.** Kelen's Dagger и Ravage в центр врагов. Затем Gush на самого опасного и Anchor Smash.

**Поздняя игра.** Ravage — лучший способ начать драку. Дождитесь, пока враги соберутся, и прыгайте.
> Не тратьте Ravage на одного героя: его сила — в количестве целей.
== Советы
- Gush снижает броню — ваш керри будет бить сильнее.
- Anchor Smash хорош и для фарма в лесу.
""")

guide(26, wordpad(upper_hex=True, head_colour=(150, 20, 20), font="Arial", size=20), """
= Lucifer — The Doom Bringer
~ Гайд по Думу. Автор: Пламя
== Роль
Doom Bringer — силовой герой Плети, который съедает крипов ради золота и запрещает врагу всё. Его ультимейт **Doom** снимает с цели возможность колдовать и пользоваться предметами, а **Devour** даёт деньги за каждого съеденного крипа. Дум хорошо фармит и убивает любого героя, зависящего от заклинаний.
== Умения
- **Devour** — съесть крипа и получить золото.
- **Scorched Earth** — огонь вокруг Дума: урон врагам, скорость и лечение себе.
- **LVL? Death** — урон врагам, чей уровень кратен определённому числу.
- **Doom** — ультимейт: запрет на заклинания и предметы, постоянный урон.
== Прокачка
1. Devour — 1, 3, 5, 7.
2. Scorched Earth — 2, 8, 9, 10.
3. LVL? Death — 4, 12, 13, 14.
4. Doom — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Gauntlets of Strength, Stout Shield |
| Рано | Hand of Midas, Boots of Speed |
| Ядро | Radiance, Power Treads |
| Позже | Shiva's Guard, Heart of Tarrasque, Black King Bar |
== Как играть
**Начало.** Devour каждого крупного крипа. Hand of Midas даёт ещё золото.

**Середина.** С Radiance Дум фармит лес очень быстро. Doom по вражескому магу или керри в начале драки.

**Поздняя игра.** Doom не снимает уже включённый Black King Bar, но не даёт его нажать. Бросайте Doom до того, как враг успел включить защиту.
> Doom — лучший ответ на героев с опасными ультами: Enigma, Tidehunter, Faceless Void.
== Советы
- Devour нельзя использовать на древних крипов.
- Scorched Earth лечит вас в бою.
""")
guide(27, wordpad(head_colour=(150, 100, 0), font="Arial", size=20), """
= Crixalis — The Sand King (guide 2)
~ Sand King as a jungler and ganker. Written in English for the clan's foreign members. Author: Dune
== Why a second guide
The first Sand King guide is about initiating with Epicenter and a dagger. This one is about the quieter part of the hero: a fast jungle start, early ganks from the trees, and a fight style that does not depend on one big button.
== Skills
- **Burrowstrike** - dash under the sand, stunning everyone on the line.
- **Sand Storm** - a storm around the hero that hurts enemies and hides Crixalis.
- **Caustic Finale** - units killed by his attacks burst in poison.
- **Epicenter** - channelled pulses that hurt and slow everyone nearby.
== Skill build
1. Sand Storm - levels 1, 3, 5, 7: it clears neutral camps on its own.
2. Burrowstrike - levels 2, 8, 9, 10.
3. Epicenter - levels 6, 11, 16.
4. Caustic Finale - levels 4, 12, 13, 14.
== Items
| Stage | Items |
| Start | Ring of Protection, Tango, Healing Salve |
| Jungle | Ring of Health, Boots of Speed |
| Core | Kelen's Dagger, Arcane Ring, Bracer |
| Late | Black King Bar, Shiva's Guard, Heart of Tarrasque |
== How to play
**Early game.** Start in the jungle next to your safe lane. Stand in Sand Storm and let the neutrals come to you; heal with Tangos between camps. By level four leave the jungle and gank the middle lane: Burrowstrike through the hero, then auto-attack.

**Mid game.** Buy the dagger. From the trees, start Epicenter, blink in and let the pulses run while the enemy tries to run away through the slow.

**Late game.** Wait for the enemy team to commit to a fight with your carry, then come from the side. Do not start alone: Sand King dies fast once he is out of his storm.
> A tip: Sand Storm keeps you invisible even while you stand still next to a creep wave - use it to watch a lane without a ward.
== Counters
- Heroes with detection or area damage: Sentry Wards and Dust of Appearance reveal you in the storm.
- Silences and stuns cancel Epicenter while it is being prepared.
""")

guide(28, word(author="Король", created=(2006, 7, 7, 7, 7), head_colour=(0, 100, 60), body_font="Times New Roman",
               head_font="Times New Roman"), """
= King Leoric — The Skeleton King
~ Гайд по Скелету: король, который не умирает с первого раза. Автор: Король
== Роль
Skeleton King — силовой герой Плети, прочный боец ближнего боя с оглушением, вампирической аурой и **Reincarnation** — второй жизнью. Это простой и очень надёжный герой: он хорошо стоит на линии, легко фармит и в конце игры бьёт сильно.
== Умения
- **Storm Bolt** (Hellfire Blast) — оглушение по цели.
- **Vampiric Aura** — лечение от атак для союзников ближнего боя.
- **Critical Strike** — шанс сильного удара.
- **Reincarnation** — после смерти Король воскресает на месте.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Storm Bolt |
| 2, 8, 9, 10 | Vampiric Aura |
| 4, 12, 13, 14 | Critical Strike |
| 6, 11, 16 | Reincarnation |
== Предметы
- Старт: Tango, Stout Shield, Gauntlets of Strength.
- Линия: Power Treads, Bracer.
- Ядро: Sange and Yasha, Basher.
- Позже: Black King Bar, Heart of Tarrasque, Buriza-do Kyanon.
== Как играть
**Начало.** Storm Bolt по врагу, который подошёл добить крипа — и напарник бьёт.

**Середина.** Reincarnation делает Короля очень смелым в драках. Идите первым, держите удар.

**Поздняя игра.** Критические удары и Basher держат цель. Следите за маной: без неё Reincarnation не сработает.
> Король без маны не воскреснет. Храните ману для ульты.
== Советы
- Vampiric Aura помогает всей команде ближнего боя.
- Против Короля: сжигание маны и снижение лечения.
""")

guide(29, wordpad(head_colour=(100, 60, 20), font="Arial", size=20), """
= Magnus — The Magnataur
~ Гайд по Магнусу. Автор: Рог
== Роль
Магнус — силовой герой Плети, инициатор и помощник для ловкачей. **Reverse Polarity** стягивает врагов перед Магнусом и оглушает их, **Empower** ускоряет атаку и даёт рассекающий удар союзнику, а **Shockwave** ранит врагов на линии.
== Умения
- **Shockwave** — волна по прямой.
- **Empower** — усиление атаки союзника.
- **Mighty Swing** — рассекающий удар самого Магнуса.
- **Reverse Polarity** — стягивает и оглушает врагов.
== Прокачка
1. Shockwave — 1, 3, 5, 7.
2. Empower — 2, 8, 9, 10.
3. Mighty Swing — 4, 12, 13, 14.
4. Reverse Polarity — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Clarity, Gauntlets of Strength |
| Рано | Boots of Speed, Bottle |
| Главное | Kelen's Dagger |
| Позже | Black King Bar, Vanguard, Shiva's Guard |
== Как играть
**Начало.** Shockwave по врагам и крипам. Empower на союзного ловкача.

**Середина.** Kelen's Dagger за спину врагов, Reverse Polarity — и все враги в куче перед вами. Союзники добивают.

**Поздняя игра.** Reverse Polarity остаётся решающей. Ждите хорошей позиции.
> Главное в Reverse Polarity — стоять так, чтобы враги оказались между вами и вашей командой.
== Советы
- Empower хорош на Anti-Mage, Sven и других героев ближнего боя.
- Shockwave хорошо добивает убегающих.
""")
guide(30, word(real_lists=False, author="Паучок", created=(2007, 7, 4, 13, 13), head_colour=(90, 60, 0)), """
= Anub'seran — The Nerubian Weaver (гайд 1)
~ Уивер: время назад и рой жуков. Автор: Паучок
== Роль
Weaver — ловкач дальнего боя Плети, очень скользкий герой. **Shukuchi** делает его невидимым и быстрым, **Geminate Attack** даёт вторую атаку, а **Time Lapse** возвращает Уивера туда, где он был несколько секунд назад, с тем здоровьем и маной, что были тогда.
== Умения
- **The Swarm** — жуки цепляются к врагам, снижают броню и бьют.
- **Shukuchi** — невидимость, скорость и урон по тем, мимо кого пробежал.
- **Geminate Attack** — вторая атака.
- **Time Lapse** — возврат во времени.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Geminate Attack |
| 2, 8, 9, 10 | Shukuchi |
| 4, 12, 13, 14 | The Swarm |
| 6, 11, 16 | Time Lapse |
== Предметы
- Старт: Tango, Slippers of Agility, Circlet of Nobility.
- Линия: Wraith Band, Power Treads.
- Ядро: Mask of Madness, Maelstrom.
- Позже: Butterfly, Buriza-do Kyanon, Black King Bar.
== Как играть
**Начало.** Geminate Attack помогает добивать и бить героев.

**Середина.** Shukuchi для ганков и побегов. Time Lapse спасает от почти любой смерти.

**Поздняя игра.** В драке держитесь сбоку, бейте. Time Lapse, когда здоровья мало.
> Time Lapse возвращает и позицию: используйте его, чтобы уйти из окружения.
== Советы
- The Swarm снижает броню врага — полезно для команды.
- Против Уивера: Sentry Ward, Dust of Appearance.
""")

guide(31, wordpad(head_colour=(0, 100, 90), font="Arial", size=20), """
= Medusa — The Gorgon
~ Гайд по Медузе. Автор: Змея
== Роль
Медуза — ловкач дальнего боя Плети, самый поздний керри в игре. Её **Mana Shield** превращает ману в здоровье, **Split Shot** бьёт сразу несколько целей, а **Mystic Snake** сжигает ману и возвращает её Медузе.
== Умения
- **Split Shot** — атаки по нескольким целям.
- **Mystic Snake** — змея прыгает по врагам, забирая их ману.
- **Mana Shield** — урон снимает ману вместо здоровья.
- **Purge** — ультимейт: замедление и снятие эффектов с цели.
== Прокачка
1. Mystic Snake — 1, 3, 5, 7.
2. Mana Shield — 2, 8, 9, 10.
3. Split Shot — 4, 12, 13, 14.
4. Purge — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Clarity, Slippers of Agility |
| Линия | Power Treads, Ring of Basilius |
| Ядро | Eye of Skadi, Manta Style |
| Позже | Butterfly, Buriza-do Kyanon, Satanic |
== Как играть
**Начало.** Mystic Snake добивает крипов и отнимает здоровье у врага.

**Середина.** Фармите. Медуза долго набирает силу.

**Поздняя игра.** Split Shot с хорошими предметами разносит всю вражескую команду. Mana Shield держит вас в живых.
> Не включайте Split Shot, когда нужно убить одну цель: каждая стрела слабее обычной.
== Советы
- Медуза медленная: держитесь за командой.
- Против Медузы: сжигание маны (Anti-Mage, Nerubian Assassin).
""")

guide(32, word(unicode_all=True, author="Яд", created=(2006, 6, 16, 19, 55), head_colour=(40, 110, 0)), """
= Lesale Deathbringer — The Venomancer (гайд 1)
~ Гайд по Веномансеру. Автор: Яд
== Роль
Venomancer — ловкач дальнего боя Плети, ганкер и пушер. Его яды замедляют, **Plague Ward** защищает линию и помогает пушить, а **Poison Nova** отравляет всех врагов вокруг.
== Умения
- **Venomous Gale** — ядовитый плевок: урон и сильное замедление.
- **Poison Sting** — атаки отравляют и замедляют.
- **Plague Ward** — ядовитые змеиные варды.
- **Poison Nova** — ультимейт: яд всем врагам рядом.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Plague Ward |
| 2, 8, 9, 10 | Venomous Gale |
| 4, 12, 13, 14 | Poison Sting |
| 6, 11, 16 | Poison Nova |
== Предметы
- Старт: Tango, Clarity, Slippers of Agility.
- Линия: Boots of Speed, Wraith Band.
- Ядро: Mekansm, Vladimir's Offering.
- Позже: Aghanim's Scepter, Shiva's Guard.
== Как играть
**Начало.** Plague Ward на линии. Venomous Gale по врагу, который слишком далеко зашёл.

**Середина.** Poison Nova в драке. Варды на подходах.

**Поздняя игра.** Яды и варды помогают пушить.
> Poison Nova не убивает: она оставляет врагу немного здоровья.
== Советы
- Plague Ward хорошо ставить в лесу для разведки.
- Против Веномансера: лечение, Magic Stick.
""")

guide(33, wordpad(head_colour=(120, 40, 40), font="Arial", size=20), """
= Jah'rakal — The Troll Warlord
~ Гайд по Троллю. Автор: Топор
== Роль
Troll Warlord — ловкач Стража, который переключается между ближним и дальним боем. **Berserker Rage** делает его бойцом ближнего боя с шансом оглушения, **Fervor** ускоряет атаки по одной цели, а **Rampage** даёт огромную скорость атаки.
== Умения
- **Berserker Rage** — ближний бой, здоровье, шанс оглушения.
- **Blind** — цели промахиваются.
- **Fervor** — скорость атаки растёт с каждым ударом по одной цели.
- **Rampage** — ультимейт: огромная скорость атаки.
== Прокачка
1. Fervor — 1, 3, 5, 7.
2. Berserker Rage — 2, 8, 9, 10.
3. Blind — 4, 12, 13, 14.
4. Rampage — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Slippers of Agility, Stout Shield |
| Линия | Power Treads, Wraith Band |
| Ядро | Sange and Yasha, Basher |
| Позже | Black King Bar, Butterfly, Satanic |
== Как играть
**Начало.** На линии — дальний бой. Переключайтесь в ближний бой при драке.

**Середина.** Basher и Rampage — цель в постоянном оглушении.

**Поздняя игра.** Black King Bar обязателен.
> Fervor сбрасывается при смене цели.
== Советы
- Berserker Rage даёт броню — используйте его в драке.
- Против Тролля: уклонение и контроль.
""")
guide(34, word(author="Охотник", created=(2007, 8, 11, 12, 0), head_colour=(120, 80, 0)), """
= Gondar — The Bounty Hunter
~ Гайд по Гондару: золото за каждую голову. Автор: Охотник
== Роль
Bounty Hunter — ловкач ближнего боя Стража, ганкер, который приносит команде деньги. **Track** показывает цель и даёт золото за её убийство всем союзникам, **Wind Walk** делает Гондара невидимым, а **Jinada** бьёт с критом и замедляет.
== Умения
- **Shuriken Toss** — сюрикен с оглушением.
- **Jinada** — следующий удар критический и замедляет.
- **Wind Walk** — невидимость и бонус к урону при выходе.
- **Track** — метка на враге: обзор и награда.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Jinada |
| 2, 8, 9, 10 | Wind Walk |
| 4, 12, 13, 14 | Shuriken Toss |
| 6, 11, 16 | Track |
== Предметы
- Старт: Tango, Stout Shield, Slippers of Agility.
- Линия: Power Treads, Wraith Band.
- Ядро: Sange and Yasha, Basher.
- Позже: Black King Bar, Butterfly.
== Как играть
**Начало.** Jinada для размена на линии.

**Середина.** Track на всех вражеских героев. Ганки через Wind Walk.

**Поздняя игра.** Track на вражеского керри перед дракой.
> Track не даёт цели спрятаться в невидимости.
== Советы
- Track по цели с малым здоровьем — почти гарантированное золото.
""")

guide(35, wordpad(head_colour=(60, 0, 60), font="Arial", size=20), """
= Black Arachnia — The Broodmother (гайд 1)
~ Гайд по Бруде: паутина и армия пауков. Автор: Паутина
== Роль
Broodmother — ловкач Плети, пушер и охотник. **Spin Web** даёт ей скорость и невидимость на паутине, **Spawn Spiderlings** — армию пауков, а **Insatiable Hunger** — урон и вампиризм.
== Умения
- **Spawn Spiderlings** — урон по цели и пауки, если цель умерла.
- **Spin Web** — паутина: скорость и невидимость.
- **Incapacitating Bite** — промахи и замедление для врага.
- **Insatiable Hunger** — урон и вампиризм.
== Прокачка
1. Spawn Spiderlings — 1, 3, 5, 7.
2. Spin Web — 2, 8, 9, 10.
3. Incapacitating Bite — 4, 12, 13, 14.
4. Insatiable Hunger — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Slippers of Agility |
| Линия | Power Treads, Ring of Health |
| Ядро | Orchid Malevolence, Black King Bar |
| Позже | Butterfly, Assault Cuirass |
== Как играть
**Начало.** Пауки на линии отнимают опыт у врага.

**Середина.** Паутина у вражеских башен, пуш армией пауков.

**Поздняя игра.** Сплит-пуш и охота на одиноких врагов.
> Пауки дают врагу мало золота — используйте их без жалости.
== Советы
- Против Бруды: массовые умения по паукам.
""")

guide(36, word(footer="Faceless Void — гайд 1", author="Хронос", created=(2006, 5, 30, 23, 59),
               head_colour=(80, 0, 120)), """
= Darkterror — The Faceless Void (гайд 1)
~ Гайд по Войду: стоп-время. Автор: Хронос
== Роль
Faceless Void — ловкач ближнего боя Плети, поздний керри. **Chronosphere** останавливает время в области — все внутри, кроме Войда, замирают. **Time Lock** оглушает ударами, **Backtrack** уклоняется от урона, а **Time Walk** — рывок.
== Умения
- **Time Walk** — рывок к точке.
- **Backtrack** — шанс избежать урона.
- **Time Lock** — шанс остановить цель ударом.
- **Chronosphere** — ультимейт: сфера остановки времени.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Time Walk |
| 2, 8, 9, 10 | Time Lock |
| 4, 12, 13, 14 | Backtrack |
| 6, 11, 16 | Chronosphere |
== Предметы
- Старт: Tango, Stout Shield, Slippers of Agility.
- Линия: Power Treads, Ring of Health.
- Ядро: Battle Fury или Mask of Madness, Black King Bar.
- Позже: Butterfly, Buriza-do Kyanon, Monkey King Bar.
== Как играть
**Начало.** Фармите, не ищите драк.

**Середина.** Chronosphere на вражеских магов — и команда их убивает.

**Поздняя игра.** Chronosphere ловит врагов, вы бьёте.
> Chronosphere останавливает и ваших союзников внутри сферы!
== Советы
- Time Walk хорош для побега.
""")
guide(37, plaintext("cp1251", "\n"), """
= Darkterror - The Faceless Void (гайд 2)
~ Второй гайд по Войду: Войд-ганкер с Mask of Madness. Автор: Миг. Файл сохранён с концами строк LF.
== Идея
Первый гайд делает Войда поздним керри. Здесь другой подход: Войд рано покупает Mask of Madness, ловит врагов Chronosphere уже на шестом-седьмом уровне и ведёт команду к ранним дракам.
== Прокачка
1. Time Lock - 1, 3, 5, 7.
2. Time Walk - 2, 8, 9, 10.
3. Chronosphere - 6, 11, 16.
4. Backtrack - 4, 12, 13, 14.
== Предметы
| Стадия | Предметы
| Старт | Tango, Stout Shield, Quelling Blade
| Рано | Mask of Madness, Power Treads
| Ядро | Maelstrom, Black King Bar
| Позже | Butterfly, Basher
== Как играть
Начало. Time Lock помогает в разменах на линии.
Середина. Mask of Madness и Chronosphere на двух-трёх врагов.
Поздняя игра. Black King Bar и Butterfly.
> Под Mask of Madness вы получаете больше урона: включайте её только внутри Chronosphere.
""")

guide(38, wordpad(head_colour=(70, 50, 0), font="Arial", size=20), """
= Anub'arak — The Nerubian Assassin
~ Гайд по Нериубиану. Автор: Панцирь
== Роль
Nerubian Assassin — интеллектуальный ганкер Плети. **Impale** оглушает по линии, **Mana Burn** сжигает ману, **Spiked Carapace** отражает урон, а **Vendetta** делает его невидимым и даёт огромный урон первым ударом.
== Умения
- **Impale** — шипы по прямой, оглушение.
- **Mana Burn** — сжигает ману, урон равен сожжённой мане.
- **Spiked Carapace** — отражает урон и оглушает нападающего.
- **Vendetta** — невидимость и сильный первый удар.
== Прокачка
1. Impale — 1, 3, 5, 7.
2. Mana Burn — 2, 8, 9, 10.
3. Spiked Carapace — 4, 12, 13, 14.
4. Vendetta — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Clarity |
| Рано | Boots of Speed, Bottle |
| Ядро | Kelen's Dagger, Aghanim's Scepter |
| Позже | Black King Bar |
== Как играть
**Начало.** Impale и Mana Burn по магам.

**Середина.** Vendetta, заход в спину, Impale.

**Поздняя игра.** Охота на вражеских магов.
> Spiked Carapace отражает даже урон от заклинаний.
""")

guide(39, word(author="Лучник", created=(2007, 9, 1, 9, 9), head_colour=(150, 60, 0)), """
= Bone Clinkz — The Bone Fletcher
~ Гайд по Клинкзу. Автор: Лучник
== Роль
Clinkz — ловкач дальнего боя Стража, охотник-лучник. **Wind Walk** даёт невидимость, **Searing Arrows** — огненные стрелы с дополнительным уроном, **Strafe** — огромная скорость атаки, а **Death Pact** — съесть крипа ради здоровья и урона.
== Умения
- **Strafe** — скорость атаки.
- **Searing Arrows** — огненные стрелы.
- **Wind Walk** — невидимость.
- **Death Pact** — поглотить крипа.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Searing Arrows |
| 2, 8, 9, 10 | Strafe |
| 4, 12, 13, 14 | Wind Walk |
| 6, 11, 16 | Death Pact |
== Предметы
- Старт: Tango, Slippers of Agility.
- Линия: Power Treads.
- Ядро: Orchid Malevolence, Black King Bar.
- Позже: Buriza-do Kyanon, Monkey King Bar.
== Как играть
**Начало.** Searing Arrows на линии.

**Середина.** Wind Walk и охота.

**Поздняя игра.** Выбирайте одиноких врагов.
""")
guide(40, wordpad(font="Tahoma", size=18, symbol_bullets=False, generator="Riched20 5.50.99.2050;",
                  head_colour=(80, 0, 80)), """
= Black Arachnia — The Broodmother (гайд 2)
~ Второй гайд по Бруде: лес, паутина и ни одного похода на базу. Автор: Вдова
== Идея
В первом гайде Бруда — пушер на линии. Здесь она охотник: паутина растянута по всему своему лесу, пауки ведут разведку, а Бруда приходит туда, где враг один.
== Прокачка
1. Spin Web — 1, 4, 5, 7.
2. Spawn Spiderlings — 2, 3, 8, 9.
3. Insatiable Hunger — 6, 11, 16.
4. Incapacitating Bite — 10, 12, 13, 14.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Healing Salve, Ring of Protection |
| Рано | Ring of Health, Boots of Speed |
| Ядро | Vladimir's Offering, Orchid Malevolence |
| Позже | Black King Bar, Heart of Tarrasque |
== Как играть
Начало. Паутина в своём лесу и рядом с линией. Пауки на каждом нейтральном лагере.
Середина. Orchid Malevolence: молчание на цель, и она не может сбежать.
Поздняя игра. Пушьте там, где нет врагов.
> Паутина видна врагам: не ставьте её там, где вас ждут.
""")

guide(41, word(author="Ткач", created=(2007, 10, 10, 10, 10), head_colour=(110, 80, 0), unicode_all=False,
               generator="Microsoft Word 10.0.6612;"), """
= Anub'seran — The Nerubian Weaver (гайд 2)
~ Уивер через Linken's Sphere. Автор: Ткач
== Идея
Второй гайд по Уиверу — для игры против команд с сильным контролем. Linken's Sphere защищает от одного заклинания, а Time Lapse — от всего остального.
== Прокачка
1. Shukuchi — 1, 3, 5, 7.
2. Geminate Attack — 2, 8, 9, 10.
3. Time Lapse — 6, 11, 16.
4. The Swarm — 4, 12, 13, 14.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Circlet of Nobility, Slippers of Agility |
| Рано | Power Treads, Wraith Band |
| Ядро | Linken's Sphere, Maelstrom |
| Позже | Butterfly, Satanic |
== Как играть
**Начало.** Shukuchi для фарма и побега.

**Середина.** Linken's Sphere и драки.

**Поздняя игра.** Time Lapse спасает от смерти.
""")

guide(42, wordpad(head_colour=(0, 60, 140), font="Arial", size=20), """
= Sven — The Rogueknight
~ Гайд по Свену. Автор: Меч
== Роль
Sven — силовой герой Стража. **Storm Bolt** оглушает по площади, **Great Cleave** рассекает удары, **Warcry** даёт броню и скорость, а **God's Strength** удваивает урон.
== Прокачка
1. Storm Bolt — 1, 3, 5, 7.
2. Great Cleave — 2, 8, 9, 10.
3. Warcry — 4, 12, 13, 14.
4. God's Strength — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Stout Shield, Gauntlets of Strength |
| Линия | Power Treads, Bracer |
| Ядро | Mask of Madness, Black King Bar |
| Позже | Satanic, Buriza-do Kyanon |
== Как играть
**Начало.** Storm Bolt на врага.

**Середина.** God's Strength в драке.

**Поздняя игра.** Рассекающий удар по толпе.
""")

guide(43, word(unicode_all=True, author="Зверь", created=(2007, 11, 2, 14, 50), head_colour=(100, 60, 0)), """
= Rexxar — The Beastmaster
~ Гайд по Бистмастеру. Автор: Зверь
== Роль
Beastmaster — силовой герой Стража. **Wild Axes** режут врагов, **Call of the Wild** даёт ястреба и кабана, а **Primal Roar** оглушает цель и отбрасывает врагов.
== Прокачка
1. Wild Axes — 1, 3, 5, 7.
2. Call of the Wild — 2, 8, 9, 10.
3. Inner Beast — 4, 12, 13, 14.
4. Primal Roar — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Gauntlets of Strength |
| Рано | Boots of Speed |
| Ядро | Kelen's Dagger, Necronomicon |
| Позже | Black King Bar |
== Как играть
**Начало.** Wild Axes по крипам и героям.

**Середина.** Primal Roar на вражеского мага.

**Поздняя игра.** Ястреб для разведки.
""")

guide(44, plaintext("utf-8", "\r\n", bom=True), """
= Purist Thunderwrath — The Omniknight
~ Гайд по Омнику. Автор: Свет. Сохранено в UTF-8 с меткой BOM.
== Роль
Omniknight — силовой саппорт Стража. Purification лечит и ранит врагов рядом, Repel даёт иммунитет к магии, а Guardian Angel делает союзников неуязвимыми к физическому урону.
== Прокачка
1. Purification - 1, 3, 5, 7.
2. Repel - 2, 8, 9, 10.
3. Degen Aura - 4, 12, 13, 14.
4. Guardian Angel - 6, 11, 16.
== Предметы
| Стадия | Предметы
| Старт | Tango, Gauntlets of Strength
| Рано | Boots of Speed, Bracer
| Ядро | Mekansm
| Позже | Guinsoo's Scythe of Vyse
== Как играть
Начало. Purification на себя рядом с врагом.
Середина. Repel на союзника под контролем.
Поздняя игра. Guardian Angel в большой драке.
""")

guide(45, wordpad(head_colour=(120, 0, 0), font="Arial", size=20), """
= N'aix — LifeStealer (гайд 1)
~ Гайд по Найксу. Автор: Клык
== Роль
Lifestealer — силовой герой Плети. **Feast** лечит ударами, **Rage** даёт иммунитет к магии, **Open Wounds** замедляет, а **Infest** прячет Найкса в союзнике или крипе.
== Прокачка
1. Feast — 1, 3, 5, 7.
2. Rage — 2, 8, 9, 10.
3. Open Wounds — 4, 12, 13, 14.
4. Infest — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Stout Shield |
| Линия | Power Treads |
| Ядро | Sange and Yasha, Basher |
| Позже | Butterfly |
""")
guide(46, word(author="Упырь", created=(2006, 4, 4, 4, 4), head_colour=(130, 0, 0)), """
= N'aix — Lifestealer (гайд 2)
~ Второй гайд по Найксу: Infest-ганк. Автор: Упырь
== Идея
Найкс прячется в союзном герое, приходит вместе с ним к врагу и выпрыгивает прямо рядом с целью.
== Прокачка
1. Rage — 1, 3, 5, 7.
2. Feast — 2, 8, 9, 10.
3. Infest — 6, 11, 16.
4. Open Wounds — 4, 12, 13, 14.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Stout Shield |
| Рано | Power Treads |
| Ядро | Basher, Sange and Yasha |
""")

guide(47, wordpad(head_colour=(120, 30, 30), font="Arial", size=20), """
= Pudge — The Butcher (гайд 1)
~ Гайд по Пуджу: крюк, гниль и много мяса. Автор: Мясник
== Роль
Пудж — силовой ганкер Плети. **Meat Hook** притягивает цель, **Rot** ранит и замедляет, **Flesh Heap** даёт силу за убийства, а **Dismember** держит и ранит цель.
== Прокачка
1. Meat Hook — 1, 3, 5, 7.
2. Rot — 2, 8, 9, 10.
3. Flesh Heap — 4, 12, 13, 14.
4. Dismember — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Gauntlets of Strength |
| Рано | Boots of Speed, Bottle |
| Ядро | Kelen's Dagger, Hood of Defiance |
| Позже | Heart of Tarrasque |
""")

guide(48, plaintext("utf-8", "\n"), """
= Pudge — The Butcher (гайд 2)
~ Второй гайд по Пуджу, UTF-8 без BOM. Автор: Крюк
== Идея
Пудж как танк: Flesh Heap, Heart of Tarrasque и Rot в центре драки.
== Прокачка
1. Flesh Heap — 1, 3, 5, 7.
2. Rot — 2, 8, 9, 10.
3. Meat Hook — 4, 12, 13, 14.
4. Dismember — 6, 11, 16.
""")

guide(49, word(footer="Axe — гайд 1", author="Секира", created=(2007, 12, 1, 20, 20), head_colour=(140, 0, 0)), """
= Mogul Kahn — The Axe (1)
~ Гайд по Акcу. Автор: Секира
== Роль
Axe — силовой инициатор Плети. **Berserker's Call** заставляет врагов бить Акса, **Counter Helix** отвечает вращением, **Battle Hunger** ранит и замедляет, а **Culling Blade** мгновенно добивает раненую цель.
== Прокачка
1. Counter Helix — 1, 3, 5, 7.
2. Berserker's Call — 2, 8, 9, 10.
3. Battle Hunger — 4, 12, 13, 14.
4. Culling Blade — 6, 11, 16.
""")

guide(50, wordpad(head_colour=(150, 20, 0), font="Arial", size=20), """
= Mogul Kahn — The Axe (2)
~ Второй гайд по Аксу. Автор: Рубака
== Идея
Акс в лесу с Vanguard и ранним Kelen's Dagger.
""")

guide(51, word(author="Хаос", created=(2006, 3, 3, 3, 3), head_colour=(100, 0, 0)), """
= Nessaj — The Chaos Knight
~ Гайд по Хаос Найту. Автор: Хаос
== Роль
Chaos Knight — силовой герой Плети. **Chaos Bolt**, **Reality Rift**, **Critical Strike** и **Phantasm**.
""")

guide(52, word(author="Sharpshooter", created=(2007, 2, 2, 2, 2), head_colour=(60, 60, 0)), """
= Kardel Sharpeye — The Dwarven Sniper
~ A Sniper guide in English. Author: Sharpshooter
== Role
Sniper is a ranged agility hero of the Sentinel with the longest attack range in the game.
""")

guide(53, wordpad(head_colour=(0, 90, 60), font="Arial", size=20), """
= Magina — The Anti-Mage (гайд 2)
~ Второй гайд по Анти-Магу. Автор: Манабрейк
== Идея
Анти-Маг через Vladimir's Offering и Manta Style.
""")

guide(54, word(unicode_all=True, author="Змей", created=(2007, 3, 8, 8, 8), head_colour=(40, 110, 0)), """
= Lesale Deathbringer — The Venomancer (гайд 2)
~ Второй гайд по Веномансеру. Автор: Змей
== Идея
Веномансер-саппорт.
""")


if __name__ == "__main__":
    main()
