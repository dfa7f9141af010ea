#pragma once

#include "core/rtf/Document.h"
#include "ui/render/PictureDecoder.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTextImageFormat>

class QTextDocument;

// Each picture's image format keeps its shown size before fitting, so that a
// view whose width changes can fit its pictures again.
inline constexpr int PictureWidthProperty = QTextFormat::UserProperty + 0x70;
inline constexpr int PictureHeightProperty = QTextFormat::UserProperty + 0x71;
// And the index of the picture drawn (the one asked for, or the one that
// stands in for it), so that a view can draw it again at another size.
inline constexpr int PictureIndexProperty = QTextFormat::UserProperty + 0x72;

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
