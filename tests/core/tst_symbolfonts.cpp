/*
 * Checks the mapping from font names to symbol fonts, and from a font and a byte to a Unicode code
 * point. A result of 0 stands for no glyph throughout. The last test covers the lookup that gets a
 * byte without a font and has to choose between the Wingdings and Symbol tables itself.
 */
#include "core/rtf/SymbolFonts.h"

#include <QString>
#include <QtTest>

using core::rtf::SymbolFont;

// Lets the enum be stored in a QVariant, which addColumn and QFETCH rely on. The macro has to
// stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(core::rtf::SymbolFont)

class TestSymbolFonts : public QObject
{
    Q_OBJECT

private slots:
    void named_data();
    void named();
    void glyphs_data();
    void glyphs();
    void privateUse_data();
    void privateUse();
};

void TestSymbolFonts::named_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<SymbolFont>("font");
    QTest::newRow("Symbol") << "Symbol" << SymbolFont::Symbol;
    QTest::newRow("case does not count") << "WINGDINGS" << SymbolFont::Wingdings;
    QTest::newRow("Wingdings 2") << "Wingdings 2" << SymbolFont::Wingdings2;
    QTest::newRow("Wingdings 3") << "wingdings 3" << SymbolFont::Wingdings3;
    QTest::newRow("Webdings") << "Webdings" << SymbolFont::Webdings;
    // The whole name must match: beginning with "Symbol" is not enough, just as "Wingdings 4"
    // below does not fall back to Wingdings.
    QTest::newRow("a text font") << "Symbol Sans" << SymbolFont::None;
    QTest::newRow("Wingdings 4 is no font") << "Wingdings 4" << SymbolFont::None;
}

void TestSymbolFonts::named()
{
    QFETCH(QString, name);
    QFETCH(SymbolFont, font);
    QCOMPARE(core::rtf::symbolFontNamed(name.toStdString()), font);
}

// The glyphs at both ends of each table, the ones lists use, and glyphs with
// no counterpart.
void TestSymbolFonts::glyphs_data()
{
    QTest::addColumn<SymbolFont>("font");
    QTest::addColumn<int>("byte");
    QTest::addColumn<uint>("expected");
    QTest::newRow("Symbol alpha") << SymbolFont::Symbol << 0x61 << 0x03B1u;
    QTest::newRow("Symbol bullet") << SymbolFont::Symbol << 0xB7 << 0x2022u;
    // Control bytes give 0 rather than passing through unchanged.
    QTest::newRow("Symbol control byte") << SymbolFont::Symbol << 0x09 << 0u;
    QTest::newRow("Symbol 0x80 has no glyph") << SymbolFont::Symbol << 0x80 << 0u;
    QTest::newRow("Wingdings pencil") << SymbolFont::Wingdings << 0x21 << 0x1F589u;
    QTest::newRow("Wingdings digit 3 is a page") << SymbolFont::Wingdings << 0x33 << 0x1F5CFu;
    QTest::newRow("Wingdings arrowhead") << SymbolFont::Wingdings << 0xD8 << 0x27A2u;
    QTest::newRow("Wingdings check mark") << SymbolFont::Wingdings << 0xFC << 0x2713u;
    QTest::newRow("Wingdings Windows logo") << SymbolFont::Wingdings << 0xFF << 0u;
    QTest::newRow("Wingdings 2 check mark") << SymbolFont::Wingdings2 << 0x50 << 0x2713u;
    QTest::newRow("Wingdings 2 asterism") << SymbolFont::Wingdings2 << 0xF9 << 0x2042u;
    QTest::newRow("Wingdings 2 0xFF") << SymbolFont::Wingdings2 << 0xFF << 0u;
    QTest::newRow("Wingdings 3 triangle") << SymbolFont::Wingdings3 << 0x70 << 0x25B2u;
    QTest::newRow("Wingdings 3 last arrow") << SymbolFont::Wingdings3 << 0xF0 << 0x1F897u;
    QTest::newRow("Webdings spider") << SymbolFont::Webdings << 0x21 << 0x1F577u;
    QTest::newRow("Webdings dove") << SymbolFont::Webdings << 0xFF << 0x1F54Au;
    // Without a symbol font even a plain letter, 0x41, gives 0, so the caller has to treat the
    // byte as ordinary text itself.
    QTest::newRow("no symbol font") << SymbolFont::None << 0x41 << 0u;
}

void TestSymbolFonts::glyphs()
{
    QFETCH(SymbolFont, font);
    QFETCH(int, byte);
    QFETCH(uint, expected);
    // The cast to unsigned char keeps 0xFF at 255, where a signed char would be negative. The cast
    // to uint gives both sides of QCOMPARE the same type.
    QCOMPARE(uint(core::rtf::symbolToUnicode(font, static_cast<unsigned char>(byte))), expected);
}

// Codes of symbol fonts in a text font: list glyphs of Wingdings, else Symbol.
void TestSymbolFonts::privateUse_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<uint>("expected");
    QTest::newRow("Symbol's bullet") << 0xB7 << 0x2022u;
    QTest::newRow("Wingdings' small square") << 0xA7 << 0x25AAu;
    QTest::newRow("Wingdings' black circle") << 0x6C << 0x25CFu;
    // Wingdings has a pencil at 0x21, as the glyphs test shows, but it is not one of the list
    // glyphs, so the answer comes from Symbol.
    QTest::newRow("ASCII through Symbol") << 0x21 << 0x21u;
    QTest::newRow("no glyph in either") << 0x80 << 0u;
}

void TestSymbolFonts::privateUse()
{
    QFETCH(int, byte);
    QFETCH(uint, expected);
    QCOMPARE(uint(core::rtf::privateUseSymbol(static_cast<unsigned char>(byte))), expected);
}

QTEST_APPLESS_MAIN(TestSymbolFonts)
#include "tst_symbolfonts.moc"
