/*
 * Reads the leading bytes of WMF and EMF data to find the frame, the object count and the offset
 * of the first record, and derives a pixel size from them. Two functions go on into the WMF's
 * records: one looks for the window, the other joins the pieces of an embedded EMF. Both walk with
 * a RecordIterator from an offset just past the headers. Headers that fail their checks give none,
 * and an embedded EMF that does not add up gives an empty string.
 */
#include "core/pictures/MetafileHeader.h"

#include "core/Units.h"
#include "core/pictures/ByteReader.h"
#include "core/pictures/Limits.h"
#include "core/pictures/Records.h"

#include <algorithm>
#include <cmath>

namespace core::pictures {
namespace {

constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr std::size_t PlaceableSize = 22;
constexpr std::size_t WmfHeaderSize = 18;
constexpr std::uint32_t EmfSignature = 0x464D4520; // " EMF"
constexpr std::size_t EmfHeaderSize = 88;
// An EMF frame is at most this many hundredths of a millimetre a side: ten
// metres, far past any page.
constexpr std::int64_t MaxFrameHimetric = 1'000'000;
// MFCOMMENT escapes that carry an EMF: the escape's function, "WMFC" and the
// comment type of an EMF piece.
constexpr std::uint16_t MfComment = 0x000F;
constexpr std::uint32_t WmfcKey = 0x43464D57;
constexpr std::uint32_t EmfPiece = 1;

} // namespace

Box Box::between(double x1, double y1, double x2, double y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

std::optional<WmfHeader> readWmfHeader(std::string_view data)
{
    const ByteReader r(data);
    WmfHeader h;
    if (r.u32(0) == PlaceableKey) {
        // The box may be stored with its sides swapped; between puts them in order.
        h.frame = Box::between(r.i16(6), r.i16(8), r.i16(10), r.i16(12));
        h.unitsPerInch = r.u16(14);
        h.firstRecord = PlaceableSize;
    }
    // firstRecord is still 0 without a placeable header and 22 with one, so the records end up
    // starting at 18 or 40.
    const ByteReader header(r.rest(h.firstRecord));
    // The type (1 in memory, 2 on disk) and the header's size in words, 9.
    if (header.size() < WmfHeaderSize || (header.u16(0) != 1 && header.u16(0) != 2) ||
        header.u16(2) != WmfHeaderSize / 2)
        return std::nullopt;
    h.objects = std::min<std::uint32_t>(header.u16(10), MaxObjects);
    h.firstRecord += WmfHeaderSize;
    return h;
}

std::optional<Window> wmfWindowFrame(std::string_view data, std::size_t firstRecord)
{
    Window window;
    bool extent = false;
    RecordIterator records(MetafileFormat::Wmf, data, firstRecord);
    // The walk goes on after the extent is found, because a later SetWindowOrg still replaces the
    // origin.
    for (Record rec; records.next(rec);) {
        const ByteReader& r = rec.bytes;
        // Parameters come last first: (y, x).
        if (rec.is(WmfRecord::SetWindowOrg)) {
            window.x = r.i16(8);
            window.y = r.i16(6);
        } else if (rec.is(WmfRecord::SetWindowExt) && !extent && r.i16(8) != 0 && r.i16(6) != 0) {
            window.width = r.i16(8);
            window.height = r.i16(6);
            extent = true;
        }
    }
    if (!extent)
        return std::nullopt;
    return window;
}

std::string embeddedEmf(std::string_view wmf)
{
    // The header is not checked: the EMF is the better picture even where
    // the WMF around it is broken.
    const std::size_t first =
        (ByteReader(wmf).u32(0) == PlaceableKey ? PlaceableSize : 0) + WmfHeaderSize;
    std::string emf;
    std::uint64_t expected = 0;
    RecordIterator records(MetafileFormat::Wmf, wmf, first);
    for (Record rec; records.next(rec);) {
        const ByteReader& r = rec.bytes;
        if (!rec.is(WmfRecord::Escape) || r.u16(6) != MfComment || r.u32(10) != WmfcKey ||
            r.u32(14) != EmfPiece)
            continue;
        const std::uint32_t chunk = r.u32(32);
        const std::uint32_t total = r.u32(40);
        // The first piece sets the total that every later piece must repeat.
        if (emf.empty())
            expected = total;
        // The pieces are cut from the WMF itself, so a total larger than the whole WMF is refused
        // before anything is gathered for it.
        if (total != expected || total > wmf.size())
            return {};
        const std::string_view piece = r.span(44, chunk);
        // A piece must be there in full and must not overshoot: with 60 of 100 bytes gathered, a
        // piece of 50 is refused.
        if (piece.size() != chunk || emf.size() + chunk > expected)
            return {};
        emf.append(piece);
    }
    // With no pieces both sides are 0 and the result is the empty string too.
    return emf.size() == expected ? emf : std::string();
}

std::optional<Box> EmfHeader::deviceFrame() const
{
    if (frame.isEmpty() || devicePixelsX <= 0 || devicePixelsY <= 0 || deviceMillimetresX <= 0 ||
        deviceMillimetresY <= 0)
        return std::nullopt;
    // Pixels per hundredth of a millimetre. A device 1920 pixels and 508 mm wide gives 1920 /
    // 50800, so a frame side at 2540 (one inch) lands on pixel 96.
    const double sx = double(devicePixelsX) / (double(deviceMillimetresX) * 100);
    const double sy = double(devicePixelsY) / (double(deviceMillimetresY) * 100);
    return Box{frame.left * sx, frame.top * sy, frame.right * sx, frame.bottom * sy};
}

std::optional<EmfHeader> readEmfHeader(std::string_view data)
{
    const ByteReader r(data);
    if (r.size() < EmfHeaderSize || r.u32(0) != static_cast<std::uint32_t>(EmfRecord::Header) ||
        r.u32(40) != EmfSignature)
        return std::nullopt;
    EmfHeader h;
    h.firstRecord = r.u32(4);
    // The header record's own size is where the next record starts. It must cover the 88 bytes
    // read here and stay within the data.
    if (h.firstRecord < EmfHeaderSize || h.firstRecord > data.size())
        return std::nullopt;
    h.frame = Box::between(r.i32(24), r.i32(28), r.i32(32), r.i32(36));
    h.objects = std::clamp<std::uint32_t>(r.u16(56), 1, MaxObjects);
    h.devicePixelsX = r.i32(72);
    h.devicePixelsY = r.i32(76);
    h.deviceMillimetresX = r.i32(80);
    h.deviceMillimetresY = r.i32(84);
    return h;
}

std::optional<PixelSize> metafilePixels(MetafileFormat format, std::string_view data)
{
    const ByteReader r(data);
    if (format == MetafileFormat::Emf) {
        if (!readEmfHeader(data))
            return std::nullopt;
        // Widened before subtracting, since the difference of two 32-bit sides can overflow 32
        // bits. The raw sides are used, not the ordered box, so a frame with swapped sides gives
        // no size.
        const std::int64_t w = std::int64_t{r.i32(32)} - r.i32(24);
        const std::int64_t h = std::int64_t{r.i32(36)} - r.i32(28);
        // The upper bound also keeps the result well inside an int: at 96 per inch the largest
        // side comes to about 37795 pixels.
        if (w <= 0 || h <= 0 || w > MaxFrameHimetric || h > MaxFrameHimetric)
            return std::nullopt;
        return PixelSize{int(w * PixelsPerInch / HimetricPerInch),
                         int(h * PixelsPerInch / HimetricPerInch)};
    }
    if (r.u32(0) != PlaceableKey)
        return std::nullopt;
    const int inch = r.u16(14);
    // The 16-bit values are subtracted as int, so even the widest box, 65535 units, does not
    // overflow.
    const int w = std::abs(r.i16(10) - r.i16(6));
    const int h = std::abs(r.i16(12) - r.i16(8));
    if (inch <= 0 || w == 0 || h == 0)
        return std::nullopt;
    // At 1440 units an inch, a box 2880 units wide is 2880 * 96 / 1440 = 192 pixels. An inch of 0
    // was refused above, so the division is defined.
    return PixelSize{w * PixelsPerInch / inch, h * PixelsPerInch / inch};
}

} // namespace core::pictures
