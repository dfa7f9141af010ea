#pragma once

#include "core/Units.h"

#include <cstdint>
#include <string>
#include <string_view>

// A picture a document stores in a "\pict" group: what kind of data it is, the
// size its author gave it, and the bytes. Decoding is the viewer's matter; the
// model only keeps what the document says.
namespace core::rtf {

enum class PictureKind : std::uint8_t
{
    Unknown,  // no kind word, or one for a format nobody here reads
    Png,      // \pngblip
    Jpeg,     // \jpegblip
    Dib,      // \dibitmapN: a BITMAPINFO header and its pixels, no file header
    Bitmap,   // \wbitmapN: device-dependent pixels, described by \wbm* words
    Metafile, // \wmetafileN: a Windows metafile without its placeable header
    Emf       // \emfblip
};

// The shown size is at most this wide or high: the widest page Word allows.
// It bounds what a hostile size asks of the layout.
inline constexpr std::int32_t MaxPictureTwips = MaxPageTwips;

struct Picture
{
    PictureKind kind = PictureKind::Unknown;
    int mapping = 0; // \wmetafileN: the metafile's mapping mode

    // \picwN, \pichN: the picture's own size; pixels for bitmaps, hundredths
    // of a millimetre for metafiles (Word writes those for PNG and JPEG too).
    std::int32_t width = 0;
    std::int32_t height = 0;
    // \picwgoalN, \pichgoalN: the wanted size in twips before scaling.
    std::int32_t goalWidth = 0;
    std::int32_t goalHeight = 0;
    // \picscalexN, \picscaleyN: percent.
    std::int32_t scaleX = 100;
    std::int32_t scaleY = 100;
    // \piccroplN ... in twips, taken off each edge; negative values add space.
    std::int32_t cropLeft = 0;
    std::int32_t cropRight = 0;
    std::int32_t cropTop = 0;
    std::int32_t cropBottom = 0;

    // \wbitmapN's pixels are described apart from them.
    std::int32_t bitmapWidthBytes = 0;   // \wbmwidthbytesN
    std::int32_t bitmapBitsPerPixel = 1; // \wbmbitspixelN
    std::int32_t bitmapPlanes = 1;       // \wbmplanesN

    std::string data;

    // Another picture that stands in for this one when it cannot be shown
    // (Word's "\nonshppict" beside its "\shppict"), as an index into
    // Document::pictures; -1 for none.
    int fallback = -1;
};

struct PictureSize
{
    std::int32_t width = 0; // twips
    std::int32_t height = 0;
};

// The size the picture is shown at, in twips: the goal size (or, without one,
// the picture's own), less the crop, times the scale, each side clamped to
// [0, MaxPictureTwips]. A side that stays 0 is unknown: the decoded picture's
// own size decides it.
PictureSize shownSize(const Picture& picture);

// The empty space that negative crops add around a picture, as shares of its
// shown size on each side (0 to 1): the picture keeps its own proportions in
// what is left. All 0 when no crop is negative or the size is unknown.
struct PicturePadding
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};
PicturePadding paddingOf(const Picture& picture);

// One line for dumps: the kind, the sizes that differ from the defaults, the
// shown size, the data's length and the stand-in.
std::string describePicture(const Picture& picture);

// Gathers one "\pict" group as the reader meets it. Words it does not know
// ("\bliptag", "\picbmp", "\picbpp" ...) are accepted and ignored.
class PictureBuilder
{
public:
    void begin();
    void addWord(std::string_view name, std::int32_t parameter, bool hasParameter);
    // Hex digits, two to a byte; anything else (line ends, spaces) between them
    // is passed over, and an odd digit at the end is dropped.
    void addHex(std::string_view text);
    // The data of "\binN", taken as it stands.
    void addBinary(std::string_view bytes);
    Picture finish();

private:
    Picture m_picture;
    int m_nibble = -1;
};

} // namespace core::rtf
