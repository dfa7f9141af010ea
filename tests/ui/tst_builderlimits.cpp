// Hostile documents through the builder and the layout: each is built and
// laid out whole, its text all there, without the view stalling on it.
#include "../common/DocumentModel.h"
#include "ui/render/DocumentBuilder.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

using namespace testmodel;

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
    QTest::addColumn<MakeModel>("model");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("cellTexts"); // how many "x" the built document shows

    // One cell edge and a hundred thousand cells: the cells past the column
    // limit join the row's last cell, found in one pass.
    QTest::newRow("a row of a hundred thousand cells") << MakeModel([] {
        Model m;
        const Block x = m.text("x");
        TableRow r = row({{cellTo(1000), {x}}});
        r.cells.resize(100'000, TableCell{{x}});
        m.add({m.table({r})});
        return m.doc;
    }) << 256 << 100'000;
    QTest::newRow("a thousand cell edges") << MakeModel([] {
        Model m;
        const Block x = m.text("x");
        std::vector<std::pair<CellFormat, std::vector<Block>>> cells;
        for (int i = 1; i <= 1000; ++i)
            cells.push_back({cellTo(i * 20), {x}});
        m.add({m.table({row(cells)})});
        return m.doc;
    }) << 256 << 1000;
    // Ruled alike on every side, the table draws the grid itself, its cells
    // pulled together by the border's width: here far wider than the cells.
    QTest::newRow("the thickest rules around the narrowest cells") << MakeModel([] {
        Model m;
        const Block x = m.text("x");
        std::vector<std::pair<CellFormat, std::vector<Block>>> cells;
        for (int i = 1; i <= 10; ++i)
            cells.push_back({ruled(cellTo(i), Border{BorderStyle::Thick, 1500}), {x}});
        m.add({m.table({row(cells), row(cells), row(cells)})});
        return m.doc;
    }) << 10 << 30;
}

void TestBuilderLimits::tables()
{
    QFETCH(MakeModel, model);
    QFETCH(int, columns);
    QFETCH(int, cellTexts);
    QTextDocument doc;
    buildDocument(model(), doc);
    doc.setTextWidth(570);
    QVERIFY(doc.documentLayout()->documentSize().height() > 0);
    QTextTable* table = firstTable(doc);
    QVERIFY(table);
    QCOMPARE(table->columns(), columns);
    QCOMPARE(doc.toPlainText().count(QLatin1Char('x')), cellTexts);
}

QTEST_MAIN(TestBuilderLimits)

#include "tst_builderlimits.moc"
