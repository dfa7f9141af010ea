#include "ui/render/PictureDecoder.h"

#include "ui/render/Metafile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <cmath>
#include <cstring>

namespace {

using core::rtf::Picture;
using core::rtf::PictureKind;

// Qt's image readers refuse to allocate more than this for one image (MB): the
// pixel cap at 32 bits a pixel, so the readers' own check backs up ours.
constexpr int AllocationLimitMB = static_cast<int>(MaxPicturePixels * 4 / (1024 * 1024)) + 1;

// A placeholder for a picture whose size nobody knows.
constexpr int UnknownSide = 32;

std::uint32_t readLe32(std::string_view d, std::size_t at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(d.data() + at);
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

std::uint16_t readLe16(std::string_view d, std::size_t at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(d.data() + at);
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

QByteArray bytesOf(std::string_view data)
{
    // The readers only read: no copy of the picture's data is needed.
    return QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size()));
}

const char* readerFormat(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Png:
        return "png";
    case PictureKind::Jpeg:
        return "jpeg";
    case PictureKind::Dib:
        return "bmp";
    default:
        return "";
    }
}

// A device-independent bitmap is a BMP file without its 14-byte file header;
// Qt's BMP reader wants the header, which says where the pixels begin: after
// the info header, the colour masks of a 40-byte header with BI_BITFIELDS, and
// the palette.
QByteArray bmpFromDib(std::string_view dib)
{
    if (dib.size() < 12)
        return {};
    const std::uint32_t infoSize = readLe32(dib, 0);
    std::uint64_t paletteBytes = 0;
    std::uint64_t masks = 0;
    std::uint64_t width = 0;
    std::uint64_t rows = 0;
    std::uint16_t bits = 0;
    bool uncompressed = true;
    if (infoSize == 12) {
        width = readLe16(dib, 4);
        rows = readLe16(dib, 6);
        bits = readLe16(dib, 10);
        paletteBytes = bits <= 8 ? (std::uint64_t{1} << bits) * 3 : 0;
    } else if (infoSize >= 40 && dib.size() >= 40) {
        width = static_cast<std::uint32_t>(
            std::abs(static_cast<std::int64_t>(static_cast<std::int32_t>(readLe32(dib, 4)))));
        rows = static_cast<std::uint32_t>(
            std::abs(static_cast<std::int64_t>(static_cast<std::int32_t>(readLe32(dib, 8)))));
        bits = readLe16(dib, 14);
        const std::uint32_t compression = readLe32(dib, 16);
        uncompressed = compression == 0 || compression == 3 || compression == 6;
        const std::uint32_t used = readLe32(dib, 32);
        const std::uint64_t entries =
            used ? std::min<std::uint64_t>(used, 256) : (bits <= 8 ? std::uint64_t{1} << bits : 0);
        paletteBytes = entries * 4;
        // BI_BITFIELDS (3) and BI_ALPHABITFIELDS (6) put their masks after
        // a 40-byte header; larger headers hold them.
        if (infoSize == 40 && (compression == 3 || compression == 6))
            masks = compression == 3 ? 12 : 16;
    } else {
        return {};
    }
    const std::uint64_t offset = 14 + std::uint64_t{infoSize} + masks + paletteBytes;
    const std::uint64_t total = 14 + dib.size();
    if (offset > total || total > 0xFFFFFFFFu)
        return {};
    // Uncompressed rows must all be there, each padded to 4 bytes: a header
    // that claims more than the data holds is refused before the reader
    // allocates the picture it claims.
    const std::uint64_t stride = (width * bits + 31) / 32 * 4;
    if (uncompressed && (bits == 0 || bits > 64 || width > 0xFFFFFFu || rows > 0xFFFFFFu ||
                         total - offset < stride * rows))
        return {};
    QByteArray bmp(14, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    const auto put32 = [&bmp](int at, std::uint64_t v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put32(2, total);
    put32(10, offset);
    bmp.append(dib.data(), static_cast<qsizetype>(dib.size()));
    return bmp;
}

QSize dibHeaderSize(std::string_view dib)
{
    if (dib.size() < 12)
        return {};
    const std::uint32_t infoSize = readLe32(dib, 0);
    if (infoSize == 12)
        return {readLe16(dib, 4), readLe16(dib, 6)};
    if (infoSize < 40 || dib.size() < 40)
        return {};
    const auto width = static_cast<std::int32_t>(readLe32(dib, 4));
    const auto height = static_cast<std::int32_t>(readLe32(dib, 8));
    // A negative height is a top-down bitmap; INT32_MIN has no positive twin.
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return {};
    return {width, std::abs(height)};
}

// \wbitmapN: raw device-dependent rows of `widthBytes` bytes, the format of
// Windows 3 clipboards. Only monochrome and true-colour rows have a meaning
// without the device's palette.
QImage decodeDeviceBitmap(const Picture& p)
{
    const qint64 width = p.width;
    const qint64 height = p.height;
    const qint64 stride = p.bitmapWidthBytes;
    const int bits = p.bitmapBitsPerPixel;
    if (width <= 0 || height <= 0 || p.bitmapPlanes != 1 || width * height > MaxPicturePixels)
        return {};
    if (bits != 1 && bits != 24 && bits != 32)
        return {};
    if (stride < (width * bits + 7) / 8 || stride * height > static_cast<qint64>(p.data.size()))
        return {};
    QImage image(static_cast<int>(width), static_cast<int>(height),
                 bits == 1 ? QImage::Format_Mono : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    if (bits == 1) {
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    }
    for (qint64 y = 0; y < height; ++y) {
        const auto* src = reinterpret_cast<const uchar*>(p.data.data() + y * stride);
        uchar* dst = image.scanLine(static_cast<int>(y));
        if (bits == 1) {
            std::memcpy(dst, src, static_cast<std::size_t>((width + 7) / 8));
            continue;
        }
        auto* out = reinterpret_cast<QRgb*>(dst);
        const int step = bits / 8;
        for (qint64 x = 0; x < width; ++x)
            out[x] = qRgb(src[x * step + 2], src[x * step + 1], src[x * step]);
    }
    return image;
}

} // namespace

int pixelsFromPictureTwips(std::int32_t twips)
{
    if (twips <= 0)
        return 0;
    return std::max(1, static_cast<int>(std::lround(twips / 15.0)));
}

QImage decodeDib(std::string_view dib, qint64 maxPixels)
{
    const QSize size = dibHeaderSize(dib);
    if (!size.isValid() || qint64{size.width()} * size.height() > maxPixels)
        return {};
    QByteArray bytes = bmpFromDib(dib);
    if (bytes.isEmpty())
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAllocationLimit(AllocationLimitMB);
    return reader.read();
}

QSize headerSize(PictureKind kind, std::string_view data)
{
    switch (kind) {
    case PictureKind::Png:
    case PictureKind::Jpeg: {
        QByteArray bytes = bytesOf(data);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, readerFormat(kind));
        return reader.size();
    }
    case PictureKind::Dib:
        return dibHeaderSize(data);
    default:
        return {};
    }
}

bool PictureDecoder::takePixels(QSize size)
{
    if (!size.isValid() || size.isEmpty())
        return false;
    const qint64 pixels = qint64{size.width()} * size.height();
    if (pixels > MaxPicturePixels || m_pixels + pixels > MaxDocumentPixels)
        return false;
    m_pixels += pixels;
    return true;
}

QImage PictureDecoder::decode(const Picture& picture, QSize shown)
{
    if (m_tried >= MaxDocumentPictures)
        return {};
    ++m_tried;
    const qint64 before = m_pixels;
    QImage image = decodeCounted(picture, shown);
    // A picture that could not be decoded keeps no pixels: they go back.
    if (image.isNull())
        m_pixels = before;
    return image;
}

QImage PictureDecoder::decodeCounted(const Picture& picture, QSize shown)
{
    switch (picture.kind) {
    case PictureKind::Png:
    case PictureKind::Jpeg:
    case PictureKind::Dib: {
        if (!takePixels(headerSize(picture.kind, picture.data)))
            return {};
        if (picture.kind == PictureKind::Dib)
            return decodeDib(picture.data, MaxPicturePixels);
        QByteArray bytes = bytesOf(picture.data);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, readerFormat(picture.kind));
        reader.setAllocationLimit(AllocationLimitMB);
        QImage image = reader.read();
        // The header was checked; a reader that decodes something else is
        // not believed.
        if (image.isNull() || qint64{image.width()} * image.height() > MaxPicturePixels)
            return {};
        return image;
    }
    case PictureKind::Bitmap: {
        if (!takePixels(QSize(picture.width, picture.height)))
            return {};
        return decodeDeviceBitmap(picture);
    }
    case PictureKind::Metafile:
    case PictureKind::Emf: {
        if (!takePixels(shown))
            return {};
        QImage image(shown, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return {};
        image.fill(Qt::transparent);
        const bool drawn = picture.kind == PictureKind::Emf ? renderEmf(picture.data, image)
                                                            : renderWmf(picture.data, image);
        return drawn ? image : QImage();
    }
    case PictureKind::Unknown:
        break;
    }
    return {};
}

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
    const QString name = QStringLiteral("picture:%1").arg(m_nextResource++);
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
        const Decoded& d = decodedFor(*p, dk, devicePixels(want));
        if (!d.image.isNull()) {
            const bool whole = isDrawnAtSize(p->kind);
            image = whole ? d.image : cropped(d.image, *p);
            size = want;
            full = unfitted;
            key = QString::fromLatin1(dk);
            if (!whole)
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
