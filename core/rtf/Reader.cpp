#include "core/rtf/Reader.h"

#include "core/CodePage.h"
#include "core/Units.h"
#include "core/rtf/Assembler.h"
#include "core/rtf/ControlWords.h"
#include "core/rtf/EqField.h"
#include "core/rtf/Fields.h"
#include "core/rtf/GroupState.h"
#include "core/rtf/Interner.h"
#include "core/rtf/ListReader.h"
#include "core/rtf/Properties.h"
#include "core/rtf/ShapeReader.h"
#include "core/rtf/SymbolFonts.h"
#include "core/rtf/TableFormats.h"
#include "core/rtf/TextInput.h"
#include "core/rtf/Tokenizer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core::rtf {
namespace {

// Word allows 64 tab stops in a paragraph; more only cost memory.
constexpr std::size_t MaxTabStops = 64;
// Styles based on styles: a chain longer than this is a loop.
constexpr int MaxStyleChain = 16;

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

// Paragraph and character styles number themselves apart.
std::int64_t styleKey(int number, bool character)
{
    return std::int64_t{number} * 2 + (character ? 1 : 0);
}

// Reads tokens into the document: one state machine over a stack of group
// states, with no recursion on the input's nesting. The jobs it hands on:
// TextInput decodes the text into the paragraph being read, setFormatProperty
// sets most format fields, TableFormats keeps rows, cells and borders,
// ShapeReader pictures and shapes, Fields the instructions of fields, the
// Assembler puts finished paragraphs where they belong.
class Reader
{
public:
    Reader(std::string_view input, Document& doc)
        : m_tokens(input), m_doc(doc), m_assembler(doc), m_text(m_tokens, doc, m_stack),
          m_lists(m_text), m_paras(doc.paraFormats)
    {
        m_stack.reserve(64);
        m_stack.emplace_back();
    }

    ReadStatus run();

private:
    void noteParagraphLimit();
    GroupState& state() { return m_stack.back(); }

    bool skipDestination(ReadStatus& status);
    void groupStart();
    void groupEnd();
    void controlWord(const Token& t);
    void controlSymbol(const Token& t);
    void destinationWord(Word word);
    void propertyWord(Word word, bool hasParameter, std::int32_t p);
    void actionWord(Word word);
    void styleSheetWord(Word word, bool hasParameter, std::int32_t p);

    void addText(std::string_view bytes);

    int paragraphDepth();
    Paragraph takeParagraph();
    void endParagraph();
    void breakHere(bool section);
    void beginFootnote();
    void endFootnote();
    void finishDocument();

    void finishFont();
    void finishStyle();
    void applyStyle(int number, bool character);
    void finishFieldInstruction();
    void flushFieldBytes();
    void finishField();
    void finishPicture();
    void addFootnoteNumber(Paragraph& p, int number);

    Tokenizer m_tokens;
    Document& m_doc;
    Assembler m_assembler;
    std::vector<GroupState> m_stack;
    TextInput m_text;
    ListReader m_lists;
    ParaFormatInterner m_paras;
    bool m_ignorable = false;    // "\*" seen: an unknown destination after it is skipped
    bool m_atGroupStart = false; // the last token opened a group
    // The \listtext or \pntext group being read: its depth and where its text begins.
    std::size_t m_listTextDepth = 0;
    std::size_t m_listTextBegin = 0;
    bool m_breakBefore = false;
    // A section ended: the next paragraph shows a break unless the section it
    // starts follows on the same page (\sbknone, which AbiWord writes in every
    // file and Word for a continuous section break).
    bool m_sectionEnded = false;
    bool m_sectionContinuous = false;

    // Footnotes interrupt the paragraph that refers to them, and the breaks
    // that wait for it.
    struct Interrupted
    {
        Paragraph paragraph;
        bool breakBefore;
        bool sectionEnded;
    };
    std::vector<Interrupted> m_interrupted;
    int m_footnoteCount = 0;
    int m_markInText = 0;            // the footnote whose \chftn the text wrote last
    bool m_footnoteHasMark = false;  // the footnote being read writes its \chftn
    std::size_t m_footnoteFirst = 0; // its first paragraph in Document::paragraphs

    bool m_fontOpen = false;
    Font m_font;
    std::string m_fontNameBytes;

    bool m_colorSet = false;
    Color m_color;

    bool m_styleOpen = false;
    std::size_t m_styleDepth = 0;
    Style m_style;
    std::vector<Style> m_styles;
    std::unordered_map<std::int64_t, std::size_t> m_styleIndex; // by styleKey()

    // Fields: the instruction being read (UTF-8, and bytes still to decode),
    // and the fields open around the text.
    std::string m_fieldInstruction;
    std::string m_fieldBytes;
    int m_fieldCodePage = 0; // the code page of the font the bytes are in
    struct OpenField
    {
        std::size_t depth = 0; // the group that holds \field
        std::string instruction;
        std::size_t paragraphs = 0; // where the document stood when it opened
        std::size_t textSize = 0;
    };
    std::vector<OpenField> m_fields;
    std::string m_scratch;

    ShapeReader m_shapes;
    TableFormats m_tables;
    TabKind m_tabKind = TabKind::Left;
    TabLeader m_tabLeader = TabLeader::None;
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
        if (m_text.hasWaitingBytes() && t.kind != TokenKind::Text && t.kind != TokenKind::HexByte)
            m_text.flushBytes();
        if (m_text.skipStandIn(t))
            continue;
        if (t.kind != TokenKind::ControlWord)
            m_ignorable = false;
        const bool firstInGroup = m_atGroupStart;
        m_atGroupStart = t.kind == TokenKind::GroupStart;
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
            // "\*" marks an ignorable destination only as the first thing in
            // its group; later in a group it is a symbol of no meaning, and
            // the group's text shows.
            if (t.name[0] == '*')
                m_ignorable = firstInGroup;
            else
                controlSymbol(t);
            continue;
        case TokenKind::HexByte: {
            if (state().destination == Destination::Picture)
                continue;
            // A NUL is no text: dropped like a raw NUL byte and "\u0". In a
            // list level's text it stands for the first level's number.
            if (t.byte == 0 && state().destination != Destination::Lists)
                continue;
            if (m_text.addDecodedEscape(t.byte))
                continue;
            const char byte = static_cast<char>(t.byte);
            addText(std::string_view(&byte, 1));
            m_text.takeTextAfterEscape();
            continue;
        }
        case TokenKind::Text:
            addText(t.text);
            continue;
        case TokenKind::Binary:
            if (state().destination == Destination::Picture)
                m_shapes.picture().addBinary(t.text);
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
    if (m_doc.paragraphs.size() >= MaxParagraphs)
        noteParagraphLimit();
    finishDocument();
    return status;
}

// The read stopped at the paragraph limit. Unless only the closing of groups
// was left, the document is cut there, and the model says so.
void Reader::noteParagraphLimit()
{
    Token t = m_tokens.next();
    while (t.kind == TokenKind::GroupEnd)
        t = m_tokens.next();
    if (t.kind == TokenKind::End)
        return;
    m_doc.cutAtParagraphLimit = true;
    m_doc.cutOffset = t.offset;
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
    s.opensListPart = false;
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
    if (s.destination == Destination::Picture && m_shapes.pictureOpen())
        finishPicture();
    if (m_styleOpen && m_stack.size() == m_styleDepth)
        finishStyle();
    const bool endsInstruction =
        s.destination == Destination::FieldInstruction &&
        m_stack[m_stack.size() - 2].destination != Destination::FieldInstruction;
    if (s.destination == Destination::Lists && s.opensListPart)
        m_lists.close(s, m_stack[m_stack.size() - 2]);
    if (m_listTextDepth == m_stack.size()) {
        m_listTextDepth = 0;
        m_lists.endListText(m_listTextBegin);
    }
    if (s.endsFootnote)
        endFootnote();
    m_stack.pop_back();
    if (endsInstruction)
        finishFieldInstruction();
    if (!m_fields.empty() && m_fields.back().depth > m_stack.size())
        finishField();
    m_text.formatChanged();
}

void Reader::controlWord(const Token& t)
{
    const bool ignorable = m_ignorable;
    m_ignorable = false;
    if (state().destination == Destination::Picture) {
        if (!t.nameTooLong)
            m_shapes.picture().addWord(t.name, t.parameter, t.hasParameter);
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
        m_text.addCodePoint(info->character);
        break;
    case WordKind::Property:
        if (info->word == Word::FontFamilyName) {
            if (state().destination == Destination::FontTable && m_fontOpen)
                m_font.family = static_cast<FontFamily>(info->character);
            break;
        }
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
    case Word::FieldResult:
    case Word::ReadThrough:
        break;
    case Word::Field:
        if (s.destination == Destination::Body && m_fields.size() < MaxGroupDepth)
            m_fields.push_back(OpenField{
                m_stack.size(), {}, m_doc.paragraphs.size(), m_text.paragraph().text.size()});
        break;
    case Word::ListText:
        if (s.destination == Destination::Body) {
            m_text.flushBytes();
            s.listMarker = true;
            m_listTextDepth = m_stack.size();
            m_listTextBegin = m_text.paragraph().text.size();
            m_lists.beginListText();
        }
        break;
    case Word::FontTable:
        s.destination = Destination::FontTable;
        break;
    case Word::FontPanose:
        s.destination =
            s.destination == Destination::FontTable ? Destination::FontPanose : Destination::Skip;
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
        m_fieldBytes.clear();
        break;
    case Word::Footnote:
        // A footnote inside a footnote reads as part of it.
        if (s.destination != Destination::Body || m_assembler.inFootnote())
            break;
        beginFootnote();
        break;
    case Word::OldListProperties:
        // Word 95 and WordPad describe the list in \pn; the marker itself is
        // in \pntext. The paragraph the group sits in is a list item.
        if (m_stack.size() >= 2) {
            ParaFormat& outer = m_stack[m_stack.size() - 2].para;
            if (outer.list == NoIndex)
                outer.list = 0;
        }
        if (!m_lists.open(word, s))
            s.destination = Destination::Skip;
        break;
    case Word::ListTable:
    case Word::ListDefinition:
    case Word::ListLevelGroup:
    case Word::LevelText:
    case Word::LevelNumbers:
    case Word::ListOverrideTable:
    case Word::ListOverrideEntry:
    case Word::OverrideLevel:
    case Word::OldListTextBefore:
    case Word::OldListTextAfter:
        if (!m_lists.open(word, s))
            s.destination = Destination::Skip;
        break;
    // Word 95's drawing objects: nothing of them is text but their text boxes'
    // text, shown where the object stands, as a shape's text box is.
    case Word::DrawingObject:
        if (s.destination == Destination::Body)
            s.destination = Destination::ShapeInstructions;
        break;
    case Word::DrawingTextBox:
        if (s.destination == Destination::ShapeInstructions)
            s.destination = Destination::Body;
        break;
    // A shape property's name and value are never text, also where a broken
    // file writes one outside its shape.
    case Word::ShapeProperty:
        if (s.destination == Destination::Body)
            s.destination = Destination::ShapeInstructions;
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
        m_shapes.destination(word, s);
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
    // Only formatting words can change the format of the next text; \uN,
    // the most frequent word of all, is not one of them.
    if (isFormattingWord(word))
        m_text.formatChanged();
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
        m_doc.defaultTab = p > 0 ? std::min(p, MaxLength) : DefaultTabTwips;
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
        if (s.destination == Destination::Lists) {
            m_lists.addUnicode(p, s);
        } else if (s.destination == Destination::FieldInstruction) {
            flushFieldBytes();
            const std::int64_t v = unicodeWordValue(p);
            if (v > 0 && v <= 0x10FFFF && m_fieldInstruction.size() + 4 <= MaxFieldInstruction)
                core::appendUtf8(m_fieldInstruction, static_cast<char32_t>(v));
        }
        m_text.addUnicodeWord(p);
        break;
    // Mail bodies mark with \htmlrtf the text that only their RTF shows; it
    // is text like any other here, and what the mail program kept of its
    // HTML is in \htmltag groups, which are skipped.
    case Word::HtmlRtf:
        break;
    case Word::ParagraphStyle:
        applyStyle(p, false);
        s.para.style = p;
        break;
    case Word::CharacterStyle:
        applyStyle(p, true);
        break;
    case Word::FootnoteMark:
        if (s.destination == Destination::Body) {
            m_text.flushBytes();
            // Inside a footnote the mark is its own number; in the text, the
            // number of the footnote that follows.
            const int n = m_assembler.inFootnote() ? m_footnoteCount : m_footnoteCount + 1;
            m_text.append(std::to_string(n));
            if (m_assembler.inFootnote())
                m_footnoteHasMark = true;
            else
                m_markInText = n;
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
            s.chars.font = p;
        }
        break;
    case Word::Hidden:
        s.hidden = !hasParameter || p != 0;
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
        if (s.para.tabs.size() < MaxTabStops)
            s.para.tabs.push_back(TabStop{clampLength(p), m_tabKind, m_tabLeader});
        m_tabKind = TabKind::Left;
        m_tabLeader = TabLeader::None;
        break;
    case Word::SectionDefault:
    case Word::SectionBreakShown:
        m_sectionContinuous = false;
        break;
    case Word::SectionBreakNone:
        m_sectionContinuous = true;
        break;
    case Word::ShapeInHeader:
        if (!hasParameter || p != 0)
            m_shapes.belongsToHeader(s);
        break;
    case Word::RowDefaults:
        m_tables.startRow(std::clamp(paragraphDepth(), 1, MaxTableDepth));
        break;
    default:
        if (word >= Word::ListId && word <= Word::OldListFont) {
            m_lists.word(word, hasParameter, p, s);
            break;
        }
        if (word >= Word::BorderTop && word <= Word::BorderColor)
            m_tables.setBorderWord(word, p, s.para);
        else if (!setFormatProperty(word, hasParameter, p, s.chars, s.para))
            m_tables.setTableWord(word, p);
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
        m_text.formatChanged();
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
        breakHere(false);
        break;
    case Word::Section:
        breakHere(true);
        m_lists.sectionBreak();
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
        m_text.flushBytes();
        if (!m_text.paragraph().text.empty())
            m_assembler.addParagraph(depth, takeParagraph());
        m_assembler.endRow(depth, m_tables.row(std::min(depth, MaxTableDepth)));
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
        m_text.addCodePoint(U'\u00A0');
        break;
    case '-':
        m_text.addCodePoint(U'\u00AD');
        break;
    case '_':
        m_text.addCodePoint(U'\u2011');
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
        m_text.addBytes(bytes);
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
    case Destination::FontPanose:
        // Ten bytes: anything longer is not a classification.
        for (const char c : bytes)
            if (m_fontOpen && std::isxdigit(static_cast<unsigned char>(c)) &&
                m_font.panose.size() < 20)
                m_font.panose.push_back(c);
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
        // The instruction's bytes are in the code page of their font, like
        // text (Japanese ruby in a document of code page 1252).
        if (const int codePage = m_text.codePageOf(m_text.currentFont());
            codePage != m_fieldCodePage) {
            flushFieldBytes();
            m_fieldCodePage = codePage;
        }
        if (m_fieldInstruction.size() + m_fieldBytes.size() + bytes.size() <= MaxFieldInstruction)
            m_fieldBytes.append(bytes);
        break;
    case Destination::Lists:
        m_lists.addBytes(bytes, state());
        break;
    case Destination::Picture:
        m_shapes.picture().addHex(bytes);
        break;
    case Destination::ShapeName:
        m_shapes.addName(bytes);
        break;
    case Destination::UnicodePair:
    case Destination::Skip:
    case Destination::ShapeInstructions:
    case Destination::Alternative:
        break;
    }
}

int Reader::paragraphDepth()
{
    const ParaFormat& p = state().para;
    return p.inTable ? std::clamp(p.nesting, 1, MaxTableDepth + 1) : 0;
}

// The paragraph being read, finished with the paragraph format in effect at
// its mark.
Paragraph Reader::takeParagraph()
{
    Paragraph p = m_text.takeParagraph();
    ParaFormat para = state().para;
    m_lists.endParagraph(p, para);
    p.format = m_paras.intern(para);
    p.breakBefore =
        m_breakBefore || (m_sectionEnded && !m_sectionContinuous) || state().para.pageBreakBefore;
    m_breakBefore = false;
    m_sectionEnded = false;
    m_shapes.endParagraph();
    return p;
}

void Reader::endParagraph()
{
    const int depth = paragraphDepth();
    m_assembler.addParagraph(depth, takeParagraph());
}

// A page or section break: in a continuous view it becomes a visible break
// before whatever follows, so a paragraph it interrupts ends here. A section
// break shows only when the section after it starts a new page or column:
// that is a property of the section, which its words after "\sect" give (or
// those of the section before, which it inherits), so it is settled when the
// next paragraph ends.
void Reader::breakHere(bool section)
{
    m_text.flushBytes();
    if (!m_text.paragraph().text.empty())
        endParagraph();
    (section ? m_sectionEnded : m_breakBefore) = true;
}

void Reader::beginFootnote()
{
    m_text.flushBytes();
    // A footnote that the text gives no mark is numbered where it stands.
    if (m_markInText != m_footnoteCount + 1 && m_text.showsText()) {
        CharFormat& chars = state().chars;
        const VerticalPosition before = chars.vertical;
        chars.vertical = VerticalPosition::Superscript;
        m_text.formatChanged();
        m_text.append(std::to_string(m_footnoteCount + 1));
        chars.vertical = before;
    }
    m_footnoteHasMark = false;
    m_footnoteFirst = m_doc.paragraphs.size();
    m_lists.interrupt();
    m_interrupted.push_back({std::move(m_text.paragraph()), m_breakBefore, m_sectionEnded});
    m_text.paragraph() = Paragraph{};
    m_breakBefore = false;
    m_sectionEnded = false;
    m_text.formatChanged();
    state().endsFootnote = true;
    ++m_footnoteCount;
    m_assembler.beginFootnote();
}

void Reader::endFootnote()
{
    m_text.flushBytes();
    if (!m_text.paragraph().text.empty())
        endParagraph();
    // ... and given the same number at its start, so the two can be matched.
    if (!m_footnoteHasMark && m_footnoteFirst < m_doc.paragraphs.size())
        addFootnoteNumber(m_doc.paragraphs[m_footnoteFirst], m_footnoteCount);
    m_footnoteHasMark = true;
    m_assembler.endFootnote();
    if (!m_interrupted.empty()) {
        m_text.paragraph() = std::move(m_interrupted.back().paragraph);
        m_lists.resume();
        m_breakBefore = m_interrupted.back().breakBefore;
        m_sectionEnded = m_interrupted.back().sectionEnded;
        m_interrupted.pop_back();
    }
    m_text.formatChanged();
}

void Reader::finishDocument()
{
    // A picture cut off by the end of the file still holds its place.
    if (m_shapes.pictureOpen())
        finishPicture();
    m_text.flushBytes();
    if (m_fontOpen)
        finishFont();
    while (!m_interrupted.empty())
        endFootnote();
    if (!m_text.paragraph().text.empty())
        endParagraph();
    m_assembler.finish();
}

void Reader::finishFont()
{
    m_fontOpen = false;
    const int codePage = m_font.codePage ? m_font.codePage : codePageForCharset(m_font.charset);
    m_scratch.clear();
    m_text.decoderFor(codePage ? codePage : m_doc.codePage).decode(m_fontNameBytes, m_scratch);
    while (!m_scratch.empty() && m_scratch.back() == ' ')
        m_scratch.pop_back();
    m_font.name = m_scratch;
    m_font.codePage = m_font.codePage ? m_font.codePage : codePage;
    // Symbol and Wingdings draw their own glyphs whatever charset a writer
    // gives them (LibreOffice writes them with charset 0).
    m_font.symbol = symbolFontNamed(m_font.name);
    m_text.storeFont(m_font);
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

void Reader::flushFieldBytes()
{
    if (m_fieldBytes.empty())
        return;
    m_text.decoderFor(m_fieldCodePage).decode(m_fieldBytes, m_fieldInstruction);
    m_fieldBytes.clear();
}

void Reader::finishFieldInstruction()
{
    flushFieldBytes();
    m_scratch = std::move(m_fieldInstruction);
    m_fieldInstruction.clear();
    if (!m_fields.empty() && m_fields.back().depth == m_stack.size())
        m_fields.back().instruction = m_scratch;
    std::string target = hyperlinkTarget(m_scratch);
    if (target.empty())
        return;
    state().chars.link = static_cast<int>(m_doc.links.size());
    m_doc.links.push_back(std::move(target));
}

// A field ends. One whose stored result shows nothing shows what it can
// make of its instruction: the base text of an EQ field.
void Reader::finishField()
{
    const OpenField field = std::move(m_fields.back());
    m_fields.pop_back();
    m_text.flushBytes();
    if (field.paragraphs == m_doc.paragraphs.size() &&
        field.textSize == m_text.paragraph().text.size() && m_text.showsText() &&
        eqFieldText(field.instruction, m_scratch))
        m_text.append(m_scratch);
}

void Reader::addFootnoteNumber(Paragraph& p, int number)
{
    CharFormat chars = m_text.formatAtStart(p);
    m_text.prependText(p, " ", chars);
    chars.vertical = VerticalPosition::Superscript;
    m_text.prependText(p, std::to_string(number), chars);
    // The paragraph no longer begins with its list marker.
    p.markerEnd = 0;
}

void Reader::finishPicture()
{
    const int index = m_shapes.finishPicture(state(), m_doc);
    if (index == NoIndex)
        return;
    // The picture stands in the text as one object replacement character in a
    // run of its own.
    m_text.flushBytes();
    CharFormat& chars = state().chars;
    const int before = chars.picture;
    chars.picture = index;
    m_text.formatChanged();
    m_text.append("\xEF\xBF\xBC");
    chars.picture = before;
    m_text.formatChanged();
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
