#include "ui/render/Metafile.h"

#include "core/CodePage.h"
#include "ui/render/PictureDecoder.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// Object tables hold at most this many entries: the WMF header's count is 16
// bits anyway, and no EMF a word processor writes needs more.
constexpr std::uint32_t MaxObjects = 65536;
// Saved states nest at most this deep; deeper saves are not kept.
constexpr std::size_t MaxSavedStates = 1024;

// Reads little-endian values from one record; reads past its end give 0, so a
// short record draws nothing sensible but never reads outside the data.
class Record
{
public:
    Record(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t size() const { return m_bytes.size(); }
    std::uint32_t u32(std::size_t at) const
    {
        if (at + 4 > m_bytes.size())
            return 0;
        std::uint32_t v;
        std::memcpy(&v, m_bytes.data() + at, 4);
        return v;
    }
    std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
    std::uint16_t u16(std::size_t at) const
    {
        if (at + 2 > m_bytes.size())
            return 0;
        std::uint16_t v;
        std::memcpy(&v, m_bytes.data() + at, 2);
        return v;
    }
    std::int16_t i16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
    std::uint8_t u8(std::size_t at) const
    {
        return at < m_bytes.size() ? static_cast<std::uint8_t>(m_bytes[at]) : 0;
    }
    float f32(std::size_t at) const
    {
        const std::uint32_t bits = u32(at);
        float v;
        std::memcpy(&v, &bits, 4);
        return std::isfinite(v) ? v : 0.0f;
    }
    // [at, at + length) if it lies inside the record, else empty.
    std::string_view span(std::size_t at, std::size_t length) const
    {
        if (at > m_bytes.size() || length > m_bytes.size() - at)
            return {};
        return m_bytes.substr(at, length);
    }
    QColor color(std::size_t at) const { return QColor(u8(at), u8(at + 1), u8(at + 2)); }

private:
    std::string_view m_bytes;
};

enum class ObjectKind : std::uint8_t
{
    None,
    Pen,
    Brush,
    Font,
    Other // palettes, regions, pattern brushes: they hold a slot
};

struct Object
{
    ObjectKind kind = ObjectKind::None;
    QPen pen;
    QBrush brush;
    QFont font;
    int escapement = 0; // tenths of a degree, counter-clockwise
    int charset = 0;
};

struct DeviceState
{
    QPen pen{Qt::black};
    QBrush brush{Qt::white};
    QFont font;
    int escapement = 0;
    int charset = 0;
    QColor textColor = Qt::black;
    QColor backColor = Qt::white;
    bool opaqueBack = true;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    std::uint32_t textAlign = 0;
    QPointF position;
    // Mapping: logical window onto the viewport, in device units.
    int mapMode = 1; // MM_TEXT
    QPointF windowOrg{0, 0};
    QSizeF windowExt{1, 1};
    QPointF viewportOrg{0, 0};
    QSizeF viewportExt{1, 1};
    QTransform world;
};

// Text is stretched at most this much wider than high, or narrower.
constexpr qreal MaxTextStretch = 8;

// Pens wider than this many logical units are not drawn wider: a page is a
// few thousand units across, and a wider stroke only costs time.
constexpr qreal MaxPenWidth = 100000;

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

QFont fontFrom(int height, int weight, bool italic, bool underline, bool strike,
               const QString& face)
{
    QFont font;
    if (!face.isEmpty())
        font.setFamilies({face});
    // A negative height is the characters' own height, a positive one the
    // cell's; the difference is the internal leading, about a fifth.
    const std::int64_t h = height;
    const std::int64_t pixels = h < 0 ? -h : h * 4 / 5;
    font.setPixelSize(static_cast<int>(std::clamp<std::int64_t>(pixels, 1, 1 << 20)));
    if (weight > 0)
        font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strike);
    return font;
}

// What both players share: the state, the object table, the painter, paths.
class Player
{
public:
    // A measuring player draws nothing: it finds the device-unit box of what
    // the records would draw, for metafiles whose header gives no frame.
    enum Mode
    {
        Draw,
        Measure
    };

    explicit Player(QImage& target, Mode mode = Draw)
        : m_painter(&target), m_target(target), m_measuring(mode == Measure)
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::TextAntialiasing);
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }

    ~Player()
    {
        // States the metafile saved and never restored.
        for (std::size_t i = 0; i < m_saved.size(); ++i)
            m_painter.restore();
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool drewAnything() const { return m_drew; }
    bool isMeasuring() const { return m_measuring; }
    std::optional<QRectF> measured() const
    {
        if (!m_bounds.isValid() || m_bounds.width() <= 0 || m_bounds.height() <= 0)
            return std::nullopt;
        return m_bounds;
    }

protected:
    DeviceState& dc() { return m_state; }
    const DeviceState& dc() const { return m_state; }

    // Device units onto the target; set once the picture's frame is known.
    void setDeviceToTarget(const QTransform& t) { m_device = t; }

    QTransform mapping() const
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
            // MM_TEXT is one unit a device pixel; the metric modes count up,
            // in their own units, taken at the 96 dots per inch the metafile
            // is drawn at here.
            qreal k = 1;
            bool up = true;
            switch (s.mapMode) {
            case 2: // MM_LOMETRIC, 0.1 mm
                k = 96 / 254.0;
                break;
            case 3: // MM_HIMETRIC, 0.01 mm
                k = 96 / 2540.0;
                break;
            case 4: // MM_LOENGLISH, 0.01 inch
                k = 0.96;
                break;
            case 5: // MM_HIENGLISH, 0.001 inch
                k = 0.096;
                break;
            case 6: // MM_TWIPS
                k = 96 / 1440.0;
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

    void applyTransform() { m_painter.setTransform(mapping()); }

    void select(std::uint32_t index)
    {
        if (index >= m_objects.size())
            return;
        const Object& o = m_objects[index];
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

    void remove(std::uint32_t index)
    {
        if (index < m_objects.size())
            m_objects[index] = Object{};
    }

    void store(std::uint32_t index, Object&& object)
    {
        if (index < m_objects.size())
            m_objects[index] = std::move(object);
    }

    void save()
    {
        if (m_saved.size() >= MaxSavedStates)
            return;
        m_saved.push_back(m_state);
        m_painter.save();
    }

    // A negative count restores that many states back; a positive one the
    // state saved as that number.
    void restore(int which)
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

    bool measure(const QRectF& deviceRect)
    {
        if (!m_measuring)
            return false;
        m_bounds |= deviceRect.normalized();
        m_drew = true;
        return true;
    }

    void drawPath(const QPainterPath& path, bool fill, bool stroke)
    {
        if (measure(mapping().map(path).boundingRect()))
            return;
        applyTransform();
        m_painter.setPen(stroke ? m_state.pen : QPen(Qt::NoPen));
        m_painter.setBrush(fill ? m_state.brush : QBrush(Qt::NoBrush));
        m_painter.drawPath(path);
        m_drew = true;
    }

    void drawShape(const QPainterPath& path)
    {
        if (m_inPath) {
            m_path.addPath(path);
            return;
        }
        drawPath(path, true, true);
    }

    void polygon(const QPolygonF& points)
    {
        QPainterPath path;
        path.setFillRule(m_state.fillRule);
        path.addPolygon(points);
        path.closeSubpath();
        drawShape(path);
    }

    void polyline(const QPolygonF& points)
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

    void moveTo(QPointF p)
    {
        m_state.position = p;
        if (m_inPath)
            m_path.moveTo(p);
    }

    void lineTo(QPointF p)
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

    // Béziers from the current position: three points a curve.
    void bezierTo(const QPolygonF& points)
    {
        QPainterPath path(m_state.position);
        if (m_inPath) {
            if (m_path.elementCount() == 0)
                m_path.moveTo(m_state.position);
        }
        QPainterPath& target = m_inPath ? m_path : path;
        for (qsizetype i = 0; i + 2 < points.size(); i += 3)
            target.cubicTo(points[i], points[i + 1], points[i + 2]);
        if (points.size() >= 3)
            m_state.position = points[points.size() / 3 * 3 - 1];
        if (!m_inPath)
            drawPath(path, false, true);
    }

    void beginPath()
    {
        m_inPath = true;
        m_path = QPainterPath();
        m_path.setFillRule(m_state.fillRule);
    }
    void endPath() { m_inPath = false; }
    void closeFigure()
    {
        if (m_inPath)
            m_path.closeSubpath();
    }
    void finishPath(bool fill, bool stroke)
    {
        m_inPath = false;
        m_path.setFillRule(m_state.fillRule);
        drawPath(m_path, fill, stroke);
        m_path = QPainterPath();
    }
    void clipToPath()
    {
        m_inPath = false;
        applyTransform();
        m_painter.setClipPath(m_path, Qt::IntersectClip);
        m_path = QPainterPath();
    }

    void clipToRect(const QRectF& rect)
    {
        applyTransform();
        m_painter.setClipRect(rect.normalized(), Qt::IntersectClip);
    }
    void clipToDeviceRects(const std::vector<QRectF>& rects)
    {
        m_painter.setTransform(m_device);
        QPainterPath path;
        for (const QRectF& r : rects)
            path.addRect(r.normalized());
        m_painter.setClipPath(path, Qt::ReplaceClip);
    }
    void clearClip() { m_painter.setClipping(false); }

    // GDI never mirrors text: a mapping whose y axis points up still draws
    // it upright, so only the reference point and the scale are mapped.
    void text(QPointF at, const QString& string, const QRectF& opaque)
    {
        if (string.isEmpty())
            return;
        const QTransform t = mapping();
        const QPointF device = t.map(at);
        const qreal sx = std::hypot(t.m11(), t.m12());
        const qreal sy = std::hypot(t.m21(), t.m22());
        if (measure(QRectF(device, QSizeF(1, 1))))
            return;
        if (!opaque.isNull()) {
            applyTransform();
            m_painter.fillRect(opaque.normalized(), m_state.backColor);
        }
        m_painter.save();
        // The font is sized in device pixels, so that small logical units do
        // not round its size; a mapping wider than high stretches it.
        QFont font = m_state.font;
        const qreal scaleY = sy > 0 ? sy : 1;
        font.setPixelSize(
            static_cast<int>(std::lround(std::clamp(font.pixelSize() * scaleY, 1.0, 65536.0))));
        QTransform upright;
        upright.translate(device.x(), device.y());
        if (m_state.escapement)
            upright.rotate(-(m_state.escapement / 10.0));
        // A mapping may stretch text, but never by more than MaxTextStretch
        // either way: Qt renders each glyph of a stretched font as one
        // bitmap, which a wild stretch makes gigabytes wide.
        const qreal stretch = sx > 0 ? sx / scaleY : 1;
        upright.scale(std::clamp(stretch, 1 / MaxTextStretch, MaxTextStretch), 1);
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
        m_painter.setPen(m_state.textColor);
        m_painter.drawText(QPointF(x, y), string);
        m_painter.restore();
        if (m_state.textAlign & 1) // TA_UPDATECP
            m_state.position = at + QPointF(width / scaleY, 0);
        m_drew = true;
    }

    void image(QRectF target, const QImage& picture, QRect source)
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

    void fillRect(const QRectF& rect)
    {
        if (measure(mapping().mapRect(rect.normalized())))
            return;
        applyTransform();
        m_painter.fillRect(rect.normalized(), m_state.brush);
        m_drew = true;
    }

    std::vector<Object> m_objects;

private:
    QPainter m_painter;
    QImage& m_target;
    QTransform m_device;
    DeviceState m_state;
    std::vector<DeviceState> m_saved;
    QPainterPath m_path;
    bool m_inPath = false;
    bool m_drew = false;
    bool m_measuring = false;
    QRectF m_bounds;
};

QTransform frameOntoTarget(const QRectF& frame, QSize target)
{
    return QTransform::fromTranslate(-frame.left(), -frame.top()) *
           QTransform::fromScale(target.width() / frame.width(), target.height() / frame.height());
}

// A bitmap record's source rectangle as it stands in the record.
struct SourceBox
{
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// The source rectangle of a bitmap record, given bottom-up as GDI counts for a
// bottom-up DIB, turned into the decoded image's top-down rows.
QRect sourceRect(const QImage& image, const SourceBox& box, bool bottomUp)
{
    std::int64_t y = box.y;
    if (bottomUp)
        y = std::int64_t{image.height()} - box.y - box.height;
    // Records may hold any 32-bit values; only the part inside the bitmap is
    // ever drawn, so the box is clamped to well inside int's range first.
    constexpr std::int64_t Far = 1 << 24;
    const auto clampTo = [](std::int64_t v, std::int64_t lo, std::int64_t hi) {
        return static_cast<int>(std::clamp(v, lo, hi));
    };
    return QRect(clampTo(box.x, -Far, Far), clampTo(y, -Far, Far), clampTo(box.width, 0, Far),
                 clampTo(box.height, 0, Far));
}

bool dibIsBottomUp(std::string_view dib)
{
    const Record r(dib);
    return r.u32(0) == 12 || r.i32(8) > 0;
}

// ---------------------------------------------------------------- WMF

constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;

class WmfPlayer : public Player
{
public:
    using Player::Player;

    // `measuredFrame`: the device box a measuring pass found, for a metafile
    // with no frame of its own.
    bool play(std::string_view data, QSize targetSize, std::optional<QRectF> measuredFrame);

private:
    void record(std::uint16_t function, const Record& r);
    QPointF point(const Record& r, std::size_t at) const
    {
        // Points are (x, y) in records with lists; single ones are (y, x).
        return {qreal(r.i16(at)), qreal(r.i16(at + 2))};
    }
    QRectF rectLTRB(const Record& r, std::size_t at) const
    {
        // bottom, right, top, left
        return QRectF(QPointF(r.i16(at + 6), r.i16(at + 4)), QPointF(r.i16(at + 2), r.i16(at)));
    }
    QPolygonF points(const Record& r, std::size_t at, std::size_t count) const
    {
        QPolygonF poly;
        count = std::min(count, (r.size() > at ? r.size() - at : 0) / 4);
        poly.reserve(static_cast<qsizetype>(count));
        for (std::size_t i = 0; i < count; ++i)
            poly << point(r, at + i * 4);
        return poly;
    }
    void createObject(Object&& o)
    {
        // A new object takes the lowest free slot.
        for (auto& slot : m_objects)
            if (slot.kind == ObjectKind::None) {
                slot = std::move(o);
                return;
            }
    }
    QString decodeText(std::string_view bytes) const
    {
        const int codePage = core::codePageForCharset(dc().charset);
        const std::string utf8 = core::decodeCodePage(codePage ? codePage : 1252, bytes);
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    }
    void bitmap(const Record& r, std::size_t dibAt, QRectF dest, int sx, int sy, int sw, int sh);
};

bool WmfPlayer::play(std::string_view data, QSize targetSize, std::optional<QRectF> measuredFrame)
{
    std::size_t at = 0;
    std::optional<QRectF> frame;
    if (Record(data).u32(0) == PlaceableKey) {
        const Record h(data);
        frame = QRectF(QPointF(h.i16(6), h.i16(8)), QPointF(h.i16(10), h.i16(12))).normalized();
        at = 22;
    }
    const Record header(data.substr(std::min(at, data.size())));
    if (header.size() < 18 || (header.u16(0) != 1 && header.u16(0) != 2) || header.u16(2) != 9)
        return false;
    m_objects.resize(std::min<std::uint32_t>(header.u16(10), MaxObjects));
    at += 18;

    // The picture's frame: the placeable header's box, or else the window the
    // records set up first (word processors set it before any drawing).
    if (!frame) {
        QPointF org;
        std::optional<QSizeF> ext;
        for (std::size_t scan = at; scan + 6 <= data.size();) {
            const Record r(data.substr(scan));
            const std::uint64_t bytes = std::uint64_t{r.u32(0)} * 2;
            if (bytes < 6 || bytes > data.size() - scan)
                break;
            const std::uint16_t fn = r.u16(4);
            if (fn == 0x020B)
                org = QPointF(r.i16(8), r.i16(6));
            else if (fn == 0x020C && !ext && r.i16(8) != 0 && r.i16(6) != 0)
                ext = QSizeF(r.i16(8), r.i16(6));
            scan += static_cast<std::size_t>(bytes);
        }
        if (ext)
            frame = QRectF(org, *ext);
    }
    if (frame && (frame->width() == 0 || frame->height() == 0))
        frame.reset();
    if (frame && isMeasuring())
        return false; // nothing to measure
    if (!frame) {
        // No frame: logical units are device units, and the measured box of
        // the drawing is the frame.
        frame = QRectF(QPointF(0, 0), QSizeF(targetSize));
        if (measuredFrame)
            setDeviceToTarget(frameOntoTarget(*measuredFrame, targetSize));
        else if (!isMeasuring())
            return false;
    }
    // A metafile in a document is drawn into the picture's frame: its window,
    // in logical units, maps onto the whole target whatever mapping mode and
    // viewport it names, since those speak of a device it never saw.
    DeviceState& s = dc();
    s.mapMode = 8;
    s.windowOrg = frame->topLeft();
    s.windowExt = frame->size();
    s.viewportOrg = QPointF(0, 0);
    s.viewportExt = QSizeF(targetSize);

    while (at + 6 <= data.size()) {
        const Record r(data.substr(at));
        const std::uint64_t bytes = std::uint64_t{r.u32(0)} * 2;
        if (bytes < 6 || bytes > data.size() - at)
            break;
        const std::uint16_t function = r.u16(4);
        if (function == 0)
            break;
        record(function, Record(data.substr(at, static_cast<std::size_t>(bytes))));
        at += static_cast<std::size_t>(bytes);
    }
    return drewAnything();
}

void WmfPlayer::bitmap(const Record& r, std::size_t dibAt, QRectF dest, int sx, int sy, int sw,
                       int sh)
{
    const std::string_view dib = r.span(dibAt, r.size() > dibAt ? r.size() - dibAt : 0);
    const QImage picture = decodeDib(dib, MaxPicturePixels);
    image(dest, picture, sourceRect(picture, {sx, sy, sw, sh}, dibIsBottomUp(dib)));
}

void WmfPlayer::record(std::uint16_t function, const Record& r)
{
    DeviceState& s = dc();
    constexpr std::size_t P = 6; // parameters start after size and function
    switch (function) {
    case 0x020B: // SETWINDOWORG
        s.windowOrg = QPointF(r.i16(P + 2), r.i16(P));
        break;
    case 0x020C: // SETWINDOWEXT: an empty window maps nothing and is passed over
        if (r.i16(P) != 0 && r.i16(P + 2) != 0)
            s.windowExt = QSizeF(r.i16(P + 2), r.i16(P));
        break;
    case 0x001E: // SAVEDC
        save();
        break;
    case 0x0127: // RESTOREDC
        restore(r.i16(P));
        break;
    case 0x0201: // SETBKCOLOR
        s.backColor = r.color(P);
        break;
    case 0x0209: // SETTEXTCOLOR
        s.textColor = r.color(P);
        break;
    case 0x0102: // SETBKMODE
        s.opaqueBack = r.u16(P) == 2;
        break;
    case 0x0106: // SETPOLYFILLMODE
        s.fillRule = r.u16(P) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        break;
    case 0x012E: // SETTEXTALIGN
        s.textAlign = r.u16(P);
        break;
    case 0x02FA: { // CREATEPENINDIRECT
        Object o;
        o.kind = ObjectKind::Pen;
        o.pen = penFrom(r.u16(P), r.i16(P + 2), r.color(P + 6));
        createObject(std::move(o));
        break;
    }
    case 0x02FC: { // CREATEBRUSHINDIRECT
        Object o;
        o.kind = ObjectKind::Brush;
        o.brush = brushFrom(r.u16(P), r.color(P + 2), r.u16(P + 6));
        createObject(std::move(o));
        break;
    }
    case 0x02FB: { // CREATEFONTINDIRECT
        Object o;
        o.kind = ObjectKind::Font;
        const std::string_view faceBytes =
            r.span(P + 18, std::min<std::size_t>(32, r.size() > P + 18 ? r.size() - P - 18 : 0));
        const std::string_view face = faceBytes.substr(0, faceBytes.find('\0'));
        o.charset = r.u8(P + 13);
        const int codePage = core::codePageForCharset(o.charset);
        const std::string utf8 = core::decodeCodePage(codePage ? codePage : 1252, face);
        o.font = fontFrom(r.i16(P), r.i16(P + 8), r.u8(P + 10), r.u8(P + 11), r.u8(P + 12),
                          QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
        o.escapement = r.i16(P + 4);
        createObject(std::move(o));
        break;
    }
    case 0x00F7: // CREATEPALETTE
    case 0x01F9: // CREATEPATTERNBRUSH
    case 0x06FF: // CREATEREGION
        createObject(Object{ObjectKind::Other, {}, {}, {}, 0, 0});
        break;
    case 0x0142: { // DIBCREATEPATTERNBRUSH: a grey in place of the pattern
        Object o;
        o.kind = ObjectKind::Brush;
        o.brush = brushFrom(3, {}, 0);
        createObject(std::move(o));
        break;
    }
    case 0x012D: // SELECTOBJECT
        select(r.u16(P));
        break;
    case 0x01F0: // DELETEOBJECT
        remove(r.u16(P));
        break;
    case 0x0214: // MOVETO
        moveTo(QPointF(r.i16(P + 2), r.i16(P)));
        break;
    case 0x0213: // LINETO
        lineTo(QPointF(r.i16(P + 2), r.i16(P)));
        break;
    case 0x0325: // POLYLINE
        polyline(points(r, P + 2, r.u16(P)));
        break;
    case 0x0324: // POLYGON
        polygon(points(r, P + 2, r.u16(P)));
        break;
    case 0x0538: { // POLYPOLYGON
        const std::size_t polygons = r.u16(P);
        std::size_t at = P + 2 + polygons * 2;
        QPainterPath path;
        path.setFillRule(s.fillRule);
        for (std::size_t i = 0; i < polygons && at < r.size(); ++i) {
            const std::size_t count = r.u16(P + 2 + i * 2);
            QPolygonF poly = points(r, at, count);
            path.addPolygon(poly);
            path.closeSubpath();
            at += count * 4;
        }
        drawShape(path);
        break;
    }
    case 0x041B: { // RECTANGLE
        QPainterPath path;
        path.addRect(rectLTRB(r, P).normalized());
        drawShape(path);
        break;
    }
    case 0x061C: { // ROUNDRECT
        QPainterPath path;
        path.addRoundedRect(rectLTRB(r, P + 4).normalized(), std::abs(r.i16(P + 2)) / 2.0,
                            std::abs(r.i16(P)) / 2.0);
        drawShape(path);
        break;
    }
    case 0x0418: { // ELLIPSE
        QPainterPath path;
        path.addEllipse(rectLTRB(r, P).normalized());
        drawShape(path);
        break;
    }
    case 0x061D: { // PATBLT: a rectangle in the brush
        const QRectF rect(r.i16(P + 10), r.i16(P + 8), r.i16(P + 6), r.i16(P + 4));
        fillRect(rect);
        break;
    }
    case 0x0416: // INTERSECTCLIPRECT
        clipToRect(rectLTRB(r, P));
        break;
    case 0x012C: // SELECTCLIPREGION: only the reset to no clip is followed
        if (r.u16(P) == 0)
            clearClip();
        break;
    case 0x0521: { // TEXTOUT
        const std::size_t length = r.u16(P);
        const std::size_t padded = (length + 1) & ~std::size_t{1};
        const QPointF at(r.i16(P + 2 + padded + 2), r.i16(P + 2 + padded));
        text(at, decodeText(r.span(P + 2, length)), {});
        break;
    }
    case 0x0A32: { // EXTTEXTOUT
        const QPointF at(r.i16(P + 2), r.i16(P));
        const std::size_t length = r.u16(P + 4);
        const std::uint16_t options = r.u16(P + 6);
        std::size_t textAt = P + 8;
        QRectF opaque;
        if (options & 0x0006) {
            if (options & 0x0002) // ETO_OPAQUE
                opaque = QRectF(QPointF(r.i16(P + 8), r.i16(P + 10)),
                                QPointF(r.i16(P + 12), r.i16(P + 14)));
            textAt += 8;
        }
        text(at, decodeText(r.span(textAt, length)), opaque);
        break;
    }
    case 0x0F43: { // STRETCHDIB
        const QRectF dest(r.i16(P + 20), r.i16(P + 18), r.i16(P + 16), r.i16(P + 14));
        bitmap(r, P + 22, dest, r.i16(P + 12), r.i16(P + 10), r.i16(P + 8), r.i16(P + 6));
        break;
    }
    case 0x0B41: { // DIBSTRETCHBLT
        const QRectF dest(r.i16(P + 18), r.i16(P + 16), r.i16(P + 14), r.i16(P + 12));
        bitmap(r, P + 20, dest, r.i16(P + 10), r.i16(P + 8), r.i16(P + 6), r.i16(P + 4));
        break;
    }
    case 0x0940: { // DIBBITBLT
        const int w = r.i16(P + 10);
        const int h = r.i16(P + 8);
        const QRectF dest(r.i16(P + 14), r.i16(P + 12), w, h);
        bitmap(r, P + 16, dest, r.i16(P + 6), r.i16(P + 4), w, h);
        break;
    }
    case 0x0D33: { // SETDIBTODEV
        const int w = r.i16(P + 14);
        const int h = r.i16(P + 12);
        const QRectF dest(r.i16(P + 18), r.i16(P + 16), w, h);
        bitmap(r, P + 20, dest, r.i16(P + 10), r.i16(P + 8), w, h);
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------- EMF

constexpr std::uint32_t EmfSignature = 0x464D4520; // " EMF"

class EmfPlayer : public Player
{
public:
    using Player::Player;

    bool play(std::string_view data, QSize targetSize, std::optional<QRectF> measuredFrame);

private:
    void record(std::uint32_t type, const Record& r);
    QPolygonF points(const Record& r, std::size_t at, std::size_t count, bool small) const
    {
        const std::size_t each = small ? 4 : 8;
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
    QRectF rect(const Record& r, std::size_t at) const
    {
        return QRectF(QPointF(r.i32(at), r.i32(at + 4)), QPointF(r.i32(at + 8), r.i32(at + 12)));
    }
    void polyPoly(const Record& r, bool small, bool closed);
    void bitmap(const Record& r, QRectF dest, const SourceBox& source, std::size_t bmiAt);
    Object stock(std::uint32_t index) const;
};

Object EmfPlayer::stock(std::uint32_t index) const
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

bool EmfPlayer::play(std::string_view data, QSize targetSize, std::optional<QRectF> measuredFrame)
{
    const Record header(data);
    if (header.size() < 88 || header.u32(0) != 1 || header.u32(40) != EmfSignature)
        return false;
    const std::uint32_t headerSize = header.u32(4);
    if (headerSize < 88 || headerSize > data.size())
        return false;
    // The frame is in hundredths of a millimetre; the records in device units
    // of a device of szlDevice pixels over szlMillimeters.
    const QRectF frame = rect(header, 24).normalized();
    const qreal devW = header.i32(72);
    const qreal devH = header.i32(76);
    const qreal mmW = header.i32(80);
    const qreal mmH = header.i32(84);
    QRectF deviceFrame;
    if (!frame.isEmpty() && devW > 0 && devH > 0 && mmW > 0 && mmH > 0)
        deviceFrame =
            QRectF(frame.left() * devW / (mmW * 100), frame.top() * devH / (mmH * 100),
                   frame.width() * devW / (mmW * 100), frame.height() * devH / (mmH * 100));
    // Some writers leave the frame empty (LibreOffice, for bitmaps): then the
    // measured box of the drawing is the frame.
    if (deviceFrame.width() <= 0 || deviceFrame.height() <= 0) {
        if (measuredFrame)
            setDeviceToTarget(frameOntoTarget(*measuredFrame, targetSize));
        else if (!isMeasuring())
            return false;
    } else {
        if (isMeasuring())
            return false; // nothing to measure
        setDeviceToTarget(frameOntoTarget(deviceFrame, targetSize));
    }
    m_objects.resize(
        std::min<std::uint32_t>(std::max<std::uint32_t>(header.u16(56), 1), MaxObjects));

    std::size_t at = headerSize;
    while (at + 8 <= data.size()) {
        const Record r(data.substr(at));
        const std::uint32_t type = r.u32(0);
        const std::uint32_t bytes = r.u32(4);
        if (bytes < 8 || bytes % 4 != 0 || bytes > data.size() - at)
            break;
        if (type == 14) // EOF
            break;
        record(type, Record(data.substr(at, bytes)));
        at += bytes;
    }
    return drewAnything();
}

void EmfPlayer::polyPoly(const Record& r, bool small, bool closed)
{
    const std::size_t polygons = r.u32(24);
    if (polygons > r.size() / 4)
        return;
    std::size_t at = 32 + polygons * 4;
    QPainterPath path;
    path.setFillRule(dc().fillRule);
    for (std::size_t i = 0; i < polygons && at < r.size(); ++i) {
        const std::size_t count = r.u32(32 + i * 4);
        if (count > r.size())
            return;
        const QPolygonF poly = points(r, at, count, small);
        path.addPolygon(poly);
        if (closed)
            path.closeSubpath();
        at += count * (small ? 4 : 8);
    }
    if (closed)
        drawShape(path);
    else
        drawPath(path, false, true);
}

void EmfPlayer::bitmap(const Record& r, QRectF dest, const SourceBox& source, std::size_t bmiAt)
{
    const std::uint32_t offBmi = r.u32(bmiAt);
    const std::uint32_t cbBmi = r.u32(bmiAt + 4);
    const std::uint32_t offBits = r.u32(bmiAt + 8);
    const std::uint32_t cbBits = r.u32(bmiAt + 12);
    const std::string_view bmi = r.span(offBmi, cbBmi);
    const std::string_view bits = r.span(offBits, cbBits);
    if (bmi.empty()) {
        fillRect(dest);
        return;
    }
    if (bits.empty())
        return;
    std::string dib;
    dib.reserve(bmi.size() + bits.size());
    dib.append(bmi).append(bits);
    const QImage picture = decodeDib(dib, MaxPicturePixels);
    image(dest, picture, sourceRect(picture, source, dibIsBottomUp(dib)));
}

void EmfPlayer::record(std::uint32_t type, const Record& r)
{
    DeviceState& s = dc();
    switch (type) {
    case 9: // SETWINDOWEXTEX
        s.windowExt = QSizeF(r.i32(8), r.i32(12));
        break;
    case 10: // SETWINDOWORGEX
        s.windowOrg = QPointF(r.i32(8), r.i32(12));
        break;
    case 11: // SETVIEWPORTEXTEX
        s.viewportExt = QSizeF(r.i32(8), r.i32(12));
        break;
    case 12: // SETVIEWPORTORGEX
        s.viewportOrg = QPointF(r.i32(8), r.i32(12));
        break;
    case 17: // SETMAPMODE
        s.mapMode = static_cast<int>(r.u32(8));
        break;
    case 18: // SETBKMODE
        s.opaqueBack = r.u32(8) == 2;
        break;
    case 19: // SETPOLYFILLMODE
        s.fillRule = r.u32(8) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        break;
    case 22: // SETTEXTALIGN
        s.textAlign = r.u32(8);
        break;
    case 24: // SETTEXTCOLOR
        s.textColor = r.color(8);
        break;
    case 25: // SETBKCOLOR
        s.backColor = r.color(8);
        break;
    case 27: // MOVETOEX
        moveTo(QPointF(r.i32(8), r.i32(12)));
        break;
    case 54: // LINETO
        lineTo(QPointF(r.i32(8), r.i32(12)));
        break;
    case 33: // SAVEDC
        save();
        break;
    case 34: // RESTOREDC
        restore(r.i32(8));
        break;
    case 35: // SETWORLDTRANSFORM
        s.world = QTransform(r.f32(8), r.f32(12), r.f32(16), r.f32(20), r.f32(24), r.f32(28));
        break;
    case 36: { // MODIFYWORLDTRANSFORM
        const QTransform x(r.f32(8), r.f32(12), r.f32(16), r.f32(20), r.f32(24), r.f32(28));
        switch (r.u32(32)) {
        case 1:
            s.world = QTransform();
            break;
        case 2:
            s.world = x * s.world;
            break;
        case 3:
            s.world = s.world * x;
            break;
        case 4:
            s.world = x;
            break;
        default:
            break;
        }
        break;
    }
    case 37: { // SELECTOBJECT
        const std::uint32_t index = r.u32(8);
        if (index & 0x80000000u) {
            const Object o = stock(index);
            if (o.kind == ObjectKind::Pen)
                s.pen = o.pen;
            else if (o.kind == ObjectKind::Brush)
                s.brush = o.brush;
            else if (o.kind == ObjectKind::Font)
                s.font = o.font;
        } else {
            select(index);
        }
        break;
    }
    case 40: // DELETEOBJECT
        remove(r.u32(8));
        break;
    case 38: { // CREATEPEN
        Object o;
        o.kind = ObjectKind::Pen;
        o.pen = penFrom(r.u32(12), r.i32(16), r.color(24));
        store(r.u32(8), std::move(o));
        break;
    }
    case 95: { // EXTCREATEPEN
        Object o;
        o.kind = ObjectKind::Pen;
        const std::uint32_t style = r.u32(28);
        // PS_GEOMETRIC pens have a width in logical units; cosmetic ones one
        // pixel.
        const qreal width = (style & 0x00010000) ? r.u32(32) : 0;
        o.pen = penFrom(style, width, r.color(40));
        if (r.u32(36) == 1) // BS_NULL
            o.pen.setStyle(Qt::NoPen);
        store(r.u32(8), std::move(o));
        break;
    }
    case 39: { // CREATEBRUSHINDIRECT
        Object o;
        o.kind = ObjectKind::Brush;
        o.brush = brushFrom(r.u32(12), r.color(16), r.u32(20));
        store(r.u32(8), std::move(o));
        break;
    }
    case 93:   // CREATEMONOBRUSH
    case 94: { // CREATEDIBPATTERNBRUSHPT
        Object o;
        o.kind = ObjectKind::Brush;
        o.brush = brushFrom(3, {}, 0);
        store(r.u32(8), std::move(o));
        break;
    }
    case 82: { // EXTCREATEFONTINDIRECTW
        Object o;
        o.kind = ObjectKind::Font;
        QString face;
        for (std::size_t i = 0; i < 32; ++i) {
            const char16_t c = r.u16(40 + i * 2);
            if (!c)
                break;
            face += QChar(c);
        }
        o.font = fontFrom(r.i32(12), r.i32(28), r.u8(32), r.u8(33), r.u8(34), face);
        o.escapement = r.i32(20);
        o.charset = r.u8(35);
        store(r.u32(8), std::move(o));
        break;
    }
    case 3:  // POLYGON
    case 86: // POLYGON16
        polygon(points(r, 28, r.u32(24), type == 86));
        break;
    case 4:  // POLYLINE
    case 87: // POLYLINE16
        polyline(points(r, 28, r.u32(24), type == 87));
        break;
    case 2:    // POLYBEZIER
    case 85: { // POLYBEZIER16
        const QPolygonF p = points(r, 28, r.u32(24), type == 85);
        if (p.isEmpty())
            break;
        moveTo(p.front());
        bezierTo(p.mid(1));
        break;
    }
    case 5:  // POLYBEZIERTO
    case 88: // POLYBEZIERTO16
        bezierTo(points(r, 28, r.u32(24), type == 88));
        break;
    case 6:    // POLYLINETO
    case 89: { // POLYLINETO16
        for (const QPointF& p : points(r, 28, r.u32(24), type == 89))
            lineTo(p);
        break;
    }
    case 7:  // POLYPOLYLINE
    case 90: // POLYPOLYLINE16
        polyPoly(r, type == 90, false);
        break;
    case 8:  // POLYPOLYGON
    case 91: // POLYPOLYGON16
        polyPoly(r, type == 91, true);
        break;
    case 43: { // RECTANGLE
        QPainterPath path;
        path.addRect(rect(r, 8).normalized());
        drawShape(path);
        break;
    }
    case 44: { // ROUNDRECT
        QPainterPath path;
        path.addRoundedRect(rect(r, 8).normalized(), std::abs(qreal(r.i32(24))) / 2,
                            std::abs(qreal(r.i32(28))) / 2);
        drawShape(path);
        break;
    }
    case 42: { // ELLIPSE
        QPainterPath path;
        path.addEllipse(rect(r, 8).normalized());
        drawShape(path);
        break;
    }
    case 59: // BEGINPATH
        beginPath();
        break;
    case 60: // ENDPATH
        endPath();
        break;
    case 61: // CLOSEFIGURE
        closeFigure();
        break;
    case 62: // FILLPATH
        finishPath(true, false);
        break;
    case 63: // STROKEANDFILLPATH
        finishPath(true, true);
        break;
    case 64: // STROKEPATH
        finishPath(false, true);
        break;
    case 67: // SELECTCLIPPATH
        clipToPath();
        break;
    case 68: // ABORTPATH
        endPath();
        break;
    case 30: // INTERSECTCLIPRECT
        clipToRect(rect(r, 8));
        break;
    case 75: { // EXTSELECTCLIPRGN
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
        for (std::size_t i = 0; i < count && 48 + i * 16 + 16 <= r.size(); ++i)
            rects.push_back(rect(r, 48 + i * 16));
        if (mode == 5 || mode == 1)
            clipToDeviceRects(rects);
        break;
    }
    case 84: { // EXTTEXTOUTW
        const QPointF at(r.i32(36), r.i32(40));
        const std::size_t chars = r.u32(44);
        const std::uint32_t offString = r.u32(48);
        const std::uint32_t options = r.u32(52);
        const std::string_view text16 =
            chars <= r.size() / 2 ? r.span(offString, chars * 2) : std::string_view();
        QString string;
        string.reserve(static_cast<qsizetype>(text16.size() / 2));
        for (std::size_t i = 0; i + 1 < text16.size(); i += 2)
            string += QChar(char16_t(std::uint8_t(text16[i]) | std::uint8_t(text16[i + 1]) << 8));
        // ETO_GLYPH_INDEX: glyph numbers of the font, not characters.
        if (options & 0x10)
            break;
        text(at, string, (options & 0x02) ? rect(r, 56) : QRectF());
        break;
    }
    case 81: { // STRETCHDIBITS
        const QRectF dest(r.i32(24), r.i32(28), r.i32(72), r.i32(76));
        const SourceBox source{r.i32(32), r.i32(36), r.i32(40), r.i32(44)};
        bitmap(r, dest, source, 48);
        break;
    }
    case 76: { // BITBLT
        const QRectF dest(r.i32(24), r.i32(28), r.i32(32), r.i32(36));
        const SourceBox source{r.i32(44), r.i32(48), r.i32(32), r.i32(36)};
        bitmap(r, dest, source, 84);
        break;
    }
    case 77:    // STRETCHBLT
    case 114: { // ALPHABLEND
        const QRectF dest(r.i32(24), r.i32(28), r.i32(32), r.i32(36));
        const SourceBox source{r.i32(44), r.i32(48), r.i32(100), r.i32(104)};
        bitmap(r, dest, source, 84);
        break;
    }
    default:
        break;
    }
}

// Writers that draw in EMF keep the EMF inside the WMF they hand to older
// readers, in comment records ("WMFC"), and may leave the WMF's own records
// without a usable frame; LibreOffice does so for bitmaps. The EMF, put
// together from its pieces, is the better picture. Empty when there is none
// or a piece is missing.
std::string embeddedEmf(std::string_view wmf)
{
    std::size_t at = Record(wmf).u32(0) == PlaceableKey ? 22 : 0;
    at += 18;
    std::string emf;
    std::uint64_t expected = 0;
    while (at + 6 <= wmf.size()) {
        const Record r(wmf.substr(at));
        const std::uint64_t bytes = std::uint64_t{r.u32(0)} * 2;
        if (bytes < 6 || bytes > wmf.size() - at)
            break;
        const Record rec(wmf.substr(at, static_cast<std::size_t>(bytes)));
        if (rec.u16(4) == 0)
            break;
        // ESCAPE with MFCOMMENT, the "WMFC" key and the EMF comment type.
        if (rec.u16(4) == 0x0626 && rec.u16(6) == 0x000F && rec.u32(10) == 0x43464D57 &&
            rec.u32(14) == 1) {
            const std::uint32_t total = rec.u32(40);
            const std::uint32_t chunk = rec.u32(32);
            if (emf.empty())
                expected = total;
            if (total != expected || total > wmf.size())
                return {};
            const std::string_view piece = rec.span(44, chunk);
            if (piece.size() != chunk || emf.size() + chunk > expected)
                return {};
            emf.append(piece);
        }
        at += static_cast<std::size_t>(bytes);
    }
    return emf.size() == expected ? emf : std::string();
}

} // namespace

bool renderWmf(std::string_view data, QImage& target)
{
    if (target.isNull())
        return false;
    if (const std::string emf = embeddedEmf(data); !emf.empty() && renderEmf(emf, target))
        return true;
    target.fill(Qt::transparent);
    std::optional<QRectF> frame;
    {
        WmfPlayer measuring(target, Player::Measure);
        if (measuring.play(data, target.size(), std::nullopt))
            frame = measuring.measured();
    }
    WmfPlayer player(target);
    return player.play(data, target.size(), frame);
}

bool renderEmf(std::string_view data, QImage& target)
{
    if (target.isNull())
        return false;
    std::optional<QRectF> frame;
    {
        EmfPlayer measuring(target, Player::Measure);
        if (measuring.play(data, target.size(), std::nullopt))
            frame = measuring.measured();
    }
    EmfPlayer player(target);
    return player.play(data, target.size(), frame);
}

QSize metafileSize(core::rtf::PictureKind kind, std::string_view data)
{
    const Record h(data);
    if (kind == core::rtf::PictureKind::Emf) {
        if (h.size() < 88 || h.u32(0) != 1 || h.u32(40) != EmfSignature)
            return {};
        // The frame is in hundredths of a millimetre: 2540 of them an inch.
        const qint64 w = qint64{h.i32(32)} - h.i32(24);
        const qint64 ht = qint64{h.i32(36)} - h.i32(28);
        if (w <= 0 || ht <= 0 || w > 1'000'000 || ht > 1'000'000)
            return {};
        return {int(w * 96 / 2540), int(ht * 96 / 2540)};
    }
    if (h.u32(0) == PlaceableKey) {
        const int inch = h.u16(14);
        const int w = std::abs(h.i16(10) - h.i16(6));
        const int ht = std::abs(h.i16(12) - h.i16(8));
        if (inch <= 0 || w == 0 || ht == 0)
            return {};
        return {w * 96 / inch, ht * 96 / inch};
    }
    return {};
}
