/*
 * Checks case-folding search, the guide index built on it, the context line shown with a hit, and
 * the zoom steps. Search rows go through core::FoldedText and core::findMatches, and the results
 * are written as spans, so one string states both the number and the places of the matches. Index
 * tests write guides into a temporary folder, call refresh and then find, because the counts
 * refresh returns are part of what is checked. Positions count UTF-16 units of the original text,
 * even where folding makes it longer or shorter.
 */
#include "core/GuideIndex.h"
#include "core/TextSearch.h"
#include "core/ZoomSteps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <filesystem>

namespace {

std::u16string u(const QString& s)
{
    return s.toStdU16String();
}

// The length is passed along, so the view needs no closing zero, and the QString holds its own
// copy.
QString q(std::u16string_view s)
{
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

// Matches written as "begin-end" in original UTF-16 units, space-separated.
QString spans(const std::vector<core::TextMatch>& matches)
{
    QStringList parts;
    // No matches give an empty string, which is what the rows expecting nothing compare with.
    for (const core::TextMatch& m : matches)
        parts << QStringLiteral("%1-%2").arg(m.begin).arg(m.end);
    return parts.join(u' ');
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Truncating lets a test write the same path twice. The file is closed when f goes out of
    // scope, so the bytes are on disk before the index looks. A failed check here leaves only this
    // helper; the calling test runs on, already marked as failed.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name, which then runs once
// per row.
class TestTextSearch : public QObject
{
    Q_OBJECT

private slots:
    void matches_data();
    void matches();
    void limit();
    void indexFindsGuides_data();
    void indexFindsGuides();
    void indexRereadsChangedFiles();
    void contextLine_data();
    void contextLine();
    void zoomSteps_data();
    void zoomSteps();
};

void TestTextSearch::matches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("found");
    QTest::newRow("latin, case ignored") << "Boots of Speed, BOOTS"
                                         << "boots"
                                         << "0-5 16-21";
    QTest::newRow("cyrillic, case ignored") << "Рошан и РОШАН"
                                            << "рошан"
                                            << "0-5 8-13";
    // Ё and Е count as one letter in both directions; this row and the next cover one direction
    // each.
    QTest::newRow("yo in text, ye in query") << "Ёжик ёлка"
                                             << "е"
                                             << "0-1 5-6";
    QTest::newRow("ye in text, yo in query") << "Елка ель"
                                             << "ЁЛ"
                                             << "0-2 5-7";
    // ß is one unit but folds to two letters: the seven-letter query covers six units in the first
    // word and seven in the second.
    QTest::newRow("sharp s matches ss") << "Straße STRASSE"
                                        << "strasse"
                                        << "0-6 7-14";
    // The folded text is "ss", but a match may not begin or end inside the folding of a single
    // character.
    QTest::newRow("s is not half a sharp s") << "ß"
                                             << "s"
                                             << "";
    // In the folded "ssab" the match lies at 2-4; it must be mapped back to 1-3 in the original.
    QTest::newRow("after a longer folding") << "ßab"
                                            << "ab"
                                            << "1-3";
    // The second word ends in the final form of sigma and the query in the ordinary one, so both
    // must fold alike.
    QTest::newRow("greek final sigma") << "ΣΟΦΟΣ σοφος"
                                       << "σοφοσ"
                                       << "0-5 6-11";
    QTest::newRow("ligature") << "ﬁre"
                              << "FIRE"
                              << "0-3";
    // The hyphen is skipped in comparing but stays inside the span: five letters found over six
    // units.
    QTest::newRow("soft hyphen inside a word") << "Ро\u00ADшан"
                                               << "рошан"
                                               << "0-6";
    QTest::newRow("no-break space") << "lvl\u00A06"
                                    << "lvl 6"
                                    << "0-5";
    QTest::newRow("paragraph separator") << "a\u2029b"
                                         << "a\nb"
                                         << "0-3";
    // The letter is a surrogate pair, so one character takes two units and x begins at 2.
    QTest::newRow("supplementary letter") << "\U00010400x"
                                          << "\U00010428"
                                          << "0-2";
    // The search goes on from the end of a match; otherwise 1-3 would be found too.
    QTest::newRow("not overlapping") << "aaaa"
                                     << "aa"
                                     << "0-2 2-4";
    QTest::newRow("no match") << "Рошан"
                              << "дракон"
                              << "";
    QTest::newRow("empty query") << "abc"
                                 << ""
                                 << "";
    QTest::newRow("empty text") << ""
                                << "a"
                                << "";
}

void TestTextSearch::matches()
{
    QFETCH(QString, text);
    QFETCH(QString, query);
    QFETCH(QString, found);
    const core::FoldedText folded(u(text));
    QCOMPARE(spans(core::findMatches(folded, u(query))), found);
}

void TestTextSearch::limit()
{
    const core::FoldedText folded(u"a a a a");
    // The letter stands at 0, 2, 4 and 6; the limit keeps the first two matches in text order.
    QCOMPARE(spans(core::findMatches(folded, u"A", 2)), QStringLiteral("0-1 2-3"));
}

void TestTextSearch::indexFindsGuides_data()
{
    QTest::addColumn<QByteArray>("guide");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("matches");
    QTest::addColumn<QString>("context");
    // The outermost brace is left open, so each row that adds to this head must end with the
    // closing one.
    const QByteArray head =
        "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fcharset204 Arial;}}";
    // The first word is split between a bold and an italic group, and must be found as if it were
    // unbroken.
    QTest::newRow("across two formatted runs")
        << head + "{\\b \\'d0\\'ee}{\\i \\'f8\\'e0\\'ed} \\'e8 \\'d0\\'ce\\'d8\\'c0\\'cd\\par}"
        << "рошан" << 2 << "Рошан и РОШАН";
    // The space after \cell only ends the control word, so the space in the expected context
    // stands for the border between cells.
    QTest::newRow("in a table cell")
        << head + "\\trowd\\cellx1000\\cellx2000\\intbl Boots\\cell of Speed\\cell\\row\\pard\\par}"
        << "speed" << 1 << "Boots of Speed";
    QTest::newRow("in a footnote") << head + "Text{\\footnote \\pard Aghanim's note}\\par}"
                                   << "aghanim" << 1 << "1 Aghanim's note";
    QTest::newRow("plain text in 1251")
        << QByteArray("\xc5\xeb\xea\xe0 \xb8\xeb\xea\xe0") << "ёлка" << 2 << "Елка ёлка";
    QTest::newRow("no match") << head + "Text\\par}"
                              << "speed" << 0 << "";
    // The length is given because the array holds a zero byte; without it the data would end after
    // "a" and be a plain text that matches.
    QTest::newRow("not a guide") << QByteArray("a\0b", 3) << "a" << 0 << "";
}

void TestTextSearch::indexFindsGuides()
{
    QFETCH(QByteArray, guide);
    QFETCH(QString, query);
    QFETCH(int, matches);
    QFETCH(QString, context);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("00-01.GCF"));
    writeFile(path, guide);
    // The missing file comes first, so the guide that exists has number 1 and a mix-up of
    // positions would show.
    core::GuideIndex index(
        {dir.filePath(QStringLiteral("missing.GCF")).toStdString(), path.toStdString()});
    // The missing file counts as well: the first refresh reports both paths.
    QCOMPARE(index.refresh(), 2);
    const std::vector<core::GuideHit> hits = index.find(u(query));
    QCOMPARE(hits.size(), matches > 0 ? 1u : 0u);
    if (hits.empty())
        return;
    QCOMPARE(hits[0].guide, 1);
    QCOMPARE(hits[0].matches, std::size_t(matches));
    QCOMPARE(q(hits[0].context.text), context);
}

void TestTextSearch::indexRereadsChangedFiles()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.GCF"));
    const QString b = dir.filePath(QStringLiteral("b.GCF"));
    writeFile(a, "Roshan");
    writeFile(b, "Roshan");
    core::GuideIndex index({a.toStdString(), b.toStdString()});
    QCOMPARE(index.refresh(), 2);
    QCOMPARE(index.refresh(), 0);
    QCOMPARE(index.find(u"roshan").size(), 2u);

    // Same size, later time: read again.
    writeFile(a, "Tinker");
    // Both texts are six bytes long, so only the time tells them apart. It is moved by hand
    // because two quick writes may get the same time stamp.
    const auto later = std::filesystem::last_write_time(a.toStdString()) + std::chrono::seconds(5);
    std::filesystem::last_write_time(a.toStdString(), later);
    // A file that went away matches nothing.
    QVERIFY(QFile::remove(b));
    // One file changed and one vanished; both count as updates.
    QCOMPARE(index.refresh(), 2);
    QCOMPARE(index.find(u"roshan").size(), 0u);
    QCOMPARE(index.find(u"tinker").size(), 1u);

    // A file that comes back is read again.
    writeFile(b, "Roshan again");
    QCOMPARE(index.refresh(), 1);
    QCOMPARE(index.find(u"roshan").size(), 1u);
    // The guide keeps its number from the list of paths, though it is the only hit.
    QCOMPARE(index.find(u"roshan")[0].guide, 1);
}

void TestTextSearch::contextLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("marks");
    // Marks count from the start of the line shown: the first match, at 10-15 in the text, becomes
    // 4-9 after the six units of "first" and its line break.
    QTest::newRow("whole paragraph") << "first\nbuy Boots, then boots\nlast"
                                     << "boots" << 80 << "buy Boots, then boots"
                                     << "4-9 16-21";
    // Only whole words are kept: the line has nine characters where 16 are allowed, and the mark
    // moves from 14-18 to 0-4.
    QTest::newRow("cut at spaces") << "one two three four five six seven"
                                   << "four" << 16 << "four five"
                                   << "0-4";
    QTest::newRow("tabs read as spaces") << "a\tboots\tb"
                                         << "boots" << 80 << "a boots b"
                                         << "2-7";
}

void TestTextSearch::contextLine()
{
    QFETCH(QString, text);
    QFETCH(QString, query);
    QFETCH(int, width);
    QFETCH(QString, line);
    QFETCH(QString, marks);
    // Matches are given in units of the original text, so the line must be cut from this same
    // string, not from its folded form.
    const std::u16string t = u(text);
    const auto matches = core::findMatches(core::FoldedText(t), u(query));
    const core::ContextLine c = core::contextLine(t, matches, std::size_t(width));
    QCOMPARE(q(c.text), line);
    QCOMPARE(spans(c.marks), marks);
}

void TestTextSearch::zoomSteps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::newRow("actual size") << 100 << 110 << 90;
    QTest::newRow("lowest") << 50 << 67 << 50;
    QTest::newRow("highest") << 400 << 400 << 300;
    // A value off the scale goes to the nearest step on either side, not first to a rounded one.
    QTest::newRow("between steps") << 120 << 125 << 110;
    // Outside the range both directions lead to the nearest end, so zooming out from 10 gives 50.
    QTest::newRow("below the lowest") << 10 << 50 << 50;
    QTest::newRow("above the highest") << 900 << 400 << 400;
}

void TestTextSearch::zoomSteps()
{
    QFETCH(int, from);
    QFETCH(int, in);
    QFETCH(int, out);
    QCOMPARE(core::zoomStepIn(from), in);
    QCOMPARE(core::zoomStepOut(from), out);
}

// No application object is created, as nothing here needs an event loop. The .moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestTextSearch)
#include "tst_textsearch.moc"
