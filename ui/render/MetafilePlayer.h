#pragma once

#include "core/pictures/ByteReader.h"
#include "core/pictures/Limits.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// What the WMF and EMF players share: the device state, the object table's
// objects, the painter, paths, text and bitmaps. Every size handed to the
// painter passes the picture's OutputBounds first.
namespace metafile {

using core::pictures::ByteReader;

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

// The largest sizes a play handed to the painter, in device pixels.
struct PlayReport
{
    qreal largestFont = 0;
    qreal widestPen = 0;
};

QPen penFrom(std::uint32_t style, qreal width, QColor color);
QBrush brushFrom(std::uint32_t style, QColor color, std::uint32_t hatch);
QFont fontFrom(std::int64_t height, int weight, bool italic, bool underline, bool strike,
               const QString& face);
QColor colorAt(const ByteReader& r, std::size_t at);

QTransform frameOntoTarget(const QRectF& frame, QSize target);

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
QRect sourceRect(QSize image, const SourceBox& box, bool bottomUp);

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

    explicit Player(QImage& target, Mode mode = Draw);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool drewAnything() const { return m_drew; }
    bool isMeasuring() const { return m_measuring; }
    std::optional<QRectF> measured() const;
    const PlayReport& report() const { return m_report; }

protected:
    DeviceState& dc() { return m_state; }
    const DeviceState& dc() const { return m_state; }

    // Device units onto the target; set once the picture's frame is known.
    void setDeviceToTarget(const QTransform& t) { m_device = t; }
    QTransform mapping() const;

    void setObjectCount(std::uint32_t count) { m_objects.assign(count, Object{}); }
    std::uint32_t objectCount() const { return static_cast<std::uint32_t>(m_objects.size()); }
    void select(std::uint32_t index);
    void selectObject(const Object& o);
    void remove(std::uint32_t index);
    void store(std::uint32_t index, Object&& object);

    void save();
    // A negative count restores that many states back; a positive one the
    // state saved as that number.
    void restore(int which);

    void drawPath(const QPainterPath& path, bool fill, bool stroke);
    // A path drawn under `t` with the given pen and brush, not the state's.
    void drawWith(const QPainterPath& path, const QTransform& t, const QPen& pen,
                  const QBrush& brush);
    void drawShape(const QPainterPath& path);
    void polygon(const QPolygonF& points);
    void polyline(const QPolygonF& points);
    void moveTo(QPointF p);
    void lineTo(QPointF p);
    // Béziers from the current position: three points a curve.
    void bezierTo(const QPolygonF& points);
    void beginPath();
    bool inPath() const { return m_inPath; }
    void setPosition(QPointF p) { m_state.position = p; }
    void endPath() { m_inPath = false; }
    void closeFigure();
    void finishPath(bool fill, bool stroke);
    void clipToPath();
    void clipToRect(const QRectF& rect);
    void clipToDeviceRects(const std::vector<QRectF>& rects);
    void clearClip() { m_painter.setClipping(false); }
    void text(QPointF at, const QString& string, const QRectF& opaque);
    // Text laid out in `layout` (logical units under `t`), `pixels` tall in
    // device pixels: aligned in the box, broken between words to its width
    // when `wrap`; at the box's corner when it is empty.
    void textInBox(const QString& string, QFont font, qreal pixels, const QTransform& t,
                   const QRectF& layout, Qt::Alignment align, bool wrap, const QColor& color);
    QTransform deviceToTarget() const { return m_device; }
    void image(QRectF target, const QImage& picture, QRect source);
    // A DIB drawn into `target` from its `source` box.
    void dib(std::string_view dib, QRectF target, const SourceBox& source);
    void fillRect(const QRectF& rect);

private:
    bool measure(const QRectF& deviceRect);
    void applyTransform() { m_painter.setTransform(mapping()); }
    QPen boundedPen(QPen pen, const QTransform& t, const QRectF& deviceBox);
    QBrush boundedBrush(QBrush brush, const QTransform& t) const;
    void textLine(QPointF at, const QFont& font, qreal glyphPixels, const QString& string,
                  const QColor& color);

    QPainter m_painter;
    QImage& m_target;
    core::pictures::OutputBounds m_bounds;
    QTransform m_device;
    DeviceState m_state;
    std::vector<DeviceState> m_saved;
    std::vector<Object> m_objects;
    QPainterPath m_path;
    bool m_inPath = false;
    bool m_drew = false;
    bool m_measuring = false;
    QRectF m_measuredBox;
    std::int64_t m_bitmapPixels = 0;
    PlayReport m_report;
};

} // namespace metafile
