#pragma once

#include <QListWidget>

// The guide list: a plain single-selection list whose `onClick` comes when the
// user changes the selection, by mouse or keyboard, and when a row that is
// already selected is clicked again. Focus alone selects nothing. Its rows
// are `itemHeight` pixels tall, the height its design gives them with its
// font; 0 leaves them as tall as the style makes them.
class TListBox : public QListWidget
{
    Q_OBJECT
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)

public:
    explicit TListBox(QWidget* parent = nullptr);

    // The selected row, -1 when none is.
    int itemIndex() const;

    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int pixels);

signals:
    void onClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_selectionChanged = false;
    int m_itemHeight = 0;
};
