/*
 * Checks the bytes the marker file receives, the message for each failed write, and what is left
 * on disk afterwards. runWrite() turns the outcome into text and fileState() turns the file into
 * bytes, so a test compares both as plain values. Paths are relative, so init() must have entered
 * the work folder first; it runs before each test and each data row, with cleanup() after it.
 * Descriptor counts taken around the writes reveal a handle left open.
 */
#include "../common/FileFaults.h"
#include "../common/TestFiles.h"
#include "../common/TestPlatform.h"
#include "core/FlagFile.h"
#include "core/IoError.h"
#include "core/MarkerFile.h"

#include <QtTest>

#include <filesystem>

using testfiles::InjectedFailure;

namespace {

const QString MarkerPath = QStringLiteral("db/00-00.qrwn");
const QByteArray MarkerBytes("7 $#%L459329@#%!con$%&%^*#@$ 9");
// Stands for "no file", which keeps an absent file distinct from an empty one.
const QByteArray Missing("<missing>");

QByteArray fileState()
{
    return QFile::exists(MarkerPath) ? testfiles::contentOf(MarkerPath) : Missing;
}

// "written", or the message of the error raised.
QString runWrite()
{
    try {
        core::writeMarkerFile();
        return QStringLiteral("written");
    } catch (const core::EInOutError& e) {
        return QString::fromUtf8(e.what());
    }
}

} // namespace

class TestMarkerFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writes_data();
    void writes();
    void noDataFolder();
    void readOnlyFile();
    void failures_data();
    void failures();
    void fifoInItsPlace();
    void checkIgnoresIt();

private:
    testfiles::WorkFolder m_folder;
};

void TestMarkerFile::init()
{
    QVERIFY(m_folder.enter());
}

void TestMarkerFile::cleanup()
{
    m_folder.leave();
}

void TestMarkerFile::writes_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("clicks");
    QTest::newRow("new file") << Missing << 1;
    // The second write must replace the first, not append to it.
    QTest::newRow("clicked twice") << Missing << 2;
    // These 200 bytes outlast the marker text, so a write that did not truncate would leave a tail
    // of x.
    QTest::newRow("longer other content") << QByteArray(200, 'x') << 1;
    QTest::newRow("already written") << MarkerBytes << 1;
}

void TestMarkerFile::writes()
{
    QFETCH(QByteArray, before);
    QFETCH(int, clicks);
    if (before != Missing)
        QVERIFY(testfiles::writeContent(MarkerPath, before));
    const int descriptors = testfiles::openDescriptors();
    for (int i = 0; i < clicks; ++i)
        QCOMPARE(runWrite(), QStringLiteral("written"));
    QCOMPARE(fileState(), MarkerBytes);
    QCOMPARE(testfiles::openDescriptors(), descriptors);
}

void TestMarkerFile::noDataFolder()
{
    // rmdir removes only an empty folder, so this also needs db to be empty after init().
    QVERIFY(QDir().rmdir(QStringLiteral("db")));
    QCOMPARE(runWrite(), QStringLiteral("Invalid filename"));
    QVERIFY(!QDir(QStringLiteral("db")).exists());
}

void TestMarkerFile::readOnlyFile()
{
    if (testplatform::writesThroughPermissions())
        QSKIP("root may write a read-only file, so the failure cannot happen");
    QVERIFY(testfiles::writeContent(MarkerPath, "old"));
    QVERIFY(QFile::setPermissions(MarkerPath, QFileDevice::ReadOwner));
    QCOMPARE(runWrite(), QStringLiteral("File access denied"));
    QCOMPARE(fileState(), QByteArray("old"));
}

// Failures made on demand; a file that was not written completely is not left.
void TestMarkerFile::failures_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("err");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QByteArray>("after");
    // Opening fails before anything is truncated, so the old content survives.
    QTest::newRow("access denied on opening")
        << QByteArray("old") << int(InjectedFailure::Open) << EACCES << "File access denied"
        << QByteArray("old");
    QTest::newRow("disk full on writing")
        << Missing << int(InjectedFailure::Write) << ENOSPC << "Disk full" << Missing;
    // By the time closing fails the old content is already gone, so the file is removed instead of
    // restored. EIO has no message of its own here and shows up as its number.
    QTest::newRow("other failure on closing")
        << QByteArray("old") << int(InjectedFailure::Close) << EIO << "I/O error 5" << Missing;
}

void TestMarkerFile::failures()
{
    QFETCH(QByteArray, before);
    QFETCH(int, call);
    QFETCH(int, err);
    QFETCH(QString, result);
    QFETCH(QByteArray, after);
    if (before != Missing)
        QVERIFY(testfiles::writeContent(MarkerPath, before));
    const int descriptors = testfiles::openDescriptors();
    {
        // The injected failure is confined to this block, so the descriptor count and fileState()
        // run after it is gone.
        InjectedFailure failure(static_cast<InjectedFailure::Call>(call), err);
        QCOMPARE(runWrite(), result);
    }
    QCOMPARE(testfiles::openDescriptors(), descriptors);
    QCOMPARE(fileState(), after);
}

void TestMarkerFile::fifoInItsPlace()
{
    if (!testplatform::HasSpecialFiles)
        QSKIP("no FIFOs here");
    const QByteArray path = MarkerPath.toUtf8();
    QCOMPARE(testplatform::makeFifo(path.constData()), 0);
    // A blocking open for writing would wait here for a reader, so returning at all is part of the
    // check.
    QVERIFY(runWrite() != u"written");
    // symlink_status does not open the FIFO. The cleanup after a failed write must not have
    // deleted it or put a regular file there.
    QCOMPARE(std::filesystem::symlink_status(path.constData()).type(),
             std::filesystem::file_type::fifo);
}

// The check reads only the flag file: a marker file beside it changes nothing.
void TestMarkerFile::checkIgnoresIt()
{
    QCOMPARE(runWrite(), QStringLiteral("written"));
    // The first check creates the flag file and the second finds it, both with the marker already
    // present.
    QCOMPARE(core::checkFlagFile(), core::FlagCheckOutcome::Created);
    QCOMPARE(core::checkFlagFile(), core::FlagCheckOutcome::ShowStartScreen);
    QCOMPARE(fileState(), MarkerBytes);
}

QTEST_GUILESS_MAIN(TestMarkerFile)
#include "tst_markerfile.moc"
