/*
 * Guards window creation alone; whatever the event loop throws goes on to the caller.
 */
#include "StartUp.h"

#include "ErrorDisplay.h"

#include <QString>

#include <exception>

int runStartUp(const std::function<void(const char*& step)>& createWindows,
               const std::function<int()>& eventLoop)
{
    // Read after unwinding, so createWindows must point it at text that outlives its locals.
    const char* step = "starting";
    try {
        createWindows(step);
    } catch (const std::exception& e) {
        showErrorBox(QStringLiteral("Application Error"),
                     QString::fromUtf8(e.what()) + QStringLiteral("\n\nWhile ") +
                         QString::fromUtf8(step) + QStringLiteral("."));
        return 1;
    }
    eventLoop();
    return 0;
}
