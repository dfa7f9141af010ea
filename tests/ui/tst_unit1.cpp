/*
 * Drives the main window with list clicks, key presses and resizes, and checks its caption, guide
 * view, dialogs and layout. The forms and the work folder are made once and shared by the test
 * functions, which QtTest runs in the order they are declared, so the start-up state has to be
 * checked first. Before each test, init goes back to the folder, writes guides for rows 0 and 1
 * and removes the one for row 2. Expected paths and captions come from the catalogue, and a
 * BoxWatcher records and answers the message boxes.
 */
#include "../common/TestFiles.h"
#include "BoxWatcher.h"
#include "ListClicks.h"
#include "TApplication.h"
#include "TListBox.h"
#include "TRichEdit.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "core/Catalogue.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QtTest>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

const QString DesignCaption = QStringLiteral("Zavudiv uvozuv --- Vesk Guide Collection v 1.0");

// Keeps the first 12 characters of the stored path and turns backslashes into slashes. Row 0 holds
// "db\00-19.GCF", exactly 12 characters, and gives "db/00-19.GCF". The row must exist in the
// catalogue, since the entry is dereferenced at once.
QString fileOfRow(int row)
{
    QString stored = QString::fromUtf8(core::entryForRow(row)->DataFile.data());
    stored.truncate(12);
    return stored.replace(u'\\', u'/');
}

QString captionOfRow(int row)
{
    return QString::fromUtf8(core::entryForRow(row)->TitleText.data(),
                             static_cast<qsizetype>(core::entryForRow(row)->TitleText.size())) +
           QStringLiteral("Zavudiv uvozuv v 1.0");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failure here is recorded, but the macro returns only from this helper, so the calling test
    // runs on.
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

QRect geometryOf(const QWidget* w)
{
    return w->geometry();
}

// Gives the main window an outer size, frame included.
void resizeOuter(QWidget* w, int width, int height)
{
    // QWidget::resize sets the size without the frame, so the frame's share is taken off first.
    // With a frame 8 wide and 30 high, asking for 1000 by 700 resizes the widget to 992 by 670.
    const QSize frame = w->frameGeometry().size() - w->geometry().size();
    w->resize(QSize(width, height) - frame);
}

} // namespace

class TestUnit1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void startUpState();
    void mouseSelectionShowsGuide();
    void clickingSelectedRowAgainReloads();
    void keyboardSelection();
    void missingFileAfterAGuide();
    void missingFileOrFolder_data();
    void missingFileOrFolder();
    void emptyFile();
    void notText_data();
    void notText();
    void resizeAndToggle();

private:
    void selectRow(int row);

    testfiles::WorkFolder m_folder;
};

void TestUnit1::initTestCase()
{
    QVERIFY(m_folder.enter());
    // Keeps the start screen away for the whole run.
    writeFile(QStringLiteral("db/00-00.QRPN"), "5");
    createForm(Form1);
    createForm(Form2);
    createForm(Form3);
    // Some tests leave the folder without "db" or without the flag file; the
    // start-screen check has tests of its own and must not interfere here.
    Form1->Timer1->stop();
    Form1->move(0, 0);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void TestUnit1::init()
{
    // missingFileOrFolder enters a folder of its own, and the relative "db" paths below must lead
    // back to the shared one.
    QDir::setCurrent(m_folder.path());
    // Mixes the three line endings on purpose: LF, CR LF and a lone CR. mouseSelectionShowsGuide
    // expects four paragraphs from it.
    writeFile(fileOfRow(0), "first line\nsecond line\r\nthird\rfourth");
    writeFile(fileOfRow(1),
              "{\\rtf1\\ansi\\ansicpg1251 {\\b \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}\\par}");
    // Row 2 has no file unless a test writes one, so missingFileAfterAGuide can rely on its
    // absence.
    QFile::remove(fileOfRow(2));
}

void TestUnit1::cleanupTestCase()
{
    delete Form1;
    delete Form2;
    delete Form3;
    m_folder.leave();
}

void TestUnit1::selectRow(int row)
{
    clickRow(Form1->ListBox1, row);
}

void TestUnit1::startUpState()
{
    // Checked before any other test touches the window.
    QCOMPARE(Form1->windowTitle(), DesignCaption);
    QCOMPARE(Form1->outerWidth(), 800);
    QCOMPARE(Form1->outerHeight(), 600);
    QVERIFY(!Form1->RichEdit1->isEnabled());
    QVERIFY(Form1->RichEdit1->document()->isEmpty());
    // Prepared for guides, as start-up does, the view still shows nothing.
    const QTextDocument* shown = Form1->RichEdit1->document();
    Form1->RichEdit1->prepareForGuides();
    // Compares pointers: preparing again must keep the same document object, not swap in another
    // empty one.
    QCOMPARE(Form1->RichEdit1->document(), shown);
    QVERIFY(shown->isEmpty());
    QCOMPARE(Form1->ListBox1->count(), 54);
    for (int row = 0; row < 54; ++row)
        QCOMPARE(
            Form1->ListBox1->item(row)->text(),
            QString::fromUtf8(core::entryForRow(row)->ItemText.data(),
                              static_cast<qsizetype>(core::entryForRow(row)->ItemText.size())));
    // Rows of 14 pixels, the design's item height with its font, one below
    // the other.
    for (const int row : {0, 1, 53})
        QCOMPARE(Form1->ListBox1->visualItemRect(Form1->ListBox1->item(row)).height(), 14);
    QCOMPARE(Form1->ListBox1->visualItemRect(Form1->ListBox1->item(1)).top() -
                 Form1->ListBox1->visualItemRect(Form1->ListBox1->item(0)).top(),
             14);
    // -1 means that no row is selected.
    QCOMPARE(Form1->ListBox1->itemIndex(), -1);
    // Focus alone selects nothing.
    Form1->ListBox1->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(Form1->ListBox1->itemIndex(), -1);
    QCOMPARE(Form1->windowTitle(), DesignCaption);
    // The view ends at 6 + 570 = 576 and the list starts 10 pixels further on, at 586. In the 800
    // by 600 window the view is 230 narrower and 65 lower than the outer size, and resizeAndToggle
    // finds the same differences at 1000 by 700.
    QCOMPARE(geometryOf(Form1->RichEdit1), QRect(6, 8, 570, 535));
    QCOMPARE(geometryOf(Form1->ListBox1), QRect(586, 8, 200, 535));
    QCOMPARE(Form1->CheckBox1->pos(), QPoint(618, 548));
    QCOMPARE(Form1->Button1->pos(), QPoint(685, 548));
    QVERIFY(Form2->isHidden());
    QVERIFY(Form3->isHidden());
}

void TestUnit1::mouseSelectionShowsGuide()
{
    BoxWatcher boxes;
    selectRow(0);
    QCOMPARE(Form1->ListBox1->itemIndex(), 0);
    QCOMPARE(Form1->windowTitle(), captionOfRow(0));
    QVERIFY(Form1->RichEdit1->isEnabled());
    QCOMPARE(Form1->RichEdit1->toPlainText(),
             QStringLiteral("first line\nsecond line\nthird\nfourth"));
    QCOMPARE(Form1->RichEdit1->document()->blockCount(), 4);
    QVERIFY(boxes.boxes.isEmpty());
}

void TestUnit1::clickingSelectedRowAgainReloads()
{
    selectRow(0);
    writeFile(fileOfRow(0), "changed since");
    // The row is already selected, so this click changes no selection. Loading only on a change of
    // selection would leave the old text in place.
    selectRow(0);
    QCOMPARE(Form1->RichEdit1->toPlainText(), QStringLiteral("changed since"));
}

void TestUnit1::keyboardSelection()
{
    // Must exist before the key presses: End and PageDown land on rows without a file, and each of
    // those raises a dialog that has to be answered.
    BoxWatcher boxes;
    TListBox* list = Form1->ListBox1;
    list->setFocus();
    selectRow(1);
    QCOMPARE(Form1->windowTitle(), captionOfRow(1));
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->itemIndex(), 0);
    QCOMPARE(Form1->windowTitle(), captionOfRow(0));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->itemIndex(), 1);
    QCOMPARE(Form1->windowTitle(), captionOfRow(1));
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->itemIndex(), 53);
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->itemIndex(), 0);
    QTest::keyClick(list, Qt::Key_PageDown);
    // How far a page goes depends on the rows in view, so only a move past row 1 is required.
    QVERIFY(list->itemIndex() > 1);
    QTest::keyClick(list, Qt::Key_PageUp);
    QCOMPARE(list->itemIndex(), 0);
    QCOMPARE(Form1->windowTitle(), captionOfRow(0));
    // Rows whose files are missing each raised the not-found dialog.
    QVERIFY(!boxes.boxes.isEmpty());
    for (const auto& b : boxes.boxes)
        QCOMPARE(b.title, QStringLiteral("Error"));
}

void TestUnit1::missingFileAfterAGuide()
{
    selectRow(0);
    QCOMPARE(Form1->windowTitle(), captionOfRow(0));
    // This watcher answers with Esc instead of its default key, to show that the single button
    // also takes Esc.
    BoxWatcher boxes(Qt::Key_Escape);
    selectRow(2);
    QCOMPARE(boxes.boxes.size(), 1);
    const BoxWatcher::Box b = boxes.boxes.first();
    QCOMPARE(b.title, QStringLiteral("Error"));
    QCOMPARE(b.icon, QMessageBox::Critical);
    QCOMPARE(b.buttons, 1);
    QVERIFY(b.answered); // Esc presses OK
    QCOMPARE(b.text, QString::fromUtf8("База данных не обнаружена \ndb\\00-30.GCF\n"
                                       "Скачайте новую версию программы"));
    // A missing file leaves the caption of the last guide but empties the view, which stays
    // enabled. A file that exists but cannot be loaded does change the caption, as notText shows.
    QCOMPARE(Form1->windowTitle(), captionOfRow(0));
    QVERIFY(Form1->RichEdit1->isEnabled());
    QVERIFY(Form1->RichEdit1->document()->isEmpty());
}

void TestUnit1::missingFileOrFolder_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("no db folder") << "nodb";
    QTest::newRow("folder named like the file") << "folder";
#ifndef _WIN32
    // Opening a fifo for reading normally waits for a writer, so treating it like an ordinary file
    // would hang the run instead of raising the dialog.
    QTest::newRow("fifo named like the file") << "fifo";
#endif
}

void TestUnit1::missingFileOrFolder()
{
    QFETCH(QString, what);
    testfiles::WorkFolder other;
    // For "nodb" the folder is entered without a "db" inside. The other rows get "db" and put
    // something that is not a regular file at the path of row 0.
    QVERIFY(other.enter(what != "nodb"));
    if (what != "nodb") {
        if (what == "folder")
            QDir().mkdir(fileOfRow(0));
#ifndef _WIN32
        else
            QCOMPARE(::mkfifo(fileOfRow(0).toLocal8Bit().constData(), 0600), 0);
#endif
    }
    // Earlier tests decide which caption stands here, so the check is that it does not change, not
    // that it has a certain text.
    const QString before = Form1->windowTitle();
    BoxWatcher boxes;
    Form1->ListBox1->clearSelection();
    selectRow(0);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().title, QStringLiteral("Error"));
    QVERIFY(boxes.boxes.first().text.contains(QStringLiteral("db\\00-19.GCF")));
    QCOMPARE(Form1->windowTitle(), before);
    QVERIFY(Form1->RichEdit1->document()->isEmpty());
}

void TestUnit1::emptyFile()
{
    writeFile(fileOfRow(2), "");
    // Fills the view first, so that finding it empty afterwards proves that the empty file was
    // loaded.
    selectRow(0);
    BoxWatcher boxes;
    selectRow(2);
    QCOMPARE(Form1->windowTitle(), captionOfRow(2));
    QVERIFY(Form1->RichEdit1->document()->isEmpty());
    QVERIFY(boxes.boxes.isEmpty());
}

void TestUnit1::notText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The lengths are given because a QByteArray made from a plain literal would end at the NUL.
    // In the second row \bin99 announces 99 bytes of binary data, but only the NUL follows.
    QTest::newRow("NUL byte") << QByteArray("abc\0def", 7);
    QTest::newRow("broken RTF with NUL") << QByteArray("{\\rtf1 \\bin99 \0", 15);
}

void TestUnit1::notText()
{
    QFETCH(QByteArray, bytes);
    writeFile(fileOfRow(2), bytes);
    selectRow(0);
    BoxWatcher boxes;
    selectRow(2);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().title, QStringLiteral("Zavudiv uvozuv"));
    QCOMPARE(boxes.boxes.first().text, QStringLiteral("Failed to Load Stream."));
    QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
    QVERIFY(boxes.boxes.first().answered); // so does Enter
    // The caption was set before the load.
    QCOMPARE(Form1->windowTitle(), captionOfRow(2));
}

void TestUnit1::resizeAndToggle()
{
    resizeOuter(Form1, 1000, 700);
    // Retried, because the new layout may arrive only with later events. The window is 200 wider
    // and 100 higher than before, and so is the view: 570 to 770 and 535 to 635.
    QTRY_COMPARE(geometryOf(Form1->RichEdit1), QRect(6, 8, 770, 635));
    QCOMPARE(geometryOf(Form1->ListBox1), QRect(786, 8, 200, 635));
    QCOMPARE(Form1->CheckBox1->pos(), QPoint(818, 648));
    QCOMPARE(Form1->Button1->pos(), QPoint(885, 648));

    QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton);
    QVERIFY(Form1->CheckBox1->isChecked());
    // With the list hidden the view takes the outer width less 25, here 1000 - 25 = 975.
    QCOMPARE(geometryOf(Form1->RichEdit1), QRect(6, 8, 975, 635));
    QVERIFY(Form1->ListBox1->isHidden());
    QCOMPARE(Form1->CheckBox1->pos(), QPoint(818, 648));

    resizeOuter(Form1, 900, 600);
    // A resize while the list is hidden takes off 21, not 25: 900 - 21 = 879. The toggle and the
    // resize keep separate margins, and both are pinned here.
    QTRY_COMPARE(geometryOf(Form1->RichEdit1), QRect(6, 8, 879, 535));
    QVERIFY(Form1->ListBox1->isHidden());

    QTest::keyClick(Form1->CheckBox1, Qt::Key_Space);
    QVERIFY(!Form1->CheckBox1->isChecked());
    QVERIFY(!Form1->ListBox1->isHidden());
    // Showing the list again gives 900 - 205 = 695, and the list follows at 6 + 695 + 10 = 711.
    // The next resize returns to the margins of the start-up layout.
    QCOMPARE(geometryOf(Form1->RichEdit1), QRect(6, 8, 695, 535));
    QCOMPARE(Form1->ListBox1->x(), 711);

    resizeOuter(Form1, 800, 600);
    QTRY_COMPARE(geometryOf(Form1->RichEdit1), QRect(6, 8, 570, 535));
    QCOMPARE(Form1->ListBox1->x(), 586);
}

QTEST_MAIN(TestUnit1)
#include "tst_unit1.moc"
