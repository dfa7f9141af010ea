#pragma once

#include "core/pictures/Limits.h"
#include "core/rtf/Document.h"
#include "ui/render/Dib.h"

#include <QImage>
#include <QSize>

#include <string_view>

// One picture holds at most this many pixels once decoded; a header that
// claims more is refused before a pixel is decoded, so a picture crafted to
// exhaust memory costs nothing.
inline constexpr qint64 MaxPicturePixels = core::pictures::MaxPicturePixels;
// A whole document holds at most this many decoded pixels (256 MB as 32-bit
// pixels); pictures past it are shown as placeholders. Real guides hold a few
// million at most.
inline constexpr qint64 MaxDocumentPixels = 64'000'000;

// A document has at most this many distinct pictures decoded; the rest are
// shown as placeholders. Guides hold a few hundred; each decode costs tens of
// microseconds at least, so a document of a million tiny pictures would
// otherwise hold the view for minutes.
inline constexpr int MaxDocumentPictures = 10'000;

// Lengths in twips turned into the view's pixels, 96 per inch: 15 twips each,
// rounded to the nearest pixel, and at least one pixel for any non-zero length.
int pixelsFromPictureTwips(std::int32_t twips);

// The pixel size of the picture's data as its header states it, read before
// any pixel is decoded; an invalid size when the header is unreadable.
QSize headerSize(core::rtf::PictureKind kind, std::string_view data);

// Decodes pictures of one document, keeping count of the pixels decoded so far.
class PictureDecoder
{
public:
    // The picture's pixels, or a null image when its data cannot be decoded or
    // would pass a limit. Metafiles are drawn at `shown` (pixels), which must
    // then be valid; bitmaps come at their own size.
    QImage decode(const core::rtf::Picture& picture, QSize shown);

    qint64 pixelsDecoded() const { return m_pixels; }
    int picturesTried() const { return m_tried; }
    // A picture was refused because the document's pictures or pixels ran
    // out, not for anything of its own.
    bool budgetSpent() const { return m_budgetSpent; }

private:
    bool takePixels(QSize size);
    QImage decodeCounted(const core::rtf::Picture& picture, QSize shown);

    qint64 m_pixels = 0;
    int m_tried = 0;
    bool m_budgetSpent = false;
};
