// What a picture-rich guide costs from the click to a laid-out view: a guide
// of Russian text with 200 small PNG icons (each distinct, 48 x 48, shown at
// 32 x 32 as Word scales them) and four JPEG screenshots of 1280 x 720 that
// the view shows scaled down to its width, about 2 MB of RTF in all.
//
// 1. Click to laid out: TRichEdit::loadFromFile into a view 570 pixels wide,
//    then the document's size taken, which forces the whole layout.
// 2. The same in its steps: the read to the model, the build (decoding
//    included), the layout.
// 3. The decoding alone: every picture of the model through PictureDecoder at
//    its shown size, and the smooth scaling to that size.
// 4. The metafile player: the tests' WMF and EMF, both made by LibreOffice,
//    each drawn at 160 x 120 pixels, and two hostile metafiles at 64 x 48.
// 5. A hostile guide of 300,000 pictures that cannot be decoded, 12.6 MB:
//    click to laid out, once.
//
// Usage: bench_pictures [runs]   (default 20; the median and the best are printed)

#include "TRichEdit.h"
#include "core/GuideLoader.h"
#include "ui/render/DocumentBuilder.h"
#include "ui/render/Metafile.h"
#include "ui/render/PictureCache.h"
#include "ui/render/PictureDecoder.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int ViewWidth = 570;
constexpr int IconCount = 200;
constexpr int ScreenshotCount = 4;

QByteArray encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

QImage icon(int n)
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(QColor::fromHsv((n * 37) % 360, 160, 90));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor::fromHsv((n * 53 + 120) % 360, 200, 230));
    p.drawEllipse(QPointF(24, 24), 8 + n % 12, 14 - n % 6);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(6, 40 - n % 30, 42, 8 + n % 25);
    p.drawText(QRect(0, 30, 48, 18), Qt::AlignCenter, QString::number(n));
    return image;
}

// A map-like screenshot: noise-free shapes compress as real screenshots do.
QImage screenshot(int n)
{
    QImage image(1280, 720, QImage::Format_RGB32);
    image.fill(QColor(40, 70 + n * 10, 40));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 300; ++i) {
        p.setBrush(QColor::fromHsv((i * 17 + n * 40) % 360, 120 + i % 100, 80 + i % 150));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF((i * 97 + n * 31) % 1280, (i * 61 + n * 13) % 720), 10 + i % 40,
                      8 + i % 30);
    }
    p.setPen(QPen(Qt::white, 3));
    for (int i = 0; i < 40; ++i)
        p.drawLine(i * 32, 0, 1280 - i * 20, 720);
    return image;
}

void appendHex(std::string& out, const QByteArray& bytes)
{
    static const char Digits[] = "0123456789abcdef";
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out += Digits[b >> 4];
        out += Digits[b & 15];
        if (i % 64 == 63)
            out += '\n';
    }
}

std::string makeGuide()
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fcharset204 Arial;}}\n";
    // "Навык" and "Герой" in code page 1251.
    const std::string skill = "\\'cd\\'e0\\'e2\\'fb\\'ea ";
    const std::string hero = "\\'c3\\'e5\\'f0\\'ee\\'e9 ";
    for (int i = 0; i < IconCount; ++i) {
        rtf.append("\\pard ").append(hero).append(std::to_string(i)).append(" ");
        rtf += "{\\*\\shppict{\\pict\\picw48\\pich48\\picwgoal480\\pichgoal480\\pngblip\n";
        appendHex(rtf, encoded(icon(i), "png"));
        rtf.append("}} ").append(skill).append(skill).append(skill).append("\\par\n");
        if (i % (IconCount / ScreenshotCount) == 10) {
            rtf += "\\pard\\qc {\\*\\shppict{\\pict\\picw1280\\pich720\\picwgoal19200"
                   "\\pichgoal10800\\jpegblip\n";
            appendHex(rtf, encoded(screenshot(i), "jpeg", 80));
            rtf += "}}\\par\n";
        }
    }
    rtf += "}";
    return rtf;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double best(const std::vector<double>& v)
{
    return *std::min_element(v.begin(), v.end());
}

double msSince(const QElapsedTimer& t)
{
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("pictures.GCF")).toStdString();
    const std::string guide = makeGuide();
    std::ofstream(path, std::ios::binary) << guide;
    std::printf("guide: %.2f MB, %d PNG icons, %d JPEG screenshots, view %d px\n",
                static_cast<double>(guide.size()) / 1e6, IconCount, ScreenshotCount, ViewWidth);

    TRichEdit view;
    view.resize(ViewWidth + view.verticalScrollBar()->sizeHint().width() + 2 * view.frameWidth(),
                600);
    view.show();

    std::vector<double> click, read, build, layout, decode;
    qint64 pixels = 0;
    int pictures = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        view.loadFromFile(path);
        // A long guide goes on into the view in steps of the event loop.
        while (view.isLoading())
            QCoreApplication::processEvents();
        const QSizeF size = view.document()->size();
        click.push_back(msSince(t));
        if (size.isEmpty())
            return 1;

        t.restart();
        const core::LoadedGuide loaded = core::loadGuideFile(path);
        read.push_back(msSince(t));

        QTextDocument doc;
        doc.setTextWidth(ViewWidth);
        t.restart();
        buildDocument(loaded.rtf, doc);
        build.push_back(msSince(t));
        t.restart();
        doc.size();
        layout.push_back(msSince(t));

        // The decoding alone, as the builder does it: each picture decoded
        // and scaled to its shown size, fitted to the view.
        QTextDocument scratch;
        t.restart();
        DocumentPictures decoder(loaded.rtf, scratch, ViewWidth - 2 * scratch.documentMargin());
        for (std::size_t i = 0; i < loaded.rtf.pictures.size(); ++i)
            decoder.formatFor(static_cast<int>(i));
        decode.push_back(msSince(t));
        pixels = decoder.decoder().pixelsDecoded();
        pictures = static_cast<int>(loaded.rtf.pictures.size());
    }
    std::printf("runs: %d; median (best) in ms\n", runs);
    std::printf("click to laid out (TRichEdit)   %8.1f (%6.1f)\n", median(click), best(click));
    std::printf("  read to the model             %8.1f (%6.1f)\n", median(read), best(read));
    std::printf("  build, decoding included      %8.1f (%6.1f)\n", median(build), best(build));
    std::printf("  layout at %d px              %8.1f (%6.1f)\n", ViewWidth, median(layout),
                best(layout));
    std::printf("decoding and scaling alone      %8.1f (%6.1f)  %d pictures, %.1f Mpixels\n",
                median(decode), best(decode), pictures, static_cast<double>(pixels) / 1e6);

    {
        std::string broken = "{\\rtf1\\ansi ";
        for (int i = 0; i < 300'000; ++i)
            broken += "{\\pict\\pngblip\\picwgoal150\\pichgoal150 00}";
        broken += "\\par}";
        const std::string brokenPath = dir.filePath(QStringLiteral("broken.GCF")).toStdString();
        std::ofstream(brokenPath, std::ios::binary) << broken;
        QElapsedTimer t;
        t.start();
        view.loadFromFile(brokenPath);
        while (view.isLoading())
            QCoreApplication::processEvents();
        view.document()->size();
        std::printf("300000 broken pictures (%.1f MB), click to laid out %8.1f ms\n",
                    static_cast<double>(broken.size()) / 1e6, msSince(t));
    }

    struct Metafile
    {
        const char* name;
        QSize size;
        int draws;
    };
    // The tests' LibreOffice drawings, and two hostile ones: 70,000 pens in
    // 65,535 object slots, and text in a font 17 million pixels tall.
    for (const Metafile& m :
         {Metafile{"drawing.wmf", {160, 120}, 200}, Metafile{"drawing.emf", {160, 120}, 200},
          Metafile{"wmf-70000-pens.wmf", {64, 48}, 5},
          Metafile{"emf-font-17-million.emf", {64, 48}, 200}}) {
        QFile f(QStringLiteral(GUIDE_TEST_DATA "/pictures/") + QLatin1String(m.name));
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = f.readAll();
        const std::string_view data(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        const bool emf = QByteArray(m.name).endsWith("emf");
        QImage target(m.size, QImage::Format_ARGB32_Premultiplied);
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < m.draws; ++i) {
            target.fill(Qt::transparent);
            if (!(emf ? renderEmf(data, target) : renderWmf(data, target)))
                return 1;
        }
        std::printf("%s (%lld bytes) drawn at %d x %d %8.3f ms each\n", m.name,
                    static_cast<long long>(bytes.size()), m.size.width(), m.size.height(),
                    msSince(t) / m.draws);
    }
    return 0;
}
