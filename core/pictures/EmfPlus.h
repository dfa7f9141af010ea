#pragma once

#include "core/pictures/ByteReader.h"
#include "core/pictures/Records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// EMF+ records: GDI+ drawing records that writers keep in EMR_COMMENT records
// of an EMF, alone ("EMF+ only") or beside the GDI records that draw the same
// ("EMF+ dual"). Read here, bounds-checked; drawn by the player.
namespace core::pictures {

enum class EmfPlusRecord : std::uint16_t
{
    Header = 0x4001,
    EndOfFile = 0x4002,
    GetDc = 0x4004,
    Object = 0x4008,
    Clear = 0x4009,
    FillRects = 0x400A,
    DrawRects = 0x400B,
    FillPolygon = 0x400C,
    DrawLines = 0x400D,
    FillEllipse = 0x400E,
    DrawEllipse = 0x400F,
    FillPath = 0x4014,
    DrawPath = 0x4015,
    DrawBeziers = 0x4019,
    DrawString = 0x401C,
    Save = 0x4025,
    Restore = 0x4026,
    BeginContainerNoParams = 0x4028,
    EndContainer = 0x4029,
    SetWorldTransform = 0x402A,
    ResetWorldTransform = 0x402B,
    MultiplyWorldTransform = 0x402C,
    TranslateWorldTransform = 0x402D,
    ScaleWorldTransform = 0x402E,
    RotateWorldTransform = 0x402F,
    SetPageTransform = 0x4030,
    ResetClip = 0x4031,
    SetClipRect = 0x4032
};

// The kinds of object an Object record defines (its flags' bits 8 to 14).
enum class EmfPlusObjectKind : std::uint8_t
{
    Brush = 1,
    Pen = 2,
    Path = 3,
    Region = 4,
    Image = 5,
    Font = 6,
    StringFormat = 7
};

// EMF+ holds at most this many objects at once: object ids are 8 bits, and
// GDI+ numbers them 0 to 63.
inline constexpr std::uint32_t MaxEmfPlusObjects = 64;

struct EmfPlusRecordView
{
    std::uint16_t type = 0;
    std::uint16_t flags = 0;
    ByteReader data; // the record's data, after its 12-byte head

    bool is(EmfPlusRecord r) const { return type == static_cast<std::uint16_t>(r); }
};

// Whether an EMF record is a comment that holds EMF+ records.
bool isEmfPlusComment(const Record& record);

// Whether the EMF's first records hold an EMF+ header: then it is drawn from
// its EMF+ records, which GDI+ readers prefer (its GDI records, where it has
// them, are the same picture for readers without EMF+).
bool hasEmfPlusHeader(std::string_view emf);

// The EMF+ records inside one EMF+ comment, each checked against the
// comment's length; the walk ends at the first that does not fit.
class EmfPlusIterator
{
public:
    explicit EmfPlusIterator(const Record& comment);
    bool next(EmfPlusRecordView& record);

private:
    ByteReader m_bytes;
    std::size_t m_at = 0;
};

struct PlusPoint
{
    float x = 0;
    float y = 0;
};

// Points as EMF+ stores them: 32-bit floats, 16-bit integers when
// `compressed`, and each relative to the one before when `relative` (a
// signed 7- or 15-bit offset). At most as many as the bytes hold; `end`
// receives the offset past the last.
std::vector<PlusPoint> readPlusPoints(const ByteReader& r, std::size_t at, std::uint32_t count,
                                      bool compressed, bool relative, std::size_t* end = nullptr);

// Rectangles (x, y, width, height), floats or, when compressed, 16-bit.
struct PlusRect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};
std::vector<PlusRect> readPlusRects(const ByteReader& r, std::size_t at, std::uint32_t count,
                                    bool compressed);

// Point types of a path: the low three bits (0 start, 1 line, 3 Bézier) and
// the flags above them (0x80 closes the subpath).
struct PlusPath
{
    std::vector<PlusPoint> points;
    std::vector<std::uint8_t> types;
};
std::optional<PlusPath> readPlusPath(const ByteReader& r, std::size_t at);

// Colours as EMF+ stores them, 0xAARRGGBB.
struct PlusBrush
{
    std::uint32_t type = 0; // 0 solid, 1 hatch, 2 texture, 3 path gradient, 4 linear gradient
    std::uint32_t color = 0xFF000000;
    std::uint32_t otherColor = 0xFF000000; // a hatch's background, a gradient's end
    std::uint32_t hatch = 0;
    PlusRect rect; // a linear gradient's rectangle
};
// A brush object's data; `end` receives the offset past it.
std::optional<PlusBrush> readPlusBrush(const ByteReader& r, std::size_t at,
                                       std::size_t* end = nullptr);

struct PlusPen
{
    float width = 1;
    std::uint32_t unit = 0;
    std::int32_t lineStyle = 0; // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
    PlusBrush brush;
};
std::optional<PlusPen> readPlusPen(const ByteReader& r, std::size_t at);

struct PlusFont
{
    float emSize = 0;
    std::uint32_t unit = 0;
    std::int32_t style = 0; // 1 bold, 2 italic, 4 underline, 8 strike-out
    std::u16string family;
};
std::optional<PlusFont> readPlusFont(const ByteReader& r, std::size_t at);

struct PlusStringFormat
{
    std::uint32_t flags = 0;
    std::uint32_t alignment = 0;     // 0 near, 1 centre, 2 far
    std::uint32_t lineAlignment = 0; // the same, across the lines
};
std::optional<PlusStringFormat> readPlusStringFormat(const ByteReader& r, std::size_t at);

// A UTF-16 string of `length` units at `at`, cut at the bytes' end.
std::u16string readUtf16(const ByteReader& r, std::size_t at, std::size_t length);

} // namespace core::pictures
