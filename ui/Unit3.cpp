#include "Unit3.h"

#include "DesignFonts.h"
#include "ErrorDisplay.h"
#include "Unit1.h"
#include "core/MarkerFile.h"
#include "ui_Unit3.h"

#include <QCloseEvent>
#include <QMouseEvent>

TForm3* Form3 = nullptr;

namespace {

const QColor LabelBlue(0, 0, 255);
const QColor LabelMaroon(128, 0, 0);

// A click as the labels understand it: the left button released over the
// label it was pressed on.
bool isClick(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto* label = static_cast<QWidget*>(watched);
    return mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint());
}

} // namespace

TForm3::TForm3(QWidget* parent) : QWidget(parent), m_ui(new Ui::TForm3)
{
    substituteScriptFace(QStringLiteral("Gigi"));
    m_ui->setupUi(this);
    Image1 = m_ui->Image1;
    Label1 = m_ui->Label1;
    Label2 = m_ui->Label2;

    // System menu and close box only: no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);

    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, Qt::white);
    setPalette(windowPalette);

    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    QFont arrowFont = pixelFont(QStringLiteral("Gigi"), 47);
    arrowFont.setBold(true);
    Label1->setFont(arrowFont);
    setLabel1Color(LabelBlue);
    Label1->adjustSize();
    Label1->setMouseTracking(true);

    // Drawn in the window-background colour over the picture's white corner,
    // so it shows nothing, yet it still takes clicks.
    Label2->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    QPalette hidden = Label2->palette();
    hidden.setColor(QPalette::WindowText, hidden.color(QPalette::Base));
    Label2->setPalette(hidden);
    Label2->adjustSize();

    Label1->installEventFilter(this);
    Label2->installEventFilter(this);

    // The client area is fitted to the picture and keeps that size.
    setFixedSize(Image1->size());
}

TForm3::~TForm3()
{
    delete m_ui;
}

bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label1) {
        if (event->type() == QEvent::MouseMove)
            runHandler([this] { Label1MouseMove(); });
        else if (event->type() == QEvent::Leave)
            runHandler([this] { Label1MouseLeave(); });
        else if (isClick(watched, event))
            runHandler([this] { Label1Click(); });
    } else if (watched == Label2 && isClick(watched, event)) {
        runHandler([this] { Label2Click(); });
    }
    return QWidget::eventFilter(watched, event);
}

void TForm3::closeEvent(QCloseEvent* event)
{
    runHandler([this] { FormClose(); });
    // Accepted: the window is hidden, never destroyed.
    event->accept();
}

void TForm3::setLabel1Color(const QColor& color)
{
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, color);
    Label1->setPalette(p);
}

void TForm3::Label1Click()
{
    Form3->close();
    Form1->show();
    Form1->raise();
    Form1->activateWindow();
    Form1->setEnabled(true);
}

void TForm3::Label1MouseMove()
{
    setLabel1Color(LabelMaroon);
}

void TForm3::Label1MouseLeave()
{
    setLabel1Color(LabelBlue);
}

void TForm3::FormClose()
{
    Form1->setEnabled(true);
}

void TForm3::Label2Click()
{
    core::writeMarkerFile();
}
