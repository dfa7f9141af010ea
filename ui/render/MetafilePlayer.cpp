#include "ui/render/MetafilePlayer.h"

#include "core/Units.h"
#include "core/pictures/Dib.h"
#include "ui/render/Dib.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace metafile {
namespace {

// Pens wider than this many logical units are not drawn wider: a page is a
// few thousand units across, and a wider stroke only costs time. The width
// drawn is bounded in device pixels when it is drawn.
constexpr qreal MaxPenWidth = 100000;

// Font sizes in logical units are kept below this, so that a size scaled by
// the mapping stays a number; what is drawn is bounded apart.
constexpr std::int64_t MaxLogicalFontPixels = std::int64_t{1} << 20;

// Text larger than this many device pixels is drawn as outlines: Qt keeps
// smaller glyphs as images in its glyph cache for the life of the program,
// and an image for each glyph of a huge font (a colour font's, or a bitmap
// font's, which Qt caches at any size) costs gigabytes.
constexpr qreal MaxCachedGlyphPixels = 64;

} // namespace

QPen penFrom(std::uint32_t style, qreal width, QColor color)
{
    QPen pen(color);
    // Width 0 is one device pixel whatever the mapping; GDI takes a negative
    // width by its size.
    width = std::min(std::abs(width), MaxPenWidth);
    pen.setWidthF(width);
    pen.setCosmetic(width <= 0);
    switch (style & 0x0F) {
    case 1:
        pen.setStyle(Qt::DashLine);
        break;
    case 2:
        pen.setStyle(Qt::DotLine);
        break;
    case 3:
        pen.setStyle(Qt::DashDotLine);
        break;
    case 4:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    case 5:
        pen.setStyle(Qt::NoPen);
        break;
    default:
        pen.setStyle(Qt::SolidLine);
        break;
    }
    switch (style & 0x0F00) {
    case 0x0100:
        pen.setCapStyle(Qt::SquareCap);
        break;
    case 0x0200:
        pen.setCapStyle(Qt::FlatCap);
        break;
    default:
        pen.setCapStyle(Qt::RoundCap);
        break;
    }
    switch (style & 0xF000) {
    case 0x1000:
        pen.setJoinStyle(Qt::BevelJoin);
        break;
    case 0x2000:
        pen.setJoinStyle(Qt::MiterJoin);
        break;
    default:
        pen.setJoinStyle(Qt::RoundJoin);
        break;
    }
    return pen;
}

QBrush brushFrom(std::uint32_t style, QColor color, std::uint32_t hatch)
{
    switch (style) {
    case 0: // BS_SOLID
        return QBrush(color);
    case 1: // BS_NULL
        return QBrush(Qt::NoBrush);
    case 2: { // BS_HATCHED
        static constexpr Qt::BrushStyle Hatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                     Qt::FDiagPattern, Qt::BDiagPattern,
                                                     Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(color, hatch < 6 ? Hatches[hatch] : Qt::SolidPattern);
    }
    default: // pattern brushes: their bitmap is not kept, a grey stands in
        return QBrush(QColor(0xC0, 0xC0, 0xC0));
    }
}

QFont fontFrom(std::int64_t height, int weight, bool italic, bool underline, bool strike,
               const QString& face)
{
    QFont font;
    if (!face.isEmpty())
        font.setFamilies({face});
    // A negative height is the characters' own height, a positive one the
    // cell's; the difference is the internal leading, about a fifth.
    const std::int64_t pixels = height < 0 ? -height : height * 4 / 5;
    // In logical units, which the mapping may shrink a thousandfold; the size
    // drawn is bounded in device pixels when the text is drawn.
    font.setPixelSize(static_cast<int>(std::clamp<std::int64_t>(pixels, 1, MaxLogicalFontPixels)));
    if (weight > 0)
        font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strike);
    return font;
}
QColor colorAt(const ByteReader& r, std::size_t at)
{
    return QColor(r.u8(at), r.u8(at + 1), r.u8(at + 2));
}

QTransform frameOntoTarget(const QRectF& frame, QSize target)
{
    return QTransform::fromTranslate(-frame.left(), -frame.top()) *
           QTransform::fromScale(target.width() / frame.width(), target.height() / frame.height());
}

QRect sourceRect(QSize image, const SourceBox& box, bool bottomUp)
{
    std::int64_t y = box.y;
    if (bottomUp)
        y = std::int64_t{image.height()} - box.y - box.height;
    // Records may hold any 32-bit values; only the part inside the bitmap is
    // ever drawn, so the box is clamped to well inside int's range first.
    constexpr std::int64_t Far = core::pictures::MaxBitmapSide;
    const auto clampTo = [](std::int64_t v, std::int64_t lo, std::int64_t hi) {
        return static_cast<int>(std::clamp(v, lo, hi));
    };
    return QRect(clampTo(box.x, -Far, Far), clampTo(y, -Far, Far), clampTo(box.width, 0, Far),
                 clampTo(box.height, 0, Far));
}

Player::Player(QImage& target, Mode mode)
    : m_painter(&target), m_target(target), m_bounds(target.width(), target.height()),
      m_measuring(mode == Measure)
{
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // GDI's default font, the system font, is 16 pixels tall.
    m_state.font.setPixelSize(16);
}

Player::~Player()
{
    // States the metafile saved and never restored.
    for (std::size_t i = 0; i < m_saved.size(); ++i)
        m_painter.restore();
}

std::optional<QRectF> Player::measured() const
{
    if (!m_measuredBox.isValid() || m_measuredBox.width() <= 0 || m_measuredBox.height() <= 0)
        return std::nullopt;
    return m_measuredBox;
}

QTransform Player::mapping() const
{
    const DeviceState& s = m_state;
    QTransform m;
    switch (s.mapMode) {
    case 7:   // MM_ISOTROPIC
    case 8: { // MM_ANISOTROPIC
        const qreal wx = s.windowExt.width() ? s.windowExt.width() : 1;
        const qreal wy = s.windowExt.height() ? s.windowExt.height() : 1;
        qreal sx = s.viewportExt.width() / wx;
        qreal sy = s.viewportExt.height() / wy;
        if (s.mapMode == 7) {
            const qreal k = std::min(std::abs(sx), std::abs(sy));
            sx = sx < 0 ? -k : k;
            sy = sy < 0 ? -k : k;
        }
        m = QTransform(sx, 0, 0, sy, s.viewportOrg.x() - s.windowOrg.x() * sx,
                       s.viewportOrg.y() - s.windowOrg.y() * sy);
        break;
    }
    default: {
        // MM_TEXT is one unit a device pixel; the metric modes count up, in
        // their own units, taken at the 96 pixels an inch the metafile is
        // drawn at here.
        constexpr qreal Ppi = core::PixelsPerInch;
        qreal k = 1;
        bool up = true;
        switch (s.mapMode) {
        case 2: // MM_LOMETRIC, 0.1 mm
            k = Ppi * 10 / core::HimetricPerInch;
            break;
        case 3: // MM_HIMETRIC, 0.01 mm
            k = Ppi / core::HimetricPerInch;
            break;
        case 4: // MM_LOENGLISH, 0.01 inch
            k = Ppi / 100;
            break;
        case 5: // MM_HIENGLISH, 0.001 inch
            k = Ppi / 1000;
            break;
        case 6: // MM_TWIPS
            k = 1.0 / core::TwipsPerPixel;
            break;
        default:
            up = false;
            break;
        }
        const qreal sy = up ? -k : k;
        m = QTransform(k, 0, 0, sy, s.viewportOrg.x() - s.windowOrg.x() * k,
                       s.viewportOrg.y() - s.windowOrg.y() * sy);
        break;
    }
    }
    return s.world * m * m_device;
}

void Player::selectObject(const Object& o)
{
    switch (o.kind) {
    case ObjectKind::Pen:
        m_state.pen = o.pen;
        break;
    case ObjectKind::Brush:
        m_state.brush = o.brush;
        break;
    case ObjectKind::Font:
        m_state.font = o.font;
        m_state.escapement = o.escapement;
        m_state.charset = o.charset;
        break;
    default:
        break;
    }
}

void Player::select(std::uint32_t index)
{
    if (index < m_objects.size())
        selectObject(m_objects[index]);
}

void Player::remove(std::uint32_t index)
{
    if (index < m_objects.size())
        m_objects[index] = Object{};
}

void Player::store(std::uint32_t index, Object&& object)
{
    if (index < m_objects.size())
        m_objects[index] = std::move(object);
}

void Player::save()
{
    if (m_saved.size() >= core::pictures::MaxSavedStates)
        return;
    m_saved.push_back(m_state);
    m_painter.save();
}

void Player::restore(int which)
{
    std::size_t pops = which < 0 ? static_cast<std::size_t>(-std::int64_t{which}) : 0;
    if (which > 0 && static_cast<std::size_t>(which) <= m_saved.size())
        pops = m_saved.size() - static_cast<std::size_t>(which) + 1;
    pops = std::min(pops, m_saved.size());
    for (std::size_t i = 0; i < pops; ++i) {
        m_state = m_saved.back();
        m_saved.pop_back();
        m_painter.restore();
    }
}

bool Player::measure(const QRectF& deviceRect)
{
    if (!m_measuring)
        return false;
    m_measuredBox |= deviceRect.normalized();
    m_drew = true;
    return true;
}

QPen Player::boundedPen(QPen pen, const QTransform& t, const QRectF& deviceBox)
{
    if (pen.style() == Qt::NoPen)
        return pen;
    if (!pen.isCosmetic()) {
        const qreal scale = std::sqrt(std::abs(t.determinant()));
        const qreal device = pen.widthF() * scale;
        const qreal bounded = m_bounds.penWidth(device);
        if (bounded < device)
            pen.setWidthF(bounded / scale);
        m_report.widestPen = std::max(m_report.widestPen, bounded);
    }
    // Dashes along a shape far larger than the picture would be counted by
    // the million, nearly all of them off the picture: it is stroked solid.
    if (pen.style() != Qt::SolidLine && m_bounds.exceeds(deviceBox.width(), deviceBox.height()))
        pen.setStyle(Qt::SolidLine);
    return pen;
}

QBrush Player::boundedBrush(QBrush brush, const QTransform& t) const
{
    const Qt::BrushStyle style = brush.style();
    // GDI draws hatches in device pixels: the pattern keeps its device size
    // whatever the mapping, which would otherwise magnify or shrink it
    // without bound.
    if (style >= Qt::Dense1Pattern && style <= Qt::DiagCrossPattern) {
        const QTransform linear(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0);
        if (linear.isInvertible())
            brush.setTransform(linear.inverted());
    }
    return brush;
}

void Player::drawPath(const QPainterPath& path, bool fill, bool stroke)
{
    drawWith(path, mapping(), stroke ? m_state.pen : QPen(Qt::NoPen),
             fill ? m_state.brush : QBrush(Qt::NoBrush));
}

void Player::drawWith(const QPainterPath& path, const QTransform& t, const QPen& pen,
                      const QBrush& brush)
{
    const QRectF box = t.mapRect(path.boundingRect());
    if (measure(box))
        return;
    m_drew = true;
    // A shape wholly off the drawing box shows nothing.
    if (box.right() < m_bounds.left() || box.left() > m_bounds.right() ||
        box.bottom() < m_bounds.top() || box.top() > m_bounds.bottom())
        return;
    m_painter.setTransform(t);
    m_painter.setPen(boundedPen(pen, t, box));
    m_painter.setBrush(boundedBrush(brush, t));
    m_painter.drawPath(path);
}

void Player::drawShape(const QPainterPath& path)
{
    if (m_inPath) {
        m_path.addPath(path);
        return;
    }
    drawPath(path, true, true);
}

void Player::polygon(const QPolygonF& points)
{
    QPainterPath path;
    path.setFillRule(m_state.fillRule);
    path.addPolygon(points);
    path.closeSubpath();
    drawShape(path);
}

void Player::polyline(const QPolygonF& points)
{
    if (points.isEmpty())
        return;
    if (m_inPath) {
        m_path.moveTo(points.front());
        for (qsizetype i = 1; i < points.size(); ++i)
            m_path.lineTo(points[i]);
        return;
    }
    QPainterPath path;
    path.addPolygon(points);
    drawPath(path, false, true);
}

void Player::moveTo(QPointF p)
{
    m_state.position = p;
    if (m_inPath)
        m_path.moveTo(p);
}

void Player::lineTo(QPointF p)
{
    if (m_inPath) {
        if (m_path.elementCount() == 0)
            m_path.moveTo(m_state.position);
        m_path.lineTo(p);
    } else {
        QPainterPath path(m_state.position);
        path.lineTo(p);
        drawPath(path, false, true);
    }
    m_state.position = p;
}

void Player::bezierTo(const QPolygonF& points)
{
    QPainterPath path(m_state.position);
    if (m_inPath && m_path.elementCount() == 0)
        m_path.moveTo(m_state.position);
    QPainterPath& target = m_inPath ? m_path : path;
    for (qsizetype i = 0; i + 2 < points.size(); i += 3)
        target.cubicTo(points[i], points[i + 1], points[i + 2]);
    if (points.size() >= 3)
        m_state.position = points[points.size() / 3 * 3 - 1];
    if (!m_inPath)
        drawPath(path, false, true);
}

void Player::beginPath()
{
    m_inPath = true;
    m_path = QPainterPath();
    m_path.setFillRule(m_state.fillRule);
}

void Player::closeFigure()
{
    if (m_inPath)
        m_path.closeSubpath();
}

void Player::finishPath(bool fill, bool stroke)
{
    m_inPath = false;
    m_path.setFillRule(m_state.fillRule);
    drawPath(m_path, fill, stroke);
    m_path = QPainterPath();
}

void Player::clipToPath()
{
    m_inPath = false;
    applyTransform();
    m_painter.setClipPath(m_path, Qt::IntersectClip);
    m_path = QPainterPath();
}

void Player::clipToRect(const QRectF& rect)
{
    const QTransform t = mapping();
    if (t.type() <= QTransform::TxScale) {
        // Kept in device pixels and to the drawing box, whatever the record
        // asks, so that no clip is larger than the picture can show.
        const QRectF box(QPointF(m_bounds.left(), m_bounds.top()),
                         QPointF(m_bounds.right(), m_bounds.bottom()));
        m_painter.setTransform(QTransform());
        m_painter.setClipRect(t.mapRect(rect.normalized()).intersected(box), Qt::IntersectClip);
        return;
    }
    m_painter.setTransform(t);
    m_painter.setClipRect(rect.normalized(), Qt::IntersectClip);
}

void Player::clipToDeviceRects(const std::vector<QRectF>& rects)
{
    const QRectF box(QPointF(m_bounds.left(), m_bounds.top()),
                     QPointF(m_bounds.right(), m_bounds.bottom()));
    QPainterPath path;
    for (const QRectF& r : rects)
        path.addRect(m_device.mapRect(r.normalized()).intersected(box));
    m_painter.setTransform(QTransform());
    m_painter.setClipPath(path, Qt::ReplaceClip);
}

// GDI never mirrors text: a mapping whose y axis points up still draws it
// upright, so only the reference point and the scale are mapped.
void Player::text(QPointF at, const QString& string, const QRectF& opaque)
{
    if (string.isEmpty())
        return;
    const QTransform t = mapping();
    const QPointF device = t.map(at);
    const qreal sx = std::hypot(t.m11(), t.m12());
    const qreal sy = std::hypot(t.m21(), t.m22());
    if (measure(QRectF(device, QSizeF(1, 1))))
        return;
    m_drew = true;
    if (!opaque.isNull()) {
        applyTransform();
        m_painter.fillRect(opaque.normalized(), m_state.backColor);
    }
    // The font is sized in device pixels, so that small logical units do not
    // round its size, and bounded there: a glyph taller than the picture's
    // diagonal shows nothing whole. A mapping wider than high stretches it,
    // by at most MaxTextStretch either way and never wider than the
    // diagonal either.
    const qreal scaleY = sy > 0 ? sy : 1;
    const qreal pixels = std::round(m_bounds.fontPixels(m_state.font.pixelSize() * scaleY));
    const qreal stretch =
        std::min(std::clamp(sx > 0 ? sx / scaleY : 1, 1 / core::pictures::MaxTextStretch,
                            core::pictures::MaxTextStretch),
                 m_bounds.diagonal() / pixels);
    m_report.largestFont = std::max(m_report.largestFont, pixels * std::max<qreal>(stretch, 1));
    QFont font = m_state.font;
    font.setPixelSize(static_cast<int>(pixels));

    m_painter.save();
    QTransform upright;
    upright.translate(device.x(), device.y());
    if (m_state.escapement)
        upright.rotate(-(m_state.escapement / 10.0));
    upright.scale(stretch, 1);
    m_painter.setTransform(upright);
    m_painter.setFont(font);
    const QFontMetricsF metrics(font, &m_target);
    const qreal width = metrics.horizontalAdvance(string);
    qreal x = 0;
    switch (m_state.textAlign & 6) {
    case 2: // TA_RIGHT
        x = -width;
        break;
    case 6: // TA_CENTER
        x = -width / 2;
        break;
    default:
        break;
    }
    qreal y = 0;
    switch (m_state.textAlign & 24) {
    case 24: // TA_BASELINE
        break;
    case 8: // TA_BOTTOM
        y = -metrics.descent();
        break;
    default: // TA_TOP
        y = metrics.ascent();
        break;
    }
    if (m_state.opaqueBack && opaque.isNull())
        m_painter.fillRect(QRectF(x, y - metrics.ascent(), width, metrics.height()),
                           m_state.backColor);
    textLine(QPointF(x, y), font, pixels * std::max<qreal>(stretch, 1), string, m_state.textColor);
    m_painter.restore();
    if (m_state.textAlign & 1) // TA_UPDATECP
        m_state.position = at + QPointF(width / scaleY, 0);
}

void Player::textLine(QPointF at, const QFont& font, qreal glyphPixels, const QString& string,
                      const QColor& color)
{
    if (glyphPixels > MaxCachedGlyphPixels) {
        QPainterPath outlines;
        outlines.addText(at, font, string);
        m_painter.fillPath(outlines, color);
    } else {
        m_painter.setPen(color);
        m_painter.drawText(at, string);
    }
}

void Player::textInBox(const QString& string, QFont font, qreal pixels, const QTransform& t,
                       const QRectF& layout, Qt::Alignment align, bool wrap, const QColor& color)
{
    if (string.isEmpty())
        return;
    const QRectF box = layout.isEmpty() ? QRectF(t.map(layout.topLeft()), QSizeF(0, 0))
                                        : t.mapRect(layout.normalized());
    if (measure(box.isEmpty() ? QRectF(box.topLeft(), QSizeF(1, 1)) : box))
        return;
    m_drew = true;
    const qreal size = std::round(m_bounds.fontPixels(pixels));
    m_report.largestFont = std::max(m_report.largestFont, size);
    font.setPixelSize(static_cast<int>(size));
    const QFontMetricsF metrics(font, &m_target);
    // Lines as the string breaks them, and where a box is given and wrapping
    // is not turned off, broken again between words to fit its width.
    QStringList lines;
    for (const QString& paragraph : string.split(QLatin1Char('\n'))) {
        if (!wrap || box.width() <= 0) {
            lines << paragraph;
            continue;
        }
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > box.width()) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    const qreal height = metrics.height() * lines.size();
    qreal y = box.top();
    if (align & Qt::AlignVCenter)
        y += (box.height() - height) / 2;
    else if (align & Qt::AlignBottom)
        y += box.height() - height;
    m_painter.save();
    m_painter.setTransform(QTransform());
    m_painter.setFont(font);
    for (const QString& line : lines) {
        const qreal width = metrics.horizontalAdvance(line);
        qreal x = box.left();
        if (align & Qt::AlignHCenter)
            x += (box.width() - width) / 2;
        else if (align & Qt::AlignRight)
            x += box.width() - width;
        textLine(QPointF(x, y + metrics.ascent()), font, size, line, color);
        y += metrics.height();
    }
    m_painter.restore();
}

void Player::image(QRectF target, const QImage& picture, QRect source)
{
    if (picture.isNull())
        return;
    source = source.intersected(picture.rect());
    if (source.isEmpty())
        source = picture.rect();
    // LibreOffice writes its bitmaps' metafile copies with an empty
    // destination; the bitmap's own size is what it means.
    if (target.width() == 0 && target.height() == 0)
        target.setSize(source.size());
    if (measure(mapping().mapRect(target.normalized())))
        return;
    applyTransform();
    m_painter.drawImage(target.normalized(), picture, source);
    m_drew = true;
}

void Player::dib(std::string_view dib, QRectF target, const SourceBox& source)
{
    const std::optional<core::pictures::DibHeader> header = core::pictures::readDibHeader(dib);
    if (!header)
        return;
    const QSize size(header->width, header->height);
    const QRect from = sourceRect(size, source, header->bottomUp);
    if (m_measuring) {
        QRect shown = from.intersected(QRect(QPoint(0, 0), size));
        if (shown.isEmpty())
            shown = QRect(QPoint(0, 0), size);
        if (target.width() == 0 && target.height() == 0)
            target.setSize(shown.size());
        measure(mapping().mapRect(target.normalized()));
        return;
    }
    // The bitmaps of one picture decode to at most MaxMetafileBitmapPixels
    // in all: past it a metafile of many large bitmaps only costs time.
    const std::int64_t pixels = std::int64_t{size.width()} * size.height();
    if (m_bitmapPixels + pixels > core::pictures::MaxMetafileBitmapPixels)
        return;
    m_bitmapPixels += pixels;
    image(target, decodeDib(dib, core::pictures::MaxPicturePixels), from);
}

void Player::fillRect(const QRectF& rect)
{
    const QTransform t = mapping();
    if (measure(t.mapRect(rect.normalized())))
        return;
    m_painter.setTransform(t);
    m_painter.fillRect(rect.normalized(), boundedBrush(m_state.brush, t));
    m_drew = true;
}

} // namespace metafile
