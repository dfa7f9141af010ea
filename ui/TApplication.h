#pragma once

#include <QApplication>

#include <exception>
#include <string>

// The application object. Every handler already runs inside runHandler; this
// only catches what might still escape an event handler of Qt's own, so the
// event loop never sees an exception.
class TApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};

// Creates a window and sets its program-wide reference before the window's
// own creation handler runs, so that the handler may use the reference.
template <class Form>
void createForm(Form*& reference)
{
    reference = new Form();
    reference->FormCreate();
}
