#include "ui/render/Dib.h"

#include "core/pictures/Dib.h"
#include "core/pictures/Limits.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace {

// Qt's image readers refuse to allocate more than this for one image (MB): the
// pixel cap at 32 bits a pixel, so the reader's own check backs up ours.
constexpr int AllocationLimitMB =
    static_cast<int>(core::pictures::MaxPicturePixels * 4 / (1024 * 1024)) + 1;

} // namespace

QImage decodeDib(std::string_view dib, qint64 maxPixels)
{
    const std::optional<core::pictures::DibHeader> header = core::pictures::readDibHeader(dib);
    if (!header || qint64{header->width} * header->height > maxPixels)
        return {};
    QByteArray bytes =
        QByteArray::fromStdString(core::pictures::bmpFileHeader(*header, dib.size()));
    bytes.append(dib.data(), static_cast<qsizetype>(dib.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAllocationLimit(AllocationLimitMB);
    return reader.read();
}
