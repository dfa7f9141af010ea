#include "core/rtf/Reader.h"

#include "core/CodePage.h"
#include "core/rtf/Assembler.h"
#include "core/rtf/ControlWords.h"
#include "core/rtf/Picture.h"
#include "core/rtf/SymbolFonts.h"
#include "core/rtf/Tokenizer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core::rtf {
namespace {

// Word accepts font sizes up to 1638 pt; larger ones only make the layout crawl.
constexpr int MaxFontSize = 3276; // half-points
// Indents, spacing and cell edges beyond the widest page Word allows
// (22 inches) cannot be meant; clamping keeps the layout from being asked for
// absurd widths.
constexpr Twips MaxLength = 31680;
// Word allows 64 tab stops in a paragraph and 63 cells in a row; more only
// cost memory.
constexpr std::size_t MaxTabStops = 64;
constexpr std::size_t MaxCellsPerRow = 63;
// Styles based on styles: a chain longer than this is a loop.
constexpr int MaxStyleChain = 16;
// A field instruction is a short command line; a HYPERLINK's target is the
// longest part of one.
constexpr std::size_t MaxFieldInstruction = 8192;
// More than a handful of stand-in bytes per Unicode character is never meant.
constexpr int MaxUnicodeSkip = 16;

Twips clampLength(std::int32_t value)
{
    return std::clamp<Twips>(value, -MaxLength, MaxLength);
}

enum class Destination : std::uint8_t
{
    Body,
    FontTable,
    ColorTable,
    StyleSheet,
    FieldInstruction,
    UnicodePair, // the ANSI half of \upr, shown by its \ud half instead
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

enum class BorderTarget : std::uint8_t
{
    None,
    ParaTop,
    ParaBottom,
    ParaLeft,
    ParaRight,
    ParaBox,
    CellTop,
    CellBottom,
    CellLeft,
    CellRight
};

struct GroupState
{
    Destination destination = Destination::Body;
    bool hidden = false;       // \v: the text is not shown
    bool endsFootnote = false; // the group holds a footnote's text
    int unicodeSkip = 1;       // \ucN: fallback characters after each \uN
    PictureUse pictureUse = PictureUse::Inline;
    bool inShapeGroup = false;
    CharFormat chars;
    ParaFormat para;
};

struct StyleWord
{
    Word word;
    bool hasParameter;
    std::int32_t parameter;
};

struct Style
{
    int number = 0;
    bool character = false;
    bool usable = true; // section and table styles are read and never applied
    int basedOn = NoIndex;
    bool hasOutline = false;
    std::vector<StyleWord> words;
    std::string nameBytes;
};

struct CharFormatHash
{
    std::size_t operator()(const CharFormat& c) const
    {
        std::size_t h = 0;
        for (const int v : {c.font, c.fontSize, c.color, c.highlight, c.background, c.shading,
                            c.shadingColor, c.link, c.picture, c.spacing, c.baselineShift,
                            c.kerning,
                            int(c.bold) | int(c.italic) << 1 | int(c.strike) << 2 |
                                int(c.caps) << 3 | int(c.smallCaps) << 4,
                            int(c.underline), int(c.vertical)})
            h = h * 1000003u ^ static_cast<std::size_t>(v);
        return h;
    }
};

struct ParaFormatHash
{
    std::size_t operator()(const ParaFormat& p) const
    {
        std::size_t h = 0;
        for (const int v :
             {int(p.alignment), p.leftIndent, p.rightIndent, p.firstIndent, p.spaceBefore,
              p.spaceAfter, p.lineSpacing, p.outlineLevel, p.list, p.listLevel, p.nesting,
              p.background, int(p.inTable) | int(p.lineMultiple) << 1,
              static_cast<int>(p.tabs.size())})
            h = h * 1000003u ^ static_cast<std::size_t>(v);
        return h;
    }
};

// Paragraph and character styles number themselves apart.
std::int64_t styleKey(int number, bool character)
{
    return std::int64_t{number} * 2 + (character ? 1 : 0);
}

bool isAscii(std::string_view bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// The target of a HYPERLINK field: its first argument, with "\l" naming a place
// inside the document. Anything else is not a link.
std::string hyperlinkTarget(std::string_view instruction)
{
    std::vector<std::string> args;
    std::size_t i = 0;
    while (i < instruction.size()) {
        while (i < instruction.size() && std::isspace(static_cast<unsigned char>(instruction[i])))
            ++i;
        if (i >= instruction.size())
            break;
        std::string arg;
        if (instruction[i] == '"') {
            ++i;
            while (i < instruction.size() && instruction[i] != '"')
                arg += instruction[i++];
            ++i;
        } else {
            while (i < instruction.size() &&
                   !std::isspace(static_cast<unsigned char>(instruction[i])))
                arg += instruction[i++];
        }
        args.push_back(std::move(arg));
    }
    if (args.empty() || !startsWithIgnoringCase(args[0], "hyperlink") || args[0].size() != 9)
        return {};
    std::string url;
    std::string place;
    for (std::size_t k = 1; k < args.size(); ++k) {
        const std::string& a = args[k];
        if (a == "\\l" && k + 1 < args.size()) {
            place = args[++k];
        } else if ((a == "\\o" || a == "\\t" || a == "\\m") && k + 1 < args.size()) {
            ++k;
        } else if (!a.starts_with('\\') && url.empty()) {
            url = a;
        }
    }
    if (!place.empty())
        url += "#" + place;
    return url;
}

// The code point of a "\uN" value that needs nothing but encoding, or 0 for
// the ones addUnicode must look at.
char32_t plainUnicode(std::int32_t value)
{
    // \uN is a signed 16-bit value: negative ones stand for U+8000..U+FFFF.
    const std::int64_t v = value < 0 ? std::int64_t{value} + 0x10000 : value;
    if (v <= 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF) || (v >= 0xF020 && v <= 0xF0FF))
        return 0;
    return static_cast<char32_t>(v);
}

class Reader
{
public:
    Reader(std::string_view input, Document& doc)
        : m_tokens(input), m_doc(doc), m_assembler(doc), m_rowFormats(MaxTableDepth + 1)
    {
        m_stack.reserve(64);
        m_stack.emplace_back();
    }

    ReadStatus run();

private:
    GroupState& state() { return m_stack.back(); }

    bool skipDestination(ReadStatus& status);
    void groupStart();
    void groupEnd();
    void controlWord(const Token& t);
    void controlSymbol(const Token& t);
    void destinationWord(Word word);
    void propertyWord(Word word, bool hasParameter, std::int32_t p);
    void borderWord(Word word, std::int32_t p);
    void tableWord(Word word, std::int32_t p);
    void actionWord(Word word);
    void styleSheetWord(Word word, bool hasParameter, std::int32_t p);

    void addText(std::string_view bytes);
    const SingleByteTable* directTable();
    void addDecodedText(const SingleByteTable& table, unsigned char first);
    void addCodePoint(char32_t cp);
    void takeUnicodeRun();
    void addUnicode(std::int32_t value);
    void flushLoneSurrogate();
    void flushBytes();
    void appendUtf8(std::string_view utf8);
    bool showsText();

    int paragraphDepth();
    Paragraph takeParagraph();
    void endParagraph();
    void breakHere();
    void endFootnote();
    void finishDocument();

    void finishFont();
    void finishStyle();
    void applyStyle(int number, bool character);
    void finishFieldInstruction();
    void shapeDestination(Word word);
    void finishPicture();

    int rowLevel();
    std::uint32_t internChars(const CharFormat& f);
    std::uint32_t internPara(const ParaFormat& f);
    const Font* currentFont();
    int codePageOfFont(const Font* font) const;
    CodePageDecoder& decoderFor(int codePage);

    Tokenizer m_tokens;
    Document& m_doc;
    Assembler m_assembler;
    std::vector<GroupState> m_stack;
    bool m_ignorable = false; // "\*" seen: an unknown destination after it is skipped
    bool m_formatDirty = true;
    bool m_breakBefore = false;
    int m_unicodeSkipLeft = 0;
    char16_t m_highSurrogate = 0;
    std::string m_pendingBytes; // text bytes waiting to be decoded together
    std::string m_scratch;
    Paragraph m_paragraph;

    // Footnotes interrupt the paragraph that refers to them.
    std::vector<std::pair<Paragraph, bool>> m_interrupted;
    int m_footnoteCount = 0;

    bool m_fontOpen = false;
    Font m_font;
    std::string m_fontNameBytes;
    std::unordered_map<int, std::size_t> m_fontIndex;
    // The font currentFont() found last, kept until the font table changes
    // (any number, -2 too, can name a font).
    bool m_lastFontKnown = false;
    int m_lastFontNumber = NoIndex;
    const Font* m_lastFont = nullptr;

    bool m_colorSet = false;
    Color m_color;

    bool m_styleOpen = false;
    std::size_t m_styleDepth = 0;
    Style m_style;
    std::vector<Style> m_styles;
    std::unordered_map<std::int64_t, std::size_t> m_styleIndex; // by styleKey()

    std::string m_fieldInstruction;

    PictureBuilder m_picture;
    bool m_pictureOpen = false;
    int m_preferredPicture = NoIndex; // waits for an alternative to stand in for it
    bool m_shapeHasContent = false;   // the shape gave a picture or text: its result is not needed
    std::string m_shapeName;

    BorderTarget m_borderTarget = BorderTarget::None;
    TabKind m_tabKind = TabKind::Left;
    TabLeader m_tabLeader = TabLeader::None;
    std::vector<RowFormat> m_rowFormats; // by table depth
    int m_rowLevel = 1;
    CellFormat m_cell;

    std::uint32_t m_lastChars = 0;
    std::uint32_t m_lastPara = 0;
    std::unordered_map<CharFormat, std::uint32_t, CharFormatHash> m_charIndex;
    std::unordered_map<ParaFormat, std::uint32_t, ParaFormatHash> m_paraIndex;
    std::vector<std::unique_ptr<CodePageDecoder>> m_decoders;
};

ReadStatus Reader::run()
{
    ReadStatus status;
    while (m_doc.paragraphs.size() < MaxParagraphs) {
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
            if (m_stack.size() > MaxGroupDepth) {
                status = {ReadCode::NestingTooDeep, t.offset};
                break;
            }
            groupStart();
            continue;
        case TokenKind::GroupEnd:
            groupEnd();
            if (m_stack.size() == 1)
                break; // the outermost group is closed: the rest is not the document's
            continue;
        case TokenKind::ControlWord:
            controlWord(t);
            continue;
        case TokenKind::ControlSymbol:
            controlSymbol(t);
            continue;
        case TokenKind::HexByte: {
            if (state().destination == Destination::Picture)
                continue;
            // A NUL is no text: dropped like a raw NUL byte and "\u0".
            if (t.byte == 0)
                continue;
            if (t.byte >= 0x80 && m_pendingBytes.empty() && showsText()) {
                if (const SingleByteTable* table = directTable()) {
                    addDecodedText(*table, t.byte);
                    continue;
                }
            }
            const char byte = static_cast<char>(t.byte);
            addText(std::string_view(&byte, 1));
            // The text after it decodes with it, in the same format: no
            // control word stands between them.
            if (state().destination == Destination::Body && !m_pendingBytes.empty())
                m_tokens.takeText(m_pendingBytes);
            continue;
        }
        case TokenKind::Text:
            addText(t.text);
            continue;
        case TokenKind::Binary:
            if (state().destination == Destination::Picture)
                m_picture.addBinary(t.text);
            continue;
        case TokenKind::BadHex:
            continue;
        case TokenKind::BinPastEnd:
            status = {ReadCode::BinPastEnd, t.offset};
            break;
        case TokenKind::End:
            break;
        }
        break;
    }
    finishDocument();
    return status;
}

// Reads past a destination nobody shows, counting groups instead of keeping a
// state for each. Returns false when the read must stop.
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

void Reader::groupStart()
{
    m_stack.push_back(m_stack.back());
    GroupState& s = state();
    s.endsFootnote = false;
    // Groups inside a picture hold its properties and ids (\*\picprop,
    // \*\blipuid), never its data.
    if (m_stack[m_stack.size() - 2].destination == Destination::Picture)
        s.destination = Destination::Skip;
    if (s.destination == Destination::StyleSheet && !m_styleOpen) {
        m_styleOpen = true;
        m_styleDepth = m_stack.size();
        m_style = Style{};
    }
}

void Reader::groupEnd()
{
    if (m_stack.size() <= 1)
        return;
    const GroupState& s = state();
    if (s.destination == Destination::FontTable && m_fontOpen)
        finishFont();
    if (s.destination == Destination::Picture && m_pictureOpen)
        finishPicture();
    if (m_styleOpen && m_stack.size() == m_styleDepth)
        finishStyle();
    const bool endsInstruction =
        s.destination == Destination::FieldInstruction &&
        m_stack[m_stack.size() - 2].destination != Destination::FieldInstruction;
    if (s.endsFootnote)
        endFootnote();
    m_stack.pop_back();
    if (endsInstruction)
        finishFieldInstruction();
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
    const WordInfo* info = t.nameTooLong ? nullptr : lookupWord(t.name, t.nameKey);
    // Character styles are written "{\*\csN ...}": in the style sheet the star
    // hides nothing the reader knows.
    if (info && info->kind != WordKind::Destination &&
        state().destination == Destination::StyleSheet) {
        styleSheetWord(info->word, t.hasParameter, t.parameter);
        return;
    }
    if (!info || (ignorable && info->kind != WordKind::Destination)) {
        if (ignorable)
            state().destination = Destination::Skip;
        return;
    }
    switch (info->kind) {
    case WordKind::Destination:
        destinationWord(info->word);
        break;
    case WordKind::Character:
        addCodePoint(info->character);
        break;
    case WordKind::Property:
        propertyWord(info->word, t.hasParameter, t.parameter);
        break;
    case WordKind::Action:
        actionWord(info->word);
        break;
    }
}

void Reader::destinationWord(Word word)
{
    GroupState& s = state();
    switch (word) {
    case Word::Rtf:
    case Word::Field:
    case Word::FieldResult:
    case Word::ReadThrough:
        break;
    case Word::FontTable:
        s.destination = Destination::FontTable;
        break;
    case Word::ColorTable:
        s.destination = Destination::ColorTable;
        m_colorSet = false;
        m_color = {};
        break;
    case Word::StyleSheet:
        s.destination = Destination::StyleSheet;
        break;
    case Word::FieldInstruction:
        s.destination = Destination::FieldInstruction;
        m_fieldInstruction.clear();
        break;
    case Word::Footnote:
        // A footnote inside a footnote reads as part of it.
        if (s.destination != Destination::Body || m_assembler.inFootnote())
            break;
        flushBytes();
        m_interrupted.emplace_back(std::move(m_paragraph), m_breakBefore);
        m_paragraph = Paragraph{};
        m_breakBefore = false;
        m_formatDirty = true;
        s.endsFootnote = true;
        ++m_footnoteCount;
        m_assembler.beginFootnote();
        break;
    case Word::OldListProperties:
        // Word 95 and WordPad describe the list in \pn; the marker itself is
        // in \pntext. The paragraph the group sits in is a list item.
        if (m_stack.size() >= 2) {
            ParaFormat& outer = m_stack[m_stack.size() - 2].para;
            if (outer.list == NoIndex)
                outer.list = 0;
        }
        s.destination = Destination::Skip;
        break;
    case Word::UnicodePair:
        s.destination = Destination::UnicodePair;
        break;
    case Word::UnicodeText:
        s.destination = Destination::Body;
        break;
    case Word::Picture:
    case Word::ShapePicture:
    case Word::NonShapePicture:
    case Word::Shape:
    case Word::ShapeGroup:
    case Word::ShapeInstructions:
    case Word::ShapeText:
    case Word::ShapeResult:
    case Word::ShapeName:
    case Word::ShapeValue:
        shapeDestination(word);
        break;
    default:
        // Info, headers, footers, annotations, pictures and the blobs of
        // modern writers.
        s.destination = Destination::Skip;
        break;
    }
}

void Reader::propertyWord(Word word, bool hasParameter, std::int32_t p)
{
    GroupState& s = state();
    // Toggles: a bare word or a non-zero parameter switches on, "0" off.
    const bool on = !hasParameter || p != 0;
    CharFormat& c = s.chars;
    ParaFormat& para = s.para;
    // Only formatting words can change the format of the next text; \uN,
    // the most frequent word of all, is not one of them.
    if (isFormattingWord(word))
        m_formatDirty = true;
    switch (word) {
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
        if (hasParameter && p > 0)
            m_doc.codePage = p;
        break;
    case Word::DefaultFont:
        if (hasParameter)
            m_doc.defaultFont = p;
        break;
    case Word::DefaultTab:
        m_doc.defaultTab = p > 0 ? std::min(p, MaxLength) : 720;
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
            (word == Word::Red     ? m_color.red
             : word == Word::Green ? m_color.green
                                   : m_color.blue) = v;
            m_colorSet = true;
        }
        break;
    case Word::UnicodeSkip:
        s.unicodeSkip = std::clamp(p, 0, MaxUnicodeSkip);
        break;
    case Word::Unicode:
        addUnicode(p);
        // The stand-ins are mostly escapes: those are passed over at once.
        m_unicodeSkipLeft = s.unicodeSkip - m_tokens.skipHexEscapes(s.unicodeSkip);
        takeUnicodeRun();
        break;
    case Word::ParagraphStyle:
        applyStyle(p, false);
        break;
    case Word::CharacterStyle:
        applyStyle(p, true);
        break;
    case Word::FootnoteMark:
        if (s.destination == Destination::Body) {
            flushBytes();
            // Inside a footnote the mark is its own number; in the text, the
            // number of the footnote that follows.
            const int n = m_assembler.inFootnote() ? m_footnoteCount : m_footnoteCount + 1;
            appendUtf8(std::to_string(n));
        }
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
    case Word::Caps:
        c.caps = on;
        break;
    case Word::SmallCaps:
        c.smallCaps = on;
        break;
    case Word::Hidden:
        s.hidden = on;
        break;
    case Word::Underline:
        c.underline = on ? Underline::Single : Underline::None;
        break;
    case Word::UnderlineDouble:
        c.underline = on ? Underline::Double : Underline::None;
        break;
    case Word::UnderlineThick:
        c.underline = on ? Underline::Thick : Underline::None;
        break;
    case Word::UnderlineDotted:
        c.underline = on ? Underline::Dotted : Underline::None;
        break;
    case Word::UnderlineDashed:
        c.underline = on ? Underline::Dashed : Underline::None;
        break;
    case Word::UnderlineDashDot:
        c.underline = on ? Underline::DashDot : Underline::None;
        break;
    case Word::UnderlineDashDotDot:
        c.underline = on ? Underline::DashDotDot : Underline::None;
        break;
    case Word::UnderlineWave:
        c.underline = on ? Underline::Wave : Underline::None;
        break;
    case Word::UnderlineWords:
        c.underline = on ? Underline::Words : Underline::None;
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
    // Index 0 of the colour table is the automatic colour: nothing behind.
    case Word::Highlight:
        c.highlight = p > 0 ? p : NoIndex;
        break;
    case Word::BackColor:
    case Word::CharShadingBack:
        c.background = p > 0 ? p : NoIndex;
        break;
    case Word::CharShadingFore:
        c.shadingColor = p > 0 ? p : NoIndex;
        break;
    case Word::CharShading:
        c.shading = std::clamp(p, 0, 10000);
        break;
    // \expnd counts quarter points, 5 twips each.
    case Word::Expand:
        c.spacing = clampLength(static_cast<std::int32_t>(
            std::clamp<std::int64_t>(std::int64_t{p} * 5, -MaxLength, MaxLength)));
        break;
    case Word::ExpandTwips:
        c.spacing = clampLength(p);
        break;
    // Word kerns only text of this size and larger; 0 turns kerning off.
    case Word::Kerning:
        c.kerning = std::clamp(p, 0, MaxFontSize);
        break;
    // Raised and lowered text, in half-points; 3 points when no amount is given.
    case Word::Up:
        c.baselineShift = hasParameter ? std::clamp(p, 0, MaxFontSize) : 6;
        break;
    case Word::Down:
        c.baselineShift = hasParameter ? -std::clamp(p, 0, MaxFontSize) : -6;
        break;
    case Word::Superscript:
        c.vertical = on ? VerticalPosition::Superscript : VerticalPosition::Normal;
        break;
    case Word::Subscript:
        c.vertical = on ? VerticalPosition::Subscript : VerticalPosition::Normal;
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
    case Word::LineSpacing:
        para.lineSpacing = clampLength(p);
        break;
    case Word::LineMultiple:
        para.lineMultiple = on;
        break;
    case Word::PageBreakBefore:
        para.pageBreakBefore = on;
        break;
    case Word::OutlineLevel:
        para.outlineLevel = p >= 0 && p <= 8 ? p : NoIndex;
        break;
    case Word::ListOverride:
        para.list = p > 0 ? p : NoIndex;
        break;
    case Word::ListLevel:
        para.listLevel = std::clamp(p, 0, 8);
        break;
    case Word::InTable:
        para.inTable = on;
        break;
    case Word::TableDepth:
        para.nesting = std::clamp(p, 1, MaxTableDepth);
        if (p <= 0)
            para.inTable = false;
        break;
    case Word::TabRight:
        m_tabKind = TabKind::Right;
        break;
    case Word::TabCenter:
        m_tabKind = TabKind::Center;
        break;
    case Word::TabDecimal:
        m_tabKind = TabKind::Decimal;
        break;
    case Word::LeaderDots:
        m_tabLeader = TabLeader::Dots;
        break;
    case Word::LeaderHyphens:
        m_tabLeader = TabLeader::Hyphens;
        break;
    case Word::LeaderUnderline:
        m_tabLeader = TabLeader::Underline;
        break;
    case Word::LeaderThick:
        m_tabLeader = TabLeader::Thick;
        break;
    case Word::LeaderEquals:
        m_tabLeader = TabLeader::Equals;
        break;
    case Word::TabPosition:
        if (para.tabs.size() < MaxTabStops)
            para.tabs.push_back(TabStop{clampLength(p), m_tabKind, m_tabLeader});
        m_tabKind = TabKind::Left;
        m_tabLeader = TabLeader::None;
        break;
    case Word::ParaShadingBack:
        para.background = p > 0 ? p : NoIndex;
        break;
    case Word::ParaShadingFore:
        para.shadingColor = p > 0 ? p : NoIndex;
        break;
    case Word::ParaShading:
        para.shading = std::clamp(p, 0, 10000);
        break;
    default:
        if (word >= Word::BorderTop && word <= Word::BorderColor)
            borderWord(word, p);
        else
            tableWord(word, p);
        break;
    }
}

void Reader::borderWord(Word word, std::int32_t p)
{
    switch (word) {
    case Word::BorderTop:
        m_borderTarget = BorderTarget::ParaTop;
        return;
    case Word::BorderBottom:
        m_borderTarget = BorderTarget::ParaBottom;
        return;
    case Word::BorderLeft:
        m_borderTarget = BorderTarget::ParaLeft;
        return;
    case Word::BorderRight:
        m_borderTarget = BorderTarget::ParaRight;
        return;
    case Word::BorderBox:
        m_borderTarget = BorderTarget::ParaBox;
        return;
    case Word::CellBorderTop:
        m_borderTarget = BorderTarget::CellTop;
        return;
    case Word::CellBorderBottom:
        m_borderTarget = BorderTarget::CellBottom;
        return;
    case Word::CellBorderLeft:
        m_borderTarget = BorderTarget::CellLeft;
        return;
    case Word::CellBorderRight:
        m_borderTarget = BorderTarget::CellRight;
        return;
    case Word::OtherBorder:
        m_borderTarget = BorderTarget::None;
        return;
    default:
        break;
    }
    ParaFormat& para = state().para;
    // Only the entries used are filled: zeroing the whole array each time
    // costs a block store on every border word.
    Border* targets[4];
    int count = 1;
    switch (m_borderTarget) {
    case BorderTarget::None:
        return;
    case BorderTarget::ParaTop:
        targets[0] = &para.top;
        break;
    case BorderTarget::ParaBottom:
        targets[0] = &para.bottom;
        break;
    case BorderTarget::ParaLeft:
        targets[0] = &para.left;
        break;
    case BorderTarget::ParaRight:
        targets[0] = &para.right;
        break;
    case BorderTarget::ParaBox:
        targets[0] = &para.top;
        targets[1] = &para.bottom;
        targets[2] = &para.left;
        targets[3] = &para.right;
        count = 4;
        break;
    case BorderTarget::CellTop:
        targets[0] = &m_cell.top;
        break;
    case BorderTarget::CellBottom:
        targets[0] = &m_cell.bottom;
        break;
    case BorderTarget::CellLeft:
        targets[0] = &m_cell.left;
        break;
    case BorderTarget::CellRight:
        targets[0] = &m_cell.right;
        break;
    }
    for (int i = 0; i < count; ++i) {
        Border* b = targets[i];
        switch (word) {
        case Word::BorderSingle:
            b->style = BorderStyle::Single;
            break;
        case Word::BorderThick:
            b->style = BorderStyle::Thick;
            break;
        case Word::BorderDouble:
            b->style = BorderStyle::Double;
            break;
        case Word::BorderDotted:
            b->style = BorderStyle::Dotted;
            break;
        case Word::BorderDashed:
            b->style = BorderStyle::Dashed;
            break;
        case Word::BorderNone:
            *b = Border{};
            break;
        // Word's widest border is 75 points.
        case Word::BorderWidth:
            b->width = std::clamp(p, 0, 1500);
            break;
        case Word::BorderColor:
            b->color = p;
            break;
        default:
            break;
        }
    }
}

void Reader::tableWord(Word word, std::int32_t p)
{
    if (word == Word::RowDefaults) {
        m_rowLevel = rowLevel();
        // The list of cells keeps its room: the rows of a table mostly have
        // the same cells, and each row growing it anew cost a reallocation
        // for every doubling.
        RowFormat& reset = m_rowFormats[static_cast<std::size_t>(m_rowLevel)];
        std::vector<CellFormat> cells = std::move(reset.cells);
        cells.clear();
        reset = RowFormat{};
        reset.cells = std::move(cells);
        m_cell = CellFormat{};
        return;
    }
    RowFormat& row = m_rowFormats[static_cast<std::size_t>(m_rowLevel)];
    switch (word) {
    case Word::RowGap:
        row.gap = clampLength(p);
        break;
    case Word::RowLeft:
        row.left = clampLength(p);
        break;
    case Word::RowCenter:
        row.alignment = Alignment::Center;
        break;
    case Word::RowRight:
        row.alignment = Alignment::Right;
        break;
    case Word::CellEdge:
        m_cell.edge = clampLength(p);
        if (row.cells.size() < MaxCellsPerRow)
            row.cells.push_back(m_cell);
        m_cell = CellFormat{};
        break;
    case Word::CellBackColor:
        m_cell.background = p > 0 ? p : NoIndex;
        break;
    case Word::CellForeColor:
        m_cell.shadingColor = p > 0 ? p : NoIndex;
        break;
    case Word::CellShading:
        m_cell.shading = std::clamp(p, 0, 10000);
        break;
    case Word::CellTop:
        m_cell.alignment = CellAlignment::Top;
        break;
    case Word::CellCenter:
        m_cell.alignment = CellAlignment::Center;
        break;
    case Word::CellBottom:
        m_cell.alignment = CellAlignment::Bottom;
        break;
    case Word::CellMergeFirst:
        m_cell.horizontal = Merge::First;
        break;
    case Word::CellMerge:
        m_cell.horizontal = Merge::Continue;
        break;
    case Word::CellVerticalMergeFirst:
        m_cell.vertical = Merge::First;
        break;
    case Word::CellVerticalMerge:
        m_cell.vertical = Merge::Continue;
        break;
    case Word::RowPaddingLeft:
        row.padding.left = std::clamp(p, 0, MaxLength);
        break;
    case Word::RowPaddingRight:
        row.padding.right = std::clamp(p, 0, MaxLength);
        break;
    case Word::RowPaddingTop:
        row.padding.top = std::clamp(p, 0, MaxLength);
        break;
    case Word::RowPaddingBottom:
        row.padding.bottom = std::clamp(p, 0, MaxLength);
        break;
    case Word::CellPaddingLeft:
        m_cell.padding.left = std::clamp(p, 0, MaxLength);
        break;
    case Word::CellPaddingRight:
        m_cell.padding.right = std::clamp(p, 0, MaxLength);
        break;
    case Word::CellPaddingTop:
        m_cell.padding.top = std::clamp(p, 0, MaxLength);
        break;
    case Word::CellPaddingBottom:
        m_cell.padding.bottom = std::clamp(p, 0, MaxLength);
        break;
    default:
        break;
    }
}

void Reader::actionWord(Word word)
{
    GroupState& s = state();
    switch (word) {
    case Word::Plain:
        s.chars = CharFormat{};
        s.hidden = false;
        m_formatDirty = true;
        return;
    case Word::ParagraphDefault:
        s.para = ParaFormat{};
        m_tabKind = TabKind::Left;
        m_tabLeader = TabLeader::None;
        return;
    default:
        break;
    }
    if (s.destination != Destination::Body)
        return;
    switch (word) {
    case Word::Par:
        endParagraph();
        break;
    case Word::Page:
    case Word::Section:
        breakHere();
        break;
    case Word::Cell:
        m_assembler.endCell(1, takeParagraph());
        break;
    case Word::NestedCell:
        m_assembler.endCell(std::max(2, paragraphDepth()), takeParagraph());
        break;
    case Word::Row:
    case Word::NestedRow: {
        const int depth = word == Word::Row ? 1 : std::max(2, paragraphDepth());
        flushBytes();
        if (!m_paragraph.text.empty())
            m_assembler.addParagraph(depth, takeParagraph());
        m_assembler.endRow(depth, m_rowFormats[static_cast<std::size_t>(depth)]);
        break;
    }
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

void Reader::styleSheetWord(Word word, bool hasParameter, std::int32_t p)
{
    if (!m_styleOpen)
        return;
    switch (word) {
    case Word::ParagraphStyle:
        m_style.number = p;
        m_style.character = false;
        return;
    case Word::CharacterStyle:
        m_style.number = p;
        m_style.character = true;
        return;
    case Word::OtherStyle:
        m_style.usable = false;
        return;
    case Word::StyleBasedOn:
        m_style.basedOn = p;
        return;
    default:
        break;
    }
    if (!isFormattingWord(word))
        return;
    if (word == Word::OutlineLevel)
        m_style.hasOutline = true;
    m_style.words.push_back(StyleWord{word, hasParameter, p});
}

void Reader::addText(std::string_view bytes)
{
    switch (state().destination) {
    case Destination::Body:
        if (!showsText())
            return;
        if (const Font* f = currentFont();
            m_pendingBytes.empty() && !(f && f->symbol != SymbolFont::None)) {
            if (isAscii(bytes)) {
                appendUtf8(bytes);
                break;
            }
            if (directTable()) {
                m_scratch.clear();
                decoderFor(codePageOfFont(f)).decode(bytes, m_scratch);
                appendUtf8(m_scratch);
                break;
            }
        }
        m_pendingBytes.append(bytes);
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
        for (const char c : bytes) {
            if (c != ';')
                continue;
            m_color.automatic = !m_colorSet;
            m_doc.colors.push_back(m_color);
            m_color = {};
            m_colorSet = false;
        }
        break;
    case Destination::StyleSheet:
        if (!m_styleOpen)
            break;
        for (const char c : bytes) {
            if (c == ';') {
                finishStyle();
                break;
            }
            m_style.nameBytes.push_back(c);
        }
        break;
    case Destination::FieldInstruction:
        if (m_fieldInstruction.size() + bytes.size() <= MaxFieldInstruction)
            m_fieldInstruction.append(bytes);
        break;
    case Destination::Picture:
        m_picture.addHex(bytes);
        break;
    case Destination::ShapeName:
        // Names are short words; a longer one is no name anybody looks for.
        if (m_shapeName.size() < 64)
            m_shapeName.append(bytes);
        break;
    case Destination::UnicodePair:
    case Destination::Skip:
    case Destination::ShapeInstructions:
    case Destination::Alternative:
        break;
    }
}

// Text in a single-byte code page decodes byte by byte, so it needs no
// gathering first: the table it decodes through, when the current font's text
// is such; nullptr for a symbol font or a double-byte code page.
const SingleByteTable* Reader::directTable()
{
    const Font* font = currentFont();
    if (font && font->symbol != SymbolFont::None)
        return nullptr;
    return decoderFor(codePageOfFont(font)).singleByteTable();
}

// An escaped byte and the text after it, decoded straight into the paragraph:
// no control word stands between them, so they share one format.
void Reader::addDecodedText(const SingleByteTable& table, unsigned char first)
{
    const Utf8Char& entry = table[first];
    appendUtf8(std::string_view(entry.bytes, entry.size));
    Paragraph& p = m_paragraph;
    m_tokens.takeText(table, p.text);
    p.runs.back().end = static_cast<std::uint32_t>(p.text.size());
}

bool Reader::showsText()
{
    return state().destination == Destination::Body && !state().hidden;
}

void Reader::flushBytes()
{
    if (m_pendingBytes.empty())
        return;
    m_scratch.clear();
    const Font* font = currentFont();
    if (font && font->symbol != SymbolFont::None) {
        for (const char c : m_pendingBytes) {
            const char32_t cp = symbolToUnicode(font->symbol, static_cast<unsigned char>(c));
            if (cp)
                core::appendUtf8(m_scratch, cp);
            else
                decoderFor(1252).decode(std::string_view(&c, 1), m_scratch);
        }
    } else {
        decoderFor(codePageOfFont(font)).decode(m_pendingBytes, m_scratch);
    }
    m_pendingBytes.clear();
    appendUtf8(m_scratch);
}

// Word and LibreOffice write every letter as "\uN" and its stand-ins, and
// the spaces and stops between words as plain text: nothing in such a run
// changes the group, so it is taken here without a token each. Its letters
// are gathered and added to the paragraph together; only what needs more than
// encoding (surrogates, symbol codes, NUL, values out of range) goes through
// addUnicode, and text that needs decoding is left to the tokens.
void Reader::takeUnicodeRun()
{
    if (!showsText())
        return;
    const int skip = state().unicodeSkip;
    const Font* font = currentFont();
    const bool asciiAsIs = !(font && font->symbol != SymbolFont::None);
    char letters[256];
    std::size_t used = 0;
    const auto flushLetters = [&] {
        appendUtf8(std::string_view(letters, used));
        used = 0;
    };
    std::int32_t value = 0;
    while (m_unicodeSkipLeft == 0) {
        if (m_tokens.takeUnicodeWord(value)) {
            if (const char32_t cp = plainUnicode(value); cp && !m_highSurrogate) {
                if (used > sizeof letters - 4)
                    flushLetters();
                used += encodeUtf8(cp, letters + used);
            } else {
                flushLetters();
                addUnicode(value);
            }
            m_unicodeSkipLeft = skip - m_tokens.skipHexEscapes(skip);
            continue;
        }
        if (!asciiAsIs)
            break;
        const std::size_t before = m_tokens.offset();
        const std::string_view text = m_tokens.takeAsciiText();
        if (m_tokens.offset() == before)
            break;
        if (text.empty())
            continue; // only line ends were passed over
        if (m_highSurrogate || text.size() > sizeof letters - used) {
            flushLetters();
            appendUtf8(text);
        } else {
            std::memcpy(letters + used, text.data(), text.size());
            used += text.size();
        }
    }
    flushLetters();
}

void Reader::addCodePoint(char32_t cp)
{
    if (!showsText() || cp == 0)
        return;
    flushBytes();
    char utf8[4];
    appendUtf8(std::string_view(utf8, encodeUtf8(cp, utf8)));
}

void Reader::addUnicode(std::int32_t value)
{
    if (!showsText())
        return;
    // \uN is a signed 16-bit value: negative ones stand for U+8000..U+FFFF.
    // Some writers put code points past U+FFFF directly; those are taken too.
    std::int64_t v = value;
    if (v < 0)
        v += 0x10000;
    if (v < 0 || v > 0x10FFFF) {
        addCodePoint(U'\uFFFD');
        return;
    }
    auto cp = static_cast<char32_t>(v);
    // Symbol fonts written as Unicode land in the private area at U+F0xx.
    // Some writers (LibreOffice in list markers) put those codes in a text
    // font; then the glyph is looked for in Wingdings, then in Symbol, since
    // no text font draws them.
    if (cp >= 0xF020 && cp <= 0xF0FF) {
        const Font* font = currentFont();
        const auto byte = static_cast<unsigned char>(cp & 0xFF);
        char32_t mapped = 0;
        if (font && font->symbol != SymbolFont::None)
            mapped = symbolToUnicode(font->symbol, byte);
        else if (!(mapped = symbolToUnicode(SymbolFont::Wingdings, byte)))
            mapped = symbolToUnicode(SymbolFont::Symbol, byte);
        if (mapped)
            cp = mapped;
    }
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
        const std::uint32_t index = internChars(f);
        if (p.runs.empty() || p.runs.back().format != index) {
            const auto at = static_cast<std::uint32_t>(p.text.size());
            p.runs.push_back(Run{at, at, index});
        }
        m_formatDirty = false;
    }
    p.text.append(utf8);
    p.runs.back().end = static_cast<std::uint32_t>(p.text.size());
}

int Reader::paragraphDepth()
{
    const ParaFormat& p = state().para;
    return p.inTable ? std::clamp(p.nesting, 1, MaxTableDepth) : 0;
}

int Reader::rowLevel()
{
    return std::max(1, paragraphDepth());
}

// The paragraph being read, finished with the paragraph format in effect at
// its mark.
Paragraph Reader::takeParagraph()
{
    flushBytes();
    flushLoneSurrogate();
    // Copied out at its final size, while the paragraph being read keeps its
    // room for the next one: grown from nothing in every paragraph, the text
    // and its runs cost a reallocation and a copy for every doubling.
    Paragraph p;
    p.text = std::string(m_paragraph.text);
    p.runs = std::vector<Run>(m_paragraph.runs);
    m_paragraph.text.clear();
    m_paragraph.runs.clear();
    p.format = internPara(state().para);
    if (p.runs.empty()) {
        CharFormat mark = state().chars;
        if (mark.font == NoIndex)
            mark.font = m_doc.defaultFont;
        p.markFormat = internChars(mark);
    }
    p.breakBefore = m_breakBefore || state().para.pageBreakBefore;
    m_breakBefore = false;
    m_formatDirty = true;
    m_preferredPicture = NoIndex;
    return p;
}

void Reader::endParagraph()
{
    const int depth = paragraphDepth();
    m_assembler.addParagraph(depth, takeParagraph());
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

void Reader::endFootnote()
{
    flushBytes();
    if (!m_paragraph.text.empty())
        endParagraph();
    m_assembler.endFootnote();
    if (!m_interrupted.empty()) {
        m_paragraph = std::move(m_interrupted.back().first);
        m_breakBefore = m_interrupted.back().second;
        m_interrupted.pop_back();
    }
    m_formatDirty = true;
}

void Reader::finishDocument()
{
    // A picture cut off by the end of the file still holds its place.
    if (m_pictureOpen)
        finishPicture();
    flushBytes();
    if (m_fontOpen)
        finishFont();
    while (!m_interrupted.empty())
        endFootnote();
    if (!m_paragraph.text.empty())
        endParagraph();
    m_assembler.finish();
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
    m_font.codePage = m_font.codePage ? m_font.codePage : codePage;
    // Symbol and Wingdings draw their own glyphs whatever charset a writer
    // gives them (LibreOffice writes them with charset 0).
    m_font.symbol = symbolFontNamed(m_font.name);
    const auto it = m_fontIndex.find(m_font.number);
    if (it != m_fontIndex.end()) {
        m_doc.fonts[it->second] = m_font;
    } else {
        m_fontIndex.emplace(m_font.number, m_doc.fonts.size());
        m_doc.fonts.push_back(m_font);
    }
    m_lastFontKnown = false;
    m_fontNameBytes.clear();
}

void Reader::finishStyle()
{
    m_styleOpen = false;
    if (!m_style.usable)
        return;
    // Old writers mark headings only by the style's name.
    std::string_view name = m_style.nameBytes;
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    if (!m_style.hasOutline && !m_style.character && startsWithIgnoringCase(name, "heading ") &&
        name.size() == 9 && name[8] >= '1' && name[8] <= '9')
        m_style.words.push_back(StyleWord{Word::OutlineLevel, true, name[8] - '1'});
    m_styleIndex[styleKey(m_style.number, m_style.character)] = m_styles.size();
    m_styles.push_back(std::move(m_style));
    m_style = Style{};
}

// A style's formatting is its own words over those of the styles it is based
// on, applied from the root of the chain down.
void Reader::applyStyle(int number, bool character)
{
    std::array<const Style*, MaxStyleChain> chain{};
    int length = 0;
    int next = number;
    while (length < MaxStyleChain && next != NoIndex) {
        const auto it = m_styleIndex.find(styleKey(next, character));
        if (it == m_styleIndex.end())
            break;
        const Style& style = m_styles[it->second];
        chain[static_cast<std::size_t>(length++)] = &style;
        next = style.basedOn == style.number ? NoIndex : style.basedOn;
    }
    for (int i = length - 1; i >= 0; --i)
        for (const StyleWord& w : chain[static_cast<std::size_t>(i)]->words)
            propertyWord(w.word, w.hasParameter, w.parameter);
}

void Reader::finishFieldInstruction()
{
    m_scratch.clear();
    decoderFor(m_doc.codePage).decode(m_fieldInstruction, m_scratch);
    m_fieldInstruction.clear();
    std::string target = hyperlinkTarget(m_scratch);
    if (target.empty())
        return;
    state().chars.link = static_cast<int>(m_doc.links.size());
    m_doc.links.push_back(std::move(target));
}

// Pictures and the shapes around them. Word writes each picture twice, as
// {\*\shppict{\pict...}} for readers that know shapes and {\nonshppict{\pict...}}
// for the rest; a shape holds its picture in the "pib" property and its text
// box in \shptxt, and adds a \shprslt drawn for readers that know no shapes.
void Reader::shapeDestination(Word word)
{
    GroupState& s = state();
    const Destination inside = s.destination;
    const bool shown = inside == Destination::Body;
    switch (word) {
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
    case Word::ShapeGroup:
        // The shapes of a group share one result: what any of them shows
        // makes it unneeded.
        if (!s.inShapeGroup) {
            m_shapeHasContent = false;
            m_preferredPicture = NoIndex;
        }
        if (word == Word::ShapeGroup)
            s.inShapeGroup = true;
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
    // Hidden text (\v) hides its pictures too.
    if (state().hidden) {
        m_picture.finish();
        return;
    }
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

// Formats change back and forth between a few: the last one found answers
// most questions without hashing.
std::uint32_t Reader::internChars(const CharFormat& f)
{
    if (m_lastChars < m_doc.charFormats.size() && m_doc.charFormats[m_lastChars] == f)
        return m_lastChars;
    const auto [it, added] =
        m_charIndex.try_emplace(f, static_cast<std::uint32_t>(m_doc.charFormats.size()));
    if (added)
        m_doc.charFormats.push_back(f);
    m_lastChars = it->second;
    return it->second;
}

std::uint32_t Reader::internPara(const ParaFormat& f)
{
    if (m_lastPara < m_doc.paraFormats.size() && m_doc.paraFormats[m_lastPara] == f)
        return m_lastPara;
    const auto [it, added] =
        m_paraIndex.try_emplace(f, static_cast<std::uint32_t>(m_doc.paraFormats.size()));
    if (added)
        m_doc.paraFormats.push_back(f);
    m_lastPara = it->second;
    return it->second;
}

const Font* Reader::currentFont()
{
    int number = state().chars.font;
    if (number == NoIndex)
        number = m_doc.defaultFont;
    if (m_lastFontKnown && number == m_lastFontNumber)
        return m_lastFont;
    const auto it = m_fontIndex.find(number);
    m_lastFontKnown = true;
    m_lastFontNumber = number;
    m_lastFont = it == m_fontIndex.end() ? nullptr : &m_doc.fonts[it->second];
    return m_lastFont;
}

int Reader::codePageOfFont(const Font* font) const
{
    if (!font || font->codePage == 0)
        return m_doc.codePage;
    return font->codePage;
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
