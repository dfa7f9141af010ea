/*
 * Turns RTF's list groups into definitions for the numbering, and gives paragraphs their markers.
 * Opening a group marks its state with the part it holds; words and text then fill that part's
 * scratch value, and closing hands it to the enclosing part or to m_numbering. Marker text is kept
 * as raw pieces and decoded only at the close, when the font is known. At a paragraph's end, the
 * marker the writer drew is kept, or a counted one is put before the text.
 */
#include "core/rtf/ListReader.h"

#include "core/CodePage.h"
#include "core/rtf/SymbolFonts.h"

#include <algorithm>

namespace core::rtf {
namespace {

// A level's text holds at most this many characters; Word allows 255 and
// writes a handful.
constexpr std::size_t MaxLevelText = 255;

// What a list marker shows for a glyph of a symbol font that has no Unicode
// counterpart: any bullet is better than none.
constexpr char32_t MarkerFallback = U'\u2022';

bool isBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\xA0'; });
}

std::size_t codePoints(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        // UTF-8 continuation bytes are 10xxxxxx; each other byte begins a code point, so a
        // two-byte letter counts once.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The first `count` code points of `utf8`.
std::string_view firstCodePoints(std::string_view utf8, std::size_t count)
{
    // The cut falls only before a byte that begins a code point: 2 of "aéb" stops at byte 3 and
    // gives "aé". A count past the end gives the whole text.
    std::size_t at = 0;
    for (; at < utf8.size(); ++at)
        if ((static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80 && count-- == 0)
            break;
    return utf8.substr(0, at);
}

// \leveljcN and \leveljcnN: 0 left, 1 centred, 2 right. (In right-to-left
// paragraphs \leveljcn's 0 and 2 change sides; the view lays every
// paragraph out left to right.)
Alignment markerAlignmentFromRtf(std::int32_t value)
{
    return value == 1 ? Alignment::Center : value == 2 ? Alignment::Right : Alignment::Left;
}

} // namespace

// Takes a group word only where its part belongs, and then moves the group into
// Destination::Lists. A word out of place returns false and leaves the state as it was. Scratch
// values are reset as their part opens, so nothing of an earlier group carries over.
bool ListReader::open(Word word, GroupState& s)
{
    // A group with another destination may still carry a listPart copied from the group around it;
    // it counts only inside Lists.
    const ListPart inside = s.destination == Destination::Lists ? s.listPart : ListPart::None;
    ListPart part = ListPart::None;
    switch (word) {
    case Word::ListTable:
        if (s.destination == Destination::Body)
            part = ListPart::Table;
        break;
    case Word::ListDefinition:
        if (inside == ListPart::Table) {
            part = ListPart::List;
            m_list = ListDefinition{};
            m_levelCount = 0;
        }
        break;
    case Word::ListLevelGroup:
        // A level stands in a list or in an override; finishLevel tells which by the enclosing
        // group's part.
        if (inside == ListPart::List || inside == ListPart::OverrideLevel) {
            part = ListPart::Level;
            m_level = ListLevel{};
            m_levelText.clear();
            m_levelAlignedRtl = false;
        }
        break;
    case Word::LevelText:
        if (inside == ListPart::Level)
            part = ListPart::LevelText;
        break;
    case Word::LevelNumbers:
        // Placeholders are told by their bytes, 0 to 8, in the level's text;
        // the positions this gives add nothing to that.
        if (inside == ListPart::Level)
            part = ListPart::LevelNumbers;
        break;
    case Word::ListOverrideTable:
        if (s.destination == Destination::Body)
            part = ListPart::OverrideTable;
        break;
    case Word::ListOverrideEntry:
        if (inside == ListPart::OverrideTable) {
            part = ListPart::Override;
            m_override = ListOverride{};
        }
        break;
    case Word::OverrideLevel:
        if (inside == ListPart::Override) {
            part = ListPart::OverrideLevel;
            m_overrideLevel = LevelOverride{};
            // The level is told by position: the first \lfolevel of an override is level 0, the
            // second level 1.
            m_overrideLevel.level = static_cast<int>(m_override.levels.size());
            m_overrideStarts = false;
        }
        break;
    case Word::OldListProperties:
        if (s.destination == Destination::Body) {
            part = ListPart::Old;
            m_old = OldListLevel{};
            m_oldBefore.clear();
            m_oldAfter.clear();
        }
        break;
    case Word::OldListTextBefore:
    case Word::OldListTextAfter:
        if (inside == ListPart::Old)
            part = word == Word::OldListTextBefore ? ListPart::OldBefore : ListPart::OldAfter;
        break;
    default:
        break;
    }
    if (part == ListPart::None)
        return false;
    s.destination = Destination::Lists;
    s.listPart = part;
    s.opensListPart = true;
    return true;
}

// Finishes the part that s holds; outer is the state of the group around it. It goes by listPart
// alone, which groups nested in a part copy, so it must run only for the group with opensListPart
// set, or the part would end early.
void ListReader::close(const GroupState& s, const GroupState& outer)
{
    switch (s.listPart) {
    case ListPart::List:
        m_numbering.addList(std::move(m_list));
        m_list = ListDefinition{};
        break;
    case ListPart::Level:
        finishLevel(s, outer);
        break;
    case ListPart::Override:
        // \lsN stands in the override's group like a paragraph's.
        if (s.para.list != NoIndex) {
            m_override.number = s.para.list;
            m_numbering.addOverride(std::move(m_override));
        }
        // An override that gave no number could not be named by a paragraph; it is dropped here.
        m_override = ListOverride{};
        break;
    case ListPart::OverrideLevel:
        if (m_override.levels.size() < ListLevels)
            m_override.levels.push_back(m_overrideLevel);
        break;
    case ListPart::Old:
        m_paragraphOld = m_old;
        // Decoded now because \pnf may follow the text in the group. No levels are passed, so
        // small byte values are text and not placeholders.
        m_paragraphOld.textBefore = decode(m_oldBefore, 0, MaxLevelText, m_old.font, nullptr);
        m_paragraphOld.textAfter = decode(m_oldAfter, 0, MaxLevelText, m_old.font, nullptr);
        m_hasOld = true;
        break;
    default:
        break;
    }
}

void ListReader::finishLevel(const GroupState& s, const GroupState& outer)
{
    ListLevel& level = m_level;
    // The group began as a copy of outer, so a difference is what shows that the level set a font.
    // Otherwise font stays NoIndex and the marker takes the format at the paragraph's start.
    if (s.chars.font != outer.chars.font)
        level.font = s.chars.font;
    if (s.para.leftIndent != outer.para.leftIndent ||
        s.para.firstIndent != outer.para.firstIndent) {
        level.hasIndent = true;
        level.leftIndent = s.para.leftIndent;
        level.firstIndent = s.para.firstIndent;
    }
    // The text's first character is its length, then come its characters.
    if (!m_levelText.empty()) {
        // For the bytes 3, 0, '.', 1, ';' the length is 3: decoding from 1 gives level 0, ".",
        // level 1, and the ';' is left out. With a length beyond the text, decode stops at its
        // end.
        const std::size_t length = std::min<std::size_t>(m_levelText.front().value, MaxLevelText);
        decode(m_levelText, 1, length, level.font, &level.pieces);
    }
    // An override's level waits in m_overrideLevel until that group closes. A list's level takes
    // the next slot, and those past the ninth are dropped.
    if (outer.listPart == ListPart::OverrideLevel) {
        m_overrideLevel.hasFormat = true;
        m_overrideLevel.format = std::move(level);
    } else if (m_levelCount < ListLevels) {
        m_list.levels[static_cast<std::size_t>(m_levelCount++)] = std::move(level);
    }
    m_level = ListLevel{};
}

// The text of `count` characters of `pieces` from `from`, bytes decoded in
// the font's code page or symbols, into `levels` as text and placeholders
// when given, else returned whole.
std::string ListReader::decode(const std::vector<Piece>& pieces, std::size_t from,
                               std::size_t count, int fontNumber, std::vector<MarkerPiece>* levels)
{
    const Font* font = m_text.fontNumbered(fontNumber);
    const bool symbol = font && font->symbol != SymbolFont::None;
    std::string text;
    std::string bytes;
    // Counts decoded characters and placeholders, not bytes: a double-byte character uses up one
    // of count.
    std::size_t taken = 0;
    const auto addText = [&](std::string_view utf8) {
        // A run of bytes is decoded whole and may overshoot, so it is cut to what is left of
        // count.
        const std::string_view part = firstCodePoints(utf8, count - taken);
        taken += codePoints(part);
        text += part;
    };
    const auto flushText = [&] {
        // Literal text gathers until a placeholder or the end, so neighbouring runs make one
        // piece. Without levels nothing is flushed and the text is returned whole.
        if (levels && !text.empty())
            levels->push_back(MarkerPiece{std::move(text), NoIndex});
        if (levels)
            text.clear();
    };
    for (std::size_t i = from; i < pieces.size() && taken < count; ++i) {
        const Piece& piece = pieces[i];
        if (piece.byte && levels && piece.value < ListLevels) {
            flushText();
            levels->push_back(MarkerPiece{{}, static_cast<int>(piece.value)});
            ++taken;
            continue;
        }
        if (piece.byte) {
            // Bytes of a double-byte code page decode together.
            bytes.clear();
            for (; i < pieces.size() && pieces[i].byte && !(levels && pieces[i].value < ListLevels);
                 ++i)
                bytes.push_back(static_cast<char>(pieces[i].value));
            // The run stopped one past its last byte, and the outer loop steps on as well. At
            // least one byte was read, so i cannot fall below from.
            --i;
            std::string utf8;
            if (symbol) {
                for (const char c : bytes) {
                    const char32_t cp =
                        symbolToUnicode(font->symbol, static_cast<unsigned char>(c));
                    core::appendUtf8(utf8, cp ? cp : MarkerFallback);
                }
            } else {
                m_text.decoderFor(m_text.codePageOf(font)).decode(bytes, utf8);
            }
            addText(utf8);
            continue;
        }
        char32_t cp = piece.value;
        if (cp >= FirstSymbolPrivate && cp <= LastSymbolPrivate) {
            // The low byte is the glyph's code, read in the symbol font when there is one.
            const auto byte = static_cast<unsigned char>(cp & 0xFF);
            const char32_t mapped =
                symbol ? symbolToUnicode(font->symbol, byte) : privateUseSymbol(byte);
            cp = mapped ? mapped : MarkerFallback;
        }
        std::string utf8;
        core::appendUtf8(utf8, cp);
        addText(utf8);
    }
    flushText();
    return text;
}

void ListReader::word(Word word, bool hasParameter, std::int32_t p, const GroupState& s)
{
    if (s.destination != Destination::Lists)
        return;
    // \levellegal and \levellegal1 turn on, \levellegal0 turns off.
    const bool on = !hasParameter || p != 0;
    const ListPart part = s.listPart;
    ListLevel* level = part == ListPart::Level ? &m_level : nullptr;
    switch (word) {
    case Word::ListId:
        // The same word gives a list its id and, in an override, names the list it refers to;
        // ListNumbering::resolve brings the two together.
        if (part == ListPart::List)
            m_list.id = p;
        else if (part == ListPart::Override)
            m_override.listId = p;
        break;
    case Word::ListRestartSection:
        if (part == ListPart::List)
            m_list.restartEachSection = on;
        break;
    case Word::LevelFormat:
        if (level)
            level->format = numberFormatFromRtf(p);
        break;
    case Word::LevelStartAt:
        if (level) {
            // Taken only when OverrideStartAt came earlier in the group. A start inside a nested
            // level goes to that level instead.
            level->startAt = p;
        } else if (part == ListPart::OverrideLevel && m_overrideStarts) {
            m_overrideLevel.hasStartAt = true;
            m_overrideLevel.startAt = p;
        }
        break;
    case Word::LevelFollow:
        if (level)
            level->follow = p == 1   ? LevelFollow::Space
                            : p == 2 ? LevelFollow::Nothing
                                     : LevelFollow::Tab;
        break;
    // Word writes both and reads \leveljcn where it is given.
    case Word::LevelAlignment:
    case Word::LevelAlignmentRtl:
        // In either order the \leveljcn value stays: a later \leveljc is ignored, an earlier one
        // overwritten.
        if (level && (word == Word::LevelAlignmentRtl || !m_levelAlignedRtl))
            level->alignment = markerAlignmentFromRtf(p);
        m_levelAlignedRtl = m_levelAlignedRtl || word == Word::LevelAlignmentRtl;
        break;
    case Word::LevelNoRestart:
        if (level)
            level->noRestart = on;
        break;
    case Word::LevelLegal:
        if (level)
            level->legal = on;
        break;
    case Word::OverrideStartAt:
        if (part == ListPart::OverrideLevel)
            m_overrideStarts = true;
        break;
    case Word::OverrideFormat:
        // Nothing to keep: finishLevel sets hasFormat when a level group is there.
        break;
    default:
        if (part != ListPart::Old)
            break;
        switch (word) {
        case Word::OldListBody:
            m_old.kind = OldListKind::Body;
            break;
        case Word::OldListBullet:
            m_old.kind = OldListKind::Bullet;
            break;
        case Word::OldListContinue:
            m_old.kind = OldListKind::Continue;
            break;
        case Word::OldListOutline:
            m_old.kind = OldListKind::Outline;
            // Keeps the level in 1 to 9, the range nextOld turns into an index: 0 gives 1 and 12
            // gives 9.
            m_old.outlineLevel = std::clamp(p, 1, ListLevels);
            break;
        case Word::OldListDecimal:
            m_old.format = NumberFormat::Decimal;
            break;
        case Word::OldListUpperRoman:
            m_old.format = NumberFormat::UpperRoman;
            break;
        case Word::OldListLowerRoman:
            m_old.format = NumberFormat::LowerRoman;
            break;
        case Word::OldListUpperLetter:
            m_old.format = NumberFormat::UpperLetter;
            break;
        case Word::OldListLowerLetter:
            m_old.format = NumberFormat::LowerLetter;
            break;
        case Word::OldListOrdinal:
            m_old.format = NumberFormat::Ordinal;
            break;
        case Word::OldListStart:
            m_old.startAt = p;
            break;
        case Word::OldListLeft:
            m_old.alignment = Alignment::Left;
            break;
        case Word::OldListCenter:
            m_old.alignment = Alignment::Center;
            break;
        case Word::OldListRight:
            m_old.alignment = Alignment::Right;
            break;
        case Word::OldListFont:
            m_old.font = p;
            break;
        default:
            break;
        }
        break;
    }
}

// Where the text of a list group goes: nowhere but in a level's text and in
// \pn's texts before and after the number.
std::vector<ListReader::Piece>* ListReader::textOf(ListPart part)
{
    switch (part) {
    case ListPart::LevelText:
        return &m_levelText;
    case ListPart::OldBefore:
        return &m_oldBefore;
    case ListPart::OldAfter:
        return &m_oldAfter;
    default:
        return nullptr;
    }
}

void ListReader::addBytes(std::string_view bytes, const GroupState& s)
{
    std::vector<Piece>* into = textOf(s.listPart);
    if (!into)
        return;
    for (const char c : bytes) {
        // Leaves room for 256 pieces: the length byte and 255 characters.
        if (into->size() > MaxLevelText)
            return;
        into->push_back(Piece{true, static_cast<unsigned char>(c)});
    }
}

void ListReader::addUnicode(std::int32_t value, const GroupState& s)
{
    std::vector<Piece>* into = textOf(s.listPart);
    if (!into || into->size() > MaxLevelText)
        return;
    const std::int64_t v = unicodeWordValue(value);
    // Zero, negatives and values past Unicode's last code point are dropped.
    if (v > 0 && v <= 0x10FFFF)
        into->push_back(Piece{false, static_cast<char32_t>(v)});
}

void ListReader::endListText(std::size_t begin)
{
    const std::string& text = m_text.paragraph().text;
    // A blank marker is cut out again and forgotten, which leaves endParagraph to make a counted
    // one. The check of begin comes first because substr throws past the end.
    if (begin <= text.size() && isBlank(std::string_view(text).substr(begin))) {
        m_text.truncate(begin);
        m_hasListText = false;
    } else if (begin == 0) {
        m_listTextEnd = static_cast<std::uint32_t>(text.size());
    }
}

void ListReader::interrupt()
{
    // Sets aside what the open paragraph knows of its list, so the paragraphs in between start
    // clean. The entries form a stack, so interruptions may nest, and each needs its own resume.
    // Counters and m_oldListOpen are not saved and run on.
    m_interrupted.push_back(
        ParagraphLists{m_hasListText, m_listTextEnd, m_hasOld, std::move(m_paragraphOld)});
    m_hasListText = false;
    m_listTextEnd = 0;
    m_hasOld = false;
    m_paragraphOld = OldListLevel{};
}

void ListReader::resume()
{
    if (m_interrupted.empty())
        return;
    ParagraphLists& p = m_interrupted.back();
    m_hasListText = p.hasListText;
    m_listTextEnd = p.listTextEnd;
    m_hasOld = p.hasOld;
    m_paragraphOld = std::move(p.old);
    m_interrupted.pop_back();
}

void ListReader::endParagraph(Paragraph& p, ParaFormat& para)
{
    // Most paragraphs are in no list.
    if (para.list == NoIndex && !m_hasOld && !m_hasListText && !m_oldListOpen)
        return;
    const bool drawn = m_hasListText;
    const bool old = m_hasOld;
    // A marker the writer drew at the paragraph's start is known by its length.
    p.markerEnd = drawn ? std::min<std::uint32_t>(m_listTextEnd, p.text.size()) : 0;
    // Cleared before the returns below, so the next paragraph starts without them; drawn and old
    // keep the values for this one.
    m_hasListText = false;
    m_hasOld = false;
    m_listTextEnd = 0;
    ListMarker marker;
    bool numbered = false;
    // Counts even when the writer drew the marker, so that numbers made later stay in step. A \ls
    // that names no override falls back on the paragraph's \pn description.
    if (para.list > 0 && m_numbering.next(para.list, para.listLevel, marker)) {
        numbered = true;
    } else if (old) {
        marker = m_numbering.nextOld(m_paragraphOld);
        numbered = true;
        m_oldListOpen = true;
    } else if (m_oldListOpen) {
        // The first paragraph in neither kind of list ends the \pn run. One numbered through \ls
        // does not get here and leaves the run open.
        m_numbering.endOldList();
        m_oldListOpen = false;
    }
    if (!numbered)
        return;
    if (drawn) {
        p.markerAlignment = marker.alignment;
        return;
    }
    // The level's indents are used only when the paragraph has neither; one indent of its own
    // keeps both as they are.
    if (marker.hasIndent && para.leftIndent == 0 && para.firstIndent == 0) {
        para.leftIndent = marker.leftIndent;
        para.firstIndent = marker.firstIndent;
    }
    // A marker of nothing but its follow marks nothing.
    if (isBlank(marker.text))
        return;
    // Read before the marker goes in, while the paragraph still starts with its own text.
    CharFormat chars = m_text.formatAtStart(p);
    if (marker.font != NoIndex)
        chars.font = marker.font;
    m_text.prependText(p, marker.text, chars);
    p.markerEnd = static_cast<std::uint32_t>(marker.text.size());
    p.markerAlignment = marker.alignment;
}

} // namespace core::rtf
