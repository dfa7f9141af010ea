/*
 * Decides, from the destination words of pictures and shapes, whether a group's content is shown,
 * kept as an alternative or skipped, by rewriting the group state passed in. destination() routes
 * the group and opens its picture; finishPicture() stores that picture and pairs an alternative
 * with the preferred one before it. Both rely on m_preferredPicture, and m_shapeHasContent
 * likewise outlives a single group, so a shape's properties and text must be read before its
 * result for the result to be skipped.
 */
#include "core/rtf/ShapeReader.h"

namespace core::rtf {
namespace {

// Names are short words; a longer one is no name anybody looks for.
constexpr std::size_t MaxShapeName = 64;

} // namespace

void ShapeReader::destination(Word word, GroupState& s)
{
    // The destination the word was met in: the cases choose by it, then overwrite s.destination.
    const Destination inside = s.destination;
    const bool shown = inside == Destination::Body;
    switch (word) {
    case Word::Picture:
        if (inside == Destination::Body || inside == Destination::Alternative) {
            s.destination = Destination::Picture;
            m_picture.begin();
            m_pictureOpen = true;
        } else {
            s.destination = Destination::Skip;
        }
        break;
    case Word::ShapePicture:
        if (shown)
            s.pictureUse = PictureUse::Preferred;
        break;
    case Word::NonShapePicture:
        if (shown) {
            s.destination = Destination::Alternative;
            s.pictureUse = PictureUse::Alternative;
        }
        break;
    case Word::Shape:
    case Word::ShapeGroup:
        // The shapes of a group share one result: what any of them shows
        // makes it unneeded.
        if (!s.inShapeGroup) {
            m_shapeHasContent = false;
            m_preferredPicture = NoIndex;
        }
        if (word == Word::ShapeGroup)
            s.inShapeGroup = true;
        break;
    case Word::ShapeInstructions:
        if (shown)
            s.destination = Destination::ShapeInstructions;
        break;
    case Word::ShapeName:
        if (inside == Destination::ShapeInstructions) {
            s.destination = Destination::ShapeName;
            // addName() appends piece by piece, so the previous property's name must go first or
            // the "pib" test would fail.
            m_shapeName.clear();
        }
        break;
    case Word::ShapeValue:
        // Only the picture of the shape itself is shown, not its fill.
        if (inside == Destination::ShapeInstructions && m_shapeName == "pib") {
            s.destination = Destination::Body;
            s.pictureUse = PictureUse::Inline;
            m_shapeHasContent = true;
        }
        break;
    case Word::ShapeText:
        if (inside == Destination::ShapeInstructions || shown) {
            s.destination = Destination::Body;
            m_shapeHasContent = true;
        }
        break;
    case Word::ShapeResult:
        if (!shown || m_shapeHasContent) {
            s.destination = Destination::Skip;
        } else {
            s.destination = Destination::Alternative;
            s.pictureUse = PictureUse::Alternative;
        }
        break;
    default:
        break;
    }
}

void ShapeReader::belongsToHeader(GroupState& s)
{
    if (s.destination != Destination::ShapeInstructions)
        return;
    s.destination = Destination::Skip;
    // Claims content though none is shown, so that the shape's later result is skipped as well.
    m_shapeHasContent = true;
}

void ShapeReader::addName(std::string_view bytes)
{
    if (m_shapeName.size() < MaxShapeName)
        m_shapeName.append(bytes);
}

int ShapeReader::finishPicture(const GroupState& s, Document& doc)
{
    m_pictureOpen = false;
    // Hidden text (\v) hides its pictures too.
    if (s.hidden) {
        m_picture.finish();
        return NoIndex;
    }
    const auto index = static_cast<int>(doc.pictures.size());
    doc.pictures.push_back(m_picture.finish());
    // With the preferred picture at index 4 and its alternative stored at 5, pictures[4].fallback
    // becomes 5, and returning NoIndex keeps the alternative out of the text.
    if (s.pictureUse == PictureUse::Alternative && m_preferredPicture != NoIndex) {
        doc.pictures[static_cast<std::size_t>(m_preferredPicture)].fallback = index;
        m_preferredPicture = NoIndex;
        return NoIndex;
    }
    // A picture that is not preferred ends the wait, so a later alternative cannot attach to an
    // older one.
    m_preferredPicture = s.pictureUse == PictureUse::Preferred ? index : NoIndex;
    return index;
}

} // namespace core::rtf
