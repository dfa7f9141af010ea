#include "CenterOverMainForm.h"

namespace core {

int centeredCoordinate(int mainPosition, int mainExtent, int extent)
{
    const double value = static_cast<double>(mainPosition) + static_cast<double>(mainExtent) / 2.0 -
                         static_cast<double>(extent) / 2.0;
    return static_cast<int>(value); // the cast truncates toward zero
}

} // namespace core
