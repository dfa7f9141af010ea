/*
 * Checks the header of a bitmap that comes without a file header, and builds the file header that
 * makes it a complete BMP. readDibHeader() accepts the 12-byte core header or an info header of 40
 * bytes or more, and works out where the pixels start. bmpFileHeader() relies on that offset, so
 * it needs a header that readDibHeader() returned for the same bytes.
 */
#include "core/pictures/Dib.h"

#include "core/pictures/ByteReader.h"
#include "core/pictures/Limits.h"

#include <algorithm>
#include <climits>

namespace core::pictures {
namespace {

constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t BiRgb = 0;
constexpr std::uint32_t BiBitfields = 3;
constexpr std::uint32_t BiAlphaBitfields = 6;
// A palette has at most 256 entries, whatever its count field says.
constexpr std::uint64_t MaxPaletteEntries = 256;
constexpr std::uint64_t FileHeaderSize = 14;

bool isBitDepth(std::uint16_t bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

std::optional<DibHeader> readDibHeader(std::string_view dib)
{
    const ByteReader r(dib);
    DibHeader h;
    // Data under 4 bytes reads as size 0, which neither branch accepts.
    h.infoSize = r.u32(0);
    std::uint64_t paletteBytes = 0;
    std::uint64_t masks = 0;
    if (h.infoSize == CoreHeaderSize && dib.size() >= CoreHeaderSize) {
        h.width = r.u16(4);
        h.height = r.u16(6);
        h.bitsPerPixel = r.u16(10);
        if (h.bitsPerPixel == 16 || h.bitsPerPixel == 32)
            return std::nullopt;
        // Core palette entries take 3 bytes, not 4: 8 bits give 256 * 3 = 768.
        paletteBytes = h.bitsPerPixel <= 8 ? (std::uint64_t{1} << h.bitsPerPixel) * 3 : 0;
    } else if (h.infoSize >= InfoHeaderSize && dib.size() >= InfoHeaderSize) {
        h.width = r.i32(4);
        const std::int32_t height = r.i32(8);
        // INT32_MIN has no positive twin.
        if (height == INT32_MIN)
            return std::nullopt;
        // A negative height marks rows stored from the top down; the height itself is kept
        // positive.
        h.bottomUp = height > 0;
        h.height = height < 0 ? -height : height;
        h.bitsPerPixel = r.u16(14);
        h.compression = r.u32(16);
        const std::uint32_t used = r.u32(32);
        // A count of 0 means a full palette for the depth: 4 bits give 16 entries, 64 bytes. Above
        // 8 bits it means none.
        const std::uint64_t entries =
            used ? std::min<std::uint64_t>(used, MaxPaletteEntries)
                 : (h.bitsPerPixel <= 8 ? std::uint64_t{1} << std::min<int>(h.bitsPerPixel, 8) : 0);
        paletteBytes = entries * 4;
        // Bit fields follow a 40-byte header as masks; longer headers hold them.
        if (h.infoSize == InfoHeaderSize && h.compression == BiBitfields)
            masks = 12;
        else if (h.infoSize == InfoHeaderSize && h.compression == BiAlphaBitfields)
            masks = 16;
    } else {
        return std::nullopt;
    }
    if (h.width <= 0 || h.height <= 0 || h.width > MaxBitmapSide || h.height > MaxBitmapSide ||
        std::int64_t{h.width} * h.height > MaxPicturePixels)
        return std::nullopt;
    // With a 40-byte header and 256 colours the pixels start at 40 + 1024 = 1064. The sum is
    // 64-bit because the header size comes from the data and could overflow 32 bits.
    h.pixelOffset = std::uint64_t{h.infoSize} + masks + paletteBytes;
    // The first test also keeps the subtraction below from wrapping; the second keeps the file
    // size within its 32-bit field.
    if (h.pixelOffset > dib.size() || FileHeaderSize + dib.size() > UINT32_MAX)
        return std::nullopt;
    // Compressed rows have no fixed length, so their data is not measured here.
    const bool uncompressed =
        h.compression == BiRgb || h.compression == BiBitfields || h.compression == BiAlphaBitfields;
    if (uncompressed) {
        // Every row, padded to 4 bytes, must be there: a header that claims
        // more than the data holds is refused before a reader allocates it.
        if (!isBitDepth(h.bitsPerPixel))
            return std::nullopt;
        // A 24-bit row 5 pixels wide has 120 bits: (120 + 31) / 32 = 4 words, or 16 bytes.
        const std::uint64_t stride = (std::uint64_t(h.width) * h.bitsPerPixel + 31) / 32 * 4;
        if (dib.size() - h.pixelOffset < stride * std::uint64_t(h.height))
            return std::nullopt;
    }
    return h;
}

std::string bmpFileHeader(const DibHeader& header, std::size_t dibSize)
{
    std::string bmp(FileHeaderSize, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    // Stores the low 32 bits, lowest byte first, as the format requires.
    const auto put32 = [&bmp](std::size_t at, std::uint64_t v) {
        for (std::size_t i = 0; i < 4; ++i)
            bmp[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put32(2, FileHeaderSize + dibSize);
    // The offset counts from the start of the file, so 1064 becomes 1078. The reserved bytes 6 to
    // 9 stay zero.
    put32(10, FileHeaderSize + header.pixelOffset);
    return bmp;
}

} // namespace core::pictures
