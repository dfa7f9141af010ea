#include "core/rtf/Reader.h"

#include <QFile>
#include <QString>
#include <QtTest>

using core::rtf::Document;
using core::rtf::ReadCode;
using core::rtf::readRtf;
using core::rtf::ReadStatus;

Q_DECLARE_METATYPE(core::rtf::ReadCode)

namespace {

std::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString dumpOf(const QByteArray& rtf, ReadStatus* status = nullptr)
{
    Document doc;
    const ReadStatus s = readRtf(view(rtf), doc);
    if (status)
        *status = s;
    return QString::fromStdString(core::rtf::dumpDocument(doc));
}

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(GUIDE_TEST_DATA "/rtf/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return f.readAll();
}

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    void model_data();
    void model();
    void errors_data();
    void errors();
    void startsAsRtf_data();
    void startsAsRtf();
    void wordProcessorFixture();
};

void TestRtfReader::model_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("paragraphs") << QByteArray("{\\rtf1 Hello\\par World}")
                                << "P\n  \"Hello\"\nP\n  \"World\"\n";
    QTest::newRow("backslash line end ends a paragraph")
        << QByteArray("{\\rtf1 a\\\nb}") << "P\n  \"a\"\nP\n  \"b\"\n";
    QTest::newRow("empty paragraphs are kept")
        << QByteArray("{\\rtf1 a\\par\\par b\\par}") << "P\n  \"a\"\nP\nP\n  \"b\"\n";
    QTest::newRow("cyrillic through ansicpg")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2\\par}")
        << "P\n  \"Привет\"\n";
    QTest::newRow("raw 1251 bytes in the text")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \xc4\xe0 \\'e4\\'e0\\par}") << "P\n  \"Да да\"\n";
    QTest::newRow("each font's charset decodes its bytes")
        << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                      "{\\f1\\froman\\fcharset204{\\*\\panose 0202}Times New Roman;}}"
                      "\\f1 \\'c0\\f0 \\'c0\\par}")
        << "F0 \"Arial\" charset0\nF1 \"Times New Roman\" charset204\n"
           "P\n  \"А\" f1\n  \"À\" f0\n";
    QTest::newRow("a font's cpg wins over its charset")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset0\\cpg1251 X;}}\\f0\\'c0\\par}")
        << "F0 \"X\" charset0 cpg1251\nP\n  \"А\" f0\n";
    QTest::newRow("font table without groups")
        << QByteArray("{\\rtf1{\\fonttbl\\f0\\fcharset204 A;\\f1\\fcharset0 B;}\\f1 x\\par}")
        << "F0 \"A\" charset204\nF1 \"B\" charset0\nP\n  \"x\" f1\n";
    QTest::newRow("font name in 1251")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset204 \\'d8\\'f0\\'e8\\'f4\\'f2;}}}")
        << "F0 \"Шрифт\" charset204\n";
    QTest::newRow("double-byte code page")
        << QByteArray("{\\rtf1\\ansicpg932 \\'82\\'a0\\'88\\'9f\\par}") << "P\n  \"あ亜\"\n";
    QTest::newRow("unicode with one fallback character")
        << QByteArray("{\\rtf1\\uc1\\u1055?\\u1088?\\par}") << "P\n  \"Пр\"\n";
    QTest::newRow("fallback of two hex bytes")
        << QByteArray("{\\rtf1\\uc2\\u1055\\'3f\\'3f x\\par}") << "P\n  \"П x\"\n";
    QTest::newRow("fallback counts bytes of a text run")
        << QByteArray("{\\rtf1\\uc2\\u1055 abc\\par}") << "P\n  \"Пc\"\n";
    QTest::newRow("fallback counts a control word")
        << QByteArray("{\\rtf1\\u1055\\emdash x\\par}") << "P\n  \"Пx\"\n";
    QTest::newRow("no fallback") << QByteArray("{\\rtf1\\uc0\\u1055 A\\par}") << "P\n  \"ПA\"\n";
    QTest::newRow("a group edge ends the fallback")
        << QByteArray("{\\rtf1\\uc4\\u1055{x}y\\par}") << "P\n  \"Пxy\"\n";
    QTest::newRow("uc is scoped to its group")
        << QByteArray("{\\rtf1{\\uc3 a}\\u1055?b\\par}") << "P\n  \"aПb\"\n";
    QTest::newRow("negative unicode")
        << QByteArray("{\\rtf1\\u-3913?\\par}") << "P\n  \"\xEF\x82\xB7\"\n";
    QTest::newRow("surrogate pair")
        << QByteArray("{\\rtf1\\u-10179?\\u-8704?\\par}") << "P\n  \"\xF0\x9F\x98\x80\"\n";
    QTest::newRow("lone surrogate and out of range")
        << QByteArray("{\\rtf1\\u-10179?x\\u-99999?\\u2000000?\\par}")
        << "P\n  \"\xEF\xBF\xBDx\xEF\xBF\xBD\xEF\xBF\xBD\"\n";
    QTest::newRow("character formats")
        << QByteArray("{\\rtf1{\\b b}{\\i i}\\ul u\\ulnone n\\strike s\\strike0\\fs28 "
                      "F\\super 2\\nosupersub\\sub 3\\b0 x\\par}")
        << "P\n  \"b\" b\n  \"i\" i\n  \"u\" ul\n  \"n\"\n  \"s\" strike\n  \"F\" fs28\n"
           "  \"2\" fs28 super\n  \"3x\" fs28 sub\n";
    QTest::newRow("toggles with parameters") << QByteArray("{\\rtf1\\b1 a\\b0 b\\i1\\ul0 c\\par}")
                                             << "P\n  \"a\" b\n  \"b\"\n  \"c\" i\n";
    QTest::newRow("plain resets to the default font")
        << QByteArray("{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier;}}"
                      "\\f1\\b\\fs40 x\\plain y\\par}")
        << "F0 \"Arial\"\nF1 \"Courier\"\nP\n  \"x\" f1 fs40 b\n  \"y\" f0\n";
    QTest::newRow("colours")
        << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                      "\\cf1 r\\highlight2 h\\cb2\\highlight0 c\\cf0 a\\par}")
        << "C0 auto\nC1 ff0000\nC2 0000ff\n"
           "P\n  \"r\" cf1\n  \"h\" cf1 highlight2\n  \"c\" cf1 cb2\n  \"a\" cf0 cb2\n";
    QTest::newRow("paragraph formats, pard resets them")
        << QByteArray("{\\rtf1\\qc\\li720\\ri360\\fi-360\\sb120\\sa240 x\\par\\pard\\qr y\\par"
                      "\\qj z\\par\\ql w\\par}")
        << "P qc li720 ri360 fi-360 sb120 sa240\n  \"x\"\nP qr\n  \"y\"\nP qj\n  \"z\"\nP\n"
           "  \"w\"\n";
    QTest::newRow("paragraph format at the paragraph mark counts")
        << QByteArray("{\\rtf1 x\\qc\\par}") << "P qc\n  \"x\"\n";
    QTest::newRow("group ends restore formats")
        << QByteArray("{\\rtf1 a{\\b\\fs30 b}c\\par}") << "P\n  \"a\"\n  \"b\" fs30 b\n  \"c\"\n";
    QTest::newRow("destinations are skipped")
        << QByteArray("{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s1 Heading;}}"
                      "{\\header H\\par}{\\footer F}{\\*\\themedata 01ab}"
                      "{\\*\\unknown U{\\x y}}{\\*\\datastore\\bin4 }}}}}x\\par}")
        << "P\n  \"x\"\n";
    QTest::newRow("field result shown, instruction skipped")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}\\par}")
        << "P\n  \"link\"\n";
    QTest::newRow("a known word after the star is read")
        << QByteArray("{\\rtf1{\\*\\b x}y\\par}") << "P\n  \"y\"\n";
    QTest::newRow("unknown words are ignored")
        << QByteArray("{\\rtf1\\foo3 a\\xyzzy b\\par}") << "P\n  \"ab\"\n";
    QTest::newRow("special characters")
        << QByteArray("{\\rtf1\\~\\-\\_\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote"
                      "\\rdblquote\\{\\}\\\\\\tab\\line x\\par}")
        << "P\n  \"\u00A0\u00AD\u2011—–•‘’“”{}\\\\\\t\\nx\"\n";
    QTest::newRow("page and section breaks") << QByteArray("{\\rtf1 a\\page b\\par\\sect c\\par}")
                                             << "P\n  \"a\"\nP break\n  \"b\"\nP break\n  \"c\"\n";
    QTest::newRow("text after the last paragraph mark")
        << QByteArray("{\\rtf1 a\\par b}") << "P\n  \"a\"\nP\n  \"b\"\n";
    QTest::newRow("ends early, groups left open")
        << QByteArray("{\\rtf1 a{\\b open") << "P\n  \"a\"\n  \"open\" b\n";
    QTest::newRow("nothing after the outermost group")
        << QByteArray("{\\rtf1 a}b{\\rtf1 c}") << "P\n  \"a\"\n";
    QTest::newRow("stray closing braces are not fatal")
        << QByteArray("{\\rtf1{a}}}") << "P\n  \"a\"\n";
    QTest::newRow("bad escapes and NUL bytes")
        << QByteArray("{\\rtf1 a\\'zz\0b\\'4", 18) << "P\n  \"azzb\"\n";
    QTest::newRow("binary data is not text")
        << QByteArray("{\\rtf1 a\\bin3 xyzb\\par}") << "P\n  \"ab\"\n";
    QTest::newRow("huge parameters are clamped")
        << QByteArray("{\\rtf1\\li99999999999\\fs99999999 x\\par}")
        << "P li31680\n  \"x\" fs3276\n";
}

void TestRtfReader::model()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    ReadStatus status;
    QCOMPARE(dumpOf(rtf, &status), expected);
    QCOMPARE(status.code, ReadCode::Ok);
}

void TestRtfReader::errors_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<ReadCode>("code");
    QTest::addColumn<qulonglong>("offset");

    const QByteArray head = "{\\rtf1";
    QTest::newRow("empty") << QByteArray() << ReadCode::NotRtf << 0ull;
    QTest::newRow("plain text") << QByteArray("Hello") << ReadCode::NotRtf << 0ull;
    QTest::newRow("cut in the signature") << QByteArray("{\\rt") << ReadCode::NotRtf << 0ull;
    QTest::newRow("leading space") << QByteArray(" {\\rtf1}") << ReadCode::NotRtf << 0ull;
    QTest::newRow("deepest nesting allowed")
        << head + QByteArray(core::rtf::MaxGroupDepth - 1, '{') << ReadCode::Ok << 0ull;
    QTest::newRow("one group too deep")
        << head + QByteArray(core::rtf::MaxGroupDepth, '{') << ReadCode::NestingTooDeep
        << qulonglong(head.size() + core::rtf::MaxGroupDepth - 1);
    QTest::newRow("too deep inside a skipped destination")
        << QByteArray("{\\rtf1{\\*\\x") + QByteArray(core::rtf::MaxGroupDepth, '{')
        << ReadCode::NestingTooDeep << qulonglong(11 + core::rtf::MaxGroupDepth - 2);
    QTest::newRow("a million nested groups")
        << head + QByteArray(1'000'000, '{') << ReadCode::NestingTooDeep
        << qulonglong(head.size() + core::rtf::MaxGroupDepth - 1);
    QTest::newRow("bin past the end")
        << QByteArray("{\\rtf1 \\bin10 abc}") << ReadCode::BinPastEnd << 7ull;
    QTest::newRow("huge bin in a picture")
        << QByteArray("{\\rtf1{\\pict\\bin2147483647 ab}}") << ReadCode::BinPastEnd << 12ull;
    QTest::newRow("bin up to the end") << QByteArray("{\\rtf1 \\bin3 abc") << ReadCode::Ok << 0ull;
}

void TestRtfReader::errors()
{
    QFETCH(QByteArray, rtf);
    QFETCH(ReadCode, code);
    QFETCH(qulonglong, offset);
    Document doc;
    const ReadStatus status = readRtf(view(rtf), doc);
    QCOMPARE(status.code, code);
    QCOMPARE(qulonglong(status.offset), offset);
    QCOMPARE(status.ok(), code == ReadCode::Ok);
}

void TestRtfReader::startsAsRtf_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("expected");
    QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi}") << true;
    QTest::newRow("just the signature") << QByteArray("{\\rtf") << true;
    QTest::newRow("short") << QByteArray("{\\rt") << false;
    QTest::newRow("upper case") << QByteArray("{\\RTF1") << false;
    QTest::newRow("bom first") << QByteArray("\xEF\xBB\xBF{\\rtf1") << false;
}

void TestRtfReader::startsAsRtf()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, expected);
    QCOMPARE(core::rtf::startsAsRtf(view(bytes)), expected);
}

// A guide as a word processor writes one: 1251, fonts with charset 204, a style
// sheet, an info group, generator blobs, headings in bold and colour.
void TestRtfReader::wordProcessorFixture()
{
    ReadStatus status;
    const QString dump = dumpOf(fixture("guide-1251.rtf"), &status);
    QCOMPARE(status.code, ReadCode::Ok);
    const QString expected = QString::fromUtf8(fixture("guide-1251.dump"));
    QCOMPARE(dump, expected);
}

QTEST_APPLESS_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
