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
# Inline: **bold**, //italic//, __underlined__, [r:coloured text] with r g b o p k (grey).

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


INLINE = re.compile(r"\*\*|//|__|\[([rgbopk]):|\]")


def parse_inline(text):
    """Splits marked-up text into runs of (text, bold, italic, colour, underline)."""
    runs = []
    bold = italic = underline = False
    colours = []
    pos = 0
    for m in INLINE.finditer(text):
        if m.start() > pos:
            runs.append((text[pos:m.start()], bold, italic, colours[-1] if colours else None, underline))
        tok = m.group(0)
        if tok == "**":
            bold = not bold
        elif tok == "//":
            italic = not italic
        elif tok == "__":
            underline = not underline
        elif tok == "]":
            colours.pop()
        else:
            colours.append(m.group(1))
        pos = m.end()
    if pos < len(text):
        runs.append((text[pos:], bold, italic, colours[-1] if colours else None, underline))
    assert not bold and not italic and not underline and not colours, text
    return runs


def plain(text):
    return "".join(r[0] for r in parse_inline(text))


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


class WordPadWriter:
    """State-switching RTF as WordPad and the rich-edit control write it."""

    def __init__(self, font="Arial", family="fswiss", size=20, head_font=None, head_colour=(128, 0, 0),
                 generator="Msftedit 5.41.15.1515;", upper_hex=False, cpg=True, symbol_bullets=True,
                 fname=False, plain_bullet="\u2022"):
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
        parts = parse_inline(text) or [("", False, False, None, False)]
        for n, (t, rb, ri, rc, ru) in enumerate(parts):
            words = (lead if n == 0 else "") + self.set(b=b or rb, i=i or ri, cf=colour_index(rc) if rc else cf,
                                                       f=f, fs=fs, ul=ru)
            if words:
                # The space ends the last control word; readers drop it.
                out.append(words + " ")
            out.append(self.text(t))
        return "".join(out)

    def items(self, items, numbered):
        out = []
        for n, item in enumerate(items, 1):
            if self.symbol_bullets:
                # Switch to the body format before the number group, which takes the format in force.
                lead = "\\pard" + self.set() if n == 1 else ""
                if numbered:
                    lead += "{\\pntext\\f0 %d.\\tab}" % n
                    if n == 1:
                        lead += "{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec{\\pntxta.}}\\fi-360\\li720\\sa60\\tx720"
                else:
                    lead += "{\\pntext\\f2\\'B7\\tab}"
                    if n == 1:
                        lead += "{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720\\sa60\\tx720"
                if lead.endswith("}"):
                    # A group end needs no delimiter, but the next word must not read as text.
                    out.append(lead)
                    lead = ""
                out.append(self.runs(item, lead=lead))
            else:
                mark = "%d." % n if numbered else self.plain_bullet
                out.append(self.runs(mark + "\t" + item, lead="\\pard\\fi-360\\li720\\sa60\\tx720" if n == 1 else ""))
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
                 company=None, footer=None, real_tables=True, real_lists=True, wrap=255, info=True, rsid=None):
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
        # Later Word versions tag every run with the editing session that typed it.
        self.rsid = rsid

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
        if self.rsid:
            h += "{\\*\\rsidtbl \\rsid%d\\rsid%d}" % (self.rsid, self.rsid + 7919)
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
        for t, b, i, c, u in parse_inline(text):
            words = ("\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 " + extra + "\\insrsid%d" % self.rsid) if self.rsid else extra
            if b:
                words += "\\b"
            if i:
                words += "\\i"
            if u:
                words += "\\ul"
            if c:
                words += "\\cf%d" % colour_index(c, lead_black=True)
            if words:
                out.append("{" + words + " " + self.text(t) + "}")
            else:
                out.append("{" + self.text(t) + "}")
        return "".join(out)

    def para(self, props, text, char="", style="", extra=""):
        # Word repeats each indent as \lin and \rin, and readers let those win over \li and \ri.
        props = re.sub(r"\\([lr])i(-?\d+)", lambda m: m.group(0) + "\\%sin%s" % m.groups(), props)
        return "\\pard\\plain %s%s%s %s%s%s{\\par }\r\n" % (
            style, self.PLAIN, props, char or "\\fs%d" % self.size, self.CHAR, self.runs(text, extra))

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
                out.append(self.para("\\ql\\li567\\ri567\\sb60\\sa120\\brdrl\\brdrs\\brdrw30\\brsp80", block[1],
                                     extra="\\i\\cf%d" % colour_index("b", lead_black=True)))
            elif kind in ("ul", "ol"):
                out.append(self.list_items(kind, block[1]))
            elif kind == "table":
                out.append(self.table(block[1]) if self.real_tables else self.tab_lines(block[1]))
            elif kind == "link":
                out.append("\\pard\\plain " + self.PLAIN + "\\ql\\sa120 \\fs%d" % self.size + self.CHAR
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
        out.append("\\pard\\plain %s\\ql\\sa120 \\fs%d%s{\\par }\r\n" % (self.PLAIN, self.size, self.CHAR))
        return "".join(out)

    def tab_lines(self, rows):
        out = []
        for n, row in enumerate(rows):
            t = "\t".join(row)
            out.append(self.para("\\ql\\li284\\sa40\\tx3119", "**" + t + "**" if n == 0 else t))
        return "".join(out)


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
            if lines and lines[-1]:
                lines.append("")
            lines += [t, "-" * len(t)]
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
    if encoding == "cp1251":
        # A reader takes bytes that are valid UTF-8 for UTF-8, so a code-page
        # sample that happened to be valid UTF-8 would not test the code page.
        try:
            data.decode("utf-8")
        except UnicodeDecodeError:
            pass
        else:
            sys.exit("a code page 1251 sample reads as UTF-8")
    return (b"\xef\xbb\xbf" if bom else b"") + data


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


# The guides by file number; the viewer's catalogue says which hero each number belongs to.
# Texts ending in (1) and (2) are two different guides for the same hero.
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
- **Test of Faith** — случайный урон по врагу, а на союзника — телепорт на базу через несколько секунд. Этим спасают пойманного друга.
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
== Каких крипов брать
| Крип | Чем полезен |
| Centaur Khan | оглушение по площади, много здоровья |
| Satyr Hellcaller | урон по площади, пуш |
| Hellbear Smasher | замедление атак по площади |
| Ogre Magi | щит-броня на союзника |
| Dark Troll Summoner | призывает скелетов |
| Alpha Wolf | аура урона, критические удары |
Волк с аурой хорош в драках, кентавр — для ганков, тролль — для пуша.
== Против кого сложно
Герои с массовым уроном по площади (Lina Inverse, Sand King, Leviathan) уничтожают армию Чена за одно заклинание. Против них не бросайте крипов в толпу, используйте их для пуша и разведки.
@ Обсуждение гайда на форуме клана | http://forum.example.org/dota/chen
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
== Ошибки
- Бросаться в драку без Manta Style или Diffusal Blade: Лансер без иллюзий — просто хрупкий ловкач.
- Держать все иллюзии в одной куче: одно заклинание по площади — и их нет.
- Ставить Phantom Edge раньше Juxtapose на шестом уровне против магов.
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
== Ошибки новичков
- Стоять рядом со своими крипами во время заряда Illuminate. Враг видит свечение и знает, где вы.
- Отдавать Chakra Magic только себе. Ваш напарник на линии тоже хочет колдовать.
- Покупать предметы на урон. Эзалору нужны мана, скорость и защита.
- Уходить в лес в одиночку. Эзалор без обзора - лёгкая добыча.
== Против кого сложно
Против героев, которые быстро подходят вплотную: Spirit Breaker, Balanar, Rikimaru. Держите Eul's Scepter, стойте позади башни, покупайте варды. Против Anti-Mage и Nerubian Assassin Mana Leak почти бесполезен, зато Illuminate по-прежнему сносит их крипов.
== Итог
Keeper of the Light - герой для терпеливых. Он не убивает сам, но без него команда стоит на месте. Держите линии чистыми, ману союзников полной, а себя - подальше от врага.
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
== Куда телепортироваться
1. К башне, которую враг начал ломать: защитите её энтами.
2. На пустую линию, где нет врагов: пуш энтами.
3. К союзнику, которого ганкают: Sprout на врага, и ваш союзник убегает.
4. К вражескому лесу, чтобы отобрать у врага нейтралов.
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
== Ранняя игра подробнее
Лион на линии — саппорт с двумя оглушениями. Impale на первом уровне и Voodoo на втором — и любая ошибка врага заканчивается убийством. Mana Drain на третьем уровне восстанавливает вашу ману за счёт врага, что очень важно: у Лиона маленький запас маны, а все умения дорогие.
== Советы
- Mana Drain отлично убирает иллюзии Phantom Lancer и Naga.
- Impale задевает несколько героев, если они стоят в линию.
- Опасны для Лиона все, кто прыгает и убивает быстро: Stealth Assassin, Nerubian Assassin, Spirit Breaker.
== Ошибки
- Тратить Finger of Death на героя с полным здоровьем, когда рядом никого из ваших нет.
- Стоять впереди команды. Лион с малым здоровьем умирает от любого заклинания.
- Забывать покупать варды и курьера. Лион — саппорт, это его работа.
== Против кого сложно
- Герои с Linken's Sphere.
- Быстрые ганкеры, которые ловят Лиона одного.
- Команды с Black King Bar у всех ловкачей к середине игры.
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
== Ранняя игра подробнее
Луна на линии неплохо добивает крипов, но Moon Glaive на первых уровнях лучше не брать: отскоки задевают всю волну, и вы пушите линию к вражеской башне, где вас легко поймать. Lucent Beam держите для добивания вражеского героя или для сбивания телепорта.

Lunar Blessing на четвёртом уровне помогает напарнику по линии: аура урона действует на союзников рядом.
== Советы
- Moon Glaive плохо пушит башни: отскоки не действуют на здания.
- Lunar Blessing помогает всей команде, держитесь рядом с союзниками.
- Опасны: Lion, Lina, Earthshaker — они ловят Луну до того, как она начнёт бить.
== Против кого сложно
- Маги с большим уроном по одной цели: Lina, Lion. Их Laguna Blade и Finger of Death убивают Луну мгновенно.
- Герои, которые прыгают к ней: Spirit Breaker, Anti-Mage.
- Команды, которые не стоят кучей: Eclipse и Moon Glaive слабее против одной цели.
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
== Ошибки
- Прыгать с Blink в драку без Manta Style и Battle Fury. Анти-Маг умирает быстро.
- Фармить в лесу, когда команда дерётся рядом. Иногда нужно прийти на помощь.
- Использовать Mana Void по герою с полной маной.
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
== Ранняя игра подробнее
На первых уровнях Мейден — одна из самых опасных героинь на линии. Frostbite по врагу ближнего боя, который подошёл к волне, и ваш напарник бьёт его несколько секунд без ответа. Frost Nova добивает и ранит врагов рядом. Следите за маной: Brilliance Aura восстанавливает её, но на первых уровнях этого мало.
== Советы
- Frostbite хорош и против нейтралов: в начале игры можно заморозить крупного крипа и быстро убить его вместе с напарником.
- Держитесь за башней: с вашей скоростью бега убежать от ганка почти невозможно.
== Против кого сложно
- Быстрые ганкеры: Spirit Breaker, Balanar, Rikimaru. Держитесь ближе к башне.
- Anti-Mage и Nerubian Assassin сжигают ману.
- Маги с мгновенными оглушениями прерывают Freezing Field.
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
== Ранняя игра подробнее
Первые шесть уровней Рики — обычный слабый ловкач. Smoke Screen на втором уровне помогает пережить ганк: враги внутри облака промахиваются и не могут колдовать. Backstab даёт урон в спину — обходите врага, когда он добивает крипа.
== Советы
- Всегда заходите в спину: урон Backstab считается только сзади.
- Smoke Screen прерывает телепорты и мешает спасающим умениям врага.
- Против Рики: Sentry Ward, Dust of Appearance, Gem of True Sight и герои с уроном по площади.
== Ошибки
- Атаковать в лоб. Backstab работает только со спины.
- Ганкать героя, у которого есть Dust of Appearance.
- Стоять на месте рядом с врагом, у которого урон по площади: невидимость от этого не защищает.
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
== Ранняя игра подробнее
Друид на линии — это два бойца. Медведь стоит впереди и добивает крипов, Друид бьёт издалека. Rabid на втором уровне ускоряет обоих, и размен с вражеским героем обычно выигрываете вы. Если враг приходит на медведя вдвоём, отведите медведя к башне: потерять его на третьем уровне — значит потерять линию.
== Советы
- Горячие клавиши групп: Друид на одной, медведь на другой.
- Медведь может нести курьерские предметы и Bottle — не делайте этого, место в его инвентаре дорого.
- Опасны: Lina, Lion и все, кто быстро убивает самого Друида.
== Ошибки
- Ставить на медведя Bottle и курьерские предметы: место в его инвентаре дорого.
- Бросать Друида одного, пока медведь пушит далеко.
== Против кого сложно
- Маги с мгновенным уроном по самому Друиду: Lina, Lion.
- Герои, которые быстро убивают медведя: Lifestealer, Ursa.
- Команды с большим уроном по площади.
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
== Ранняя игра подробнее
Урса-ганкер зарабатывает первые деньги не на Рошане, а на линии. Overpower на первом уровне выигрывает почти любой размен: три-четыре удара подряд снимают с врага половину здоровья, а Fury Swipes на втором уровне делают каждый следующий удар сильнее. Саппорт рядом — не обязателен, но очень полезен: с его оглушением первая кровь почти гарантирована.

__Главное на линии__: не стойте под вражеской башней после удачного размена. Урса бьёт быстро, но медленно бегает, и башня убьёт вас раньше, чем враг.
== Как ганкать с Blink Dagger
1. Подойдите к линии через лес, не показываясь вражеским вардам.
2. Заранее нажмите Overpower — он не пропадает, пока вы не ударили.
3. Прыжок к цели, сразу Earthshock, удары.
4. Enrage, если цель пытается выжить под лечением или щитом.
5. После убийства сразу уходите.
== Советы
- Overpower сбрасывается только после ударов: можно нажать его заранее и прийти к врагу уже заряженным.
- Против Урсы хорошо работают Blade Mail и герои с уклонением.
== Ошибки
- Бежать за целью, когда у вас нет Earthshock: Урса без замедления медленный.
- Прыгать без Black King Bar на команду, где есть Lion или Rylai.
- Ходить ганкать, когда ваша линия пустая: враг пушит башню, пока вы гуляете.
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

**Середина.** Omnislash лучше всего работает, когда рядом с целью нет крипов: тогда все удары приходятся по ней. Ганкайте вместе с напарником, который умеет оглушать: //оглушение → Blade Fury → Omnislash//.

**Поздняя игра.** В большой драке Blade Fury защищает от вражеских заклинаний, а Healing Ward держит союзников на ногах.
> Omnislash можно использовать и для побега: во время ударов Джаггернаут неуязвим.
== Ранняя игра подробнее
На линии Джаггернаут один из самых безопасных героев. Blade Fury делает вас неуязвимым к магии на несколько секунд, и любой ганк магами проваливается: вы крутитесь и уходите. Healing Ward на четвёртом уровне — и вы снова с полным здоровьем, даже не уходя на базу.
== Советы
- Blade Fury не снимает уже наложенные эффекты, но защищает от новых заклинаний: начинайте вращение до оглушения, а не после.
- Healing Ward можно двигать: держите его у раненого союзника.
- Против Джаггернаута: Ghost Scepter, оглушения после окончания вращения, Blade Mail.
== Ошибки
- Бросать Omnislash на цель, рядом с которой стоят крипы: удары уйдут в них.
- Использовать Blade Fury для фарма, когда рядом вражеский герой, — вы останетесь без защиты.
- Держать Healing Ward в стороне от драки: он лечит только тех, кто рядом.
@ Вопросы по гайду — на форуме | http://forum.example.org/dota/juggernaut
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
== Ранняя игра подробнее
Шейкер на линии — это Fissure. Ставьте её так, чтобы отрезать врагу путь к своей башне, и ваш напарник получит лёгкое убийство. Aftershock на втором уровне добавляет оглушение после каждого заклинания. Не тратьте ману на крипов: каждая Fissure стоит дорого.
== Советы
- Fissure спасает союзника от погони: поставьте стену между ним и врагом.
- Enchant Totem + Aftershock — лишнее оглушение в драке.
- Против Шейкера не стойте кучей и держите варды возле проходов.
== Ошибки
- Прыгать с Kelen's Dagger туда, где стоит один враг. Echo Slam по одной цели слабый.
- Ставить Fissure так, что она отрезает вашего союзника от отступления.
- Забывать про Aftershock: любое заклинание — это ещё и оглушение вокруг вас.
== Против кого сложно
Против героев с Linken's Sphere и против команд, которые держатся врозь. Также мешают враги, которые видят вас заранее: держите в тайне, где вы стоите перед прыжком.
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

**Поздняя игра.** Порядок такой: //Kelen's Dagger → Black King Bar → Black Hole → Midnight Pulse//. Прыжок в центр вражеской команды, иммунитет, чёрная дыра, а следом Midnight Pulse — и союзники добивают всех, кто застрял.
> Договоритесь с командой: Black Hole без союзников с уроном по площади — потраченная ульта.
== Ранняя игра подробнее
Энигма в лесу — это быстрые уровни и медленный фарм. Conversion на крупного нейтрала даёт трёх эйдолонов, и они делятся после нескольких ударов, так что к концу лагеря у вас уже шесть бойцов. Лечитесь Tango и Healing Salve, не тратьте ману на Malefice по нейтралам.

С третьего-четвёртого уровня можно выходить на ганк: Malefice — три коротких оглушения подряд, эйдолоны бьют, союзник добивает.
== Как выбрать место для Black Hole
1. Узкие проходы между лесом и рекой.
2. Логово Рошана: враги стоят кучей и бьют Рошана.
3. Башня, которую враг пушит всей командой.
4. Место, где ваши союзники уже начали драку и враг собрался вокруг них.
__Не начинайте__ Black Hole на двух врагах, если через десять секунд подойдут ещё трое.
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
== Ранняя игра подробнее
На средней линии Тини хорошо добивает крипов и быстро получает уровни. Avalanche на втором уровне — лучший способ отнять здоровье у врага и одновременно убить волну крипов. На третьем уровне связка //Avalanche + Toss// уже опасна, а Bottle с рунами даёт ману на неё снова и снова.
== Тини-керри
Если игра затянулась, Тини может стать керри. Grow увеличивает урон, а Mask of Madness и Assault Cuirass исправляют медленную атаку. Такой Тини ломает башни и бьёт героев с рассекающим ударом от Craggy Exterior и сильными одиночными ударами. Но помните: главная сила Тини — в первые двадцать минут, не ждите поздней игры, если можете выиграть раньше.
== Советы
- Брошенный противник получает дополнительный урон, если он сам — цель лавины.
- Бросьте вражеского героя под свою башню: это почти всегда убийство.
- Опасны: Silencer, Doom Bringer и все, кто запрещает колдовать.
== Против кого сложно
- Герои с молчанием и запретом заклинаний: Silencer, Doom Bringer.
- Ловкачи с уклонением, когда Тини уже без маны.
- Команды, которые держатся вместе: одиночную цель для броска найти сложнее.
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
== Ранняя игра подробнее
Абаддон силён на линии с первого уровня. Death Coil ранит врага издалека и лечит вашего напарника, а Aphotic Shield снимает с него оглушение или замедление и взрывается, ударяя всех врагов рядом. Не тратьте здоровье на Death Coil без нужды: у вас его много, но не бесконечно.

Первые предметы — Ring of Health и Boots of Speed. Vanguard к десятой минуте делает вас почти неуязвимым на линии.
== Советы
- Death Coil на себя лечит, но с уроном себе — не злоупотребляйте.
- Aphotic Shield снимает Voodoo, Frostbite и многие другие эффекты.
- Против Абаддона: снижение лечения, мощный урон до Borrowed Time и контроль.
== Ошибки
- Бежать в драку, когда Borrowed Time ещё на перезарядке.
- Держать щит для себя, когда союзник под оглушением.
- Забывать, что Death Coil тратит ваше здоровье.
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
== Ранняя игра подробнее
Днём Баланар на линии — обычный боец ближнего боя. Void замедляет врага, и напарник может его догнать, но сами вы от этого не становитесь быстрее. Держите линию, добивайте крипов, берите опыт. Как только наступает первая ночь, Hunter in the Night делает вас быстрым, и Void по врагу у реки почти всегда заканчивается убийством.
== Ночь по минутам
Ночь в игре наступает по кругу: четыре минуты дня, четыре минуты ночи. Баланар хочет, чтобы каждая ночь приносила убийство. Перед наступлением ночи подойдите к реке или к вражескому лесу, чтобы не тратить её начало на дорогу.
== Советы
- Void хорошо добивает бегущих.
- Днём не гонитесь за врагом в лес: вы медленнее, чем ночью.
- Против Баланара: варды ночью на путях в лес, держаться вместе.
== Ошибки
- Ганкать днём без ульты. Днём у Баланара нет скорости, и цель уходит.
- Тратить Darkness на фарм. Ульта нужна для драки.
- Забывать, что у врага тоже меньше обзора: ночью ставьте варды заранее.
== Против кого сложно
- Герои, которые сильны днём и держатся вместе.
- Маги с оглушениями, которые ловят Баланара раньше, чем он ударит.
- Команды, которые покупают много вардов и видят ваши заходы из леса.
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
== Ранний Рошан
С Vladimir's Offering и волками Ликан может убить Рошана очень рано, иногда к девятой-десятой минуте. Поставьте варды у входа в логово, позовите волков, нажмите Howl и бейте. Aegis of the Immortal на Ликане - это смелые пуши на вражеские башни в середине игры.
== Как ганкать
1. Shapeshift на шестом уровне: вы быстрее всех на карте.
2. Волки впереди: они показывают, где враг, и отрезают ему путь.
3. Подбегаете к цели в облике волка, бьёте с критами, цель не может убежать.
4. После убийства - сразу к ближайшей башне врага, пока его команда далеко.
== Советы
- Волки не видят невидимых героев, но хорошо показывают карту: отправляйте их к рунам и к логову Рошана.
- Ликан хорошо бьёт Рошана с ранним Vladimir's Offering.
- Против Ликана: массовые умения по волкам и защита башен.
== Ошибки
- Держать волков рядом с собой всё время. Пусть стоят на линиях и в лесу, это бесплатный обзор.
- Забывать про Howl в чужих драках. Он работает по всей карте.
- Идти в большую драку против Sand King или Earthshaker с волками в толпе: их убьют за одно заклинание.
== Итог
Ликан - это темп. Чем раньше он начинает давить, тем лучше. Если к двадцать пятой минуте у врага целы все башни, что-то пошло не так.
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
== Ранняя игра подробнее
Барат на линии крепкий: у него много здоровья, а Greater Bash иногда оглушает врага, который подошёл добить крипа. Charge of Darkness на первом уровне — плохая идея: разгон слабый и дорогой по мане. С третьего-четвёртого уровня он уже полезен: разгон по вражескому магу на соседней линии из-под тумана войны.
== Подробнее о разгоне
Charge of Darkness можно направить на любого врага, которого вы видите, в том числе на крипа. Во время разгона Барат проходит сквозь всё и оглушает всех врагов по пути. Поэтому разгон на крипа за спиной вражеского героя оглушает и героя тоже.
== Советы
- Во время разгона Барат виден врагу — запускайте из-под тумана войны.
- Empowering Haste ускоряет союзников — держите её в драке.
- Против Барата: сбивать разгон оглушением, держаться вместе.
== Ошибки
- Разгоняться на героя, который стоит рядом с башней: вас оглушит башня, а враг спокойно уйдёт.
- Разгоняться без команды в середине игры: Барат один не всегда убивает цель.
- Забывать про Empowering Haste: скорость бега нужна всей команде.
== Против кого сложно
- Герои с оглушениями прерывают разгон: Lion, Sven, Rylai.
- Команды, которые держатся вместе, — разгон на одного быстро превращается в драку один против пятерых.
- Linken's Sphere у цели.
""")


guide(23, word(unicode_all=True, author="Скорпион", created=(2006, 9, 12, 15, 25), head_colour=(160, 110, 0),
               real_lists=False), """
= Crixalis — The Sand King (гайд 1)
~ Песчаный король как инициатор. Автор: Скорпион
== Роль
Sand King — силовой герой Плети, инициатор с огромным уроном по площади. **Burrowstrike** оглушает всех на пути, **Sand Storm** делает Крикса невидимым и ранит всех вокруг, а **Epicenter** — серия толчков, которые замедляют и ранят врагов рядом. Это герой для тех, кто любит начинать драки.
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
== Ранняя игра подробнее
Крикс силён на боковой линии вдвоём с саппортом. Burrowstrike оглушает всех на прямой — ищите момент, когда вражеский герой стоит рядом со своими крипами, и ударьте через него. Sand Storm во время фарма наносит урон всей волне крипов: стойте среди них, и вы получите всё золото, а враг не увидит вас.

Важно: Sand Storm требует много маны на ранних уровнях. Не держите его включённым постоянно — только когда нужно фармить или спрятаться.
== Подготовка Epicenter
Epicenter готовится несколько секунд, и всё это время Крикс стоит на месте. Поэтому готовьте его там, где враг вас не видит:
- в лесу рядом с местом будущей драки;
- под Sand Storm, если рядом нет вражеских вардов;
- за деревьями, сразу перед прыжком Kelen's Dagger.
Как только подготовка закончилась, прыгайте и бегите за врагами: толчки идут вокруг вас, где бы вы ни были.
== Советы
- Sand Storm хорош для фарма в лесу.
- Burrowstrike можно использовать для побега через лес.
- Против Крикса: не стоять кучей, прерывать подготовку Epicenter.
== Против кого сложно
- Маги с мгновенным молчанием и оглушением прерывают подготовку.
- Gem of True Sight и Sentry Ward раскрывают Sand Storm.
- Быстрые герои уходят из-под Epicenter, если вы прыгнули слишком рано.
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
== Ранняя игра подробнее
Рыцарь хорошо стоит на любой линии, даже против двух героев. Dragon Blood восстанавливает здоровье быстрее, чем враг успевает его отнимать, поэтому ему выгоден затяжной размен. Breathe Fire держите на момент, когда враг подходит добить крипа: огонь ранит и героя, и волну.

Первые предметы — Bracer и Power Treads. Не торопитесь на базу: Рыцарь почти не нуждается в лечении.
== Облик дракона
Elder Dragon Form меняет героя. Атака становится дальней и бьёт по площади, поэтому дракон быстро сносит волны крипов и башни. На шестом уровне ульта длится недолго, но её хватает, чтобы снести башню, пока враг разбирается с вашими союзниками.
== Советы
- В облике дракона атака становится дальней.
- Не тратьте всю ману на Breathe Fire.
== Против кого сложно
- Маги, которые бьют издалека и не подходят: Lina, Lion. Против них Рыцарю нужен Black King Bar раньше.
- Герои, которые снижают броню: Venomancer, Tidehunter.
- Доктор вражеской команды с большим количеством лечения — драка будет долгой, а это не всегда на руку.
""")

guide(25, word(rsid=4391582, generator="Microsoft Word 12.0.6211;", author="Адмирал", created=(2007, 5, 20, 17, 44), head_colour=(0, 80, 120), footer="Leviathan"), """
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
== Ранняя игра подробнее
Тайд — один из самых крепких героев на линии. Kraken Shell снижает урон от каждой атаки, и враг, который пытается отогнать вас ударами, быстро понимает, что это бесполезно. Stout Shield в начале делает это ещё заметнее. Anchor Smash добивает крипов сразу нескольких и ранит вражеского героя рядом с ними, а Gush на втором-третьем уровне — отличное начало ганка вместе с напарником.

Первые деньги тратьте на Boots of Speed и Ring of Health. Тайд медленный, и без ботинок он не успевает ни к дракам, ни от ганков.
== Как прыгать с Ravage
1. Подойдите к месту драки под туманом войны, не показываясь врагу.
2. Дождитесь, пока вражеская команда соберётся: у Рошана, на линии у башни, в узком проходе.
3. Kelen's Dagger в центр группы — и сразу Ravage, не давая врагу ответить.
4. Gush на самого опасного врага, Anchor Smash по всем вокруг.
5. Если у вас есть Mekansm — нажмите его, как только враг начнёт отвечать.
== Советы
- Gush снижает броню — ваш керри будет бить сильнее.
- Anchor Smash хорош и для фарма в лесу.
== Против кого сложно
- Linken's Sphere не защищает от Ravage, но герои с Black King Bar его переживут. Следите, кто из врагов уже купил иммунитет.
- Герои, которые держатся врозь и бьют издалека: Sniper, Medusa. Против них ищите момент, когда они подходят ближе.
- Команды с сильным снятием брони и процентным уроном: Lifestealer режет Тайда быстрее других.
@ Обсуждение на форуме | http://forum.example.org/dota/tidehunter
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
== Ранняя игра подробнее
Дум фармит быстрее многих. Devour на самого крупного крипа — и золото ваше, а враг без опыта. Hand of Midas на восьмой-десятой минуте ускоряет всё остальное. Scorched Earth помогает стоять на линии: он ранит врага рядом и лечит вас.
== Подробнее о Devour
Devour съедает крипа целиком и даёт за него золото, пока Дум его переваривает. Выбирайте самого крупного крипа: золото то же, а враг не получает ни опыта, ни денег за него. На линии это ещё и способ отобрать у врага фарм.
== Кого запирать Doom
1. Вражеского инициатора до драки: Enigma без Black Hole, Tidehunter без Ravage.
2. Героя, который лечит команду: Omniknight, Chen.
3. Мага, который убивает за одну связку: Lina, Lion.
4. Ловкача с предметами на побег.
== Советы
- Devour нельзя использовать на древних крипов.
- Scorched Earth лечит вас в бою.
== Ошибки
- Тратить Doom на саппорта без ульты, когда рядом стоит вражеский керри.
- Забывать про Scorched Earth в бою: это и урон, и лечение, и скорость бега.
- Фармить лес слишком долго: Дум силён в середине игры, не упустите её.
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
== A short timeline
1. Minutes 0-6: jungle, Ring of Health, Boots of Speed.
2. Minutes 6-12: ganks on the middle and side lanes, save for the dagger.
3. Minutes 12-25: dagger Epicenter in every team fight, take towers after.
4. After minute 25: Black King Bar, stay with the team, do not get picked off.
== Counters
- Heroes with detection or area damage: Sentry Wards and Dust of Appearance reveal you in the storm.
- Silences and stuns cancel Epicenter while it is being prepared.
== Common mistakes
- Channelling Epicenter in plain sight. A visible Sand King with a glowing ground is an easy stun.
- Chasing with Burrowstrike and then having nothing left to escape.
- Buying damage items. Sand King is a disabler and needs the dagger, health and mana.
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
== Порядок предметов подробнее
| Когда | Что | Почему |
| 0–5 мин | Stout Shield, Tango, Gauntlets of Strength | выжить на линии |
| 5–12 мин | Power Treads, Bracer | скорость атаки и здоровье |
| 12–20 мин | Sange and Yasha | урон, скорость и замедление |
| 20–30 мин | Basher | удержание цели |
| после 30 мин | Black King Bar, Heart of Tarrasque | защита и крепость |
== Как играть
**Начало.** Storm Bolt по врагу, который подошёл добить крипа — и напарник бьёт.

**Середина.** Reincarnation делает Короля очень смелым в драках. Идите первым, держите удар.

**Поздняя игра.** Критические удары и Basher держат цель. Следите за маной: без неё Reincarnation не сработает.
> Король без маны не воскреснет. Храните ману для ульты.
== Ранняя игра подробнее
На линии Король получает преимущество за счёт Storm Bolt: оглушение на первом уровне — это почти всегда первая кровь, если напарник может бить. Vampiric Aura со второго уровня делает любую драку на линии выгодной: вы и ваш союзник ближнего боя лечитесь каждым ударом.

Не тратьте ману на крипов. Мана Короля — это его ультимейт, и уже с шестого уровня держите в запасе столько, сколько нужно на Reincarnation.
== Советы
- Vampiric Aura помогает всей команде ближнего боя.
- Против Короля: сжигание маны и снижение лечения.
== Против кого сложно
- Anti-Mage и Nerubian Assassin сжигают ману — без неё нет второй жизни.
- Герои, которые снижают лечение, обесценивают Vampiric Aura.
- Лучники, которые бьют издалека, заставляют Короля бегать за ними; Sange and Yasha помогает догнать.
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
== Ранняя игра подробнее
Магнус хорош на средней линии. Shockwave проходит сквозь всю волну крипов и ранит вражеского героя за ней, а Bottle с рунами позволяет колдовать её часто. Empower на себя помогает добивать: рассекающий удар задевает нескольких крипов сразу. На шестом уровне Reverse Polarity уже решает драки, но без Kelen's Dagger подойти к врагам незаметно трудно — копите на него в первую очередь.
== Подробнее о Reverse Polarity
Reverse Polarity стягивает всех врагов в небольшом круге вокруг Магнуса и ставит их прямо перед ним. Поэтому важно, куда вы смотрите: если прыгнуть за спину врагов и развернуться к своей команде, враги окажутся прямо перед вашими союзниками. Затем Shockwave по куче — и ваша команда добивает.
== Кому давать Empower
- Ловкачам ближнего боя: Anti-Mage, Sven, Faceless Void, Troll Warlord — рассекающий удар делает их ещё опаснее.
- Себе, если некому: Магнус тоже бьёт неплохо.
- Не давайте Empower героям дальнего боя: рассекающий удар на них не работает.
== Советы
- Empower хорош на Anti-Mage, Sven и других героев ближнего боя.
- Shockwave хорошо добивает убегающих.
== Против кого сложно
Против команд, которые не стоят вместе, и против героев с Linken's Sphere. Также опасны маги, которые ловят Магнуса до прыжка: Lion, Rylai, Rikimaru.
== Итог
Магнус — герой одного момента. Ваша задача не убивать самому, а поставить всех врагов в кучу перед своей командой. Если вы сделали это хотя бы раз за драку, вы сыграли хорошо.
""")


guide(30, word(real_lists=False, author="Паучок", created=(2007, 7, 4, 13, 13), head_colour=(90, 60, 0)), """
= Anub'seran — The Nerubian Weaver (гайд 1)
~ Уивер: время назад и рой жуков. Автор: Паучок
== Роль
Weaver — ловкач дальнего боя Плети и, наверное, самый скользкий герой карты. **Shukuchi** делает его невидимым и быстрым и ранит всех, мимо кого он пробежал, **Geminate Attack** даёт вторую атаку, а **Time Lapse** возвращает Уивера туда, где он был несколько секунд назад, с тем здоровьем и маной, что были тогда. Поймать и добить хорошего Уивера почти невозможно.
== Умения
- **The Swarm** — жуки цепляются к врагам, снижают им броню и понемногу ранят.
- **Shukuchi** — невидимость, скорость и урон по тем, мимо кого пробежал.
- **Geminate Attack** — время от времени Уивер выпускает вторую атаку.
- **Time Lapse** — возврат во времени: позиция, здоровье и мана как несколько секунд назад.
== Прокачка
| Уровни | Умение | Зачем |
| 1, 3, 5, 7 | Geminate Attack | добивание и размен |
| 2, 8, 9, 10 | Shukuchi | фарм и побег |
| 4, 12, 13, 14 | The Swarm | броня врага и обзор |
| 6, 11, 16 | Time Lapse | вторая жизнь |
| 15, 17, 18 | характеристики | здоровье |
== Предметы
- Старт: Tango, Slippers of Agility, Circlet of Nobility, Healing Salve.
- Линия: Wraith Band, Power Treads.
- Ядро: Mask of Madness, Maelstrom.
- Позже: Butterfly, Buriza-do Kyanon, Black King Bar.
**Maelstrom** с Geminate Attack даёт молнии чаще, чем у любого другого героя: волны крипов исчезают за пару секунд. **Mask of Madness** ускоряет атаку и лечит — с Time Lapse минус брони не так страшен.
== Ранняя игра
Geminate Attack помогает добивать крипов и отнимать здоровье у врага: две атаки за раз выигрывают почти любой размен с героем дальнего боя. С Shukuchi на втором уровне вы можете убежать от ганка, но мана у Уивера небольшая — держите её на побег.
== Середина игры
Shukuchi для ганков и побегов. Пробегите сквозь вражескую волну — крипы ранены, Geminate Attack добивает их. Ганкайте вместе с союзником, у которого есть оглушение: вы догоняете цель невидимым, он оглушает.
== Поздняя игра
В драке держитесь сбоку и бейте. Когда здоровья становится мало, Time Lapse возвращает вас в начало драки — свежим, с полным здоровьем. Враг тратит умения на вас дважды.
> Time Lapse возвращает и позицию: используйте его, чтобы уйти из окружения, если за несколько секунд до этого вы стояли в безопасном месте.
== Советы
- The Swarm снижает броню врага — полезно всей команде, бросайте его в начале драки.
- Жуки дают обзор: кидайте их в лес, куда ушёл враг.
- Против Уивера: Sentry Ward, Dust of Appearance и быстрое мгновенное убийство, до того как он нажмёт Time Lapse.
""")

guide(31, wordpad(head_colour=(0, 100, 90), font="Arial", size=20), """
= Medusa — The Gorgon
~ Гайд по Медузе: самый поздний керри в игре. Автор: Змея
== Роль
Медуза — ловкач дальнего боя Плети. Её **Mana Shield** превращает ману в здоровье, **Split Shot** бьёт сразу несколько целей, а **Mystic Snake** прыгает по врагам, сжигает их ману и возвращает её Медузе. В начале игры Медуза слабая и медленная, но после сорока минут с хорошими предметами её почти невозможно убить, а её стрелы ранят всю вражескую команду.
== Умения
- **Split Shot** — атаки летят сразу в несколько целей, каждая слабее обычной.
- **Mystic Snake** — змея прыгает по врагам, забирая их ману.
- **Mana Shield** — урон снимает ману вместо здоровья.
- **Purge** — ультимейт: сильное замедление и снятие эффектов с цели.
== Прокачка
1. Mystic Snake — 1, 3, 5, 7.
2. Mana Shield — 2, 8, 9, 10.
3. Split Shot — 4, 12, 13, 14.
4. Purge — 6, 11, 16.
5. Характеристики — 15, 17, 18.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Clarity, Slippers of Agility |
| Линия | Power Treads, Ring of Basilius |
| Ядро | Eye of Skadi, Manta Style |
| Позже | Butterfly, Buriza-do Kyanon, Satanic |
Предметы на интеллект и ману работают на Медузу дважды: больше маны — больше щит. Но главное всё же урон: **Eye of Skadi** даёт и здоровье, и ману, и замедление стрелами.
== Как играть
**Начало.** Mystic Snake добивает крипов и отнимает здоровье у врага. Не стойте впереди: у Медузы медленный бег, от ганка она не уйдёт.

**Середина.** Фармите. Медуза долго набирает силу. С Mana Shield вы переживаете больше, чем кажется врагу, — но не проверяйте это без нужды.

**Поздняя игра.** Split Shot с хорошими предметами разносит всю вражескую команду. Встаньте за своими героями и стреляйте.
> Не включайте Split Shot, когда нужно убить одну цель: каждая стрела слабее обычной.
== Ранняя игра подробнее
Медуза на линии хочет двух вещей: добивать крипов и не умирать. Mystic Snake с третьего уровня — хороший способ отнять ману и здоровье у вражеских магов. Ring of Basilius помогает держать ману, а мана — это и ваше здоровье под щитом.
== Советы
- Медуза медленная: держитесь за командой.
- Mystic Snake возвращает ману — это ещё и лечение под Mana Shield.
- Против Медузы: сжигание маны (Anti-Mage, Nerubian Assassin) и ранние драки, пока она не набрала предметы.
== Против кого сложно
- Сжигатели маны: Anti-Mage, Nerubian Assassin, Lion с Mana Drain.
- Ранние агрессивные команды: Медуза слаба первые двадцать минут.
- Герои, которые прыгают: Spirit Breaker, Faceless Void. Держите при себе Manta Style или Black King Bar.
""")

guide(32, word(unicode_all=True, author="Яд", created=(2006, 6, 16, 19, 55), head_colour=(40, 110, 0)), """
= Lesale Deathbringer — The Venomancer (гайд 1)
~ Гайд по Веномансеру: яд, варды и пуш. Автор: Яд
== Роль
Venomancer — ловкач дальнего боя Плети, ганкер и пушер. Его яды замедляют и медленно убивают, **Plague Ward** защищает линию и помогает пушить башни, а **Poison Nova** отравляет всех врагов вокруг. Веномансер силён рано и хорош в команде, которая любит драки в середине игры.
== Умения
- **Venomous Gale** — ядовитый плевок по прямой: урон и сильное замедление.
- **Poison Sting** — атаки отравляют и замедляют.
- **Plague Ward** — ядовитые змеиные варды, которые бьют врагов.
- **Poison Nova** — ультимейт: яд всем врагам рядом.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Plague Ward |
| 2, 8, 9, 10 | Venomous Gale |
| 4, 12, 13, 14 | Poison Sting |
| 6, 11, 16 | Poison Nova |
| 15, 17, 18 | характеристики |
== Предметы
- Старт: Tango, Clarity, Slippers of Agility, Healing Salve.
- Линия: Boots of Speed, Wraith Band.
- Ядро: Mekansm, Vladimir's Offering.
- Позже: Aghanim's Scepter, Shiva's Guard, Boots of Travel.
**Aghanim's Scepter** усиливает Poison Nova — в большой драке она отнимает у всей вражеской команды огромное количество здоровья.
== Как играть
**Начало.** Plague Ward на линии: варды бьют крипов и врагов и мешают им добивать. Venomous Gale по врагу, который слишком далеко зашёл, и ваш напарник его догонит.

**Середина.** Poison Nova в драке. Варды на подходах к линиям. Веномансер хорошо пушит: несколько вардов у башни — и она теряет здоровье быстрее, чем враг успевает прийти.

**Поздняя игра.** Яды и варды помогают пушить и защищать. В драке — Venomous Gale на убегающего, Poison Nova на толпу.
> Poison Nova не убивает: она оставляет врагу немного здоровья. Добивать — работа команды.
== Ранняя игра подробнее
Веномансер на линии — неприятный противник. Poison Sting на каждом ударе замедляет врага, и ему трудно подойти к волне крипов. Plague Ward ставьте рядом с крипами врага, не под его башней — там варды быстро умрут. Если враг пытается добить крипа, Venomous Gale по нему: сильное замедление, урон по времени, и он уходит с линии.
== Советы
- Plague Ward хорошо ставить в лесу для разведки.
- Venomous Gale хорош против лечения: урон идёт по времени.
- Против Веномансера: лечение, Magic Stick и быстрый заход на него самого.
== Ошибки
- Бросать все варды сразу: они нужны и на линии, и для разведки.
- Лезть вперёд: у Веномансера мало здоровья, он не танк.
- Забывать про Poison Nova в больших драках — это лучшее, что вы можете сделать для команды.
""")

guide(33, wordpad(head_colour=(120, 40, 40), font="Arial", size=20), """
= Jah'rakal — The Troll Warlord
~ Гайд по Троллю: топоры, ярость и бешеная скорость атаки. Автор: Топор
== Роль
Troll Warlord — ловкач Стража, который переключается между ближним и дальним боем. **Berserker Rage** делает его бойцом ближнего боя с дополнительным здоровьем, бронёй и шансом оглушения, **Blind** заставляет врагов промахиваться, **Fervor** ускоряет атаки по одной цели, а **Rampage** даёт огромную скорость атаки. Тролль убивает одну цель очень быстро и хорошо стоит против других ловкачей.
== Умения
- **Berserker Rage** — переход в ближний бой: здоровье, броня, шанс оглушения.
- **Blind** — враги вокруг промахиваются.
- **Fervor** — скорость атаки растёт с каждым ударом по одной цели.
- **Rampage** — ультимейт: огромная скорость атаки на время.
== Прокачка
1. Fervor — 1, 3, 5, 7.
2. Berserker Rage — 2, 8, 9, 10.
3. Blind — 4, 12, 13, 14.
4. Rampage — 6, 11, 16.
5. Характеристики — 15, 17, 18.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Slippers of Agility, Stout Shield |
| Линия | Power Treads, Wraith Band |
| Ядро | Sange and Yasha, Basher |
| Позже | Black King Bar, Butterfly, Satanic |
== Как играть
**Начало.** На линии — дальний бой: так проще добивать и не получать урон. Переключайтесь в ближний бой, когда враг подходит к вам сам или когда нужно добить героя.

**Середина.** Basher и Rampage — цель в постоянном оглушении. Blind по врагам ближнего боя, которые пытаются вас бить.

**Поздняя игра.** Black King Bar обязателен: Тролль без него — лёгкая цель для контроля. С Butterfly вы одинаково опасны и против магов, и против ловкачей.
> Fervor сбрасывается при смене цели. Выбирайте одну цель и бейте её до конца.
== Ранняя игра подробнее
Первые уровни Тролль играет как обычный лучник: добивает издалека и не подходит к врагу. Fervor делает размен с вражеским героем выгодным, если бить его без перерыва. На третьем-четвёртом уровне можно переходить в ближний бой и идти на врага, когда у него мало здоровья: Berserker Rage даёт броню и шанс оглушения.
== Когда переключаться
| Положение | Режим | Почему |
| добивание на линии | дальний бой | меньше урона по вам |
| погоня за героем | ближний бой | оглушения и скорость |
| драка с ловкачами | ближний бой | броня и здоровье |
| враг держит дистанцию | дальний бой | можно бить с места |
== Советы
- Berserker Rage даёт броню — используйте его в драке, даже если бьёте издалека.
- Blind спасает от Урсы, Свена и других героев ближнего боя.
- Против Тролля: уклонение, Ghost Scepter и контроль до того, как он разогнался.
""")


guide(34, word(rsid=10899307, generator="Microsoft Word 12.0.6211;", author="Охотник", created=(2007, 8, 11, 12, 0), head_colour=(120, 80, 0)), """
= Gondar — The Bounty Hunter
~ Гайд по Гондару: золото за каждую голову. Автор: Охотник
== Роль
Bounty Hunter — ловкач ближнего боя Стража, ганкер, который приносит команде деньги. **Track** показывает цель и даёт золото за её убийство всем союзникам, **Wind Walk** делает Гондара невидимым, **Jinada** бьёт с критом и замедляет, а **Shuriken Toss** — сюрикен с оглушением. Гондар не самый сильный боец, но хороший Гондар делает свою команду богаче.
== Умения
- **Shuriken Toss** — сюрикен с коротким оглушением.
- **Jinada** — следующий удар критический и замедляет цель.
- **Wind Walk** — невидимость и бонус к урону при выходе из неё.
- **Track** — метка на враге: обзор, скорость союзникам и награда за убийство.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Jinada |
| 2, 8, 9, 10 | Wind Walk |
| 4, 12, 13, 14 | Shuriken Toss |
| 6, 11, 16 | Track |
| 15, 17, 18 | характеристики |
== Предметы
- Старт: Tango, Stout Shield, Slippers of Agility.
- Линия: Power Treads, Wraith Band.
- Ядро: Sange and Yasha, Basher.
- Позже: Black King Bar, Butterfly, Monkey King Bar.
== Как играть
**Начало.** Jinada для размена на линии: критический удар с замедлением отнимает много здоровья. Wind Walk на втором уровне — и вы уходите от ганка.

**Середина.** Track на всех вражеских героев, которых вы видите. Ганки через Wind Walk: выход из невидимости, Jinada, Shuriken Toss.

**Поздняя игра.** Track на вражеского керри перед дракой: он не спрячется, а команда получит золото за его смерть.
> Track не даёт цели спрятаться в невидимости: это лучший ответ на Rikimaru и Clinkz.
== Ранняя игра подробнее
Гондар хорош на боковой линии. Jinada на первом уровне даёт очень сильный удар раз в несколько секунд — ударьте врага, когда он подходит добить крипа, и отойдите. Wind Walk со второго уровня — и ганк на вашу линию почти всегда проваливается: вы уходите невидимым.

С шестого уровня Track на всех, кого видите. Это не только деньги за убийство, но и обзор: враг с меткой не спрячется ни в лесу, ни в невидимости.
== Как ганкать
1. Wind Walk у своей башни или в лесу.
2. Подойдите к цели со стороны, откуда её союзники не придут.
3. Выход из невидимости ударом: бонус к урону и Jinada.
4. Shuriken Toss, если цель побежала.
5. Track перед началом — и золото получит вся команда.
== Советы
- Track по цели с малым здоровьем — почти гарантированное золото.
- Shuriken Toss сбивает телепорты и заклинания.
- Против Гондара: Sentry Ward и Dust of Appearance, держаться вместе.
== Против кого сложно
- Sentry Ward и Dust of Appearance раскрывают Wind Walk.
- Герои с уроном по площади не дают Гондару подойти.
- Ghost Scepter и уклонение снижают урон Jinada.
""")

guide(35, wordpad(head_colour=(60, 0, 60), font="Arial", size=20), """
= Black Arachnia — The Broodmother (гайд 1)
~ Гайд по Бруде: паутина и армия пауков. Автор: Паутина
== Роль
Broodmother — ловкач Плети, пушер и охотник. **Spin Web** даёт ей скорость и невидимость на паутине, **Spawn Spiderlings** — армию пауков из каждого убитого врага, **Incapacitating Bite** заставляет врагов промахиваться, а **Insatiable Hunger** — урон и вампиризм. Бруда сильна на линии с первых минут и хорошо давит башни в середине игры.
== Умения
- **Spawn Spiderlings** — урон по цели и пауки, если цель умерла.
- **Spin Web** — паутина: скорость, невидимость и проход сквозь деревья.
- **Incapacitating Bite** — промахи и замедление для врага.
- **Insatiable Hunger** — урон и вампиризм.
== Прокачка
1. Spawn Spiderlings — 1, 3, 5, 7.
2. Spin Web — 2, 8, 9, 10.
3. Incapacitating Bite — 4, 12, 13, 14.
4. Insatiable Hunger — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Slippers of Agility, Healing Salve |
| Линия | Power Treads, Ring of Health |
| Ядро | Orchid Malevolence, Black King Bar |
| Позже | Butterfly, Assault Cuirass |
== Предметы подробнее
Бруде нужны здоровье и скорость атаки. Orchid Malevolence — лучший предмет для охоты: молчание не даёт цели ни убежать, ни колдовать, а восстановление маны позволяет чаще вызывать пауков. Black King Bar — против команд с сильным контролем.
== Как играть
**Начало.** Пауки на линии отнимают у врага опыт и крипов. Каждый убитый крип — новые пауки. Враг на одиночной линии против Бруды почти всегда уходит.

**Середина.** Паутина у вражеских башен, пуш армией пауков. Бруда пушит быстрее почти любого героя.

**Поздняя игра.** Сплит-пуш и охота на одиноких врагов. Не идите в большие драки, если у врага много урона по площади.
> Пауки дают врагу мало золота — используйте их без жалости.
== Ранняя игра подробнее
Бруда — одна из лучших героинь на одиночной боковой линии. Spawn Spiderlings по крипу, который вот-вот умрёт, даёт пауков, и они сами идут на врага. Паутина рядом с линией позволяет быстро уйти, если вражеская команда пришла вас убить.
== Советы
- Паутина позволяет ходить сквозь деревья — отличный путь для побега.
- Против Бруды: массовые умения по паукам, варды у паутины.
== Ошибки
- Бросать пауков под башню без крипов: башня убьёт их бесплатно.
- Пушить, не глядя на карту. Если на карте нет вражеских героев — они идут к вам.
- Забывать про Insatiable Hunger в драке: это и урон, и лечение.
""")

guide(36, word(footer="Faceless Void — гайд 1", author="Хронос", created=(2006, 5, 30, 23, 59),
               head_colour=(80, 0, 120)), """
= Darkterror — The Faceless Void (гайд 1)
~ Гайд по Войду: остановить время и выиграть. Автор: Хронос
== Роль
Faceless Void — ловкач ближнего боя Плети, поздний керри. **Chronosphere** останавливает время в области: все внутри, кроме Войда, замирают. **Time Lock** оглушает ударами, **Backtrack** даёт шанс уклониться от любого урона, а **Time Walk** — рывок, который снимает недавний урон. Войд с хорошими предметами выигрывает драку одной сферой.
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
| 15, 17, 18 | характеристики |
== Предметы
- Старт: Tango, Stout Shield, Slippers of Agility.
- Линия: Power Treads, Ring of Health.
- Ядро: Battle Fury или Mask of Madness, Black King Bar.
- Позже: Butterfly, Buriza-do Kyanon, Monkey King Bar.
**Battle Fury** даёт быстрый фарм в лесу, **Monkey King Bar** — верные попадания и частые Time Lock.
== Как играть
**Начало.** Фармите, не ищите драк. Time Walk спасает от ганка, а Backtrack помогает в разменах.

**Середина.** Chronosphere на вражеских магов — и команда их убивает. Не торопитесь: сфера перезаряжается долго.

**Поздняя игра.** Chronosphere ловит врагов, вы бьёте. Лучше всего поймать сферой троих-четверых, а союзники с дальним уроном добивают снаружи.
> Chronosphere останавливает и ваших союзников внутри сферы!
== Ранняя игра подробнее
Войд на линии хрупкий, но не беспомощный. Backtrack иногда полностью снимает удар, а Time Walk возвращает здоровье, потерянное за последние секунды. Если враг бьёт вас, Time Walk назад, к своей башне, — и вы снова с полным здоровьем.

Добивайте всё, что можете. Войд без фарма бесполезен: его сила — в предметах, и Chronosphere без урона ничего не решает.
== Когда ставить Chronosphere
1. В начале драки, если в сферу попадают три врага и больше.
2. На убегающего керри, если союзники рядом и могут бить.
3. Никогда — на одного саппорта, когда вражеский керри стоит снаружи.
4. Никогда — так, чтобы внутри оказались ваши союзники, которые собирались колдовать.
== Советы
- Time Walk хорош для побега: он отменяет недавний урон.
- Против Войда: держаться врозь, прерывать его до сферы.
== Против кого сложно
- Герои, которые бьют из-за сферы: Sniper, Medusa.
- Команды, которые держатся врозь и не дают поймать троих.
- Ghost Scepter у вражеских саппортов и Blade Mail у танков.
""")


guide(37, plaintext("cp1251", "\n"), """
= Darkterror - The Faceless Void (гайд 2)
~ Второй гайд по Войду: ранний Войд с Mask of Madness. Автор: Миг. Файл сохранён с концами строк LF.
== Идея
Первый гайд делает Войда поздним керри, который полчаса фармит и только потом выходит драться. Здесь другой подход: Войд рано покупает Mask of Madness, ловит врагов Chronosphere уже на шестом-седьмом уровне и ведёт команду к ранним дракам. Такой Войд слабее к сороковой минуте, но часто к сороковой минуте игра уже закончена.
== Умения
- Time Walk: рывок к точке. Снимает урон, полученный за последнюю секунду-две.
- Backtrack: шанс полностью избежать урона.
- Time Lock: шанс при ударе остановить цель и нанести лишний урон.
- Chronosphere: сфера, внутри которой всё замирает, кроме Войда.
== Прокачка
1. Time Lock - 1, 3, 5, 7: размены на линии и удержание цели.
2. Time Walk - 2, 8, 9, 10: заход и побег.
3. Chronosphere - 6, 11, 16.
4. Backtrack - 4, 12, 13, 14.
5. Характеристики - 15, 17, 18.
== Предметы
| Стадия | Предметы
| Старт | Tango, Stout Shield, Quelling Blade
| Рано | Mask of Madness, Power Treads
| Ядро | Maelstrom, Black King Bar
| Позже | Butterfly, Basher, Satanic
Mask of Madness - центральный предмет этого гайда. Внутри Chronosphere враг не может ни бить, ни колдовать, а значит, минус брони от маски ничего не стоит. Вы бьёте очень быстро, Time Lock срабатывает часто, вампиризм лечит.
== Как играть
Начало. Стойте на безопасной линии. Time Lock помогает выигрывать размены с героями ближнего боя. Не гонитесь далеко: у Войда нет оглушения до шестого уровня, кроме случайного Time Lock.
Середина. После Mask of Madness вы готовы. Договоритесь с командой о ганке: Time Walk к врагам, Chronosphere на двух-трёх героев, маска, удары. Союзники с уроном по площади бьют в сферу снаружи.
Поздняя игра. Black King Bar нужен почти всегда. Butterfly даёт уклонение и скорость атаки, Basher держит цель, если сфера не попала.
> Под Mask of Madness вы получаете больше урона: включайте её только внутри Chronosphere или когда враг уже оглушён.
== Ошибки
- Ловить сферой своих союзников: они тоже замирают. Особенно обидно поймать своего мага посреди заклинания.
- Тратить Chronosphere на одного героя, когда через десять секунд подойдут все пятеро.
- Бросаться в драку без Time Walk: он нужен и для захода, и для выхода.
== Против кого сложно
Против героев, которые сами бьют из-за предела сферы (Sniper, Medusa), ранний Войд слабее. Против команд с сильными ранними оглушениями (Lion, Sven, Earthshaker) покупайте Black King Bar раньше Maelstrom.
""")

guide(38, wordpad(head_colour=(70, 50, 0), font="Arial", size=20), """
= Anub'arak — The Nerubian Assassin
~ Гайд по Нерубиану: шипы, сжигание маны и невидимость. Автор: Панцирь
== Роль
Nerubian Assassin — ганкер Плети. Его **Impale** оглушает всех по прямой, **Mana Burn** сжигает ману и наносит урон на её величину, **Spiked Carapace** отражает урон обратно и оглушает нападающего, а **Vendetta** делает Нерубиана невидимым и даёт огромный урон первым ударом. Это один из лучших героев против магов: после Mana Burn и Vendetta маг остаётся без маны и без половины здоровья.
== Умения
- **Impale** — шипы по прямой подбрасывают и оглушают.
- **Mana Burn** — сжигает ману цели; урон равен сожжённой мане.
- **Spiked Carapace** — на короткое время отражает урон и оглушает каждого, кто ударил.
- **Vendetta** — невидимость, скорость бега и сильный первый удар.
== Прокачка
1. Impale — 1, 3, 5, 7.
2. Mana Burn — 2, 8, 9, 10.
3. Spiked Carapace — 4, 12, 13, 14.
4. Vendetta — 6, 11, 16.
5. Характеристики — 15, 17, 18.
Против команды без магов Mana Burn можно отложить и качать Spiked Carapace раньше: он лучше защищает от ловкачей.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Clarity, Mantle of Intelligence, Healing Salve |
| Рано | Boots of Speed, Bottle, Magic Stick |
| Ядро | Kelen's Dagger, Power Treads, Aghanim's Scepter |
| Позже | Black King Bar, Guinsoo's Scythe of Vyse, Shiva's Guard |
**Kelen's Dagger** даёт заход, которого враг не видит: прыжок, Impale, Mana Burn. С **Aghanim's Scepter** Vendetta становится ещё опаснее.
== Ранняя игра
На средней линии Нерубиан силён против магов: Mana Burn по вражескому магу отнимает и ману, и здоровье, и тот не может отвечать. Impale держите для ганков и защиты, не тратьте его на крипов.
== Середина игры
С шестого уровня начинается охота. Vendetta, подход к цели со спины, удар, Impale, Mana Burn — и цель почти мертва. Выбирайте тех, кто стоит один на боковой линии или в лесу.
== Поздняя игра
В драке ждите, пока враг покажет свои умения. Spiked Carapace в тот момент, когда на вас прыгнули, оглушает прыгнувшего. Impale по линии из нескольких врагов — хорошее начало драки.
> Spiked Carapace отражает и урон от заклинаний. Нажмите его, когда видите, что враг начинает колдовать на вас.
== Советы
- Impale по прямой задевает всех: ищите момент, когда враги стоят в ряд.
- Mana Burn сильнее против героев с большим интеллектом.
- Против Нерубиана: Sentry Ward и Dust of Appearance против Vendetta, Linken's Sphere против Impale.
""")

guide(39, word(author="Лучник", created=(2007, 9, 1, 9, 9), head_colour=(150, 60, 0), real_tables=True), """
= Bone Clinkz — The Bone Fletcher
~ Гайд по Клинкзу: стрелы из темноты. Автор: Лучник
== Роль
Clinkz — ловкач дальнего боя Стража, охотник-лучник. **Wind Walk** даёт невидимость и скорость, **Searing Arrows** — огненные стрелы с дополнительным уроном, **Strafe** — огромную скорость атаки на несколько секунд, а **Death Pact** позволяет съесть крипа ради здоровья и урона. Клинкз убивает одиночные цели быстрее почти любого героя, но сам очень хрупок.
== Умения
- **Strafe** — на время скорость атаки очень высокая.
- **Searing Arrows** — огненные стрелы: дополнительный урон за ману.
- **Wind Walk** — невидимость и скорость бега.
- **Death Pact** — поглотить крипа: здоровье и урон растут на время.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Searing Arrows |
| 2, 8, 9, 10 | Strafe |
| 4, 12, 13, 14 | Wind Walk |
| 6, 11, 16 | Death Pact |
| 15, 17, 18 | характеристики |
== Предметы
- Старт: Tango, Slippers of Agility, Circlet of Nobility, Clarity.
- Линия: Power Treads, Wraith Band.
- Ядро: **Orchid Malevolence**, Black King Bar.
- Позже: Buriza-do Kyanon, Monkey King Bar, Butterfly.
**Orchid Malevolence** — главное для охотника: молчание не даёт цели ни убежать умением, ни ответить заклинанием. А лишняя мана позволяет чаще стрелять огненными стрелами.
== Как играть
**Начало.** Searing Arrows отнимают у врага здоровье на линии. Мана у Клинкза скромная, следите за ней. Если враг агрессивен, Wind Walk на четвёртом уровне спасает.

**Середина.** Вот тут Клинкз раскрывается. Death Pact на крупного крипа, Wind Walk, подход к цели, Orchid, Strafe и огненные стрелы — враг мёртв за две-три секунды.

**Поздняя игра.** В большой драке не стойте впереди. Подходите невидимым сбоку и убивайте мага или саппорта, который стоит отдельно.
> Wind Walk прерывается атакой, а первая атака из невидимости — самая важная: не тратьте её на крипа.
== Ранняя игра подробнее
На линии Клинкз добивает крипов огненными стрелами и отнимает здоровье у врага. Мана у него небольшая, поэтому Searing Arrows включайте только по героям. Strafe на втором уровне даёт огромную скорость атаки на несколько секунд — этого хватает, чтобы убить врага с половиной здоровья, если он стоит рядом.
== Против кого сложно
- Sentry Ward, Dust of Appearance и Gem of True Sight раскрывают вас.
- Герои с оглушениями по площади убивают Клинкза раньше, чем он начнёт стрелять.
- Ghost Scepter защищает цель от ваших ударов.
""")


guide(40, wordpad(font="Tahoma", size=18, symbol_bullets=False, generator="Riched20 5.50.99.2050;",
                  head_colour=(80, 0, 80)), """
= Black Arachnia — The Broodmother (гайд 2)
~ Второй гайд по Бруде: лес, паутина и ни одного похода на базу. Автор: Вдова
== Идея
В первом гайде Бруда — пушер на линии. Здесь она охотник: паутина растянута по своему лесу и по реке, пауки ведут разведку, а Бруда приходит туда, где враг один. Такая Бруда меньше пушит в начале, зато к середине игры держит под контролем половину карты.
== Прокачка
1. Spin Web — 1, 4, 5, 7.
2. Spawn Spiderlings — 2, 3, 8, 9.
3. Insatiable Hunger — 6, 11, 16.
4. Incapacitating Bite — 10, 12, 13, 14.
5. Характеристики — остальное.
Паутина раньше обычного: она даёт скорость бега и невидимость, без которых охота невозможна.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Healing Salve, Ring of Protection |
| Рано | Ring of Health, Boots of Speed |
| Ядро | Vladimir's Offering, Orchid Malevolence |
| Позже | Black King Bar, Heart of Tarrasque, Assault Cuirass |
== Как растянуть паутину
- Первая паутина — у своего леса, рядом с лагерем нейтралов: там вы фармите.
- Вторая — у реки, на пути между двумя линиями.
- Третья, когда она станет доступна, — у вражеского леса, но не у самой башни.
- Паутина видна врагам. Ставьте её там, где вам выгодно, а не там, где вас ждут.
== Как играть
Начало. Фармите лес на паутине: Incapacitating Bite не нужен, пауки убивают нейтралов сами. Следите за рунами — у реки часто бегают вражеские герои.
Середина. Orchid Malevolence: молчание на цель, и она не может сбежать умением. Пауки бегут следом, Insatiable Hunger лечит. Ваша добыча — маги и саппорты на боковых линиях.
Поздняя игра. Пушьте там, где нет врагов. Если вся вражеская команда пришла к вам — уходите по паутине, вы быстрее.
> Пауки дают врагу очень мало золота и опыта. Не жалейте их: пусть первыми идут под башню и принимают удары.
== Ранняя игра подробнее
Бруда-охотница первые минуты проводит в своём лесу. Spin Web рядом с лагерем нейтралов, пауки из Spawn Spiderlings убивают нейтралов, а вы следите за здоровьем. На пятом-шестом уровне выходите на линию, где вражеский герой стоит один, и заходите со стороны паутины.
== Ошибки
- Стоять на паутине рядом с вражескими героями, у которых есть обзор: невидимость не спасёт от Dust of Appearance.
- Забывать про команду: Бруда-охотник должна приходить в большие драки, а не только пушить.
- Покупать предметы на интеллект: Бруде нужны здоровье и атака.
== Против кого сложно
- Герои с уроном по площади: Sand King, Earthshaker, Leviathan. Пауки умирают пачками.
- Герои, которые ставят варды на паутине: Бруда без невидимости теряет половину силы.
- Сильные ганкеры, которые приходят в ваш лес раньше, чем вы готовы к драке.
""")

guide(41, word(rsid=2255634, author="Ткач", created=(2007, 10, 10, 10, 10), head_colour=(110, 80, 0), unicode_all=False,
               generator="Microsoft Word 10.0.6612;"), """
= Anub'seran — The Nerubian Weaver (гайд 2)
~ Уивер через Linken's Sphere: против команд с контролем. Автор: Ткач
== Идея
Второй гайд по Уиверу — для игры против команд с сильным контролем: Lion, Rylai, Rikimaru, Skeleton King. Такой враг ловит Уивера одним оглушением и убивает, пока тот не успел нажать Time Lapse. **Linken's Sphere** защищает от одного заклинания на цель, а Time Lapse — от всего остального.
== Прокачка
1. Shukuchi — 1, 3, 5, 7: фарм, побег и урон на линии.
2. Geminate Attack — 2, 8, 9, 10.
3. Time Lapse — 6, 11, 16.
4. The Swarm — 4, 12, 13, 14.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Circlet of Nobility, Slippers of Agility |
| Рано | Power Treads, Wraith Band, Ring of Health |
| Ядро | Linken's Sphere, Maelstrom |
| Позже | Butterfly, Satanic, Black King Bar |
== Как играть
**Начало.** Shukuchi для фарма: пробегите сквозь волну крипов, и все они ранены. Не вступайте в размены, у Уивера мало здоровья.

**Середина.** С Linken's Sphere можно смело идти в драки. Первое оглушение на цель сфера поглотит, а вы успеете ударить или уйти. Geminate Attack с Maelstrom очищает волны быстро.

**Поздняя игра.** Time Lapse спасает от смерти и возвращает ману. Заходите в драку сбоку, бейте магов, уходите Shukuchi, возвращайтесь.
> Linken's Sphere снимает только заклинания, направленные на вас. Удары и умения по площади она не останавливает.
== Ранняя игра подробнее
Shukuchi на первом уровне — редкий выбор, но против агрессивных врагов он спасает: невидимость и скорость позволяют уйти от любого ганка. Фармите, пробегая сквозь волну крипов: каждый пробег ранит всех, а Geminate Attack добивает.
== Почему именно Linken's Sphere
Против команды с тремя-четырьмя оглушениями на цель Уивер чаще всего погибает в первую же секунду драки, не успев нажать Time Lapse. Linken's Sphere поглощает первое направленное заклинание: Voodoo, Frostbite, Storm Bolt. Этой секунды хватает, чтобы нажать Shukuchi и уйти — или Time Lapse и вернуться с полным здоровьем.

Сфера даёт ещё и характеристики, и восстановление маны — Уиверу это полезно, потому что Shukuchi и Time Lapse не дешёвые.
== Советы
- The Swarm даёт обзор: бросьте жуков в лес перед тем, как туда идти.
- Time Lapse снимает отрицательные эффекты, полученные за последние секунды.
- Против Уивера: Sentry Ward, Dust of Appearance и герои с мгновенным уроном по площади.
== Ошибки
- Покупать Linken's Sphere против команды без направленного контроля: деньги лучше потратить на урон.
- Жать Time Lapse слишком рано. Подождите, пока враг потратит умения.
- Забывать про The Swarm: снижение брони помогает всей команде.
""")

guide(42, wordpad(head_colour=(0, 60, 140), font="Arial", size=20), """
= Sven — The Rogueknight
~ Гайд по Свену: один удар — три трупа. Автор: Меч
== Роль
Sven — силовой герой Стража, керри и инициатор сразу. **Storm Bolt** — оглушение по площади, **Great Cleave** рассекает каждый удар на всех врагов перед Свеном, **Warcry** даёт броню и скорость бега союзникам, а **God's Strength** многократно усиливает урон. Свен с хорошими предметами убивает вражескую команду, если она стоит кучей.
== Умения
- **Storm Bolt** — молот летит в цель и оглушает всех рядом с ней.
- **Great Cleave** — пассивный рассекающий удар.
- **Warcry** — броня и скорость бега для Свена и союзников рядом.
- **God's Strength** — ультимейт: урон Свена растёт в несколько раз на время.
== Прокачка
1. Storm Bolt — 1, 3, 5, 7.
2. Great Cleave — 2, 8, 9, 10.
3. Warcry — 4, 12, 13, 14.
4. God's Strength — 6, 11, 16.
5. Характеристики — 15, 17, 18.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Stout Shield, Gauntlets of Strength |
| Линия | Power Treads, Bracer, Ring of Health |
| Ядро | Mask of Madness, Black King Bar |
| Позже | Satanic, Buriza-do Kyanon, Assault Cuirass |
**Mask of Madness** с God's Strength — самый быстрый способ снести башню. **Black King Bar** нужен, чтобы вас не остановили посреди вражеской команды.
== Как играть
**Начало.** Storm Bolt по врагу — и напарник бьёт. Great Cleave помогает добивать крипов.

**Середина.** Фармите волны рассекающим ударом. God's Strength в драке: Storm Bolt на кучу врагов, ульта, маска — и вокруг все умирают.

**Поздняя игра.** Black King Bar, Storm Bolt, God's Strength. Бейте того, кто стоит в центре вражеской группы: рассекающий удар заденет всех остальных.
> Warcry — и защита, и погоня. Нажмите его, когда догоняете врага, или когда на вас бросили все удары.
== Ранняя игра подробнее
Свен на линии — хороший инициатор. Storm Bolt оглушает всех рядом с целью, так что бросайте его, когда вражеские герои стоят близко друг к другу. Great Cleave помогает добивать крипов: удар по одному рассекает всю волну. Первые деньги — Power Treads и Ring of Health.
== Советы
- Storm Bolt сбивает телепорты и заклинания.
- Great Cleave не действует на здания, но отлично чистит крипов под башней.
- Против Свена: уклонение, Ghost Scepter, ослепления.
== Ошибки
- Прыгать в толпу без Black King Bar против команд с контролем.
- Бросать Storm Bolt на крипа, когда рядом вражеский герой: тратите оглушение.
- Забывать про Warcry: это броня, а броня — это жизнь.
== Против кого сложно
- Герои с уклонением: Phantom Assassin, Phantom Lancer с Butterfly.
- Ghost Scepter у врагов.
- Маги, которые держат Свена на расстоянии: Lion, Rylai.
""")

guide(43, word(unicode_all=True, author="Зверь", created=(2007, 11, 2, 14, 50), head_colour=(100, 60, 0)), """
= Rexxar — The Beastmaster
~ Гайд по Бистмастеру: топоры, звери и рык. Автор: Зверь
== Роль
Beastmaster — силовой герой Стража, инициатор и пушер. **Wild Axes** режут всех на пути туда и обратно, **Call of the Wild** даёт ястреба для разведки и кабана для замедления, **Inner Beast** ускоряет атаку союзников рядом, а **Primal Roar** оглушает цель и отбрасывает всех вокруг неё.
== Умения
- **Wild Axes** — два топора летят к точке и возвращаются.
- **Call of the Wild** — ястреб (обзор) и кабан (замедляющие удары).
- **Inner Beast** — аура скорости атаки.
- **Primal Roar** — ультимейт: долгое оглушение цели и урон врагам на пути.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Wild Axes |
| 2, 8, 9, 10 | Call of the Wild |
| 4, 12, 13, 14 | Inner Beast |
| 6, 11, 16 | Primal Roar |
== Предметы
- Старт: Tango, Gauntlets of Strength, Clarity.
- Рано: Boots of Speed, Magic Stick.
- Ядро: **Kelen's Dagger**, **Necronomicon**.
- Позже: Black King Bar, Vladimir's Offering, Assault Cuirass.
Necronomicon и звери — целая армия для пуша, а Vladimir's Offering с Inner Beast делают её опасной.
== Как играть
**Начало.** Wild Axes по крипам и по врагу за ними. Ястреб у реки показывает руны и ганки.

**Середина.** Kelen's Dagger и Primal Roar на вражеского мага. Звери и Necronomicon пушат башни, пока враг решает, кого бить.

**Поздняя игра.** Primal Roar — одно из самых долгих оглушений в игре. Держите его для самого опасного врага.
> Ястреб — бесплатный вард. Ставьте его у Рошана и на перекрёстках перед дракой.
== Ранняя игра подробнее
Бистмастер хорош на боковой линии с саппортом. Wild Axes летят туда и обратно, поэтому их удобно бросать за вражеских крипов: топоры ранят и волну, и героя позади неё. Ястреб со второго уровня — бесплатная разведка у реки: вы видите, когда вражеский мид уходит ганкать.
== Звери подробнее
- **Ястреб** — невидимый, если стоит на месте. Поставьте его у рун или у Рошана перед дракой.
- **Кабан** — замедляет врага каждым ударом. Хорош для погони и для защиты, когда на вас бегут.
- Звери с Necronomicon пушат башни, пока вы стоите в стороне.
== Советы
- Wild Axes летят сквозь деревья.
- Кабан замедляет — хорош для погони.
- Против Бистмастера: массовые умения по зверям, Linken's Sphere против Primal Roar.
== Против кого сложно
- Герои с Linken's Sphere блокируют Primal Roar.
- Массовые умения по площади уничтожают зверей.
- Бистмастер без Kelen's Dagger медленный: поставьте его покупку как можно раньше.
""")

guide(44, plaintext("utf-8", "\r\n", bom=True), """
= Purist Thunderwrath — The Omniknight
~ Гайд по Омнику. Автор: Свет. Сохранено в UTF-8 с меткой BOM.
== Роль
Omniknight — силовой саппорт Стража. Purification лечит союзника и ранит врагов рядом с ним, Repel даёт иммунитет к магии, Degen Aura замедляет врагов вокруг, а Guardian Angel делает союзников неуязвимыми к физическому урону. Омник — герой, которого очень трудно убить, и который не даёт убить других.
== Умения
- Purification: лечение цели и урон врагам рядом с ней.
- Repel: иммунитет к магии на союзника или на себя.
- Degen Aura: аура замедления.
- Guardian Angel: неуязвимость к физическому урону для союзников рядом.
== Прокачка
1. Purification - 1, 3, 5, 7.
2. Repel - 2, 8, 9, 10.
3. Degen Aura - 4, 12, 13, 14.
4. Guardian Angel - 6, 11, 16.
5. Характеристики - 15, 17, 18.
== Предметы
| Стадия | Предметы
| Старт | Tango, Gauntlets of Strength, Clarity, Observer Ward
| Рано | Boots of Speed, Bracer, Magic Stick
| Ядро | Mekansm, Power Treads
| Позже | Guinsoo's Scythe of Vyse, Shiva's Guard, Boots of Travel
== Как играть
Начало. Стойте рядом с врагом и нажимайте Purification на себя: вы лечитесь, а враг рядом получает урон. Degen Aura не даёт ему убежать.
Середина. Repel на союзника, которого собираются оглушить. Purification на раненого. Mekansm после драки.
Поздняя игра. Guardian Angel в большой драке: ваши ловкачи бьют, а вражеские удары их не ранят. Держитесь в центре своей команды, аура работает только рядом.
== Ранняя игра подробнее
Омник на линии - это стена. Purification на себя, когда враг подходит, наносит ему урон и лечит вас. Repel на третьем уровне спасает напарника от ганка: иммунитет к магии, и вражеское оглушение пролетает мимо. Degen Aura замедляет всех врагов рядом - убежать от вас и вашего напарника трудно.
Не забывайте про варды и курьера. Омник - саппорт, и от его покупок зависит, увидит ли команда ганк.
== Кого защищать
1. Своего керри: Repel, когда на него бросили оглушение, Guardian Angel, когда на него бегут ловкачи.
2. Своего мага: Repel спасает от молчания и контроля.
3. Себя: Омник, которого убили первым, не сделал ничего.
== Советы
- Repel снимает большинство отрицательных эффектов. Снимите им замедление или молчание с союзника.
- Guardian Angel не защищает от магии: против магов нужен Repel.
- Против Омника: сжигание маны и молчание - без маны он ничего не может.
== Против кого сложно
- Молчание (Silencer, Drow Ranger) выключает все умения Омника.
- Сжигание маны: Anti-Mage, Nerubian Assassin.
- Магический урон против Guardian Angel: ангел защищает только от ударов.
""")

guide(45, wordpad(head_colour=(120, 0, 0), font="Arial", size=20, head_font="Times New Roman"), """
= N'aix — LifeStealer (гайд 1)
~ Гайд по Найксу: керри, которого не убить заклинаниями. Автор: Клык
== Роль
Lifestealer — силовой герой Плети. **Feast** лечит каждым ударом и отнимает у цели часть её здоровья, **Rage** даёт иммунитет к магии и скорость атаки, **Open Wounds** сильно замедляет, а **Infest** прячет Найкса в союзнике или крипе. Это прочный боец, которому почти не страшны маги и который убивает толстых героев быстрее, чем они ожидают.
== Умения
- **Rage** — иммунитет к магии и скорость атаки на несколько секунд.
- **Feast** — удары лечат и наносят урон в процентах от здоровья цели.
- **Open Wounds** — замедление и лечение союзникам, бьющим цель.
- **Infest** — спрятаться в союзнике или крипе; выход ранит врагов рядом.
== Прокачка
1. Feast — 1, 3, 5, 7.
2. Rage — 2, 8, 9, 10.
3. Open Wounds — 4, 12, 13, 14.
4. Infest — 6, 11, 16.
5. Характеристики — 15, 17, 18.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Stout Shield, Gauntlets of Strength |
| Линия | Power Treads, Ring of Health |
| Ядро | Sange and Yasha, Basher |
| Позже | Butterfly, Satanic, Assault Cuirass |
Feast бьёт в процентах от здоровья — поэтому Найкс особенно хорош против толстых героев силы. Basher держит цель, а Sange and Yasha замедляет и даёт скорость.
== Как играть
**Начало.** Feast лечит на линии, размен с героями ближнего боя вам выгоден. Rage — от оглушений и вражеских заклинаний.

**Середина.** С Basher Найкс начинает ганкать: подход, Rage, Open Wounds, удары. Цель не может ни убежать, ни ответить магией.

**Поздняя игра.** В драке бейте самого толстого врага: Feast режет его здоровье быстрее, чем урон у других героев.
> Rage не спасает от ударов. Против сильных ловкачей она почти бесполезна — используйте её против магов и оглушений.
== Ранняя игра подробнее
Найкс хорошо стоит на линии. Feast лечит каждым ударом, и затяжной размен с героем ближнего боя почти всегда выгоден вам. Против магов — Rage: иммунитет к магии на несколько секунд, и вражеское заклинание проходит мимо.

Первые деньги — Ring of Health и Power Treads. Sange and Yasha к двадцатой минуте — хороший темп.
== Ошибки
- Нажимать Rage заранее, а не в ответ на вражеское заклинание.
- Бегать за целью без замедления: Open Wounds нужно включить до погони.
- Забывать про Infest как способ спасти себя: залезьте в крипа, и враг вас потеряет.
== Против кого сложно
- Ловкачи с уклонением (Phantom Assassin, Phantom Lancer с Butterfly).
- Герои, которые держат дистанцию: Sniper, Medusa.
- Ghost Scepter у цели.
""")


guide(46, word(author="Упырь", created=(2006, 4, 4, 4, 4), head_colour=(130, 0, 0)), """
= N'aix — Lifestealer (гайд 2)
~ Второй гайд по Найксу: Infest и ганки из чужого живота. Автор: Упырь
== Идея
Первый гайд по Найксу — о фарме и долгой игре. Этот — о том, как Найкс с шестого уровня становится самым неприятным ганкером карты. Он прячется в союзном герое через **Infest**, приходит вместе с ним на линию, где его никто не ждёт, и выпрыгивает прямо рядом с целью. Враг видит на линии одного саппорта, а в драке их вдруг оказывается двое.
== Умения коротко
- **Rage** — иммунитет к магии на несколько секунд. Ваша защита от оглушений.
- **Feast** — удары лечат Найкса и ранят цель на процент её здоровья.
- **Open Wounds** — сильное замедление цели, которое постепенно слабеет.
- **Infest** — Найкс прячется в союзнике или крипе; при выходе ранит и замедляет врагов рядом.
== Прокачка
| Уровни | Умение | Почему так |
| 1, 3, 5, 7 | Rage | переживает любой ганк на линии |
| 2, 8, 9, 10 | Feast | урон и лечение |
| 4, 12, 13, 14 | Open Wounds | погоня после выхода из Infest |
| 6, 11, 16 | Infest | основа этой тактики |
| 15, 17, 18 | характеристики | здоровье и урон |
== Предметы
| Стадия | Предметы |
| Старт | Tango, Stout Shield, Gauntlets of Strength, Healing Salve |
| Рано | Power Treads, Ring of Health |
| Ядро | Basher, Sange and Yasha |
| Позже | Black King Bar, Satanic, Heart of Tarrasque |
**Basher** — главное для ганкера: выпрыгнули, ударили, цель оглушена. **Sange and Yasha** даёт замедление и скорость, чтобы враг не ушёл к башне.
== Как ганкать через Infest
1. Договоритесь с союзником, у которого есть быстрый заход: Spirit Breaker, Nerubian Assassin, Balanar.
2. Залезьте в него Infest'ом у своей башни или в лесу, где враг не видит.
3. Союзник разгоняется или идёт к цели, а вы сидите внутри и ждёте.
4. Выходите, когда союзник уже рядом с целью: урон при выходе, затем Open Wounds и удары.
5. Rage — как только враг попытается вас оглушить.
Можно залезать и во вражеского крипа на линии. Крип идёт к врагу сам, а вы выходите рядом с героем, который уверен, что на линии пусто.
== Ранняя игра
До шестого уровня Найкс — обычный боец ближнего боя. Стойте на лёгкой линии, добивайте крипов и не бойтесь размена: Feast лечит каждым ударом, а Rage спасает от попытки убить вас заклинаниями.
== Середина игры
Это ваше время. Каждые две-три минуты предлагайте команде ганк. Infest в Барата — самая простая и сильная связка: разгон через всю карту, оглушение, и из Барата выходит Найкс. У цели нет шансов.
== Поздняя игра
Найкс остаётся сильным бойцом: Feast режет здоровье даже очень толстых героев. В больших драках Infest в своего керри или танка помогает пережить начало драки, пока враг тратит оглушения, а потом вы выходите свежим.
> Важно: если союзник, в котором вы сидите, умирает, вы выскакиваете наружу. Не залезайте в героя, который вот-вот погибнет.
== Против кого сложно
- Weaver и Faceless Void уходят от одной цели.
- Герои со снижением лечения режут главное преимущество Найкса.
- Ghost Scepter и Blade Mail отлично защищают от ударов.
""")

guide(47, wordpad(head_colour=(120, 30, 30), font="Arial", size=20), """
= Pudge — The Butcher (гайд 1)
~ Гайд по Пуджу: крюк, гниль и много мяса. Автор: Мясник
== Роль
Пудж — силовой ганкер Плети и, пожалуй, самый известный герой карты. Его **Meat Hook** притягивает любого врага через реку и лес, **Rot** ранит и замедляет всех вокруг, **Flesh Heap** даёт силу за каждое убийство рядом, а **Dismember** держит цель на месте и медленно ест её. Игра на Пудже — это игра на точность: каждый попавший крюк — почти всегда убийство.
== Умения
- **Meat Hook** — крюк летит по прямой и тащит первого пойманного к Пуджу, нанося урон врагу.
- **Rot** — облако гнили вокруг Пуджа ранит всех, включая его самого, и замедляет.
- **Flesh Heap** — пассивное: сила за героев, умерших рядом, и сопротивление магии.
- **Dismember** — ультимейт: держит цель несколько секунд и наносит урон.
== Прокачка
1. Meat Hook — 1, 3, 5, 7.
2. Rot — 2, 8, 9, 10.
3. Flesh Heap — 4, 12, 13, 14.
4. Dismember — 6, 11, 16.
5. Характеристики — 15, 17, 18.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Gauntlets of Strength, Clarity, Healing Salve |
| Рано | Boots of Speed, Bottle, Magic Stick |
| Ядро | Kelen's Dagger, Hood of Defiance, Power Treads |
| Позже | Heart of Tarrasque, Aghanim's Scepter, Black King Bar |
**Bottle** на средней линии даёт руны, а руна ускорения или невидимости — это почти всегда убийство крюком. **Kelen's Dagger** — способ попасть тогда, когда враг уже уверен, что вы далеко: прыжок, Rot, Dismember.
== Как бросать крюк
- Цельтесь не в героя, а туда, куда он придёт через полсекунды.
- Бросайте из тумана войны или из-за деревьев: враг не видит начала броска.
- Крип между вами и целью поймает крюк вместо неё. Ждите, пока линия освободится.
- Лучшее время — когда враг стоит на месте: добивает крипа, колдует, телепортируется.
== Ранняя игра
На средней линии стойте в стороне от крипов, ближе к реке. Rot помогает отбирать крипов у врага, но тратит ваше здоровье — не держите его включённым без нужды. Первую руну заберите обязательно.
== Середина игры
Пудж — ганкер. После шестого уровня ходите на боковые линии через реку. Крюк, Dismember, Rot — и враг мёртв. Если крюк промахнулся, не бегите следом: у Пуджа медленная скорость, лучше вернуться и попробовать снова.
== Поздняя игра
С Flesh Heap и Heart Пудж становится очень толстым. В драке ищите вражеского мага в задних рядах: притяните его в свою команду, и враг лишится главного урона.
> Крюк притягивает и союзников. Спасите пойманного друга, вытащив его из толпы врагов.
== Советы
- Rot можно включать и выключать: он не тратит ману.
- Dismember не действует на цель под Black King Bar: дождитесь, пока иммунитет кончится.
- Против Пуджа: держитесь за крипами, ставьте варды у реки.
""")

guide(48, plaintext("utf-8", "\n"), """
= Pudge — The Butcher (гайд 2)
~ Второй гайд по Пуджу: толстый Пудж-танк. Автор: Крюк. Сохранено в UTF-8 без BOM, концы строк LF.
== Идея
Первый гайд — о крюке и ганках. Этот — о том, что делать, когда крюки не летят: Пудж становится танком, который стоит в центре драки, держит на себе урон и не даёт врагу уйти. Такой Пудж полезен в любой игре, даже если вы промахиваетесь девять раз из десяти.
== Прокачка
1. Rot — 1, 3, 5, 7: урон по площади и замедление.
2. Flesh Heap — 2, 8, 9, 10: сила и сопротивление магии.
3. Dismember — 6, 11, 16.
4. Meat Hook — 4, 12, 13, 14.
5. Характеристики — остальное.
== Предметы
| Стадия | Предметы
| Старт | Tango, Stout Shield, Healing Salve, Gauntlets of Strength
| Рано | Boots of Speed, Bracer, Ring of Health
| Ядро | Vanguard, Hood of Defiance, Mekansm
| Позже | Heart of Tarrasque, Shiva's Guard, Assault Cuirass
== Как играть
Начало. Стойте на боковой линии с ловкачом. Rot на врага, который подходит к вашему напарнику, и он теряет здоровье каждую секунду. Ваш ловкач бьёт, вы замедляете.
Середина. Идите первым в каждую драку. Враг бьёт самую близкую цель, а это вы, и ваш Vanguard и Hood of Defiance делают этот урон маленьким. Dismember на вражеского керри выключает его на несколько секунд.
Поздняя игра. Heart of Tarrasque и Shiva's Guard: Пудж больше не умирает за пару секунд. Включите Rot и стойте среди врагов, пока ваша команда их убивает.
== Почему толстый Пудж работает
Пудж-танк стоит впереди и принимает удары, а Flesh Heap даёт ему силу за каждого героя, умершего рядом. Чем дольше игра и чем больше драк, тем толще Пудж. К тридцатой минуте у него столько здоровья, что враг тратит на него всю драку - а его команда тем временем бьёт вражеских героев.
== Советы
- Flesh Heap растёт и от смертей врагов рядом, даже если добили не вы. Держитесь в гуще драки.
- Крюк всё равно пригодится: вытащите союзника, которого окружили.
- Враги с большим уроном в процентах от здоровья (Lifestealer) и сжиганием маны опасны и для толстого Пуджа.
- Не забывайте про варды: толстому Пуджу нужен обзор, чтобы прийти в драку вовремя.
== Ошибки
- Стоять сзади. Толстый Пудж нужен впереди, иначе он бесполезен.
- Забывать выключать Rot после драки: он тратит ваше здоровье.
- Покупать Kelen's Dagger раньше Vanguard в этой тактике.
== Против кого сложно
- Lifestealer: Feast режет здоровье в процентах, и толстый Пудж тает быстрее других.
- Сжигание маны и молчание: без Dismember Пудж только стоит.
- Герои, которые бьют издалека и не подходят к Rot.
""")

guide(49, word(footer="Axe — гайд 1", author="Секира", created=(2007, 12, 1, 20, 20), head_colour=(140, 0, 0)), """
= Mogul Kahn — The Axe (1)
~ Гайд по Аксу: позови их всех. Автор: Секира
== Роль
Axe — силовой инициатор Плети. Его **Berserker's Call** заставляет всех врагов рядом бить Акса, **Counter Helix** отвечает на каждый удар шансом вращения, которое ранит всех вокруг, **Battle Hunger** ранит и замедляет цель, а **Culling Blade** мгновенно добивает раненого врага. Акс хорош тем, что одно умение решает драку: пять врагов бьют его, а он вращается и режет их всех.
== Умения
- **Berserker's Call** — враги рядом атакуют Акса, а сам он получает броню.
- **Battle Hunger** — цель теряет здоровье и скорость, пока не убьёт кого-нибудь.
- **Counter Helix** — при получении удара шанс вращения с уроном по всем рядом.
- **Culling Blade** — мгновенное убийство, если здоровья у цели меньше порога; иначе урон.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Counter Helix |
| 2, 8, 9, 10 | Berserker's Call |
| 4, 12, 13, 14 | Battle Hunger |
| 6, 11, 16 | Culling Blade |
| 15, 17, 18 | характеристики |
== Предметы
- Старт: Tango, Stout Shield, Ring of Protection, Healing Salve.
- Лес или линия: **Vanguard**, Boots of Speed.
- Главное: **Kelen's Dagger**.
- Позже: Blade Mail, Heart of Tarrasque, Shiva's Guard, Black King Bar.
**Blade Mail** — лучший друг Акса: пока враги бьют его под Berserker's Call, они бьют и самих себя.
== Как играть
**Ранняя игра.** Акс хорошо стоит на боковой линии один или фармит лес. Counter Helix убивает волны крипов, пока они бьют вас. Battle Hunger по вражескому герою не даёт ему спокойно стоять на линии.

**Середина.** С Kelen's Dagger ищите драки: прыжок в толпу врагов, Berserker's Call, и ждите, пока Counter Helix сделает работу. Culling Blade добивает того, у кого осталось мало здоровья, и сразу перезаряжается.

**Поздняя игра.** Акс — первый в драке. Ваша цель — не убить, а удержать врагов, пока команда их добивает. Black King Bar нужен против команд с сильным контролем.
> Culling Blade ускоряет союзников рядом после убийства. Используйте её в начале погони.
== Ранняя игра подробнее
На линии Акс хорош против героев ближнего боя: они подходят к крипам и получают вращение. Battle Hunger на врага, который не может никого убить, — и он теряет здоровье, пока не уйдёт с линии. Counter Helix на первом уровне помогает убивать волны крипов, пока они бьют вас.
== Советы
- Вращение не зависит от ваших ударов: стойте среди врагов, даже если не бьёте.
- Battle Hunger по нейтралу ускоряет фарм в лесу.
- Против Акса: не стоять кучей, держать Eul's Scepter или Force Staff, чтобы выйти из-под Berserker's Call.
== Итог
Акс — простой герой с одной главной задачей: начать драку так, чтобы вражеская команда стояла вокруг вас. Blade Mail и Kelen's Dagger — ваши главные покупки. Всё остальное — крепость.
""")

guide(50, wordpad(head_colour=(150, 20, 0), font="Arial", size=20), """
= Mogul Kahn — The Axe (2)
~ Второй гайд по Аксу: лес и быстрый Vanguard. Автор: Рубака
== Идея
В первом гайде Акс стоит на линии и прыгает в драки с Kelen's Dagger. Этот гайд — о лесном Аксе: с первой минуты в лесу, к седьмой — Vanguard и Boots of Speed, к двенадцатой — Kelen's Dagger. Команда получает лишнюю свободную линию, а враг — Акса, который появляется из деревьев.
== Прокачка
1. Counter Helix — 1, 3, 5, 7: без этого лес не убить.
2. Battle Hunger — 2, 8, 9, 10: урон по крупным нейтралам.
3. Berserker's Call — 4, 12, 13, 14.
4. Culling Blade — 6, 11, 16.
== Предметы
| Стадия | Предметы |
| Старт | Ring of Protection, Tango, Healing Salve, Stout Shield |
| Лес | Ring of Health, Boots of Speed, Vanguard |
| Ядро | Kelen's Dagger, Power Treads |
| Позже | Blade Mail, Heart of Tarrasque |
== Предметы подробнее
Vanguard в лесу — это блок урона от каждого удара нейтралов, и с ним Акс перестаёт бояться больших лагерей. Kelen's Dagger — второй, и с него начинается настоящая игра. Blade Mail нужен, когда враг начинает бить Акса всей командой: под Berserker's Call они ранят сами себя.
== Лес по минутам
- **0:00–2:00.** Маленький лагерь рядом с вашей башней. Battle Hunger на самого крупного, стойте, пусть остальные бьют вас.
- **2:00–6:00.** Средние лагеря. Каждый раз, когда здоровья меньше половины, — Tango или Healing Salve.
- **6:00–9:00.** Ring of Health и Vanguard. Теперь лес не опасен, можно брать и большие лагеря.
- **После шестого уровня.** Выходите на линию, где враг далеко от своей башни: Berserker's Call и Culling Blade.
== Как играть дальше
Середина. С Kelen's Dagger Акс ганкает из леса. Обходите линии за деревьями, прыгайте на цель, зовите, режьте.
Поздняя игра. Как и в первом гайде: вы начинаете драки, команда их заканчивает.
> Лесной Акс не должен забывать о линиях: если враг пушит вашу башню, уйдите из леса и защитите её, волна крипов под Counter Helix умирает за секунды.
== Ошибки
- Идти в лес без Stout Shield: большие нейтралы бьют больно.
- Прыгать с Kelen's Dagger на одного героя у его башни: башня бьёт тоже.
- Забыть купить варды для команды, когда вы в лесу и видите меньше, чем линии.
== Против кого сложно
Лесной Акс плохо переносит вражеского героя, который ходит к нему в лес в первые минуты. Если враг заметил вас и пришёл с двумя героями, уходите на линию и возвращайтесь в лес позже. Также мешают герои, которые бьют издалека и не стоят рядом с Аксом: Counter Helix срабатывает только от ударов вплотную.
""")

guide(51, word(rsid=12071295, generator="Microsoft Word 12.0.6211;", author="Хаос", created=(2006, 3, 3, 3, 3), head_colour=(100, 0, 0), body_font="Times New Roman",
               head_font="Georgia"), """
= Nessaj -Тhe Chaos Knight
~ Гайд по Хаос Найту: неожиданный урон. Автор: Хаос
== Роль
Chaos Knight — силовой герой Плети с самым случайным уроном в игре. **Chaos Bolt** оглушает на случайное время и наносит случайный урон, **Reality Rift** переносит врага и Найта навстречу друг другу, **Critical Strike** даёт шанс огромного удара, а **Phantasm** создаёт несколько иллюзий, которые бьют почти так же сильно, как сам Найт.
== Умения
- **Chaos Bolt** — случайное оглушение и урон. Иногда очень мало, иногда очень много.
- **Reality Rift** — рывок к цели и притягивание её к Найту.
- **Critical Strike** — шанс критического удара.
- **Phantasm** — ультимейт: иллюзии Найта.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Chaos Bolt |
| 2, 8, 9, 10 | Reality Rift |
| 4, 12, 13, 14 | Critical Strike |
| 6, 11, 16 | Phantasm |
== Предметы
- Старт: Tango, Stout Shield, Gauntlets of Strength.
- Линия: Bracer, Power Treads.
- Ядро: **Armlet of Mordiggian**, **Sange and Yasha**.
- Позже: Basher, Heart of Tarrasque, Manta Style.
Иллюзии Хаос Найта получают силу героя, поэтому предметы на силу и урон работают и на копиях.
== Как играть
**Начало.** Chaos Bolt + Reality Rift на линии — и враг почти всегда теряет много здоровья. Если Chaos Bolt дал долгое оглушение, зовите напарника.

**Середина.** Phantasm в начале драки — и враг видит четырёх Найтов. Иллюзии бьют по цели, которую бьёте вы.

**Поздняя игра.** Рывок на вражеского мага, Chaos Bolt, иллюзии — и маг мёртв до того, как успел что-то нажать.
> Иллюзии от Phantasm лопаются от любого урона по площади. Против Earthshaker и Sand King не бросайте их в толпу.
== Ранняя игра подробнее
Хаос Найт — один из самых сильных героев на линии благодаря двум умениям на цель. Chaos Bolt и Reality Rift подряд: враг притянут к вам и оглушён, а ваш напарник уже бьёт. Случайность Chaos Bolt — часть игры: иногда оглушение длится секунду, иногда четыре. Если повезло, зовите всех.

Armlet of Mordiggian рано — хороший выбор: он даёт силу, урон и скорость атаки, и иллюзии наследуют силу.
== Иллюзии
- Иллюзии от Phantasm бьют так же сильно, как Найт, но получают больше урона.
- Отправляйте иллюзии на ту цель, которую вы бьёте сами, — враг не сразу поймёт, где настоящий Найт.
- Иллюзиями можно пушить башни, пока Найт стоит в стороне.
== Советы
- Reality Rift притягивает цель через деревья — хорошо против убегающих.
- Против Хаос Найта: массовые умения, Black King Bar против Chaos Bolt.
== Ошибки
- Рассчитывать на длинный Chaos Bolt. Планируйте драку под короткое оглушение.
- Бросать иллюзии в толпу врагов с уроном по площади.
- Забывать, что Reality Rift притягивает цель к вам: не тяните её туда, где стоит вражеская команда.
""")

guide(52, word(author="Sharpshooter", created=(2007, 2, 2, 2, 2), head_colour=(60, 60, 0), info=True, real_lists=True,
               generator="Microsoft Word 11.0.6568;"), """
= Kardel Sharpeye — The Dwarven Sniper
~ A Sniper guide in English. Author: Sharpshooter
== Role
Sniper is a ranged agility hero of the Sentinel with the longest attack range in the game. He is fragile and slow, has no escape of his own, and in return he hits from further away than anyone can reach without a blink. A good Sniper stands behind his team, picks off whoever comes forward, and finishes the fleeing with Assassinate.
== Skills
- **Scattershot** - a rain of pellets on an area: damage and a slow. Good for farming and for slowing a chase.
- **Headshot** - a chance to stun the target with a normal attack.
- **Take Aim** - more attack range. This is the skill that defines the hero.
- **Assassinate** - after a short aim, a long-range shot that deals heavy damage to one hero.
== Skill build
| Levels | Skill |
| 1, 3, 5, 7 | Headshot |
| 2, 8, 9, 10 | Scattershot |
| 4, 12, 13, 14 | Take Aim |
| 6, 11, 16 | Assassinate |
| 15, 17, 18 | attributes |
== Items
| Stage | Items |
| Start | Tango, Slippers of Agility, Circlet of Nobility |
| Lane | Wraith Band, Power Treads |
| Core | Mask of Madness, Maelstrom |
| Late | Buriza-do Kyanon, Monkey King Bar, Butterfly |
Mask of Madness slows you down, so use it only where nobody can reach you. Maelstrom helps to clear waves while you stay at range.
== How to play
**Early game.** Last-hit from behind your creeps. Sniper has a good attack animation, so contest every creep. Do not walk forward to harass: your range is long only later.

**Mid game.** Stay with your team, never alone on a side lane. Assassinate a fleeing hero after a fight or interrupt a channelled spell.

**Late game.** Stand at the back and hit the first enemy in range. With Take Aim you reach heroes from behind your own tanks.
> Assassinate has a long aim: if the target runs into the fog, the shot still flies. Use it on the hero who is running home with a sliver of health.
== Early game in detail
Sniper wants a safe side lane with a support. At level one Headshot is the best choice: the stun chance wins trades against melee heroes who walk up to farm. Scattershot at level two slows enemies who try to gank you. Do not spend mana on Scattershot to farm creeps until you have a Bottle or a Ring of Basilius.
== A note on positioning
| Situation | Where to stand |
| Team fight | behind your tanks, at the edge of your range |
| Pushing a tower | beside the creep wave, never in front of it |
| Defending | behind your own tower |
| Chasing | do not chase; Assassinate instead |
== Counters
- Anyone with a blink or a charge: Spirit Breaker, Anti-Mage, Nerubian Assassin.
- Invisible heroes: carry a Sentry Ward or Dust of Appearance.
@ Clan forum thread for questions | http://forum.example.org/dota/sniper
""")

guide(53, wordpad(head_colour=(0, 90, 60), font="Arial", size=20, fname=True), """
= Magina — The Anti-Mage (гайд 2)
~ Второй гайд по Анти-Магу: Vladimir's Offering, Manta Style и ранние драки. Автор: Манабрейк
== Чем этот гайд отличается
Классический Анти-Маг (первый гайд) двадцать минут сидит в лесу с Battle Fury. Такой Анти-Маг хорош в публичных играх, но против организованной команды часто не успевает: враг пушит три линии, и к тому моменту, как у вас всё готово, башен уже нет. Здесь Анти-Маг появляется в драках раньше, ради этого жертвуя скоростью фарма.
== Прокачка
1. Mana Break — 1, 3, 5, 7.
2. Blink — 2, 4, 8, 9.
3. Mana Void — 6, 11, 16.
4. Spell Shield — 10, 12, 13, 14.
Blink быстрее, чем в классике: он нужен не для леса, а для драк.
== Предметы
| Стадия | Предметы |
| Старт | Tango, Stout Shield, Slippers of Agility, Healing Salve |
| Рано | Ring of Health, Power Treads |
| Ядро | Vladimir's Offering, Manta Style |
| Позже | Basher, Butterfly, Heart of Tarrasque |
**Vladimir's Offering** даёт вампиризм и ауру для команды, а **Manta Style** — иллюзии с Mana Break: каждая копия сжигает ману. Три Анти-Мага по одному магу — и он пуст через секунду.
== Предметы подробнее
Vladimir's Offering здесь покупается до Manta Style и раньше, чем обычно. Он даёт броню, вампиризм и урон всем союзникам ближнего боя рядом, поэтому уже к пятнадцатой минуте Анти-Маг может идти с командой. Manta Style — второй: иллюзии сжигают ману, а снятие эффектов спасает от замедлений.

Если игра затянулась, Butterfly и Heart of Tarrasque делают Анти-Мага и крепким, и опасным. Basher нужен, если враги убегают от вас слишком легко.
== Как играть
**Начало.** Как и в классике: безопасная линия, добивание, никаких размен. Ring of Health позволяет стоять долго.

**Середина.** С Vladimir's Offering идите с командой. Ваша задача — маги врага: прыжок к нему, Mana Break, и он больше не может колдовать. Mana Void добивает его и ранит тех, кто рядом.

**Поздняя игра.** С Manta Style и Basher Анти-Маг — сильный боец, хотя и не такой быстрый фармер, как с Battle Fury. Продолжайте давить врага, не давайте ему передышки.
> Mana Void лучше всего бросать по магу, у которого почти нет маны, но который стоит рядом с союзниками: урон получат все вокруг.
== Ошибки
- Прыгать в драку первым: Анти-Маг не танк.
- Забывать о фарме совсем: между драками чистите волны крипов.
- Покупать Battle Fury после Vladimir's Offering: это две разные стратегии.
== Против кого сложно
- Герои с контролем, которые держат Анти-Мага на месте: Lion, Rylai, Earthshaker.
- Ловкачи, которые выигрывают размен один на один в середине игры: Ursa, Troll Warlord.
- Ранние ганки на безопасную линию: вам нужен саппорт рядом.
""")

guide(54, word(unicode_all=True, author="Змей", created=(2007, 3, 8, 8, 8), head_colour=(40, 110, 0)), """
= Lesale Deathbringer — The Venomancer (гайд 2)
~ Второй гайд по Веномансеру: саппорт с вардами. Автор: Змей
== Идея
В первом гайде Веномансер — ганкер и пушер. Этот гайд — о Веномансере-саппорте, который держит сложную линию, ставит варды для команды и выигрывает драки ядом. Такой Веномансер не требует фарма и полезен с первой до последней минуты.
== Прокачка
| Уровни | Умение |
| 1, 3, 5, 7 | Venomous Gale |
| 2, 8, 9, 10 | Plague Ward |
| 4, 12, 13, 14 | Poison Sting |
| 6, 11, 16 | Poison Nova |
Venomous Gale первым: сильное замедление помогает напарнику убить врага уже на первом-втором уровне.
== Предметы
- Старт: Tango, Clarity, Observer Ward, Healing Salve.
- Рано: Boots of Speed, Magic Stick, Courier.
- Ядро: Mekansm, Eul's Scepter of Divinity.
- Позже: Aghanim's Scepter, Shiva's Guard, Boots of Travel.
== Как играть
**Начало.** Стойте с ловкачом на безопасной линии. Plague Ward у крипов мешает врагу добивать, а Venomous Gale не даёт ему уйти от вашего напарника.

**Середина.** Варды на подходах к линиям и к Рошану. Перед дракой — Plague Ward веером: они бьют врага и показывают, откуда он идёт.

**Поздняя игра.** Poison Nova в толпу, Mekansm, и держитесь позади. Яд не убивает, но оставляет врага с малым здоровьем, и добить его — работа команды.
> Poison Nova не убивает цель сама: это значит, что вы не отберёте убийство у своего керри. Бросайте её смело.
== Ранняя игра подробнее
Саппорт-Веномансер начинает с Venomous Gale: плевок по прямой замедляет и ранит, и вражеский герой, попавший под него, не может ни догнать вашего ловкача, ни убежать от него. На втором уровне первые Plague Ward: ставьте их за вражескими крипами, и варды будут бить врага, который пришёл добивать.

Покупайте курьера и варды, даже если ваш напарник ещё не попросил. Хороший саппорт думает о команде раньше, чем она об этом попросит.
== Куда ставить варды
| Место | Зачем |
| Руны у реки | видеть, кто забрал руну и куда ушёл |
| Вход в свой лес | видеть ганки на безопасную линию |
| Логово Рошана | знать, когда враг пошёл на Рошана |
| Перекрёстки у средней линии | видеть, откуда идёт вражеский мид |
== Советы
- Plague Ward можно ставить в лесу для разведки — это бесплатный вард на полминуты.
- Venomous Gale сбивает многие восстановления: если враг выпил Healing Salve, отравите его.
- Против Веномансера-саппорта: Magic Stick против частых заклинаний, нападение на него самого — у него мало здоровья.
== Против кого сложно
- Быстрые ганкеры (Spirit Breaker, Balanar) ловят Веномансера одного.
- Magic Stick у врагов снижает пользу от частых заклинаний.
- Лечение (Omniknight, Chen) снимает большую часть яда.
""")


if __name__ == "__main__":
    main()
