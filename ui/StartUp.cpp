#include "StartUp.h"

#include <QMessageBox>
#include <QString>

#include <exception>

int runStartUp(const std::function<void(const char*& step)>& createWindows,
               const std::function<int()>& eventLoop)
{
    const char* step = "starting";
    try {
        createWindows(step);
    } catch (const std::exception& e) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                        QString::fromUtf8(e.what()) + QStringLiteral("\n\nWhile ") +
                            QString::fromUtf8(step) + QStringLiteral("."),
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return 1;
    }
    eventLoop();
    return 0;
}
