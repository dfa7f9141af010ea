#pragma once

#include "ErrorDisplay.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>

// Answers the message boxes a test provokes, in place of the person the
// program waits for: each box is recorded, shown, and closed with the given
// key as soon as it comes, so a test can run a handler that opens a box and
// then look at what it said. Nothing waits on the clock.
class BoxWatcher
{
public:
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        int buttons;
        // Whether the answer closed the box, by its OK button.
        bool answered = false;
    };

    explicit BoxWatcher(Qt::Key answer = Qt::Key_Return) : m_answer(answer)
    {
        setBoxPresenter([this](QMessageBox& box) { present(box); });
    }
    ~BoxWatcher() { setBoxPresenter({}); }
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    QList<Box> boxes;
    // How many boxes were open at the same time, at most.
    int mostOpenAtOnce = 0;
    // What happens while a box is open, before it is answered: a test runs
    // here what the program's event loop would meanwhile (ticks of a timer).
    std::function<void()> whileOpen;

private:
    void present(QMessageBox& box)
    {
        ++m_open;
        mostOpenAtOnce = std::max(mostOpenAtOnce, m_open);
        const qsizetype at = boxes.size();
        boxes.append(
            {box.windowTitle(), box.text(), box.icon(), static_cast<int>(box.buttons().size())});
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        if (whileOpen)
            whileOpen();
        // The box's buttons take keys only while it is shown.
        QTest::keyClick(&box, m_answer);
        boxes[at].answered = !box.isVisible() && box.clickedButton() &&
                             box.buttonRole(box.clickedButton()) == QMessageBox::AcceptRole;
        box.hide();
        --m_open;
    }

    Qt::Key m_answer;
    int m_open = 0;
};
