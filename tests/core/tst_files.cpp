/*
 * Tests core::TextFile, which opens, reads and writes files, and the mapping from error codes and
 * errno values to message texts. Failures are made for real where the file system allows it, with
 * missing folders, permissions, FIFOs and sockets, and through InjectedFailure where it does not,
 * such as a full disk. init() gives every table row a fresh working folder with an empty db, in
 * which the relative paths below lie, and cleanup() removes it. testOpen() returns an error code,
 * while the other operations report failure by throwing EInOutError.
 */
#include "../common/FileFaults.h"
#include "../common/TestFiles.h"
#include "../common/TestPlatform.h"
#include "core/IoError.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using core::EInOutError;
using core::TextFile;
using testfiles::InjectedFailure;

namespace {

QString message(const EInOutError& e)
{
    return QString::fromUtf8(e.what());
}

} // namespace

class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void messages_data();
    void messages();
    void systemNumbers_data();
    void systemNumbers();
    void testOpen_data();
    void testOpen();
    void createWriteClose();
    void createFailures_data();
    void createFailures();
    void injectedFailures_data();
    void injectedFailures();
    void readStopsAtLimit();
    void notOpen_data();
    void notOpen();

private:
    // One object serves all rows in turn, since enter() first leaves any folder it still holds.
    testfiles::WorkFolder m_folder;
};

void TestFiles::init()
{
    // Qt Test runs this before each table row, not just once per function. If the folder cannot be
    // entered, the row fails here instead of working on files in the starting folder.
    QVERIFY(m_folder.enter());
}

void TestFiles::cleanup()
{
    // Needed after the read-only rows in particular: leave() gives db its write permission back
    // before the folder is removed.
    m_folder.leave();
}

void TestFiles::messages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("2") << 2 << "File not found";
    QTest::newRow("3") << 3 << "Invalid filename";
    QTest::newRow("4") << 4 << "Too many open files";
    QTest::newRow("5") << 5 << "File access denied";
    QTest::newRow("100") << 100 << "Read beyond end of file";
    QTest::newRow("101") << 101 << "Disk full";
    QTest::newRow("106") << 106 << "Invalid numeric input";
    // A file that is not open has a code but no message of its own.
    QTest::newRow("file not open") << int(core::IoFileNotOpen) << "I/O error 103";
    // Zero is not treated as success here; like other codes without a text it falls back to "I/O
    // error" and the number.
    QTest::newRow("zero") << 0 << "I/O error 0";
}

void TestFiles::messages()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // The free function and an exception built from the code must agree on the text, and the
    // exception must keep the code.
    QCOMPARE(QString::fromStdString(core::ioErrorMessage(code)), text);
    QCOMPARE(message(EInOutError::fromCode(code)), text);
    QCOMPARE(EInOutError::fromCode(code).code(), code);
}

void TestFiles::systemNumbers_data()
{
    QTest::addColumn<int>("err");
    QTest::addColumn<QString>("text");
    // The folder db exists here, so ENOENT can only mean the file. When the folder itself is
    // missing the message is "Invalid filename", as the "no folder" row of createFailures_data
    // expects.
    QTest::newRow("ENOENT") << ENOENT << "File not found";
    QTest::newRow("EMFILE") << EMFILE << "Too many open files";
    QTest::newRow("ENFILE") << ENFILE << "Too many open files";
    QTest::newRow("EACCES") << EACCES << "File access denied";
    QTest::newRow("EROFS") << EROFS << "File access denied";
    QTest::newRow("ENOSPC") << ENOSPC << "Disk full";
    QTest::newRow("ENOTDIR") << ENOTDIR << "Invalid filename";
    // EIO is 5, the code of "File access denied": the number must not be
    // read as that code.
    QTest::newRow("EIO stays a number") << EIO << "I/O error 5";
    QTest::newRow("ENXIO stays a number") << ENXIO << "I/O error 6";
}

void TestFiles::systemNumbers()
{
    QFETCH(int, err);
    QFETCH(QString, text);
    const EInOutError e = core::ioErrorForPath(err, "db/file");
    QCOMPARE(message(e), text);
    // The errno value stays available beside the text, because several values share one message,
    // as EMFILE and ENFILE do.
    QCOMPARE(e.systemError(), err);
}

void TestFiles::testOpen_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("path");
    // 0 means that the file was opened; other values are the code of the failure.
    QTest::addColumn<int>("code");
    QTest::newRow("regular file") << "file"
                                  << "db/00-19.GCF" << 0;
    QTest::newRow("empty file") << "empty"
                                << "db/00-19.GCF" << 0;
    QTest::newRow("missing file") << ""
                                  << "db/00-19.GCF" << 2;
    QTest::newRow("missing folder") << ""
                                    << "nodb/00-19.GCF" << 3;
    QTest::newRow("folder of that name") << "folder"
                                         << "db/00-19.GCF" << 5;
    if (testplatform::HasSpecialFiles) {
        // A plain opening of a FIFO for reading waits for a writer, and none comes here. The
        // expected 5 shows that it is refused without waiting.
        QTest::newRow("fifo of that name") << "fifo"
                                           << "db/00-19.GCF" << 5;
        QTest::newRow("socket of that name") << "socket"
                                             << "db/00-19.GCF" << 6;
    }
    // The device itself can be opened for reading, so the 5 has to come from its not being a
    // regular file.
    QTest::newRow("device") << "" << testplatform::DevicePath << 5;
}

void TestFiles::testOpen()
{
    QFETCH(QString, setup);
    QFETCH(QString, path);
    QFETCH(int, code);
    if (setup == "file" || setup == "empty") {
        // Closed at the end of this block, so the content is on disk before testOpen() looks at
        // the file.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (setup == "file")
            f.write("{\\rtf1 x}");
    } else if (setup == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (setup == "fifo") {
        QCOMPARE(testplatform::makeFifo(path.toLocal8Bit().constData()), 0);
    } else if (setup == "socket") {
#ifndef _WIN32
        // bind() makes the name in the folder, and closing the descriptor does not take it away.
        // What remains is a socket file with nobody behind it.
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // The path is relative and short, so it fits into sun_path, and qstrncpy ends it with a
        // zero byte.
        qstrncpy(addr.sun_path, path.toLocal8Bit().constData(), sizeof addr.sun_path);
        QCOMPARE(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(s);
#endif
    }
    // None of these may block; a socket cannot be opened at all (ENXIO).
    TextFile f;
    QCOMPARE(f.testOpen(path.toStdString()), code);
    // Success leaves the file open and the caller has to close it; a failure must leave nothing
    // open.
    QCOMPARE(f.isOpen(), code == 0);
    if (f.isOpen())
        f.close();
}

void TestFiles::createWriteClose()
{
    // The old content is longer than the new, so without truncation its tail would still be there
    // at the end.
    QFile old(QStringLiteral("db/out"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("much longer previous content");
    old.close();
    // The second round meets a file that already holds the result. The 5 and 2 bytes written must
    // replace it, so the file ends with 7 bytes and not 14.
    for (int round = 0; round < 2; ++round) {
        TextFile f;
        f.create("db/out");
        f.write("7 $#%");
        f.write("L4");
        // Empty in the second round too, which shows that create() truncates at once while the new
        // text is still held back.
        QCOMPARE(testfiles::contentOf("db/out"), QByteArray()); // buffered until the close
        f.close();
        QVERIFY(!f.isOpen());
    }
    QCOMPARE(testfiles::contentOf("db/out"), QByteArray("7 $#%L4"));
}

void TestFiles::createFailures_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::newRow("no folder") << ""
                               << "nodb/out"
                               << "Invalid filename";
    QTest::newRow("read-only file") << "readonly"
                                    << "db/out"
                                    << "File access denied";
    QTest::newRow("read-only folder") << "readonlydir"
                                      << "db/out"
                                      << "File access denied";
    if (testplatform::HasSpecialFiles) {
        // Opening a FIFO for writing without waiting gives ENXIO, number 6, when nobody reads from
        // it. An opening that waits would hang the test here.
        QTest::newRow("fifo without reader") << "fifo"
                                             << "db/out"
                                             << "I/O error 6";
    }
    // Linux refuses to open a folder for writing with EISDIR, Windows with
    // EACCES.
#ifdef _WIN32
    QTest::newRow("folder of that name") << "folder"
                                         << "db/out"
                                         << "File access denied";
#else
    QTest::newRow("folder of that name") << "folder"
                                         << "db/out"
                                         << "I/O error 21";
#endif
}

void TestFiles::createFailures()
{
    QFETCH(QString, setup);
    QFETCH(QString, path);
    QFETCH(QString, text);
    // Where permissions do not hold, create() would succeed and the row would fail for a reason
    // that has nothing to do with TextFile.
    if ((setup == "readonly" && testplatform::writesThroughPermissions()) ||
        (setup == "readonlydir" && !testplatform::readOnlyFoldersHold()))
        QSKIP("the permissions do not hold here");
    if (setup == "readonly") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner));
    } else if (setup == "readonlydir") {
        // The execute permission stays, so names inside db can still be looked up and only making
        // a new file is refused.
        QVERIFY(QFile::setPermissions("db", QFile::ReadOwner | QFile::ExeOwner));
    } else if (setup == "fifo") {
        QCOMPARE(testplatform::makeFifo(path.toLocal8Bit().constData()), 0);
    } else if (setup == "folder") {
        QVERIFY(QDir().mkdir(path));
    }
    TextFile f;
    try {
        f.create(path.toStdString());
        QFAIL("create succeeded");
    } catch (const EInOutError& e) {
        QCOMPARE(message(e), text);
    }
    QVERIFY(!f.isOpen());
    // A failed create must not leave a new file behind. In the other rows something stood at the
    // path before the call.
    if (setup.isEmpty() || setup == "readonlydir")
        QVERIFY(!QFile::exists(path));
}

void TestFiles::injectedFailures_data()
{
    // Held as an int and cast back in the test, which spares registering the enum with Qt's type
    // system.
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("err");
    QTest::addColumn<QString>("text");
    QTest::newRow("open: too many files")
        << int(InjectedFailure::Open) << EMFILE << "Too many open files";
    // The single byte is buffered until the close, so the system's write fails inside close() and
    // its error must still reach the caller.
    QTest::newRow("write: disk full") << int(InjectedFailure::Write) << ENOSPC << "Disk full";
    QTest::newRow("write: EIO") << int(InjectedFailure::Write) << EIO << "I/O error 5";
    QTest::newRow("close: disk full") << int(InjectedFailure::Close) << ENOSPC << "Disk full";
    QTest::newRow("read: EIO") << int(InjectedFailure::Read) << EIO << "I/O error 5";
}

void TestFiles::injectedFailures()
{
    QFETCH(int, call);
    QFETCH(int, err);
    QFETCH(QString, text);
    QFile seed(QStringLiteral("db/in"));
    QVERIFY(seed.open(QIODevice::WriteOnly));
    seed.write("5");
    seed.close();
    // Comes after the seed file is written, so that only the work of TextFile meets the failure.
    InjectedFailure failure(static_cast<InjectedFailure::Call>(call), err);
    TextFile f;
    try {
        if (call == InjectedFailure::Read) {
            f.openRead("db/in");
            f.read(10);
        } else {
            f.create("db/out");
            f.write("1");
            f.close();
        }
        QFAIL("no error raised");
    } catch (const EInOutError& e) {
        QCOMPARE(message(e), text);
    }
    // The handle is gone whatever failed.
    QVERIFY(call == InjectedFailure::Read || !f.isOpen());
}

void TestFiles::readStopsAtLimit()
{
    QFile f(QStringLiteral("db/big"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1000, 'x'));
    f.close();
    TextFile t;
    t.openRead("db/big");
    QCOMPARE(t.size(), 1000u);
    // read() returns up to one byte more than its limit: 101 of the 1000 bytes here. A caller can
    // tell from the extra byte that the file is longer than it wanted, while a limit of 5000 gives
    // the whole file.
    QCOMPARE(t.read(100).size(), 101u);
    t.close();
    // Opened anew to read from the start again, which also shows that a closed TextFile can be
    // reused.
    t.openRead("db/big");
    QCOMPARE(t.read(5000).size(), 1000u);
    t.close();
}

void TestFiles::notOpen_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("write") << 0;
    QTest::newRow("read") << 1;
    QTest::newRow("readSome") << 2;
    QTest::newRow("size") << 3;
    QTest::newRow("close") << 4;
}

// Every operation but the opening ones needs an open file; a closed one
// raises "file not open", also after a close that went well.
void TestFiles::notOpen()
{
    QFETCH(int, operation);
    TextFile f;
    // The object has held a handle and given it back, so a stale handle left by close() would show
    // in the operations below.
    f.create("db/out");
    f.close();
    try {
        // The numbers are those of notOpen_data; the default branch is 4, a second close.
        switch (operation) {
        case 0:
            f.write("x");
            break;
        case 1:
            f.read(1);
            break;
        case 2:
            f.readSome(1);
            break;
        case 3:
            (void)f.size();
            break;
        default:
            f.close();
            break;
        }
        QFAIL("no error raised");
    } catch (const EInOutError& e) {
        QCOMPARE(e.code(), int(core::IoFileNotOpen));
        QCOMPARE(message(e), QStringLiteral("I/O error 103"));
    }
}

QTEST_APPLESS_MAIN(TestFiles)
#include "tst_files.moc"
