#include "core/rtf/Document.h"

#include <algorithm>
#include <cstdio>

namespace core::rtf {
namespace {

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

// U+2028, the line break inside a paragraph, shown in dumps as "\n".
constexpr std::string_view LineBreak = "\xE2\x80\xA8";

std::string withLineBreaks(std::string_view text, std::string_view replacement)
{
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = text.find(LineBreak, pos);
        out.append(text.substr(pos, hit - pos));
        if (hit == std::string_view::npos)
            break;
        out.append(replacement);
        pos = hit + LineBreak.size();
    }
    return out;
}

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
    case Underline::Dotted:
        return "uld";
    case Underline::Dashed:
        return "uldash";
    case Underline::Wave:
        return "ulwave";
    case Underline::Words:
        return "ulw";
    case Underline::Thick:
        return "ulth";
    }
    return "";
}

void dumpParagraph(std::string& out, const Paragraph& p)
{
    const ParaFormat& f = p.format;
    out += "P";
    if (f.alignment != Alignment::Left)
        (out += ' ') += alignmentName(f.alignment);
    appendField(out, "li", f.leftIndent, 0);
    appendField(out, "ri", f.rightIndent, 0);
    appendField(out, "fi", f.firstIndent, 0);
    appendField(out, "sb", f.spaceBefore, 0);
    appendField(out, "sa", f.spaceAfter, 0);
    appendFlag(out, "break", p.breakBefore);
    out += '\n';
    for (const Run& r : p.runs) {
        out += "  \"";
        std::string escaped;
        appendEscaped(escaped, std::string_view(p.text).substr(r.begin, r.end - r.begin));
        out += withLineBreaks(escaped, "\\n");
        out += '"';
        const CharFormat& c = r.format;
        appendField(out, "f", c.font, NoIndex);
        appendField(out, "fs", c.fontSize, DefaultFontSize);
        appendField(out, "cf", c.color, NoIndex);
        appendField(out, "highlight", c.highlight, NoIndex);
        appendField(out, "cb", c.background, NoIndex);
        appendField(out, "pict", c.picture, NoIndex);
        appendFlag(out, "b", c.bold);
        appendFlag(out, "i", c.italic);
        appendFlag(out, "strike", c.strike);
        if (c.underline != Underline::None)
            (out += ' ') += underlineName(c.underline);
        appendFlag(out, "super", c.vertical == VerticalPosition::Superscript);
        appendFlag(out, "sub", c.vertical == VerticalPosition::Subscript);
        out += '\n';
    }
}

} // namespace

const Font* Document::fontByNumber(int number) const
{
    const auto it = std::lower_bound(fonts.begin(), fonts.end(), number,
                                     [](const Font& f, int n) { return f.number < n; });
    return it != fonts.end() && it->number == number ? &*it : nullptr;
}

const Color* Document::colorAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= colors.size())
        return nullptr;
    return &colors[static_cast<std::size_t>(index)];
}

void Document::clear()
{
    *this = Document{};
}

std::string dumpDocument(const Document& doc)
{
    std::string out;
    for (const Font& f : doc.fonts) {
        out += "F" + std::to_string(f.number) + " \"" + f.name + "\"";
        appendField(out, "charset", f.charset, 1);
        appendField(out, "cpg", f.codePage, 0);
        out += '\n';
    }
    for (std::size_t i = 0; i < doc.colors.size(); ++i) {
        const Color& c = doc.colors[i];
        char rgb[8];
        std::snprintf(rgb, sizeof rgb, "%02x%02x%02x", c.red, c.green, c.blue);
        out += "C" + std::to_string(i) + ' ' + (c.automatic ? std::string("auto") : rgb) + '\n';
    }
    for (const Block& b : doc.body) {
        switch (b.kind) {
        case BlockKind::Paragraph:
            dumpParagraph(out, doc.paragraphs[b.index]);
            break;
        }
    }
    for (std::size_t i = 0; i < doc.pictures.size(); ++i)
        out += "G" + std::to_string(i) + ' ' + describePicture(doc.pictures[i]) + '\n';
    return out;
}

std::string plainText(const Document& doc)
{
    std::string out;
    for (const Block& b : doc.body) {
        switch (b.kind) {
        case BlockKind::Paragraph:
            out += withLineBreaks(doc.paragraphs[b.index].text, "\n");
            out += '\n';
            break;
        }
    }
    return out;
}

} // namespace core::rtf
