/*
 * Drives the guide reader's main window through real key, mouse and wheel events and checks
 * searching, zooming, copying, the context menu, paging and tab order. The forms are created once
 * over a temporary directory holding three small guides, and the tests share them, so what one
 * test leaves in the view is still there for the next, except for the strip and the zoom, which
 * are reset before each. Most tests click a row to load its guide, act on the view or the find
 * strip, then read the result back from the widgets. Relative file names depend on the current
 * directory, which therefore has to be changed before a file is written or a form created.
 */
#include "FindAllWindow.h"
#include "FindStrip.h"
#include "ListClicks.h"
#include "TApplication.h"
#include "TListBox.h"
#include "TRichEdit.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "core/Catalogue.h"
#include "core/Layouts.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <memory>

namespace {

// The name is built from pointer and length, so it need not end in a zero byte. Backslashes become
// slashes so that the same entry names a file on every platform.
QString fileOfRow(int row)
{
    return QString::fromUtf8(core::entryForRow(row)->DataFile.data(),
                             qsizetype(core::entryForRow(row)->DataFile.size()))
        .replace(u'\\', u'/');
}

// A failed QVERIFY2 returns from this helper only: the failure is recorded, but the caller goes on
// to its next line. The file is closed, and so flushed, when `f` goes out of scope, which lets a
// test load it right after the call.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

// Leaves the outermost RTF group open, so whatever is appended has to end with its own closing
// brace. Font 0 and the code page are both Cyrillic, which is what makes the \' escapes below come
// out as Russian letters.
const QByteArray Head = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fcharset204 Arial;}}";

// Text in two formatted runs, a list item, a table and a footnote: each
// holds "Рошан" once, in another case.
const QByteArray Guide =
    Head + "{\\b \\'d0\\'ee}{\\i \\'f8\\'e0\\'ed} first\\par"
           "\\pard\\fi-360\\li720{\\listtext\\'b7\\tab}\\'f0\\'ce\\'d8\\'c0\\'cd in a list\\par"
           "\\pard\\trowd\\cellx2000\\cellx4000\\intbl Boots\\cell \\'d0\\'ce\\'f8\\'e0\\'ed\\cell"
           "\\row\\trowd\\cellx2000\\cellx4000\\intbl of\\cell Speed\\cell\\row"
           "\\pard Text{\\footnote \\pard \\'f0\\'ee\\'f8\\'e0\\'ed note}\\par}";

// Taken before and after the strip opens, to show that it does not push any of these controls
// aside.
QList<QRect> partsGeometry()
{
    return {Form1->RichEdit1->geometry(), Form1->ListBox1->geometry(), Form1->CheckBox1->geometry(),
            Form1->Button1->geometry()};
}

// Asks the same core function for the place that the strip is expected to take, from the window's
// outer size at the time of the call. It has to be called again after each resize.
QRect stripBounds()
{
    const core::ControlBounds b = core::findStripBounds(Form1->outerWidth(), Form1->outerHeight());
    return QRect(b.left, b.top, b.width, b.height);
}

// Gives the main window an outer size, frame included.
void resizeOuter(int width, int height)
{
    // QWidget::resize() sets the size without the frame, so the frame's share is measured first
    // and taken off. With a frame adding 16 by 39, asking for 800 by 600 resizes the inside to 784
    // by 561.
    const QSize frame = Form1->frameGeometry().size() - Form1->geometry().size();
    Form1->resize(QSize(width, height) - frame);
}

// Types into a field a character at a time, as a user does.
void type(QLineEdit* field, const QString& text)
{
    // Each insert is an edit of its own and sends its own textChanged, so a five-letter word goes
    // through five searches, and the checks afterwards see what the last of them left.
    for (const QChar c : text)
        field->insert(QString(c));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before each test. A
// test that changes the files or the layout has to put them back itself, since init() does not.
class TestReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void findStripPlace();
    void findMatchesEverywhere();
    void nextPreviousWrapAndEscape();
    void notFound();
    void anotherGuideIsSearched();
    void findInAllGuides();
    void zoomStepsAndLimits();
    void zoomTouchesNoOtherControl();
    void zoomDrawsPicturesAnew();
    void copyGivesRichAndPlainText();
    void copiedPicturesTravelInTheHtml();
    void contextMenu();
    void pageDownOverATallPicture();
    void accessibleNamesAndTabOrder();

private:
    void selectRow(int row);
    FindStrip* strip() const { return Form1->findStrip(); }

    // Removed with everything in it when the test object is destroyed, which is after
    // cleanupTestCase() has left the directory.
    QTemporaryDir m_dir;
    QString m_oldCwd;
};

void TestReading::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_oldCwd = QDir::currentPath();
    // From here on relative names, those of writeFile() included, resolve inside the temporary
    // directory.
    QDir::setCurrent(m_dir.path());
    // QFile does not create missing directories, so the folder has to exist before the first write
    // into it.
    QDir().mkdir(QStringLiteral("db"));
    writeFile(QStringLiteral("db/00-00.QRPN"), "5");
    // Row 0 holds the searched word four times, row 1 once and row 2 not at all; row 2 is also the
    // one that is not RTF. The counts in the tests below rest on this.
    writeFile(fileOfRow(0), Guide);
    writeFile(fileOfRow(1), Head + "Boots of Speed, \\'f0\\'ee\\'f8\\'e0\\'ed\\par}");
    writeFile(fileOfRow(2), "plain text, no match");
    createForm(Form1);
    createForm(Form2);
    createForm(Form3);
    Form1->Timer1->stop();
    Form1->move(0, 0);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    Form1->activateWindow();
    // hasFocus() is true only within the active window, so the focus checks would fail if the
    // tests began before activation.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

void TestReading::init()
{
    // Undoes what the previous test may have left: the zoom test ends at 50 %, for example, and
    // the context menu test with the strip open.
    strip()->close();
    Form1->RichEdit1->zoomToActualSize();
    // The keys are the main window's, so it must be the active one.
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

void TestReading::cleanupTestCase()
{
    delete Form1;
    delete Form2;
    delete Form3;
    // Done before the temporary directory is removed, because some platforms refuse to delete a
    // process's current directory.
    QDir::setCurrent(m_oldCwd);
}

void TestReading::selectRow(int row)
{
    // The tests read the document straight after this call, so they count on these short guides
    // being fully loaded by the time the click has been handled.
    clickRow(Form1->ListBox1, row);
}

void TestReading::findStripPlace()
{
    QVERIFY(strip()->isHidden());
    const QList<QRect> before = partsGeometry();
    QTest::keyClick(Form1, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(strip()->isVisible());
    QVERIFY(strip()->field()->hasFocus());
    QCOMPARE(strip()->geometry(), stripBounds());
    QCOMPARE(partsGeometry(), before);

    // Both layouts and another size: the strip follows, the controls are the
    // layouts' alone.
    QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton);
    QCOMPARE(strip()->geometry(), stripBounds());
    resizeOuter(1000, 700);
    // The window system may deliver the resize later, so the check is retried until the layout has
    // taken effect. The strip's geometry is compared only after that, without a wait of its own.
    QTRY_COMPARE(Form1->RichEdit1->width(), 1000 - 21);
    QCOMPARE(strip()->geometry(), stripBounds());
    QVERIFY(!strip()->geometry().intersects(Form1->RichEdit1->geometry()));
    QVERIFY(!strip()->geometry().intersects(Form1->CheckBox1->geometry()));
    // The second click takes the layout back to the one the test began with, which the tests after
    // it also use.
    QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton);
    resizeOuter(800, 600);
    QTRY_COMPARE(Form1->RichEdit1->width(), 570);
    // Plain numbers this time: stripBounds() shares its calculation with the code under test and
    // would not notice a mistake in it.
    QCOMPARE(strip()->geometry(), QRect(6, 545, 604, 20));
}

void TestReading::findMatchesEverywhere()
{
    selectRow(0);
    // The revision rises with each change to the document, formatting included. Matches marked by
    // altering character formats would show here, while extra selections leave it alone.
    const int revision = Form1->RichEdit1->document()->revision();
    strip()->open();
    type(strip()->field(), QStringLiteral("рошан"));
    QCOMPARE(strip()->matchCount(), 4);
    QCOMPARE(strip()->countLabel()->text(), QStringLiteral("1 / 4"));
    // Each match's positions select its text in the view: across runs, in
    // the list item, in a table cell, in the footnote.
    QStringList found;
    // The text is noted before the step, so the four turns collect matches 0, 1, 2 and 3, and the
    // last findNext() wraps to the first. All four matches stay marked throughout; only the
    // current one changes.
    for (int i = 0; i < 4; ++i) {
        const QList<QTextEdit::ExtraSelection> shown = Form1->RichEdit1->extraSelections();
        // The current one is handed last.
        found << shown.last().cursor.selectedText();
        QCOMPARE(shown.size(), 4);
        strip()->findNext();
    }
    // The case differs in each place, so this comparison shows not only that four matches were
    // found but which place each came from, in document order.
    QCOMPARE(found, QStringList({QStringLiteral("Рошан"), QStringLiteral("рОШАН"),
                                 QStringLiteral("РОшан"), QStringLiteral("рошан")}));
    // The search changes nothing in the document.
    QCOMPARE(Form1->RichEdit1->document()->revision(), revision);
}

void TestReading::nextPreviousWrapAndEscape()
{
    selectRow(0);
    // With the strip closed, F3 opens it instead of stepping.
    QTest::keyClick(Form1, Qt::Key_F3);
    QVERIFY(strip()->isOpen());
    strip()->field()->setText(QStringLiteral("ро"));
    QCOMPARE(strip()->matchCount(), 4);
    QCOMPARE(strip()->currentMatch(), 0);
    // Going back from match 0 wraps to the last, 3; Return then wraps forward to 0. After that
    // Return and F3 give 1 and 2, and Shift+Return goes back to 1.
    QTest::keyClick(strip()->field(), Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(strip()->currentMatch(), 3);
    QCOMPARE(strip()->countLabel()->text(), QStringLiteral("4 / 4"));
    QTest::keyClick(strip()->field(), Qt::Key_Return);
    QCOMPARE(strip()->currentMatch(), 0);
    QTest::keyClick(strip()->field(), Qt::Key_Return);
    QTest::keyClick(strip()->field(), Qt::Key_F3);
    QCOMPARE(strip()->currentMatch(), 2);
    QTest::keyClick(strip()->field(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(strip()->currentMatch(), 1);

    QTest::keyClick(strip()->field(), Qt::Key_Escape);
    QVERIFY(strip()->isHidden());
    QVERIFY(Form1->RichEdit1->extraSelections().isEmpty());
    // Match 1, the one in the list item, was current when Escape was pressed. The marks are gone,
    // but it stays behind as the ordinary selection, so the reader keeps the place.
    QCOMPARE(Form1->RichEdit1->textCursor().selectedText(), QStringLiteral("рО"));
    QVERIFY(Form1->RichEdit1->hasFocus());
}

void TestReading::notFound()
{
    selectRow(0);
    strip()->open();
    // Read before the failing search, so that the test depends on no particular colour or theme.
    const QColor normal = strip()->field()->palette().color(QPalette::Base);
    strip()->field()->setText(QStringLiteral("дракон"));
    QCOMPARE(strip()->matchCount(), 0);
    QCOMPARE(strip()->countLabel()->text(), QStringLiteral("Not found"));
    QVERIFY(strip()->field()->palette().color(QPalette::Base) != normal);
    QVERIFY(Form1->RichEdit1->extraSelections().isEmpty());
    strip()->field()->clear();
    // An empty field is not a failed search: the count is blank rather than "Not found", and the
    // warning colour goes.
    QCOMPARE(strip()->countLabel()->text(), QString());
    QCOMPARE(strip()->field()->palette().color(QPalette::Base), normal);
}

void TestReading::anotherGuideIsSearched()
{
    selectRow(0);
    strip()->open();
    strip()->field()->setText(QStringLiteral("boots"));
    QCOMPARE(strip()->matchCount(), 1);
    // Nothing is typed again: selecting a guide has to repeat the search by itself. The rows are
    // taken in the order 0, 2, 1, so the counts run 1, 0, 1 and a count left over from the
    // previous guide would be noticed.
    selectRow(2);
    QVERIFY(strip()->isOpen());
    QCOMPARE(strip()->matchCount(), 0);
    selectRow(1);
    QCOMPARE(strip()->matchCount(), 1);
    QCOMPARE(Form1->RichEdit1->extraSelections().last().cursor.selectedText(),
             QStringLiteral("Boots"));
}

void TestReading::findInAllGuides()
{
    QTest::keyClick(Form1, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    FindAllWindow* all = Form1->findAllWindow();
    QVERIFY(all);
    QVERIFY(all->isVisible());
    QCOMPARE(all->windowTitle(), QStringLiteral("Find in all guides"));
    QVERIFY(all->isWindow());
    // Reading may already be over, and then the signal would not come again and the wait would run
    // into its timeout.
    if (all->isReading()) {
        QSignalSpy done(all, &FindAllWindow::readingFinished);
        QVERIFY(done.wait());
    }
    type(all->field(), QStringLiteral("РОШАН"));
    // One result per guide, not per match: row 0 has four matches but a single entry, with the
    // count in brackets in its text.
    QCOMPARE(all->results()->count(), 2);
    QCOMPARE(all->results()->item(0)->data(FindAllWindow::GuideRole).toInt(), 0);
    QCOMPARE(all->results()->item(1)->data(FindAllWindow::GuideRole).toInt(), 1);
    QVERIFY(all->results()->item(0)->text().contains(QStringLiteral("(4)")));
    // The excerpt shows the word as the guide writes it, in small letters, not as it was typed
    // into the field.
    QVERIFY(all->results()
                ->item(1)
                ->data(FindAllWindow::MarkupRole)
                .toString()
                .contains(QStringLiteral("<b>рошан</b>")));

    // The second result, picked with the arrow key: its row is selected and
    // the caption set, as a click on it does.
    QTest::keyClick(all->field(), Qt::Key_Down);
    // The arrow and Return are both sent to the field, so a result can be chosen without the focus
    // leaving it.
    QTest::keyClick(all->field(), Qt::Key_Return);
    QCOMPARE(Form1->ListBox1->itemIndex(), 1);
    const std::string_view title = core::entryForRow(1)->TitleText;
    QCOMPARE(Form1->windowTitle(), QString::fromUtf8(title.data(), qsizetype(title.size())) +
                                       QStringLiteral("Zavudiv uvozuv v 1.0"));
    // The searched text goes along to the strip, which searches the newly opened guide for it at
    // once.
    QVERIFY(strip()->isOpen());
    QCOMPARE(strip()->field()->text(), QStringLiteral("РОШАН"));
    QCOMPARE(strip()->matchCount(), 1);

    // A changed guide is read again on the next opening; one that went away
    // is not found.
    writeFile(fileOfRow(2), QByteArray("\xf0\xee\xf8\xe0\xed, and more text"));
    QFile::remove(fileOfRow(1));
    Form1->openFindAll();
    // No events have been processed since the call, so the reading is still under way and the spy
    // made next cannot miss its end.
    QVERIFY(all->isReading());
    QSignalSpy again(all, &FindAllWindow::readingFinished);
    QVERIFY(again.wait());
    // Still two results, but now rows 0 and 2, and the text in the field was not typed again.
    QCOMPARE(all->results()->count(), 2);
    QCOMPARE(all->results()->item(1)->data(FindAllWindow::GuideRole).toInt(), 2);
    // Both files are put back because later tests load row 1 and share the same directory.
    writeFile(fileOfRow(1), Head + "Boots of Speed, \\'f0\\'ee\\'f8\\'e0\\'ed\\par}");
    writeFile(fileOfRow(2), "plain text, no match");
    all->close();
}

void TestReading::zoomStepsAndLimits()
{
    selectRow(0);
    TRichEdit* view = Form1->RichEdit1;
    const qreal height = view->document()->documentLayout()->documentSize().height();
    view->setFocus();
    // The Equal key counts as zoom in too, since on many keyboards plus needs Shift. The two
    // presses go from 100 to 110 and then 125.
    QTest::keyClick(view, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(view->zoomPercent(), 110);
    QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(view->zoomPercent(), 125);
    // init() closed the strip, so it was the zoom that brought it up to show the percentage.
    QVERIFY(strip()->isVisible());
    QCOMPARE(strip()->zoomLabel()->text(), QStringLiteral("125 %"));
    // More steps than the scale has, so the later ones check that the zoom stays at its upper
    // limit. The twenty presses of minus below do the same for 50.
    for (int i = 0; i < 20; ++i)
        view->zoomIn();
    QCOMPARE(view->zoomPercent(), 400);
    // Text, table and all grow together: the guide is far taller.
    QVERIFY(view->document()->documentLayout()->documentSize().height() > 3 * height);
    QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(view->zoomPercent(), 100);
    QCOMPARE(view->document()->documentLayout()->documentSize().height(), height);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(view->zoomPercent(), 50);

    // The zoom holds for the next guide.
    selectRow(1);
    QCOMPARE(view->zoomPercent(), 50);
    // The new guide's layout has to have a paint device as well, as that is what its text is
    // measured against.
    QVERIFY(view->document()->documentLayout()->paintDevice());
}

void TestReading::zoomTouchesNoOtherControl()
{
    selectRow(0);
    const QFont list = Form1->ListBox1->font();
    const QFont toggle = Form1->CheckBox1->font();
    const QFont button = Form1->Button1->font();
    const QFont view = Form1->RichEdit1->font();
    // An angle delta of 120 is one notch of an ordinary wheel, hence one step to 110. The event
    // goes to the viewport because that is the widget that receives wheel events in a scroll area.
    QWheelEvent wheel(QPointF(50, 50), Form1->RichEdit1->viewport()->mapToGlobal(QPoint(50, 50)),
                      QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Form1->RichEdit1->viewport(), &wheel);
    QCOMPARE(Form1->RichEdit1->zoomPercent(), 110);
    // Two clicks apply both layouts while zoomed and end on the first again, so a layout that
    // spread the zoom to other fonts would show.
    QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton);
    QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton);
    QCOMPARE(Form1->ListBox1->font(), list);
    QCOMPARE(Form1->CheckBox1->font(), toggle);
    QCOMPARE(Form1->Button1->font(), button);
    // The view's own font stays the same as well, although its text is drawn larger.
    QCOMPARE(Form1->RichEdit1->font(), view);
}

void TestReading::zoomDrawsPicturesAnew()
{
    TRichEdit* view = Form1->RichEdit1;
    view->loadFromFile(GUIDE_TEST_DATA "/pictures/writer.rtf");
    // The first picture's format and the pixels of the image it names.
    const auto firstPicture = [view] {
        // An inline picture is a fragment whose character format is an image format, and its name
        // is the key to the document's resources. If there is none, the pair returned holds an
        // invalid format, which the check after the first call catches.
        for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                if (f.isValid())
                    return std::pair(f, view->document()
                                            ->resource(QTextDocument::ImageResource, QUrl(f.name()))
                                            .value<QImage>());
            }
        return std::pair(QTextImageFormat(), QImage());
    };
    const auto [before, pixels] = firstPicture();
    QVERIFY(before.isValid());
    const qreal ratio = view->devicePixelRatioF();
    // The image is drawn for the screen's real pixels: a picture 100 wide has 100 pixels at a
    // ratio of 1 and 200 at a ratio of 2.
    QCOMPARE(pixels.width(), qRound(before.width() * ratio));
    view->setZoomPercent(200);
    const auto [after, zoomed] = firstPicture();
    // Zoom leaves the size in the document alone and replaces only the image. For a width of 100
    // at a ratio of 1, the format still says 100 while the image has 200 pixels, so the picture is
    // not a blurred enlargement.
    QCOMPARE(after.width(), before.width());
    QCOMPARE(zoomed.width(), qRound(before.width() * 2 * ratio));
    QCOMPARE(zoomed.height(), qRound(before.height() * 2 * ratio));
    view->zoomToActualSize();
    QCOMPARE(firstPicture().second.width(), qRound(before.width() * ratio));
}

void TestReading::copyGivesRichAndPlainText()
{
    selectRow(0);
    TRichEdit* view = Form1->RichEdit1;
    view->setFocus();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QVERIFY(copied->hasHtml());
    QVERIFY(copied->html().contains(QStringLiteral("<table")));
    QVERIFY(copied->html().contains(QStringLiteral("font-weight")));
    const QString text = copied->text();
    // In the plain text a tab separates the cells of a row and a line end closes the row, so that
    // the table keeps its shape when pasted.
    QVERIFY2(text.contains(QStringLiteral("Boots\tРОшан\nof\tSpeed\n")), qPrintable(text));
    QVERIFY(text.startsWith(QStringLiteral("Рошан first\n")));
    QVERIFY(text.contains(QStringLiteral("рошан note")));

    // By keyboard: letters with Shift, a word with Ctrl+Shift.
    view->moveCursor(QTextCursor::Start);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    // Three letters reach over the border between the bold run, which has two, and the italic one.
    QCOMPARE(view->textCursor().selectedText(), QStringLiteral("Рош"));
    QTest::keyClick(view, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    // Only the beginning is compared, since a move by word may or may not take the space after it,
    // depending on the platform.
    QVERIFY(view->textCursor().selectedText().startsWith(QStringLiteral("Рошан")));
}

void TestReading::copiedPicturesTravelInTheHtml()
{
    TRichEdit* view = Form1->RichEdit1;
    view->loadFromFile(GUIDE_TEST_DATA "/pictures/writer.rtf");
    // Painted first, as a reader sees it before copying.
    view->viewport()->repaint();
    view->selectAll();
    view->copy();
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    // A name that refers to the document's own resources means nothing to the program pasted into,
    // so each picture's data has to be inside the HTML itself.
    QVERIFY(html.contains(QStringLiteral("src=\"data:image/png;base64,")));
    QVERIFY(!html.contains(QStringLiteral("src=\"picture:")));
}

void TestReading::contextMenu()
{
    TRichEdit* view = Form1->RichEdit1;
    view->setHtml(QStringLiteral("<p>plain <a href=\"https://example.org/x\">link</a></p>"));
    view->clearMatches(false);
    const auto texts = [](QMenu* menu) {
        QStringList t;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                t << a->text();
        return t;
    };
    const QStringList common = {QStringLiteral("Copy"),       QStringLiteral("Select All"),
                                QStringLiteral("Find\u2026"), QStringLiteral("Zoom In"),
                                QStringLiteral("Zoom Out"),   QStringLiteral("Actual Size")};
    // The menu is handed over to the caller, hence the unique_ptr. The point lies in the corner of
    // the page, away from the link, so the link's entry is not offered.
    std::unique_ptr<QMenu> menu(view->createReadingMenu(QPoint(2, 2)));
    QCOMPARE(texts(menu.get()), common);

    QTextCursor onLink(view->document());
    // "plain " takes positions 0 to 5, so 8 is in the middle of "link", before the "n". The two
    // pixels added below move the point off the border between letters and onto that one.
    onLink.setPosition(8);
    const QPoint linkPos = view->cursorRect(onLink).center() + QPoint(2, 0);
    std::unique_ptr<QMenu> linkMenu(view->createReadingMenu(linkPos));
    QCOMPARE(texts(linkMenu.get()), QStringList{QStringLiteral("Copy Link Address")} + common);
    linkMenu->actions().first()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://example.org/x"));

    // Gives null for an unknown label. The calls below use the result unchecked, as the comparison
    // of the labels above has already ended the test if one is missing.
    const auto action = [&menu](const QString& text) {
        for (QAction* a : menu->actions())
            if (a->text() == text)
                return a;
        return static_cast<QAction*>(nullptr);
    };
    action(QStringLiteral("Select All"))->trigger();
    QCOMPARE(view->textCursor().selectedText(), QStringLiteral("plain link"));
    action(QStringLiteral("Zoom In"))->trigger();
    QCOMPARE(view->zoomPercent(), 110);
    action(QStringLiteral("Actual Size"))->trigger();
    QCOMPARE(view->zoomPercent(), 100);
    action(QStringLiteral("Find\u2026"))->trigger();
    QVERIFY(strip()->isOpen());
}

void TestReading::pageDownOverATallPicture()
{
    TRichEdit* view = Form1->RichEdit1;
    // Three times the height of the viewport, so that whole pages lie inside a single line of the
    // document, where moving by lines of text would find no place to stop.
    QImage tall(20, 3 * view->viewport()->height(), QImage::Format_RGB32);
    tall.fill(Qt::gray);
    view->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("tall")), tall);
    view->setHtml(QStringLiteral("<p>top</p><p>text</p><img src=\"tall\">"));
    // Registered again so that a layout made from here on finds the picture even if setting the
    // HTML dropped the document's resources.
    view->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("tall")), tall);
    view->setFocus();
    QScrollBar* bar = view->verticalScrollBar();
    // Without room to scroll, the comparisons below would hold as 0 against 0 and prove nothing.
    QVERIFY(bar->maximum() > 0);
    int last = bar->value();
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(view, Qt::Key_PageDown);
        // Each press may stand still, at the end, but must not jump back. Ten presses are more
        // than the picture and the two short paragraphs need, so the bar has to finish at its
        // maximum.
        QVERIFY(bar->value() >= last);
        last = bar->value();
    }
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(view, Qt::Key_Space);
    QVERIFY(bar->value() > 0);
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(bar->value(), bar->maximum());
}

void TestReading::accessibleNamesAndTabOrder()
{
    // The strip must be open for the last tab check, because hidden widgets are passed over and
    // its field would not be found.
    strip()->open();
    QCOMPARE(Form1->RichEdit1->accessibleName(), QStringLiteral("Guide text"));
    QCOMPARE(Form1->ListBox1->accessibleName(), QStringLiteral("Guides"));
    QCOMPARE(strip()->field()->accessibleName(), QStringLiteral("Find in guide"));
    Form1->openFindAll();
    QCOMPARE(Form1->findAllWindow()->results()->accessibleName(), QStringLiteral("Results"));
    Form1->findAllWindow()->close();
    // The next control that Tab reaches.
    const auto next = [](QWidget* w) {
        // Steps on before it tests, so the widget it starts from is not its own answer. Widgets
        // that do not take Tab, or are hidden within the form, are skipped.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(Form1));
        return w;
    };
    // QCOMPARE needs both sides to be of the same type, hence the casts to QWidget.
    QCOMPARE(next(Form1->ListBox1), static_cast<QWidget*>(Form1->CheckBox1));
    QCOMPARE(next(Form1->CheckBox1), static_cast<QWidget*>(Form1->Button1));
    QCOMPARE(next(Form1->Button1), static_cast<QWidget*>(Form1->RichEdit1));
    QCOMPARE(next(Form1->RichEdit1), static_cast<QWidget*>(strip()->field()));
}

// Supplies a main() that creates the application object and runs the class. As the class is
// declared in a .cpp file, its moc code has to be included after it.
QTEST_MAIN(TestReading)
#include "tst_reading.moc"
