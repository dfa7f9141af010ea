#pragma once

#include <QWidget>

// A window seen by its outer bounds, frame included where the window system
// reports one, as the placement rules read and set them.
class WindowBounds
{
public:
    explicit WindowBounds(QWidget* window) : m_window(window) {}

    int left() const { return m_window->frameGeometry().x(); }
    int top() const { return m_window->frameGeometry().y(); }
    int width() const { return m_window->frameGeometry().width(); }
    int height() const { return m_window->frameGeometry().height(); }
    // move() places the frame's top-left corner.
    void setLeft(int left) { m_window->move(left, m_window->pos().y()); }
    void setTop(int top) { m_window->move(m_window->pos().x(), top); }

private:
    QWidget* m_window;
};
