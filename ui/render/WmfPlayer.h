#pragma once

#include "core/pictures/Limits.h"
#include "core/pictures/Records.h"
#include "ui/render/MetafilePlayer.h"

#include <optional>
#include <string_view>

namespace metafile {

// Plays a WMF's records: 16-bit coordinates, objects in the lowest free slot.
class WmfPlayer : public Player
{
public:
    using Player::Player;

    // `measuredFrame`: the device box a measuring pass found, for a metafile
    // with no frame of its own.
    bool play(std::string_view data, QSize targetSize, std::optional<QRectF> measuredFrame);

private:
    void record(const core::pictures::Record& record);
    void createObject(Object&& o);
    QString decodeText(std::string_view bytes) const;
    void bitmap(const ByteReader& r, std::size_t dibAt, QRectF dest, const SourceBox& source);

    core::pictures::ObjectSlots m_slots;
};

} // namespace metafile
