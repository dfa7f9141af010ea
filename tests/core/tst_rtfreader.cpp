/*
 * Pins what the RTF reader makes of text, code pages, formats, styles, tables, lists, fields and
 * footnotes. Most rows pass a small document to readRtf() and compare the result with the text of
 * dumpDocument(), where P is a paragraph, T, R and C are a table, its row and its cell, F, C0 and
 * L lines are fonts, colours and links, and quoted strings are runs with their formats.
 * Neighbouring text with equal formats comes out as one run, so a merged run is itself part of a
 * check. Error codes, offsets, list markers, font classes and field arguments are checked on the
 * reader's own types instead.
 */
#include "RtfTestData.h"
#include "core/rtf/Fields.h"
#include "core/rtf/Reader.h"

#include <QFile>
#include <QString>
#include <QtTest>

using core::rtf::Document;
using core::rtf::ReadCode;
using core::rtf::readRtf;
using core::rtf::ReadStatus;
using rtftest::view;

// Makes ReadCode known to Qt's type system, through which the code column of errors_data() is
// stored and fetched.
Q_DECLARE_METATYPE(core::rtf::ReadCode)

namespace {

QString dumpOf(const QByteArray& rtf, ReadStatus* status = nullptr)
{
    Document doc;
    const ReadStatus s = readRtf(view(rtf), doc);
    if (status)
        *status = s;
    // A failed read is dumped too, so the status has to be checked apart from the text.
    return QString::fromStdString(core::rtf::dumpDocument(doc));
}

} // namespace

// fidelity(), tables(), structure() and formatWords() all hand over to model(), which fetches the
// columns of whichever test is running. Their data functions must therefore keep the two columns
// rtf and expected, with the same types.
class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    void model_data();
    void model();
    void fidelity_data();
    void fidelity();
    void tables_data();
    void tables();
    void structure_data();
    void structure();
    void visibleText_data();
    void visibleText();
    void listMarkers_data();
    void listMarkers();
    void errors_data();
    void errors();
    void startsAsRtf_data();
    void startsAsRtf();
    void wordProcessorFixture_data();
    void wordProcessorFixture();
    void fieldInstruction_data();
    void fieldInstruction();
    void formatWords_data();
    void formatWords();
    void fontClassification_data();
    void fontClassification();
    void paragraphStyles();
};

void TestRtfReader::model_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    // World has no \par after it, yet the end of the document completes its paragraph.
    QTest::newRow("paragraphs") << QByteArray("{\\rtf1 Hello\\par World}")
                                << "P\n  \"Hello\"\nP\n  \"World\"\n";
    QTest::newRow("backslash line end ends a paragraph")
        << QByteArray("{\\rtf1 a\\\nb}") << "P\n  \"a\"\nP\n  \"b\"\n";
    // The two \par in a row leave an empty P between them, while the \par at the very end adds
    // none after b.
    QTest::newRow("empty paragraphs are kept")
        << QByteArray("{\\rtf1 a\\par\\par b\\par}") << "P\n  \"a\"\nP\nP\n  \"b\"\n";
    QTest::newRow("cyrillic through ansicpg")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2\\par}")
        << "P\n  \"Привет\"\n";
    // Bytes written raw and bytes written as \' escapes go through the same code page.
    QTest::newRow("raw 1251 bytes in the text")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \xc4\xe0 \\'e4\\'e0\\par}") << "P\n  \"Да да\"\n";
    // The same byte c0 is Cyrillic in the font with charset 204 and Latin in the one with charset
    // 0. The \panose group inside the entry must not end up in the font's name.
    QTest::newRow("each font's charset decodes its bytes")
        << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                      "{\\f1\\froman\\fcharset204{\\*\\panose 0202}Times New Roman;}}"
                      "\\f1 \\'c0\\f0 \\'c0\\par}")
        << "F0 \"Arial\" charset0 cpg1252\nF1 \"Times New Roman\" charset204 cpg1251\n"
           "P\n  \"А\" f1\n  \"À\" f0\n";
    QTest::newRow("a font's cpg wins over its charset")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset0\\cpg1251 X;}}\\f0\\'c0\\par}")
        << "F0 \"X\" charset0 cpg1251\nP\n  \"А\" f0\n";
    // Without groups around the entries, the semicolon and the next \f separate one font from
    // another.
    QTest::newRow("font table without groups")
        << QByteArray("{\\rtf1{\\fonttbl\\f0\\fcharset204 A;\\f1\\fcharset0 B;}\\f1 x\\par}")
        << "F0 \"A\" charset204 cpg1251\nF1 \"B\" charset0 cpg1252\nP\n  \"x\" f1\n";
    // The name is decoded by the entry's own charset, as the document declares no code page for
    // Cyrillic.
    QTest::newRow("font name in 1251")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset204 \\'d8\\'f0\\'e8\\'f4\\'f2;}}}")
        << "F0 \"Шрифт\" charset204 cpg1251\n";
    // Four escapes make two characters: 82 a0 and 88 9f are lead and trail bytes.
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
    // Four characters are due to be skipped, but the opening brace cancels the count and both x
    // and y are shown.
    QTest::newRow("a group edge ends the fallback")
        << QByteArray("{\\rtf1\\uc4\\u1055{x}y\\par}") << "P\n  \"Пxy\"\n";
    QTest::newRow("uc is scoped to its group")
        << QByteArray("{\\rtf1{\\uc3 a}\\u1055?b\\par}") << "P\n  \"aПb\"\n";
    // -200 + 65536 = 65336, which is U+FF38, the full-width X.
    QTest::newRow("negative unicode") << QByteArray("{\\rtf1\\u-200?\\par}") << "P\n  \"Ｘ\"\n";
    // The values wrap to D83D and DE00, which join into U+1F600. The question mark between them is
    // skipped and must not part the pair.
    QTest::newRow("surrogate pair")
        << QByteArray("{\\rtf1\\u-10179?\\u-8704?\\par}") << "P\n  \"\xF0\x9F\x98\x80\"\n";
    // The high surrogate meets x instead of its partner. -99999 is still negative after adding
    // 65536, and 2000000 lies above the last code point 1114111. All three become U+FFFD.
    QTest::newRow("lone surrogate and out of range")
        << QByteArray("{\\rtf1\\u-10179?x\\u-99999?\\u2000000?\\par}")
        << "P\n  \"\xEF\xBF\xBDx\xEF\xBF\xBD\xEF\xBF\xBD\"\n";
    // \b0 after the 3 changes nothing, as bold is already off, so 3 and x stay in one run.
    QTest::newRow("character formats")
        << QByteArray("{\\rtf1{\\b b}{\\i i}\\ul u\\ulnone n\\strike s\\strike0\\fs28 "
                      "F\\super 2\\nosupersub\\sub 3\\b0 x\\par}")
        << "P\n  \"b\" b\n  \"i\" i\n  \"u\" ul\n  \"n\"\n  \"s\" strike\n  \"F\" fs28\n"
           "  \"2\" fs28 super\n  \"3x\" fs28 sub\n";
    QTest::newRow("toggles with parameters") << QByteArray("{\\rtf1\\b1 a\\b0 b\\i1\\ul0 c\\par}")
                                             << "P\n  \"a\" b\n  \"b\"\n  \"c\" i\n";
    // \plain drops bold and size and goes back to the font \deff names, not to having no font.
    QTest::newRow("plain resets to the default font")
        << QByteArray("{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier;}}"
                      "\\f1\\b\\fs40 x\\plain y\\par}")
        << "F0 \"Arial\"\nF1 \"Courier\"\nP\n  \"x\" f1 fs40 b\n  \"y\" f0\n";
    // The empty first entry is the automatic colour. \highlight0 removes the highlight, while \cf0
    // is kept as an explicit choice, and \cb2 goes on to the last run.
    QTest::newRow("colours")
        << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                      "\\cf1 r\\highlight2 h\\cb2\\highlight0 c\\cf0 a\\par}")
        << "C0 auto\nC1 ff0000\nC2 0000ff\n"
           "P\n  \"r\" cf1\n  \"h\" cf1 highlight2\n  \"c\" cf1 cb2\n  \"a\" cf0 cb2\n";
    // Without a \pard a paragraph keeps the format of the one before, so \qj and \ql here replace
    // just the alignment. Left is the default and is not written in the dump.
    QTest::newRow("paragraph formats, pard resets them")
        << QByteArray("{\\rtf1\\qc\\li720\\ri360\\fi-360\\sb120\\sa240 x\\par\\pard\\qr y\\par"
                      "\\qj z\\par\\ql w\\par}")
        << "P qc li720 ri360 fi-360 sb120 sa240\n  \"x\"\nP qr\n  \"y\"\nP qj\n  \"z\"\nP\n"
           "  \"w\"\n";
    // A paragraph's format is taken when its mark is reached, so words after the text still apply
    // to it.
    QTest::newRow("paragraph format at the paragraph mark counts")
        << QByteArray("{\\rtf1 x\\qc\\par}") << "P qc\n  \"x\"\n";
    QTest::newRow("group ends restore formats")
        << QByteArray("{\\rtf1 a{\\b\\fs30 b}c\\par}") << "P\n  \"a\"\n  \"b\" fs30 b\n  \"c\"\n";
    // The four bytes after \bin4 are closing braces. Were they read as group ends, the document
    // would close early and x would be lost; the fifth brace is the real end.
    QTest::newRow("destinations are skipped")
        << QByteArray("{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s1 Heading;}}"
                      "{\\header H\\par}{\\footer F}{\\*\\themedata 01ab}"
                      "{\\*\\unknown U{\\x y}}{\\*\\datastore\\bin4 }}}}}x\\par}")
        << "P\n  \"x\"\n";
    QTest::newRow("field result shown, instruction skipped")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst PAGE}{\\fldrslt 7}}\\par}") << "P\n  \"7\"\n";
    QTest::newRow("a known word after the star is read")
        << QByteArray("{\\rtf1{\\*\\b x}y\\par}") << "P\n  \"y\"\n";
    // The space that ends an unknown word goes with the word, so a and b are joined.
    QTest::newRow("unknown words are ignored")
        << QByteArray("{\\rtf1\\foo3 a\\xyzzy b\\par}") << "P\n  \"ab\"\n";
    // \-, \~ and \_ become the soft hyphen, the no-break space and the no-break hyphen. The dump
    // writes a backslash, a tab and a line break as escapes, hence the doubled backslashes at the
    // end.
    QTest::newRow("special characters")
        << QByteArray("{\\rtf1\\~\\-\\_\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote"
                      "\\rdblquote\\{\\}\\\\\\tab\\line x\\par}")
        << "P\n  \"\u00A0\u00AD\u2011—–•‘’“”{}\\\\\\t\\nx\"\n";
    // A break is a flag on the paragraph that comes after it. \page closes the paragraph a, while
    // \sect straight after a \par leaves no empty one behind.
    QTest::newRow("page and section breaks") << QByteArray("{\\rtf1 a\\page b\\par\\sect c\\par}")
                                             << "P\n  \"a\"\nP break\n  \"b\"\nP break\n  \"c\"\n";
    // A continuous section break (\sbknone) draws nothing; its kind is the
    // next section's, given after \sect or inherited from the one before.
    QTest::newRow("continuous section breaks")
        << QByteArray("{\\rtf1\\sectd\\sbknone a\\sect b\\par\\sect\\sectd\\sbknone c\\par"
                      "\\sect\\sectd d\\par\\sbknone\\page e\\par}")
        << "P\n  \"a\"\nP\n  \"b\"\nP\n  \"c\"\nP break\n  \"d\"\nP break\n  \"e\"\n";
    // The kind is written after \sect, so it belongs to the section that begins there. Column,
    // odd, even and page breaks are all drawn alike.
    QTest::newRow("section breaks to a new column or page")
        << QByteArray("{\\rtf1\\sbknone a\\sect\\sbkcol b\\sect\\sbkodd c\\sect\\sbkeven d"
                      "\\sect\\sbkpage e}")
        << "P\n  \"a\"\nP break\n  \"b\"\nP break\n  \"c\"\nP break\n  \"d\"\nP break\n  "
           "\"e\"\n";
    // The footnote's paragraph is finished first, but it must not use up the break. The flag goes
    // to the body paragraph, which begins with the footnote's number.
    QTest::newRow("a footnote keeps a section break waiting")
        << QByteArray("{\\rtf1 a\\sect{\\footnote n\\par}b\\par}")
        << "P\n  \"a\"\nP break\n  \"1\" super\n  \"b\"\nfootnotes\n  P\n    \"1\" super\n"
           "    \" n\"\n";
    QTest::newRow("text after the last paragraph mark")
        << QByteArray("{\\rtf1 a\\par b}") << "P\n  \"a\"\nP\n  \"b\"\n";
    // Groups still open at the end are closed silently, and the text in them keeps its format.
    QTest::newRow("ends early, groups left open")
        << QByteArray("{\\rtf1 a{\\b open") << "P\n  \"a\"\n  \"open\" b\n";
    // The brace that closes the first group ends the document, so a second one appended to the
    // file is ignored.
    QTest::newRow("nothing after the outermost group")
        << QByteArray("{\\rtf1 a}b{\\rtf1 c}") << "P\n  \"a\"\n";
    QTest::newRow("stray closing braces are not fatal")
        << QByteArray("{\\rtf1{a}}}") << "P\n  \"a\"\n";
    // The length keeps the NUL in the middle and also takes in the literal's closing one. zz are
    // no hex digits and show as text, the NUL bytes vanish, and the lone digit 4 of the last
    // escape is dropped.
    QTest::newRow("bad escapes and NUL bytes")
        << QByteArray("{\\rtf1 a\\'zz\0b\\'4", 18) << "P\n  \"azzb\"\n";
    // \bin3 takes xyz as data, and reading goes on at b.
    QTest::newRow("binary data is not text")
        << QByteArray("{\\rtf1 a\\bin3 xyzb\\par}") << "P\n  \"ab\"\n";
    // Lengths stop at 31680 twips and font sizes at 3276 half-points.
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
    // Every row run through here must read without error, including the damaged ones, since the
    // dump alone would not show an error code.
    QCOMPARE(status.code, ReadCode::Ok);
}

// Code pages, character and paragraph formats beyond the basic set, styles.
void TestRtfReader::fidelity_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("mac") << QByteArray("{\\rtf1\\mac \\'8a\\par}") << "P\n  \"ä\"\n";
    // \pc means code page 437 and \pca means 850. Both have é at 82, so the byte d5 is there to
    // tell them apart.
    QTest::newRow("pc") << QByteArray("{\\rtf1\\pc \\'82\\'d5\\par}") << "P\n  \"é╒\"\n";
    QTest::newRow("pca") << QByteArray("{\\rtf1\\pca \\'82\\'d5\\par}") << "P\n  \"éı\"\n";
    // The text names no font, so the one from \deff1 gives both the code page and the run's f1.
    QTest::newRow("default font gives the code page")
        << QByteArray("{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\fcharset0 A;}{\\f1\\fcharset204 B;}}"
                      "\\'c0\\par}")
        << "F0 \"A\" charset0 cpg1252\nF1 \"B\" charset204 cpg1251\nP\n  \"А\" f1\n";
    QTest::newRow("GB 2312 lead and trail bytes")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset134 SimSun;}}\\f0\\'c4\\'e3\\'ba\\'c3\\par}")
        << "F0 \"SimSun\" charset134 cpg936\nP\n  \"你好\" f0\n";
    // The bytes of a character may be raw or escaped: d0 9f is П and \'d1\'80 is р.
    QTest::newRow("UTF-8 declared as code page 65001")
        << QByteArray("{\\rtf1\\ansicpg65001 \xd0\x9f\\'d1\\'80\\par}") << "P\n  \"Пр\"\n";
    // The trail byte of 83 41 is the plain letter A. Text after a lead byte has to be joined to it
    // before it is decoded.
    QTest::newRow("Shift-JIS trail byte written as text")
        << QByteArray("{\\rtf1\\ansicpg932 \\'83A\\par}") << "P\n  \"ア\"\n";
    // The group puts the two halves in runs of different format, so they cannot be joined and each
    // becomes U+FFFD.
    QTest::newRow("Shift-JIS lead byte cut from its trail by a group")
        << QByteArray("{\\rtf1\\ansicpg932 \\'82{\\b\\'a0}x\\par}")
        << "P\n  \"\uFFFD\"\n  \"\uFFFD\" b\n  \"x\"\n";
    // A symbol font's bytes are positions in its own glyph set, not letters of a code page, so the
    // dump shows no cpg for it. The letter a is α in Symbol and stays a in Arial.
    QTest::newRow("symbol fonts")
        << QByteArray(
               "{\\rtf1{\\fonttbl{\\f0\\fcharset204 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}"
               "{\\f2\\fnil\\fcharset2 Wingdings;}}\\f1 a\\'b7\\'a5\\f2\\'a7\\'fc\\f0 a\\par}")
        << "F0 \"Arial\" charset204 cpg1251\nF1 \"Symbol\" charset2\nF2 \"Wingdings\" charset2\n"
           "P\n  \"α•∞\" f1\n  \"▪✓\" f2\n  \"a\" f0\n";
    // -3913 + 65536 is F0B7 and -3914 is F0B6. The low byte is the position in the symbol font,
    // here the bullet and ∂.
    QTest::newRow("symbol font through unicode")
        << QByteArray("{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}\\f1\\u-3913?\\u-3914?\\par}")
        << "F1 \"Symbol\" charset2\nP\n  \"•∂\" f1\n";
    // 61623 is F0B7, 61607 is F0A7 and 61473 is F021. They are turned into visible characters even
    // in Times, where the last is a plain exclamation mark. The last run shows that the name
    // Wingdings counts although its charset is 0.
    QTest::newRow("symbol codes in a text font, as LibreOffice writes list markers")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset0 Times;}{\\f1\\fcharset0 Wingdings;}}"
                      "\\f0\\u61623\\'3f\\u61607\\'3f\\u61473\\'3f\\f1\\'a7\\par}")
        << "F0 \"Times\" charset0 cpg1252\nF1 \"Wingdings\" charset0 cpg1252\n"
           "P\n  \"•▪!\" f0\n  \"▪\" f1\n";
    QTest::newRow("upr takes the unicode half")
        << QByteArray("{\\rtf1{\\upr{\\'cf\\'f0 ansi}{\\*\\ud{\\u1055?\\u1088?}}}\\par}")
        << "P\n  \"Пр\"\n";
    QTest::newRow("underline kinds")
        << QByteArray("{\\rtf1{\\uld a}{\\uldash b}{\\uldb c}{\\ulwave d}{\\ulw e}{\\ulth f}"
                      "{\\uldashd g}{\\uldashdd h}{\\ulhwave i}{\\ul\\ul0 j}\\par}")
        << "P\n  \"a\" uld\n  \"b\" uldash\n  \"c\" uldb\n  \"d\" ulwave\n  \"e\" ulw\n"
           "  \"f\" ulth\n  \"g\" uldashd\n  \"h\" uldashdd\n  \"i\" ulwave\n  \"j\"\n";
    // Hidden text is left out of the model. In the last group \v0 ends the hiding midway, and y
    // then joins c in one run.
    QTest::newRow("caps, small caps, hidden text")
        << QByteArray("{\\rtf1{\\caps a}{\\scaps b}{\\v hidden}c{\\v x\\v0 y}\\par}")
        << "P\n  \"a\" caps\n  \"b\" scaps\n  \"cy\"\n";
    QTest::newRow("letter spacing, raised and lowered")
        << QByteArray("{\\rtf1{\\expndtw40 a}{\\expnd4 b}{\\up6 c}{\\dn4 d}{\\up e}\\par}")
        << "P\n  \"a\" expndtw40\n  \"b\" expndtw20\n  \"c\" up6\n  \"d\" up-4\n  \"e\" up6\n";
    // Zero and negative sizes both mean no kerning, which lets b and c fall into one run.
    QTest::newRow("kerning from a size up")
        << QByteArray("{\\rtf1{\\kerning32 a}{\\kerning28\\kerning0 b}{\\kerning-4 c}\\par}")
        << "P\n  \"a\" kerning32\n  \"bc\"\n";
    // \chcbpat sets the same background field as \cb, hence cb1 in the dump.
    QTest::newRow("character shading")
        << QByteArray("{\\rtf1{\\chcbpat1\\chshdng2500\\chcfpat2 a}\\par}")
        << "P\n  \"a\" cb1 chshdng2500 chcfpat2\n";
    // Style 2 collects fs20 from style 0, bold and sb240 from style 1, and adds italic and
    // centring. outline0 comes from the name heading 1, as no \outlinelevel is written. The
    // character style adds its underline to all this, and the table style's fs99 must not show up
    // anywhere.
    QTest::newRow("styles based on styles")
        << QByteArray("{\\rtf1{\\stylesheet{\\fs20 Normal;}{\\s1\\sbasedon0\\b\\sb240 heading 1;}"
                      "{\\s2\\sbasedon1\\i\\qc Sub;}{\\*\\cs10\\additive\\ul Emph;}"
                      "{\\*\\ts11\\tsrowd\\fs99 Table;}}\\pard\\s2 x{\\cs10 "
                      "y}\\par\\pard\\plain\\s0 z\\par}")
        << "P qc sb240 outline0\n  \"x\" fs20 b i\n  \"y\" fs20 b i ul\nP\n  \"z\" fs20\n";
    // \b0 undoes the style's bold and leaves its size, so a style must be applied where its word
    // stands and not at the end of the paragraph.
    QTest::newRow("explicit words after the style win")
        << QByteArray("{\\rtf1{\\stylesheet{\\s1\\b\\fs40 Big;}}\\s1\\b0 x\\par}")
        << "P\n  \"x\" fs40\n";
    // Each style names the other as its base. The chain has to stop on a style already visited,
    // and both formats still count.
    QTest::newRow("styles based on each other")
        << QByteArray("{\\rtf1{\\stylesheet{\\s1\\sbasedon2\\b A;}{\\s2\\sbasedon1\\i B;}}"
                      "\\s1 x\\par}")
        << "P\n  \"x\" b i\n";
    // \slmult1 makes the number a multiple of single spacing, while a negative one without it is
    // an exact height.
    QTest::newRow("line spacing")
        << QByteArray("{\\rtf1\\sl360\\slmult1 a\\par\\pard\\sl-240\\slmult0 b\\par}")
        << "P sl360 slmult\n  \"a\"\nP sl-240\n  \"b\"\n";
    // Kind and leader apply to the next \tx and are then forgotten. The stops stay in the order
    // written, with 5000 before 3000, and \pard removes them.
    QTest::newRow("tab stops")
        << QByteArray(
               "{\\rtf1\\tx1000\\tqr\\tldot\\tx5000\\tqc\\tx3000\\tqdec\\tlhyph\\tx4000 a\\par"
               "\\pard b\\par}")
        << "P tab1000 tabr.5000 tabc3000 tabdec-4000\n  \"a\"\nP\n  \"b\"\n";
    // \box makes the border words after it set all four sides, where \brdrb sets the bottom alone.
    QTest::newRow("paragraph borders and shading")
        << QByteArray(
               "{\\rtf1\\brdrb\\brdrs\\brdrw15\\brdrcf1 a\\par\\pard\\box\\brdrdb\\brdrw10 b\\par"
               "\\pard\\cbpat2\\shading1000 c\\par}")
        << "P bottom=s15/cf1\n  \"a\"\nP top=db10 bottom=db10 left=db10 right=db10\n  \"b\"\n"
           "P cbpat2 shading1000\n  \"c\"\n";
    // \pagebb is a paragraph format, so c inherits it and breaks as well until \pard clears it.
    QTest::newRow("page break before a paragraph")
        << QByteArray("{\\rtf1 a\\par\\pard\\pagebb b\\par c\\par\\pard d\\par}")
        << "P\n  \"a\"\nP pagebb break\n  \"b\"\nP pagebb break\n  \"c\"\nP\n  \"d\"\n";
    // \keep, \keepn and \widctlpar are known words that must neither show nor disturb the word
    // after them.
    QTest::newRow("page controls ignored, outline level kept")
        << QByteArray("{\\rtf1\\keep\\keepn\\widctlpar\\outlinelevel2 a\\par}")
        << "P outline2\n  \"a\"\n";
}

void TestRtfReader::fidelity()
{
    model();
}

void TestRtfReader::tables_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    // \cell ends a cell and \par just a paragraph in it, so the second cell holds B and C. The
    // paragraph without \intbl ends the table.
    QTest::newRow("one row")
        << QByteArray(
               "{\\rtf1\\trowd\\trgaph108\\trleft-108\\cellx2000\\cellx4000\\pard\\intbl A\\cell"
               " B\\par C\\cell\\row\\pard after\\par}")
        << "T\n  R trgaph108 trleft-108\n    C cellx2000\n      P\n        \"A\"\n"
           "    C cellx4000\n      P\n        \"B\"\n      P\n        \"C\"\nP\n  \"after\"\n";
    // The row's definition may follow its content, so cells can be matched to their \cellx no
    // earlier than at \row.
    QTest::newRow("row properties after the cells count")
        << QByteArray("{\\rtf1\\pard\\intbl A\\cell{\\trowd\\trqc\\cellx3000\\row}\\pard x\\par}")
        << "T\n  R qc\n    C cellx3000\n      P\n        \"A\"\nP\n  \"x\"\n";
    // Border words go to the side named last, and all cell words gather until \cellx closes that
    // cell's definition. So \clvertalb belongs to the second cell, and \brdrnone leaves the left
    // side out.
    QTest::newRow("cell borders, shading, alignment")
        << QByteArray(
               "{\\rtf1\\trowd\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrdb\\brdrcf1\\clbrdrl"
               "\\brdrnone\\clcbpat2\\clshdng5000\\clvertalc\\cellx1000\\clvertalb\\cellx2000"
               "\\intbl a\\cell b\\cell\\row}")
        << "T\n  R\n    C cellx1000 top=s10 bottom=db0/cf1 clcbpat2 clshdng5000 vc\n"
           "      P\n        \"a\"\n    C cellx2000 vb\n      P\n        \"b\"\n";
    // \clpadl10 comes out as the top and \clpadt20 as the left. The swap is for cells alone: the
    // row's \trpaddl50 stays on the left.
    QTest::newRow("row and cell padding, Word's left and top swapped")
        << QByteArray(
               "{\\rtf1\\trowd\\trpaddl50\\trpaddr60\\trpaddfl3\\trpaddfr3"
               "\\clpadl10\\clpadt20\\clpadr30\\clpadb40\\clpadfl3\\cellx1000\\intbl a\\cell\\row}")
        << "T\n  R trpaddl50 trpaddr60\n    C cellx1000 clpadl20 clpadr30 clpadt10 clpadb40\n"
           "      P\n        \"a\"\n";
    // A cell merged into another still stands in the row with an empty paragraph, which keeps
    // cells and \cellx in step. The second \trowd clears the first row's definitions, so its first
    // two cells are not merged.
    QTest::newRow("merged cells")
        << QByteArray("{\\rtf1\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\clvmgf\\cellx3000"
                      "\\intbl a\\cell\\cell c\\cell\\row"
                      "\\trowd\\cellx1000\\cellx2000\\clvmrg\\cellx3000\\intbl d\\cell "
                      "e\\cell\\cell\\row}")
        << "T\n  R\n    C cellx1000 clmgf\n      P\n        \"a\"\n    C cellx2000 clmrg\n      P\n"
           "    C cellx3000 clvmgf\n      P\n        \"c\"\n"
           "  R\n    C cellx1000\n      P\n        \"d\"\n    C cellx2000\n      P\n        \"e\"\n"
           "    C cellx3000 clvmrg\n      P\n";
    // \itap2 puts in1 and in2 one level down, and their row is defined afterwards in
    // \nesttableprops. \nonesttables is for readers without nested tables; its \par would add an
    // empty paragraph. The text at \itap1 then goes on in the same outer cell.
    QTest::newRow("nested table")
        << QByteArray(
               "{\\rtf1\\trowd\\cellx5000\\pard\\intbl outer\\par"
               "\\pard\\intbl\\itap2 in1\\nestcell in2\\nestcell"
               "{\\*\\nesttableprops\\trowd\\cellx2000\\cellx4000\\nestrow}{\\nonesttables\\par}"
               "\\pard\\intbl\\itap1 tail\\cell\\trowd\\cellx5000\\row}")
        << "T\n  R\n    C cellx5000\n      P\n        \"outer\"\n      T\n        R\n"
           "          C cellx2000\n            P\n              \"in1\"\n"
           "          C cellx4000\n            P\n              \"in2\"\n"
           "      P\n        \"tail\"\n";
    // The second row has neither a \trowd nor a \row. It uses the definition still in force and is
    // closed by the end of the document.
    QTest::newRow("last row without its row mark")
        << QByteArray("{\\rtf1\\trowd\\cellx1000\\intbl a\\cell\\row\\intbl b\\cell")
        << "T\n  R\n    C cellx1000\n      P\n        \"a\"\n  R\n    C cellx1000\n      P\n"
           "        \"b\"\n";
}

void TestRtfReader::tables()
{
    model();
}

// Lists, fields, footnotes and the other destinations.
void TestRtfReader::structure_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    // marker4 is the marker's length in UTF-8 bytes: three for the bullet and one for the tab. The
    // marker as written is used, and the code -3913 in \leveltext is not needed for it.
    QTest::newRow("Word 97 list")
        << QByteArray(
               "{\\rtf1{\\*\\listtable{\\list\\listid7{\\listlevel\\levelnfc23"
               "{\\leveltext\\'01\\u-3913 ?;}{\\levelnumbers;}\\fi-360\\li720}\\listid7}}"
               "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}"
               "{\\listtext\\pard\\plain \\'95\\tab}\\pard\\fi-360\\li720\\ls1\\ilvl1 item\\par}")
        << "P li720 fi-360 ls1 ilvl1 marker4\n  \"•\\titem\"\n";
    // A Word 95 list has no entry in a list table and is shown as ls0. The marker keeps the font
    // of its own group, while the item's text has none.
    QTest::newRow("WordPad list")
        << QByteArray("{\\rtf1{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1"
                      "\\pndec{\\pntxta.}}\\fi-360\\li720 first\\par}")
        << "P li720 fi-360 ls0 marker3\n  \"1.\\t\" f0\n  \"first\"\n";
    // The marker's length and its level's alignment: \leveljcn wins over
    // \leveljc in either order; a marker the writer draws counts as one made.
    QTest::newRow("list numbers centred and right-aligned")
        << QByteArray(
               "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\leveljc1{\\leveltext\\'02\\'00.;}"
               "\\fi-360\\li720}{\\listlevel\\levelnfc4\\leveljc0\\leveljcn2{\\leveltext"
               "\\'02\\'01);}\\fi-360\\li1440}{\\listlevel\\levelnfc2\\leveljcn1\\leveljc2"
               "{\\leveltext\\'02\\'02.;}\\fi-360\\li2160}\\listid5}}{\\*\\listoverridetable"
               "{\\listoverride\\listid5\\ls1}}\\pard\\ls1 one\\par\\pard\\ls1\\ilvl1 two\\par"
               "\\pard\\ls1\\ilvl2 three\\par{\\listtext 2.\\tab}\\pard\\ls1 drawn\\par}")
        << "P li720 fi-360 ls1 marker3 markerqc\n  \"1.\\tone\"\n"
           "P li1440 fi-360 ls1 ilvl1 marker3 markerqr\n  \"a)\\ttwo\"\n"
           "P li2160 fi-360 ls1 ilvl2 marker3 markerqc\n  \"i.\\tthree\"\n"
           "P ls1 marker3 markerqc\n  \"2.\\tdrawn\"\n";
    // The second item brings no \pntext, so its marker is made: the count goes on to 2, upper-case
    // roman gives II, and \pntxta adds the full stop. With the tab that is 4 bytes.
    QTest::newRow("Word 95 numbers centred and right-aligned")
        << QByteArray("{\\rtf1{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pnqr\\pndec{\\pntxta.}}"
                      "\\fi-360\\li720 drawn\\par{\\*\\pn\\pnlvlbody\\pnqc\\pnucrm{\\pntxta.}}"
                      "\\fi-360\\li720 made\\par}")
        << "P li720 fi-360 ls0 marker3 markerqr\n  \"1.\\tdrawn\"\n"
           "P li720 fi-360 ls0 marker4 markerqc\n  \"II.\\tmade\"\n";
    // Text before it, a footnote's number too, makes a marker plain text.
    QTest::newRow("a marker not at the paragraph's start")
        << QByteArray("{\\rtf1 a{\\footnote\\pard{\\listtext 1.\\tab}\\ls0 b}\\par"
                      " c{\\listtext 1.\\tab}d\\par}")
        << "P\n  \"a\"\n  \"1\" super\nP\n  \"c1.\\td\"\nfootnotes\n  P\n    \"1\" super\n"
           "    \" 1.\\tb\"\n";
    // The quotes keep a target with a space in one piece, and the value of \o is a tip and no part
    // of it. The backslash is doubled once for C++ and once more for RTF.
    QTest::newRow("hyperlink")
        << QByteArray(
               "{\\rtf1{\\field{\\*\\fldinst {HYPERLINK \"http://example.com/a b\" \\\\o \"tip\"}}"
               "{\\fldrslt {\\ul site}}} x\\par}")
        << "L0 \"http://example.com/a b\"\nP\n  \"site\" link0 ul\n  \" x\"\n";
    QTest::newRow("hyperlink to a bookmark")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \\\\l \"top\"}{\\fldrslt up}}\\par}")
        << "L0 \"#top\"\nP\n  \"up\" link0\n";
    // Just a field named exactly HYPERLINK makes a link. The longer HYPERLINKED does not, so there
    // is no L line and the three results join in one run.
    QTest::newRow("other fields show their result only")
        << QByteArray(
               "{\\rtf1{\\field{\\*\\fldinst INCLUDEPICTURE \"http://x/y.png\" \\\\d}"
               "{\\fldrslt stored}}{\\field\\fldlock{\\*\\fldinst HYPERLINKED x}{\\fldrslt y}}"
               "{\\field{\\*\\fldinst INCLUDETEXT \"c:\\\\\\\\x.doc\"}{\\fldrslt z}}\\par}")
        << "P\n  \"storedyz\"\n";
    // The field has no stored result, so the base of its ruby text is taken from the instruction.
    // 8a bf is 漢 in code page 932; in the document's 1252 it would be two wrong letters.
    QTest::newRow("EQ base read in its font's code page, not the document's")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}"
                      "{\\field{\\*\\fldinst{\\f0 EQ \\\\o\\\\ad(\\\\s\\\\up "
                      "9(\\'82\\'a9\\'82\\'f1),\\'8a\\'bf)}}{\\fldrslt }}\\par}")
        << "F0 \"MS Mincho\" charset128 cpg932\nP\n  \"漢\"\n";
    // The base of an EQ field is text the reader adds by itself, so it has to respect \v like any
    // other text.
    QTest::newRow("a hidden EQ field shows nothing")
        << QByteArray("{\\rtf1{\\v{\\field{\\*\\fldinst EQ \\\\o(a)}}}b\\par}") << "P\n  \"b\"\n";
    // The note has its own \pard in the middle of the item. If that made the reader forget the
    // written marker, a new one would be counted from the list and read 1. instead of 2.
    QTest::newRow("a footnote in a list item keeps the item's marker as written")
        << QByteArray("{\\rtf1{\\*\\listtable{\\list{\\listlevel{\\leveltext\\'02\\'00.;}}"
                      "\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
                      "{\\listtext 2.\\tab}\\pard\\ls1 item{\\footnote\\pard\\plain note}\\par}")
        << "P ls1 marker3\n  \"2.\\titem\"\n  \"1\" super\nfootnotes\n  P\n    \"1\" super\n"
           "    \" note\"\n";
    // \chftn shows the same number in the text and in its note. A note may have several
    // paragraphs, and the number stands in the first.
    QTest::newRow("footnotes at the end")
        << QByteArray(
               "{\\rtf1 Text{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} One.}more\\par"
               " Two{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} Second\\par note.}\\par}")
        << "P\n  \"Text\"\n  \"1\" super\n  \"more\"\nP\n  \"Two\"\n  \"2\" super\n"
           "footnotes\n  P\n    \"1\" super\n    \" One.\"\n  P\n    \"2\" super\n"
           "    \" Second\"\n  P\n    \"note.\"\n";
    // An object shows the text of its \result, but a shape's result text is left out, so b appears
    // and c does not.
    QTest::newRow("annotations, objects, shapes")
        << QByteArray("{\\rtf1 a{\\*\\atnid x}{\\*\\annotation{\\*\\atnauthor y} note}"
                      "{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102}{\\result b}}"
                      "{\\shp{\\*\\shpinst{\\sp{\\sn x}{\\sv 1}}}{\\shprslt c}}\\par}")
        << "P\n  \"ab\"\n";
    // A drawing behind the text of every page stands in a header or footer,
    // in the page background, or flagged \\shpfhdr1 where a writer puts it
    // in the body: none of it is the body's.
    QTest::newRow("headers, footers and the page background")
        << QByteArray(
               "{\\rtf1{\\headerr h{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv {\\pict\\pngblip "
               "89504e47}}}}}}{\\footerf f}{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn "
               "fillColor}{\\sv 255}}}}}a{\\shp{\\*\\shpinst\\shpbypage\\shpfhdr1"
               "\\shpfblwtxt1{\\sp{\\sn pib}{\\sv {\\pict\\pngblip 89504e47}}}{\\shptxt box}}"
               "{\\shprslt{\\pict\\pngblip 89504e47}}}b\\par"
               "{\\shp{\\*\\shpinst\\shpfhdr0{\\sp{\\sn pib}{\\sv {\\pict\\pngblip "
               "89504e47}}}}}c\\par}")
        << "P\n  \"ab\"\nP\n  \"\uFFFC\" pict0\n  \"c\"\nG0 png shown0x0 bytes4\n";
    // These groups hold nested groups, digits and words of their own. One that was not skipped
    // whole would leave text before the a.
    QTest::newRow("modern blobs")
        << QByteArray(
               "{\\rtf1{\\*\\themedata 504b0304}{\\*\\colorschememapping 3c3f}"
               "{\\*\\datastore 0105}{\\*\\latentstyles\\lsdstimax376{\\lsdlockedexcept x;}}"
               "{\\*\\rsidtbl \\rsid1}{\\*\\xmlnstbl {\\xmlns1 http://x}}{\\*\\mmathPr\\mdispDef1}"
               "{\\*\\generator Msftedit 5.41;}{\\*\\pgptbl {\\pgp\\ipgp0}}a\\par}")
        << "P\n  \"a\"\n";
}

void TestRtfReader::structure()
{
    model();
}

void TestRtfReader::visibleText_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");
    QTest::newRow("paragraphs and lines") << QByteArray("{\\rtf1 a\\line b\\par c}") << "a\nb\nc\n";
    // Within a cell the end of a paragraph becomes a space, so a line is one row and a tab marks a
    // new cell without doubt.
    QTest::newRow("table cells separated by tabs")
        << QByteArray("{\\rtf1 x\\par\\trowd\\cellx1\\cellx2\\intbl a\\par b\\cell c\\cell\\row"
                      "\\intbl d\\cell e\\cell\\row\\pard y\\par}")
        << "x\na b\tc\nd\te\ny\n";
    QTest::newRow("footnotes last, numbered")
        << QByteArray("{\\rtf1 a{\\footnote n}b\\par}") << "a1b\n1 n\n";
}

void TestRtfReader::visibleText()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    Document doc;
    QVERIFY(readRtf(view(rtf), doc).ok());
    QCOMPARE(QString::fromStdString(core::rtf::plainText(doc)), expected);
}

// Where each paragraph's list marker ends and how its level aligns it: the
// builder keeps the marker's own format and alignment by them.
void TestRtfReader::listMarkers_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");
    // Level 0 is right-aligned with the template (N), and level 1 is centred with N and a full
    // stop. The first byte of \leveltext is the template's length, and \'00 or \'01 in it stands
    // for that level's number.
    const QByteArray lists =
        "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\leveljc2{\\leveltext\\'03(\\'00);}}"
        "{\\listlevel\\leveljcn1{\\leveltext\\'02\\'01.;}}\\listid1}}"
        "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}";
    // The markers are (1) and 1. with a tab each, so they end at 4 and 3.
    QTest::newRow("made by the reader, aligned by the level")
        << lists + "\\pard\\ls1 a\\par\\pard\\ls1\\ilvl1 b\\par}"
        << "4 right|3 center";
    // 99) and its tab are 4 bytes. The text is the writer's, while the alignment still comes from
    // the list table.
    QTest::newRow("written by the writer, aligned by its level")
        << lists + "{\\listtext 99)\\tab}\\pard\\ls1 a\\par}"
        << "4 right";
    // A tab alone shows no number, so it does not count as a written marker and (1) with its tab
    // is made in its place.
    QTest::newRow("a blank written marker is made anew")
        << lists + "{\\listtext\\tab}\\pard\\ls1 a\\par}"
        << "4 right";
    // \'b7 is one byte in the file but two in UTF-8, and the tab makes 3. The second marker is
    // made from one digit, the full stop and a tab, again 3.
    QTest::newRow("Word 95 markers, written and made, and a paragraph in no list")
        << QByteArray("{\\rtf1{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb x}}a\\par"
                      "\\pard{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}b\\par\\pard c\\par}")
        << "3 left|3 left|0 left";
    // The footnote's paragraph comes first in the document's list.
    QTest::newRow("a footnote in the item leaves its marker known")
        << lists + "{\\listtext 1)\\tab}\\pard\\ls1 a{\\footnote\\pard n\\par}b\\par}"
        << "0 left|3 right";
}

void TestRtfReader::listMarkers()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    Document doc;
    QVERIFY(readRtf(view(rtf), doc).ok());
    QStringList markers;
    // doc.paragraphs holds the paragraphs of footnotes as well as those of the body, so a row with
    // a note expects an entry for it too.
    for (const core::rtf::Paragraph& p : doc.paragraphs) {
        // Anything but right and centre is reported as left, which is also what a paragraph
        // without a marker gives.
        const char* alignment = p.markerAlignment == core::rtf::Alignment::Right    ? "right"
                                : p.markerAlignment == core::rtf::Alignment::Center ? "center"
                                                                                    : "left";
        markers << QString::number(p.markerEnd) + ' ' + alignment;
    }
    QCOMPARE(markers.join('|'), expected);
}

void TestRtfReader::errors_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<ReadCode>("code");
    // The position of the byte where the failing brace or word begins, and 0 for a read that
    // succeeds.
    QTest::addColumn<qulonglong>("offset");

    const QByteArray head = "{\\rtf1";
    QTest::newRow("empty") << QByteArray() << ReadCode::NotRtf << 0ull;
    QTest::newRow("plain text") << QByteArray("Hello") << ReadCode::NotRtf << 0ull;
    QTest::newRow("cut in the signature") << QByteArray("{\\rt") << ReadCode::NotRtf << 0ull;
    QTest::newRow("leading space") << QByteArray(" {\\rtf1}") << ReadCode::NotRtf << 0ull;
    // The head has opened one group already, so MaxGroupDepth - 1 more reach the limit exactly.
    // That none of them is closed is no error.
    QTest::newRow("deepest nesting allowed")
        << head + QByteArray(core::rtf::MaxGroupDepth - 1, '{') << ReadCode::Ok << 0ull;
    // The head is 6 bytes long and its brace is the first level. The brace that goes one too far
    // is thus number MaxGroupDepth of those added, at 6 + MaxGroupDepth - 1.
    QTest::newRow("one group too deep")
        << head + QByteArray(core::rtf::MaxGroupDepth, '{') << ReadCode::NestingTooDeep
        << qulonglong(head.size() + core::rtf::MaxGroupDepth - 1);
    // The 11 bytes in front open two groups, hence the 2. Skipped groups have to be counted like
    // others, or nesting in them would have no limit.
    QTest::newRow("too deep inside a skipped destination")
        << QByteArray("{\\rtf1{\\*\\x") + QByteArray(core::rtf::MaxGroupDepth, '{')
        << ReadCode::NestingTooDeep << qulonglong(11 + core::rtf::MaxGroupDepth - 2);
    // The same offset as for one group too many: the read stops at the first brace past the limit
    // and does not go through the rest.
    QTest::newRow("a million nested groups")
        << head + QByteArray(1'000'000, '{') << ReadCode::NestingTooDeep
        << qulonglong(head.size() + core::rtf::MaxGroupDepth - 1);
    // Ten bytes are asked for and four are left. The offset 7 is that of the word's backslash, not
    // of the missing data.
    QTest::newRow("bin past the end")
        << QByteArray("{\\rtf1 \\bin10 abc}") << ReadCode::BinPastEnd << 7ull;
    // The length must be compared with what is left before anything is copied or reserved. The
    // word starts after {\rtf1 and {\pict, 6 bytes each.
    QTest::newRow("huge bin in a picture")
        << QByteArray("{\\rtf1{\\pict\\bin2147483647 ab}}") << ReadCode::BinPastEnd << 12ull;
    // Data that ends exactly with the file is complete, even though the outermost group is still
    // open.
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
    // ok() must agree with the code for each row, since callers test the one and report the other.
    QCOMPARE(status.ok(), code == ReadCode::Ok);
}

void TestRtfReader::startsAsRtf_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("expected");
    QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi}") << true;
    // The five bytes are enough, with no version number after them. The match is exact: case
    // counts, and nothing may stand in front.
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

// Guides as a word processor writes them: 1251, fonts with charset 204, a
// style sheet, an info group, generator blobs, headings in bold and colour,
// tables with borders and merges, lists, a footnote. Then documents as other
// writers write them, each showing what readers get wrong:
// mac-east-asian: Mac code pages for Japanese, Korean and Chinese, named by the
//    document, a font's charset or its \cpg;
// star-mid-group: "\*" later in a group than its start, the group's text shown;
// mail-fromhtml: a mail body with its HTML kept in \htmltag groups;
// word95-drawing-textbox: Word 95 drawing objects whose text boxes hold text;
// ruby-eq-fields: ruby kept as EQ fields with no stored result, the base shown;
// symbol-font-markers: markers and text in Symbol, Wingdings 1 to 3 and
//    Webdings, glyphs with no Unicode counterpart;
// shape-properties: shape properties in shapes, pictures, groups and outside;
// fields-in-lists: hyperlinks and nested fields in list items, their results in
//    a character style that "\*" starts mid-group;
// lists-from-table: lists numbered from the list table: formats, templates,
//    follows, restarts, legal numbers, overrides that restart, a level that
//    restarts in each section, a marker the writer drew;
// word95-pn-lists: Word 95 lists in \pn: body, bullet, outline levels, a
//    continued item, a run of numbers that a plain paragraph ends;
// abiword-lists: AbiWord's lists, blank \listtext for numbered items;
// footnote-without-mark: footnotes that write no \chftn, numbered in the text
//    and at the end;
// libreoffice-roman-right: LibreOffice's list of roman numbers aligned right,
//    with a centred level inside it and an item in raised text.
// Each dump was checked by hand against the document and LibreOffice's
// rendering of it.
void TestRtfReader::wordProcessorFixture_data()
{
    QTest::addColumn<QString>("name");
    // Each name stands for two fixtures, the document name.rtf and its expected dump name.dump, so
    // a new name here needs both.
    for (const char* name :
         {"guide-1251", "tables-1251", "lists-1251", "mac-east-asian", "star-mid-group",
          "mail-fromhtml", "word95-drawing-textbox", "ruby-eq-fields", "symbol-font-markers",
          "shape-properties", "fields-in-lists", "lists-from-table", "word95-pn-lists",
          "abiword-lists", "footnote-without-mark", "libreoffice-roman-right"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestRtfReader::wordProcessorFixture()
{
    QFETCH(QString, name);
    ReadStatus status;
    const QString dump = dumpOf(rtftest::fixture(qPrintable(name + ".rtf")), &status);
    QCOMPARE(status.code, ReadCode::Ok);
    // The dump file has to match in full, so a change to the dump's format means changing these
    // files too.
    QCOMPARE(dump, QString::fromUtf8(rtftest::fixture(qPrintable(name + ".dump"))));
}

void TestRtfReader::fieldInstruction_data()
{
    QTest::addColumn<QByteArray>("instruction");
    // Joining with a bar keeps the column a plain string. It works as long as no argument in these
    // rows contains one.
    QTest::addColumn<QString>("arguments"); // joined by "|"
    QTest::addColumn<QString>("target");

    QTest::newRow("quoted target with a space")
        << QByteArray(" HYPERLINK \"http://example.com/a b\" ")
        << "HYPERLINK|http://example.com/a b"
        << "http://example.com/a b";
    // The name is matched without regard to case, but the argument list keeps it as written.
    QTest::newRow("bare target, name in lower case")
        << QByteArray("hyperlink http://x.org/") << "hyperlink|http://x.org/"
        << "http://x.org/";
    QTest::newRow("a bookmark alone") << QByteArray("HYPERLINK \\l \"top\"") << "HYPERLINK|\\l|top"
                                      << "#top";
    // The value of \l is a place inside the target and is added to it after a #.
    QTest::newRow("a target and a bookmark in it")
        << QByteArray("HYPERLINK \"doc.htm\" \\l \"part 2\"") << "HYPERLINK|doc.htm|\\l|part 2"
        << "doc.htm#part 2";
    // \o, \t and \m each take the argument after them. Without that rule tip would be the first
    // plain argument and become the target.
    QTest::newRow("switches with values are no target")
        << QByteArray("HYPERLINK \\o \"tip\" \\t \"_blank\" \\m \"map\" \"real\"")
        << "HYPERLINK|\\o|tip|\\t|_blank|\\m|map|real"
        << "real";
    QTest::newRow("the first plain argument wins")
        << QByteArray("HYPERLINK one two") << "HYPERLINK|one|two"
        << "one";
    // There is no argument left for \l to take, so there is no bookmark, and not even a lone #
    // comes out.
    QTest::newRow("a switch at the end takes nothing")
        << QByteArray("HYPERLINK \\l") << "HYPERLINK|\\l"
        << "";
    // The missing quote is treated as standing at the end, so the space inside still belongs to
    // the target.
    QTest::newRow("a quote left open runs to the end")
        << QByteArray("HYPERLINK \"http://x/ y") << "HYPERLINK|http://x/ y"
        << "http://x/ y";
    QTest::newRow("tabs and line ends between arguments")
        << QByteArray("\tHYPERLINK\r\n\"t\"\t") << "HYPERLINK|t"
        << "t";
    QTest::newRow("a longer name is another field")
        << QByteArray("HYPERLINKED x") << "HYPERLINKED|x"
        << "";
    // The target is empty for a field that is not a hyperlink, while its arguments are still split
    // in the same way.
    QTest::newRow("another field") << QByteArray("PAGE \\* MERGEFORMAT") << "PAGE|\\*|MERGEFORMAT"
                                   << "";
    QTest::newRow("empty") << QByteArray("   ") << ""
                           << "";
}

// Field instructions are read as a command line: arguments, then what each
// kind of field makes of them.
void TestRtfReader::fieldInstruction()
{
    QFETCH(QByteArray, instruction);
    QFETCH(QString, arguments);
    QFETCH(QString, target);
    // The view points into instruction, which lives to the end of the function, so both calls
    // below can use it.
    const std::string_view text = view(instruction);
    QStringList args;
    for (const std::string& a : core::rtf::fieldArguments(text))
        args << QString::fromStdString(a);
    QCOMPARE(args.join(QLatin1Char('|')), arguments);
    QCOMPARE(QString::fromStdString(core::rtf::hyperlinkTarget(text)), target);
}

// Each word that sets one field of a character or paragraph format, on and
// off, inside and past the limits its field holds.
void TestRtfReader::formatWords_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    // Zero and negative sizes count as none given, and 99999 is cut to 3276. That makes a equal to
    // b and c equal to d, hence two runs.
    QTest::newRow("font sizes") << QByteArray(
                                       "{\\rtf1{\\fs0 a}{\\fs-5 b}{\\fs99999 c}{\\fs3276 d}}")
                                << "P\n  \"ab\"\n  \"cd\" fs3276\n";
    // A toggle without a number switches on and 0 switches off. \plain clears the bold that is
    // still on before d.
    QTest::newRow("toggles")
        << QByteArray(
               "{\\rtf1{\\b a}{\\b\\b0 b}{\\b1\\i\\strike\\caps\\scaps c}{\\b\\i\\i0\\plain d}}")
        << "P\n  \"a\" b\n  \"b\"\n  \"c\" b i strike caps scaps\n  \"d\"\n";
    QTest::newRow("underlines")
        << QByteArray("{\\rtf1{\\ul a}{\\uldb b}{\\ulth c}{\\uld d}{\\uldash e}{\\uldashd "
                      "f}{\\uldashdd g}{\\ulwave h}{\\ulw i}{\\ul\\ulnone j}{\\uldb0 k}}")
        << "P\n  \"a\" ul\n  \"b\" uldb\n  \"c\" ulth\n  \"d\" uld\n  \"e\" uldash\n  \"f\" "
           "uldashd\n  \"g\" uldashdd\n  \"h\" ulwave\n  \"i\" ulw\n  \"jk\"\n";
    // For backgrounds and highlights 0 means none and leaves no word. \cf differs: 0 is kept, and
    // so is a negative index, which no colour table can hold.
    QTest::newRow("colour indexes")
        << QByteArray("{\\rtf1{\\highlight0 a}{\\highlight3 b}{\\cb0 c}{\\chcbpat2 d}{\\chcfpat0 "
                      "e}{\\cf0 f}{\\cf-4 g}}")
        << "P\n  \"a\"\n  \"b\" highlight3\n  \"c\"\n  \"d\" cb2\n  \"e\"\n  \"f\" cf0\n  \"g\" "
           "cf-4\n";
    // The share is kept between 0 and 10000, the hundredths of a percent that make it full.
    QTest::newRow("character shading")
        << QByteArray("{\\rtf1{\\chshdng20000 a}{\\chshdng-5 b}{\\chshdng2500 c}}")
        << "P\n  \"a\" chshdng10000\n  \"b\"\n  \"c\" chshdng2500\n";
    // \expnd is multiplied by 5 and then limited like \expndtw, so b and c arrive at the same
    // -31680 and merge.
    QTest::newRow("spacing and kerning")
        << QByteArray("{\\rtf1{\\expnd99999999 a}{\\expnd-99999999 b}{\\expndtw-99999999 "
                      "c}{\\kerning-1 d}{\\kerning99999 e}}")
        << "P\n  \"a\" expndtw31680\n  \"bc\" expndtw-31680\n  \"d\"\n  \"e\" kerning3276\n";
    QTest::newRow("raised and lowered")
        << QByteArray("{\\rtf1{\\up99999 a}{\\dn-5 b}{\\dn c}{\\up0 d}}")
        << "P\n  \"a\" up3276\n  \"b\"\n  \"c\" up-6\n  \"d\"\n";
    // Raised and lowered share one setting, so in the last group \sub replaces \super.
    QTest::newRow("super and subscript")
        << QByteArray(
               "{\\rtf1{\\super a}{\\super0 b}{\\sub c}{\\sub\\nosupersub d}{\\super\\sub e}}")
        << "P\n  \"a\" super\n  \"b\"\n  \"c\" sub\n  \"d\"\n  \"e\" sub\n";
    QTest::newRow("alignment") << QByteArray(
                                      "{\\rtf1\\qc a\\par\\qj b\\par\\qr\\ql c\\par\\qr d\\par}")
                               << "P qc\n  \"a\"\nP qj\n  \"b\"\nP\n  \"c\"\nP qr\n  \"d\"\n";
    // Both signs stop at 31680. The second paragraph has no \pard and inherits all the lengths;
    // \slmult0 then clears the one flag.
    QTest::newRow("paragraph lengths")
        << QByteArray("{\\rtf1\\li-99999999\\ri99999999\\fi-5\\sb-99999999\\sa99999999\\sl-"
                      "99999999\\slmult1 d\\par\\slmult0\\pagebb e\\par}")
        << "P li-31680 ri31680 fi-5 sb-31680 sa31680 sl-31680 slmult\n  \"d\"\nP li-31680 ri31680 "
           "fi-5 sb-31680 sa31680 sl-31680 pagebb break\n  \"e\"\n";
    // Levels run from 0 to 8. 9 and -1 mean body text and also remove a level inherited from the
    // paragraph before.
    QTest::newRow("outline levels")
        << QByteArray("{\\rtf1\\outlinelevel9 a\\par\\outlinelevel-1 b\\par\\outlinelevel8 "
                      "c\\par\\outlinelevel0 d\\par}")
        << "P\n  \"a\"\nP\n  \"b\"\nP outline8\n  \"c\"\nP outline0\n  \"d\"\n";
    // \ls0 means no list. The level is held between 0 and 8, and level 0 is not written, so c
    // shows ls5 alone. No table defines list 5, so no marker is made.
    QTest::newRow("lists") << QByteArray("{\\rtf1\\ls0 a\\par\\ls5\\ilvl99 b\\par\\ilvl-3 c\\par}")
                           << "P\n  \"a\"\nP ls5 ilvl8\n  \"b\"\nP ls5\n  \"c\"\n";
    // A depth of 0 or less wins over \intbl and leaves an ordinary paragraph. A depth of 99 with
    // no outer cells gives one table, not 99 inside each other.
    QTest::newRow("table depth")
        << QByteArray(
               "{\\rtf1\\intbl\\itap0 a\\par\\intbl\\itap-5 b\\par\\intbl\\itap99 c\\cell\\row}")
        << "P\n  \"a\"\nP\n  \"b\"\nT\n  R\n    C\n      P\n        \"c\"\n";
    // The shading is held between 0 and 10000, and 0 is not written. \cfpat leaves no word in the
    // dump, so this row checks just that it does no harm.
    QTest::newRow("paragraph shading")
        << QByteArray(
               "{\\rtf1\\cbpat0\\cfpat4\\shading20000 a\\par\\cbpat2\\cfpat0\\shading-1 b\\par}")
        << "P shading10000\n  \"a\"\nP cbpat2\n  \"b\"\n";
}

void TestRtfReader::formatWords()
{
    model();
}

void TestRtfReader::fontClassification_data()
{
    QTest::addColumn<QByteArray>("entry"); // one font table entry
    // The family is stored as an int, which spares FontFamily a metatype declaration like the one
    // ReadCode has.
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("panose");
    using F = core::rtf::FontFamily;
    // The \panose digits are kept as text, apart from the name that follows their group.
    QTest::newRow("Word's Times New Roman")
        << QByteArray("\\f0\\froman\\fcharset204\\fprq2{\\*\\panose 02020603050405020304}"
                      "Times New Roman Cyr;")
        << int(F::Roman) << "02020603050405020304";
    QTest::newRow("family alone") << QByteArray("\\f0\\fswiss Arial CE;") << int(F::Swiss) << "";
    QTest::newRow("modern") << QByteArray("\\f0\\fmodern Courier;") << int(F::Modern) << "";
    QTest::newRow("script") << QByteArray("\\f0\\fscript Corsiva;") << int(F::Script) << "";
    QTest::newRow("decor") << QByteArray("\\f0\\fdecor Old English;") << int(F::Decor) << "";
    QTest::newRow("tech") << QByteArray("\\f0\\ftech Symbol;") << int(F::Tech) << "";
    QTest::newRow("bidi") << QByteArray("\\f0\\fbidi Arial;") << int(F::Bidi) << "";
    // An entry without a family word gives the same value as \fnil.
    QTest::newRow("none said") << QByteArray("\\f0 Arial;") << int(F::Nil) << "";
    // Ten bytes at most; what is not a hex digit is no part of it.
    QTest::newRow("panose too long")
        << QByteArray("\\f0\\fnil{\\*\\panose 020b 0604020202020204ffff}X;") << int(F::Nil)
        << "020b0604020202020204";
}

// The font table's classification of each face, for fonts that are not
// installed; the name still reads whole.
void TestRtfReader::fontClassification()
{
    QFETCH(QByteArray, entry);
    QFETCH(int, family);
    QFETCH(QString, panose);
    Document doc;
    // The joined bytes are a temporary that lives until the end of this statement. That covers
    // readRtf(), but a view of them must not be kept for later.
    QVERIFY(readRtf(view("{\\rtf1{\\fonttbl{" + entry + "}}\\f0 x\\par}"), doc).ok());
    QCOMPARE(doc.fonts.size(), std::size_t{1});
    QCOMPARE(int(doc.fonts[0].family), family);
    QCOMPARE(QString::fromStdString(doc.fonts[0].panose), panose);
    QVERIFY(!doc.fonts[0].name.empty());
    // The digits' group stands in the middle of the entry, so this makes sure that its word has
    // not run into the name.
    QVERIFY(doc.fonts[0].name.find("panose") == std::string::npos);
}

// Each paragraph knows its style, and Word's "no space between paragraphs of
// the same style", given in the style or on the paragraph.
void TestRtfReader::paragraphStyles()
{
    Document doc;
    // Four cases in turn: the style's flag, the style with the flag switched off on the paragraph,
    // the flag without a style, and neither.
    QVERIFY(readRtf(view("{\\rtf1{\\stylesheet{\\s15\\li720\\sa200\\contextualspace List "
                         "Paragraph;}}\\pard\\s15 a\\par\\pard\\s15\\contextualspace0 b\\par"
                         "\\pard\\contextualspace c\\par\\pard d\\par}"),
                    doc)
                .ok());
    QCOMPARE(doc.paragraphs.size(), std::size_t{4});
    // A paragraph holds an index into paraFormats and not the format itself, and the lambda
    // returns a copy of the entry.
    const auto format = [&](std::size_t i) { return doc.paraFormats[doc.paragraphs[i].format]; };
    QCOMPARE(format(0).style, 15);
    QVERIFY(format(0).contextualSpace);
    QCOMPARE(format(0).leftIndent, 720);
    QCOMPARE(format(1).style, 15);
    // The paragraph's own \contextualspace0 comes after \s15 and wins, while the style number
    // stays.
    QVERIFY(!format(1).contextualSpace);
    // \pard takes the paragraph out of its style, which the model stores as NoIndex.
    QCOMPARE(format(2).style, core::rtf::NoIndex);
    QVERIFY(format(2).contextualSpace);
    QVERIFY(!format(3).contextualSpace);
}

// No application object is created here, so code under test must not come to depend on one.
QTEST_APPLESS_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
