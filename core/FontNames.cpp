#include "core/FontNames.h"

#include <array>
#include <cstddef>
#include <optional>

namespace core {
namespace {

char lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowered(a[i]) != lowered(b[i]))
            return false;
    return true;
}

bool endsWithIgnoringCase(std::string_view s, std::string_view end)
{
    return s.size() >= end.size() && equalIgnoringCase(s.substr(s.size() - end.size()), end);
}

bool containsIgnoringCase(std::string_view s, std::string_view part)
{
    for (std::size_t i = 0; i + part.size() <= s.size(); ++i)
        if (equalIgnoringCase(s.substr(i, part.size()), part))
            return true;
    return false;
}

// The suffixes Windows gives a face's other code pages in its font list and
// its registry of substitutes (Arial Cyr, Arial CE, Arial Greek...).
constexpr std::array ScriptSuffixes = std::to_array<std::string_view>({
    " Cyr",
    " CE",
    " Greek",
    " Tur",
    " Baltic",
    " (Arabic)",
    " (Hebrew)",
    " (Vietnamese)",
});

constexpr std::string_view LiberationSerif = "Liberation Serif";
constexpr std::string_view LiberationSans = "Liberation Sans";
constexpr std::string_view LiberationMono = "Liberation Mono";
constexpr std::string_view DejaVuSerif = "DejaVu Serif";
constexpr std::string_view DejaVuSans = "DejaVu Sans";
constexpr std::string_view DejaVuMono = "DejaVu Sans Mono";

constexpr std::array SerifFaces{LiberationSerif, DejaVuSerif};
constexpr std::array SansFaces{LiberationSans, DejaVuSans};
constexpr std::array MonoFaces{LiberationMono, DejaVuMono};
constexpr std::array ScriptFaces =
    std::to_array<std::string_view>({"Z003", "URW Chancery L", "TeX Gyre Chorus", DejaVuSerif});

struct Twin
{
    std::string_view face;
    FaceKind kind;
    std::array<std::string_view, 2> twins; // best first; an empty name ends the list
};

// Liberation has the widths of Arial, Times New Roman and Courier New; URW's
// faces those of the PostScript faces Windows copied. Where neither has a
// twin, DejaVu comes nearest (its sans is Verdana's design, Bitstream Vera).
constexpr std::array Twins = std::to_array<Twin>({
    {"Arial", FaceKind::Sans, {LiberationSans}},
    {"Arial Narrow", FaceKind::Sans, {"Liberation Sans Narrow", "Nimbus Sans Narrow"}},
    {"Book Antiqua", FaceKind::Serif, {"P052"}},
    {"Bookman Old Style", FaceKind::Serif, {"URW Bookman"}},
    {"Calibri", FaceKind::Sans, {"Carlito"}},
    {"Cambria", FaceKind::Serif, {"Caladea"}},
    {"Century Gothic", FaceKind::Sans, {"URW Gothic"}},
    {"Century Schoolbook", FaceKind::Serif, {"C059"}},
    {"Comic Sans MS", FaceKind::Sans, {}},
    {"Consolas", FaceKind::Monospace, {DejaVuMono}},
    {"Courier", FaceKind::Monospace, {LiberationMono}},
    {"Courier New", FaceKind::Monospace, {LiberationMono}},
    {"Georgia", FaceKind::Serif, {"Gelasio", DejaVuSerif}},
    {"Helvetica", FaceKind::Sans, {LiberationSans}},
    {"Lucida Console", FaceKind::Monospace, {DejaVuMono}},
    {"Lucida Sans Unicode", FaceKind::Sans, {DejaVuSans}},
    {"Microsoft Sans Serif", FaceKind::Sans, {LiberationSans}},
    {"Monotype Corsiva", FaceKind::Script, {"Z003"}},
    {"MS Sans Serif", FaceKind::Sans, {LiberationSans}},
    {"MS Serif", FaceKind::Serif, {LiberationSerif}},
    {"Palatino Linotype", FaceKind::Serif, {"P052"}},
    {"Segoe UI", FaceKind::Sans, {DejaVuSans}},
    {"Tahoma", FaceKind::Sans, {DejaVuSans}},
    {"Times", FaceKind::Serif, {LiberationSerif}},
    {"Times New Roman", FaceKind::Serif, {LiberationSerif}},
    {"Trebuchet MS", FaceKind::Sans, {DejaVuSans}},
    {"Verdana", FaceKind::Sans, {DejaVuSans}},
});

const Twin* twinOf(std::string_view baseName)
{
    for (const Twin& t : Twins)
        if (equalIgnoringCase(t.face, baseName))
            return &t;
    return nullptr;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = lowered(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Byte `i` of the PANOSE digits, or -1 where they stop short or are no hex.
int panoseByte(std::string_view panose, std::size_t i)
{
    if (panose.size() < 2 * i + 2)
        return -1;
    const int high = hexValue(panose[2 * i]);
    const int low = hexValue(panose[2 * i + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// PANOSE 1.0: byte 0 the family kind (2 text, 3 handwriting, 4 decorative),
// then for text faces byte 1 the serifs (2 to 10 serifs of some shape, 11 to
// 13 none, 14 flared, 15 rounded) and byte 3 the proportion (9 monospaced).
// 0 and 1 ("any", "no fit") decide nothing.
std::optional<FaceKind> panoseKind(std::string_view panose)
{
    switch (panoseByte(panose, 0)) {
    case 2:
        break;
    case 3:
        return FaceKind::Script;
    case 4:
        return FaceKind::Decorative;
    default:
        return std::nullopt;
    }
    if (panoseByte(panose, 3) == 9)
        return FaceKind::Monospace;
    const int serifs = panoseByte(panose, 1);
    if (serifs >= 2 && serifs <= 10)
        return FaceKind::Serif;
    if (serifs >= 11 && serifs <= 15)
        return FaceKind::Sans;
    return std::nullopt;
}

std::optional<FaceKind> familyKind(rtf::FontFamily family)
{
    using F = rtf::FontFamily;
    switch (family) {
    case F::Roman:
        return FaceKind::Serif;
    case F::Swiss:
        return FaceKind::Sans;
    case F::Modern:
        return FaceKind::Monospace;
    case F::Script:
        return FaceKind::Script;
    case F::Decor:
        return FaceKind::Decorative;
    // Arabic and Hebrew faces are mostly without serifs; DejaVu Sans and
    // Liberation Sans draw both scripts.
    case F::Bidi:
        return FaceKind::Sans;
    // Symbols have no stand-in but their own.
    case F::Nil:
    case F::Tech:
        break;
    }
    return std::nullopt;
}

// Words in a face's name that tell its kind, tried in order: "Sans Serif"
// is no serif face, "Mono Sans" no proportional one.
struct NameWord
{
    std::string_view word;
    FaceKind kind;
};

constexpr std::array NameWords = std::to_array<NameWord>({
    {"Mono", FaceKind::Monospace},
    {"Courier", FaceKind::Monospace},
    {"Typewriter", FaceKind::Monospace},
    {"Sans", FaceKind::Sans},
    {"Grotesk", FaceKind::Sans},
    {"Serif", FaceKind::Serif},
    {"Roman", FaceKind::Serif},
    {"Antiqua", FaceKind::Serif},
    {"Script", FaceKind::Script},
});

} // namespace

std::string_view baseFontName(std::string_view name)
{
    for (const std::string_view suffix : ScriptSuffixes)
        if (name.size() > suffix.size() && endsWithIgnoringCase(name, suffix))
            return name.substr(0, name.size() - suffix.size());
    return name;
}

std::span<const std::string_view> metricTwins(std::string_view baseName)
{
    const Twin* t = twinOf(baseName);
    if (!t)
        return {};
    std::size_t count = 0;
    while (count < t->twins.size() && !t->twins[count].empty())
        ++count;
    return std::span(t->twins).first(count);
}

FaceKind faceKind(std::string_view baseName, rtf::FontFamily family, std::string_view panose)
{
    if (const Twin* t = twinOf(baseName))
        return t->kind;
    if (const auto kind = panoseKind(panose))
        return *kind;
    if (const auto kind = familyKind(family))
        return *kind;
    for (const NameWord& w : NameWords)
        if (containsIgnoringCase(baseName, w.word))
            return w.kind;
    return FaceKind::Unknown;
}

std::span<const std::string_view> standInFaces(FaceKind kind)
{
    switch (kind) {
    case FaceKind::Serif:
        return SerifFaces;
    case FaceKind::Sans:
    case FaceKind::Decorative:
        // No free display face fits the many Windows ones; a plain sans
        // reads as the nearest.
        return SansFaces;
    case FaceKind::Monospace:
        return MonoFaces;
    case FaceKind::Script:
        return ScriptFaces;
    case FaceKind::Unknown:
        break;
    }
    return {};
}

} // namespace core
