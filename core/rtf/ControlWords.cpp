/*
 * Maps the name of an RTF control word to its WordInfo, which tells whether the word is a
 * destination, property, character or action and which Word it stands for. Words holds the
 * entries, and makeIndex hashes their names into WordIndex, an open-addressed table of keys and
 * entry numbers. lookupWord turns a key into a slot, walks on from there until an entry matches or
 * a slot is empty, and lets sameTail settle names that agree in their first eight letters. Both
 * tables are compile-time constants, so lookups need no setup call and change no state.
 */
#include "core/rtf/ControlWords.h"

#include "core/rtf/Document.h"
#include "core/rtf/Tokenizer.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace core::rtf {
namespace {

using K = WordKind;
using W = Word;

// Sorted by name (checked below). Word reads \clpadl as a cell's top padding
// and \clpadt as its left one, and other writers follow it, so the table says
// so too. Words missing here are
// read and ignored: page layout, revision marks, languages, the paragraph
// controls like \keep and \widctlpar that a continuous view has no use for.
constexpr std::array Words = std::to_array<WordInfo>({
    {"aftncn", K::Destination, W::Skipped},
    {"aftnsep", K::Destination, W::Skipped},
    {"aftnsepc", K::Destination, W::Skipped},
    {"annotation", K::Destination, W::Skipped},
    {"ansi", K::Property, W::Ansi},
    {"ansicpg", K::Property, W::AnsiCodePage},
    {"atnauthor", K::Destination, W::Skipped},
    {"atndate", K::Destination, W::Skipped},
    {"atnid", K::Destination, W::Skipped},
    {"atnref", K::Destination, W::Skipped},
    {"author", K::Destination, W::Skipped},
    {"b", K::Property, W::Bold},
    {"background", K::Destination, W::Skipped},
    {"bkmkend", K::Destination, W::Skipped},
    {"bkmkstart", K::Destination, W::Skipped},
    {"blue", K::Property, W::Blue},
    {"box", K::Property, W::BorderBox},
    {"brdrb", K::Property, W::BorderBottom},
    {"brdrbar", K::Property, W::OtherBorder},
    {"brdrbtw", K::Property, W::OtherBorder},
    {"brdrcf", K::Property, W::BorderColor},
    {"brdrdash", K::Property, W::BorderDashed},
    {"brdrdashd", K::Property, W::BorderDashed},
    {"brdrdashdd", K::Property, W::BorderDashed},
    {"brdrdashsm", K::Property, W::BorderDashed},
    {"brdrdb", K::Property, W::BorderDouble},
    {"brdrdot", K::Property, W::BorderDotted},
    {"brdrhair", K::Property, W::BorderSingle},
    {"brdrl", K::Property, W::BorderLeft},
    {"brdrnil", K::Property, W::BorderNone},
    {"brdrnone", K::Property, W::BorderNone},
    {"brdrr", K::Property, W::BorderRight},
    {"brdrs", K::Property, W::BorderSingle},
    {"brdrsh", K::Property, W::BorderSingle},
    {"brdrt", K::Property, W::BorderTop},
    {"brdrtbl", K::Property, W::BorderNone},
    {"brdrth", K::Property, W::BorderThick},
    {"brdrtriple", K::Property, W::BorderDouble},
    {"brdrw", K::Property, W::BorderWidth},
    {"bullet", K::Character, W::CharacterText, U'\u2022'},
    {"buptim", K::Destination, W::Skipped},
    {"caps", K::Property, W::Caps},
    {"category", K::Destination, W::Skipped},
    {"cb", K::Property, W::BackColor},
    {"cbpat", K::Property, W::ParaShadingBack},
    {"cell", K::Action, W::Cell},
    {"cellx", K::Property, W::CellEdge},
    {"cf", K::Property, W::ForeColor},
    {"cfpat", K::Property, W::ParaShadingFore},
    {"chbrdr", K::Property, W::OtherBorder},
    {"chcbpat", K::Property, W::CharShadingBack},
    {"chcfpat", K::Property, W::CharShadingFore},
    {"chftn", K::Property, W::FootnoteMark},
    {"chshdng", K::Property, W::CharShading},
    {"clbrdrb", K::Property, W::CellBorderBottom},
    {"clbrdrl", K::Property, W::CellBorderLeft},
    {"clbrdrr", K::Property, W::CellBorderRight},
    {"clbrdrt", K::Property, W::CellBorderTop},
    {"clcbpat", K::Property, W::CellBackColor},
    {"clcfpat", K::Property, W::CellForeColor},
    {"clmgf", K::Property, W::CellMergeFirst},
    {"clmrg", K::Property, W::CellMerge},
    {"clpadb", K::Property, W::CellPaddingBottom},
    {"clpadl", K::Property, W::CellPaddingTop},
    {"clpadr", K::Property, W::CellPaddingRight},
    {"clpadt", K::Property, W::CellPaddingLeft},
    {"clshdng", K::Property, W::CellShading},
    {"clvertalb", K::Property, W::CellBottom},
    {"clvertalc", K::Property, W::CellCenter},
    {"clvertalt", K::Property, W::CellTop},
    {"clvmgf", K::Property, W::CellVerticalMergeFirst},
    {"clvmrg", K::Property, W::CellVerticalMerge},
    {"colorschememapping", K::Destination, W::Skipped},
    {"colortbl", K::Destination, W::ColorTable},
    {"comment", K::Destination, W::Skipped},
    {"company", K::Destination, W::Skipped},
    {"contextualspace", K::Property, W::ContextualSpace},
    {"cpg", K::Property, W::FontCodePage},
    {"creatim", K::Destination, W::Skipped},
    {"cs", K::Property, W::CharacterStyle},
    {"datastore", K::Destination, W::Skipped},
    {"deff", K::Property, W::DefaultFont},
    {"deftab", K::Property, W::DefaultTab},
    {"dn", K::Property, W::Down},
    {"do", K::Destination, W::DrawingObject},
    {"doccomm", K::Destination, W::Skipped},
    {"docvar", K::Destination, W::Skipped},
    {"dptxbxtext", K::Destination, W::DrawingTextBox},
    {"ds", K::Property, W::OtherStyle},
    {"emdash", K::Character, W::CharacterText, U'\u2014'},
    {"emspace", K::Character, W::CharacterText, U'\u2003'},
    {"endash", K::Character, W::CharacterText, U'\u2013'},
    {"enspace", K::Character, W::CharacterText, U'\u2002'},
    {"expnd", K::Property, W::Expand},
    {"expndtw", K::Property, W::ExpandTwips},
    {"f", K::Property, W::Font},
    {"factoidname", K::Destination, W::Skipped},
    {"falt", K::Destination, W::Skipped},
    {"fbidi", K::Property, W::FontFamilyName, char32_t(FontFamily::Bidi)},
    {"fchars", K::Destination, W::Skipped},
    {"fcharset", K::Property, W::FontCharset},
    {"fdecor", K::Property, W::FontFamilyName, char32_t(FontFamily::Decor)},
    {"fi", K::Property, W::FirstIndent},
    {"field", K::Destination, W::Field},
    {"filetbl", K::Destination, W::Skipped},
    {"fldinst", K::Destination, W::FieldInstruction},
    {"fldrslt", K::Destination, W::FieldResult},
    {"fmodern", K::Property, W::FontFamilyName, char32_t(FontFamily::Modern)},
    {"fname", K::Destination, W::Skipped},
    {"fnil", K::Property, W::FontFamilyName, char32_t(FontFamily::Nil)},
    {"fonttbl", K::Destination, W::FontTable},
    {"footer", K::Destination, W::Skipped},
    {"footerf", K::Destination, W::Skipped},
    {"footerl", K::Destination, W::Skipped},
    {"footerr", K::Destination, W::Skipped},
    {"footnote", K::Destination, W::Footnote},
    {"froman", K::Property, W::FontFamilyName, char32_t(FontFamily::Roman)},
    {"fs", K::Property, W::FontSize},
    {"fscript", K::Property, W::FontFamilyName, char32_t(FontFamily::Script)},
    {"fswiss", K::Property, W::FontFamilyName, char32_t(FontFamily::Swiss)},
    {"ftech", K::Property, W::FontFamilyName, char32_t(FontFamily::Tech)},
    {"ftncn", K::Destination, W::Skipped},
    {"ftnsep", K::Destination, W::Skipped},
    {"ftnsepc", K::Destination, W::Skipped},
    {"generator", K::Destination, W::Skipped},
    {"green", K::Property, W::Green},
    {"header", K::Destination, W::Skipped},
    {"headerf", K::Destination, W::Skipped},
    {"headerl", K::Destination, W::Skipped},
    {"headerr", K::Destination, W::Skipped},
    {"highlight", K::Property, W::Highlight},
    {"hlinkbase", K::Destination, W::Skipped},
    {"hsv", K::Destination, W::Skipped},
    {"htmlrtf", K::Property, W::HtmlRtf},
    {"htmltag", K::Destination, W::Skipped},
    {"i", K::Property, W::Italic},
    {"ilvl", K::Property, W::ListLevel},
    {"info", K::Destination, W::Skipped},
    {"intbl", K::Property, W::InTable},
    {"itap", K::Property, W::TableDepth},
    {"kerning", K::Property, W::Kerning},
    {"keywords", K::Destination, W::Skipped},
    {"latentstyles", K::Destination, W::Skipped},
    {"lchars", K::Destination, W::Skipped},
    {"ldblquote", K::Character, W::CharacterText, U'\u201C'},
    {"levelfollow", K::Property, W::LevelFollow},
    {"leveljc", K::Property, W::LevelAlignment},
    {"leveljcn", K::Property, W::LevelAlignmentRtl},
    {"levellegal", K::Property, W::LevelLegal},
    {"levelnfc", K::Property, W::LevelFormat},
    {"levelnfcn", K::Property, W::LevelFormat},
    {"levelnorestart", K::Property, W::LevelNoRestart},
    {"levelnumbers", K::Destination, W::LevelNumbers},
    {"levelstartat", K::Property, W::LevelStartAt},
    {"leveltext", K::Destination, W::LevelText},
    {"lfolevel", K::Destination, W::OverrideLevel},
    {"li", K::Property, W::LeftIndent},
    {"line", K::Character, W::CharacterText, U'\u2028'},
    {"list", K::Destination, W::ListDefinition},
    {"listid", K::Property, W::ListId},
    {"listlevel", K::Destination, W::ListLevelGroup},
    {"listoverride", K::Destination, W::ListOverrideEntry},
    {"listoverrideformat", K::Property, W::OverrideFormat},
    {"listoverridestartat", K::Property, W::OverrideStartAt},
    {"listoverridetable", K::Destination, W::ListOverrideTable},
    {"listrestarthdn", K::Property, W::ListRestartSection},
    {"listtable", K::Destination, W::ListTable},
    {"listtext", K::Destination, W::ListText},
    {"lquote", K::Character, W::CharacterText, U'\u2018'},
    {"ls", K::Property, W::ListOverride},
    {"ltrmark", K::Character, W::CharacterText, U'\u200E'},
    {"mac", K::Property, W::Mac},
    {"manager", K::Destination, W::Skipped},
    {"mhtmltag", K::Destination, W::Skipped},
    {"mmathPr", K::Destination, W::Skipped},
    {"nestcell", K::Action, W::NestedCell},
    {"nestrow", K::Action, W::NestedRow},
    {"nesttableprops", K::Destination, W::ReadThrough},
    {"nonesttables", K::Destination, W::Skipped},
    {"nonshppict", K::Destination, W::NonShapePicture},
    {"nosupersub", K::Property, W::NoSuperSub},
    {"objclass", K::Destination, W::Skipped},
    {"objdata", K::Destination, W::Skipped},
    {"object", K::Destination, W::ReadThrough},
    {"objname", K::Destination, W::Skipped},
    {"operator", K::Destination, W::Skipped},
    {"outlinelevel", K::Property, W::OutlineLevel},
    {"page", K::Action, W::Page},
    {"pagebb", K::Property, W::PageBreakBefore},
    {"panose", K::Destination, W::FontPanose},
    {"par", K::Action, W::Par},
    {"pard", K::Action, W::ParagraphDefault},
    {"passwordhash", K::Destination, W::Skipped},
    {"pc", K::Property, W::Pc},
    {"pca", K::Property, W::Pca},
    {"pgbrdrb", K::Property, W::OtherBorder},
    {"pgbrdrl", K::Property, W::OtherBorder},
    {"pgbrdrr", K::Property, W::OtherBorder},
    {"pgbrdrt", K::Property, W::OtherBorder},
    {"pgdsctbl", K::Destination, W::Skipped},
    {"pgptbl", K::Destination, W::Skipped},
    {"pict", K::Destination, W::Picture},
    {"plain", K::Action, W::Plain},
    {"pn", K::Destination, W::OldListProperties},
    {"pncard", K::Property, W::OldListDecimal},
    {"pndec", K::Property, W::OldListDecimal},
    {"pnf", K::Property, W::OldListFont},
    {"pnlcltr", K::Property, W::OldListLowerLetter},
    {"pnlcrm", K::Property, W::OldListLowerRoman},
    {"pnlvl", K::Property, W::OldListOutline},
    {"pnlvlblt", K::Property, W::OldListBullet},
    {"pnlvlbody", K::Property, W::OldListBody},
    {"pnlvlcont", K::Property, W::OldListContinue},
    {"pnord", K::Property, W::OldListOrdinal},
    {"pnqc", K::Property, W::OldListCenter},
    {"pnql", K::Property, W::OldListLeft},
    {"pnqr", K::Property, W::OldListRight},
    {"pnstart", K::Property, W::OldListStart},
    {"pntext", K::Destination, W::ListText},
    {"pntxta", K::Destination, W::OldListTextAfter},
    {"pntxtb", K::Destination, W::OldListTextBefore},
    {"pnucltr", K::Property, W::OldListUpperLetter},
    {"pnucrm", K::Property, W::OldListUpperRoman},
    {"printim", K::Destination, W::Skipped},
    {"protusertbl", K::Destination, W::Skipped},
    {"qc", K::Property, W::AlignCenter},
    {"qd", K::Property, W::AlignJustify},
    {"qj", K::Property, W::AlignJustify},
    {"ql", K::Property, W::AlignLeft},
    {"qmspace", K::Character, W::CharacterText, U'\u2005'},
    {"qr", K::Property, W::AlignRight},
    {"rdblquote", K::Character, W::CharacterText, U'\u201D'},
    {"red", K::Property, W::Red},
    {"result", K::Destination, W::ReadThrough},
    {"revtbl", K::Destination, W::Skipped},
    {"revtim", K::Destination, W::Skipped},
    {"ri", K::Property, W::RightIndent},
    {"row", K::Action, W::Row},
    {"rquote", K::Character, W::CharacterText, U'\u2019'},
    {"rsidtbl", K::Destination, W::Skipped},
    {"rtf", K::Destination, W::Rtf},
    {"rtlmark", K::Character, W::CharacterText, U'\u200F'},
    {"rxe", K::Destination, W::Skipped},
    {"s", K::Property, W::ParagraphStyle},
    {"sa", K::Property, W::SpaceAfter},
    {"sb", K::Property, W::SpaceBefore},
    {"sbasedon", K::Property, W::StyleBasedOn},
    {"sbkcol", K::Property, W::SectionBreakShown},
    {"sbkeven", K::Property, W::SectionBreakShown},
    {"sbknone", K::Property, W::SectionBreakNone},
    {"sbkodd", K::Property, W::SectionBreakShown},
    {"sbkpage", K::Property, W::SectionBreakShown},
    {"scaps", K::Property, W::SmallCaps},
    {"sect", K::Action, W::Section},
    {"sectd", K::Property, W::SectionDefault},
    {"shading", K::Property, W::ParaShading},
    {"shp", K::Destination, W::Shape},
    {"shpfhdr", K::Property, W::ShapeInHeader},
    {"shpgrp", K::Destination, W::ShapeGroup},
    {"shpinst", K::Destination, W::ShapeInstructions},
    {"shppict", K::Destination, W::ShapePicture},
    {"shprslt", K::Destination, W::ShapeResult},
    {"shptxt", K::Destination, W::ShapeText},
    {"sl", K::Property, W::LineSpacing},
    {"slmult", K::Property, W::LineMultiple},
    {"sn", K::Destination, W::ShapeName},
    {"sp", K::Destination, W::ShapeProperty},
    {"strike", K::Property, W::Strike},
    {"striked", K::Property, W::Strike},
    {"stylesheet", K::Destination, W::StyleSheet},
    {"sub", K::Property, W::Subscript},
    {"subject", K::Destination, W::Skipped},
    {"super", K::Property, W::Superscript},
    {"sv", K::Destination, W::ShapeValue},
    {"tab", K::Character, W::CharacterText, U'\t'},
    {"tc", K::Destination, W::Skipped},
    {"template", K::Destination, W::Skipped},
    {"themedata", K::Destination, W::Skipped},
    {"title", K::Destination, W::Skipped},
    {"tldot", K::Property, W::LeaderDots},
    {"tleq", K::Property, W::LeaderEquals},
    {"tlhyph", K::Property, W::LeaderHyphens},
    {"tlmdot", K::Property, W::LeaderDots},
    {"tlth", K::Property, W::LeaderThick},
    {"tlul", K::Property, W::LeaderUnderline},
    {"tqc", K::Property, W::TabCenter},
    {"tqdec", K::Property, W::TabDecimal},
    {"tqr", K::Property, W::TabRight},
    {"trbrdrb", K::Property, W::OtherBorder},
    {"trbrdrh", K::Property, W::OtherBorder},
    {"trbrdrl", K::Property, W::OtherBorder},
    {"trbrdrr", K::Property, W::OtherBorder},
    {"trbrdrt", K::Property, W::OtherBorder},
    {"trbrdrv", K::Property, W::OtherBorder},
    {"trgaph", K::Property, W::RowGap},
    {"trleft", K::Property, W::RowLeft},
    {"trowd", K::Property, W::RowDefaults},
    {"trpaddb", K::Property, W::RowPaddingBottom},
    {"trpaddl", K::Property, W::RowPaddingLeft},
    {"trpaddr", K::Property, W::RowPaddingRight},
    {"trpaddt", K::Property, W::RowPaddingTop},
    {"trqc", K::Property, W::RowCenter},
    {"trqr", K::Property, W::RowRight},
    {"ts", K::Property, W::OtherStyle},
    {"tx", K::Property, W::TabPosition},
    {"txe", K::Destination, W::Skipped},
    {"u", K::Property, W::Unicode},
    {"uc", K::Property, W::UnicodeSkip},
    {"ud", K::Destination, W::UnicodeText},
    {"ul", K::Property, W::Underline},
    {"uld", K::Property, W::UnderlineDotted},
    {"uldash", K::Property, W::UnderlineDashed},
    {"uldashd", K::Property, W::UnderlineDashDot},
    {"uldashdd", K::Property, W::UnderlineDashDotDot},
    {"uldb", K::Property, W::UnderlineDouble},
    {"ulhwave", K::Property, W::UnderlineWave},
    {"ulldash", K::Property, W::UnderlineDashed},
    {"ulnone", K::Property, W::UnderlineNone},
    {"ulth", K::Property, W::UnderlineThick},
    {"ulthd", K::Property, W::UnderlineDotted},
    {"ulthdash", K::Property, W::UnderlineDashed},
    {"ulthdashd", K::Property, W::UnderlineDashDot},
    {"ulthdashdd", K::Property, W::UnderlineDashDotDot},
    {"ulthldash", K::Property, W::UnderlineDashed},
    {"ululdbwave", K::Property, W::UnderlineWave},
    {"ulw", K::Property, W::UnderlineWords},
    {"ulwave", K::Property, W::UnderlineWave},
    {"up", K::Property, W::Up},
    {"upr", K::Destination, W::UnicodePair},
    {"userprops", K::Destination, W::Skipped},
    {"v", K::Property, W::Hidden},
    {"wgrffmtfilter", K::Destination, W::Skipped},
    {"xe", K::Destination, W::Skipped},
    {"xmlattrname", K::Destination, W::Skipped},
    {"xmlattrvalue", K::Destination, W::Skipped},
    {"xmlclose", K::Destination, W::Skipped},
    {"xmlnstbl", K::Destination, W::Skipped},
    {"xmlopen", K::Destination, W::Skipped},
    {"zwbo", K::Character, W::CharacterText, U'\u200B'},
    {"zwj", K::Character, W::CharacterText, U'\u200D'},
    {"zwnbo", K::Character, W::CharacterText, U'\uFEFF'},
    {"zwnj", K::Character, W::CharacterText, U'\u200C'},
});

// Orders entries by name alone, letter by letter. A name sorts before the longer ones that begin
// with it, as \b does before \background and \brdrdash before \brdrdashd. Capitals come before
// small letters in ASCII, which matters next to a name such as \mmathPr.
constexpr bool byName(const WordInfo& a, const WordInfo& b)
{
    return a.name < b.name;
}
// Evaluated by the compiler, so an entry put in the wrong place stops the build. is_sorted accepts
// equal neighbours: a name listed twice would compile, and lookupWord would return the earlier
// entry, which makeIndex places first on their shared probe path. Lookup itself does not depend on
// the order, as makeIndex finds a slot for a name wherever it stands in Words.
static_assert(std::is_sorted(Words.begin(), Words.end(), byName),
              "the control-word table must stay sorted by name");

// Words are looked up once per control word of the document, many of them
// words nobody here knows (\lang, \insrsid...): the name's key leads into an
// open table of keys, so a miss costs a probe or two and no string
// comparison, and a hit on a name of up to eight letters none either.
constexpr std::size_t IndexBits = 10;
// A power of two, so that IndexSize - 1 works as a mask for slot numbers: 1024 slots, mask 1023.
// To enlarge the index, raise IndexBits; the shift in slotOf and the sizes of both arrays follow
// from it.
constexpr std::size_t IndexSize = std::size_t{1} << IndexBits; // over twice the words
// Keeps more than half of the slots empty: at most 511 entries in 1024 slots leave 513 free. A
// lookup of an unlisted word stops only at an empty slot, so in a full table it would run forever;
// the spare room also keeps runs of taken slots short. If new words break this bound, IndexBits
// has to go up by one.
static_assert(Words.size() * 2 < IndexSize);

// Multiplied by a large odd number, the key's letters all reach the top bits.
constexpr std::size_t slotOf(std::uint64_t key)
{
    // The product wraps modulo 2^64, which unsigned arithmetic defines. A bit of the product
    // depends only on key bits at its own place or below, so the top bits are the ones the whole
    // key can reach. The shift by 54 keeps ten of them, a slot from 0 to 1023: key 1 lands in slot
    // 632, key 2 in slot 241. An odd factor gives different keys different products, so two keys
    // can meet only through the shift.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> (64 - IndexBits));
}

// Two arrays joined by slot number, so a probe reads only keys until one matches. A number in
// words means something only where keys has a nonzero key in the same slot: the 0 that fills the
// unused slots of words is also the valid number of the first entry, \aftncn.
struct Index
{
    std::array<std::uint64_t, IndexSize> keys{}; // 0 for an empty slot: no name has that key
    // The assert above holds entry numbers below 512, well inside the 32767 that a signed 16-bit
    // number can reach.
    std::array<std::int16_t, IndexSize> words{}; // into Words
};

// Enters the names by linear probing: each starts at its key's slot and takes the first free one
// from there on. Names that share a key start at the same slot and so lie along one probe path in
// the order of Words: \brdrdash, \brdrdashd, \brdrdashdd, then \brdrdashsm. Nothing is ever
// removed, which is why an empty slot proves to lookupWord that no further entry has the key.
constexpr Index makeIndex()
{
    Index index;
    for (std::size_t i = 0; i < Words.size(); ++i) {
        // Keys passed to lookupWord have to come from this same function; any other packing of the
        // letters would start the walk at a different slot and miss the entry.
        const std::uint64_t key = nameKey(Words[i].name);
        std::size_t slot = slotOf(key);
        // Taken slots are skipped even when they hold this very key, because names such as
        // \levelnfc and \levelnfcn need a slot each. The mask wraps the walk from slot 1023 to
        // slot 0.
        while (index.keys[slot] != 0)
            slot = (slot + 1) & (IndexSize - 1);
        index.keys[slot] = key;
        index.words[slot] = static_cast<std::int16_t>(i);
    }
    return index;
}
// Being constexpr, it makes the compiler run makeIndex, where an index out of range would be a
// compile error. The table is therefore ready even for lookups made while other static objects are
// still being initialised, and lookups on several threads only read it.
constexpr Index WordIndex = makeIndex();

// Two names of one key: the same when as long and alike past the eight
// letters of the key, which few names have. (A name of eight letters shares
// its key with the longer ones that begin with it.)
bool sameTail(std::string_view a, std::string_view b)
{
    // Callers must have found the keys equal first; then a name of up to eight letters is settled
    // by its length alone. \listoverride (12 letters) and \listoverridetable (17) share the key of
    // their first eight letters and part here.
    if (a.size() != b.size())
        return false;
    // Equal keys already vouch for the first eight letters. \clvertalb and \clvertalc have nine
    // letters each and the same key, so they differ only at index 8. For names of eight letters or
    // fewer the loop does not run.
    for (std::size_t i = 8; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace

// The caller must pass nameKey(name) as the key, which is not checked here: with the key of \b and
// the name of \i, the lengths agree, sameTail has no letters left to compare, and the entry for \b
// comes back. The result points into Words, so it stays valid for the whole run of the program and
// is not the caller's to free; nullptr means the word is not listed.
const WordInfo* lookupWord(std::string_view name, std::uint64_t key)
{
    std::size_t slot = slotOf(key);
    // An empty slot ends the walk, since makeIndex would have put another entry with this key
    // there. A key of 0 always gives nullptr, because the body runs only for slots whose key is
    // not 0.
    while (WordIndex.keys[slot] != 0) {
        // A slot with a different key belongs to a name whose run of slots overlaps this one; the
        // walk passes over it without touching Words.
        if (WordIndex.keys[slot] == key) {
            const WordInfo& w = Words[static_cast<std::size_t>(WordIndex.words[slot])];
            // An equal key is not enough to stop. A lookup of \brdrdashsm meets \brdrdash (8
            // letters against 10), \brdrdashd (9) and \brdrdashdd (10, but d against s at index 8)
            // before its own entry. A name that fails on all four, such as \brdrdashxyz, walks on
            // to an empty slot.
            if (sameTail(w.name, name))
                return &w;
        }
        // The step and the wrap must match those in makeIndex, or names stored past their first
        // slot would be missed.
        slot = (slot + 1) & (IndexSize - 1);
    }
    return nullptr;
}

// For callers that have only the name. It works out the key itself, so name and key agree here by
// construction; the result is the same pointer into Words, or nullptr.
const WordInfo* lookupWord(std::string_view name)
{
    return lookupWord(name, nameKey(name));
}

} // namespace core::rtf
