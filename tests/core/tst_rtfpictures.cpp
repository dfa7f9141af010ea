/*
 * Feeds small RTF strings with pictures and drawn shapes to readRtf() and checks what the document
 * model makes of them. The checks on properties and shapes compare the text of dumpDocument(): a
 * U+FFFC character with pictN marks where picture N stands, and a line GN gives that picture's
 * format, size words, shown size and byte count. The expected strings thus pin the dump's wording
 * and order as well as the reader. The padding and the exact bytes are checked on doc.pictures
 * directly, since the dump strings carry neither.
 */
#include "core/rtf/Picture.h"
#include "core/rtf/Reader.h"

#include <QString>
#include <QtTest>

using core::rtf::Document;
using core::rtf::readRtf;
using core::rtf::ReadStatus;

namespace {

QString dumpOf(const QByteArray& rtf, ReadStatus* status = nullptr)
{
    Document doc;
    const ReadStatus s =
        readRtf(std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())), doc);
    // The dump is made whether or not the read succeeded, so a caller that passes no status sees a
    // failed read only through a dump that differs.
    if (status)
        *status = s;
    return QString::fromStdString(core::rtf::dumpDocument(doc));
}

// The space after \ansi ends that control word, so a body that begins with a letter is not read as
// part of it.
QByteArray inDocument(const QByteArray& body)
{
    return "{\\rtf1\\ansi " + body + "\\par}";
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first,
// so the two names must stay in step.
class TestRtfPictures : public QObject
{
    Q_OBJECT

private slots:
    void properties_data();
    void properties();
    void shapes_data();
    void shapes();
    void negativeCropsPad_data();
    void negativeCropsPad();
    void cutOffPictureKeepsItsPlace();
    void pictureDataIsExact();
};

// One picture each: what the model holds and the size it is shown at.
void TestRtfPictures::properties_data()
{
    QTest::addColumn<QByteArray>("pict");
    QTest::addColumn<QString>("expected");

    QTest::newRow("png with goal size")
        << QByteArray("{\\pict\\picw48\\pich48\\picwgoal720\\pichgoal720\\pngblip 89504e47}")
        << "png w48 h48 goalw720 goalh720 shown720x720 bytes4";
    // The scales are percentages of the goal size: 1000 * 50 / 100 = 500 wide and 500 * 200 / 100
    // = 1000 high.
    QTest::newRow("jpeg scaled")
        << QByteArray("{\\pict\\jpegblip\\picwgoal1000\\pichgoal500\\picscalex50\\picscaley200 ff}")
        << "jpeg goalw1000 goalh500 scalex50 scaley200 shown500x1000 bytes1";
    // Width is (2000 - 100 - 300) * 50 / 100 = 800. In the height the crops of 50 and -50 cancel
    // out, which leaves 1000.
    QTest::newRow("crop comes off before the scale")
        << QByteArray("{\\pict\\pngblip\\picwgoal2000\\pichgoal1000\\piccropl100\\piccropr300"
                      "\\piccropt50\\piccropb-50\\picscalex50 00}")
        << "png goalw2000 goalh1000 scalex50 cropl100 cropr300 cropt50 cropb-50 "
           "shown800x1000 bytes1";
    // 2540 hundredths of a millimetre are one inch, or 1440 twips, and 1270 are half of that.
    QTest::newRow("metafile size in hundredths of a millimetre")
        << QByteArray("{\\pict\\wmetafile8\\picw2540\\pich1270 00}")
        << "wmf mm8 w2540 h1270 shown1440x720 bytes1";
    // 1000 * 1440 / 2540 is 566.9, so the conversion cuts the fraction off and does not round.
    QTest::newRow("emf without goal") << QByteArray("{\\pict\\emfblip\\picw1000\\pich1000 00}")
                                      << "emf w1000 h1000 shown566x566 bytes1";
    // A pixel counts as 15 twips (96 to the inch), so 10 x 4 pixels become 150 x 60.
    QTest::newRow("dib size in pixels")
        << QByteArray("{\\pict\\dibitmap0\\picw10\\pich4 00}") << "dib w10 h4 shown150x60 bytes1";
    QTest::newRow("device-dependent bitmap")
        << QByteArray("{\\pict\\wbitmap0\\wbmbitspixel1\\wbmplanes1\\wbmwidthbytes2\\picw16\\pich2"
                      " 0000}")
        << "wbitmap w16 h2 shown240x30 bytes2";
    QTest::newRow("no size at all: the data decides")
        << QByteArray("{\\pict\\pngblip 00}") << "png shown0x0 bytes1";
    // The picture keeps its place, size and data even though its format is not recognised.
    QTest::newRow("formats nobody draws are unknown")
        << QByteArray("{\\pict\\macpict\\picwgoal100\\pichgoal100 00}")
        << "unknown goalw100 goalh100 shown100x100 bytes1";
    // The dump repeats the numbers as written, and just the shown size is limited: the width stops
    // at 31680 and the negative height becomes 0.
    QTest::newRow("huge sizes are clamped")
        << QByteArray("{\\pict\\pngblip\\picwgoal2147483647\\pichgoal-5\\picscalex2147483647 00}")
        << "png goalw2147483647 goalh-5 scalex2147483647 shown31680x0 bytes1";
    QTest::newRow("a scale of zero or less means as is")
        << QByteArray("{\\pict\\pngblip\\picwgoal300\\pichgoal300\\picscalex0\\picscaley-20 00}")
        << "png goalw300 goalh300 scalex0 scaley-20 shown300x300 bytes1";
    // The crops take 400 from a width of 300, and the result stops at 0 instead of going to -100.
    QTest::newRow("crop larger than the picture leaves nothing")
        << QByteArray("{\\pict\\pngblip\\picwgoal300\\pichgoal300\\piccropl200\\piccropr200 00}")
        << "png goalw300 goalh300 cropl200 cropr200 shown0x300 bytes1";
    // Hex digits count as picture data at the level of the \pict group itself. Those in \blipuid
    // and the parameter of \bliptag must not slip in, which leaves 0a and 0b.
    QTest::newRow("property groups and ids are not data")
        << QByteArray("{\\pict{\\*\\picprop\\shplid1025{\\sp{\\sn shapeType}{\\sv 75}}}"
                      "\\pngblip\\bliptag-12345{\\*\\blipuid 0123456789abcdef}0a0b}")
        << "png shown0x0 bytes2";
    // The digits pair up across the gaps as 0a and 0b, and the last c has no partner.
    QTest::newRow("spaces and line ends between digits, odd digit dropped")
        << QByteArray("{\\pict\\pngblip 0a 0\r\nb c}") << "png shown0x0 bytes2";
    // The four bytes after \bin4 are {}\x. Read as RTF they would open and close a group, so the
    // count has to be taken before any parsing.
    QTest::newRow("binary data") << QByteArray("{\\pict\\pngblip\\bin4 {}\\x}")
                                 << "png shown0x0 bytes4";
}

void TestRtfPictures::properties()
{
    QFETCH(QByteArray, pict);
    QFETCH(QString, expected);
    const QString dump = dumpOf(inDocument("a" + pict + "b"));
    // The letters a and b around the picture show that it splits the text at its own place. The
    // escaped bytes are U+FFFC in UTF-8.
    QCOMPARE(dump, "P\n  \"a\"\n  \"\xEF\xBF\xBC\" pict0\n  \"b\"\nG0 " + expected + "\n");
}

// Word's pairs and shapes: which pictures stand in the text, which stand in
// for others, and what text a shape adds.
void TestRtfPictures::shapes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");

    const QString anchor0 = "  \"\xEF\xBF\xBC\" pict0\n";
    QTest::newRow("shppict shown, nonshppict stands in for it")
        << QByteArray("{\\*\\shppict{\\pict\\pngblip 01}}{\\nonshppict{\\pict\\wmetafile8 0203}}")
        << "P\n" + anchor0 + "G0 png shown0x0 bytes1 fallback1\nG1 wmf mm8 shown0x0 bytes2\n";
    QTest::newRow("a nonshppict alone is shown")
        << QByteArray("{\\nonshppict{\\pict\\wmetafile8 0203}}")
        << "P\n" + anchor0 + "G0 wmf mm8 shown0x0 bytes2\n";
    // The \par between the two groups breaks the pair, so both pictures get a place and neither
    // has a fallback.
    QTest::newRow("nonshppict after a paragraph end is no stand-in")
        << QByteArray("{\\*\\shppict{\\pict\\pngblip 01}}\\par{\\nonshppict{\\pict\\emfblip 02}}")
        << "P\n" + anchor0 +
               "P\n  \"\xEF\xBF\xBC\" pict1\nG0 png shown0x0 bytes1\n"
               "G1 emf shown0x0 bytes1\n";
    QTest::newRow("text in a nonshppict is not shown")
        << QByteArray("x{\\nonshppict stray}") << "P\n  \"x\"\n";
    // Of three pictures the one in the pib property survives, as its two bytes show. The fill has
    // one byte and so has the result.
    QTest::newRow("shape picture, its fill and result are not")
        << QByteArray(
               "{\\shp{\\*\\shpinst\\shpleft0{\\sp{\\sn fillBlip}{\\sv{\\pict\\pngblip 99}}}"
               "{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn pib}{\\sv{\\pict\\jpegblip 0102}}}}"
               "{\\shprslt{\\*\\do\\dobxcolumn}{\\pict\\wmetafile8 03}}}")
        << "P\n" + anchor0 + "G0 jpeg shown0x0 bytes2\n";
    QTest::newRow("shape text in the flow, its result not")
        << QByteArray("{\\shp{\\*\\shpinst{\\sp{\\sn fLine}{\\sv 0}}{\\shptxt Box\\par}}"
                      "{\\shprslt Result}}after")
        << "P\n  \"Box\"\nP\n  \"after\"\n";
    // The result gives its picture and nothing else: its \par starts no paragraph and its text is
    // dropped.
    QTest::newRow("a shape without picture or text shows its result's picture")
        << QByteArray("{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 1}}}"
                      "{\\shprslt\\par\\pard{\\pict\\wmetafile8 03}text}}")
        << "P\n" + anchor0 + "G0 wmf mm8 shown0x0 bytes1\n";
    QTest::newRow("a group's shapes shown, the group's result not")
        << QByteArray("{\\shpgrp{\\*\\shpinst{\\sp{\\sn groupLeft}{\\sv 0}}}"
                      "{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv{\\pict\\pngblip 01}}}}}"
                      "{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 1}}}}"
                      "{\\shprslt{\\pict\\wmetafile8 02}}}")
        << "P\n" + anchor0 + "G0 png shown0x0 bytes1\n";
    // The hidden picture is left out of the list altogether, so the visible one is number 0.
    QTest::newRow("hidden text hides its pictures")
        << QByteArray("{\\v x{\\pict\\pngblip 01}}{\\pict\\pngblip 02}")
        << "P\n" + anchor0 + "G0 png shown0x0 bytes1\n";
    QTest::newRow("pictures in skipped destinations are dropped")
        << QByteArray("{\\header{\\pict\\pngblip 01}}{\\*\\unknown{\\pict\\pngblip 01}}x")
        << "P\n  \"x\"\n";
    // The two bytes are 01 and 03, from before and after the inner group. The inner 02 and its
    // \jpegblip do not touch the outer picture.
    QTest::newRow("a pict inside a pict is not a picture")
        << QByteArray("{\\pict\\pngblip 01{\\pict\\jpegblip 02}03}")
        << "P\n" + anchor0 + "G0 png shown0x0 bytes2\n";
}

void TestRtfPictures::shapes()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    QCOMPARE(dumpOf(inDocument(body)), expected);
}

// The shares of the shown size that negative crops leave empty, left, top,
// right, bottom.
void TestRtfPictures::negativeCropsPad_data()
{
    QTest::addColumn<QByteArray>("pict");
    QTest::addColumn<QString>("padding");

    QTest::newRow("no crop") << QByteArray("\\picwgoal720\\pichgoal720") << "0 0 0 0";
    QTest::newRow("positive crops take, add nothing")
        << QByteArray("\\picwgoal720\\pichgoal720\\piccropl100\\piccropb100") << "0 0 0 0";
    // The padding is a share of the whole shown width: 720 / (720 + 720) = 0.5.
    QTest::newRow("left padded by the picture's width")
        << QByteArray("\\picwgoal720\\pichgoal720\\piccropl-720") << "0.5 0 0 0";
    // The width is 1000 - 100 + 300 = 1200, of which the right padding takes 300 / 1200 = 0.25.
    QTest::newRow("one side taken, the other padded")
        << QByteArray("\\picwgoal1000\\pichgoal500\\piccropl100\\piccropr-300") << "0 0 0.25 0";
    // Both sides add up to 1200, so 300 gives 0.25 across, and 150 and 450 give 0.125 and 0.375
    // down.
    QTest::newRow("padded all round")
        << QByteArray("\\picwgoal600\\pichgoal600\\piccropl-300\\piccropr-300"
                      "\\piccropt-150\\piccropb-450")
        << "0.25 0.125 0.25 0.375";
    QTest::newRow("own size, hundredths of a millimetre")
        << QByteArray("\\picw2540\\pich2540\\piccropt-1440") << "0 0.5 0 0";
    QTest::newRow("no size known") << QByteArray("\\piccropl-720") << "0 0 0 0";
    // The left crop alone takes more than the 720 there are, so the padding on the right has no
    // picture to stand beside and is reported as 0.
    QTest::newRow("crops that leave no picture")
        << QByteArray("\\picwgoal720\\pichgoal720\\piccropl800\\piccropr-100") << "0 0 0 0";
}

void TestRtfPictures::negativeCropsPad()
{
    QFETCH(QByteArray, pict);
    QFETCH(QString, padding);
    Document doc;
    const QByteArray rtf = "{\\rtf1{\\pict\\pngblip" + pict + " 00}}";
    QVERIFY(
        readRtf(std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())), doc).ok());
    // QCOMPARE leaves the function on a mismatch, which guards the index into doc.pictures below.
    QCOMPARE(doc.pictures.size(), std::size_t{1});
    const core::rtf::PicturePadding p = core::rtf::paddingOf(doc.pictures[0]);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4").arg(p.left).arg(p.top).arg(p.right).arg(p.bottom),
             padding);
}

void TestRtfPictures::cutOffPictureKeepsItsPlace()
{
    ReadStatus status;
    // The file ends inside the \pict group. The two bytes read so far are kept, and the read still
    // counts as good.
    const QString dump = dumpOf("{\\rtf1 a{\\pict\\pngblip\\picwgoal20\\pichgoal20 0102", &status);
    QVERIFY(status.ok());
    QCOMPARE(dump,
             "P\n  \"a\"\n  \"\xEF\xBF\xBC\" pict0\nG0 png goalw20 goalh20 shown20x20 bytes2\n");

    // Binary data past the end is a broken file, which the load reads as plain text.
    dumpOf("{\\rtf1 {\\pict\\pngblip\\bin100 ab}}", &status);
    QCOMPARE(status.code, core::rtf::ReadCode::BinPastEnd);
    // The offset is that of the backslash of \bin: 7 bytes of header, then {\pict and \pngblip up
    // to byte 20.
    QCOMPARE(status.offset, std::size_t{21});
}

void TestRtfPictures::pictureDataIsExact()
{
    Document doc;
    // Hex in either case, a line end, a nested group and a \bin run all feed one byte string in
    // the order they stand. The view is measured up to the first NUL, so the literal must hold
    // none.
    const std::string_view rtf =
        "{\\rtf1{\\pict\\pngblip 00fF7a\n80{\\*\\blipuid ab}\\bin2 \x01\x02 }}";
    QVERIFY(readRtf(rtf, doc).ok());
    QCOMPARE(doc.pictures.size(), std::size_t{1});
    // The length is given because the first byte is NUL, which would otherwise make the expected
    // string empty.
    QCOMPARE(doc.pictures[0].data, std::string("\x00\xff\x7a\x80\x01\x02", 6));
}

// The appless main creates no application object, which is enough as these tests need no event
// loop.
QTEST_APPLESS_MAIN(TestRtfPictures)
#include "tst_rtfpictures.moc"
