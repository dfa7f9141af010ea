#include "StartUp.h"
#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "core/CenterOverMainForm.h"
#include "core/ErrorText.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The first showing centres the main window on the whole desktop.
void showCentredOnDesktop(TForm1* form)
{
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    form->move(desktop.x() + core::desktopCentredCoordinate(desktop.width(), form->outerWidth()),
               desktop.y() + core::desktopCentredCoordinate(desktop.height(), form->outerHeight()));
    form->show();
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(core::ApplicationTitle));
    return runStartUp(
        [](const char*& step) {
            step = "creating Form1";
            createForm(Form1);
            step = "creating Form2";
            createForm(Form2);
            step = "creating Form3";
            createForm(Form3);
            step = "showing Form1";
            showCentredOnDesktop(Form1);
        },
        [] { return QApplication::exec(); });
}
