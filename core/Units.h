#pragma once

#include <cstdint>

// The units a guide's measures come in and the ones the view draws in.
namespace core {

// RTF measures lengths in twips, a twentieth of a point.
inline constexpr std::int32_t TwipsPerPoint = 20;
inline constexpr std::int32_t TwipsPerInch = 1440;
// The view draws at 96 pixels an inch, so a pixel is 1440 / 96 twips.
inline constexpr std::int32_t PixelsPerInch = 96;
inline constexpr std::int32_t TwipsPerPixel = TwipsPerInch / PixelsPerInch;
// Picture goal sizes in HIMETRIC, hundredths of a millimetre.
inline constexpr std::int32_t HimetricPerInch = 2540;

// Word's largest page side, 22 inches: no indent, tab or picture side of a
// real document goes past it, so longer ones are clamped to it.
inline constexpr std::int32_t MaxPageTwips = 22 * TwipsPerInch;
// Word's default tab stop when a document names none, half an inch.
inline constexpr std::int32_t DefaultTabTwips = TwipsPerInch / 2;

} // namespace core
