/*
 * Plays an enhanced metafile onto a target by walking its records and turning each one into calls
 * on the player's device state and drawing methods. play() first settles which frame maps onto the
 * target and sizes the object table, then hands every record to record(), which reads fields at
 * fixed byte offsets and either updates the current state, manages objects or draws. Later records
 * depend on the state, objects, current position and open path left by earlier ones, so they must
 * run in file order. Where EMF+ records are being played, the plain EMF records count only inside
 * a GetDC section.
 */
#include "ui/render/EmfPlayer.h"

#include "core/CodePage.h"

#include "core/pictures/MetafileHeader.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace metafile {
namespace {

// Reads up to `count` points starting at byte `at`, as pairs of 16-bit values when `small` is set
// and of 32-bit values otherwise. The result may hold fewer points than asked for, so callers must
// go by its size.
QPolygonF points(const ByteReader& r, std::size_t at, std::size_t count, bool small)
{
    const std::size_t each = small ? 4 : 8;
    // The count comes from the file, so it is cut to what the record can hold before anything is
    // reserved. With 40 bytes, `at` 28 and 32-bit points, 12 / 8 leaves one point; an `at` past
    // the end gives none instead of wrapping below zero.
    count = std::min(count, (r.size() > at ? r.size() - at : 0) / each);
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t p = at + i * each;
        if (small)
            poly << QPointF(r.i16(p), r.i16(p + 2));
        else
            poly << QPointF(r.i32(p), r.i32(p + 4));
    }
    return poly;
}

// Takes the four edges as stored, left, top, right, bottom, so the width or height can be
// negative; callers that need ordered corners call normalized() themselves.
QRectF rect(const ByteReader& r, std::size_t at)
{
    return QRectF(QPointF(r.i32(at), r.i32(at + 4)), QPointF(r.i32(at + 8), r.i32(at + 12)));
}

// Glyph numbers as characters where that is sure: TrueType fonts that keep
// the standard Macintosh glyph order (Arial, Times New Roman, Courier New and
// their metric twins among them) number the printable ASCII characters from
// 3, for the space, on. Text with any other glyph is not drawn: in another
// font than the writer's its numbers mean other glyphs.
bool charactersFromGlyphs(QString& glyphs)
{
    constexpr char16_t FirstGlyph = 3;
    constexpr char16_t Space = 0x20;
    constexpr char16_t Tilde = 0x7E;
    QString text;
    text.reserve(glyphs.size());
    for (const QChar g : glyphs) {
        // Glyph 3 becomes 0x20, the space, and glyph 36 becomes 36 - 3 + 32 = 65, 'A'; the last
        // one accepted is 97, the tilde. Glyphs 0 to 2 need the separate test below, as glyph 0
        // would otherwise come out as 29 and pass the upper limit.
        const char16_t c = static_cast<char16_t>(g.unicode() - FirstGlyph + Space);
        if (g.unicode() < FirstGlyph || c > Tilde)
            return false;
        text += QChar(c);
    }
    // Replaced only once every glyph has been mapped, so a refused string stays as it was.
    glyphs = text;
    return true;
}

} // namespace

// Builds the predefined GDI object for a number whose top bit marks it as stock. Such objects
// never pass through store(), so they take no place in the file's object table. Numbers without a
// case here give a default Object.
Object EmfPlayer::stock(std::uint32_t index)
{
    Object o;
    switch (index & 0x7FFFFFFF) {
    case 0:   // WHITE_BRUSH
    case 1:   // LTGRAY_BRUSH
    case 2:   // GRAY_BRUSH
    case 3:   // DKGRAY_BRUSH
    case 4: { // BLACK_BRUSH
        static constexpr int Greys[] = {255, 192, 128, 64, 0};
        const int g = Greys[index & 0x7FFFFFFF];
        o.kind = ObjectKind::Brush;
        o.brush = QBrush(QColor(g, g, g));
        break;
    }
    case 5: // NULL_BRUSH
        o.kind = ObjectKind::Brush;
        o.brush = QBrush(Qt::NoBrush);
        break;
    case 6: // WHITE_PEN
    case 7: // BLACK_PEN
        o.kind = ObjectKind::Pen;
        // Style 0 is a solid line, and width 0 is the same width ExtCreatePen uses below for
        // cosmetic pens.
        o.pen = penFrom(0, 0, (index & 0x7FFFFFFF) == 6 ? Qt::white : Qt::black);
        break;
    case 8: // NULL_PEN
        o.kind = ObjectKind::Pen;
        o.pen = QPen(Qt::NoPen);
        break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 16:
    case 17: // the stock fonts
        o.kind = ObjectKind::Font;
        o.font = fontFrom(-13, 400, false, false, false, {});
        break;
    default:
        break;
    }
    return o;
}

// A file without a frame of its own takes two runs: a measuring one that finds the box of the
// drawing, then one that gets this box as `measuredFrame`. A frame in the header wins over a
// measured one. False means that the header could not be read, that there was no frame to go by or
// none to measure, or that no record drew anything.
bool EmfPlayer::play(std::string_view data, QSize targetSize, std::optional<QRectF> measuredFrame)
{
    const std::optional<core::pictures::EmfHeader> header = core::pictures::readEmfHeader(data);
    if (!header)
        return false;
    // The frame is in hundredths of a millimetre; the records in device units
    // of the reference device. Some writers leave the frame empty
    // (LibreOffice, for bitmaps): then the measured box of the drawing is
    // the frame.
    if (const std::optional<core::pictures::Box> frame = header->deviceFrame()) {
        if (isMeasuring())
            return false; // nothing to measure
        setDeviceToTarget(frameOntoTarget(
            QRectF(QPointF(frame->left, frame->top), QPointF(frame->right, frame->bottom)),
            targetSize));
    } else if (measuredFrame) {
        setDeviceToTarget(frameOntoTarget(*measuredFrame, targetSize));
    } else if (!isMeasuring()) {
        // Outside a measuring run the drawing cannot be scaled to the target without a frame, so
        // no record is played.
        return false;
    }
    // Must come before the records, which store and select objects by index.
    setObjectCount(header->objects);

    core::pictures::RecordIterator records(core::pictures::MetafileFormat::Emf, data,
                                           header->firstRecord);
    for (core::pictures::Record r; records.next(r);)
        record(r);
    return drewAnything();
}

// Draws several polygons or polylines as one path, so that the fill rule applies across them and a
// polygon inside another can make a hole. The record holds the number of polygons at 24, their
// point counts from 32, and then all the points in one run.
void EmfPlayer::polyPoly(const ByteReader& r, bool small, bool closed)
{
    const std::size_t polygons = r.u32(24);
    // Each polygon needs a four-byte count, so a number above a quarter of the record's size
    // cannot be true.
    if (polygons > r.size() / 4)
        return;
    // The points follow the last count: with two polygons they start at 32 + 2 * 4 = 40. If the
    // first has three 16-bit points, the second starts at 40 + 3 * 4 = 52.
    std::size_t at = 32 + polygons * 4;
    QPainterPath path;
    path.setFillRule(dc().fillRule);
    for (std::size_t i = 0; i < polygons && at < r.size(); ++i) {
        const std::size_t count = r.u32(32 + i * 4);
        // An impossible count drops the whole record, including the polygons already gathered,
        // since nothing is drawn before the loop ends.
        if (count > r.size())
            return;
        const QPolygonF poly = points(r, at, count, small);
        path.addPolygon(poly);
        if (closed)
            path.closeSubpath();
        // Moves on by the count in the file, not by the points really read; a polygon cut short by
        // the record's end thus puts `at` past the end and stops the loop.
        at += count * (small ? 4 : 8);
    }
    if (closed)
        drawShape(path);
    else
        drawPath(path, false, true);
}

// An arc of the ellipse in `box`, counter-clockwise from the ray through
// `from` to the ray through `to` (the whole ellipse when they are one): alone,
// from the current position (ArcTo), closed by its chord, or as a pie slice.
void EmfPlayer::arc(core::pictures::EmfRecord kind, const QRectF& box, QPointF from, QPointF to)
{
    using core::pictures::EmfRecord;
    // An ellipse without width or height draws nothing, and for ArcTo the current position stays
    // where it was.
    if (box.isEmpty())
        return;
    const QPointF c = box.center();
    // Angles as QPainterPath counts them: degrees, counter-clockwise on the
    // screen from three o'clock, with y pointing down.
    const auto angle = [&c](QPointF p) {
        return std::atan2(-(p.y() - c.y()), p.x() - c.x()) * 180 / std::numbers::pi;
    };
    const qreal start = angle(from);
    // The sweep ends up above 0 and at most 360, which keeps the arc counter-clockwise. From three
    // o'clock (0) to twelve (90) it is 90; the other way round 0 - 90 = -90 becomes 270; equal
    // rays give 0, which becomes the full 360.
    qreal sweep = angle(to) - start;
    while (sweep <= 0)
        sweep += 360;
    if (kind == EmfRecord::ArcTo) {
        // A line from the current position to the arc's start, then the arc;
        // the current position ends where the arc does.
        QPainterPath a;
        // arcMoveTo only finds where the arc begins, without drawing. The joining line has to be
        // drawn from the old current position before setPosition moves it to the arc's end.
        a.arcMoveTo(box, start);
        const QPointF begin = a.currentPosition();
        a.arcTo(box, start, sweep);
        lineTo(begin);
        if (inPath())
            drawShape(a);
        else
            drawPath(a, false, true);
        setPosition(a.currentPosition());
        return;
    }
    QPainterPath path;
    // Starting a pie at the centre makes arcTo add the first radius itself, and closing the figure
    // adds the second. The other kinds start on the ellipse, so closing a chord draws the straight
    // line between the arc's ends.
    if (kind == EmfRecord::Pie)
        path.moveTo(c);
    else
        path.arcMoveTo(box, start);
    path.arcTo(box, start, sweep);
    if (kind == EmfRecord::Chord || kind == EmfRecord::Pie)
        path.closeSubpath();
    if (kind == EmfRecord::Arc)
        drawPath(path, false, true);
    else
        drawShape(path);
}

// Points with a type each, as GDI+ writes its paths: move, line, Bézier (three
// points), any of them closing the figure.
void EmfPlayer::polyDraw(const ByteReader& r, bool small)
{
    const std::size_t count = r.u32(24);
    const QPolygonF p = points(r, 28, count, small);
    // The type bytes come straight after the points, one for each, so their place depends on the
    // point size: ten 16-bit points put them at 28 + 40 = 68.
    const std::size_t typesAt = 28 + p.size() * (small ? 4 : 8);
    constexpr std::uint8_t CloseFigure = 0x01;
    constexpr std::uint8_t LineTo = 0x02;
    constexpr std::uint8_t BezierTo = 0x04;
    constexpr std::uint8_t MoveTo = 0x06;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const std::uint8_t type = r.u8(typesAt + static_cast<std::size_t>(i));
        // The close flag is masked off so that 0x03 is still a line. The rest is compared as a
        // whole value, because MoveTo (0x06) has the bits of both LineTo and BezierTo set.
        switch (type & ~CloseFigure) {
        case MoveTo:
            moveTo(p[i]);
            break;
        case LineTo:
            lineTo(p[i]);
            break;
        case BezierTo:
            // A curve takes two control points and an end point. Here `i` skips two of them and
            // the loop's own step the third; a curve with fewer than three points left is not
            // drawn.
            if (i + 2 < p.size()) {
                bezierTo(p.mid(i, 3));
                i += 2;
            }
            break;
        default:
            break;
        }
        if (type & CloseFigure)
            closeFigure();
    }
}

// Draws the bitmap that a record carries. At `bmiAt` stand four numbers: offset and size of the
// bitmap's header with its colours, then offset and size of its pixels, with offsets counted from
// the start of the record.
void EmfPlayer::bitmap(const ByteReader& r, QRectF dest, const SourceBox& source, std::size_t bmiAt)
{
    const std::uint32_t offBmi = r.u32(bmiAt);
    const std::uint32_t cbBmi = r.u32(bmiAt + 4);
    const std::uint32_t offBits = r.u32(bmiAt + 8);
    const std::uint32_t cbBits = r.u32(bmiAt + 12);
    const std::string_view bmi = r.span(offBmi, cbBmi);
    const std::string_view bits = r.span(offBits, cbBits);
    // A blit record may come without a source bitmap, as GDI writes for plain fills; then the
    // destination is filled instead.
    if (bmi.empty()) {
        fillRect(dest);
        return;
    }
    if (bits.empty())
        return;
    // Header and pixels can lie apart in the record, while dib() takes them as one block, so they
    // are copied together.
    std::string joined;
    joined.reserve(bmi.size() + bits.size());
    joined.append(bmi).append(bits);
    dib(joined, dest, source);
}

// Carries out one record. Its bytes include the type and size, four bytes each, so the parameters
// start at offset 8; drawing records often have a bounding box there, which puts their own fields
// at 24.
void EmfPlayer::record(const core::pictures::Record& record)
{
    using core::pictures::EmfRecord;
    const ByteReader& r = record.bytes;
    // Record types whose points are 16-bit. PolyDraw16 is not among them and is told apart at its
    // own case.
    const bool small = record.is(EmfRecord::Polygon16) || record.is(EmfRecord::Polyline16) ||
                       record.is(EmfRecord::PolyBezier16) || record.is(EmfRecord::PolyBezierTo16) ||
                       record.is(EmfRecord::PolylineTo16) || record.is(EmfRecord::PolyPolyline16) ||
                       record.is(EmfRecord::PolyPolygon16);
    if (core::pictures::isEmfPlusComment(record)) {
        // A GDI section handed over by GetDC ends at the next EMF+ records.
        m_inGetDc = false;
        if (m_emfPlus) {
            // EMF+ records count against the same limit as the EMF's own:
            // one comment may hold millions of them.
            core::pictures::EmfPlusIterator plus(record);
            // The limit is tested before next(), and m_plusRecords carries on from one comment to
            // the next, so splitting the records over many comments does not get around it.
            for (core::pictures::EmfPlusRecordView p;
                 m_plusRecords < core::pictures::MaxRecords && plus.next(p); ++m_plusRecords)
                plusRecord(p);
        }
        return;
    }
    // A file can hold the same drawing both as EMF+ and as plain EMF records. While EMF+ is
    // played, the plain ones are skipped entirely, state changes and object records included,
    // unless a GetDC section hands the drawing over to them.
    if (m_emfPlus && !m_inGetDc)
        return;
    DeviceState& s = dc();
    switch (static_cast<EmfRecord>(record.type)) {
    case EmfRecord::SetWindowExtEx:
        s.windowExt = QSizeF(r.i32(8), r.i32(12));
        break;
    case EmfRecord::SetWindowOrgEx:
        s.windowOrg = QPointF(r.i32(8), r.i32(12));
        break;
    case EmfRecord::SetViewportExtEx:
        s.viewportExt = QSizeF(r.i32(8), r.i32(12));
        break;
    case EmfRecord::SetViewportOrgEx:
        s.viewportOrg = QPointF(r.i32(8), r.i32(12));
        break;
    case EmfRecord::SetMapMode:
        s.mapMode = static_cast<int>(r.u32(8));
        break;
    case EmfRecord::SetBkMode:
        s.opaqueBack = r.u32(8) == 2;
        break;
    case EmfRecord::SetPolyFillMode:
        s.fillRule = r.u32(8) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        break;
    case EmfRecord::SetTextAlign:
        s.textAlign = r.u32(8);
        break;
    case EmfRecord::SetTextColor:
        s.textColor = colorAt(r, 8);
        break;
    case EmfRecord::SetBkColor:
        s.backColor = colorAt(r, 8);
        break;
    case EmfRecord::MoveToEx:
        moveTo(QPointF(r.i32(8), r.i32(12)));
        break;
    case EmfRecord::LineTo:
        lineTo(QPointF(r.i32(8), r.i32(12)));
        break;
    case EmfRecord::SaveDc:
        save();
        break;
    case EmfRecord::RestoreDc:
        restore(r.i32(8));
        break;
    case EmfRecord::SetWorldTransform:
        // The file's order, m11, m12, m21, m22, dx, dy, is also that of QTransform's constructor.
        s.world = QTransform(r.f32(8), r.f32(12), r.f32(16), r.f32(20), r.f32(24), r.f32(28));
        break;
    case EmfRecord::ModifyWorldTransform: {
        const QTransform x(r.f32(8), r.f32(12), r.f32(16), r.f32(20), r.f32(24), r.f32(28));
        switch (r.u32(32)) {
        case 1: // MWT_IDENTITY
            s.world = QTransform();
            break;
        case 2: // MWT_LEFTMULTIPLY
            // Qt applies the left factor first, as GDI does. If `x` doubles and the world moves by
            // 10, this turns 5 into 20, while the right multiplication below turns it into 30.
            s.world = x * s.world;
            break;
        case 3: // MWT_RIGHTMULTIPLY
            s.world = s.world * x;
            break;
        case 4: // MWT_SET
            s.world = x;
            break;
        default:
            break;
        }
        break;
    }
    case EmfRecord::SelectObject: {
        const std::uint32_t index = r.u32(8);
        // The top bit tells stock objects from those the file created itself; the latter are
        // looked up by index in the table that store() fills.
        if (index & 0x80000000u)
            selectObject(stock(index));
        else
            select(index);
        break;
    }
    case EmfRecord::DeleteObject:
        remove(r.u32(8));
        break;
    case EmfRecord::CreatePen: {
        Object o;
        o.kind = ObjectKind::Pen;
        o.pen = penFrom(r.u32(12), r.i32(16), colorAt(r, 24));
        store(r.u32(8), std::move(o));
        break;
    }
    case EmfRecord::ExtCreatePen: {
        Object o;
        o.kind = ObjectKind::Pen;
        const std::uint32_t style = r.u32(28);
        // PS_GEOMETRIC pens have a width in logical units; cosmetic ones one
        // pixel.
        const qreal width = (style & 0x00010000) ? r.u32(32) : 0;
        o.pen = penFrom(style, width, colorAt(r, 40));
        // The pen is still stored, only without a line, so that later records selecting this index
        // find a pen.
        if (r.u32(36) == 1) // BS_NULL
            o.pen.setStyle(Qt::NoPen);
        store(r.u32(8), std::move(o));
        break;
    }
    case EmfRecord::CreateBrushIndirect: {
        Object o;
        o.kind = ObjectKind::Brush;
        o.brush = brushFrom(r.u32(12), colorAt(r, 16), r.u32(20));
        store(r.u32(8), std::move(o));
        break;
    }
    case EmfRecord::CreateMonoBrush:
    case EmfRecord::CreateDibPatternBrushPt: {
        Object o;
        o.kind = ObjectKind::Brush;
        // The pattern's pixels are not read: the brush is made from style 3, a pattern, with no
        // colour. Storing it keeps the index valid for later records.
        o.brush = brushFrom(3, {}, 0);
        store(r.u32(8), std::move(o));
        break;
    }
    case EmfRecord::ExtCreateFontIndirectW: {
        Object o;
        o.kind = ObjectKind::Font;
        QString face;
        // The face name is a field of 32 UTF-16 units at offset 40; it ends at the first zero, or
        // at the field's end if there is none.
        for (std::size_t i = 0; i < 32; ++i) {
            const char16_t c = r.u16(40 + i * 2);
            if (!c)
                break;
            face += QChar(c);
        }
        o.font = fontFrom(r.i32(12), r.i32(28), r.u8(32), r.u8(33), r.u8(34), face);
        o.escapement = r.i32(20);
        // Kept with the font because ExtTextOutA needs the character set to choose the code page
        // of its bytes.
        o.charset = r.u8(35);
        store(r.u32(8), std::move(o));
        break;
    }
    case EmfRecord::Polygon:
    case EmfRecord::Polygon16:
        polygon(points(r, 28, r.u32(24), small));
        break;
    case EmfRecord::Polyline:
    case EmfRecord::Polyline16:
        polyline(points(r, 28, r.u32(24), small));
        break;
    case EmfRecord::PolyBezier:
    case EmfRecord::PolyBezier16: {
        const QPolygonF p = points(r, 28, r.u32(24), small);
        // The first point is the curve's start and front() needs one to exist. PolyBezierTo has no
        // such point, as it goes on from the current position.
        if (p.isEmpty())
            break;
        moveTo(p.front());
        bezierTo(p.mid(1));
        break;
    }
    case EmfRecord::PolyDraw:
    case EmfRecord::PolyDraw16:
        polyDraw(r, record.is(EmfRecord::PolyDraw16));
        break;
    case EmfRecord::PolyBezierTo:
    case EmfRecord::PolyBezierTo16:
        bezierTo(points(r, 28, r.u32(24), small));
        break;
    case EmfRecord::PolylineTo:
    case EmfRecord::PolylineTo16: {
        for (const QPointF& p : points(r, 28, r.u32(24), small))
            lineTo(p);
        break;
    }
    case EmfRecord::PolyPolyline:
    case EmfRecord::PolyPolyline16:
        polyPoly(r, small, false);
        break;
    case EmfRecord::PolyPolygon:
    case EmfRecord::PolyPolygon16:
        polyPoly(r, small, true);
        break;
    case EmfRecord::Rectangle: {
        QPainterPath path;
        path.addRect(rect(r, 8).normalized());
        drawShape(path);
        break;
    }
    case EmfRecord::RoundRect: {
        QPainterPath path;
        // The record gives the full width and height of the corner ellipse, Qt wants radii: 20
        // becomes 10. Converting to qreal before abs keeps the lowest 32-bit value from
        // overflowing.
        path.addRoundedRect(rect(r, 8).normalized(), std::abs(qreal(r.i32(24))) / 2,
                            std::abs(qreal(r.i32(28))) / 2);
        drawShape(path);
        break;
    }
    case EmfRecord::Ellipse: {
        QPainterPath path;
        path.addEllipse(rect(r, 8).normalized());
        drawShape(path);
        break;
    }
    case EmfRecord::Arc:
    case EmfRecord::ArcTo:
    case EmfRecord::Chord:
    case EmfRecord::Pie:
        arc(static_cast<EmfRecord>(record.type), rect(r, 8).normalized(),
            QPointF(r.i32(24), r.i32(28)), QPointF(r.i32(32), r.i32(36)));
        break;
    case EmfRecord::ScaleViewportExtEx:
    case EmfRecord::ScaleWindowExtEx: {
        // Extents times a fraction for each axis; a zero denominator changes
        // nothing, as GDI refuses it.
        QSizeF& ext = record.is(EmfRecord::ScaleViewportExtEx) ? s.viewportExt : s.windowExt;
        // The extents are floating point, so 5 times 1/2 gives 2.5 and large products do not
        // overflow. A zero denominator on either axis leaves both axes unchanged.
        if (r.i32(12) != 0 && r.i32(20) != 0)
            ext = QSizeF(ext.width() * r.i32(8) / r.i32(12), ext.height() * r.i32(16) / r.i32(20));
        break;
    }
    case EmfRecord::BeginPath:
        beginPath();
        break;
    case EmfRecord::EndPath:
        endPath();
        break;
    case EmfRecord::CloseFigure:
        closeFigure();
        break;
    case EmfRecord::FillPath:
        // The arguments are fill, then stroke, as the three path records here show.
        finishPath(true, false);
        break;
    case EmfRecord::StrokeAndFillPath:
        finishPath(true, true);
        break;
    case EmfRecord::StrokePath:
        finishPath(false, true);
        break;
    case EmfRecord::SelectClipPath:
        clipToPath();
        break;
    case EmfRecord::AbortPath:
        endPath();
        break;
    case EmfRecord::IntersectClipRect:
        clipToRect(rect(r, 8));
        break;
    case EmfRecord::ExtSelectClipRgn: {
        const std::uint32_t size = r.u32(8);
        const std::uint32_t mode = r.u32(12);
        if (mode == 5 && size == 0) { // RGN_COPY of nothing: no clip
            clearClip();
            break;
        }
        // RGNDATAHEADER: 32 bytes, the rectangles' count at 8; then the
        // rectangles in device units.
        const std::size_t count = r.u32(16 + 8);
        std::vector<QRectF> rects;
        // The region data starts at 16 and its header takes 32 bytes, hence 48. Only rectangles
        // that lie wholly inside the record are read: one of 80 bytes yields at most two, whatever
        // the count says.
        for (std::size_t i = 0; i < count && 48 + i * 16 + 16 <= r.size(); ++i)
            rects.push_back(rect(r, 48 + i * 16));
        if (mode == 5 || mode == 1)
            clipToDeviceRects(rects);
        break;
    }
    case EmfRecord::ExtTextOutA:
    case EmfRecord::ExtTextOutW: {
        const QPointF at(r.i32(36), r.i32(40));
        const std::size_t chars = r.u32(44);
        const std::uint32_t offString = r.u32(48);
        const std::uint32_t options = r.u32(52);
        QString string;
        if (record.is(EmfRecord::ExtTextOutA)) {
            // Bytes in the code page of the font's character set.
            const int codePage = core::codePageForCharset(s.charset);
            const std::string utf8 =
                core::decodeCodePage(codePage ? codePage : 1252, r.span(offString, chars));
            string = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        } else {
            // Each character takes two bytes, so a count above half the record's size cannot be
            // true and gives an empty string; testing before doubling also keeps the product from
            // wrapping.
            const std::string_view text16 =
                chars <= r.size() / 2 ? r.span(offString, chars * 2) : std::string_view();
            string.reserve(static_cast<qsizetype>(text16.size() / 2));
            // Puts each little-endian pair together. The bytes go through uint8_t first, since a
            // signed char such as 0xE9 would spread its sign over the high byte. An odd byte at
            // the end is left out.
            for (std::size_t i = 0; i + 1 < text16.size(); i += 2)
                string +=
                    QChar(char16_t(std::uint8_t(text16[i]) | std::uint8_t(text16[i + 1]) << 8));
        }
        // ETO_GLYPH_INDEX: glyph numbers of the writer's font, not characters.
        if ((options & 0x10) && !charactersFromGlyphs(string))
            break;
        // The rectangle at 56 is passed on only with ETO_OPAQUE (0x02), when it is the background
        // to be filled; otherwise text() gets a null one.
        text(at, string, (options & 0x02) ? rect(r, 56) : QRectF());
        break;
    }
    case EmfRecord::StretchDiBits: {
        // Here the destination's size stands apart from its corner, at 72, behind the bitmap's
        // offsets.
        const QRectF dest(r.i32(24), r.i32(28), r.i32(72), r.i32(76));
        const SourceBox source{r.i32(32), r.i32(36), r.i32(40), r.i32(44)};
        bitmap(r, dest, source, 48);
        break;
    }
    case EmfRecord::BitBlt: {
        const QRectF dest(r.i32(24), r.i32(28), r.i32(32), r.i32(36));
        // BitBlt does not scale, so the record has no source size and the destination's is used
        // for both.
        const SourceBox source{r.i32(44), r.i32(48), r.i32(32), r.i32(36)};
        bitmap(r, dest, source, 84);
        break;
    }
    case EmfRecord::StretchBlt:
    case EmfRecord::AlphaBlend: {
        const QRectF dest(r.i32(24), r.i32(28), r.i32(32), r.i32(36));
        // These two can scale, so they carry a source size of their own at 100, right after the
        // four numbers that bitmap() reads from 84 on.
        const SourceBox source{r.i32(44), r.i32(48), r.i32(100), r.i32(104)};
        bitmap(r, dest, source, 84);
        break;
    }
    default:
        break;
    }
}

} // namespace metafile
