// The faces a built document draws its fonts in: names with a script suffix
// by their base face, missing faces by a stand-in of their kind, as
// fontconfig resolves them on this machine.
#include "../core/RtfTestData.h"
#include "core/rtf/Reader.h"
#include "ui/render/DocumentBuilder.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {

// The family drawing `face`: the face where it is installed, else `twin`.
QString installedOr(const QString& face, const QString& twin)
{
    return QFontDatabase::hasFamily(face) ? face : twin;
}

} // namespace

class TestFontFaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawnFaces_data();
    void drawnFaces();

private:
    QTextDocument m_text;
};

void TestFontFaces::initTestCase()
{
    core::rtf::Document doc;
    QVERIFY(core::rtf::readRtf(rtftest::view(rtftest::fixture("fonts-cyr.rtf")), doc).ok());
    buildDocument(doc, m_text);
}

// One row per paragraph of the fixture, each set in one font.
void TestFontFaces::drawnFaces_data()
{
    QTest::addColumn<int>("paragraph");
    QTest::addColumn<QStringList>("families"); // as the built document names them
    QTest::addColumn<QString>("drawn");        // the face Qt draws them in

    const QString serif = QStringLiteral("Liberation Serif");
    const QString sans = QStringLiteral("Liberation Sans");
    const QString mono = QStringLiteral("Liberation Mono");
    QTest::newRow("Times New Roman Cyr")
        << 0 << QStringList{"Times New Roman", serif} << installedOr("Times New Roman", serif);
    QTest::newRow("Arial Cyr") << 2 << QStringList{"Arial", sans} << installedOr("Arial", sans);
    QTest::newRow("Courier New Cyr")
        << 3 << QStringList{"Courier New", mono} << installedOr("Courier New", mono);
    QTest::newRow("missing roman face")
        << 4 << QStringList{"Peterburg", serif, "DejaVu Serif"} << serif;
    QTest::newRow("missing swiss face with panose")
        << 5 << QStringList{"Pragmatica", sans, "DejaVu Sans"} << sans;
    QTest::newRow("missing modern face")
        << 6 << QStringList{"Prestige Elite", mono, "DejaVu Sans Mono"} << mono;
}

void TestFontFaces::drawnFaces()
{
    QFETCH(int, paragraph);
    QFETCH(QStringList, families);
    QFETCH(QString, drawn);
    const QTextBlock block = m_text.findBlockByNumber(paragraph);
    QVERIFY(block.isValid());
    const QTextCharFormat format = block.begin().fragment().charFormat();
    QCOMPARE(format.fontFamilies().toStringList(), families);
    QCOMPARE(QFontInfo(format.font()).family(), drawn);
}

QTEST_MAIN(TestFontFaces)
#include "tst_fontfaces.moc"
