#include "../common/TestFiles.h"
#include "core/rtf/Reader.h"
#include "ui/TRichEdit.h"
#include "ui/render/DocumentBuilder.h"
#include "ui/render/Metafile.h"
#include "ui/render/MetafilePlayer.h"
#include "ui/render/PictureCache.h"
#include "ui/render/PictureDecoder.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QtTest>

using core::rtf::Document;
using core::rtf::Picture;
using core::rtf::PictureKind;

Q_DECLARE_METATYPE(core::rtf::PictureKind)

namespace {

std::string fixture(const QString& name)
{
    QFile f(QStringLiteral(GUIDE_TEST_DATA "/pictures/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    const QByteArray bytes = f.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// RTF holds a metafile without the 22-byte placeable header that files on
// disk begin with.
std::string withoutPlaceableHeader(const std::string& wmf)
{
    return wmf.substr(0, 4) == "\xD7\xCD\xC6\x9A" ? wmf.substr(22) : wmf;
}

Picture pictureOf(PictureKind kind, std::string data, int goalWidth = 0, int goalHeight = 0)
{
    Picture p;
    p.kind = kind;
    p.data = std::move(data);
    p.goalWidth = goalWidth;
    p.goalHeight = goalHeight;
    return p;
}

// A document of one paragraph holding the given pictures in that order.
Document documentWith(std::vector<Picture> pictures)
{
    Document doc;
    core::rtf::Paragraph para;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        core::rtf::Run run;
        run.begin = static_cast<std::uint32_t>(para.text.size());
        para.text += "\xEF\xBF\xBC";
        run.end = static_cast<std::uint32_t>(para.text.size());
        core::rtf::CharFormat format;
        format.picture = static_cast<int>(i);
        run.format = static_cast<std::uint32_t>(doc.charFormats.size());
        doc.charFormats.push_back(format);
        para.runs.push_back(run);
    }
    doc.paraFormats.emplace_back();
    doc.paragraphs.push_back(para);
    doc.body.push_back({core::rtf::BlockKind::Paragraph, 0});
    doc.pictures = std::move(pictures);
    return doc;
}

// The image formats of the built document, in order.
QList<QTextImageFormat> imagesIn(const QTextDocument& doc)
{
    QList<QTextImageFormat> images;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                images << it.fragment().charFormat().toImageFormat();
    return images;
}

QImage resourceOf(const QTextDocument& doc, const QTextImageFormat& f)
{
    return doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
}

// Colours are compared loosely: JPEG and smoothing move them a little.
bool near(QRgb a, QColor b, int tolerance = 40)
{
    return std::abs(qRed(a) - b.red()) <= tolerance &&
           std::abs(qGreen(a) - b.green()) <= tolerance &&
           std::abs(qBlue(a) - b.blue()) <= tolerance;
}

bool isPlaceholder(const QImage& image)
{
    // The placeholder is light grey inside its frame, off its diagonals.
    return !image.isNull() && image.pixel(image.width() / 2, 1 + image.height() / 4 / 4) ==
                                  QColor(0xF0, 0xF0, 0xF0).rgb();
}

std::uint32_t crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray be32(std::uint32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>(v >> (24 - 8 * i));
    return b;
}

// A PNG signature and a well-formed IHDR chunk claiming the given size.
std::string pngHeader(std::uint32_t width, std::uint32_t height)
{
    const QByteArray body =
        "IHDR" + be32(width) + be32(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + body + be32(crc32(body));
    return png.toStdString();
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void decodesEachKind_data();
    void decodesEachKind();
    void drawingsMatchTheirReference_data();
    void drawingsMatchTheirReference();
    void metafileText_data();
    void metafileText();
    void wordProcessorDocument();
    void fallbackStandsInForABrokenPicture();
    void placeholders_data();
    void placeholders();
    void hostileHeadersAreRefusedUnread_data();
    void hostileHeadersAreRefusedUnread();
    void damagedDataDoesNoHarm_data();
    void damagedDataDoesNoHarm();
    void sizesBoundedByThePicture_data();
    void sizesBoundedByThePicture();
    void cropShowsPartOfThePicture();
    void negativeCropsPadTheirPicture_data();
    void negativeCropsPadTheirPicture();
    void sameDataDecodedOnce();
    void metafilesDrawnOncePerSize();
    void widePicturesFitTheView();
    void viewResizeFitsPicturesAgain();
    void scaledScreensGetDevicePixels();
    void documentPixelCap();
    void documentPictureCap();
};

// Each fixture decoded or drawn at 48 x 36 pixels (the metafiles) or its own
// size, with a colour the drawing has at a known point.
void TestPictures::decodesEachKind_data()
{
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("color");

    QTest::newRow("png") << PictureKind::Png << "icon.png" << QSize(48, 48) << QPoint(24, 20)
                         << QColor(0xf0, 0xc0, 0x40);
    QTest::newRow("jpeg") << PictureKind::Jpeg << "photo.jpg" << QSize(64, 48) << QPoint(32, 44)
                          << QColor(0x20, 0x80, 0x20);
    QTest::newRow("dib") << PictureKind::Dib << "icon.dib" << QSize(48, 48) << QPoint(24, 35)
                         << QColor(0xa0, 0x20, 0x20);
    // 16 x 2: the first row white on its left half, the second all black.
    QTest::newRow("wbitmap") << PictureKind::Bitmap << "wbitmap.bin" << QSize(16, 2) << QPoint(3, 0)
                             << QColor(Qt::white);
    QTest::newRow("wbitmap black") << PictureKind::Bitmap << "wbitmap.bin" << QSize(16, 2)
                                   << QPoint(12, 0) << QColor(Qt::black);
    QTest::newRow("wmf") << PictureKind::Metafile << "drawing.wmf" << QSize(160, 120)
                         << QPoint(80, 60) << QColor(0x30, 0x60, 0xc0);
    QTest::newRow("wmf corner") << PictureKind::Metafile << "drawing.wmf" << QSize(160, 120)
                                << QPoint(12, 100) << QColor(0xf0, 0xe0, 0xa0);
    QTest::newRow("emf") << PictureKind::Emf << "drawing.emf" << QSize(160, 120) << QPoint(80, 60)
                         << QColor(0x30, 0x60, 0xc0);
    QTest::newRow("emf triangle") << PictureKind::Emf << "drawing.emf" << QSize(160, 120)
                                  << QPoint(48, 60) << QColor(0xc0, 0x20, 0x20);
    // 70,000 pens in 65,535 slots: the blue one takes the slot freed for it,
    // the last ones none, and the blue one draws the bar across the middle.
    QTest::newRow("wmf 70,000 pens") << PictureKind::Metafile << "wmf-70000-pens.wmf"
                                     << QSize(64, 48) << QPoint(32, 24) << QColor(0, 0, 0xc0);
}

void TestPictures::decodesEachKind()
{
    QFETCH(PictureKind, kind);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QPoint, at);
    QFETCH(QColor, color);

    std::string data = fixture(file);
    if (kind == PictureKind::Metafile)
        data = withoutPlaceableHeader(data);
    PictureDecoder decoder;
    Picture picture = pictureOf(kind, data);
    if (kind == PictureKind::Bitmap) {
        // A monochrome device-dependent bitmap with rows padded to 4 bytes.
        picture.width = size.width();
        picture.height = size.height();
        picture.bitmapWidthBytes = 4;
    }
    const QImage image = decoder.decode(picture, size);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    QVERIFY2(near(image.pixel(at), color),
             qPrintable(QColor(image.pixel(at)).name() + " is not " + color.name()));
}

// Drawings by the programs that write metafiles, each drawn at its own size
// and compared with its reference picture (drawn here, and checked by eye
// beside LibreOffice's rendering of the same file): at most one pixel in a
// hundred may differ by more than a quarter of a channel's range, which
// leaves room for the rasterizer's and the fonts' small differences and none
// for a shape or a label missing or moved. GUIDE_UPDATE_REFERENCES=1 writes
// the references instead.
void TestPictures::drawingsMatchTheirReference_data()
{
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    // The face the picture's text is drawn in by name, where the reference
    // shows it in that face or its metric twin.
    QTest::addColumn<QString>("face");

    // A banner, a circle and a triangle with their labels, as Word's drawing
    // tools write them: EMF+ records, each group followed by GDI records
    // that draw the same with paths of POLYDRAW16 and text as glyph numbers.
    QTest::newRow("word drawing, emf+ dual")
        << PictureKind::Emf << "word-drawing-emfplus.emf" << QSize(330, 250) << "Arial";
    QTest::newRow("word drawing, its gdi records alone")
        << PictureKind::Emf << "word-drawing-gdi.emf" << QSize(330, 250) << "Arial";
    // A pie slice, a chord, an arc and an arc from the current position, text
    // in code page 1251, under extents set and then scaled.
    QTest::newRow("arcs and code-page text")
        << PictureKind::Emf << "emf-arcs-text.emf" << QSize(320, 200) << "Arial";
    // drawing-shapes.svg exported by LibreOffice Draw and by Inkscape.
    QTest::newRow("libreoffice draw emf")
        << PictureKind::Emf << "lodraw-shapes.emf" << QSize(320, 240) << QString();
    QTest::newRow("libreoffice draw wmf")
        << PictureKind::Metafile << "lodraw-shapes.wmf" << QSize(320, 240) << QString();
    QTest::newRow("inkscape emf") << PictureKind::Emf << "inkscape-shapes.emf" << QSize(320, 240)
                                  << QString();
    QTest::newRow("inkscape wmf") << PictureKind::Metafile << "inkscape-shapes.wmf"
                                  << QSize(320, 240) << QString();
}

void TestPictures::drawingsMatchTheirReference()
{
    QFETCH(PictureKind, kind);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QString, face);
    // Fontconfig draws Arial in Liberation Sans, Windows in Arial; Qt's
    // offscreen platform on Windows, under Wine, knows neither name.
    const QString drawnFace = QFontInfo(QFont(face)).family();
    if (!face.isEmpty() && drawnFace != face && drawnFace != u"Liberation Sans")
        QSKIP(qPrintable(face + " is drawn in " + drawnFace + " here"));
    std::string data = fixture(file);
    if (kind == PictureKind::Metafile)
        data = withoutPlaceableHeader(data);
    PictureDecoder decoder;
    const QImage drawn = decoder.decode(pictureOf(kind, data), size)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!drawn.isNull());
    const QString reference = QStringLiteral(GUIDE_TEST_DATA "/pictures/") + file + ".png";
    if (qEnvironmentVariableIntValue("GUIDE_UPDATE_REFERENCES")) {
        QVERIFY(drawn.save(reference));
        QSKIP("reference written");
    }
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(expected.size(), drawn.size());
    qint64 differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            differing += std::abs(qRed(a) - qRed(b)) > 64 || std::abs(qGreen(a) - qGreen(b)) > 64 ||
                         std::abs(qBlue(a) - qBlue(b)) > 64 || std::abs(qAlpha(a) - qAlpha(b)) > 64;
        }
    const qint64 allowed = qint64{drawn.width()} * drawn.height() / 100;
    QVERIFY2(
        differing <= allowed,
        qPrintable(QStringLiteral("%1 pixels differ, %2 allowed").arg(differing).arg(allowed)));
}

// Text in metafiles: the red word above, the blue line below, each in its
// half of the picture, as LibreOffice placed them.
void TestPictures::metafileText_data()
{
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<QString>("file");
    QTest::newRow("wmf, code page 1251 text") << PictureKind::Metafile << "text.wmf";
    QTest::newRow("emf, UTF-16 text") << PictureKind::Emf << "text.emf";
}

void TestPictures::metafileText()
{
    QFETCH(PictureKind, kind);
    QFETCH(QString, file);
    std::string data = fixture(file);
    if (kind == PictureKind::Metafile)
        data = withoutPlaceableHeader(data);
    PictureDecoder decoder;
    const QImage image = decoder.decode(pictureOf(kind, data), QSize(240, 120));
    QVERIFY(!image.isNull());
    int red[2] = {0, 0};
    int blue[2] = {0, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            red[y >= 60] += near(p, QColor(0xc0, 0, 0), 60);
            blue[y >= 60] += near(p, QColor(0, 0, 0xc0), 60);
        }
    QVERIFY2(red[0] > 100 && red[1] == 0, qPrintable(QString("red %1 %2").arg(red[0]).arg(red[1])));
    QVERIFY2(blue[1] > 100 && blue[0] == 0,
             qPrintable(QString("blue %1 %2").arg(blue[0]).arg(blue[1])));
}

// Writer's RTF: each picture at its goal size, the preferred PNG and JPEG
// shown, and Writer's metafile copies, which stand in for them, drawable too.
void TestPictures::wordProcessorDocument()
{
    const std::string rtf = fixture("writer.rtf");
    Document model;
    QVERIFY(core::rtf::readRtf(rtf, model).ok());
    QTextDocument doc;
    buildDocument(model, doc);

    const QList<QTextImageFormat> images = imagesIn(doc);
    QCOMPARE(images.size(), 2);
    QCOMPARE(QSizeF(images[0].width(), images[0].height()), QSizeF(48, 48));
    QCOMPARE(QSizeF(images[1].width(), images[1].height()), QSizeF(128, 96));
    QVERIFY(near(resourceOf(doc, images[0]).pixel(24, 20), QColor(0xf0, 0xc0, 0x40)));
    QVERIFY(near(resourceOf(doc, images[1]).pixel(64, 90), QColor(0x20, 0x80, 0x20)));

    PictureDecoder decoder;
    const Picture& iconMetafile =
        model.pictures[static_cast<std::size_t>(model.pictures[0].fallback)];
    QCOMPARE(iconMetafile.kind, PictureKind::Metafile);
    const QImage drawn = decoder.decode(iconMetafile, QSize(48, 48));
    QVERIFY(!drawn.isNull());
    QVERIFY(near(drawn.pixel(24, 20), QColor(0xf0, 0xc0, 0x40)));
}

void TestPictures::fallbackStandsInForABrokenPicture()
{
    Picture broken = pictureOf(PictureKind::Png, "not a png", 1200, 900);
    broken.fallback = 1;
    Document model = documentWith(
        {broken, pictureOf(PictureKind::Metafile, withoutPlaceableHeader(fixture("drawing.wmf")),
                           1200, 900)});
    QTextDocument doc;
    buildDocument(model, doc);
    const QList<QTextImageFormat> images = imagesIn(doc);
    QCOMPARE(images.size(), 1);
    const QImage shown = resourceOf(doc, images[0]);
    QCOMPARE(shown.size(), QSize(80, 60));
    QVERIFY(near(shown.pixel(40, 30), QColor(0x30, 0x60, 0xc0)));
}

void TestPictures::placeholders_data()
{
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("goalWidth");
    QTest::addColumn<int>("goalHeight");
    QTest::addColumn<QSize>("size");

    QTest::newRow("png that is no png")
        << PictureKind::Png << QByteArray("junk") << 600 << 300 << QSize(40, 20);
    QTest::newRow("empty jpeg") << PictureKind::Jpeg << QByteArray() << 150 << 150 << QSize(10, 10);
    QTest::newRow("unknown kind") << PictureKind::Unknown << QByteArray("\x89PNG") << 300 << 150
                                  << QSize(20, 10);
    QTest::newRow("wmf without header")
        << PictureKind::Metafile << QByteArray("\x01\x00\x09") << 300 << 300 << QSize(20, 20);
    QTest::newRow("emf with no records")
        << PictureKind::Emf << QByteArray(88, '\0') << 300 << 300 << QSize(20, 20);
    QTest::newRow("no size anywhere")
        << PictureKind::Png << QByteArray("junk") << 0 << 0 << QSize(32, 32);
}

void TestPictures::placeholders()
{
    QFETCH(PictureKind, kind);
    QFETCH(QByteArray, data);
    QFETCH(int, goalWidth);
    QFETCH(int, goalHeight);
    QFETCH(QSize, size);

    Document model = documentWith({pictureOf(kind, data.toStdString(), goalWidth, goalHeight)});
    QTextDocument doc;
    buildDocument(model, doc);
    const QList<QTextImageFormat> images = imagesIn(doc);
    QCOMPARE(images.size(), 1);
    QCOMPARE(QSizeF(images[0].width(), images[0].height()), QSizeF(size));
    const QImage shown = resourceOf(doc, images[0]);
    QCOMPARE(shown.size(), size);
    QVERIFY(isPlaceholder(shown));
}

// Headers that claim far more pixels than any picture holds: refused before
// any pixel is decoded, so nothing is counted against the document.
void TestPictures::hostileHeadersAreRefusedUnread_data()
{
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("png 2^31-1 square")
        << PictureKind::Png << QByteArray::fromStdString(pngHeader(0x7FFFFFFF, 0x7FFFFFFF));
    QTest::newRow("png just past the cap")
        << PictureKind::Png << QByteArray::fromStdString(pngHeader(4001, 4000));
    // SOF0 of 65535 x 65535, three components, after SOI.
    QTest::newRow("jpeg 65535 square")
        << PictureKind::Jpeg
        << QByteArray("\xFF\xD8\xFF\xC0\x00\x11\x08\xFF\xFF\xFF\xFF\x03"
                      "\x01\x22\x00\x02\x11\x01\x03\x11\x01\xFF\xD9",
                      23);
    QByteArray dib(40, '\0');
    dib[0] = 40;
    for (int i : {4, 8})
        dib.replace(i, 4, QByteArray("\xFF\xFF\xFF\x7F", 4));
    dib[12] = 1;
    dib[14] = 24;
    QTest::newRow("dib 2^31-1 square") << PictureKind::Dib << dib;
    QByteArray topDown = dib;
    topDown.replace(8, 4, QByteArray("\x00\x00\x00\x80", 4));
    QTest::newRow("dib height -2^31") << PictureKind::Dib << topDown;
}

void TestPictures::hostileHeadersAreRefusedUnread()
{
    QFETCH(PictureKind, kind);
    QFETCH(QByteArray, data);

    PictureDecoder decoder;
    const Picture picture = pictureOf(kind, data.toStdString(), 300, 300);
    QVERIFY(decoder.decode(picture, QSize(20, 20)).isNull());
    QCOMPARE(decoder.pixelsDecoded(), qint64{0});
}

// Broken data of each kind: no crash, and a picture of the right size shows,
// whatever could be read of it or a placeholder.
void TestPictures::damagedDataDoesNoHarm_data()
{
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<QByteArray>("data");

    const QByteArray png = QByteArray::fromStdString(fixture("icon.png"));
    QTest::newRow("png cut in half") << PictureKind::Png << png.left(png.size() / 2);
    QTest::newRow("png cut after the header") << PictureKind::Png << png.left(33);

    // Every Huffman code length in the tables set to the largest count.
    QByteArray jpeg = QByteArray::fromStdString(fixture("photo.jpg"));
    for (qsizetype at = jpeg.indexOf("\xFF\xC4"); at >= 0; at = jpeg.indexOf("\xFF\xC4", at + 2))
        for (int i = 0; i < 16 && at + 5 + i < jpeg.size(); ++i)
            jpeg[at + 5 + i] = '\xFF';
    QTest::newRow("jpeg bad huffman table") << PictureKind::Jpeg << jpeg;

    QByteArray wmf = QByteArray::fromStdString(withoutPlaceableHeader(fixture("drawing.wmf")));
    QByteArray longRecord = wmf;
    // The tenth record, past the set-up, claims 2^31 words.
    qsizetype tenth = 18;
    for (int i = 0; i < 9; ++i)
        tenth += 2 * qsizetype(quint8(wmf[tenth]) | quint8(wmf[tenth + 1]) << 8 |
                               quint8(wmf[tenth + 2]) << 16);
    longRecord.replace(tenth, 4, QByteArray("\x00\x00\x00\x80", 4));
    QTest::newRow("wmf record past the end") << PictureKind::Metafile << longRecord;
    QTest::newRow("wmf cut mid-record") << PictureKind::Metafile << wmf.left(wmf.size() / 2 + 3);

    QByteArray emf = QByteArray::fromStdString(fixture("drawing.emf"));
    const quint32 headerSize = quint8(emf[4]) | quint8(emf[5]) << 8;
    QByteArray emfLong = emf;
    emfLong.replace(headerSize + 4, 4, QByteArray("\xF0\xFF\xFF\xFF", 4));
    QTest::newRow("emf record past the end") << PictureKind::Emf << emfLong;
    QByteArray emfCount = emf;
    // The first polygon-like record claims 2^31 points.
    for (qsizetype at = headerSize; at + 8 <= emfCount.size();) {
        const quint32 type = quint8(emfCount[at]);
        const quint32 size = quint8(emfCount[at + 4]) | quint8(emfCount[at + 5]) << 8 |
                             quint8(emfCount[at + 6]) << 16;
        if (type == 3 || type == 5 || type == 86 || type == 88) {
            emfCount.replace(at + 24, 4, QByteArray("\x00\x00\x00\x80", 4));
            break;
        }
        if (size < 8)
            break;
        at += size;
    }
    QTest::newRow("emf point count past the record") << PictureKind::Emf << emfCount;
    // Found by fuzzing: a bitmap record whose source box overflows int.
    QTest::newRow("fuzz: emf bitmap source overflow")
        << PictureKind::Emf
        << QByteArray::fromStdString(fixture("fuzz-emf-bitmap-source-overflow.emf"));
    // Found by fuzzing: text under a mapping that stretches it far wider than
    // high, whose glyph bitmaps Qt could not allocate.
    QTest::newRow("fuzz: emf text stretched past reason")
        << PictureKind::Emf << QByteArray::fromStdString(fixture("fuzz-emf-stretched-text.emf"));
    // Found by fuzzing: a font whose height overflows int when made a size.
    QTest::newRow("fuzz: emf font height overflow")
        << PictureKind::Emf
        << QByteArray::fromStdString(fixture("fuzz-emf-font-height-overflow.emf"));
}

void TestPictures::damagedDataDoesNoHarm()
{
    QFETCH(PictureKind, kind);
    QFETCH(QByteArray, data);

    Document model = documentWith({pictureOf(kind, data.toStdString(), 720, 720)});
    QTextDocument doc;
    buildDocument(model, doc);
    const QList<QTextImageFormat> images = imagesIn(doc);
    QCOMPARE(images.size(), 1);
    QCOMPARE(resourceOf(doc, images[0]).size(), QSize(48, 48));
}

// Hostile sizes drawn into a picture 64 x 48 pixels, as the fuzzer draws
// them: no font, pen or glyph handed to the painter is larger than the
// picture's diagonal (80 pixels), and the text still shows.
void TestPictures::sizesBoundedByThePicture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("drawsText");

    QTest::newRow("font 17 million pixels tall") << "emf-font-17-million.emf" << true;
    QTest::newRow("fuzz: emf font height overflow") << "fuzz-emf-font-height-overflow.emf" << false;
    QTest::newRow("fuzz: emf text stretched past reason") << "fuzz-emf-stretched-text.emf" << false;
    // Found by fuzzing: text whose glyphs Qt cached as images of 64, 4 and
    // 1 GiB, in fonts millions of pixels tall under mappings that squeeze
    // them.
    QTest::newRow("fuzz: emf glyph cache 64 GiB") << "fuzz-emf-glyph-cache-64gib.emf" << false;
    QTest::newRow("fuzz: emf glyph cache 4 GiB") << "fuzz-emf-glyph-cache-4gib.emf" << false;
    QTest::newRow("fuzz: emf glyph cache 1 GiB") << "fuzz-emf-glyph-cache-1gib.emf" << false;
}

void TestPictures::sizesBoundedByThePicture()
{
    QFETCH(QString, file);
    QFETCH(bool, drawsText);
    QImage target(64, 48, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    metafile::PlayReport report;
    renderEmf(fixture(file), target, &report);
    const qreal diagonal = std::hypot(64.0, 48.0);
    QVERIFY2(report.largestFont <= diagonal, qPrintable(QString::number(report.largestFont)));
    QVERIFY2(report.widestPen <= diagonal, qPrintable(QString::number(report.widestPen)));
    if (drawsText) {
        int blue = 0;
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x)
                blue += near(target.pixel(x, y), QColor(0, 0, 0xc0), 60) &&
                        qAlpha(target.pixel(x, y)) > 128;
        QVERIFY2(blue > 100, qPrintable(QString::number(blue)));
    }
}

// The left half cropped away: what shows begins at the icon's middle, where
// its red bar is, and the shown width is the half left.
void TestPictures::cropShowsPartOfThePicture()
{
    Picture icon = pictureOf(PictureKind::Png, fixture("icon.png"), 720, 720);
    icon.cropLeft = 360;
    Document model = documentWith({icon});
    QTextDocument doc;
    buildDocument(model, doc);
    const QList<QTextImageFormat> images = imagesIn(doc);
    QCOMPARE(images.size(), 1);
    const QImage shown = resourceOf(doc, images[0]);
    QCOMPARE(shown.size(), QSize(24, 48));
    QVERIFY(near(shown.pixel(3, 35), QColor(0xa0, 0x20, 0x20)));
    QVERIFY(near(shown.pixel(20, 4), QColor(0x20, 0x40, 0x80)));
}

// Negative crops add empty space beside the picture, which keeps its own
// proportions: a transparent point in the padding, and the picture's colour
// where its middle is, not where a stretched copy would put it.
void TestPictures::negativeCropsPadTheirPicture_data()
{
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("goal");
    QTest::addColumn<QList<int>>("crops"); // left, top, right, bottom
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QPoint>("empty");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("color");

    // The icon is yellow at (24, 20) of its 48 x 48.
    QTest::newRow("png padded on the left")
        << PictureKind::Png << "icon.png" << QSize(720, 720) << QList<int>{-720, 0, 0, 0}
        << QSize(96, 48) << QPoint(10, 24) << QPoint(72, 20) << QColor(0xf0, 0xc0, 0x40);
    QTest::newRow("png padded on both sides")
        << PictureKind::Png << "icon.png" << QSize(720, 720) << QList<int>{-360, 0, -360, 0}
        << QSize(96, 48) << QPoint(92, 24) << QPoint(48, 20) << QColor(0xf0, 0xc0, 0x40);
    // The drawing, 80 x 60 at its goal size, is blue in its middle.
    QTest::newRow("emf padded above")
        << PictureKind::Emf << "drawing.emf" << QSize(1200, 900) << QList<int>{0, -900, 0, 0}
        << QSize(80, 120) << QPoint(40, 30) << QPoint(40, 90) << QColor(0x30, 0x60, 0xc0);
}

void TestPictures::negativeCropsPadTheirPicture()
{
    QFETCH(PictureKind, kind);
    QFETCH(QString, file);
    QFETCH(QSize, goal);
    QFETCH(QList<int>, crops);
    QFETCH(QSize, shown);
    QFETCH(QPoint, empty);
    QFETCH(QPoint, at);
    QFETCH(QColor, color);

    Picture picture = pictureOf(kind, fixture(file), goal.width(), goal.height());
    picture.cropLeft = crops[0];
    picture.cropTop = crops[1];
    picture.cropRight = crops[2];
    picture.cropBottom = crops[3];
    Document model = documentWith({picture});
    QTextDocument doc;
    buildDocument(model, doc);
    const QList<QTextImageFormat> images = imagesIn(doc);
    QCOMPARE(images.size(), 1);
    const QImage image = resourceOf(doc, images[0]);
    QCOMPARE(image.size(), shown);
    QCOMPARE(qAlpha(image.pixel(empty)), 0);
    QVERIFY2(near(image.pixel(at), color),
             qPrintable(QColor(image.pixel(at)).name() + " is not " + color.name()));
}

void TestPictures::sameDataDecodedOnce()
{
    const std::string png = fixture("icon.png");
    Document model = documentWith({pictureOf(PictureKind::Png, png, 720, 720),
                                   pictureOf(PictureKind::Png, png, 720, 720),
                                   pictureOf(PictureKind::Png, png, 360, 360)});
    QTextDocument doc;
    DocumentPictures pictures(model, doc, 0);
    const QTextImageFormat a = pictures.formatFor(0);
    const QTextImageFormat b = pictures.formatFor(1);
    const QTextImageFormat small = pictures.formatFor(2);
    QCOMPARE(pictures.decoder().pixelsDecoded(), qint64{48 * 48});
    QCOMPARE(a.name(), b.name());
    QVERIFY(small.name() != a.name());
    QCOMPARE(resourceOf(doc, small).size(), QSize(24, 24));
}

// A metafile shown twice at one size is drawn once; at another size once more.
void TestPictures::metafilesDrawnOncePerSize()
{
    const std::string emf = fixture("drawing.emf");
    Document model = documentWith({pictureOf(PictureKind::Emf, emf, 1200, 900),
                                   pictureOf(PictureKind::Emf, emf, 1200, 900),
                                   pictureOf(PictureKind::Emf, emf, 600, 450)});
    QTextDocument doc;
    DocumentPictures pictures(model, doc, 0);
    const QTextImageFormat a = pictures.formatFor(0);
    const QTextImageFormat b = pictures.formatFor(1);
    const QTextImageFormat small = pictures.formatFor(2);
    QCOMPARE(a.name(), b.name());
    QVERIFY(small.name() != a.name());
    QCOMPARE(pictures.decoder().pixelsDecoded(), qint64{80 * 60 + 40 * 30});
}

void TestPictures::widePicturesFitTheView()
{
    // 9000 x 3000 twips: 600 x 200 pixels, in a view 300 pixels wide less
    // the document's margins.
    Document model = documentWith({pictureOf(PictureKind::Png, fixture("icon.png"), 9000, 3000)});
    QTextDocument doc;
    doc.setDocumentMargin(4);
    doc.setTextWidth(308);
    buildDocument(model, doc);
    const QList<QTextImageFormat> images = imagesIn(doc);
    QCOMPARE(images.size(), 1);
    QCOMPARE(QSizeF(images[0].width(), images[0].height()), QSizeF(300, 100));
}

// A picture 600 pixels wide in a view that shrinks, then grows past it.
void TestPictures::viewResizeFitsPicturesAgain()
{
    testfiles::WorkFolder dir;
    QVERIFY(dir.enter(false));
    const QString path = dir.path() + QStringLiteral("/wide.GCF");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 {\\pict\\pngblip\\picwgoal9000\\pichgoal3000 " +
            QByteArray::fromStdString(fixture("icon.png")).toHex() + "}\\par}");
    f.close();

    TRichEdit view;
    view.resize(400, 300);
    view.show();
    view.loadFromFile(path.toStdString());
    const auto shownWidth = [&view] {
        const QList<QTextImageFormat> images = imagesIn(*view.document());
        return images.size() == 1 ? images[0].width() : -1.0;
    };
    const qreal margins = 2 * view.document()->documentMargin();
    QCOMPARE(shownWidth(), view.viewport()->width() - margins);
    view.resize(250, 300);
    QCOMPARE(shownWidth(), view.viewport()->width() - margins);
    view.resize(900, 300);
    QCOMPARE(shownWidth(), 600.0);
}

// On a screen that scales by 2 the layout keeps the shown size, and the image
// holds twice the pixels each way: metafiles are drawn at that size, bitmaps
// scaled to it.
void TestPictures::scaledScreensGetDevicePixels()
{
    Document model = documentWith({pictureOf(PictureKind::Emf, fixture("drawing.emf"), 1200, 900),
                                   pictureOf(PictureKind::Png, fixture("icon.png"), 720, 720)});
    QTextDocument doc;
    DocumentPictures pictures(model, doc, 0, 2);
    for (int i : {0, 1}) {
        const QTextImageFormat f = pictures.formatFor(i);
        const QImage image = resourceOf(doc, f);
        QCOMPARE(image.devicePixelRatio(), 2.0);
        QCOMPARE(image.size(), QSize(int(f.width()) * 2, int(f.height()) * 2));
    }
    QCOMPARE(pictures.decoder().pixelsDecoded(), qint64{160 * 120 + 48 * 48});
}

// Metafiles drawn at the largest shown size, 2112 pixels square, until the
// document's pixels run out: the picture that would pass the cap is refused,
// and one that failed gives its pixels back.
void TestPictures::documentPixelCap()
{
    const Picture emf = pictureOf(PictureKind::Emf, fixture("drawing.emf"));
    const Picture broken = pictureOf(PictureKind::Emf, std::string(100, '\0'));
    PictureDecoder decoder;
    const qint64 each = qint64{2112} * 2112;
    const qint64 fit = MaxDocumentPixels / each;
    for (qint64 i = 0; i < fit; ++i) {
        QVERIFY(!decoder.decode(emf, QSize(2112, 2112)).isNull());
        QVERIFY(decoder.decode(broken, QSize(2112, 2112)).isNull());
    }
    QCOMPARE(decoder.pixelsDecoded(), fit * each);
    QVERIFY(decoder.decode(emf, QSize(2112, 2112)).isNull());
    QVERIFY(!decoder.decode(emf, QSize(16, 16)).isNull());
}

void TestPictures::documentPictureCap()
{
    const Picture icon = pictureOf(PictureKind::Dib, fixture("icon.dib"));
    PictureDecoder decoder;
    for (int i = 0; i < MaxDocumentPictures; ++i)
        QVERIFY(!decoder.decode(icon, {}).isNull());
    QVERIFY(decoder.decode(icon, {}).isNull());
    QCOMPARE(decoder.picturesTried(), MaxDocumentPictures);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
