#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "core/ErrorText.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <exception>

namespace {

// The first showing centres the main window on the whole desktop, cutting off
// fractions and never beyond the top-left corner.
void showCentredOnDesktop(TForm1* form)
{
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const int left = std::max(0, (desktop.width() - form->outerWidth()) / 2);
    const int top = std::max(0, (desktop.height() - form->outerHeight()) / 2);
    form->move(desktop.x() + left, desktop.y() + top);
    form->show();
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(core::ApplicationTitle));
    const char* stage = "starting";
    try {
        stage = "creating Form1";
        createForm(Form1);
        stage = "creating Form2";
        createForm(Form2);
        stage = "creating Form3";
        createForm(Form3);
        stage = "showing Form1";
        showCentredOnDesktop(Form1);
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Application Error"),
                              QString::fromUtf8(e.what()) + QStringLiteral("\n\nWhile ") +
                                  QString::fromUtf8(stage) + QStringLiteral("."));
        return 1;
    }
    return app.exec() == 0 ? 0 : 1;
}
