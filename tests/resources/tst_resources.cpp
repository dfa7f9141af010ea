// The program's pictures and its Windows resources, checked from the bytes:
// the compiled .res that windres made from the .rc, and the picture files.

#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

#include <optional>

namespace {

// Predefined Windows resource types. find turns them into decimal text, the form in which idAt
// returns numeric types.
constexpr int RtIcon = 3;
constexpr int RtVersion = 16;
constexpr int RtGroupIcon = 14;
constexpr int RtManifest = 24;
constexpr int LangRussian = 0x0419;

// Stops the whole run if the file can't be opened. QVERIFY would not do here, since it returns
// without a value and this function must return one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return f.readAll();
}

// Little-endian, as in .res and BMP data. The cast to quint8 matters where char is signed: E3 04
// must give 0x04E3, and a sign-extended E3 would fill the high bits with ones.
quint32 u16(const QByteArray& d, qsizetype at)
{
    return static_cast<quint8>(d.at(at)) | static_cast<quint8>(d.at(at + 1)) << 8;
}

quint32 u32(const QByteArray& d, qsizetype at)
{
    return u16(d, at) | u16(d, at + 2) << 16;
}

// Big-endian, as in JPEG and PNG: 02 80 gives 640.
quint32 be16(const QByteArray& d, qsizetype at)
{
    return static_cast<quint8>(d.at(at)) << 8 | static_cast<quint8>(d.at(at + 1));
}

// Rounds up to a multiple of four: 38 becomes 40, and 40 stays 40. Offsets count from the start of
// the buffer, so a record's padding comes out right only if the record itself starts on such a
// boundary.
qsizetype align4(qsizetype at)
{
    return (at + 3) & ~qsizetype(3);
}

// A UTF-16 string ending in a zero character; `at` moves past the zero.
QString utf16z(const QByteArray& d, qsizetype& at)
{
    QString s;
    for (; u16(d, at) != 0; at += 2)
        s.append(QChar(static_cast<char16_t>(u16(d, at))));
    at += 2;
    return s;
}

// A resource type or name: a number, or a string.
QString idAt(const QByteArray& d, qsizetype& at)
{
    // 0xFFFF announces a number in the next two bytes. `at` is moved past both first, so the
    // number lies just behind it: FF FF 0E 00 gives "14".
    if (u16(d, at) == 0xFFFF) {
        at += 4;
        return QString::number(u16(d, at - 2));
    }
    return utf16z(d, at);
}

// One entry of the .res file. Type and name are text even when the file has numbers, so both kinds
// compare alike; data is a copy of the entry's bytes without its header.
struct Resource
{
    QString type;
    QString name;
    quint32 language;
    QByteArray data;
};

QList<Resource> readRes(const QByteArray& d)
{
    QList<Resource> list;
    // 32 bytes is the smallest header: two sizes, a numeric type and name of four bytes each, and
    // 16 bytes of fixed fields. A shorter tail can't hold another entry.
    for (qsizetype at = 0; at + 32 <= d.size();) {
        const quint32 dataSize = u32(d, at);
        const quint32 headerSize = u32(d, at + 4);
        qsizetype p = at + 8;
        Resource r;
        r.type = idAt(d, p);
        r.name = idAt(d, p);
        // Type and name vary in length, so the fixed fields begin at the next multiple of four.
        // The language is 6 bytes into them, after the data version and the memory flags.
        p = align4(p);
        r.language = u16(d, p + 6);
        // The data is found by the header's stated size, counted from the start of the entry and
        // not from p.
        r.data = d.mid(at + headerSize, dataSize);
        // The file opens with an empty entry that only marks it as a .res.
        if (dataSize != 0)
            list.append(r);
        // Entries start on multiples of four, but dataSize leaves out the padding: a 32-byte
        // header with 5 bytes of data puts the next entry 40 bytes on.
        at = align4(at + headerSize + dataSize);
    }
    return list;
}

// Returns a copy of the first entry with this type and name. The language is not compared, so a
// test that cares must check it.
std::optional<Resource> find(const QList<Resource>& all, int type, const QString& name)
{
    for (const auto& r : all)
        if (r.type == QString::number(type) && r.name == name)
            return r;
    return std::nullopt;
}

// One node of a version record: a key, a value, and children.
struct VersionNode
{
    QString key;
    QByteArray value;
    bool text = false;
    QList<VersionNode> children;

    // The pointer leads into this node's own list, so the root must outlive it; the tests keep the
    // root in a local variable.
    const VersionNode* child(const QString& k) const
    {
        for (const auto& c : children)
            if (c.key == k)
                return &c;
        return nullptr;
    }
    QString textValue() const
    {
        QString s;
        // Ends at the first zero character or at the end of the value, whichever comes first. An
        // empty value gives an empty string.
        for (qsizetype i = 0; i + 1 < value.size() && u16(value, i) != 0; i += 2)
            s.append(QChar(static_cast<char16_t>(u16(value, i))));
        return s;
    }
};

// Reads a node and, by calling itself, all nodes below it. A node is three 16-bit fields (whole
// length, value length, type), the key, the value and the children, with padding to four bytes
// before the value and each child. For VS_VERSION_INFO at 0 the key ends at 6 + 32 = 38, the value
// starts at 40, and its 52 bytes put the first child at 92.
VersionNode readVersionNode(const QByteArray& d, qsizetype at)
{
    // The length covers the children too, so `end` is where this node's loop must stop.
    const qsizetype end = at + u16(d, at);
    const quint32 valueLength = u16(d, at + 2);
    VersionNode n;
    n.text = u16(d, at + 4) == 1;
    qsizetype p = at + 6;
    n.key = utf16z(d, p);
    p = align4(p);
    // A text value's length counts characters, a binary one's bytes.
    const qsizetype valueBytes = n.text ? 2 * valueLength : valueLength;
    n.value = d.mid(p, valueBytes);
    // Each step skips a child by its own length and then its padding. Padding after the last child
    // may carry p beyond `end`, which the comparison allows for.
    for (p = align4(p + valueBytes); p < end; p = align4(p + u16(d, p)))
        n.children.append(readVersionNode(d, p));
    return n;
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainIcon();
    void manifest();
    void versionFixedPart();
    void versionStrings_data();
    void versionStrings();
    void startScreenPicture();
    void banner();
    void iconPngs_data();
    void iconPngs();

private:
    // Filled once by initTestCase and only read afterwards.
    QList<Resource> m_res;
};

void TestResources::initTestCase()
{
    // Qt Test calls this slot before the others, and if it fails runs none of them, so they can
    // rely on a list that isn't empty.
    m_res = readRes(readAll(QStringLiteral(GUIDE_COMPILED_RES)));
    QVERIFY(!m_res.isEmpty());
}

void TestResources::mainIcon()
{
    const auto group = find(m_res, RtGroupIcon, QStringLiteral("MAINICON"));
    QVERIFY(group);
    QCOMPARE(group->language, quint32(LangRussian));
    const QByteArray& g = group->data;
    // The group is a directory: a 6-byte header with the number of images at 4, then 14 bytes for
    // each image.
    QCOMPARE(u16(g, 4), 2u);
    const int sizes[] = {16, 32};
    for (int i = 0; i < 2; ++i) {
        // Entries start at 6 and 20. Their order counts: the 16-pixel image must come first.
        const qsizetype e = 6 + 14 * i;
        QCOMPARE(int(static_cast<quint8>(g.at(e))), sizes[i]);
        QCOMPARE(int(static_cast<quint8>(g.at(e + 1))), sizes[i]);
        QCOMPARE(u16(g, e + 6), 8u); // bits per pixel: 256 colours
        // The entry's last field is the number of the icon resource that holds the pixels, so this
        // also proves that the directory leads to an existing image.
        const auto image = find(m_res, RtIcon, QString::number(u16(g, e + 12)));
        QVERIFY(image);
        // The image begins with a bitmap header: width at 4, bits per pixel at 14, colours used at
        // 32. These must agree with what the directory says.
        QCOMPARE(u32(image->data, 4), quint32(sizes[i]));
        QCOMPARE(u16(image->data, 14), 8u);
        QCOMPARE(u32(image->data, 32), 256u); // a full palette
    }
}

void TestResources::manifest()
{
    const auto m = find(m_res, RtManifest, QStringLiteral("1"));
    QVERIFY(m);
    QXmlStreamReader xml(m->data);
    QList<QXmlStreamAttributes> identities;
    // Identities are collected in document order, and the checks below rely on it: the program's
    // own comes first, then that of the library it depends on.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"assemblyIdentity")
            identities.append(xml.attributes());
    }
    // The loop also ends on malformed XML, so the error has to be asked for separately.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(identities.size(), 2);

    const auto& own = identities[0];
    QCOMPARE(own.value(QLatin1String("type")).toString(), QStringLiteral("win32"));
    QCOMPARE(own.value(QLatin1String("version")).toString(), QStringLiteral("1.0.0.0"));
    QCOMPARE(own.value(QLatin1String("processorArchitecture")).toString(), QStringLiteral("*"));
    QVERIFY(!own.value(QLatin1String("name")).isEmpty());

    const auto& controls = identities[1];
    QCOMPARE(controls.value(QLatin1String("type")).toString(), QStringLiteral("win32"));
    QCOMPARE(controls.value(QLatin1String("name")).toString(),
             QStringLiteral("Microsoft.Windows.Common-Controls"));
    QCOMPARE(controls.value(QLatin1String("version")).toString(), QStringLiteral("6.0.0.0"));
    QCOMPARE(controls.value(QLatin1String("processorArchitecture")).toString(),
             QStringLiteral("*"));
    QCOMPARE(controls.value(QLatin1String("language")).toString(), QStringLiteral("*"));
    QCOMPARE(controls.value(QLatin1String("publicKeyToken")).toString(),
             QStringLiteral("6595b64144ccf1df"));
}

void TestResources::versionFixedPart()
{
    const auto v = find(m_res, RtVersion, QStringLiteral("1"));
    QVERIFY(v);
    const VersionNode root = readVersionNode(v->data, 0);
    QCOMPARE(root.key, u"VS_VERSION_INFO");
    const QByteArray& f = root.value;
    // Checked before the fields are read, so the offsets below stay inside the value.
    QCOMPARE(f.size(), 52);
    QCOMPARE(u32(f, 0), 0xFEEF04BDu);
    QCOMPARE(u32(f, 8), 0x00010000u);  // file version 1.0
    QCOMPARE(u32(f, 12), 0u);          // .0.0
    QCOMPARE(u32(f, 16), 0x00010000u); // product version 1.0
    QCOMPARE(u32(f, 20), 0u);
    QCOMPARE(u32(f, 32), 0x4u); // VOS__WINDOWS32
    QCOMPARE(u32(f, 36), 0x1u); // VFT_APP

    const VersionNode* vars = root.child(QStringLiteral("VarFileInfo"));
    QVERIFY(vars);
    const VersionNode* translation = vars->child(QStringLiteral("Translation"));
    QVERIFY(translation);
    // The value is a language followed by a code page. The same pair, written in hexadecimal, is
    // the key of the string table in versionStrings.
    QCOMPARE(u16(translation->value, 0), quint32(LangRussian));
    QCOMPARE(u16(translation->value, 2), 1251u);
}

void TestResources::versionStrings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("FileDescription") << "FileDescription"
                                     << "Zavudiv uvozuv";
    QTest::newRow("ProductName") << "ProductName"
                                 << "Zavudiv uvozuv";
    QTest::newRow("OriginalFilename") << "OriginalFilename"
                                      << "Zavudiv uvozuv";
    QTest::newRow("InternalName") << "InternalName"
                                  << "Vesk Guide Collection";
    QTest::newRow("FileVersion") << "FileVersion"
                                 << "1.0.0.0";
    QTest::newRow("ProductVersion") << "ProductVersion"
                                    << "1.0.0.0";
    // The entry must be there but empty; versionStrings fails if it is missing.
    QTest::newRow("LegalTrademarks") << "LegalTrademarks"
                                     << "";
}

void TestResources::versionStrings()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    const auto v = find(m_res, RtVersion, QStringLiteral("1"));
    QVERIFY(v);
    const VersionNode root = readVersionNode(v->data, 0);
    const VersionNode* strings = root.child(QStringLiteral("StringFileInfo"));
    QVERIFY(strings);
    // The one table: Russian in code page 1251.
    QCOMPARE(strings->children.size(), 1);
    // The key is the language and the code page in four hexadecimal digits each: 0419, and 04E3,
    // which is 1251.
    const VersionNode* table = strings->child(QStringLiteral("041904E3"));
    QVERIFY(table);
    const VersionNode* entry = table->child(key);
    // Checked before use, since child returns null for a key it doesn't find; the message names
    // the key.
    QVERIFY2(entry, qPrintable(key));
    QCOMPARE(entry->textValue(), value);
}

void TestResources::startScreenPicture()
{
    const QByteArray j = readAll(QStringLiteral(GUIDE_RESOURCES "/startscreen.jpg"));
    // The start marker has no length field, so the segments begin right after it, at 2.
    QCOMPARE(be16(j, 0), 0xFFD8u);
    bool jfif = false;
    for (qsizetype at = 2; at + 4 <= j.size();) {
        QCOMPARE(static_cast<quint8>(j.at(at)), quint8(0xFF));
        const quint32 marker = static_cast<quint8>(j.at(at + 1));
        const quint32 length = be16(j, at + 2);
        // The length of 5 takes in the zero that ends the identifier.
        if (marker == 0xE0 && j.mid(at + 4, 5) == QByteArray("JFIF", 5))
            jfif = true;
        // Markers C0 to CF open a frame header, except C4 (Huffman tables), C8 (reserved) and CC
        // (arithmetic coding settings), which are stepped over like other segments.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            QCOMPARE(marker, 0xC0u);                             // baseline, not progressive
            QCOMPARE(int(static_cast<quint8>(j.at(at + 4))), 8); // bits per component
            // In a frame header the height comes before the width.
            QCOMPARE(be16(j, at + 5), 480u);
            QCOMPARE(be16(j, at + 7), 640u);
            QCOMPARE(int(static_cast<quint8>(j.at(at + 9))), 3); // three components
            // The JFIF segment must have come before the frame header, as the walk stops here.
            QVERIFY(jfif);
            return;
        }
        // The length counts its own two bytes but not the two of the marker: a segment at 2 with
        // length 16 is followed by one at 20.
        at += 2 + length;
    }
    QFAIL("no frame header");
}

void TestResources::banner()
{
    const QByteArray b = readAll(QStringLiteral(GUIDE_RESOURCES "/banner.bmp"));
    QCOMPARE(b.left(2), QByteArray("BM"));
    // The info header follows the 14-byte file header, so its width is at 18 and its height at 22.
    // A height of plus 50 also means that the rows run from the bottom up; a top-down picture has
    // a negative one.
    QCOMPARE(u32(b, 18), 250u);
    QCOMPARE(u32(b, 22), 50u);
    QCOMPARE(u16(b, 28), 24u);
    QCOMPARE(u32(b, 30), 0u); // BI_RGB: uncompressed
    // Two headers, no palette, then 50 rows of 750 bytes padded to 752.
    QCOMPARE(b.size(), 14 + 40 + 50 * 752);
}

void TestResources::iconPngs_data()
{
    QTest::addColumn<int>("size");
    // Adds a row for each size; iconPngs builds the file name from the same number.
    for (int s : {16, 32, 48, 256})
        QTest::addRow("%d px", s) << s;
}

void TestResources::iconPngs()
{
    QFETCH(int, size);
    const QByteArray p =
        readAll(QStringLiteral(GUIDE_RESOURCES "/zavudiv-uvozuv-%1.png").arg(size));
    QCOMPARE(p.left(8), QByteArray("\x89PNG\r\n\x1A\n"));
    // Eight bytes of signature and eight of chunk length and type put the width at 16 and the
    // height at 20, four bytes each. The low halves are enough for sizes up to 256.
    QCOMPARE(be16(p, 18), quint32(size)); // IHDR width, low half
    QCOMPARE(be16(p, 22), quint32(size)); // IHDR height, low half
    QCOMPARE(int(p.at(25)), 6);           // RGBA, for the transparent corners
}

// Runs without a GUI: the pictures are checked as bytes and never decoded.
QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
