// The start-screen check as the main window's timer runs it: the flag file
// decides whether the start screen comes up over the disabled main window.

#include "BoxWatcher.h"
#include "StartScreenForms.h"
#include "core/CenterOverMainForm.h"

#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

namespace {

const QString FlagPath = QStringLiteral("db/00-00.QRPN");

// Lets the running main-window timer tick `n` times, each a run of the check.
bool waitForTicks(int n)
{
    QSignalSpy ticks(Form1->Timer1, &QTimer::timeout);
    return QTest::qWaitFor([&] { return ticks.count() >= n; });
}

QPoint expectedStartScreenPosition()
{
    const QRect main = Form1->frameGeometry();
    const QRect screen = Form3->frameGeometry();
    return {core::centeredCoordinate(main.x(), main.width(), screen.width()),
            core::centeredCoordinate(main.y(), main.height(), screen.height())};
}

} // namespace

class TestStartScreen : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void firstRunCreatesThenShows();
    void shownByTheRunningTimer();
    void fiveKeepsItAway();
    void placedEvenOffTheScreen();
    void persistingFailureReportedOnce();
    void noDataFolder();

private:
    StartScreenForms m_forms;
};

void TestStartScreen::cleanup()
{
    m_forms.destroy();
}

void TestStartScreen::firstRunCreatesThenShows()
{
    QVERIFY(m_forms.create());
    // Ticks come only from the event loop, so calling the handler here is
    // one tick with nothing in between.
    Form1->Timer1Timer();
    QCOMPARE(StartScreenForms::readFile(FlagPath), QByteArray("1"));
    QVERIFY(Form3->isHidden());
    QVERIFY(Form1->isEnabled());
    QVERIFY(Form1->Timer1->isActive());

    Form1->Timer1Timer();
    QVERIFY(Form3->isVisible());
    QVERIFY(!Form1->isEnabled());
    QVERIFY(!Form1->Timer1->isActive());
    QCOMPARE(Form3->frameGeometry().topLeft(), expectedStartScreenPosition());
    QCOMPARE(Form3->windowHandle()->transientParent(), Form1->windowHandle());
    QCOMPARE(StartScreenForms::readFile(FlagPath), QByteArray("1"));
}

void TestStartScreen::shownByTheRunningTimer()
{
    QVERIFY(m_forms.create());
    QTRY_VERIFY_WITH_TIMEOUT(Form3->isVisible(), 2000);
    QVERIFY(!Form1->isEnabled());
    QVERIFY(!Form1->Timer1->isActive());
    // The check stops once it has shown the start screen, so the flag file
    // does not matter for the rest of the run.
    QVERIFY(StartScreenForms::writeFile(FlagPath, "5"));
    Form3->close();
    QVERIFY(Form3->isHidden());
    QVERIFY(Form1->isEnabled());
    // The timer stays stopped: no tick runs the check again.
    QCoreApplication::processEvents();
    QVERIFY(!Form1->Timer1->isActive());
    QVERIFY(Form3->isHidden());
}

void TestStartScreen::fiveKeepsItAway()
{
    QVERIFY(m_forms.create());
    QVERIFY(StartScreenForms::writeFile(FlagPath, "5\r\n"));
    BoxWatcher boxes;
    QVERIFY(waitForTicks(5));
    QVERIFY(Form3->isHidden());
    QVERIFY(Form1->isEnabled());
    QVERIFY(Form1->Timer1->isActive());
    QVERIFY(boxes.boxes.isEmpty());
    QCOMPARE(StartScreenForms::readFile(FlagPath), QByteArray("5\r\n"));

    // Changed while the program runs: the start screen comes at once, over
    // the main window where it stands now.
    Form1->move(40, 60);
    QVERIFY(StartScreenForms::writeFile(FlagPath, "1"));
    QTRY_VERIFY_WITH_TIMEOUT(Form3->isVisible(), 1000);
    QCOMPARE(Form3->frameGeometry().topLeft(), expectedStartScreenPosition());
}

void TestStartScreen::placedEvenOffTheScreen()
{
    QVERIFY(m_forms.create());
    QVERIFY(StartScreenForms::writeFile(FlagPath, "1"));
    Form1->move(-500, -400);
    Form1->Timer1Timer();
    QVERIFY(Form3->isVisible());
    const QPoint expected = expectedStartScreenPosition();
    QVERIFY(expected.x() < 0 && expected.y() < 0);
    QCOMPARE(Form3->frameGeometry().topLeft(), expected);
}

// A failure that persists is reported once: no second box while the first is
// open, none for the same failure after it is closed, a new one once the
// check has had another outcome in between.
void TestStartScreen::persistingFailureReportedOnce()
{
    QVERIFY(m_forms.create());
    QVERIFY(StartScreenForms::writeFile(FlagPath, "abc"));
    BoxWatcher boxes;
    // Ticks while the box is open find it open and do not run the check.
    boxes.whileOpen = [] {
        for (int i = 0; i < 5; ++i)
            Form1->Timer1Timer();
    };
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 2000);
    QCOMPARE(boxes.mostOpenAtOnce, 1);
    QCOMPARE(boxes.boxes.first().title, QStringLiteral("Zavudiv uvozuv"));
    QCOMPARE(boxes.boxes.first().text, QStringLiteral("Invalid numeric input."));
    QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);

    // Once the box is answered, the same failure persists but is not
    // reported again.
    QVERIFY(waitForTicks(5));
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.mostOpenAtOnce, 1);
    QVERIFY(Form3->isHidden());
    QVERIFY(Form1->isEnabled());
    QVERIFY(Form1->Timer1->isActive());

    QVERIFY(StartScreenForms::writeFile(FlagPath, "5"));
    QVERIFY(waitForTicks(2));
    QVERIFY(StartScreenForms::writeFile(FlagPath, "$"));
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 2, 2000);
    QCOMPARE(boxes.boxes.last().text, QStringLiteral("Invalid numeric input."));

    // Repaired while that box is still open: the check is not entered under
    // the box, so the start screen waits until the box is closed.
    bool shownUnderTheBox = true;
    QVERIFY(StartScreenForms::writeFile(FlagPath, "5"));
    QVERIFY(waitForTicks(2));
    boxes.whileOpen = [&] {
        StartScreenForms::writeFile(FlagPath, "6");
        Form1->Timer1Timer();
        shownUnderTheBox = Form3->isVisible();
    };
    QVERIFY(StartScreenForms::writeFile(FlagPath, "x"));
    QTRY_VERIFY_WITH_TIMEOUT(Form3->isVisible(), 3000);
    QCOMPARE(boxes.boxes.size(), 3);
    QVERIFY(!shownUnderTheBox);
    QCOMPARE(boxes.mostOpenAtOnce, 1);
}

void TestStartScreen::noDataFolder()
{
    QVERIFY(m_forms.create(false));
    BoxWatcher boxes;
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 2000);
    QVERIFY(waitForTicks(5));
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().text, QStringLiteral("Invalid filename."));
    QVERIFY(!QDir(QStringLiteral("db")).exists());
    QVERIFY(Form1->Timer1->isActive());

    // The folder appears: the flag file is created and the screen comes up.
    QVERIFY(QDir().mkdir(QStringLiteral("db")));
    QTRY_VERIFY_WITH_TIMEOUT(Form3->isVisible(), 2000);
    QCOMPARE(StartScreenForms::readFile(FlagPath), QByteArray("1"));
}

QTEST_MAIN(TestStartScreen)
#include "tst_startscreen.moc"
