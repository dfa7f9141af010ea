#pragma once

namespace core {

// Bounds of a control in the main window's client area, in pixels.
struct ControlBounds
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ControlBounds&, const ControlBounds&) = default;
};

// The four controls the layouts move: the view, the list, the "<->" toggle
// and the About button.
struct MainWindowControls
{
    ControlBounds richEdit;
    ControlBounds listBox;
    bool listVisible = true;
    ControlBounds checkBox;
    ControlBounds button;
    friend bool operator==(const MainWindowControls&, const MainWindowControls&) = default;
};

// The controls as the main window's design places them.
MainWindowControls designControls();

// The resize layout for a window of outer size w by h, with the list hidden
// when `listHidden`. It starts from `current` because the list's left edge
// follows the view's left edge as it stood before this run (8 at design, 6
// after every run). A size below zero is applied as 0, as the window layer
// does, and the list's edge is computed from the view's width as applied.
MainWindowControls resizeLayout(const MainWindowControls& current, int w, int h, bool listHidden);

// The toggle layout, run after the toggle changed; `listHidden` is its new
// state. It moves only the view and the list.
MainWindowControls toggleLayout(const MainWindowControls& current, int w, int h, bool listHidden);

// The find strip: the free space along the bottom of the window, from the
// view's left edge to just short of the "<->" toggle, as the resize layout
// places them for a window of outer size w by h. The toggle layout moves
// neither, so the strip stays where the last resize put it.
ControlBounds findStripBounds(int w, int h);

} // namespace core
