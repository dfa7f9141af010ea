#pragma once

namespace core {

// The view's zoom, in percent of the guide's own size.
inline constexpr int MinZoom = 50;
inline constexpr int MaxZoom = 400;
inline constexpr int ActualSize = 100;

// The next step up or down from `percent`, held within MinZoom..MaxZoom. A
// level between steps goes to the nearest step in that direction.
int zoomStepIn(int percent);
int zoomStepOut(int percent);

} // namespace core
