#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <string>
#include <utility>

class QMessageBox;
class QWidget;

// The default error display: a modal box captioned with the application
// title, the error icon and one OK button, its text with the full stop rule.
void showDefaultError(const std::string& utf8Message);

// Runs a handler body so that no exception leaves it into Qt's event loop:
// whatever escapes ends the handler there and goes to the default error
// display, and the event loop goes on.
template <class Body>
void runHandler(Body&& body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& e) {
        showDefaultError(e.what());
    } catch (...) {
        showDefaultError("Unknown error");
    }
}

// A text whose lines are separated by lone carriage returns, as the program's
// texts store them, for a widget that breaks lines at '\n'.
QString displayLines(const std::string& utf8);

// A plain-text message box with the error icon and one OK button that both
// Enter and Esc press, centred on the screen; returns when it is closed.
void showErrorBox(const QString& caption, const QString& text);

// Shows a box made by showErrorBox and returns once it is closed. The
// program's own runs the box's modal loop; a test puts one of its own in
// place to see each box and answer it without waiting for a person. An empty
// one puts the program's own back.
using BoxPresenter = std::function<void(QMessageBox& box)>;
void setBoxPresenter(BoxPresenter presenter);
