/*
 * Counts list paragraphs and writes their markers. The first paragraph to use an override merges
 * it with its list's levels, and that result is kept, so the definitions must be stored by then.
 * Each counted paragraph advances one level's counter, restarts the deeper levels that allow it,
 * and has its marker put together from the level's pieces. Word 95 paragraphs carry their own
 * description and count apart, in two sets of counters that last until the run ends.
 */
#include "core/rtf/ListNumbering.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace core::rtf {
namespace {

// Roman numerals run to 3999; larger numbers read in decimal, as Word shows them.
std::string roman(int value, bool upper)
{
    if (value <= 0 || value > 3999)
        return std::to_string(value);
    static constexpr std::pair<int, const char*> Digits[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    std::string out;
    // Takes the largest amount that still fits; pairs such as cm and iv keep a digit from standing
    // four times in a row. 1994 takes m, cm, xc, iv: "mcmxciv".
    for (const auto& [amount, digits] : Digits)
        for (; value >= amount; value -= amount)
            out += digits;
    if (upper)
        for (char& c : out)
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// a .. z, then aa .. zz, aaa ...: the letter repeats once more each round. Word
// stops at 780 (zzzzzzzzzzzzzzzzzzzzzzzzzzzzzz); so does this, for its length.
std::string letters(int value, bool upper)
{
    if (value <= 0)
        return std::to_string(value);
    value = std::min(value, 780);
    // 27 gives round 2 and letter 0, "aa"; 52 gives round 2 and letter 25, "zz".
    const int round = (value - 1) / 26 + 1;
    const char letter = static_cast<char>((upper ? 'A' : 'a') + (value - 1) % 26);
    return std::string(static_cast<std::size_t>(round), letter);
}

std::string ordinal(int value)
{
    // 11 to 13 take "th" in each hundred: 111 gives "111th" but 121 "121st". A negative value has
    // negative remainders, hence abs.
    const int lastTwo = std::abs(value % 100);
    const int last = std::abs(value % 10);
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1)
            suffix = "st";
        else if (last == 2)
            suffix = "nd";
        else if (last == 3)
            suffix = "rd";
    }
    return std::to_string(value) + suffix;
}

const char* followText(LevelFollow follow)
{
    switch (follow) {
    case LevelFollow::Tab:
        return "\t";
    case LevelFollow::Space:
        return " ";
    case LevelFollow::Nothing:
        return "";
    }
    return "";
}

template <typename Levels>
void countLevel(std::array<int, ListLevels>& values, std::array<bool, ListLevels>& started,
                int level, const Levels& levels)
{
    // The first count of a level shows its start, not one more. With starts of 1, counting levels
    // 0, 1, 1, 0, 1 gives 1, 1.1, 1.2, 2, 2.1.
    if (started[static_cast<std::size_t>(level)])
        ++values[static_cast<std::size_t>(level)];
    else
        values[static_cast<std::size_t>(level)] = levels[static_cast<std::size_t>(level)].startAt;
    started[static_cast<std::size_t>(level)] = true;
    // A level begins again after any shallower level is counted, unless it
    // says otherwise.
    for (int deeper = level + 1; deeper < ListLevels; ++deeper)
        if (!levels[static_cast<std::size_t>(deeper)].noRestart)
            started[static_cast<std::size_t>(deeper)] = false;
}

} // namespace

NumberFormat numberFormatFromRtf(int nfc)
{
    switch (nfc) {
    case 1:
        return NumberFormat::UpperRoman;
    case 2:
        return NumberFormat::LowerRoman;
    case 3:
        return NumberFormat::UpperLetter;
    case 4:
        return NumberFormat::LowerLetter;
    case 5:
        return NumberFormat::Ordinal;
    case 22:
        return NumberFormat::DecimalZero;
    case 23:
        return NumberFormat::Bullet;
    case 255:
        return NumberFormat::None;
    default:
        return NumberFormat::Decimal;
    }
}

std::string formatNumber(NumberFormat format, int value)
{
    switch (format) {
    case NumberFormat::Decimal:
        return std::to_string(value);
    case NumberFormat::UpperRoman:
    case NumberFormat::LowerRoman:
        return roman(value, format == NumberFormat::UpperRoman);
    case NumberFormat::UpperLetter:
    case NumberFormat::LowerLetter:
        return letters(value, format == NumberFormat::UpperLetter);
    case NumberFormat::Ordinal:
        return ordinal(value);
    case NumberFormat::DecimalZero: {
        // Appended rather than added to a literal, which GCC 12 misreads at
        // -O3 as an overlapping copy.
        std::string text = value >= 0 && value < 10 ? "0" : "";
        text += std::to_string(value);
        return text;
    }
    case NumberFormat::Bullet:
    case NumberFormat::None:
        return {};
    }
    return {};
}

void ListNumbering::addList(ListDefinition list)
{
    // The id is read before the list is moved away. A second list with the same id replaces the
    // first in its slot, even when the table is full, so the index stays true.
    const int id = list.id;
    const auto it = m_listIndex.find(id);
    if (it != m_listIndex.end()) {
        m_lists[it->second] = std::move(list);
        return;
    }
    if (m_lists.size() >= MaxLists)
        return;
    m_listIndex.emplace(id, m_lists.size());
    m_lists.push_back(std::move(list));
}

void ListNumbering::addOverride(ListOverride entry)
{
    const int number = entry.number;
    if (m_overrides.size() >= MaxLists && !m_overrides.contains(number))
        return;
    ResolvedOverride& o = m_overrides[number];
    // A repeated number starts afresh: unresolved, so its next use merges the levels anew, and
    // without its own old counters. Counters shared through the list go on.
    o = ResolvedOverride{};
    o.entry = std::move(entry);
    m_overrideCounters.erase(number);
}

// An override's levels are its list's, with the levels and starts it gives in
// place of the list's.
void ListNumbering::resolve(ResolvedOverride& o) const
{
    o.resolved = true;
    // An undefined list id leaves the default levels, which have no pieces; unless the override
    // brings its own, the marker is then only its follow.
    if (const auto it = m_listIndex.find(o.entry.listId); it != m_listIndex.end()) {
        const ListDefinition& list = m_lists[it->second];
        o.levels = list.levels;
        o.restartEachSection = list.restartEachSection;
    }
    for (const LevelOverride& lo : o.entry.levels) {
        if (lo.level < 0 || lo.level >= ListLevels)
            continue;
        ListLevel& level = o.levels[static_cast<std::size_t>(lo.level)];
        if (lo.hasFormat)
            level = lo.format;
        // Comes after the format, which replaces the whole level, its startAt included.
        if (lo.hasStartAt)
            level.startAt = lo.startAt;
        o.ownCounters = o.ownCounters || lo.hasStartAt || lo.hasFormat;
    }
}

// Overrides of one list continue one another's numbers; one that restarts a
// level counts on its own.
ListNumbering::Counters& ListNumbering::countersOf(int number, const ResolvedOverride& o)
{
    if (o.ownCounters)
        return m_overrideCounters[number];
    return m_listCounters[o.entry.listId];
}

bool ListNumbering::next(int number, int level, ListMarker& out)
{
    const auto it = m_overrides.find(number);
    if (it == m_overrides.end())
        return false;
    ResolvedOverride& o = it->second;
    if (!o.resolved)
        resolve(o);
    level = std::clamp(level, 0, ListLevels - 1);
    Counters& counters = countersOf(number, o);
    // After a break the sections differ once: the counters are emptied and take the new section,
    // so later paragraphs in it go on counting.
    if (o.restartEachSection && counters.section != m_section) {
        counters = Counters{};
        counters.section = m_section;
    }
    // Counts before the pieces are read, so the level's own number is already this paragraph's.
    countLevel(counters.values, counters.started, level, o.levels);

    const ListLevel& def = o.levels[static_cast<std::size_t>(level)];
    out = ListMarker{};
    for (const MarkerPiece& piece : def.pieces) {
        if (piece.level == NoIndex) {
            out.text += piece.text;
            continue;
        }
        // A placeholder for a deeper level has no number to show here and is left out.
        if (piece.level < 0 || piece.level > level)
            continue;
        const auto k = static_cast<std::size_t>(piece.level);
        // A shallower level never counted shows the number it starts at.
        const int value = counters.started[k] ? counters.values[k] : o.levels[k].startAt;
        // With legal set, level 0 at II and level 1 at 3 read "2.3"; the level's own number keeps
        // its format.
        const NumberFormat format =
            def.legal && piece.level != level ? NumberFormat::Decimal : o.levels[k].format;
        out.text += formatNumber(format, value);
    }
    out.text += followText(def.follow);
    out.font = def.font;
    out.alignment = def.alignment;
    out.hasIndent = def.hasIndent;
    out.leftIndent = def.leftIndent;
    out.firstIndent = def.firstIndent;
    return true;
}

void ListNumbering::sectionBreak()
{
    ++m_section;
}

ListMarker ListNumbering::nextOld(const OldListLevel& level)
{
    ListMarker out;
    out.font = level.font;
    out.alignment = level.alignment;
    out.text = level.textBefore;
    switch (level.kind) {
    case OldListKind::Continue:
        // Returns before counting, so the next numbered item follows on from the one above.
        return ListMarker{};
    case OldListKind::Bullet:
        break;
    case OldListKind::Body:
    case OldListKind::Outline: {
        const int index =
            level.kind == OldListKind::Body ? 0 : std::clamp(level.outlineLevel, 1, 9) - 1;
        struct Start
        {
            int startAt;
            bool noRestart;
        };
        // countLevel reads startAt only for the level it counts, so the value in the others does
        // not matter. None sets noRestart: a shallower outline level restarts the deeper ones.
        std::array<Start, ListLevels> starts{};
        for (Start& s : starts)
            s = Start{1, false};
        starts[static_cast<std::size_t>(index)].startAt = level.startAt;
        Counters& counters = level.kind == OldListKind::Body ? m_oldBody : m_oldOutline;
        // The paragraph's start is used only when its level begins: with startAt 5 on three
        // paragraphs in a row the numbers are 5, 6, 7.
        countLevel(counters.values, counters.started, index, starts);
        out.text += formatNumber(level.format, counters.values[static_cast<std::size_t>(index)]);
        break;
    }
    }
    out.text += level.textAfter;
    out.text += '\t';
    return out;
}

void ListNumbering::endOldList()
{
    // With nothing started, the next \pn paragraph takes its startAt again.
    m_oldBody = Counters{};
    m_oldOutline = Counters{};
}

void ListNumbering::clear()
{
    *this = ListNumbering{};
}

} // namespace core::rtf
