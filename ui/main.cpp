/*
 * Starts the program: sets up the application object, its name and icon, then hands runStartUp two
 * callbacks, one that creates the three forms and shows Form1, and one that runs the event loop.
 */
#include "StartUp.h"
#include "TApplication.h"
#include "TRichEdit.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "core/CenterOverMainForm.h"
#include "core/ErrorText.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace {

// The first showing centres the main window on the whole desktop.
void showCentredOnDesktop(TForm1* form)
{
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // The desktop's origin is added because it need not be 0: with a 1920-pixel-wide monitor left
    // of the primary one, desktop.x() is -1920.
    form->move(desktop.x() + core::desktopCentredCoordinate(desktop.width(), form->outerWidth()),
               desktop.y() + core::desktopCentredCoordinate(desktop.height(), form->outerHeight()));
    form->show();
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(core::ApplicationTitle));
    // The book icon, in every title bar and in the task bar.
    QIcon icon;
    for (int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/zavudiv-uvozuv-%1.png").arg(size));
    app.setWindowIcon(icon);
    return runStartUp(
        [](const char*& step) {
            // `step` is the caller's variable, set before each action so that it names the one
            // under way if that action fails.
            step = "creating Form1";
            createForm(Form1);
            step = "creating Form2";
            createForm(Form2);
            step = "creating Form3";
            createForm(Form3);
            step = "showing Form1";
            showCentredOnDesktop(Form1);
            step = "preparing the guide view";
            Form1->RichEdit1->prepareForGuides();
        },
        [] { return QApplication::exec(); });
}
