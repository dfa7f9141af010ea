/*
 * Turns a finished document model into two kinds of text, a dump of its structure and the plain
 * reading text, and looks up fonts and colours in it. The model holds blocks as indexes into
 * lists, so both writers start at the body, go on to the footnotes, and follow each index to a
 * paragraph or a table, whose cells lead back into the same walk. The dump puts fonts, colours and
 * links first and pictures last; the numbers in its format fields refer to those lines. Each
 * writer gathers its output in one string and gives it away at the end, so one object serves one
 * run.
 */
#include "core/rtf/Document.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace core::rtf {
namespace {

// Escapes a quote, a backslash and a tab so that the quoted run stays unambiguous: a"b becomes
// a\"b. Other bytes pass unchanged, U+2028 among them, which paragraph() replaces afterwards.
void appendEscaped(std::string& out, std::string_view text)
{
    for (const char c : text) {
        if (c == '\t')
            out += "\\t";
        else if (c == '"' || c == '\\')
            (out += '\\') += c;
        else
            out += c;
    }
}

// Writes nothing for a default, which keeps the dump to what was really set. Name and number stand
// together with no separator: fs with 28 against a default of 24 gives " fs28", and a negative
// value keeps its sign, as in " fi-360".
void appendField(std::string& out, const char* name, int value, int defaultValue)
{
    if (value == defaultValue)
        return;
    out += ' ';
    out += name;
    out += std::to_string(value);
}

void appendFlag(std::string& out, const char* name, bool on)
{
    if (!on)
        return;
    out += ' ';
    out += name;
}

// U+2028, the line break inside a paragraph.
constexpr std::string_view LineBreak = "\xE2\x80\xA8";

// Copies the text piece by piece between breaks. For "a", U+2028, "b" and a space as replacement,
// the first hit is 1, the search resumes at 4 because the break takes three bytes, and the result
// is "a b". Text without a break comes back as it was.
std::string withLineBreaks(std::string_view text, std::string_view replacement)
{
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = text.find(LineBreak, pos);
        // On the last round hit is npos, so the count is far too large; substr cuts it to what
        // remains. pos is at most the text's size, even after a break at the very end, so substr
        // does not throw.
        out.append(text.substr(pos, hit - pos));
        if (hit == std::string_view::npos)
            break;
        out.append(replacement);
        pos = hit + LineBreak.size();
    }
    return out;
}

// The switch has no default label, so a compiler can warn when an enumerator is added and not
// named here. The return after it covers values outside the enumeration.
const char* alignmentName(Alignment a)
{
    switch (a) {
    case Alignment::Left:
        return "ql";
    case Alignment::Center:
        return "qc";
    case Alignment::Right:
        return "qr";
    case Alignment::Justify:
        return "qj";
    }
    return "";
}

const char* underlineName(Underline u)
{
    switch (u) {
    case Underline::None:
        return "";
    case Underline::Single:
        return "ul";
    case Underline::Double:
        return "uldb";
    case Underline::Thick:
        return "ulth";
    case Underline::Dotted:
        return "uld";
    case Underline::Dashed:
        return "uldash";
    case Underline::DashDot:
        return "uldashd";
    case Underline::DashDotDot:
        return "uldashdd";
    case Underline::Wave:
        return "ulwave";
    case Underline::Words:
        return "ulw";
    }
    return "";
}

const char* borderName(BorderStyle b)
{
    switch (b) {
    case BorderStyle::None:
        return "none";
    case BorderStyle::Single:
        return "s";
    case BorderStyle::Thick:
        return "th";
    case BorderStyle::Double:
        return "db";
    case BorderStyle::Dotted:
        return "dot";
    case BorderStyle::Dashed:
        return "dash";
    }
    return "";
}

// Compares the whole border with a default one, so a border of style None that still has a width
// or colour is written. A single border 15 twips wide in colour 2 at the top gives " top=s15/cf2".
void appendBorder(std::string& out, const char* side, const Border& b)
{
    if (b == Border{})
        return;
    out += ' ';
    out += side;
    out += '=';
    out += borderName(b.style);
    out += std::to_string(b.width);
    if (b.color != NoIndex)
        (out += "/cf") += std::to_string(b.color);
}

const char* tabKindName(TabKind k)
{
    switch (k) {
    case TabKind::Left:
        return "";
    case TabKind::Center:
        return "c";
    case TabKind::Right:
        return "r";
    case TabKind::Decimal:
        return "dec";
    }
    return "";
}

const char* leaderName(TabLeader l)
{
    switch (l) {
    case TabLeader::None:
        return "";
    case TabLeader::Dots:
        return ".";
    case TabLeader::Hyphens:
        return "-";
    case TabLeader::Underline:
        return "_";
    case TabLeader::Thick:
        return "=th";
    case TabLeader::Equals:
        return "=";
    }
    return "";
}

// Only NoIndex counts as not given; a padding of 0 is an explicit setting and is written. A left
// padding of 108 under the prefix "trpadd" gives " trpaddl108".
void appendPadding(std::string& out, const char* prefix, const Padding& p)
{
    const std::pair<const char*, Twips> sides[] = {
        {"l", p.left}, {"r", p.right}, {"t", p.top}, {"b", p.bottom}};
    for (const auto& [side, value] : sides) {
        if (value == NoIndex)
            continue;
        ((out += ' ') += prefix) += side;
        out += std::to_string(value);
    }
}

void dumpCharFormat(std::string& out, const CharFormat& c)
{
    appendField(out, "f", c.font, NoIndex);
    appendField(out, "fs", c.fontSize, DefaultFontSize);
    appendField(out, "cf", c.color, NoIndex);
    appendField(out, "highlight", c.highlight, NoIndex);
    appendField(out, "cb", c.background, NoIndex);
    appendField(out, "chshdng", c.shading, 0);
    appendField(out, "chcfpat", c.shadingColor, NoIndex);
    appendField(out, "link", c.link, NoIndex);
    appendField(out, "pict", c.picture, NoIndex);
    appendField(out, "expndtw", c.spacing, 0);
    appendField(out, "up", c.baselineShift, 0);
    appendField(out, "kerning", c.kerning, 0);
    appendFlag(out, "b", c.bold);
    appendFlag(out, "i", c.italic);
    appendFlag(out, "strike", c.strike);
    appendFlag(out, "caps", c.caps);
    appendFlag(out, "scaps", c.smallCaps);
    if (c.underline != Underline::None)
        (out += ' ') += underlineName(c.underline);
    appendFlag(out, "super", c.vertical == VerticalPosition::Superscript);
    appendFlag(out, "sub", c.vertical == VerticalPosition::Subscript);
}

void dumpParaFormat(std::string& out, const ParaFormat& f)
{
    if (f.alignment != Alignment::Left)
        (out += ' ') += alignmentName(f.alignment);
    appendField(out, "li", f.leftIndent, 0);
    appendField(out, "ri", f.rightIndent, 0);
    appendField(out, "fi", f.firstIndent, 0);
    appendField(out, "sb", f.spaceBefore, 0);
    appendField(out, "sa", f.spaceAfter, 0);
    appendField(out, "sl", f.lineSpacing, 0);
    appendFlag(out, "slmult", f.lineMultiple);
    appendFlag(out, "pagebb", f.pageBreakBefore);
    appendField(out, "outline", f.outlineLevel, NoIndex);
    appendField(out, "ls", f.list, NoIndex);
    appendField(out, "ilvl", f.listLevel, 0);
    appendField(out, "cbpat", f.background, NoIndex);
    appendField(out, "shading", f.shading, 0);
    appendBorder(out, "top", f.top);
    appendBorder(out, "bottom", f.bottom);
    appendBorder(out, "left", f.left);
    appendBorder(out, "right", f.right);
    // Kind, leader and position run together: a right tab with dots at 9000 reads " tabr.9000", a
    // plain left one at 720 reads " tab720".
    for (const TabStop& t : f.tabs) {
        out += " tab";
        out += tabKindName(t.kind);
        out += leaderName(t.leader);
        out += std::to_string(t.position);
    }
}

// Indentation shows the nesting, two spaces a level. The object keeps a reference to the document,
// which must outlive it.
class Dumper
{
public:
    explicit Dumper(const Document& doc) : m_doc(doc) {}

    std::string run()
    {
        for (const Font& f : m_doc.fonts) {
            ((((m_out += 'F') += std::to_string(f.number)) += " \"") += f.name) += '"';
            // 1 and 0 are the defaults of Font's own fields, so a font that sets neither shows
            // just its number and name.
            appendField(m_out, "charset", f.charset, 1);
            appendField(m_out, "cpg", f.codePage, 0);
            m_out += '\n';
        }
        for (std::size_t i = 0; i < m_doc.colors.size(); ++i) {
            const Color& c = m_doc.colors[i];
            // Six hex digits and the closing zero take seven bytes; the components are single
            // bytes, so two digits hold each of them.
            char rgb[8];
            std::snprintf(rgb, sizeof rgb, "%02x%02x%02x", c.red, c.green, c.blue);
            ((((m_out += 'C') += std::to_string(i)) += ' ') += c.automatic ? "auto" : rgb) += '\n';
        }
        for (std::size_t i = 0; i < m_doc.links.size(); ++i)
            ((((m_out += 'L') += std::to_string(i)) += " \"") += m_doc.links[i]) += "\"\n";
        blocks(m_doc.body, 0);
        if (!m_doc.footnotes.empty()) {
            m_out += "footnotes\n";
            blocks(m_doc.footnotes, 1);
        }
        for (std::size_t i = 0; i < m_doc.pictures.size(); ++i)
            ((((m_out += 'G') += std::to_string(i)) += ' ') +=
             describePicture(m_doc.pictures[i])) += '\n';
        // A member is not moved from on return by itself; without the move the whole dump would be
        // copied.
        return std::move(m_out);
    }

private:
    void indent(int depth) { m_out.append(static_cast<std::size_t>(depth) * 2, ' '); }

    // Recurses once per table level, which the model bounds by MaxTableDepth.
    void blocks(const std::vector<Block>& list, int depth)
    {
        for (const Block& b : list) {
            if (b.kind == BlockKind::Paragraph)
                paragraph(m_doc.paragraphs[b.index], depth);
            else
                table(m_doc.tables[b.index], depth);
        }
    }

    // One line for the paragraph, then one for each run, a level deeper. Format indexes are used
    // unchecked, so they must lie within the document's lists, and a run must not begin beyond the
    // end of the text, where substr throws.
    void paragraph(const Paragraph& p, int depth)
    {
        indent(depth);
        m_out += "P";
        dumpParaFormat(m_out, m_doc.paraFormats[p.format]);
        appendFlag(m_out, "break", p.breakBefore);
        // The marker's length in bytes, and how it aligns when not at the left.
        appendField(m_out, "marker", static_cast<int>(p.markerEnd), 0);
        // The alignment matters only where there is a marker, so it is left out when the marker's
        // length is 0.
        if (p.markerEnd > 0 && p.markerAlignment != Alignment::Left)
            (m_out += " marker") += alignmentName(p.markerAlignment);
        m_out += '\n';
        for (const Run& r : p.runs) {
            indent(depth + 1);
            std::string escaped;
            appendEscaped(escaped, std::string_view(p.text).substr(r.begin, r.end - r.begin));
            // Breaks are replaced after escaping: done the other way round, the backslash of the
            // inserted "\n" would itself be escaped and read as text.
            m_out += '"' + withLineBreaks(escaped, "\\n") + '"';
            dumpCharFormat(m_out, m_doc.charFormats[r.format]);
            m_out += '\n';
        }
    }

    // A table at depth 0 has its rows indented by two spaces, its cells by four and the paragraphs
    // in them by six; a table inside a cell starts again from that depth.
    void table(const Table& t, int depth)
    {
        indent(depth);
        m_out += "T\n";
        for (const TableRow& row : t.rows) {
            indent(depth + 1);
            m_out += "R";
            appendField(m_out, "trgaph", row.format.gap, 0);
            appendField(m_out, "trleft", row.format.left, 0);
            if (row.format.alignment != Alignment::Left)
                (m_out += ' ') += alignmentName(row.format.alignment);
            appendPadding(m_out, "trpadd", row.format.padding);
            m_out += '\n';
            for (std::size_t i = 0; i < row.cells.size(); ++i) {
                indent(depth + 2);
                m_out += "C";
                // A row may hold more cells than formats; the cells beyond them are written as a
                // bare "C".
                if (i < row.format.cells.size())
                    cellFormat(row.format.cells[i]);
                m_out += '\n';
                blocks(row.cells[i].blocks, depth + 3);
            }
        }
    }

    void cellFormat(const CellFormat& c)
    {
        appendField(m_out, "cellx", c.edge, 0);
        appendBorder(m_out, "top", c.top);
        appendBorder(m_out, "left", c.left);
        appendBorder(m_out, "bottom", c.bottom);
        appendBorder(m_out, "right", c.right);
        appendField(m_out, "clcbpat", c.background, NoIndex);
        appendField(m_out, "clshdng", c.shading, 0);
        appendFlag(m_out, "vc", c.alignment == CellAlignment::Center);
        appendFlag(m_out, "vb", c.alignment == CellAlignment::Bottom);
        appendFlag(m_out, "clmgf", c.horizontal == Merge::First);
        appendFlag(m_out, "clmrg", c.horizontal == Merge::Continue);
        appendFlag(m_out, "clvmgf", c.vertical == Merge::First);
        appendFlag(m_out, "clvmrg", c.vertical == Merge::Continue);
        appendPadding(m_out, "clpad", c.padding);
    }

    const Document& m_doc;
    std::string m_out;
};

// Copies each paragraph's text whole, without looking at runs or formats, so text that no run
// covers appears here though the dump does not show it.
class TextWriter
{
public:
    explicit TextWriter(const Document& doc) : m_doc(doc) {}

    std::string run()
    {
        blocks(m_doc.body, false);
        blocks(m_doc.footnotes, false);
        return std::move(m_out);
    }

private:
    // Inside a cell, paragraphs are joined by spaces so a row stays one line.
    // Recurses once per table level (bounded by MaxTableDepth).
    void blocks(const std::vector<Block>& list, bool inCell)
    {
        bool first = true;
        for (const Block& b : list) {
            // The space goes before every block but the first, so a cell with the paragraphs "y"
            // and "z" reads "y z", with nothing before "y".
            if (inCell && !first)
                m_out += ' ';
            first = false;
            if (b.kind == BlockKind::Paragraph) {
                m_out += withLineBreaks(m_doc.paragraphs[b.index].text, inCell ? " " : "\n");
                if (!inCell)
                    m_out += '\n';
                continue;
            }
            for (const TableRow& row : m_doc.tables[b.index].rows) {
                for (std::size_t i = 0; i < row.cells.size(); ++i) {
                    if (i > 0)
                        m_out += '\t';
                    blocks(row.cells[i].blocks, true);
                }
                // A row of a nested table ends in a space, since a line end would split the outer
                // row. Cells "x" and "y" at the top level give "x", a tab, "y" and a line end.
                m_out += inCell ? " " : "\n";
            }
        }
    }

    const Document& m_doc;
    std::string m_out;
};

} // namespace

// A binary search, which relies on the fonts being sorted by number. With fonts 0, 2 and 5, asking
// for 3 lands on 5, and the comparison of numbers turns that into nullptr. The pointer leads into
// the vector and lasts only until that changes.
const Font* Document::fontByNumber(int number) const
{
    const auto it = std::lower_bound(fonts.begin(), fonts.end(), number,
                                     [](const Font& f, int n) { return f.number < n; });
    return it != fonts.end() && it->number == number ? &*it : nullptr;
}

// NoIndex and indexes past the table give nullptr, so callers can pass a format's colour field as
// it is. The sign is tested before the cast to an unsigned type.
const Color* Document::colorAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= colors.size())
        return nullptr;
    return &colors[static_cast<std::size_t>(index)];
}

// Assigning a fresh document also restores the scalar defaults, such as code page 1252 and no
// default font, and a field added later is reset without a change here. Pointers got from the
// lookups are no longer valid afterwards.
void Document::clear()
{
    *this = Document{};
}

std::string dumpDocument(const Document& doc)
{
    return Dumper(doc).run();
}

std::string plainText(const Document& doc)
{
    return TextWriter(doc).run();
}

} // namespace core::rtf
