#pragma once

#include "core/Units.h"
#include "core/rtf/Picture.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The document model the RTF reader builds: plain data, no toolkit. Lengths are
// kept in the document's own units (twips, half-points) and converted only where
// the document is shown.
namespace core::rtf {

enum class Underline : std::uint8_t
{
    None,
    Single,
    Double,
    Thick,
    Dotted,
    Dashed,
    DashDot,
    DashDotDot,
    Wave,
    Words
};
enum class VerticalPosition : std::uint8_t
{
    Normal,
    Superscript,
    Subscript
};
enum class Alignment : std::uint8_t
{
    Left,
    Center,
    Right,
    Justify
};
enum class CellAlignment : std::uint8_t
{
    Top,
    Center,
    Bottom
};
enum class Merge : std::uint8_t
{
    None,
    First,
    Continue
};
enum class BorderStyle : std::uint8_t
{
    None,
    Single,
    Thick,
    Double,
    Dotted,
    Dashed
};
enum class TabKind : std::uint8_t
{
    Left,
    Center,
    Right,
    Decimal
};
enum class TabLeader : std::uint8_t
{
    None,
    Dots,
    Hyphens,
    Underline,
    Thick,
    Equals
};

// A twentieth of a point: core::TwipsPerPoint, core::TwipsPerInch.
using Twips = std::int32_t;

// Shading is given in hundredths of a percent of the pattern colour over the
// background: this much is the pattern colour alone.
inline constexpr int FullShading = 10000;

inline constexpr int DefaultFontSize = 24; // half-points: 12 pt
inline constexpr int NoIndex = -1;

struct CharFormat
{
    int font = NoIndex;             // the font's number in the font table (\fN)
    int fontSize = DefaultFontSize; // half-points
    int color = NoIndex;            // colour table index of the text, NoIndex for automatic
    int highlight = NoIndex;        // colour table index behind the text
    int background = NoIndex;
    int shading = 0;            // \chshdngN: hundredths of a percent of shadingColor over white
    int shadingColor = NoIndex; // \chcfpatN
    int link = NoIndex;         // index into Document::links
    int picture = NoIndex;      // the run is one U+FFFC standing for Document::pictures[picture]
    Twips spacing = 0;          // added between letters
    int baselineShift = 0;      // half-points, up when positive
    int kerning = 0;            // \kerningN: letter pairs kerned from this size up (half-points)
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool caps = false;
    bool smallCaps = false;
    Underline underline = Underline::None;
    VerticalPosition vertical = VerticalPosition::Normal;

    bool operator==(const CharFormat&) const = default;
};

struct Border
{
    BorderStyle style = BorderStyle::None;
    Twips width = 0;
    int color = NoIndex;

    bool operator==(const Border&) const = default;
};

struct TabStop
{
    Twips position = 0;
    TabKind kind = TabKind::Left;
    TabLeader leader = TabLeader::None;

    bool operator==(const TabStop&) const = default;
};

struct ParaFormat
{
    Alignment alignment = Alignment::Left;
    Twips leftIndent = 0;
    Twips rightIndent = 0;
    Twips firstIndent = 0; // relative to leftIndent, negative for a hanging indent
    Twips spaceBefore = 0;
    Twips spaceAfter = 0;
    // \slN: 0 for single spacing; with lineMultiple a multiple of 240 (one
    // line), otherwise at least N twips, or exactly -N twips when negative.
    Twips lineSpacing = 0;
    bool lineMultiple = false;
    bool pageBreakBefore = false; // \pagebb: shown as a break before the paragraph
    // \contextualspace: no space before or after it next to a paragraph of
    // the same style, as in Word's lists.
    bool contextualSpace = false;
    int style = NoIndex;        // \sN: the paragraph style, NoIndex for the normal one
    int outlineLevel = NoIndex; // 0 for a top heading
    int list = NoIndex;         // \lsN, or 0 for an old-style \pn list item
    int listLevel = 0;
    bool inTable = false;
    int nesting = 1; // \itapN: the depth of the table the paragraph is in
    int background = NoIndex;
    int shading = 0; // hundredths of a percent
    int shadingColor = NoIndex;
    Border top, bottom, left, right;
    std::vector<TabStop> tabs;

    bool operator==(const ParaFormat&) const = default;
};

// A stretch of a paragraph's text in one format: [begin, end) in bytes of
// Paragraph::text; `format` indexes Document::charFormats.
struct Run
{
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    std::uint32_t format = 0;
};

// Text is UTF-8. Inside it, U+0009 is a tab and U+2028 a line break within the
// paragraph.
inline constexpr std::uint32_t NoFormat = UINT32_MAX;

struct Paragraph
{
    std::uint32_t format = 0; // indexes Document::paraFormats
    // The character format at the paragraph mark, which sizes an empty line;
    // NoFormat where nobody set one (models built by hand).
    std::uint32_t markFormat = NoFormat;
    bool breakBefore = false; // a page or section break stands before it
    std::string text;
    std::vector<Run> runs;
    // The list marker the text begins with, its follow (tab or space)
    // included: its length in bytes, 0 where the reader knows of none, and
    // how its level aligns it at the first line's indent (\leveljcN).
    std::uint32_t markerEnd = 0;
    Alignment markerAlignment = Alignment::Left;
};

enum class BlockKind : std::uint8_t
{
    Paragraph,
    Table
};

// Tables nest at most this deep (\itapN is clamped to it; deeper text stays in
// the deepest table). Guides nest two or three deep. Qt lays a nested table
// out again on each pass over the table around it, so every level costs about
// twice the one above: a page of tables nested eight deep takes seconds to lay
// out, four deep about as long as plain tables. The bound also keeps what
// walks the model, whose depth follows the tables', within a small depth.
inline constexpr int MaxTableDepth = 4;

// A block of text: an index into the document's list of its kind, so tables
// hold blocks of their own without the model nesting objects.
struct Block
{
    BlockKind kind = BlockKind::Paragraph;
    std::uint32_t index = 0;
};

// Space between a cell's edges and its text; NoIndex where not given.
struct Padding
{
    Twips left = NoIndex;
    Twips right = NoIndex;
    Twips top = NoIndex;
    Twips bottom = NoIndex;
};

struct CellFormat
{
    Twips edge = 0; // \cellxN: the cell's right edge, from the table's origin
    Border top, left, bottom, right;
    int background = NoIndex;
    int shading = 0;
    int shadingColor = NoIndex;
    CellAlignment alignment = CellAlignment::Top;
    Merge horizontal = Merge::None;
    Merge vertical = Merge::None;
    Padding padding; // \clpadlN ...: overrides the row's
};

struct RowFormat
{
    Twips gap = 0;  // \trgaphN: half the space between neighbouring cells' text
    Twips left = 0; // \trleftN: the left edge of the first cell
    Alignment alignment = Alignment::Left;
    Padding padding; // \trpaddlN ...: overrides the gap
    std::vector<CellFormat> cells;
};

struct TableCell
{
    std::vector<Block> blocks;
};

struct TableRow
{
    RowFormat format;
    std::vector<TableCell> cells;
};

struct Table
{
    std::vector<TableRow> rows;
    // A table nested in it went deeper than MaxTableDepth: the deeper ones'
    // cells are read into the cells of the deepest kept.
    bool deeperThanKept = false;
};

enum class SymbolFont : std::uint8_t
{
    None,
    Symbol,
    Wingdings,
    Wingdings2,
    Wingdings3,
    Webdings
};

// The kind of face a font table names (\fnil, \froman, \fswiss...), for a
// reader without the face itself.
enum class FontFamily : std::uint8_t
{
    Nil,
    Roman,  // proportional, with serifs
    Swiss,  // proportional, without serifs
    Modern, // fixed pitch
    Script,
    Decor,
    Tech, // symbols
    Bidi  // Arabic, Hebrew and other right-to-left scripts
};

struct Font
{
    int number = 0; // \fN
    std::string name;
    int charset = 1;
    int codePage = 0; // 0: the document's code page
    SymbolFont symbol = SymbolFont::None;
    FontFamily family = FontFamily::Nil;
    // \panose: the face's ten PANOSE classification bytes as hex digits,
    // empty where the font table gives none.
    std::string panose;
};

struct Color
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool automatic = false; // an empty entry: the viewer's own colour
};

struct Document
{
    int codePage = 1252;
    int defaultFont = NoIndex;
    Twips defaultTab = DefaultTabTwips; // \deftabN
    std::vector<Font> fonts;            // sorted by number, one font for each
    std::vector<Color> colors;
    std::vector<std::string> links; // hyperlink targets, shown, never opened
    std::vector<CharFormat> charFormats;
    std::vector<ParaFormat> paraFormats;
    std::vector<Paragraph> paragraphs;
    std::vector<Table> tables;
    std::vector<Block> body;
    std::vector<Block> footnotes; // footnotes and endnotes, shown after the body
    std::vector<Picture> pictures;
    // The read stopped at its paragraph limit, `cutOffset` bytes into the
    // input: what follows is not in the model.
    bool cutAtParagraphLimit = false;
    std::size_t cutOffset = 0;

    const Font* fontByNumber(int number) const;
    const Color* colorAt(int index) const;
    void clear();
};

// A readable dump of the model, one block or run per line, only what differs
// from the defaults. Used by the tests and tools/rtfdump.
std::string dumpDocument(const Document& doc);

// The document's visible text: paragraphs end in "\n", line breaks read "\n",
// a table row's cells are separated by tabs; footnotes follow the body.
std::string plainText(const Document& doc);

} // namespace core::rtf
