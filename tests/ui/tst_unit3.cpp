// The start screen's window: its design, its labels and how it closes.

#include "BoxWatcher.h"
#include "StartScreenForms.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QtTest>

namespace {

// The file that a click on Label2 writes, relative to the current folder.
const QString MarkerPath = QStringLiteral("db/00-00.qrwn");

QColor textColor(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

// Delivers the move straight to the widget, wherever the real pointer is. sendEvent returns after
// the handler has run, so the colour can be checked on the next line.
void sendMouseMove(QWidget* w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

void sendLeave(QWidget* w)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w, &leave);
}

} // namespace

// Every test function and data row works on newly created forms, so colours, visibility and the
// files in "db" do not carry over from one to the next.
class TestUnit3 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void design();
    void arrowFace();
    void hoverColours();
    void closing_data();
    void closing();
    void hiddenLabel_data();
    void hiddenLabel();

private:
    // As the start-screen check leaves things: the start screen shown over
    // the disabled main window.
    void showStartScreen();

    StartScreenForms m_forms;
};

void TestUnit3::init()
{
    QVERIFY(m_forms.create());
    // The check is tested elsewhere; here the tests show the window themselves.
    Form1->Timer1->stop();
}

void TestUnit3::cleanup()
{
    m_forms.destroy();
}

void TestUnit3::showStartScreen()
{
    Form3->show();
    Form1->setEnabled(false);
    // Input is sent to the window only after it has been exposed. A failure here is recorded but
    // leaves only this helper.
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
}

void TestUnit3::design()
{
    QVERIFY(Form3->isHidden());
    QCOMPARE(Form3->windowTitle(),
             QStringLiteral("Vesk Guide Collection **Zavudiv uvozuv** Version 1.0"));
    QCOMPARE(Form3->size(), QSize(640, 480));
    QCOMPARE(Form3->minimumSize(), QSize(640, 480));
    QCOMPARE(Form3->maximumSize(), QSize(640, 480));
    const Qt::WindowFlags flags = Form3->windowFlags();
    // Unlike the About window, this one has a system menu and a close box, and closing relies on
    // the latter.
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(Form3->palette().color(QPalette::Window), QColor(255, 255, 255));

    QCOMPARE(Form3->Image1->geometry(), QRect(0, 0, 640, 480));
    QCOMPARE(Form3->Image1->pixmap().size(), QSize(640, 480));
    QVERIFY(!Form3->Image1->hasScaledContents());

    QCOMPARE(Form3->Label1->pos(), QPoint(566, 400));
    QCOMPARE(Form3->Label1->text(), QStringLiteral("=>"));
    QCOMPARE(textColor(Form3->Label1), QColor(0, 0, 255));

    // Hidden: drawn in the window-background colour, at the white corner.
    QCOMPARE(Form3->Label2->pos(), QPoint(0, 0));
    QCOMPARE(Form3->Label2->text(), QStringLiteral("Ginqmmmbiojn"));
    // The text has the Base colour and the picture's corner beneath it must be white, so where
    // Base is white the label cannot be seen.
    QCOMPARE(textColor(Form3->Label2), Form3->Label2->palette().color(QPalette::Base));
    QCOMPARE(Form3->Image1->pixmap().toImage().pixelColor(0, 0), QColor(Qt::white));
    // An unseen label still needs an area, or hiddenLabel could not click it.
    QVERIFY(Form3->Label2->width() > 0 && Form3->Label2->height() > 0);
}

// "=>" is 47 pixels high and bold in "Gigi", or in the script face standing
// in for it: a face of its own, not the toolkit's default.
void TestUnit3::arrowFace()
{
    const QFont font = Form3->Label1->font();
    // This is the family asked for. The face actually in use is read from QFontInfo further down.
    QCOMPARE(font.family(), QStringLiteral("Gigi"));
    QCOMPARE(font.pixelSize(), 47);
    QVERIFY(font.bold());
    const QString used = QFontInfo(font).family();
    if (QFontDatabase::hasFamily(QStringLiteral("Gigi")))
        QCOMPARE(used, QStringLiteral("Gigi"));
    else if (QFontDatabase::hasFamily(QStringLiteral("Z003")))
        QVERIFY2(used.startsWith(QStringLiteral("Z003")), qPrintable(used));
    else
        QSKIP("no script face installed (fonts-urw-base35)");
    // The label fits its text in that face.
    QVERIFY(Form3->Label1->width() >= QFontMetrics(font).horizontalAdvance(QStringLiteral("=>")));
}

void TestUnit3::hoverColours()
{
    showStartScreen();
    QLabel* arrow = Form3->Label1;
    sendMouseMove(arrow, QPoint(5, 5));
    QCOMPARE(textColor(arrow), QColor(128, 0, 0));
    // A second move within the label must keep the colour: it changes on entering and leaving, and
    // does not flip with each move.
    sendMouseMove(arrow, QPoint(10, 20));
    QCOMPARE(textColor(arrow), QColor(128, 0, 0));
    sendLeave(arrow);
    QCOMPARE(textColor(arrow), QColor(0, 0, 255));
    sendMouseMove(arrow, QPoint(5, 5));
    QCOMPARE(textColor(arrow), QColor(128, 0, 0));
    // Hiding keeps the last colour.
    Form3->close();
    QCOMPARE(textColor(arrow), QColor(128, 0, 0));
}

void TestUnit3::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("=>") << "arrow";
    QTest::newRow("close box") << "close";
}

void TestUnit3::closing()
{
    QFETCH(QString, how);
    showStartScreen();
    // A QPointer becomes null when its object is destroyed, which lets the check below tell a
    // hidden window from a deleted one.
    QPointer<TForm3> window(Form3);
    if (how == u"arrow")
        QTest::mouseClick(Form3->Label1, Qt::LeftButton);
    else
        QVERIFY(Form3->close());
    QCoreApplication::processEvents();
    QVERIFY(window); // hidden, not destroyed
    QVERIFY(Form3->isHidden());
    QVERIFY(Form1->isEnabled());
    QVERIFY(Form1->isVisible());
    // A press that ends outside "=>" is no click.
    showStartScreen();
    QTest::mousePress(Form3->Label1, Qt::LeftButton);
    // The position is relative to the label, so (-5, -5) lies above and to the left of it.
    QTest::mouseRelease(Form3->Label1, Qt::LeftButton, {}, QPoint(-5, -5));
    QVERIFY(Form3->isVisible());
    QVERIFY(!Form1->isEnabled());
}

void TestUnit3::hiddenLabel_data()
{
    // An empty `before` means that no marker file is made in advance, and an empty `box` means
    // that no dialog is expected.
    QTest::addColumn<bool>("withFolder");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("box");
    // The text is 30 bytes long. The row with 100 bytes of other text is longer on purpose:
    // writing over it without truncating would leave 70 of them at the end. Clicking twice must
    // not append a second copy.
    const QByteArray marker("7 $#%L459329@#%!con$%&%^*#@$ 9");
    QTest::newRow("new file") << true << QByteArray() << 1 << marker << QString();
    QTest::newRow("clicked twice") << true << QByteArray() << 2 << marker << QString();
    QTest::newRow("replaces other text")
        << true << QByteArray(100, 'z') << 1 << marker << QString();
    // "<missing>" is what readFile gives when there is no file.
    QTest::newRow("no db") << false << QByteArray() << 1 << QByteArray("<missing>")
                           << QStringLiteral("Invalid filename.");
}

void TestUnit3::hiddenLabel()
{
    QFETCH(bool, withFolder);
    QFETCH(QByteArray, before);
    QFETCH(int, clicks);
    QFETCH(QByteArray, after);
    QFETCH(QString, box);
    // init has created the forms with their folder, so this row has to take "db" away again.
    if (!withFolder)
        QVERIFY(QDir(QStringLiteral("db")).removeRecursively());
    if (!before.isEmpty())
        QVERIFY(StartScreenForms::writeFile(MarkerPath, before));
    showStartScreen();
    // Set up before the clicks, because the dialog opens, and has to be answered, while a click is
    // still being handled.
    BoxWatcher boxes;
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(Form3->Label2, Qt::LeftButton);
    QCOMPARE(StartScreenForms::readFile(MarkerPath), after);
    QCOMPARE(boxes.boxes.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty()) {
        QCOMPARE(boxes.boxes.first().text, box);
        QCOMPARE(boxes.boxes.first().title, QStringLiteral("Zavudiv uvozuv"));
        // A failed write must not create the folder as a side effect.
        QVERIFY(!QDir(QStringLiteral("db")).exists());
    }
    // The start screen stays as it was.
    QVERIFY(Form3->isVisible());
    // Clicking this label must not act like "=>", which closes the start screen and enables the
    // main window again.
    QVERIFY(!Form1->isEnabled());
}

QTEST_MAIN(TestUnit3)
#include "tst_unit3.moc"
