// The view's load of long guides, which goes on after the call in steps of
// the event loop: what the view holds once it is done, and what it holds
// when another load or an emptying comes in between.
#include "TRichEdit.h"
#include "core/CutNotice.h"
#include "core/GuideLoader.h"
#include "ui/render/DocumentBuilder.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <fstream>
#include <string>

namespace {

std::string longTable(int rows)
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1251 Before\\par";
    for (int r = 0; r < rows; ++r)
        rtf += "\\trowd\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx2000"
               "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx4000"
               "\\pard\\intbl row " +
               std::to_string(r) + "\\cell \\'e0\\cell\\row";
    return rtf + "\\pard After\\par}";
}

// `tables` ruled tables of `rows` rows each, the rows numbered through.
std::string manyTables(int tables, int rows)
{
    std::string rtf = "{\\rtf1\\ansi ";
    for (int t = 0, n = 0; t < tables; ++t) {
        for (int r = 0; r < rows; ++r, ++n)
            rtf += "\\trowd\\clbrdrb\\brdrs\\cellx3000\\pard\\intbl row " + std::to_string(n) +
                   "\\cell\\row";
        rtf += "\\pard\\par ";
    }
    return rtf + "}";
}

// Words without a line end, in UTF-8.
std::string oneLongLine(int words)
{
    std::string text;
    for (int i = 0; i < words; ++i)
        text += "слово" + std::to_string(i) + ' ';
    return text;
}

std::string manyLines(int lines, const std::string& word = "line")
{
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += word + ' ' + std::to_string(i) + '\n';
    return text;
}

// Paragraphs "строка N" in code page 1251.
std::string russianParagraphs(int count)
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1251 ";
    for (int i = 0; i < count; ++i)
        rtf += "\\'f1\\'f2\\'f0\\'ee\\'ea\\'e0 " + std::to_string(i) + "\\par ";
    return rtf + "}";
}

// How many of "<word> N" the text holds, numbered 0, 1, 2... in order;
// -1 when one is missing or out of place.
int numberedInOrder(const QString& text, const QString& word)
{
    int next = 0;
    const QRegularExpression numbered(word + QStringLiteral(" (\\d+)"));
    for (const QRegularExpressionMatch& m : numbered.globalMatch(text)) {
        if (m.captured(1).toInt() != next)
            return -1;
        ++next;
    }
    return next;
}

// Runs the event loop until the view's load is done; a load that never ends
// fails the test instead of hanging it.
bool finishLoad(TRichEdit& view)
{
    for (int turns = 0; view.isLoading() && turns < 100000; ++turns)
        QCoreApplication::processEvents();
    return !view.isLoading();
}

} // namespace

class TestRichEditLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void longGuideEndsAsBuiltInOneGo_data();
    void longGuideEndsAsBuiltInOneGo();
    void longLineShownInBoundedParagraphs();
    void nextLoadOrEmptyingStopsTheLast();
    void heightLimitCutsWithNotice_data();
    void heightLimitCutsWithNotice();
    void zoomInPastHeightLimitRefused();
    void narrowerViewKeepsUnderHeightLimit_data();
    void narrowerViewKeepsUnderHeightLimit();

private:
    QString write(const QString& name, const std::string& bytes);
    QTemporaryDir m_dir;
};

void TestRichEditLoad::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestRichEditLoad::write(const QString& name, const std::string& bytes)
{
    QString path = m_dir.filePath(name);
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
    return path;
}

void TestRichEditLoad::longGuideEndsAsBuiltInOneGo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a table of 3,000 rows")
        << QStringLiteral("table.rtf") << QByteArray::fromStdString(longTable(3000));
    QTest::newRow("one RTF paragraph of 4 MB")
        << QStringLiteral("paragraph.rtf")
        << QByteArray::fromStdString("{\\rtf1\\ansi " + oneLongLine(400000) + "\\par}");
    QTest::newRow("200,000 lines of plain text")
        << QStringLiteral("lines.txt") << QByteArray::fromStdString(manyLines(200000));
}

// However the steps fell, the view ends with the same document the builder
// makes in one go, or with the whole plain text.
void TestRichEditLoad::longGuideEndsAsBuiltInOneGo()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = write(name, bytes.toStdString());
    TRichEdit view;
    view.resize(600, 400);
    view.loadFromFile(path.toStdString());
    QVERIFY(finishLoad(view));

    const core::LoadedGuide guide = core::loadGuideBytes(bytes.toStdString());
    QString expected;
    if (guide.isRtf) {
        QTextDocument whole;
        buildDocument(guide.rtf, whole);
        expected = whole.toPlainText();
    } else {
        expected = QString::fromStdString(guide.plainText);
    }
    QCOMPARE(view.document()->toPlainText(), expected);
}

// A file without line ends is shown as paragraphs of at most 16 KiB, each
// ending after a space; nothing of its text is lost or moved.
void TestRichEditLoad::longLineShownInBoundedParagraphs()
{
    const std::string text = oneLongLine(20000);
    const QString path = write(QStringLiteral("line.txt"), text);
    TRichEdit view;
    view.loadFromFile(path.toStdString());
    QVERIFY(finishLoad(view));
    const QTextDocument* doc = view.document();
    QVERIFY(doc->blockCount() > 10);
    QString joined;
    for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next()) {
        QVERIFY(b.text().toUtf8().size() <= 16 * 1024);
        if (b.next().isValid())
            QVERIFY(b.text().endsWith(u' '));
        joined += b.text();
    }
    QCOMPARE(joined, QString::fromStdString(text));
}

// A new load, or the emptying that comes first when a row is selected, ends
// the load still going in: nothing of it joins what the view shows next. The
// table is long enough that its first step never takes all of it.
void TestRichEditLoad::nextLoadOrEmptyingStopsTheLast()
{
    const QString table = write(QStringLiteral("stopped.rtf"), longTable(20000));
    const QString small = write(QStringLiteral("small.txt"), "small guide");
    TRichEdit view;
    view.loadFromFile(table.toStdString());
    view.loadFromFile(small.toStdString());
    QVERIFY(finishLoad(view));
    QCOMPARE(view.document()->toPlainText(), QStringLiteral("small guide"));

    view.loadFromFile(table.toStdString());
    view.clear();
    QVERIFY(!view.isLoading());
    for (int i = 0; i < 100; ++i)
        QCoreApplication::processEvents();
    QVERIFY(view.document()->isEmpty());
}

void TestRichEditLoad::heightLimitCutsWithNotice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("russian");
    QTest::newRow("Russian plain text")
        << QStringLiteral("ru.txt") << QByteArray::fromStdString(manyLines(5000, "строка"))
        << QStringLiteral("строка") << true;
    QTest::newRow("English plain text")
        << QStringLiteral("en.txt") << QByteArray::fromStdString(manyLines(5000))
        << QStringLiteral("line") << false;
    QTest::newRow("Russian paragraphs")
        << QStringLiteral("ru.rtf") << QByteArray::fromStdString(russianParagraphs(5000))
        << QStringLiteral("строка") << true;
    QTest::newRow("rows of one table")
        << QStringLiteral("rows.rtf") << QByteArray::fromStdString(longTable(5000))
        << QStringLiteral("row") << false;
    QTest::newRow("a thousand tables, a hundred thousand rows")
        << QStringLiteral("tables.rtf") << QByteArray::fromStdString(manyTables(1001, 100))
        << QStringLiteral("row") << false;
}

// A guide taller than the view lets a layout grow ends, at the place of the
// cut, with one line in the guide's language; everything before it is there,
// in order, and the layout stays under the limit.
void TestRichEditLoad::heightLimitCutsWithNotice()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, word);
    QFETCH(bool, russian);
    constexpr qreal Limit = 20000;
    const QString path = write(name, bytes.toStdString());
    TRichEdit view;
    view.resize(600, 400);
    view.setHeightLimit(Limit);
    view.loadFromFile(path.toStdString());
    QVERIFY(finishLoad(view));

    const QTextDocument* doc = view.document();
    const std::string_view notice = core::cutNotice(core::DocumentCut::Height, russian);
    QCOMPARE(doc->lastBlock().text(), QString::fromUtf8(notice.data(), qsizetype(notice.size())));
    QVERIFY(doc->documentLayout()->documentSize().height() <= Limit);

    const int next = numberedInOrder(doc->toPlainText(), word);
    // More than half the limit's height of lines is shown, not all of them.
    QVERIFY2(next > 300 && next < 5000, qPrintable(QString::number(next)));
}

// A zoom in that would take the guide's layout past the limit leaves the
// zoom as it was; a smaller step, and any zoom out, still work.
void TestRichEditLoad::zoomInPastHeightLimitRefused()
{
    const QString path = write(QStringLiteral("zoom.txt"), manyLines(300));
    TRichEdit view;
    view.resize(600, 400);
    view.show();
    view.loadFromFile(path.toStdString());
    QVERIFY(finishLoad(view));
    const qreal height = view.document()->documentLayout()->documentSize().height();
    QVERIFY(height > 1000);
    view.setHeightLimit(height * 2);

    QSignalSpy shown(&view, &TRichEdit::zoomChanged);
    view.setZoomPercent(200);
    QCOMPARE(view.zoomPercent(), 100);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).at(0).toInt(), 100);
    view.setZoomPercent(125);
    QCOMPARE(view.zoomPercent(), 125);
    QVERIFY(view.document()->documentLayout()->documentSize().height() <= height * 2);
    view.setZoomPercent(50);
    QCOMPARE(view.zoomPercent(), 50);
}

// A view made narrower wraps the guide into more lines: where that would
// take its layout past the limit, the guide's end goes first, with the
// notice, and what stays is its beginning.
void TestRichEditLoad::narrowerViewKeepsUnderHeightLimit_data()
{
    QTest::addColumn<int>("letters");
    QTest::addColumn<bool>("cut");
    QTest::newRow("lines that wrap again") << 60 << true;
    QTest::newRow("lines that still fit") << 3 << false;
}

void TestRichEditLoad::narrowerViewKeepsUnderHeightLimit()
{
    QFETCH(int, letters);
    QFETCH(bool, cut);
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "line " + std::to_string(i) + ' ' + std::string(std::size_t(letters), 'x') + ' ' +
                std::string(std::size_t(letters), 'y') + '\n';
    const QString path = write(QStringLiteral("narrow.txt"), text);
    TRichEdit view;
    view.resize(900, 400);
    view.show();
    view.loadFromFile(path.toStdString());
    QVERIFY(finishLoad(view));
    const qreal height = view.document()->documentLayout()->documentSize().height();
    view.setHeightLimit(height * 1.5);

    view.resize(300, 400);
    QCoreApplication::processEvents();
    const QTextDocument* doc = view.document();
    const int next = numberedInOrder(doc->toPlainText(), QStringLiteral("line"));
    if (!cut) {
        QCOMPARE(next, 400);
        return;
    }
    const std::string_view notice = core::cutNotice(core::DocumentCut::Height, false);
    QCOMPARE(doc->lastBlock().text(), QString::fromUtf8(notice.data(), qsizetype(notice.size())));
    QVERIFY(doc->documentLayout()->documentSize().height() <= height * 1.5);
    QVERIFY2(next > 20 && next < 400, qPrintable(QString::number(next)));
}

QTEST_MAIN(TestRichEditLoad)
#include "tst_richeditload.moc"
