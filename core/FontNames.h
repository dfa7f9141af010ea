#pragma once

#include "core/rtf/Document.h"

#include <cstdint>
#include <span>
#include <string_view>

// Which face draws a font a document names: its name without the script
// suffix old Windows versions add, the free faces with the same widths as the
// common Windows ones, and the kind of face that stands in for the rest.
namespace core {

// The kind of face that stands in for a font that is not installed.
enum class FaceKind : std::uint8_t
{
    Unknown,
    Serif,
    Sans,
    Monospace,
    Script,
    Decorative
};

// `name` without a script suffix: "Arial Cyr" and "Times New Roman (Hebrew)"
// name the faces "Arial" and "Times New Roman" drawing another code page, as
// Windows 3.1 and 95 listed them. Any case; a name that is nothing but a
// suffix stays as it is.
std::string_view baseFontName(std::string_view name);

// The faces, best first, whose glyphs are as wide as those of the common
// Windows face `baseName` (any case), so that lines break where the author's
// did; empty for any other face.
std::span<const std::string_view> metricTwins(std::string_view baseName);

// The kind of face `baseName` is: known from the twin table, else from its
// PANOSE digits (`panose`, as the font table writes them: 20 hex digits, or
// empty), else from its font-table family, else guessed from words in the
// name ("Mono", "Sans"...).
FaceKind faceKind(std::string_view baseName, rtf::FontFamily family, std::string_view panose);

// The free faces, best first, that stand in for a font of `kind` (Debian's
// fonts-liberation2, fonts-dejavu-core and fonts-urw-base35); empty for
// Unknown.
std::span<const std::string_view> standInFaces(FaceKind kind);

} // namespace core
