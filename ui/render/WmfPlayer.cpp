/*
 * Plays a Windows metafile by reading its records in order and passing them on as state changes,
 * object slots and drawing calls. play() first settles the frame, the logical box that maps onto
 * the target, then feeds the records to record(), which unpacks the parameters by their byte
 * offsets. A metafile that states no usable frame takes two passes: one that measures the drawing,
 * and one that draws with the measured box passed in. The drawing state is shared between records,
 * so their order matters.
 */
#include "ui/render/WmfPlayer.h"

#include "core/CodePage.h"
#include "core/pictures/MetafileHeader.h"

#include <algorithm>
#include <cmath>

namespace metafile {
namespace {

// Points are (x, y) in records with lists; single ones are (y, x).
QPointF point(const ByteReader& r, std::size_t at)
{
    return {qreal(r.i16(at)), qreal(r.i16(at + 2))};
}

// bottom, right, top, left
QRectF rectLTRB(const ByteReader& r, std::size_t at)
{
    return QRectF(QPointF(r.i16(at + 6), r.i16(at + 4)), QPointF(r.i16(at + 2), r.i16(at)));
}

// The count is cut to the whole points that fit in the record, 4 bytes each: with 12 bytes left
// from `at`, a count of 1000 gives 3 points. This also bounds the memory reserved.
QPolygonF points(const ByteReader& r, std::size_t at, std::size_t count)
{
    QPolygonF poly;
    count = std::min(count, (r.size() > at ? r.size() - at : 0) / 4);
    poly.reserve(static_cast<qsizetype>(count));
    for (std::size_t i = 0; i < count; ++i)
        poly << point(r, at + i * 4);
    return poly;
}

} // namespace

// Returns false when the header is unreadable, when nothing was drawn, when a measuring pass finds
// a frame already stated, or when a drawing pass has neither a stated nor a measured frame.
bool WmfPlayer::play(std::string_view data, QSize targetSize, std::optional<QRectF> measuredFrame)
{
    const std::optional<core::pictures::WmfHeader> header = core::pictures::readWmfHeader(data);
    if (!header)
        return false;
    setObjectCount(header->objects);
    // The slots start afresh with each play and match the object count set above, since the
    // numbers handed out here are the ones objects are stored under.
    m_slots = core::pictures::ObjectSlots(header->objects);

    // The picture's frame: the placeable header's box, or else the window the
    // records set up first (word processors set it before any drawing).
    std::optional<QRectF> frame;
    if (header->frame) {
        const core::pictures::Box& b = *header->frame;
        frame = QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom));
    } else if (const auto window = core::pictures::wmfWindowFrame(data, header->firstRecord)) {
        frame = QRectF(window->x, window->y, window->width, window->height);
    }
    // A frame with no width or height can't be scaled onto the target, so it is treated as if none
    // were stated. Negative extents are kept: they stand for a flipped axis.
    if (frame && (frame->width() == 0 || frame->height() == 0))
        frame.reset();
    if (frame && isMeasuring())
        return false; // nothing to measure
    if (!frame) {
        // No frame: logical units are device units, and the measured box of
        // the drawing is the frame.
        frame = QRectF(QPointF(0, 0), QSizeF(targetSize));
        // Window and viewport are both the target's size here, so logical units pass through
        // unscaled; the measured box is fitted to the target by a separate transform.
        if (measuredFrame)
            setDeviceToTarget(frameOntoTarget(*measuredFrame, targetSize));
        else if (!isMeasuring())
            return false;
    }
    // A metafile in a document is drawn into the picture's frame: its window,
    // in logical units, maps onto the whole target whatever mapping mode and
    // viewport it names, since those speak of a device it never saw.
    DeviceState& s = dc();
    // Set before any record is played. Later window records still change the origin and extent,
    // while those for the mapping mode and viewport have no case in record() and leave these
    // values alone. A window of 2000 x 1000 on a target of 200 x 100 makes 10 logical units to a
    // pixel.
    s.mapMode = 8;
    s.windowOrg = frame->topLeft();
    s.windowExt = frame->size();
    s.viewportOrg = QPointF(0, 0);
    s.viewportExt = QSizeF(targetSize);

    core::pictures::RecordIterator records(core::pictures::MetafileFormat::Wmf, data,
                                           header->firstRecord);
    for (core::pictures::Record r; records.next(r);)
        record(r);
    return drewAnything();
}

// WMF create records name no slot; the number comes from m_slots, and later select and delete
// records refer to it. With no slot to be had, the object is dropped.
void WmfPlayer::createObject(Object&& o)
{
    std::uint32_t slot = 0;
    if (m_slots.acquire(slot))
        store(slot, std::move(o));
}

// The bytes are read in the code page of the current state's charset, or in 1252 when that charset
// has none.
QString WmfPlayer::decodeText(std::string_view bytes) const
{
    const int codePage = core::codePageForCharset(dc().charset);
    const std::string utf8 = core::decodeCodePage(codePage ? codePage : 1252, bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void WmfPlayer::bitmap(const ByteReader& r, std::size_t dibAt, QRectF dest, const SourceBox& source)
{
    dib(r.rest(dibAt), dest, source);
}

// Parameters mostly lie in the reverse of the order in which the drawing call takes them, so y
// comes before x and height before width. Record types without a case are passed over.
void WmfPlayer::record(const core::pictures::Record& record)
{
    using core::pictures::WmfRecord;
    const ByteReader& r = record.bytes;
    DeviceState& s = dc();
    constexpr std::size_t P = 6; // parameters start after size and function
    switch (static_cast<WmfRecord>(record.type)) {
    case WmfRecord::SetWindowOrg:
        s.windowOrg = QPointF(r.i16(P + 2), r.i16(P));
        break;
    case WmfRecord::SetWindowExt: // an empty window maps nothing and is passed over
        if (r.i16(P) != 0 && r.i16(P + 2) != 0)
            s.windowExt = QSizeF(r.i16(P + 2), r.i16(P));
        break;
    case WmfRecord::SaveDc:
        save();
        break;
    case WmfRecord::RestoreDc:
        restore(r.i16(P));
        break;
    case WmfRecord::SetBkColor:
        s.backColor = colorAt(r, P);
        break;
    case WmfRecord::SetTextColor:
        s.textColor = colorAt(r, P);
        break;
    case WmfRecord::SetBkMode:
        s.opaqueBack = r.u16(P) == 2;
        break;
    case WmfRecord::SetPolyFillMode:
        s.fillRule = r.u16(P) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        break;
    case WmfRecord::SetTextAlign:
        s.textAlign = r.u16(P);
        break;
    case WmfRecord::CreatePenIndirect: {
        Object o;
        o.kind = ObjectKind::Pen;
        // The width is a point of which only x is used, so the colour starts at P + 6, past the
        // unused y.
        o.pen = penFrom(r.u16(P), r.i16(P + 2), colorAt(r, P + 6));
        createObject(std::move(o));
        break;
    }
    case WmfRecord::CreateBrushIndirect: {
        Object o;
        o.kind = ObjectKind::Brush;
        o.brush = brushFrom(r.u16(P), colorAt(r, P + 2), r.u16(P + 6));
        createObject(std::move(o));
        break;
    }
    case WmfRecord::CreateFontIndirect: {
        Object o;
        o.kind = ObjectKind::Font;
        // The face name takes up to 32 bytes, or what the record still holds. The size is compared
        // before subtracting because the difference is unsigned and would wrap in a short record.
        const std::string_view faceBytes =
            r.span(P + 18, std::min<std::size_t>(32, r.size() > P + 18 ? r.size() - P - 18 : 0));
        // Without a terminating zero, find() gives npos and the whole span is the name.
        const std::string_view face = faceBytes.substr(0, faceBytes.find('\0'));
        o.charset = r.u8(P + 13);
        const int codePage = core::codePageForCharset(o.charset);
        const std::string utf8 = core::decodeCodePage(codePage ? codePage : 1252, face);
        o.font = fontFrom(r.i16(P), r.i16(P + 8), r.u8(P + 10), r.u8(P + 11), r.u8(P + 12),
                          QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
        // The text's angle is kept beside the font, not in it.
        o.escapement = r.i16(P + 4);
        createObject(std::move(o));
        break;
    }
    case WmfRecord::CreatePalette:
    case WmfRecord::CreatePatternBrush:
    case WmfRecord::CreateRegion:
        // An object that isn't drawn with still takes a slot; otherwise the objects created after
        // it would get the wrong numbers.
        createObject(Object{ObjectKind::Other, {}, {}, {}, 0, 0});
        break;
    case WmfRecord::DibCreatePatternBrush: { // a grey in place of the pattern
        Object o;
        o.kind = ObjectKind::Brush;
        o.brush = brushFrom(3, {}, 0);
        createObject(std::move(o));
        break;
    }
    case WmfRecord::SelectObject:
        select(r.u16(P));
        break;
    case WmfRecord::DeleteObject:
        remove(r.u16(P));
        // The number is freed along with the object, so that a later create record can use it
        // again, as the file's own numbering expects.
        m_slots.release(r.u16(P));
        break;
    case WmfRecord::MoveTo:
        moveTo(QPointF(r.i16(P + 2), r.i16(P)));
        break;
    case WmfRecord::LineTo:
        lineTo(QPointF(r.i16(P + 2), r.i16(P)));
        break;
    case WmfRecord::Polyline:
        polyline(points(r, P + 2, r.u16(P)));
        break;
    case WmfRecord::Polygon:
        polygon(points(r, P + 2, r.u16(P)));
        break;
    case WmfRecord::PolyPolygon: {
        const std::size_t polygons = r.u16(P);
        // The point counts of the polygons come first, then their points in one run. Two polygons
        // of 3 and 4 points have counts at P + 2 and P + 4, and points from P + 6 and P + 18.
        std::size_t at = P + 2 + polygons * 2;
        QPainterPath path;
        path.setFillRule(s.fillRule);
        for (std::size_t i = 0; i < polygons && at < r.size(); ++i) {
            const std::size_t count = r.u16(P + 2 + i * 2);
            QPolygonF poly = points(r, at, count);
            path.addPolygon(poly);
            path.closeSubpath();
            // Moves on by the count the record states, even if points() returned fewer; the loop
            // then ends once `at` is past the record.
            at += count * 4;
        }
        drawShape(path);
        break;
    }
    case WmfRecord::Rectangle: {
        QPainterPath path;
        // The corners may come in either order; normalizing makes width and height positive.
        path.addRect(rectLTRB(r, P).normalized());
        drawShape(path);
        break;
    }
    case WmfRecord::RoundRect: {
        QPainterPath path;
        // The record gives the full height and width of the corner ellipse, and Qt takes radii,
        // hence the halves: a width of 20 is a radius of 10.
        path.addRoundedRect(rectLTRB(r, P + 4).normalized(), std::abs(r.i16(P + 2)) / 2.0,
                            std::abs(r.i16(P)) / 2.0);
        drawShape(path);
        break;
    }
    case WmfRecord::Ellipse: {
        QPainterPath path;
        path.addEllipse(rectLTRB(r, P).normalized());
        drawShape(path);
        break;
    }
    case WmfRecord::PatBlt: { // a rectangle in the brush
        const QRectF rect(r.i16(P + 10), r.i16(P + 8), r.i16(P + 6), r.i16(P + 4));
        fillRect(rect);
        break;
    }
    case WmfRecord::IntersectClipRect:
        clipToRect(rectLTRB(r, P));
        break;
    case WmfRecord::SelectClipRegion: // only the reset to no clip is followed
        if (r.u16(P) == 0)
            clearClip();
        break;
    case WmfRecord::TextOut: {
        const std::size_t length = r.u16(P);
        // The text is padded to an even length and the position follows it: 5 characters take 6
        // bytes, so y is at P + 8 and x at P + 10.
        const std::size_t padded = (length + 1) & ~std::size_t{1};
        const QPointF at(r.i16(P + 2 + padded + 2), r.i16(P + 2 + padded));
        text(at, decodeText(r.span(P + 2, length)), {});
        break;
    }
    case WmfRecord::ExtTextOut: {
        const QPointF at(r.i16(P + 2), r.i16(P));
        const std::size_t length = r.u16(P + 4);
        const std::uint16_t options = r.u16(P + 6);
        std::size_t textAt = P + 8;
        QRectF opaque;
        // The rectangle is there when either bit is set, and moves the text 8 bytes on, from P + 8
        // to P + 16. It is passed on as a background only for the first bit. Unlike the shapes'
        // boxes, it is stored left, top, right, bottom.
        if (options & 0x0006) {
            if (options & 0x0002) // ETO_OPAQUE
                opaque = QRectF(QPointF(r.i16(P + 8), r.i16(P + 10)),
                                QPointF(r.i16(P + 12), r.i16(P + 14)));
            textAt += 8;
        }
        text(at, decodeText(r.span(textAt, length)), opaque);
        break;
    }
    case WmfRecord::StretchDib: {
        // Destination and source have sizes of their own, so the bitmap may be scaled.
        const QRectF dest(r.i16(P + 20), r.i16(P + 18), r.i16(P + 16), r.i16(P + 14));
        bitmap(r, P + 22, dest, {r.i16(P + 12), r.i16(P + 10), r.i16(P + 8), r.i16(P + 6)});
        break;
    }
    case WmfRecord::DibStretchBlt: {
        // The same layout as StretchDib less one 2-byte field ahead of the source box, so these
        // offsets are 2 lower.
        const QRectF dest(r.i16(P + 18), r.i16(P + 16), r.i16(P + 14), r.i16(P + 12));
        bitmap(r, P + 20, dest, {r.i16(P + 10), r.i16(P + 8), r.i16(P + 6), r.i16(P + 4)});
        break;
    }
    case WmfRecord::DibBitBlt: {
        // One width and height serve both source and destination.
        const int w = r.i16(P + 10);
        const int h = r.i16(P + 8);
        const QRectF dest(r.i16(P + 14), r.i16(P + 12), w, h);
        bitmap(r, P + 16, dest, {r.i16(P + 6), r.i16(P + 4), w, h});
        break;
    }
    case WmfRecord::SetDibToDev: {
        const int w = r.i16(P + 14);
        const int h = r.i16(P + 12);
        const QRectF dest(r.i16(P + 18), r.i16(P + 16), w, h);
        bitmap(r, P + 20, dest, {r.i16(P + 10), r.i16(P + 8), w, h});
        break;
    }
    default:
        break;
    }
}

} // namespace metafile
