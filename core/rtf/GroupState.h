#pragma once

#include "core/rtf/Document.h"

#include <cstdint>

// What the reader keeps for each open group: "{" copies it, "}" drops it.
namespace core::rtf {

// Where the text of a group goes.
enum class Destination : std::uint8_t
{
    Body,
    FontTable,
    ColorTable,
    StyleSheet,
    FieldInstruction,
    UnicodePair, // the ANSI half of \upr, shown by its \ud half instead
    Skip,
    Picture,           // a \pict group: its words and data make the picture
    ShapeInstructions, // a shape's properties: nothing in them is text
    ShapeName,         // a shape property's name
    Alternative,       // \nonshppict, \shprslt: pictures only, as stand-ins
    FontPanose,        // a font's \panose: its hex digits
    Lists              // the list tables and Word 95's \pn: see ListPart
};

// Which part of a list description a group of Destination::Lists holds.
enum class ListPart : std::uint8_t
{
    None,
    Table,         // \listtable
    List,          // \list
    Level,         // \listlevel
    LevelText,     // \leveltext
    LevelNumbers,  // \levelnumbers
    OverrideTable, // \listoverridetable
    Override,      // \listoverride
    OverrideLevel, // \lfolevel
    Old,           // \pn
    OldBefore,     // \pntxtb
    OldAfter       // \pntxta
};

// What becomes of the picture a \pict group makes.
enum class PictureUse : std::uint8_t
{
    Inline,      // shown where it stands
    Preferred,   // shown, and the next alternative picture stands in for it
    Alternative, // stands in for the preferred picture before it, or alone
};

struct GroupState
{
    Destination destination = Destination::Body;
    bool hidden = false;       // \v: the text is not shown
    bool endsFootnote = false; // the group holds a footnote's text
    int unicodeSkip = 1;       // \ucN: fallback characters after each \uN
    PictureUse pictureUse = PictureUse::Inline;
    bool inShapeGroup = false;
    bool listMarker = false; // in \listtext or \pntext: the marker the writer drew
    ListPart listPart = ListPart::None;
    bool opensListPart = false; // the group is the list part's own, not one inside it
    CharFormat chars;
    ParaFormat para;
};

} // namespace core::rtf
