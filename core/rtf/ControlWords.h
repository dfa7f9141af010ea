#pragma once

#include <cstdint>
#include <string_view>

namespace core::rtf {

// What the reader does with a control word.
enum class WordKind : std::uint8_t
{
    Destination, // starts a destination: the rest of the group goes elsewhere
    Character,   // stands for one character
    Property,    // sets a character, paragraph or document property
    Action       // ends a paragraph, resets formatting and the like
};

enum class Word : std::uint16_t
{
    // Destinations
    Rtf,
    FontTable,
    ColorTable,
    StyleSheet,
    FieldInstruction,
    FieldResult,
    Picture,           // \pict
    ShapePicture,      // \shppict: Word's preferred picture
    NonShapePicture,   // \nonshppict: the same picture for older readers
    Shape,             // \shp
    ShapeInstructions, // \shpinst: the shape's properties
    ShapeText,         // \shptxt: a text box's text
    ShapeResult,       // \shprslt: the shape drawn for older readers
    ShapeName,         // \sn: a shape property's name
    ShapeValue,        // \sv: its value
    Skipped, // read past whole: info, headers, footers, pictures, modern blobs...
    // Document
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCodePage,
    DefaultFont,
    FontCharset,
    FontCodePage,
    Red,
    Green,
    Blue,
    UnicodeSkip,
    Unicode,
    // Characters
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    FontSize,
    Font,
    ForeColor,
    Highlight,
    BackColor,
    Superscript,
    Subscript,
    NoSuperSub,
    Plain,
    // Paragraphs
    ParagraphDefault,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    // Actions
    Par,
    Page,
    Section,
    CharacterText // a word that stands for a character: WordInfo::character
};

struct WordInfo
{
    std::string_view name;
    WordKind kind;
    Word word;
    char32_t character = 0;
};

// The table entry for a control word's name, or nullptr for a word the reader
// does not know (those are ignored, or skip their group after "\*").
const WordInfo* lookupWord(std::string_view name);

} // namespace core::rtf
