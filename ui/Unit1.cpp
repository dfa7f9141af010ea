#include "Unit1.h"

#include "ErrorDisplay.h"
#include "FindAllWindow.h"
#include "FindStrip.h"
#include "TListBox.h"
#include "TRichEdit.h"
#include "Unit2.h"
#include "Unit3.h"
#include "WindowBounds.h"
#include "core/Catalogue.h"
#include "core/CenterOverMainForm.h"
#include "core/GuideDisplay.h"
#include "core/IoError.h"
#include "core/TextFile.h"
#include "ui_Unit1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

TForm1* Form1 = nullptr;

namespace {

QString fromUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The start-screen check's period. It only needs to be short enough that a
// flag file changed while the program runs brings the start screen up at
// once. While the flag holds 5 the ticks cost this program a quarter of a
// percent of a core at 50 ms, and 1.2 to 1.5 % at 10 ms (bench/README.md).
constexpr int CheckPeriodMs = 50;

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), m_ui(new Ui::TForm1)
{
    m_ui->setupUi(this);
    ListBox1 = m_ui->ListBox1;
    CheckBox1 = m_ui->CheckBox1;
    Button1 = m_ui->Button1;
    RichEdit1 = m_ui->RichEdit1;
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(CheckPeriodMs);

    // The window wears the colour of the system's scroll bars; the list is white.
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, windowPalette.color(QPalette::Button));
    setPalette(windowPalette);
    QPalette listPalette = ListBox1->palette();
    listPalette.setColor(QPalette::Base, Qt::white);
    ListBox1->setPalette(listPalette);
    RichEdit1->setFont(font());

    for (const core::TGuideEntry& entry : core::guideCatalogue())
        ListBox1->addItem(fromUtf8(entry.ItemText));

    connect(ListBox1, &TListBox::onClick, this,
            [this] { runHandler([this] { ListBox1Click(); }); });
    connect(CheckBox1, &QCheckBox::clicked, this,
            [this] { runHandler([this] { CheckBox1Click(); }); });
    connect(Button1, &QPushButton::clicked, this,
            [this] { runHandler([this] { Button1Click(); }); });
    connect(Timer1, &QTimer::timeout, this, [this] { runHandler([this] { Timer1Timer(); }); });
    setUpReadingAids();
    // Ticks are handled only by the event loop, so the first one comes after
    // the window is shown.
    Timer1->start();
}

TForm1::~TForm1()
{
    delete m_findAll;
    delete m_ui;
}

void TForm1::FormCreate()
{
    RichEdit1->setEnabled(false);
    setOuterWidth(800);
    setOuterHeight(600);
}

int TForm1::outerWidth() const
{
    return frameGeometry().width();
}

int TForm1::outerHeight() const
{
    return frameGeometry().height();
}

void TForm1::setOuterWidth(int width)
{
    const int frame = frameGeometry().width() - geometry().width();
    m_requestedOuterSize.setWidth(width);
    resize(width - frame, geometry().height());
    // A hidden window gets its resize event only when it is shown; the layout
    // runs for each change all the same.
    if (!isVisible())
        runHandler([this] { FormCanResize(); });
}

void TForm1::setOuterHeight(int height)
{
    const int frame = frameGeometry().height() - geometry().height();
    m_requestedOuterSize.setHeight(height);
    resize(geometry().width(), height - frame);
    if (!isVisible())
        runHandler([this] { FormCanResize(); });
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Laid out for the size the window has now, after the change.
    runHandler([this] { FormCanResize(); });
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The frame is known only once the window is shown. The size set at
    // creation is the outer size, so the client area gives up what the frame
    // takes, once.
    if (m_framed)
        return;
    m_framed = true;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame != QSize(0, 0) && m_requestedOuterSize.isValid())
        resize(m_requestedOuterSize - frame);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Closing the main window ends the program, whatever else is open.
    QCoreApplication::quit();
}

core::MainWindowControls TForm1::controls() const
{
    auto bounds = [](const QWidget* w) {
        const QRect g = w->geometry();
        return core::ControlBounds{g.x(), g.y(), g.width(), g.height()};
    };
    core::MainWindowControls c;
    c.richEdit = bounds(RichEdit1);
    c.listBox = bounds(ListBox1);
    c.listVisible = !ListBox1->isHidden();
    c.checkBox = bounds(CheckBox1);
    c.button = bounds(Button1);
    return c;
}

void TForm1::applyControls(const core::MainWindowControls& c)
{
    auto place = [](QWidget* w, const core::ControlBounds& b) {
        w->setGeometry(b.left, b.top, b.width, b.height);
    };
    place(RichEdit1, c.richEdit);
    place(ListBox1, c.listBox);
    ListBox1->setVisible(c.listVisible);
    place(CheckBox1, c.checkBox);
    place(Button1, c.button);
}

void TForm1::FormCanResize()
{
    applyControls(
        core::resizeLayout(controls(), outerWidth(), outerHeight(), CheckBox1->isChecked()));
    placeFindStrip();
}

void TForm1::placeFindStrip()
{
    const core::ControlBounds b = core::findStripBounds(outerWidth(), outerHeight());
    m_findStrip->setGeometry(b.left, b.top, b.width, b.height);
}

void TForm1::setUpReadingAids()
{
    RichEdit1->setAccessibleName(QStringLiteral("Guide text"));
    ListBox1->setAccessibleName(QStringLiteral("Guides"));
    m_findStrip = new FindStrip(RichEdit1, this);
    // After the view in the tab order, when it is shown.
    setTabOrder(RichEdit1, m_findStrip->field());

    // Runs after ListBox1Click, which is connected first: the new guide is
    // laid out at the zoom and searched for the same words.
    connect(ListBox1, &TListBox::onClick, this, [this] {
        RichEdit1->applyZoom();
        m_findStrip->searchAgain();
    });
    // A long guide goes on into the view after the click: searched again,
    // the matches past its first part are found too.
    connect(RichEdit1, &TRichEdit::loadFinished, m_findStrip, &FindStrip::searchAgain);
    connect(RichEdit1, &TRichEdit::findRequested, m_findStrip, &FindStrip::open);
    connect(RichEdit1, &TRichEdit::zoomChanged, m_findStrip, &FindStrip::showZoom);

    const auto addKey = [this](const QKeySequence& keys, auto action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    addKey(QKeySequence::Find, [this] { m_findStrip->open(); });
    addKey(QKeySequence(Qt::Key_F3), [this] {
        if (m_findStrip->isOpen())
            m_findStrip->findNext();
        else
            m_findStrip->open();
    });
    addKey(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { m_findStrip->findPrevious(); });
    addKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), [this] { openFindAll(); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { RichEdit1->zoomIn(); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { RichEdit1->zoomIn(); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { RichEdit1->zoomOut(); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { RichEdit1->zoomToActualSize(); });
}

void TForm1::openFindAll()
{
    if (!m_findAll) {
        // A window of its own, as the About window is: the main window comes
        // in front of it when a result is chosen.
        m_findAll = new FindAllWindow();
        connect(m_findAll, &FindAllWindow::guideChosen, this,
                [this](int row, const QString& query) { showChosenGuide(row, query); });
    }
    m_findAll->openOver(this);
}

void TForm1::showChosenGuide(int row, const QString& query)
{
    // Exactly what a click on the row does: a row already selected reports
    // the click itself, as the list does for a click on it.
    if (ListBox1->itemIndex() == row)
        emit ListBox1->onClick();
    else
        ListBox1->setCurrentRow(row);
    raise();
    activateWindow();
    m_findStrip->openWith(query);
}

void TForm1::CheckBox1Click()
{
    applyControls(
        core::toggleLayout(controls(), outerWidth(), outerHeight(), CheckBox1->isChecked()));
}

void TForm1::ListBox1Click()
{
    core::resetTitleSuffix();
    RichEdit1->setEnabled(true);
    RichEdit1->clear();
    const auto entry = core::entryForRow(ListBox1->itemIndex());
    if (!entry)
        return;
    const std::string path = core::resolveDataPath(entry->DataFile);
    core::TextFile testOpen;
    if (testOpen.testOpen(path) != 0) {
        showErrorBox(QStringLiteral("Error"), displayLines(core::notFoundMessage(*entry)));
        return;
    }
    setWindowTitle(fromUtf8(core::captionFor(*entry)));
    try {
        RichEdit1->loadFromFile(path);
    } catch (...) {
        testOpen.close();
        throw;
    }
    testOpen.close();
}

void TForm1::Button1Click()
{
    AboutWindowBounds about(Form2);
    core::CenterOverMainForm(WindowBounds(Form1), about);
    Form2->exec();
}

void TForm1::Timer1Timer()
{
    // A box shown here runs its own event loop, which keeps the ticks coming;
    // the check is not entered again under it.
    if (m_flagReports.reportOpen())
        return;
    core::FlagCheckOutcome outcome;
    try {
        outcome = core::checkFlagFile();
    } catch (const core::EInOutError& e) {
        if (m_flagReports.shouldReport(e.what())) {
            core::FlagCheckReports::OpenReport open(m_flagReports);
            showDefaultError(e.what());
        }
        return;
    }
    m_flagReports.noteOutcome();
    if (outcome != core::FlagCheckOutcome::ShowStartScreen)
        return;

    // Kept above the main window, which stays disabled under it, so that a
    // click on the main window cannot bury the one window that takes input.
    Form3->winId();
    Form3->windowHandle()->setTransientParent(Form1->windowHandle());
    Form3->show();
    Timer1->stop();
    Form1->setEnabled(false);
    WindowBounds startScreen(Form3);
    core::CenterOverMainForm(WindowBounds(Form1), startScreen);
}
