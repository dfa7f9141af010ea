/*
 * Turns a document's picture data into QImages within fixed limits on pixels and on pictures
 * tried. decode() counts the attempt and hands over to decodeCounted(), which reserves the
 * picture's pixels through takePixels() before it allocates or decodes, then picks a route by
 * kind: Qt's reader, the DIB decoder, raw device rows, or a metafile drawn at the shown size. The
 * counters live as long as the decoder object, so one object has to serve the whole document for
 * its limits to hold.
 */
#include "ui/render/PictureDecoder.h"

#include "core/Units.h"
#include "core/pictures/Dib.h"
#include "ui/render/Dib.h"
#include "ui/render/Metafile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <cmath>
#include <cstring>

namespace {

using core::rtf::Picture;
using core::rtf::PictureKind;

// Qt's image readers refuse to allocate more than this for one image (MB): the
// pixel cap at 32 bits a pixel, so the readers' own check backs up ours.
constexpr int AllocationLimitMB = static_cast<int>(MaxPicturePixels * 4 / (1024 * 1024)) + 1;

// The array borrows `data` and doesn't own it, so the bytes must outlive the array and any buffer
// opened on it.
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

// \wbitmapN: raw device-dependent rows of `widthBytes` bytes, the format of
// Windows 3 clipboards. Only monochrome and true-colour rows have a meaning
// without the device's palette.
QImage decodeDeviceBitmap(const Picture& p)
{
    const qint64 width = p.width;
    const qint64 height = p.height;
    const qint64 stride = p.bitmapWidthBytes;
    const int bits = p.bitmapBitsPerPixel;
    // The product is taken in 64 bits, so large sides can't wrap round and slip under the cap.
    if (width <= 0 || height <= 0 || p.bitmapPlanes != 1 || width * height > MaxPicturePixels)
        return {};
    if (bits != 1 && bits != 24 && bits != 32)
        return {};
    // A row needs its bits rounded up to whole bytes: 10 pixels take 2 bytes at 1 bit and 30 at 24
    // bits. Together with the check on the total size, this keeps the row reads below inside the
    // data.
    if (stride < (width * bits + 7) / 8 || stride * height > static_cast<qint64>(p.data.size()))
        return {};
    QImage image(static_cast<int>(width), static_cast<int>(height),
                 bits == 1 ? QImage::Format_Mono : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    if (bits == 1) {
        // A set bit is white, a clear one black.
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    }
    for (qint64 y = 0; y < height; ++y) {
        const auto* src = reinterpret_cast<const uchar*>(p.data.data() + y * stride);
        uchar* dst = image.scanLine(static_cast<int>(y));
        if (bits == 1) {
            // Rows are copied one at a time because QImage pads its scan lines to 4 bytes, while
            // the source rows are `stride` bytes apart.
            std::memcpy(dst, src, static_cast<std::size_t>((width + 7) / 8));
            continue;
        }
        auto* out = reinterpret_cast<QRgb*>(dst);
        const int step = bits / 8;
        // The bytes of a pixel come as blue, green, red; at 32 bits the fourth is skipped.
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
    // 22 twips give 1 pixel and 23 give 2; 5 twips would round to 0 and are raised to 1.
    return std::max(1, static_cast<int>(std::lround(twips / double(core::TwipsPerPixel))));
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
    case PictureKind::Dib: {
        const std::optional<core::pictures::DibHeader> dib = core::pictures::readDibHeader(data);
        return dib ? QSize(dib->width, dib->height) : QSize();
    }
    default:
        return {};
    }
}

// Reserves the pixels of one picture. A picture over its own cap is refused without setting
// m_budgetSpent, which is kept for the document's total running out.
bool PictureDecoder::takePixels(QSize size)
{
    if (!size.isValid() || size.isEmpty())
        return false;
    const qint64 pixels = qint64{size.width()} * size.height();
    if (pixels > MaxPicturePixels)
        return false;
    // With 63,000,000 pixels taken, 1000 x 1000 more still fits the document's 64,000,000, and
    // 1001 x 1000 does not. A refused picture adds nothing, so a smaller one may still fit later.
    if (m_pixels + pixels > MaxDocumentPixels) {
        m_budgetSpent = true;
        return false;
    }
    m_pixels += pixels;
    return true;
}

QImage PictureDecoder::decode(const Picture& picture, QSize shown)
{
    if (m_tried >= MaxDocumentPictures) {
        m_budgetSpent = true;
        return {};
    }
    // Failed attempts count too, so undecodable pictures also use up the limit on tries.
    ++m_tried;
    // Taken before decodeCounted() reserves anything, so that a failure at whatever stage can be
    // undone in one place.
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
        // The size comes from the header alone, so an oversized picture is turned away before its
        // pixels are allocated.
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
        // The pixels charged are those of the shown size, since that is the size of the image
        // drawn into.
        if (!takePixels(shown))
            return {};
        QImage image(shown, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return {};
        image.fill(Qt::transparent);
        const bool drawn = picture.kind == PictureKind::Emf ? renderEmf(picture.data, image)
                                                            : renderWmf(picture.data, image);
        // When the renderer reports failure, the image is dropped, and decode() then gives its
        // pixels back.
        return drawn ? image : QImage();
    }
    case PictureKind::Unknown:
        break;
    }
    return {};
}
