#include "RtfTestData.h"
#include "core/rtf/Reader.h"

#include <QFile>
#include <QString>
#include <QtTest>

using core::rtf::Document;
using core::rtf::ReadCode;
using core::rtf::readRtf;
using core::rtf::ReadStatus;
using rtftest::view;

Q_DECLARE_METATYPE(core::rtf::ReadCode)

namespace {

QByteArray repeated(const char* piece, int times)
{
    return QByteArray(piece).repeated(times);
}

} // namespace

// The limits of tables, fields, styles and footnotes: each input reads in
// bounded time and memory, with the status and the text given.
class TestRtfLimits : public QObject
{
    Q_OBJECT

private slots:
    void inputs_data();
    void inputs();
    void cellEdgesAreCapped();
    void tableDepthIsCapped_data();
    void tableDepthIsCapped();
    void paragraphLimitIsRecorded_data();
    void paragraphLimitIsRecorded();
    void cutAtEveryByte_data();
    void cutAtEveryByte();
};

void TestRtfLimits::inputs_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<ReadCode>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("a million groups in a row")
        << QByteArray("{\\rtf1 a") + repeated("{}", 1'000'000) + "b}" << ReadCode::Ok << "ab\n";
    QTest::newRow("a parameter of a million digits")
        << QByteArray("{\\rtf1 a\\fs") + QByteArray(1'000'000, '9') + " b}" << ReadCode::Ok
        << "ab\n";
    QTest::newRow("a field instruction of a megabyte")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"") + QByteArray(1'000'000, 'a') +
               "\"}{\\fldrslt x}}}"
        << ReadCode::Ok << "x\n";
    QTest::newRow("style numbers at the ends of the range")
        << QByteArray("{\\rtf1{\\stylesheet{\\s2147483647\\b A;}{\\*\\cs-2147483648\\i B;}}"
                      "\\s2147483647\\cs-2147483648 x}")
        << ReadCode::Ok << "x\n";
    QTest::newRow("a style based on itself")
        << QByteArray("{\\rtf1{\\stylesheet{\\s1\\sbasedon1\\b A;}}\\s1 x}") << ReadCode::Ok
        << "x\n";
    QTest::newRow("a footnote left open")
        << QByteArray("{\\rtf1 a{\\footnote b{\\footnote c") << ReadCode::Ok << "a1\n1 bc\n";
    QTest::newRow("cell marks without a table")
        << QByteArray("{\\rtf1\\cell\\row a}") << ReadCode::Ok << "\na\n";
}

void TestRtfLimits::inputs()
{
    QFETCH(QByteArray, rtf);
    QFETCH(ReadCode, code);
    QFETCH(QString, text);
    Document doc;
    const ReadStatus status = readRtf(view(rtf), doc);
    QCOMPARE(status.code, code);
    QCOMPARE(QString::fromStdString(core::rtf::plainText(doc)), text);
}

void TestRtfLimits::cellEdgesAreCapped()
{
    const QByteArray rtf =
        "{\\rtf1\\trowd" + repeated("\\cellx100", 1'000'000) + "\\intbl a\\cell\\row}";
    Document doc;
    QVERIFY(readRtf(view(rtf), doc).ok());
    QCOMPARE(doc.tables.size(), 1u);
    QCOMPARE(doc.tables[0].rows.size(), 1u);
    // Word's own limit of 63 columns.
    QCOMPARE(doc.tables[0].rows[0].format.cells.size(), 63u);
}

void TestRtfLimits::tableDepthIsCapped_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("tables");
    QTest::addColumn<bool>("deeper");
    QTest::newRow("far too deep") << QByteArray("{\\rtf1\\intbl\\itap999999 x\\par}")
                                  << core::rtf::MaxTableDepth << true;
    QTest::newRow("one too deep") << QByteArray("{\\rtf1\\intbl\\itap5 x\\nestcell\\nestrow}")
                                  << core::rtf::MaxTableDepth << true;
    QTest::newRow("as deep as kept") << QByteArray("{\\rtf1\\intbl\\itap4 x\\nestcell\\nestrow}")
                                     << core::rtf::MaxTableDepth << false;
}

// One table per level down to the limit, the text in the deepest; the
// outermost table tells that something went deeper, for the view's notice.
void TestRtfLimits::tableDepthIsCapped()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, tables);
    QFETCH(bool, deeper);
    Document doc;
    QVERIFY(readRtf(view(rtf), doc).ok());
    QCOMPARE(doc.tables.size(), std::size_t(tables));
    const core::rtf::TableCell& deepest = doc.tables.back().rows.at(0).cells.at(0);
    QCOMPARE(deepest.blocks.size(), 1u);
    QCOMPARE(doc.paragraphs[deepest.blocks[0].index].text, std::string("x"));
    QCOMPARE(doc.tables.front().deeperThanKept, deeper);
    for (std::size_t i = 1; i < doc.tables.size(); ++i)
        QVERIFY(!doc.tables[i].deeperThanKept);
}

void TestRtfLimits::paragraphLimitIsRecorded_data()
{
    const int limit = static_cast<int>(core::rtf::MaxParagraphs);
    const QByteArray head = "{\\rtf1 ";
    const QByteArray full = head + repeated("x\\par ", limit);
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<qsizetype>("offset");
    QTest::newRow("text past the limit") << full + "more\\par}" << true << full.size();
    QTest::newRow("groups past the limit") << full + "{\\b more}}" << true << full.size();
    QTest::newRow("only the closing brace past it") << full + "}}" << false << qsizetype{0};
    QTest::newRow("one paragraph fewer")
        << head + repeated("x\\par ", limit - 1) + "}" << false << qsizetype{0};
}

// Where the read stops at its paragraph limit the model says so, and at
// which byte, for the view's notice; a document that only closes its groups
// there is read whole.
void TestRtfLimits::paragraphLimitIsRecorded()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, cut);
    QFETCH(qsizetype, offset);
    Document doc;
    QVERIFY(readRtf(view(rtf), doc).ok());
    QCOMPARE(doc.cutAtParagraphLimit, cut);
    QCOMPARE(doc.cutOffset, static_cast<std::size_t>(offset));
}

void TestRtfLimits::cutAtEveryByte_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"tables-1251", "lists-1251"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A document of tables, lists and footnotes cut anywhere is read as far as it
// goes; none of these holds \bin, so no cut is an error once the signature is
// whole.
void TestRtfLimits::cutAtEveryByte()
{
    QFETCH(QString, name);
    const QByteArray whole = rtftest::fixture(qPrintable(name + ".rtf"));
    for (qsizetype n = 0; n <= whole.size(); ++n) {
        Document doc;
        const ReadStatus status = readRtf(view(whole.left(n)), doc);
        QCOMPARE(status.code, n < 5 ? ReadCode::NotRtf : ReadCode::Ok);
    }
}

QTEST_APPLESS_MAIN(TestRtfLimits)
#include "tst_rtflimits.moc"
