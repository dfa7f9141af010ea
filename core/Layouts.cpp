#include "Layouts.h"

#include <algorithm>

namespace core {
namespace {

// Margins in pixels from the window's outer size; they absorb the frame.
constexpr int HeightMargin = 65;
constexpr int ResizeShownMargin = 230;
constexpr int ResizeHiddenMargin = 21;
constexpr int ToggleShownMargin = 205;
constexpr int ToggleHiddenMargin = 25;
constexpr int ListGap = 10;
constexpr int ListWidth = 200;
constexpr int ViewLeft = 6;
constexpr int ToggleFromRight = 182;
constexpr int ButtonFromRight = 115;
constexpr int BottomRowFromBottom = 52;
// The strip is a text field's height, its bottom level with the toggle's
// (17 high), and it keeps a gap from the toggle.
constexpr int StripHeight = 20;
constexpr int ToggleHeight = 17;
constexpr int StripGap = 8;

// The window layer applies no negative size.
int applied(int size)
{
    return std::max(size, 0);
}

void fitViewAndList(MainWindowControls& c, int w, int h, int viewMargin, bool listHidden)
{
    c.richEdit.height = applied(h - HeightMargin);
    c.richEdit.width = applied(w - viewMargin);
    if (listHidden)
        c.listVisible = false;
    c.listBox.height = applied(h - HeightMargin);
    c.listBox.left = c.richEdit.left + c.richEdit.width + ListGap;
}

} // namespace

MainWindowControls designControls()
{
    MainWindowControls c;
    c.listBox = {582, 8, 181, 508};
    c.listVisible = true;
    c.checkBox = {594, 521, 39, 17};
    c.button = {661, 531, 75, 17};
    c.richEdit = {8, 8, 567, 508};
    return c;
}

MainWindowControls resizeLayout(const MainWindowControls& current, int w, int h, bool listHidden)
{
    MainWindowControls c = current;
    fitViewAndList(c, w, h, listHidden ? ResizeHiddenMargin : ResizeShownMargin, listHidden);
    c.checkBox.left = w - ToggleFromRight;
    c.checkBox.top = h - BottomRowFromBottom;
    c.button.left = w - ButtonFromRight;
    c.button.top = h - BottomRowFromBottom;
    c.listBox.width = ListWidth;
    c.richEdit.left = ViewLeft;
    return c;
}

MainWindowControls toggleLayout(const MainWindowControls& current, int w, int h, bool listHidden)
{
    MainWindowControls c = current;
    fitViewAndList(c, w, h, listHidden ? ToggleHiddenMargin : ToggleShownMargin, listHidden);
    if (!listHidden)
        c.listVisible = true;
    return c;
}

ControlBounds findStripBounds(int w, int h)
{
    const int top = h - BottomRowFromBottom + ToggleHeight - StripHeight;
    return {ViewLeft, top, applied(w - ToggleFromRight - StripGap - ViewLeft), StripHeight};
}

} // namespace core
