/*
 * Turns exceptions that escape event delivery into an error display.
 */
#include "TApplication.h"

#include "ErrorDisplay.h"

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showDefaultError(e.what());
    } catch (...) {
        showDefaultError("Unknown error");
    }
    // An event whose delivery threw counts as not handled.
    return false;
}
