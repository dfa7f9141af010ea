#include "core/rtf/Reader.h"

#include "core/CodePage.h"
#include "core/rtf/ControlWords.h"
#include "core/rtf/Picture.h"
#include "core/rtf/Tokenizer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace core::rtf {
namespace {

// Word accepts font sizes up to 1638 pt; larger ones only make the layout crawl.
constexpr int MaxFontSize = 3276; // half-points
// Indents and spacing beyond the widest page Word allows (22 inches) cannot be
// meant; clamping keeps the layout from being asked for absurd widths.
constexpr Twips MaxLength = 31680;

Twips clampLength(std::int32_t value)
{
    return std::clamp<Twips>(value, -MaxLength, MaxLength);
}

enum class Destination : std::uint8_t
{
    Body,
    FontTable,
    ColorTable,
    Skip,
    Picture,           // a \pict group: its words and data make the picture
    ShapeInstructions, // a shape's properties: nothing in them is text
    ShapeName,         // a shape property's name
    Alternative        // \nonshppict, \shprslt: pictures only, as stand-ins
};

// What becomes of the picture a \pict group makes.
enum class PictureUse : std::uint8_t
{
    Inline,      // shown where it stands
    Preferred,   // shown, and the next alternative picture stands in for it
    Alternative, // stands in for the preferred picture before it, or alone
};

struct GroupState
{
    Destination destination = Destination::Body;
    CharFormat chars;
    ParaFormat para;
    int unicodeSkip = 1; // \ucN: fallback characters after each \uN
    PictureUse pictureUse = PictureUse::Inline;
};

bool isAscii(std::string_view bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

class Reader
{
public:
    Reader(std::string_view input, Document& doc) : m_tokens(input), m_doc(doc)
    {
        m_stack.reserve(64);
        m_stack.emplace_back();
    }

    ReadStatus run();

private:
    GroupState& state() { return m_stack.back(); }

    bool groupStart(const Token& t);
    void groupEnd();
    bool skipDestination(ReadStatus& status);
    void controlWord(const Token& t);
    void controlSymbol(const Token& t);
    void destinationWord(const WordInfo& info);
    void propertyWord(const WordInfo& info, const Token& t);
    void actionWord(const WordInfo& info);

    void addText(std::string_view bytes);
    void addBodyBytes(std::string_view bytes);
    void addCodePoint(char32_t cp);
    void addUnicode(std::int32_t value);
    void flushLoneSurrogate();
    void flushBytes();
    void appendUtf8(std::string_view utf8);
    void endParagraph();
    void breakHere();
    void finishDocument();

    void finishFont();
    void addColorTableText(std::string_view bytes);

    void shapeDestination(const WordInfo& info);
    void finishPicture();

    int codePageOfFont(int number) const;
    CodePageDecoder& decoderFor(int codePage);

    Tokenizer m_tokens;
    Document& m_doc;
    std::vector<GroupState> m_stack;
    bool m_ignorable = false; // "\*" seen: an unknown destination after it is skipped
    bool m_formatDirty = true;
    bool m_breakBefore = false;
    int m_unicodeSkipLeft = 0;
    char16_t m_highSurrogate = 0;
    std::string m_pendingBytes; // text bytes waiting to be decoded together
    std::string m_scratch;
    Paragraph m_paragraph;

    bool m_fontOpen = false;
    Font m_font;
    std::string m_fontNameBytes;
    bool m_colorSet = false;
    Color m_color;

    PictureBuilder m_picture;
    bool m_pictureOpen = false;
    int m_preferredPicture = NoIndex; // waits for an alternative to stand in for it
    bool m_shapeHasContent = false;   // the shape gave a picture or text: its result is not needed
    std::string m_shapeName;

    std::unordered_map<int, int> m_fontCodePages;
    std::unordered_map<int, std::size_t> m_fontIndex; // font number -> place in m_doc.fonts
    std::vector<std::unique_ptr<CodePageDecoder>> m_decoders;
};

ReadStatus Reader::run()
{
    ReadStatus status;
    while (true) {
        if (state().destination == Destination::Skip) {
            if (!skipDestination(status))
                break;
            continue;
        }
        Token t = m_tokens.next();
        if (!m_pendingBytes.empty() && t.kind != TokenKind::Text && t.kind != TokenKind::HexByte)
            flushBytes();
        if (m_unicodeSkipLeft > 0) {
            // The characters after \uN stand in for it in readers that know no
            // Unicode: each byte, escape or control word counts one. A group's
            // edge ends the stand-in early.
            switch (t.kind) {
            case TokenKind::Text: {
                const std::size_t n =
                    std::min(t.text.size(), static_cast<std::size_t>(m_unicodeSkipLeft));
                m_unicodeSkipLeft -= static_cast<int>(n);
                t.text.remove_prefix(n);
                if (t.text.empty())
                    continue;
                break;
            }
            case TokenKind::HexByte:
            case TokenKind::ControlWord:
            case TokenKind::ControlSymbol:
            case TokenKind::Binary:
            case TokenKind::BadHex:
                --m_unicodeSkipLeft;
                continue;
            default:
                m_unicodeSkipLeft = 0;
                break;
            }
        }
        if (t.kind != TokenKind::ControlWord)
            m_ignorable = false;
        switch (t.kind) {
        case TokenKind::GroupStart:
            if (!groupStart(t))
                return {ReadCode::NestingTooDeep, t.offset};
            break;
        case TokenKind::GroupEnd:
            groupEnd();
            if (m_stack.size() == 1) {
                // The document's outermost group is closed: anything after it
                // is not part of the document.
                finishDocument();
                return status;
            }
            break;
        case TokenKind::ControlWord:
            controlWord(t);
            break;
        case TokenKind::ControlSymbol:
            controlSymbol(t);
            break;
        case TokenKind::HexByte: {
            if (state().destination == Destination::Picture)
                break;
            // A NUL is no text: dropped like a raw NUL byte and "\u0".
            if (t.byte == 0)
                break;
            const char byte = static_cast<char>(t.byte);
            addText(std::string_view(&byte, 1));
            break;
        }
        case TokenKind::Text:
            addText(t.text);
            break;
        case TokenKind::Binary:
            if (state().destination == Destination::Picture)
                m_picture.addBinary(t.text);
            break;
        case TokenKind::BadHex:
            break;
        case TokenKind::BinPastEnd:
            finishDocument();
            return {ReadCode::BinPastEnd, t.offset};
        case TokenKind::End:
            finishDocument();
            return status;
        }
    }
    finishDocument();
    return status;
}

// Reads past a destination nobody shows, counting groups instead of keeping a
// state for each. Returns false when the read must stop (end or error).
bool Reader::skipDestination(ReadStatus& status)
{
    std::size_t depth = 0;
    while (true) {
        const Token t = m_tokens.next();
        switch (t.kind) {
        case TokenKind::GroupStart:
            if (m_stack.size() + depth > MaxGroupDepth) {
                status = {ReadCode::NestingTooDeep, t.offset};
                return false;
            }
            ++depth;
            break;
        case TokenKind::GroupEnd:
            if (depth == 0) {
                groupEnd();
                return m_stack.size() > 1;
            }
            --depth;
            break;
        case TokenKind::BinPastEnd:
            status = {ReadCode::BinPastEnd, t.offset};
            return false;
        case TokenKind::End:
            return false;
        default:
            break;
        }
    }
}

bool Reader::groupStart(const Token& t)
{
    (void)t;
    if (m_stack.size() > MaxGroupDepth)
        return false;
    m_stack.push_back(m_stack.back());
    // Groups inside a picture hold its properties and ids (\*\picprop,
    // \*\blipuid), never its data.
    if (m_stack[m_stack.size() - 2].destination == Destination::Picture)
        state().destination = Destination::Skip;
    return true;
}

void Reader::groupEnd()
{
    if (m_stack.size() <= 1)
        return;
    if (state().destination == Destination::FontTable && m_fontOpen)
        finishFont();
    if (state().destination == Destination::Picture && m_pictureOpen)
        finishPicture();
    m_stack.pop_back();
    m_formatDirty = true;
}

void Reader::controlWord(const Token& t)
{
    const bool ignorable = m_ignorable;
    m_ignorable = false;
    if (state().destination == Destination::Picture) {
        if (!t.nameTooLong)
            m_picture.addWord(t.name, t.parameter, t.hasParameter);
        return;
    }
    const WordInfo* info = t.nameTooLong ? nullptr : lookupWord(t.name);
    if (!info || (ignorable && info->kind != WordKind::Destination)) {
        if (ignorable)
            state().destination = Destination::Skip;
        return;
    }
    switch (info->kind) {
    case WordKind::Destination:
        destinationWord(*info);
        break;
    case WordKind::Character:
        if (state().destination == Destination::Body)
            addCodePoint(info->character);
        break;
    case WordKind::Property:
        propertyWord(*info, t);
        break;
    case WordKind::Action:
        actionWord(*info);
        break;
    }
}

void Reader::destinationWord(const WordInfo& info)
{
    GroupState& s = state();
    switch (info.word) {
    case Word::Rtf:
    case Word::FieldResult:
        break;
    case Word::FontTable:
        s.destination = Destination::FontTable;
        break;
    case Word::ColorTable:
        s.destination = Destination::ColorTable;
        m_colorSet = false;
        m_color = {};
        break;
    case Word::Picture:
    case Word::ShapePicture:
    case Word::NonShapePicture:
    case Word::Shape:
    case Word::ShapeInstructions:
    case Word::ShapeText:
    case Word::ShapeResult:
    case Word::ShapeName:
    case Word::ShapeValue:
        shapeDestination(info);
        break;
    default:
        // Style sheet, field instructions, info, headers, blobs.
        s.destination = Destination::Skip;
        break;
    }
}

void Reader::propertyWord(const WordInfo& info, const Token& t)
{
    GroupState& s = state();
    const std::int32_t p = t.parameter;
    // Toggles: a bare word or a non-zero parameter switches on, "0" off.
    const bool on = !t.hasParameter || p != 0;
    CharFormat& c = s.chars;
    ParaFormat& para = s.para;
    switch (info.word) {
    case Word::Ansi:
        m_doc.codePage = 1252;
        break;
    case Word::Mac:
        m_doc.codePage = 10000;
        break;
    case Word::Pc:
        m_doc.codePage = 437;
        break;
    case Word::Pca:
        m_doc.codePage = 850;
        break;
    case Word::AnsiCodePage:
        if (t.hasParameter && p > 0)
            m_doc.codePage = p;
        break;
    case Word::DefaultFont:
        if (t.hasParameter)
            m_doc.defaultFont = p;
        break;
    case Word::FontCharset:
        if (s.destination == Destination::FontTable && m_fontOpen)
            m_font.charset = p;
        break;
    case Word::FontCodePage:
        if (s.destination == Destination::FontTable && m_fontOpen && p > 0)
            m_font.codePage = p;
        break;
    case Word::Red:
    case Word::Green:
    case Word::Blue:
        if (s.destination == Destination::ColorTable) {
            const auto v = static_cast<std::uint8_t>(std::clamp(p, 0, 255));
            (info.word == Word::Red     ? m_color.red
             : info.word == Word::Green ? m_color.green
                                        : m_color.blue) = v;
            m_colorSet = true;
        }
        break;
    case Word::UnicodeSkip:
        // More than a handful of stand-in bytes per character is never meant.
        s.unicodeSkip = std::clamp(p, 0, 16);
        break;
    case Word::Unicode:
        addUnicode(p);
        m_unicodeSkipLeft = s.unicodeSkip;
        break;
    case Word::Font:
        if (s.destination == Destination::FontTable) {
            if (m_fontOpen)
                finishFont();
            m_fontOpen = true;
            m_font = Font{};
            m_font.number = p;
            m_fontNameBytes.clear();
        } else {
            c.font = p;
        }
        break;
    case Word::Bold:
        c.bold = on;
        break;
    case Word::Italic:
        c.italic = on;
        break;
    case Word::Strike:
        c.strike = on;
        break;
    case Word::Underline:
        c.underline = on ? Underline::Single : Underline::None;
        break;
    case Word::UnderlineNone:
        c.underline = Underline::None;
        break;
    case Word::FontSize:
        c.fontSize = p > 0 ? std::min(p, MaxFontSize) : DefaultFontSize;
        break;
    case Word::ForeColor:
        c.color = p;
        break;
    // Index 0 of the colour table is the automatic colour: no background.
    case Word::Highlight:
        c.highlight = p > 0 ? p : NoIndex;
        break;
    case Word::BackColor:
        c.background = p > 0 ? p : NoIndex;
        break;
    case Word::Superscript:
        c.vertical = VerticalPosition::Superscript;
        break;
    case Word::Subscript:
        c.vertical = VerticalPosition::Subscript;
        break;
    case Word::NoSuperSub:
        c.vertical = VerticalPosition::Normal;
        break;
    case Word::AlignLeft:
        para.alignment = Alignment::Left;
        break;
    case Word::AlignCenter:
        para.alignment = Alignment::Center;
        break;
    case Word::AlignRight:
        para.alignment = Alignment::Right;
        break;
    case Word::AlignJustify:
        para.alignment = Alignment::Justify;
        break;
    case Word::LeftIndent:
        para.leftIndent = clampLength(p);
        break;
    case Word::RightIndent:
        para.rightIndent = clampLength(p);
        break;
    case Word::FirstIndent:
        para.firstIndent = clampLength(p);
        break;
    case Word::SpaceBefore:
        para.spaceBefore = clampLength(p);
        break;
    case Word::SpaceAfter:
        para.spaceAfter = clampLength(p);
        break;
    default:
        break;
    }
    m_formatDirty = true;
}

void Reader::actionWord(const WordInfo& info)
{
    GroupState& s = state();
    switch (info.word) {
    case Word::Plain:
        s.chars = CharFormat{};
        m_formatDirty = true;
        break;
    case Word::ParagraphDefault:
        s.para = ParaFormat{};
        break;
    case Word::Par:
        if (s.destination == Destination::Body)
            endParagraph();
        break;
    case Word::Page:
    case Word::Section:
        if (s.destination == Destination::Body)
            breakHere();
        break;
    default:
        break;
    }
}

void Reader::controlSymbol(const Token& t)
{
    switch (t.name[0]) {
    case '*':
        m_ignorable = true;
        break;
    case '~':
        addCodePoint(U'\u00A0');
        break;
    case '-':
        addCodePoint(U'\u00AD');
        break;
    case '_':
        addCodePoint(U'\u2011');
        break;
    case '\\':
    case '{':
    case '}':
        addText(t.name);
        break;
    case '\n':
        if (state().destination == Destination::Body)
            endParagraph();
        break;
    default:
        // "\:" (index subentry), "\|" (formula) and symbols nobody defined.
        break;
    }
}

void Reader::addText(std::string_view bytes)
{
    switch (state().destination) {
    case Destination::Body:
        addBodyBytes(bytes);
        break;
    case Destination::FontTable:
        for (const char c : bytes) {
            if (c == ';') {
                if (m_fontOpen)
                    finishFont();
            } else if (m_fontOpen) {
                m_fontNameBytes.push_back(c);
            }
        }
        break;
    case Destination::ColorTable:
        addColorTableText(bytes);
        break;
    case Destination::Picture:
        m_picture.addHex(bytes);
        break;
    case Destination::ShapeName:
        // Names are short words; a longer one is no name anybody looks for.
        if (m_shapeName.size() < 64)
            m_shapeName.append(bytes);
        break;
    case Destination::Skip:
    case Destination::ShapeInstructions:
    case Destination::Alternative:
        break;
    }
}

void Reader::addBodyBytes(std::string_view bytes)
{
    if (m_pendingBytes.empty() && isAscii(bytes)) {
        appendUtf8(bytes);
        return;
    }
    m_pendingBytes.append(bytes);
}

void Reader::flushBytes()
{
    if (m_pendingBytes.empty())
        return;
    m_scratch.clear();
    decoderFor(codePageOfFont(state().chars.font)).decode(m_pendingBytes, m_scratch);
    m_pendingBytes.clear();
    appendUtf8(m_scratch);
}

void Reader::addCodePoint(char32_t cp)
{
    if (state().destination != Destination::Body || cp == 0)
        return;
    flushBytes();
    std::string utf8;
    core::appendUtf8(utf8, cp);
    appendUtf8(utf8);
}

void Reader::addUnicode(std::int32_t value)
{
    // \uN is a signed 16-bit value: negative ones stand for U+8000..U+FFFF.
    // Some writers put code points past U+FFFF directly; those are taken too.
    std::int64_t v = value;
    if (v < 0)
        v += 0x10000;
    if (v < 0 || v > 0x10FFFF) {
        addCodePoint(U'\uFFFD');
        return;
    }
    const auto cp = static_cast<char32_t>(v);
    if (cp >= 0xD800 && cp <= 0xDBFF) {
        flushLoneSurrogate();
        m_highSurrogate = static_cast<char16_t>(cp);
        return;
    }
    if (cp >= 0xDC00 && cp <= 0xDFFF) {
        if (!m_highSurrogate) {
            addCodePoint(U'\uFFFD');
            return;
        }
        const char32_t high = m_highSurrogate;
        m_highSurrogate = 0;
        addCodePoint(0x10000 + ((high - 0xD800) << 10) + (cp - 0xDC00));
        return;
    }
    addCodePoint(cp);
}

// A high surrogate that no low one follows stands for nothing readable.
void Reader::flushLoneSurrogate()
{
    if (!m_highSurrogate)
        return;
    m_highSurrogate = 0;
    addCodePoint(U'\uFFFD');
}

void Reader::appendUtf8(std::string_view utf8)
{
    if (utf8.empty())
        return;
    flushLoneSurrogate();
    Paragraph& p = m_paragraph;
    if (m_formatDirty || p.runs.empty()) {
        CharFormat f = state().chars;
        if (f.font == NoIndex)
            f.font = m_doc.defaultFont;
        if (p.runs.empty() || !(p.runs.back().format == f)) {
            const auto at = static_cast<std::uint32_t>(p.text.size());
            p.runs.push_back(Run{at, at, f});
        }
        m_formatDirty = false;
    }
    p.text.append(utf8);
    p.runs.back().end = static_cast<std::uint32_t>(p.text.size());
}

void Reader::endParagraph()
{
    flushBytes();
    flushLoneSurrogate();
    m_paragraph.format = state().para;
    m_paragraph.breakBefore = m_breakBefore;
    m_breakBefore = false;
    m_doc.body.push_back(
        Block{BlockKind::Paragraph, static_cast<std::uint32_t>(m_doc.paragraphs.size())});
    m_doc.paragraphs.push_back(std::move(m_paragraph));
    m_paragraph = Paragraph{};
    m_formatDirty = true;
    m_preferredPicture = NoIndex;
}

// A page or section break: in a continuous view it becomes a visible break
// before whatever follows, so a paragraph it interrupts ends here.
void Reader::breakHere()
{
    flushBytes();
    if (!m_paragraph.text.empty())
        endParagraph();
    m_breakBefore = true;
}

void Reader::finishDocument()
{
    // A picture cut off by the end of the file still holds its place.
    if (m_pictureOpen)
        finishPicture();
    flushBytes();
    if (m_fontOpen)
        finishFont();
    if (!m_paragraph.text.empty())
        endParagraph();
}

void Reader::finishFont()
{
    m_fontOpen = false;
    const int codePage = m_font.codePage ? m_font.codePage : codePageForCharset(m_font.charset);
    m_scratch.clear();
    decoderFor(codePage ? codePage : m_doc.codePage).decode(m_fontNameBytes, m_scratch);
    while (!m_scratch.empty() && m_scratch.back() == ' ')
        m_scratch.pop_back();
    m_font.name = m_scratch;
    m_fontCodePages[m_font.number] = codePage;
    const auto [it, added] = m_fontIndex.try_emplace(m_font.number, m_doc.fonts.size());
    if (added)
        m_doc.fonts.push_back(m_font);
    else
        m_doc.fonts[it->second] = m_font;
    m_fontNameBytes.clear();
}

// Pictures and the shapes around them. Word writes each picture twice, as
// {\*\shppict{\pict...}} for readers that know shapes and {\nonshppict{\pict...}}
// for the rest; a shape holds its picture in the "pib" property and its text
// box in \shptxt, and adds a \shprslt drawn for readers that know no shapes.
void Reader::shapeDestination(const WordInfo& info)
{
    GroupState& s = state();
    const Destination inside = s.destination;
    const bool shown = inside == Destination::Body;
    switch (info.word) {
    case Word::Picture:
        if (inside == Destination::Body || inside == Destination::Alternative) {
            s.destination = Destination::Picture;
            m_picture.begin();
            m_pictureOpen = true;
        } else {
            s.destination = Destination::Skip;
        }
        break;
    case Word::ShapePicture:
        if (shown)
            s.pictureUse = PictureUse::Preferred;
        break;
    case Word::NonShapePicture:
        if (shown) {
            s.destination = Destination::Alternative;
            s.pictureUse = PictureUse::Alternative;
        }
        break;
    case Word::Shape:
        m_shapeHasContent = false;
        m_preferredPicture = NoIndex;
        break;
    case Word::ShapeInstructions:
        if (shown)
            s.destination = Destination::ShapeInstructions;
        break;
    case Word::ShapeName:
        if (inside == Destination::ShapeInstructions) {
            s.destination = Destination::ShapeName;
            m_shapeName.clear();
        }
        break;
    case Word::ShapeValue:
        // Only the picture of the shape itself is shown, not its fill.
        if (inside == Destination::ShapeInstructions && m_shapeName == "pib") {
            s.destination = Destination::Body;
            s.pictureUse = PictureUse::Inline;
            m_shapeHasContent = true;
        }
        break;
    case Word::ShapeText:
        if (inside == Destination::ShapeInstructions || shown) {
            s.destination = Destination::Body;
            m_shapeHasContent = true;
        }
        break;
    case Word::ShapeResult:
        if (!shown || m_shapeHasContent) {
            s.destination = Destination::Skip;
        } else {
            s.destination = Destination::Alternative;
            s.pictureUse = PictureUse::Alternative;
        }
        break;
    default:
        break;
    }
}

void Reader::finishPicture()
{
    m_pictureOpen = false;
    const PictureUse use = state().pictureUse;
    const auto index = static_cast<int>(m_doc.pictures.size());
    m_doc.pictures.push_back(m_picture.finish());
    if (use == PictureUse::Alternative && m_preferredPicture != NoIndex) {
        m_doc.pictures[static_cast<std::size_t>(m_preferredPicture)].fallback = index;
        m_preferredPicture = NoIndex;
        return;
    }
    m_preferredPicture = use == PictureUse::Preferred ? index : NoIndex;
    // The picture stands in the text as one object replacement character in a
    // run of its own.
    flushBytes();
    CharFormat& chars = state().chars;
    const int before = chars.picture;
    chars.picture = index;
    m_formatDirty = true;
    appendUtf8("\xEF\xBF\xBC");
    chars.picture = before;
    m_formatDirty = true;
}

void Reader::addColorTableText(std::string_view bytes)
{
    for (const char c : bytes) {
        if (c != ';')
            continue;
        m_color.automatic = !m_colorSet;
        m_doc.colors.push_back(m_color);
        m_color = {};
        m_colorSet = false;
    }
}

int Reader::codePageOfFont(int number) const
{
    if (number == NoIndex)
        number = m_doc.defaultFont;
    const auto it = m_fontCodePages.find(number);
    if (it == m_fontCodePages.end() || it->second == 0)
        return m_doc.codePage;
    return it->second;
}

CodePageDecoder& Reader::decoderFor(int codePage)
{
    for (const auto& d : m_decoders)
        if (d->codePage() == codePage)
            return *d;
    // A document uses a handful of code pages; a hostile one names a new one
    // for every font, and each costs a converter and a table. Past this many,
    // text in yet another code page is read in the first one the document used.
    constexpr std::size_t MaxDecoders = 16;
    if (m_decoders.size() >= MaxDecoders)
        return *m_decoders.front();
    m_decoders.push_back(std::make_unique<CodePageDecoder>(codePage));
    return *m_decoders.back();
}

} // namespace

bool startsAsRtf(std::string_view bytes)
{
    return bytes.starts_with("{\\rtf");
}

ReadStatus readRtf(std::string_view bytes, Document& out)
{
    out.clear();
    if (!startsAsRtf(bytes))
        return {ReadCode::NotRtf, 0};
    Reader reader(bytes, out);
    const ReadStatus status = reader.run();
    // Sorted so that looking a font up costs a halving search: a hostile font
    // table may hold as many fonts as the file has bytes for.
    std::sort(out.fonts.begin(), out.fonts.end(),
              [](const Font& a, const Font& b) { return a.number < b.number; });
    return status;
}

std::string_view describeReadCode(ReadCode code)
{
    switch (code) {
    case ReadCode::Ok:
        return "read";
    case ReadCode::NotRtf:
        return "not an RTF document";
    case ReadCode::NestingTooDeep:
        return "groups nested too deep";
    case ReadCode::BinPastEnd:
        return "\\bin data runs past the end";
    }
    return "unknown";
}

} // namespace core::rtf
