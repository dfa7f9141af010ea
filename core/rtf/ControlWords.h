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
    Action       // ends a paragraph, cell or row, resets formatting and the like
};

enum class Word : std::uint16_t
{
    // Destinations
    Rtf,
    FontTable,
    ColorTable,
    StyleSheet,
    Field,
    FieldInstruction,
    FieldResult,
    ReadThrough,       // a group whose text reads as if the word were not there
    Picture,           // \pict
    ShapePicture,      // \shppict: Word's preferred picture
    NonShapePicture,   // \nonshppict: the same picture for older readers
    Shape,             // \shp
    ShapeGroup,        // \shpgrp: shapes drawn together
    ShapeInstructions, // \shpinst: the shape's properties
    ShapeText,         // \shptxt: a text box's text
    ShapeResult,       // \shprslt: the shape drawn for older readers
    ShapeName,         // \sn: a shape property's name
    ShapeValue,        // \sv: its value
    Footnote,
    OldListProperties,
    ListTable,         // \listtable: the lists' levels
    ListDefinition,    // \list
    ListLevelGroup,    // \listlevel
    LevelText,         // \leveltext: the marker's text, numbers as placeholders
    LevelNumbers,      // \levelnumbers: where the placeholders stand
    ListOverrideTable, // \listoverridetable: the lists that paragraphs name by \ls
    ListOverrideEntry, // \listoverride
    OverrideLevel,     // \lfolevel: an override of one level
    ListText,          // \listtext, \pntext: the marker as the writer drew it
    OldListTextBefore, // \pntxtb
    OldListTextAfter,  // \pntxta
    DrawingObject,     // \do: a Word 95 drawing object
    DrawingTextBox,    // \dptxbxtext: its text box's text
    ShapeProperty,     // \sp: a shape property, wherever it stands
    UnicodePair,
    UnicodeText,
    FontPanose, // \panose: a font's classification, in the font table
    Skipped,    // read past whole: info, headers, footers, pictures, modern blobs...
                // Document
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCodePage,
    DefaultFont,
    DefaultTab,
    FontCharset,
    FontFamilyName, // \froman, \fswiss...: the family in the entry's `character`
    FontCodePage,
    Red,
    Green,
    Blue,
    UnicodeSkip,
    Unicode,
    StyleBasedOn,
    CharacterStyle,
    OtherStyle,
    FootnoteMark,
    SectionDefault,    // \sectd: the section's properties reset, its break a new page
    SectionBreakNone,  // \sbknone: the section follows the one before it on the same page
    SectionBreakShown, // \sbkpage, \sbkcol, \sbkeven, \sbkodd: it starts a new page or column
    ShapeInHeader,     // \shpfhdrN: the shape belongs to a header or footer
    HtmlRtf,           // \htmlrtf: mail bodies mark the text that only the RTF shows
                       // Lists: words of the list tables and of Word 95's \pn
    ListId,
    ListRestartSection,
    LevelFormat,
    LevelStartAt,
    LevelFollow,
    LevelNoRestart,
    LevelLegal,
    LevelAlignment,    // \leveljcN
    LevelAlignmentRtl, // \leveljcnN: the same, from writers that know right-to-left text
    OverrideStartAt,
    OverrideFormat,
    OldListBody,
    OldListBullet,
    OldListContinue,
    OldListOutline,
    OldListDecimal,
    OldListUpperRoman,
    OldListLowerRoman,
    OldListUpperLetter,
    OldListLowerLetter,
    OldListOrdinal,
    OldListStart,
    OldListLeft,
    OldListCenter,
    OldListRight,
    OldListFont,
    // Characters; the words from here to LastFormatting also count in styles
    ParagraphStyle,
    Bold,
    Italic,
    Underline,
    UnderlineDouble,
    UnderlineThick,
    UnderlineDotted,
    UnderlineDashed,
    UnderlineDashDot,
    UnderlineDashDotDot,
    UnderlineWave,
    UnderlineWords,
    UnderlineNone,
    Strike,
    Caps,
    SmallCaps,
    Hidden,
    FontSize,
    Font,
    ForeColor,
    Highlight,
    BackColor,
    CharShadingBack,
    CharShadingFore,
    CharShading,
    Expand,
    ExpandTwips,
    Kerning,
    Up,
    Down,
    Superscript,
    Subscript,
    NoSuperSub,
    // Paragraphs
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    LineSpacing,
    LineMultiple,
    PageBreakBefore,
    ContextualSpace,
    OutlineLevel,
    ListOverride,
    ListLevel,
    InTable,
    TableDepth,
    TabRight,
    TabCenter,
    TabDecimal,
    LeaderDots,
    LeaderHyphens,
    LeaderUnderline,
    LeaderThick,
    LeaderEquals,
    TabPosition,
    ParaShadingBack,
    ParaShadingFore,
    ParaShading,
    BorderTop,
    BorderBottom,
    BorderLeft,
    BorderRight,
    BorderBox,
    LastFormatting = BorderBox,
    // Borders: which one the following words describe, then the words
    CellBorderTop,
    CellBorderBottom,
    CellBorderLeft,
    CellBorderRight,
    OtherBorder, // table, character and page borders: read and dropped
    BorderSingle,
    BorderThick,
    BorderDouble,
    BorderDotted,
    BorderDashed,
    BorderNone,
    BorderWidth,
    BorderColor,
    // Tables
    RowDefaults,
    RowGap,
    RowLeft,
    RowCenter,
    RowRight,
    CellEdge,
    CellBackColor,
    CellForeColor,
    CellShading,
    CellTop,
    CellCenter,
    CellBottom,
    CellMergeFirst,
    CellMerge,
    CellVerticalMergeFirst,
    CellVerticalMerge,
    RowPaddingLeft,
    RowPaddingRight,
    RowPaddingTop,
    RowPaddingBottom,
    CellPaddingLeft,
    CellPaddingRight,
    CellPaddingTop,
    CellPaddingBottom,
    // Actions
    Plain,
    ParagraphDefault,
    Par,
    Page,
    Section,
    Cell,
    Row,
    NestedCell,
    NestedRow,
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
// The same, given the name's nameKey().
const WordInfo* lookupWord(std::string_view name, std::uint64_t key);

// Words that a style in the style sheet may carry and that apply again
// wherever the style is used.
inline bool isFormattingWord(Word w)
{
    return w >= Word::ParagraphStyle && w <= Word::LastFormatting;
}

} // namespace core::rtf
