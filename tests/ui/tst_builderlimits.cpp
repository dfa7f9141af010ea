// Hostile documents through the builder and the layout: each is built and
// laid out whole, its text all there, without the view stalling on it.
#include "../common/DocumentModel.h"
#include "core/CutNotice.h"
#include "ui/render/DocumentBuilder.h"
#include "ui/render/PictureDecoder.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QTextBlock>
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

QString notice(core::DocumentCut cut, bool russian)
{
    return QString::fromUtf8(core::cutNotice(cut, russian).data());
}

// A 1 x 1 PNG whose colour tells it from the others.
std::string pngOf(int n)
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(static_cast<QRgb>(n)));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

} // namespace

class TestBuilderLimits : public QObject
{
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void paragraphLimitNotice_data();
    void paragraphLimitNotice();
    void tableColumnsNotice();
    void tableDepthNotice();
    void pictureBudgetNotice();
    void manyParagraphsShareBlocks();
    void longParagraphShownInBoundedBlocks();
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

void TestBuilderLimits::paragraphLimitNotice_data()
{
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("shown");

    const QStringList russian{QStringLiteral("Первый абзац"), QStringLiteral("Второй абзац")};
    const QStringList english{QStringLiteral("First paragraph"), QStringLiteral("Second")};
    const QStringList mixed{QStringLiteral("Anub'arak - The Nerubian Assassin, гайд")};
    const QString ru = notice(core::DocumentCut::Paragraphs, true);
    const QString en = notice(core::DocumentCut::Paragraphs, false);
    QTest::newRow("Cyrillic text") << russian << true << russian.join(u'\n') + u'\n' + ru;
    QTest::newRow("Latin text") << english << true << english.join(u'\n') + u'\n' + en;
    QTest::newRow("mostly Latin, a Cyrillic word") << mixed << true << mixed.front() + u'\n' + en;
    QTest::newRow("an empty document") << QStringList() << true << en;
    QTest::newRow("read to its end") << russian << false << russian.join(u'\n');
}

// The read stopped at its paragraph limit: everything it read is shown, and
// the line after it says why nothing follows.
void TestBuilderLimits::paragraphLimitNotice()
{
    QFETCH(QStringList, paragraphs);
    QFETCH(bool, cut);
    QFETCH(QString, shown);
    Model m;
    for (const QString& p : paragraphs)
        m.add({m.text(p.toStdString())});
    m.doc.cutAtParagraphLimit = cut;
    QTextDocument doc;
    buildDocument(m.doc, doc);
    QCOMPARE(doc.toPlainText(), shown);
}

// A row with more cells than the grid keeps: the table holds all their text,
// and the line after it says where it went.
void TestBuilderLimits::tableColumnsNotice()
{
    Model m;
    const Block x = m.text("x");
    TableRow r = row({{cellTo(1000), {x}}});
    r.cells.resize(300, TableCell{{x}});
    m.add({m.text("Таблица:"), m.table({r}), m.text("После таблицы")});
    QTextDocument doc;
    buildDocument(m.doc, doc);
    QTextTable* table = firstTable(doc);
    QVERIFY(table);
    QCOMPARE(doc.firstBlock().text(), QStringLiteral("Таблица:"));
    QTextCursor inTable(&doc);
    inTable.setPosition(table->firstPosition());
    inTable.setPosition(table->lastPosition(), QTextCursor::KeepAnchor);
    QCOMPARE(inTable.selectedText().count(u'x'), 300);
    const QTextBlock after = doc.findBlock(table->lastPosition() + 1);
    QCOMPARE(after.text(), notice(core::DocumentCut::TableColumns, true));
    QCOMPARE(after.next().text(), QStringLiteral("После таблицы"));
}

// A table whose nested tables went deeper than the reader keeps is followed
// by the line that says so; the text after it follows the notice.
void TestBuilderLimits::tableDepthNotice()
{
    for (const bool deeper : {true, false}) {
        Model m;
        const Block inner = m.table({row({{cellTo(1000), {m.text("x")}}})});
        const Block outer = m.table({row({{cellTo(2000), {inner}}})});
        m.doc.tables[outer.index].deeperThanKept = deeper;
        m.add({outer, m.text("After the table")});
        QTextDocument doc;
        buildDocument(m.doc, doc);
        QTextTable* table = firstTable(doc);
        QVERIFY(table);
        const QTextBlock after = doc.findBlock(table->lastPosition() + 1);
        if (deeper) {
            QCOMPARE(after.text(), notice(core::DocumentCut::TableDepth, false));
            QCOMPARE(after.next().text(), QStringLiteral("After the table"));
        } else {
            QCOMPARE(after.text(), QStringLiteral("After the table"));
        }
    }
}

// Past the document's picture budget the pictures are placeholders; the line
// before the first of them says so, and every picture keeps its place.
void TestBuilderLimits::pictureBudgetNotice()
{
    Model m;
    std::vector<Text> runs{{"Картинки: "}};
    const int count = MaxDocumentPictures + 2;
    for (int i = 0; i < count; ++i) {
        Picture p;
        p.kind = PictureKind::Png;
        p.data = pngOf(i);
        m.doc.pictures.push_back(std::move(p));
        runs.push_back({"", CharFormat{.picture = i}});
    }
    m.add({m.paragraph(runs)});
    QTextDocument doc;
    buildDocument(m.doc, doc);
    const QString text = doc.firstBlock().text();
    const QString line = QChar(0x2028) + notice(core::DocumentCut::Pictures, true) + QChar(0x2028);
    const qsizetype at = text.indexOf(line);
    QVERIFY(at > 0);
    QCOMPARE(text.indexOf(line, at + 1), -1);
    QCOMPARE(text.left(at), QStringLiteral("Картинки: ") +
                                QString(MaxDocumentPictures, QChar::ObjectReplacementCharacter));
    QCOMPARE(text.mid(at + line.size()).count(QChar::ObjectReplacementCharacter), 2);
}

// A document of more top-level paragraphs than Qt lays out in reasonable
// time: neighbouring plain paragraphs of one format share blocks after line
// breaks, all their text kept in order; one with space after it stays apart.
void TestBuilderLimits::manyParagraphsShareBlocks()
{
    Model m;
    const int count = 300'100;
    ParaFormat spaced;
    spaced.spaceAfter = 120;
    QString expected;
    for (int i = 0; i < count; ++i) {
        const std::string text = std::to_string(i);
        m.add({i == 1000 ? m.paragraph({{text}}, spaced) : m.text(text)});
        expected += QString::fromStdString(text) + (i + 1 < count ? "\n" : "");
    }
    QTextDocument doc;
    buildDocument(m.doc, doc);
    QCOMPARE(doc.toPlainText(), expected);
    QVERIFY2(doc.blockCount() < count / 16, qPrintable(QString::number(doc.blockCount())));
    QCOMPARE(doc.findBlockByNumber(0).text().count(QChar::LineSeparator), 31);
    const QTextBlock spacedBlock =
        doc.findBlock(static_cast<int>(expected.indexOf(u"\n1000\n")) + 1);
    QCOMPARE(spacedBlock.text(), QStringLiteral("1000"));
}

// A paragraph of the top level longer than 16 KiB is shown as blocks of at
// most that, broken after spaces, each run in its own format; nothing of
// its text is lost or moved. In a table cell it stays one block.
void TestBuilderLimits::longParagraphShownInBoundedBlocks()
{
    std::string plain;
    std::string bold;
    for (int i = 0; i < 3000; ++i)
        plain += "слово" + std::to_string(i) + ' ';
    for (int i = 0; i < 3000; ++i)
        bold += "word" + std::to_string(i) + ' ';
    CharFormat strong;
    strong.bold = true;
    Model m;
    const Block para = m.paragraph({Text{plain, {}}, Text{bold, strong}});
    m.add({para, m.table({row({{cellTo(4000), {m.paragraph({Text{bold, {}}})}}})})});
    QTextDocument doc;
    buildDocument(m.doc, doc);

    QString joined;
    int blocks = 0;
    QTextBlock b = doc.firstBlock();
    for (; b.isValid() && !b.text().isEmpty() && !QTextCursor(b).currentTable(); b = b.next()) {
        QVERIFY(b.text().toUtf8().size() <= 16 * 1024);
        QVERIFY(b.text().endsWith(u' '));
        joined += b.text();
        ++blocks;
    }
    QVERIFY(blocks > 3);
    QCOMPARE(joined, QString::fromStdString(plain + bold));
    const int boldStart = doc.toPlainText().indexOf(QStringLiteral("word0 "));
    QTextCursor at(&doc);
    at.setPosition(boldStart + 1);
    QVERIFY(at.charFormat().fontWeight() >= QFont::Bold);
    at.setPosition(boldStart - 1);
    QVERIFY(at.charFormat().fontWeight() < QFont::Bold);

    QTextTable* table = firstTable(doc);
    QVERIFY(table);
    QCOMPARE(table->cellAt(0, 0).firstCursorPosition().block().text(),
             QString::fromStdString(bold));
}

QTEST_MAIN(TestBuilderLimits)

#include "tst_builderlimits.moc"
