// Hostile and damaged RTF: what the load makes of each, never a crash or a
// hang. Each row says how the RTF read ends and what the user is shown.
#include "RtfTestData.h"
#include "core/GuideLoader.h"
#include "core/rtf/Reader.h"

#include <QString>
#include <QtTest>

using core::rtf::Document;
using core::rtf::ReadCode;
using core::rtf::readRtf;
using core::rtf::ReadStatus;

Q_DECLARE_METATYPE(core::rtf::ReadCode)

namespace {

using rtftest::fixture;
using rtftest::q;
using rtftest::view;

// How the load ends for a row: shown as RTF, shown as plain text, refused.
enum class Shown
{
    Rtf,
    Plain,
    Refused
};

} // namespace

Q_DECLARE_METATYPE(Shown)

class TestRtfPathological : public QObject
{
    Q_OBJECT

private slots:
    void hostile_data();
    void hostile();
    void cutAtEveryByte_data();
    void cutAtEveryByte();
    void fuzzerFinds_data();
    void fuzzerFinds();
};

void TestRtfPathological::hostile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadCode>("code");
    QTest::addColumn<Shown>("shown");
    // The visible text for RTF, or how the plain text begins.
    QTest::addColumn<QString>("text");

    const QByteArray head = "{\\rtf1 ";
    const QByteArray nested =
        head + QByteArray(1'000'000, '{') + "x" + QByteArray(1'000'000, '}') + "}";
    QTest::newRow("a million nested groups")
        << nested << ReadCode::NestingTooDeep << Shown::Plain << "{\\rtf1 {{{{";
    QTest::newRow("a million nested groups in a skipped destination")
        << QByteArray("{\\rtf1{\\*\\blob ") + QByteArray(1'000'000, '{') + "}"
        << ReadCode::NestingTooDeep << Shown::Plain << "{\\rtf1{\\*\\blob {{{";
    QTest::newRow("ten million control words, known and unknown")
        << head + QByteArray("\\b\\zz ").repeated(5'000'000) + "bold\\par}" << ReadCode::Ok
        << Shown::Rtf << "bold\n";
    QTest::newRow("more paragraphs than a document may hold")
        << head + QByteArray("x\\par ").repeated(int(core::rtf::MaxParagraphs) + 10) + "}"
        << ReadCode::Ok << Shown::Rtf << QString("x\n").repeated(int(core::rtf::MaxParagraphs));
    QTest::newRow("a control word of a million letters")
        << head + "\\" + QByteArray(1'000'000, 'a') + "1 x\\par}" << ReadCode::Ok << Shown::Rtf
        << "x\n";
    // Font tables as long as a file can hold: each font read once, each
    // number found at once, however many there are.
    QByteArray manyFonts = "{\\rtf1{\\fonttbl";
    QByteArray manyCodePages = manyFonts;
    QByteArray manyRuns;
    for (int i = 0; i < 100'000; ++i) {
        const QByteArray n = QByteArray::number(i);
        manyFonts += "{\\f" + n + "\\fcharset204 A;}";
        manyCodePages += "{\\f" + n + "\\cpg" + QByteArray::number(20'000 + i) + " \\'e0;}";
        manyRuns += "\\f" + QByteArray::number(i % 2 ? i : 99'999 - i) + " x";
    }
    QTest::newRow("a hundred thousand fonts")
        << manyFonts + "}\\f99999\\'e0\\par" + manyRuns + "}" << ReadCode::Ok << Shown::Rtf
        << QString::fromUtf8("а\n") + QString(100'000, QLatin1Char('x')) + "\n";
    // Past the reader's handful of code pages the first one it used reads the
    // rest: 20000 is none that ICU knows, so 1252.
    QTest::newRow("a hundred thousand code pages")
        << manyCodePages + "{\\f100000\\fcharset204 A;}}\\f100000\\'e0\\par}" << ReadCode::Ok
        << Shown::Rtf << QString::fromUtf8("à\n");
    QTest::newRow("bin2147483647") << QByteArray("{\\rtf1 a\\bin2147483647 xyz}")
                                   << ReadCode::BinPastEnd << Shown::Plain << "{\\rtf1 a\\bin";
    QTest::newRow("bin past the parameter range saturates")
        << QByteArray("{\\rtf1 a\\bin99999999999999999999 xyz}") << ReadCode::BinPastEnd
        << Shown::Plain << "{\\rtf1 a";
    QTest::newRow("negative bin holds nothing")
        << QByteArray("{\\rtf1 a\\bin-5 xyz\\par}") << ReadCode::Ok << Shown::Rtf << "axyz\n";
    QTest::newRow("bin past the end with a NUL is refused")
        << QByteArray("{\\rtf1 \\bin99 \0", 15) << ReadCode::BinPastEnd << Shown::Refused << "";

    // \uN is a signed 16-bit value; positive values past it are taken as code
    // points, negative ones wrap by 65536, and what is no code point at all
    // reads as U+FFFD.
    QTest::newRow("u at the top of its range")
        << QByteArray("{\\rtf1 \\u32767?\\u-32768?\\u-1?\\par}") << ReadCode::Ok << Shown::Rtf
        << QString::fromUtf8("\u7FFF\u8000\uFFFF\n");
    QTest::newRow("u past its range")
        << QByteArray("{\\rtf1 \\u65535?\\u1114111?\\u1114112?\\u-32769?\\par}") << ReadCode::Ok
        << Shown::Rtf << QString::fromUtf8("\uFFFF\U0010FFFF\uFFFD\u7FFF\n");
    QTest::newRow("u past the parameter range")
        << QByteArray("{\\rtf1 \\u99999999999?\\u-99999999999?x\\par}") << ReadCode::Ok
        << Shown::Rtf << QString::fromUtf8("\uFFFD\uFFFDx\n");
    QTest::newRow("u surrogates, paired and lone")
        << QByteArray("{\\rtf1 \\u-10179?\\u-8704?|\\u55357?x|\\u56832?\\par}") << ReadCode::Ok
        << Shown::Rtf << QString::fromUtf8("\U0001F600|\uFFFDx|\uFFFD\n");
    QTest::newRow("u with a huge stand-in count")
        << QByteArray("{\\rtf1\\uc2147483647 \\u1071 abcdefghijklmnopqrstuvwxyz\\par}")
        << ReadCode::Ok << Shown::Rtf << QString::fromUtf8("Яqrstuvwxyz\n");

    QTest::newRow("hex with bad digits")
        << QByteArray("{\\rtf1\\ansicpg1251 a\\'zzb\\'4zc\\'\\'e0\\par}") << ReadCode::Ok
        << Shown::Rtf << QString::fromUtf8("azzbzcа\n");
    QTest::newRow("hex cut by the end")
        << QByteArray("{\\rtf1 a\\'4") << ReadCode::Ok << Shown::Rtf << "a\n";
    QTest::newRow("hex cut by a group end")
        << QByteArray("{\\rtf1 {a\\'}b\\par}") << ReadCode::Ok << Shown::Rtf << "ab\n";
    QTest::newRow("backslash at the end")
        << QByteArray("{\\rtf1 a\\") << ReadCode::Ok << Shown::Rtf << "a\n";

    QTest::newRow("NUL bytes in text and words")
        << QByteArray("{\\rtf1 a\0b\\b\0 c\\par}", 20) << ReadCode::Ok << Shown::Rtf << "ab c\n";
    QTest::newRow("NUL as an escape")
        << QByteArray("{\\rtf1 a\\'00b\\u0?c\\par}") << ReadCode::Ok << Shown::Rtf << "abc\n";
}

void TestRtfPathological::hostile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ReadCode, code);
    QFETCH(Shown, shown);
    QFETCH(QString, text);

    Document doc;
    const ReadStatus status = readRtf(view(bytes), doc);
    QCOMPARE(status.code, code);
    QVERIFY(status.offset <= std::size_t(bytes.size()));
    if (status.ok()) {
        // A read without error is what the load shows; the loader's own tests
        // cover that decision, so the big rows are read once only.
        QCOMPARE(Shown::Rtf, shown);
        QCOMPARE(q(core::rtf::plainText(doc)), text);
        return;
    }
    try {
        const core::LoadedGuide guide = core::loadGuideBytes(view(bytes));
        QVERIFY(!guide.isRtf);
        QCOMPARE(Shown::Plain, shown);
        QVERIFY2(q(guide.plainText).startsWith(text), qPrintable(q(guide.plainText).left(40)));
    } catch (const core::EOutOfResources&) {
        QCOMPARE(Shown::Refused, shown);
    }
}

void TestRtfPathological::cutAtEveryByte_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("rich-edit guide") << fixture("guide-1251.rtf");
    QTest::newRow("LibreOffice lists and table") << fixture("libreoffice-lists-table.rtf");
}

// A file cut short anywhere reads without error as far as it goes: every
// paragraph it completes is the whole document's, and only the one the cut
// falls in may differ.
void TestRtfPathological::cutAtEveryByte()
{
    QFETCH(QByteArray, document);
    Document whole;
    QCOMPARE(readRtf(view(document), whole).code, ReadCode::Ok);
    QVERIFY(whole.paragraphs.size() > 3);

    for (qsizetype cut = 0; cut < document.size(); ++cut) {
        const QByteArray part = document.left(cut);
        Document doc;
        const ReadStatus status = readRtf(view(part), doc);
        const ReadCode expected = cut >= 5 ? ReadCode::Ok : ReadCode::NotRtf;
        if (status.code != expected)
            QFAIL(qPrintable(QStringLiteral("cut at %1: %2")
                                 .arg(cut)
                                 .arg(QLatin1String(core::rtf::describeReadCode(status.code)))));
        if (doc.paragraphs.size() > whole.paragraphs.size())
            QFAIL(qPrintable(QStringLiteral("cut at %1: more paragraphs than the whole").arg(cut)));
        for (std::size_t i = 0; i + 1 < doc.paragraphs.size(); ++i) {
            if (doc.paragraphs[i].text != whole.paragraphs[i].text)
                QFAIL(qPrintable(QStringLiteral("cut at %1: paragraph %2 is \"%3\"")
                                     .arg(cut)
                                     .arg(i)
                                     .arg(q(doc.paragraphs[i].text))));
        }
    }
}

// Inputs the fuzzer found faults with, kept as fixtures (they seed it too).
void TestRtfPathological::fuzzerFinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("model");
    // Style numbers at the ends of the int range, as the style's own number
    // and as the one it is based on: the lookup key made of them must not
    // overflow.
    QTest::newRow("style numbers overflow their key")
        << "crash-style-number-overflow.rtf"
        << "P\n  \"x\" b\nP\n  \"y\" b i\nP\n  \"z\" b i\n";
    // NUL bytes after a \uN word, then text in the code page: the run of
    // letters must not take an empty piece of text with no bytes behind it.
    QTest::newRow("NUL bytes after a Unicode letter") << "crash-unicode-run-line-ends.rtf"
                                                      << "P\n  \"П¢abcd\"\n";
    // Font number -2 is a font like any other, not a mark for "none found
    // yet": its text keeps its font's code page, also after a later font
    // table moves the fonts.
    QTest::newRow("font number -2")
        << "crash-font-number-minus-two.rtf"
        << "F-2 \"Arial\" charset204 cpg1251\nF0 \"Arial\" charset0 cpg1252\nF1 \"B\"\nF2 "
           "\"C\"\nF3 \"D\"\nF4 \"E\"\nF5 \"F\"\nP\n  \"а\" f-2\n  \"à\" f0\n  \"а\" f-2\n";
    // The widest bitmap, cropped outwards and scaled up as far as the
    // numbers go: the scaled side must not overflow 64 bits.
    QTest::newRow("picture side scaled past 64 bits")
        << "crash-picture-scale-overflow.rtf"
        << "P\n  \"a\"\n  \"\uFFFC\" pict0\n  \"b\"\nG0 dib w2147483647 h1 scalex2147483647 "
           "cropl-2147483648 cropr-2147483648 shown31680x15 bytes1\n";
}

void TestRtfPathological::fuzzerFinds()
{
    QFETCH(QString, name);
    QFETCH(QString, model);
    Document doc;
    QCOMPARE(readRtf(view(fixture(qPrintable(name))), doc).code, ReadCode::Ok);
    QCOMPARE(q(core::rtf::dumpDocument(doc)), model);
}

QTEST_APPLESS_MAIN(TestRtfPathological)

#include "tst_rtfpathological.moc"
