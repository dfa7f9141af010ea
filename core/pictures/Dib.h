#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Device-independent bitmaps: a BITMAPCOREHEADER or BITMAPINFOHEADER (or a
// later, longer one), the colour masks and palette, then the pixels; a BMP
// file without its 14-byte file header, as RTF and metafiles hold them.
namespace core::pictures {

struct DibHeader
{
    std::uint32_t infoSize = 0; // 12 for the core header, 40 or more otherwise
    std::int32_t width = 0;     // pixels, > 0
    std::int32_t height = 0;    // rows, > 0
    bool bottomUp = true;       // rows stored from the bottom, as GDI counts
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = 0; // BI_RGB 0, BI_RLE8 1, BI_RLE4 2, BI_BITFIELDS 3 ...
    // Where the pixels begin, counted from the start of the DIB: the header,
    // the colour masks of a 40-byte header with bit fields, and the palette.
    std::uint64_t pixelOffset = 0;
};

// The header of `dib`, checked: a width and a height above 0 (a negative
// height is a top-down bitmap; a negative width means nothing), sides of at
// most MaxBitmapSide and at most MaxPicturePixels in all, a bit depth a
// bitmap can have, and for uncompressed pixels every row present in `dib`.
// None when any check fails, before any pixel is read.
std::optional<DibHeader> readDibHeader(std::string_view dib);

// The 14-byte BMP file header that makes `dib` a BMP file, for readers that
// want one: its total size and where its pixels begin.
std::string bmpFileHeader(const DibHeader& header, std::size_t dibSize);

} // namespace core::pictures
