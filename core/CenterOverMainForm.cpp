/*
 * Centres a window along one axis, over another window or on the desktop.
 */
#include "CenterOverMainForm.h"

namespace core {

int centeredCoordinate(int mainPosition, int mainExtent, int extent)
{
    const double value = static_cast<double>(mainPosition) + static_cast<double>(mainExtent) / 2.0 -
                         static_cast<double>(extent) / 2.0;
    return static_cast<int>(value); // the cast truncates toward zero
}

} // namespace core

namespace core {

int desktopCentredCoordinate(int desktopExtent, int extent)
{
    const int position = (desktopExtent - extent) / 2;
    // A 1000 window on an 800 desktop gives -100, so it starts at 0.
    return position < 0 ? 0 : position;
}

} // namespace core
