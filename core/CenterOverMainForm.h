#pragma once

namespace core {

// Where a window of `extent` goes so that it is centred over the main window
// along one axis: mainPosition + mainExtent / 2 - extent / 2, computed in
// floating point and truncated toward zero (so -195.5 gives -195). Nothing
// keeps the result on the screen.
int centeredCoordinate(int mainPosition, int mainExtent, int extent);

// Places `window` over `main` by outer bounds: the top first, then the left,
// reading the window's width only after the top was set, because the first
// move may give a window its fitted size. Both types offer left(), top(),
// width(), height(); the window also setLeft(int) and setTop(int).
template <class Main, class Window>
void CenterOverMainForm(const Main& main, Window& window)
{
    window.setTop(centeredCoordinate(main.top(), main.height(), window.height()));
    window.setLeft(centeredCoordinate(main.left(), main.width(), window.width()));
}

} // namespace core

namespace core {

// Where a window goes at its first showing along one axis of the desktop:
// half the difference in whole numbers, fraction cut off, and never beyond the
// desktop's top-left corner.
int desktopCentredCoordinate(int desktopExtent, int extent);

} // namespace core
