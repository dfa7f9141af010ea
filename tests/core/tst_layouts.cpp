/*
 * Checks the arithmetic that places the main window's controls for a given client size, with no
 * window involved. The layout functions take the controls as they stand and return new ones, so a
 * result depends on the calls made before it as well as on the size. Most tests therefore begin
 * with afterStartUp(), then apply a resize or a toggle and compare exact bounds. The last test
 * takes the find strip, computed from the size alone, and checks it against the controls in each
 * of those layouts.
 */
#include "core/Layouts.h"

#include <QtTest>

using core::ControlBounds;
using core::MainWindowControls;

// Lets the data tables below hold bounds as a column and QFETCH read them back.
Q_DECLARE_METATYPE(ControlBounds)

namespace QTest {
// QCOMPARE looks for this specialization in namespace QTest; with it a failure prints left, top,
// width and height instead of only saying that the values differ.
template <>
char* toString(const ControlBounds& b)
{
    // QtTest releases the string with delete[], so it must be a fresh copy from qstrdup().
    return qstrdup(QByteArray::number(b.left) + ", " + QByteArray::number(b.top) + ", " +
                   QByteArray::number(b.width) + ", " + QByteArray::number(b.height));
}
} // namespace QTest

namespace {

// The controls once the window has been created and laid out for 800 by 600.
MainWindowControls afterStartUp()
{
    MainWindowControls c = core::designControls();
    // Both calls matter: the first leaves the list at 588, and only a second one brings it to 586,
    // where the other tests expect it.
    c = core::resizeLayout(c, 800, 593, false);
    c = core::resizeLayout(c, 800, 600, false);
    return c;
}

} // namespace

class TestLayouts : public QObject
{
    Q_OBJECT

private slots:
    void startUp();
    void firstRunPlacesListTwoFurtherRight();
    void workedValues_data();
    void workedValues();
    void resizeNeverShowsList();
    void toggleThenResize();
    void negativeSizesApplyAsZero_data();
    void negativeSizesApplyAsZero();
    void findStripKeepsClearOfControls_data();
    void findStripKeepsClearOfControls();
};

void TestLayouts::startUp()
{
    const MainWindowControls c = afterStartUp();
    // The view is 230 narrower and 65 lower than the window: 800 - 230 = 570 and 600 - 65 = 535.
    // The list starts 10 after the view: 6 + 570 + 10 = 586.
    QCOMPARE(c.richEdit, (ControlBounds{6, 8, 570, 535}));
    QCOMPARE(c.listBox, (ControlBounds{586, 8, 200, 535}));
    QVERIFY(c.listVisible);
    QCOMPARE(c.checkBox, (ControlBounds{618, 548, 39, 17}));
    QCOMPARE(c.button, (ControlBounds{685, 548, 75, 17}));
}

// The same size gives two results, because the list is placed from the controls passed in. The
// first call puts it at 588, which is 8 + 570 + 10, although the view itself ends up at 6; the
// second gives 6 + 570 + 10 = 586.
void TestLayouts::firstRunPlacesListTwoFurtherRight()
{
    const MainWindowControls first = core::resizeLayout(core::designControls(), 800, 593, false);
    QCOMPARE(first.listBox.left, 800 - 212);
    QCOMPARE(first.richEdit.left, 6);
    QCOMPARE(first.listBox.width, 200);
    const MainWindowControls second = core::resizeLayout(first, 800, 593, false);
    QCOMPARE(second.listBox.left, 800 - 214);
}

// A resize and a toggle take different margins from the width of 800: 230 or 21 for a resize with
// the list shown or hidden, 205 or 25 for a toggle. In each row the list's left is the view's left
// plus its width plus 10, even when the list is hidden.
void TestLayouts::workedValues_data()
{
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<ControlBounds>("view");
    QTest::addColumn<ControlBounds>("list");
    QTest::addColumn<bool>("listVisible");

    QTest::newRow("resize, list shown") << false << false << ControlBounds{6, 8, 570, 535}
                                        << ControlBounds{586, 8, 200, 535} << true;
    QTest::newRow("resize, list hidden") << false << true << ControlBounds{6, 8, 779, 535}
                                         << ControlBounds{795, 8, 200, 535} << false;
    QTest::newRow("toggle, list shown") << true << false << ControlBounds{6, 8, 595, 535}
                                        << ControlBounds{611, 8, 200, 535} << true;
    QTest::newRow("toggle, list hidden") << true << true << ControlBounds{6, 8, 775, 535}
                                         << ControlBounds{791, 8, 200, 535} << false;
}

void TestLayouts::workedValues()
{
    QFETCH(bool, toggle);
    QFETCH(bool, hidden);
    QFETCH(ControlBounds, view);
    QFETCH(ControlBounds, list);
    QFETCH(bool, listVisible);

    const MainWindowControls before = afterStartUp();
    // Both calls start from the same controls, so the rows differ only by the function and the
    // flag.
    const MainWindowControls c = toggle ? core::toggleLayout(before, 800, 600, hidden)
                                        : core::resizeLayout(before, 800, 600, hidden);
    QCOMPARE(c.richEdit, view);
    QCOMPARE(c.listBox, list);
    QCOMPARE(c.listVisible, listVisible);
    // Only a resize moves the toggle and the About button.
    QCOMPARE(c.checkBox, before.checkBox);
    QCOMPARE(c.button, before.button);
}

// A resize can hide the list, as workedValues() shows, but passing false for hidden does not bring
// it back; only a toggle does. The list is still moved while it is out of sight.
void TestLayouts::resizeNeverShowsList()
{
    MainWindowControls c = afterStartUp();
    c.listVisible = false;
    c = core::resizeLayout(c, 1024, 768, false);
    QVERIFY(!c.listVisible);
    QCOMPARE(c.listBox.left, 1024 - 214);
}

void TestLayouts::toggleThenResize()
{
    MainWindowControls c = afterStartUp();
    c = core::toggleLayout(c, 800, 600, true);
    QCOMPARE(c.richEdit.width, 800 - 25);
    // The resize replaces the toggle's margin of 25 with its own 21, so the view is 879 wide and
    // not 875.
    c = core::resizeLayout(c, 900, 700, true);
    QCOMPARE(c.richEdit.width, 900 - 21);
    QCOMPARE(c.listBox.left, 900 - 5);
    QCOMPARE(c.checkBox, (ControlBounds{900 - 182, 700 - 52, 39, 17}));
    QCOMPARE(c.button, (ControlBounds{900 - 115, 700 - 52, 75, 17}));
    // Showing the list again at 900 wide leaves its right edge past the window.
    c = core::toggleLayout(c, 900, 700, false);
    // The left edge is 711 and the width 200, so the list ends at 911, 11 past the window. The
    // resize below moves it to 686 and it ends at 886.
    QVERIFY(c.listVisible);
    QCOMPARE(c.listBox.left, 900 - 189);
    QVERIFY(c.listBox.left + c.listBox.width > 900);
    c = core::resizeLayout(c, 900, 700, false);
    QCOMPARE(c.listBox.left, 900 - 214);
    QCOMPARE(c.richEdit.width, 900 - 230);
}

// The sizes are the window less its margins, held at zero: 100 - 230 gives 0, and so does 40 - 65.
// The row of 230 by 65 is the point where both reach zero by themselves.
void TestLayouts::negativeSizesApplyAsZero_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<int>("viewHeight");
    QTest::newRow("narrow") << 100 << 600 << 0 << 535;
    QTest::newRow("low") << 800 << 40 << 570 << 0;
    QTest::newRow("exact margins") << 230 << 65 << 0 << 0;
    QTest::newRow("tiny") << 0 << 0 << 0 << 0;
}

void TestLayouts::negativeSizesApplyAsZero()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, viewWidth);
    QFETCH(int, viewHeight);
    const MainWindowControls c = core::resizeLayout(afterStartUp(), w, h, false);
    QCOMPARE(c.richEdit.width, viewWidth);
    QCOMPARE(c.richEdit.height, viewHeight);
    QCOMPARE(c.listBox.height, viewHeight);
    // The list follows the view's width as applied, not as computed.
    QCOMPARE(c.listBox.left, 6 + viewWidth + 10);
    // Positions are not held at zero as sizes are: at a width of 100 the left edge is -82, and at
    // a height of 40 the top is -12.
    QCOMPARE(c.checkBox.left, w - 182);
    QCOMPARE(c.button.top, h - 52);
}

// The strip is 196 narrower than the window and starts 55 above its bottom. At 800 by 600 it ends
// at 610, short of the check box at 618, and starts at 545, below the view that ends at 543. At a
// width of 150 the result would be -46 and becomes 0.
void TestLayouts::findStripKeepsClearOfControls_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<ControlBounds>("strip");
    QTest::newRow("800 by 600") << 800 << 600 << ControlBounds{6, 545, 604, 20};
    QTest::newRow("large") << 1600 << 1000 << ControlBounds{6, 945, 1404, 20};
    QTest::newRow("narrower than the toggle's margin")
        << 150 << 300 << ControlBounds{6, 245, 0, 20};
}

void TestLayouts::findStripKeepsClearOfControls()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(ControlBounds, strip);
    QCOMPARE(core::findStripBounds(w, h), strip);
    // The comparisons are strict, so controls that only touch do not overlap, and a control or
    // strip of zero width overlaps nothing.
    const auto overlaps = [&strip](const ControlBounds& b) {
        return strip.width > 0 && b.width > 0 && strip.left < b.left + b.width &&
               b.left < strip.left + strip.width && strip.top < b.top + b.height &&
               b.top < strip.top + strip.height;
    };
    // Four arrangements for each size, since a toggle makes the view a different width than a
    // resize does.
    for (const bool hidden : {false, true}) {
        const MainWindowControls resized = core::resizeLayout(afterStartUp(), w, h, hidden);
        const MainWindowControls toggled = core::toggleLayout(resized, w, h, hidden);
        for (const MainWindowControls& c : {resized, toggled}) {
            QVERIFY(!overlaps(c.richEdit));
            QVERIFY(!overlaps(c.checkBox));
            QVERIFY(!overlaps(c.button));
            // A hidden list keeps its bounds, so they count only while it is visible.
            QVERIFY(!c.listVisible || !overlaps(c.listBox));
        }
    }
}

QTEST_APPLESS_MAIN(TestLayouts)
#include "tst_layouts.moc"
