#pragma once

#include "core/pictures/EmfPlus.h"
#include "core/pictures/Records.h"
#include "ui/render/MetafilePlayer.h"

#include <optional>
#include <string_view>

namespace metafile {

// Plays an EMF's records: 32-bit coordinates (16-bit in the "16" records),
// objects in the slots the records name, stock objects by their numbers.
class EmfPlayer : public Player
{
public:
    using Player::Player;

    // Whether the EMF+ records are drawn, in place of the GDI records that
    // stand beside them; GDI records that EMF+ hands over to (after its
    // GetDC record) are drawn either way.
    void drawEmfPlus(bool on) { m_emfPlus = on; }

    bool play(std::string_view data, QSize targetSize, std::optional<QRectF> measuredFrame);

private:
    enum class PlusKind : std::uint8_t
    {
        None,
        Brush,
        Pen,
        Path,
        Font,
        StringFormat
    };
    struct PlusObject
    {
        PlusKind kind = PlusKind::None;
        QBrush brush;
        QPen pen;
        qreal penWidth = 0;
        std::uint32_t penUnit = 0;
        QPainterPath path;
        QFont font;
        qreal fontSize = 0;
        std::uint32_t fontUnit = 0;
        core::pictures::PlusStringFormat format;
    };
    struct PlusState
    {
        QTransform world;
        qreal pageScale = 1;
        std::uint32_t pageUnit = 1; // display: a pixel of the reference device
    };

    void plusRecord(const core::pictures::EmfPlusRecordView& record);
    void plusObject(const core::pictures::EmfPlusRecordView& record);
    void plusString(const core::pictures::EmfPlusRecordView& record);
    qreal unitPixels(std::uint32_t unit, bool vertical) const;
    QTransform plusTransform() const;
    QBrush plusBrush(bool inlineColor, std::uint32_t id) const;
    QPen plusPen(std::uint32_t id, const QTransform& t) const;

    void record(const core::pictures::Record& record);
    void polyPoly(const ByteReader& r, bool small, bool closed);
    void polyDraw(const ByteReader& r, bool small);
    void arc(core::pictures::EmfRecord kind, const QRectF& box, QPointF from, QPointF to);
    void bitmap(const ByteReader& r, QRectF dest, const SourceBox& source, std::size_t bmiAt);
    static Object stock(std::uint32_t index);

    bool m_emfPlus = false;
    bool m_inGetDc = false;
    std::size_t m_plusRecords = 0;
    qreal m_dpiX = 96;
    qreal m_dpiY = 96;
    PlusState m_plus;
    std::vector<std::pair<std::uint32_t, PlusState>> m_plusSaved;
    std::vector<PlusObject> m_plusObjects =
        std::vector<PlusObject>(core::pictures::MaxEmfPlusObjects);
};

} // namespace metafile
