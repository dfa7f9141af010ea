#pragma once

#include <QListWidget>

// The guide list: a plain single-selection list whose `onClick` comes when the
// user changes the selection, by mouse or keyboard, and when a row that is
// already selected is clicked again. Focus alone selects nothing.
class TListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit TListBox(QWidget* parent = nullptr);

    // The selected row, -1 when none is.
    int itemIndex() const;

signals:
    void onClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_selectionChanged = false;
};
