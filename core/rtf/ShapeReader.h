#pragma once

#include "core/rtf/ControlWords.h"
#include "core/rtf/Document.h"
#include "core/rtf/GroupState.h"
#include "core/rtf/Picture.h"

#include <string>
#include <string_view>

namespace core::rtf {

// Pictures and the shapes around them. Word writes each picture twice, as
// {\*\shppict{\pict...}} for readers that know shapes and {\nonshppict{\pict...}}
// for the rest; a shape holds its picture in the "pib" property and its text
// box in \shptxt, and adds a \shprslt drawn for readers that know no shapes.
// Of each such pair one picture is shown, and the other kept as its fallback.
class ShapeReader
{
public:
    // A shape's or picture's destination word, met in the group `s`: sets
    // where the group's text and pictures go.
    void destination(Word word, GroupState& s);

    // "\shpfhdr1" in the shape's properties, read in the group `s`: the shape
    // belongs to a header or footer, which the view does not show, so
    // nothing of it is shown: not its picture, its text or its result.
    void belongsToHeader(GroupState& s);

    // Text of a shape property's name (Destination::ShapeName).
    void addName(std::string_view bytes);

    // The picture of the \pict group being read.
    PictureBuilder& picture() { return m_picture; }
    bool pictureOpen() const { return m_pictureOpen; }
    // Ends the \pict group being read in the group `s`, storing its picture
    // in `doc`. Returns the picture's index when it is to stand in the text,
    // NoIndex when it is hidden or stands in for a picture shown before it.
    int finishPicture(const GroupState& s, Document& doc);

    // A paragraph ends: no picture after it stands in for one before it.
    void endParagraph() { m_preferredPicture = NoIndex; }

private:
    PictureBuilder m_picture;
    bool m_pictureOpen = false;
    int m_preferredPicture = NoIndex; // waits for an alternative to stand in for it
    bool m_shapeHasContent = false;   // the shape gave a picture or text: its result is not needed
    std::string m_shapeName;
};

} // namespace core::rtf
