// Feeds the metafile player and the bitmap decoder arbitrary bytes. The first
// byte picks what reads the rest: a WMF, an EMF or a device-independent bitmap.

#include "ui/render/Metafile.h"
#include "ui/render/PictureDecoder.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Fonts, which metafile text needs, come only with an application object.
QGuiApplication* g_app = nullptr;

// Enough for any real guide's pictures; the decoder's own caps stay in force.
constexpr int DibPixelLimit = 1 << 20;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    g_app = new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    QImage target(64, 48, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    switch (data[0] % 3) {
    case 0:
        renderWmf(bytes, target);
        break;
    case 1:
        renderEmf(bytes, target);
        break;
    default:
        decodeDib(bytes, DibPixelLimit);
        break;
    }
    metafileSize(core::rtf::PictureKind::Emf, bytes);
    metafileSize(core::rtf::PictureKind::Metafile, bytes);
    return 0;
}
