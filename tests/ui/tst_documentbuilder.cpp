#include "core/rtf/Reader.h"
#include "ui/DocumentBuilder.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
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

QTEST_MAIN(TestDocumentBuilder)
#include "tst_documentbuilder.moc"
