/*
 * Checks the texts shown to the user, the arithmetic that centres windows, and the lookup of data
 * files whose names may differ in case. Texts come from core as UTF-8 and pass through q() before
 * they are compared. Centring is tried on plain structs that record positions, so no real window
 * is needed. The path test creates its own files in a work folder and must leave that folder again
 * before it compares anything.
 */
#include "../common/TestFiles.h"
#include "core/CenterOverMainForm.h"
#include "core/ErrorText.h"
#include "core/GuideDisplay.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

QString q(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Offers the four reads and two writes that centring uses. The member order matters, since the
// tests fill it by position: left, top, width, height.
struct FakeWindow
{
    int l, t, w, h;
    int left() const { return l; }
    int top() const { return t; }
    int width() const { return w; }
    int height() const { return h; }
    void setLeft(int v) { l = v; }
    void setTop(int v) { t = v; }
};

// A window that takes its fitted size at its first move, as the About
// window does: the left must be computed from the fitted width.
struct FittingWindow : FakeWindow
{
    int fittedW, fittedH;
    // This hides the base function and does not override it, as neither is virtual. The size
    // changes only when the call is made on a FittingWindow, not through a FakeWindow reference.
    void setTop(int v)
    {
        t = v;
        w = fittedW;
        h = fittedH;
    }
};

} // namespace

class TestTexts : public QObject
{
    Q_OBJECT

private slots:
    void fullStopRule_data();
    void fullStopRule();
    void captions_data();
    void captions();
    void notFoundMessageBytes();
    void centring_data();
    void centring();
    void centringReadsWidthAfterTop();
    void desktopCentring_data();
    void desktopCentring();
    void resolveDataPath();
};

// A stop is added when the last character sorts above '.', which is 0x2E. A slash, 0x2F, therefore
// gets one, while a hyphen, 0x2D, a comma, 0x2C, and a space, 0x20, do not.
void TestTexts::fullStopRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Failed to Load Stream"
                            << "Failed to Load Stream.";
    QTest::newRow("already a stop") << "Disk full."
                                    << "Disk full.";
    QTest::newRow("digit") << "I/O error 5"
                           << "I/O error 5.";
    QTest::newRow("slash above stop") << "a/"
                                      << "a/.";
    QTest::newRow("hyphen below stop") << "a-"
                                       << "a-";
    QTest::newRow("comma below stop") << "a,"
                                      << "a,";
    QTest::newRow("space below stop") << "a "
                                      << "a ";
    QTest::newRow("cyrillic") << QString::fromUtf8("Ошибка") << QString::fromUtf8("Ошибка.");
    // The character counts as '?', 0x3F, when the rule is applied, and so gets a stop, but the
    // message itself keeps it unchanged.
    QTest::newRow("outside 1251 reads as ?")
        << QString::fromUtf8("a\u4e2d") << QString::fromUtf8("a\u4e2d.");
    // With no last character to look at, nothing is added.
    QTest::newRow("empty") << QString() << QString();
}

void TestTexts::fullStopRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(q(core::errorDisplayText(message.toStdString())), shown);
}

void TestTexts::captions_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("caption");
    QTest::newRow("row 0") << 0 << "*Abaddon - the Lord of Avernus* -- Zavudiv uvozuv v 1.0";
    QTest::newRow("row 25, longest")
        << 25
        << QString::fromUtf8(
               "*Lesale Deathbringer - The Venomancer(1 гайд)* -- Zavudiv uvozuv v 1.0");
    QTest::newRow("row 26, longest")
        << 26
        << QString::fromUtf8(
               "*Lesale Deathbringer - The Venomancer(2 гайд)* -- Zavudiv uvozuv v 1.0");
    QTest::newRow("row 11, shortest") << 11 << "*Bouth - The Tinker* -- Zavudiv uvozuv v 1.0";
}

void TestTexts::captions()
{
    QFETCH(int, row);
    QFETCH(QString, caption);
    // The suffix is state shared within core, so it is set back before captions are built from it.
    core::resetTitleSuffix();
    QCOMPARE(q(core::TitleSuffix), QStringLiteral("Zavudiv uvozuv v 1.0"));
    const QString got = q(core::captionFor(*core::entryForRow(row)));
    QCOMPARE(got, caption);
    // The length is in characters. The four Cyrillic letters take two bytes each in UTF-8, so the
    // std::string holds 74 bytes.
    if (row == 25 || row == 26)
        QCOMPARE(got.size(), 70);
}

void TestTexts::notFoundMessageBytes()
{
    const std::string msg = core::notFoundMessage(*core::entryForRow(0));
    // Spelled out as bytes, the expected text does not depend on how the compiler reads this
    // source.
    const std::string expected = "\xD0\x91\xD0\xB0\xD0\xB7\xD0\xB0 "                 // База
                                 "\xD0\xB4\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD1\x85 " // данных
                                 "\xD0\xBD\xD0\xB5 "                                 // не
                                 "\xD0\xBE\xD0\xB1\xD0\xBD\xD0\xB0\xD1\x80\xD1\x83\xD0\xB6\xD0"
                                 "\xB5\xD0\xBD\xD0\xB0 " // обнаружена
                                 "\rdb\\00-19.GCF\r"
                                 "\xD0\xA1\xD0\xBA\xD0\xB0\xD1\x87\xD0\xB0\xD0\xB9\xD1\x82\xD0\xB5 "
                                 "\xD0\xBD\xD0\xBE\xD0\xB2\xD1\x83\xD1\x8E "
                                 "\xD0\xB2\xD0\xB5\xD1\x80\xD1\x81\xD0\xB8\xD1\x8E "
                                 "\xD0\xBF\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC"
                                 "\xD1\x8B";
    QCOMPARE(QByteArray::fromStdString(msg), QByteArray::fromStdString(expected));
    // Bare carriage returns separate the lines, and two of them give three parts.
    QCOMPARE(q(msg).split(u'\r').size(), 3);
}

void TestTexts::centring_data()
{
    QTest::addColumn<int>("mainPos");
    QTest::addColumn<int>("mainExtent");
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("expected");
    // 600 - 391 is 209, half of that is 104.5, and adding 100 gives 204.5.
    QTest::newRow("204.5 truncates to 204") << 100 << 600 << 391 << 204;
    // The cut is made towards zero and after the sum. Halving 209 as an integer first would give
    // -300 + 104 = -196.
    QTest::newRow("-195.5 truncates to -195") << -300 << 600 << 391 << -195;
    QTest::newRow("exact") << 0 << 600 << 400 << 100;
    // A window larger than the main one gets a negative coordinate: -41 / 2 is -20.5, cut to -20.
    // It is not held at 0.
    QTest::newRow("larger window, odd difference") << 0 << 600 << 641 << -20;
    QTest::newRow("start screen over main") << 169 << 600 << 510 << 214;
}

void TestTexts::centring()
{
    QFETCH(int, mainPos);
    QFETCH(int, mainExtent);
    QFETCH(int, extent);
    QFETCH(int, expected);
    QCOMPARE(core::centeredCoordinate(mainPos, mainExtent, extent), expected);
}

void TestTexts::centringReadsWidthAfterTop()
{
    const FakeWindow main{100, 100, 800, 600};
    FittingWindow about{{218, 275, 517, 391}, 509, 389};
    core::CenterOverMainForm(main, about);
    QCOMPARE(about.t, 204); // from the design height 391
    // 100 + (800 - 509) / 2 is 245.5, cut to 245. Had the width been read before the top was set,
    // 517 would have given 241.
    QCOMPARE(about.l, 245);
}

void TestTexts::desktopCentring_data()
{
    QTest::addColumn<int>("desktop");
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("expected");
    QTest::newRow("1280 wide") << 1280 << 800 << 240;
    QTest::newRow("odd difference cut") << 1025 << 800 << 112;
    // Unlike centring over the main form, this stops at 0: (640 - 800) / 2 would be -80 and put
    // the window's edge off the desktop.
    QTest::newRow("smaller desktop") << 640 << 800 << 0;
    QTest::newRow("one pixel smaller") << 799 << 800 << 0;
}

void TestTexts::desktopCentring()
{
    QFETCH(int, desktop);
    QFETCH(int, extent);
    QFETCH(int, expected);
    QCOMPARE(core::desktopCentredCoordinate(desktop, extent), expected);
}

// Three cases are tried: a file whose name differs only in case, one stored exactly as asked for,
// and one that does not exist.
void TestTexts::resolveDataPath()
{
    testfiles::WorkFolder folder;
    QVERIFY(folder.enter());
    QFile lower(QStringLiteral("db/00-19.gcf"));
    QVERIFY(lower.open(QIODevice::WriteOnly));
    lower.close();
    QFile exact(QStringLiteral("db/00-20.GCF"));
    QVERIFY(exact.open(QIODevice::WriteOnly));
    exact.close();
    const std::string caseOnly = core::resolveDataPath("db\\00-19.GCF");
    const std::string asStored = core::resolveDataPath("db\\00-20.GCF");
    const std::string missing = core::resolveDataPath("db\\00-21.GCF");
#ifdef _WIN32
    // The stored path is native here, and the file system ignores case.
    const bool caseOnlyOpens = QFile::exists(q(caseOnly));
    // Leave before the first comparison, because a failing QCOMPARE returns at once and would skip
    // this call. The relative path was tried above, while the folder was still entered.
    folder.leave();
    QCOMPARE(q(caseOnly), QStringLiteral("db\\00-19.GCF"));
    QCOMPARE(q(asStored), QStringLiteral("db\\00-20.GCF"));
    QCOMPARE(q(missing), QStringLiteral("db\\00-21.GCF"));
    QVERIFY(caseOnlyOpens);
#else
    folder.leave();
    // Here the backslash becomes a slash and the name takes the case found on disk. A missing file
    // still gets the slash but keeps the case it was asked for.
    QCOMPARE(q(caseOnly), QStringLiteral("db/00-19.gcf"));
    QCOMPARE(q(asStored), QStringLiteral("db/00-20.GCF"));
    QCOMPARE(q(missing), QStringLiteral("db/00-21.GCF"));
#endif
}

QTEST_APPLESS_MAIN(TestTexts)
#include "tst_texts.moc"
