/*
 * Tests the flag file db/00-00.QRPN and the check that acts on it. The check creates a missing
 * file with a 1 in it, keeps waiting while the value is 5 and asks for the start screen at any
 * other number; content that is no number, or a failing file, raises an error. One content table
 * drives the parser flagValueOf() alone and then checkFlagFile() on a real file. FlagTokenScanner
 * and FlagCheckReports are tested by themselves. The file tests call runCheck(), which turns an
 * outcome or error into one text, in a folder made fresh for each row.
 */
#include "../common/FileFaults.h"
#include "../common/TestFiles.h"
#include "../common/TestPlatform.h"
#include "core/FlagFile.h"
#include "core/IoError.h"

#include <QtTest>

#include <climits>
#include <filesystem>
#include <string>

using core::FlagCheckOutcome;
using testfiles::InjectedFailure;

namespace {

// -1 in "number" marks content whose first token is not a number.
constexpr int NotANumber = -1;

// The length is passed on, so zero bytes inside the content survive.
QByteArray bytes(std::string_view s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

const QString FlagPath = QStringLiteral("db/00-00.QRPN");

// Stands for "no such file" where a table gives a file's content.
const QByteArray Missing("<missing>");

// An absent file needs its own mark, because it must not be mistaken for an empty one or for one
// that cannot be read.
QByteArray fileState()
{
    return QFile::exists(FlagPath) ? testfiles::contentOf(FlagPath) : Missing;
}

// The check's outcome, or the message of the error it raised.
QString runCheck()
{
    // Outcomes and error messages become one kind of text, so a single table column can expect
    // either. The line after the switch is reached only by a value outside the three listed.
    try {
        switch (core::checkFlagFile()) {
        case FlagCheckOutcome::Created:
            return QStringLiteral("created");
        case FlagCheckOutcome::KeepWaiting:
            return QStringLiteral("waiting");
        case FlagCheckOutcome::ShowStartScreen:
            return QStringLiteral("shown");
        }
        return QStringLiteral("unknown outcome");
    } catch (const core::EInOutError& e) {
        return QString::fromUtf8(e.what());
    }
}

} // namespace

class TestFlagFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void contentValue_data();
    void contentValue();
    void scannerPieces_data();
    void scannerPieces();

    void checkOnFile_data();
    void checkOnFile();
    void missingFileIsCreated();
    void noDataFolder();
    void readOnlyFolder();
    void failures_data();
    void failures();
    void notARegularFile_data();
    void notARegularFile();
    void reportsOnce();

private:
    testfiles::WorkFolder m_folder;
};

void TestFlagFile::init()
{
    // The check uses a relative path, so no row may run unless the temporary folder has become the
    // working folder.
    QVERIFY(m_folder.enter());
}

void TestFlagFile::cleanup()
{
    m_folder.leave();
}

void TestFlagFile::contentValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("number"); // 1 when the content reads as a number, else NotANumber
    QTest::addColumn<int>("value");

    // Some rows pass a temporary string, which lives only until the call ends; bytes() copies it
    // into the table before that.
    auto row = [](const char* tag, std::string_view content, int value) {
        QTest::newRow(tag) << bytes(content) << 1 << value;
    };
    // The 0 is a filler: contentValue() looks at the value only when a number came back. A
    // separate column is needed because -1 is also a valid value, as for $FFFFFFFF.
    auto bad = [](const char* tag, std::string_view content) {
        QTest::newRow(tag) << bytes(content) << NotANumber << 0;
    };

    row("single 1", "1", 1);
    row("digit 5 alone", "5", 5);
    row("5 CR LF", "5\r\n", 5);
    row("blanks, LF, 5", "  \n5", 5);
    row("5, blank, text", "5 abc", 5);
    row("plus 5", "+5", 5);
    row("leading zero", "05", 5);
    row("dollar 5", "$5", 5);
    row("0x5", "0x5", 5);
    row("0X5", "0X5", 5);
    row("x5", "x5", 5);
    row("X5", "X5", 5);
    row("minus 5", "-5", -5);
    row("6", "6", 6);
    row("50", "50", 50);
    // Content without a token counts as the number 0 and not as an error, and the same goes for
    // blanks only.
    row("empty", "", 0);
    row("blanks and line ends only", " \r\n\t \n", 0);
    // The length 5 is given because a view made from the bare literal would end at its first zero
    // byte.
    row("control bytes skipped", std::string_view("\x00\x01\x1F 5", 5), 5);
    // The literal is in two parts because the 7 would otherwise be taken as another digit of the
    // hex escape.
    row("NUL ends the token",
        std::string_view("5\x00"
                         "7",
                         3),
        5);
    row("largest", "2147483647", INT_MAX);
    row("smallest", "-2147483648", INT_MIN);
    // A token is cut after 32 bytes. Here 32 zeros fill it and the 5 is never seen; in the next
    // row 31 zeros leave room for the 5 and only the 6 is lost.
    row("32 zeros then 5", std::string(32, '0') + "5", 0);
    row("cut after 32 bytes", std::string(31, '0') + "56", 5);
    // The byte 0x1A ends the content wherever it stands. Before a token it leaves nothing, so 0;
    // behind the 5 it just closes the token.
    row("0x1A then 5",
        "\x1A"
        "5",
        0);
    row("0x1A after blanks", "  \x1A 5", 0);
    row("0x1A ends the token",
        "5\x1A"
        "7",
        5);
    // Hex digits give a 32-bit pattern that is read as signed, so FFFFFFFF is -1 and 80000000 is
    // INT_MIN. Negating INT_MIN in 32 bits gives INT_MIN again, which the row with the minus and
    // top bit expects.
    row("eight F digits", "$FFFFFFFF", -1);
    row("hex lower case", "0xff", 255);
    row("hex largest", "$7fffffff", INT_MAX);
    row("hex top bit", "0x80000000", INT_MIN);
    row("minus hex", "-$1", -1);
    row("minus hex top bit", "-$80000000", INT_MIN);
    // Nine of the ten digits are leading zeros and do not count. Nine digits that do count, as in
    // $100000000, are refused below.
    row("leading hex zeros do not count", "$0000000005", 5);
    row("zero", "0", 0);
    // The file is read 16 KiB at a time: a token at or across that boundary.
    row("16 KiB of blanks then 5", std::string(16 * 1024, ' ') + "5", 5);
    // The 16383 line feeds put the minus sign into the last byte of the first piece and 57 into
    // the second.
    row("token across 16 KiB", std::string(16 * 1024 - 1, '\n') + "-57", -57);
    row("40 KiB of blanks only", std::string(40 * 1024, ' '), 0);

    bad("5abc", "5abc");
    bad("abc", "abc");
    bad("lone plus", "+");
    bad("lone minus", "-");
    bad("lone dollar", "$");
    bad("lone 0x", "0x");
    bad("lone x", "x");
    bad("UTF-8 BOM then 5", "\xEF\xBB\xBF"
                            "5");
    bad("2147483648", "2147483648");
    bad("-2147483649", "-2147483649");
    bad("huge decimal", "99999999999999999999");
    bad("nine hex digits", "$100000000");
    bad("not a hex digit", "$5g");
    bad("two signs", "+-5");
    bad("sign after digits", "5-");
    bad("sign after prefix", "$-5");
    bad("two prefixes", "0x$5");
    bad("decimal point", "5.0");
    // Exactly 32 bytes, so nothing is cut off and the number itself is too large.
    bad("32 bytes out of range", "1" + std::string(31, '0'));
}

void TestFlagFile::contentValue()
{
    QFETCH(QByteArray, content);
    QFETCH(int, number);
    QFETCH(int, value);

    const auto result = core::flagValueOf(
        std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
    QCOMPARE(result.has_value(), number != NotANumber);
    if (result)
        QCOMPARE(*result, value);
}

// The file is read in pieces; a token split across two pieces must read as
// it does whole, wherever the split falls.
void TestFlagFile::scannerPieces_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("token");
    QTest::newRow("blanks then hex") << QByteArray("  \r\n  0x1F rest") << QByteArray("0x1F");
    // Of 40 sevens the first 32 are kept, wherever the pieces meet.
    QTest::newRow("long token cut") << QByteArray(40, '7') << QByteArray(32, '7');
    QTest::newRow("end mark") << QByteArray(" 12\x1A"
                                            "34")
                              << QByteArray("12");
    QTest::newRow("blanks only") << QByteArray(" \t\n") << QByteArray();
}

void TestFlagFile::scannerPieces()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, token);
    const std::string_view all(content.constData(), static_cast<std::size_t>(content.size()));
    // Both ends are included: split 0 and split size() leave one piece empty and so cover the
    // content fed in one go.
    for (std::size_t split = 0; split <= all.size(); ++split) {
        core::FlagTokenScanner scanner;
        // A true result means that the token is complete, and the rest is then not fed. Blanks
        // alone never complete one, so both pieces go in and the token stays empty.
        if (!scanner.feed(all.substr(0, split)))
            scanner.feed(all.substr(split));
        QCOMPARE(bytes(scanner.token()), token);
    }
}

// Every content of the table above, as a real flag file: the check decides by
// its value, raises for what is not a number, never changes the file and
// leaves no file open.
void TestFlagFile::checkOnFile_data()
{
    contentValue_data();
}

void TestFlagFile::checkOnFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, number);
    QFETCH(int, value);
    QVERIFY(testfiles::writeContent(FlagPath, content));
    // Counted after the file has been written and closed, so a difference can only come from the
    // check.
    const int descriptors = testfiles::openDescriptors();

    // Just the value 5 keeps waiting. An empty file reads as 0 and therefore shows the start
    // screen.
    const QString expected = number == NotANumber ? QStringLiteral("Invalid numeric input")
                             : value == 5         ? QStringLiteral("waiting")
                                                  : QStringLiteral("shown");
    QCOMPARE(runCheck(), expected);
    QCOMPARE(testfiles::openDescriptors(), descriptors);
    QCOMPARE(fileState(), content);
}

void TestFlagFile::missingFileIsCreated()
{
    // The check that creates the file does not show the start screen yet. The next one reads the
    // 1, which is not 5, and does.
    QCOMPARE(runCheck(), QStringLiteral("created"));
    QCOMPARE(fileState(), QByteArray("1"));
    QCOMPARE(runCheck(), QStringLiteral("shown"));
    QCOMPARE(fileState(), QByteArray("1"));
}

void TestFlagFile::noDataFolder()
{
    QVERIFY(QDir().rmdir(QStringLiteral("db")));
    // Repeated because a failed check must neither make the folder nor alter what the next one
    // reports.
    for (int tick = 0; tick < 3; ++tick)
        QCOMPARE(runCheck(), QStringLiteral("Invalid filename"));
    QVERIFY(!QDir(QStringLiteral("db")).exists());
}

void TestFlagFile::readOnlyFolder()
{
    if (!testplatform::readOnlyFoldersHold())
        QSKIP("a read-only folder takes new files here, so the failure cannot happen");
    // The execute permission stays, so the check can still find out that the file is missing and
    // fails only when it creates it.
    QVERIFY(QFile::setPermissions(QStringLiteral("db"),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QCOMPARE(runCheck(), QStringLiteral("File access denied"));
    QCOMPARE(fileState(), Missing);
}

// Failures of the system's file service, made on demand. Counting the calls:
// the test open is opening 1; the second opening closes its handle (close 1)
// and is opening 2; the final close is close 2. Without a file, creating it is
// opening 2 and its close is close 1.
void TestFlagFile::failures_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("err");
    // Which use of the call is hit, counted from 1.
    QTest::addColumn<int>("nth");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QByteArray>("after");

    // The first opening has found the file, so its loss before the second is an error and not a
    // reason to create it. The error number is not used in this row, hence 0.
    QTest::newRow("vanished between the openings")
        << QByteArray("5") << int(InjectedFailure::RemoveThenOpen) << 0 << 2 << "File not found"
        << Missing;
    QTest::newRow("read fails") << QByteArray("5") << int(InjectedFailure::Read) << EIO << 1
                                << "I/O error 5" << QByteArray("5");
    // The 1 has been read by then and would give "shown", but the failed close must win over it.
    QTest::newRow("close after reading fails") << QByteArray("1") << int(InjectedFailure::Close)
                                               << EIO << 2 << "I/O error 5" << QByteArray("1");
    QTest::newRow("second opening, no handles left")
        << QByteArray("5") << int(InjectedFailure::Open) << EMFILE << 2 << "Too many open files"
        << QByteArray("5");
    // Opening 1 fails by itself because there is no file; the injected failure meets the opening
    // that creates it.
    QTest::newRow("folder may not be written")
        << Missing << int(InjectedFailure::Open) << EACCES << 2 << "File access denied" << Missing;
    // A file that could not be completed is removed again. Left behind empty it would read as 0,
    // and the next check would show the start screen instead of creating the file.
    QTest::newRow("disk full when the 1 is written")
        << Missing << int(InjectedFailure::Write) << ENOSPC << 1 << "Disk full" << Missing;
    QTest::newRow("closing the new file fails")
        << Missing << int(InjectedFailure::Close) << EIO << 1 << "I/O error 5" << Missing;
}

void TestFlagFile::failures()
{
    QFETCH(QByteArray, before);
    QFETCH(int, call);
    QFETCH(int, err);
    QFETCH(int, nth);
    QFETCH(QString, result);
    QFETCH(QByteArray, after);
    if (before != Missing)
        QVERIFY(testfiles::writeContent(FlagPath, before));
    const int descriptors = testfiles::openDescriptors();
    {
        // Lives only for this block, so the descriptors and the file are examined with the real
        // system calls back in place.
        InjectedFailure failure(static_cast<InjectedFailure::Call>(call), err, nth);
        QCOMPARE(runCheck(), result);
    }
    QCOMPARE(testfiles::openDescriptors(), descriptors);
    QCOMPARE(fileState(), after);
}

// Something other than a regular file where the flag file should be: the
// check must neither wait on it nor write into it, only fail.
void TestFlagFile::notARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    if (testplatform::HasSpecialFiles) {
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a FIFO") << "fifo-link";
        QTest::newRow("link to a device") << "device-link";
    }
    QTest::newRow("folder") << "folder";
}

void TestFlagFile::notARegularFile()
{
    QFETCH(QString, kind);
    const QByteArray path = FlagPath.toUtf8();
    if (kind == u"fifo") {
        QCOMPARE(testplatform::makeFifo(path.constData()), 0);
    } else if (kind == u"fifo-link") {
        QCOMPARE(testplatform::makeFifo("db/pipe"), 0);
        // A link target is resolved from the folder of the link, so "pipe" means db/pipe.
        QCOMPARE(testplatform::makeSymlink("pipe", path.constData()), 0);
    } else if (kind == u"device-link") {
        // This device gives zero bytes without end, and the scanner skips those, so a check that
        // read from it would never return.
        QCOMPARE(testplatform::makeSymlink(testplatform::DevicePath, path.constData()), 0);
    } else {
        QVERIFY(QDir().mkdir(FlagPath));
    }
    const int descriptors = testfiles::openDescriptors();
    for (int tick = 0; tick < 2; ++tick) {
        const QString result = runCheck();
        // The message depends on the kind, so the test asks only that none of the three outcomes
        // came back. The second tick shows that the first left nothing that turns failure into
        // success.
        QVERIFY2(result != u"created" && result != u"waiting" && result != u"shown",
                 qPrintable(result));
    }
    QCOMPARE(testfiles::openDescriptors(), descriptors);
    namespace fs = std::filesystem;
    // symlink_status looks at the link and not at its target, so a link replaced by a regular file
    // would be noticed. fileState() cannot be used here, as opening a FIFO to read it would wait
    // for a writer.
    const fs::file_type type = fs::symlink_status(path.constData()).type();
    QVERIFY(type != fs::file_type::not_found && type != fs::file_type::regular);
}

void TestFlagFile::reportsOnce()
{
    // Only the latest failure is remembered, so a report is held back just while the same text
    // keeps coming.
    core::FlagCheckReports reports;
    QVERIFY(reports.shouldReport("Invalid filename"));
    QVERIFY(!reports.shouldReport("Invalid filename"));
    QVERIFY(!reports.shouldReport("Invalid filename"));
    // Another failure is news, and so is the first one again after it.
    QVERIFY(reports.shouldReport("Invalid numeric input"));
    QVERIFY(reports.shouldReport("Invalid filename"));
    // An outcome without failure ends the run of the same failure.
    reports.noteOutcome();
    QVERIFY(reports.shouldReport("Invalid filename"));

    QVERIFY(!reports.reportOpen());
    {
        // The report counts as open as long as this object lives, and leaving the block ends it
        // without a further call.
        core::FlagCheckReports::OpenReport open(reports);
        QVERIFY(reports.reportOpen());
    }
    QVERIFY(!reports.reportOpen());
}

QTEST_GUILESS_MAIN(TestFlagFile)
#include "tst_flagfile.moc"
