#include "ZoomSteps.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

// Small steps near the guide's own size, where one step is a line or two more
// on the screen; larger ones far from it.
constexpr std::array<int, 13> Steps = {50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};

} // namespace

int zoomStepIn(int percent)
{
    const auto it = std::upper_bound(Steps.begin(), Steps.end(), percent);
    return it == Steps.end() ? MaxZoom : *it;
}

int zoomStepOut(int percent)
{
    const auto it = std::lower_bound(Steps.begin(), Steps.end(), percent);
    return it == Steps.begin() ? MinZoom : *(it - 1);
}

} // namespace core
