// The About window: its design and texts, and how the About button places
// and shows it.

#include "StartScreenForms.h"
#include "core/CenterOverMainForm.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs `inside` once the About window is up and modal, then closes it with
// `key` (or clicks ОК when `key` is 0). Returns whether it came up.
bool pressAbout(const std::function<void()>& inside, Qt::Key key = Qt::Key(0))
{
    bool cameUp = false;
    // The click on the About button does not return while the window is open, so everything done
    // to the window has to run from this timer inside the window's own event loop.
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // Ticks are ignored until the window is both visible and the active modal one, since input
        // sent earlier could miss it.
        if (!Form2->isVisible() || QApplication::activeModalWidget() != Form2)
            return;
        // Stopped before `inside` runs. Otherwise a tick delivered while `inside` or a click
        // handles events would run it a second time.
        probe.stop();
        cameUp = true;
        inside();
        if (key != 0)
            QTest::keyClick(Form2, key);
        // Closes the window when no key was given or it is still open after `inside` and the key.
        // Without this the click that opened it would never return.
        if (Form2->isVisible())
            QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    });
    // Has to run before the click, because the next line comes back only once the window is
    // closed.
    probe.start();
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    return cameUp;
}

} // namespace

// Each test function and each data row gets newly created forms from init and loses them in
// cleanup. That matters most to placement, which needs an About window that has never been shown.
class TestUnit2 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void design();
    void bounds_data();
    void bounds();
    void createdTexts();
    void placement_data();
    void placement();
    void closedByOkOnly();

private:
    StartScreenForms m_forms;
};

void TestUnit2::init()
{
    QVERIFY(m_forms.create());
    // A running check could show the start screen and disable the main window, and a disabled
    // window does not take the click on its About button.
    Form1->Timer1->stop();
}

void TestUnit2::cleanup()
{
    m_forms.destroy();
}

void TestUnit2::design()
{
    QVERIFY(Form2->isHidden());
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Об авторе"));
    QCOMPARE(Form2->size(), QSize(501, 361));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(Form2->minimumSize(), QSize(501, 361));
    QCOMPARE(Form2->maximumSize(), QSize(501, 361));
    const Qt::WindowFlags flags = Form2->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    QCOMPARE(Form2->Button1->text(), QStringLiteral("ОК"));
    // A Latin O looks the same on screen, so the code point is compared as well.
    QCOMPARE(Form2->Button1->text().at(0).unicode(), char16_t(0x041E)); // Cyrillic О
    QCOMPARE(Form2->Button1->cursor().shape(), Qt::PointingHandCursor);
    // The button is the only control that takes the focus.
    for (QWidget* w : Form2->findChildren<QWidget*>())
        QCOMPARE(w->focusPolicy() != Qt::NoFocus, w == Form2->Button1);

    // The picture is one pixel wider and higher than its 249 by 49 label in bounds_data, and it
    // must be cut rather than scaled down.
    QCOMPARE(Form2->Image1->pixmap().size(), QSize(250, 50));
    QVERIFY(!Form2->Image1->hasScaledContents());

    const QFont title = Form2->Label1->font();
    // QFont::family gives the name asked for, whether or not such a font is installed. The face
    // really used comes from QFontInfo below, which must differ from that of an ordinary label.
    QCOMPARE(title.family(), QStringLiteral("Monotype Corsiva"));
    QCOMPARE(title.pixelSize(), 27);
    QVERIFY(title.italic());
    QCOMPARE(Form2->Label1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(QFontInfo(title).family() != QFontInfo(Form2->Label3->font()).family());

    QCOMPARE(Form2->Label4->text(), QStringLiteral("Последняя карта на данный момент 6.36b"));
    QCOMPARE(Form2->Label6->text(),
             QStringLiteral("Последняя версия WarCraft 3 на данный момент 1.20е"));
    QCOMPARE(Form2->Label6->text().back().unicode(), char16_t(0x0435)); // Cyrillic е
    QCOMPARE(Form2->Label8->text(),
             QStringLiteral("Если вашего гайда здесь нет то вы можете прислать на мыло в "
                            "формате rtf или doc"));
    QVERIFY(Form2->Label3->text().startsWith(QStringLiteral("Гайды взяты из форума ")));
    QVERIFY(Form2->Label3->text().contains(QStringLiteral("   (")));
    QVERIFY(Form2->Label3->text().endsWith(u')'));
    QVERIFY(Form2->Label7->text().startsWith(
        QStringLiteral("Благодарность за предоставленную карту гайдов на форуме : ")));
}

void TestUnit2::bounds_data()
{
    // The bounds are x, y, width and height inside the window. Rows with fixedSize must match
    // exactly, while for the others the width is only a lower limit.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<bool>("fixedSize");
    QTest::newRow("Label1") << "Label1" << QRect(0, 0, 249, 142) << true;
    QTest::newRow("Label2") << "Label2" << QRect(255, 53, 242, 89) << true;
    QTest::newRow("Label4") << "Label4" << QRect(155, 304, 216, 13) << false;
    QTest::newRow("Label6") << "Label6" << QRect(123, 317, 277, 13) << false;
    QTest::newRow("Image1") << "Image1" << QRect(251, 0, 249, 49) << true;
    QTest::newRow("Label3") << "Label3" << QRect(1, 149, 300, 13) << false;
    QTest::newRow("Label5") << "Label5" << QRect(0, 168, 497, 65) << true;
    QTest::newRow("Label7") << "Label7" << QRect(0, 272, 378, 13) << false;
    QTest::newRow("Label8") << "Label8" << QRect(0, 243, 430, 13) << false;
    // Fills the bottom edge: 336 + 25 = 361, the height of the window, over its full width of 501.
    QTest::newRow("Button1") << "Button1" << QRect(0, 336, 501, 25) << true;
}

// Labels sized to their text keep their place; they may grow to the right to
// fit a wider stand-in font, but never beyond the window.
void TestUnit2::bounds()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(bool, fixedSize);
    // Looks the control up by its object name, so the names in the data rows must match those set
    // on the widgets.
    const auto* w = Form2->findChild<QWidget*>(name);
    QVERIFY(w);
    if (fixedSize) {
        QCOMPARE(w->geometry(), bounds);
    } else {
        QCOMPARE(w->pos(), bounds.topLeft());
        QCOMPARE(w->height(), bounds.height());
        QVERIFY(w->width() >= bounds.width());
        // QRect::right is x + width - 1, so the last pixel may be at most 500. Label6 starts at
        // 123 with a width of 277 and ends at 399, which leaves it 101 pixels to grow.
        QVERIFY(w->geometry().right() < 501);
    }
}

void TestUnit2::createdTexts()
{
    QCOMPARE(Form2->Label1->text(), QStringLiteral("Vesk Guide Collection\n---------------------\n"
                                                   "Zavudiv uvozuv\nВерсия 1.0"));
    QCOMPARE(Form2->Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    const QStringList credit = Form2->Label2->text().split(u'\n');
    // Also guards the indexes below: a failed comparison leaves the test before credit[3] and
    // credit[4] are read.
    QCOMPARE(credit.size(), 5);
    QVERIFY(credit[3].startsWith(u' '));
    QVERIFY(credit[4].startsWith(u' ') && credit[4].endsWith(u' '));
    // A contact address under a reserved example domain.
    QVERIFY(credit[4].contains(QStringLiteral("@")));
    QVERIFY(credit[4].contains(QStringLiteral("example.org")));
    QVERIFY(Form2->Label2->wordWrap());

    const QString authors = Form2->Label5->text();
    QVERIFY(authors.startsWith(QStringLiteral("Авторы гайдов : ")));
    QVERIFY(authors.endsWith(QStringLiteral(", ")));
    QVERIFY(Form2->Label5->wordWrap());
}

void TestUnit2::placement_data()
{
    QTest::addColumn<QPoint>("mainAt");
    QTest::newRow("ordinary") << QPoint(100, 100);
    QTest::newRow("partly off the screen") << QPoint(-300, -300);
}

// Top first, from the design outer height 391 on the very first press; every
// later press uses the fitted size.
void TestUnit2::placement()
{
    QFETCH(QPoint, mainAt);
    Form1->move(mainAt);
    // Read back after the move, so the expected values follow from where the window really stands.
    const QRect main = Form1->frameGeometry();
    QPoint seen;
    QVERIFY(pressAbout([&] { seen = Form2->frameGeometry().topLeft(); }));
    const int fittedWidth = Form2->frameGeometry().width();
    const int fittedHeight = Form2->frameGeometry().height();
    QCOMPARE(seen.y(), core::centeredCoordinate(main.y(), main.height(), 391));
    QCOMPARE(seen.x(), core::centeredCoordinate(main.x(), main.width(), fittedWidth));
    // (600 - 391) / 2 is 104.5, and 100 + 104.5 gives 204.5, which must become 204 and not 205.
    // Applies only where the main window's outer height is the design's 600.
    if (mainAt.y() == 100 && main.height() == 600)
        QCOMPARE(seen.y(), 204); // from 204.5

    QVERIFY(Form2->isHidden());
    // Shifted so that a position kept from the first press would fail the checks below.
    Form1->move(mainAt + QPoint(7, 9));
    const QRect moved = Form1->frameGeometry();
    QVERIFY(pressAbout([&] { seen = Form2->frameGeometry().topLeft(); }));
    QCOMPARE(seen.y(), core::centeredCoordinate(moved.y(), moved.height(), fittedHeight));
    QCOMPARE(seen.x(), core::centeredCoordinate(moved.x(), moved.width(), fittedWidth));
}

void TestUnit2::closedByOkOnly()
{
    // Noted inside the callback and checked after it, because a failing QVERIFY in the lambda
    // would leave only the lambda.
    bool stillOpen = false;
    bool modal = false;
    QVERIFY(pressAbout([&] {
        QTest::keyClick(Form2, Qt::Key_Escape);
        Form2->close();
        stillOpen = Form2->isVisible();
        modal = Form2->isModal() && QApplication::activeModalWidget() == Form2;
    }));
    QVERIFY(stillOpen);
    QVERIFY(modal);
    QVERIFY(Form2->isHidden());
    // 1 is the value of QDialog::Accepted. The refused Esc and close() must not leave another
    // result behind.
    QCOMPARE(Form2->result(), 1);

    // Enter presses the focused ОК.
    QVERIFY(pressAbout([] {}, Qt::Key_Return));
    QVERIFY(Form2->isHidden());
    QCOMPARE(Form2->result(), 1);
}

QTEST_MAIN(TestUnit2)
#include "tst_unit2.moc"
