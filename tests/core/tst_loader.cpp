/*
 * Checks how guide bytes are decoded to text, how they are sorted into rtf, plain or refused, and
 * which errors a bad path or size raises. The byte tables call the decoder and loadGuideBytes() in
 * memory, while the last two tests pass loadGuideFile() real paths inside a work folder. Qt Test
 * runs a slot once per row of its _data partner, so column names and types must match the QFETCH
 * lines.
 */
#include "../common/TestFiles.h"
#include "core/GuideLoader.h"
#include "core/PlainText.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

QString q(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

class TestLoader : public QObject
{
    Q_OBJECT

private slots:
    void plainText_data();
    void plainText();
    void decides_data();
    void decides();
    void fileErrors();
    void oversizedFileIsRefusedUnread();
};

void TestLoader::plainText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii, CR LF") << QByteArray("a\r\nb\r\n") << "a\nb\n";
    QTest::newRow("lone LF") << QByteArray("a\nb") << "a\nb";
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << "a\nb\n";
    // CR LF counts as one break and a stray CR as another, so CR CR LF gives two. LF CR is not a
    // pair and also gives two.
    QTest::newRow("mixed, CR CR LF") << QByteArray("a\r\r\nb\n\rc") << "a\n\nb\n\nc";
    QTest::newRow("utf-8") << QByteArray("\xD0\x93\xD0\xB0\xD0\xB9\xD0\xB4")
                           << QString::fromUtf8("Гайд");
    QTest::newRow("utf-8 with BOM") << QByteArray("\xEF\xBB\xBFok") << "ok";
    // 0xC3 would open a two-byte UTF-8 sequence, but 0xE0 cannot continue it, so the bytes are
    // read as 1251.
    QTest::newRow("code page 1251")
        << QByteArray("\xC3\xE0\xE9\xE4 \xB8") << QString::fromUtf8("Гайд ё");
    QTest::newRow("1251 that looks like a BOM start")
        << QByteArray("\xEF\xBB") << QString::fromUtf8("п»");
    // Empty input must decode to an empty text, not to a missing value.
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestLoader::plainText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const auto decoded = core::decodePlainText(bytes.toStdString());
    QVERIFY(decoded.has_value());
    QCOMPARE(q(*decoded), text);
}

void TestLoader::decides_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("outcome"); // rtf, plain or refused
    QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi hello\\par}") << "rtf";
    QTest::newRow("rtf left open") << QByteArray("{\\rtf1\\ansi {\\b hello") << "rtf";
    QTest::newRow("not rtf") << QByteArray("{\\rt hello}") << "plain";
    QTest::newRow("too deep") << QByteArray("{\\rtf1 ") + QByteArray(100000, '{') << "plain";
    // After the delimiting space only the 4 bytes "abc}" remain of the 999 announced.
    QTest::newRow("bin past end") << QByteArray("{\\rtf1 \\bin999 abc}") << "plain";
    QTest::newRow("NUL") << QByteArray("abc\0def", 7) << "refused";
    // The length of 15 takes in the NUL. The broken RTF alone would fall back to plain, and the
    // NUL then refuses that too.
    QTest::newRow("broken rtf with NUL") << QByteArray("{\\rtf1 \\bin99 \0", 15) << "refused";
}

void TestLoader::decides()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, outcome);
    try {
        const core::LoadedGuide guide = core::loadGuideBytes(bytes.toStdString());
        QCOMPARE(guide.isRtf ? QStringLiteral("rtf") : QStringLiteral("plain"), outcome);
        // The sizes agree because the plain rows are ASCII without line breaks; a CR LF would
        // shrink the text.
        if (!guide.isRtf)
            QCOMPARE(guide.plainText.size(), static_cast<std::size_t>(bytes.size()));
    } catch (const core::EOutOfResources& e) {
        QCOMPARE(QStringLiteral("refused"), outcome);
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Failed to Load Stream"));
    }
}

void TestLoader::fileErrors()
{
    testfiles::WorkFolder dir;
    QVERIFY(dir.enter(false));
    const std::string missing = (dir.path() + "/db/00-01.GCF").toStdString();
    try {
        core::loadGuideFile(missing);
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test.
        QFAIL("loaded a missing file");
    } catch (const core::EFOpenError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), "Cannot open file \"" +
                                                  QDir::toNativeSeparators(q(missing)) +
                                                  "\". No such file or directory");
    }
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    try {
        core::loadGuideFile((dir.path() + "/folder").toStdString());
        QFAIL("loaded a folder");
    } catch (const core::EFOpenError& e) {
        QVERIFY(QString::fromUtf8(e.what()).startsWith("Cannot open file \""));
    }
}

void TestLoader::oversizedFileIsRefusedUnread()
{
    testfiles::WorkFolder dir;
    QVERIFY(dir.enter(false));
    QFile f(dir.path() + "/huge");
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Sparse: it takes no disk space, and reading it would take 256 MiB of memory.
    QVERIFY(f.resize(static_cast<qint64>(core::MaxGuideFileBytes) + 1));
    f.close();
    QVERIFY_THROWS_EXCEPTION(core::EOutOfResources,
                             core::loadGuideFile(f.fileName().toStdString()));
}

QTEST_APPLESS_MAIN(TestLoader)
#include "tst_loader.moc"
