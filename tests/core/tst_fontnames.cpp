// The face a document's font is drawn in: its name without the script
// suffix, the twins of the Windows faces, and the kind of a face that is not
// known, from the font table as the reader reads it.
#include "RtfTestData.h"
#include "core/FontNames.h"
#include "core/rtf/Reader.h"

#include <QStringList>
#include <QtTest>

using core::FaceKind;
using core::rtf::FontFamily;
using rtftest::q;
using rtftest::view;

// A column type of a data table travels through QVariant, so it has to be a declared metatype; the
// FontFamily column of kind_data() depends on this. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(core::FaceKind)
Q_DECLARE_METATYPE(core::rtf::FontFamily)

namespace {

// Turns a kind into a word, so that the tables can state it as text, a failed comparison prints
// something readable, and fromTheFontTable() can join it to a face name. The switch has no
// default, so a compiler that warns about unhandled enumerators can point here when a kind is
// added.
QString kindName(FaceKind kind)
{
    switch (kind) {
    case FaceKind::Unknown:
        return QStringLiteral("unknown");
    case FaceKind::Serif:
        return QStringLiteral("serif");
    case FaceKind::Sans:
        return QStringLiteral("sans");
    case FaceKind::Monospace:
        return QStringLiteral("mono");
    case FaceKind::Script:
        return QStringLiteral("script");
    case FaceKind::Decorative:
        return QStringLiteral("decorative");
    }
    // Reached only by a value that no case names; the empty string equals none of the kinds
    // expected in the tables.
    return QString();
}

// Copies the views into a QStringList, which QCOMPARE can compare and print. The order is kept, so
// twins() checks the order of preference as well as the names.
QStringList names(std::span<const std::string_view> faces)
{
    QStringList out;
    for (const std::string_view f : faces)
        out.append(q(std::string(f)));
    return out;
}

} // namespace

// QtTest runs the private slots and pairs them by name: X_data() fills the table and X() then runs
// once for each row. Renaming one of a pair without the other breaks the link.
class TestFontNames : public QObject
{
    Q_OBJECT

private slots:
    void baseName_data();
    void baseName();
    void twins_data();
    void twins();
    void kind_data();
    void kind();
    void fromTheFontTable_data();
    void fromTheFontTable();
};

// A suffix goes only when it is a whole last word with a name before it. Letter case does not
// matter for the match, and what remains keeps the case it had.
void TestFontNames::baseName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("base");

    QTest::newRow("Cyr") << "Times New Roman Cyr"
                         << "Times New Roman";
    QTest::newRow("CE") << "Arial CE"
                        << "Arial";
    QTest::newRow("Greek") << "Courier New Greek"
                           << "Courier New";
    QTest::newRow("Tur") << "Arial Tur"
                         << "Arial";
    QTest::newRow("Baltic") << "Times New Roman Baltic"
                            << "Times New Roman";
    // In this form the brackets and the space before them go together with the word.
    QTest::newRow("in brackets") << "Times New Roman (Hebrew)"
                                 << "Times New Roman";
    QTest::newRow("any case") << "arial CYR"
                              << "arial";
    QTest::newRow("no suffix") << "Arial"
                               << "Arial";
    // "Cyrillic" begins with "Cyr", so a match on the first letters alone would wrongly cut this
    // name.
    QTest::newRow("a word that starts like one") << "Arial Cyrillic"
                                                 << "Arial Cyrillic";
    QTest::newRow("inside the name") << "Cyr Sans"
                                     << "Cyr Sans";
    // Cutting here would leave a font with an empty name, so the string comes back whole, leading
    // space included.
    QTest::newRow("no word before it") << " Cyr"
                                       << " Cyr";
    // The cut is made once and not repeated: "Cyr" goes, and "CE" stays although it is a suffix
    // too.
    QTest::newRow("only one suffix goes") << "Arial CE Cyr"
                                          << "Arial CE";
}

void TestFontNames::baseName()
{
    QFETCH(QString, name);
    QFETCH(QString, base);
    // Kept in a local because the result can be held as a view, as fromTheFontTable() does; the
    // characters must live until the comparison is done.
    const std::string n = name.toStdString();
    QCOMPARE(q(std::string(core::baseFontName(n))), base);
}

// An empty list is a normal answer, given both for a known face without a twin and for a name that
// is not known at all.
void TestFontNames::twins_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QStringList>("twins");

    QTest::newRow("Times New Roman") << "Times New Roman" << QStringList{"Liberation Serif"};
    QTest::newRow("Arial") << "Arial" << QStringList{"Liberation Sans"};
    QTest::newRow("Courier New, any case") << "courier new" << QStringList{"Liberation Mono"};
    QTest::newRow("DejaVu where Liberation has none") << "Verdana" << QStringList{"DejaVu Sans"};
    // Two candidates, best first; swapping them fails the row.
    QTest::newRow("its twin, then the nearest")
        << "Georgia" << QStringList{"Gelasio", "DejaVu Serif"};
    QTest::newRow("known, with no twin") << "Comic Sans MS" << QStringList{};
    QTest::newRow("not a Windows face") << "Peterburg" << QStringList{};
    // metricTwins() does not strip suffixes itself. A caller with a name from a document has to
    // pass it through baseFontName() first, or "Arial Cyr" finds nothing where "Arial" finds its
    // twin.
    QTest::newRow("a suffixed name is no face") << "Arial Cyr" << QStringList{};
}

void TestFontNames::twins()
{
    QFETCH(QString, face);
    QFETCH(QStringList, twins);
    const std::string f = face.toStdString();
    QCOMPARE(names(core::metricTwins(f)), twins);
}

// The rows follow the order in which the sources are asked: the known face, PANOSE, the family,
// the words of the name. The rows named "over" set two sources against each other, so asking them
// in another order changes the result.
void TestFontNames::kind_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<FontFamily>("family");
    QTest::addColumn<QString>("panose");
    QTest::addColumn<QString>("kind");

    // PANOSE is passed as text: twenty hex digits, two for each of its ten bytes.
    const QString arial = QStringLiteral("020b0604020202020204");
    const QString times = QStringLiteral("02020603050405020304");
    const QString courier = QStringLiteral("02070309020205020404");

    // A known face is what it is, whatever a writer calls it.
    QTest::newRow("known face over its family") << "Arial" << FontFamily::Roman << ""
                                                << "sans";
    QTest::newRow("known face over its panose")
        << "Courier New" << FontFamily::Nil << times << "mono";
    // PANOSE comes from the face itself and is finer than the family.
    QTest::newRow("panose sans over roman") << "Pragmatica" << FontFamily::Roman << arial << "sans";
    QTest::newRow("panose serif over swiss")
        << "Peterburg" << FontFamily::Swiss << times << "serif";
    // With Nil as the family here and in the next rows, the family cannot supply the expected
    // kind.
    QTest::newRow("panose monospaced") << "Elite" << FontFamily::Nil << courier << "mono";
    QTest::newRow("panose handwriting") << "Quill" << FontFamily::Nil << "03010101010101010101"
                                        << "script";
    QTest::newRow("panose decorative") << "Poster" << FontFamily::Nil << "04020705040a02060702"
                                       << "decorative";
    QTest::newRow("panose flared is sans") << "Flare" << FontFamily::Nil << "020e0502020502020204"
                                           << "sans";
    // The same digits as arial but for the capital B, so the result has to be the same too.
    QTest::newRow("panose upper case digits") << "Grot" << FontFamily::Nil << "020B0604020202020204"
                                              << "sans";
    // Panose that decides nothing leaves it to the family.
    QTest::newRow("panose any") << "Peterburg" << FontFamily::Roman << "00000000000000000000"
                                << "serif";
    QTest::newRow("panose text, serifs any")
        << "Peterburg" << FontFamily::Roman << "02000500000000000000"
        << "serif";
    // All ten bytes are present and readable, yet they settle no kind, so Swiss decides.
    QTest::newRow("panose symbols") << "Signs" << FontFamily::Swiss << "05050102010706020507"
                                    << "sans";
    // One byte is too little to judge by; the family word gives mono.
    QTest::newRow("panose cut short") << "Peterburg" << FontFamily::Modern << "02"
                                      << "mono";
    // After the bad first byte the digits are those of arial. A reader that skipped the byte and
    // went on would say sans; the whole string is dropped instead and Roman gives serif.
    QTest::newRow("panose not hex") << "Peterburg" << FontFamily::Roman << "zz0b0604020202020204"
                                    << "serif";
    QTest::newRow("roman") << "Peterburg" << FontFamily::Roman << ""
                           << "serif";
    QTest::newRow("swiss") << "Pragmatica" << FontFamily::Swiss << ""
                           << "sans";
    QTest::newRow("modern") << "Prestige Elite" << FontFamily::Modern << ""
                            << "mono";
    QTest::newRow("script") << "Quill" << FontFamily::Script << ""
                            << "script";
    QTest::newRow("decor") << "Poster" << FontFamily::Decor << ""
                           << "decorative";
    // With no family, words of the name; "Sans" before "Serif", "Mono" first.
    QTest::newRow("name: sans serif") << "Pragmatica Sans Serif" << FontFamily::Nil << ""
                                      << "sans";
    // The name also contains "Sans", so looking for that word first would give sans.
    QTest::newRow("name: mono sans") << "Lucida Sans Typewriter" << FontFamily::Nil << ""
                                     << "mono";
    QTest::newRow("name: roman") << "Academy Roman" << FontFamily::Nil << ""
                                 << "serif";
    // Bidi gives sans with no help from the name, unlike Nil in the next row, which leaves the
    // kind unknown.
    QTest::newRow("bidi") << "Nazanin" << FontFamily::Bidi << ""
                          << "sans";
    QTest::newRow("nothing to go by") << "Peterburg" << FontFamily::Nil << ""
                                      << "unknown";
    QTest::newRow("tech tells nothing") << "Marks" << FontFamily::Tech << ""
                                        << "unknown";
}

void TestFontNames::kind()
{
    QFETCH(QString, face);
    QFETCH(FontFamily, family);
    QFETCH(QString, panose);
    QFETCH(QString, kind);
    const std::string f = face.toStdString();
    const std::string p = panose.toStdString();
    QCOMPARE(kindName(core::faceKind(f, family, p)), kind);
}

// What the reader keeps of each font-table entry, told by the face it gives:
// name, family and PANOSE digits together.
void TestFontNames::fromTheFontTable_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("faces");
    QTest::addColumn<QString>("text");

    // The first two entries lose "Cyr" on the way to the expected names. The third has no PANOSE
    // group and gets mono from \fmodern.
    QTest::newRow("as Word writes it")
        << QByteArray("{\\rtf1{\\fonttbl"
                      "{\\f0\\froman\\fcharset204\\fprq2{\\*\\panose 02020603050405020304}"
                      "Times New Roman Cyr;}"
                      "{\\f1\\fswiss\\fcharset204\\fprq2{\\*\\panose 020b0604020202020204}"
                      "Arial Cyr;}"
                      "{\\f2\\fmodern\\fcharset204\\fprq1 Prestige Elite;}}}")
        << QStringList{"Times New Roman serif", "Arial sans", "Prestige Elite mono"} << "";
    // Only the semicolon parts these entries. B has no family word and must come out unknown; if
    // the family of A were carried over, it would read mono.
    QTest::newRow("each entry its own, without groups")
        << QByteArray("{\\rtf1{\\fonttbl\\f0\\fmodern A;\\f1 B;\\f2\\fscript C;}}")
        << QStringList{"A mono", "B unknown", "C script"} << "";
    // These digits would make A sans if they reached font 0. They must not show up in the text
    // either, which is just x and the line end from \par.
    QTest::newRow("panose outside the font table ignored")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\froman A;}}"
                      "{\\*\\panose 020b0604020202020204}\\f0 x\\par}")
        << QStringList{"A serif"} << "x\n";
    // \fmodern comes after \f0 has selected the font, so a reader that applied it to the current
    // font would turn A into mono.
    QTest::newRow("family words outside the font table ignored")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 A;}}\\f0\\fmodern x\\par}")
        << QStringList{"A unknown"} << "x\n";
}

void TestFontNames::fromTheFontTable()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, faces);
    QFETCH(QString, text);
    core::rtf::Document doc;
    // Checked first, because the fonts and the text below mean something only after a successful
    // read.
    QVERIFY(core::rtf::readRtf(view(rtf), doc).ok());
    QStringList read;
    for (const core::rtf::Font& f : doc.fonts) {
        // The suffix has to go before the kind is asked for, since known faces are listed under
        // their plain names. The view needs its characters alive, and doc keeps f.name through the
        // loop.
        const std::string_view base = core::baseFontName(f.name);
        read.append(q(std::string(base)) + ' ' +
                    kindName(core::faceKind(base, f.family, f.panose)));
    }
    QCOMPARE(read, faces);
    // Shows that nothing from the font table, names or digits, leaked into the body text.
    QCOMPARE(q(core::rtf::plainText(doc)), text);
}

// Makes a main() without an application object, which is enough for tests that use neither widgets
// nor an event loop. The .moc include below is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_APPLESS_MAIN(TestFontNames)
#include "tst_fontnames.moc"
