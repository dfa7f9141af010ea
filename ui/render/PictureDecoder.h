#pragma once

#include "core/rtf/Document.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTextImageFormat>

#include <string_view>

class QTextDocument;

// One picture holds at most this many pixels once decoded: 16 million, four
// times a 2560 x 1600 screenshot, 64 MB as 32-bit pixels. A header that claims
// more is refused before a pixel is decoded, so a picture crafted to exhaust
// memory costs nothing.
inline constexpr qint64 MaxPicturePixels = 16'000'000;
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

// A device-independent bitmap (a BMP file without its file header, as RTF and
// metafiles hold them) decoded through Qt's BMP reader; a null image when it
// is broken or holds more than `maxPixels`.
QImage decodeDib(std::string_view dib, qint64 maxPixels);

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

private:
    bool takePixels(QSize size);
    QImage decodeCounted(const core::rtf::Picture& picture, QSize shown);

    qint64 m_pixels = 0;
    int m_tried = 0;
};

// Each picture's image format keeps its shown size before fitting, so that a
// view whose width changes can fit its pictures again.
inline constexpr int PictureWidthProperty = QTextFormat::UserProperty + 0x70;
inline constexpr int PictureHeightProperty = QTextFormat::UserProperty + 0x71;

// Fits the document's pictures to `maxWidth` pixels again, each at its shown
// size or narrower, keeping the aspect; returns whether any changed. A
// picture's image keeps the pixels it was made with.
bool fitPictures(QTextDocument& doc, qreal maxWidth);

// A box of the picture's size that stands where a picture could not be shown.
QImage placeholderImage(QSize size);

// Puts a document's pictures into a QTextDocument as image resources, each at
// its shown size, scaled down to `maxWidth` pixels when wider (keeping the
// aspect). The same data shown twice is decoded once. The images hold
// `pixelRatio` device pixels to each pixel of the layout, so that they stay
// sharp on screens that scale.
class DocumentPictures
{
public:
    DocumentPictures(const core::rtf::Document& doc, QTextDocument& target, qreal maxWidth,
                     qreal pixelRatio = 1);

    QTextImageFormat formatFor(int pictureIndex);

    // Decode time is reported apart in the benchmark.
    const PictureDecoder& decoder() const { return m_decoder; }

private:
    struct Decoded
    {
        QImage image; // null: the data could not be decoded
    };
    static QByteArray dataKey(const core::rtf::Picture& picture);
    QSize ownSizeFor(const core::rtf::Picture& picture, const QByteArray& key);
    const Decoded& decodedFor(const core::rtf::Picture& picture, const QByteArray& dataKey,
                              QSize shown);
    QString resourceFor(const QImage& image, QSize size, const QString& key);
    static QString sizedKey(const QString& key, QSize size);
    QSize devicePixels(QSize size) const;

    const core::rtf::Document& m_doc;
    QTextDocument& m_target;
    qreal m_maxWidth;
    qreal m_pixelRatio;
    PictureDecoder m_decoder;
    QHash<QByteArray, Decoded> m_decoded; // by the data's digest
    QHash<QByteArray, QSize> m_ownSizes;  // by the data's digest
    QHash<QString, QString> m_resources;  // (digest, size) -> resource name
    int m_nextResource = 0;
};
