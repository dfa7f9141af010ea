#include "core/rtf/Reader.h"
#include "ui/render/DocumentBuilder.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

core::rtf::Document readDoc(std::string_view rtf)
{
    core::rtf::Document doc;
    const core::rtf::ReadStatus status = core::rtf::readRtf(rtf, doc);
    if (!status.ok())
        qFatal("fixture does not read: %d", static_cast<int>(status.code));
    return doc;
}

// The character format in effect at the first occurrence of `text`.
QTextCharFormat formatAt(QTextDocument& doc, const QString& text)
{
    const QTextCursor found = doc.find(text);
    if (found.isNull())
        return {};
    QTextCursor c(&doc);
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

} // namespace

class TestDocumentBuilder : public QObject
{
    Q_OBJECT

private slots:
    void characterFormats();
    void paragraphFormats();
    void breaksAndLines();
    void replacesContentInOneEditBlock();
    void moreCharacterFormats();
    void combiningMarksSitOnTheirLetters_data();
    void combiningMarksSitOnTheirLetters();
    void kernedFromTheDocumentsSizeUp();
    void paragraphExtras();
    void tables();
    void mergedCells();
    void wideTableFitsTheView();
    void cellPadding();
    void ruledGridDrawsEachLineOnce_data();
    void ruledGridDrawsEachLineOnce();
    void paragraphBorders();
    void nestedTable();
    void linksAndFootnotes();
    void listMarkerEndsAtTheIndent_data();
    void listMarkerEndsAtTheIndent();
};

void TestDocumentBuilder::characterFormats()
{
    const auto doc = readDoc(
        "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fcharset204 Arial;}"
        "{\\f1\\fcharset204 Courier New;}}{\\colortbl;\\red192\\green0\\blue0;\\red255\\green255"
        "\\blue0;\\red0\\green0\\blue255;}"
        "plain {\\b bold}{\\i ital}{\\ul under}{\\strike gone}{\\fs36 big}{\\f1 mono}"
        "{\\cf1 red}{\\highlight2 marked}{\\cb3 shaded}{\\super up}{\\sub down}"
        "{\\cf0 auto}\\'cf\\'f0\\'e8\\par}");
    QTextDocument text;
    buildDocument(doc, text);
    QCOMPARE(text.toPlainText(),
             QStringLiteral("plain bolditalundergonebigmonoredmarkedshadedupdownautoПри"));

    QVERIFY(!formatAt(text, "plain").font().bold());
    QCOMPARE(formatAt(text, "plain").fontPointSize(), 12.0);
    QCOMPARE(formatAt(text, "plain").fontFamilies().toStringList(), QStringList{"Arial"});
    QVERIFY(formatAt(text, "bold").font().bold());
    QVERIFY(formatAt(text, "ital").fontItalic());
    QVERIFY(formatAt(text, "under").fontUnderline());
    QVERIFY(formatAt(text, "gone").fontStrikeOut());
    QCOMPARE(formatAt(text, "big").fontPointSize(), 18.0);
    QCOMPARE(formatAt(text, "mono").fontFamilies().toStringList(), QStringList{"Courier New"});
    QCOMPARE(formatAt(text, "red").foreground().color(), QColor(192, 0, 0));
    QCOMPARE(formatAt(text, "marked").background().color(), QColor(255, 255, 0));
    QCOMPARE(formatAt(text, "shaded").background().color(), QColor(0, 0, 255));
    QCOMPARE(formatAt(text, "up").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(formatAt(text, "down").verticalAlignment(), QTextCharFormat::AlignSubScript);
    // Entry 0 of the colour table is "automatic": the view's own colour.
    QVERIFY(!formatAt(text, "auto").hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(!formatAt(text, "plain").hasProperty(QTextFormat::BackgroundBrush));
}

void TestDocumentBuilder::paragraphFormats()
{
    const auto doc = readDoc("{\\rtf1\\qc\\li720\\ri1440\\fi-360\\sb120\\sa240 a\\par"
                             "\\pard\\qr b\\par\\pard\\qj c\\par\\pard\\li8 d\\par}");
    QTextDocument text;
    buildDocument(doc, text);
    QCOMPARE(text.blockCount(), 4);
    const QTextBlockFormat a = text.findBlockByNumber(0).blockFormat();
    QCOMPARE(a.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // 15 twips to the pixel at 96 dpi.
    QCOMPARE(a.leftMargin(), 48.0);
    QCOMPARE(a.rightMargin(), 96.0);
    QCOMPARE(a.textIndent(), -24.0);
    QCOMPARE(a.topMargin(), 8.0);
    QCOMPARE(a.bottomMargin(), 16.0);
    QCOMPARE(text.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignRight);
    QCOMPARE(text.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignJustify);
    // 8 twips is 0.53 px: to the nearest pixel.
    QCOMPARE(text.findBlockByNumber(3).blockFormat().leftMargin(), 1.0);
    QCOMPARE(text.findBlockByNumber(3).blockFormat().textIndent(), 0.0);
}

void TestDocumentBuilder::breaksAndLines()
{
    const auto doc = readDoc("{\\rtf1 one\\line two\\tab x\\page next\\par}");
    QTextDocument text;
    buildDocument(doc, text);
    QCOMPARE(text.blockCount(), 3);
    QCOMPARE(text.findBlockByNumber(0).text(), QString("one\u2028two\tx"));
    const QTextBlock rule = text.findBlockByNumber(1);
    QVERIFY(rule.text().isEmpty());
    QVERIFY(rule.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
    const QTextBlock next = text.findBlockByNumber(2);
    QCOMPARE(next.text(), QStringLiteral("next"));
    QCOMPARE(next.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);

    // An empty line is as high as the font at its mark.
    buildDocument(readDoc("{\\rtf1 a\\par{\\fs48\\par}b\\par}"), text);
    QCOMPARE(text.findBlockByNumber(1).text(), QString());
    QCOMPARE(text.findBlockByNumber(1).charFormat().fontPointSize(), 24.0);

    buildDocument(readDoc("{\\rtf1\\pagebb first\\par}"), text);
    QCOMPARE(text.blockCount(), 1);
    QCOMPARE(text.firstBlock().text(), QStringLiteral("first"));
}

void TestDocumentBuilder::replacesContentInOneEditBlock()
{
    QTextDocument text;
    text.setUndoRedoEnabled(true);
    buildDocument(readDoc("{\\rtf1\\qc{\\b\\fs48 first}\\par second\\par}"), text);
    buildDocument(readDoc("{\\rtf1 only}"), text);
    QCOMPARE(text.toPlainText(), QStringLiteral("only"));
    QCOMPARE(text.blockCount(), 1);
    // Nothing of the first document's formats is left behind.
    QCOMPARE(text.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QVERIFY(!formatAt(text, "only").font().bold());

    // One undo step takes back one whole build.
    text.undo();
    QCOMPARE(text.toPlainText(), QStringLiteral("first\nsecond"));
    text.undo();
    QVERIFY(text.isEmpty());

    buildDocument(core::rtf::Document{}, text);
    QVERIFY(text.isEmpty());
}

void TestDocumentBuilder::moreCharacterFormats()
{
    const auto doc =
        readDoc("{\\rtf1{\\uld dots}{\\ulwave wave}{\\uldb dbl}{\\caps caps}{\\scaps small}"
                "{\\expndtw30 wide}{\\fs20\\up10 raised}{\\chshdng5000 grey}\\par}");
    QTextDocument text;
    buildDocument(doc, text);
    QCOMPARE(formatAt(text, "dots").underlineStyle(), QTextCharFormat::DotLine);
    QCOMPARE(formatAt(text, "wave").underlineStyle(), QTextCharFormat::WaveUnderline);
    // No double underline in Qt: the nearest is a single one.
    QCOMPARE(formatAt(text, "dbl").underlineStyle(), QTextCharFormat::SingleUnderline);
    QCOMPARE(formatAt(text, "caps").fontCapitalization(), QFont::AllUppercase);
    QCOMPARE(formatAt(text, "small").fontCapitalization(), QFont::SmallCaps);
    QCOMPARE(formatAt(text, "wide").fontLetterSpacingType(), QFont::AbsoluteSpacing);
    QCOMPARE(formatAt(text, "wide").fontLetterSpacing(), 2.0);
    QCOMPARE(formatAt(text, "raised").baselineOffset(), 50.0);
    QCOMPARE(formatAt(text, "grey").background().color(), QColor(128, 128, 128));
}

void TestDocumentBuilder::paragraphExtras()
{
    const auto doc =
        readDoc("{\\rtf1\\deftab360{\\colortbl;\\red255\\green0\\blue0;}"
                "\\sl360\\slmult1\\tx1440\\tqr\\tldot\\tx4320\\tqc\\tx2880 a\\par"
                "\\pard\\sl-300 b\\par\\pard\\sl300 c\\par\\pard\\outlinelevel1\\cbpat1 d\\par"
                "\\pard\\brdrb\\brdrs e\\par}");
    QTextDocument text;
    buildDocument(doc, text);
    QCOMPARE(text.defaultTextOption().tabStopDistance(), 24.0);
    const QTextBlockFormat a = text.findBlockByNumber(0).blockFormat();
    QCOMPARE(a.lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
    QCOMPARE(a.lineHeight(), 150.0);
    const QList<QTextOption::Tab> tabs = a.tabPositions();
    QCOMPARE(tabs.size(), 3);
    QCOMPARE(tabs[0].position, 96.0);
    QCOMPARE(tabs[0].type, QTextOption::LeftTab);
    // In order of position, as Qt wants them.
    QCOMPARE(tabs[1].position, 192.0);
    QCOMPARE(tabs[1].type, QTextOption::CenterTab);
    QCOMPARE(tabs[2].position, 288.0);
    QCOMPARE(tabs[2].type, QTextOption::RightTab);
    const QTextBlockFormat b = text.findBlockByNumber(1).blockFormat();
    QCOMPARE(b.lineHeightType(), int(QTextBlockFormat::FixedHeight));
    QCOMPARE(b.lineHeight(), 20.0);
    QCOMPARE(text.findBlockByNumber(2).blockFormat().lineHeightType(),
             int(QTextBlockFormat::MinimumHeight));
    const QTextBlockFormat d = text.findBlockByNumber(3).blockFormat();
    QCOMPARE(d.headingLevel(), 2);
    QCOMPARE(d.background().color(), QColor(255, 0, 0));
}

namespace {

QTextTable* firstTable(QTextDocument& text)
{
    for (QTextFrame* f : text.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f))
            return t;
    return nullptr;
}

QString cellText(QTextTable* t, int row, int column)
{
    const QTextTableCell c = t->cellAt(row, column);
    QTextCursor cursor = c.firstCursorPosition();
    cursor.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

} // namespace

// Where the glyphs of the document's first line are drawn, left to right.
static QList<qreal> glyphPositions(std::string_view rtf)
{
    QTextDocument text;
    buildDocument(readDoc(rtf), text);
    text.setTextWidth(1000);
    (void)text.documentLayout()->documentSize();
    QList<qreal> xs;
    for (const QGlyphRun& run : text.firstBlock().layout()->lineAt(0).glyphRuns())
        for (const QPointF& p : run.positions())
            xs.append(p.x());
    return xs;
}

void TestDocumentBuilder::combiningMarksSitOnTheirLetters_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::newRow("Cyrillic e with diaeresis")
        << QByteArray("{\\rtf1\\uc0 \\u1077\\u776 \\u1083}");
    QTest::newRow("stress mark") << QByteArray("{\\rtf1\\uc0 \\u1072\\u769 \\u1093}");
    QTest::newRow("Latin acute") << QByteArray("{\\rtf1\\uc0 e\\u769 x}");
}

// Most text goes to Qt unshaped, which is much faster to lay out; a run with
// a combining mark must still be shaped, or the mark is drawn after its
// letter, where the next one starts, instead of over it.
void TestDocumentBuilder::combiningMarksSitOnTheirLetters()
{
    QFETCH(QByteArray, rtf);
    const QList<qreal> xs = glyphPositions(rtf.toStdString());
    // Shaping may make the letter and its mark one glyph; else the glyphs
    // are the letter, its mark and the next letter.
    const bool joined = xs.size() == 2;
    QString where;
    for (const qreal x : xs)
        where += QString::number(x) + ' ';
    QVERIFY2(joined || (xs.size() == 3 && xs[1] < xs[2] - 1), qPrintable("glyphs at " + where));
}

// Word kerns letter pairs only from the size \\kerningN gives up, headings
// mostly; the rest of the text goes unkerned.
void TestDocumentBuilder::kernedFromTheDocumentsSizeUp()
{
    QTextDocument text;
    buildDocument(readDoc("{\\rtf1{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}\\f0"
                          "{\\fs40\\kerning32 AVAVAV}\\par{\\fs40 AVAVAV}\\par"
                          "{\\fs24\\kerning32 AVAVAV}\\par{\\fs24 AVAVAV}\\par}"),
                  text);
    text.setTextWidth(1000);
    (void)text.documentLayout()->documentSize();
    QList<qreal> widths;
    for (QTextBlock b = text.begin(); b.isValid() && b.layout()->lineCount() > 0; b = b.next())
        widths.append(b.layout()->lineAt(0).naturalTextWidth());
    QCOMPARE(widths.size(), 4);
    QVERIFY2(widths[0] < widths[1] - 1, "20 pt with \\kerning32 is kerned");
    QCOMPARE(widths[2], widths[3]); // 12 pt is below it
}

void TestDocumentBuilder::tables()
{
    const auto doc = readDoc(
        "{\\rtf1{\\colortbl;\\red0\\green0\\blue255;\\red200\\green200\\blue200;}before\\par"
        "\\trowd\\trgaph75\\trleft-75\\clbrdrt\\brdrs\\brdrw30\\brdrcf1\\clbrdrb\\brdrdb"
        "\\clcbpat2\\cellx1500\\clvertalc\\cellx4500"
        "\\pard\\intbl a\\cell b\\cell\\row\\pard after\\par}");
    QTextDocument text;
    buildDocument(doc, text);
    QTextTable* t = firstTable(text);
    QVERIFY(t);
    QCOMPARE(t->rows(), 1);
    QCOMPARE(t->columns(), 2);
    QCOMPARE(cellText(t, 0, 0), QStringLiteral("a"));
    QCOMPARE(cellText(t, 0, 1), QStringLiteral("b"));
    const QList<QTextLength> widths = t->format().columnWidthConstraints();
    QCOMPARE(widths.size(), 2);
    QCOMPARE(widths[0], QTextLength(QTextLength::FixedLength, 105)); // 1575 twips
    QCOMPARE(widths[1], QTextLength(QTextLength::FixedLength, 200)); // 3000 twips
    const QTextTableCellFormat first = t->cellAt(0, 0).format().toTableCellFormat();
    QCOMPARE(first.topBorder(), 2.0);
    QCOMPARE(first.topBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    QCOMPARE(first.topBorderBrush().color(), QColor(0, 0, 255));
    QCOMPARE(first.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Double);
    QCOMPARE(first.background().color(), QColor(200, 200, 200));
    QCOMPARE(first.leftPadding(), 5.0);
    // Cell borders are drawn only with collapsed borders.
    QVERIFY(t->format().borderCollapse());
    QCOMPARE(t->cellAt(0, 1).format().verticalAlignment(), QTextCharFormat::AlignMiddle);
    // The text around the table stays in blocks of its own.
    QCOMPARE(text.firstBlock().text(), QStringLiteral("before"));
    QCOMPARE(text.lastBlock().text(), QStringLiteral("after"));
}

void TestDocumentBuilder::mergedCells()
{
    const auto doc = readDoc(
        "{\\rtf1\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\clvmgf\\cellx3000"
        "\\intbl wide\\cell\\cell tall\\cell\\row"
        "\\trowd\\cellx500\\cellx2000\\clvmrg\\cellx3000\\intbl x\\cell y\\cell\\cell\\row}");
    QTextDocument text;
    buildDocument(doc, text);
    QTextTable* t = firstTable(text);
    QVERIFY(t);
    // No cell has a border: Qt's faster layout without collapsed borders.
    QVERIFY(!t->format().borderCollapse());
    // Edges at 0, 500, 1000, 2000 and 3000 twips: four columns.
    QCOMPARE(t->columns(), 4);
    QCOMPARE(t->rows(), 2);
    QCOMPARE(t->cellAt(0, 0).columnSpan(), 3);
    QCOMPARE(cellText(t, 0, 0), QStringLiteral("wide"));
    QCOMPARE(t->cellAt(0, 3).rowSpan(), 2);
    QCOMPARE(cellText(t, 0, 3), QStringLiteral("tall"));
    QCOMPARE(cellText(t, 1, 0), QStringLiteral("x"));
    QCOMPARE(t->cellAt(1, 1).columnSpan(), 2);
    QCOMPARE(cellText(t, 1, 1), QStringLiteral("y"));
}

void TestDocumentBuilder::wideTableFitsTheView()
{
    const auto doc = readDoc("{\\rtf1\\trowd\\cellx1500\\cellx6000\\intbl a\\cell b\\cell\\row}");
    QTextDocument text;
    text.setTextWidth(300); // 6000 twips are 400 pixels
    buildDocument(doc, text);
    QTextTable* t = firstTable(text);
    QVERIFY(t);
    const QList<QTextLength> widths = t->format().columnWidthConstraints();
    QCOMPARE(widths.size(), 2);
    QCOMPARE(widths[0], QTextLength(QTextLength::PercentageLength, 25));
    QCOMPARE(widths[1], QTextLength(QTextLength::PercentageLength, 75));
    QCOMPARE(t->format().width(), QTextLength(QTextLength::PercentageLength, 100));
}

void TestDocumentBuilder::cellPadding()
{
    const auto doc = readDoc("{\\rtf1\\trowd\\trgaph75\\trpaddl150\\trpaddt30\\cellx1000"
                             "\\clpadt300\\clpadr45\\cellx2000\\intbl a\\cell b\\cell\\row}");
    QTextDocument text;
    buildDocument(doc, text);
    QTextTable* t = firstTable(text);
    QVERIFY(t);
    const QTextTableCellFormat a = t->cellAt(0, 0).format().toTableCellFormat();
    QCOMPARE(a.leftPadding(), 10.0); // the row's padding over the gap
    QCOMPARE(a.rightPadding(), 5.0); // the gap
    QCOMPARE(a.topPadding(), 2.0);   // the row's
    const QTextTableCellFormat b = t->cellAt(0, 1).format().toTableCellFormat();
    QCOMPARE(b.leftPadding(), 20.0); // \clpadt is the left padding, as Word reads it
    QCOMPARE(b.rightPadding(), 3.0);
}

// The lengths of the dark runs along a row or a column of the picture.
static QList<int> darkRuns(const QImage& image, bool alongRow, int at)
{
    QList<int> runs;
    const int n = alongRow ? image.width() : image.height();
    int run = 0;
    for (int i = 0; i <= n; ++i) {
        const bool dark = i < n && qGray(alongRow ? image.pixel(i, at) : image.pixel(at, i)) < 128;
        if (dark) {
            ++run;
        } else if (run > 0) {
            runs.append(run);
            run = 0;
        }
    }
    return runs;
}

void TestDocumentBuilder::ruledGridDrawsEachLineOnce_data()
{
    QTest::addColumn<QByteArray>("border");
    QTest::addColumn<int>("pixels");
    QTest::newRow("hairline") << QByteArray("\\brdrs\\brdrw10") << 1;
    QTest::newRow("two pixels") << QByteArray("\\brdrs\\brdrw30") << 2;
}

// Every side of every cell ruled alike: Qt's faster table without collapsed
// borders, and still one line between two cells, not one from each.
void TestDocumentBuilder::ruledGridDrawsEachLineOnce()
{
    QFETCH(QByteArray, border);
    QByteArray cell;
    for (const char* side : {"t", "l", "b", "r"})
        cell += "\\clbrdr" + QByteArray(side) + border;
    const QByteArray row = "\\trowd" + cell + "\\cellx1500" + cell + "\\cellx3000" +
                           "\\pard\\intbl\\cell\\cell\\row";
    const QByteArray rtf = "{\\rtf1 " + row + row + "}";
    QTextDocument text;
    text.setTextWidth(400);
    buildDocument(readDoc(rtf.toStdString()), text);
    QTextTable* t = firstTable(text);
    QVERIFY(t);
    QVERIFY(!t->format().borderCollapse());

    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    text.drawContents(&painter);
    painter.end();
    // Across the first row, and down the first column, away from the lines.
    const QRectF bounds = text.documentLayout()->frameBoundingRect(t);
    const int firstRow = static_cast<int>(bounds.top() + bounds.height() / 4);
    const int firstColumn = static_cast<int>(bounds.left() + bounds.width() / 4);
    QFETCH(int, pixels);
    const QList<int> lines(3, pixels);
    QCOMPARE(darkRuns(image, true, firstRow), lines);
    QCOMPARE(darkRuns(image, false, firstColumn), lines);
}

// Neighbouring paragraphs with the same borders share one box, a one-cell
// table set in by their indents that draws the borders.
void TestDocumentBuilder::paragraphBorders()
{
    const auto doc = readDoc("{\\rtf1{\\colortbl;\\red0\\green0\\blue255;}before\\par"
                             "\\pard\\li720\\fi360\\brdrl\\brdrs\\brdrw30\\brdrcf1 q1\\par q2\\par"
                             "\\pard\\brdrb\\brdrs\\cbpat1 other\\par\\pard after\\par}");
    QTextDocument text;
    buildDocument(doc, text);
    QList<QTextTable*> boxes;
    for (QTextFrame* f : text.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f))
            boxes.append(t);
    QCOMPARE(boxes.size(), 2);
    QTextTable* quote = boxes[0];
    QCOMPARE(quote->rows(), 1);
    QCOMPARE(quote->columns(), 1);
    QCOMPARE(quote->format().leftMargin(), 48.0);
    const QTextTableCellFormat cell = quote->cellAt(0, 0).format().toTableCellFormat();
    QCOMPARE(cell.leftBorder(), 2.0);
    QCOMPARE(cell.leftBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    QCOMPARE(cell.leftBorderBrush().color(), QColor(0, 0, 255));
    QCOMPARE(cell.topBorderStyle(), QTextFrameFormat::BorderStyle_None);
    QCOMPARE(cellText(quote, 0, 0), QStringLiteral("q1\u2029q2"));
    // Inside the box the indent is the box's; the first-line indent stays.
    const QTextBlock q1 = quote->cellAt(0, 0).firstCursorPosition().block();
    QCOMPARE(q1.blockFormat().leftMargin(), 0.0);
    QCOMPARE(q1.blockFormat().textIndent(), 24.0);
    const QTextTableCellFormat other = boxes[1]->cellAt(0, 0).format().toTableCellFormat();
    QCOMPARE(other.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    QCOMPARE(other.background().color(), QColor(0, 0, 255));
    QCOMPARE(text.firstBlock().text(), QStringLiteral("before"));
    QCOMPARE(text.lastBlock().text(), QStringLiteral("after"));
}

void TestDocumentBuilder::nestedTable()
{
    const auto doc = readDoc("{\\rtf1\\trowd\\cellx5000\\pard\\intbl outer\\par"
                             "\\pard\\intbl\\itap2 in1\\nestcell in2\\nestcell"
                             "{\\*\\nesttableprops\\trowd\\cellx2000\\cellx4000\\nestrow}"
                             "\\pard\\intbl\\itap1 tail\\cell\\trowd\\cellx5000\\row}");
    QTextDocument text;
    buildDocument(doc, text);
    QTextTable* outer = firstTable(text);
    QVERIFY(outer);
    QCOMPARE(outer->rows(), 1);
    QCOMPARE(outer->columns(), 1);
    QTextTable* inner = nullptr;
    for (QTextFrame* f : outer->childFrames())
        inner = qobject_cast<QTextTable*>(f);
    QVERIFY(inner);
    QCOMPARE(inner->columns(), 2);
    QCOMPARE(cellText(inner, 0, 1), QStringLiteral("in2"));
    QVERIFY(cellText(outer, 0, 0).startsWith(QStringLiteral("outer")));
    QVERIFY(cellText(outer, 0, 0).endsWith(QStringLiteral("tail")));
}

void TestDocumentBuilder::linksAndFootnotes()
{
    const auto doc = readDoc(
        "{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"https://example.org/\"}"
        "{\\fldrslt here}} now{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} note}\\par}");
    QTextDocument text;
    buildDocument(doc, text);
    const QTextCharFormat link = formatAt(text, "here");
    QVERIFY(link.isAnchor());
    QCOMPARE(link.anchorHref(), QStringLiteral("https://example.org/"));
    QCOMPARE(link.toolTip(), QStringLiteral("https://example.org/"));
    QVERIFY(link.fontUnderline());
    QVERIFY(!formatAt(text, "now").isAnchor());
    // Footnotes come last, under a rule.
    QCOMPARE(text.blockCount(), 3);
    QVERIFY(text.findBlockByNumber(1).blockFormat().hasProperty(
        QTextFormat::BlockTrailingHorizontalRulerWidth));
    QCOMPARE(text.lastBlock().text(), QStringLiteral("1 note"));
}

void TestDocumentBuilder::listMarkerEndsAtTheIndent_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<qreal>("textX"); // where the item's text starts, pixels from the margin
    QTest::newRow("Word list item")
        << QByteArray("{\\rtf1{\\listtext 1.\\tab}\\pard\\fi-360\\li720\\ls1 Text\\par}") << 48.0;
    QTest::newRow("WordPad list item")
        << QByteArray(
               "{\\rtf1\\pard{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt}\\fi-200\\li1440 Text\\par}")
        << 96.0;
    QTest::newRow("an explicit stop before the indent wins")
        << QByteArray("{\\rtf1\\pard\\fi-720\\li1440\\tx1080 a\\tab Text\\par}") << 72.0;
    QTest::newRow("stops count from the margin, not the indent")
        << QByteArray("{\\rtf1\\pard\\li720\\tx2160 a\\tab Text\\par}") << 144.0;
}

// Laid out for real: the tab after the marker ends where the text is meant to
// begin.
void TestDocumentBuilder::listMarkerEndsAtTheIndent()
{
    QFETCH(QByteArray, rtf);
    QFETCH(qreal, textX);
    QTextDocument text;
    text.setDocumentMargin(0);
    text.setTextWidth(570);
    buildDocument(readDoc(std::string_view(rtf.constData(), std::size_t(rtf.size()))), text);
    const QTextBlock block = text.firstBlock();
    const int at = int(block.text().indexOf(QStringLiteral("Text")));
    QVERIFY(at > 0);
    text.documentLayout()->documentSize();
    const QTextLine line = block.layout()->lineForTextPosition(at);
    QCOMPARE(line.cursorToX(at), textX);
}

QTEST_MAIN(TestDocumentBuilder)
#include "tst_documentbuilder.moc"
