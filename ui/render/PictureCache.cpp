#include "ui/render/PictureCache.h"

#include "ui/render/Metafile.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <cmath>

namespace {

using core::rtf::Picture;
using core::rtf::PictureKind;

// A placeholder for a picture whose size nobody knows.
constexpr int UnknownSide = 32;

} // namespace

QImage placeholderImage(QSize size)
{
    if (!size.isValid() || size.isEmpty())
        size = QSize(UnknownSide, UnknownSide);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1));
    painter.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
    painter.drawLine(0, 0, size.width() - 1, size.height() - 1);
    painter.drawLine(0, size.height() - 1, size.width() - 1, 0);
    return image;
}

DocumentPictures::DocumentPictures(const core::rtf::Document& doc, QTextDocument& target,
                                   qreal maxWidth, qreal pixelRatio)
    : m_doc(doc), m_target(target), m_maxWidth(maxWidth),
      // Screens scale by at most 4; a larger ratio would only multiply the pixels.
      m_pixelRatio(std::clamp<qreal>(pixelRatio, 1, 4))
{
}

namespace {

// Metafiles are drawn at the size they are shown at; bitmaps decode at their
// own and are scaled.
bool isDrawnAtSize(PictureKind kind)
{
    return kind == PictureKind::Metafile || kind == PictureKind::Emf;
}

// The size to show: the document's where it gives one, otherwise the data's
// own at one pixel a pixel, one side from the other where only one is known.
QSize shownPixels(const Picture& p, QSize own)
{
    const core::rtf::PictureSize twips = core::rtf::shownSize(p);
    int w = pixelsFromPictureTwips(twips.width);
    int h = pixelsFromPictureTwips(twips.height);
    if (w > 0 && h > 0)
        return {w, h};
    if (own.isEmpty())
        return {w, h};
    if (w == 0 && h == 0)
        return own;
    if (w == 0)
        w = std::max(1, static_cast<int>(std::lround(qreal(h) * own.width() / own.height())));
    else
        h = std::max(1, static_cast<int>(std::lround(qreal(w) * own.height() / own.width())));
    return {w, h};
}

QSize fittedTo(QSize size, qreal maxWidth)
{
    if (maxWidth < 1 || size.width() <= maxWidth)
        return size;
    const int w = static_cast<int>(maxWidth);
    const int h =
        std::max(1, static_cast<int>(std::lround(qreal(size.height()) * w / size.width())));
    return {w, h};
}

// Cropping takes part of the picture away, by the share of the goal size that
// each crop value is.
QImage cropped(const QImage& image, const Picture& p)
{
    const qint64 goalW = p.goalWidth;
    const qint64 goalH = p.goalHeight;
    if (image.isNull() || goalW <= 0 || goalH <= 0 ||
        (p.cropLeft <= 0 && p.cropRight <= 0 && p.cropTop <= 0 && p.cropBottom <= 0))
        return image;
    const auto share = [](qint64 crop, qint64 goal, int side) {
        return static_cast<int>(std::clamp<qint64>(crop, 0, goal) * side / goal);
    };
    const int left = share(p.cropLeft, goalW, image.width());
    const int right = share(p.cropRight, goalW, image.width());
    const int top = share(p.cropTop, goalH, image.height());
    const int bottom = share(p.cropBottom, goalH, image.height());
    const QRect kept(left, top, image.width() - left - right, image.height() - top - bottom);
    if (kept.isEmpty())
        return image;
    return image.copy(kept);
}

// The part of `size` that the picture fills, inside its padding.
QSize insideOf(QSize size, const core::rtf::PicturePadding& pad)
{
    return QSize(
        std::max(1, static_cast<int>(std::lround(size.width() * (1 - pad.left - pad.right)))),
        std::max(1, static_cast<int>(std::lround(size.height() * (1 - pad.top - pad.bottom)))));
}

// The picture drawn inside its padding on a transparent image of the device
// size it is shown at, so that its proportions stay its own and are not
// stretched over the space the negative crops add.
QImage padded(const QImage& image, const core::rtf::PicturePadding& pad, QSize device)
{
    QImage out(device, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return image;
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPoint at(static_cast<int>(std::lround(device.width() * pad.left)),
                    static_cast<int>(std::lround(device.height() * pad.top)));
    painter.drawImage(QRect(at, insideOf(device, pad)), image);
    return out;
}

} // namespace

QByteArray DocumentPictures::dataKey(const Picture& picture)
{
    // A 64-bit hash with the kind and the length: two different pictures of
    // one document that agree in all three are not to be expected.
    return QByteArray::number(static_cast<int>(picture.kind)) + ':' +
           QByteArray::number(qsizetype(picture.data.size())) + ':' +
           QByteArray::number(
               qHash(QByteArrayView(picture.data.data(), qsizetype(picture.data.size()))));
}

// The data's own size, read from its header once for all its uses: a document
// may show one icon a thousand times.
QSize DocumentPictures::ownSizeFor(const Picture& picture, const QByteArray& key)
{
    if (const auto it = m_ownSizes.constFind(key); it != m_ownSizes.constEnd())
        return *it;
    const QSize own = isDrawnAtSize(picture.kind) ? metafileSize(picture.kind, picture.data)
                                                  : headerSize(picture.kind, picture.data);
    m_ownSizes.insert(key, own);
    return own;
}

const DocumentPictures::Decoded&
DocumentPictures::decodedFor(const Picture& picture, const QByteArray& dataKey, QSize shown)
{
    QByteArray key = dataKey;
    if (isDrawnAtSize(picture.kind))
        key += ':' + QByteArray::number(shown.width()) + 'x' + QByteArray::number(shown.height());
    auto it = m_decoded.find(key);
    if (it == m_decoded.end())
        it = m_decoded.insert(key, Decoded{m_decoder.decode(picture, shown)});
    return *it;
}

QSize DocumentPictures::devicePixels(QSize size) const
{
    return QSize(std::max(1, static_cast<int>(std::lround(size.width() * m_pixelRatio))),
                 std::max(1, static_cast<int>(std::lround(size.height() * m_pixelRatio))));
}

QString DocumentPictures::sizedKey(const QString& key, QSize size)
{
    return key + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') +
           QString::number(size.height());
}

QString DocumentPictures::resourceFor(const QImage& image, QSize size, const QString& key)
{
    const QString sized = sizedKey(key, size);
    if (const auto it = m_resources.constFind(sized); it != m_resources.constEnd())
        return *it;
    QString name = QStringLiteral("picture:%1").arg(m_nextResource++);
    // Scaled once here, smoothly, so that the view draws it pixel for pixel.
    const QSize device = devicePixels(size);
    QImage shown = image.size() == device
                       ? image
                       : image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(m_pixelRatio);
    m_target.addResource(QTextDocument::ImageResource, QUrl(name), shown);
    m_resources.insert(sized, name);
    return name;
}

QTextImageFormat DocumentPictures::formatFor(int pictureIndex)
{
    QTextImageFormat format;
    const auto& pictures = m_doc.pictures;
    if (pictureIndex < 0 || static_cast<std::size_t>(pictureIndex) >= pictures.size())
        return format;
    const Picture& preferred = pictures[static_cast<std::size_t>(pictureIndex)];

    QImage image;
    QSize size;
    QSize full;
    QString key;
    // The preferred picture first, then the one that stands in for it.
    const Picture* candidates[2] = {&preferred, nullptr};
    int drawnIndex = pictureIndex;
    if (preferred.fallback >= 0 && static_cast<std::size_t>(preferred.fallback) < pictures.size() &&
        preferred.fallback != pictureIndex)
        candidates[1] = &pictures[static_cast<std::size_t>(preferred.fallback)];
    for (const Picture* p : candidates) {
        if (!p)
            continue;
        const QByteArray dk = dataKey(*p);
        QSize want = shownPixels(*p, ownSizeFor(*p, dk));
        if (want.isEmpty())
            want = QSize(UnknownSide, UnknownSide);
        if (full.isEmpty())
            full = want;
        const QSize unfitted = want;
        want = fittedTo(want, m_maxWidth);
        if (size.isEmpty())
            size = want;
        const bool whole = isDrawnAtSize(p->kind);
        const core::rtf::PicturePadding padding = core::rtf::paddingOf(*p);
        const QSize device = devicePixels(want);
        const Decoded& d = decodedFor(*p, dk, whole ? insideOf(device, padding) : device);
        if (!d.image.isNull()) {
            drawnIndex = p == &preferred ? pictureIndex : preferred.fallback;
            image = whole ? d.image : cropped(d.image, *p);
            if (padding.any())
                image = padded(image, padding, device);
            size = want;
            full = unfitted;
            key = QString::fromLatin1(dk);
            if (!whole || padding.any())
                key += QStringLiteral(":crop%1,%2,%3,%4")
                           .arg(p->cropLeft)
                           .arg(p->cropTop)
                           .arg(p->cropRight)
                           .arg(p->cropBottom);
            break;
        }
    }
    if (image.isNull()) {
        // Placeholders of one size are one resource, drawn once.
        key = QStringLiteral("placeholder");
        const auto it = m_resources.constFind(sizedKey(key, size));
        format.setName(
            it != m_resources.constEnd() ? *it : resourceFor(placeholderImage(size), size, key));
    } else {
        format.setName(resourceFor(image, size, key));
    }
    format.setWidth(size.width());
    format.setHeight(size.height());
    format.setProperty(PictureWidthProperty, full.width());
    format.setProperty(PictureHeightProperty, full.height());
    format.setProperty(PictureIndexProperty, drawnIndex);
    return format;
}

bool fitPictures(QTextDocument& doc, qreal maxWidth)
{
    QTextCursor cursor(&doc);
    bool changed = false;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat f = fragment.charFormat().toImageFormat();
            if (!f.isValid() || !f.hasProperty(PictureWidthProperty))
                continue;
            const QSize full(f.intProperty(PictureWidthProperty),
                             f.intProperty(PictureHeightProperty));
            const QSize fitted = fittedTo(full, maxWidth);
            if (qRound(f.width()) == fitted.width() && qRound(f.height()) == fitted.height())
                continue;
            if (!changed)
                cursor.beginEditBlock();
            changed = true;
            f.setWidth(fitted.width());
            f.setHeight(fitted.height());
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(f);
        }
    }
    if (changed)
        cursor.endEditBlock();
    return changed;
}
