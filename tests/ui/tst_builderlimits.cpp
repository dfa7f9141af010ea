// Hostile documents through the builder and the layout: each is built and
// laid out whole, its text all there, without the view stalling on it.
#include "core/rtf/Reader.h"
#include "ui/render/DocumentBuilder.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

namespace {

QTextTable* firstTable(QTextDocument& doc)
{
    for (QTextFrame* frame : doc.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

} // namespace

class TestBuilderLimits : public QObject
{
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
};

void TestBuilderLimits::tables_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("cellTexts"); // how many "x" the built document shows

    // One \cellx and a hundred thousand cells: the cells past the column
    // limit join the row's last cell, found in one pass.
    QTest::newRow("a row of a hundred thousand cells")
        << "{\\rtf1\\trowd\\cellx1000\\pard\\intbl " + QByteArray("x\\cell ").repeated(100'000) +
               "\\row}"
        << 256 << 100'000;
    QByteArray edges;
    for (int i = 1; i <= 1000; ++i)
        edges += "\\cellx" + QByteArray::number(i * 20);
    QTest::newRow("a thousand cell edges")
        << "{\\rtf1\\trowd" + edges + "\\pard\\intbl " + QByteArray("x\\cell ").repeated(1000) +
               "\\row}"
        << 256 << 1000;
    // Ruled alike on every side, the table draws the grid itself, its cells
    // pulled together by the border's width: here far wider than the cells.
    QByteArray ruled;
    for (int i = 1; i <= 10; ++i)
        ruled += "\\clbrdrt\\brdrth\\brdrw1500\\clbrdrl\\brdrth\\brdrw1500"
                 "\\clbrdrb\\brdrth\\brdrw1500\\clbrdrr\\brdrth\\brdrw1500\\cellx" +
                 QByteArray::number(i);
    QTest::newRow("the thickest rules around the narrowest cells")
        << ("{\\rtf1" + ("\\trowd" + ruled + "\\pard\\intbl " +
                          QByteArray("x\\cell ").repeated(10) + "\\row").repeated(3) + "}")
        << 10 << 30;
}

void TestBuilderLimits::tables()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, columns);
    QFETCH(int, cellTexts);
    core::rtf::Document model;
    QVERIFY(core::rtf::readRtf(std::string_view(rtf.constData(), std::size_t(rtf.size())), model)
                .ok());
    QTextDocument doc;
    buildDocument(model, doc);
    doc.setTextWidth(570);
    QVERIFY(doc.documentLayout()->documentSize().height() > 0);
    QTextTable* table = firstTable(doc);
    QVERIFY(table);
    QCOMPARE(table->columns(), columns);
    QCOMPARE(doc.toPlainText().count(QLatin1Char('x')), cellTexts);
}

QTEST_MAIN(TestBuilderLimits)

#include "tst_builderlimits.moc"
