/*
 * Checks the built-in catalogue of 54 guides against tables written out by hand: text lengths for
 * each row, the data file name for each file number, and the full texts of selected rows. Entries
 * are reached in two ways, by indexing guideCatalogue() directly and through entryForRow(), which
 * must also answer for rows that do not exist. Qt Test calls a function ending in _data first and
 * then runs its partner once per table row. No test changes the catalogue, so their order does not
 * matter.
 */
#include "core/Catalogue.h"

#include <QSet>
#include <QString>
#include <QtTest>

using core::entryForRow;
using core::guideCatalogue;

namespace {

// The catalogue holds UTF-8 while the tests count characters, so texts are converted before they
// are measured. An en dash is three bytes but one QChar.
QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void lengths_data();
    void lengths();
    void fileNumberMap();
    void dataFileShape();
    void storedTexts_data();
    void storedTexts();
    void rowLookup_data();
    void rowLookup();
};

void TestCatalogue::lengths_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("itemLength");
    QTest::addColumn<int>("titleLength");
    // Lengths in characters as published, row by row.
    const int item[54] = {29, 33, 35, 35, 29, 27, 29, 28, 35, 35, 31, 18, 22, 27, 27, 21, 34, 34,
                          28, 20, 26, 29, 36, 31, 33, 39, 39, 26, 22, 25, 26, 26, 25, 25, 22, 19,
                          23, 23, 24, 22, 22, 22, 22, 36, 34, 24, 31, 36, 26, 22, 22, 29, 29, 25};
    // A title is mostly the item text with one asterisk before it and five characters after it, so
    // six longer: row 0 has 29 and 35. Titles that also gain the blank and the word "гайд" are
    // eleven longer, as row 8 with 35 and 46.
    const int title[54] = {35, 38, 45, 45, 35, 34, 36, 35, 46, 46, 37, 24, 28, 38, 38, 27, 45, 45,
                           34, 26, 32, 34, 42, 37, 39, 50, 50, 32, 28, 31, 32, 32, 36, 36, 28, 25,
                           29, 29, 30, 32, 32, 33, 33, 42, 40, 30, 37, 42, 32, 28, 28, 40, 40, 30};
    // Both arrays are indexed by catalogue row, so an entry inserted in the middle shifts all
    // later values in both of them, and the row numbers in the other tables too.
    for (int r = 0; r < 54; ++r)
        QTest::addRow("row %d", r) << r << item[r] << title[r];
}

void TestCatalogue::lengths()
{
    QFETCH(int, row);
    QFETCH(int, itemLength);
    QFETCH(int, titleLength);
    const auto& e = guideCatalogue()[static_cast<std::size_t>(row)];
    QCOMPARE(q(e.ItemText).size(), itemLength);
    QCOMPARE(q(e.TitleText).size(), titleLength);
    // The length alone cannot show that the asterisks are in place. Blanks just inside them are
    // accepted, because rows 5 and 7 have them.
    QVERIFY(q(e.TitleText).startsWith(u'*'));
    QVERIFY(q(e.TitleText).endsWith(QStringLiteral("* -- ")));
}

void TestCatalogue::fileNumberMap()
{
    // File number -> row, as the collection was numbered.
    const int rowOfNumber[55] = {-1, 11, 12, 4,  51, 18, 19, 29, 28, 31, 32, 47, 46, 48,
                                 52, 53, 44, 15, 50, 0,  5,  7,  6,  13, 24, 27, 30, 14,
                                 23, 34, 2,  35, 25, 21, 20, 8,  16, 17, 1,  10, 9,  3,
                                 49, 45, 43, 39, 40, 41, 42, 36, 37, 38, 22, 33, 26};
    // There is no file number 0, so slot 0 holds -1 and the loop has to start at 1. Numbers are
    // padded to two digits: 1 leads to row 11 and db\00-01.GCF, 19 to row 0 and db\00-19.GCF.
    for (int n = 1; n <= 54; ++n) {
        const QString expected = QStringLiteral("db\\00-%1.GCF").arg(n, 2, 10, QLatin1Char('0'));
        QCOMPARE(q(guideCatalogue()[static_cast<std::size_t>(rowOfNumber[n])].DataFile), expected);
    }
}

void TestCatalogue::dataFileShape()
{
    // The set shows that no two rows share a file, and its final size that there are exactly 54
    // entries. The tests that index rows 0 to 53 would not notice an extra one.
    QSet<QString> seen;
    for (const auto& e : guideCatalogue()) {
        const QString f = q(e.DataFile);
        // Three characters for the folder and backslash, three for "00-", two digits and four for
        // the ending.
        QCOMPARE(f.size(), 12);
        QVERIFY2(f.startsWith(QStringLiteral("db\\00-")) && f.endsWith(QStringLiteral(".GCF")),
                 qPrintable(f));
        QVERIFY2(!seen.contains(f), qPrintable(f));
        seen.insert(f);
    }
    QCOMPARE(seen.size(), 54);
}

// Each row holds one irregularity of the stored texts, which must be kept to the letter. Tidying
// the catalogue, for instance making "juggernaut" in the last title match its item text, fails
// here.
void TestCatalogue::storedTexts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::newRow("first row") << 0 << QStringLiteral("Abaddon - the Lord of Avernus")
                               << QStringLiteral("*Abaddon - the Lord of Avernus* -- ");
    QTest::newRow("apostrophe dropped") << 1 << QStringLiteral("Anub'arak - The Nerubian Assassin")
                                        << QStringLiteral("*Anubarak - The Nerubian Assassin* -- ");
    QTest::newRow("space before asterisk") << 5 << QStringLiteral("Balanar - The Night Stalker")
                                           << QStringLiteral("*Balanar - The Night Stalker * -- ");
    QTest::newRow("space after asterisk") << 7 << QStringLiteral("Banehallow - The Lycanthrope")
                                          << QStringLiteral("* Banehallow - The Lycanthrope* -- ");
    QTest::newRow("en dash") << 8 << QString::fromUtf8("Black Arachnia \u2013 The Broodmother(1)")
                             << QString::fromUtf8("*Black Arachnia - The Broodmother(1 гайд)* -- ");
    QTest::newRow("hyphen") << 9 << QStringLiteral("Black Arachnia - The Broodmother(2)")
                            << QString::fromUtf8("*Black Arachnia - The Broodmother(2 гайд)* -- ");
    QTest::newRow("double space") << 16 << QStringLiteral("Darkterror -  The Faceless Void(1)")
                                  << QString::fromUtf8(
                                         "*Darkterror -  The Faceless Void(1 гайд)* -- ");
    QTest::newRow("longest") << 25 << QStringLiteral("Lesale Deathbringer - The Venomancer(1)")
                             << QString::fromUtf8(
                                    "*Lesale Deathbringer - The Venomancer(1 гайд)* -- ");
    QTest::newRow("no gaid") << 36 << QStringLiteral("Mogul Kahn - The Axe(1)")
                             << QStringLiteral("*Mogul Kahn - The Axe(1)* -- ");
    // The letter after the hyphen is U+0422, which looks like a Latin T but does not compare equal
    // to it.
    QTest::newRow("cyrillic Te") << 38 << QString::fromUtf8("Nessaj -\u0422he Chaos Knight")
                                 << QString::fromUtf8("*Nessaj -\u0422he Chaos Knight* -- ");
    QTest::newRow("LifeStealer") << 39 << QStringLiteral("N'aix - LifeStealer(1)")
                                 << QString::fromUtf8("*Naix - LifeStealer(1 гайд)* -- ");
    QTest::newRow("Lifestealer") << 40 << QStringLiteral("N'aix - Lifestealer(2)")
                                 << QString::fromUtf8("*Naix - Lifestealer(2 гайд)* -- ");
    QTest::newRow("trailing space") << 53 << QStringLiteral("Yurnero - The Juggernaut ")
                                    << QStringLiteral("*Yurnero - The juggernaut* -- ");
}

void TestCatalogue::storedTexts()
{
    QFETCH(int, row);
    QFETCH(QString, item);
    QFETCH(QString, title);
    const auto e = entryForRow(row);
    QVERIFY(e.has_value());
    QCOMPARE(q(e->ItemText), item);
    QCOMPARE(q(e->TitleText), title);
}

// An empty file name means that no entry is expected. Rows -1 and 54 are the nearest ones outside
// the valid range of 0 to 53.
void TestCatalogue::rowLookup_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("dataFile");
    QTest::newRow("no selection") << -1 << QString();
    QTest::newRow("far negative") << -100 << QString();
    QTest::newRow("one past end") << 54 << QString();
    QTest::newRow("first") << 0 << QStringLiteral("db\\00-19.GCF");
    QTest::newRow("lowest number") << 11 << QStringLiteral("db\\00-01.GCF");
    QTest::newRow("highest number") << 26 << QStringLiteral("db\\00-54.GCF");
    QTest::newRow("last") << 53 << QStringLiteral("db\\00-15.GCF");
}

void TestCatalogue::rowLookup()
{
    QFETCH(int, row);
    QFETCH(QString, dataFile);
    const auto e = entryForRow(row);
    // Presence is compared first, so the name is read only from an entry that exists.
    QCOMPARE(e.has_value(), !dataFile.isEmpty());
    if (e)
        QCOMPARE(q(e->DataFile), dataFile);
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
