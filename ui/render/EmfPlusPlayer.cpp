// The EMF+ records of an EMF, drawn by the EMF player: GDI+'s objects
// (brushes, pens, paths, fonts, string formats), its shapes and strings, and
// its world and page transforms.

#include "ui/render/EmfPlayer.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>

namespace metafile {
namespace {

using core::pictures::EmfPlusRecord;

// Record flags: the brush is a colour in the record, the points or rectangles
// are 16-bit, the points are relative, the transform comes after the current
// one, the lines close.
constexpr std::uint16_t InlineColor = 0x8000;
constexpr std::uint16_t Compressed = 0x4000;
constexpr std::uint16_t Relative = 0x0800;
constexpr std::uint16_t Append = 0x2000;
// Shares its bit with Append: transformBy reads the bit as Append, the DrawLines case as Closed,
// so the record type decides its meaning.
constexpr std::uint16_t Closed = 0x2000;
// A string format's flag that keeps each line whole.
constexpr std::uint32_t NoWrap = 0x1000;

// The top byte is kept as alpha, so 0x80FF0000 gives a half-transparent red; QColor's constructor
// from a QRgb would make it opaque.
QColor colorOf(std::uint32_t argb)
{
    return QColor::fromRgba(argb);
}

// Serves brush objects and the brush inside a pen alike. Types other than 1 and 4 end up as a
// solid fill in the brush's first colour.
QBrush brushOf(const core::pictures::PlusBrush& b)
{
    switch (b.type) {
    case 1: { // hatch: the six that GDI has too, the others a dense tone
        // The hatch number is the index, so the order matters: 0 gives horizontal lines, 5 the
        // diagonal cross. Numbers from 6 up must not reach the table.
        static constexpr Qt::BrushStyle Hatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                     Qt::FDiagPattern, Qt::BDiagPattern,
                                                     Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(colorOf(b.color), b.hatch < 6 ? Hatches[b.hatch] : Qt::Dense4Pattern);
    }
    case 4: { // linear gradient, across its rectangle
        // Both ends have the same y, so the colour changes with x alone: a rectangle at x 10, 100
        // wide, is half way between its colours at x 60.
        QLinearGradient g(QPointF(b.rect.x, b.rect.y), QPointF(b.rect.x + b.rect.width, b.rect.y));
        g.setColorAt(0, colorOf(b.color));
        g.setColorAt(1, colorOf(b.otherColor));
        return QBrush(g);
    }
    default:
        return QBrush(colorOf(b.color));
    }
}

// Types are read by the index of their point, so the caller must pass at least as many types as
// points.
QPainterPath pathOf(const core::pictures::PlusPath& p)
{
    QPainterPath path;
    std::vector<QPointF> curve;
    for (std::size_t i = 0; i < p.points.size(); ++i) {
        const QPointF at(p.points[i].x, p.points[i].y);
        // The low three bits give the kind of point and 0x80 closes the figure: 0x83 is a Bezier
        // point that also ends its figure.
        switch (p.types[i] & 0x07) {
        case 0:
            curve.clear();
            path.moveTo(at);
            break;
        case 3:
            curve.push_back(at);
            // A curve needs two control points and an end point, so nothing is added to the path
            // until the third has come.
            if (curve.size() == 3) {
                path.cubicTo(curve[0], curve[1], curve[2]);
                curve.clear();
            }
            break;
        default:
            path.lineTo(at);
            break;
        }
        // Tested after the point has been added, so that the closing line runs from this point
        // back to the figure's start.
        if (p.types[i] & 0x80)
            path.closeSubpath();
    }
    return path;
}

// Six floats in a row, 24 bytes: m11, m12, m21, m22, then the shift in x and y, the order in which
// QTransform takes them.
QTransform matrixAt(const ByteReader& d, std::size_t at)
{
    return QTransform(d.f32(at), d.f32(at + 4), d.f32(at + 8), d.f32(at + 12), d.f32(at + 16),
                      d.f32(at + 20));
}

} // namespace

// Counts in pixels of the reference device, not of the target; callers bring in deviceToTarget()
// themselves. At 96 dpi a point is 96 / 72 = 1.33 pixels and a millimetre 96 / 25.4 = 3.78.
qreal EmfPlayer::unitPixels(std::uint32_t unit, bool vertical) const
{
    const qreal dpi = vertical ? m_dpiY : m_dpiX;
    switch (unit) {
    case 3: // point
        return dpi / 72;
    case 4: // inch
        return dpi;
    case 5: // document, 1/300 inch
        return dpi / 300;
    case 6: // millimetre
        return dpi / 25.4;
    default: // world, display, pixel
        return 1;
    }
}

// QTransform applies the left factor first: world, then page, then target. With millimetres at 96
// dpi, a world shift of 10 moves a shape by 37.8 reference pixels, so swapping factors would
// change the result.
QTransform EmfPlayer::plusTransform() const
{
    const qreal sx = m_plus.pageScale * unitPixels(m_plus.pageUnit, false);
    const qreal sy = m_plus.pageScale * unitPixels(m_plus.pageUnit, true);
    return m_plus.world * QTransform::fromScale(sx, sy) * deviceToTarget();
}

// The same number is an ARGB colour or an object slot, as the record's flag tells. A slot out of
// range or holding another kind gives no brush, so a fill paints nothing.
QBrush EmfPlayer::plusBrush(bool inlineColor, std::uint32_t id) const
{
    if (inlineColor)
        return QBrush(colorOf(id));
    if (id < m_plusObjects.size() && m_plusObjects[id].kind == PlusKind::Brush)
        return m_plusObjects[id].brush;
    return QBrush(Qt::NoBrush);
}

// The width is worked out in target pixels, to compare it with one pixel, and then turned back
// into the units that t scales. A world width of 2 under a scale of 3 is 6 pixels, and is set as 6
// / 3 = 2.
QPen EmfPlayer::plusPen(std::uint32_t id, const QTransform& t) const
{
    if (id >= m_plusObjects.size() || m_plusObjects[id].kind != PlusKind::Pen)
        return QPen(Qt::NoPen);
    const PlusObject& o = m_plusObjects[id];
    QPen pen = o.pen;
    // GDI+ draws no line thinner than a device pixel.
    const qreal scale = std::sqrt(std::abs(t.determinant()));
    // Unit 0 follows the whole of t, while other units leave out the world and page transforms.
    // The root of the determinant averages uneven scales: 2 across and 8 down count as 4.
    const qreal device = o.penUnit == 0 ? o.penWidth * scale
                                        : o.penWidth * unitPixels(o.penUnit, false) *
                                              std::sqrt(std::abs(deviceToTarget().determinant()));
    // A cosmetic pen keeps its one pixel under any transform. The test on scale also keeps a
    // flattened transform from causing a division by zero below.
    if (device < 1 || scale <= 0) {
        pen.setCosmetic(true);
        pen.setWidthF(1);
    } else {
        pen.setWidthF(device / scale);
    }
    return pen;
}

// The low byte of the flags is the slot and the next seven bits the kind: 0x0203 puts a pen in
// slot 3.
void EmfPlayer::plusObject(const core::pictures::EmfPlusRecordView& p)
{
    using Kind = core::pictures::EmfPlusObjectKind;
    const std::uint32_t id = p.flags & 0xFF;
    // Objects too large for one record come in pieces (images, mostly):
    // they are not kept.
    if (id >= m_plusObjects.size() || (p.flags & 0x8000))
        return;
    // Starts as None and is stored whatever happens below, so an object that can't be read still
    // empties its slot, and later records don't draw with the previous one.
    PlusObject o;
    switch (static_cast<Kind>((p.flags >> 8) & 0x7F)) {
    case Kind::Brush:
        if (const auto b = core::pictures::readPlusBrush(p.data, 0)) {
            o.kind = PlusKind::Brush;
            o.brush = brushOf(*b);
        }
        break;
    case Kind::Pen:
        if (const auto pen = core::pictures::readPlusPen(p.data, 0)) {
            o.kind = PlusKind::Pen;
            // The width of 1 is provisional: plusPen() sets the real one from penWidth and
            // penUnit, since it depends on the transform at the time of drawing.
            o.pen = QPen(brushOf(pen->brush), 1);
            static constexpr Qt::PenStyle Styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                      Qt::DashDotLine, Qt::DashDotDotLine};
            o.pen.setStyle(pen->lineStyle >= 0 && pen->lineStyle < 5 ? Styles[pen->lineStyle]
                                                                     : Qt::SolidLine);
            o.pen.setJoinStyle(Qt::MiterJoin);
            // QPen accepts no negative width, so the sign is dropped here.
            o.penWidth = std::abs(pen->width);
            o.penUnit = pen->unit;
        }
        break;
    case Kind::Path:
        if (const auto path = core::pictures::readPlusPath(p.data, 0)) {
            o.kind = PlusKind::Path;
            o.path = pathOf(*path);
        }
        break;
    case Kind::Font:
        if (const auto f = core::pictures::readPlusFont(p.data, 0)) {
            o.kind = PlusKind::Font;
            const QString family = QString::fromStdU16String(f->family);
            if (!family.isEmpty())
                o.font.setFamilies({family});
            // The style is a set of bits: 5 means bold and underlined.
            o.font.setBold(f->style & 1);
            o.font.setItalic(f->style & 2);
            o.font.setUnderline(f->style & 4);
            o.font.setStrikeOut(f->style & 8);
            // The size stays outside the QFont, with its unit, because plusString() can turn it
            // into pixels only once the transform is known. An infinite or NaN size becomes 0.
            o.fontSize = std::isfinite(f->emSize) ? std::abs(f->emSize) : 0;
            o.fontUnit = f->unit;
        }
        break;
    case Kind::StringFormat:
        if (const auto f = core::pictures::readPlusStringFormat(p.data, 0)) {
            o.kind = PlusKind::StringFormat;
            o.format = *f;
        }
        break;
    default:
        break;
    }
    m_plusObjects[id] = std::move(o);
}

// The font's slot is in the flags. The data holds the brush or colour at 0, the format's slot at
// 4, the length at 8, the layout box from 12 and the text from 28. Without a font nothing is
// drawn; without a format the default one serves.
void EmfPlayer::plusString(const core::pictures::EmfPlusRecordView& p)
{
    const ByteReader& d = p.data;
    const std::uint32_t fontId = p.flags & 0xFF;
    if (fontId >= m_plusObjects.size() || m_plusObjects[fontId].kind != PlusKind::Font)
        return;
    const PlusObject& font = m_plusObjects[fontId];
    const QBrush brush = plusBrush(p.flags & InlineColor, d.u32(0));
    const std::uint32_t formatId = d.u32(4);
    core::pictures::PlusStringFormat format;
    if (formatId < m_plusObjects.size() && m_plusObjects[formatId].kind == PlusKind::StringFormat)
        format = m_plusObjects[formatId].format;
    const QRectF layout(d.f32(12), d.f32(16), d.f32(20), d.f32(24));
    const QString string = QString::fromStdU16String(core::pictures::readUtf16(d, 28, d.u32(8)));

    // Text height is measured along the transformed y axis, so rotation doesn't alter it: a
    // quarter turn with scale 2 still gives hypot(2, 0) = 2. A 12-point font at 96 dpi is 16
    // pixels before the target's scale.
    const QTransform t = plusTransform();
    // The em size in the world's units, or in a unit of its own, then in
    // device pixels of the target.
    const qreal pixels = font.fontUnit == 0
                             ? font.fontSize * std::hypot(t.m21(), t.m22())
                             : font.fontSize * unitPixels(font.fontUnit, true) *
                                   std::hypot(deviceToTarget().m21(), deviceToTarget().m22());
    Qt::Alignment align;
    align |= format.alignment == 1   ? Qt::AlignHCenter
             : format.alignment == 2 ? Qt::AlignRight
                                     : Qt::AlignLeft;
    align |= format.lineAlignment == 1   ? Qt::AlignVCenter
             : format.lineAlignment == 2 ? Qt::AlignBottom
                                         : Qt::AlignTop;
    // textInBox() takes a single colour, not a brush; where plusBrush() found none, the text is
    // drawn in black rather than lost.
    const QColor color = brush.style() == Qt::NoBrush ? QColor(Qt::black) : brush.color();
    textInBox(string, font.font, pixels, t, layout, align, !(format.flags & NoWrap), color);
}

// t is taken before the switch, so a record that changes m_plus affects the records after it.
void EmfPlayer::plusRecord(const core::pictures::EmfPlusRecordView& p)
{
    const ByteReader& d = p.data;
    // The low byte means different things: a pen's slot for most draw records, the path's slot for
    // path records, the unit for SetPageTransform.
    const std::uint32_t id = p.flags & 0xFF;
    const bool compressed = p.flags & Compressed;
    const bool inlineColor = p.flags & InlineColor;
    const QTransform t = plusTransform();
    // Fill records name their brush first in their data, draw records their
    // pen in their flags.
    const auto fillOrDraw = [&](const QPainterPath& path, bool fill) {
        if (fill)
            drawWith(path, t, QPen(Qt::NoPen), plusBrush(inlineColor, d.u32(0)));
        else
            drawWith(path, t, plusPen(id, t), QBrush(Qt::NoBrush));
    };
    // Without Append the new matrix acts before the current one. With a world scale of 2 and a
    // shift of 10, x = 1 goes to (1 + 10) * 2 = 22; with Append it goes to 1 * 2 + 10 = 12.
    const auto transformBy = [this, &p](const QTransform& m) {
        m_plus.world = (p.flags & Append) ? m_plus.world * m : m * m_plus.world;
    };
    switch (static_cast<EmfPlusRecord>(p.type)) {
    case EmfPlusRecord::Header: {
        // The reference device's resolution, which the page units count in.
        const auto dpi = [](std::uint32_t v) { return v >= 1 && v <= 10000 ? qreal(v) : 96.0; };
        // A resolution outside 1 to 10000 falls back to 96, so a zero can't shrink every unit to
        // nothing.
        m_dpiX = dpi(d.u32(8));
        m_dpiY = dpi(d.u32(12));
        break;
    }
    case EmfPlusRecord::GetDc:
        m_inGetDc = true;
        break;
    case EmfPlusRecord::Object:
        plusObject(p);
        break;
    case EmfPlusRecord::FillRects:
    case EmfPlusRecord::DrawRects: {
        const bool fill = p.is(EmfPlusRecord::FillRects);
        // Fill records have four bytes of brush ahead of the count, so the count is at 4 and the
        // rectangles at 8; draw records have them at 0 and 4.
        const std::size_t at = fill ? 8 : 4;
        QPainterPath path;
        for (const auto& r : core::pictures::readPlusRects(d, at, d.u32(at - 4), compressed))
            path.addRect(QRectF(r.x, r.y, r.width, r.height));
        fillOrDraw(path, fill);
        break;
    }
    case EmfPlusRecord::FillEllipse:
    case EmfPlusRecord::DrawEllipse: {
        const bool fill = p.is(EmfPlusRecord::FillEllipse);
        // Ellipse records carry no count, just one rectangle after the optional brush.
        const auto rects = core::pictures::readPlusRects(d, fill ? 4 : 0, 1, compressed);
        if (rects.empty())
            break;
        QPainterPath path;
        path.addEllipse(QRectF(rects[0].x, rects[0].y, rects[0].width, rects[0].height));
        fillOrDraw(path, fill);
        break;
    }
    case EmfPlusRecord::FillPolygon:
    case EmfPlusRecord::DrawLines:
    case EmfPlusRecord::DrawBeziers: {
        const bool fill = p.is(EmfPlusRecord::FillPolygon);
        const std::size_t at = fill ? 8 : 4;
        const auto points =
            core::pictures::readPlusPoints(d, at, d.u32(at - 4), compressed, p.flags & Relative);
        if (points.empty())
            break;
        QPainterPath path(QPointF(points[0].x, points[0].y));
        if (p.is(EmfPlusRecord::DrawBeziers)) {
            // The first point is the start and each further three make a curve: 7 points give two
            // curves, while 6 give one and the last two are ignored.
            for (std::size_t i = 1; i + 2 < points.size(); i += 3)
                path.cubicTo(QPointF(points[i].x, points[i].y),
                             QPointF(points[i + 1].x, points[i + 1].y),
                             QPointF(points[i + 2].x, points[i + 2].y));
        } else {
            for (std::size_t i = 1; i < points.size(); ++i)
                path.lineTo(points[i].x, points[i].y);
        }
        // A polygon closes whatever its flags say, lines close on their flag, and Beziers stay
        // open.
        if (fill || (p.is(EmfPlusRecord::DrawLines) && (p.flags & Closed)))
            path.closeSubpath();
        fillOrDraw(path, fill);
        break;
    }
    case EmfPlusRecord::FillPath:
    case EmfPlusRecord::DrawPath:
        // The flags name the path here, so the pen's slot comes from the data; fillOrDraw would
        // take the path's slot for the pen's.
        if (id < m_plusObjects.size() && m_plusObjects[id].kind == PlusKind::Path) {
            if (p.is(EmfPlusRecord::FillPath))
                drawWith(m_plusObjects[id].path, t, QPen(Qt::NoPen),
                         plusBrush(inlineColor, d.u32(0)));
            else
                drawWith(m_plusObjects[id].path, t, plusPen(d.u32(0), t), QBrush(Qt::NoBrush));
        }
        break;
    case EmfPlusRecord::DrawString:
        plusString(p);
        break;
    case EmfPlusRecord::Save:
    case EmfPlusRecord::BeginContainerNoParams:
        // Past the limit the save is skipped, which bounds the memory a file can claim.
        if (m_plusSaved.size() < core::pictures::MaxSavedStates)
            m_plusSaved.emplace_back(d.u32(0), m_plus);
        break;
    case EmfPlusRecord::Restore:
    case EmfPlusRecord::EndContainer: {
        // The state saved under that number; those saved after it go too.
        const auto it = std::find_if(m_plusSaved.begin(), m_plusSaved.end(),
                                     [&d](const auto& s) { return s.first == d.u32(0); });
        if (it != m_plusSaved.end()) {
            // Copied before the erase, which destroys the saved entry. After saves 1, 2 and 3,
            // restoring 2 leaves just 1; an unknown number changes nothing.
            m_plus = it->second;
            m_plusSaved.erase(it, m_plusSaved.end());
        }
        break;
    }
    case EmfPlusRecord::SetWorldTransform:
        m_plus.world = matrixAt(d, 0);
        break;
    case EmfPlusRecord::ResetWorldTransform:
        // The page unit and scale stay as they are.
        m_plus.world = QTransform();
        break;
    case EmfPlusRecord::MultiplyWorldTransform:
        transformBy(matrixAt(d, 0));
        break;
    case EmfPlusRecord::TranslateWorldTransform:
        transformBy(QTransform::fromTranslate(d.f32(0), d.f32(4)));
        break;
    case EmfPlusRecord::ScaleWorldTransform:
        transformBy(QTransform::fromScale(d.f32(0), d.f32(4)));
        break;
    case EmfPlusRecord::RotateWorldTransform:
        // QTransform::rotate() takes degrees: 90 sends (1, 0) to (0, 1), clockwise with y pointing
        // down.
        transformBy(QTransform().rotate(d.f32(0)));
        break;
    case EmfPlusRecord::SetPageTransform:
        m_plus.pageUnit = id;
        // A zero, negative or NaN scale counts as 1, since zero would flatten all that is drawn
        // after it.
        m_plus.pageScale = d.f32(0) > 0 ? d.f32(0) : 1;
        break;
    default:
        break;
    }
}

} // namespace metafile
