#include "TListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

TListBox::TListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    // Long rows are cut off at the edge, not shortened with an ellipsis.
    setTextElideMode(Qt::ElideNone);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        m_selectionChanged = true;
        if (!selectedItems().isEmpty())
            emit onClick();
    });
}

int TListBox::itemIndex() const
{
    const auto items = selectedItems();
    return items.isEmpty() ? -1 : row(items.first());
}

void TListBox::mousePressEvent(QMouseEvent* event)
{
    m_selectionChanged = false;
    QListWidget::mousePressEvent(event);
    // A click on the row that is already selected changes nothing, yet the
    // user asked for that guide again.
    if (!m_selectionChanged && event->button() == Qt::LeftButton && itemAt(event->pos()) &&
        itemAt(event->pos())->isSelected())
        emit onClick();
}

void TListBox::keyPressEvent(QKeyEvent* event)
{
    // With nothing selected, the first move of the keyboard selects the first
    // row rather than the one after the invisible current row.
    if (selectedItems().isEmpty() && count() > 0) {
        switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_PageUp:
        case Qt::Key_Home:
            setCurrentRow(0);
            return;
        default:
            break;
        }
    }
    QListWidget::keyPressEvent(event);
}
