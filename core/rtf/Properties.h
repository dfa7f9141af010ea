#pragma once

#include "core/Units.h"
#include "core/rtf/ControlWords.h"
#include "core/rtf/Document.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// The limits that every length and size a document sets is held within, and
// the table of control words that set one field of a character or paragraph
// format.
namespace core::rtf {

// Word accepts font sizes up to 1638 pt; larger ones only make the layout crawl.
inline constexpr int MaxFontSize = 3276; // half-points
// Indents, spacing and cell edges beyond the widest page Word allows cannot be
// meant; clamping keeps the layout from being asked for absurd widths.
inline constexpr Twips MaxLength = MaxPageTwips;
// Word's widest border is 75 points.
inline constexpr Twips MaxBorderWidth = 75 * TwipsPerPoint;
// Raised and lowered text without an amount moves 3 points (in half-points).
inline constexpr int DefaultBaselineShift = 6;

inline Twips clampLength(std::int32_t value)
{
    return std::clamp<Twips>(value, -MaxLength, MaxLength);
}

// The table: for each control word that sets one field of a format, the
// field and the rule that holds its parameter within the field's limits.
namespace properties {

// Which field a word sets, and how.
enum class Field : std::uint8_t
{
    None,
    CharToggle,    // a bool of CharFormat, switched
    CharValue,     // an int of CharFormat, the parameter held by the rule
    CharUnderline, // the underline, or none when switched off
    CharVertical,  // super- or subscript, or normal when switched off
    ParaToggle,
    ParaValue,
    ParaAlignment,
    TableDepth, // \itapN: the nesting, and out of any table at 0
};

// How a parameter becomes a field's value.
enum class Rule : std::uint8_t
{
    AsIs,
    Length,        // twips within MaxLength either way
    QuarterPoints, // \expndN: 5 twips each, within MaxLength
    FontSize,      // a positive size up to MaxFontSize, else the default
    UpToFontSize,  // 0 .. MaxFontSize
    Raise,         // 0 .. MaxFontSize, DefaultBaselineShift when bare
    Lower,         // the same, downwards
    ColorIndex,    // index 0 of the colour table is "automatic": nothing behind
    Shading,       // 0 .. FullShading
    OutlineLevel,  // 0 .. 8, else none
    ListLevel,     // 0 .. 8
};

struct Property
{
    Field field = Field::None;
    Rule rule = Rule::AsIs;
    std::uint8_t value = 0; // the enumerator an underline, vertical or alignment word sets
    bool CharFormat::*charToggle = nullptr;
    int CharFormat::*charValue = nullptr;
    bool ParaFormat::*paraToggle = nullptr;
    int ParaFormat::*paraValue = nullptr;
};

struct Entry
{
    Word word;
    Property property;
};

constexpr Entry charToggle(Word word, bool CharFormat::*field)
{
    return {word, {.field = Field::CharToggle, .charToggle = field}};
}
constexpr Entry charValue(Word word, int CharFormat::*field, Rule rule)
{
    return {word, {.field = Field::CharValue, .rule = rule, .charValue = field}};
}
constexpr Entry underline(Word word, Underline kind)
{
    return {word, {.field = Field::CharUnderline, .value = static_cast<std::uint8_t>(kind)}};
}
constexpr Entry vertical(Word word, VerticalPosition position)
{
    return {word, {.field = Field::CharVertical, .value = static_cast<std::uint8_t>(position)}};
}
constexpr Entry paraToggle(Word word, bool ParaFormat::*field)
{
    return {word, {.field = Field::ParaToggle, .paraToggle = field}};
}
constexpr Entry paraValue(Word word, int ParaFormat::*field, Rule rule)
{
    return {word, {.field = Field::ParaValue, .rule = rule, .paraValue = field}};
}
constexpr Entry alignment(Word word, Alignment a)
{
    return {word, {.field = Field::ParaAlignment, .value = static_cast<std::uint8_t>(a)}};
}

using C = CharFormat;
using P = ParaFormat;

inline constexpr Entry Entries[] = {
    charToggle(Word::Bold, &C::bold),
    charToggle(Word::Italic, &C::italic),
    charToggle(Word::Strike, &C::strike),
    charToggle(Word::Caps, &C::caps),
    charToggle(Word::SmallCaps, &C::smallCaps),
    underline(Word::Underline, Underline::Single),
    underline(Word::UnderlineDouble, Underline::Double),
    underline(Word::UnderlineThick, Underline::Thick),
    underline(Word::UnderlineDotted, Underline::Dotted),
    underline(Word::UnderlineDashed, Underline::Dashed),
    underline(Word::UnderlineDashDot, Underline::DashDot),
    underline(Word::UnderlineDashDotDot, Underline::DashDotDot),
    underline(Word::UnderlineWave, Underline::Wave),
    underline(Word::UnderlineWords, Underline::Words),
    underline(Word::UnderlineNone, Underline::None),
    charValue(Word::FontSize, &C::fontSize, Rule::FontSize),
    charValue(Word::ForeColor, &C::color, Rule::AsIs),
    charValue(Word::Highlight, &C::highlight, Rule::ColorIndex),
    charValue(Word::BackColor, &C::background, Rule::ColorIndex),
    charValue(Word::CharShadingBack, &C::background, Rule::ColorIndex),
    charValue(Word::CharShadingFore, &C::shadingColor, Rule::ColorIndex),
    charValue(Word::CharShading, &C::shading, Rule::Shading),
    charValue(Word::Expand, &C::spacing, Rule::QuarterPoints),
    charValue(Word::ExpandTwips, &C::spacing, Rule::Length),
    // Word kerns only text of this size and larger; 0 turns kerning off.
    charValue(Word::Kerning, &C::kerning, Rule::UpToFontSize),
    charValue(Word::Up, &C::baselineShift, Rule::Raise),
    charValue(Word::Down, &C::baselineShift, Rule::Lower),
    vertical(Word::Superscript, VerticalPosition::Superscript),
    vertical(Word::Subscript, VerticalPosition::Subscript),
    vertical(Word::NoSuperSub, VerticalPosition::Normal),
    alignment(Word::AlignLeft, Alignment::Left),
    alignment(Word::AlignCenter, Alignment::Center),
    alignment(Word::AlignRight, Alignment::Right),
    alignment(Word::AlignJustify, Alignment::Justify),
    paraValue(Word::LeftIndent, &P::leftIndent, Rule::Length),
    paraValue(Word::RightIndent, &P::rightIndent, Rule::Length),
    paraValue(Word::FirstIndent, &P::firstIndent, Rule::Length),
    paraValue(Word::SpaceBefore, &P::spaceBefore, Rule::Length),
    paraValue(Word::SpaceAfter, &P::spaceAfter, Rule::Length),
    paraValue(Word::LineSpacing, &P::lineSpacing, Rule::Length),
    paraToggle(Word::LineMultiple, &P::lineMultiple),
    paraToggle(Word::PageBreakBefore, &P::pageBreakBefore),
    paraToggle(Word::ContextualSpace, &P::contextualSpace),
    paraValue(Word::OutlineLevel, &P::outlineLevel, Rule::OutlineLevel),
    // \ls0 names no list.
    paraValue(Word::ListOverride, &P::list, Rule::ColorIndex),
    paraValue(Word::ListLevel, &P::listLevel, Rule::ListLevel),
    paraToggle(Word::InTable, &P::inTable),
    {Word::TableDepth, {.field = Field::TableDepth}},
    paraValue(Word::ParaShadingBack, &P::background, Rule::ColorIndex),
    paraValue(Word::ParaShadingFore, &P::shadingColor, Rule::ColorIndex),
    paraValue(Word::ParaShading, &P::shading, Rule::Shading),
};

inline constexpr std::size_t WordCount = static_cast<std::size_t>(Word::CharacterText) + 1;

// The entries by word, so that a word finds its property in one load.
constexpr std::array<Property, WordCount> byWord()
{
    std::array<Property, WordCount> table{};
    for (const Entry& e : Entries)
        table[static_cast<std::size_t>(e.word)] = e.property;
    return table;
}

inline constexpr std::array<Property, WordCount> Properties = byWord();

inline int valueOf(Rule rule, bool hasParameter, std::int32_t p)
{
    switch (rule) {
    case Rule::AsIs:
        return p;
    case Rule::Length:
        return clampLength(p);
    case Rule::QuarterPoints:
        return static_cast<int>(
            std::clamp<std::int64_t>(std::int64_t{p} * 5, -MaxLength, MaxLength));
    case Rule::FontSize:
        return p > 0 ? std::min(p, MaxFontSize) : DefaultFontSize;
    case Rule::UpToFontSize:
        return std::clamp(p, 0, MaxFontSize);
    case Rule::Raise:
        return hasParameter ? std::clamp(p, 0, MaxFontSize) : DefaultBaselineShift;
    case Rule::Lower:
        return hasParameter ? -std::clamp(p, 0, MaxFontSize) : -DefaultBaselineShift;
    case Rule::ColorIndex:
        return p > 0 ? p : NoIndex;
    case Rule::Shading:
        return std::clamp(p, 0, FullShading);
    case Rule::OutlineLevel:
        return p >= 0 && p <= 8 ? p : NoIndex;
    case Rule::ListLevel:
        return std::clamp(p, 0, 8);
    }
    return p;
}

} // namespace properties

// Sets the field of `chars` or `para` that `word` stands for, the parameter
// held within that field's limits. Toggles switch on when bare or with a
// non-zero parameter. Returns false, changing nothing, for words that set
// anything else (the document, the tables, the group's state).
inline bool setFormatProperty(Word word, bool hasParameter, std::int32_t p, CharFormat& chars,
                              ParaFormat& para)
{
    const properties::Property& property = properties::Properties[static_cast<std::size_t>(word)];
    const bool on = !hasParameter || p != 0;
    switch (property.field) {
    case properties::Field::None:
        return false;
    case properties::Field::CharToggle:
        chars.*property.charToggle = on;
        break;
    case properties::Field::CharValue:
        chars.*property.charValue = properties::valueOf(property.rule, hasParameter, p);
        break;
    case properties::Field::CharUnderline:
        chars.underline = on ? static_cast<Underline>(property.value) : Underline::None;
        break;
    case properties::Field::CharVertical:
        chars.vertical =
            on ? static_cast<VerticalPosition>(property.value) : VerticalPosition::Normal;
        break;
    case properties::Field::ParaToggle:
        para.*property.paraToggle = on;
        break;
    case properties::Field::ParaValue:
        para.*property.paraValue = properties::valueOf(property.rule, hasParameter, p);
        break;
    case properties::Field::ParaAlignment:
        para.alignment = static_cast<Alignment>(property.value);
        break;
    case properties::Field::TableDepth:
        // One level past the deepest kept, to tell that a table went deeper.
        para.nesting = std::clamp(p, 1, MaxTableDepth + 1);
        if (p <= 0)
            para.inTable = false;
        break;
    }
    return true;
}

} // namespace core::rtf
