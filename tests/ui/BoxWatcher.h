#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

// Answers the modal message boxes a test provokes: each one that shows up is
// recorded and closed with the given key, so a test can run a handler that
// opens a box and then look at what it said.
class BoxWatcher : public QObject
{
public:
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        int buttons;
    };

    explicit BoxWatcher(Qt::Key answer = Qt::Key_Return) : m_answer(answer)
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxWatcher::poll);
        m_timer.start(5);
    }

    QList<Box> boxes;
    // How many boxes were open at the same time, at most.
    int mostOpenAtOnce = 0;
    // Boxes are left open while this is false, to see whether more pile up.
    bool answering = true;
    // Each box is left open for this many polls (5 ms apart) before it is
    // answered. A box opened under the test's own wait holds that wait up, so
    // this, not `answering`, is how such a box stays open for a while.
    int holdPolls = 0;

private:
    void poll()
    {
        QList<QMessageBox*> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                open.append(box);
        mostOpenAtOnce = std::max(mostOpenAtOnce, static_cast<int>(open.size()));
        for (QMessageBox* box : open) {
            if (!box->property("boxWatcherSeen").toBool()) {
                box->setProperty("boxWatcherSeen", true);
                boxes.append({box->windowTitle(), box->text(), box->icon(),
                              static_cast<int>(box->buttons().size())});
            }
            const int polls = box->property("boxWatcherPolls").toInt() + 1;
            box->setProperty("boxWatcherPolls", polls);
            if (answering && polls > holdPolls) {
                QKeyEvent press(QEvent::KeyPress, m_answer, Qt::NoModifier);
                QApplication::sendEvent(box, &press);
            }
        }
    }

    Qt::Key m_answer;
    QTimer m_timer;
};
