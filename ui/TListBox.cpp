#include "TListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

// Qt makes a row as tall as the font's ascent and descent and the style's
// margin, which with the design's font is a pixel short of the design's row;
// this delegate gives each row the list's item height instead.
class FixedHeightDelegate : public QStyledItemDelegate
{
public:
    explicit FixedHeightDelegate(TListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (m_list->itemHeight() > 0)
            size.setHeight(m_list->itemHeight());
        return size;
    }

private:
    const TListBox* m_list;
};

} // namespace

TListBox::TListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new FixedHeightDelegate(this));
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

void TListBox::setItemHeight(int pixels)
{
    m_itemHeight = pixels;
    // The rows are laid out again with their new height.
    doItemsLayout();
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
