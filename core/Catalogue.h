#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace core {

// One row of the guide list. The three texts are independent data: the title
// is not derived from the list text, and where they differ each is used as
// stored. All texts are UTF-8.
struct TGuideEntry
{
    std::string_view ItemText;
    std::string_view DataFile;
    std::string_view TitleText;
};

inline constexpr int GuideCount = 54;

// The fixed catalogue, in list order. The list and the display both read this
// one table.
const std::array<TGuideEntry, GuideCount>& guideCatalogue();

// The only question the display asks: the entry of a list row. Rows outside
// 0..53, -1 (no selection) included, have none.
std::optional<TGuideEntry> entryForRow(int row);

} // namespace core
