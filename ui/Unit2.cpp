#include "Unit2.h"

#include "DesignFonts.h"
#include "ErrorDisplay.h"
#include "Unit1.h"
#include "ui_Unit2.h"

#include <QPushButton>

#include <algorithm>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

TForm2* Form2 = nullptr;

namespace {

// The size the window has in its design, frame included, before it is first
// placed and fitted to its controls.
constexpr int DesignOuterWidth = 509;
constexpr int DesignOuterHeight = 391;

// The window shows the desktop's colour behind its texts. Windows reports it;
// elsewhere Qt knows no such system colour, so it is the classic desktop teal.
QColor desktopColor()
{
#ifdef _WIN32
    const COLORREF c = GetSysColor(COLOR_BACKGROUND);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
#else
    return QColor(0, 128, 128);
#endif
}

const QColor TitleBlue(0, 0, 255);

// Lines are separated by lone carriage returns, as the labels store them.
const char* const TitleBlock = "Vesk Guide Collection\r"
                               "---------------------\r"
                               "Zavudiv uvozuv\r"
                               "Версия 1.0";

const char* const AuthorCredit = "Сборник составлен и оформлен\r"
                                 "Uvozuv Studio (Zavudiv uvozuv)\r"
                                 "Программа написана на C++ с Qt 6\r"
                                 " Сеть, декабрь 2026\r"
                                 " E-mail: guides@vesk.example.org ";

// Every guide of the bundled collection was written for it by its own team.
const char* const GuideAuthors = "Авторы гайдов : команда Vesk Guide Collection, ";

} // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent), m_ui(new Ui::TForm2)
{
    substituteScriptFace(QStringLiteral("Monotype Corsiva"));
    m_ui->setupUi(this);
    Button1 = m_ui->Button1;
    Label1 = m_ui->Label1;
    Label2 = m_ui->Label2;
    Label4 = m_ui->Label4;
    Label6 = m_ui->Label6;
    Image1 = m_ui->Image1;
    Label3 = m_ui->Label3;
    Label5 = m_ui->Label5;
    Label7 = m_ui->Label7;
    Label8 = m_ui->Label8;

    // A caption bar with no buttons at all, not even a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_QuitOnClose, false);

    QPalette p = palette();
    p.setColor(QPalette::Window, desktopColor());
    setPalette(p);

    const QFont windowFont = pixelFont(QStringLiteral("MS Sans Serif"), 11);
    setFont(windowFont);
    QFont titleFont = pixelFont(QStringLiteral("Monotype Corsiva"), 27);
    titleFont.setItalic(true);
    Label1->setFont(titleFont);
    QPalette title = Label1->palette();
    title.setColor(QPalette::WindowText, TitleBlue);
    Label1->setPalette(title);

    // The labels sized to their text keep their place and grow to the right
    // when the stand-in font is wider than the one they were laid out in.
    for (QLabel* label : {Label3, Label4, Label6, Label7, Label8}) {
        label->setFont(windowFont);
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }

    // Only the button takes the focus, so Enter presses it.
    Button1->setFocus();
    connect(Button1, &QPushButton::clicked, this, [this] { done(1); });

    // The client area just encloses the controls and cannot be resized.
    setFixedSize(501, 361);
}

TForm2::~TForm2()
{
    delete m_ui;
}

void TForm2::FormCreate()
{
    Label1->setText(displayLines(TitleBlock));
    Label2->setText(displayLines(AuthorCredit));
    Label5->setText(displayLines(GuideAuthors));
}

void TForm2::reject()
{
}

int AboutWindowBounds::left() const
{
    return m_form->frameGeometry().x();
}

int AboutWindowBounds::top() const
{
    return m_form->frameGeometry().y();
}

// The window system frames a window only when it is first shown; until then
// its frame is taken to be as thick as the main window's.
QSize AboutWindowBounds::fittedOuterSize() const
{
    const QSize frame = m_form->frameGeometry().size() - m_form->size();
    if (!frame.isEmpty() || !Form1)
        return m_form->frameGeometry().size();
    return m_form->size() + (Form1->frameGeometry().size() - Form1->size());
}

int AboutWindowBounds::width() const
{
    return m_form->m_placed ? fittedOuterSize().width() : DesignOuterWidth;
}

int AboutWindowBounds::height() const
{
    return m_form->m_placed ? fittedOuterSize().height() : DesignOuterHeight;
}

void AboutWindowBounds::setLeft(int left)
{
    m_form->m_placed = true;
    m_form->move(left, m_form->pos().y());
}

void AboutWindowBounds::setTop(int top)
{
    m_form->m_placed = true;
    m_form->move(m_form->pos().x(), top);
}
