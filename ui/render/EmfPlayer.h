#pragma once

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

    bool play(std::string_view data, QSize targetSize, std::optional<QRectF> measuredFrame);

private:
    void record(const core::pictures::Record& record);
    void polyPoly(const ByteReader& r, bool small, bool closed);
    void bitmap(const ByteReader& r, QRectF dest, const SourceBox& source, std::size_t bmiAt);
    static Object stock(std::uint32_t index);
};

} // namespace metafile
