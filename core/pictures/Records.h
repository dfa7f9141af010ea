#pragma once

#include "core/pictures/ByteReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The records of Windows metafiles (WMF) and enhanced metafiles (EMF), walked
// one at a time with every record's length checked against the data.
namespace core::pictures {

enum class MetafileFormat : std::uint8_t
{
    Wmf, // records of 16-bit words: a 32-bit length in words, a 16-bit function
    Emf  // a 32-bit type, a 32-bit length in bytes (a multiple of 4)
};

// The WMF functions the player knows; the low byte numbers the function, the
// high byte counts its parameter words.
enum class WmfRecord : std::uint16_t
{
    Eof = 0x0000,
    SaveDc = 0x001E,
    CreatePalette = 0x00F7,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetPolyFillMode = 0x0106,
    RestoreDc = 0x0127,
    SelectClipRegion = 0x012C,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SetViewportOrg = 0x020D,
    SetViewportExt = 0x020E,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    Ellipse = 0x0418,
    IntersectClipRect = 0x0416,
    Rectangle = 0x041B,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    Escape = 0x0626,
    PatBlt = 0x061D,
    RoundRect = 0x061C,
    CreateRegion = 0x06FF,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    DibStretchBlt = 0x0B41,
    SetDibToDev = 0x0D33,
    StretchDib = 0x0F43
};

// The EMF record types the player knows.
enum class EmfRecord : std::uint32_t
{
    Header = 1,
    PolyBezier = 2,
    Polygon = 3,
    Polyline = 4,
    PolyBezierTo = 5,
    PolylineTo = 6,
    PolyPolyline = 7,
    PolyPolygon = 8,
    SetWindowExtEx = 9,
    SetWindowOrgEx = 10,
    SetViewportExtEx = 11,
    SetViewportOrgEx = 12,
    Eof = 14,
    SetMapMode = 17,
    SetBkMode = 18,
    SetPolyFillMode = 19,
    SetTextAlign = 22,
    SetTextColor = 24,
    SetBkColor = 25,
    MoveToEx = 27,
    IntersectClipRect = 30,
    ScaleViewportExtEx = 31,
    ScaleWindowExtEx = 32,
    SaveDc = 33,
    RestoreDc = 34,
    SetWorldTransform = 35,
    ModifyWorldTransform = 36,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrushIndirect = 39,
    DeleteObject = 40,
    Ellipse = 42,
    Rectangle = 43,
    RoundRect = 44,
    Arc = 45,
    Chord = 46,
    Pie = 47,
    LineTo = 54,
    ArcTo = 55,
    PolyDraw = 56,
    BeginPath = 59,
    EndPath = 60,
    CloseFigure = 61,
    FillPath = 62,
    StrokeAndFillPath = 63,
    StrokePath = 64,
    SelectClipPath = 67,
    AbortPath = 68,
    Comment = 70,
    ExtSelectClipRgn = 75,
    BitBlt = 76,
    StretchBlt = 77,
    StretchDiBits = 81,
    ExtCreateFontIndirectW = 82,
    ExtTextOutA = 83,
    ExtTextOutW = 84,
    PolyBezier16 = 85,
    Polygon16 = 86,
    Polyline16 = 87,
    PolyBezierTo16 = 88,
    PolylineTo16 = 89,
    PolyPolyline16 = 90,
    PolyPolygon16 = 91,
    PolyDraw16 = 92,
    CreateMonoBrush = 93,
    CreateDibPatternBrushPt = 94,
    ExtCreatePen = 95,
    AlphaBlend = 114
};

// One record: its type (a WmfRecord or EmfRecord value, or one neither
// names) and its bytes, the length and type fields included, so that the
// offsets the formats give count from the record's start.
struct Record
{
    std::uint32_t type = 0;
    std::size_t offset = 0; // in the metafile
    ByteReader bytes;

    bool is(WmfRecord r) const { return type == static_cast<std::uint32_t>(r); }
    bool is(EmfRecord r) const { return type == static_cast<std::uint32_t>(r); }
};

// Walks a metafile's records from `first` (the byte after its header). The
// walk ends at the format's end record, at a record whose length is too short
// for its own fields or passes the end of the data, and after MaxRecords
// records; what was read before stays read.
class RecordIterator
{
public:
    RecordIterator(MetafileFormat format, std::string_view data, std::size_t first);

    // The next record, or false at the end of the walk.
    bool next(Record& record);
    // Whether the walk ended at a record that did not fit (or at the limit),
    // not at the end record or the data's end.
    bool broken() const { return m_broken; }

private:
    MetafileFormat m_format;
    std::string_view m_data;
    std::size_t m_at;
    std::size_t m_count = 0;
    bool m_done = false;
    bool m_broken = false;
};

} // namespace core::pictures
