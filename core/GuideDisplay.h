#pragma once

#include "Catalogue.h"

#include <string>
#include <string_view>

namespace core {

// Set anew at the start of every run of the guide display; it never holds
// anything else.
extern std::string TitleSuffix;
inline constexpr std::string_view TitleSuffixText = "Zavudiv uvozuv v 1.0";
inline constexpr std::size_t TitleSuffixCapacity = 50;

void resetTitleSuffix();

// The main window's caption while a guide is shown: its title followed by
// the suffix, never shortened.
std::string captionFor(const TGuideEntry& entry);

// The not-found dialog's text: three lines separated by lone carriage
// returns, naming the stored path with its backslash.
std::string notFoundMessage(const TGuideEntry& entry);

// The stored path as this file system names it: the backslash read as the
// folder separator and, where no file has the exact name, a name in that
// folder that differs only in letter case (ASCII) used instead. The folder
// itself is taken as named. Returns the path with the exact name when
// nothing matches.
std::string resolveDataPath(std::string_view storedPath);

} // namespace core
