#pragma once

#include "core/rtf/Document.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// List markers as word processors number them: level definitions from the
// list table, the overrides that paragraphs name by \lsN, and the counters that
// run over the document. Knows nothing of RTF's syntax; the reader hands it
// what it read.
namespace core::rtf {

// Lists have nine levels, \ilvl0 to \ilvl8.
inline constexpr int ListLevels = 9;
// A document defines at most this many lists and as many overrides; later
// ones are not numbered. Word documents hold a few dozen; each costs nine
// levels, so a file of nothing but empty lists would otherwise cost a
// kilobyte for every few bytes it holds.
inline constexpr std::size_t MaxLists = 4096;

enum class NumberFormat : std::uint8_t
{
    Decimal,     // 1, 2, 3
    UpperRoman,  // I, II, III
    LowerRoman,  // i, ii, iii
    UpperLetter, // A .. Z, AA, BB
    LowerLetter, // a .. z, aa, bb
    Ordinal,     // 1st, 2nd, 3rd
    DecimalZero, // 01, 02 .. 10
    Bullet,      // the level's text alone, no number
    None         // no number; the level's text around it still shows
};

// \levelnfcN as the format it names. East Asian and text formats, which this
// viewer does not spell out, count in decimal.
NumberFormat numberFormatFromRtf(int nfc);

// \pndec, \pnucrm ... as a format.
std::string formatNumber(NumberFormat format, int value);

enum class LevelFollow : std::uint8_t
{
    Tab,
    Space,
    Nothing
};

// A piece of a level's text: literal text, or the number of a level.
struct MarkerPiece
{
    std::string text; // UTF-8, when level is NoIndex
    int level = NoIndex;
};

struct ListLevel
{
    NumberFormat format = NumberFormat::Decimal;
    int startAt = 1;
    std::vector<MarkerPiece> pieces; // "%1." is {level 0}, {"."}
    LevelFollow follow = LevelFollow::Tab;
    bool noRestart = false; // \levelnorestart: a shallower level does not restart it
    bool legal = false;     // \levellegal: the numbers of other levels read in decimal
    int font = NoIndex;     // the marker's font, when the level names one
    // \leveljcN, \leveljcnN: how the number stands at the first line's indent.
    Alignment alignment = Alignment::Left;
    bool hasIndent = false;
    Twips leftIndent = 0;
    Twips firstIndent = 0;
};

struct ListDefinition
{
    int id = 0;                      // \listidN
    bool restartEachSection = false; // \listrestarthdn
    std::array<ListLevel, ListLevels> levels{};
};

// \lfolevel in a \listoverride: a new start for one level, a new level, or both.
struct LevelOverride
{
    int level = 0;
    bool hasStartAt = false;
    int startAt = 1;
    bool hasFormat = false;
    ListLevel format;
};

struct ListOverride
{
    int number = 0; // \lsN
    int listId = 0;
    std::vector<LevelOverride> levels;
};

// A marker made for a paragraph, the follow already at its end.
struct ListMarker
{
    std::string text;
    int font = NoIndex;
    Alignment alignment = Alignment::Left;
    bool hasIndent = false;
    Twips leftIndent = 0;
    Twips firstIndent = 0;
};

// Word 95's \pn: each paragraph describes its own number.
enum class OldListKind : std::uint8_t
{
    Body,    // \pnlvlbody: one numbered level
    Bullet,  // \pnlvlblt
    Outline, // \pnlvlN: outline level N of 1..9
    Continue // \pnlvlcont: part of the item above, no marker
};

struct OldListLevel
{
    OldListKind kind = OldListKind::Body;
    int outlineLevel = 1; // 1..9, for Outline
    NumberFormat format = NumberFormat::Decimal;
    int startAt = 1;
    std::string textBefore;                // \pntxtb
    std::string textAfter;                 // \pntxta
    int font = NoIndex;                    // \pnfN
    Alignment alignment = Alignment::Left; // \pnql, \pnqc, \pnqr
};

class ListNumbering
{
public:
    void addList(ListDefinition list);
    void addOverride(ListOverride entry);
    bool empty() const { return m_overrides.empty(); }

    // The marker of the next paragraph of list override `number` at `level`,
    // counted; false when the document defines no such list.
    bool next(int number, int level, ListMarker& out);
    // A section break: lists that restart in each section begin again.
    void sectionBreak();

    // The marker of a Word 95 list paragraph, counted.
    ListMarker nextOld(const OldListLevel& level);
    // A paragraph outside a Word 95 list ends its run of numbers.
    void endOldList();

    void clear();

private:
    struct Counters
    {
        std::array<int, ListLevels> values{};
        std::array<bool, ListLevels> started{};
        unsigned section = 0; // the section they count in, for lists that restart in each
    };
    // An override with its levels worked out once, on its first paragraph.
    struct ResolvedOverride
    {
        ListOverride entry;
        bool resolved = false;
        bool ownCounters = false; // it restarts a level: its numbers run apart from the list's
        bool restartEachSection = false;
        std::array<ListLevel, ListLevels> levels{};
    };

    void resolve(ResolvedOverride& o) const;
    Counters& countersOf(int number, const ResolvedOverride& o);

    std::vector<ListDefinition> m_lists;
    std::unordered_map<int, std::size_t> m_listIndex;      // by \listid
    std::unordered_map<int, ResolvedOverride> m_overrides; // by \ls
    std::unordered_map<int, Counters> m_listCounters;      // by \listid, shared by its overrides
    std::unordered_map<int, Counters> m_overrideCounters;  // by \ls
    // Section breaks so far: a list that restarts in each section begins
    // again when it is next used, so a break costs nothing however many
    // lists there are.
    unsigned m_section = 0;
    Counters m_oldBody;    // Word 95's body level, at 0
    Counters m_oldOutline; // its outline levels 1..9, at 0..8
};

} // namespace core::rtf
