/*
 * Feeds hand-built bytes to the picture parsers and compares what they read: bitmap headers, WMF
 * and EMF records, an EMF carried inside WMF comments, EMF+ records and objects, and picture
 * sizes. le16() and le32() lay down little-endian fields, the record builders wrap them in
 * lengths, and the rows join the results into whole or deliberately damaged inputs. walk(),
 * plusWalk() and pointsDump() flatten a result to one string, so a row can state all that should
 * be read and where reading stops. Object slots and the bounds on font and pen sizes are tested
 * with plain numbers.
 */
#include "core/pictures/Dib.h"
#include "core/pictures/EmfPlus.h"
#include "core/pictures/Limits.h"
#include "core/pictures/MetafileHeader.h"
#include "core/pictures/Records.h"

#include <QByteArray>
#include <QString>
#include <QtTest>

using namespace core::pictures;

namespace {

// Masks and shifts instead of copying memory, so the result does not depend on the host's byte
// order. Negative values come out in two's complement: -7 gives F9 FF.
QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    b[0] = static_cast<char>(v & 0xFF);
    b[1] = static_cast<char>((v >> 8) & 0xFF);
    return b;
}

// The 64-bit parameter takes both negative 32-bit values and unsigned ones such as 0xFFFFFFF0
// without loss.
QByteArray le32(std::int64_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}

// The view borrows the array's bytes, so the array must outlive it. A temporary passed inside a
// call lasts until that full expression ends.
std::string_view viewOf(const QByteArray& b)
{
    return {b.constData(), static_cast<std::size_t>(b.size())};
}

// A BITMAPINFOHEADER and `pixelBytes` bytes of pixels.
QByteArray infoHeader(std::int32_t width, std::int32_t height, int bits, int compression = 0,
                      int used = 0, int pixelBytes = 0)
{
    // The field order is size, width, height, planes, bits, compression, image size, two
    // resolutions, colours used and colours important, 40 bytes in all. The palette and masks are
    // not added, so `pixelBytes` has to cover them as well.
    QByteArray h = le32(40) + le32(width) + le32(height) + le16(1) + le16(bits) +
                   le32(compression) + le32(0) + le32(0) + le32(0) + le32(used) + le32(0);
    return h + QByteArray(pixelBytes, '\0');
}

QByteArray coreHeader(int width, int height, int bits, int pixelBytes)
{
    return le32(12) + le16(width) + le16(height) + le16(1) + le16(bits) +
           QByteArray(pixelBytes, '\0');
}

// A WMF record: its length in words, its function, its parameter words.
QByteArray wmfRecord(int function, const QByteArray& params = {})
{
    // The 3 words are the length field (2) and the function (1). Parameters must have an even
    // size, since the division drops an odd byte. Four parameter bytes give 5 words, or 10 bytes.
    return le32(3 + params.size() / 2) + le16(function) + params;
}

QByteArray wmfHeader(int objects)
{
    return le16(1) + le16(9) + le16(0x300) + le32(0) + le16(objects) + le32(0) + le16(0);
}

QByteArray emfRecord(std::uint32_t type, const QByteArray& params = {})
{
    // Unlike WMF, the length is in bytes and counts the 8 bytes of type and length.
    return le32(type) + le32(8 + params.size()) + params;
}

// Types are printed in hex and offsets in decimal. The end record is not listed, and a walk that
// breaks at once yields " broken" with its leading space.
QString walk(MetafileFormat format, const QByteArray& data, std::size_t first)
{
    RecordIterator records(format, viewOf(data), first);
    QStringList types;
    for (Record r; records.next(r);)
        types << QString::number(r.type, 16) + '@' + QString::number(r.offset);
    return types.join(' ') + (records.broken() ? " broken" : "");
}

} // namespace

Q_DECLARE_METATYPE(core::pictures::MetafileFormat)

class TestPictureRecords : public QObject
{
    Q_OBJECT

private slots:
    void dibHeaders_data();
    void dibHeaders();
    void recordWalk_data();
    void recordWalk();
    void lowestFreeSlot();
    void outputBounds_data();
    void outputBounds();
    void embeddedEmf_data();
    void embeddedEmf();
    void emfPlusRecords_data();
    void emfPlusRecords();
    void emfPlusPoints_data();
    void emfPlusPoints();
    void emfPlusObjects();
    void metafileSizes_data();
    void metafileSizes();
};

// Each header: its size and where its pixels begin, or refused.
void TestPictureRecords::dibHeaders_data()
{
    QTest::addColumn<QByteArray>("dib");
    QTest::addColumn<QString>("expected");

    // Three pixels take 9 bytes, padded to 12, so two rows need 24.
    QTest::newRow("24-bit, rows padded to 4 bytes")
        << infoHeader(3, 2, 24, 0, 0, 2 * 12) << "3x2 bottom-up at 40";
    QTest::newRow("top-down") << infoHeader(3, -2, 24, 0, 0, 2 * 12) << "3x2 top-down at 40";
    // A colour count of 0 means all 256 entries: 40 + 256 * 4 = 1064.
    QTest::newRow("8-bit with its full palette")
        << infoHeader(4, 1, 8, 0, 0, 256 * 4 + 4) << "4x1 bottom-up at 1064";
    QTest::newRow("palette count past 256 capped")
        << infoHeader(4, 1, 8, 0, 100000, 256 * 4 + 4) << "4x1 bottom-up at 1064";
    // Compression 3 puts three 4-byte masks after the header: 40 + 12 = 52.
    QTest::newRow("bit fields: masks after the header")
        << infoHeader(1, 1, 32, 3, 0, 12 + 4) << "1x1 bottom-up at 52";
    // Two palette entries of 3 bytes follow the 12-byte header, giving 18. Each row is one byte
    // padded to 4.
    QTest::newRow("core header, 1-bit, three-byte palette")
        << coreHeader(8, 2, 1, 6 + 8) << "8x2 bottom-up at 18";
    // Two palette entries end at 40 + 8 = 48. Only 2 pixel bytes follow, because the length of
    // compressed rows cannot be told from the width.
    QTest::newRow("run-length rows are not counted")
        << infoHeader(100, 100, 8, 1, 2, 8 + 2) << "100x100 bottom-up at 48";
    QTest::newRow("negative width") << infoHeader(-3, 2, 24, 0, 0, 24) << "refused";
    QTest::newRow("zero height") << infoHeader(3, 0, 24, 0, 0, 24) << "refused";
    // This height has no positive counterpart in 32 bits, so it cannot simply be negated like
    // other top-down heights.
    QTest::newRow("height -2^31") << infoHeader(3, INT32_MIN, 24, 0, 0, 24) << "refused";
    QTest::newRow("rows missing") << infoHeader(3, 2, 24, 0, 0, 23) << "refused";
    QTest::newRow("no bit depth") << infoHeader(3, 2, 0, 0, 0, 24) << "refused";
    // That is 16,004,000 pixels. Compression is set so that the missing rows are not what gets it
    // refused.
    QTest::newRow("more pixels than a picture holds")
        << infoHeader(4001, 4000, 1, 1, 0, 8) << "refused";
    // The picture's size in bits would not fit even in 64 bits, so a wrapped product must not pass
    // as a small one.
    QTest::newRow("2^31-1 square, uncompressed")
        << infoHeader(INT32_MAX, INT32_MAX, 24, 0, 0, 0) << "refused";
    QTest::newRow("cut inside the header") << infoHeader(3, 2, 24).left(30) << "refused";
    // Enough bytes follow for a 40-byte header, so the size field itself is what must be refused.
    QTest::newRow("unknown header size")
        << QByteArray(le32(20) + QByteArray(40, '\1')) << "refused";
}

void TestPictureRecords::dibHeaders()
{
    QFETCH(QByteArray, dib);
    QFETCH(QString, expected);
    const std::optional<DibHeader> h = readDibHeader(viewOf(dib));
    const QString got = h ? QStringLiteral("%1x%2 %3 at %4")
                                .arg(h->width)
                                .arg(h->height)
                                .arg(h->bottomUp ? "bottom-up" : "top-down")
                                .arg(h->pixelOffset)
                          : QStringLiteral("refused");
    QCOMPARE(got, expected);
    if (h) {
        // The file header is 14 bytes long and holds at byte 10 the distance from the file's start
        // to the pixels. Pixels at 40 in the DIB are therefore at 54 in the file.
        const std::string file = bmpFileHeader(*h, static_cast<std::size_t>(dib.size()));
        QCOMPARE(file.substr(0, 2), std::string("BM"));
        QCOMPARE(QByteArray::fromStdString(file.substr(10, 4)), le32(14 + h->pixelOffset));
    }
}

// Records as type@offset, and whether the walk met a record that did not fit.
void TestPictureRecords::recordWalk_data()
{
    QTest::addColumn<MetafileFormat>("format");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");

    const QByteArray moveTo = wmfRecord(0x0214, le16(1) + le16(2));
    // Each record is 10 bytes long, hence the offsets 0 and 10. The record after the end record
    // must not be reached.
    QTest::newRow("wmf to its end record")
        << MetafileFormat::Wmf << moveTo + moveTo + wmfRecord(0) + moveTo << "214@0 214@10";
    // Running out of data exactly at a record's end is not an error.
    QTest::newRow("wmf without end record") << MetafileFormat::Wmf << moveTo << "214@0";
    // 0x80000000 words are 2^32 bytes, which would wrap to 0 in 32-bit arithmetic.
    QTest::newRow("wmf record past the end")
        << MetafileFormat::Wmf << moveTo + le32(0x80000000) + le16(0x0214) << "214@0 broken";
    // A record needs at least 3 words. The walk stops there and does not look for the good record
    // behind it.
    QTest::newRow("wmf record shorter than its own fields")
        << MetafileFormat::Wmf << le32(2) + le16(0x0214) + moveTo << " broken";
    QTest::newRow("wmf cut inside a record's length")
        << MetafileFormat::Wmf << moveTo + QByteArray("\x05\x00", 2) << "214@0 broken";

    const QByteArray lineTo = emfRecord(54, le32(1) + le32(2));
    const QByteArray eof = emfRecord(14, le32(0) + le32(16) + le32(20));
    QTest::newRow("emf to its end record")
        << MetafileFormat::Emf << lineTo + lineTo + eof + lineTo << "36@0 36@16";
    // A length of 14 covers the header and fits in the 16 bytes present, so only the alignment
    // rule rejects it.
    QTest::newRow("emf length not a multiple of 4")
        << MetafileFormat::Emf << lineTo + le32(54) + le32(14) + QByteArray(8, '\0')
        << "36@0 broken";
    // The record starts at 16, and 16 + 0xFFFFFFF0 would wrap to 0 in 32 bits and seem to fit.
    QTest::newRow("emf length past the end")
        << MetafileFormat::Emf << lineTo + le32(54) + le32(0xFFFFFFF0) << "36@0 broken";
    // Accepting a length of 0 would leave the walk on the same record forever.
    QTest::newRow("emf length 0") << MetafileFormat::Emf << le32(54) + le32(0) + lineTo
                                  << " broken";
}

void TestPictureRecords::recordWalk()
{
    QFETCH(MetafileFormat, format);
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);
    QCOMPARE(walk(format, data, 0), expected);
}

// The lowest free slot first, as GDI gives them, through a table filled,
// emptied in places and filled again; a full table takes nothing more.
void TestPictureRecords::lowestFreeSlot()
{
    ObjectSlots table(65535);
    std::uint32_t slot = 0;
    for (std::uint32_t i = 0; i < 65535; ++i) {
        QVERIFY(table.acquire(slot));
        QCOMPARE(slot, i);
    }
    QVERIFY(!table.acquire(slot));
    // Slot 7 is released twice but must come back only once: the three acquires below succeed and
    // the fourth fails.
    for (std::uint32_t freed : {900u, 7u, 65534u, 7u})
        table.release(freed);
    QVERIFY(!table.inUse(7));
    for (std::uint32_t expected : {7u, 900u, 65534u}) {
        QVERIFY(table.acquire(slot));
        QCOMPARE(slot, expected);
    }
    QVERIFY(!table.acquire(slot));
    table.release(70000); // no such slot
    QVERIFY(!table.acquire(slot));
    // A table asked to hold 2^20 objects is capped, so a file's own count cannot set the size.
    QCOMPARE(ObjectSlots(1u << 20).count(), MaxObjects);
}

// Device sizes asked for and what a picture of the given size is handed.
void TestPictureRecords::outputBounds_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<double>("font");
    QTest::addColumn<double>("boundedFont");
    QTest::addColumn<double>("pen");
    QTest::addColumn<double>("boundedPen");

    QTest::newRow("ordinary sizes pass") << QSize(640, 480) << 12.0 << 12.0 << 3.0 << 3.0;
    // The bound is the picture's diagonal: 64 and 48 give 80, for fonts and pens alike.
    QTest::newRow("17 million pixel font in 64 x 48")
        << QSize(64, 48) << 17e6 << 80.0 << 1e5 << 80.0;
    QTest::newRow("negative sizes by their size") << QSize(64, 48) << -20.0 << 20.0 << -4.0 << 4.0;
    // A font is raised to at least one pixel, while a pen may stay at 0.
    QTest::newRow("no size") << QSize(64, 48) << 0.0 << 1.0 << 0.0 << 0.0;
    // NaN compares false with everything, so a bare minimum or maximum could let it through. It
    // must end as size 0 does.
    QTest::newRow("not a number") << QSize(64, 48) << std::nan("") << 1.0 << std::nan("") << 0.0;
    // A 1 x 1 picture has a diagonal of sqrt(2), so the bound never falls to 0.
    QTest::newRow("empty picture counts as one pixel")
        << QSize(0, 0) << 5.0 << std::sqrt(2.0) << 5.0 << std::sqrt(2.0);
}

void TestPictureRecords::outputBounds()
{
    QFETCH(QSize, picture);
    QFETCH(double, font);
    QFETCH(double, boundedFont);
    QFETCH(double, pen);
    QFETCH(double, boundedPen);
    const OutputBounds bounds(picture.width(), picture.height());
    QCOMPARE(bounds.fontPixels(font), boundedFont);
    QCOMPARE(bounds.penWidth(pen), boundedPen);
}

// An EMF in a WMF's comment records, in pieces: put together only when every
// piece is there and they agree on the whole.
void TestPictureRecords::embeddedEmf_data()
{
    QTest::addColumn<QByteArray>("wmf");
    QTest::addColumn<QByteArray>("emf");

    // Builds one comment record carrying `bytes` and claiming `total` for the whole. The
    // records-left and bytes-left fields are the same in each piece, so joining the pieces cannot
    // depend on them counting down.
    const auto piece = [](const QByteArray& bytes, std::uint32_t total) {
        // MFCOMMENT: its byte count, "WMFC", comment type 1, version, checksum,
        // flags, records left, this piece's size, bytes left, the whole's size.
        const QByteArray comment = le32(0x43464D57) + le32(1) + le32(0x10000) + le16(0) + le32(0) +
                                   le32(1) + le32(bytes.size()) + le32(0) + le32(total) + bytes;
        QByteArray params = le16(0x000F) + le16(comment.size()) + comment;
        // wmfRecord() counts in words, so an odd comment needs a padding byte. The byte count
        // written before it leaves the padding out.
        if (params.size() % 2)
            params += '\0';
        return wmfRecord(0x0626, params);
    };
    const QByteArray head = wmfHeader(1);
    QTest::newRow("two pieces") << head + piece("EMF-", 8) + piece("DATA", 8) + wmfRecord(0)
                                << QByteArray("EMF-DATA");
    QTest::newRow("a piece missing") << head + piece("EMF-", 8) + wmfRecord(0) << QByteArray();
    // The 8 bytes collected match the first total but not the second, 9, so nothing is returned.
    QTest::newRow("pieces that disagree on the whole")
        << head + piece("EMF-", 8) + piece("DATA", 9) << QByteArray();
    QTest::newRow("more than the whole") << head + piece("EMF-DATA", 4) << QByteArray();
    QTest::newRow("no comments") << head + wmfRecord(0x0214, le32(0)) << QByteArray();
}

void TestPictureRecords::embeddedEmf()
{
    QFETCH(QByteArray, wmf);
    QFETCH(QByteArray, emf);
    // Qualified because inside this method the bare name would find the test slot itself.
    QCOMPARE(QByteArray::fromStdString(core::pictures::embeddedEmf(viewOf(wmf))), emf);
}

namespace {

// The record size includes the 12-byte header. `extraSize` raises only that claimed size and adds
// no bytes, which makes a record that overruns its comment.
QByteArray plusRecord(int type, int flags, const QByteArray& data, int extraSize = 0)
{
    return le16(type) + le16(flags) + le32(12 + data.size() + extraSize) + le32(data.size()) + data;
}

// An EMR_COMMENT holding `plus` after the "EMF+" key.
QByteArray plusComment(const QByteArray& plus)
{
    const QByteArray data = le32(0x2B464D45) + plus;
    return emfRecord(70, le32(data.size()) + data);
}

// Looks only at the first EMF record. A bad EMF+ record simply ends the list, so the records
// before it are still reported.
QString plusWalk(const QByteArray& comment)
{
    Record r;
    RecordIterator records(MetafileFormat::Emf, viewOf(comment), 0);
    if (!records.next(r) || !isEmfPlusComment(r))
        return QStringLiteral("no EMF+");
    EmfPlusIterator plus(r);
    QStringList out;
    for (EmfPlusRecordView p; plus.next(p);)
        out << QString::number(p.type, 16) + '/' + QString::number(p.data.size());
    return out.join(' ');
}

QString pointsDump(const std::vector<PlusPoint>& points)
{
    QStringList out;
    for (const PlusPoint& p : points)
        out << QStringLiteral("%1,%2").arg(p.x).arg(p.y);
    return out.join(' ');
}

} // namespace

// EMF+ records inside their comment, as type/data length: each checked
// against the comment's bytes.
void TestPictureRecords::emfPlusRecords_data()
{
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<QString>("expected");

    const QByteArray header =
        plusRecord(0x4001, 1, le32(0xDBC01002) + le32(1) + le32(96) + le32(96));
    const QByteArray fill = plusRecord(0x4014, 3, le32(0));
    QTest::newRow("two records") << plusComment(header + fill) << "4001/16 4014/4";
    QTest::newRow("a record longer than the comment")
        << plusComment(header + plusRecord(0x4014, 3, le32(0), 4000)) << "4001/16";
    // The record claims 12 bytes, just its header, yet announces 8 bytes of data, which cannot lie
    // inside it.
    QTest::newRow("data longer than its record")
        << plusComment(header + le16(0x4014) + le16(0) + le32(12) + le32(8)) << "4001/16";
    QTest::newRow("not EMF+") << emfRecord(70, le32(4) + le32(0x12345678)) << "no EMF+";
}

void TestPictureRecords::emfPlusRecords()
{
    QFETCH(QByteArray, comment);
    QFETCH(QString, expected);
    QCOMPARE(plusWalk(comment), expected);
}

// Points as floats, 16-bit integers, and relative: 7-bit offsets in a byte,
// 15-bit ones in two bytes with the first's high bit set.
void TestPictureRecords::emfPlusPoints_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<bool>("relative");
    QTest::addColumn<QString>("expected");

    const auto f32 = [](float v) {
        QByteArray b(4, '\0');
        std::memcpy(b.data(), &v, 4);
        return b;
    };
    QTest::newRow("floats") << f32(1.5f) + f32(-2) + f32(3) + f32(4) << 2 << false << false
                            << "1.5,-2 3,4";
    QTest::newRow("16-bit") << le16(-7) + le16(300) << 1 << true << false << "-7,300";
    // 0x7F is -1 in 7 bits, so the first point is 5,-1. The second adds 1,1 to it and gives 6,0.
    QTest::newRow("relative, one byte each")
        << QByteArray("\x05\x7F\x01\x01", 4) << 2 << false << true << "5,-1 6,0";
    // The first byte's high bit only marks the long form. The other 15 bits hold the signed
    // offset.
    QTest::newRow("relative, two bytes: 0x8100 is 256, 0xFFFF is -1")
        << QByteArray("\x81\x00\xFF\xFF", 4) << 1 << false << true << "256,-1";
    // The four bytes hold one point, and they end the reading, not the count of 100000.
    QTest::newRow("count past the bytes") << le16(1) + le16(2) << 100000 << true << false << "1,2";
    // 0x81 announces a second byte that is not there. The unfinished point is dropped and the
    // whole one before it kept.
    QTest::newRow("relative cut inside a point")
        << QByteArray("\x01\x02\x81", 3) << 2 << false << true << "1,2";
}

void TestPictureRecords::emfPlusPoints()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(bool, compressed);
    QFETCH(bool, relative);
    QFETCH(QString, expected);
    const ByteReader r(viewOf(bytes));
    QCOMPARE(
        pointsDump(readPlusPoints(r, 0, static_cast<std::uint32_t>(count), compressed, relative)),
        expected);
}

// A path with run-length types, a pen with optional fields before its brush,
// a font's family: read as GDI+ lays them out.
void TestPictureRecords::emfPlusObjects()
{
    const QByteArray version = le32(0xDBC01002);
    // Three 16-bit points, their types as one run of three lines after a
    // start: runs are (count, type) pairs.
    const QByteArray path = version + le32(3) + le32(0x4000 | 0x1000) + le16(0) + le16(0) +
                            le16(10) + le16(0) + le16(10) + le16(10) +
                            QByteArray("\x01\x00\x02\x81", 4);
    const std::optional<PlusPath> p = readPlusPath(ByteReader(viewOf(path)), 0);
    QVERIFY(p);
    QCOMPARE(pointsDump(p->points), QStringLiteral("0,0 10,0 10,10"));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(p->types.data()),
                        static_cast<qsizetype>(p->types.size())),
             QByteArray("\x00\x81\x81", 3));
    // Without its last 3 bytes the path has all its points but not their types, and it is refused
    // whole instead of being returned in part.
    QVERIFY(!readPlusPath(ByteReader(viewOf(path.left(path.size() - 3))), 0));

    // Flags: a transform (24 bytes) and a line style, then the brush.
    QByteArray pen = version + le32(0) + le32(0x01 | 0x20) + le32(0);
    pen += QByteArray(4, '\0');            // width 0
    pen += QByteArray(24, '\0') + le32(2); // the transform, dots
    // The brush starts right after the 28 bytes of optional fields, so its colour comes out right
    // only if each of them was skipped at its exact size.
    pen += version + le32(0) + le32(0xFF112233);
    const std::optional<PlusPen> pn = readPlusPen(ByteReader(viewOf(pen)), 0);
    QVERIFY(pn);
    QCOMPARE(pn->lineStyle, 2);
    QCOMPARE(pn->brush.color, 0xFF112233u);
    QVERIFY(!readPlusPen(ByteReader(viewOf(pen.left(pen.size() - 4))), 0));

    // 0x41600000 is 14.0 as a float. The 5 counts UTF-16 units, so the name takes 10 bytes, and
    // the literal needs an explicit length because of its zero bytes.
    const QByteArray font = version + le32(0x41600000) + le32(2) + le32(1) + le32(0) + le32(5) +
                            QByteArray("A\0r\0i\0a\0l\0", 10);
    const std::optional<PlusFont> f = readPlusFont(ByteReader(viewOf(font)), 0);
    QVERIFY(f);
    QCOMPARE(f->emSize, 14.0f);
    QCOMPARE(QString::fromStdU16String(f->family), QStringLiteral("Arial"));
}

void TestPictureRecords::metafileSizes_data()
{
    QTest::addColumn<MetafileFormat>("format");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("size");

    // Only the frame's right and bottom edges vary, in hundredths of a millimetre; the device
    // bounds before them stay 0, so the size must come from the frame. The rest is zeros up to the
    // 88 bytes declared.
    const auto emfHeader = [](std::int32_t right, std::int32_t bottom) {
        QByteArray h = le32(1) + le32(88) + QByteArray(16, '\0') + le32(0) + le32(0) + le32(right) +
                       le32(bottom) + le32(0x464D4520);
        return h + QByteArray(88 - h.size(), '\0');
    };
    // 2540 hundredths of a millimetre are one inch, so 96 pixels, and 1270 give 48.
    QTest::newRow("emf frame of one inch by half")
        << MetafileFormat::Emf << emfHeader(2540, 1270) << QSize(96, 48);
    QTest::newRow("emf frame past ten metres")
        << MetafileFormat::Emf << emfHeader(1'000'001, 100) << QSize();
    QTest::newRow("emf empty frame") << MetafileFormat::Emf << emfHeader(0, 100) << QSize();
    // The box is 1440 by 720 units at 1440 to the inch: 96 by 48 pixels. The checksum is left at
    // 0, and the size is still expected.
    const QByteArray placeable = le32(0x9AC6CDD7) + le16(0) + le16(0) + le16(0) + le16(1440) +
                                 le16(720) + le16(1440) + le32(0) + le16(0);
    QTest::newRow("wmf placeable, 1440 an inch")
        << MetafileFormat::Wmf << placeable + wmfHeader(0) << QSize(96, 48);
    QTest::newRow("wmf without placeable header") << MetafileFormat::Wmf << wmfHeader(0) << QSize();
}

void TestPictureRecords::metafileSizes()
{
    QFETCH(MetafileFormat, format);
    QFETCH(QByteArray, data);
    QFETCH(QSize, size);
    const std::optional<PixelSize> got = metafilePixels(format, viewOf(data));
    // QSize() is -1 x -1, so a refused size cannot be mistaken for one of 0 x 0.
    QCOMPARE(got ? QSize(got->width, got->height) : QSize(), size);
}

QTEST_APPLESS_MAIN(TestPictureRecords)
#include "tst_picturerecords.moc"
