#include "ui/render/Metafile.h"

#include "core/pictures/EmfPlus.h"
#include "core/pictures/MetafileHeader.h"
#include "ui/render/EmfPlayer.h"
#include "ui/render/WmfPlayer.h"

#include <type_traits>

namespace {

// Plays `data` twice where the header gives no frame: once measuring what the
// records draw, then drawing that box onto the target.
template <typename Player>
bool play(std::string_view data, QImage& target, metafile::PlayReport* report, bool emfPlus = false)
{
    std::optional<QRectF> frame;
    {
        Player measuring(target, Player::Measure);
        if (measuring.play(data, target.size(), std::nullopt))
            frame = measuring.measured();
    }
    Player player(target);
    if constexpr (std::is_same_v<Player, metafile::EmfPlayer>)
        player.drawEmfPlus(emfPlus);
    const bool drawn = player.play(data, target.size(), frame);
    if (report)
        *report = player.report();
    return drawn;
}

} // namespace

bool renderWmf(std::string_view data, QImage& target, metafile::PlayReport* report)
{
    if (target.isNull())
        return false;
    // Writers that draw in EMF keep the EMF inside the WMF they hand to older
    // readers, and may leave the WMF's own records without a usable frame;
    // LibreOffice does so for bitmaps. The EMF is the better picture.
    if (const std::string emf = core::pictures::embeddedEmf(data);
        !emf.empty() && renderEmf(emf, target, report))
        return true;
    target.fill(Qt::transparent);
    return play<metafile::WmfPlayer>(data, target, report);
}

bool renderEmf(std::string_view data, QImage& target, metafile::PlayReport* report)
{
    if (target.isNull())
        return false;
    // Drawn from its EMF+ records where it has them; where those draw
    // nothing this player knows, from its GDI records.
    if (core::pictures::hasEmfPlusHeader(data)) {
        if (play<metafile::EmfPlayer>(data, target, report, true))
            return true;
        target.fill(Qt::transparent);
    }
    return play<metafile::EmfPlayer>(data, target, report);
}

QSize metafileSize(core::rtf::PictureKind kind, std::string_view data)
{
    const auto size = core::pictures::metafilePixels(kind == core::rtf::PictureKind::Emf
                                                         ? core::pictures::MetafileFormat::Emf
                                                         : core::pictures::MetafileFormat::Wmf,
                                                     data);
    if (!size)
        return {};
    return {size->width, size->height};
}
