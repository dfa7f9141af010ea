#pragma once

#include "core/pictures/Records.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The headers of Windows metafiles and enhanced metafiles: where the picture's
// frame is, how big it is, where the records begin.
namespace core::pictures {

// A box with its sides in order (left <= right, top <= bottom).
struct Box
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static Box between(double x1, double y1, double x2, double y2);
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool isEmpty() const { return !(width() > 0) || !(height() > 0); }
};

// A WMF, with or without the 22-byte placeable header files on disk begin
// with (RTF holds metafiles without it).
struct WmfHeader
{
    // The placeable header's box in logical units, and its units an inch.
    std::optional<Box> frame;
    int unitsPerInch = 0;
    std::size_t firstRecord = 0;
    std::uint32_t objects = 0; // the object table's slots, at most MaxObjects
};
std::optional<WmfHeader> readWmfHeader(std::string_view data);

// A window in logical units: its origin and its extent, which is negative
// along an axis that points the other way (up, or to the left).
struct Window
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The window the records set up before drawing (word processors set it
// first): its origin as last set and the first extent that is not empty.
// None when no extent is set.
std::optional<Window> wmfWindowFrame(std::string_view data, std::size_t firstRecord);

// The EMF that writers keep inside a WMF for readers that know EMF, in
// escape records (MFCOMMENT, "WMFC"), put together from its pieces. Empty
// when there is none, or when a piece is missing or does not add up.
std::string embeddedEmf(std::string_view wmf);

struct EmfHeader
{
    Box frame; // hundredths of a millimetre; may be empty (LibreOffice's bitmaps)
    // The reference device: its size in pixels and in millimetres.
    std::int32_t devicePixelsX = 0;
    std::int32_t devicePixelsY = 0;
    std::int32_t deviceMillimetresX = 0;
    std::int32_t deviceMillimetresY = 0;
    std::size_t firstRecord = 0;
    std::uint32_t objects = 0; // at most MaxObjects, at least 1
    // The frame in the records' device units, or none when the frame or the
    // device is empty.
    std::optional<Box> deviceFrame() const;
};
std::optional<EmfHeader> readEmfHeader(std::string_view data);

struct PixelSize
{
    int width = 0;
    int height = 0;
};

// The metafile's own size in pixels at 96 per inch, from its header; none
// when the header does not say (a WMF without placeable header) or says
// something no page holds.
std::optional<PixelSize> metafilePixels(MetafileFormat format, std::string_view data);

} // namespace core::pictures
