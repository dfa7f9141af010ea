/*
 * Checks the numbers and bullets that list paragraphs get, with list tables built by hand instead
 * of read from a document. numbering() defines lists and the overrides that point to them; a test
 * then feeds paragraphs in document order to one ListNumbering, which keeps the counters between
 * calls, and compares the marker texts. Order is therefore part of each expectation. The older
 * lists, whose paragraphs carry their own level, go through nextOld() and endOldList(), and
 * formatNumber() is tested on its own.
 */
#include "core/rtf/ListNumbering.h"

#include <QString>
#include <QStringList>
#include <QtTest>

using namespace core::rtf;

// formats_data() has a column of this type, and QtTest keeps column values in a QVariant.
Q_DECLARE_METATYPE(core::rtf::NumberFormat)

namespace {

// "%1.%2)" as pieces: %N is the number of level N-1, the rest literal text.
std::vector<MarkerPiece> piecesOf(const char* text)
{
    std::vector<MarkerPiece> pieces;
    for (const char* c = text; *c; ++c) {
        // At the end of the text c[1] is the closing zero, which is no digit, so a last % stays
        // literal; so does %0.
        if (*c == '%' && c[1] >= '1' && c[1] <= '9') {
            pieces.push_back({{}, c[1] - '1'});
            // Steps over the digit, which would otherwise be added again as literal text.
            ++c;
        } else if (pieces.empty() || pieces.back().level != NoIndex) {
            // Literal text after a number needs a piece of its own, and further characters join
            // it. "%1.%2)" becomes four pieces: level 0, ".", level 1, ")".
            pieces.push_back({std::string(1, *c), NoIndex});
        } else {
            pieces.back().text += *c;
        }
    }
    return pieces;
}

// Fields not set here keep the defaults of ListLevel; among them is the tab that ends most of the
// expected markers.
ListLevel levelOf(NumberFormat format, const char* text, int startAt = 1)
{
    ListLevel level;
    level.format = format;
    level.pieces = piecesOf(text);
    level.startAt = startAt;
    return level;
}

// List 1: outline numbers 1. / 1.1. / 1.1.1., the third level never restarted.
// List 2: I. / a) with legal numbers at the second level: 1.1 under I.
// List 3: bullets and a level starting at 5 that restarts in each section and
// is followed by a space.
// Overrides 1 and 2 both number list 1; override 3 is list 1 starting at 10;
// override 4 is list 2, 5 is list 3.
ListNumbering numbering()
{
    ListNumbering n;
    ListDefinition outline;
    outline.id = 1;
    outline.levels[0] = levelOf(NumberFormat::Decimal, "%1.");
    outline.levels[1] = levelOf(NumberFormat::Decimal, "%1.%2.");
    outline.levels[2] = levelOf(NumberFormat::LowerLetter, "%1.%2.%3");
    outline.levels[2].noRestart = true;
    n.addList(outline);

    ListDefinition roman;
    roman.id = 2;
    roman.levels[0] = levelOf(NumberFormat::UpperRoman, "%1.");
    roman.levels[1] = levelOf(NumberFormat::LowerLetter, "%2)");
    // This is the third level, index 2. It shows the first and third numbers and leaves out the
    // second, and legal turns the first into decimal: 2.1 under II, not II.1.
    roman.levels[2] = levelOf(NumberFormat::Decimal, "%1.%3");
    roman.levels[2].legal = true;
    n.addList(roman);

    ListDefinition section;
    section.id = 3;
    section.restartEachSection = true;
    // The start value is 5, so a restart has to return to 5 and not to 1.
    section.levels[0] = levelOf(NumberFormat::Decimal, "(%1)", 5);
    section.levels[0].follow = LevelFollow::Space;
    // No %N in the text, so the marker shows no number.
    section.levels[1] = levelOf(NumberFormat::Bullet, "\xE2\x80\xA2");
    section.levels[1].follow = LevelFollow::Nothing;
    n.addList(section);

    // The first number is the one a paragraph refers to, the second the id of the list it stands
    // for.
    n.addOverride({1, 1, {}});
    n.addOverride({2, 1, {}});
    // Replaces the start of level 0 with 10; the other levels stay as list 1 has them.
    n.addOverride({3, 1, {LevelOverride{0, true, 10, false, {}}}});
    n.addOverride({4, 2, {}});
    n.addOverride({5, 3, {}});
    return n;
}

} // namespace

// The counters live in a ListNumbering local to each run, so the rows and tests can run in any
// order.
class TestListNumbering : public QObject
{
    Q_OBJECT

private slots:
    void markers_data();
    void markers();
    void formats_data();
    void formats();
    void oldLists();
};

// Each step is "ls:level" for a paragraph or "S" for a section break; the
// markers come out joined by "|", "?" for a paragraph the lists cannot number.
void TestListNumbering::markers_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");

    QTest::newRow("numbers run on") << "1:0 1:0 1:0"
                                    << "1.\t|2.\t|3.\t";
    // The second 1:0 resets the level below it, so the next 1:1 reads 2.1. and not 2.3.
    QTest::newRow("a deeper level restarts under each shallower one")
        << "1:0 1:1 1:1 1:0 1:1"
        << "1.\t|1.1.\t|1.2.\t|2.\t|2.1.\t";
    // The third level goes on to c under 2.1., while the numbers of the shallower levels in its
    // marker are the current ones.
    QTest::newRow("a level that never restarts")
        << "1:0 1:1 1:2 1:2 1:0 1:1 1:2"
        << "1.\t|1.1.\t|1.1.a\t|1.1.b\t|2.\t|2.1.\t|2.1.c\t";
    // No paragraph of level 0 came before, so its place is filled by its start value, 1.
    QTest::newRow("shallower levels never counted show their start") << "1:1 1:2"
                                                                     << "1.1.\t|1.1.a\t";
    QTest::newRow("roman and letters") << "4:0 4:1 4:1 4:0 4:1"
                                       << "I.\t|a)\t|b)\t|II.\t|a)\t";
    QTest::newRow("legal numbers read other levels in decimal") << "4:0 4:0 4:2"
                                                                << "I.\t|II.\t|2.1\t";
    QTest::newRow("overrides of one list share its numbers") << "1:0 2:0 1:0"
                                                             << "1.\t|2.\t|3.\t";
    // Override 3 counts 10 and 11 by itself, and list 1 then goes on from 1 to 2 as if those
    // paragraphs were not there.
    QTest::newRow("an override that restarts counts apart") << "1:0 3:0 3:0 1:0"
                                                            << "1.\t|10.\t|11.\t|2.\t";
    // The bullet between them does not disturb the first level, which goes from 5 to 6; the
    // section break then returns it to 5. The markers end in a space or in nothing, as the follow
    // of each level says.
    QTest::newRow("start, follow, bullets, section restart") << "5:0 5:1 5:0 S 5:0"
                                                             << "(5) |\xE2\x80\xA2|(6) |(5) ";
    QTest::newRow("a section break leaves other lists counting") << "1:0 S 1:0"
                                                                 << "1.\t|2.\t";
    // Level -1 counts as 0 and 12 as 8, the last of the nine. Level 8 has no pieces, so its marker
    // is only the tab.
    QTest::newRow("unknown override; levels clamped to the nine, the last undefined")
        << "9:0 1:-1 1:12"
        << "?|1.\t|\t";
}

void TestListNumbering::markers()
{
    QFETCH(QString, steps);
    QFETCH(QString, expected);
    // Built afresh for each row, so that no count carries over from the row before.
    ListNumbering n = numbering();
    QStringList out;
    for (const QString& step : steps.split(' ')) {
        if (step == "S") {
            n.sectionBreak();
            continue;
        }
        const QStringList parts = step.split(':');
        ListMarker marker;
        // next() returns false when it cannot number the paragraph, and its marker is then not
        // used.
        out << (n.next(parts[0].toInt(), parts[1].toInt(), marker)
                    ? QString::fromStdString(marker.text)
                    : QStringLiteral("?"));
    }
    QCOMPARE(out.join('|'), expected);
}

// Letters repeat instead of moving to two-letter combinations: 27 is AA and 53 is aaa, since 52 /
// 26 + 1 = 3. Roman numerals cover 1 to 3999, and both 0 and 4000 fall back to decimal. The
// ordinals 12 and 111 take "th" despite their last digit. A bullet has no number, so its text is
// empty.
void TestListNumbering::formats_data()
{
    QTest::addColumn<NumberFormat>("format");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("decimal") << NumberFormat::Decimal << 42 << "42";
    QTest::newRow("roman 1994") << NumberFormat::UpperRoman << 1994 << "MCMXCIV";
    QTest::newRow("roman 3999") << NumberFormat::LowerRoman << 3999 << "mmmcmxcix";
    QTest::newRow("roman past 3999 reads in decimal") << NumberFormat::UpperRoman << 4000 << "4000";
    QTest::newRow("roman zero") << NumberFormat::UpperRoman << 0 << "0";
    QTest::newRow("letter 26") << NumberFormat::LowerLetter << 26 << "z";
    QTest::newRow("letter 27 doubles") << NumberFormat::UpperLetter << 27 << "AA";
    QTest::newRow("letter 53 triples") << NumberFormat::LowerLetter << 53 << "aaa";
    QTest::newRow("ordinal 1") << NumberFormat::Ordinal << 1 << "1st";
    QTest::newRow("ordinal 12") << NumberFormat::Ordinal << 12 << "12th";
    QTest::newRow("ordinal 23") << NumberFormat::Ordinal << 23 << "23rd";
    QTest::newRow("ordinal 111") << NumberFormat::Ordinal << 111 << "111th";
    QTest::newRow("leading zero") << NumberFormat::DecimalZero << 7 << "07";
    QTest::newRow("leading zero from 10") << NumberFormat::DecimalZero << 10 << "10";
    QTest::newRow("bullet") << NumberFormat::Bullet << 3 << "";
}

void TestListNumbering::formats()
{
    QFETCH(NumberFormat, format);
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(formatNumber(format, value)), expected);
}

// Word 95 lists: each paragraph carries its own level; a paragraph outside
// the list ends the run of numbers.
void TestListNumbering::oldLists()
{
    ListNumbering n;
    OldListLevel body;
    body.format = NumberFormat::LowerRoman;
    body.startAt = 3;
    body.textBefore = "(";
    body.textAfter = ")";
    OldListLevel bullet;
    bullet.kind = OldListKind::Bullet;
    bullet.textBefore = "\xC2\xB7";
    OldListLevel cont;
    cont.kind = OldListKind::Continue;
    OldListLevel outline1;
    outline1.kind = OldListKind::Outline;
    outline1.outlineLevel = 1;
    outline1.textAfter = ".";
    // Copied once the first outline level is complete, so it also takes over the kind and the full
    // stop after the number.
    OldListLevel outline2 = outline1;
    outline2.outlineLevel = 2;
    outline2.format = NumberFormat::LowerLetter;

    QStringList out;
    // The Continue paragraph gives an empty marker without even a tab, and the run goes on past
    // it: (iii), (iv), nothing, (v).
    for (const OldListLevel* level : {&body, &body, &cont, &body, &bullet})
        out << QString::fromStdString(n.nextOld(*level).text);
    // Without this call the next body paragraph would not be sure to start again at (iii).
    n.endOldList();
    for (const OldListLevel* level : {&body, &outline1, &outline2, &outline2, &outline1, &outline2})
        out << QString::fromStdString(n.nextOld(*level).text);
    // The outline part shows the deeper level restarting: a., b., then a. again after 2. The two
    // bars in a row are the empty marker of the Continue paragraph.
    QCOMPARE(out.join('|'), "(iii)\t|(iv)\t||(v)\t|\u00B7\t|(iii)\t|1.\t|a.\t|b.\t|2.\t|a.\t");
}

// No application object is created, as the numbering needs none.
QTEST_APPLESS_MAIN(TestListNumbering)
#include "tst_listnumbering.moc"
