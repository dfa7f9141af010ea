#pragma once

#include "TListBox.h"

#include <QtTest>

// Clicks a row of the guide list, as the user does, scrolling it into view.
inline void clickRow(TListBox* list, int row)
{
    list->scrollToItem(list->item(row));
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}
