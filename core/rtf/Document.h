#pragma once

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
    Dotted,
    Dashed,
    Wave,
    Words,
    Thick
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

// 1 twip = 1/20 point = 1/1440 inch.
using Twips = std::int32_t;

inline constexpr int DefaultFontSize = 24; // half-points: 12 pt
inline constexpr int NoIndex = -1;

struct CharFormat
{
    int font = NoIndex;             // the font's number in the font table (\fN)
    int fontSize = DefaultFontSize; // half-points
    int color = NoIndex;            // colour table index of the text, NoIndex for automatic
    int highlight = NoIndex;        // colour table index behind the text
    int background = NoIndex;
    int picture = NoIndex; // the run is one U+FFFC standing for Document::pictures[picture]
    bool bold = false;
    bool italic = false;
    bool strike = false;
    Underline underline = Underline::None;
    VerticalPosition vertical = VerticalPosition::Normal;

    bool operator==(const CharFormat&) const = default;
};

struct ParaFormat
{
    Alignment alignment = Alignment::Left;
    Twips leftIndent = 0;
    Twips rightIndent = 0;
    Twips firstIndent = 0; // relative to leftIndent, negative for a hanging indent
    Twips spaceBefore = 0;
    Twips spaceAfter = 0;

    bool operator==(const ParaFormat&) const = default;
};

// A stretch of a paragraph's text in one format: [begin, end) in bytes of
// Paragraph::text.
struct Run
{
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    CharFormat format;
};

// Text is UTF-8. Inside it, U+0009 is a tab and U+2028 a line break within the
// paragraph.
struct Paragraph
{
    ParaFormat format;
    std::string text;
    std::vector<Run> runs;
    bool breakBefore = false; // a page or section break stands before it
};

enum class BlockKind : std::uint8_t
{
    Paragraph
};

// A block of the body: an index into the document's list of its kind, so that
// tables can later hold blocks of their own without the model nesting objects.
struct Block
{
    BlockKind kind = BlockKind::Paragraph;
    std::uint32_t index = 0;
};

struct Font
{
    int number = 0; // \fN
    std::string name;
    int charset = 1;
    int codePage = 0; // 0: the document's code page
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
    std::vector<Font> fonts; // sorted by number, one font for each
    std::vector<Color> colors;
    std::vector<Paragraph> paragraphs;
    std::vector<Block> body;
    std::vector<Picture> pictures;

    const Font* fontByNumber(int number) const;
    const Color* colorAt(int index) const;
    void clear();
};

// A readable dump of the model, one block or run per line, only what differs
// from the defaults. Used by the tests and tools/rtfdump.
std::string dumpDocument(const Document& doc);

// The document's visible text: paragraphs end in "\n", line breaks read "\n".
std::string plainText(const Document& doc);

} // namespace core::rtf
